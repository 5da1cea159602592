/*
 * Loads the order entry screen on different instruments and checks the lists, fields, messages and
 * requests that follow. open() turns an Instrument and the fixture's settings into scrip, order,
 * session and screen, so settings such as products, bCreate or pos are given before it is called.
 * The senders handed to the screen note each request and keep its reply callback; a test answers
 * when it chooses, through replyRange, failRange or queryReplies. A table of cases covers the
 * loading for each instrument, and the tests after it cover the user's changes, Margin Plus,
 * modification, price hints, permissions, live quotes and queries.
 */
#include <QSignalSpy>
#include <gtest/gtest.h>

#include "bl/trading/OrderDetails.h"
#include "bl/trading/OrderManager.h"
#include "bl/trading/Scrip.h"
#include "common/AllowedListsSource.h"
#include "common/Constants.h"
#include "common/CustomEvent.h"
#include "common/EventTarget.h"
#include "common/SessionUser.h"
#include "common/Utilities.h"
#include "support/ScreenFixture.h"
#include "ui/orders/OrderEntryFieldRules.h"
#include "ui/orders/OrderEntryGCB.h"
#include "ui/orders/OrderEntryLiveQuote.h"
#include "ui/orders/OrderEntryOptionLists.h"
#include "ui/orders/OrderEntrySession.h"

namespace {

// The user's product captions per segment, as the login reply lists them.
const QStringList kProducts{
    "1:MARGIN=1$DELIVERY=2", "3:MARGIN=1$DELIVERY=2",    "2:CARRYFORWARD=1$INTRADAY=2", "5:CARRYFORWARD=1$MARGINPLUS=2",
    "7:CARRYFORWARD=1",      "15:MARGIN=1$MARGINPLUS=2", "13:CARRYFORWARD=1",           "31:DELIVERY=1",
    "32:DELIVERY=1",
};

// The defaults describe a cash equity, so {1, 0} is enough for most tests. Cases fill it by
// position, so the order of the fields matters.
struct Instrument
{
    int iSegment = 1;
    int iInstrumentId = 0;
    QString sName = "EQUITIES";
    QString sSeries = "EQ";
    // How many wire units make one unit of the shown price: with 100, a wire price of 12345 shows
    // as 123.45 and a typed 101.5 is sent as 10150.
    QString sLocator = "100";
};

class OrderEntryScreen : public standin::ScreenTest
{
protected:
    OrderEntryScreen()
    {
        // Both defaults are static and can be changed by a test or by the loading itself, so they
        // are set anew for each test.
        Constants::C_S_DEFAULT_EQUITY_PRODUCT_TYPE = "MARGIN";
        Constants::C_S_DEFAULT_DERIVATIVE_PRODUCT_TYPE = "CARRYFORWARD";
    }

    // A new order on the instrument, loaded as the host opens it.
    OrderEntryGCB &open(const Instrument &instrument, const QString &sSide = "BUY",
                        std::function<void(IOrder &)> prepare = {})
    {
        scrip = std::make_shared<Scrip>();
        scrip->setMarketSegmentId(instrument.iSegment);
        scrip->setMapMarketSegmentId(Utilities::getMappedMarketSegmentId(instrument.iSegment));
        scrip->setInstrumentId(instrument.iInstrumentId);
        scrip->setInstrumentName(instrument.sName);
        scrip->setSeries(instrument.sSeries);
        scrip->setDecimalLocator(instrument.sLocator);
        scrip->setTokenNo(22);
        scrip->setPOS(pos);
        scrip->setSPOS(spos);
        order = OrderManager::createOrder(instrument.iInstrumentId);
        order->setScripDetails(scrip);
        OrderManager::setNewOrder(order);
        order->setOrderSide(sSide);
        // Runs when the order has its scrip and side but no screen exists yet, so the loading
        // reads whatever it sets.
        if (prepare)
            prepare(*order);
        screen = std::make_unique<OrderEntryGCB>();
        OrderEntrySession session;
        session.productLists = products;
        // The callbacks read the fixture's members when they are called, not when open() runs.
        session.marketProtection = [this](int) { return iProtection; };
        session.normalPreOpenStatus = [this](int) { return sNormalPreOpen; };
        session.specialPreOpenStatus = [this](int) { return sSpecialPreOpen; };
        session.callAuctionStatus = [](int) { return QString("Close"); };
        session.bBannedScripWarning = bBannedWarning;
        screen->setSession(session);
        // Nothing is answered here. The callbacks of the latest request replace the earlier ones,
        // so replyRange and failRange belong to the last entry of ranges.
        screen->optionLists().setRangeSender([this](const OrderEntryOptionLists::RangeRequest &request,
                                                    std::function<void(const QString &)> onReply,
                                                    std::function<void()> onFail) {
            ranges.push_back(request);
            replyRange = std::move(onReply);
            failRange = std::move(onFail);
        });
        screen->liveQuote().setTouchlineSender([this](bool bStart, const QString &sEntry) {
            touchlines << (bStart ? "start " : "stop ") + sEntry;
            // True tells the screen that its start was sent and that it owes a stop. False stands
            // for an instrument the list's own subscription already covers.
            return !bListHasInstrument;
        });
        // Replies are kept by message code and may be called several times. The failure callback
        // is dropped, since these tests pass failures as reply codes.
        screen->setQuerySender(
            [this](const QString &sCode, std::function<void(const QString &)> onReply, std::function<void()>) {
                queries << sCode;
                queryReplies[sCode] = onReply;
            });
        // On this path open() returns with the loading still pending, and the test must deliver
        // the posted events before it looks at the fields.
        if (bLayoutFirst) {
            // As its QML file does: the layout completes before the host hands anything over.
            screen->createCompleteHandler();
            if (hintBeforeOrder)
                screen->setNLTP(*hintBeforeOrder);
            screen->setOrder(order);
            return *screen;
        }
        screen->setOrder(order);
        // createCompleteHandler() goes through the banned-status and pre-open queries.
        // loadScreen() loads directly, which is how the table's pre-open cases fill their lists
        // with no reply given.
        if (bCreate)
            screen->createCompleteHandler();
        else
            screen->loadScreen();
        return *screen;
    }

    // Labels come in list order, so comparing the joined text checks the order of the entries too.
    static QStringList labels(const DropdownCB *selector)
    {
        QStringList texts;
        for (const SelectorItem &item : selector->dataProvider()->rows())
            texts << item.label;
        return texts;
    }

    // The fields a user sees, in layout order, with the captions of the two quantities.
    QString shownFields() const
    {
        // A control that is visible but disabled gets "(ro)". The captions are added whether or
        // not their fields show: "qty price | Lot : Disc Qty :" has no disclosed quantity field on
        // the screen.
        QStringList shown;
        const std::pair<const char *, OrderEntryControl *> fields[] = {
            {"qty", screen->txtQty},
            {"disc", screen->txtDiscQty},
            {"price", screen->txtPrice},
            {"trigger", screen->txtTriggerPrice},
            {"days", screen->txtDay},
            {"prot", screen->txtProtPer},
            {"leg2", screen->grpSecondLegOrder},
            {"time", screen->hGrpValidityTime},
            {"private", screen->chkPrivateOrder},
            {"col", screen->chkCOL},
        };
        for (const auto &[name, control] : fields) {
            if (control->isVisible())
                shown << QString::fromLatin1(name) + (control->isEnabled() ? "" : "(ro)");
        }
        if (screen->ddlFill()->isVisible())
            shown << "fill";
        // The reverse of the other words: this one is added when the validity selector is missing.
        if (!screen->ddlValidity()->isVisible())
            shown << "novalidity";
        return shown.join(' ') + " | " + screen->lblQty->text() + " " + screen->lblDiscQty->text();
    }

    // Chooses an entry the way a user does, by opening the list and taking a row, so the screen's
    // change handling runs. A label that is not listed fails the assertion, which leaves this
    // helper but not the calling test.
    void pick(DropdownCB *selector, const QString &label)
    {
        selector->openList();
        const int index = selector->dataProvider()->indexWhere([&](const SelectorItem &i) { return i.label == label; });
        ASSERT_GE(index, 0) << label.toStdString();
        selector->chooseItem(index);
    }

    // Without a value the session carries no product lists at all, which differs from an empty
    // list.
    std::optional<QStringList> products = kProducts;
    bool bCreate = false;
    bool bLayoutFirst = false;
    // Read on the layout-first path: a value is handed over before the order, and no value leaves
    // the hint to the test.
    std::optional<QString> hintBeforeOrder;
    bool bListHasInstrument = false;
    QStringList touchlines;
    QStringList queries;
    // Keyed by message code, such as "-55" for the banned-status query.
    QHash<QString, std::function<void(const QString &)>> queryReplies;
    int iProtection = 0;
    bool bBannedWarning = true;
    // The two pre-open flags that open() writes into the scrip. The matching market statuses are
    // set apart from them, in sNormalPreOpen and sSpecialPreOpen.
    int pos = 0;
    int spos = 0;
    QString sNormalPreOpen = "Close";
    QString sSpecialPreOpen = "Close";
    ScripPtr scrip;
    OrderPtr order;
    // Destroyed before touchlines and bListHasInstrument, which are declared above it: the end of
    // an active screen sends a stop through the sender that uses both.
    std::unique_ptr<OrderEntryGCB> screen;
    std::vector<OrderEntryOptionLists::RangeRequest> ranges;
    std::function<void(const QString &)> replyRange;
    std::function<void()> failRange;
};

// One instrument with what the screen must show for it. The lists are labels joined by commas in
// display order, and fields is the text that shownFields() builds.
struct LoadCase
{
    const char *name;
    Instrument instrument;
    int pos = 0;
    int spos = 0;
    bool bCallAuction2 = false;
    QString orderTypes;
    QString validities;
    QString products;
    QString fields;
};

class OrderEntryLoading : public OrderEntryScreen, public ::testing::WithParamInterface<LoadCase>
{
};

// Neighbouring cases differ in little, so each shows one rule. For segment 15, the normal flag
// alone removes the stop-loss types, the special flag alone leaves RL, and both together bring RL
// MKT back but drop MARGINPLUS. For segment 1, the second auction adds CB to an EQ share, while
// the SM series is left with CA and CB.
const LoadCase kLoadCases[] = {
    {"NseCashEquity",
     {1, 0},
     0,
     0,
     false,
     "RL,RL MKT,SL,SL MKT",
     "DAY,IOC",
     "MARGIN,DELIVERY",
     "qty disc price | Qty : Disc Qty :"},
    {"NseCashEquityWithSecondAuction",
     {1, 0},
     0,
     0,
     true,
     "RL,RL MKT,SL,SL MKT,CB",
     "DAY,IOC",
     "MARGIN,DELIVERY",
     "qty disc price | Qty : Disc Qty :"},
    {"NseCashCallAuctionSeries",
     {1, 0, "EQUITIES", "SM"},
     0,
     0,
     true,
     "CA,CB",
     "IOC",
     "MARGIN,DELIVERY",
     "qty price | Qty : Disc Qty :"},
    {"NseDerivativesColOnDay",
     {2, 1, "FUTIDX"},
     0,
     0,
     false,
     "RL,RL MKT,SL,SL MKT",
     "DAY,IOC",
     "CARRYFORWARD,INTRADAY",
     "qty disc price col(ro) | Qty : Disc Qty :"},
    {"McxFuture",
     {5, 5, "FUTCOM"},
     0,
     0,
     false,
     "RL,RL MKT,SL,SL MKT",
     "DAY,IOC,GTD,GTC,EOS",
     "CARRYFORWARD,MARGINPLUS",
     "qty disc price | Lot : Disc Lot :"},
    {"NcdexCommodity",
     {7, 36, "COMDTY"},
     0,
     0,
     false,
     "RL,RL MKT",
     "DAY",
     "CARRYFORWARD",
     "qty disc(ro) price | Qty : Disc Qty :"},
    {"McxsxCashNormalPreOpen",
     {15, 0},
     1,
     0,
     false,
     "RL,RL MKT",
     "DAY,EOS",
     "MARGIN,MARGINPLUS",
     "qty price | Lot : Disc Qty :"},
    {"McxsxCashSpecialPreOpen", {15, 0}, 0, 1, false, "RL", "DAY,EOS", "MARGIN,MARGINPLUS", "qty price | Lot : Disc Qty :"},
    {"McxsxCashBothPreOpens", {15, 0}, 1, 1, false, "RL,RL MKT", "DAY,EOS", "MARGIN", "qty price | Lot : Disc Qty :"},
    {"McxsxCashNormal",
     {15, 0},
     0,
     0,
     false,
     "RL,RL MKT,SL,SL MKT",
     "DAY,EOS,IOC",
     "MARGIN,MARGINPLUS",
     "qty disc price | Lot : Disc Lot :"},
    {"NseCurrency",
     {13, 9, "FUTCUR"},
     0,
     0,
     false,
     "RL,RL MKT,SL,SL MKT",
     "DAY,IOC",
     "CARRYFORWARD",
     "qty disc price col | Lot : Disc Lot :"},
    {"BseCash",
     {3, 0},
     0,
     0,
     false,
     "RL,RL MKT,SL,SL MKT",
     "EOSESS,EOTODY,EOSTLM,IOC",
     "MARGIN,DELIVERY",
     "qty disc price | Qty : Disc Qty :"},
    {"AdxCash",
     {32, 0},
     0,
     0,
     false,
     "RL,RL MKT,SL,SL MKT",
     "DAY,GTD,GTC,GTW,GTM",
     "DELIVERY",
     "qty disc price private fill | Qty : Disc Qty :"},
    {"DfmCash",
     {31, 0},
     0,
     0,
     false,
     "RL,RL MKT",
     "DAY,GTD,GTC,GTW,GTM",
     "DELIVERY",
     "qty price private fill | Qty : Disc Qty :"},
};

} // namespace

TEST_P(OrderEntryLoading, ListsAndFieldsFollowTheInstrument)
{
    const LoadCase &c = GetParam();
    Constants::NSECALLAUCTION2_ALLOWED = c.bCallAuction2;
    // A raised flag also opens the matching market status, so scrip and session agree. The flag
    // itself reaches the scrip through pos and spos, which open() reads.
    if (c.pos)
        sNormalPreOpen = "Open";
    if (c.spos)
        sSpecialPreOpen = "Open";
    pos = c.pos;
    spos = c.spos;
    OrderEntryGCB &oe = open(c.instrument);
    EXPECT_EQ(labels(oe.ddlOrderType()).join(',').toStdString(), c.orderTypes.toStdString());
    EXPECT_EQ(labels(oe.ddlValidity()).join(',').toStdString(), c.validities.toStdString());
    EXPECT_EQ(labels(oe.ddlProductType()).join(',').toStdString(), c.products.toStdString());
    EXPECT_EQ(shownFields().toStdString(), c.fields.toStdString());
    EXPECT_EQ(oe.viewState(), "Normal");
    EXPECT_TRUE(oe.buyColour());
}

// The case name becomes part of the test's name, so it must be unique and hold letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(Fixtures, OrderEntryLoading, ::testing::ValuesIn(kLoadCases),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(OrderEntryScreen, ChangesLayTheFieldsOutAgain)
{
    OrderEntryGCB &oe = open({1, 0});
    // The picks build on each other. SL brings the trigger and hides the disclosed quantity, RL
    // MKT hides price and trigger, and IOC, picked while RL MKT still stands, takes the disclosed
    // quantity away again.
    pick(oe.ddlOrderType(), "SL");
    EXPECT_EQ(shownFields(), "qty price trigger | Qty : Disc Qty :");
    pick(oe.ddlOrderType(), "RL MKT");
    EXPECT_EQ(shownFields(), "qty disc | Qty : Disc Qty :");
    pick(oe.ddlValidity(), "IOC");
    EXPECT_EQ(shownFields(), "qty | Qty : Disc Qty :");

    // Side changes recolour and note the side code; no range request without Margin Plus.
    QSignalSpy colours(&oe, &OrderEntryGCB::colourChanged);
    pick(oe.ddlBuySell(), "SELL");
    EXPECT_TRUE(oe.sellColour());
    EXPECT_EQ(oe.Side(), 2);
    EXPECT_TRUE(ranges.empty());
}

// MTF is not among the captions of segment 1, MARGIN and DELIVERY, so the loading writes the first
// of them into the static default as well as into the selector.
TEST_F(OrderEntryScreen, EquityDefaultMissingFromTheUsersListBecomesItsFirst)
{
    Constants::C_S_DEFAULT_EQUITY_PRODUCT_TYPE = "MTF";
    OrderEntryGCB &oe = open({1, 0});
    EXPECT_EQ(Constants::C_S_DEFAULT_EQUITY_PRODUCT_TYPE, "MARGIN");
    EXPECT_EQ(oe.ddlProductType()->text(), "MARGIN");
    // Captions are turned into the codes an order carries; a caption without a code gives an empty
    // string.
    EXPECT_EQ(OrderEntryGCB::getProductTypeValue("DELIVERY"), "D");
    EXPECT_EQ(OrderEntryGCB::getProductTypeValue("OFS"), "");
    EXPECT_EQ(OrderEntryGCB::getProductTypeValue("AMO CARRYFORWARD"), "AD");
}

TEST_F(OrderEntryScreen, WithoutProductListsTheScreenEnds)
{
    products.reset();
    int finished = 0;
    screen = nullptr;
    OrderEntryGCB *oe = nullptr;
    {
        // Listen before loading: the event is raised while loading.
        scrip = std::make_shared<Scrip>();
        scrip->setMarketSegmentId(1);
        order = OrderManager::createOrder(0);
        order->setScripDetails(scrip);
        OrderManager::setNewOrder(order);
        screen = std::make_unique<OrderEntryGCB>();
        oe = screen.get();
        OrderEntrySession session;
        oe->setSession(session);
        // The event tells the host that the screen is done. Here it comes although no order was
        // sent.
        EventTarget::addEventListener(oe, CustomEvent::ORDER_SUBMIT, [&](EventBase &) { ++finished; });
        oe->setOrder(order);
        oe->loadScreen();
    }
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(shownMessage(), "Product Types not allowed for this segment");
}

TEST_F(OrderEntryScreen, AdxPrivateOrderOpensLocked)
{
    // The same instrument opens with editable fields in the AdxCash case. The private order value,
    // set before the loading, is what locks the fields and the selectors.
    OrderEntryGCB &oe = open({32, 0}, "BUY", [](IOrder &o) { o.setPrivateOrder("5"); });
    EXPECT_EQ(shownFields(), "qty(ro) disc(ro) price(ro) private fill | Qty : Disc Qty :");
    EXPECT_FALSE(oe.ddlOrderType()->isEnabled());
    EXPECT_FALSE(oe.ddlValidity()->isEnabled());
    EXPECT_FALSE(oe.ddlFill()->isEnabled());
}

TEST_F(OrderEntryScreen, AdxAndDfmFillRules)
{
    OrderEntryGCB &adx = open({32, 0});
    EXPECT_EQ(labels(adx.ddlFill()).join(','), "Select,AON,FAK");
    pick(adx.ddlOrderType(), "SL");
    // SL leaves no fill to choose from, so the list shrinks to its placeholder and the selector
    // disappears.
    EXPECT_EQ(labels(adx.ddlFill()).join(','), "Select");
    EXPECT_FALSE(adx.ddlFill()->isVisible());

    // This second open() destroys the first screen, so adx must not be used from here on.
    OrderEntryGCB &dfm = open({31, 0});
    EXPECT_EQ(labels(dfm.ddlFill()).join(','), "Select,FAK,FOK");
    pick(dfm.ddlValidity(), "GTC");
    pick(dfm.ddlFill(), "FAK");
    // Choosing a fill puts the validity back from GTC to DAY and hides its selector, so the two
    // cannot be combined.
    EXPECT_FALSE(dfm.ddlValidity()->isVisible());
    EXPECT_FALSE(dfm.ddlValidity()->isEnabled());
    EXPECT_EQ(dfm.ddlValidity()->text(), "DAY");
}

TEST_F(OrderEntryScreen, GoodTillWeekAndMonthDays)
{
    // 2026-12-31 is a Thursday.
    EXPECT_EQ(OrderEntryFieldRules::daysToThursday(QDate(2026, 12, 31)), 0);
    // A Friday has just missed its Thursday and waits 6 days; Sunday the 27th waits 4.
    EXPECT_EQ(OrderEntryFieldRules::daysToThursday(QDate(2027, 1, 1)), 6);
    EXPECT_EQ(OrderEntryFieldRules::daysToThursday(QDate(2026, 12, 27)), 4);
    // Counts the days left after the date itself: 1 December leaves 30, and 1 February leaves 28
    // in the leap year 2028 but 27 in 2027.
    EXPECT_EQ(OrderEntryFieldRules::daysToMonthEnd(QDate(2026, 12, 1)), 30);
    EXPECT_EQ(OrderEntryFieldRules::daysToMonthEnd(QDate(2026, 4, 30)), 0);
    EXPECT_EQ(OrderEntryFieldRules::daysToMonthEnd(QDate(2028, 2, 1)), 28);
    EXPECT_EQ(OrderEntryFieldRules::daysToMonthEnd(QDate(2027, 2, 1)), 27);

    // The screen reads today from the clock: 2014-03-05 is a Wednesday.
    OrderEntryGCB &oe = open({32, 0});
    pick(oe.ddlValidity(), "GTW");
    // From Wednesday the 5th it is 1 day to Thursday, and below, 31 - 5 = 26 days to the end of
    // March. Both are computed, so the user cannot edit them.
    EXPECT_EQ(oe.txtDay->text(), "1");
    EXPECT_FALSE(oe.txtDay->isEnabled());
    pick(oe.ddlValidity(), "GTM");
    EXPECT_EQ(oe.txtDay->text(), "26");
    pick(oe.ddlValidity(), "GTD");
    EXPECT_TRUE(oe.txtDay->isEnabled());
    // GTD hands the field back to the user, and the 26 worked out for GTM must not stay behind as
    // if it had been typed.
    EXPECT_EQ(oe.txtDay->text(), "");
}

TEST_F(OrderEntryScreen, MarketProtectionShownForMarketOrdersWithALimit)
{
    // The limit is in hundredths of a percent: 250 shows as 2.5. At the fixture's default of 0 the
    // field stays hidden for RL MKT too, as the layout test above shows.
    iProtection = 250;
    OrderEntryGCB &oe = open({5, 5, "FUTCOM"});
    // The limit alone is not enough: the order opens as RL, and the field waits for a market type.
    EXPECT_FALSE(oe.txtProtPer->isVisible());
    pick(oe.ddlOrderType(), "RL MKT");
    EXPECT_TRUE(oe.txtProtPer->isVisible());
    EXPECT_TRUE(oe.imgMktProtToolTip->isVisible());
    EXPECT_EQ(oe.txtProtPer->text(), "2.5");
    oe.toolTipMktProt();
    EXPECT_EQ(shownMessage(), "Protection limit should be less <= 2.5%");
}

TEST_F(OrderEntryScreen, MarginPlusRangesOpenTheSecondLeg)
{
    OrderEntryGCB &oe = open({5, 5, "FUTCOM"});
    // Typed before the product is picked, because picking MARGINPLUS sends the request at once
    // with this price: 101.5 x 100 = 10150.
    oe.txtPrice->setText("101.5");
    pick(oe.ddlProductType(), "MARGINPLUS");
    ASSERT_EQ(ranges.size(), 1u);
    EXPECT_EQ(ranges[0].nPrice, 10150);
    EXPECT_EQ(ranges[0].iSide, 1);
    EXPECT_TRUE(oe.isRangeRequestSent());
    // The main fields stay disabled while the answer is awaited, so the price and side that were
    // asked about cannot be changed meanwhile.
    EXPECT_FALSE(oe.hGrpMainOrderEntryFields->isEnabled());

    // Two leading numbers, then the low and high of LPR and the low and high of TPR. In these
    // tests "1|0" opens the second leg, "0|0" keeps the product without one, and "0|1" is a
    // refusal followed by its message.
    replyRange("1|0|100.00|110.00|95.00|99.00");
    EXPECT_FALSE(oe.isRangeRequestSent());
    EXPECT_TRUE(oe.grpOrderEntryButtons->isEnabled());
    EXPECT_EQ(oe.lblLPR->text(), "LPR: 100.00 - 110.00");
    EXPECT_EQ(oe.lblTPR->text(), "TPR: 95.00 - 99.00");
    EXPECT_EQ(labels(oe.ddlSecondLegOrderType()).join(','), "SL,SL MKT");
    // With the second leg open, the first leg is fixed to a market order, and the price typed
    // earlier moves to the second leg.
    EXPECT_EQ(oe.ddlOrderType()->text(), "RL MKT");
    EXPECT_FALSE(oe.ddlOrderType()->isEnabled());
    EXPECT_TRUE(oe.grpSecondLegOrder->isVisible());
    EXPECT_EQ(oe.txtSecondLegPrice->text(), "101.5");

    // A side change asks again.
    pick(oe.ddlBuySell(), "SELL");
    // The request depends on the side, so changing it sends a new one although the product stays
    // the same.
    ASSERT_EQ(ranges.size(), 2u);
    EXPECT_EQ(ranges[1].iSide, 2);
}

TEST_F(OrderEntryScreen, MarginPlusRefusalFallsBackToAnotherProduct)
{
    products = QStringList{"5:MARGINPLUS=1$CARRYFORWARD=2"};
    // With MARGINPLUS as the default, the loading itself sends the range request; no pick is
    // needed.
    Constants::C_S_DEFAULT_DERIVATIVE_PRODUCT_TYPE = "MARGINPLUS";
    OrderEntryGCB &oe = open({5, 5, "FUTCOM"});
    ASSERT_EQ(ranges.size(), 1u);
    replyRange("0|1|Not for this scrip");
    EXPECT_EQ(shownMessage(), "Not for this scrip");
    EXPECT_EQ(oe.ddlProductType()->text(), "CARRYFORWARD");
    EXPECT_EQ(oe.mpTradingAllowed(), -1);
    // The fallback to CARRYFORWARD needs no range, so nothing further is asked.
    EXPECT_EQ(ranges.size(), 1u);
}

// MARGINPLUS is the user's sole product here, so a refusal has nothing to fall back to: the choice
// stays and the second leg does not open.
TEST_F(OrderEntryScreen, MarginPlusAloneStaysWithoutSecondLeg)
{
    products = QStringList{"5:MARGINPLUS=1"};
    Constants::C_S_DEFAULT_DERIVATIVE_PRODUCT_TYPE = "MARGINPLUS";
    OrderEntryGCB &oe = open({5, 5, "FUTCOM"});
    replyRange("0|1|Not for this scrip");
    EXPECT_EQ(shownMessage(), "Not for this scrip");
    EXPECT_EQ(oe.ddlProductType()->text(), "MARGINPLUS");
    EXPECT_FALSE(oe.grpSecondLegOrder->isVisible());

    // A refusal without its message shows none.
    pressOk();
    // The reply has two parts where a refusal usually has three, so the callback must cope with
    // the absent message.
    oe.MPOrderSuccessCallback("0|1");
    EXPECT_EQ(shownMessage(), "(none)");
}

TEST_F(OrderEntryScreen, MarginPlusTransportFailure)
{
    products = QStringList{"5:MARGINPLUS=1$CARRYFORWARD=2"};
    Constants::C_S_DEFAULT_DERIVATIVE_PRODUCT_TYPE = "MARGINPLUS";
    OrderEntryGCB &oe = open({5, 5, "FUTCOM"});
    // The request itself failed, so there is no text from the server and the screen shows its own.
    // The fallback is the same as after a refusal, and the fields must be released too.
    failRange();
    EXPECT_EQ(shownMessage(), "Margin Plus order not allowed . Please try after sometime.");
    EXPECT_EQ(oe.ddlProductType()->text(), "CARRYFORWARD");
    EXPECT_TRUE(oe.hGrpMainOrderEntryFields->isEnabled());
}

TEST_F(OrderEntryScreen, MarginPlusModeZeroKeepsTheProductWithoutSecondLeg)
{
    products = QStringList{"5:MARGINPLUS=1$CARRYFORWARD=2"};
    Constants::C_S_DEFAULT_DERIVATIVE_PRODUCT_TYPE = "MARGINPLUS";
    OrderEntryGCB &oe = open({5, 5, "FUTCOM"});
    // The second number is 0, so this is no refusal: no fallback takes place, and the ranges that
    // follow do not open a second leg.
    replyRange("0|0|100.00|110.00|95.00|99.00");
    EXPECT_EQ(oe.ddlProductType()->text(), "MARGINPLUS");
    EXPECT_FALSE(oe.grpSecondLegOrder->isVisible());
}

TEST_F(OrderEntryScreen, ModificationFillsTheFieldsFromTheOrder)
{
    OrderEntryGCB &oe = open({1, 0}, "SELL", [](IOrder &o) {
        o.setOrderRequestType(Constants::C_V_ORDER_REQUEST_MODIFY);
        o.setOrderType("SL");
        o.setProductType("DELIVERY");
        o.setValidity("DAY");
        o.setQuantity(40);
        o.setDisclosedQty(0);
        // Order prices are whole wire units: 12345 / 100 shows as 123.45, and 12300 as 123.00 with
        // its decimals kept.
        o.setPrice("12345");
        o.setTriggerPrice("12300");
    });
    EXPECT_EQ(oe.viewState(), "ChangeScriptOff");
    EXPECT_EQ(oe.ddlBuySell()->text(), "SELL");
    // A modification may not change side or product, so both selectors show the order's values but
    // are locked.
    EXPECT_FALSE(oe.ddlBuySell()->isEnabled());
    EXPECT_FALSE(oe.ddlProductType()->isEnabled());
    EXPECT_EQ(oe.ddlProductType()->text(), "DELIVERY");
    EXPECT_EQ(oe.ddlOrderType()->text(), "SL");
    EXPECT_EQ(oe.txtQty->text(), "40");
    EXPECT_EQ(oe.txtPrice->text(), "123.45");
    EXPECT_EQ(oe.txtTriggerPrice->text(), "123.00");
    EXPECT_TRUE(oe.sellColour());

    // Every pass writes the order's price back.
    oe.txtPrice->setText("1");
    pick(oe.ddlValidity(), "IOC");
    EXPECT_EQ(oe.txtPrice->text(), "123.45");
}

TEST_F(OrderEntryScreen, SquareOffOpensWithRegularLotAndPriceZero)
{
    OrderEntryGCB *made = nullptr;
    made = &open({1, 0}, "SELL", [](IOrder &o) {
        o.setOrderRequestType(Constants::C_V_ORDER_REQUEST_SQUAREOFF);
        o.setOrderType("RL");
        // The product is given as its code here and as its caption in the modification test; the
        // selector shows DELIVERY for both.
        o.setProductType("D");
    });
    OrderEntryGCB &oe = *made;
    oe.setNQTY("50");
    // The quantity arrives after the loading, so the fields are filled once more to bring 50 into
    // view.
    oe.showOrderFields();
    EXPECT_EQ(oe.ddlOrderType()->text(), "RL");
    EXPECT_EQ(oe.ddlProductType()->text(), "DELIVERY");
    EXPECT_EQ(oe.txtPrice->text(), "0");
    EXPECT_EQ(oe.txtQty->text(), "50");
    EXPECT_EQ(oe.viewState(), "Normal");
}

TEST_F(OrderEntryScreen, PriceHintIsStoredOnlyAboveZero)
{
    OrderEntryGCB &oe = open({1, 0});
    oe.setNLTP("101.25");
    EXPECT_EQ(oe.txtPrice->text(), "101.25");
    EXPECT_EQ(oe.nLTP(), "101.25");
    // A zero empties the field, but the stored hint keeps the last value above zero, 101.25.
    oe.setNLTP("0");
    EXPECT_EQ(oe.txtPrice->text(), "");
    EXPECT_EQ(oe.nLTP(), "101.25");
}

TEST_F(OrderEntryScreen, EveryPriceHandedInIsShownConvertedOnceWhateverTheOrderOfTheHostsCalls)
{
    const auto modification = [](IOrder &o) {
        o.setOrderRequestType(Constants::C_V_ORDER_REQUEST_MODIFY);
        o.setOrderType("RL");
        o.setProductType("DELIVERY");
        o.setValidity("DAY");
        o.setQuantity(40);
        // 180000 / 100 = 1800.00. A second conversion would show 18.00, which is what these checks
        // would catch.
        o.setPrice("180000");
    };
    // Loaded before the hint comes: the hint, the book's wire price, shows as a price.
    {
        OrderEntryGCB &oe = open({1, 0}, "BUY", modification);
        EXPECT_EQ(oe.txtPrice->text(), "1800.00");
        // For a modification the hint is in wire units like the order's price. The hint for a new
        // order further down, 2500.50, is already a price and must not be divided.
        oe.setNLTP("180000");
        EXPECT_EQ(oe.txtPrice->text(), "1800.00");
    }
    // The layout first, then the hint and the order in either order: the loading waits for both.
    bLayoutFirst = true;
    for (const bool bHintFirst : {true, false}) {
        SCOPED_TRACE(bHintFirst ? "hint first" : "order first");
        hintBeforeOrder = bHintFirst ? std::optional<QString>("180000") : std::nullopt;
        OrderEntryGCB &oe = open({1, 0}, "BUY", modification);
        if (!bHintFirst)
            oe.setNLTP("180000");
        // The loading was posted, not run, so that hint and order can come in either order.
        // Delivering the events here makes it run.
        QCoreApplication::sendPostedEvents();
        EXPECT_EQ(oe.ddlOrderType()->text(), "RL");
        EXPECT_EQ(oe.txtPrice->text(), "1800.00");
    }
    // A new Margin Plus order asks its range at the hint and carries it into the second leg.
    products = QStringList{"5:MARGINPLUS=1$CARRYFORWARD=2"};
    Constants::C_S_DEFAULT_DERIVATIVE_PRODUCT_TYPE = "MARGINPLUS";
    for (const bool bHintFirst : {true, false}) {
        SCOPED_TRACE(bHintFirst ? "hint first" : "order first");
        // open() adds to ranges and never clears it, so the count below would otherwise include
        // the pass before.
        ranges.clear();
        hintBeforeOrder = bHintFirst ? std::optional<QString>("2500.50") : std::nullopt;
        OrderEntryGCB &oe = open({5, 5, "FUTCOM"});
        if (!bHintFirst)
            oe.setNLTP("2500.50");
        EXPECT_TRUE(ranges.empty()) << "nothing is asked before the host is done";
        QCoreApplication::sendPostedEvents();
        // Order and hint are two calls of the host, yet they lead to one request, and it carries
        // the hint: 2500.50 x 100 = 250050.
        ASSERT_EQ(ranges.size(), 1u);
        EXPECT_EQ(ranges[0].nPrice, 250050);
        replyRange("1|0|2400.00|2600.00|2300.00|2500.00");
        EXPECT_EQ(oe.txtSecondLegPrice->text(), "2500.50");
    }
}

TEST_F(OrderEntryScreen, SubmitChecksReadTheScreen)
{
    OrderEntryGCB &oe = open({5, 5, "FUTCOM"});
    oe.txtQty->setText("5");
    oe.txtDiscQty->setText("1");
    oe.txtPrice->setText("100");
    // 1 of 5 lots is 20 percent, below the required 25; 2 of 5 is 40 percent and passes.
    EXPECT_FALSE(oe.ValidateOrder());
    EXPECT_EQ(shownMessage(), "Disclosed Lot cannot be less than 25% of Lot");
    pressOk();
    oe.txtDiscQty->setText("2");
    EXPECT_TRUE(oe.ValidateOrder());
}

TEST_F(OrderEntryScreen, TimeButtonTakesTheChosenTime)
{
    OrderEntryGCB &oe = open({21, 5, "FUTCOM"});
    pick(oe.ddlValidity(), "GTT");
    EXPECT_TRUE(oe.hGrpValidityTime->isVisible());
    EXPECT_EQ(oe.toggleButtonTime->text(), "00:00:00");
    // Takes six digits, hours, minutes and seconds, and shows them with colons.
    oe.timeSelector("093000");
    EXPECT_EQ(oe.toggleButtonTime->text(), "09:30:00");
    pick(oe.ddlValidity(), "DAY");
    EXPECT_FALSE(oe.hGrpValidityTime->isVisible());
    // Leaving GTT empties the time as well as hiding it, so no old time is left on an order of
    // another validity.
    EXPECT_EQ(oe.toggleButtonTime->text(), "");
}

namespace {

// A user who may trade the segments given.
class TradingUser : public AllowedListsSource
{
public:
    explicit TradingUser(QList<int> allowed) : m_allowed(std::move(allowed)) {}
    // One list answers both for the exchanges and for the login, so the two can never disagree in
    // these tests.
    QList<int> getExchangeAllowed() const override { return m_allowed; }
    std::optional<QList<int>> getLoginAllowed() const override { return m_allowed; }
    std::optional<QStringList> getCRPProductAllowedForUser() const override { return std::nullopt; }

private:
    QList<int> m_allowed;
};

// An order with just a segment. The permission checks are static and take an order or a row, so no
// screen is built for them.
OrderPtr orderOn(int iSegment)
{
    auto scrip = std::make_shared<Scrip>();
    scrip->setMarketSegmentId(iSegment);
    OrderPtr order = OrderManager::createOrder(0);
    order->setScripDetails(scrip);
    return order;
}

} // namespace

TEST_F(OrderEntryScreen, PermissionChecksComeInOrder)
{
    TradingUser user({1, 8, 16});
    // The session keeps a plain pointer to this local user, so it has to be cleared before the
    // test returns.
    SessionUser::setCurrent(&user);
    Constants::bNSE_OrderAllowed = false;
    // The same order passes once the switch is on, so the exchange switch refuses before the
    // user's segments count.
    EXPECT_EQ(OrderEntryGCB::validateNewOrderAllowed(orderOn(1)),
              "You can not place order for NSE, Please contact your Broker");
    Constants::bNSE_OrderAllowed = true;
    EXPECT_EQ(OrderEntryGCB::validateNewOrderAllowed(orderOn(1)), "");
    EXPECT_EQ(OrderEntryGCB::validateNewOrderAllowed(orderOn(7)),
              "You are currently not allowed to place order in this segment");
    EXPECT_EQ(OrderEntryGCB::validateNewOrderAllowed(orderOn(6)),
              "You are currently not allowed to place order in this segment");

    OrderDetails row;
    row.set_oIOrder(orderOn(5));
    row.set_iOrderStatus(Constants::C_V_ORDERSTATUS_PENDING);
    row.set_sInitiatedFrom("ADMIN");
    EXPECT_EQ(OrderEntryGCB::validateModifyOrderAllowed(row), "Modification failed. Admin Square Off Not Allowed");
    EXPECT_EQ(OrderEntryGCB::validateCancelOrderAllowed(row), "Cancellation failed. Admin Square Off Not Allowed");
    Constants::iAdminSquareOffAllowed = 0;
    // The row is unchanged since the refusals above, so this setting alone decides: at 0 the ADMIN
    // row may be modified.
    EXPECT_EQ(OrderEntryGCB::validateModifyOrderAllowed(row), "");
    Constants::iAdminSquareOffAllowed = 1;
    row.set_oIOrder(orderOn(2));
    Constants::bNSE_OrderAllowed = false;
    // The row still comes from ADMIN, but the exchange switch answers first.
    EXPECT_EQ(OrderEntryGCB::validateCancelOrderAllowed(row),
              "You can not cancel order for NSE, Please contact your Broker");
    SessionUser::setCurrent(nullptr);
}

TEST_F(OrderEntryScreen, QuoteFillsThePriceOnceFromTheOppositeSide)
{
    OrderEntryGCB &oe = open({1, 0}, "SELL");
    oe.setNLTP("100.50"); // the row's best buy
    // The entry names the instrument as segment and token: 1=1 for the segment and 7=22 for the
    // token set by open().
    EXPECT_EQ(touchlines, QStringList{"start 1=1$7=22"});
    EXPECT_EQ(oe.txtPrice->text(), "100.50");

    // In these messages tags 1 and 7 name the instrument, 3 is the best buy and 6 the best sell,
    // in wire units. Token 99 is not this order's, so the message is ignored.
    oe.processMessage("63=QV3.0|64=209|1=1|7=99|3=10100");
    EXPECT_EQ(oe.txtPrice->text(), "100.50"); // another instrument
    // A message can update the quote panel without touching the price. The last price keeps its
    // sign, -250 / 100 = -2.50, and the first depth row gives quantity 7 at 102.50.
    oe.processMessage("63=QV3.0|64=209|1=1|7=22|6=10300|75=-5|8=-250|11=1|12=7$14=10250|");
    EXPECT_EQ(oe.txtPrice->text(), "100.50"); // a best sell and depth never fill a SELL
    EXPECT_EQ(oe.quote()->sOpen(), "0.00");
    EXPECT_EQ(oe.quote()->sLTP(), "-2.50");
    EXPECT_EQ(oe.quote()->sBuyPrice(), "102.50");
    EXPECT_EQ(oe.quote()->sBuyQty(), "7");

    // A SELL is filled from the best buy. This first one replaces the hint, 10100 / 100 = 101.00,
    // and uses up the single fill, so the 10200 after it changes nothing.
    oe.processMessage("64=209|1=1|7=22|3=10100");
    EXPECT_EQ(oe.txtPrice->text(), "101.00");
    oe.processMessage("64=209|1=1|7=22|3=10200");
    EXPECT_EQ(oe.txtPrice->text(), "101.00"); // only the first
}

TEST_F(OrderEntryScreen, QuoteOfZeroEmptiesThePriceForGood)
{
    OrderEntryGCB &oe = open({1, 0}, "BUY");
    // A best sell of 0 gives no price to show, yet it counts as the one fill, so the later 10300
    // comes too late.
    oe.processMessage("64=209|1=1|7=22|6=0");
    EXPECT_EQ(oe.txtPrice->text(), "");
    oe.processMessage("64=209|1=1|7=22|6=10300");
    EXPECT_EQ(oe.txtPrice->text(), "");
}

TEST_F(OrderEntryScreen, TappedPriceIsNotReplaced)
{
    OrderEntryGCB &oe = open({1, 0}, "BUY");
    // A tap on the price field before any quote arrives ends the automatic fill, so the typed 99
    // stands.
    oe.txtPriceClickHandler();
    oe.txtPrice->setText("99");
    oe.processMessage("64=209|1=1|7=22|6=10300");
    EXPECT_EQ(oe.txtPrice->text(), "99");
}

TEST_F(OrderEntryScreen, InstrumentOfTheListsSubscriptionGetsNoStartOrStop)
{
    bListHasInstrument = true;
    open({1, 0});
    // Destroys the screen with no viewDeactivate() before it. The start was answered with false,
    // so the screen has nothing of its own to stop.
    screen.reset();
    EXPECT_EQ(touchlines, QStringList{"start 1=1$7=22"});

    bListHasInstrument = false;
    touchlines.clear();
    open({1, 0});
    screen.reset(); // dropped without an exit
    // The outer parentheses keep the comma between the braces from splitting the macro's
    // arguments.
    EXPECT_EQ(touchlines, (QStringList{"start 1=1$7=22", "stop 1=1$7=22"}));
}

TEST_F(OrderEntryScreen, BannedStatusQuery)
{
    bCreate = true;
    OrderEntryGCB &oe = open({2, 1, "FUTIDX"});
    ASSERT_EQ(queries, QStringList{"-55"});
    // The kept callback can be called again and again, so one query serves all the answers in this
    // test.
    queryReplies["-55"]("1");
    EXPECT_TRUE(oe.isBanned());
    queryReplies["-55"]("0");
    EXPECT_FALSE(oe.isBanned());
    for (const QString reply : {"-102", "404", "500"}) {
        // Raises the flag first; otherwise the false below could not show that the error reply
        // cleared it.
        queryReplies["-55"]("1");
        queryReplies["-55"](reply);
        EXPECT_FALSE(oe.isBanned()) << reply.toStdString();
        EXPECT_EQ(shownMessage(), "Failed to retrieve Banned Scrip Status");
        pressOk();
    }

    // Equities and a warning switched off send nothing.
    queries.clear();
    open({1, 0});
    // Read by the next open(), so the future opened below has its warning off, while the equity
    // above was opened with the warning on.
    bBannedWarning = false;
    open({2, 1, "FUTIDX"});
    EXPECT_TRUE(queries.isEmpty());
}

TEST_F(OrderEntryScreen, PreOpenQuerySetsTheFlagsBeforeLoading)
{
    bCreate = true;
    sSpecialPreOpen = "Open";
    sNormalPreOpen = "Open";
    OrderEntryGCB &oe = open({15, 0});
    ASSERT_EQ(queries, QStringList{"-47"});
    EXPECT_EQ(oe.ddlOrderType()->dataProvider()->count(), 0); // waiting for the reply
    // The special flag comes first and the normal one second. Both must be in the scrip before the
    // lists are filled: special alone leaves RL, as in the table above.
    queryReplies["-47"]("1|0");
    EXPECT_EQ(scrip->getSPOS(), 1);
    EXPECT_EQ(scrip->getPOS(), 0);
    EXPECT_EQ(labels(oe.ddlOrderType()).join(','), "RL");
}

TEST_F(OrderEntryScreen, ServerFailureAndSessionExpiryAnswersOfThePreOpenAndRangeQueries)
{
    QSignalSpy expiries(&app, &TavixCB::sessionExpiryRaised);
    struct Case
    {
        const char *reply;
        const char *message; // "(none)": nothing shown
        // How often the session expiry signal must be raised for this reply.
        int iExpiries;
    };
    const Case cases[] = {{"-101", "Failed to process request at the server", 0}, {"-100", "(none)", 1}};

    // The pre-open query: either answer lets the loading go on with the flags as they were.
    bCreate = true;
    sSpecialPreOpen = "Open";
    // Both flags start at 1, so a reply that wrongly reset them would show as 0.
    spos = 1;
    pos = 1;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.reply);
        expiries.clear();
        queries.clear();
        OrderEntryGCB &oe = open({15, 0});
        ASSERT_EQ(queries, QStringList{"-47"});
        queryReplies["-47"](c.reply);
        EXPECT_EQ(shownMessage(), c.message);
        EXPECT_EQ(expiries.size(), c.iExpiries);
        // Neither reply carries flags, so the scrip must keep what it had.
        EXPECT_EQ(scrip->getSPOS(), 1);
        EXPECT_EQ(scrip->getPOS(), 1);
        EXPECT_GT(oe.ddlOrderType()->dataProvider()->count(), 0) << "the loading went on";
        EXPECT_TRUE(oe.liveQuote().isActive());
        // An alert exists for -101 alone, and it is closed before the next pass so that it cannot
        // be taken for that pass's message.
        if (c.message != QStringLiteral("(none)"))
            pressOk();
    }

    // The Margin Plus range: -101 shows the server failure and falls back to another product;
    // -100 ends the session and leaves the choice as it was. Either way the fields are usable.
    bCreate = false;
    sSpecialPreOpen = "Close";
    products = QStringList{"5:MARGINPLUS=1$CARRYFORWARD=2"};
    Constants::C_S_DEFAULT_DERIVATIVE_PRODUCT_TYPE = "MARGINPLUS";
    for (const Case &c : cases) {
        SCOPED_TRACE(c.reply);
        expiries.clear();
        ranges.clear();
        OrderEntryGCB &oe = open({5, 5, "FUTCOM"});
        ASSERT_EQ(ranges.size(), 1u);
        replyRange(c.reply);
        EXPECT_EQ(shownMessage(), c.message);
        EXPECT_EQ(expiries.size(), c.iExpiries);
        // -101 moves on to CARRYFORWARD like a refusal, while -100 leaves MARGINPLUS selected.
        EXPECT_EQ(oe.ddlProductType()->text(), c.iExpiries ? "MARGINPLUS" : "CARRYFORWARD");
        EXPECT_FALSE(oe.grpSecondLegOrder->isVisible());
        EXPECT_FALSE(oe.isRangeRequestSent());
        EXPECT_TRUE(oe.hGrpMainOrderEntryFields->isEnabled());
        // Neither outcome may send the range request again, which could otherwise repeat for as
        // long as the server fails.
        EXPECT_EQ(ranges.size(), 1u);
        if (c.message != QStringLiteral("(none)"))
            pressOk();
    }
}

TEST_F(OrderEntryScreen, ChangeOfInstrumentCarriesTheSideTheUserPicked)
{
    OrderEntryGCB &oe = open({1, 0}, "SELL");
    QVariantList sides;
    EventTarget::addEventListener(&oe, CustomEvent::CHANGE_SCRIP_ORDERENTRY, [&](EventBase &event) {
        auto &change = static_cast<CustomEvent &>(event);
        EXPECT_EQ(change.oData.toInt(), 3);
        sides << change.oSource;
    });
    oe.btnChangeScrip_clickHandler();
    pick(oe.ddlBuySell(), "BUY");
    pick(oe.ddlBuySell(), "SELL");
    oe.btnChangeScrip_clickHandler();
    // The first click comes before any pick and carries 0, although the order was opened as SELL.
    // After the picks the click carries 2, the code of SELL.
    EXPECT_EQ(sides, (QVariantList{0, 2}));
    // Leaving for another instrument also ends the live quote of this one.
    EXPECT_FALSE(oe.liveQuote().isActive());
}

TEST_F(OrderEntryScreen, SelectorHeightsFollowTheDensity)
{
    OrderEntryGCB oe;
    // The heights go in steps: below 240 gives 35, from 240 on 55, and at 320 it is 75. The values
    // 239 and 240 test both sides of the first step.
    oe.setDDHeight(239);
    EXPECT_EQ(oe.ddHeight(), 35);
    oe.setDDHeight(240);
    EXPECT_EQ(oe.ddHeight(), 55);
    oe.setDDHeight(320);
    EXPECT_EQ(oe.ddHeight(), 75);
}
