#include <gtest/gtest.h>

#include "common/LocalStore.h"

#include "ui/login/LoginScreenFixture.h"

namespace {

using namespace login_fixture;

class LoginValidation : public LoginScreenTest
{
};

TEST_F(LoginValidation, ChecksRunInOrderAndTheFirstFailureNamesItsField)
{
    struct Case
    {
        const char *sName;
        QString sMember, sUser, sPassword;
        bool bZorbel;
        int iPasswordLength;
        QString sMessage; // empty: the entries pass
        char field;       // 'm' member id, 'u' user id, 'p' password, 0 none
    };
    const Case cases[] = {
        {"inner space before the length",
         {},
         QStringLiteral("ABCDEFGHIJ KL"),
         QStringLiteral("secret"),
         false,
         12,
         QStringLiteral("User Id contains space character."),
         'u'},
        {"user id too long",
         {},
         QStringLiteral("ABCDEFGHIJK"),
         QStringLiteral("secret"),
         false,
         12,
         QStringLiteral("User Id should be <=10 characters."),
         'u'},
        {"user id empty", {}, QString(), QStringLiteral("secret"), false, 12, QStringLiteral("Please enter User Id."), 'u'},
        {"user id punctuation",
         {},
         QStringLiteral("U-1"),
         QStringLiteral("secret"),
         false,
         12,
         QStringLiteral("User Id contains invalid characters."),
         'u'},
        {"tilde in a password of six", {}, QStringLiteral("U1"), QStringLiteral("abc~12"), false, 12, QString(), 0},
        {"tab in the password",
         {},
         QStringLiteral("U1"),
         QStringLiteral("abc\t12"),
         false,
         12,
         QStringLiteral("Password contains invalid characters."),
         'p'},
        {"non-ASCII in the password",
         {},
         QStringLiteral("U1"),
         QStringLiteral("abcé12"),
         false,
         12,
         QStringLiteral("Password contains invalid characters."),
         'p'},
        {"space in the password",
         {},
         QStringLiteral("U1"),
         QStringLiteral("abc 12"),
         false,
         12,
         QStringLiteral("Password contains space character."),
         'p'},
        {"nine characters over a maximum of eight",
         {},
         QStringLiteral("U1"),
         QStringLiteral("abcdefghi"),
         false,
         8,
         QStringLiteral("Password should be >= 6 and <= 8 characters."),
         'p'},
        {"five characters",
         {},
         QStringLiteral("U1"),
         QStringLiteral("abcde"),
         false,
         12,
         QStringLiteral("Password should be >= 6 and <= 12 characters."),
         'p'},
        {"password empty", {}, QStringLiteral("U1"), QString(), false, 12, QStringLiteral("Please enter Password."), 'p'},
        {"no member id without member ids", QStringLiteral("bad id!"), QStringLiteral("U1"), QStringLiteral("secret"), false,
         12, QString(), 0},
        {"member id empty", QString(), QStringLiteral("U1"), QStringLiteral("secret"), true, 12,
         QStringLiteral("Please enter Member Id."), 'm'},
        {"member id space first", QStringLiteral("M 1234567890"), QStringLiteral("U1"), QStringLiteral("secret"), true, 12,
         QStringLiteral("Member Id contains space character."), 'm'},
        {"member id too long", QStringLiteral("M1234567890"), QStringLiteral("U1"), QStringLiteral("secret"), true, 12,
         QStringLiteral("Member Id should be <=10 characters."), 'm'},
        {"member id punctuation", QStringLiteral("M_1"), QStringLiteral("U1"), QStringLiteral("secret"), true, 12,
         QStringLiteral("Member Id contains invalid characters."), 'm'},
    };
    LoginCB &login = openInitialisedScreen();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.sName);
        C::B_ZORBEL_ENABLED = c.bZorbel;
        C::C_V_PASSWORD_LENGTH = c.iPasswordLength;
        app.closeAllOpenPopup();
        const bool bPassed = login.ValidateData(c.sMember, c.sUser, c.sPassword);
        EXPECT_EQ(bPassed, c.sMessage.isEmpty());
        EXPECT_EQ(alertText(), c.sMessage);
        if (!c.sMessage.isEmpty()) {
            ASSERT_NE(openAlert(), nullptr);
            QQuickItem *field = c.field == 'm' ? &memberField : c.field == 'u' ? &loginField : &passwordField;
            EXPECT_EQ(openAlert()->component(), field);
        }
    }
}

TEST_F(LoginValidation, TheSentIdsAreTrimmedAndUpperCaseAndThePasswordKeepsItsCase)
{
    broker.loginReply.withoutSecondFactor();
    LoginCB &login = openInitialisedScreen();
    C::B_ZORBEL_ENABLED = true;
    login.setMemberIdText(QStringLiteral("  g1 "));
    typeLogin(QStringLiteral("  u1\t"), QStringLiteral(" Secret "), false);
    login.btnLogin_clickHandler();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !broker.webRequests(QStringLiteral("101")).isEmpty(); }, 5000));
    const QString sRequest = broker.webRequests(QStringLiteral("101")).first();
    EXPECT_TRUE(sRequest.contains(QStringLiteral("|67=U1|68=Secret|"))) << sRequest.toStdString();
    EXPECT_TRUE(sRequest.contains(QStringLiteral("|396=G1|"))) << sRequest.toStdString();
    EXPECT_TRUE(sRequest.contains(QStringLiteral("|400=4|"))) << "the Lite application kind";
}

TEST_F(LoginValidation, ALoginBeforeTheSettingsAreInPlaceIsRefusedWithoutFocus)
{
    probe.reset();
    LoginCB &login = openScreen();
    typeLogin(QStringLiteral("U1"), QStringLiteral("secret"), true);
    login.btnLogin_clickHandler();
    EXPECT_EQ(alertText(), C::C_S_InitAppStatusMsg);
    EXPECT_EQ(openAlert()->component(), nullptr);
    EXPECT_EQ(currentUser(), nullptr);
}

} // namespace

namespace {

using namespace login_fixture;

class LoginScreenState : public LoginScreenTest
{
};

TEST_F(LoginScreenState, TheFormFollowsTheSettingsWhenCreated)
{
    C::B_ZORBEL_ENABLED = true;
    C::TERMS_AND_CONDITION_CHECK = true;
    C::C_V_PASSWORD_LENGTH = 8;
    LoginCB &login = openInitialisedScreen();
    EXPECT_TRUE(login.memberIdVisible());
    EXPECT_FALSE(login.loginEnabled()) << "until the terms are accepted";
    EXPECT_EQ(login.passwordMaxLength(), 8);
    EXPECT_TRUE(login.closeButtonVisible());
    login.chkTC_clickHandler(true);
    EXPECT_TRUE(login.loginEnabled());
    EXPECT_TRUE(login.termsAccepted());
    login.chkTC_clickHandler(false);
    EXPECT_FALSE(login.loginEnabled());
    login.chkPwdPolicy_clickHandler(true);
    EXPECT_TRUE(login.showPassword());
    C::TERMS_AND_CONDITION_CHECK = false;
}

TEST_F(LoginScreenState, ForgotPasswordAndTermsOpenOnlyWebPages)
{
    struct Case
    {
        QString sBase, sPath, sOpened, sPathAfter;
    };
    const Case cases[] = {
        {QStringLiteral("https://bo.example/"), QStringLiteral("/forgot"),
         QStringLiteral("https://bo.example/forgot?tavix=y"), QStringLiteral("forgot")},
        {QStringLiteral("https://bo.example"), QStringLiteral("/forgot"),
         QStringLiteral("https://bo.example/forgot?tavix=y"), QStringLiteral("/forgot")},
        {QStringLiteral("http://bo.example/"), QStringLiteral("pw"), QStringLiteral("http://bo.example/pw?tavix=y"),
         QStringLiteral("pw")},
        {QStringLiteral("javascript:alert(1)//"), QStringLiteral("x"), QString(), QStringLiteral("x")},
    };
    LoginCB &login = openInitialisedScreen();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.sBase.toStdString());
        services.opened.clear();
        C::C_S_TAVIX_PELMO_URL = c.sBase;
        C::C_S_TAVIX_FORGOT_PASS_URL = c.sPath;
        login.btnForgotPwd_clickHandler();
        EXPECT_EQ(services.opened, c.sOpened.isEmpty() ? QStringList() : QStringList{c.sOpened});
        EXPECT_EQ(C::C_S_TAVIX_FORGOT_PASS_URL, c.sPathAfter);
    }
    services.opened.clear();
    C::TERMS_AND_CONDITION_URL = QStringLiteral("file:///etc/passwd");
    login.btnTermsAndCondition_clickHandler();
    C::TERMS_AND_CONDITION_URL = QStringLiteral("https://terms.example/t");
    login.btnTermsAndCondition_clickHandler();
    EXPECT_EQ(services.opened, QStringList{QStringLiteral("https://terms.example/t")});
    C::TERMS_AND_CONDITION_URL.clear();
}

TEST_F(LoginScreenState, AnEditionWithoutBrandingKeepsItsTextsWhenTheDownloadFails)
{
    C::C_S_PRODUCT_NAME = QStringLiteral("Kept Product");
    C::C_S_WEBSERVER_URL = QStringLiteral("https://restored.example/AJAX/AJAXDataFetcherTavix.aspx");
    services.pEdition = EditionTable::editionDetails(EditionTable::CLIENT_EDITION68);
    LoginCB &login = openInitialisedScreen();
    login.setLoginText(QStringLiteral("typed"));
    login.failDownloadSettings();
    EXPECT_EQ(C::C_S_PRODUCT_NAME.value(), QStringLiteral("Kept Product"));
    EXPECT_FALSE(C::CUST_MEM_PRODUCTNAME_EXISTS);
    EXPECT_FALSE(login.bForgotPwdVisible());
    EXPECT_TRUE(app.bInitApp);
    EXPECT_EQ(login.initMessage(), QString());
    EXPECT_EQ(LocalStore(C::BROKER_SETTING_RMS).text(QStringLiteral("sWebServerURL")),
              QStringLiteral("https://restored.example/AJAX/AJAXDataFetcherTavix.aspx"))
        << "without a web-server row the address held is stored";
    C::C_S_PRODUCT_NAME = QStringLiteral("Tavix");
}

TEST_F(LoginScreenState, TheLinksAndButtonsPushTheirScreens)
{
    struct Case
    {
        void (LoginCB::*handler)();
        QString sView;
    };
    const Case cases[] = {
        {&LoginCB::btnTimings_clickHandler, QStringLiteral("ExchangeTimingsG")},
        {&LoginCB::btnMembership_clickHandler, QStringLiteral("MembershipDetailsLoginG")},
        {&LoginCB::btnRegister_clickHandler, QStringLiteral("RegisterSetting")},
        {&LoginCB::btnChangePwd_clickHandler, QStringLiteral("ChangePassword")},
    };
    for (const Case &c : cases) {
        app.viewStack()->popAll();
        LoginCB &login = openInitialisedScreen();
        (login.*c.handler)();
        EXPECT_EQ(app.viewStack()->viewNames(), QStringList{c.sView});
        EXPECT_FALSE(DataManager::isSubscribed(&login, QStringLiteral("102"))) << c.sView.toStdString();
    }
    app.viewStack()->popAll();
    openInitialisedScreen().btnAbout_clickHandler();
    EXPECT_EQ(app.viewStack()->viewNames(), QStringList{QStringLiteral("AboutLogin")});
    screen->btnClose_clickHandler();
    EXPECT_TRUE(services.bQuit);
}

} // namespace
