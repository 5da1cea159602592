/*
 * Checks a password change as a chain of small rules. A helper answers a Failure with the message
 * and the input to blame, or nullopt when its rule holds, and the two entry points return the
 * first Failure they meet. The order of calls therefore decides which message the user sees when
 * several rules are broken. No state is kept between calls.
 */
#include "ui/login/PasswordChecks.h"

#include "common/Constants.h"
#include "common/Utilities.h"

namespace {

using Input = PasswordChecks::Input;
using Failure = PasswordChecks::Failure;
using Result = std::optional<Failure>;

// The message in checkId spells this limit out as text, so the two must change together.
constexpr int kIdMaxLength = 10;
// Also written as a literal 6 in the length message, unlike the maximum, which the message takes
// from its constant.
constexpr int kPasswordMinLength = 6;
// Ends in "in " because callers append the field name and the full stop.
const QString kAlphaNumericRequired = QStringLiteral("Atleast one alphabet & one numeric required in ");

Result fail(const QString &sMessage, Input input)
{
    return Failure{sMessage, input};
}

// Finds only the ordinary space U+0020; a tab is left to the later character check.
bool hasSpace(const QString &sText)
{
    return sText.contains(QLatin1Char(' '));
}

// The four checks of an id: space, empty, length, letters and digits only.
Result checkId(const QString &sId, const QString &sName, Input input)
{
    // Runs before the character check so that "AB 12" is answered with the space message.
    if (hasSpace(sId))
        return fail(sName + QStringLiteral(" contains space character."), input);
    if (sId.isEmpty())
        return fail(QStringLiteral("Please enter ") + sName + QLatin1Char('.'), input);
    // The limit is inclusive: 10 characters pass and 11 fail.
    if (sId.size() > kIdMaxLength)
        return fail(sName + QStringLiteral(" should be <=10 characters."), input);
    if (!Utilities::IsAlphaNumeric(sId))
        return fail(sName + QStringLiteral(" contains invalid characters."), input);
    return std::nullopt;
}

// Kept apart from the length check so that atLogin can compare with the user id in between.
Result checkSpaceAndEmpty(const QString &sText, const QString &sName, Input input)
{
    if (hasSpace(sText))
        return fail(sName + QStringLiteral(" contains space character."), input);
    if (sText.isEmpty())
        return fail(QStringLiteral("Please enter ") + sName + QLatin1Char('.'), input);
    return std::nullopt;
}

Result checkLengthAndCharacters(const QString &sText, const QString &sName, Input input)
{
    // Both bounds are inclusive, and size() counts UTF-16 units.
    if (sText.size() < kPasswordMinLength || sText.size() > Constants::C_V_PASSWORD_LENGTH)
        return fail(sName + QStringLiteral(" should be >= 6 and <= ") + QString::number(Constants::C_V_PASSWORD_LENGTH) +
                        QStringLiteral(" characters."),
                    input);
    // Printable ASCII 33 to 126 only.
    if (!Utilities::IsAlphaNumeric(sText, true))
        return fail(sName + QStringLiteral(" contains invalid characters."), input);
    return std::nullopt;
}

Result checkPassword(const QString &sText, const QString &sName, Input input)
{
    // A Result converts to true when it holds a failure, so this branch means the check failed.
    if (Result failure = checkSpaceAndEmpty(sText, sName, input))
        return failure;
    return checkLengthAndCharacters(sText, sName, input);
}

// Refuses a password of digits alone or letters alone: "123456" and "abcdef" fail, "abc123"
// passes.
Result checkNotOneClass(const QString &sNewPassword)
{
    if (Utilities::IsInteger(sNewPassword) || Utilities::IsAlpha(sNewPassword))
        return fail(kAlphaNumericRequired + QStringLiteral("New Password."), Input::NewPassword);
    return std::nullopt;
}

// Ignores case by raising both sides: "ab1234" is refused for the user id "AB1234".
Result checkNotUserId(const PasswordChecks::Entries &entries)
{
    if (entries.sNewPassword.toUpper() == entries.sUserId.toUpper())
        return fail(QStringLiteral("New Password cannot be same as User Id."), Input::NewPassword);
    return std::nullopt;
}

// Case counts here, so "Abc123" is accepted as a change from "abc123".
Result checkNotCurrent(const PasswordChecks::Entries &entries)
{
    if (entries.sNewPassword == entries.sPassword)
        return fail(QStringLiteral("New Password cannot be same as Password."), Input::NewPassword);
    return std::nullopt;
}

Result checkNotDefault(const QString &sNewPassword)
{
    if (sNewPassword.compare(Constants::C_S_DEFAULT_PASSWORD, Qt::CaseInsensitive) == 0)
        return fail(QStringLiteral("Invalid Password. You can not set this as Password."), Input::NewPassword);
    return std::nullopt;
}

// Compares exactly, case included, and blames the confirm field rather than the new password.
Result checkConfirmMatches(const PasswordChecks::Entries &entries)
{
    if (entries.sConfirmPassword != entries.sNewPassword)
        return fail(QStringLiteral("Enter Confirm Password same as New Password."), Input::ConfirmPassword);
    return std::nullopt;
}

} // namespace

std::optional<Failure> PasswordChecks::atLogin(const Entries &e, bool bCheckMemberId)
{
    if (bCheckMemberId) {
        if (Result failure = checkId(e.sMemberId, QStringLiteral("Member Id"), Input::MemberId))
            return failure;
    }
    if (Result failure = checkId(e.sUserId, QStringLiteral("User Id"), Input::UserId))
        return failure;
    if (Result failure = checkPassword(e.sPassword, QStringLiteral("Password"), Input::Password))
        return failure;
    // The new password meets the user id before its length.
    if (Result failure = checkSpaceAndEmpty(e.sNewPassword, QStringLiteral("New Password"), Input::NewPassword))
        return failure;
    // With the user id "AB12", a new password "ab12" gets this message although it is also too
    // short, because its length is tested only afterwards.
    if (Result failure = checkNotUserId(e))
        return failure;
    if (Result failure = checkLengthAndCharacters(e.sNewPassword, QStringLiteral("New Password"), Input::NewPassword))
        return failure;
    if (Result failure = checkNotOneClass(e.sNewPassword))
        return failure;
    if (Result failure = checkNotCurrent(e))
        return failure;
    if (Result failure = checkNotDefault(e.sNewPassword))
        return failure;
    // A confirm entry equal to the new password has already met these rules, so they only give a
    // differing entry a more exact message, such as "Please enter" for an empty one.
    if (Result failure = checkPassword(e.sConfirmPassword, QStringLiteral("Confirm Password"), Input::ConfirmPassword))
        return failure;
    return checkConfirmMatches(e);
}

// Reads no member id and does not check the form of the user id, which serves only for the
// comparison. An empty user id never matches, since the new password has at least 6 characters by
// then.
std::optional<Failure> PasswordChecks::inSession(const Entries &e)
{
    if (Result failure = checkPassword(e.sPassword, QStringLiteral("Password"), Input::Password))
        return failure;
    if (Result failure = checkPassword(e.sNewPassword, QStringLiteral("New Password"), Input::NewPassword))
        return failure;
    if (Result failure = checkNotOneClass(e.sNewPassword))
        return failure;
    // A further test that atLogin does not make; it shares the message of checkNotOneClass.
    if (Utilities::IsSpecialChars(e.sNewPassword))
        return fail(kAlphaNumericRequired + QStringLiteral("New Password."), Input::NewPassword);
    // The current password is compared before the user id here, the reverse of atLogin.
    if (Result failure = checkNotCurrent(e))
        return failure;
    if (Result failure = checkNotUserId(e))
        return failure;
    if (Result failure = checkNotDefault(e.sNewPassword))
        return failure;
    if (Result failure = checkPassword(e.sConfirmPassword, QStringLiteral("Confirm Password"), Input::ConfirmPassword))
        return failure;
    // The new password has passed this same test above, so only a differing confirm entry can fail
    // here, and it gets this message instead of the mismatch one.
    if (Utilities::IsSpecialChars(e.sConfirmPassword))
        return fail(kAlphaNumericRequired + QStringLiteral("Confirm Password."), Input::ConfirmPassword);
    return checkConfirmMatches(e);
}
