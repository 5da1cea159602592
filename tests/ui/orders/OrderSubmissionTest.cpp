/*
 * Runs the order entry screen from Submit to the hand-over of the order, with lambdas in place of
 * the network. The fixture logs a user in from a canned reply, and open() builds instrument, order
 * and screen and installs senders that record what they get or keep the callbacks for the test to
 * answer. Tests enter either through the Submit button, which leads to a confirmation, or through
 * confirmSuccessCallback(), which goes straight to what follows a Yes. The outcome is read from
 * the handed orders, the finish events, the open popups and the order object shared with the
 * screen.
 */
#include <QSignalSpy>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "bl/trading/OrderManager.h"
#include "bl/trading/Scrip.h"
#include "common/Constants.h"
#include "common/CustomEvent.h"
#include "common/EventTarget.h"
#include "common/Utilities.h"
#include "support/LogWatch.h"
#include "support/ScreenFixture.h"
#include "ui/components/ConfirmationAlertsCB.h"
#include "ui/components/ConfirmationOrderCB.h"
#include "ui/components/PopupManager.h"
#include "ui/orders/OrderEntryGCB.h"
#include "ui/orders/OrderEntryLiveQuote.h"
#include "ui/orders/OrderEntryOptionLists.h"
#include "ui/orders/OrderEntrySession.h"
#include "ui/orders/OrderEntrySubmitter.h"

namespace {

using C = Constants;

// Product lists by segment: the segment id stands before the colon and the products after it,
// separated by a dollar sign. Segment 3 is left out on purpose of the test that needs an empty
// product selector, so adding it here would break that test.
const QStringList kProducts{
    "1:MARGIN=1$DELIVERY=2", "2:CARRYFORWARD=1$INTRADAY=2", "13:CARRYFORWARD=1", "15:MARGIN=1$MARGINPLUS=2", "31:DELIVERY=1",
    "32:DELIVERY=1",
};

// The defaults describe a cash equity on segment 1, so a test can write {} when the instrument
// does not matter.
struct Instrument
{
    int iSegment = 1;
    int iInstrumentId = 0;
    QString sName = "EQUITIES";
    // Price scale as text; it also sets the decimals shown. With "100" a price of 10 appears as
    // 10.00, with "1000" a price of 12.5 appears as 12.500.
    QString sLocator = "100";
    QString sTick = "5";
};

// The order entry screen of a logged-in user whose orders a stand-in takes: Submit, the
// confirmations and the hand-over, without a broker.
class OrderSubmission : public standin::ScreenTest
{
protected:
    OrderSubmission()
    {
        // Static members, so the values outlive the fixture. The tests rely on them: MARGIN is
        // what a refused Margin Plus order falls back to, and CARRYFORWARD is what Clear selects
        // for a future.
        C::C_S_DEFAULT_EQUITY_PRODUCT_TYPE = "MARGIN";
        C::C_S_DEFAULT_DERIVATIVE_PRODUCT_TYPE = "CARRYFORWARD";
        app.registerPopupForm(QStringLiteral("ConfirmationOrder"), [] { return new ConfirmationOrderCB; });
        // A plain popup is enough here, because the second-factor test raises the success event on
        // it directly instead of typing a token.
        app.registerPopupForm(QStringLiteral("SecondLevelAuthPopup"), [] { return new PopupCB; });
        logIn(standin::LoginReplyFixture());
    }

    // The reply is taken by value, so the captions set here do not change the caller's copy. A
    // test may call this again to work with a user who has other login settings.
    void logIn(standin::LoginReplyFixture reply)
    {
        // The captions the screen's product lists use.
        reply.productCaptions = QStringLiteral("MARGIN:MARGIN;DELIVERY:DELIVERY");
        // The pointer is not kept here: the user is given link and is reached through link.oUser
        // from then on.
        new User(QStringLiteral("U1"), QStringLiteral("secret"), QString(), QStringLiteral("G1"), QString(),
                 C::C_V_MODE_STREAMING, C::C_S_LOGIN_HALVO_MOBILE_STREAMING, true, link);
        link.oUser->processLoginResponse(reply.text());
        // ADX prices at 0.5 % with a minimum of 10; DFM has no record.
        link.oUser->setBrokerageDetails(QStringLiteral("A$32,ADX,0.5,0,10,ADX"));
    }

    // Opens a fresh screen and replaces the previous one, so references from an earlier call end
    // here. The prepare callback edits the order before the screen sees it, which is how a test
    // gets a modification or a private order.
    OrderEntryGCB &open(const Instrument &instrument, std::function<void(IOrder &)> prepare = {})
    {
        auto scrip = std::make_shared<Scrip>();
        scrip->setMarketSegmentId(instrument.iSegment);
        scrip->setMapMarketSegmentId(Utilities::getMappedMarketSegmentId(instrument.iSegment));
        scrip->setInstrumentId(instrument.iInstrumentId);
        scrip->setInstrumentName(instrument.sName);
        scrip->setSymbol(QStringLiteral("ACME"));
        scrip->setSeries(instrument.sName == QLatin1String("EQUITIES") ? QStringLiteral("EQ") : QString());
        scrip->setDecimalLocator(instrument.sLocator);
        // Submitting turns this strike of 0 into an empty text, which the stop-loss case checks.
        scrip->setStrikePrice(QStringLiteral("0"));
        scrip->setExchangeName(Utilities::getExchangeName(instrument.iSegment));
        scrip->setMarketLot(QStringLiteral("1"));
        scrip->setPriceTick(instrument.sTick);
        if (instrument.sName != QLatin1String("EQUITIES"))
            scrip->setExpiryDate(QStringLiteral("30JAN2025"));
        scrip->setTokenNo(22);
        order = OrderManager::createOrder(instrument.iInstrumentId);
        order->setScripDetails(scrip);
        OrderManager::setNewOrder(order);
        order->setOrderSide(QStringLiteral("BUY"));
        // Runs after the new-order defaults, so its request type, product and validity replace
        // them.
        if (prepare)
            prepare(*order);
        screen = std::make_unique<OrderEntryGCB>();
        OrderEntrySession session;
        session.productLists = kProducts;
        session.marketProtection = [](int) { return 250; };
        session.normalPreOpenStatus = [](int) { return QString("Close"); };
        session.specialPreOpenStatus = [](int) { return QString("Close"); };
        session.callAuctionStatus = [](int) { return QString("Close"); };
        screen->setSession(session);
        // Keeps the callbacks instead of answering, so a test can look at the screen while the
        // range is outstanding and then choose success or failure. A newer request overwrites the
        // stored pair, and calling one before a request was made throws std::bad_function_call.
        screen->optionLists().setRangeSender([this](const OrderEntryOptionLists::RangeRequest &,
                                                    std::function<void(const QString &)> onReply,
                                                    std::function<void()> onFail) {
            ++iRanges;
            replyRange = std::move(onReply);
            failRange = std::move(onFail);
        });
        screen->liveQuote().setTouchlineSender([](bool, const QString &) { return false; });
        screen->setQuerySender([](const QString &, std::function<void(const QString &)>, std::function<void()>) {});
        // The user is looked up at each call instead of being captured, so a later logIn() is
        // respected.
        screen->submitter().setSubmissionUser([this] { return link.oUser.get(); });
        screen->submitter().setOrderSender([this](const OrderPtr &sent) {
            // Recorded before the possible throw and whatever the answer is, so a refused order
            // appears in the list as well.
            handed.append(sent);
            if (bThrowOnSend)
                throw std::runtime_error("builder failed");
            return sAnswer;
        });
        EventTarget::addEventListener(screen.get(), CustomEvent::ORDER_SUBMIT, [this](EventBase &event) {
            // A cancelled new order finishes without data; "none" makes that event visible in the
            // list.
            finished.append(event.oData.isValid() ? event.oData.toString() : QStringLiteral("none"));
        });
        screen->setOrder(order);
        screen->loadScreen();
        return *screen;
    }

public:
    // Public because the case tables call it from lambdas through an OrderSubmission reference,
    // and C++ does not let a derived test class reach a protected member that way.
    void pick(DropdownCB *selector, const QString &label)
    {
        // The list is opened before its entries are searched, as a user would do it. An unknown
        // label stops this helper but not the calling test.
        selector->openList();
        const int index = selector->dataProvider()->indexWhere([&](const SelectorItem &i) { return i.label == label; });
        ASSERT_GE(index, 0) << label.toStdString();
        selector->chooseItem(index);
    }

protected:
    // The detailed confirmation with the order's fields, which the ADX and DFM cases get; the
    // others get the plain question returned by question().
    ConfirmationOrderCB *orderConfirmation() const
    {
        for (PopupCB *popup : app.popupManager().openPopups()) {
            if (auto *form = qobject_cast<ConfirmationOrderCB *>(popup))
                return form;
        }
        return nullptr;
    }
    QStringList openAlerts() const
    {
        QStringList messages;
        for (PopupCB *popup : app.popupManager().openPopups()) {
            if (auto *alert = qobject_cast<AlertsCB *>(popup))
                messages << alert->message();
        }
        return messages;
    }
    // An answered question yields null, so a test can also assert that nothing is being asked.
    ConfirmationAlertsCB *question() const
    {
        ConfirmationAlertsCB *confirm = app.lastConfirmation();
        return confirm && confirm->isOpen() ? confirm : nullptr;
    }

    // The same object the screen works on, so a test sees directly what submitting has written
    // into it.
    OrderPtr order;
    std::unique_ptr<OrderEntryGCB> screen;
    QList<OrderPtr> handed;
    QStringList finished;
    // The part before the bar is the result: 0 accepts the order and closes the screen, while 1
    // refuses it and shows the rest as the message.
    QString sAnswer = QStringLiteral("0|Order Submitted");
    bool bThrowOnSend = false;
    int iRanges = 0;
    std::function<void(const QString &)> replyRange;
    std::function<void()> failRange;
};

TEST(OrderSubmissionProtection, DecimalTextIsScaledExactlyThenCut)
{
    // Binary floating point would get 2.55 wrong: 2.55 * 100 is slightly below 255 and would be
    // cut to 254. Further digits are dropped, not rounded, so 2.555 gives 255. Blank and
    // non-numeric text give 0.
    const std::pair<const char *, const char *> cases[] = {
        {"2.5", "250"}, {"2.55", "255"}, {"2.555", "255"}, {"", "0"}, {" 3 ", "300"}, {".5", "50"}, {"abc", "0"},
    };
    for (const auto &[text, expected] : cases)
        EXPECT_EQ(OrderEntrySubmitter::protectionHundredths(QString::fromLatin1(text)), QString::fromLatin1(expected))
            << text;
}

TEST_F(OrderSubmission, TheOrderConfirmationShowsWhatTheOrderKindAllows)
{
    struct Case
    {
        const char *name;
        Instrument instrument;
        const char *sType;
        const char *sFill;
        const char *sPrice;
        // The four values are joined by single spaces in this order, with "--" where the order
        // kind has nothing to show.
        QString sExpected; // Price Value Validity Fill
    };
    // Value includes brokerage. In the last case 12.5 * 10 is 125; 0.5 % of that is 0.625, below
    // the minimum of 10, so 10 is added and 135.000 is shown. DFM has no brokerage record and
    // shows no value, and neither do the market orders, which have no price.
    const Case cases[] = {
        {"ADX market", {32, 0, "EQUITIES", "100"}, "RL MKT", "Select", "", "-- -- DAY --"},
        {"DFM fill and kill", {31, 0, "EQUITIES", "100"}, "RL", "FAK", "10", "10.00 -- -- FAK"},
        {"ADX at best", {32, 0, "EQUITIES", "100"}, "RL MKT", "AT BEST", "", "-- -- DAY AT BEST"},
        {"ADX locator 1000", {32, 0, "EQUITIES", "1000"}, "RL", "Select", "12.5", "12.500 135.000 DAY --"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        OrderEntryGCB &entry = open(c.instrument);
        pick(entry.ddlOrderType(), c.sType);
        pick(entry.ddlFill(), c.sFill);
        entry.txtQty->setText(QStringLiteral("10"));
        entry.txtPrice->setText(c.sPrice);
        entry.btnSubmit_clickHandler();
        ConfirmationOrderCB *popup = orderConfirmation();
        ASSERT_NE(popup, nullptr) << shownMessage().toStdString();
        const QVariantMap record = popup->orderObject();
        EXPECT_EQ(record.value("Price").toString() + ' ' + record.value("Value").toString() + ' ' +
                      record.value("Validity").toString() + ' ' + record.value("Fill").toString(),
                  c.sExpected);
        EXPECT_EQ(record.value("Side").toString(), "BUY");
        EXPECT_EQ(record.value("Type").toString(), c.sType);
        EXPECT_EQ(record.value("Qty").toString(), "10");
        // Answering No must hand nothing over. The list is not cleared between the cases, so an
        // order slipping through in one of them fails the test.
        popup->btnNo_clickHandler();
        releaseClosedPopups();
        EXPECT_TRUE(handed.isEmpty());
    }
}

TEST_F(OrderSubmission, YesFillsTheOrderFromTheShownFields)
{
    struct Case
    {
        const char *name;
        Instrument instrument;
        std::function<void(IOrder &)> prepare;
        std::function<void(OrderSubmission &, OrderEntryGCB &)> fill;
        std::function<void(const IOrder &)> check;
    };
    const Case cases[] = {
        {"IOC sends no disclosed quantity",
         {},
         {},
         [](OrderSubmission &t, OrderEntryGCB &e) {
             // The disclosed quantity is typed after IOC is chosen, so the 0 checked below comes
             // from submitting and not from the selector emptying the field.
             t.pick(e.ddlValidity(), "IOC");
             e.txtDiscQty->setText("50");
         },
         [](const IOrder &o) {
             EXPECT_EQ(o.getDisclosedQty(), 0);
             EXPECT_EQ(o.getValidity(), "IOC");
         }},
        {"stop-loss market",
         {},
         {},
         [](OrderSubmission &t, OrderEntryGCB &e) {
             // The order goes out with the type SL and a price of 0, although 100.5 stands in the
             // price field; the market kind shows in the price alone. The spaces around the
             // trigger price are trimmed.
             t.pick(e.ddlOrderType(), "SL MKT");
             e.txtTriggerPrice->setText(" 101.5 ");
         },
         [](const IOrder &o) {
             EXPECT_EQ(o.getPrice(), "0");
             EXPECT_EQ(o.getTriggerPrice(), "101.5");
             EXPECT_EQ(o.getOrderType(), "SL");
             EXPECT_EQ(o.getParticipantId(), "NEQ1");
             EXPECT_EQ(o.getProductType(), "MARGIN");
             EXPECT_EQ(o.getScripDetails()->getStrikePrice(), "") << "a strike of 0 is emptied";
         }},
        {"regular market",
         {},
         {},
         [](OrderSubmission &t, OrderEntryGCB &e) {
             t.pick(e.ddlOrderType(), "RL MKT");
             // The trigger field is shown and filled by force, to prove that a regular order drops
             // the trigger because of its type and not because the field is hidden.
             e.txtTriggerPrice->show();
             e.txtTriggerPrice->setText("99");
         },
         [](const IOrder &o) {
             EXPECT_EQ(o.getPrice(), "0");
             EXPECT_EQ(o.getTriggerPrice(), "");
             EXPECT_EQ(o.getOrderType(), "RL");
         }},
        {"good-till time",
         {},
         {},
         [](OrderSubmission &, OrderEntryGCB &e) {
             e.hGrpValidityTime->show();
             // The colons are removed on the way into the order: 14:30:00 becomes 143000.
             e.toggleButtonTime->setText("14:30:00");
         },
         [](const IOrder &o) { EXPECT_EQ(o.getGTTtime(), "143000"); }},
        {"NSE currency modification keeps its participant",
         {13, 1, "FUTCUR", "10000000", "25000"},
         [](IOrder &o) {
             // A modification carries its own participant, and submitting must leave it alone; the
             // new order in the next case has none and takes NSX1 from the user.
             o.setOrderRequestType(C::C_V_ORDER_REQUEST_MODIFY);
             o.setParticipantId("OWN7");
             o.setGatewayOrderId("GW1001");
             o.setExchangeOrderId("EX2001");
             o.setOrderType("RL");
             o.setProductType("CARRYFORWARD");
             o.setValidity("DAY");
         },
         [](OrderSubmission &, OrderEntryGCB &e) { e.txtDiscQty->setText("100"); },
         [](const IOrder &o) {
             EXPECT_EQ(o.getParticipantId(), "OWN7");
             EXPECT_EQ(o.getCOL(), "1");
         }},
        {"NSE currency new order takes the user's participant",
         {13, 1, "FUTCUR", "10000000", "25000"},
         {},
         [](OrderSubmission &, OrderEntryGCB &e) { e.txtDiscQty->setText("100"); },
         [](const IOrder &o) { EXPECT_EQ(o.getParticipantId(), "NSX1"); }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        handed.clear();
        OrderEntryGCB &entry = open(c.instrument, c.prepare);
        entry.txtQty->setText(QStringLiteral("100"));
        entry.txtDiscQty->setText(QStringLiteral("50"));
        entry.txtPrice->setText(QStringLiteral("100.5"));
        // Runs after the common values are typed, so a case can override a single field and leave
        // the others.
        if (c.fill)
            c.fill(*this, entry);
        // Skips the question, so these cases test the filling of the order alone.
        entry.confirmSuccessCallback();
        ASSERT_EQ(handed.size(), 1) << openAlerts().join(", ").toStdString();
        // Compares the pointers: the sender gets the very order the screen was opened with, not a
        // copy.
        EXPECT_EQ(handed.first(), order);
        EXPECT_EQ(order->getQuantity(), 100);
        c.check(*order);
        app.closeAllOpenPopup();
        releaseClosedPopups();
    }
}

TEST_F(OrderSubmission, PrivateFlagFollowsTheBoxAndTheOrdersFlag)
{
    struct Case
    {
        int iRequest;
        const char *sCurrent;
        bool bTicked;
        const char *sExpected;
    };
    // The result depends on the flag the order already carries as well as on the box. A
    // modification changes 6 to 7 when ticked and 7 to 6 when unticked, but sends nothing when 7
    // stays ticked. Without a flag, ticking gives 5 for new and modified orders alike.
    const Case cases[] = {
        {C::C_V_ORDER_REQUEST_MODIFY, "6", true, "7"}, {C::C_V_ORDER_REQUEST_MODIFY, "7", false, "6"},
        {C::C_V_ORDER_REQUEST_MODIFY, "7", true, ""},  {C::C_V_ORDER_REQUEST_MODIFY, "", true, "5"},
        {C::C_V_ORDER_REQUEST_ENTRY, "", true, "5"},   {C::C_V_ORDER_REQUEST_ENTRY, "", false, ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.sCurrent) + (c.bTicked ? " ticked" : " unticked"));
        handed.clear();
        OrderEntryGCB &entry = open({31, 0, "EQUITIES", "100"}, [&](IOrder &o) {
            o.setOrderRequestType(c.iRequest);
            o.setPrivateOrder(c.sCurrent);
            o.setGatewayOrderId("GW1001");
            o.setExchangeOrderId("EX2001");
            o.setOrderType("RL");
            o.setProductType("DELIVERY");
            o.setValidity("DAY");
        });
        entry.txtQty->setText(QStringLiteral("10"));
        entry.txtPrice->setText(QStringLiteral("10"));
        // Set after the screen has loaded, so the state under test is the user's last choice and
        // not what loading derived from the order.
        entry.chkPrivateOrder->setChecked(c.bTicked);
        entry.confirmSuccessCallback();
        ASSERT_EQ(handed.size(), 1) << openAlerts().join(", ").toStdString();
        EXPECT_EQ(order->getPrivateOrder(), c.sExpected);
        EXPECT_EQ(order->getFillType(), "Select");
        app.closeAllOpenPopup();
        releaseClosedPopups();
    }
}

TEST_F(OrderSubmission, SubmitAsksThenYesHandsOverAndClosesWithTheRequestsNotice)
{
    struct Case
    {
        int iRequest;
        const char *sNotice;
        const char *sData;
    };
    // The event data differs by request kind, so the host can tell what was finished; a square-off
    // reports "4".
    for (const Case &c : {Case{C::C_V_ORDER_REQUEST_ENTRY, "New Order request sent", "1"},
                          Case{C::C_V_ORDER_REQUEST_MODIFY, "Modify Order request sent", "2"},
                          Case{C::C_V_ORDER_REQUEST_SQUAREOFF, "Square off Order request sent", "4"}}) {
        SCOPED_TRACE(c.sNotice);
        handed.clear();
        finished.clear();
        // The ids, type, product and validity are given to the new order too, so the three kinds
        // differ only in their request type.
        OrderEntryGCB &entry = open({}, [&](IOrder &o) {
            o.setOrderRequestType(c.iRequest);
            o.setGatewayOrderId("GW1001");
            o.setExchangeOrderId("EX2001");
            o.setOrderType("RL");
            o.setProductType("MARGIN");
            o.setValidity("DAY");
        });
        entry.txtQty->setText(QStringLiteral("10"));
        entry.txtPrice->setText(QStringLiteral("100.5"));
        entry.btnSubmit_clickHandler();
        ASSERT_NE(question(), nullptr) << shownMessage().toStdString();
        EXPECT_EQ(question()->message(), "Do you want to submit the order?");
        EXPECT_TRUE(handed.isEmpty()) << "nothing goes before Yes";
        question()->yesClicked();
        releaseClosedPopups();
        ASSERT_EQ(handed.size(), 1);
        EXPECT_EQ(openAlerts(), QStringList{c.sNotice});
        EXPECT_EQ(finished, QStringList{c.sData});
        // The screen has finished, so its price updates must have stopped; after a refusal they go
        // on.
        EXPECT_FALSE(entry.liveQuote().isActive());
        app.closeAllOpenPopup();
        releaseClosedPopups();
    }
}

TEST_F(OrderSubmission, RefusalsKeepTheScreenOpenWithTheirMessage)
{
    OrderEntryGCB &entry = open({});
    entry.txtQty->setText(QStringLiteral("10"));
    entry.txtPrice->setText(QStringLiteral("100.5"));

    // No: nothing filled, nothing sent.
    entry.btnSubmit_clickHandler();
    ASSERT_NE(question(), nullptr);
    question()->noClicked();
    releaseClosedPopups();
    EXPECT_TRUE(handed.isEmpty());
    // The typed 10 is not written into the order until Yes, so No leaves it as it was opened.
    EXPECT_EQ(order->getQuantity(), 0);

    // This refusal comes from the sender, so the order has already been recorded when it arrives.
    // That is why the list is cleared before the next step.
    sAnswer = QStringLiteral("1|Re-establishing server connection. Kindly try after sometime.");
    entry.confirmSuccessCallback();
    EXPECT_EQ(shownMessage(), "Re-establishing server connection. Kindly try after sometime.");
    EXPECT_TRUE(finished.isEmpty());
    EXPECT_TRUE(entry.liveQuote().isActive());
    pressOk();

    // The order's own rules refuse a quantity of zero before anything is handed over.
    handed.clear();
    entry.txtQty->setText(QStringLiteral("0"));
    entry.confirmSuccessCallback();
    EXPECT_TRUE(handed.isEmpty());
    // shownMessage() gives "(none)" when no alert is up, so this checks that some reason is shown
    // without fixing its wording.
    EXPECT_NE(shownMessage(), "(none)");
    pressOk();

    // A failure while handing over: the fixed message, the busy popup gone.
    entry.txtQty->setText(QStringLiteral("10"));
    bThrowOnSend = true;
    app.displayIndicator(QStringLiteral("Sending"));
    {
        // The exception text has to reach the log as a warning, while the user sees the fixed
        // message. The watch must exist during the call, and its scope ends right after it.
        standin::ExpectWarning traced(QStringLiteral("builder failed"));
        entry.confirmSuccessCallback();
    }
    EXPECT_EQ(shownMessage(), "Unable to place order ");
    EXPECT_FALSE(busyShown());
    EXPECT_TRUE(finished.isEmpty());
}

TEST_F(OrderSubmission, TheTransactionSecondFactorGatesTheHandOverUnlessTheVendorIsTheCipherVendor)
{
    // The order of the two vendors matters: the finish events are not cleared, and the check for a
    // single "1" holds because "3" runs first.
    for (const char *vendor : {"3", "4"}) {
        SCOPED_TRACE(vendor);
        standin::LoginReplyFixture reply;
        reply.setSecondFactor(QStringLiteral("0|1|0|0|0|0|0|1|2|x"), QString::fromLatin1(vendor));
        // Replaces the user from the constructor, whose reply had no transaction second factor
        // set. It has to happen before the screen is opened and used.
        logIn(reply);
        ASSERT_TRUE(link.oUser->is2FATransEnabled());
        handed.clear();
        OrderEntryGCB &entry = open({});
        entry.txtQty->setText(QStringLiteral("10"));
        entry.txtPrice->setText(QStringLiteral("100.5"));
        entry.confirmSuccessCallback();
        // For vendor 4 the order is handed over at once and no popup is created, although the
        // second factor is enabled for transactions.
        if (QByteArray(vendor) == "4") {
            EXPECT_EQ(entry.submitter().secondLevelAuthPopup(), nullptr);
            EXPECT_EQ(handed.size(), 1);
            continue;
        }
        PopupCB *popup = entry.submitter().secondLevelAuthPopup();
        ASSERT_NE(popup, nullptr);
        EXPECT_TRUE(handed.isEmpty()) << "the order waits for the second factor";
        // Stands in for a token accepted by the popup. The hand-over hangs on this event, so the
        // order is sent during the dispatch.
        CustomEvent passed(CustomEvent::SECONDLEVELAUTH_LOGIN);
        EventTarget::dispatchEvent(popup, passed);
        EXPECT_EQ(handed.size(), 1);
        EXPECT_EQ(finished, QStringList{"1"});
        app.closeAllOpenPopup();
        releaseClosedPopups();
    }
}

TEST_F(OrderSubmission, MarginPlusSubmitAsksForTheRangeFirst)
{
    Instrument marginPlus{15, 0, "EQUITIES", "100"};
    OrderEntryGCB &entry = open(marginPlus);
    pick(entry.ddlProductType(), "MARGINPLUS");
    // Choosing Margin Plus already requests a range. It is answered here so that the request made
    // by Submit can be told apart by the count taken below.
    replyRange(QStringLiteral("2|0|1|2|3|4"));
    entry.txtQty->setText(QStringLiteral("10"));
    entry.txtPrice->setText(QStringLiteral("100.5"));
    entry.txtSecondLegPrice->setText(QStringLiteral("101"));
    entry.txtSecondLegTriggerPrice->setText(QStringLiteral("99"));
    const int iBefore = iRanges;

    entry.btnSubmit_clickHandler();
    EXPECT_EQ(iRanges, iBefore + 1);
    EXPECT_EQ(question(), nullptr) << "the question follows the range";
    // Fields and buttons are locked while the range is outstanding, so the order cannot be edited
    // or submitted twice in between.
    EXPECT_FALSE(entry.hGrpMainOrderEntryFields->isEnabled());
    EXPECT_FALSE(entry.grpOrderEntryButtons->isEnabled());
    // The third and fourth values are the limits in the label: 95 and 105 appear as "LPR: 95 -
    // 105". The question is asked once this answer is in.
    replyRange(QStringLiteral("2|0|95|105|90|110"));
    EXPECT_TRUE(entry.grpOrderEntryButtons->isEnabled());
    EXPECT_EQ(entry.lblLPR->text(), "LPR: 95 - 105");
    ASSERT_NE(question(), nullptr) << shownMessage().toStdString();
    EXPECT_EQ(question()->message(), "Do you want to submit the order?");
    question()->noClicked();
    releaseClosedPopups();

    // Refused at Submit: another product, no question.
    entry.btnSubmit_clickHandler();
    // A refusal shows the server's text, moves the product back to MARGIN and unlocks the fields.
    // The product therefore has to be picked again before the next attempt.
    replyRange(QStringLiteral("0|1|Not allowed now"));
    EXPECT_EQ(question(), nullptr);
    EXPECT_EQ(shownMessage(), "Not allowed now");
    EXPECT_EQ(entry.ddlProductType()->text(), "MARGIN");
    EXPECT_TRUE(entry.hGrpMainOrderEntryFields->isEnabled());
    pressOk();

    pick(entry.ddlProductType(), "MARGINPLUS");
    replyRange(QStringLiteral("2|0|1|2|3|4"));
    entry.btnSubmit_clickHandler();
    // A request that fails without a reply ends like a refusal, but with a fixed message since
    // there is no server text.
    failRange();
    EXPECT_EQ(shownMessage(), "Margin Plus order not allowed . Please try after sometime.");
    EXPECT_EQ(entry.ddlProductType()->text(), "MARGIN");
    EXPECT_TRUE(entry.grpOrderEntryButtons->isEnabled());
    EXPECT_TRUE(handed.isEmpty());
}

TEST_F(OrderSubmission, ServerFailureOrSessionExpiryAnswersToTheSubmitRangeAskNothing)
{
    // Shared by both cases and cleared at the start of each, so the count belongs to one reply.
    QSignalSpy expiries(&app, &TavixCB::sessionExpiryRaised);
    struct Case
    {
        const char *reply;
        const char *message;
        int iExpiries;
        const char *product;
    };
    // The two codes end differently: -101 shows a message and falls back to MARGIN, while -100
    // raises the session expiry once, shows no message here and leaves the product as chosen. Both
    // unlock the buttons and ask no question.
    const Case cases[] = {{"-101", "Failed to process request at the server", 0, "MARGIN"},
                          {"-100", "(none)", 1, "MARGINPLUS"}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.reply);
        expiries.clear();
        OrderEntryGCB &entry = open({15, 0, "EQUITIES", "100"});
        pick(entry.ddlProductType(), "MARGINPLUS");
        // Answers the request made by picking the product. Submit makes its own, and that one gets
        // the code under test.
        replyRange(QStringLiteral("2|0|95|105|90|110"));
        entry.txtQty->setText(QStringLiteral("10"));
        entry.txtSecondLegPrice->setText(QStringLiteral("101"));
        entry.txtSecondLegTriggerPrice->setText(QStringLiteral("99"));
        entry.btnSubmit_clickHandler();
        replyRange(QString::fromLatin1(c.reply));
        EXPECT_EQ(question(), nullptr);
        EXPECT_EQ(shownMessage(), c.message);
        EXPECT_EQ(expiries.size(), c.iExpiries);
        EXPECT_EQ(entry.ddlProductType()->text(), c.product);
        EXPECT_TRUE(entry.grpOrderEntryButtons->isEnabled());
        EXPECT_TRUE(handed.isEmpty());
        app.closeAllOpenPopup();
        releaseClosedPopups();
    }
}

TEST_F(OrderSubmission, YesWithoutProductsForTheSegmentHandsNothingOver)
{
    // BSE cash is in none of the user's product lists: the selector stays empty.
    OrderEntryGCB &entry = open({3, 0, "EQUITIES", "100"});
    EXPECT_EQ(shownMessage(), "Product Types not allowed for this segment");
    pressOk();
    ASSERT_EQ(entry.ddlProductType()->dataProvider()->count(), 0);
    entry.txtQty->setText(QStringLiteral("10"));
    entry.txtPrice->setText(QStringLiteral("100.05"));
    // Goes past Submit to show that the Yes path checks the products itself. Its message is worded
    // differently from the one shown on loading, so the two checks can be told apart.
    entry.confirmSuccessCallback();
    EXPECT_EQ(shownMessage(), "Product Types are not allowed for this segment");
    EXPECT_TRUE(handed.isEmpty());
    EXPECT_TRUE(finished.isEmpty()) << "the screen stays";
    EXPECT_EQ(order->getQuantity(), 0) << "nothing of the order is filled";
}

TEST_F(OrderSubmission, ClearEmptiesTheFieldsUnlessThePrivateFlagHoldsThem)
{
    // A future, so the product Clear returns to is the derivative default set in the constructor
    // and not the equity one.
    OrderEntryGCB &entry = open({2, 1, "FUTIDX", "100"});
    pick(entry.ddlOrderType(), "SL");
    pick(entry.ddlProductType(), "INTRADAY");
    entry.txtQty->setText(QStringLiteral("10"));
    entry.txtPrice->setText(QStringLiteral("100.5"));
    entry.txtTriggerPrice->setText(QStringLiteral("99"));
    entry.btnClear_clickHandler();
    EXPECT_EQ(entry.ddlOrderType()->text(), "RL");
    EXPECT_EQ(entry.ddlProductType()->text(), "CARRYFORWARD");
    EXPECT_EQ(entry.ddlValidity()->text(), "DAY");
    EXPECT_EQ(entry.txtQty->text(), "");
    EXPECT_EQ(entry.txtPrice->text(), "");
    EXPECT_FALSE(entry.txtTriggerPrice->isVisible()) << "laid out for the regular order";

    // Opening this screen destroys the one above, so entry must not be used from here on.
    OrderEntryGCB &held = open({31, 0, "EQUITIES", "100"}, [](IOrder &o) {
        o.setOrderRequestType(C::C_V_ORDER_REQUEST_MODIFY);
        // With this flag on a modification, Clear leaves the typed quantity in place.
        o.setPrivateOrder("5");
        o.setOrderType("RL");
        o.setProductType("DELIVERY");
        o.setValidity("DAY");
    });
    held.txtQty->setText(QStringLiteral("10"));
    held.btnClear_clickHandler();
    EXPECT_EQ(held.txtQty->text(), "10");
}

TEST_F(OrderSubmission, CancelClosesWithTheRequestKind)
{
    // The event is raised during the click, so its data is already stored when the next open()
    // replaces this screen.
    open({}).btnCancel_clickHandler();
    open({}, [](IOrder &o) {
        o.setOrderRequestType(C::C_V_ORDER_REQUEST_MODIFY);
        o.setOrderType("RL");
        o.setProductType("MARGIN");
        o.setValidity("DAY");
    }).btnCancel_clickHandler();
    // A new order is closed without data, a modification with its request kind, the same "2" that
    // a sent modification reports.
    EXPECT_EQ(finished, (QStringList{"none", "2"}));
    EXPECT_TRUE(handed.isEmpty());
}

} // namespace
