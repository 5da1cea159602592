#include <gtest/gtest.h>

#include <stdexcept>

#include "support/SessionFixture.h"
#include "support/TestHelpers.h"

namespace {

using standin::RecordingSessionLink;
using C = Constants;

class SessionRequests : public standin::SessionFixture
{
};

TEST_F(SessionRequests, LoginGoesByHttpOnAFreshCommunicatorWithProtectedPassword)
{
    login(C::C_V_MODE_STREAMING);

    ASSERT_EQ(link.events.value(0), QStringLiteral("replaceCommunicator ") + C::C_S_WEBSERVER_URL);
    ASSERT_EQ(link.initiations.size(), 1);
    EXPECT_EQ(link.initiations[0].endpoints.iLoginMode, C::C_V_MODE_LITE);
    EXPECT_FALSE(link.initiations[0].endpoints.bReinitiate);
    ASSERT_EQ(link.sent.size(), 1);
    EXPECT_EQ(link.sent[0].channel, RecordingSessionLink::Sent::Interactive);
    EXPECT_EQ(link.sent[0].text, QStringLiteral("63=QV3.0|64=101|65=96|66=09:07:03|67=U1|68=p\x11w\x12|51=4|"
                                                "391=U1-50214090703|322=|396=G1|400=1|-126=1"));
    EXPECT_TRUE(link.oUser->isSendLoginRequest());
    EXPECT_EQ(link.oUser->getUserInfo().getWebServer(), C::C_S_WEBSERVER_URL);
}

TEST_F(SessionRequests, LoginWithNewPasswordCarriesTag69AfterTag68)
{
    new User(QStringLiteral("U1"), QStringLiteral("old"), QStringLiteral("n|ew"), QStringLiteral("G1"), QString(),
             C::C_V_MODE_LITE, C::C_S_LOGIN_HALVO_MOBILE_REFRESH, false, link);
    ASSERT_EQ(link.sent.size(), 1);
    EXPECT_EQ(link.sent[0].text, QStringLiteral("63=QV3.0|64=101|65=104|66=09:07:03|67=U1|68=old|69=n\x11"
                                                "ew|51=4|"
                                                "391=U1-50214090703|322=|396=G1|400=4|-126=0"));
}

TEST_F(SessionRequests, ForceLogoffKeepsItsPlaceholderAndTypedGroup)
{
    User &user = login();
    EXPECT_EQ(user.createForceLogoutRequest(),
              QStringLiteral("63=QV3.0|64=257|65=#|66=09:07:03|67=U1|68=p\x11w\x12|396=G1|400=1|-126=1"));
    user.sendForceLogoutRequest();
    EXPECT_EQ(link.sent.last().channel, RecordingSessionLink::Sent::Interactive);
}

TEST_F(SessionRequests, SessionRequestsAfterLoginAreByteExact)
{
    User &user = loggedIn();
    EXPECT_EQ(user.createSocketLoginRequest(false),
              QStringLiteral("63=QV3.0|64=255|65=72|66=09:07:03|67=U1|68=|4=TOKEN-1|396=GRP7|51=4|322="));
    EXPECT_EQ(user.createSocketLoginRequest(true),
              QStringLiteral("63=QV3.0|64=101|65=72|66=09:07:03|67=U1|68=|4=TOKEN-1|396=GRP7|51=4|322="));
    // The MIS password goes as received, "#" and all; the length still lands in tag 65.
    EXPECT_EQ(user.createSocketLoginRequest(true, true),
              QStringLiteral("63=QV3.0|64=101|65=84|66=09:07:03|67=U1|68=MIS#pw|4=TOKEN-1|396=GRP7|51=4|322=|400=1"));
    EXPECT_EQ(user.createLogoutRequest(),
              QStringLiteral("63=QV3.0|64=108|65=86|66=09:07:03|67=U1|396=GRP7|4=TOKEN-1|-100=PDB=conn|-102=Q\\orders"));
    EXPECT_EQ(User::CreateKeepAliveRequest(user), QStringLiteral("63=QV3.0|64=1000|65=44|66=09:07:03|4=TOKEN-1"));
    EXPECT_EQ(user.createAnalyticsRequest(C::TAVIX_HALVO_MOBILE, C::DEVICE_OS_ANDROID),
              QStringLiteral("63=QV3.0|64=-36|65=62|66=09:07:03|67=U1|396=GRP7|-112=2|-113=2"));
}

TEST_F(SessionRequests, LogoutGoesByHttpWithoutCallbacks)
{
    User &user = loggedIn();
    user.sendLogoutRequest();
    ASSERT_EQ(link.sent.size(), 1);
    EXPECT_EQ(link.sent[0].channel, RecordingSessionLink::Sent::Http);
    EXPECT_FALSE(link.sent[0].bWithCallbacks);
    // On a channel of its own to the session's web server, so that the session end cannot cut it off.
    EXPECT_EQ(link.detachedUrls, QStringList{C::C_S_WEBSERVER_URL});
}

TEST_F(SessionRequests, ChangePasswordClosesItsLastFieldAndDropsEmptyNewPassword)
{
    User &user = loggedIn();
    User::SendChangePasswordReqeust(
        QStringLiteral("U1"), QStringLiteral("GRP7"), user.getQJToken(), QStringLiteral("old"), QStringLiteral("new"),
        [](const QString &) {}, {}, link);
    User::SendChangePasswordReqeust(
        QStringLiteral("U1"), QStringLiteral("GRP7"), user.getQJToken(), QStringLiteral("old"), QString(),
        [](const QString &) {}, {}, link);
    ASSERT_EQ(link.sent.size(), 2);
    EXPECT_EQ(link.sent[0].text, QStringLiteral("63=QV3.0|64=271|65=109|66=09:07:03|67=U1|68=old|69=new|4=TOKEN-1|"
                                                "51=4|391=U1-50214090703|322=|396=GRP7|400=1|"));
    EXPECT_EQ(link.sent[1].text, QStringLiteral("63=QV3.0|64=271|65=102|66=09:07:03|67=U1|68=old|4=TOKEN-1|"
                                                "51=4|391=U1-50214090703|322=|396=GRP7|400=1|"));
    EXPECT_TRUE(link.sent[0].bWithCallbacks);
}

TEST_F(SessionRequests, WebRequestsWithoutHeaderAreByteExact)
{
    User &user = loggedIn();
    const QString token = user.getQJToken();
    const QString u = QStringLiteral("U1"), g = QStringLiteral("G1");
    struct Case
    {
        QString built;
        QString expected;
    } cases[] = {
        {User::createSecondLevelAuthStatusRequest(u, g, true), QStringLiteral("64=-33|67=U1|396=G1|-114=1")},
        {User::createSecondLevelAuthStatusRequest(u, g, false), QStringLiteral("64=-33|67=U1|396=G1|-114=0")},
        {User::createSecondLevelAuthRequest(u, g, token, QStringLiteral("123456"), true, C::SecondLevelAuth_Login),
         QStringLiteral("64=-86|67=U1|396=G1|4=TOKEN-1|-107=123456|-109=true|-128=1")},
        {User::createSecondLevelAuthRequest(u, g, token, QStringLiteral("9"), false, C::SecondLevelAuth_ChangePwd),
         QStringLiteral("64=-86|67=U1|396=G1|-107=9|-109=false|-128=2")},
        {User::createSecondLevelSyncRequest(u, g, QStringLiteral("111"), QStringLiteral("222")),
         QStringLiteral("64=-32|67=U1|396=G1|-107=111|-108=222")},
        {User::createRegenerateCipherRequest(u, g), QStringLiteral("64=-38|67=U1|396=G1")},
        {User::createChangePTNRequest(u, g, token, QStringLiteral("PTN1"), QStringLiteral("PTN2")),
         QStringLiteral("64=-35|67=U1|396=G1|4=TOKEN-1|-110=PTN1|-111=PTN2")},
        {User::createNoticeDetailsRequest(user), QStringLiteral("64=-64|67=U1|396=GRP7|4=TOKEN-1|-100=PDB=conn")},
        {User::createNoticeStatusRequest(user, QStringLiteral("N7"), C::C_V_AN_STATUS_ACCEPT, C::TAVIX_HALVO_MOBILE),
         QStringLiteral("64=-65|67=U1|396=GRP7|4=TOKEN-1|NoticeId=N7|-137=1|-138=2|-100=PDB=conn")},
    };
    for (const Case &c : cases)
        EXPECT_EQ(c.built, c.expected);
}

TEST_F(SessionRequests, SecondFactorCheckTakesTheCurrentSessionToken)
{
    loggedIn();
    User::GetSecondLevelAuthResponse(
        QStringLiteral("U1"), QStringLiteral("G1"), QStringLiteral("42"), true, C::SecondLevelAuth_SubmitOrder,
        [](const QString &) {}, {}, link);
    ASSERT_EQ(link.sent.size(), 1);
    EXPECT_EQ(link.sent[0].text, QStringLiteral("64=-86|67=U1|396=G1|4=TOKEN-1|-107=42|-109=true|-128=3"));
}

TEST_F(SessionRequests, PreLoginRequestsCreateTheCommunicatorWhenThereIsNone)
{
    User::GetSecondLevelAuthStatus(
        QStringLiteral("U1"), QStringLiteral("G1"), true, [](const QString &) {}, {}, link);
    EXPECT_EQ(link.events, QStringList{QStringLiteral("createCommunicator ") + C::C_S_WEBSERVER_URL});
    ASSERT_EQ(link.sent.size(), 1);
    EXPECT_TRUE(link.sent[0].bWithCallbacks);
}

TEST_F(SessionRequests, TypedValuesThatWouldAddFieldsAreRefusedAndNothingIsSent)
{
    User &user = loggedIn();
    const QString u = QStringLiteral("U1"), g = QStringLiteral("G1"), t = user.getQJToken();
    for (const QString &bad : {QStringLiteral("12|4=X"), QStringLiteral("a=b")}) {
        EXPECT_THROW(User::GetSecondLevelAuthResponse(
                         u, g, bad, true, 1, [](const QString &) {}, {}, link),
                     std::invalid_argument);
        EXPECT_THROW(User::GetSecondLevelSyncResponse(
                         u, g, bad, QStringLiteral("1"), [](const QString &) {}, {}, link),
                     std::invalid_argument);
        EXPECT_THROW(User::GetSecondLevelSyncResponse(
                         u, g, QStringLiteral("1"), bad, [](const QString &) {}, {}, link),
                     std::invalid_argument);
        EXPECT_THROW(User::GetChangePTNResponse(
                         u, g, t, bad, QStringLiteral("P"), [](const QString &) {}, {}, link),
                     std::invalid_argument);
        EXPECT_THROW(User::GetChangePTNResponse(
                         u, g, t, QStringLiteral("P"), bad, [](const QString &) {}, {}, link),
                     std::invalid_argument);
    }
    EXPECT_TRUE(link.sent.isEmpty());
}

TEST_F(SessionRequests, RefusalNamesTheTagNotTheValue)
{
    try {
        User::createChangePTNRequest(QStringLiteral("U1"), QStringLiteral("G1"), QStringLiteral("T"),
                                     QStringLiteral("se=cret"), QStringLiteral("P"));
        FAIL() << "refusal expected";
    } catch (const std::invalid_argument &e) {
        EXPECT_EQ(QString::fromUtf8(e.what()).indexOf(QStringLiteral("se=cret")), -1);
        EXPECT_NE(QString::fromUtf8(e.what()).indexOf(QStringLiteral("-110")), -1);
    }
}

TEST_F(SessionRequests, AnalyticsGoesByHttpWithoutCallbacks)
{
    User &user = loggedIn();
    user.sendAnalyticsRequest(C::TAVIX_HALVO_MOBILE, C::DEVICE_OS_IOS);
    ASSERT_EQ(link.sent.size(), 1);
    EXPECT_FALSE(link.sent[0].bWithCallbacks);
}

} // namespace
