/*
 * Drives the password change form against a session link that records requests, from typed entries
 * through the submit handler to a reply or a failure. Outcomes appear in the form's error line,
 * except for reply -101, which raises a popup and leaves the line alone. A form stays busy from
 * the sent request until its outcome arrives, so a test must deliver one before it submits again.
 */
#include <gtest/gtest.h>

#include "support/LogWatch.h"
#include "support/ScreenFixture.h"
#include "support/TestHelpers.h"
#include "ui/account/ChangePWDGCB.h"

namespace {

using C = Constants;

class ChangePWDGTest : public standin::ScreenTest
{
protected:
    ChangePWDGTest() { form.setSessionLink(link); }

    void type(const QString &sPassword, const QString &sNew, const QString &sConfirm)
    {
        form.setProperty("sPassword", sPassword);
        form.setProperty("sNewPassword", sNew);
        form.setProperty("sConfirmPassword", sConfirm);
    }
    // Entries that pass validation: the old password has a space at each end, and the new one
    // mixes letters and digits as the form demands.
    void submitValid()
    {
        type(QStringLiteral(" Pass12 "), QStringLiteral("Newp34"), QStringLiteral("Newp34"));
        form.btnSubmit_clickHandler();
    }
    void answer(const QString &sReply)
    {
        ASSERT_TRUE(link.lastResult);
        // Emptying the slot before the call means each answer() needs a fresh request; a leftover
        // callback cannot be run twice.
        auto result = std::exchange(link.lastResult, {});
        result(sReply);
    }

    ChangePWDGCB form;
};

TEST_F(ChangePWDGTest, OpensWithTheSessionIds)
{
    // The flag is switched on for the creation handler alone and put back at once. The ids are
    // read afterwards, so they must have been taken during creation.
    C::B_ZORBEL_ENABLED = true;
    User &user = loggedIn();
    form.creationCompleteHandler();
    C::B_ZORBEL_ENABLED = false;
    EXPECT_EQ(form.login(), QStringLiteral("U1"));
    EXPECT_EQ(form.memberId(), user.getGroupId());
}

TEST_F(ChangePWDGTest, ChangeRequestIsExactWithProtectedPasswords)
{
    loggedIn();
    form.creationCompleteHandler();
    type(QStringLiteral("Pa|ss=1"), QStringLiteral("Ne=w|34"), QStringLiteral("Ne=w|34"));
    form.btnSubmit_clickHandler();
    ASSERT_EQ(link.sent.size(), 1);
    // Delimiters inside a password are swapped for control characters so that the fields stay
    // intact: "|" becomes character 17 and "=" character 18. "Pa|ss=1" thus travels as Pa, 17, ss,
    // 18, 1.
    const QString sOld = QStringLiteral("Pa") + QChar(17) + QStringLiteral("ss") + QChar(18) + QStringLiteral("1");
    const QString sNew = QStringLiteral("Ne") + QChar(18) + QStringLiteral("w") + QChar(17) + QStringLiteral("34");
    // Field 66 holds the time 09:07:03 and field 391 ends in the same digits, 090703, so this
    // exact comparison depends on a fixed time.
    EXPECT_EQ(link.sent.first().text, QStringLiteral("63=QV3.0|64=271|65=117|66=09:07:03|67=U1|68=") + sOld +
                                          QStringLiteral("|69=") + sNew +
                                          QStringLiteral("|4=TOKEN-1|51=4|391=U1-50214090703|322=|396=GRP7|400=1|"));
    EXPECT_TRUE(form.busy());
}

TEST_F(ChangePWDGTest, RepliesGoToTheErrorLine)
{
    loggedIn();
    struct Case
    {
        QString sReply;
        QString sShown;
    };
    // Codes 0 and 1 both show their text when exactly one follows. An extra part or a bare code,
    // even -100, falls back to the general failure text.
    const Case cases[] = {
        {"1|Password changed", "Password changed"}, {"0|New password set", "New password set"},
        {"0|a|b", "Unable to Change Password"},     {"-100", "Unable to Change Password"},
        {"-102", "Unable to Change Password"},      {"404", "Unable to Change Password"},
    };
    for (const Case &c : cases) {
        submitValid();
        answer(c.sReply);
        EXPECT_FALSE(form.busy());
        EXPECT_EQ(form.errorText(), c.sShown) << c.sReply.toStdString();
        // None of these replies may raise a popup in addition to the error line.
        EXPECT_EQ(shownMessage(), QStringLiteral("(none)"));
    }
}

TEST_F(ChangePWDGTest, ServerFailureShowsOnlyThePopup)
{
    loggedIn();
    // A new password without a letter fails the local check and leaves a known text in the error
    // line. Without that text, the test could not tell an untouched line from an empty one.
    type(QStringLiteral("Pass12"), QStringLiteral("123456"), QStringLiteral("123456"));
    form.btnSubmit_clickHandler();
    const QString sCheck = QStringLiteral("Atleast one alphabet & one numeric required in New Password.");
    EXPECT_EQ(form.errorText(), sCheck);
    EXPECT_TRUE(link.sent.isEmpty());
    submitValid();
    EXPECT_EQ(form.errorText(), sCheck) << "kept until the reply";
    // This code shows its message in the popup, and the older text must still stand in the error
    // line afterwards.
    answer(QStringLiteral("-101"));
    EXPECT_EQ(shownMessage(), C::MsgFailedAtServer);
    EXPECT_EQ(form.errorText(), sCheck);
}

TEST_F(ChangePWDGTest, FailureAndMissingSessionShowTheFailureText)
{
    {
        standin::ExpectWarning noSession(QStringLiteral("no user in session"));
        // Without a user the submit ends at once: the failure text appears, nothing is sent and
        // the form is not left busy.
        submitValid();
        EXPECT_EQ(form.errorText(), QStringLiteral("Unable to Change Password")) << "no session";
    }
    EXPECT_FALSE(form.busy());
    EXPECT_TRUE(link.sent.isEmpty());

    loggedIn();
    submitValid();
    ASSERT_TRUE(link.lastFailure);
    link.lastFailure();
    EXPECT_FALSE(form.busy());
    EXPECT_EQ(form.errorText(), QStringLiteral("Unable to Change Password"));
}

TEST_F(ChangePWDGTest, OneRequestAtATime)
{
    loggedIn();
    submitValid();
    submitValid();
    // The second submit is dropped, not queued. After the reply a third one goes out, which makes
    // two requests in total.
    EXPECT_EQ(link.sent.size(), 1);
    answer(QStringLiteral("1|Done"));
    submitValid();
    EXPECT_EQ(link.sent.size(), 2);
}

TEST_F(ChangePWDGTest, CancelClosesAndPolicyLinkNeedsBothAddresses)
{
    int iClosed = 0;
    form.setCloseCallback([&iClosed] { ++iClosed; });
    form.btnCancel_clickHandler();
    EXPECT_EQ(iClosed, 1);
    EXPECT_TRUE(link.sent.isEmpty());

    EXPECT_FALSE(form.policyLinkVisible());
    C::C_S_TAVIX_PELMO_URL = QStringLiteral("https://backoffice.example");
    // An address made of blanks counts as missing, so the link stays hidden although the base is
    // set.
    C::C_S_PELMO_PWDPOLICY_URL = QStringLiteral("  ");
    EXPECT_FALSE(form.policyLinkVisible());
    C::C_S_PELMO_PWDPOLICY_URL = QStringLiteral("/policy.html");
    EXPECT_TRUE(form.policyLinkVisible());
    form.btnPasswdPolicy_clickHandler();
    // The opened address is the base followed directly by the policy path.
    EXPECT_EQ(services.calls.filter(QStringLiteral("open ")),
              QStringList{QStringLiteral("open https://backoffice.example/policy.html")});
}

} // namespace
