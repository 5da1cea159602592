#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <deque>

#include "support/ChartBarsFixture.h"
#include "support/HttpStandIn.h"

namespace standin {

// The broker's chart server on the web stand-in's "/ChartServer/Charts.aspx": it deciphers the
// request, answers with the bars it holds for the segment and token asked for (intraday, or
// historical packed with the product's table), compressed, under a header that echoes the segment
// sent. Faults can be scripted, one per request in order, then the standing one.
class ChartServerStandIn
{
public:
    static inline const QString Path = QStringLiteral("/ChartServer/Charts.aspx");

    enum class Answer
    {
        Bars,
        NotFound,      // 404
        ServerError,   // 500
        Drop,          // the connection closes without an answer
        Empty,         // an empty body
        OneBar,        // only the first bar
        ForeignHeader, // the header names another token
    };

    // Installs the route on the stand-in.
    void attach(HttpStandIn &http);

    void setIntradayBars(int iSegment, int iToken, const QList<ChartBar> &aBars) { intraday[key(iSegment, iToken)] = aBars; }
    void setHistoricalBars(int iSegment, int iToken, const QList<ChartBar> &aBars)
    {
        historical[key(iSegment, iToken)] = aBars;
    }
    void queueAnswer(Answer answer) { queued.push_back(answer); }
    Answer standingAnswer = Answer::Bars;
    // Milliseconds before each answer.
    int iDelayMs = 0;

    // The deciphered request texts, in arrival order.
    QStringList requests;

    // The reply a request text gets, by the rules above (without the delay).
    ScriptedReply answerFor(const QString &sRequest, Answer answer) const;

private:
    static QString key(int iSegment, int iToken) { return QStringLiteral("%1|%2").arg(iSegment).arg(iToken); }

    QHash<QString, QList<ChartBar>> intraday;
    QHash<QString, QList<ChartBar>> historical;
    std::deque<Answer> queued;
};

} // namespace standin
