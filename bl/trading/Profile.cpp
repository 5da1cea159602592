/*
 * Reads watch lists from server rows, writes the save and remove requests, interprets their
 * replies and merges a saved list into the user's data. A save runs from updateProfileServer
 * through createUpdateProfileRequest to the communicator; the caller gives the reply to
 * readSaveReply and, when it is a save, the record to updateProfile. A list that has no id yet
 * carries a placeholder id in between, which the merge uses to remove the provisional record.
 * Building and sending throw when there is no communicator, while reading a reply turns errors
 * into a result value.
 */
#include "bl/trading/Profile.h"

#include <stdexcept>

#include "bl/trading/ObservableField.h"
#include "bl/user/RequestText.h"
#include "bl/user/User.h"
#include "common/ApplicationLink.h"
#include "common/Constants.h"
#include "common/ReplyCode.h"
#include "common/TraceCategories.h"
#include "common/Utilities.h"
#include "communication/Communicator.h"

namespace {

using C = Constants;

// Read by createProfile and written by createUpdateProfileRequest, so both directions must use the
// same mark.
const QString kDefaultMark = QStringLiteral("2");
// Links two steps: createUpdateProfileRequest gives it to a profile without an id, and
// updateProfile removes the records that carry it.
const QString kPlaceholderId = QStringLiteral("-1");

ApplicationLink &application()
{
    ApplicationLink *app = ApplicationLink::installed();
    if (!app)
        throw std::runtime_error("no communicator");
    return *app;
}

Communicator &applicationCommunicator()
{
    const std::shared_ptr<Communicator> comm = application().communicator();
    if (!comm)
        throw std::runtime_error("no communicator");
    // The application holds it.
    return *comm;
}

std::shared_ptr<Profile> asProfile(const std::shared_ptr<ProfileRecord> &oRecord)
{
    // Null when the record is null or is another kind of ProfileRecord, so callers test the
    // result.
    return std::dynamic_pointer_cast<Profile>(oRecord);
}

} // namespace

void Profile::setProfileId(const QString &sValue)
{
    assignObservable(this, sProfileId, sValue, &Profile::sProfileIdChanged);
}

void Profile::setProfileName(const QString &sValue)
{
    assignObservable(this, sProfileName, sValue, &Profile::sProfileNameChanged);
}

void Profile::setDefault(bool bValue)
{
    assignObservable(this, bDefault, bValue, &Profile::bDefaultChanged);
}

void Profile::setUserCode(const QString &sValue)
{
    assignObservable(this, sUserCode, sValue, &Profile::sUserCodeChanged);
}

void Profile::setScripList(const std::optional<ScripList> &aValue)
{
    // The list has a change signal but no Q_PROPERTY: C++ code can connect to it, while QML sees
    // no such property.
    assignObservable(this, alScripList, aValue, &Profile::alScripListChanged);
}

std::shared_ptr<Profile> Profile::createProfile(const QString &sRow)
{
    const QStringList fields = sRow.split(C::C_S_FIELD_DELIMITER);
    auto profile = std::make_shared<Profile>();
    // A missing mark leaves the profile non-default, since just the exact text counts.
    profile->setDefault(Utilities::FindValue(fields, C::C_V_TAG_DEFAULT_PROFILE_ID) == kDefaultMark);
    profile->setProfileId(Utilities::FindValue(fields, C::C_V_TAG_PROFILEID));
    profile->setProfileName(Utilities::FindValue(fields, C::C_V_TAG_PROFILENAME));
    bool bNumber = false;
    int iCount = Utilities::FindValue(fields, C::C_V_TAG_NO_OF_RECORDS).toInt(&bNumber);
    // A missing or unreadable count means no instruments, not a broken row.
    if (!bNumber)
        iCount = 0;
    profile->setIsSystemDefinedProfile(Utilities::FindValue(fields, C::C_V_TAG_IS_DEFAULT_PROFILE).toInt() == 1);
    // Must stand before the loop, whose start index is the field count minus iCount: 9 fields and
    // a count of 12 would start at -3.
    if (iCount < 0 || iCount > fields.size())
        throw std::runtime_error("profile row holds fewer instruments than it counts");

    ScripList scrips;
    scrips.reserve(iCount);
    // The instruments are found from the end of the row, not by tag. With 9 fields and a count of
    // 3 they are fields 6, 7 and 8.
    for (qsizetype i = fields.size() - iCount; i < fields.size(); ++i)
        scrips.append(Scrip::createScrip(fields.at(i), C::C_S_RECORD_DELIMITER));
    // Sets a list even when the count is 0, so a profile read from a row has an empty list rather
    // than none.
    profile->setScripList(scrips);
    return profile;
}

QString Profile::getDefaultProfileId(const QList<std::shared_ptr<ProfileRecord>> &aProfiles)
{
    if (aProfiles.isEmpty())
        return QString();
    for (const auto &record : aProfiles) {
        // Records that aren't Profile objects have no default flag and are passed over here, yet
        // the first record can still supply the fallback id.
        const auto profile = asProfile(record);
        if (profile && profile->isDefault())
            return profile->getProfileId();
    }
    return aProfiles.first() ? aProfiles.first()->getProfileId() : QString();
}

std::shared_ptr<Profile> Profile::copyProfile(const Profile &oSource)
{
    auto copy = std::make_shared<Profile>();
    copy->setProfileId(oSource.getProfileId());
    copy->setDefault(oSource.isDefault());
    copy->setProfileName(oSource.getProfileName());
    copy->setUserCode(oSource.getUserCode());
    // The list is copied but its pointers lead to the same instruments, so changing an instrument
    // through the copy changes it in the source too.
    copy->setScripList(oSource.getScripList());
    return copy;
}

QString Profile::createUpdateProfileRequest(const QString &sSessionToken, const QString &sUserCode, Profile &oProfile,
                                            const QString &sProfileDBCon, int iAppMode)
{
    // Writes to the caller's profile, which is why it is taken by non-const reference. The
    // placeholder stays on the record after the request is built.
    if (oProfile.getProfileId().isEmpty())
        oProfile.setProfileId(kPlaceholderId);

    // The version fields stand before the profile so that the instrument fields come last.
    RequestText request = RequestText::withCodeField(C::C_V_MSGCODES_UPDATE_PROFILE);
    request.field(C::C_V_TAG_SESSIONID, sSessionToken)
        .field(C::C_V_TAG_USERCODE, sUserCode)
        .field(C::C_V_TAG_QJ_PROFILE_CON, sProfileDBCon)
        .field(C::C_V_TAG_APP_VERSION, C::CodeVersion)
        .field(C::C_V_TAG_APP_Mode, iAppMode)
        .field(C::C_V_TAG_REMARKS, C::CodeRemarks)
        .field(C::C_V_TAG_PROFILEID, oProfile.getProfileId())
        .field(C::C_V_TAG_PROFILENAME, oProfile.getProfileName());
    // A non-default profile sends no such field at all; there is no opposite mark.
    if (oProfile.isDefault())
        request.field(C::C_V_TAG_DEFAULT_PROFILE_ID, kDefaultMark);
    // No list and an empty list go out alike, with a count of 0.
    const ScripList scrips = oProfile.getScripList().value_or(ScripList());
    // The count must equal the number of instrument fields that follow, as createProfile relies on
    // the same pairing when it reads a row.
    request.field(C::C_V_TAG_NO_OF_RECORDS, int(scrips.size()));
    for (const auto &scrip : scrips) {
        // The instrument's own segment, not its mapped one; "$" between its two fields.
        request.field(C::C_V_TAG_MKTSEGID, QString::number(scrip->getMarketSegmentId()) + C::C_S_RECORD_DELIMITER +
                                               QString::number(C::C_V_TAG_SCRIPTOKEN) + C::C_S_NAMEVALUE_DELIMITER +
                                               QString::number(scrip->getTokenNo()));
    }
    return request.withoutLastDelimiter();
}

QString Profile::createRemoveProfileRequest(const QString &sSessionToken, const QString &sUserCode,
                                            const QString &sProfileDBCon, const Profile &oProfile)
{
    // The values after the code carry no tags, so their order alone tells them apart. The code
    // field keeps its delimiter to stay separate from the first value.
    return RequestText::withCodeField(C::C_V_MSGCODES_REMOVE_PROFILE).withLastDelimiter() +
           QStringList{sSessionToken, sUserCode, sProfileDBCon, oProfile.getProfileId()}.join(C::C_S_ROW_DELIMITER);
}

void Profile::updateProfileServer(const QString &sSessionToken, const QString &sUserCode, Profile &oProfile,
                                  const QString &sProfileDBCon, ResultCallback onResult, FailureCallback onFailure)
{
    // Fetched before the request is built: if there is none, the exception leaves the profile's id
    // untouched instead of already replaced by the placeholder.
    Communicator &communicator = applicationCommunicator();
    const QString sRequest =
        createUpdateProfileRequest(sSessionToken, sUserCode, oProfile, sProfileDBCon, application().applicationMode());
    communicator.sendHTTPRequest(sRequest, std::move(onResult), std::move(onFailure), true);
}

void Profile::removeProfileServer(const QString &sSessionToken, const QString &sUserCode, const QString &sProfileDBCon,
                                  const Profile &oProfile, ResultCallback onResult, FailureCallback onFailure)
{
    Communicator &communicator = applicationCommunicator();
    communicator.sendHTTPRequest(createRemoveProfileRequest(sSessionToken, sUserCode, sProfileDBCon, oProfile),
                                 std::move(onResult), std::move(onFailure));
}

Profile::SaveReply Profile::readSaveReply(const QString &sReply)
{
    // A split yields at least one part even for an empty reply, so the first row can be read
    // without a size test.
    const QStringList rows = sReply.split(C::C_S_ROW_DELIMITER);
    // The code heads the first row; a saved reply is known by its record, not by that row.
    const std::optional<int> code = ReplyCode::of(rows.at(0));
    // A reply without a code compares unequal to each code here, so it goes on to be judged by its
    // second row.
    if (code == C::C_V_SESSION_EXPIRE)
        return {SaveReply::Kind::SessionExpired, nullptr};
    if (code == C::C_V_FAIL || rows.size() < 2)
        return {SaveReply::Kind::Failed, nullptr};
    try {
        // Throws when the row counts more instruments than it has fields; the handler below turns
        // that into Failed, so no exception reaches the caller.
        auto saved = createProfile(rows.at(1));
        // Without an id the record couldn't be matched with the user's list later.
        if (saved->getProfileId().isEmpty())
            return {SaveReply::Kind::Failed, nullptr};
        return {SaveReply::Kind::Saved, saved};
    } catch (const std::exception &e) {
        Utilities::writeTrace(lcBl(), QStringLiteral("Profile"), QStringLiteral("readSaveReply"),
                              QString::fromUtf8(e.what()));
        return {SaveReply::Kind::Failed, nullptr};
    }
}

Profile::RemoveReply Profile::readRemoveReply(const QString &sReply)
{
    // Only the success code deletes: an empty reply, a word or a page is no answer.
    const std::optional<int> code = ReplyCode::of(QStringView(sReply).split(C::C_S_ROW_DELIMITER).constFirst());
    if (code == C::C_V_SESSION_EXPIRE)
        return RemoveReply::SessionExpired;
    if (code == C::C_V_SUCESS)
        return RemoveReply::Deleted;
    return RemoveReply::NotDeleted;
}

QString Profile::updateProfile(User &oUser, const std::shared_ptr<Profile> &oSaved)
{
    // A reference to the user's own list, so the removal below takes effect at once.
    ProfileList &profiles = oUser.getProfileList();
    // Goes first, so that the provisional record doesn't remain beside the saved one that arrives
    // with its real id.
    profiles.removeIf(
        [](const std::shared_ptr<ProfileRecord> &record) { return record && record->getProfileId() == kPlaceholderId; });
    if (oSaved->isDefault()) {
        // Runs before the merge; afterwards the loop would clear the flag of the saved record as
        // well.
        for (const auto &record : profiles) {
            if (const auto profile = asProfile(record))
                profile->setDefault(false);
        }
        oUser.setDefaultProfileId(oSaved->getProfileId());
    }
    oUser.updateProfilelist(oSaved);
    // Covers a user who had no profiles and still has no default: the merged list supplies one, so
    // this has to follow updateProfilelist.
    if (oUser.getPrevNosofProfile() == 0 && oUser.getDefaultProfileId().isEmpty())
        oUser.setDefaultProfileId(getDefaultProfileId(profiles.records()));
    return oSaved->getProfileId();
}
