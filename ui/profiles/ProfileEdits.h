#pragma once

#include <QString>

#include <functional>
#include <memory>
#include <vector>

#include "bl/trading/Profile.h"

class User;
class ProfileRows;

// What the profile panel, the profile popup and the panel's rows share when they edit the user's
// profiles.
namespace ProfileEdits {

// The save and remove requests' senders; Profile's own unless a test gives others.
using UpdateRequest =
    std::function<void(const QString &sSessionToken, const QString &sUserCode, Profile &oProfile,
                       const QString &sProfileDBCon, Profile::ResultCallback onResult, Profile::FailureCallback onFailure)>;
using RemoveRequest =
    std::function<void(const QString &sSessionToken, const QString &sUserCode, const QString &sProfileDBCon,
                       const Profile &oProfile, Profile::ResultCallback onResult, Profile::FailureCallback onFailure)>;

std::shared_ptr<Profile> asProfile(const std::shared_ptr<ProfileRecord> &record);

// The user's own profiles in the list's order: a system-defined profile gets no row.
std::vector<std::shared_ptr<Profile>> ownProfiles(const User *oUser);

// Takes a deleted profile out of the rows and out of the user's list, and gives the user the
// default id of what is left; returns that id.
QString dropDeleted(User &oUser, ProfileRows &oRows, const Profile &oDeleted);

// True when the server has given the profile its id: not empty, and not the "-1" that a save
// request writes into a profile it sends for the first time.
bool hasServerId(const Profile &oProfile);

// Tells the market-watch screen that a profile was saved ("UPDATE") or deleted ("DELETE").
void announce(User &oUser, const QString &sProfileId, const QString &sAction);

} // namespace ProfileEdits
