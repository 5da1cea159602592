/*
 * Keeps one pointer without owning it, so it must be cleared before the user object is destroyed.
 */
#include "common/SessionUser.h"

#include "common/GlobalRegistry.h"

const AllowedListsSource *SessionUser::current()
{
    return s_current;
}

void SessionUser::setCurrent(const AllowedListsSource *user)
{
    s_current = user;
}

bool SessionUser::joinGlobalRegistry()
{
    return TAVIX_JOIN(SessionUser::s_current);
}
