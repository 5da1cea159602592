#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <functional>

namespace standin {

class FrameSocketStandIn;

// The broker's touchline stream at a set rate: every period the server gets the 209 messages
// owed since the start (at most `iRecordsPerMessage` records each), one record per quote, the
// entries taken in turn and every price moving. Each record carries the time it was sent
// (`SentTimeTag`, steady-clock microseconds), a tag the client does not read.
class QuoteRate : public QObject
{
    Q_OBJECT
public:
    static constexpr int SentTimeTag = 9901;

    // `entries` gives the "1=<seg>$7=<token>" entries to quote, read at every period.
    QuoteRate(FrameSocketStandIn &server, std::function<QStringList()> entries, QObject *parent = nullptr);

    void start(int iQuotesPerSecond, int iPeriodMs = 2, int iRecordsPerMessage = 20);
    void stop();
    qint64 sentQuotes() const { return iSent; }

    // Steady-clock microseconds, the clock of SentTimeTag.
    static qint64 nowMicroseconds();
    // One record of the entry; `iStep` moves its prices.
    static QString record(const QString &sEntry, int iStep);

private:
    void tick();

    FrameSocketStandIn &server;
    std::function<QStringList()> entries;
    QTimer timer;
    QElapsedTimer started;
    int iRate = 0;
    int iPerMessage = 20;
    qint64 iSent = 0;
    qsizetype iNext = 0;
};

} // namespace standin
