/*
 * Drives the order screens against a scripted broker and compares three views of the same order:
 * the request the desk received, the popups the client shows, and the rows in the client's books.
 * A test sets up the broker's replies, calls openMarketWatch() to log in, then opens an entry
 * screen, submits through the confirmation popup and waits with deskReceived() before it looks at
 * the books. Replies have to be queued before the action that asks for them, and login data before
 * openMarketWatch(). Popups belong to the application and outlive a single step, so the tests
 * close them wherever a later check reads the list of open alerts. The suite is instantiated for
 * Lite and for Streaming.
 */
#include <QQmlEngine>
#include <QQuickItem>
#include <QtTest/QTest>
#include <gtest/gtest.h>

#include <memory>

#include "app/TavixCB.h"
#include "bl/trading/OrderFixtures.h"
#include "bl/trading/OrderListManager.h"
#include "common/Constants.h"
#include "common/CustomEvent.h"
#include "common/EventTarget.h"
#include "common/Utilities.h"
#include "support/LogWatch.h"
#include "support/LoopbackSessionTest.h"
#include "support/QmlHarness.h"
#include "ui/components/AlertsCB.h"
#include "ui/components/ConfirmationAlertsCB.h"
#include "ui/components/PopupCB.h"
#include "ui/components/PopupManager.h"
#include "ui/components/ViewStack.h"
#include "ui/orders/OrderBookGCB.h"
#include "ui/orders/OrderEntryGCB.h"
#include "ui/watchlist/MarketWatchCB.h"
#include "ui/watchlist/MarketWatchWebRequests.h"

namespace {

using C = Constants;
using standin::DeskOrder;
using standin::DeskStep;
using standin::ScriptedReply;

struct Session
{
    const char *name;
    // Passed to logOn() and read by streaming(), which decides whether booksFollow() has to ask
    // for a refresh.
    int iMode;
};

// The order path as a client walks it in a whole session against the scripted broker: the
// market-watch screen opens the module's order entry screen in its detail pane (made by a QML
// engine, so the layout completes before the host hands the order), the order book panel inside
// the market watch raises modifications and cancellations, and the broker's order desk records
// every order request it receives. Orders go by the web server in both modes.
class OrderPathSession : public standin::LoopbackSessionTest<::testing::TestWithParam<Session>>
{
protected:
    void beforeBrokerStart() override
    {
        usePlainMarketFrames();
        // The profile lists one instrument, which is why openMarketWatch() waits for exactly one
        // row.
        broker.loginReply.profiles = {QStringLiteral("61=2|83=P1|84=MAIN|36=1|1=1$7=22")};
        // The book starts empty unless a test fills loginReply.orders itself before
        // openMarketWatch() logs in.
        broker.loginReply.orders.clear();
        broker.loginReply.settings[1] = QStringLiteral("N");
        // NSE cash, BSE cash and MCX futures, with products under the broker's captions.
        broker.loginReply.exchangesAllowed = QStringLiteral("1|8|16");
        broker.loginReply.settings[4] = QStringLiteral("1|8|16");
        // These captions reach the product list on screen: the failed range test expects to find
        // CARRYFORWARD selected, the second caption of the last entry.
        broker.loginReply.settings[10] = QStringLiteral("1:Margin Trade$Cash|3:Margin Trade$Cash|5:MARGINPLUS$CARRYFORWARD");
    }
    void TearDown() override
    {
        // The panel goes before the screen that is its parent item, and resetting the host also
        // drops an order entry screen still inside it. All of this happens while the application
        // and the broker of the base class are still up.
        orders.reset();
        screen.reset();
        host.reset();
        app.closeAllOpenPopup();
        // Objects released with deleteLater() wait for an event loop that is no longer running
        // here, so their deletion is forced before the base class tears down what they may refer
        // to.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        LoopbackSessionTest::TearDown();
    }

    bool streaming() const { return GetParam().iMode == C::C_V_MODE_STREAMING; }
    // Dereferences the list without a check, so it is valid only once the login has created it.
    // logOn() in openMarketWatch() waits for that, and code that may run earlier tests
    // app.oOrderList first.
    OrderListManager &book() const { return *app.oOrderList; }
    const standin::OrderDesk &desk() const { return broker.orderDesk; }

    // Logged in, the market-watch screen shown with its order book panel.
    ::testing::AssertionResult openMarketWatch()
    {
        if (!logOn(GetParam().iMode, Sockets::Both, [&] { return app.oOrderList != nullptr; }))
            return ::testing::AssertionFailure() << "login did not complete";
        // The order entry screen later appears in this item's object tree, where orderEntry()
        // searches for it.
        host = standin::createQml<QQuickItem>(engine, "import QtQuick\nItem { width: 360; height: 600 }");
        if (!host)
            return ::testing::AssertionFailure() << "the host could not be made";
        screen = std::make_unique<MarketWatchCB>();
        screen->setProperty("grpPlaceHolder", QVariant::fromValue<QQuickItem *>(host.get()));
        screen->setProperty("lstScrips", QVariant::fromValue<QQuickItem *>(&list));
        // Replaced by a function that does nothing, so a call to it asks the broker for nothing
        // and adds no traffic to the test.
        screen->webRequests().periodicities = [](auto, auto) {};
        screen->onCreationComplete();
        app.viewStack()->setActiveView(screen.get());
        orders = std::make_unique<OrderBookGCB>();
        orders->setParentItem(screen.get());
        // The panel is made with make_unique and not by a QML engine, so nobody else calls
        // componentComplete() on it.
        orders->componentComplete();
        if (!QTest::qWaitFor([&] { return screen->feed()->rows()->count() == 1; }, 5000))
            return ::testing::AssertionFailure() << "the default profile's row did not load";
        // Popups raised by the login or the loading would otherwise turn up in openAlerts(), which
        // some tests compare as a whole list.
        closePopups();
        return ::testing::AssertionSuccess();
    }
    void closePopups()
    {
        app.closeAllOpenPopup();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // What the event loop does right after a handler: queued calls run, dropped screens go.
    static void settle()
    {
        // Queued calls run first because they may themselves release objects with deleteLater().
        // The plain call leaves such deletions pending when no event loop is running, so the
        // second call asks for them by type.
        QCoreApplication::sendPostedEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Buy or Sell on a watch-list row of the instrument, whose best price is the hint.
    OrderEntryGCB *openNewOrder(const ScripPtr &scrip, const QString &sSide, const QString &sHint)
    {
        CustomEvent event(CustomEvent::NEW_ORDER);
        // The event carries a raw pointer and keeps no share of the instrument, so the caller must
        // hold its ScripPtr while the entry screen is in use, as the tests do with a local.
        event.oData = QVariant::fromValue<QObject *>(scrip.get());
        event.oSource = sSide;
        event.oAdditionalData = sHint;
        EventTarget::dispatchEvent(&rowItem, event);
        // Settling before the search matters: findChild() returns the first match, and a replaced
        // screen still waiting for its deletion could be returned instead of the new one.
        settle();
        return orderEntry();
    }
    // The order book panel's Modify on the row, with the book pane entered through the menu.
    OrderEntryGCB *openModification(OrderDetails &row)
    {
        screen->btnOrderBook_clickHandler();
        // Popups from switching panes are removed, so what openAlerts() lists afterwards comes
        // from the modification itself.
        closePopups();
        CustomEvent modify(CustomEvent::MODIFY_ORDER);
        // The cast makes the variant hold a QObject pointer, the same type openNewOrder() sends.
        // Without it the variant would hold the type OrderDetails*.
        modify.oData = QVariant::fromValue(static_cast<QObject *>(&row));
        EventTarget::dispatchEvent(orders.get(), modify);
        settle();
        return orderEntry();
    }
    // Returns null before the host exists and when no entry screen is open, so callers assert on
    // the result.
    OrderEntryGCB *orderEntry() const { return host ? host->findChild<OrderEntryGCB *>() : nullptr; }

    // The quantity and price typed in (the price field tapped first), Submit and Yes.
    ::testing::AssertionResult placeAt(OrderEntryGCB &entry, const QString &sQty, const QString &sPrice)
    {
        entry.txtPriceClickHandler();
        entry.txtQty->setText(sQty);
        // An empty price leaves whatever the screen has already filled in.
        if (!sPrice.isEmpty())
            entry.txtPrice->setText(sPrice);
        return submitAndConfirm(entry);
    }
    ::testing::AssertionResult submitAndConfirm(OrderEntryGCB &entry)
    {
        entry.btnSubmit_clickHandler();
        ConfirmationAlertsCB *question = openQuestion();
        // A submit that validation turns down opens no question. The failure then lists the alerts
        // on screen, which usually hold the reason.
        if (!question)
            return ::testing::AssertionFailure() << "no question; shown: " << openAlerts().join(", ").toStdString();
        question->yesClicked();
        // The confirmed screen may be deleted here, so tests that go on to a modification fetch a
        // new entry pointer instead of using the old one again.
        settle();
        return ::testing::AssertionSuccess();
    }
    // The order book panel's Cancel on the row, and Yes.
    ::testing::AssertionResult cancelFromTheBook(OrderDetails &row)
    {
        // Unlike openModification(), this raises the event on the panel directly, without entering
        // the book pane, and no entry screen is involved.
        CustomEvent cancel(CustomEvent::CANCEL_ORDER);
        cancel.oData = QVariant::fromValue(static_cast<QObject *>(&row));
        EventTarget::dispatchEvent(orders.get(), cancel);
        ConfirmationAlertsCB *question = openQuestion();
        if (!question)
            return ::testing::AssertionFailure() << "no question; shown: " << openAlerts().join(", ").toStdString();
        question->yesClicked();
        settle();
        return ::testing::AssertionSuccess();
    }
    ConfirmationAlertsCB *openQuestion() const
    {
        ConfirmationAlertsCB *question = app.lastConfirmation();
        // The last confirmation may be one that was already answered, so only an open one counts.
        // Tests rely on null here to show that nothing is being asked.
        return question && question->isOpen() ? question : nullptr;
    }
    QStringList openAlerts() const
    {
        QStringList messages;
        for (PopupCB *popup : app.popupManager().openPopups()) {
            // Popups of other kinds are skipped. The texts keep the order in which the popup
            // manager lists them.
            if (auto *alert = qobject_cast<AlertsCB *>(popup))
                messages << alert->message();
        }
        return messages;
    }

    // A field of an order request as the desk received it ("" when absent).
    static QString tagOf(const QString &sRequest, int iTag)
    {
        // A request is a row of tag=value fields separated by "|", and only the part before the
        // first "^^" is searched. From "22=1|12=100^^12=7" tag 12 gives "100", not "7".
        return Utilities::FindValue(sRequest.section(QStringLiteral("^^"), 0, 0).split(u'|'), iTag);
    }
    QString lastRequestTag(int iTag) const
    {
        // The placeholder differs from the empty text of an absent tag, so a failed comparison
        // shows whether the field or the whole request was lacking.
        return desk().requests().isEmpty() ? QStringLiteral("(no request)") : tagOf(desk().requests().last(), iTag);
    }
    ::testing::AssertionResult deskReceived(qsizetype iRequests)
    {
        // The number is the total since the test began, not the number of new requests. The wait
        // ends as soon as the total matches, so a duplicate arriving later goes unnoticed here;
        // tests that care check the size again at the end.
        if (!QTest::qWaitFor([&] { return desk().requests().size() == iRequests; }, 5000))
            return ::testing::AssertionFailure()
                   << desk().requests().size() << " requests; shown: " << openAlerts().join(", ").toStdString();
        return ::testing::AssertionSuccess();
    }

    // Both books hold what the desk holds: each desk order once under its gateway number with its
    // quantity, fills and status, no other order row, and each desk trade once.
    bool booksAsTheDeskHasThem() const
    {
        // Equal counts together with a row found for each desk order rule out extra and repeated
        // rows. After 40 of 100 are filled, for example, the row must show 40 traded, 60 pending
        // and quantity 100. Prices are compared as text in the broker's form, such as "10005".
        if (!app.oOrderList || book().getOrderList()->count() != desk().orders().size() ||
            book().tradeMap().size() != desk().tradeCount())
            return false;
        for (const DeskOrder &order : desk().orders()) {
            const OrderDetails *row = book().orderRow(order.sGatewayOrderNo);
            if (!row || row->iOrderStatus() != order.iStatus || row->iPendingQty() != order.pending() ||
                row->iTradedQty() != order.iTraded || row->oIOrder()->getQuantity() != order.iQuantity ||
                row->oIOrder()->getPrice() != order.sPrice)
                return false;
        }
        return true;
    }
    std::string describeBooks() const
    {
        QString text;
        for (const DeskOrder &order : desk().orders())
            text += QStringLiteral("desk %1 qty %2 traded %3 status %4 price %5; ")
                        .arg(order.sGatewayOrderNo)
                        .arg(order.iQuantity)
                        .arg(order.iTraded)
                        .arg(order.iStatus)
                        .arg(order.sPrice);
        // A failure can be described even when the order list was never created; then only the
        // desk's side is printed.
        if (app.oOrderList) {
            for (auto it = book().orderMap().cbegin(); it != book().orderMap().cend(); ++it)
                text += QStringLiteral("row %1 qty %2 traded %3 status %4 price %5; ")
                            .arg(it.key())
                            .arg((*it)->oIOrder()->getQuantity())
                            .arg((*it)->iTradedQty())
                            .arg((*it)->iOrderStatus())
                            .arg((*it)->oIOrder()->getPrice());
            text += QStringLiteral("trades %1 of %2").arg(book().tradeMap().size()).arg(desk().tradeCount());
        }
        return text.toStdString();
    }
    // Streaming books follow the desk's pushes; Lite books follow the downloads of the host's
    // refresh.
    ::testing::AssertionResult booksFollow()
    {
        // Call this after deskReceived(). Before the request arrives the books and the desk still
        // agree on the old state, so the wait would end at once, and in Lite the single refresh
        // could download a book without the order.
        if (!streaming())
            screen->refresh();
        if (!QTest::qWaitFor([this] { return booksAsTheDeskHasThem(); }, 5000))
            return ::testing::AssertionFailure() << describeBooks();
        return ::testing::AssertionSuccess();
    }
    // Counts since the broker started, so tests with several rounds note the number first and
    // compare against it.
    qsizetype webRequests(const char *code) { return broker.webRequests(QLatin1StringView(code)).size(); }

    ScripPtr nseEquity() const { return orderfixture::makeScrip(orderfixture::nseEquity); }
    // A gold future whose default product is Margin Plus.
    ScripPtr marginPlusFuture()
    {
        // This writes a static value shared by the whole program, so the setting outlasts the call
        // and applies to instruments made later too.
        C::C_S_DEFAULT_DERIVATIVE_PRODUCT_TYPE = C::C_S_PRODUCTTYPE_MP_TEXT;
        return orderfixture::makeScrip(orderfixture::mcxFuture, [](Scrip &s) { s.setTokenNo(701); });
    }

    // Members are destroyed in reverse order, so the engine outlives the host it created, and the
    // list and row items outlive the screen that holds pointers to them.
    QQmlEngine engine;
    std::unique_ptr<QQuickItem> host;
    QQuickItem list;
    QQuickItem rowItem{&area};
    std::unique_ptr<MarketWatchCB> screen;
    std::unique_ptr<OrderBookGCB> orders;
};

TEST_P(OrderPathSession, AModificationFromTheBookSendsTheBooksPriceAsItWas)
{
    ASSERT_TRUE(openMarketWatch());
    const ScripPtr scrip = nseEquity();
    // The hint differs from the price typed below, so a request at 179995 would show that the hint
    // was sent instead of the typed price.
    OrderEntryGCB *entry = openNewOrder(scrip, C::C_S_ORDER_BUY_TEXT, QStringLiteral("1799.95"));
    ASSERT_TRUE(entry);
    ASSERT_TRUE(placeAt(*entry, QStringLiteral("8"), QStringLiteral("1800.00")));
    ASSERT_TRUE(deskReceived(1));
    ASSERT_TRUE(booksFollow());
    const QString sPlaced = lastRequestTag(14);
    // Prices travel as hundredths without a decimal point: 1800.00 becomes 180000.
    ASSERT_EQ(sPlaced, QStringLiteral("180000"));
    // GW90001 is the gateway number the desk gives the first order it books in a session.
    OrderDetails *row = book().orderRow(QStringLiteral("GW90001"));
    ASSERT_NE(row, nullptr);
    closePopups();

    // Only the quantity changes: the price goes back to the broker as the book holds it.
    entry = openModification(*row);
    ASSERT_TRUE(entry) << openAlerts().join(", ").toStdString();
    EXPECT_EQ(screen->placeHolderHeading(), QStringLiteral("Modify Order"));
    // The way back from the book: 180000 is shown as 1800.00 again. The field is then left alone,
    // so tag 14 below tests the whole round trip.
    EXPECT_EQ(entry->txtPrice->text(), QStringLiteral("1800.00"));
    entry->txtQty->setText(QStringLiteral("10"));
    ASSERT_TRUE(submitAndConfirm(*entry));
    ASSERT_TRUE(deskReceived(2));
    // Tag 22 tells the desk what is asked: these tests see 1 for a new order, 2 for a modification
    // and 3 for a cancellation. Tag 12 is the quantity.
    EXPECT_EQ(lastRequestTag(22), QStringLiteral("2"));
    EXPECT_EQ(lastRequestTag(12), QStringLiteral("10"));
    EXPECT_EQ(lastRequestTag(14), sPlaced);
    ASSERT_TRUE(booksFollow());
    // The row was fetched before the modification, so this also needs the book to update its rows
    // in place rather than replace them.
    EXPECT_EQ(row->oIOrder()->getPrice(), QStringLiteral("180000"));
}

TEST_P(OrderPathSession, ANewMarginPlusOrderAsksItsRangeAtTheHintedPrice)
{
    ASSERT_TRUE(openMarketWatch());
    // Queued before the screen opens, because opening it for this product already asks for the
    // range.
    broker.queueWebReply(QStringLiteral("-54"), QStringLiteral("1|0|2400.00|2600.00|2300.00|2500.00"));
    const ScripPtr gold = marginPlusFuture();
    OrderEntryGCB *entry = openNewOrder(gold, C::C_S_ORDER_BUY_TEXT, QStringLiteral("2500.50"));
    ASSERT_TRUE(entry) << openAlerts().join(", ").toStdString();
    // The broker counts a request before the client has handled the answer, so the wait also needs
    // the screen to report that no range request is outstanding.
    ASSERT_TRUE(QTest::qWaitFor([&] { return webRequests("-54") == 1 && !entry->isRangeRequestSent(); }, 5000));
    EXPECT_EQ(tagOf(broker.webRequests(QStringLiteral("-54")).first(), 14), QStringLiteral("250050"));
    EXPECT_EQ(entry->ddlProductType()->text(), C::C_S_PRODUCTTYPE_MP_TEXT);
    ASSERT_TRUE(entry->grpSecondLegOrder->isVisible());
    // With nothing typed, both the range request and the second leg take their price from the
    // hint: 2500.50 on screen, 250050 on the wire.
    EXPECT_EQ(entry->txtSecondLegPrice->text(), QStringLiteral("2500.50"));
}

TEST_P(OrderPathSession, AFailedRangeRequestTakesTheFailurePathAndSendsNoOrder)
{
    ASSERT_TRUE(openMarketWatch());
    struct Case
    {
        const char *name;
        ScriptedReply reply;
        // When set, the request made on opening succeeds and only the second one, made by Submit,
        // gets the failing reply.
        bool bAtSubmit;
    };
    // The range can fail in three ways: an HTTP error status, an error code as the answer, and a
    // web page where figures are expected. All must end in the same state, whichever request they
    // hit.
    const Case cases[] = {
        {"status at load", ScriptedReply::withStatus(500), false},
        {"no network at load", ScriptedReply::enciphered(QStringLiteral("-102")), false},
        {"status at submit", ScriptedReply::withStatus(500), true},
        {"no network at submit", ScriptedReply::enciphered(QStringLiteral("-102")), true},
        {"a page at submit", ScriptedReply::enciphered(QStringLiteral("<html>Service Unavailable</html>")), true},
    };
    const ScripPtr gold = marginPlusFuture();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // A pointer, because the allowance is wanted only for the HTTP status cases yet has to
        // last until the end of the round.
        std::unique_ptr<standin::AllowWarning> quiet;
        if (c.reply.status != 200)
            quiet = std::make_unique<standin::AllowWarning>(QString());
        // Replies are used in the order they are queued, so the good one must go in before the
        // failing one.
        if (c.bAtSubmit)
            broker.queueWebReply(QStringLiteral("-54"), QStringLiteral("2|0|2400.00|2600.00|2300.00|2500.00"));
        broker.queueWebReply(QStringLiteral("-54"), c.reply);
        const qsizetype iAsked = webRequests("-54");
        OrderEntryGCB *entry = openNewOrder(gold, C::C_S_ORDER_BUY_TEXT, QStringLiteral("2500.50"));
        ASSERT_TRUE(entry);
        if (c.bAtSubmit) {
            ASSERT_TRUE(
                QTest::qWaitFor([&] { return webRequests("-54") == iAsked + 1 && !entry->isRangeRequestSent(); }, 5000));
            ASSERT_EQ(entry->ddlProductType()->text(), C::C_S_PRODUCTTYPE_MP_TEXT);
            // The order is filled in completely so that Submit gets as far as asking for the range
            // again instead of stopping at a missing field.
            entry->txtQty->setText(QStringLiteral("1"));
            entry->ddlSecondLegOrderType()->setSelectedItemByLabel(C::C_S_ORDER_STOPLOSS_TEXT);
            entry->showOrderFields();
            entry->txtSecondLegPrice->setText(QStringLiteral("2500.00"));
            entry->txtSecondLegTriggerPrice->setText(QStringLiteral("2400.00"));
            entry->btnSubmit_clickHandler();
        }
        // The count runs on across the rounds. The two load cases make one request each, so the
        // third case starts at 2, reaches 3 on opening and 4 after Submit.
        ASSERT_TRUE(QTest::qWaitFor(
            [&] { return webRequests("-54") == iAsked + (c.bAtSubmit ? 2 : 1) && !entry->isRangeRequestSent(); }, 5000));
        // The whole list is compared, so a second alert fails the test as well.
        EXPECT_EQ(openAlerts(), QStringList{QStringLiteral("Margin Plus order not allowed . Please try after sometime.")});
        EXPECT_EQ(openQuestion(), nullptr) << "nothing is asked on a failed range";
        // The screen leaves Margin Plus for the ordinary product, and its buttons work again, so
        // the client can still place an order.
        EXPECT_EQ(entry->ddlProductType()->text(), QStringLiteral("CARRYFORWARD"));
        EXPECT_TRUE(entry->grpOrderEntryButtons->isEnabled());
        // That nothing was sent cannot be waited for as a condition, so an unwanted order gets a
        // short time to arrive before the desk is checked.
        QTest::qWait(50);
        EXPECT_TRUE(desk().requests().isEmpty());
        closePopups();
    }
}

TEST_P(OrderPathSession, AnUnreadableAnswerToAnOrderIsNoSuccessAndTheBookIsAskedAgain)
{
    ASSERT_TRUE(openMarketWatch());
    struct Case
    {
        const char *name;
        QString sAnswer;
        // Whether the desk books the order although its answer cannot be read. The client sees no
        // readable result either way, so only a new download can tell it which happened.
        bool bBooked;
    };
    const Case cases[] = {
        {"empty, booked", QString(), true},
        {"a page, not booked", QStringLiteral("<html>Service Unavailable</html>"), false},
    };
    const ScripPtr scrip = nseEquity();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        broker.orderDesk.queueWebAnswer({ScriptedReply::enciphered(c.sAnswer), c.bBooked});
        const qsizetype iDownloads = webRequests("-23");
        const qsizetype iSent = desk().requests().size();
        OrderEntryGCB *entry = openNewOrder(scrip, C::C_S_ORDER_BUY_TEXT, QString());
        ASSERT_TRUE(entry);
        ASSERT_TRUE(placeAt(*entry, QStringLiteral("5"), QStringLiteral("100.05")));
        // The request counts as received whether or not the order is booked, so the total rises by
        // one in both rounds.
        ASSERT_TRUE(deskReceived(iSent + 1));
        ASSERT_TRUE(QTest::qWaitFor(
            [&] { return openAlerts().contains(QStringLiteral("Order status unknown. Refreshing order book.")); }, 5000))
            << openAlerts().join(", ").toStdString();
        EXPECT_FALSE(openAlerts().contains(C::MsgFailToSendOrderReq)) << "nothing says refused on a guess";
        ASSERT_TRUE(QTest::qWaitFor([&] { return webRequests("-23") > iDownloads; }, 5000));
        // booksFollow() is avoided on purpose: in Lite it would refresh the book itself and hide
        // whether the client had asked on its own.
        ASSERT_TRUE(QTest::qWaitFor([&] { return booksAsTheDeskHasThem(); }, 5000)) << describeBooks();
        // The books are checked once more after a pause, in case a late answer or push adds a row
        // or changes one.
        QTest::qWait(100);
        EXPECT_TRUE(booksAsTheDeskHasThem()) << describeBooks();
        closePopups();
    }
}

TEST_P(OrderPathSession, ABannedInstrumentIsAskedAboutAndOnlyYesSends)
{
    ASSERT_TRUE(openMarketWatch());
    broker.queueWebReply(QStringLiteral("-55"), QStringLiteral("1"));
    // The cash fixture is turned into a stock future with its own token, 23, which the desk must
    // see in tag 7 at the end.
    const ScripPtr future = orderfixture::makeScrip(orderfixture::nseEquity, [](Scrip &s) {
        s.setInstrumentName(QStringLiteral("FUTSTK"));
        s.setTokenNo(23);
    });
    OrderEntryGCB *entry = openNewOrder(future, C::C_S_ORDER_BUY_TEXT, QString());
    ASSERT_TRUE(entry);
    // The ban is learned from an answer that arrives after the screen has opened. A submit before
    // that would not raise the question about the ban.
    ASSERT_TRUE(QTest::qWaitFor([&] { return entry->isBanned(); }, 5000));
    entry->txtPriceClickHandler();
    entry->txtQty->setText(QStringLiteral("5"));
    entry->txtPrice->setText(QStringLiteral("100.05"));

    entry->btnSubmit_clickHandler();
    ASSERT_NE(openQuestion(), nullptr) << openAlerts().join(", ").toStdString();
    EXPECT_EQ(openQuestion()->message(), QStringLiteral("Security is in banned list, do you want to place order?"));
    openQuestion()->noClicked();
    settle();
    QTest::qWait(100);
    EXPECT_TRUE(desk().requests().isEmpty()) << "No sends nothing";
    // The same pointer shows that the screen was neither closed nor made anew, so what the client
    // typed is kept.
    EXPECT_EQ(orderEntry(), entry) << "and the screen stays with its fields";
    EXPECT_EQ(entry->txtQty->text(), QStringLiteral("5"));

    // The earlier No is not remembered: each submit asks again, and a single Yes is enough to send
    // the order.
    entry->btnSubmit_clickHandler();
    ASSERT_NE(openQuestion(), nullptr);
    EXPECT_EQ(openQuestion()->message(), QStringLiteral("Security is in banned list, do you want to place order?"));
    openQuestion()->yesClicked();
    settle();
    ASSERT_TRUE(deskReceived(1));
    EXPECT_EQ(lastRequestTag(7), QStringLiteral("23"));
    EXPECT_EQ(lastRequestTag(12), QStringLiteral("5"));
}

// A BSE cash stop-loss market order of the login reply, on an instrument whose strike is "0".
TEST_P(OrderPathSession, AStopLossMarketOrderIsCancelledAsAStopLossWithTheBseParticipantType)
{
    // Set before openMarketWatch(), since the book takes this order from the login reply. A price
    // of 0 in tag 14 with a trigger of 24500 in tag 15 must be read as a stop-loss market order,
    // which the check on the order type confirms before anything is cancelled.
    broker.loginReply.orders = {QStringLiteral(
        "1=3|7=500112|31=SBIN|32=A|33=|34=0|35=|43=EQUITIES|47=1|48=5|28=GW70001|18=EX70001|10=7|11=2|12=20|250=20|"
        "253=0|13=0|14=0|15=24500|16=1|72=4|368=M|20=5|254=1078000000")};
    ASSERT_TRUE(openMarketWatch());
    OrderDetails *row = book().orderRow(QStringLiteral("GW70001"));
    ASSERT_NE(row, nullptr);
    ASSERT_EQ(row->oIOrder()->getOrderType(), C::C_S_ORDER_STOPLOSS_MARKET_TEXT);

    ASSERT_TRUE(cancelFromTheBook(*row));
    ASSERT_TRUE(deskReceived(1));
    EXPECT_EQ(lastRequestTag(22), QStringLiteral("3"));
    EXPECT_EQ(lastRequestTag(72), QString::number(C::C_V_ORDER_STOPLOSS_MARKET)) << "SL at price 0";
    EXPECT_EQ(lastRequestTag(15), QStringLiteral("24500"));
    EXPECT_EQ(lastRequestTag(404), QStringLiteral("BPT1"));
    // The raw text is searched because tagOf() gives "" both for an empty field and for an absent
    // one, and here the field has to be present but empty.
    EXPECT_TRUE(desk().requests().last().contains(QStringLiteral("|34=|"))) << "the strike 0 goes empty";
    EXPECT_TRUE(openAlerts().contains(QStringLiteral("Order cancellation request sent")));
    EXPECT_EQ(book().getOrderList()->count(), 1);
}

TEST_P(OrderPathSession, ACancellationWithoutTheInteractiveLoginIsNotSentAndSaysSo)
{
    if (!streaming())
        GTEST_SKIP() << "only Streaming orders need the interactive socket";
    ASSERT_TRUE(openMarketWatch());
    const ScripPtr scrip = nseEquity();
    OrderEntryGCB *entry = openNewOrder(scrip, C::C_S_ORDER_BUY_TEXT, QString());
    ASSERT_TRUE(entry);
    ASSERT_TRUE(placeAt(*entry, QStringLiteral("5"), QStringLiteral("100.05")));
    ASSERT_TRUE(deskReceived(1));
    ASSERT_TRUE(booksFollow());
    closePopups();

    // Disconnected only after the order is in the book, because placing it in Streaming needs the
    // same login.
    currentUser()->changeSocketToDisconnect();
    ASSERT_TRUE(cancelFromTheBook(*book().orderRow(QStringLiteral("GW90001"))));
    // The question still opens and takes a Yes; the refusal comes after it, as the only alert on
    // screen.
    EXPECT_EQ(openAlerts(), QStringList{QStringLiteral("Failed to sent order cancellation request")});
    QTest::qWait(100);
    // The one request is the original buy, and the row must stay pending, as if the cancellation
    // had never been asked.
    EXPECT_EQ(desk().requests().size(), 1);
    EXPECT_EQ(book().orderRow(QStringLiteral("GW90001"))->iOrderStatus(), C::C_V_ORDERSTATUS_PENDING);
}

// Buy at a limit, a partial fill, a smaller quantity, the rest cancelled: after each step the
// desk has received what the client asked, and both books show each order and trade once, as
// the desk holds them.
TEST_P(OrderPathSession, TheClientsJourneyFromBuyToCancelReachesTheDeskAsAsked)
{
    ASSERT_TRUE(openMarketWatch());
    const ScripPtr scrip = nseEquity();

    // Queued before the order is placed. The desk acknowledges it, responds, then fills 40, so the
    // books have to take in an order and a trade from one submit.
    broker.orderDesk.queueScript({DeskStep::ack(), DeskStep::respond(), DeskStep::trade(40)});
    OrderEntryGCB *entry = openNewOrder(scrip, C::C_S_ORDER_BUY_TEXT, QStringLiteral("100.10"));
    ASSERT_TRUE(entry);
    ASSERT_TRUE(placeAt(*entry, QStringLiteral("100"), QStringLiteral("100.05")));
    EXPECT_TRUE(openAlerts().contains(QStringLiteral("New Order request sent")));
    ASSERT_TRUE(deskReceived(1));
    EXPECT_EQ(lastRequestTag(22), QStringLiteral("1"));
    EXPECT_EQ(lastRequestTag(11), QStringLiteral("1"));
    EXPECT_EQ(lastRequestTag(72), QString::number(C::C_V_ORDER_REGULARLOT));
    EXPECT_EQ(lastRequestTag(12), QStringLiteral("100"));
    // 100.05 as typed, not the hinted 100.10.
    EXPECT_EQ(lastRequestTag(14), QStringLiteral("10005"));
    EXPECT_EQ(lastRequestTag(368), QStringLiteral("M"));
    EXPECT_EQ(lastRequestTag(7), QStringLiteral("22"));
    ASSERT_TRUE(booksFollow());
    OrderDetails *row = book().orderRow(QStringLiteral("GW90001"));
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->oIOrder()->getOrderSide(), C::C_S_ORDER_BUY_TEXT);
    EXPECT_EQ(row->oIOrder()->getProductType(), C::C_S_PRODUCTTYPE_MARGIN_TEXT);
    EXPECT_EQ(row->iTradedQty(), 40);
    EXPECT_EQ(row->iPendingQty(), 60);
    ASSERT_EQ(book().getTradeList()->count(), 1);
    EXPECT_EQ((*book().getTradeList()->at(0))->iTradedQty(), 40);
    closePopups();

    // The quantity of the order becomes 80: 40 traded, 40 still open.
    entry = openModification(*row);
    ASSERT_TRUE(entry) << openAlerts().join(", ").toStdString();
    EXPECT_EQ(entry->txtQty->text(), QStringLiteral("60")) << "the open quantity is offered";
    // The field offers the open 60, but what is typed is sent as the new total. With 40 already
    // traded, 80 leaves 40 open, which the desk's pending quantity confirms below.
    entry->txtQty->setText(QStringLiteral("80"));
    ASSERT_TRUE(submitAndConfirm(*entry));
    EXPECT_TRUE(openAlerts().contains(QStringLiteral("Modify Order request sent")));
    ASSERT_TRUE(deskReceived(2));
    EXPECT_EQ(lastRequestTag(22), QStringLiteral("2"));
    EXPECT_EQ(lastRequestTag(11), QStringLiteral("1"));
    EXPECT_EQ(lastRequestTag(12), QStringLiteral("80"));
    EXPECT_EQ(lastRequestTag(14), QStringLiteral("10005"));
    EXPECT_EQ(lastRequestTag(368), QStringLiteral("M"));
    // A modification names its order by both numbers, the gateway's in tag 28 and the exchange's
    // in tag 18.
    EXPECT_EQ(lastRequestTag(28), QStringLiteral("GW90001"));
    EXPECT_EQ(lastRequestTag(18), QStringLiteral("EX90001"));
    ASSERT_TRUE(booksFollow());
    EXPECT_EQ(desk().orders().first().pending(), 40);
    // The book kept the same row object through the update, so the cancellation below can go on
    // using the pointer.
    EXPECT_EQ(book().orderRow(QStringLiteral("GW90001")), row);
    closePopups();

    // The rest is cancelled.
    ASSERT_TRUE(cancelFromTheBook(*row));
    ASSERT_TRUE(deskReceived(3));
    EXPECT_EQ(lastRequestTag(22), QStringLiteral("3"));
    EXPECT_EQ(lastRequestTag(28), QStringLiteral("GW90001"));
    ASSERT_TRUE(booksFollow());
    EXPECT_EQ(row->iOrderStatus(), 6);
    // Cancelling ends only the open part: the 40 already traded stay on the row, and their trade
    // stays in the trade list.
    EXPECT_EQ(row->iTradedQty(), 40);
    EXPECT_EQ(book().getOrderList()->count(), 1);
    EXPECT_EQ(book().getTradeList()->count(), 1);
    EXPECT_EQ(desk().requests().size(), 3) << "each step went once";
}

// The lambda names each run after its mode instead of a number. GoogleTest requires these names to
// be unique and made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Modes, OrderPathSession,
                         ::testing::Values(Session{"Lite", C::C_V_MODE_LITE}, Session{"Streaming", C::C_V_MODE_STREAMING}),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace
