#pragma once

#include <QList>
#include <QStringList>
#include <optional>

// What the vocabulary reads of the logged-in user: the lists that the login reply gave. The
// session's user object implements it; SessionUser names the one in use.
class AllowedListsSource
{
public:
    virtual ~AllowedListsSource() = default;

    // Mapped segment ids the user may see, in server order. A logged-in user always has it.
    virtual QList<int> getExchangeAllowed() const = 0;
    // Mapped segment ids the user may trade, in server order; nothing when the login reply had no
    // such row at all.
    virtual std::optional<QList<int>> getLoginAllowed() const = 0;
    // Per-segment product lists ("segment id:product$product=..."); nothing when the login reply
    // lacked the row or it was empty.
    virtual std::optional<QStringList> getCRPProductAllowedForUser() const = 0;
};
