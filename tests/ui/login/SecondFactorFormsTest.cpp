#include <QCoreApplication>
#include <gtest/gtest.h>

#include "app/TavixCB.h"
#include "common/Constants.h"
#include "support/FakeClock.h"
#include "support/LogWatch.h"
#include "support/QuietServices.h"
#include "support/SessionFixture.h"
#include "app/ApplicationServices.h"
#include "ui/login/SecondLevelAuthGCB.h"
#include "ui/login/SecondLevelAuthPopupCB.h"
#include "ui/login/VarnisGCB.h"
#include "common/CustomEvent.h"

namespace {

using C = Constants;

// A second-factor popup with one form in it, on a recording session link whose user is logged
// on with the session token "TOKEN-1".
class SecondFactorForms : public standin::SessionFixture
{
protected:
    void SetUp() override
    {
        SessionFixture::SetUp();
        app.setTimerSource(clock);
        app.notifyCreationComplete(&area);
        loggedIn();
        popup = new SecondLevelAuthPopupCB;
        popup->setParent(&app);
        popup->sUserId = QStringLiteral("U1");
        popup->sGroupId = QStringLiteral("G1");
        popup->iCipherValidity = 0;
        EventTarget::addEventListener(popup, CustomEvent::SECONDLEVELAUTH_LOGIN, [this](EventBase &) {
            events.append(CustomEvent::SECONDLEVELAUTH_LOGIN + (popup->isOpen() ? " open" : " closed"));
        });
        EventTarget::addEventListener(popup, CustomEvent::SECONDLEVELAUTH_CHANGE_PWD, [this](EventBase &) {
            events.append(CustomEvent::SECONDLEVELAUTH_CHANGE_PWD + (popup->isOpen() ? " open" : " closed"));
        });
    }
    void TearDown() override
    {
        delete popup.data();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        SessionFixture::TearDown();
    }

    template <typename Form>
    Form &open(int iMode)
    {
        popup->iMode = iMode;
        popup->open(app.popupManager(), true);
        auto *form = new Form;
        form->setParent(popup);
        form->setSessionLink(link);
        popup->hostForm(*form);
        if constexpr (std::is_same_v<Form, VarnisGCB>)
            form->createCompleteHandler();
        return *form;
    }
    // Answers the last request sent.
    void reply(const QString &sReply)
    {
        ASSERT_TRUE(link.lastResult);
        auto callback = std::exchange(link.lastResult, {});
        callback(sReply);
    }
    bool popupOpen() const { return popup && popup->isOpen(); }

    standin::QuietServices services;
    FakeClock clock;
    TavixCB app{services};
    QQuickItem area;
    QPointer<SecondLevelAuthPopupCB> popup;
    QStringList events;
};

// ---------------------------------------------------------------- token form

TEST_F(SecondFactorForms, TokenCheckIsSentWithTheSessionTokenExceptForAPasswordChange)
{
    SecondLevelAuthGCB &login = open<SecondLevelAuthGCB>(C::SecondLevelAuth_Login);
    login.setToken1(QStringLiteral("  12 "));
    login.btnSubmit_clickHandler();
    ASSERT_EQ(link.sent.size(), 1);
    EXPECT_EQ(link.sent.last().text, QStringLiteral("64=-86|67=U1|396=G1|4=TOKEN-1|-107=  12 |-109=true|-128=1"));
    EXPECT_TRUE(login.bBusyIndicator());

    popup->iMode = C::SecondLevelAuth_ChangePwd;
    SecondLevelAuthGCB &change = open<SecondLevelAuthGCB>(C::SecondLevelAuth_ChangePwd);
    change.setToken1(QStringLiteral("9"));
    change.btnSubmit_clickHandler();
    EXPECT_EQ(link.sent.last().text, QStringLiteral("64=-86|67=U1|396=G1|-107=9|-109=true|-128=2"));
}

TEST_F(SecondFactorForms, TokenRepliesByModeAndField)
{
    struct Case
    {
        int iMode;
        QString sReply;
        bool bPassed;
        QString sError;
    };
    const Case cases[] = {
        {C::SecondLevelAuth_Login, QStringLiteral("TOKEN-1|0|"), true, QString()},
        {C::SecondLevelAuth_Login, QStringLiteral("X|0|"), false, QStringLiteral("Invalid user session")},
        {C::SecondLevelAuth_Login, QStringLiteral("-102"), false, QStringLiteral("Invalid user session")},
        {C::SecondLevelAuth_Login, QStringLiteral("TOKEN-1|1|Wrong token"), false, QStringLiteral("Wrong token")},
        {C::SecondLevelAuth_Login, QStringLiteral("TOKEN-1|1"), false, QString()},
        {C::SecondLevelAuth_ChangePwd, QStringLiteral("-102"), false, QString()},
        {C::SecondLevelAuth_ChangePwd, QStringLiteral("X|0|"), true, QString()},
        {C::SecondLevelAuth_ChangePwd, QStringLiteral("X|1|Refused"), false, QStringLiteral("Refused")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.sReply.toStdString() + " in mode " + std::to_string(c.iMode));
        events.clear();
        SecondLevelAuthGCB &form = open<SecondLevelAuthGCB>(c.iMode);
        form.setToken1(QStringLiteral("123"));
        form.btnSubmit_clickHandler();
        reply(c.sReply);
        EXPECT_FALSE(form.bBusyIndicator());
        EXPECT_EQ(form.errorText(), c.sError);
        EXPECT_EQ(popupOpen(), !c.bPassed);
        const QString sEvent = SecondFactorFormCB::successEventOf(c.iMode);
        EXPECT_EQ(events, c.bPassed ? QStringList{sEvent + " open"} : QStringList()) << "heard before the close";
    }
}

TEST_F(SecondFactorForms, SynchronisingSendsBothTokensAndKeepsWhatWasTyped)
{
    SecondLevelAuthGCB &form = open<SecondLevelAuthGCB>(C::SecondLevelAuth_Login);
    form.btnSubmit_clickHandler();
    EXPECT_EQ(form.errorText(), C::C_S_CIPHER_BLANK_ERROR_MSG.value());
    form.setToken1(QStringLiteral("111"));
    form.btnSynchronize_clickHandler();
    EXPECT_EQ(form.errorText(), QString());
    EXPECT_EQ(form.synchronizeCaption(), QStringLiteral("Back"));
    form.btnSubmit_clickHandler();
    EXPECT_EQ(form.errorText(), C::C_S_PTN_INVLAID_PWDTOKENSYNC.value());
    EXPECT_TRUE(link.sent.isEmpty());
    form.setToken2(QStringLiteral("222"));
    form.btnSubmit_clickHandler();
    ASSERT_EQ(link.sent.size(), 1);
    EXPECT_EQ(link.sent.last().text, QStringLiteral("64=-32|67=U1|396=G1|-107=111|-108=222"));
    reply(QStringLiteral("TOKEN-1|0|Synchronised"));
    EXPECT_EQ(events, QStringList{QStringLiteral("18 open")});
    EXPECT_FALSE(popupOpen());
}

TEST_F(SecondFactorForms, ATokenThatWouldBreakTheFieldsIsNotSent)
{
    SecondLevelAuthGCB &form = open<SecondLevelAuthGCB>(C::SecondLevelAuth_Login);
    form.setToken1(QStringLiteral("12|4=X"));
    form.btnSubmit_clickHandler();
    EXPECT_TRUE(link.sent.isEmpty());
    EXPECT_FALSE(form.bBusyIndicator());
    EXPECT_EQ(form.errorText(), SecondFactorFormCB::InvalidCharactersText);
}

TEST_F(SecondFactorForms, CancelLogsOutOnlyAtLoginAndAReplyAfterItIsIgnored)
{
    SecondLevelAuthGCB &order = open<SecondLevelAuthGCB>(C::SecondLevelAuth_SubmitOrder);
    order.btnCancel_clickHandler();
    EXPECT_TRUE(link.events.filter(QStringLiteral("applicationLogout")).isEmpty());
    EXPECT_FALSE(popupOpen());

    SecondLevelAuthGCB &login = open<SecondLevelAuthGCB>(C::SecondLevelAuth_Login);
    login.setToken1(QStringLiteral("123"));
    login.btnSubmit_clickHandler();
    login.btnCancel_clickHandler();
    EXPECT_EQ(link.events.filter(QStringLiteral("applicationLogout")).size(), 1);
    reply(QStringLiteral("TOKEN-1|0|"));
    EXPECT_TRUE(events.isEmpty());
}

// ---------------------------------------------------------------- cipher form

TEST_F(SecondFactorForms, CountdownOfTwoMinutesTicksDownAndGivesRegenerateBack)
{
    C::C_S_CIPHER_REGENERATE_COOLING_PERIOD_STATUS = 1;
    C::C_S_CIPHER_REGENERATE_COOLING_PERIOD_SECONDS = 120;
    C::C_S_CIPHER_REGENERATE_COOLING_PERIOD_TIMER_VISIBLE = 1;
    popup->bCipherLnkEnabled = true;
    VarnisGCB &form = open<VarnisGCB>(C::SecondLevelAuth_Login);
    ASSERT_TRUE(form.bRegenerate());
    form.btnRegenerate_ClickHandler();
    EXPECT_EQ(link.sent.last().text, QStringLiteral("64=-38|67=U1|396=G1"));
    EXPECT_TRUE(form.bTimerIsVisible());
    EXPECT_FALSE(form.bRegenerateBtnEnabled());
    EXPECT_EQ(form.sTImerValue(), QStringLiteral("02 : 00"));
    clock.advance(1000);
    EXPECT_EQ(form.sTImerValue(), QStringLiteral("01 : 59"));
    clock.advance(110 * 1000);
    EXPECT_EQ(form.sTImerValue(), QStringLiteral("09"));
    clock.advance(8 * 1000);
    EXPECT_EQ(form.sTImerValue(), QStringLiteral("01"));
    EXPECT_FALSE(form.bRegenerateBtnEnabled());
    clock.advance(1000);
    EXPECT_FALSE(form.bTimerIsVisible());
    EXPECT_TRUE(form.bRegenerateBtnEnabled());
    EXPECT_EQ(clock.activeTimers(), 0);
}

TEST_F(SecondFactorForms, CountdownOfAnHourShowsHoursWithoutALeadingZero)
{
    C::C_S_CIPHER_REGENERATE_COOLING_PERIOD_STATUS = 1;
    C::C_S_CIPHER_REGENERATE_COOLING_PERIOD_SECONDS = 3600;
    C::C_S_CIPHER_REGENERATE_COOLING_PERIOD_TIMER_VISIBLE = 1;
    VarnisGCB &form = open<VarnisGCB>(C::SecondLevelAuth_Login);
    form.btnRegenerate_ClickHandler();
    EXPECT_EQ(form.sTImerValue(), QStringLiteral("1 : 00 : 00"));
    clock.advance(1000);
    EXPECT_EQ(form.sTImerValue(), QStringLiteral("59 : 59"));
}

TEST_F(SecondFactorForms, CoolingPeriodWithoutCountdownOrWithoutSecondsLeavesRegenerate)
{
    struct Case
    {
        int iStatus, iSeconds, iVisible;
        bool bDisabledAfterClick;
    };
    const Case cases[] = {{1, 30, 0, true}, {0, 30, 1, false}, {1, 0, 1, false}, {1, -5, 1, false}};
    for (const Case &c : cases) {
        SCOPED_TRACE(std::to_string(c.iStatus) + "/" + std::to_string(c.iSeconds));
        C::C_S_CIPHER_REGENERATE_COOLING_PERIOD_STATUS = c.iStatus;
        C::C_S_CIPHER_REGENERATE_COOLING_PERIOD_SECONDS = c.iSeconds;
        C::C_S_CIPHER_REGENERATE_COOLING_PERIOD_TIMER_VISIBLE = c.iVisible;
        VarnisGCB &form = open<VarnisGCB>(C::SecondLevelAuth_Login);
        form.btnRegenerate_ClickHandler();
        EXPECT_EQ(form.bRegenerateBtnEnabled(), !c.bDisabledAfterClick);
        EXPECT_FALSE(form.bTimerIsVisible() && c.iVisible == 0);
        clock.advance(c.iSeconds > 0 ? c.iSeconds * 1000 : 1000);
        EXPECT_TRUE(form.bRegenerateBtnEnabled());
    }
}

TEST_F(SecondFactorForms, CipherRepliesByField)
{
    struct Case
    {
        int iMode;
        QString sReply;
        QString sError;
        QString sMatrix;
        bool bRegenerateShown;
        bool bPassed;
    };
    const Case cases[] = {
        {1, QStringLiteral("TOKEN-1|0|"), QString(), QStringLiteral("M"), true, true},
        {1, QStringLiteral("X|4|"), QStringLiteral("* Max Attempts failed. New 2FA Password sent. Please re-enter."),
         QStringLiteral("M"), true, false},
        {1, QStringLiteral("TOKEN-1|9|Locked"), QStringLiteral("Locked"), QString(), true, false},
        {1, QStringLiteral("TOKEN-1|1|Wrong |cipher|3"), QStringLiteral("Wrong cipher"), QString(), true, false},
        {1, QStringLiteral("TOKEN-1|1|a|b"), QString(), QStringLiteral("M"), true, false},
        {1, QStringLiteral("X|1|a|10"), QStringLiteral("Invalid user session"), QStringLiteral("M"), false, false},
        {2, QStringLiteral("X|1|Wrong"), QStringLiteral("Wrong"), QString(), true, false},
        {2, QStringLiteral("X|0|"), QString(), QStringLiteral("M"), true, true},
    };
    popup->bCipherLnkEnabled = true;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.sReply.toStdString());
        events.clear();
        popup->sCipherLoginMessage = QStringLiteral("0|M|x|x|x|3");
        VarnisGCB &form = open<VarnisGCB>(c.iMode);
        ASSERT_EQ(form.matrixText(), QStringLiteral("M"));
        form.setCipher(QStringLiteral("c1"));
        form.btnAuthenticate_ClickHandler();
        reply(c.sReply);
        EXPECT_EQ(events.size(), c.bPassed ? 1 : 0);
        if (c.bPassed)
            continue;
        EXPECT_EQ(form.errorText(), c.sError);
        EXPECT_EQ(form.matrixText(), c.sMatrix);
        EXPECT_EQ(form.bRegenerate(), c.bRegenerateShown);
    }
}

TEST_F(SecondFactorForms, CipherLoginMessageRules)
{
    struct Case
    {
        QString sMessage;
        int iValidity;
        QString sMatrix, sError;
        bool bRegenerateShown, bRegenerateEnabled;
    };
    const Case cases[] = {
        {QStringLiteral("0|Row A|x|x|x|3"), 0, QStringLiteral("Row A"), QString(), true, true},
        {QStringLiteral("3|x|x|Row D|3"), 2, QStringLiteral("Row D"), QString(), true, true},
        {QStringLiteral("9|Try later"), 0, QString(), QStringLiteral("Try later"), true, false},
        {QStringLiteral("9|Try later"), 1, QString(), QStringLiteral("Try later"), false, true},
        {QStringLiteral("1|x|x"), 3, QString(), QString(), true, true},
    };
    popup->bCipherLnkEnabled = true;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.sMessage.toStdString());
        popup->sCipherLoginMessage = c.sMessage;
        popup->iCipherValidity = c.iValidity;
        VarnisGCB &form = open<VarnisGCB>(C::SecondLevelAuth_Login);
        EXPECT_EQ(form.matrixText(), c.sMatrix);
        EXPECT_EQ(form.errorText(), c.sError);
        EXPECT_EQ(form.bRegenerate(), c.bRegenerateShown);
        EXPECT_EQ(form.bRegenerateBtnEnabled(), c.bRegenerateEnabled);
    }
}

TEST_F(SecondFactorForms, RegenerateRepliesAndFailures)
{
    struct Case
    {
        QString sReply;
        QString sMatrix, sError;
    };
    const Case cases[] = {
        {QStringLiteral("0"), QStringLiteral("New 2FA Password sent. Please re-enter."), QString()},
        {QStringLiteral("3|a|b"), QStringLiteral("New 2FA Password sent. Please re-enter."), QString()},
        {QStringLiteral("0||b"), QString(), QStringLiteral("* ")},
        {QStringLiteral("-101"), QString(), QStringLiteral("* ")},
        {QStringLiteral("1|Too soon"), QString(), QStringLiteral("* Too soon")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.sReply.toStdString());
        VarnisGCB &form = open<VarnisGCB>(C::SecondLevelAuth_Login);
        form.btnRegenerate_ClickHandler();
        EXPECT_TRUE(form.bBusyIndicator());
        reply(c.sReply);
        EXPECT_FALSE(form.bBusyIndicator());
        EXPECT_EQ(form.matrixText(), c.sMatrix);
        EXPECT_EQ(form.errorText(), c.sError);
    }
    VarnisGCB &form = open<VarnisGCB>(C::SecondLevelAuth_Login);
    form.btnRegenerate_ClickHandler();
    std::exchange(link.lastFailure, {})();
    EXPECT_EQ(form.errorText(), QStringLiteral("* Failed to regenerate chiper"));
    form.setCipher(QStringLiteral("c"));
    form.btnAuthenticate_ClickHandler();
    std::exchange(link.lastFailure, {})();
    EXPECT_EQ(form.errorText(), QStringLiteral("* Failed to generate chiper"));
}

TEST_F(SecondFactorForms, CipherEntryRulesAndCancel)
{
    VarnisGCB &form = open<VarnisGCB>(C::SecondLevelAuth_ChangePwd);
    form.btnAuthenticate_ClickHandler();
    EXPECT_EQ(form.errorText(), QStringLiteral("* ") + C::C_S_CIPHER_BLANK_ERROR_MSG.value());
    form.setCipher(QStringLiteral("ab|c"));
    form.btnAuthenticate_ClickHandler();
    EXPECT_TRUE(link.sent.isEmpty()) << "a \"|\" in a cipher sends nothing";
    EXPECT_EQ(form.errorText(), QStringLiteral("* ") + SecondFactorFormCB::InvalidCharactersText);
    EXPECT_FALSE(form.bBusyIndicator());
    form.btnCancel_ClickHandler();
    EXPECT_EQ(link.events.filter(QStringLiteral("applicationLogout")).size(), 1) << "in every mode";
    EXPECT_FALSE(popupOpen());
}

TEST_F(SecondFactorForms, ARequestThatCannotBeBuiltEndsLikeAFailedTransport)
{
    // Mode 1 without a logged-on user has no session token to send.
    link.oUser.reset();
    standin::AllowWarning traced(QStringLiteral("sendRequest"));
    VarnisGCB &cipher = open<VarnisGCB>(C::SecondLevelAuth_Login);
    cipher.setCipher(QStringLiteral("c1"));
    cipher.btnAuthenticate_ClickHandler();
    EXPECT_FALSE(cipher.bBusyIndicator());
    EXPECT_EQ(cipher.errorText(), QStringLiteral("* Failed to generate chiper"));
    SecondLevelAuthGCB &token = open<SecondLevelAuthGCB>(C::SecondLevelAuth_Login);
    token.setToken1(QStringLiteral("123"));
    token.btnSubmit_clickHandler();
    EXPECT_FALSE(token.bBusyIndicator());
    EXPECT_TRUE(link.sent.isEmpty());
}

} // namespace
