/*
 * Places, changes and cancels orders through the real entry and book screens against a scripted
 * broker, then checks that the application's order list matches the broker's desk. The scripted
 * login reply decides mode, transport and second factor, so a test sets it up before logging in
 * and opens screens only afterwards. Answers come in through the event loop, so results are polled
 * with a timeout, while a fixed short wait stands before checks that nothing more happened. The
 * later tests cut the connection once the broker has read an order and check that the list is
 * settled by a download, not by guessing or resending.
 */
#include <QtTest/QTest>
#include <gtest/gtest.h>

#include <memory>

#include "bl/trading/OrderFixtures.h"
#include "bl/trading/OrderListManager.h"
#include "bl/trading/OrderManager.h"
#include "common/CustomEvent.h"
#include "common/EventTarget.h"
#include "support/LoopbackSessionTest.h"
#include "ui/components/AlertsCB.h"
#include "ui/components/ConfirmationAlertsCB.h"
#include "ui/components/PopupManager.h"
#include "ui/login/SecondLevelAuthGCB.h"
#include "ui/login/SecondLevelAuthPopupCB.h"
#include "ui/orders/OrderBookGCB.h"
#include "ui/orders/OrderEntryGCB.h"
#include "ui/orders/OrderEntrySubmitter.h"

namespace {

using C = Constants;
using standin::DeskOrder;
using standin::DeskStep;

// One way of logging in. The order transport is a separate flag because a streaming login can send
// orders over HTTP or over the socket.
struct Mode
{
    // Becomes the suffix of the generated test name, so it must be unique within the suite and
    // hold only characters that GoogleTest accepts there.
    const char *name;
    int iLoginMode;
    bool bOrdersBySocket;
};

// Orders placed, modified and cancelled from the screens against the scripted broker: the order
// entry screen opened on an order of the order model, as its host would, and the order book.
class OrderScreensOverLoopback : public standin::LoopbackSessionTest<>
{
protected:
    void SetUp() override
    {
        standin::LoopbackSessionTest<>::SetUp();
        // openSecondFactor() and passSecondFactor() find the popup by casting to this class, so
        // the form registered under this name has to create exactly this type.
        app.registerPopupForm(QStringLiteral("SecondLevelAuthPopup"), [] { return new SecondLevelAuthPopupCB; });
    }
    void TearDown() override
    {
        // The screens go first, then the popups, and the base fixture last. Objects waiting in
        // deleteLater are destroyed by the explicit flush, while the application they belong to
        // still exists; without a running event loop they would linger.
        entry.reset();
        orders.reset();
        app.closeAllOpenPopup();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        standin::LoopbackSessionTest<>::TearDown();
    }

    ::testing::AssertionResult login(const Mode &mode)
    {
        // The reply is read during the login, so its settings have to be in place before logOn()
        // is called.
        broker.loginReply.settings[1] = mode.bOrdersBySocket ? QStringLiteral("Y") : QStringLiteral("N");
        // The book starts with the desk's orders only.
        broker.loginReply.orders.clear();
        // NSE cash products under the broker's captions.
        broker.loginReply.settings[10] = QStringLiteral("1:Margin Trade$Cash");
        // The extra condition ties a successful login to the existence of the order list, which
        // book() dereferences without a check.
        if (!logOn(mode.iLoginMode, Sockets::Interactive, [&] { return app.oOrderList != nullptr; }))
            return ::testing::AssertionFailure() << "the login did not complete";
        // Popups left by the login would otherwise turn up in openAlerts(), which the tests
        // compare as a whole list.
        app.closeAllOpenPopup();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return ::testing::AssertionSuccess();
    }
    // Asks the logged-in user, not the test parameter, so tests without a Mode parameter can use
    // booksFollow() too. Both streaming variants answer true, whichever transport carries their
    // orders.
    bool streaming() const { return currentUser()->getLoginMode() == C::C_V_MODE_STREAMING; }
    OrderListManager &book() const { return *app.oOrderList; }

    // The screen as the host opens it, on the order, with the fields typed in.
    OrderEntryGCB &openEntry(const OrderPtr &order, const QString &sQty, const QString &sPrice)
    {
        // A second call destroys the previous screen, so a reference returned earlier must not be
        // used afterwards.
        entry = std::make_unique<OrderEntryGCB>();
        // The listener is attached before the screen is used. The list is not reset between
        // screens, so a test that opens two of them finds the newer result at the end.
        EventTarget::addEventListener(entry.get(), CustomEvent::ORDER_SUBMIT,
                                      [this](EventBase &event) { finished.append(event.oData.toString()); });
        entry->setOrder(order);
        entry->createCompleteHandler();
        // The fields are typed after the screen has taken over the order, so the typed text is
        // what Submit reads, not the values of the order.
        entry->txtQty->setText(sQty);
        entry->txtPrice->setText(sPrice);
        return *entry;
    }
    OrderPtr newOrder() const
    {
        OrderPtr order = OrderManager::createOrder(C::C_V_INSTRUMENT_EQUITIES);
        order->setScripDetails(orderfixture::makeScrip(orderfixture::nseEquity));
        OrderManager::setNewOrder(order);
        // Set after setNewOrder(), so BUY stands whatever that call puts into the order.
        order->setOrderSide(QStringLiteral("BUY"));
        return order;
    }
    // Submit and Yes on the question.
    ::testing::AssertionResult submitAndConfirm(OrderEntryGCB &screen)
    {
        screen.btnSubmit_clickHandler();
        ConfirmationAlertsCB *question = app.lastConfirmation();
        // The last confirmation may be one that was answered earlier, so it counts only while it
        // is open. On failure the open alerts are listed, since a refused order shows its reason
        // there.
        if (!question || !question->isOpen())
            return ::testing::AssertionFailure() << "no question; shown: " << openAlerts().join(", ").toStdString();
        question->yesClicked();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return ::testing::AssertionSuccess();
    }
    // The order book's cancellation of the row, Yes on its question.
    ::testing::AssertionResult cancelFromTheBook(OrderDetails *row)
    {
        // The book screen is built on the first cancellation and kept, so its completion handler
        // runs once per test.
        if (!orders) {
            orders = std::make_unique<OrderBookGCB>();
            orders->componentComplete();
        }
        CustomEvent cancel(CustomEvent::CANCEL_ORDER);
        // The cast decides the type stored in the variant: a QObject pointer, not an OrderDetails
        // pointer. The row is passed by address and has to stay alive during the dispatch.
        cancel.oData = QVariant::fromValue(static_cast<QObject *>(row));
        EventTarget::dispatchEvent(orders.get(), cancel);
        ConfirmationAlertsCB *question = app.lastConfirmation();
        if (!question || !question->isOpen())
            return ::testing::AssertionFailure() << "no question; shown: " << openAlerts().join(", ").toStdString();
        question->yesClicked();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return ::testing::AssertionSuccess();
    }
    // The second factor typed into the popup's token form; the broker accepts it.
    void passSecondFactor(PopupCB *popup)
    {
        auto *shown = qobject_cast<SecondLevelAuthPopupCB *>(popup);
        // A fatal assertion in a helper returns from the helper alone; the calling test carries on
        // and fails at its next check.
        ASSERT_NE(shown, nullptr);
        EXPECT_EQ(shown->iMode, C::SecondLevelAuth_Login);
        auto *form = new SecondLevelAuthGCB;
        // The popup becomes the owner of the form and deletes it together with itself, so nothing
        // here frees it.
        form->setParent(shown);
        shown->hostForm(*form);
        form->setToken1(QStringLiteral("123456"));
        form->btnSubmit_clickHandler();
    }
    // Returns the first match, so an older second-factor popup must be closed before a new one is
    // looked for.
    PopupCB *openSecondFactor() const
    {
        for (PopupCB *popup : app.popupManager().openPopups()) {
            if (qobject_cast<SecondLevelAuthPopupCB *>(popup))
                return popup;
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
    // The book holds what the desk holds: each desk order under its gateway number with its
    // quantity and status, and no other row.
    bool bookAsTheDeskHasIt() const
    {
        // Equal counts, together with a matching row for each desk order, rule out surplus rows. A
        // row that was sent but has no gateway number yet also fails, because the lookup by number
        // does not find it.
        if (!app.oOrderList || book().getOrderList()->count() != broker.orderDesk.orders().size())
            return false;
        for (const DeskOrder &order : broker.orderDesk.orders()) {
            const OrderDetails *row = book().orderRow(order.sGatewayOrderNo);
            if (!row || row->iOrderStatus() != order.iStatus || row->iPendingQty() != order.pending() ||
                row->oIOrder()->getQuantity() != order.iQuantity)
                return false;
        }
        return true;
    }
    // Streaming books follow the pushes; Lite books change by the download the host's refresh asks.
    ::testing::AssertionResult booksFollow()
    {
        // One download is requested per call and the polling below does not repeat it. In Lite
        // mode the desk should therefore hold the change before this is called, which is why the
        // tests wait on the desk first.
        if (!streaming()) {
            const User &user = *currentUser();
            const UserInfo &info = user.getUserInfo();
            book().downloadOrderDetails(user.getUserCode(), user.getQJToken(), info.getQJProfileDBConString(),
                                        info.getQJTransactionDBConString());
        }
        if (!QTest::qWaitFor([this] { return bookAsTheDeskHasIt(); }, 5000))
            return ::testing::AssertionFailure()
                   << "rows " << book().getOrderList()->count() << " desk orders " << broker.orderDesk.orders().size();
        return ::testing::AssertionSuccess();
    }

    std::unique_ptr<OrderEntryGCB> entry;
    std::unique_ptr<OrderBookGCB> orders;
    // Data of the ORDER_SUBMIT events in order of arrival: "1" after a new order, "2" after a
    // modification.
    QStringList finished;
};

class OrderScreensInMode : public OrderScreensOverLoopback, public ::testing::WithParamInterface<Mode>
{
};

TEST_P(OrderScreensInMode, NewModifiedAndCancelledOrdersReachTheBrokerAndComeBackIntoTheBook)
{
    ASSERT_TRUE(login(GetParam()));
    // Queued before the order is sent, so the desk has its steps ready when the request arrives.
    // The trade of 40 out of 100 leaves the order partly filled for the modification that follows.
    broker.orderDesk.queueScript({DeskStep::ack(), DeskStep::respond(), DeskStep::trade(40)});
    ASSERT_TRUE(submitAndConfirm(openEntry(newOrder(), QStringLiteral("100"), QStringLiteral("100.05"))));
    EXPECT_EQ(openAlerts(), QStringList{QStringLiteral("New Order request sent")});
    EXPECT_EQ(finished, QStringList{QStringLiteral("1")});
    ASSERT_TRUE(QTest::qWaitFor([&] { return broker.orderDesk.requests().size() == 1; }, 5000));
    const QString sNew = broker.orderDesk.requests().first();
    // The separators on both sides make the match exact: "|12=100|" does not match a quantity of
    // 1000.
    EXPECT_TRUE(sNew.contains(QStringLiteral("|22=1|"))) << sNew.toStdString();
    EXPECT_TRUE(sNew.contains(QStringLiteral("|12=100|"))) << sNew.toStdString();
    ASSERT_TRUE(booksFollow());
    OrderDetails *row = book().orderRow(QStringLiteral("GW90001"));
    ASSERT_NE(row, nullptr);
    // The book holds the price scaled by 100 as text: 100.05 becomes "10005", and the modified
    // 100.10 below becomes "10010".
    EXPECT_EQ(row->oIOrder()->getPrice(), "10005");

    // The book's row modified as the order book hands it over.
    app.closeAllOpenPopup();
    // The clone keeps the screen's edits away from the book's row, so a change seen in the row
    // later must have come from the broker.
    OrderPtr modification = OrderManager::setModifyOrder(row->oIOrder()->clone(), row->iPendingQty());
    ASSERT_TRUE(submitAndConfirm(openEntry(modification, QStringLiteral("70"), QStringLiteral("100.10"))));
    EXPECT_EQ(openAlerts(), QStringList{QStringLiteral("Modify Order request sent")});
    EXPECT_EQ(finished.last(), QStringLiteral("2"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return broker.orderDesk.requests().size() == 2; }, 5000));
    // The arrival of the request does not mean the desk has applied it, so the new quantity is
    // awaited as well before the books are compared.
    ASSERT_TRUE(QTest::qWaitFor([&] { return broker.orderDesk.orders().first().iQuantity == 70; }, 5000));
    ASSERT_TRUE(booksFollow());
    // The row is looked up again instead of reusing the old pointer, since an update may have
    // replaced it.
    row = book().orderRow(QStringLiteral("GW90001"));
    EXPECT_EQ(row->oIOrder()->getPrice(), "10010");

    app.closeAllOpenPopup();
    ASSERT_TRUE(cancelFromTheBook(row));
    ASSERT_TRUE(QTest::qWaitFor([&] { return broker.orderDesk.requests().size() == 3; }, 5000));
    EXPECT_TRUE(broker.orderDesk.requests().last().contains(QStringLiteral("|22=3|")));
    EXPECT_TRUE(openAlerts().contains(QStringLiteral("Order cancellation request sent")));
    ASSERT_TRUE(booksFollow());
    EXPECT_EQ(book().orderRow(QStringLiteral("GW90001"))->iOrderStatus(), 6);

    // The trade, pushed or not, is listed once however often the download repeats it.
    const User &user = *currentUser();
    const UserInfo &info = user.getUserInfo();
    // The login may already have downloaded trades, so the two requests below are counted from
    // this point.
    const qsizetype iBefore = broker.webRequests(QStringLiteral("-24")).size();
    for (int download = 0; download < 2; ++download)
        book().downloadTradeDetails(user.getUserCode(), user.getQJToken(), info.getQJProfileDBConString(),
                                    info.getQJTransactionDBConString());
    ASSERT_TRUE(QTest::qWaitFor([&] { return broker.webRequests(QStringLiteral("-24")).size() == iBefore + 2; }, 5000));
    // The broker counts a request on arrival, before the application has handled the reply. The
    // pause lets both replies be merged before the trades are counted.
    QTest::qWait(150);
    EXPECT_EQ(book().getTradeList()->count(), 1);
}

INSTANTIATE_TEST_SUITE_P(Modes, OrderScreensInMode,
                         ::testing::Values(Mode{"Lite", C::C_V_MODE_LITE, false},
                                           Mode{"StreamingHttp", C::C_V_MODE_STREAMING, false},
                                           Mode{"StreamingSocket", C::C_V_MODE_STREAMING, true}),
                         [](const ::testing::TestParamInfo<Mode> &info) { return std::string(info.param.name); });

TEST_F(OrderScreensOverLoopback, WithTheTransactionSecondFactorOrderAndCancellationWaitForThePopup)
{
    broker.loginReply.setSecondFactor(QStringLiteral("0|1|0|0|0|0|0|1|2|x"), QStringLiteral("3"));
    ASSERT_TRUE(login({"StreamingSocket", C::C_V_MODE_STREAMING, true}));
    ASSERT_TRUE(currentUser()->is2FATransEnabled());
    // One reply for the order's popup and one for the cancellation's; the count at the end
    // confirms that two were requested.
    broker.queueWebReply(QStringLiteral("-86"), QStringLiteral("TOKEN-1|0|"));
    broker.queueWebReply(QStringLiteral("-86"), QStringLiteral("TOKEN-1|0|"));

    ASSERT_TRUE(submitAndConfirm(openEntry(newOrder(), QStringLiteral("100"), QStringLiteral("100.05"))));
    PopupCB *popup = openSecondFactor();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup, entry->submitter().secondLevelAuthPopup());
    // That nothing was sent cannot be polled for, so the event loop runs for a moment to give a
    // premature request time to show up.
    QTest::qWait(100);
    EXPECT_TRUE(broker.orderDesk.requests().isEmpty()) << "nothing goes before the second factor";
    passSecondFactor(popup);
    ASSERT_TRUE(QTest::qWaitFor([&] { return broker.orderDesk.requests().size() == 1; }, 5000));
    EXPECT_EQ(finished, QStringList{QStringLiteral("1")});
    // The cancellation needs the row under its gateway number, which the book has only after the
    // broker's answer.
    ASSERT_TRUE(booksFollow());

    // Closes the order's popup, so the search below cannot return it in place of the
    // cancellation's.
    app.closeAllOpenPopup();
    ASSERT_TRUE(cancelFromTheBook(book().orderRow(QStringLiteral("GW90001"))));
    PopupCB *cancelPopup = openSecondFactor();
    ASSERT_NE(cancelPopup, nullptr);
    QTest::qWait(100);
    EXPECT_EQ(broker.orderDesk.requests().size(), 1) << "the cancellation waits for the second factor";
    passSecondFactor(cancelPopup);
    ASSERT_TRUE(QTest::qWaitFor([&] { return broker.orderDesk.requests().size() == 2; }, 5000));
    EXPECT_TRUE(broker.orderDesk.requests().last().contains(QStringLiteral("|22=3|")));
    ASSERT_TRUE(booksFollow());
    EXPECT_EQ(broker.webRequests(QStringLiteral("-86")).size(), 2);
}

struct Drop
{
    const char *name;
    // Whether the desk books the order before the connection goes. The application sees the same
    // break in both cases.
    bool bKept;
};

// Parameterized tests are instantiated by fixture class, so this suite and the socket one have
// separate classes although they share the Drop parameter.
class BrokerDropsAfterReadingTheOrder : public OrderScreensOverLoopback, public ::testing::WithParamInterface<Drop>
{
};

TEST_P(BrokerDropsAfterReadingTheOrder, TheBookShowsWhatTheBrokerHolds)
{
    ASSERT_TRUE(login({"StreamingHttp", C::C_V_MODE_STREAMING, false}));
    // The desk drops the connection after reading the order, and books it or not.
    broker.orderDesk.queueWebAnswer({standin::ScriptedReply::dropped(), GetParam().bKept});
    // Taken before the order is sent, so that exactly one further download can be attributed to
    // the lost answer.
    const qsizetype iDownloads = broker.webRequests(QStringLiteral("-23")).size();

    ASSERT_TRUE(submitAndConfirm(openEntry(newOrder(), QStringLiteral("100"), QStringLiteral("100.05"))));
    ASSERT_TRUE(QTest::qWaitFor([&] { return broker.webRequests(QStringLiteral("-23")).size() == iDownloads + 1; }, 5000));
    ASSERT_TRUE(QTest::qWaitFor([&] { return bookAsTheDeskHasIt(); }, 5000));
    // Leaves time for a late reply or a resend, so the checks below cover a settled state and not
    // a passing one.
    QTest::qWait(150);
    EXPECT_TRUE(bookAsTheDeskHasIt());
    EXPECT_EQ(book().getOrderList()->count(), GetParam().bKept ? 1 : 0);
    EXPECT_EQ(broker.orderDesk.requests().size(), 1) << "a dropped order is never sent a second time";
    EXPECT_FALSE(openAlerts().contains(QStringLiteral("Failed to send order request.")))
        << "nothing says refused on a guess";
}

INSTANTIATE_TEST_SUITE_P(Orders, BrokerDropsAfterReadingTheOrder, ::testing::Values(Drop{"Kept", true}, Drop{"Lost", false}),
                         [](const ::testing::TestParamInfo<Drop> &info) { return std::string(info.param.name); });

class BrokerClosesTheSocketAfterReadingTheOrder : public OrderScreensOverLoopback, public ::testing::WithParamInterface<Drop>
{
};

TEST_P(BrokerClosesTheSocketAfterReadingTheOrder, TheResumeBringsTheBookToWhatTheBrokerHolds)
{
    ASSERT_TRUE(login({"StreamingSocket", C::C_V_MODE_STREAMING, true}));
    broker.orderDesk.queueSocketClose(GetParam().bKept);
    ASSERT_TRUE(submitAndConfirm(openEntry(newOrder(), QStringLiteral("100"), QStringLiteral("100.05"))));
    ASSERT_EQ(book().getOrderList()->count(), 1) << "the sent order is entered at once";
    // Remembered before the connection breaks; in the Lost case the row must still have this
    // status after the resume.
    const int iSentStatus = (*book().getOrderList()->at(0))->iOrderStatus();
    ASSERT_TRUE(broker.interactive().waitForDisconnect());
    EXPECT_EQ(broker.orderDesk.requests().size(), 1);

    // What the market watch's resume does: both books downloaded, the socket logged in again.
    User &user = *currentUser();
    // The order matters: the user is marked disconnected, then the download is requested, then the
    // socket is logged in again.
    user.changeSocketToDisconnect();
    const UserInfo &info = user.getUserInfo();
    book().downloadOrderDetails(user.getUserCode(), user.getQJToken(), info.getQJProfileDBConString(),
                                info.getQJTransactionDBConString());
    user.reconnectSocket();
    // Waits for both sides: the user reports the socket as connected, and the desk has nothing
    // held back for it.
    ASSERT_TRUE(QTest::qWaitFor([&] { return user.isIntractivePortConnect() && broker.orderDesk.heldCount() == 0; }, 5000));
    ASSERT_TRUE(QTest::qWaitFor([&] { return broker.webRequests(QStringLiteral("-23")).size() >= 1; }, 5000));
    if (GetParam().bKept) {
        // The row entered on sending has to be matched with the broker's order. A second row for
        // the same order would make the counts differ and fail here.
        ASSERT_TRUE(QTest::qWaitFor([&] { return bookAsTheDeskHasIt(); }, 5000)) << book().getOrderList()->count();
        QTest::qWait(150);
        EXPECT_TRUE(bookAsTheDeskHasIt());
        return;
    }
    // The broker lists nothing: the row stays as sent, neither placed nor refused on a guess.
    QTest::qWait(300);
    EXPECT_TRUE(broker.orderDesk.orders().isEmpty());
    ASSERT_EQ(book().getOrderList()->count(), 1);
    const OrderDetails &row = *book().getOrderList()->at(0)->get();
    EXPECT_EQ(row.iOrderStatus(), iSentStatus);
    EXPECT_TRUE(row.sReason().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Orders, BrokerClosesTheSocketAfterReadingTheOrder,
                         ::testing::Values(Drop{"Kept", true}, Drop{"Lost", false}),
                         [](const ::testing::TestParamInfo<Drop> &info) { return std::string(info.param.name); });

} // namespace
