/*
 * Drives the PTN change form through its own handlers, with a session link that records requests
 * instead of sending them. type() fills the entries, the submit handler validates and sends, and
 * answer() or link.lastFailure then plays the server's part. The tests compare the message shown,
 * the focused entry, the busy state and the number of closings. Apart from the test of a missing
 * session, loggedIn() must come before a submit.
 */
#include <QSignalSpy>
#include <gtest/gtest.h>

#include "support/LogWatch.h"
#include "support/ScreenFixture.h"
#include "support/TestHelpers.h"
#include "ui/account/ChangePTNGCB.h"

namespace {

using C = Constants;

class ChangePTNGTest : public standin::ScreenTest
{
protected:
    ChangePTNGTest()
    {
        form.setSessionLink(link);
        form.setCloseCallback([this] { ++iClosed; });
    }

    // Sets the entries by property name. A name the form does not declare would create a dynamic
    // property and leave the real entry unchanged without an error, so these names must match the
    // form's.
    void type(const QString &sPTN, const QString &sNew, const QString &sConfirm)
    {
        form.setProperty("sPTN", sPTN);
        form.setProperty("sNewPTN", sNew);
        form.setProperty("sConfirmPTN", sConfirm);
    }
    void answer(const QString &sReply)
    {
        // A fatal check in a helper returns from the helper only; the calling test carries on with
        // its next line.
        ASSERT_TRUE(link.lastResult);
        // The callback is taken out before it runs, so one request can be answered once. A second
        // answer() without a new submit fails the check above.
        auto result = std::exchange(link.lastResult, {});
        result(sReply);
    }

    ChangePTNGCB form;
    int iClosed = 0;
};

TEST_F(ChangePTNGTest, EntriesAreCheckedAsTyped)
{
    loggedIn();
    struct Case
    {
        QString sPTN, sNew, sConfirm;
        const char *sMessage; // nullptr: passes
        const char *sFocus;
    };
    // Entries are compared exactly and spaces count. "OLD123" differs from "old123" by case and
    // "old123 " by its space, so both rows pass. "abcd " has five characters with its space and is
    // too short, while "abcde " has six and passes. An empty sFocus means the focus is not checked
    // for that row.
    const Case cases[] = {
        {"", "abcdef", "abcdef", "Please enter PTN.", "txtPTN"},
        {"old123", "", "", "Please enter New PTN.", "txtNewPTN"},
        {"old123", "abcde", "abcde", "New PTN should be >= 6 characters.", ""},
        {"old123", "abcdef", "", "Please enter Confirm PTN.", "txtConfirmPTN"},
        {"old123", "old123", "old123", "New PTN cannot be same as Old PTN.", ""},
        {"old123", "abcdef", "abcdeF", "Enter Confirm PTN same as New PTN.", ""},
        {"old123", "abcdef", "abcdef", nullptr, ""},
        {"old123", "OLD123", "OLD123", nullptr, ""},
        {"old123 ", "old123", "old123", nullptr, ""},
        {"old123", "abcd ", "abcd ", "New PTN should be >= 6 characters.", ""},
        {"old123", "abcde ", "abcde ", nullptr, ""},
    };
    for (const Case &c : cases) {
        type(c.sPTN, c.sNew, c.sConfirm);
        const bool bPassed = form.validatePTN();
        EXPECT_EQ(bPassed, c.sMessage == nullptr) << c.sPTN.toStdString() << "/" << c.sNew.toStdString();
        if (!c.sMessage)
            continue;
        EXPECT_EQ(shownMessage(), QString::fromUtf8(c.sMessage));
        // The focus moves to the faulty entry once the message is dismissed, so it is read after
        // this.
        pressOk();
        if (*c.sFocus) {
            EXPECT_EQ(form.focusedInput(), QString::fromLatin1(c.sFocus)) << c.sMessage;
        }
    }
    EXPECT_TRUE(link.sent.isEmpty());
}

TEST_F(ChangePTNGTest, ChangeRequestCarriesThePTNsAsTyped)
{
    loggedIn();
    type(QStringLiteral("old123 "), QStringLiteral("new123"), QStringLiteral("new123"));
    form.btnSubmit_clickHandler();
    ASSERT_EQ(link.sent.size(), 1);
    // Field -110 keeps the trailing space of the old PTN. The user id, group and token come from
    // the logged-in user.
    EXPECT_EQ(link.sent.first().text, QStringLiteral("64=-35|67=U1|396=GRP7|4=TOKEN-1|-110=old123 |-111=new123"));
    EXPECT_TRUE(form.busy());
    // The first request is still unanswered, so this click must be ignored.
    form.btnSubmit_clickHandler();
    EXPECT_EQ(link.sent.size(), 1) << "one request at a time";
}

TEST_F(ChangePTNGTest, RepliesAreShownAndASuccessCloses)
{
    loggedIn();
    struct Case
    {
        QString sReply;
        QString sShown;
        int iClosedAfter;
    };
    // Only code 0 followed by exactly one text closes the form. "0|a|b" has a part too many and
    // gets the general failure text, as do bare codes other than -101. The success row stands last
    // because iClosed is a running total that the loop does not reset.
    const Case cases[] = {
        {"1|Wrong PTN", "Wrong PTN", 0},
        {"ERR|Invalid PTN", "Invalid PTN", 0}, // a word is a refusal, not the success
                                               // code
        {"0|a|b", "Unable to change PTN", 0},
        {"-102", "Unable to change PTN", 0},
        {"404", "Unable to change PTN", 0},
        {"-101", C::MsgFailedAtServer, 0},
        {"0|PTN changed", "PTN changed", 1},
    };
    for (const Case &c : cases) {
        type(QStringLiteral("old123"), QStringLiteral("new123"), QStringLiteral("new123"));
        form.btnSubmit_clickHandler();
        answer(c.sReply);
        // The form must be free again after each reply, or the next row's submit would be dropped.
        EXPECT_FALSE(form.busy());
        EXPECT_EQ(shownMessage(), c.sShown) << c.sReply.toStdString();
        EXPECT_EQ(iClosed, c.iClosedAfter) << c.sReply.toStdString();
        pressOk();
    }
}

TEST_F(ChangePTNGTest, ExpiredSessionEndsTheSession)
{
    loggedIn();
    // The spy is connected before the reply arrives, as it counts only signals raised after it was
    // made.
    QSignalSpy expiry(&app, &TavixCB::sessionExpiryRaised);
    type(QStringLiteral("old123"), QStringLiteral("new123"), QStringLiteral("new123"));
    form.btnSubmit_clickHandler();
    answer(QStringLiteral("-100"));
    EXPECT_EQ(expiry.count(), 1);
    // An expired session is reported through the application; the form does not call its close
    // callback as well.
    EXPECT_EQ(iClosed, 0);
}

TEST_F(ChangePTNGTest, DelimiterInAPTNSendsNothing)
{
    loggedIn();
    // The request uses "|" between fields and "=" inside them, so a PTN holding either would
    // change its structure. Both characters are tried, one in the old PTN and one in the new.
    type(QStringLiteral("old|23"), QStringLiteral("new123"), QStringLiteral("new123"));
    form.btnSubmit_clickHandler();
    EXPECT_TRUE(link.sent.isEmpty());
    EXPECT_FALSE(form.busy());
    EXPECT_EQ(shownMessage(), QStringLiteral("PTN contains invalid characters."));
    pressOk();
    EXPECT_EQ(form.focusedInput(), QStringLiteral("txtPTN"));

    type(QStringLiteral("old123"), QStringLiteral("n=w123"), QStringLiteral("n=w123"));
    form.btnSubmit_clickHandler();
    EXPECT_TRUE(link.sent.isEmpty());
    EXPECT_EQ(shownMessage(), QStringLiteral("New PTN contains invalid characters."));
}

TEST_F(ChangePTNGTest, FailureOrNoSessionShowsTheFailureText)
{
    type(QStringLiteral("old123"), QStringLiteral("new123"), QStringLiteral("new123"));
    {
        // The expectation lives in this block, so it covers the submit without a user and ends
        // before the login below.
        standin::ExpectWarning noSession(QStringLiteral("no user in session"));
        form.btnSubmit_clickHandler();
        EXPECT_EQ(shownMessage(), QStringLiteral("Unable to change PTN"));
        EXPECT_FALSE(form.busy());
        pressOk();
    }

    loggedIn();
    // Nothing is typed again: the entries must survive the failed submit. Had they been cleared,
    // validation would stop this click and no failure callback would be set.
    form.btnSubmit_clickHandler();
    ASSERT_TRUE(link.lastFailure);
    link.lastFailure();
    EXPECT_FALSE(form.busy());
    EXPECT_EQ(shownMessage(), QStringLiteral("Unable to change PTN"));
    EXPECT_EQ(iClosed, 0);
}

TEST_F(ChangePTNGTest, OpeningSetsHeadingAndLength)
{
    app.iScreenHeight = 610;
    C::C_V_PTN_LENGTH = 12;
    form.creationCompleteHandler();
    // Changed after opening on purpose: ptnLength() still answers 12, which shows that the form
    // took the length when it was created.
    C::C_V_PTN_LENGTH = 30;
    EXPECT_EQ(form.headingHeight(), 30);
    EXPECT_EQ(form.ptnLength(), 12);
    form.btnCancel_clickHandler();
    EXPECT_EQ(iClosed, 1);
}

} // namespace
