/*
 * The demo's fixed answers are built here: the settings fields, the login reply, security details,
 * news and indices. No state is kept between calls; what varies comes from the addresses,
 * instruments, day or time passed in. The login reply is prepared in two parts, one for the
 * content that depends on the instruments and one for the texts that carry the current time, so
 * the time can be renewed without rebuilding the rest.
 */
#include "DemoTables.h"

#include "support/LoginReplyFixture.h"

namespace demo {

QStringList DemoTables::settingsReply(const QString &sWebServerUrl, const QString &sNewsUrl)
{
    // Makes 72 empty strings. A field is known by its position, so those not set below stay in the
    // list as empty places, and an index used here must stay below 72.
    QStringList f(72);
    f[0] = QStringLiteral("0");
    f[1] = sWebServerUrl;
    f[2] = QStringLiteral("OFF"); // no member id
    f[3] = QStringLiteral("ON");  // compressed socket frames
    f[4] = QStringLiteral("OFF"); // no socket cipher
    f[5] = QStringLiteral("10");
    f[6] = QStringLiteral("20");
    f[9] = QStringLiteral("12");
    f[10] = QStringLiteral("30");
    f[11] = QStringLiteral("Lite");
    f[12] = QStringLiteral("Streaming");
    f[13] = QStringLiteral("4.3.0.0");
    f[17] = QStringLiteral("Demo broker on this computer");
    f[18] = QStringLiteral("Prices are simulated and orders fill on their own; nothing is traded.");
    f[25] = f[26] = f[27] = QStringLiteral("0");
    f[28] = QStringLiteral("ON");
    f[30] = QStringLiteral("2"); // news on phones
    f[31] = QStringLiteral("GREEN");
    f[32] = QStringLiteral("RED");
    f[33] = QStringLiteral("WHITE");
    f[34] = QStringLiteral("BLUE");
    f[35] = sNewsUrl;
    f[42] = QStringLiteral("OFF");
    f[45] = QStringLiteral("10.0.0.2");
    f[68] = QStringLiteral("30000");
    f[69] = QStringLiteral("OFF$OFF");
    f[70] = QStringLiteral("OFF");
    return f;
}

void DemoTables::shapeLoginReply(standin::LoginReplyFixture &reply, const QList<DemoInstrument> &aInstruments)
{
    reply.withoutSecondFactor();
    reply.userName = QStringLiteral("Demo Trader");
    QStringList records;
    // Fields inside a record are parted by "$" and records by "|", so neither sign may occur in an
    // instrument's names.
    for (const DemoInstrument &instrument : aInstruments)
        records << instrument.record();
    // Tag 36 carries the number of records that follow, taken from the same list that is joined:
    // all six catalog instruments give "36=6". Assigning the list drops the profiles the fixture
    // had.
    reply.profiles = {QStringLiteral("61=2|83=P1|84=DEMO|36=%1|-84=0|").arg(records.size()) + records.join(u'|')};
    // NSE cash under the broker's product captions, which the order entry offers.
    reply.productCaptions = QStringLiteral("MARGIN:Margin;DELIVERY:Delivery");
    // The captions Margin and Delivery also stand in productCaptions above; a renamed product has
    // to be changed in both.
    reply.settings[10] = QStringLiteral("1:Margin$Delivery");
    // The fixture's own orders and trades are dropped, so the session starts with empty books.
    reply.orders.clear();
    reply.trades.clear();
    // The index strip subscribes its index (1002) and takes index values (222).
    reply.settings[8] = QStringLiteral("0");
    // No notices to accept after the login.
    reply.settings[40] = QStringLiteral("0|I Agree|Decline");
}

void DemoTables::stampLoginReply(standin::LoginReplyFixture &reply, const QDateTime &now)
{
    // Both this text and settings[24] are made from the same `now`, so the two times in one reply
    // cannot differ.
    reply.status = QStringLiteral("64=102|70=10000|19=Welcome to the demo broker. Prices are simulated and orders "
                                  "fill on their own.|4=DEMO-SESSION|300=GRP7|397=UC42|326= %1 ")
                       .arg(now.toString(QStringLiteral("dd-MM-yyyy hh:mm:ss")));
    const QDate day = now.date();
    const QTime time = now.time();
    // The parts are plain numbers without leading zeros, unlike the padded time in the status:
    // 09:07:02.045 ends the text with "9@7@2@45".
    reply.settings[24] = QStringLiteral("%1@%2@%3@%4@%5@%6@%7")
                             .arg(day.year())
                             .arg(day.month())
                             .arg(day.day())
                             .arg(time.hour())
                             .arg(time.minute())
                             .arg(time.second())
                             .arg(time.msec());
}

QString DemoTables::refusedLogin()
{
    // The same message number as the accepted login, 64=102; the two differ in tag 70, 10005 here
    // against 10000. One text covers a wrong id and a wrong password alike.
    return QStringLiteral("64=102|70=10005|19=Invalid user id or password.");
}

QString DemoTables::securityInfo(const DemoInstrument &instrument)
{
    // Each field is a caption and a value joined by "$". Name, ISIN, lot and tick come from the
    // instrument, the rest is the same for all of them. The tick is in paise and goes through
    // priceText(), so 5 is shown as "0.05".
    const QStringList fields = {
        QStringLiteral("Security Name$") + instrument.sName,
        QStringLiteral("ISIN$") + instrument.sIsin,
        QStringLiteral("Instrument Type$EQUITIES"),
        QStringLiteral("Face Value$1"),
        QStringLiteral("Issued Capital$NA"),
        QStringLiteral("Market Lot$%1").arg(instrument.iLot),
        QStringLiteral("Price Tick$") + priceText(instrument.iTick),
        QStringLiteral("Ex Date$NA"),
        QStringLiteral("Purpose$NA"),
        QStringLiteral("Start Date$NA"),
        QStringLiteral("End Date$NA"),
        QStringLiteral("Exposure Multiplier$1"),
        QStringLiteral("Margin$20.00"),
        QStringLiteral("Quantity Freeze$NA"),
        QStringLiteral("Pre-Open$Yes"),
        QStringLiteral("Special Pre-Open$No"),
        QStringLiteral("Call Auction$No"),
    };
    return fields.join(u'|');
}

// Every row has four texts: time, source, headline and an empty last one. Rows run from newest to
// oldest. Only the date follows `day`; the clock times are fixed, so they may lie ahead of the
// present time early in the morning.
QList<QStringList> DemoTables::newsStories(const QDate &day)
{
    const QString sDay = day.toString(QStringLiteral("dd-MM-yyyy"));
    return {
        {sDay + QStringLiteral(" 09:20"), QStringLiteral("Demo wire"), QStringLiteral("Markets open firm on steady buying"),
         QString()},
        {sDay + QStringLiteral(" 09:05"), QStringLiteral("Demo desk"), QStringLiteral("Rupee opens flat against the dollar"),
         QString()},
        {sDay + QStringLiteral(" 08:40"), QStringLiteral("Demo wire"),
         QStringLiteral("Banks in focus ahead of the policy meeting"), QString()},
    };
}

// Returns the whole list on each call and remembers no position, so a caller that goes through the
// headlines has to keep its own place and wrap at the end.
QStringList DemoTables::headlines()
{
    return {
        QStringLiteral("Demo: IT shares gain on export orders"),
        QStringLiteral("Demo: Bank index steady in early trade"),
        QStringLiteral("Demo: Oil prices ease, refiners move up"),
        QStringLiteral("Demo: Volumes pick up in large caps"),
    };
}

// Rows are filled by position, and swapping the two numbers in a row would still compile. In both
// rows the first is the higher, 2212345 against 2200000 for NIFTY.
QList<DemoTables::Index> DemoTables::indices()
{
    // The two indices the login reply allows: NIFTY (26000) and SENSEX (19000).
    return {{QStringLiteral("26000"), 2212345, 2200000}, {QStringLiteral("19000"), 7305000, 7280000}};
}

} // namespace demo
