/*
 * Turns a chart request text into the reply for the bars held in memory. The route set by attach()
 * records the text, takes the next queued answer or else the standing one, and passes both to
 * answerFor(). That method changes nothing, so a test can call it for an expected reply.
 */
#include "support/ChartServerStandIn.h"

#include <QUrlQuery>

#include "ui/charts/HistoryPacking.h"

namespace standin {

void ChartServerStandIn::attach(HttpStandIn &http)
{
    // The responder captures this object by pointer, so it must outlive the route.
    http.setResponder(Path, [this](const RecordedRequest &request) {
        const QString sRequest = request.text();
        requests.append(sRequest);
        Answer answer = standingAnswer;
        if (!queued.empty()) {
            answer = queued.front();
            queued.pop_front();
        }
        return answerFor(sRequest, answer).delayed(iDelayMs);
    });
}

ScriptedReply ChartServerStandIn::answerFor(const QString &sRequest, Answer answer) const
{
    switch (answer) {
    case Answer::NotFound:
        return ScriptedReply::withStatus(404);
    case Answer::ServerError:
        return ScriptedReply::withStatus(500);
    case Answer::Drop:
        return ScriptedReply::dropped();
    case Answer::Empty:
        return ScriptedReply::plain(QString()).compressed();
    case Answer::Bars:
    case Answer::OneBar:
    case Answer::ForeignHeader:
        break;
    }
    // A missing or non-numeric field reads as 0, and a key without stored bars gives an empty
    // list, so the reply is then the header alone.
    const QUrlQuery query(sRequest);
    const int iSegment = query.queryItemValue(QStringLiteral("MarketSegment")).toInt();
    const int iToken = query.queryItemValue(QStringLiteral("Token")).toInt();
    const bool bHistoric = query.queryItemValue(QStringLiteral("TypeOfData")) == QStringLiteral("2");
    QList<ChartBar> bars = (bHistoric ? historical : intraday).value(key(iSegment, iToken));
    if (answer == Answer::OneBar)
        bars = bars.mid(0, 1);
    // Only the header changes: bars looked up under token 500 go out under 501.
    const int iHeaderToken = answer == Answer::ForeignHeader ? iToken + 1 : iToken;
    const QString sText =
        bHistoric ? ChartBarsFixture::historicalReply(iSegment, iHeaderToken, bars, HistoryPacking::chartServer())
                  : ChartBarsFixture::intradayReply(iSegment, iHeaderToken, bars);
    return ScriptedReply::plain(sText).compressed();
}

} // namespace standin
