/*
 * Runs a market-watch screen through a session against a broker on loopback: login, activation by
 * the view stack, background and return, network loss, refresh and logout. Results are read from
 * the requests the broker received, the popups shown and the message subscriptions. Two kinds of
 * time are in play: clock.advance() moves the fake clock that the timers use, while
 * QTest::qWaitFor() waits in real time for traffic. MarketWatchSession can hold back the probe a
 * resumed screen sends, so that a test answers it by hand. MarketWatchRows builds on it with real
 * probes and a filled watch list, and runs its tests in streaming and in lite mode.
 */
#include <QSignalSpy>
#include <QtTest/QTest>
#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <memory>

#include "common/CustomEvent.h"
#include "communication/Communicator.h"
#include "communication/NetworkMonitor.h"
#include "support/BrokerScreenFixture.h"
#include "support/LoginScreenStandIn.h"
#include "support/MarketWatchBrokerScript.h"
#include "ui/components/ConfirmationAlertsCB.h"
#include "ui/components/PopupCB.h"
#include "ui/components/ViewStack.h"
#include "bl/trading/MWRObject.h"
#include "bl/trading/Scrip.h"
#include "ui/watchlist/MarketWatchCB.h"
#include "ui/components/AlertsCB.h"
#include "ui/watchlist/MarketWatchConnection.h"
#include "ui/watchlist/MarketWatchWebRequests.h"

namespace {

using C = Constants;

// A notices popup that only counts its openings.
class CountedPopup : public PopupCB
{
public:
    // Counts in the constructor, so an opening shows up as one call of the registered factory. The
    // counter is a reference and has to outlive the popup.
    explicit CountedPopup(int &count) { ++count; }
};

// The market-watch screen of a session against the broker on loopback, activated by the view
// stack as after the login; timers run on the fake clock.
class MarketWatchSession : public standin::BrokerScreenTest
{
protected:
    void SetUp() override
    {
        // The base set-up comes first because the lines below adjust its broker and application,
        // and both changes must be in place before a test logs in.
        BrokerScreenTest::SetUp();
        broker.loginReply.withoutSecondFactor();
        app.registerPopupForm(QStringLiteral("AddendumsNoticePopup"), [this] { return new CountedPopup(iNoticePopups); });
    }
    void TearDown() override
    {
        // The view stack was given a plain pointer to the screen, so it is told to let go before
        // the screen is destroyed. The base, with the application and the broker, comes last.
        app.viewStack()->setActiveView(nullptr);
        screen.reset();
        BrokerScreenTest::TearDown();
    }

    void login(bool bStreaming)
    {
        standin::LoginScreenStandIn listener;
        // The pointer isn't kept here; the user is found again through currentUser().
        new User(QStringLiteral("U1"), QStringLiteral("secret"), QString(), QStringLiteral("G1"), QString(),
                 bStreaming ? C::C_V_MODE_STREAMING : C::C_V_MODE_LITE,
                 bStreaming ? C::C_S_LOGIN_HALVO_MOBILE_STREAMING : C::C_S_LOGIN_HALVO_MOBILE_REFRESH, true);
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                const User *user = currentUser();
                // A lite session is ready once the logon succeeded. A streaming one also needs
                // both sockets, otherwise a test could take its baseline counts while the login is
                // still sending.
                return user && user->isLogonSuccess() &&
                       (!bStreaming || (user->isIntractivePortConnect() && user->isBroadcastPortConnect()));
            },
            5000));
    }
    // The screen as the view stack shows it after the login: created, then activated.
    MarketWatchCB &openScreen(bool bAnswerProbesByHand = true)
    {
        screen = std::make_unique<MarketWatchCB>();
        screen->setProperty("lstScrips", QVariant::fromValue<QQuickItem *>(&list));
        if (bAnswerProbesByHand) {
            // Replaces the sending of the probe: both callbacks are stored and nothing reaches the
            // broker until a test calls one of them. With false the real request goes out, and the
            // broker sees it under code -19. This has to be set before the activation below.
            screen->webRequests().periodicities = [this](auto onResult, auto onFailure) {
                probes.push_back({std::move(onResult), std::move(onFailure)});
            };
        }
        // The screen is also the context object, so the connection ends with it.
        QObject::connect(screen.get(), &MarketWatchCB::feedRequested, screen.get(),
                         [this](const QString &sOperation) { feedCalls.append(sOperation); });
        screen->onCreationComplete();
        // This is the first activation. It sends no probe; only later ones do.
        app.viewStack()->setActiveView(screen.get());
        return *screen;
    }
    MarketWatchCB &loggedInScreen(bool bStreaming)
    {
        login(bStreaming);
        MarketWatchCB &shown = openScreen();
        // The first activation shows the login message even when it is empty. Closing it here lets
        // tests count popups from zero.
        closeAllPopups();
        return shown;
    }
    void resume()
    {
        // The pair makes a second activation of the same screen, which is the kind that sends a
        // probe.
        app.viewStack()->moveToBackground();
        app.viewStack()->returnToForeground();
    }
    void pressOk()
    {
        if (AlertsCB *alert = app.lastAlert())
            alert->okClicked();
        // Lets a deferred deletion of the alert take place before the caller looks at popups
        // again.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    void logOutAndDrop()
    {
        app.sendLogoutRequest();
        screen.reset();
        // The stored callbacks came from the screen that has just been destroyed, so they must not
        // be called any more.
        probes.clear();
        closeAllPopups();
    }
    void closeAllPopups()
    {
        app.closeAllOpenPopup();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    ConfirmationAlertsCB *openConfirmation() const
    {
        ConfirmationAlertsCB *confirm = app.lastConfirmation();
        // The application may still return a confirmation that has been closed, so only an open
        // one counts as a prompt.
        return confirm && confirm->isOpen() ? confirm : nullptr;
    }
    void raiseOnApplication(const QString &sType)
    {
        // Network events are raised on the application, not on the screen, which has to be
        // listening there.
        CustomEvent event(sType);
        app.dispatchEvent(event);
    }
    int socketRequests(standin::FrameSocketStandIn &server, const QString &sCode)
    {
        return int(standin::SessionBroker::socketRequests(server, sCode).size());
    }
    qsizetype starts() const
    {
        // Operation 1 is a start; touchlinesSince() labels every other operation as a stop.
        return std::count_if(broker.touchlineSubscriptions.cbegin(), broker.touchlineSubscriptions.cend(),
                             [](const auto &subscription) { return subscription.iOperation == 1; });
    }
    // Both parts are needed: the user is gone and the view stack has moved to the login.
    bool loggedOut() const { return !currentUser() && app.viewStack()->activeViewName() == QStringLiteral("Login"); }

    struct Probe
    {
        MarketWatchWebRequests::ResultCallback onResult;
        MarketWatchWebRequests::FailureCallback onFailure;
    };
    // Appending to a deque leaves references to its elements valid, so a probe added while a
    // stored callback is running does not move that callback.
    std::deque<Probe> probes;
    QStringList feedCalls;
    int iNoticePopups = 0;
    QQuickItem list;
    // Declared last and so destroyed first among the members, because the lambdas installed on it
    // write to the probes and the feed calls above.
    std::unique_ptr<MarketWatchCB> screen;
};

TEST_F(MarketWatchSession, FirstActivationStartsKeepAliveAndShowsTheLoginMessageWhoseOkOpensTheNotices)
{
    C::KeepAliveTimer = 200;
    // Blanks the welcome text in the broker's reply, which makes the login message empty.
    broker.loginReply.status.replace(QStringLiteral("|19=Welcome|"), QStringLiteral("|19=|"));
    login(true);
    C::C_V_USER_NOTICE_COUNT = 1;
    // Taken before the screen opens, so the next keep-alive counted is the one sent by the
    // activation.
    const int iKeepAlives = socketRequests(broker.interactive(), QStringLiteral("1000"));
    MarketWatchCB &shown = openScreen();
    // An empty string is the text of a popup that is there; with nothing shown the check would
    // read "(none)".
    EXPECT_EQ(shownMessage(), QString()) << "an empty login message still shows its popup";
    EXPECT_EQ(shown.noProfileText(), QStringLiteral("No Profiles Found"));
    EXPECT_EQ(shown.feed()->selectedProfileId(), QStringLiteral("P1")) << "the default profile";
    EXPECT_TRUE(shown.connection().isReconnectCheckArmed());
    EXPECT_FALSE(shown.btnRefreshVisible()) << "no refresh in streaming mode";
    EXPECT_TRUE(probes.empty()) << "the first activation sends no probe";
    // The first keep-alive arrives without any advance of the fake clock, so it is sent at once.
    // The second needs the 200 ms advanced below.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return socketRequests(broker.interactive(), QStringLiteral("1000")) == iKeepAlives + 1; }, 3000));
    clock.advance(200);
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return socketRequests(broker.interactive(), QStringLiteral("1000")) == iKeepAlives + 2; }, 3000));

    EXPECT_EQ(iNoticePopups, 0);
    // The notices hang on the OK of the login message, hence a count of 0 before it and 1 after
    // it.
    pressOk();
    EXPECT_EQ(iNoticePopups, 1);
}

TEST_F(MarketWatchSession, AnyProbeReplyButTheSessionCodesCountsAsAnAnswer)
{
    for (const QString &sReply :
         {QStringLiteral("1$Daily|2$Weekly|"), QString(), QStringLiteral("404"), QStringLiteral("-102")}) {
        SCOPED_TRACE(sReply.toStdString());
        // Only the first pass logs in. The later ones resume the same screen, which works because
        // none of these replies ends the session.
        if (!screen)
            loggedInScreen(false);
        // Any value but 0 would do; it lets the check below see that an answer resets the count.
        app.iNoOfAttempts = 2;
        resume();
        ASSERT_EQ(probes.size(), 1u);
        // The login has already asked for the books, so the repeated download is measured against
        // this count.
        const qsizetype iOrderDownloads = broker.webRequests(QStringLiteral("-23")).size();
        probes.front().onResult(sReply);
        probes.clear();
        EXPECT_TRUE(screen->connection().isResumeConnected());
        EXPECT_FALSE(screen->connection().isProbeTimerRunning());
        EXPECT_EQ(app.iNoOfAttempts, 0);
        EXPECT_EQ(app.openPopupCount(), 0);
        // Without network ("-102") the downloads are answered locally and reach no server.
        EXPECT_TRUE(sReply == QStringLiteral("-102") || QTest::qWaitFor(
                                                            [&] {
                                                                return broker.webRequests(QStringLiteral("-23")).size() ==
                                                                           iOrderDownloads + 1 &&
                                                                       !broker.webRequests(QStringLiteral("-24")).isEmpty();
                                                            },
                                                            3000))
            << "the books are downloaded again";
        // 6,000 ms is well past the 2,000 ms of a resend, so a timer still running would show
        // itself as a popup.
        clock.advance(MarketWatchConnection::ProbeRetryMs * 3);
        EXPECT_EQ(app.openPopupCount(), 0) << "nothing more after the answer";
    }
}

// The two codes differ in their message: "-101" reports a failure at the server and "-100" an
// expired session. In both cases the user is gone afterwards.
TEST_F(MarketWatchSession, TheSessionCodesEndTheSession)
{
    loggedInScreen(false);
    resume();
    ASSERT_EQ(probes.size(), 1u);
    probes.front().onResult(QStringLiteral("-101"));
    EXPECT_EQ(shownMessage(), C::MsgFailedAtServer);
    EXPECT_TRUE(loggedOut());
    EXPECT_TRUE(QTest::qWaitFor([&] { return !broker.webRequests(QStringLiteral("108")).isEmpty(); }, 3000));

    probes.clear();
    closeAllPopups();
    // The first code has ended the session, so the second needs a fresh login and a new screen.
    loggedInScreen(false);
    resume();
    ASSERT_EQ(probes.size(), 1u);
    probes.front().onResult(QStringLiteral("-100"));
    EXPECT_EQ(shownMessage(), C::MsgSessionExpired);
    EXPECT_FALSE(currentUser());
    // One popup is already open, so the count must stay at 1. A second would mean that the probe's
    // timer had survived the answer.
    clock.advance(MarketWatchConnection::ProbeRetryMs * 2);
    EXPECT_EQ(app.openPopupCount(), 1) << "the probe's timer went with the answer";
}

// The timeline starts at the failure of the first probe. The resend goes out at 2,000 ms; if it
// fails the session ends at once, and if it stays silent the session ends another 2,000 ms later,
// at 4,000 ms.
TEST_F(MarketWatchSession, AFailedProbeIsSentOnceMoreThenGivenUp)
{
    enum class Resend
    {
        Answered,
        Fails,
        Silent
    };
    struct Case
    {
        const char *name;
        Resend resend;
        // Counted from the resend, not from the first failure. 0 means that giving up needs no
        // further time.
        int iGiveUpAfterMs; // -1: no give-up
    };
    const Case cases[] = {
        {"failed, resend answered", Resend::Answered, -1},
        {"failed, resend fails", Resend::Fails, 0},
        {"failed, resend silent", Resend::Silent, MarketWatchConnection::ProbeRetryMs},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        loggedInScreen(false);
        resume();
        ASSERT_EQ(probes.size(), 1u);
        // The failure shows nothing to the user yet; it only starts the wait for the resend.
        probes.front().onFailure();
        EXPECT_EQ(app.openPopupCount(), 0);
        // One step short of the limit and then one more millisecond: this pins the resend to
        // exactly 2,000 ms.
        clock.advance(MarketWatchConnection::ProbeRetryMs - 1);
        EXPECT_EQ(probes.size(), 1u);
        clock.advance(1);
        ASSERT_EQ(probes.size(), 2u) << "sent once more 2,000 ms later";
        switch (c.resend) {
        case Resend::Answered:
            probes.back().onResult(QStringLiteral("1$Daily|"));
            break;
        case Resend::Fails:
            probes.back().onFailure();
            break;
        case Resend::Silent:
            break;
        }
        if (c.iGiveUpAfterMs > 0) {
            clock.advance(c.iGiveUpAfterMs - 1);
            EXPECT_EQ(app.openPopupCount(), 0);
            clock.advance(1);
        }
        if (c.iGiveUpAfterMs < 0) {
            EXPECT_TRUE(screen->connection().isResumeConnected());
            EXPECT_EQ(app.openPopupCount(), 0);
            // The first probe's callback is still at hand and now brings a code that would
            // normally end the session. It must have no effect, because the resend has already
            // been answered.
            probes.front().onResult(QStringLiteral("-101"));
            EXPECT_EQ(app.openPopupCount(), 0) << "a second answer is ignored";
            EXPECT_TRUE(currentUser());
            logOutAndDrop();
            continue;
        }
        EXPECT_EQ(shownMessage(), QStringLiteral("Connection broken. Kindly re-login"));
        EXPECT_EQ(app.openPopupCount(), 1);
        EXPECT_TRUE(loggedOut());
        clock.advance(MarketWatchConnection::ProbeRetryMs * 3);
        // A late failure of the first probe after giving up must neither start another round nor
        // show another popup.
        probes.front().onFailure();
        EXPECT_EQ(app.openPopupCount(), 1) << "no further popups";
        // The next case logs in afresh, so the old screen and its callbacks have to go first.
        logOutAndDrop();
    }
}

TEST_F(MarketWatchSession, ASlowFirstProbeIsWaitedForAndItsWaitStartsAtAFailure)
{
    // A server that takes over 4 s to answer: the first request has no limit of its own.
    loggedInScreen(false);
    resume();
    ASSERT_EQ(probes.size(), 1u);
    EXPECT_FALSE(screen->connection().isProbeTimerRunning()) << "no wait before a failure";
    // 6,000 ms without an answer or a failure: the request is simply pending, and no timer is
    // running that could resend it or end the session.
    clock.advance(MarketWatchConnection::ProbeRetryMs * 3);
    EXPECT_EQ(probes.size(), 1u) << "nothing sent again";
    EXPECT_EQ(app.openPopupCount(), 0);
    EXPECT_TRUE(currentUser());
    probes.front().onResult(QStringLiteral("1$Daily|"));
    EXPECT_TRUE(screen->connection().isResumeConnected());
    EXPECT_EQ(app.openPopupCount(), 0);
    EXPECT_TRUE(currentUser());

    // Its failure, however late, starts the 2,000 ms wait.
    probes.clear();
    resume();
    ASSERT_EQ(probes.size(), 1u);
    // 10,000 ms pass before the failure, so the resend is due at 12,000 ms. A wait counted from
    // the sending would have run out long before.
    clock.advance(MarketWatchConnection::ProbeRetryMs * 5);
    probes.front().onFailure();
    EXPECT_TRUE(screen->connection().isProbeTimerRunning());
    clock.advance(MarketWatchConnection::ProbeRetryMs - 1);
    EXPECT_EQ(probes.size(), 1u);
    clock.advance(1);
    EXPECT_EQ(probes.size(), 2u) << "sent once more 2,000 ms after the failure";
    probes.back().onResult(QStringLiteral("1$Daily|"));
    EXPECT_TRUE(screen->connection().isResumeConnected());
    EXPECT_EQ(app.openPopupCount(), 0);
}

TEST_F(MarketWatchSession, ThreeLossesPromptRetryThenTheFourthOffersOnlyCloseWhichSendsNoLogout)
{
    MarketWatchCB &shown = loggedInScreen(false);
    // Each loss raises the count by one, and the prompt offers a retry for counts 1 to 3.
    for (int i = 1; i <= 3; ++i) {
        SCOPED_TRACE(i);
        raiseOnApplication(CustomEvent::NETWORK_NOT_AVAILABLE);
        ConfirmationAlertsCB *prompt = openConfirmation();
        ASSERT_NE(prompt, nullptr);
        EXPECT_EQ(prompt->message(), QStringLiteral("Connection Failed"));
        EXPECT_EQ(prompt->yesCaption(), QStringLiteral("Retry"));
        EXPECT_EQ(prompt->noCaption(), QStringLiteral("Close"));
        EXPECT_EQ(app.iNoOfAttempts, i);
        EXPECT_FALSE(shown.connection().isReconnectStarted());
        // Choosing Retry does not reset the count, so the next pass expects i + 1.
        prompt->yesClicked();
        closeAllPopups();
    }
    // The fourth loss brings a plain alert in place of the confirmation, so Close is the only
    // choice left.
    raiseOnApplication(CustomEvent::NETWORK_NOT_AVAILABLE);
    EXPECT_EQ(openConfirmation(), nullptr);
    EXPECT_EQ(shownMessage(), QStringLiteral("Unable to Connect, please try Logging in after sometime"));
    EXPECT_EQ(app.lastAlert()->okCaption(), QStringLiteral("Close"));
    pressOk();
    EXPECT_TRUE(loggedOut());
    // That a request is missing can only be checked after some real time in which it could have
    // arrived.
    QTest::qWait(50);
    EXPECT_TRUE(broker.webRequests(QStringLiteral("108")).isEmpty());
}

TEST_F(MarketWatchSession, CloseOnTheConnectionPromptReturnsToTheLoginWithoutALogout)
{
    loggedInScreen(false);
    raiseOnApplication(CustomEvent::NETWORK_NOT_AVAILABLE);
    ASSERT_NE(openConfirmation(), nullptr);
    // Close ends the session on this side only: the login view returns, but the broker gets no
    // logout under code 108.
    openConfirmation()->noClicked();
    EXPECT_TRUE(loggedOut());
    EXPECT_EQ(app.iNoOfAttempts, C::C_V_NO_OF_ATTEMPTS);
    QTest::qWait(50);
    EXPECT_TRUE(broker.webRequests(QStringLiteral("108")).isEmpty());
}

TEST_F(MarketWatchSession, WithoutAttemptCountingALossOnlySaysConnectionLost)
{
    // This switch is static and shared with later tests, so it is put back at the end. The checks
    // in between are EXPECTs, which don't leave the test early and skip that step.
    C::IS_NO_OF_ATTEMPTS_ENABLE = false;
    loggedInScreen(false);
    raiseOnApplication(CustomEvent::NETWORK_NOT_AVAILABLE);
    EXPECT_EQ(shownMessage(), QStringLiteral("Connection lost."));
    pressOk();
    EXPECT_TRUE(currentUser());
    C::IS_NO_OF_ATTEMPTS_ENABLE = true;
}

TEST_F(MarketWatchSession, TheNetworksReturnResumesUnlessAnActivationIsUnderWay)
{
    MarketWatchCB &shown = loggedInScreen(false);
    raiseOnApplication(CustomEvent::NETWORK_NOT_AVAILABLE);
    closeAllPopups();
    raiseOnApplication(CustomEvent::NETWORK_AVAILABLE);
    EXPECT_EQ(shownMessage(), QStringLiteral("Connection available. Re-establishing connection."));
    // The return of the network takes the same path as a return from the background, hence one
    // probe although the view stack was not touched.
    EXPECT_EQ(probes.size(), 1u) << "the activation path, a later one, probes";
    EXPECT_TRUE(shown.connection().isReconnectStarted());

    closeAllPopups();
    raiseOnApplication(CustomEvent::NETWORK_NOT_AVAILABLE); // listened for again after the return
    closeAllPopups();
    EXPECT_FALSE(shown.connection().isReconnectStarted());
    // Called directly to put an activation under way without the view stack, the state in which
    // the network's return must be ignored.
    shown.onActivateComplete(false);
    ASSERT_TRUE(shown.connection().isReconnectStarted());
    // Read after the activation, so a probe sent by it is not mistaken for one caused by the event
    // below.
    const std::size_t iProbes = probes.size();
    raiseOnApplication(CustomEvent::NETWORK_AVAILABLE);
    EXPECT_EQ(app.openPopupCount(), 0) << "nothing while an activation is under way";
    EXPECT_EQ(probes.size(), iProbes);
}

TEST_F(MarketWatchSession, TheReconnectCheckResendsTheTouchlineOnceAndReactivatesWithoutNetwork)
{
    // One profile with one instrument makes the activation send exactly one start, the baseline
    // for the resend.
    broker.loginReply.profiles = {QStringLiteral("61=2|83=P1|84=Main|36=1|1=1$7=22")};
    MarketWatchCB &shown = loggedInScreen(true);
    ASSERT_TRUE(QTest::qWaitFor([&] { return starts() == 1; }, 3000)) << "the default profile's touchline";
    // The check is armed when the activation completes, and the start's first quotes are in,
    // before the count is set: on a loaded machine either can come late.
    ASSERT_TRUE(QTest::qWaitFor([&] { return shown.connection().isReconnectCheckArmed(); }, 3000));
    // The check resends when fewer than two touchline replies have come in, and 1 is the highest
    // count that still does so.
    app.dataReceived = 1;
    clock.advance(MarketWatchConnection::ReconnectCheckMs - 1);
    // Gives a start sent too early the real time it needs to reach the broker.
    QTest::qWait(30);
    EXPECT_EQ(starts(), 1);
    // A late activation on a loaded machine re-arms the check; time goes on until it fires, the
    // count held below two replies.
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            if (starts() == 2)
                return true;
            // The broker's own quotes may raise the count to 2 while the loop waits, and the check
            // would then send nothing. Holding it at 1 or below keeps the condition true until the
            // timer fires.
            app.dataReceived = std::min(app.dataReceived, 1);
            clock.advance(1);
            return false;
        },
        5000))
        << "fewer than two replies: sent once more";
    EXPECT_EQ(broker.touchlineSubscriptions.last().sTokenList, QStringLiteral("1=1$7=22"));
    EXPECT_FALSE(shown.connection().isReconnectCheckArmed());
    EXPECT_TRUE(probes.empty()) << "the network is there: no new activation";

    // Without network and with no activation under way, the activation path runs again; the
    // one attempt of this activation is spent, so no new check is armed.
    shown.processMessage(QStringLiteral("64=222|7=1"));
    ASSERT_FALSE(shown.connection().isReconnectStarted());
    // Without the fixture's probe the monitor reports no network, which the assertion below
    // confirms before reConnect() is tried.
    probe.reset();
    NetworkMonitor::setMonitor();
    ASSERT_FALSE(NetworkMonitor::isAvailable());
    shown.reConnect();
    EXPECT_EQ(probes.size(), 1u);
    EXPECT_FALSE(shown.connection().isReconnectCheckArmed());
}

TEST_F(MarketWatchSession, LogoutSendsTheLogoffRequestAndNoSendsNothing)
{
    MarketWatchCB &shown = loggedInScreen(false);
    shown.btnLogout_clickHandler();
    ASSERT_NE(openConfirmation(), nullptr);
    // No only closes the question; the user must still be there and the same button must be able
    // to ask again.
    openConfirmation()->noClicked();
    EXPECT_FALSE(shown.confirmerOpen());
    EXPECT_TRUE(currentUser());

    shown.btnLogout_clickHandler();
    openConfirmation()->yesClicked();
    EXPECT_TRUE(loggedOut());
    ASSERT_TRUE(QTest::qWaitFor([&] { return broker.webRequests(QStringLiteral("108")).size() == 1; }, 3000));
    EXPECT_TRUE(broker.webRequests(QStringLiteral("108")).first().contains(QStringLiteral("67=U1")));
    // The fixture still owns the screen, so the reference stays valid after the logout: the screen
    // is deactivated, not destroyed.
    EXPECT_FALSE(DataManager::isSubscribed(shown.feed(), QStringLiteral("209"))) << "deactivated after the logout";
    EXPECT_FALSE(DataManager::isSubscribed(&shown, QStringLiteral("-102")));
    EXPECT_FALSE(DataManager::isSubscribed(shown.feed(), QStringLiteral("222")));
    EXPECT_FALSE(shown.connection().isReconnectCheckArmed());
}

TEST_F(MarketWatchSession, BackgroundClosesTheSocketsAndTheReturnLogsThemInAgain)
{
    C::KeepAliveTimer = 200;
    login(true);
    // The real probe is used, as the test reads its text at the broker.
    MarketWatchCB &shown = openScreen(false);
    closeAllPopups();
    ASSERT_TRUE(app.isKeepAliveRunning());
    // Forgets the calls of the first activation, so the comparison below sees just what going to
    // the background does.
    feedCalls.clear();

    app.viewStack()->moveToBackground();
    EXPECT_EQ(feedCalls, QStringList{QStringLiteral("stopBroadcast")});
    EXPECT_EQ(app.Comm->interactiveSocket(), nullptr);
    EXPECT_EQ(app.Comm->broadcastSocket(), nullptr);
    // The user object survives the background; only its port flag is cleared, which the login of
    // the new socket sets again.
    EXPECT_FALSE(currentUser()->isIntractivePortConnect());
    EXPECT_FALSE(app.isKeepAliveRunning());
    EXPECT_FALSE(DataManager::isSubscribed(shown.feed(), QStringLiteral("209")));

    const qsizetype iProbes = broker.webRequests(QStringLiteral("-19")).size();
    feedCalls.clear();
    app.viewStack()->returnToForeground();
    // The subscription to 209 is back at once, before the probe is answered or a socket is open.
    EXPECT_TRUE(DataManager::isSubscribed(shown.feed(), QStringLiteral("209")));
    EXPECT_TRUE(shown.connection().isReconnectCheckArmed());
    ASSERT_TRUE(QTest::qWaitFor([&] { return broker.webRequests(QStringLiteral("-19")).size() == iProbes + 1; }, 3000));
    EXPECT_TRUE(
        broker.webRequests(QStringLiteral("-19"))
            .last()
            .startsWith(QStringLiteral(
                "64=-19|67=U1|396=GRP7|397=|GroupCode=|4=TOKEN-1|-100=PDB=conn|-104=OMC|-103=|-105=|-50=10.0.0.2|-139=19|")))
        << broker.webRequests(QStringLiteral("-19")).last().toStdString();
    ASSERT_TRUE(QTest::qWaitFor([&] { return currentUser() && currentUser()->isBroadcastPortConnect(); }, 5000));
    // Two in all: one from the first login and one from the return. A higher number would mean
    // that the return had connected twice.
    EXPECT_EQ(broker.interactive().connectionCount(), 2);
    EXPECT_EQ(socketRequests(broker.interactive(), QStringLiteral("255")), 2);
    EXPECT_EQ(socketRequests(broker.broadcast(), QStringLiteral("101")), 2);
    EXPECT_TRUE(app.isKeepAliveRunning());
    EXPECT_EQ(shown.feed()->selectedProfileId(), QStringLiteral("P1"));
    EXPECT_TRUE(feedCalls.contains(QStringLiteral("restartBroadcast")));
    // The screen's own subscription to 102 lasts only for the renewed login and is gone when that
    // has succeeded.
    EXPECT_FALSE(DataManager::isSubscribed(&shown, QStringLiteral("102")));
    EXPECT_EQ(app.openPopupCount(), 0);
}

TEST_F(MarketWatchSession, ALiteReturnFromTheBackgroundRestartsTheIndexStripOnceTheProbeIsAnswered)
{
    loggedInScreen(false);
    feedCalls.clear();
    app.viewStack()->moveToBackground();
    EXPECT_EQ(feedCalls, QStringList{QStringLiteral("stopBroadcast")});
    feedCalls.clear();
    app.viewStack()->returnToForeground();
    ASSERT_EQ(probes.size(), 1u);
    // In lite mode there is no socket login to wait for, so the probe's answer is what allows the
    // restart.
    EXPECT_FALSE(feedCalls.contains(QStringLiteral("restartBroadcast"))) << "not before the session is proven";
    probes.front().onResult(QStringLiteral("1$Daily|"));
    // Exactly one restart: the activation and the answer to the probe must not each start one.
    EXPECT_EQ(feedCalls.count(QStringLiteral("restartBroadcast")), 1) << feedCalls.join(u',').toStdString();
}

TEST_F(MarketWatchSession, AFailedSocketReloginBreaksTheConnection)
{
    login(true);
    openScreen(false);
    closeAllPopups();
    // Set after the first login, so only the logins made by the return get these answers.
    standin::MarketWatchBrokerScript(broker).answerReloginsWith(QStringLiteral("10000"), QStringLiteral("10005"));
    resume();
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return shownMessage() == QStringLiteral("Connection broken. Kindly re-login"); }, 5000));
    EXPECT_TRUE(loggedOut());
}

TEST_F(MarketWatchSession, NetworkLossAndReturnReopenTheSockets)
{
    login(true);
    MarketWatchCB &shown = openScreen(false);
    closeAllPopups();
    raiseOnApplication(CustomEvent::NETWORK_NOT_AVAILABLE);
    // A loss closes the socket and clears the reply count at once, without the screen going to the
    // background.
    EXPECT_EQ(app.Comm->interactiveSocket(), nullptr);
    EXPECT_EQ(app.dataReceived, 0);
    ASSERT_NE(openConfirmation(), nullptr);
    // Closes the prompt without choosing Retry, so what follows is due to the network's return
    // alone.
    closeAllPopups();

    raiseOnApplication(CustomEvent::NETWORK_AVAILABLE);
    EXPECT_EQ(shownMessage(), QStringLiteral("Connection available. Re-establishing connection."));
    ASSERT_TRUE(QTest::qWaitFor([&] { return currentUser() && currentUser()->isBroadcastPortConnect(); }, 5000));
    EXPECT_EQ(socketRequests(broker.interactive(), QStringLiteral("255")), 2);
    EXPECT_EQ(socketRequests(broker.broadcast(), QStringLiteral("101")), 2);
    EXPECT_FALSE(DataManager::isSubscribed(&shown, QStringLiteral("102")));
}

TEST_F(MarketWatchSession, ALiteRefreshAsksForTheBooksAndTheMarketStatusUntilAReplyOrItsLimit)
{
    MarketWatchCB &shown = loggedInScreen(false);
    ASSERT_TRUE(shown.btnRefreshVisible());
    // The login and the activation have sent some of these requests already, so the refresh is
    // measured by the difference.
    const qsizetype iStarts = broker.webRequests(QStringLiteral("206")).size();
    const qsizetype iOrders = broker.webRequests(QStringLiteral("-23")).size();
    const qsizetype iStatus = broker.webRequests(QStringLiteral("-13")).size();
    shown.btnRefresh_clickHandler();
    EXPECT_FALSE(shown.btnRefreshVisible());
    EXPECT_TRUE(shown.busyRefresh());
    // Real time for a quote request that should not be sent; without it the unchanged count would
    // prove little.
    QTest::qWait(30);
    EXPECT_EQ(broker.webRequests(QStringLiteral("206")).size(), iStarts) << "an empty list asks for no quotes";
    EXPECT_TRUE(broker.webRequests(QStringLiteral("127")).isEmpty()) << "no depth panel, no depth";
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            return broker.webRequests(QStringLiteral("-23")).size() == iOrders + 1 &&
                   broker.webRequests(QStringLiteral("-24")).size() >= 1 &&
                   broker.webRequests(QStringLiteral("-13")).size() == iStatus + 1;
        },
        3000));
    // With an empty list no touchline reply comes to end the refresh, so the time limit ends it
    // and brings the button back.
    clock.advance(C::BusyIndicator_Timeout);
    EXPECT_TRUE(shown.btnRefreshVisible());
    EXPECT_FALSE(shown.busyRefresh());

    shown.btnRefresh_clickHandler();
    // Handed straight to the feed, so the refresh ends by a reply with no advance of the clock.
    shown.feed()->processMessage(QStringLiteral("64=209|1=1|7=22"));
    EXPECT_FALSE(shown.busyRefresh()) << "a touchline reply ends it";
    EXPECT_TRUE(shown.btnRefreshVisible()) << "the watch list is shown";
    // The second round's replies are read before the session ends, not after.
    EXPECT_TRUE(QTest::qWaitFor([&] { return broker.webRequests(QStringLiteral("-13")).size() == iStatus + 2; }, 3000));
    QTest::qWait(100);
}

TEST_F(MarketWatchSession, InStreamingModeTheRefreshNeverShowsAndTheBookFlipAsksNothing)
{
    MarketWatchCB &shown = loggedInScreen(true);
    EXPECT_FALSE(shown.btnRefreshVisible());
    const qsizetype iOrders = broker.webRequests(QStringLiteral("-23")).size();
    shown.toggleShownBook();
    // The handlers are called although the button is hidden: streaming mode must ignore the call
    // itself, not merely hide the way to it.
    shown.btnRefresh_clickHandler();
    shown.btnMarketStatus_clickHandler();
    EXPECT_FALSE(shown.btnRefreshVisible());
    EXPECT_FALSE(shown.busyRefresh());
    QTest::qWait(50);
    EXPECT_EQ(broker.webRequests(QStringLiteral("-23")).size(), iOrders);
}

TEST_F(MarketWatchSession, EveryDeliveredMessageEndsTheActivationUnderWay)
{
    MarketWatchCB &shown = loggedInScreen(true);
    ASSERT_TRUE(shown.connection().isReconnectStarted());
    // Subscribes the screen to news so that a pushed message is delivered to it. The kind of
    // message doesn't matter for ending the activation.
    DataManager::subscribe(&shown, C::C_V_MSGCODES_NEWS);
    standin::MarketWatchBrokerScript(broker).pushNews(QStringLiteral("1"), QStringLiteral("22"), QStringLiteral("Results"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !shown.connection().isReconnectStarted(); }, 3000));
}

// The watch list of a real session: two profiles, the default (P2) with two instruments.
class MarketWatchRows : public MarketWatchSession, public ::testing::WithParamInterface<bool>
{
protected:
    void SetUp() override
    {
        MarketWatchSession::SetUp();
        // The default profile is the second in the list, so a screen that simply took the first
        // would fail the tests.
        broker.loginReply.profiles = {QStringLiteral("83=P1|84=SECOND|36=1|1=2$7=35001"),
                                      QStringLiteral("61=2|83=P2|84=MAIN|36=2|1=1$7=22|1=3$7=500112")};
        // Makes the broker send quotes repeatedly, which rowsMove() needs to see a price change in
        // streaming mode.
        broker.iStreamPeriod = 40;
    }
    bool streaming() const { return GetParam(); }
    MWRObject &row(int i) { return **screen->feed()->rows()->at(i); }
    // Rows show "0.00" until a quote arrives. The count is tested first because row(0) needs a row
    // to exist.
    bool quoted() { return screen->feed()->rows()->count() > 0 && row(0).sLTP() != QStringLiteral("0.00"); }
    QStringList touchlinesSince(qsizetype iFrom) const
    {
        QStringList lists;
        // `iFrom` is an earlier size of the broker's log, so only later entries are listed. A
        // start for the second instrument list reads "start 1=2$7=35001".
        for (qsizetype i = iFrom; i < broker.touchlineSubscriptions.size(); ++i) {
            const auto &subscription = broker.touchlineSubscriptions.at(i);
            lists.append((subscription.iOperation == 1 ? QStringLiteral("start ") : QStringLiteral("stop ")) +
                         subscription.sTokenList);
        }
        return lists;
    }
    // A 209 reaches the rows: in streaming the next tick moves the price, in lite the one reply
    // of the start counts.
    ::testing::AssertionResult rowsMove()
    {
        if (!QTest::qWaitFor([&] { return quoted(); }, 5000))
            return ::testing::AssertionFailure() << "no quote reached the rows";
        if (!streaming())
            return QTest::qWaitFor([&] { return app.dataReceived >= 1; }, 3000)
                       ? ::testing::AssertionSuccess()
                       : ::testing::AssertionFailure() << "no touchline reply counted";
        // Any first quote may be old, so the price is remembered and a different one is waited
        // for; this shows that the stream is still running.
        const QString sFirst = row(0).sLTP();
        return QTest::qWaitFor([&] { return row(0).sLTP() != sFirst; }, 5000)
                   ? ::testing::AssertionSuccess()
                   : ::testing::AssertionFailure() << "the price stayed at " << sFirst.toStdString();
    }
    void loginAndOpen()
    {
        login(streaming());
        // Probes go to the broker here, so a return runs through to its end without help from the
        // test.
        openScreen(false);
        closeAllPopups();
    }
};

TEST_P(MarketWatchRows, ALoginShowsTheDefaultProfileAndAProfileChangeSwapsTheStreams)
{
    loginAndOpen();
    EXPECT_EQ(screen->feed()->selectedProfileId(), QStringLiteral("P2"));
    ASSERT_EQ(screen->feed()->rows()->count(), 2);
    EXPECT_EQ(screen->feed()->profileItems()->count(), 2);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !touchlinesSince(0).isEmpty(); }, 5000));
    // Both instruments of the profile travel in one request, joined by "|" in the profile's order.
    EXPECT_EQ(touchlinesSince(0).first(), QStringLiteral("start 1=1$7=22|1=3$7=500112"));
    if (streaming()) {
        EXPECT_TRUE(broker.touchlineSubscriptions.first().bBroadcastSocket);
    }
    EXPECT_TRUE(rowsMove());

    // Marks the place in the log from which the profile change is read.
    const qsizetype iBefore = broker.touchlineSubscriptions.size();
    screen->feed()->profileSelector()->setSelectedItemByData(QStringLiteral("P1"));
    screen->ddlProfile_changeHandler();
    EXPECT_EQ(screen->feed()->selectedProfileId(), QStringLiteral("P1"));
    ASSERT_EQ(screen->feed()->rows()->count(), 1);
    EXPECT_EQ(row(0).oScrip()->getTokenNo(), 35001);
    // Lite mode has no stream to stop: only the new list is asked for.
    const QStringList expected =
        streaming() ? QStringList{QStringLiteral("stop 1=1$7=22|1=3$7=500112"), QStringLiteral("start 1=2$7=35001")}
                    : QStringList{QStringLiteral("start 1=2$7=35001")};
    // The wait is only for enough entries. The comparison after it checks their order, the stop of
    // the old list before the start of the new one, and ignores later entries.
    ASSERT_TRUE(QTest::qWaitFor([&] { return touchlinesSince(iBefore).size() >= expected.size(); }, 5000));
    EXPECT_EQ(touchlinesSince(iBefore).mid(0, expected.size()), expected);
    if (streaming()) {
        // Looks at the broker's side as well: had the stop not taken effect, the two old
        // instruments would still be listed beside 35001.
        ASSERT_TRUE(QTest::qWaitFor(
            [&] { return broker.subscribedEntries(broker.broadcast()) == QStringList{QStringLiteral("1=2$7=35001")}; },
            3000))
            << "the old stream ended on the broker";
    }
    EXPECT_TRUE(rowsMove());
}

TEST_P(MarketWatchRows, BackgroundAndForegroundRunTheWholeReturn)
{
    loginAndOpen();
    ASSERT_TRUE(rowsMove());
    const qsizetype iBefore = broker.touchlineSubscriptions.size();
    const qsizetype iProbes = broker.webRequests(QStringLiteral("-19")).size();

    app.viewStack()->moveToBackground();
    EXPECT_EQ(screen->feed()->rows()->count(), 2) << "the rows stay while in the background";
    if (streaming()) {
        // In streaming mode the stop must still reach the broker although the sockets are closed
        // right after it.
        ASSERT_TRUE(QTest::qWaitFor([&] { return !touchlinesSince(iBefore).isEmpty(); }, 3000));
        EXPECT_EQ(touchlinesSince(iBefore).first(), QStringLiteral("stop 1=1$7=22|1=3$7=500112"));
        EXPECT_EQ(app.Comm->interactiveSocket(), nullptr);
        EXPECT_EQ(app.Comm->broadcastSocket(), nullptr);
    }
    EXPECT_FALSE(DataManager::isSubscribed(screen->feed(), QStringLiteral("209")));

    // A second mark, set behind the stop, so a start found from here on belongs to the return and
    // not to the login.
    const qsizetype iAfterStop = broker.touchlineSubscriptions.size();
    app.viewStack()->returnToForeground();
    ASSERT_TRUE(QTest::qWaitFor([&] { return broker.webRequests(QStringLiteral("-19")).size() == iProbes + 1; }, 3000));
    if (streaming()) {
        ASSERT_TRUE(QTest::qWaitFor([&] { return currentUser() && currentUser()->isBroadcastPortConnect(); }, 5000));
        EXPECT_EQ(socketRequests(broker.interactive(), QStringLiteral("255")), 2);
        EXPECT_EQ(socketRequests(broker.broadcast(), QStringLiteral("101")), 2);
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                // The start must have come over the broadcast socket; one sent by another way
                // would not put the new connection's stream in place.
                return std::any_of(
                    broker.touchlineSubscriptions.cbegin() + iAfterStop, broker.touchlineSubscriptions.cend(),
                    [](const auto &subscription) { return subscription.iOperation == 1 && subscription.bBroadcastSocket; });
            },
            5000))
            << "206 on the new broadcast connection";
        EXPECT_EQ(broker.broadcast().connectionCount(), 2);
        // The new connection carries both instruments once each, with no doubled subscription from
        // the return.
        EXPECT_EQ(broker.subscribedEntries(broker.broadcast()),
                  (QStringList{QStringLiteral("1=1$7=22"), QStringLiteral("1=3$7=500112")}));
    } else {
        ASSERT_TRUE(QTest::qWaitFor(
            [&] { return touchlinesSince(iAfterStop).contains(QStringLiteral("start 1=1$7=22|1=3$7=500112")); }, 5000));
    }
    EXPECT_EQ(screen->feed()->selectedProfileId(), QStringLiteral("P2"));
    // Clears the replies counted so far; in lite mode rowsMove() would otherwise be satisfied by
    // one from before the background.
    app.dataReceived = 0;
    EXPECT_TRUE(rowsMove());
    EXPECT_EQ(app.openPopupCount(), 0);
}

TEST_P(MarketWatchRows, NetworkLossAndReturnRestartTheStream)
{
    if (!streaming())
        GTEST_SKIP() << "lite mode keeps no socket to lose";
    loginAndOpen();
    ASSERT_TRUE(rowsMove());
    raiseOnApplication(CustomEvent::NETWORK_NOT_AVAILABLE);
    EXPECT_EQ(app.Comm->broadcastSocket(), nullptr);
    EXPECT_EQ(app.dataReceived, 0);
    closeAllPopups();

    // Taken after the loss, so the first login's start, which has the same text, can't satisfy the
    // search below.
    const qsizetype iBefore = broker.touchlineSubscriptions.size();
    raiseOnApplication(CustomEvent::NETWORK_AVAILABLE);
    EXPECT_EQ(shownMessage(), QStringLiteral("Connection available. Re-establishing connection."));
    ASSERT_TRUE(QTest::qWaitFor([&] { return currentUser() && currentUser()->isBroadcastPortConnect(); }, 5000));
    EXPECT_EQ(socketRequests(broker.broadcast(), QStringLiteral("101")), 2);
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return touchlinesSince(iBefore).contains(QStringLiteral("start 1=1$7=22|1=3$7=500112")); }, 5000));
    // After the return the latest touchline request went over the new broadcast socket.
    EXPECT_TRUE(broker.touchlineSubscriptions.last().bBroadcastSocket);
    EXPECT_TRUE(rowsMove());
}

// The parameter is the streaming flag: true runs a test under the name Streaming, false under
// Lite.
INSTANTIATE_TEST_SUITE_P(Modes, MarketWatchRows, ::testing::Values(true, false),
                         [](const auto &info) { return info.param ? "Streaming" : "Lite"; });

} // namespace
