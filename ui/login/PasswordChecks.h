#pragma once

#include <QString>

#include <optional>

// The password rules of both password changes: the change at login (with the ids) and the change
// in session (ids from the session, a different order and two more checks). The inputs come
// trimmed, the ids in upper case; the first failing check is answered.
struct PasswordChecks
{
    PasswordChecks() = delete;

    enum class Input
    {
        MemberId,
        UserId,
        Password,
        NewPassword,
        ConfirmPassword
    };

    struct Entries
    {
        QString sMemberId;
        QString sUserId;
        QString sPassword;
        QString sNewPassword;
        QString sConfirmPassword;
    };

    struct Failure
    {
        QString sMessage;
        Input input;
        friend bool operator==(const Failure &, const Failure &) = default;
    };

    // The member-id checks run only while the member id is asked for.
    static std::optional<Failure> atLogin(const Entries &entries, bool bCheckMemberId);
    static std::optional<Failure> inSession(const Entries &entries);
};
