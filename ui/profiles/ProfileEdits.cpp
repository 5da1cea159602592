/*
 * Picks a user's own profiles out of the mixed record list, removes a deleted one from rows and
 * list, and sends profile changes out as events on that list.
 */
#include "ui/profiles/ProfileEdits.h"

#include <QVariantMap>

#include "bl/user/User.h"
#include "common/CustomEvent.h"
#include "ui/profiles/ProfileRows.h"

namespace ProfileEdits {

// Null when the record is null or is not a Profile, so callers test the result.
std::shared_ptr<Profile> asProfile(const std::shared_ptr<ProfileRecord> &record)
{
    return std::dynamic_pointer_cast<Profile>(record);
}

std::vector<std::shared_ptr<Profile>> ownProfiles(const User *oUser)
{
    std::vector<std::shared_ptr<Profile>> rows;
    if (!oUser)
        return rows;
    for (const auto &record : oUser->getProfileList()) {
        const auto profile = asProfile(record);
        if (profile && !profile->getIsSystemDefinedProfile())
            rows.push_back(profile);
    }
    return rows;
}

// oDeleted is still compared after its row is gone, so the caller must hold its own shared_ptr to
// it.
QString dropDeleted(User &oUser, ProfileRows &oRows, const Profile &oDeleted)
{
    const int iRow = oRows.positionOf(&oDeleted);
    if (iRow >= 0)
        oRows.removeAt(iRow);
    ProfileList &list = oUser.getProfileList();
    list.removeIf([&oDeleted](const std::shared_ptr<ProfileRecord> &record) {
        return ProfileRows::sameProfile(asProfile(record).get(), &oDeleted);
    });
    // Worked out after the removal, so the deleted profile cannot be chosen as the new default.
    const QString sDefaultId = Profile::getDefaultProfileId(list.records());
    oUser.setDefaultProfileId(sDefaultId);
    return sDefaultId;
}

bool hasServerId(const Profile &oProfile)
{
    const QString sId = oProfile.getProfileId();
    return !sId.isEmpty() && sId != QLatin1String("-1");
}

void announce(User &oUser, const QString &sProfileId, const QString &sAction)
{
    CustomEvent event(CustomEvent::MARKETWATCH_UPDATE);
    event.oData = QVariantMap{{QStringLiteral("ProfileId"), sProfileId}, {QStringLiteral("Action"), sAction}};
    oUser.getProfileList().dispatchEvent(event);
}

} // namespace ProfileEdits
