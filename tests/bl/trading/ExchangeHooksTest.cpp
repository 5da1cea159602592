/*
 * Pins down the exact answers that the exchange classes' order checks give, mostly through one
 * table of cases. HookProbe lets a test call a single check directly, and hookOf turns such a
 * member function into a plain callable, so that checks of different classes fit in one array. An
 * answer is a code, 0 for accepted or 1 for refused, followed by the messages joined with bars, so
 * both the wording and the order of messages count. A second table goes through isValidOrder,
 * which also rewrites the price of an accepted order into its wire form. The last test covers
 * checks interrupted by an exception.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

#include "bl/trading/ADX.h"
#include "bl/trading/BFX.h"
#include "bl/trading/BSE.h"
#include "bl/trading/BSX.h"
#include "bl/trading/DFM.h"
#include "bl/trading/DGCX.h"
#include "bl/trading/GBOT.h"
#include "bl/trading/MCX.h"
#include "bl/trading/MCXSX.h"
#include "bl/trading/NCDEX.h"
#include "bl/trading/NMCE.h"
#include "bl/trading/NSE.h"
#include "bl/trading/NSEL.h"
#include "bl/trading/NSEOTS.h"
#include "bl/trading/NSX.h"
#include "support/TestHelpers.h"
#include "tests/bl/trading/ExchangeProbes.h"
#include "tests/bl/trading/OrderFixtures.h"

using namespace orderfixture;

namespace {

// Priced finer than the ordinary 0.05.
const Instrument mcxsxEquityInTenThousandths = mcxsxEquity.withTick(QStringLiteral("1"), QStringLiteral("10000"));

using Hook = std::function<QString(IOrder &)>;

// The caller names E, and the argument must point to a member of HookProbe<E> that takes an order
// and returns the answer text. The lambda keeps nothing but that member pointer, so one Hook can
// serve many cases.
template <typename E>
Hook hookOf(QString (HookProbe<E>::*hook)(IOrder &))
{
    return [hook](IOrder &order) {
        // Each call gets its own probe, so messages gathered in one case cannot leak into the
        // next. What a reused object does is checked at the end of the file.
        HookProbe<E> exchange;
        return (exchange.*hook)(order);
    };
}

// The fifth value is the market lot. With a lot of 50, a quantity of 100 and a disclosed 50 are
// both whole lots, so a refusal can come from the full-disclosure rule alone.
const Instrument nseStockFuture{Constants::C_V_NSE_DERIVATIVES, Constants::C_S_NSE_EXCHANGE_TEXT,
                                Constants::C_S_INSTRUMENT_FUTSTK_TEXT, Constants::C_V_INSTRUMENT_FUTSTK,
                                QStringLiteral("50")};
// Lot, tick and locator are left out here, so the defaults of Instrument apply.
const Instrument nmceFuture{Constants::C_V_NMCE_DERIVATIVES, Constants::C_S_NMCE_EXCHANGE_TEXT,
                            Constants::C_S_INSTRUMENT_FUTCOM_TEXT, Constants::C_V_INSTRUMENT_FUTCOM};
// The lot of 5 matters: a quantity of 12 leaves 2 over and is refused, while 20 is four lots.
const Instrument ncdexFuture{Constants::C_V_NCDEX_DERIVATIVES, Constants::C_S_NCDEX_EXCHANGE_TEXT,
                             Constants::C_S_INSTRUMENT_FUTCOM_TEXT, Constants::C_V_INSTRUMENT_FUTCOM, QStringLiteral("5")};
// The last three values are lot, price tick and decimal locator. The tick in price terms is tick
// divided by locator: 25000 / 10000000 = 0.0025, the figure quoted in the expected message.
const Instrument bseCurrencyFuture{Constants::C_V_BSECDX_DERIVATIVES,
                                   Constants::C_S_BSECDX_EXCHANGE_TEXT,
                                   Constants::C_S_INSTRUMENT_FUTCUR_TEXT,
                                   Constants::C_V_INSTRUMENT_FUTCUR,
                                   QStringLiteral("1"),
                                   QStringLiteral("25000"),
                                   QStringLiteral("10000000")};
// A commodity future that is also handed to the currency and index hooks. The case picks the hook
// directly, so the instrument type does not route anything in the hook table.
const Instrument dgcxFuture{Constants::C_V_DGCX_DERIVATIVES, Constants::C_S_DGCX_EXCHANGE_TEXT,
                            Constants::C_S_INSTRUMENT_FUTCOM_TEXT, Constants::C_V_INSTRUMENT_FUTCOM};

// One row of the hook table: what to build, which check to run on it and the full answer to
// expect.
struct HookCase
{
    const char *name;
    Hook hook;
    Instrument instrument;
    // Kept as text because the number of written decimals is itself checked. It is also the price
    // the order must still hold after the hook has run.
    QString price;
    int quantity;
    // Applied to the order, whereas scripTweak alters the instrument record the order refers to.
    OrderTweak tweak;
    // Compared as a whole string, so a message that is missing, extra or out of order fails the
    // case.
    QString expected;
    // Last and with a default, so that rows which use the instrument as it is can leave it out.
    Tweak scripTweak = {};
};

OrderTweak disclosed(int quantity)
{
    // The quantity is captured by value because the tweak runs later, when makeOrder builds the
    // order.
    return [quantity](IOrder &o) { o.setDisclosedQty(quantity); };
}

// Makes the order a stop-loss one and gives it a trigger price, which together bring the trigger
// tests into play.
OrderTweak trigger(const char *text)
{
    // Only the pointer is captured, so text has to outlive the returned tweak. The callers pass
    // string literals, which do.
    return [text](IOrder &o) {
        o.setOrderType(QStringLiteral("SL"));
        o.setTriggerPrice(QString::fromLatin1(text));
    };
}

} // namespace

// Runs single hooks on prepared orders. Many rows come in pairs on either side of a limit, so a
// changed comparison or a changed rounding shows up in one of the two.
TEST(ExchangeHooks, EachExchangeAnswersItsOwnMessages)
{
    // An accepted order is answered by the code and the bar, with no text after it.
    const QString ok = QStringLiteral("0|");
    // 10.05 is 201 steps of 0.05 and passes, while 10.03 falls between two steps. 10.057 breaks
    // two rules at once, and the message about decimals comes before the one about the tick.
    const Hook nseEquityHook = hookOf<NSE>(&HookProbe<NSE>::isValidEquityOrder);
    // A stock future has to disclose nothing or everything: of 100, both 0 and 100 pass and 50 is
    // refused. ADX, given the same order through its stock option hook, answers in the same words.
    const Hook nseStockHook = hookOf<NSE>(&HookProbe<NSE>::isValidFUTSTKOrder);
    // A quarter of 10 lots is 2.5, so a disclosed 2 is refused and 3 passes. 11 is more than the
    // order itself and gets a different message.
    const Hook mcxHook = hookOf<MCX>(&HookProbe<MCX>::isValidFUTCOMOrder);
    // Fed with the MCX instrument and the same 2 of 10, so its answer can be compared word for
    // word with that of MCX.
    const Hook nselHook = hookOf<NSEL>(&HookProbe<NSEL>::isValidSPTCOMOrder);
    // In wire units 82.1225 is 821225000, exactly 32849 ticks of 25000, while 82.1234 leaves a
    // remainder. 82.12250 is the same number as the first but is refused, because written digits
    // are counted and it has five.
    const Hook nsxHook = hookOf<NSX>(&HookProbe<NSX>::isValidFUTCUROrder);
    // Cash orders on this exchange are not held to multiples of the lot: quantity 75 with a
    // disclosed 80 draws only the message that 80 is more than 75.
    const Hook mcxsxEquityHook = hookOf<MCXSX>(&HookProbe<MCXSX>::isValidEquityOrder);
    // Here 50 disclosed of 100 passes, unlike on the NSE stock future, where the same figures are
    // refused.
    const Hook mcxsxIndexHook = hookOf<MCXSX>(&HookProbe<MCXSX>::isValidFUTIDXOrder);
    // The lower limit for disclosure is a tenth on the currency segment, so 1 of 20 falls short of
    // 2. With ticks of 0.0025, 74.1250 passes and 74.1251 does not.
    const Hook mcxsxCurrencyHook = hookOf<MCXSX>(&HookProbe<MCXSX>::isValidFUTCUROrder);
    // 4.35 at a locator of 100 is 435, or 87 ticks of 5. In binary floating point 4.35 * 100 comes
    // out just under 435, so a check that cut off the fraction would refuse this valid price.
    const Hook bfxHook = hookOf<BFX>(&HookProbe<BFX>::isValidFUTCOMOrder);
    // GBOT has an upper limit for disclosure but no lower one: 1 of 10 passes where BFX and DGCX
    // demand a quarter, and 11 of 10 is refused.
    const Hook gbotHook = hookOf<GBOT>(&HookProbe<GBOT>::isValidFUTCOMOrder);
    // Only the commodity hook is strict here. The currency and index future hooks of DGCX accept
    // whatever they get, even the price abc with a quantity of 0.
    const Hook dgcxHook = hookOf<DGCX>(&HookProbe<DGCX>::isValidFUTCOMOrder);
    // With a locator of 1000 three decimals are allowed, in the price and in the trigger. The
    // trigger rule also looks at the exchange name in the record: once that reads ADX, the same
    // trigger 1.233 is held to two decimals.
    const Hook dfmHook = hookOf<DFM>(&HookProbe<DFM>::isValidEquityOrder);
    // Failed tests add up instead of stopping at the first. With a lot of 50, quantity 75 and
    // disclosed 80, the disclosure is above the quantity and neither figure is a multiple, hence
    // three messages. Quantity 0 skips the lot tests, and a lot of 0 is answered with messages
    // rather than a division by zero. The derivatives hook of NSE-OTS gives back an empty text,
    // which is neither code.
    const HookCase cases[] = {
        {"NSE 10.03 off a tick of 5",
         nseEquityHook,
         nseEquity,
         "10.03",
         1,
         {},
         QStringLiteral("1|Price should be in multiples of price tick 0.05")},
        {"NSE 10.05 on the tick", nseEquityHook, nseEquity, "10.05", 1, {}, ok},
        {"NSE 10.057: decimals and tick",
         nseEquityHook,
         nseEquity,
         "10.057",
         1,
         {},
         QStringLiteral("1|Price can have two decimal places max|Price should be in multiples of price tick 0.05")},
        {"NSE trigger off the tick", nseEquityHook, nseEquity, "10.05", 1, trigger("10.012"),
         QStringLiteral("1|Trigger Price can have two decimal place max|"
                        "Trigger Price should be in multiples of Price tick 0.05")},
        {"NSE lots", nseEquityHook, nseEquity, "10.05", 75, disclosed(80),
         QStringLiteral("1|Disclosed quantity cannot be greater than total quantity|"
                        "Quantity should be in multiples of market lot 50|"
                        "Disclosed Quantity should be in multiples of market lot 50"),
         [](Scrip &s) { s.setMarketLot(QStringLiteral("50")); }},
        {"NSE quantity 0 skips the lot tests",
         nseEquityHook,
         nseEquity,
         "10.05",
         0,
         {},
         ok,
         [](Scrip &s) { s.setMarketLot(QStringLiteral("50")); }},
        {"NSE lot 0",
         nseEquityHook,
         nseEquity,
         "10.05",
         10,
         {},
         QStringLiteral("1|Quantity should be in multiples of market lot 0|"
                        "Disclosed Quantity should be in multiples of market lot 0"),
         [](Scrip &s) { s.setMarketLot(QStringLiteral("0")); }},
        {"NSE stock future, disclosed 50 of 100", nseStockHook, nseStockFuture, "10.05", 100, disclosed(50),
         QStringLiteral("1|Disclosed qty should be 100% of qty")},
        {"NSE stock future, disclosed 0", nseStockHook, nseStockFuture, "10.05", 100, {}, ok},
        {"NSE stock future, disclosed 100", nseStockHook, nseStockFuture, "10.05", 100, disclosed(100), ok},
        {"ADX as NSE", hookOf<ADX>(&HookProbe<ADX>::isValidOPTSTKOrder), nseStockFuture, "10.05", 100, disclosed(50),
         QStringLiteral("1|Disclosed qty should be 100% of qty")},
        {"NSE-OTS as NSE",
         hookOf<NSEOTS>(&HookProbe<NSEOTS>::isValidEquityOrder),
         nseEquity,
         "10.03",
         1,
         {},
         QStringLiteral("1|Price should be in multiples of price tick 0.05")},
        {"NSE-OTS checks no derivatives",
         hookOf<NSEOTS>(&HookProbe<NSEOTS>::isValidFUTSTKOrder),
         nseStockFuture,
         "10.03",
         100,
         {},
         QString()},
        {"BSE protection 0", hookOf<BSE>(&HookProbe<BSE>::isValidEquityOrder), bseEquity, "10.05", 1,
         [](IOrder &o) { o.setProtPercentage(QStringLiteral("0")); }, QStringLiteral("1|Invalid protection%")},
        {"BSE protection 100 with decimals", hookOf<BSE>(&HookProbe<BSE>::isValidEquityOrder), bseEquity, "10.03", 1,
         [](IOrder &o) { o.setProtPercentage(QStringLiteral("100.125")); },
         QStringLiteral("1|Invalid protection%|Protection% can have two decimal places max|"
                        "Price should be in multiples of price tick 0.05")},
        {"BSE derivative adds full disclosure", hookOf<BSE>(&HookProbe<BSE>::isValidFUTIDXOrder), nseStockFuture, "10.05",
         100,
         [](IOrder &o) {
             // Half of the 100 is disclosed, which the derivatives rule refuses. The protection of
             // 2.5 draws no message, so the expected answer holds the disclosure text alone.
             o.setDisclosedQty(50);
             o.setProtPercentage(QStringLiteral("2.5"));
         },
         QStringLiteral("1|Disclosed qty should be 100% of qty")},
        {"MCX disclosed 2 of 10", mcxHook, mcxFuture, "10.05", 10, disclosed(2),
         QStringLiteral("1|Disclosed Lot cannot be less than 25% of Lot")},
        {"MCX disclosed 3 of 10", mcxHook, mcxFuture, "10.05", 10, disclosed(3), ok},
        {"MCX disclosed 11 of 10", mcxHook, mcxFuture, "10.05", 10, disclosed(11),
         QStringLiteral("1|Disclosed lot cannot be greater than lot")},
        {"NSEL as MCX", nselHook, mcxFuture, "10.05", 10, disclosed(2),
         QStringLiteral("1|Disclosed Lot cannot be less than 25% of Lot")},
        {"NMCE disclosed 11 of 10", hookOf<NMCE>(&HookProbe<NMCE>::isValidFUTCOMOrder), nmceFuture, "10.05", 10,
         disclosed(11), QStringLiteral("1|Disclosed quantity cannot be greater than total quantity")},
        {"NCDEX disclosure off the lot and under a tenth", hookOf<NCDEX>(&HookProbe<NCDEX>::isValidFUTCOMOrder), ncdexFuture,
         "10.05", 20, disclosed(1),
         QStringLiteral("1|Disclosed Quantity should be in multiples of market lot 5|"
                        "Disclosed quantity cannot be less than 10% of quantity")},
        {"NCDEX quantity off the lot",
         hookOf<NCDEX>(&HookProbe<NCDEX>::isValidFUTCOMOrder),
         ncdexFuture,
         "10.05",
         12,
         {},
         QStringLiteral("1|Quantity should be in multiples of market lot 5")},
        {"NSX 82.1225 at a tick of 25000", nsxHook, nseCurrencyFuture, "82.1225", 1, {}, ok},
        {"NSX 82.1234 off the tick",
         nsxHook,
         nseCurrencyFuture,
         "82.1234",
         1,
         {},
         QStringLiteral("1|Price should be in multiples of price tick 0.0025")},
        {"NSX five decimals",
         nsxHook,
         nseCurrencyFuture,
         "82.12250",
         1,
         {},
         QStringLiteral("1|Price can have four decimal places max")},
        {"NSX trigger off the tick", nsxHook, nseCurrencyFuture, "82.1225", 1, trigger("82.1226"),
         QStringLiteral("1|Trigger Price should be in multiples of Price tick 0.0025000")},
        {"NSX disclosed under a tenth", nsxHook, nseCurrencyFuture, "82.1225", 20, disclosed(1),
         QStringLiteral("1|Disclosed quantity cannot be less than 10% of quantity")},
        {"BSX as NSX, whatever the locator",
         hookOf<BSX>(&HookProbe<BSX>::isValidFUTCUROrder),
         bseCurrencyFuture,
         "82.1234",
         1,
         {},
         QStringLiteral("1|Price should be in multiples of price tick 0.0025"),
         [](Scrip &s) { s.setDecimalLocator(QStringLiteral("100")); }},
        {"MCX-SX equity 1.12345",
         mcxsxEquityHook,
         mcxsxEquityInTenThousandths,
         "1.12345",
         50,
         {},
         QStringLiteral("1|Price can have two decimal places max")},
        {"MCX-SX equity 1.1234", mcxsxEquityHook, mcxsxEquityInTenThousandths, "1.1234", 50, {}, ok},
        {"MCX-SX cash skips the lot multiples", mcxsxEquityHook, mcxsxEquityInTenThousandths, "1.1234", 75, disclosed(80),
         QStringLiteral("1|Disclosed quantity cannot be greater than total quantity")},
        {"MCX-SX F&O skips full disclosure", mcxsxIndexHook, mcxsxIndexFuture, "10.05", 100, disclosed(50), ok},
        {"MCX-SX currency disclosed under a tenth", mcxsxCurrencyHook, mcxsxCurrencyFuture, "74.1250", 20, disclosed(1),
         QStringLiteral("1|Disclosed lot cannot be less than 10% of lot")},
        {"MCX-SX currency off the tick",
         mcxsxCurrencyHook,
         mcxsxCurrencyFuture,
         "74.1251",
         1,
         {},
         QStringLiteral("1|Price should be in multiples of price tick 0.0025")},
        {"MCX-SX currency with an empty locator counts 100",
         mcxsxCurrencyHook,
         mcxsxCurrencyFuture,
         "1.25",
         1,
         {},
         ok,
         [](Scrip &s) { s.setDecimalLocator(QString()); }},
        {"BFX 4.35 at a tick of 5", bfxHook, bfxFuture, "4.35", 1, {}, ok},
        {"BFX disclosed under a quarter", bfxHook, bfxFuture, "4.35", 10, disclosed(1),
         QStringLiteral("1|Disclosed Lot cannot be less than 25% of Lot")},
        {"BFX trigger at its locator", bfxHook, bfxFuture, "4.355", 1, trigger("4.3561"),
         QStringLiteral("1|TriggerPrice can have3 decimal places max|Trigger Price should be in multiples of Price tick "),
         [](Scrip &s) {
             // Moves the limit to three decimals with steps of 5 / 1000 = 0.005. The price 4.355
             // fits, being 4355 = 871 * 5, while the trigger 4.3561 has four decimals and lies
             // between two steps, so both trigger messages appear.
             s.setDecimalLocator(QStringLiteral("1000"));
             s.setPriceTick(QStringLiteral("5"));
         }},
        {"GBOT 1.234",
         gbotHook,
         gbotFuture,
         "1.234",
         1,
         {},
         QStringLiteral("1|Price can have2 decimal places max|Price should be in multiples of price tick ")},
        {"GBOT has no quarter rule", gbotHook, gbotFuture, "4.35", 10, disclosed(1), ok},
        {"GBOT disclosed above quantity", gbotHook, gbotFuture, "4.35", 10, disclosed(11),
         QStringLiteral("1|Disclosed lot cannot be greater than lot")},
        {"DGCX disclosed under a quarter", dgcxHook, dgcxFuture, "4.35", 10, disclosed(1),
         QStringLiteral("1|Disclosed Lot cannot be less than 25% of Lot")},
        {"DGCX three decimals",
         dgcxHook,
         dgcxFuture,
         "4.355",
         1,
         {},
         QStringLiteral("1|Price can have two decimal places max|Price should be in multiples of price tick ")},
        {"DGCX currency passes as it is", hookOf<DGCX>(&HookProbe<DGCX>::isValidFUTCUROrder), dgcxFuture, "abc", 0, {}, ok},
        {"DGCX index future passes as it is",
         hookOf<DGCX>(&HookProbe<DGCX>::isValidFUTIDXOrder),
         dgcxFuture,
         "4.355",
         0,
         {},
         ok},
        {"BFX index option passes as it is",
         hookOf<BFX>(&HookProbe<BFX>::isValidOPTIDXOrder),
         bfxFuture,
         "4.355",
         0,
         {},
         ok},
        {"DFM at its locator 1000", dfmHook, dfmEquityInThousandths, "1.234", 1, trigger("1.233"), ok},
        {"DFM four decimals",
         dfmHook,
         dfmEquityInThousandths,
         "1.2345",
         1,
         {},
         QStringLiteral("1|Price can have3 decimal places max")},
        {"DFM trigger of a record named otherwise", dfmHook, dfmEquityInThousandths, "1.234", 1, trigger("1.233"),
         QStringLiteral("1|Trigger Price can have two decimal place max"),
         [](Scrip &s) { s.setExchangeName(QStringLiteral("ADX")); }},
        {"DFM derivative adds full disclosure", hookOf<DFM>(&HookProbe<DFM>::isValidFUTSTKOrder), dfmEquityInThousandths,
         "1.234", 10, disclosed(5), QStringLiteral("1|Disclosed qty should be 100% of qty")},
    };
    for (const HookCase &c : cases) {
        SCOPED_TRACE(c.name);
        // The instrument tweak is applied while the record is built and the order tweak afterwards
        // on the order. Every row uses FutureOrder, equity rows too.
        auto order = makeOrder<FutureOrder>(makeScrip(c.instrument, c.scripTweak), c.price, c.quantity, c.tweak);
        EXPECT_EQ(c.hook(*order), c.expected);
        // A hook converts nothing.
        EXPECT_EQ(order->getPrice(), c.price);
    }
}

// Goes through the public entry point, where the instrument decides which check runs. Accepted
// prices are multiplied by the locator and stored back in the order: 10.05 becomes 1005 and
// 82.1225 becomes 821225000. A refused price stays as typed. The DGCX currency future passes
// unchecked with three decimals, and its 325.5 is rounded to 326.
TEST(ExchangeHooks, WholeValidationConvertsWhatTheHookPassed)
{
    const struct
    {
        const char *name;
        std::function<QString(IOrder &)> validate;
        Instrument instrument;
        QString price;
        QString expected;
        // The price read from the order after validation, in wire units if it was accepted and in
        // its original text if it was refused.
        QString wirePrice;
    } cases[] = {
        {"NSE 10.05", [](IOrder &o) { return NSE().isValidOrder(o, allSegmentsAllowed()); }, nseEquity,
         QStringLiteral("10.05"), QStringLiteral("0|"), QStringLiteral("1005")},
        {"NSE 10.057", [](IOrder &o) { return NSE().isValidOrder(o, allSegmentsAllowed()); }, nseEquity,
         QStringLiteral("10.057"),
         QStringLiteral("1|Price can have two decimal places max|Price should be in multiples of price tick 0.05"),
         QStringLiteral("10.057")},
        {"NSX 82.1225", [](IOrder &o) { return NSX().isValidOrder(o, allSegmentsAllowed()); }, nseCurrencyFuture,
         QStringLiteral("82.1225"), QStringLiteral("0|"), QStringLiteral("821225000")},
        {"BFX 4.35", [](IOrder &o) { return BFX().isValidOrder(o, allSegmentsAllowed()); }, bfxFuture,
         QStringLiteral("4.35"), QStringLiteral("0|"), QStringLiteral("435")},
        {"DGCX currency future",
         [](IOrder &o) { return DGCX().isValidOrder(o, allSegmentsAllowed()); },
         {Constants::C_V_DGCX_DERIVATIVES, Constants::C_S_DGCX_EXCHANGE_TEXT, Constants::C_S_INSTRUMENT_FUTCUR_TEXT,
          Constants::C_V_INSTRUMENT_FUTCUR},
         QStringLiteral("3.255"),
         QStringLiteral("0|"),
         QStringLiteral("326")},
        {"DGCX option commodity takes the Gulf check",
         [](IOrder &o) { return DGCX().isValidOrder(o, allSegmentsAllowed()); },
         {Constants::C_V_DGCX_DERIVATIVES, Constants::C_S_DGCX_EXCHANGE_TEXT, Constants::C_S_INSTRUMENT_OPTCOM_TEXT,
          Constants::C_V_INSTRUMENT_OPTCOM},
         QStringLiteral("3.255"),
         QStringLiteral("1|Price can have two decimal places max|Price should be in multiples of price tick "),
         QStringLiteral("3.255")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        auto order = makeOrder<FutureOrder>(makeScrip(c.instrument), c.price, 1);
        // Validation has to come before the price is read, since it changes the order in place.
        EXPECT_EQ(c.validate(*order), c.expected);
        EXPECT_EQ(order->getPrice(), c.wirePrice);
    }
}

namespace {

// An order whose trigger cannot be read: the check fails internally after its price test.
class UnreadableTriggerOrder : public FutureOrder
{
public:
    // Throws when a check reads the trigger, which puts the failure at a known point between two
    // tests.
    QString getTriggerPrice() const override { throw std::runtime_error("trigger unreadable"); }
};

} // namespace

// An exception inside a check must not escape to the caller or wipe out earlier findings. It is
// turned into a closing message of its own, and the answer carries code 1.
TEST(ExchangeHooks, AnInternalFailureKeepsTheMessagesGatheredBeforeIt)
{
    auto order = std::make_shared<UnreadableTriggerOrder>();
    order->setScripDetails(makeScrip(nseEquity));
    // Off the 0.05 tick, so that one message is already gathered when reading the trigger throws.
    order->setPrice(QStringLiteral("10.03"));
    order->setQuantity(1);
    HookProbe<NSE> nse;
    EXPECT_EQ(nse.isValidEquityOrder(*order),
              QStringLiteral("1|Price should be in multiples of price tick 0.05|Internal error occured"));

    // No instrument record is set, so the check fails before it can gather anything and the
    // internal error stands alone.
    FutureOrder withoutInstrument;
    // One object has to serve both calls below. With a new one for the second order, messages left
    // behind by the failed check would go unnoticed.
    HookProbe<GBOT> gbot;
    EXPECT_EQ(gbot.isValidFUTCOMOrder(withoutInstrument), QStringLiteral("1|Internal error occured"));
    // The buffer is emptied for the next check.
    auto clean = makeOrder<FutureOrder>(makeScrip(gbotFuture), QStringLiteral("4.35"), 1);
    EXPECT_EQ(gbot.isValidFUTCOMOrder(*clean), QStringLiteral("0|"));
}
