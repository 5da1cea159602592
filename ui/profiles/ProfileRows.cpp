#include "ui/profiles/ProfileRows.h"

bool ProfileRows::sameProfile(const Profile *a, const Profile *b)
{
    if (!a || !b)
        return false;
    return a == b || (!a->getProfileId().isEmpty() && a->getProfileId() == b->getProfileId());
}

int ProfileRows::positionOf(const Profile *oProfile) const
{
    return indexWhere([oProfile](const std::shared_ptr<Profile> &row) { return sameProfile(row.get(), oProfile); });
}
