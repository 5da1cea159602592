/*
 * Replaces the desk's times in messages by the moment each was first seen. rewriteRecords hands
 * each record to rewrite, which asks actualTime; its hash outlives the calls, so one desk time
 * gives the same shown time in later messages.
 */
#include "BookTimes.h"

#include <QStringList>
#include <QTimeZone>

#include "common/Clock.h"
#include "common/DateTexts.h"

namespace demo {

namespace {

const QString kTimeKey = QStringLiteral("254=");
const QString kTradeTimeKey = QStringLiteral("71=");

// Seconds since 1980 in the terminal's local time, as it reads tag 254.
qint64 secondsSince1980(const QDateTime &when)
{
    return QDateTime(QDate(1980, 1, 1), QTime(0, 0), Clock::timeZone()).secsTo(when);
}

} // namespace

qint64 BookTimes::actualTime(qint64 iDeskTime, const QDateTime &now)
{
    auto found = actual.find(iDeskTime);
    if (found == actual.end())
        found = actual.insert(iDeskTime, secondsSince1980(now));
    return *found;
}

QString BookTimes::rewrite(const QString &sMessage, const QDateTime &now)
{
    QStringList fields = sMessage.split(u'|');
    qint64 iTime = -1;
    for (QString &field : fields) {
        if (!field.startsWith(kTimeKey))
            continue;
        bool bNumber = false;
        const qint64 iDeskTime = field.mid(kTimeKey.size()).toLongLong(&bNumber);
        if (!bNumber)
            continue;
        // A message should pass through once only: a time already replaced would be looked up as a
        // new desk time.
        iTime = actualTime(iDeskTime, now);
        field = kTimeKey + QString::number(iTime);
    }
    // A second pass, as tag 71 may precede tag 254. Without a readable time iTime stays -1 and the
    // text is kept.
    if (iTime > 0) {
        for (QString &field : fields) {
            if (field.startsWith(kTradeTimeKey))
                field = kTradeTimeKey + DateTexts::getDateTimeFromNumber(qint32(iTime));
        }
    }
    return fields.join(u'|');
}

QString BookTimes::rewriteRecords(const QString &sReply, const QDateTime &now)
{
    QStringList records = sReply.split(QStringLiteral("^^"));
    for (QString &record : records)
        record = rewrite(record, now);
    return records.join(QStringLiteral("^^"));
}

} // namespace demo
