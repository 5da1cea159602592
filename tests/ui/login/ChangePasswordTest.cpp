/*
 * Drives the change-password screen through a recording session link, with the replies handed in
 * by the test. A submit checks the inputs and sends the -33 status request; its answer either
 * opens the second-factor popup or sends the 101 login at once. The login reply then goes in
 * through processMessage: a Lite login moves straight on to the market watch, a streaming one
 * first waits for the socket logins. The order open, submitValid, answerAuthStatus matters,
 * because the answer goes to the callback that the last submit left in the link.
 */
#include <QtTest/QTest>
#include <gtest/gtest.h>

#include "common/DataManager.h"
#include "common/LocalStore.h"
#include "support/LogWatch.h"
#include "support/ScreenFixture.h"
#include "support/TestHelpers.h"
#include "ui/components/PopupManager.h"
#include "ui/components/ViewStack.h"
#include "ui/login/ChangePasswordCB.h"
#include "common/CustomEvent.h"
#include "ui/components/AlertsCB.h"
#include "ui/components/ProgessIndicatorCB.h"

namespace {

using C = Constants;

class ChangePasswordTest : public standin::ScreenTest
{
protected:
    // Registers a bare PopupCB under the second-factor name, so that the tests can read the
    // properties handed to it without the real form. The link is set here because every request of
    // the screen is read back from it.
    ChangePasswordTest()
    {
        app.registerPopupForm(QStringLiteral("SecondLevelAuthPopup"), [] { return new PopupCB; });
        screen.setSessionLink(link);
    }

    // Leaves Login below ChangePassword, which the Back test relies on. Whatever the creation
    // handler has to find, such as the expired user, must be set before this call.
    void open()
    {
        app.viewStack()->pushView(QStringLiteral("Login"));
        app.viewStack()->pushView(QStringLiteral("ChangePassword"));
        screen.creationCompleteHandler();
    }
    void type(const QString &sLogin, const QString &sPassword, const QString &sNew, const QString &sConfirm)
    {
        screen.setLogin(sLogin);
        screen.setPassword(sPassword);
        screen.setNewPassword(sNew);
        screen.setConfirmPassword(sConfirm);
    }
    // The inputs are awkward on purpose. The login has spaces and lower case, so AB12 in a request
    // proves trimming and upper-casing; the new password holds | and =, the separators of the
    // request text.
    void submitValid()
    {
        type(QStringLiteral(" ab12 "), QStringLiteral("Pass12"), QStringLiteral("Ab|12=x"), QStringLiteral("Ab|12=x"));
        screen.imgLogin_clickHandler();
    }
    QStringList sentTexts() const
    {
        QStringList texts;
        for (const auto &request : link.sent)
            texts.append(request.text);
        return texts;
    }
    // Answers the -33 that the last submit sent.
    void answerAuthStatus(const QString &sReply)
    {
        // A failed ASSERT leaves only this helper; the calling test goes on.
        ASSERT_TRUE(link.lastResult);
        // Called through a copy, because the reply may make the screen send again and so replace
        // lastResult while it is still running.
        auto reply = link.lastResult;
        reply(sReply);
    }
    // The open second-factor popup: the one that was handed the mode.
    PopupCB *secondFactorPopup() const
    {
        for (PopupCB *popup : app.popupManager().openPopups()) {
            // A property that was never set reads as an invalid QVariant, so message popups are
            // passed over. With no match the result is null, which the tests use to show that no
            // second factor was asked for.
            if (popup->property("iMode").isValid())
                return popup;
        }
        return nullptr;
    }

    // The market-watch screen is another part's; until it is in the module the view stack says so.
    standin::AllowWarning noMarketWatchYet{QStringLiteral("no form for view MarketWatch")};
    ChangePasswordCB screen;
};

TEST_F(ChangePasswordTest, RefusedInputsShowTheirMessageAndOkFocusesTheInput)
{
    C::B_ZORBEL_ENABLED = true;
    open();
    struct Case
    {
        QString sMemberId, sLogin, sPassword, sNew, sConfirm;
        const char *sMessage;
        const char *sFocus;
    };
    // In each row the inputs checked before the faulty one are valid, so the message tells which
    // check refused. Pas12 has five characters against the minimum of six. The new password ab12
    // equals the user id AB12 when case is ignored, and that is the message shown although it is
    // also only four characters long.
    const Case cases[] = {
        {"m 1", "AB12", "Pass12", "Newp34", "Newp34", "Member Id contains space character.", "txtMemberId"},
        {"M1", "", "Pass12", "Newp34", "Newp34", "Please enter User Id.", "txtLogin"},
        {"M1", "AB12", "Pas12", "Newp34", "Newp34", "Password should be >= 6 and <= 12 characters.", "txtPassword"},
        {"M1", "AB12", "Pass12", "ab12", "ab12", "New Password cannot be same as User Id.", "txtNewPassword"},
        {"M1", "AB12", "Pass12", "qmzrev4", "qmzrev4", "Invalid Password. You can not set this as Password.",
         "txtNewPassword"},
        {"M1", "AB12", "Pass12", "Newp34", "Newp35", "Enter Confirm Password same as New Password.", "txtConfirmPassword"},
    };
    for (const Case &c : cases) {
        screen.setMemberId(c.sMemberId);
        type(c.sLogin, c.sPassword, c.sNew, c.sConfirm);
        screen.imgLogin_clickHandler();
        // While the message is open the focus is parked on lblFooter; only OK moves it to the
        // refused input.
        EXPECT_EQ(screen.focusedInput(), QStringLiteral("lblFooter")) << c.sMessage;
        EXPECT_EQ(shownMessage(), QString::fromUtf8(c.sMessage));
        pressOk();
        EXPECT_EQ(screen.focusedInput(), QString::fromLatin1(c.sFocus)) << c.sMessage;
    }
    // Checked after all the rows: a refused input must stop the submit before a request is sent or
    // the busy indicator is shown.
    EXPECT_TRUE(link.sent.isEmpty());
    EXPECT_FALSE(busyShown());
}

TEST_F(ChangePasswordTest, OpenedWithTheExpiredUserShowsItsIds)
{
    C::B_ZORBEL_ENABLED = true;
    User &expired = loggedIn();
    // As the login screen hands it over: the view's data under the key.
    ASSERT_TRUE(screen.setProperty(ChangePasswordCB::UserKey.toUtf8(), QVariant::fromValue<QObject *>(&expired)));
    open();
    EXPECT_EQ(screen.login(), QStringLiteral("U1"));
    EXPECT_EQ(screen.memberId(), expired.getGroupId());
    EXPECT_TRUE(screen.password().isEmpty());
    EXPECT_TRUE(screen.focusedInput().isEmpty()) << "both ids are there";
    // Other tests call processMessage directly and would pass without any subscription, so this is
    // where the registration for the reply codes is checked.
    for (const char *code : {"102", "-102", "-103"})
        EXPECT_TRUE(DataManager::isSubscribed(&screen, QString::fromLatin1(code))) << code;
}

TEST_F(ChangePasswordTest, OpenedWithoutUserFocusesTheFirstId)
{
    open();
    EXPECT_EQ(screen.focusedInput(), QStringLiteral("txtLogin"));
    EXPECT_TRUE(screen.loginEnabled());
    C::TERMS_AND_CONDITION_CHECK = true;
    // A fresh screen, because the fixture's own was opened before the flag was set.
    ChangePasswordCB withTerms;
    withTerms.creationCompleteHandler();
    EXPECT_FALSE(withTerms.loginEnabled());
    withTerms.chkTC_clickHandler(true);
    EXPECT_TRUE(withTerms.loginEnabled());
    withTerms.chkTC_clickHandler(false);
    EXPECT_FALSE(withTerms.loginEnabled());
    // The flag is shared by the whole process and would otherwise still be set for later tests.
    C::TERMS_AND_CONDITION_CHECK = false;
}

TEST_F(ChangePasswordTest, SecondFactorStatusRequestIsExact)
{
    open();
    submitValid();
    // The whole list is compared, so exactly one request goes out, and it carries no password. The
    // typed login " ab12 " appears as AB12, and field 396 is empty.
    EXPECT_EQ(sentTexts(), QStringList{QStringLiteral("64=-33|67=AB12|396=|-114=1")});
    EXPECT_EQ(link.events.first(), QStringLiteral("createCommunicator ") + C::C_S_WEBSERVER_URL);
    ASSERT_TRUE(busyShown());
    EXPECT_EQ(app.currentIndicator()->message(), QStringLiteral("Sending request to server"));

    // With the flag on and a member id typed, field 396 is filled by the same rule as the login: "
    // m1 " becomes M1.
    C::B_ZORBEL_ENABLED = true;
    link.sent.clear();
    screen.setMemberId(QStringLiteral(" m1 "));
    screen.imgLogin_clickHandler();
    EXPECT_EQ(sentTexts(), QStringList{QStringLiteral("64=-33|67=AB12|396=M1|-114=1")});
}

TEST_F(ChangePasswordTest, ReplyWithoutSecondFactorLogsInAtOnceWithProtectedPasswords)
{
    open();
    // Three forms of "not needed": a plain 0, a negative code, and a list whose second field is 0.
    // The same list with 1 there, 3|1, opens the popup in the next test.
    for (const QString &reply : {QStringLiteral("0"), QStringLiteral("-101"), QStringLiteral("3|0|1")}) {
        // Emptied in each round so that the count of one login belongs to this reply alone.
        link.sent.clear();
        submitValid();
        answerAuthStatus(reply);
        ASSERT_EQ(link.sentWithCode(QStringLiteral("101")).size(), 1) << reply.toStdString();
        EXPECT_EQ(secondFactorPopup(), nullptr);
    }
    const QString login = link.sentWithCode(QStringLiteral("101")).first().text;
    // In the new password Ab|12=x the | is sent as character 17 and the = as character 18. Sent as
    // typed, they would be read as the end of field 69 and as a key separator.
    EXPECT_TRUE(login.contains(QStringLiteral("|67=AB12|68=Pass12|69=Ab") + QChar(17) + QStringLiteral("12") + QChar(18) +
                               QStringLiteral("x|51=4|391=AB12-50214090703|")))
        << login.toStdString();
    EXPECT_TRUE(login.endsWith(QStringLiteral("|322=|396=|400=1|-126=0"))) << login.toStdString();
    EXPECT_FALSE(login.contains(QStringLiteral("Ab|12=x")));
    ASSERT_TRUE(busyShown());
    EXPECT_EQ(app.currentIndicator()->message(), QStringLiteral("Sending request to server"));
}

TEST_F(ChangePasswordTest, ReplyAskingForTheSecondFactorOpensItInPasswordMode)
{
    open();
    struct Case
    {
        QString sReply;
        int iVendor;
        bool bLink;
        int iValidity;
        QString sMessage;
    };
    // Counting the fields from 0, field 0 is the vendor, field 1 asks for the second factor, field
    // 8 is the link flag, field 9 the validity and field 10 the message. In the second row these
    // are 4, 1, 0, 30 and a$b, giving no link, 30 and "a|b": $ takes the place of |, which already
    // separates the fields. The short reply 3|1 shows the defaults for absent fields: link on,
    // validity 0, empty message.
    const Case cases[] = {
        {"3|1", 3, true, 0, ""},
        {"4|1|x|x|x|x|x|x|0|30|a$b", 4, false, 30, "a|b"},
        {"4|1|x|x|x|x|x|x|1|7|$", 4, true, 7, "|"},
    };
    for (const Case &c : cases) {
        link.sent.clear();
        submitValid();
        answerAuthStatus(c.sReply);
        EXPECT_FALSE(busyShown());
        // The login has to wait for the popup's success, so nothing with code 101 may be sent yet.
        EXPECT_TRUE(link.sentWithCode(QStringLiteral("101")).isEmpty()) << c.sReply.toStdString();
        PopupCB *popup = secondFactorPopup();
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(popup->property("sUserId").toString(), QStringLiteral("AB12"));
        EXPECT_EQ(popup->property("iMode").toInt(), C::SecondLevelAuth_ChangePwd);
        EXPECT_EQ(popup->property("iVenderId").toInt(), c.iVendor);
        EXPECT_EQ(popup->property("bCipherLnkEnabled").toBool(), c.bLink) << c.sReply.toStdString();
        EXPECT_EQ(popup->property("iCipherValidity").toInt(), c.iValidity);
        EXPECT_EQ(popup->property("sCipherLoginMessage").toString(), c.sMessage);
    }
}

TEST_F(ChangePasswordTest, SecondFactorSuccessLogsInWithTheInputsAsTheyAreThen)
{
    open();
    submitValid();
    answerAuthStatus(QStringLiteral("3|1"));
    PopupCB *popup = secondFactorPopup();
    ASSERT_NE(popup, nullptr);
    // Changed while the popup is open. The login must read the inputs when the second factor
    // succeeds, not when the form was submitted, and trim them then: " Later99 " goes out as
    // Later99.
    screen.setPassword(QStringLiteral(" Later99 "));
    CustomEvent event(CustomEvent::SECONDLEVELAUTH_CHANGE_PWD, true);
    // The bare popup has no form to report success, so the event is dispatched on it by hand; the
    // screen has to be listening on the popup it opened.
    EventTarget::dispatchEvent(popup, event);
    const auto logins = link.sentWithCode(QStringLiteral("101"));
    ASSERT_EQ(logins.size(), 1);
    EXPECT_TRUE(logins.first().text.contains(QStringLiteral("|68=Later99|")));
}

TEST_F(ChangePasswordTest, NoStatusReplyShowsTheCipherFailure)
{
    open();
    submitValid();
    ASSERT_TRUE(link.lastFailure);
    // Runs the failure callback in place of the answer. Without a status the login must not be
    // sent.
    link.lastFailure();
    EXPECT_FALSE(busyShown());
    EXPECT_EQ(shownMessage(), QStringLiteral("Failed to regenerate chiper."));
    EXPECT_EQ(app.lastAlert()->messageType(), AlertsCB::ALERTYPE_ERROR);
    EXPECT_TRUE(link.sentWithCode(QStringLiteral("101")).isEmpty());
}

TEST_F(ChangePasswordTest, RepeatedPasswordEmptiesNewAndConfirm)
{
    open();
    submitValid();
    answerAuthStatus(QStringLiteral("0"));
    // Result 10013 is the case that empties the new password and its confirmation and puts the
    // focus back there. The text shown comes from field 19 of the reply.
    screen.processMessage(QStringLiteral("64=102|70=10013|19=Password used before"));
    EXPECT_FALSE(busyShown());
    EXPECT_EQ(shownMessage(), QStringLiteral("Password used before"));
    EXPECT_TRUE(screen.newPassword().isEmpty());
    EXPECT_TRUE(screen.confirmPassword().isEmpty());
    // The input still holds what was typed, spaces and case included; trimming and upper-casing
    // apply to the request only.
    EXPECT_EQ(screen.login(), QStringLiteral(" ab12 "));
    EXPECT_EQ(screen.password(), QStringLiteral("Pass12"));
    EXPECT_EQ(screen.focusedInput(), QStringLiteral("txtNewPassword"));
}

TEST_F(ChangePasswordTest, RefusedLoginKeepsTheInputs)
{
    open();
    submitValid();
    answerAuthStatus(QStringLiteral("0"));
    // The same reply code with result 10005 shows its text too, but the new password stays, unlike
    // after 10013.
    screen.processMessage(QStringLiteral("64=102|70=10005|19=Invalid password"));
    EXPECT_EQ(shownMessage(), QStringLiteral("Invalid password"));
    EXPECT_EQ(screen.newPassword(), QStringLiteral("Ab|12=x"));
    EXPECT_EQ(app.viewStack()->activeViewName(), QStringLiteral("ChangePassword"));
}

TEST_F(ChangePasswordTest, LiteLoginRemembersTheIdsAndMovesOn)
{
    open();
    // Without streaming there are no socket logins to wait for, so the single login reply below
    // already ends on the market watch.
    screen.setProperty("bStreaming", false);
    screen.setProperty("bRememberMyId", true);
    submitValid();
    answerAuthStatus(QStringLiteral("0"));
    screen.processMessage(standin::LoginReplyFixture().text());
    EXPECT_FALSE(busyShown());
    EXPECT_EQ(app.viewStack()->viewNames(), QStringList{QStringLiteral("MarketWatch")});
    // The screen has left the stack and must no longer receive replies.
    for (const char *code : {"102", "-102", "-103"})
        EXPECT_FALSE(DataManager::isSubscribed(&screen, QString::fromLatin1(code))) << code;
    const auto analytics = link.sentWithCode(QStringLiteral("-36"));
    ASSERT_EQ(analytics.size(), 1);
    EXPECT_TRUE(analytics.first().text.contains(QStringLiteral("|-113=2")));
    // Opened anew to read what the login stored. The user id is kept as it was sent, AB12; no
    // member id was typed, so the stored one is the group id of the logged-in user.
    const LocalStore store(C::USER_RMS);
    EXPECT_EQ(store.text(QStringLiteral("sUserId")), QStringLiteral("AB12"));
    EXPECT_EQ(store.text(QStringLiteral("sMemberId")), link.currentUser()->getGroupId());
}

TEST_F(ChangePasswordTest, LoginWithoutRememberEmptiesTheUserStore)
{
    // Leaves an id from an earlier login in the store, so that finding it empty afterwards proves
    // that this login cleared it.
    LocalStore earlier(C::USER_RMS);
    earlier.setText(QStringLiteral("sUserId"), QStringLiteral("OLD"));
    ASSERT_TRUE(earlier.commit());
    open();
    submitValid();
    answerAuthStatus(QStringLiteral("0"));
    screen.processMessage(standin::LoginReplyFixture().text());
    EXPECT_TRUE(LocalStore(C::USER_RMS).isEmpty());
    ASSERT_TRUE(busyShown()) << "streaming waits for the sockets";
    EXPECT_EQ(app.currentIndicator()->message(), QStringLiteral("Establishing server socket connect"));
}

TEST_F(ChangePasswordTest, SocketLoginRepliesEndOnTheMarketWatch)
{
    open();
    submitValid();
    answerAuthStatus(QStringLiteral("0"));
    screen.processMessage(standin::LoginReplyFixture().text());
    // A precondition for the steps below, which expect two socket replies before the view changes.
    ASSERT_TRUE(link.currentUser()->getUserInfo().isMultiQJ());
    // Both socket replies have the same code and result and differ only in their text. The first
    // must leave the screen busy, and the second ends the wait.
    screen.processMessage(QStringLiteral("64=102|70=10000|19=Socket login"));
    EXPECT_TRUE(busyShown()) << "the broadcast login is still to come";
    EXPECT_EQ(app.viewStack()->activeViewName(), QStringLiteral("ChangePassword"));
    screen.processMessage(QStringLiteral("64=102|70=10000|19=Broadcast login"));
    EXPECT_FALSE(busyShown());
    EXPECT_EQ(app.viewStack()->viewNames(), QStringList{QStringLiteral("MarketWatch")});
}

TEST_F(ChangePasswordTest, RefusedSocketLoginStaysWithItsMessage)
{
    open();
    submitValid();
    answerAuthStatus(QStringLiteral("0"));
    screen.processMessage(standin::LoginReplyFixture().text());
    // Before the login reply, 10005 shows the broker's own text. After it, the same result
    // concerns the socket, and a fixed message replaces "Socket refused".
    screen.processMessage(QStringLiteral("64=102|70=10005|19=Socket refused"));
    EXPECT_EQ(shownMessage(), QStringLiteral("Fail to established server socket connect"));
    EXPECT_EQ(app.viewStack()->activeViewName(), QStringLiteral("ChangePassword"));
}

TEST_F(ChangePasswordTest, SocketFailureContinuesInLite)
{
    open();
    submitValid();
    answerAuthStatus(QStringLiteral("0"));
    screen.processMessage(standin::LoginReplyFixture().text());
    // Drops what the login itself initiated, so that the single entry expected below is the one
    // made after the failure.
    link.initiations.clear();
    // The login has already succeeded, so losing the socket does not end the session: the user is
    // switched to Lite, the endpoints are initiated again in that mode, and the view moves on.
    screen.processMessage(QStringLiteral("64=-103"));
    EXPECT_EQ(link.currentUser()->getLoginMode(), C::VAL_MODE_LITE);
    EXPECT_EQ(shownMessage(), QStringLiteral("Fail to established server socket connect, login in Lite mode."));
    ASSERT_EQ(link.initiations.size(), 1);
    const SocketEndpoints &endpoints = link.initiations.first().endpoints;
    EXPECT_EQ(endpoints.iLoginMode, C::VAL_MODE_LITE);
    EXPECT_TRUE(endpoints.bReinitiate);
    EXPECT_TRUE(endpoints.bMultiServer);
    EXPECT_EQ(endpoints.sInteractiveAddress, QStringLiteral("127.0.0.1"));
    EXPECT_EQ(app.viewStack()->viewNames(), QStringList{QStringLiteral("MarketWatch")});
}

TEST_F(ChangePasswordTest, NoNetworkShowsItsPopup)
{
    open();
    // Needs no submit first: the message carries only its code, and the text shown is the screen's
    // own.
    screen.processMessage(QStringLiteral("64=-102"));
    EXPECT_EQ(shownMessage(), QStringLiteral("Network connection is not available."));
}

TEST_F(ChangePasswordTest, SecondReplyAfterBothSocketLoginsChangesNothing)
{
    open();
    submitValid();
    answerAuthStatus(QStringLiteral("0"));
    screen.processMessage(standin::LoginReplyFixture().text());
    screen.processMessage(QStringLiteral("64=102|70=10000|19=Socket login"));
    screen.processMessage(QStringLiteral("64=102|70=10000|19=Broadcast login"));
    // Taken once the login is complete. A login reply repeated after that must neither push a view
    // nor open a popup.
    const QStringList views = app.viewStack()->viewNames();
    const int iOpen = app.openPopupCount();
    screen.processMessage(standin::LoginReplyFixture().text());
    EXPECT_EQ(app.viewStack()->viewNames(), views);
    EXPECT_EQ(app.openPopupCount(), iOpen);
}

TEST_F(ChangePasswordTest, ClearEmptiesTheInputsAndMasksAgain)
{
    open();
    screen.setMemberId(QStringLiteral("M1"));
    type(QStringLiteral("AB12"), QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"));
    // Both toggles are moved before the clear, to show that it resets the password display and
    // leaves streaming as the user set it.
    screen.setProperty("bShowPassword", true);
    screen.setProperty("bStreaming", false);
    // Raised only around the clear and put back before the checks, so that a failing check cannot
    // leave it set.
    C::SHOWPASSWORD = true;
    screen.btnClear_clickHandler();
    C::SHOWPASSWORD = false;
    EXPECT_TRUE(screen.login().isEmpty() && screen.password().isEmpty() && screen.newPassword().isEmpty() &&
                screen.confirmPassword().isEmpty() && screen.memberId().isEmpty());
    EXPECT_FALSE(screen.property("bShowPassword").toBool());
    EXPECT_FALSE(screen.property("bStreaming").toBool()) << "toggles keep their state";
}

TEST_F(ChangePasswordTest, BackReturnsToTheLoginWithoutSending)
{
    open();
    screen.btnBack_clickHandler();
    EXPECT_EQ(app.viewStack()->viewNames(), QStringList{QStringLiteral("Login")});
    // Going back has to unsubscribe as well, or a later login reply would still reach a screen
    // that is no longer shown.
    EXPECT_FALSE(DataManager::isSubscribed(&screen, QStringLiteral("102")));
    EXPECT_TRUE(link.sent.isEmpty());
}

TEST_F(ChangePasswordTest, TermsAndPolicyLabelsOpenTheTermsPage)
{
    C::TERMS_AND_CONDITION_URL = QStringLiteral("https://broker.example/terms");
    screen.lblTC_clickHandler();
    screen.lblPasswordPolicy_clickHandler();
    // Three clicks are expected to give two opens: both labels lead to the https page, and the
    // javascript address is not passed on to the services.
    C::TERMS_AND_CONDITION_URL = QStringLiteral("javascript:alert(1)");
    screen.lblTC_clickHandler();
    C::TERMS_AND_CONDITION_URL.clear();
    // The filter keeps only the recorded open calls, so other uses of the services do not disturb
    // the comparison.
    EXPECT_EQ(services.calls.filter(QStringLiteral("open ")),
              QStringList({QStringLiteral("open https://broker.example/terms"),
                           QStringLiteral("open https://broker.example/terms")}));
}

} // namespace
