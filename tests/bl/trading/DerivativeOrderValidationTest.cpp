/*
 * Runs derivative orders through isValidOrder and compares the whole answer: a code of 0 or 1,
 * then messages separated by bars. A table row names an instrument, an order class and two tweaks;
 * orderOf turns it into a scrip and an order on that scrip, and the main loop checks the answer.
 * Since the full text is compared, a change in the wording, order or number of messages breaks a
 * row. The later tests cover the manager version, repeated validation, an order with no instrument
 * and a getter that throws.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "support/TestHelpers.h"
#include "tests/bl/trading/OrderFixtures.h"

using namespace orderfixture;

namespace {

// Tick 25 at locator 10000 is a price step of 0.0025. The rows use 74.1250, which is 741250 / 25 =
// 29650 whole steps, so no tick message mixes with the fault under test.
const Instrument mcxsxInterestFuture{Constants::C_V_MSX_DERIVATIVES,
                                     Constants::C_S_MSX_EXCHANGE_TEXT,
                                     Constants::C_S_INSTRUMENT_FUTINT_TEXT,
                                     Constants::C_V_INSTRUMENT_FUTINT,
                                     QStringLiteral("1"),
                                     QStringLiteral("25"),
                                     QStringLiteral("10000")};
const Instrument nseCurrencyOption{Constants::C_V_NSX_DERIVATIVES,
                                   Constants::C_S_NSX_EXCHANGE_TEXT,
                                   Constants::C_S_INSTRUMENT_OPTCUR_TEXT,
                                   Constants::C_V_INSTRUMENT_OPTCUR,
                                   QStringLiteral("1"),
                                   QStringLiteral("25000"),
                                   QStringLiteral("10000000")};

// Picks the order class independently of the instrument. A row can thus pair an OptionOrder with a
// commodity future, or a FutureOrder with a currency option.
enum class Kind
{
    Future,
    Option,
    Base
};

// Rows are initialised by position, so the order of these fields is part of the table's format.
struct DerivativeCase
{
    const char *name;
    Kind kind;
    Instrument instrument;
    // Kept as text so that a row can give a price that is no number, such as abc. A price of 0
    // makes a market order.
    QString price;
    int quantity;
    Tweak scripTweak;
    OrderTweak orderTweak;
    // Repeated messages stay in the answer: a blank lot yields the same sentence twice, and both
    // copies must be written here.
    QString expected;
};

// The scrip is tweaked first because the order is then built on it. The switch has no default, and
// Base leaves it to reach the last return. A new Kind without its own case would also end there
// and be tested as a plain DerivativeOrder.
OrderPtr orderOf(const DerivativeCase &c)
{
    const ScripPtr scrip = makeScrip(c.instrument, c.scripTweak);
    switch (c.kind) {
    case Kind::Future:
        return makeOrder<FutureOrder>(scrip, c.price, c.quantity, c.orderTweak);
    case Kind::Option:
        return makeOrder<OptionOrder>(scrip, c.price, c.quantity, c.orderTweak);
    case Kind::Base:
        break;
    }
    return makeOrder<DerivativeOrder>(scrip, c.price, c.quantity, c.orderTweak);
}

// The tweak runs after this function has returned. It copies the two pointers, not the characters,
// so the arguments must outlive it, as string literals do. An empty dayText is reported as absent
// days, not as a value out of range.
OrderTweak days(const char *validity, const char *dayText)
{
    return [=](IOrder &o) {
        o.setValidity(QString::fromLatin1(validity));
        o.setDays(QString::fromLatin1(dayText));
    };
}

Tweak lot(const char *text)
{
    return [text](Scrip &s) { s.setMarketLot(QString::fromLatin1(text)); };
}

// Changes the order at once, unlike days and lot, which return a tweak. Rows call it inside their
// own lambda and can then add a side or a validity.
void stopLoss(IOrder &o, const char *trigger)
{
    o.setOrderType(QStringLiteral("SL"));
    o.setTriggerPrice(QString::fromLatin1(trigger));
}

} // namespace

// One fault can be reported by two checks in different words. A disclosure on an IOC currency
// order gives the message about LOT first and the general one about qty second, and a row has to
// expect both.
TEST(DerivativeOrderValidation, KindMessagesComeBeforeTheCommonOnes)
{
    const QString ok = QStringLiteral("0|");
    // The two cap rows set the tick to 1000, a step of 0.0001, so that both prices fall on a step
    // and only the cap decides; neither is a multiple of the usual 0.0025. At the ten-million
    // scale 214.7483 is 2147483000, which fits a signed 32-bit integer, and 214.7484 is
    // 2147484000, which does not. The commodity row is off its tick because 100.03 is 10003 paise,
    // which leaves 3 when divided by 5.
    const DerivativeCase cases[] = {
        {"complete NSE index future", Kind::Future, nseIndexFuture, "100.05", 50, {}, {}, ok},
        {"complete NSE index option", Kind::Option, nseIndexOption, "100.05", 50, {}, {}, ok},
        {"market order", Kind::Future, nseIndexFuture, "0", 50, {}, {}, ok},
        {"option with quantity 0 and no side",
         Kind::Option,
         nseIndexOption,
         "100.05",
         0,
         {},
         [](IOrder &o) { o.setOrderSide(QString()); },
         QStringLiteral("1|Invalid order quantity|OrderSide required. Either BUY or SELL")},
        {"FUTINT on MCX-SX with quantity 0",
         Kind::Future,
         mcxsxInterestFuture,
         "74.1250",
         0,
         {},
         {},
         QStringLiteral("1|Invalid LOT")},
        {"NSE currency above the cap",
         Kind::Future,
         nseCurrencyFuture,
         "214.7484",
         1,
         [](Scrip &s) { s.setPriceTick(QStringLiteral("1000")); },
         {},
         QStringLiteral("1|Price should be less than 214.7483")},
        {"NSE currency at the cap",
         Kind::Future,
         nseCurrencyFuture,
         "214.7483",
         1,
         [](Scrip &s) { s.setPriceTick(QStringLiteral("1000")); },
         {},
         ok},
        {"NSE currency off the tick",
         Kind::Future,
         nseCurrencyFuture,
         "82.1234",
         1,
         {},
         {},
         QStringLiteral("1|Price should be in multiples of price tick 0.0025")},
        {"DGCX disclosed 5 of 3",
         Kind::Future,
         dgcxCurrencyFuture,
         "3.25",
         3,
         {},
         [](IOrder &o) { o.setDisclosedQty(5); },
         QStringLiteral("1|Disclosed quantity cannot be greater than total quantity|"
                        "Disclosed LOT cannot be greater than Original LOT|Disclosed Lot cannot be less than Total Lot")},
        {"commodity off a tick of 5",
         Kind::Future,
         mcxFuture,
         "100.03",
         1,
         {},
         {},
         QStringLiteral("1|The entered price value is not in multiple of price tick which is  5 paise!")},
        {"commodity with three decimals",
         Kind::Future,
         mcxFuture,
         "1.234",
         1,
         [](Scrip &s) { s.setPriceTick(QStringLiteral("1")); },
         {},
         QStringLiteral("1|Price can have 2 decimal places max")},
        {"currency with a disclosed quarter missed",
         Kind::Future,
         mcxsxInterestFuture,
         "74.1250",
         20,
         {},
         [](IOrder &o) { o.setDisclosedQty(4); },
         QStringLiteral("1|Disclosed Lot cannot be less than 25% of Lot")},
        {"currency disclosed on IOC",
         Kind::Future,
         mcxsxInterestFuture,
         "74.1250",
         4,
         {},
         [](IOrder &o) {
             // 4 of 4 is a full disclosure, so the 25% rule holds and the answer is about IOC
             // alone. In the row before, 25% of 20 is 5, so a disclosure of 4 fails.
             o.setDisclosedQty(4);
             o.setValidity(QStringLiteral("IOC"));
         },
         QStringLiteral("1|Disclosed LOT not applicable for IOC order|Disclosed qty not allowed for IOC orders")},
        {"GTD days 0",
         Kind::Future,
         nseIndexFuture,
         "100.05",
         50,
         {},
         days("GTD", "0"),
         QStringLiteral("1|Days should have value from 1 to 99")},
        {"GTD days 100",
         Kind::Future,
         nseIndexFuture,
         "100.05",
         50,
         {},
         days("GTD", "100"),
         QStringLiteral("1|Days should have value from 1 to 99")},
        {"GTD days x",
         Kind::Future,
         nseIndexFuture,
         "100.05",
         50,
         {},
         days("GTD", "x"),
         QStringLiteral("1|Days should have value from 1 to 99")},
        {"GTD days 1", Kind::Future, nseIndexFuture, "100.05", 50, {}, days("GTD", "1"), ok},
        {"GTD days 99", Kind::Future, nseIndexFuture, "100.05", 50, {}, days("GTD", "99"), ok},
        {"GTD without days",
         Kind::Future,
         nseIndexFuture,
         "100.05",
         50,
         {},
         days("GTD", ""),
         QStringLiteral("1|Days are required for GTD orders")},
        {"DAY with days",
         Kind::Future,
         nseIndexFuture,
         "100.05",
         50,
         {},
         days("DAY", "5"),
         QStringLiteral("1|Day field not applicable for Validity other than GTD")},
        {"modify without gateway id",
         Kind::Future,
         nseIndexFuture,
         "100.05",
         50,
         {},
         [](IOrder &o) {
             // Request type 2 is a modification and makes the gateway number mandatory. A blank
             // one fails both the presence test and the validity test, hence two messages.
             o.setOrderRequestType(2);
             o.setExchangeOrderId(QStringLiteral("EX1"));
         },
         QStringLiteral("1|Gateway order no. required for modification/cancellation|Invalid Gateway order no.")},
        {"modify with a 4-character gateway id",
         Kind::Future,
         nseIndexFuture,
         "100.05",
         50,
         {},
         [](IOrder &o) {
             o.setOrderRequestType(2);
             o.setAMOId(QStringLiteral("AMO1"));
             // Four characters pass the presence test but not the validity test, so only the
             // second message of the previous row remains.
             o.setGatewayOrderId(QStringLiteral("1234"));
         },
         QStringLiteral("1|Invalid Gateway order no.")},
        {"FOK on NSE derivatives",
         Kind::Future,
         nseIndexFuture,
         "100.05",
         50,
         {},
         [](IOrder &o) { o.setValidity(QStringLiteral("FOK")); },
         QStringLiteral("1|Invalid Validity")},
        {"FOK on NSEL with whole disclosure",
         Kind::Future,
         nselContract,
         "100.05",
         5,
         {},
         [](IOrder &o) {
             o.setValidity(QStringLiteral("FOK"));
             // The disclosure equals the quantity of 5. FOK passes on this contract, while the row
             // before shows it refused on NSE derivatives.
             o.setDisclosedQty(5);
         },
         ok},
        {"stop-loss IOC on NSE derivatives",
         Kind::Future,
         nseIndexFuture,
         "100.05",
         50,
         {},
         [](IOrder &o) {
             // A buy order needs a trigger at or below its price. 100.00 against 100.05 meets
             // that, so the validity alone decides this row and the BSE row after it.
             stopLoss(o, "100.00");
             o.setValidity(QStringLiteral("IOC"));
         },
         ok},
        {"stop-loss IOC on BSE derivatives",
         Kind::Future,
         bseIndexFuture,
         "100.05",
         50,
         {},
         [](IOrder &o) {
             stopLoss(o, "100.00");
             o.setValidity(QStringLiteral("IOC"));
         },
         QStringLiteral("1|IOC not allowed for StopLoss orders")},
        {"stop-loss market order skips the side test",
         Kind::Future,
         nseIndexFuture,
         "0",
         50,
         {},
         [](IOrder &o) { stopLoss(o, "100.00"); },
         ok},
        {"stop-loss buy with trigger above price",
         Kind::Future,
         nseIndexFuture,
         "100.05",
         50,
         {},
         [](IOrder &o) { stopLoss(o, "100.10"); },
         QStringLiteral("1|Trigger price should be less than or equal to price for buy orders")},
        {"stop-loss sell with trigger below price",
         Kind::Option,
         nseIndexOption,
         "100.05",
         50,
         {},
         [](IOrder &o) {
             // The trigger that suits a buy order is too low once the side is SELL, because 100.00
             // lies below the price of 100.05.
             stopLoss(o, "100.00");
             o.setOrderSide(QStringLiteral("SELL"));
         },
         QStringLiteral("1|Trigger price should be greater than or equal to price for sell orders")},
        {"stop-loss trigger of 0",
         Kind::Future,
         nseIndexFuture,
         "100.05",
         50,
         {},
         [](IOrder &o) { stopLoss(o, "0"); },
         QStringLiteral("1|Trigger price should be greater than zero for StopLoss orders")},
        {"regular lot with a trigger",
         Kind::Future,
         nseIndexFuture,
         "100.05",
         50,
         {},
         [](IOrder &o) { o.setTriggerPrice(QStringLiteral("100.00")); },
         QStringLiteral("1|Trigger price not allowed for regular lot orders")},
        {"margin plus on IOC",
         Kind::Future,
         nseIndexFuture,
         "100.05",
         50,
         {},
         [](IOrder &o) {
             o.setProductType(QStringLiteral("MARGINPLUS"));
             o.setValidity(QStringLiteral("IOC"));
         },
         QStringLiteral("1|only day validity allowed for Marginplus orders")},
        {"margin plus on DAY",
         Kind::Future,
         nseIndexFuture,
         "100.05",
         50,
         {},
         [](IOrder &o) { o.setProductType(QStringLiteral("MARGINPLUS")); },
         ok},
        {"MCX-SX F&O quantity off the lot", Kind::Future, mcxsxIndexFuture, "100.05", 75, {}, {}, ok},
        {"lot 0 fails every quantity",
         Kind::Future,
         nseIndexFuture,
         "100.05",
         50,
         lot("0"),
         {},
         QStringLiteral("1|Quantity should be in multiples of market lot 0|"
                        "Disclosed Quantity should be in multiples of market lot 0|"
                        "The entered quantity is not in multiple of Market Lot which is 0")},
        {"empty lot",
         Kind::Future,
         nseIndexFuture,
         "100.05",
         50,
         lot(""),
         {},
         QStringLiteral("1|Market LOT is blank|Market LOT is blank|Market Lot cannot be empty|"
                        "The entered quantity is not in multiple of Market Lot which is ")},
        {"lot 999999999 skips only the common test",
         Kind::Future,
         nseIndexFuture,
         "100.05",
         50,
         lot("999999999"),
         {},
         QStringLiteral("1|Quantity should be in multiples of market lot 999999999")},
        {"disclosed neither 0 nor whole",
         Kind::Future,
         nseIndexFuture,
         "100.05",
         100,
         {},
         [](IOrder &o) { o.setDisclosedQty(50); },
         QStringLiteral("1|Disclosed qty should be 100% of qty")},
        {"option without option type",
         Kind::Option,
         nseIndexOption,
         "100.05",
         50,
         [](Scrip &s) { s.setOptionType(QString()); },
         {},
         QStringLiteral("1|OptionType required")},
        {"option of type XX",
         Kind::Option,
         nseIndexOption,
         "100.05",
         50,
         [](Scrip &s) { s.setOptionType(QStringLiteral("XX")); },
         {},
         QStringLiteral("1|Invalid Option type entered")},
        {"currency option with strike and type",
         Kind::Future,
         nseCurrencyOption,
         "82.1225",
         1,
         [](Scrip &s) {
             // Strike and option type are accepted although the order is a FutureOrder, because
             // the instrument is a currency option. The next row sets the same two fields on an
             // index future and gets one message for each.
             s.setStrikePrice(QStringLiteral("82"));
             s.setOptionType(QStringLiteral("CE"));
         },
         {},
         ok},
        {"future with strike and type",
         Kind::Future,
         nseIndexFuture,
         "100.05",
         50,
         [](Scrip &s) {
             s.setStrikePrice(QStringLiteral("82"));
             s.setOptionType(QStringLiteral("CE"));
         },
         {},
         QStringLiteral("1|Strike Price not allowed|Option Type not allowed")},
        {"instrument fields missing",
         Kind::Future,
         nseIndexFuture,
         "100.05",
         50,
         [](Scrip &s) {
             // Four faults at once, each with its own message in the order of these lines, show
             // that validation goes on after a failure. A token of 0 counts as absent.
             s.setSymbol(QString());
             s.setSeries(QStringLiteral("EQ"));
             s.setExpiryDate(QString());
             s.setTokenNo(0);
         },
         {},
         QStringLiteral("1|Symbol required|Series not allowed|Expiry date required|Token number cannot be empty")},
        {"NSEL needs no expiry", Kind::Future, nselContract, "100.05", 5, {}, {}, ok},
        {"price without a value fails only the tick test",
         Kind::Future,
         nseIndexFuture,
         "abc",
         50,
         {},
         [](IOrder &o) { stopLoss(o, "100.00"); },
         QStringLiteral("1|Price should be in multiples of price tick 0.05")},
        {"a base derivative order has no kind check",
         Kind::Base,
         nseIndexFuture,
         "100.05",
         50,
         {},
         {},
         QStringLiteral("1|Internal error occured")},
        {"an option order has no commodity check",
         Kind::Option,
         mcxFuture,
         "100.05",
         1,
         {},
         {},
         QStringLiteral("1|Internal error occured")},
    };
    for (const DerivativeCase &c : cases) {
        // Adds the row's name to a failure; the two compared strings alone would not tell which
        // row they came from.
        SCOPED_TRACE(c.name);
        EXPECT_EQ(orderOf(c)->isValidOrder(), c.expected);
    }
}

// Under this manager version the product that the fixture gives an index future is refused, while
// MARGIN is accepted on a commodity future.
TEST(DerivativeOrderValidation, OlderManagerTakesTheMarginCaptionAlone)
{
    Constants::strManagerVersion = Constants::C_S_MANAGER_VER_9105;
    auto intraday = makeOrder<FutureOrder>(makeScrip(nseIndexFuture), QStringLiteral("100.05"), 50);
    auto margin = makeOrder<FutureOrder>(makeScrip(mcxFuture), QStringLiteral("100.05"), 1,
                                         [](IOrder &o) { o.setProductType(QStringLiteral("MARGIN")); });
    const QString intradayAnswer = intraday->isValidOrder();
    const QString marginAnswer = margin->isValidOrder();
    EXPECT_EQ(intradayAnswer, QStringLiteral("1|Invalid Product Type"));
    EXPECT_EQ(marginAnswer, QStringLiteral("0|"));
}

// Validating twice gives the same answer, and the price is still 82.1225 afterwards. The
// isValidOrder of an exchange behaves differently: it rewrites the price of a passing order to
// wire units, here 821225000.
TEST(DerivativeOrderValidation, ChecksChangeNeitherOrderNorInstrument)
{
    auto order = makeOrder<FutureOrder>(makeScrip(nseCurrencyFuture), QStringLiteral("82.1225"), 1);
    EXPECT_EQ(order->isValidOrder(), QStringLiteral("0|"));
    EXPECT_EQ(order->isValidOrder(), QStringLiteral("0|"));
    EXPECT_EQ(order->getPrice(), QStringLiteral("82.1225"));

    // Built without makeOrder so that no scrip is attached. The caller must get the internal error
    // text, not an exception.
    auto withoutInstrument = std::make_shared<FutureOrder>();
    EXPECT_EQ(withoutInstrument->isValidOrder(), QStringLiteral("1|Internal error occured"));
}

namespace {

// A trigger that cannot be read makes the common checks fail internally.
class UnreadableTriggerFuture : public FutureOrder
{
public:
    // The throw happens in the middle of validation, when the checks read the trigger.
    // isValidOrder has to turn it into an answer, since the test compares a returned text.
    QString getTriggerPrice() const override { throw std::runtime_error("trigger unreadable"); }
};

} // namespace

TEST(DerivativeOrderValidation, AnInternalFailureOfTheCommonChecksDropsEveryOtherMessage)
{
    auto order = std::make_shared<UnreadableTriggerFuture>();
    order->setScripDetails(makeScrip(nseIndexFuture));
    // An empty side and a quantity of 0 bring two messages in the option row of the table above.
    // Expecting the internal error alone shows that such messages are discarded when a check
    // throws.
    order->setOrderSide(QString());
    order->setQuantity(0);
    EXPECT_EQ(order->isValidOrder(), QStringLiteral("1|Internal error occured"));
}
