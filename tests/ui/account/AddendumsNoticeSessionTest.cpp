/*
 * Logs a user in against a broker on loopback and follows the announced notices through to an
 * answer, a failure or a log-off. The login reply reaches the listener through DataManager, the
 * listener hands it to the current user, and the notices then appear in app.alAddendumsNotice.
 * Replies arrive through the event loop, so the tests wait with qWaitFor before they look at the
 * results.
 */
#include <QPointer>
#include <QtTest/QTest>
#include <gtest/gtest.h>

#include "common/Utilities.h"
#include "support/BrokerScreenFixture.h"
#include "support/TestHelpers.h"
#include "ui/account/AddendumsNoticeGCB.h"
#include "ui/account/AddendumsNoticePopupCB.h"
#include "ui/components/PopupManager.h"
#include "ui/components/ViewStack.h"

namespace {

using C = Constants;

// Parses the login reply the way the login screen does, in Lite mode.
class LiteLoginListener : public ResponseListener
{
public:
    // DataManager is given the bare pointer, so the destructor has to unsubscribe before the
    // object is gone.
    LiteLoginListener() { DataManager::subscribe(this, C::C_V_MSGCODES_LOGON_RESPONSE); }
    ~LiteLoginListener() override { DataManager::unsubscribeAll(this); }
    void processMessage(const QString &sMessage) override
    {
        User *user = ApplicationSessionLink::instance().currentUser();
        // Once the logon has succeeded, further logon responses are ignored and not parsed a
        // second time.
        if (user && !user->isLogonSuccess())
            user->processLoginResponse(sMessage);
    }
};

// The notices of a login against the broker on loopback: announced by the login reply, fetched,
// answered one by one.
class AddendumsNoticeSession : public standin::BrokerScreenTest
{
protected:
    void SetUp() override
    {
        BrokerScreenTest::SetUp();
        app.registerPopupForm(QStringLiteral("AddendumsNoticePopup"), [] {
            auto *popup = new AddendumsNoticePopupCB;
            auto *pager = new AddendumsNoticeGCB(popup);
            popup->setPager(pager);
            pager->createCompleteHandler();
            return popup;
        });
        // The listener has to exist before the User is created, since that starts the login and
        // its reply needs a receiver. The listener later finds the user through
        // ApplicationSessionLink.
        listener = std::make_unique<LiteLoginListener>();
        new User(QStringLiteral("U1"), QStringLiteral("secret"), QString(), QStringLiteral("G1"), QString(),
                 C::C_V_MODE_LITE, C::C_S_LOGIN_HALVO_MOBILE_REFRESH, true);
    }
    void TearDown() override
    {
        // Unsubscribes before the base fixture takes its own parts down.
        listener.reset();
        BrokerScreenTest::TearDown();
    }

    std::unique_ptr<LiteLoginListener> listener;
};

TEST_F(AddendumsNoticeSession, AnnouncedNoticesAreFetchedAnsweredAndTheLogOffOneLogsOut)
{
    ASSERT_TRUE(QTest::qWaitFor([this] { return app.alAddendumsNotice.size() == 2; }, 5000));
    EXPECT_EQ(C::C_V_USER_NOTICE_COUNT, 2);
    const QStringList fetches = broker.webRequests(QStringLiteral("-64"));
    ASSERT_EQ(fetches.size(), 1);
    EXPECT_TRUE(fetches.first().startsWith(QStringLiteral("64=-64|67=U1|396=GRP7|4=TOKEN-1|-100=PDB=conn|")));

    app.ShowAddendumsNotice();
    QPointer<AddendumsNoticePopupCB> popup = app.popupManager().top<AddendumsNoticePopupCB>();
    ASSERT_FALSE(popup.isNull());
    AddendumsNoticeGCB *pager = popup->pager();
    EXPECT_EQ(pager->acceptCaption(), QStringLiteral("I Agree"));
    pager->btnAccept_clickHandler();
    // The list shrinks only when the broker's reply has come, not at the click.
    ASSERT_TRUE(QTest::qWaitFor([this] { return app.alAddendumsNotice.size() == 1; }, 5000));
    const QStringList answers = broker.webRequests(QStringLiteral("-65"));
    ASSERT_EQ(answers.size(), 1);
    EXPECT_TRUE(answers.first().startsWith(
        QStringLiteral("64=-65|67=U1|396=GRP7|4=TOKEN-1|NoticeId=N1|-137=1|-138=2|-100=PDB=conn|-139=19|")))
        << answers.first().toStdString();
    EXPECT_EQ(pager->notice()->sAddendumsNoticeId, QStringLiteral("N2"));

    // N2 is a log-off notice, so rejecting it asks first. Yes then sends the logout 108 and no
    // status answer, which is why the count of -65 requests stays at 1.
    pager->btnReject_clickHandler();
    EXPECT_TRUE(pager->confirmationShown());
    pager->btnYes_clickHandler();
    ASSERT_TRUE(QTest::qWaitFor([this] { return broker.webRequests(QStringLiteral("108")).size() == 1; }, 5000));
    EXPECT_EQ(broker.webRequests(QStringLiteral("-65")).size(), 1);
    EXPECT_EQ(app.viewStack()->viewNames(), QStringList{QStringLiteral("Login")});
    EXPECT_TRUE(app.alAddendumsNotice.isEmpty()) << "the session end empties the list";
}

TEST_F(AddendumsNoticeSession, FailedAnswerLeavesTheNoticeAndSaysSo)
{
    ASSERT_TRUE(QTest::qWaitFor([this] { return app.alAddendumsNotice.size() == 2; }, 5000));
    app.ShowAddendumsNotice();
    AddendumsNoticeGCB *pager = app.popupManager().top<AddendumsNoticePopupCB>()->pager();
    // Queued after the notices have been fetched and before the click, so that the dropped reply
    // meets the answer and not the fetch.
    broker.http().queueReply(standin::BrokerStandIn::WebServerPath, standin::ScriptedReply::dropped());
    pager->btnAccept_clickHandler();
    ASSERT_TRUE(QTest::qWaitFor(
        [this] { return shownMessage() == QStringLiteral("Failed to update Addendums Notice status"); }, 5000));
    // Nothing is removed on a failure, and the buttons work again so the user can retry.
    EXPECT_EQ(app.alAddendumsNotice.size(), 2);
    EXPECT_TRUE(pager->answerEnabled());
}

} // namespace
