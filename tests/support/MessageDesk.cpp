/*
 * Composes the delimited texts of the message lists and one setting, and registers them with the
 * broker under the codes that request them.
 */
#include "support/MessageDesk.h"

#include "support/SessionBroker.h"

namespace standin {

QStringList MessageDesk::orderMessageRow(bool bWithLocator)
{
    // Segment, instrument, symbol, series, token, expiry, strike, option type, message, order
    // number, time, status, then the decimal locator.
    QStringList row{QStringLiteral("13"),         QStringLiteral("FUTCUR"),   QStringLiteral("USDINR"),
                    QStringLiteral(""),           QStringLiteral("1234"),     QStringLiteral("29JAN2014"),
                    QStringLiteral("0"),          QStringLiteral("XX"),       QStringLiteral("Order placed"),
                    QStringLiteral("1100000001"), QStringLiteral("09:15:02"), QStringLiteral("Pending")};
    // Without the locator the row ends at the status with 12 fields, with it there are 13, so a
    // parser must check the length before reading the last.
    if (bWithLocator)
        row.append(QStringLiteral("10000"));
    return row;
}

QString MessageDesk::orderMessages()
{
    // Fields are split by "$", and each row ends with "|", the last included, so a plain split on
    // "|" gives two rows and an empty piece.
    return orderMessageRow(true).join(QLatin1Char('$')) + QLatin1Char('|') + orderMessageRow(false).join(QLatin1Char('$')) +
           QLatin1Char('|');
}

QString MessageDesk::exchangeMessages()
{
    return QStringLiteral("05-03-2014 09:00:01$Trading halted~resumes at 10:00~see circular$NSE|"
                          "05-03-2014 09:30:00$Market open$NSE|");
}

QString MessageDesk::brokerMessages()
{
    return QStringLiteral("Margin call$05-03-2014 10:00$Please top up your margin$Risk desk$Alert$New|");
}

QString MessageDesk::bannedScripSetting()
{
    // The padding means that a client has to trim the text before comparing it with "1".
    return QStringLiteral(" 1 ");
}

void MessageDesk::install(SessionBroker &broker)
{
    broker.webReplies.insert(QStringLiteral("-25"), orderMessages());
    broker.webReplies.insert(QStringLiteral("-29"), exchangeMessages());
    broker.webReplies.insert(QStringLiteral("-30"), brokerMessages());
    broker.webReplies.insert(QStringLiteral("-57"), bannedScripSetting());
}

} // namespace standin
