/*
 * Streams quote records at a target rate by comparing elapsed time with the count already sent.
 * The timer only decides when to look; each tick works out the debt from the clock, so late or
 * missed timeouts do not lower the total.
 */
#include "support/QuoteRate.h"

#include <algorithm>
#include <chrono>

#include "support/FrameSocketStandIn.h"

namespace standin {

QuoteRate::QuoteRate(FrameSocketStandIn &server, std::function<QStringList()> entries, QObject *parent)
    : QObject(parent), server(server), entries(std::move(entries))
{
    timer.setTimerType(Qt::PreciseTimer);
    connect(&timer, &QTimer::timeout, this, &QuoteRate::tick);
}

void QuoteRate::start(int iQuotesPerSecond, int iPeriodMs, int iRecordsPerMessage)
{
    iRate = iQuotesPerSecond;
    iPerMessage = std::max(1, iRecordsPerMessage);
    // The count and the clock restart together, since the debt is their difference. iNext is left
    // alone, so a restart goes on with the next entry in turn.
    iSent = 0;
    started.start();
    timer.start(iPeriodMs);
}

void QuoteRate::stop()
{
    timer.stop();
}

qint64 QuoteRate::nowMicroseconds()
{
    return std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

QString QuoteRate::record(const QString &sEntry, int iStep)
{
    QString sSegment, sToken;
    for (const QString &part : sEntry.split(u'$')) {
        if (part.startsWith(QLatin1String("1=")))
            sSegment = part.mid(2);
        else if (part.startsWith(QLatin1String("7=")))
            sToken = part.mid(2);
    }
    // Steps 0 to 199 run from 249900 to 250099, then step 200 starts again at 249900.
    const int iPrice = 250000 + (iStep % 200) - 100;
    return QStringLiteral("1=%1|7=%2|8=%3|9=%4|79=%5|11=1|12=%6$14=%7|11=2|12=%8$14=%9")
        .arg(sSegment, sToken)
        .arg(iPrice)
        .arg(1 + iStep % 50)
        .arg(1000 + iStep)
        .arg(100 + iStep % 7)
        .arg(iPrice - 5)
        .arg(200 + iStep % 11)
        .arg(iPrice + 5);
}

void QuoteRate::tick()
{
    const QStringList aEntries = entries();
    // Nothing is added to iSent here, so quotes due meanwhile stay owed and go out together at the
    // first tick that has entries and a client.
    if (aEntries.isEmpty() || !server.hasClient())
        return;
    // At 10000 quotes a second, 5 ms after the start 50 are due; with 20 sent, 30 are owed.
    // Fractions dropped by the division are picked up by a later tick.
    const qint64 iOwed = started.nsecsElapsed() * iRate / 1000000000 - iSent;
    QStringList messages;
    QStringList records;
    for (qint64 i = 0; i < iOwed; ++i) {
        const QString &sEntry = aEntries.at(iNext % aEntries.size());
        records.append(record(sEntry, int(iSent + i)) + QStringLiteral("|%1=%2").arg(SentTimeTag).arg(nowMicroseconds()));
        ++iNext;
        if (records.size() == iPerMessage) {
            messages.append(QStringLiteral("64=209|") + records.join(u'#'));
            records.clear();
        }
    }
    if (!records.isEmpty())
        messages.append(QStringLiteral("64=209|") + records.join(u'#'));
    iSent += iOwed;
    if (!messages.isEmpty())
        server.sendMessages(messages);
}

} // namespace standin
