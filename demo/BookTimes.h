#pragma once

#include <QDateTime>
#include <QHash>
#include <QString>

namespace demo {

// The order desk writes fixed times of a day in 2014 into its orders and trades, which the tests
// read; the demo shows when things happened instead. Each order or trade time of the desk (tag
// 254, seconds since 1980) takes the current time when first seen, and the trade time text (tag
// 71) follows the trade's time.
class BookTimes
{
public:
    // One message, fields joined by "|".
    QString rewrite(const QString &sMessage, const QDateTime &now);
    // A book download: records joined by "^^".
    QString rewriteRecords(const QString &sReply, const QDateTime &now);

private:
    qint64 actualTime(qint64 iDeskTime, const QDateTime &now);

    QHash<qint64, qint64> actual;
};

} // namespace demo
