/*
 * Builds canned report replies as delimited text and stores them in a SessionBroker under their
 * request codes. The row functions return string lists, so a column can still be changed by index;
 * the reply functions then join the columns and close the records into one string. install() puts
 * the finished strings into webReplies, which the broker reads when a request arrives, so it works
 * before or after the broker's start().
 */
#include "support/ReportDesk.h"

#include "support/SessionBroker.h"

namespace standin {

namespace {

// Unlike QStringList::join(), this puts the delimiter after the last element too: {"x", "y"} with
// "|" gives "x|y|". An empty list gives an empty string.
QString closedBy(const QStringList &aElements, QChar delimiter)
{
    QString text;
    for (const QString &element : aElements)
        text += element + delimiter;
    return text;
}

} // namespace

QString ReportDesk::periodicities()
{
    return QStringLiteral("Daily$1|Weekly$2|");
}

QString ReportDesk::funds()
{
    return QStringLiteral("Opening Balance$1000.00|Available Margin$2,500.50|");
}

// The row has no field names, so a column is known by its position alone. The four empty strings
// hold columns 21 to 24 (from 0) and keep "5" at 25; joined, the tail reads "50$$$$$5".
QStringList ReportDesk::netPositionRow()
{
    return {QStringLiteral("NSE"),
            QStringLiteral("FUTIDX"),
            QStringLiteral("35001"),
            QStringLiteral("NIFTY"),
            QStringLiteral("XX"),
            QStringLiteral("2"),
            QStringLiteral("100"),
            QStringLiteral("650000.00"),
            QStringLiteral("650000"),
            QStringLiteral("0"),
            QStringLiteral("0.00"),
            QStringLiteral("0"),
            QStringLiteral("100"),
            QStringLiteral("650000.00"),
            QStringLiteral("650000"),
            QStringLiteral("27MAR2014"),
            QStringLiteral("0"),
            QStringLiteral("XX"),
            QStringLiteral("100"),
            QStringLiteral("M"),
            QStringLiteral("50"),
            QString(),
            QString(),
            QString(),
            QString(),
            QStringLiteral("5")};
}

QStringList ReportDesk::extendedNetPositionRow()
{
    // The extra columns go behind the 26 shared ones, so indexes 0 to 25 hold the same values in
    // both forms.
    return netPositionRow() << QStringLiteral("6510.00") << QStringLiteral("1000.00") << QStringLiteral("0.00");
}

QString ReportDesk::netPosition()
{
    // One reply mixes both row lengths, 26 and 29 columns.
    return closedBy({netPositionRow().join(u'$'), extendedNetPositionRow().join(u'$')}, u'|');
}

QStringList ReportDesk::stockViewRecord(const QString &sSource, const QString &sKey, const QString &sPrice,
                                        const QString &sBought, const QString &sSold)
{
    // Starts with 28 empty strings: columns not assigned below stay empty, and the joined record
    // keeps its 27 "$" signs.
    QStringList record(28);
    record[0] = sSource;
    record[1] = QStringLiteral("NSE");
    record[2] = sKey + QStringLiteral(" LTD");
    record[3] = sKey;
    record[4] = sBought;
    record[5] = sPrice;
    record[6] = sSold;
    // Columns that do not count: empty and the two "not available" marks.
    record[9] = QStringLiteral("NA");
    record[10] = QStringLiteral("-NA-");
    return record;
}

QString ReportDesk::stockView()
{
    QStringList combinedA = stockViewRecord(QStringLiteral("COMBINED"), QStringLiteral("A"), QStringLiteral("20.50"),
                                            QStringLiteral("10"), QStringLiteral("2"));
    combinedA[13] = QStringLiteral("4"); // 10 + 4 bought, 2 sold: 12
    // The "DP" record repeats the net 12 of instrument "A", so a reader that added both records
    // would get 24. "B" is net sold: 1 - 3 = -2.
    return closedBy({combinedA.join(u'$'),
                     stockViewRecord(QStringLiteral("DP"), QStringLiteral("A"), QStringLiteral("20.50"),
                                     QStringLiteral("12"), QStringLiteral("0"))
                         .join(u'$'),
                     stockViewRecord(QStringLiteral("COMBINED"), QStringLiteral("B"), QStringLiteral("10"),
                                     QStringLiteral("1"), QStringLiteral("3"))
                         .join(u'$')},
                    u'|');
}

// sQuantity fills columns 5, 13 and 15 (from 0). The amounts are fixed and fit a quantity of 100:
// 100 * 245 = 24500, 100 * 250.10 = 25010, difference 510.
QStringList ReportDesk::holdingRecord(const QString &sExchange, const QString &sSymbol, const QString &sQuantity)
{
    return {QStringLiteral("1"),
            QStringLiteral("2885"),
            sExchange,
            sSymbol,
            QStringLiteral("24500"),
            sQuantity,
            QStringLiteral("245"),
            QStringLiteral("0"),
            QStringLiteral("0"),
            QStringLiteral("0"),
            QStringLiteral("0"),
            QStringLiteral("0"),
            QStringLiteral("0"),
            sQuantity,
            QStringLiteral("0"),
            sQuantity,
            QStringLiteral("250.10"),
            QStringLiteral("25010"),
            QStringLiteral("24500"),
            QStringLiteral("25010"),
            QStringLiteral("510")};
}

QString ReportDesk::holdings()
{
    // The delimiters swap roles compared with the net position and the stock view: "|" parts the
    // fields and "$" closes the record.
    return closedBy({holdingRecord(QStringLiteral("NSE"), QStringLiteral("RELIANCE"), QStringLiteral("100")).join(u'|'),
                     holdingRecord(QStringLiteral("BSE"), QStringLiteral("TCS"), QStringLiteral("10")).join(u'|')},
                    u'$');
}

QString ReportDesk::purchasePower(const QString &sTotalDeposit, const QString &sMultiplier, const QString &sShareDeposit,
                                  const QString &sMode, const QString &sLimit)
{
    // The share deposit goes before the total deposit, the reverse of the parameter order. The
    // single record gets no closing delimiter; the defaults give
    // "50|150|200|3|0|0|1,250.00|100|-0.01|0|120.75".
    return QStringList{QStringLiteral("50"),
                       sShareDeposit,
                       sTotalDeposit,
                       sMultiplier,
                       QStringLiteral("0"),
                       QStringLiteral("0"),
                       QStringLiteral("1,250.00"),
                       QStringLiteral("100"),
                       QStringLiteral("-0.01"),
                       sMode,
                       sLimit}
        .join(u'|');
}

// insert() replaces a value already stored under the same code, so a test makes its own changes
// after this call. The codes do not overlap with those the SessionBroker constructor fills.
void ReportDesk::install(SessionBroker &broker)
{
    broker.webReplies.insert(QStringLiteral("-19"), periodicities());
    broker.webReplies.insert(QStringLiteral("-20"), funds());
    broker.webReplies.insert(QStringLiteral("-21"), netPosition());
    broker.webReplies.insert(QStringLiteral("-22"), stockView());
    broker.webReplies.insert(QStringLiteral("-53"), holdings());
    broker.webReplies.insert(QStringLiteral("-58"), purchasePower());
}

} // namespace standin
