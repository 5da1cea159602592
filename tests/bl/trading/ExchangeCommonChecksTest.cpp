/*
 * Drives the isValidOrder of an exchange, mostly through a ScriptedExchange whose instrument hook
 * returns a text chosen by the test, so that the common checks, the choice of hook and the final
 * conversion can be tested apart from real exchange rules. An order goes through the common checks
 * and one hook picked by instrument name, and the messages of both are joined. An order without
 * faults is then rewritten in place, with prices in wire units; a failed one stays unchanged. The
 * manager version is shared state, so the test that sets it puts it back.
 */
#include <gtest/gtest.h>

#include "bl/trading/DGCX.h"
#include "bl/trading/MCX.h"
#include "support/TestHelpers.h"
#include "tests/bl/trading/ExchangeProbes.h"
#include "tests/bl/trading/OrderFixtures.h"

using namespace orderfixture;

namespace {

// The named instruments with the sizes these checks turn on.
const Instrument bseIndexFutureLot1 = bseIndexFuture.withLot(QStringLiteral("1"));
// Tick 1 at locator 10000 is a step of 0.0001, which makes 1.1234 a valid price. Its four decimals
// show which locator the conversion used: 11234 at 10000, but 112 at 100.
const Instrument mcxsxEquityLot1InTenThousandths =
    mcxsxEquity.withLot(QStringLiteral("1")).withTick(QStringLiteral("1"), QStringLiteral("10000"));
const Instrument mcxsxIndexFutureLot1 = mcxsxIndexFuture.withLot(QStringLiteral("1"));
// Only the locator is blank; the tick of 25 stays. It serves to show the conversion falling back
// to 100.
const Instrument mcxsxCurrencyFutureWithoutLocator = mcxsxCurrencyFuture.withTick(QStringLiteral("25"), QString());
const Instrument bfxFutureInThousandths = bfxFuture.withTick(QStringLiteral("5"), QStringLiteral("1000"));

// Lot, tick and locator are left out here and in the four instruments below, so they take the
// defaults of Instrument.
const Instrument mcxSpot{Constants::C_V_MCX_SPOT, Constants::C_S_MCX_EXCHANGE_TEXT, Constants::C_S_INSTRUMENT_MCXFUTSPT_TEXT,
                         Constants::C_V_INSTRUMENT_FUTSPT};
const Instrument nselFuture{Constants::C_V_NSEL_DERIVATIVES, Constants::C_S_NSEL_EXCHANGE_TEXT,
                            Constants::C_S_INSTRUMENT_FUTCOM_TEXT, Constants::C_V_INSTRUMENT_FUTCOM};
const Instrument nselAuction{Constants::C_V_NSEL_DERIVATIVES, Constants::C_S_NSEL_EXCHANGE_TEXT,
                             Constants::C_S_INSTRUMENT_AUCTIONBUYIN_TEXT, Constants::C_V_INSTRUMENT_AUCBI};
const Instrument mcxAuction{Constants::C_V_MCX_DERIVATIVES, Constants::C_S_MCX_EXCHANGE_TEXT,
                            Constants::C_S_INSTRUMENT_AUCTIONBUYIN_TEXT, Constants::C_V_INSTRUMENT_AUCBI};
const Instrument ofsEquity{Constants::C_V_OFS_IPO_BONDS, Constants::C_S_MISC_EXCHANGE_TEXT,
                           Constants::C_S_INSTRUMENT_EQUITIES_TEXT, Constants::C_V_INSTRUMENT_EQUITIES};

// The last three fields have defaults, so a row can stop at expected. Values are matched by
// position: a row that sets allowed must also write hookAnswer and scripTweak.
struct CommonCase
{
    const char *name;
    Instrument instrument;
    OrderTweak orderTweak;
    QString expected;
    QString hookAnswer = QStringLiteral("0|");
    Tweak scripTweak = {};
    // One row narrows this to NSE derivatives, and its cash order then fails with Invalid
    // SegmentId although the order itself is sound.
    QList<int> allowed = allSegmentsAllowed();
};

// Fills the fields that a modification needs. The rows vary the gateway number and keep the time
// and the exchange number valid, so that the messages concern the gateway number alone.
OrderTweak modify(const char *orderTime, const char *gateway, const char *exchangeId)
{
    return [=](IOrder &o) {
        o.setOrderRequestType(2);
        o.setOrderTime(QString::fromLatin1(orderTime));
        o.setGatewayOrderId(QString::fromLatin1(gateway));
        o.setExchangeOrderId(QString::fromLatin1(exchangeId));
    };
}

// Takes the days as text so that x and an empty value can be tried. Empty days are reported as
// absent, while 0, 100 and x share the range message.
OrderTweak gtdDays(const char *days)
{
    return [days](IOrder &o) {
        o.setValidity(QStringLiteral("GTD"));
        o.setDays(QString::fromLatin1(days));
    };
}

// The capture by value copies the QString behind the reference, so the tweak can outlive a
// temporary product. An empty product keeps the one from the fixture.
OrderTweak afterMarket(const char *validity, const QString &product = QString())
{
    return [=](IOrder &o) {
        o.setMarketStatus(QStringLiteral("AMO"));
        o.setValidity(QString::fromLatin1(validity));
        if (!product.isEmpty())
            o.setProductType(product);
    };
}

void setValidity(IOrder &o, const char *validity)
{
    o.setValidity(QString::fromLatin1(validity));
}

} // namespace

// The checks do not stop at the first fault. The answer holds the code 1 and then the messages in
// the order of the checks, with repeats kept.
TEST(ExchangeCommonChecks, EveryFailingCheckIsCollectedInOrder)
{
    const QString ok = QStringLiteral("0|");
    // The rows share the price 10.05 and the quantity 100, so a disclosure of 9 is below the 10%
    // limit of 10. Messages of a hook follow the common ones without its code: after a bad
    // quantity, the hook answer 1|Invalid LOT|Price adds two messages. Messages under code 0 are
    // dropped.
    const CommonCase cases[] = {
        {"clean order", nseEquity, {}, ok},
        {"bad product, validity and quantity", nseEquity,
         [](IOrder &o) {
             // INTRADAY is accepted on index futures but not on cash, so this line is a fault
             // because of the segment.
             o.setProductType(QStringLiteral("INTRADAY"));
             setValidity(o, "GTT");
             o.setQuantity(0);
         },
         QStringLiteral("1|Invalid Product Type|Invalid Validity|Invalid order quantity")},
        {"stop loss without price", nseEquity,
         [](IOrder &o) {
             // The blank price is reported twice for a stop-loss order. The trigger is filled in
             // so that it adds no message of its own.
             o.setOrderType(QStringLiteral("SL"));
             o.setPrice(QString());
             o.setTriggerPrice(QStringLiteral("10"));
         },
         QStringLiteral("1|Order price required|Order price required")},
        {"modify without gateway id", nseEquity, modify("99", "", "EX1"),
         QStringLiteral("1|Gateway order no. required for modification/cancellation|Invalid Gateway order no.")},
        {"modify with a 4-character gateway id", nseEquity, modify("99", "1234", "EX1"),
         QStringLiteral("1|Invalid Gateway order no.")},
        {"cancel without time or ids", nseEquity, [](IOrder &o) { o.setOrderRequestType(3); },
         QStringLiteral("1|Exchange order time required for modification/Cancellation|"
                        "Gateway order no. required for modification/cancellation|Invalid Gateway order no.|"
                        "Exchange order no. required for modification/cancellation")},
        {"GTD days 0", bseIndexFutureLot1, gtdDays("0"), QStringLiteral("1|Days should have value from 1 to 99")},
        {"GTD days 100", bseIndexFutureLot1, gtdDays("100"), QStringLiteral("1|Days should have value from 1 to 99")},
        {"GTD days x", bseIndexFutureLot1, gtdDays("x"), QStringLiteral("1|Days should have value from 1 to 99")},
        {"GTD without days", bseIndexFutureLot1, gtdDays(""), QStringLiteral("1|Days are required for GTD orders")},
        {"GTD days 5", bseIndexFutureLot1, gtdDays("5"), ok},
        {"IOC on BSE derivatives", bseIndexFutureLot1, [](IOrder &o) { setValidity(o, "IOC"); },
         QStringLiteral("1|Invalid Validity")},
        {"GTT on BSE derivatives", bseIndexFutureLot1, [](IOrder &o) { setValidity(o, "GTT"); },
         QStringLiteral("1|Invalid Validity")},
        {"after-market IOC on NSE cash", nseEquity, afterMarket("IOC"),
         QStringLiteral("1|Only Day validity allowed for AMO orders")},
        {"after-market IOC on MCX-SX cash", mcxsxEquityLot1InTenThousandths, afterMarket("IOC"), ok},
        {"after-market IOC on MCX-SX F&O", mcxsxIndexFutureLot1, afterMarket("IOC"), ok},
        {"after-market MTF", nseEquity, afterMarket("DAY", QStringLiteral("MTF")),
         QStringLiteral("1|AMO order not allowed for MTF")},
        {"after-market margin plus", nseEquity, afterMarket("DAY", QStringLiteral("MARGINPLUS")),
         QStringLiteral("1|AMO order not allowed for MARGINPLUS")},
        {"limit order with trigger 0", nseEquity, [](IOrder &o) { o.setTriggerPrice(QStringLiteral("0")); }, ok},
        {"limit order with trigger 5", nseEquity, [](IOrder &o) { o.setTriggerPrice(QStringLiteral("5")); },
         QStringLiteral("1|Trigger price not allowed for regular lot orders")},
        {"hook refuses", nseEquity, {}, QStringLiteral("1|Invalid LOT"), QStringLiteral("1|Invalid LOT")},
        {"hook refuses after a common failure", nseEquity, [](IOrder &o) { o.setQuantity(0); },
         QStringLiteral("1|Invalid order quantity|Invalid LOT|Price"), QStringLiteral("1|Invalid LOT|Price")},
        {"hook messages with code 0 are dropped", nseEquity, {}, ok, QStringLiteral("0|ignored")},
        {"segment not allowed",
         nseEquity,
         {},
         QStringLiteral("1|Invalid SegmentId"),
         QStringLiteral("0|"),
         {},
         {Constants::C_V_MAPPED_NSE_DERIVATIVES}},
        {"negative price", nseEquity, [](IOrder &o) { o.setPrice(QStringLiteral("-1")); },
         QStringLiteral("1|Invalid Order price")},
        {"GBOT fill or kill", gbotFuture, [](IOrder &o) { setValidity(o, "Fill or Kill"); }, ok},
        {"GBOT FOK", gbotFuture, [](IOrder &o) { setValidity(o, "FOK"); }, QStringLiteral("1|Invalid Validity")},
        {"spot segment", mcxSpot, {}, QStringLiteral("1|Invalid Validity|Cannot place orders for SPOT market")},
        {"NSEL auction on EOS", nselAuction, [](IOrder &o) { setValidity(o, "EOS"); }, ok},
        {"NSEL auction on DAY with disclosure", nselAuction, [](IOrder &o) { o.setDisclosedQty(10); },
         QStringLiteral("1|Invalid Validity|Disclosed Qty not allowed for Auction order|"
                        "Only EOS Validity allowed for Auction Market")},
        {"MCX auction on DAY", mcxAuction, {}, QStringLiteral("1|Invalid Validity")},
        {"call auction on NSE cash", nseEquity,
         [](IOrder &o) {
             // A call auction order with IOC passes on NSE cash. The next row sends the same order
             // for BSE cash, where the type itself is refused.
             o.setOrderType(QStringLiteral("CA"));
             setValidity(o, "IOC");
         },
         ok},
        {"call auction on BSE cash", bseEquity,
         [](IOrder &o) {
             o.setOrderType(QStringLiteral("CA"));
             setValidity(o, "IOC");
         },
         QStringLiteral("1|Invalid Order Type")},
        {"margin plus on BSE cash", bseEquity, [](IOrder &o) { o.setProductType(QStringLiteral("MARGINPLUS")); }, ok},
        {"margin plus on BSE cash IOC", bseEquity,
         [](IOrder &o) {
             o.setProductType(QStringLiteral("MARGINPLUS"));
             // On BSE cash the required validity is EOSESS, while the NSE row after this one asks
             // for day validity, so the message depends on the segment.
             setValidity(o, "IOC");
         },
         QStringLiteral("1|only EOSESS validity allowed for Marginplus orders")},
        {"margin plus IOC with disclosure", nseEquity,
         [](IOrder &o) {
             o.setProductType(QStringLiteral("MARGINPLUS"));
             setValidity(o, "IOC");
             o.setDisclosedQty(50);
         },
         QStringLiteral("1|only day validity allowed for Marginplus orders|Disclosed qty not allowed for IOC orders")},
        {"margin plus stop-loss buy above trigger", nseEquity,
         [](IOrder &o) {
             o.setProductType(QStringLiteral("MARGINPLUS"));
             o.setOrderType(QStringLiteral("SL"));
             // Margin plus reverses the trigger rule for buy orders. A normal stop-loss buy passes
             // with 10.00 against a price of 10.05, but here the trigger must be at or above the
             // price.
             o.setTriggerPrice(QStringLiteral("10.00"));
         },
         QStringLiteral("1|Trigger price should be greater than or equal to price for buy margin plus orders")},
        {"stop-loss sell above trigger", nseEquity,
         [](IOrder &o) {
             // Without this line the order would be a buy, and the trigger of 10.00 would be
             // accepted.
             o.setOrderSide(QStringLiteral("SELL"));
             o.setOrderType(QStringLiteral("SL"));
             o.setTriggerPrice(QStringLiteral("10.00"));
         },
         QStringLiteral("1|Trigger price should be greater than or equal to price for sell orders")},
        {"stop-loss without trigger", nseEquity, [](IOrder &o) { o.setOrderType(QStringLiteral("SL")); },
         QStringLiteral("1|Trigger price required for StopLoss orders")},
        {"disclosed under a tenth", nseEquity, [](IOrder &o) { o.setDisclosedQty(9); },
         QStringLiteral("1|Disclosed quantity cannot be less than 10% of quantity")},
        {"unknown type, request and side", nseEquity,
         [](IOrder &o) {
             o.setOrderType(QStringLiteral("RL MKT"));
             o.setOrderRequestType(0);
             // Sides are matched with their case: buy is refused where BUY is a valid side.
             o.setOrderSide(QStringLiteral("buy"));
             o.setClientOrderId(-1);
         },
         QStringLiteral("1|Invalid Order Type|Invalid Order Request Type|Invalid Order Side|Invalid Client order no.")},
    };
    for (const CommonCase &c : cases) {
        SCOPED_TRACE(c.name);
        // Rows with derivative instruments use CashNSpotOrder as well. Their answers still differ
        // by segment, because that comes from the scrip and not from the class of the order. A new
        // order is needed for each row, since a passing one is rewritten.
        auto order =
            makeOrder<CashNSpotOrder>(makeScrip(c.instrument, c.scripTweak), QStringLiteral("10.05"), 100, c.orderTweak);
        ScriptedExchange exchange(c.hookAnswer);
        EXPECT_EQ(exchange.isValidOrder(*order, c.allowed), c.expected);
    }
}

// With the older version MARGIN is accepted on the derivative segments tried here, while INTRADAY
// and DELIVERY are refused. The last expectation repeats the DELIVERY order under the saved
// version and passes, which ties the refusal to the version and not to the instrument.
TEST(ExchangeCommonChecks, OlderManagerTakesMarginAloneOnDerivativeSegments)
{
    const QString saved = Constants::strManagerVersion;
    Constants::strManagerVersion = Constants::C_S_MANAGER_VER_9105;
    const auto answer = [](const Instrument &instrument, const char *product) {
        auto order = makeOrder<FutureOrder>(makeScrip(instrument), QStringLiteral("10.05"), 100,
                                            [product](IOrder &o) { o.setProductType(QString::fromLatin1(product)); });
        return ScriptedExchange(QStringLiteral("0|")).isValidOrder(*order, allSegmentsAllowed());
    };
    const QString intraday = answer(nseIndexFuture, "INTRADAY");
    const QString margin = answer(nseIndexFuture, "MARGIN");
    const QString nselMargin = answer(nselFuture, "MARGIN");
    const QString nselDelivery = answer(nselFuture, "DELIVERY");
    // Must come before the last expectation, which calls answer again and needs the saved version.
    // Tests that run later read the same variable.
    Constants::strManagerVersion = saved;
    EXPECT_EQ(intraday, QStringLiteral("1|Invalid Product Type"));
    EXPECT_EQ(margin, QStringLiteral("0|"));
    EXPECT_EQ(nselMargin, QStringLiteral("0|"));
    EXPECT_EQ(nselDelivery, QStringLiteral("1|Invalid Product Type"));
    EXPECT_EQ(answer(nselFuture, "DELIVERY"), QStringLiteral("0|"));
}

// Several names lead to one hook: FUTIVX goes to that of FUTIDX, and OPTCOM, COMCFD, COMDTY and
// AUCTSO go to that of FUTCOM. INDEX and an empty name reach no hook, which the rows write as an
// empty text.
TEST(ExchangeCommonChecks, OneHookIsChosenByInstrumentName)
{
    const struct
    {
        QString name;
        int segment;
        QString hook;
    } cases[] = {
        {QStringLiteral("EQUITIES"), 1, QStringLiteral("Equity")},
        {QStringLiteral("FUTIDX"), 2, QStringLiteral("FUTIDX")},
        {QStringLiteral("FUTIVX"), 2, QStringLiteral("FUTIDX")},
        {QStringLiteral("FUTSTK"), 2, QStringLiteral("FUTSTK")},
        {QStringLiteral("OPTIDX"), 2, QStringLiteral("OPTIDX")},
        {QStringLiteral("OPTSTK"), 2, QStringLiteral("OPTSTK")},
        {QStringLiteral("FUTCOM"), 5, QStringLiteral("FUTCOM")},
        {QStringLiteral("OPTCOM"), 5, QStringLiteral("FUTCOM")},
        {QStringLiteral("COMCFD"), 5, QStringLiteral("FUTCOM")},
        {QStringLiteral("COMDTY"), 7, QStringLiteral("FUTCOM")},
        {QStringLiteral("FUTCUR"), 13, QStringLiteral("FUTCUR")},
        {QStringLiteral("CURCFD"), 13, QStringLiteral("FUTCUR")},
        {QStringLiteral("FUTIRF"), 13, QStringLiteral("FUTCUR")},
        {QStringLiteral("OPTCUR"), 13, QStringLiteral("FUTCUR")},
        {QStringLiteral("FUTINT"), 11, QStringLiteral("FUTCUR")},
        {QStringLiteral("FUTIRD"), 13, QStringLiteral("FUTCUR")},
        {QStringLiteral("FUTIRT"), 13, QStringLiteral("FUTCUR")},
        {QStringLiteral("FUTIRC"), 13, QStringLiteral("FUTCUR")},
        {QStringLiteral("SPTCOM"), 9, QStringLiteral("SPTCOM")},
        {QStringLiteral("AUCSO"), 9, QStringLiteral("SPTCOM")},
        {QStringLiteral("AUCTSO"), 5, QStringLiteral("FUTCOM")},
        {QStringLiteral("INDEX"), 1, QString()},
        {QString(), 1, QString()},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        // The exchange text X and the instrument value are the same in all rows, so neither can
        // explain the different hooks.
        auto scrip = makeScrip({c.segment, QStringLiteral("X"), c.name, Constants::C_V_INSTRUMENT_FUTIDX});
        auto order = makeOrder<FutureOrder>(scrip, QStringLiteral("10.05"), 100);
        ScriptedExchange exchange(QStringLiteral("0|"));
        // The answer is ignored. A hook runs even after a common check has failed, as the table
        // above shows, so the rows need not be valid orders.
        exchange.isValidOrder(*order, allSegmentsAllowed());
        EXPECT_EQ(exchange.sLastHook, c.hook);
        // The count catches a second hook being called, which the name of the last one could hide.
        EXPECT_EQ(exchange.iCalls, c.hook.isEmpty() ? 0 : 1);
    }
}

// The conversion multiplies the price by a locator and rounds to a whole number. 82.1225 at ten
// million is 821225000, 1.1234 at 100 is 112.34 and leaves as 112, and 74.125 at 100 is 7412.5 and
// leaves as 7413.
TEST(ExchangeCommonChecks, ASuccessfulOrderLeavesInWireUnits)
{
    // Works on the finished scrip, so it also clears a locator that the instrument has set.
    const Tweak noLocator = [](Scrip &s) { s.setDecimalLocator(QString()); };
    const struct
    {
        const char *name;
        Instrument instrument;
        QString price;
        int quantity;
        OrderTweak tweak;
        QString wirePrice;
        QString wireTrigger;
        // The rule differs by exchange. NSE cash turns a full disclosure of 100 into 0, and NSE
        // derivatives keep 50 of 100. MCX replaces both no disclosure and an excess of 11 by the
        // quantity of 10. BFX keeps 7 although the quantity is 5.
        int disclosed;
        Tweak scripTweak = {};
    } cases[] = {
        {"NSE cash, whole disclosure", nseEquity, QStringLiteral("10.05"), 100, [](IOrder &o) { o.setDisclosedQty(100); },
         QStringLiteral("1005"), QStringLiteral("0"), 0},
        {"NSE stop loss", nseEquity, QStringLiteral("10.05"), 100,
         [](IOrder &o) {
             o.setOrderType(QStringLiteral("SL"));
             o.setTriggerPrice(QStringLiteral("10.00"));
         },
         QStringLiteral("1005"), QStringLiteral("1000"), 0},
        {"NSE derivatives, partial disclosure", nseIndexFuture, QStringLiteral("100.05"), 100,
         [](IOrder &o) { o.setDisclosedQty(50); }, QStringLiteral("10005"), QStringLiteral("0"), 50},
        {"NSE currency at ten million",
         nseCurrencyFuture,
         QStringLiteral("82.1225"),
         1,
         {},
         QStringLiteral("821225000"),
         QStringLiteral("0"),
         0},
        {"MCX takes the quantity for no disclosure",
         mcxFuture,
         QStringLiteral("123.45"),
         10,
         {},
         QStringLiteral("12345"),
         QStringLiteral("0"),
         10},
        {"MCX takes the quantity for an excess", mcxFuture, QStringLiteral("123.45"), 10,
         [](IOrder &o) { o.setDisclosedQty(11); }, QStringLiteral("12345"), QStringLiteral("0"), 10},
        {"MCX-SX cash at the instrument's locator",
         mcxsxEquityLot1InTenThousandths,
         QStringLiteral("1.1234"),
         10,
         {},
         QStringLiteral("11234"),
         QStringLiteral("0"),
         0},
        {"MCX-SX cash with an empty locator counts 100",
         mcxsxEquityLot1InTenThousandths,
         QStringLiteral("1.1234"),
         10,
         {},
         QStringLiteral("112"),
         QStringLiteral("0"),
         0,
         noLocator},
        {"MCX-SX currency with an empty locator",
         mcxsxCurrencyFutureWithoutLocator,
         QStringLiteral("74.125"),
         4,
         {},
         QStringLiteral("7413"),
         QStringLiteral("0"),
         4,
         noLocator},
        {"NSEL spot contract takes the quantity",
         nselContract,
         QStringLiteral("10.05"),
         5,
         {},
         QStringLiteral("1005"),
         QStringLiteral("0"),
         5},
        {"NSEL future keeps no disclosure",
         nselFuture,
         QStringLiteral("10.05"),
         5,
         {},
         QStringLiteral("1005"),
         QStringLiteral("0"),
         0},
        {"DGCX keeps the disclosure as entered",
         dgcxCurrencyFuture,
         QStringLiteral("3.25"),
         5,
         {},
         QStringLiteral("325"),
         QStringLiteral("0"),
         0},
        {"BFX at locator 1000", bfxFutureInThousandths, QStringLiteral("4.355"), 5, [](IOrder &o) { o.setDisclosedQty(7); },
         QStringLiteral("4355"), QStringLiteral("0"), 7},
        {"offer for sale", ofsEquity, QStringLiteral("10.05"), 5, {}, QStringLiteral("1005"), QStringLiteral("0"), 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        auto order = makeOrder<FutureOrder>(makeScrip(c.instrument, c.scripTweak), c.price, c.quantity, c.tweak);
        ScriptedExchange exchange(QStringLiteral("0|"));
        // ASSERT ends the test at the first refused order. The fields of a failed order are not
        // converted, so comparing them would say nothing.
        ASSERT_EQ(exchange.isValidOrder(*order, allSegmentsAllowed()), QStringLiteral("0|"));
        EXPECT_EQ(order->getPrice(), c.wirePrice);
        EXPECT_EQ(order->getTriggerPrice(), c.wireTrigger);
        EXPECT_EQ(order->getDisclosedQty(), c.disclosed);
    }
}

// After-market products gain an AMO prefix, and on index futures the name changes too: INTRADAY
// becomes AMO MARGIN and CARRYFORWARD becomes AMO DELIVERY. The OFS product keeps its name.
TEST(ExchangeCommonChecks, FinishingSetsTheAfterMarketProductEntryTimeAndStrike)
{
    const struct
    {
        Instrument instrument;
        QString product;
        QString finished;
    } products[] = {
        {nseEquity, QStringLiteral("MARGIN"), QStringLiteral("AMO MARGIN")},
        {nseEquity, QStringLiteral("DELIVERY"), QStringLiteral("AMO DELIVERY")},
        {nseIndexFuture, QStringLiteral("INTRADAY"), QStringLiteral("AMO MARGIN")},
        {nseIndexFuture, QStringLiteral("CARRYFORWARD"), QStringLiteral("AMO DELIVERY")},
        {ofsEquity, QStringLiteral("OFS"), QStringLiteral("OFS")},
    };
    for (const auto &c : products) {
        auto order =
            makeOrder<CashNSpotOrder>(makeScrip(c.instrument), QStringLiteral("10.05"), 100, afterMarket("DAY", c.product));
        EXPECT_EQ(ScriptedExchange(QStringLiteral("0|")).isValidOrder(*order, allSegmentsAllowed()), QStringLiteral("0|"));
        EXPECT_EQ(order->getProductType(), c.finished) << c.product.toStdString();
        EXPECT_EQ(order->getOrderTime(), QStringLiteral("0"));
    }

    auto squareOff = makeOrder<CashNSpotOrder>(makeScrip(nseEquity), QStringLiteral("10.05"), 100, [](IOrder &o) {
        // Request type 4 keeps its order time of 99, whereas the new orders above get 0. This
        // order is not after-market, so its product stays MARGIN without a prefix.
        o.setOrderRequestType(4);
        o.setOrderTime(QStringLiteral("99"));
    });
    ScriptedExchange(QStringLiteral("0|")).isValidOrder(*squareOff, allSegmentsAllowed());
    EXPECT_EQ(squareOff->getOrderTime(), QStringLiteral("99"));
    EXPECT_EQ(squareOff->getProductType(), QStringLiteral("MARGIN"));

    auto option = makeOrder<OptionOrder>(makeScrip(nseIndexOption, [](Scrip &s) { s.setStrikePrice(QStringLiteral("-1")); }),
                                         QStringLiteral("10.05"), 50);
    ScriptedExchange(QStringLiteral("0|")).isValidOrder(*option, allSegmentsAllowed());
    // The strike belongs to the scrip, so finishing changes the instrument that the order holds as
    // well as the order: -1 becomes 0.
    EXPECT_EQ(option->getScripDetails()->getStrikePrice(), QStringLiteral("0"));
}

// The blank price is the one fault. A conversion done before the verdict would show in the other
// fields: INTRADAY would become AMO MARGIN, and the blank order time would become 0.
TEST(ExchangeCommonChecks, AFailedValidationLeavesTheOrderAsItWas)
{
    auto order = makeOrder<FutureOrder>(makeScrip(nseIndexFuture), QString(), 100, [](IOrder &o) {
        o.setDisclosedQty(100);
        o.setMarketStatus(QStringLiteral("AMO"));
        o.setTriggerPrice(QStringLiteral("0"));
    });
    ScriptedExchange exchange(QStringLiteral("0|"));
    EXPECT_EQ(exchange.isValidOrder(*order, allSegmentsAllowed()), QStringLiteral("1|Order price required"));
    EXPECT_EQ(order->getPrice(), QString());
    EXPECT_EQ(order->getTriggerPrice(), QStringLiteral("0"));
    EXPECT_EQ(order->getDisclosedQty(), 100);
    EXPECT_EQ(order->getProductType(), QStringLiteral("INTRADAY"));
    EXPECT_EQ(order->getOrderTime(), QString());

    // The same instance starts clean on its next call.
    order->setPrice(QStringLiteral("100.05"));
    EXPECT_EQ(exchange.isValidOrder(*order, allSegmentsAllowed()), QStringLiteral("0|"));
    EXPECT_EQ(order->getPrice(), QStringLiteral("10005"));
}

// A null answer from a hook has neither code nor message. It counts as a pass, so the order is
// still converted.
TEST(ExchangeCommonChecks, AnExchangeThatChecksNothingStillFinishesTheOrder)
{
    auto order = makeOrder<CashNSpotOrder>(makeScrip(nseEquity), QStringLiteral("10.05"), 100);
    EXPECT_EQ(ScriptedExchange(QString()).isValidOrder(*order, allSegmentsAllowed()), QStringLiteral("0|"));
    EXPECT_EQ(order->getPrice(), QStringLiteral("1005"));

    // Repeats the case with the real MCX class and an index future. The order passes and leaves as
    // 12345, that is 123.45 times 100.
    auto mcxIndex =
        makeOrder<FutureOrder>(makeScrip({Constants::C_V_MCX_DERIVATIVES, Constants::C_S_MCX_EXCHANGE_TEXT,
                                          Constants::C_S_INSTRUMENT_FUTIDX_TEXT, Constants::C_V_INSTRUMENT_FUTIDX}),
                               QStringLiteral("123.45"), 10);
    MCX mcx;
    EXPECT_EQ(mcx.isValidOrder(*mcxIndex, allSegmentsAllowed()), QStringLiteral("0|"));
    EXPECT_EQ(mcxIndex->getPrice(), QStringLiteral("12345"));
}

// Text that is no number has to be stopped before the conversion, which could otherwise send out
// some numeric price. The order keeps abc as entered.
TEST(ExchangeCommonChecks, APriceThatIsNoNumberNeverLeavesAsOne)
{
    auto order = makeOrder<FutureOrder>(makeScrip(dgcxCurrencyFuture), QStringLiteral("abc"), 5);
    DGCX dgcx;
    EXPECT_EQ(dgcx.isValidOrder(*order, allSegmentsAllowed()), QStringLiteral("1|Invalid Order price"));
    EXPECT_EQ(order->getPrice(), QStringLiteral("abc"));

    auto stopLoss = makeOrder<FutureOrder>(makeScrip(dgcxCurrencyFuture), QStringLiteral("3.25"), 5, [](IOrder &o) {
        o.setOrderType(QStringLiteral("SL"));
        o.setTriggerPrice(QStringLiteral("x"));
    });
    EXPECT_EQ(dgcx.isValidOrder(*stopLoss, allSegmentsAllowed()), QStringLiteral("1|Invalid Trigger Price"));
    // The price was valid and would have become 325, but the bad trigger keeps it at 3.25. A fault
    // in one field holds back the conversion of the others.
    EXPECT_EQ(stopLoss->getPrice(), QStringLiteral("3.25"));
}

TEST(ExchangeCommonChecks, InternalFailuresAndStubs)
{
    // Built by default, so it has no scrip. The exchange answers with the internal error text
    // instead of letting a failure escape.
    CashNSpotOrder withoutInstrument;
    EXPECT_EQ(ScriptedExchange(QStringLiteral("0|")).isValidOrder(withoutInstrument, allSegmentsAllowed()),
              QStringLiteral("1|Internal error occured"));

    // HookProbe makes the hooks of the base class callable. The two tried here answer with a null
    // text, which isValidOrder takes as a pass, so an exchange that does not override them adds no
    // checks for those instruments.
    HookProbe<Exchange> base;
    auto order = makeOrder<CashNSpotOrder>(makeScrip(nseEquity), QStringLiteral("10.05"), 100);
    EXPECT_EQ(base.isValidEquityOrder(*order), QString());
    EXPECT_EQ(base.isValidFUTCUROrder(*order), QString());
    // Written as try and catch, not EXPECT_THROW, because the text of the exception is compared
    // too. ADD_FAILURE is reached only if the call returns, so a stub that starts to answer fails
    // the test.
    try {
        HookProbe<Exchange>::isValidScrip(*order->getScripDetails());
        ADD_FAILURE() << "isValidScrip answered";
    } catch (const std::exception &e) {
        EXPECT_STREQ(e.what(), "Not Implemented");
    }
    try {
        base.saveOrder();
        ADD_FAILURE() << "saveOrder answered";
    } catch (const std::exception &e) {
        EXPECT_STREQ(e.what(), "Not Implemented");
    }
}
