#pragma once

#include <QString>
#include <QStringList>

namespace standin {

class SessionBroker;

// The broker's answers to the report and account requests, built from the reply layouts the
// screens read: periodicities -19, funds -20, net position -21, stock view -22, holdings -53 and
// purchase power -58. install() makes them the standing web replies of a session broker; a test
// changes one by writing webReplies[code] or queueing a reply for the code.
struct ReportDesk
{
    // "Daily$1|Weekly$2|": caption "$" value, each element closed by "|".
    static QString periodicities();
    // Two funds lines, caption "$" value, each closed by "|".
    static QString funds();
    // A net-position row of 26 fields ("$"-joined): NIFTY futures, net 100 bought, product "M".
    static QStringList netPositionRow();
    // The same instrument in the extended form of 29 fields (last price, MTM and booked P&L).
    static QStringList extendedNetPositionRow();
    // Rows joined and closed by "|".
    static QString netPosition();
    // Records of the stock view ("$"-joined columns, records closed by "|"): instrument "A" with a
    // "COMBINED" record of net quantity 12 at 20.50 and a "DP" record, instrument "B" with a
    // "COMBINED" record of net quantity -2 at 10.
    static QString stockView();
    // A stock-view record of 28 columns with the given source, key, price and quantity columns.
    static QStringList stockViewRecord(const QString &sSource, const QString &sKey, const QString &sPrice,
                                       const QString &sBought, const QString &sSold);
    // Holdings: records closed by "$", fields joined by "|"; one NSE and one BSE holding.
    static QStringList holdingRecord(const QString &sExchange, const QString &sSymbol, const QString &sQuantity);
    static QString holdings();
    // Purchase power: one record of eleven "|"-joined fields; `sMode` 0 opening purchase power,
    // 1 limits set.
    static QString purchasePower(const QString &sTotalDeposit = QStringLiteral("200"),
                                 const QString &sMultiplier = QStringLiteral("3"),
                                 const QString &sShareDeposit = QStringLiteral("150"),
                                 const QString &sMode = QStringLiteral("0"),
                                 const QString &sLimit = QStringLiteral("120.75"));

    static void install(SessionBroker &broker);
};

} // namespace standin
