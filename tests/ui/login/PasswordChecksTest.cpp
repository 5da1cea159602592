#include <gtest/gtest.h>

#include "common/Constants.h"
#include "support/TestHelpers.h"
#include "ui/login/PasswordChecks.h"

namespace {

using Input = PasswordChecks::Input;
using Entries = PasswordChecks::Entries;

// Passes every check of both orders.
Entries valid()
{
    return {QStringLiteral("M1"), QStringLiteral("AB12"), QStringLiteral("Pass12"), QStringLiteral("Newp34"),
            QStringLiteral("Newp34")};
}

struct Case
{
    const char *sStep;
    Entries entries;
    const char *sMessage;
    Input input;
};

Entries with(QString Entries::*field, const QString &value)
{
    Entries entries = valid();
    entries.*field = value;
    return entries;
}

Entries withNew(const QString &value)
{
    Entries entries = valid();
    entries.sNewPassword = entries.sConfirmPassword = value;
    return entries;
}

class PasswordChecksTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Constants::C_V_PASSWORD_LENGTH = 12;
        Constants::C_S_DEFAULT_PASSWORD = QStringLiteral("qmzrev4");
    }
};

TEST_F(PasswordChecksTest, AtLoginEachStepRefusesItsInputWithItsMessage)
{
    const QString sOutside = QStringLiteral("Pass12") + QChar(0xE9);
    const Case cases[] = {
        {"1", with(&Entries::sMemberId, "M 1"), "Member Id contains space character.", Input::MemberId},
        {"2", with(&Entries::sMemberId, ""), "Please enter Member Id.", Input::MemberId},
        {"3", with(&Entries::sMemberId, "M1234567890"), "Member Id should be <=10 characters.", Input::MemberId},
        {"4", with(&Entries::sMemberId, "M-1"), "Member Id contains invalid characters.", Input::MemberId},
        {"5", with(&Entries::sUserId, "A B"), "User Id contains space character.", Input::UserId},
        {"6", with(&Entries::sUserId, ""), "Please enter User Id.", Input::UserId},
        {"7", with(&Entries::sUserId, "ABCDEFGHIJK"), "User Id should be <=10 characters.", Input::UserId},
        {"8", with(&Entries::sUserId, "AB_1"), "User Id contains invalid characters.", Input::UserId},
        {"9", with(&Entries::sPassword, "Pa ss12"), "Password contains space character.", Input::Password},
        {"10", with(&Entries::sPassword, ""), "Please enter Password.", Input::Password},
        {"11", with(&Entries::sPassword, "Pas12"), "Password should be >= 6 and <= 12 characters.", Input::Password},
        {"11 long", with(&Entries::sPassword, "Pass123456789"), "Password should be >= 6 and <= 12 characters.",
         Input::Password},
        {"12", with(&Entries::sPassword, sOutside), "Password contains invalid characters.", Input::Password},
        {"13", withNew("New p34"), "New Password contains space character.", Input::NewPassword},
        {"14", withNew(""), "Please enter New Password.", Input::NewPassword},
        // Before the length check: a short new password equal to the id meets the id message.
        {"15", withNew("ab12"), "New Password cannot be same as User Id.", Input::NewPassword},
        {"16", withNew("Nw3"), "New Password should be >= 6 and <= 12 characters.", Input::NewPassword},
        {"17", withNew(QStringLiteral("Newp34") + QChar(0x7F)), "New Password contains invalid characters.",
         Input::NewPassword},
        {"18", withNew("123456"), "Atleast one alphabet & one numeric required in New Password.", Input::NewPassword},
        {"19", withNew("abcdef"), "Atleast one alphabet & one numeric required in New Password.", Input::NewPassword},
        {"20", withNew("Pass12"), "New Password cannot be same as Password.", Input::NewPassword},
        {"21", withNew("QmZrEv4"), "Invalid Password. You can not set this as Password.", Input::NewPassword},
        {"22", with(&Entries::sConfirmPassword, "New p34"), "Confirm Password contains space character.",
         Input::ConfirmPassword},
        {"23", with(&Entries::sConfirmPassword, ""), "Please enter Confirm Password.", Input::ConfirmPassword},
        {"24", with(&Entries::sConfirmPassword, "Newp3"), "Confirm Password should be >= 6 and <= 12 characters.",
         Input::ConfirmPassword},
        {"25", with(&Entries::sConfirmPassword, QStringLiteral("Newp34") + QChar(0xE9)),
         "Confirm Password contains invalid characters.", Input::ConfirmPassword},
        {"26", with(&Entries::sConfirmPassword, "NEWP34"), "Enter Confirm Password same as New Password.",
         Input::ConfirmPassword},
    };
    for (const Case &c : cases) {
        const auto failure = PasswordChecks::atLogin(c.entries, true);
        ASSERT_TRUE(failure.has_value()) << "step " << c.sStep;
        EXPECT_EQ(failure->sMessage, QString::fromUtf8(c.sMessage)) << "step " << c.sStep;
        EXPECT_EQ(failure->input, c.input) << "step " << c.sStep;
    }
}

TEST_F(PasswordChecksTest, AtLoginBordersPass)
{
    const Entries passing[] = {
        valid(),
        withNew("Abcde1"),                // exactly 6
        withNew("Abcdefghijk1"),          // exactly the limit
        withNew("pass12"),                // the current one but for case
        withNew("#Pass99"),               // special characters may lead
        with(&Entries::sMemberId, "M 1"), // member-id checks skipped below
    };
    for (std::size_t i = 0; i + 1 < std::size(passing); ++i)
        EXPECT_FALSE(PasswordChecks::atLogin(passing[i], true)) << i;
    EXPECT_FALSE(PasswordChecks::atLogin(passing[std::size(passing) - 1], false));
}

TEST_F(PasswordChecksTest, InSessionRunsItsOwnOrderOnTheSameInputs)
{
    Entries sameAsCurrentAndId = valid();
    sameAsCurrentAndId.sPassword = QStringLiteral("AB12xy");
    sameAsCurrentAndId.sUserId = QStringLiteral("AB12XY");
    sameAsCurrentAndId.sNewPassword = sameAsCurrentAndId.sConfirmPassword = QStringLiteral("AB12xy");
    struct OrderCase
    {
        const char *sOrder;
        Entries entries;
        const char *sInSession;
        const char *sAtLogin;
    };
    const OrderCase cases[] = {
        {"7 before 13", withNew("ab12"), "New Password should be >= 6 and <= 12 characters.",
         "New Password cannot be same as User Id."},
        // At login nothing refuses a new password made of special characters only.
        {"11", withNew("!@#$%^"), "Atleast one alphabet & one numeric required in New Password.", nullptr},
        {"12 before 13", sameAsCurrentAndId, "New Password cannot be same as Password.",
         "New Password cannot be same as User Id."},
        {"14", withNew("QMZREV4"), "Invalid Password. You can not set this as Password.",
         "Invalid Password. You can not set this as Password."},
        {"19 before 20", with(&Entries::sConfirmPassword, "!@#$%^"),
         "Atleast one alphabet & one numeric required in Confirm Password.", "Enter Confirm Password same as New Password."},
    };
    for (const OrderCase &c : cases) {
        const auto session = PasswordChecks::inSession(c.entries);
        ASSERT_TRUE(session.has_value()) << c.sOrder;
        EXPECT_EQ(session->sMessage, QString::fromUtf8(c.sInSession)) << c.sOrder;
        const auto login = PasswordChecks::atLogin(c.entries, false);
        if (!c.sAtLogin) {
            EXPECT_FALSE(login.has_value()) << c.sOrder;
            continue;
        }
        ASSERT_TRUE(login.has_value()) << c.sOrder;
        EXPECT_EQ(login->sMessage, QString::fromUtf8(c.sAtLogin)) << c.sOrder;
    }
    EXPECT_FALSE(PasswordChecks::inSession(withNew("#Pass99")));
}

TEST_F(PasswordChecksTest, LengthMessageFollowsTheBrokerLimit)
{
    Constants::C_V_PASSWORD_LENGTH = 8;
    const auto failure = PasswordChecks::inSession(withNew("Newp3456789"));
    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->sMessage, QStringLiteral("New Password should be >= 6 and <= 8 characters."));
}

} // namespace
