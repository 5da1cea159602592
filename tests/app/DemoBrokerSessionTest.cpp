/*
 * Takes one demo user from login through a streamed price and a filled buy to logout, with the
 * broker running as a real process. Broker and application meet through a temporary config
 * directory: the fixture names it in TAVIX_CONFIG_DIR and starts the broker, which must report
 * ready before startApplication() builds the program and its window. From then on the test acts on
 * the screens directly and waits on two sources, the application's own state and the broker's
 * printed output. TearDown takes the parts down in dependency order and puts the environment back.
 */
#include <QCoreApplication>
#include <QPointer>
#include <QProcess>
#include <QProcessEnvironment>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QtTest/QTest>
#include <gtest/gtest.h>

#include <memory>

#include "app/TavixMobile.h"
#include "bl/trading/MWRObject.h"
#include "bl/trading/OrderDetails.h"
#include "bl/trading/Scrip.h"
#include "app/ApplicationSessionLink.h"
#include "common/Constants.h"
#include "common/CustomEvent.h"
#include "common/DataManager.h"
#include "common/EventTarget.h"
#include "communication/NetworkMonitor.h"
#include "support/SessionFixture.h"
#include "support/StoreDirectory.h"
#include "ui/components/AlertsCB.h"
#include "app/ApplicationServices.h"
#include "ui/components/ConfirmationAlertsCB.h"
#include "ui/components/ViewStack.h"
#include "ui/login/LoginCB.h"
#include "ui/watchlist/MarketWatchCB.h"
#include "ui/orders/OrderEntryGCB.h"
#include "ui/orders/TradeBookGCB.h"

namespace {

using C = Constants;

// Generous for a sanitized build: two instrumented processes talk over loopback.
constexpr int kWaitMs = 30000;

// The program's own services, except that quitting or opening a page does not leave the test.
class DemoRunServices : public ApplicationServices
{
public:
    void quitApplication() override {}
    bool openUrl(const QUrl &) override { return true; }
};

// The demo broker program as scripts/run starts it: a process of its own that writes the
// application's config.ini (settings page, broker code, reachability probe) and prints its events.
class DemoBrokerProcess
{
public:
    explicit DemoBrokerProcess(const QString &sConfigDir)
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("TAVIX_CONFIG_DIR"), sConfigDir);
        process.setProcessEnvironment(environment);
        process.setProcessChannelMode(QProcess::MergedChannels);
        // The lambda keeps this, so the object must stay at one address while the process lives;
        // the fixture holds it by unique_ptr. Output is gathered while an event loop runs, as in
        // the qWaitFor calls below.
        QObject::connect(&process, &QProcess::readyRead, [this] { sOutput += QString::fromUtf8(process.readAll()); });
        process.start(QStringLiteral(TAVIX_DEMO_BROKER),
                      {QStringLiteral("--config-dir"), sConfigDir, QStringLiteral("--quote-rate"), QStringLiteral("10"),
                       QStringLiteral("--fill-delay"), QStringLiteral("200"), QStringLiteral("--news-every"),
                       QStringLiteral("0"), QStringLiteral("--seed"), QStringLiteral("38")});
    }
    ~DemoBrokerProcess()
    {
        // A failed test can leave the broker running. Ending it here, with sOutput not yet
        // destroyed, matters because output that arrives during the wait still goes through the
        // lambda of the constructor.
        if (process.state() != QProcess::NotRunning) {
            process.kill();
            process.waitForFinished(5000);
        }
    }

    bool waitForReady() { return waitForLine(QStringLiteral("Ready.")); }
    bool waitForLine(const QString &sText)
    {
        // Searches all output since the start, so a text printed before the call succeeds at once,
        // and a second printing of the same text cannot be told from the first.
        return QTest::qWaitFor([&] { return sOutput.contains(sText); }, kWaitMs);
    }
    // SIGTERM, as the run script's end sends it; true once the broker has ended by itself.
    bool stop()
    {
        process.terminate();
        if (!QTest::qWaitFor([&] { return process.state() == QProcess::NotRunning; }, kWaitMs))
            return false;
        // Picks up what the last readyRead may not have delivered, so the closing line is in
        // sOutput for the caller.
        sOutput += QString::fromUtf8(process.readAll());
        // False when the process crashed or was ended by a signal it did not handle. A nonzero
        // exit code still counts as a normal exit, so the test checks the code separately.
        return process.exitStatus() == QProcess::NormalExit;
    }

    QProcess process;
    QString sOutput;
};

class DemoBrokerSession : public ::testing::Test
{
protected:
    void SetUp() override
    {
        standin::resetLoginGlobals();
        previousConfigDir = qgetenv("TAVIX_CONFIG_DIR");
        qputenv("TAVIX_CONFIG_DIR", configDir.path().toUtf8());
        broker = std::make_unique<DemoBrokerProcess>(configDir.path());
    }
    void TearDown() override
    {
        if (app)
            app->closeAllOpenPopup();
        if (window)
            window->close();
        // The engine owns the window and the QML screens, so it goes while the application they
        // work on still exists. The monitor then stops before the broker it probes is gone.
        engine.reset();
        app.reset();
        NetworkMonitor::stop();
        broker.reset();
        DataManager::Clear();
        if (previousConfigDir.isEmpty())
            qunsetenv("TAVIX_CONFIG_DIR");
        else
            qputenv("TAVIX_CONFIG_DIR", previousConfigDir);
        // No event loop runs between tests, so objects given to deleteLater() would otherwise live
        // on into the next one.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // The application as main() starts it, with its window.
    ::testing::AssertionResult startApplication()
    {
        app = std::make_unique<TavixMobile>(services);
        engine = std::make_unique<QQmlApplicationEngine>();
        engine->addImportPath(QStringLiteral("qrc:/"));
        engine->load(QUrl(QStringLiteral("qrc:/Tavix/Main.qml")));
        if (engine->rootObjects().size() != 1)
            return ::testing::AssertionFailure() << "no window";
        window = qobject_cast<QQuickWindow *>(engine->rootObjects().first());
        return window ? ::testing::AssertionSuccess() : ::testing::AssertionFailure() << "no window";
    }
    // Gives null when another screen is on top, so the tests use it both to ask which screen is
    // shown and to reach it. Needs startApplication() first.
    template <class Screen>
    Screen *activeScreen() const
    {
        return qobject_cast<Screen *>(app->viewStack()->activeView());
    }
    User *currentUser() const { return ApplicationSessionLink::instance().currentUser(); }
    MWRObject &row(MarketWatchCB &screen, int i) { return **screen.feed()->rows()->at(i); }
    void answerYes()
    {
        // A failed ASSERT leaves this helper alone, not the test that called it; callers wrap the
        // call in ASSERT_NO_FATAL_FAILURE to stop as well.
        ConfirmationAlertsCB *question = app->lastConfirmation();
        ASSERT_TRUE(question && question->isOpen()) << "no question open";
        question->yesClicked();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    standin::StoreDirectory stores;
    QTemporaryDir configDir;
    QByteArray previousConfigDir;
    std::unique_ptr<DemoBrokerProcess> broker;
    DemoRunServices services;
    std::unique_ptr<TavixMobile> app;
    std::unique_ptr<QQmlApplicationEngine> engine;
    // The engine owns the window; the QPointer turns null by itself when the engine deletes it.
    QPointer<QQuickWindow> window;
};

TEST_F(DemoBrokerSession, LoginStreamedQuotesABuyFilledIntoTheTradeBookAndLogout)
{
    ASSERT_TRUE(broker->waitForReady()) << broker->sOutput.toStdString();
    EXPECT_TRUE(broker->sOutput.contains(QStringLiteral("demo user id        DEMO1")));
    EXPECT_TRUE(broker->sOutput.contains(QStringLiteral("demo password       demo123")));
    ASSERT_TRUE(startApplication());

    // The login screen downloads the settings from the configured page of the demo broker; the
    // monitor probes the broker and finds the network.
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return activeScreen<LoginCB>() && app->bInitApp && app->bAutoSettingsDownloaded; }, kWaitMs))
        << broker->sOutput.toStdString();
    ASSERT_TRUE(QTest::qWaitFor([] { return NetworkMonitor::isAvailable(); }, kWaitMs));
    EXPECT_TRUE(broker->sOutput.contains(QStringLiteral("settings sent for broker code 1000")));
    // Fields 0 to 2 between the slashes are the scheme, the empty part inside the double slash,
    // and the host with its port, so the page paths take no part in the comparison.
    EXPECT_EQ(C::C_S_WEBSERVER_URL.section(u'/', 0, 2), C::C_S_BROKER_URL.section(u'/', 0, 2))
        << "the web server is the demo broker's";

    // A wrong password is refused; the demo user logs in streaming.
    LoginCB *login = activeScreen<LoginCB>();
    // Lower case here, while the broker knows the user as DEMO1 and names it so at logout.
    login->setLoginText(QStringLiteral("demo1"));
    login->setPasswordText(QStringLiteral("wrong12"));
    login->setStreaming(true);
    login->btnLogin_clickHandler();
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return app->lastAlert() && app->lastAlert()->isOpen() && app->lastAlert()->message().contains("Invalid"); },
        kWaitMs));
    EXPECT_EQ(app->lastAlert()->message(), QStringLiteral("Invalid user id or password."));
    app->closeAllOpenPopup();
    login->setPasswordText(QStringLiteral("demo123"));
    login->btnLogin_clickHandler();
    ASSERT_TRUE(QTest::qWaitFor([&] { return activeScreen<MarketWatchCB>() != nullptr; }, kWaitMs))
        << broker->sOutput.toStdString();
    EXPECT_TRUE(currentUser()->isIntractivePortConnect());
    EXPECT_TRUE(currentUser()->isBroadcastPortConnect());
    MarketWatchCB &screen = *activeScreen<MarketWatchCB>();

    // The demo watch list streams: its first row's price moves tick after tick.
    ASSERT_TRUE(QTest::qWaitFor([&] { return screen.feed()->rows()->count() == 6; }, kWaitMs));
    EXPECT_EQ(row(screen, 0).oScrip()->getSymbol(), QStringLiteral("RELIANCE"));
    // An empty price and 0.00 both mean no quote yet. If 0.00 passed as the first price, the
    // change to the first real quote would look like a moving price after a single tick.
    const auto quoted = [&] { return !row(screen, 0).sLTP().isEmpty() && row(screen, 0).sLTP() != QStringLiteral("0.00"); };
    ASSERT_TRUE(QTest::qWaitFor(quoted, kWaitMs));
    const QString sFirstPrice = row(screen, 0).sLTP();
    ASSERT_TRUE(QTest::qWaitFor([&] { return row(screen, 0).sLTP() != sFirstPrice; }, kWaitMs))
        << "the price stays at " << sFirstPrice.toStdString();
    app->closeAllOpenPopup();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    // Buy from the row opens order entry; the submitted order fills at the broker after its delay.
    CustomEvent buy(CustomEvent::NEW_ORDER);
    buy.oData = QVariant::fromValue<QObject *>(row(screen, 0).oScrip().get());
    buy.oSource = C::C_S_ORDER_BUY_TEXT;
    // A buy meets the price at which others sell, so the row's sell price goes along with the
    // event.
    buy.oAdditionalData = row(screen, 0).sSellPrice();
    EventTarget::dispatchEvent(screen.property("lstScrips").value<QQuickItem *>(), buy);
    // The screen loads once its host has handed it everything, in a queued call.
    QCoreApplication::sendPostedEvents();
    // The plain call above can leave deferred deletions queued, so they are asked for by type;
    // findChild() below then cannot pick up an object that is waiting to be deleted.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    OrderEntryGCB *entry = screen.findChild<OrderEntryGCB *>();
    ASSERT_NE(entry, nullptr) << "order entry in the detail pane";
    ASSERT_TRUE(QTest::qWaitFor([&] { return !entry->txtPrice->text().isEmpty(); }, kWaitMs));
    entry->txtQty->setText(QStringLiteral("5"));
    entry->btnSubmit_clickHandler();
    ASSERT_NO_FATAL_FAILURE(answerYes());
    ASSERT_TRUE(broker->waitForLine(QStringLiteral("BUY 5 RELIANCE"))) << broker->sOutput.toStdString();
    ASSERT_TRUE(broker->waitForLine(QStringLiteral("filled: 5 RELIANCE"))) << broker->sOutput.toStdString();
    // The broker prints a fill before the application need have handled it, so the trade list gets
    // a wait of its own.
    ASSERT_TRUE(QTest::qWaitFor([&] { return app->oOrderList && app->oOrderList->getTradeList()->count() == 1; }, kWaitMs));
    app->closeAllOpenPopup();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    // The books pane, turned to the trade book, lists the trade.
    screen.btnOrderBook_clickHandler();
    ASSERT_TRUE(QTest::qWaitFor([&] { return screen.paneIndex() == MarketWatchCB::BookPane; }, kWaitMs));
    // The pane may come up on either book; toggling without asking could turn it away from the
    // trade book.
    if (!screen.tradeBookShown())
        screen.toggleShownBook();
    TradeBookGCB *tradeBook = screen.findChild<TradeBookGCB *>();
    ASSERT_NE(tradeBook, nullptr);
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return tradeBook->isOrderListVisible() && tradeBook->orders()->count() == 1; }, kWaitMs));
    const OrderDetails &trade = **tradeBook->orders()->at(0);
    EXPECT_EQ(trade.oIOrder()->getScripDetails()->getSymbol(), QStringLiteral("RELIANCE"));
    EXPECT_EQ(trade.oIOrder()->getOrderSide(), QStringLiteral("BUY"));
    EXPECT_EQ(trade.iTradedQty(), 5);
    EXPECT_FALSE(trade.sTradeNo().isEmpty());
    ASSERT_TRUE(app->oOrderList->orderRow(QStringLiteral("GW90001")));
    EXPECT_EQ(app->oOrderList->orderRow(QStringLiteral("GW90001"))->iPendingQty(), 0);

    // Logout from the menu: the broker hears it and the login screen comes back.
    screen.btnLogout_clickHandler();
    ASSERT_NO_FATAL_FAILURE(answerYes());
    ASSERT_TRUE(QTest::qWaitFor([&] { return activeScreen<LoginCB>() != nullptr && !currentUser(); }, kWaitMs));
    ASSERT_TRUE(broker->waitForLine(QStringLiteral("logout DEMO1"))) << broker->sOutput.toStdString();

    // Both stop: the broker on SIGTERM, by itself and cleanly.
    window->close();
    // Stopped here rather than left to TearDown, whose kill would give no exit code of the
    // broker's own to check.
    ASSERT_TRUE(broker->stop()) << broker->sOutput.toStdString();
    EXPECT_EQ(broker->process.exitCode(), 0) << broker->sOutput.toStdString();
    EXPECT_TRUE(broker->sOutput.contains(QStringLiteral("Demo broker stopped.")));
}

} // namespace
