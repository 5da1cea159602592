/*
 * Feeds raw tagged messages through DataManager and checks what becomes of them: alerts shown on
 * the recording link, values set on the logged-in user, or nothing. The second fixture follows the
 * socket logins by calling the callbacks that the link recorded and reading the messages sent in
 * return. Order matters there, since the broadcast login goes out only after the interactive login
 * has succeeded or after an explicit flag was set. The link gathers alerts, events and sent
 * messages over a whole test, so tests clear those lists wherever they look at one step alone.
 */
#include <gtest/gtest.h>

#include "bl/user/MessageManager.h"
#include "support/SessionFixture.h"
#include "support/TestHelpers.h"

namespace {

using C = Constants;

class SessionMessages : public standin::SessionFixture
{
protected:
    void SetUp() override
    {
        SessionFixture::SetUp();
        // The address of the user that loggedIn() returns is kept, so tests can read what a
        // delivered message changed on that same object.
        user = &loggedIn();
    }
    void deliver(const QString &sMessage)
    {
        // The message is queued first and then handled in the same call, so a test can check the
        // effects as soon as deliver() returns.
        DataManager::addResponse(sMessage);
        DataManager::handleResponse();
    }
    User *user = nullptr;
};

// Packet fields 0 to 9 of a triggered price alert: 3 shown, 5 name, 6 parameter, 7 operator,
// 8 compared parameter or 24, 9 fixed value.
QString alert(const QString &sSubject, const QString &sText = QString())
{
    QString message = QStringLiteral("64=907|451=33|325=") + sSubject;
    // A null text leaves tag 19 out altogether, while an empty but non-null one would add "|19="
    // with no value.
    if (!sText.isNull())
        message += QStringLiteral("|19=") + sText;
    return message;
}

TEST_F(SessionMessages, TriggeredAlertVectors)
{
    // In the first vector field 3 is 1 (shown), 5 is X, 7 is 0 (">="), 8 is 24 (compare with a
    // fixed value) and 9 is 100. In the third, subject and tag 19 join to "a@b@c@1@d@XY@0@1@24@5"
    // once each "#" is gone, so the "2#4" in the text becomes 24. In the fourth, field 8 is 0, so
    // a parameter is compared and the 7 in field 9 goes unused. The last three show nothing: field
    // 3 is 0, is no number, or the packet ends too early.
    struct Case
    {
        QString message;
        QString shown;
    } cases[] = {
        {alert(QStringLiteral("a@b@c@1@d@X@0@0@24@100")),
         QStringLiteral("Alert for X for Last Traded Price >= 100 is triggered")},
        // Without "#" in the subject the packet is the subject alone, tag 19 or not.
        {alert(QStringLiteral("a@b@c@1@d@X@0@0@24@100"), QStringLiteral("@@@@@@@@@999")),
         QStringLiteral("Alert for X for Last Traded Price >= 100 is triggered")},
        // With "#" the packet goes on in tag 19, and no "#" is left.
        {alert(QStringLiteral("a@b@c@1@d@X#Y@0@"), QStringLiteral("1@2#4@5")),
         QStringLiteral("Alert for XY for Last Traded Price <= 5 is triggered")},
        {alert(QStringLiteral("a@b@c@1@d@X@0@4@0@7")),
         QStringLiteral("Alert for X for Last Traded Price = Last Traded Price is triggered")},
        {alert(QStringLiteral("a@b@c@0@d@X@0@0@24@100")), QString()},
        {alert(QStringLiteral("a@b@c@x@d@X@0@0@24@100")), QString()},
        {alert(QStringLiteral("a@b@c@1@d")), QString()},
    };
    for (const Case &c : cases) {
        link.alerts.clear();
        deliver(c.message);
        if (c.shown.isEmpty())
            EXPECT_TRUE(link.alerts.isEmpty()) << c.message.toStdString();
        else
            EXPECT_EQ(link.alerts, QStringList{c.shown}) << c.message.toStdString();
    }
}

TEST_F(SessionMessages, AlertsIgnoreThePopupSettingAdminMessagesDoNot)
{
    // With this setting on, the code 2 message below stays silent, while the price alert sent
    // before it is still shown.
    C::DISABLE_ADMIN_MSG_POPUP = QStringLiteral("On");
    deliver(alert(QStringLiteral("a@b@c@1@d@X@0@0@24@100")));
    deliver(QStringLiteral("64=907|451=2|325=S|19=M"));
    EXPECT_EQ(link.alerts, QStringList{QStringLiteral("Alert for X for Last Traded Price >= 100 is triggered")});
}

TEST_F(SessionMessages, AdministratorMessagesByCode)
{
    for (const char *code : {"2", "3", "4", "5", "8", "9"}) {
        link.alerts.clear();
        // The text "M=x" has an equals sign of its own; the value of tag 19 runs on past it.
        deliver(QStringLiteral("64=907|451=%1|325=S|19=M=x").arg(QLatin1StringView(code)));
        EXPECT_EQ(link.alerts, QStringList{QStringLiteral("Admin Message Subject: S Message: M=x")}) << code;
    }
    link.alerts.clear();
    // "02" shows that the code is compared as text: read as a number it would equal 2 and raise an
    // alert.
    for (const char *code : {"1", "6", "7", "02"})
        deliver(QStringLiteral("64=907|451=%1|325=S|19=M").arg(QLatin1StringView(code)));
    EXPECT_TRUE(link.alerts.isEmpty());
    // Without tag 19 the alert still appears, with nothing after "Message: ".
    deliver(QStringLiteral("64=907|451=8|325=S"));
    EXPECT_EQ(link.alerts, QStringList{QStringLiteral("Admin Message Subject: S Message: ")});
}

TEST_F(SessionMessages, ParticipantIdsCutValuesAtTheirFirstEquals)
{
    // Everything from the second equals sign on is lost, so "D=2" gives "D". The equity ID keeps
    // its login value because tag 402 is not in this message.
    deliver(QStringLiteral("64=164|403=D=2"));
    EXPECT_EQ(user->getNSEDERVParticipantID(), QStringLiteral("D"));
    EXPECT_EQ(user->getNSEEQParticipantID(), QStringLiteral("NEQ1"));
    // Tag 402 comes twice and the later value, E2, is the one that stays.
    deliver(QStringLiteral("64=164|402=E1|404=B1|402=E2"));
    EXPECT_EQ(user->getNSEEQParticipantID(), QStringLiteral("E2"));
    EXPECT_EQ(user->getBSEPartType(), QStringLiteral("B1"));
}

TEST_F(SessionMessages, MarketStatusAndUnknownMessages)
{
    deliver(QStringLiteral("64=110|1=1:0$1"));
    // The market status is stored as the entire message, tag 64 included, and is not split up
    // here.
    EXPECT_EQ(user->getUnparsedMarketStatus(), QStringLiteral("64=110|1=1:0$1"));
    // Unlike the participant IDs, an administrator text keeps all that follows its first equals
    // sign.
    EXPECT_EQ(MessageManager::GetAdminMessage(QStringLiteral("19=a=b")), QStringLiteral("a=b"));
    MessageManager direct(link);
    // These calls go to the manager directly. A missing or non-numeric message code must end
    // quietly, even though the rest looks like an administrator message.
    direct.processMessage(QStringLiteral("451=2|325=S")); // no tag 64
    direct.processMessage(QStringLiteral("64=abc|451=2"));
    EXPECT_TRUE(link.alerts.isEmpty());
}

TEST_F(SessionMessages, SubscribesToTheThreeCodesInOrder)
{
    // Constructing the manager is enough to subscribe it; no further call is made before the
    // check.
    MessageManager manager(link);
    for (const char *code : {"164", "110", "907"})
        EXPECT_TRUE(DataManager::isSubscribed(&manager, QLatin1StringView(code)));
}

// The socket logins that follow a streaming login reply.
class SocketLogins : public standin::SessionFixture
{
};

TEST_F(SocketLogins, InteractiveThenBroadcastWithSbs)
{
    User &user = loggedIn();
    // A streaming login leaves two recorded initiations, and the tests here use the callbacks of
    // the second. ASSERT guards the index, since going on with a shorter list would read past its
    // end.
    ASSERT_EQ(link.initiations.size(), 2);
    link.initiations[1].onConnect();
    ASSERT_EQ(link.sent.size(), 1);
    EXPECT_EQ(link.sent[0].channel, standin::RecordingSessionLink::Sent::Interactive);
    EXPECT_EQ(link.sentWithCode(QStringLiteral("255")).size(), 1);

    link.events.clear();
    // The last argument tells which socket the reply belongs to: false for interactive, true for
    // broadcast. Success on the interactive socket also sends the broadcast login, which is why a
    // second message is expected. The padded time in tag 326 is stored trimmed.
    user.processSocketLoginResponse(QStringLiteral("64=102|70=10000|394=KEY|326= 05-03 09:00 "), false);
    EXPECT_TRUE(user.isIntractivePortConnect());
    EXPECT_EQ(user.getLastLoginDateTime(), QStringLiteral("05-03 09:00"));
    EXPECT_EQ(link.events, QStringList{QStringLiteral("setInteractiveLogin 1 ")}); // encryption off: no key
    ASSERT_EQ(link.sent.size(), 2);
    EXPECT_EQ(link.sent[1].channel, standin::RecordingSessionLink::Sent::Broadcast);
    EXPECT_TRUE(link.sent[1].text.contains(QStringLiteral("|68=MIS#pw|")));
    EXPECT_TRUE(link.sent[1].text.endsWith(QStringLiteral("|400=1")));

    // With encryption on, the key in tag 394 is handed on, and trimmed: " KEY2 " arrives as
    // "KEY2".
    C::bEncryption = true;
    user.processSocketLoginResponse(QStringLiteral("64=102|70=10004|394= KEY2 "), true);
    EXPECT_TRUE(user.isBroadcastPortConnect());
    EXPECT_EQ(link.events.last(), QStringLiteral("setBroadCastLogin 1 KEY2"));
}

TEST_F(SocketLogins, LateBroadcastConnectSendsThePlainLoginOnce)
{
    User &user = loggedIn();
    // The flag makes the broadcast connect callback send the login itself. Sending clears the
    // flag, so the second callback below adds no message. Being connected is not yet being logged
    // in, hence the false at the end.
    C::BCAST_REQ_2BSENT_EXPLICITLY = true;
    link.initiations[1].onBroadcastConnect();
    ASSERT_EQ(link.sent.size(), 1);
    EXPECT_EQ(link.sent[0].channel, standin::RecordingSessionLink::Sent::Broadcast);
    EXPECT_TRUE(link.sent[0].text.contains(QStringLiteral("|68=|")));
    EXPECT_FALSE(link.sent[0].text.contains(QStringLiteral("400=")));
    EXPECT_FALSE(C::BCAST_REQ_2BSENT_EXPLICITLY);
    link.initiations[1].onBroadcastConnect();
    EXPECT_EQ(link.sent.size(), 1);
    EXPECT_FALSE(user.isBroadcastPortConnect());
}

TEST_F(SocketLogins, EachOfTheFourSocketSuccessStatusesLogsTheSocketIn)
{
    for (const char *status : {"10000", "10004", "10019", "10020"}) {
        // Each status starts from a new login, so a flag set by the status before cannot make this
        // one pass.
        User &user = loggedIn();
        user.processSocketLoginResponse(QStringLiteral("64=102|70=") + QLatin1StringView(status), false);
        EXPECT_TRUE(user.isIntractivePortConnect()) << status;
        user.processSocketLoginResponse(QStringLiteral("64=102|70=") + QLatin1StringView(status), true);
        EXPECT_TRUE(user.isBroadcastPortConnect()) << status;
        EXPECT_TRUE(link.sentWithCode(QStringLiteral("108")).isEmpty()) << status;
    }
}

TEST_F(SocketLogins, FailedSocketLoginSendsLogout)
{
    User &user = loggedIn();
    // The three replies are another status, no status at all and a status that is not a number.
    // Each leaves the socket logged out and sends exactly one message with code 108.
    for (const char *reply : {"64=102|70=10006", "64=102", "64=102|70=x"}) {
        link.sent.clear();
        user.processSocketLoginResponse(QLatin1StringView(reply), false);
        EXPECT_FALSE(user.isIntractivePortConnect());
        EXPECT_EQ(link.sentWithCode(QStringLiteral("108")).size(), 1) << reply;
    }
}

TEST_F(SocketLogins, LiteModeConnectCallbacksDoNothing)
{
    loggedIn(standin::LoginReplyFixture(), C::C_V_MODE_LITE);
    // The link still records a second initiation in this mode, so its callback can be called, but
    // it must send nothing.
    link.initiations[1].onConnect();
    EXPECT_TRUE(link.sent.isEmpty());
}

TEST_F(SocketLogins, ReconnectUsesStoredEndpointsAndLogsOutOnBroadcastFailure)
{
    User &user = loggedIn();
    user.changeSocketToDisconnect();
    user.reconnectSocket();
    ASSERT_EQ(link.initiations.size(), 3);
    EXPECT_EQ(link.initiations[2].endpoints.iInteractivePort, 7001);
    EXPECT_TRUE(link.initiations[2].endpoints.bReinitiate);
    // A broadcast failure on the reinitiated connection ends the session, whereas the same
    // callback from the login's own initiation is ignored. Each initiation therefore has to keep
    // its own set of callbacks.
    link.initiations[2].onBroadcastIOError();
    EXPECT_EQ(link.events.last(), QStringLiteral("applicationLogout"));
    // During login the same failure changes nothing.
    link.events.clear();
    link.initiations[1].onBroadcastIOError();
    EXPECT_TRUE(link.events.isEmpty());
}

TEST_F(SocketLogins, CallbacksOutliveNoUser)
{
    loggedIn();
    // The callback is copied out and run after the link has let go of its user, as a late socket
    // event might do. It must then return without sending.
    auto onConnect = link.initiations[1].onConnect;
    link.oUser.reset();
    onConnect();
    EXPECT_TRUE(link.sent.isEmpty());
}

} // namespace
