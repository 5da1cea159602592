#include "common/SessionUser.h"

const AllowedListsSource *SessionUser::current()
{
    return s_current;
}

void SessionUser::setCurrent(const AllowedListsSource *user)
{
    s_current = user;
}
