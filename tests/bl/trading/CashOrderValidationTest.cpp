#include <gtest/gtest.h>

#include "support/TestHelpers.h"
#include "tests/bl/trading/OrderFixtures.h"

using namespace orderfixture;

namespace {

struct CashCase
{
    const char *name;
    Instrument instrument;
    Tweak scripTweak;
    OrderTweak orderTweak;
    QString expected;
};

void setPrice(IOrder &o, const char *price)
{
    o.setPrice(QString::fromLatin1(price));
}

} // namespace

TEST(CashOrderValidation, EquityRowsAnswerTheirExactMessages)
{
    const auto series = [](const char *s) { return [s](Scrip &scrip) { scrip.setSeries(QString::fromLatin1(s)); }; };
    const auto tick = [](const char *t) { return [t](Scrip &scrip) { scrip.setPriceTick(QString::fromLatin1(t)); }; };
    const CashCase cases[] = {
        {"complete order", nseEquity, {}, {}, QStringLiteral("0|")},
        {"tick 5 misses 10.03",
         nseEquity,
         {},
         [](IOrder &o) { setPrice(o, "10.03"); },
         QStringLiteral("1|Price should be in multiples of price tick 0.05")},
        {"tick 0 fails every price",
         nseEquity,
         tick("0"),
         {},
         QStringLiteral("1|Price should be in multiples of price tick 0.00")},
        {"empty tick", nseEquity, tick(""), {}, QStringLiteral("1|Price Tick is blank")},
        {"three decimals at locator 100", nseEquity, tick("1"), [](IOrder &o) { setPrice(o, "10.055"); },
         QStringLiteral("1|Price can have 2 decimal places max")},
        {"disclosed 9 of 100",
         nseEquity,
         {},
         [](IOrder &o) { o.setDisclosedQty(9); },
         QStringLiteral("1|Disclosed quantity cannot be less than 10% of quantity")},
        {"disclosed 10 of 100", nseEquity, {}, [](IOrder &o) { o.setDisclosedQty(10); }, QStringLiteral("0|")},
        {"disclosed 9 of 100 on ADX", adxEquity, {}, [](IOrder &o) { o.setDisclosedQty(9); }, QStringLiteral("0|")},
        {"disclosed 101 of 100",
         nseEquity,
         {},
         [](IOrder &o) { o.setDisclosedQty(101); },
         QStringLiteral("1|Disclosed quantity cannot be greater than total quantity")},
        {"quantity 100,000,000",
         nseEquity,
         {},
         [](IOrder &o) { o.setQuantity(100000000); },
         QStringLiteral("1|Quantity field can take VALUES in the range of 1 to 8 characters")},
        {"quantity 99,999,999", nseEquity, {}, [](IOrder &o) { o.setQuantity(99999999); }, QStringLiteral("0|")},
        {"lot 50 with 75 on MCX-SX cash",
         mcxsxEquity,
         {},
         [](IOrder &o) { o.setQuantity(75); },
         QStringLiteral("1|Quantity should be in multiples of market lot 50")},
        {"lot 50 with disclosed 25 on MCX-SX cash",
         mcxsxEquity,
         {},
         [](IOrder &o) {
             o.setDisclosedQty(25);
             o.setQuantity(200);
         },
         QStringLiteral("1|Disclosed Quantity should be in multiples of market lot 50")},
        {"lot 50 with 75 on NSE cash", nseEquity, [](Scrip &s) { s.setMarketLot(QStringLiteral("50")); },
         [](IOrder &o) { o.setQuantity(75); }, QStringLiteral("0|")},
        {"empty lot",
         nseEquity,
         [](Scrip &s) { s.setMarketLot(QString()); },
         {},
         QStringLiteral("1|Market LOT is blank|Market LOT is blank")},
        {"empty series on NSE", nseEquity, series(""), {}, QStringLiteral("1|Series required")},
        {"empty series on DFM", dfmEquity, {}, {}, QStringLiteral("0|")},
        {"SM without price on BSE", bseEquity, series("SM"), [](IOrder &o) { o.setPrice(QString()); },
         QStringLiteral("1|Invalid Order price|Price should be in multiples of price tick 0.05")},
        {"limit order with trigger 0",
         nseEquity,
         {},
         [](IOrder &o) { o.setTriggerPrice(QStringLiteral("0")); },
         QStringLiteral("1|Trigger price not allowed for regular lot orders")},
        {"stop loss buy 100 with trigger 101",
         nseEquity,
         {},
         [](IOrder &o) {
             o.setOrderType(QStringLiteral("SL"));
             setPrice(o, "100");
             o.setTriggerPrice(QStringLiteral("101"));
         },
         QStringLiteral("1|Trigger price should be less than or equal to price for buy orders")},
        {"stop loss market buy skips the side rows",
         nseEquity,
         {},
         [](IOrder &o) {
             o.setOrderType(QStringLiteral("SL"));
             setPrice(o, "0");
             o.setTriggerPrice(QStringLiteral("101"));
         },
         QStringLiteral("0|")},
        {"stop loss with trigger 0 and IOC",
         nseEquity,
         {},
         [](IOrder &o) {
             o.setOrderType(QStringLiteral("SL"));
             o.setTriggerPrice(QStringLiteral("0"));
             o.setValidity(QStringLiteral("IOC"));
         },
         QStringLiteral("1|Trigger price should be greater than zero for StopLoss orders|"
                        "IOC not allowed for StopLoss orders")},
        {"EOTODY with days 0",
         nseEquity,
         {},
         [](IOrder &o) {
             o.setValidity(QStringLiteral("EOTODY"));
             o.setDays(QStringLiteral("0"));
         },
         QStringLiteral("0|")},
        {"EOTODY with days 1",
         nseEquity,
         {},
         [](IOrder &o) {
             o.setValidity(QStringLiteral("EOTODY"));
             o.setDays(QStringLiteral("1"));
         },
         QStringLiteral("1|Invalid value in Day field for EOTODY validity")},
        {"EOTODY with days x",
         nseEquity,
         {},
         [](IOrder &o) {
             o.setValidity(QStringLiteral("EOTODY"));
             o.setDays(QStringLiteral("x"));
         },
         QStringLiteral("1|Invalid value in Day field for EOTODY validity")},
        {"GTD days on NSE",
         nseEquity,
         {},
         [](IOrder &o) {
             o.setValidity(QStringLiteral("GTD"));
             o.setDays(QStringLiteral("5"));
         },
         QStringLiteral("1|Day field not allowed for Equity order")},
        {"GTD days on DFM",
         dfmEquity,
         {},
         [](IOrder &o) {
             o.setValidity(QStringLiteral("GTD"));
             o.setDays(QStringLiteral("5"));
         },
         QStringLiteral("0|")},
        {"call auction off NSE and not IOC",
         bseEquity,
         {},
         [](IOrder &o) { o.setOrderType(QStringLiteral("CA")); },
         QStringLiteral("1|Invalid Order Type|Only IOC validity supported for CA order type")},
        {"second call auction not DAY",
         nseEquity,
         {},
         [](IOrder &o) {
             o.setOrderType(QStringLiteral("CB"));
             o.setValidity(QStringLiteral("IOC"));
         },
         QStringLiteral("1|Only DAY validity supported for CA2 order type")},
        {"margin plus on an auction scrip", nseEquity, series("SM"),
         [](IOrder &o) { o.setProductType(QStringLiteral("MARGINPLUS")); },
         QStringLiteral("1|MarginPlus product type not allowed for auction scrips")},
        {"modify with a 4-character gateway id",
         nseEquity,
         {},
         [](IOrder &o) {
             o.setOrderRequestType(2);
             o.setExchangeOrderId(QStringLiteral("EX1"));
             o.setGatewayOrderId(QStringLiteral("1234"));
         },
         QStringLiteral("1|Invalid Gateway order no.")},
        {"modify without gateway id",
         nseEquity,
         {},
         [](IOrder &o) {
             o.setOrderRequestType(2);
             o.setExchangeOrderId(QStringLiteral("EX1"));
         },
         QStringLiteral("1|Gateway order no. required for modification/cancellation|Invalid Gateway order no.")},
        {"unknown product, validity and request",
         nseEquity,
         {},
         [](IOrder &o) {
             o.setProductType(QStringLiteral("INTRADAY"));
             o.setValidity(QStringLiteral("GTT"));
             o.setOrderRequestType(5);
         },
         QStringLiteral("1|Invalid Product Type|Invalid Validity|Invalid Order Request Type")},
        {"equity fields on an equity",
         nseEquity,
         [](Scrip &s) {
             s.setExpiryDate(QStringLiteral("30JAN2025"));
             s.setStrikePrice(QStringLiteral("100"));
             s.setOptionType(QStringLiteral("CE"));
             s.setTokenNo(0);
         },
         {},
         QStringLiteral("1|Expiry Date not allowed for Equity order|Strike Price not allowed|Option Type not allowed|"
                        "Token number cannot be empty")},
    };
    for (const CashCase &c : cases) {
        SCOPED_TRACE(c.name);
        auto order =
            makeOrder<CashNSpotOrder>(makeScrip(c.instrument, c.scripTweak), QStringLiteral("10.05"), 100, c.orderTweak);
        EXPECT_EQ(order->isValidOrder(), c.expected);
    }
}

TEST(CashOrderValidation, CallAuctionScripOnNseCashGoesAtPriceZero)
{
    auto order =
        makeOrder<CashNSpotOrder>(makeScrip(nseEquity, [](Scrip &s) { s.setSeries(QStringLiteral("SM")); }), QString(), 100);
    EXPECT_EQ(order->isValidOrder(), QStringLiteral("0|"));
    EXPECT_EQ(order->getPrice(), QStringLiteral("0"));
}

TEST(CashOrderValidation, SpotIsRefusedAndOtherKindsAreNotChecked)
{
    for (int id : {Constants::C_V_INSTRUMENT_FUTSPT, Constants::C_V_INSTRUMENT_NCDEX_SPOT, Constants::C_V_INSTRUMENT_CUR}) {
        auto order = std::make_shared<CashNSpotOrder>();
        auto scrip = std::make_shared<Scrip>();
        scrip->setInstrumentId(id);
        order->setScripDetails(scrip);
        EXPECT_EQ(order->isValidOrder(), QStringLiteral("1|Cannot place orders for SPOT market")) << id;
    }
    auto future = makeOrder<CashNSpotOrder>(makeScrip(nseIndexFuture), QStringLiteral("10.05"), 50);
    EXPECT_EQ(future->isValidOrder(), QString());

    auto withoutInstrument = std::make_shared<CashNSpotOrder>();
    EXPECT_EQ(withoutInstrument->isValidOrder(), QStringLiteral("1|Internal error occured"));
}

TEST(CashOrderValidation, ProductCaptionsAreReadAsTheyStandNow)
{
    Constants::C_S_PRODUCTTYPE_MARGIN_TEXT = QStringLiteral("NRML");
    auto order = makeOrder<CashNSpotOrder>(makeScrip(nseEquity), QStringLiteral("10.05"), 100);
    order->setProductType(QStringLiteral("MARGIN"));
    const QString withOldCaption = order->isValidOrder();
    order->setProductType(QStringLiteral("NRML"));
    const QString withNewCaption = order->isValidOrder();
    EXPECT_EQ(withOldCaption, QStringLiteral("1|Invalid Product Type"));
    EXPECT_EQ(withNewCaption, QStringLiteral("0|"));
}
