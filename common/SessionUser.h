#pragma once

class AllowedListsSource;

// The logged-in user as the vocabulary sees it. The application object sets it when a user is
// created for a login and clears it when the user is dropped at logout or session end.
class SessionUser
{
public:
    SessionUser() = delete;

    // The current user, or nullptr while nobody is logged in.
    static const AllowedListsSource *current();
    static void setCurrent(const AllowedListsSource *user);

private:
    static inline const AllowedListsSource *s_current = nullptr;

    static bool joinGlobalRegistry();
    static inline const bool bJoinedGlobalRegistry = joinGlobalRegistry();
};
