/*
 * Shows the user's own profiles in a panel, adds an unsaved one under a typed name, and deletes
 * one after the user confirms. Requests arrive as events on the panel itself, where the listeners
 * are registered at completion. A deletion moves the profile from m_oPendingDelete, held while the
 * question is open, to m_oSelectedProfile, held while the server works, and a successful reply
 * then takes it out of the rows and the list. A new profile goes straight into both, and leaves
 * them again if its first save fails.
 */
#include "ui/profiles/ProfileListGCB.h"

#include <exception>

#include <QPointer>

#include "app/TavixCB.h"
#include "app/ApplicationSessionLink.h"
#include "bl/user/User.h"
#include "common/Constants.h"
#include "common/EventTarget.h"
#include "common/TraceCategories.h"
#include "common/Utilities.h"
#include "ui/components/AlertsCB.h"
#include "ui/profiles/ProfileEdits.h"
#include "common/InitFirst.h"

const QString ProfileListGCB::MsgMaxProfiles TAVIX_INIT_FIRST = QStringLiteral("Max. no of profile allowed ");
const QString ProfileListGCB::MsgEnterName TAVIX_INIT_FIRST = QStringLiteral("Please enter profile name.");
const QString ProfileListGCB::MsgInvalidName TAVIX_INIT_FIRST = QStringLiteral("Profile name contains invalid characters.");
const QString ProfileListGCB::MsgSaveFirst TAVIX_INIT_FIRST =
    QStringLiteral("Kindly save previously created profile first.");
const QString ProfileListGCB::MsgProfileExists TAVIX_INIT_FIRST = QStringLiteral("Profile already exists.");
const QString ProfileListGCB::MsgConfirmDelete TAVIX_INIT_FIRST = QStringLiteral("Do you want to delete profile ");
const QString ProfileListGCB::MsgDeleted TAVIX_INIT_FIRST = QStringLiteral("Profile deleted successfully.");
const QString ProfileListGCB::MsgDeleteFailed TAVIX_INIT_FIRST = QStringLiteral("Failed to delete Profile.");

namespace {

using C = Constants;
using ProfileEdits::asProfile;

} // namespace

ProfileListGCB::ProfileListGCB(QQuickItem *parent) : QQuickItem(parent), m_removeRequest(&Profile::removeProfileServer) {}

User *ProfileListGCB::currentUser() const
{
    return (m_link ? *m_link : static_cast<SessionLink &>(ApplicationSessionLink::instance())).currentUser();
}

void ProfileListGCB::componentComplete()
{
    QQuickItem::componentComplete();
    // Both sizes are stored before the signal so that its receivers read the pair; int() drops the
    // fraction, so 320.8 becomes 320.
    m_nWidth = int(width());
    m_nHeight = int(height());
    emit sizeTaken();
    // The listeners are in place before the rows are filled, so no request from a row is missed.
    // They sit on the panel itself and are not taken off while it lives.
    EventTarget::addEventListener(this, CustomEvent::PROFILE_DELETE, this, &ProfileListGCB::deleteProfile);
    EventTarget::addEventListener(this, CustomEvent::NEW_PROFILE_FAIL, this, &ProfileListGCB::deleteNewProfile);
    EventTarget::addEventListener(this, CustomEvent::PROFILE_BUSY_START, this, &ProfileListGCB::startIndicator);
    EventTarget::addEventListener(this, CustomEvent::PROFILE_BUSY_STOP, this, &ProfileListGCB::stopIndicator);
    buildRows();
}

void ProfileListGCB::buildRows()
{
    m_alProfiles.replaceAll(ProfileEdits::ownProfiles(currentUser()));
    updateProfileListFlag();
}

void ProfileListGCB::setProfileNameText(const QString &value)
{
    if (value == m_sProfileName)
        return;
    m_sProfileName = value;
    emit txtProfileNameChanged();
}

void ProfileListGCB::setNameField(QObject *value)
{
    if (value == m_nameField)
        return;
    m_nameField = value;
    emit nameFieldChanged();
}

void ProfileListGCB::setAddProfile(bool value)
{
    if (value == m_bAddProfile)
        return;
    m_bAddProfile = value;
    emit bAddProfileChanged();
}

void ProfileListGCB::setBusy(bool value)
{
    if (value == m_isBusy)
        return;
    m_isBusy = value;
    emit isBusyChanged();
}

void ProfileListGCB::updateProfileListFlag()
{
    const bool value = m_alProfiles.count() > 0;
    if (value == m_bProfileList)
        return;
    m_bProfileList = value;
    emit bProfileListChanged();
}

// With bRefocus the popup also gets m_nameField and a callback that moves the focus there, for
// refusals the user can cure by retyping. Without an application nothing is shown.
void ProfileListGCB::refuse(const QString &sMessage, bool bRefocus)
{
    TavixCB *app = TavixCB::getInstance();
    if (!app)
        return;
    if (bRefocus)
        app->displayPopup(
            sMessage, AlertsCB::ALERTYPE_INFO, [app](QObject *component) { app->setFocusToUIComp(component); }, m_nameField);
    else
        app->displayPopup(sMessage, AlertsCB::ALERTYPE_INFO);
}

void ProfileListGCB::btnAdd_clickHandler()
{
    setAddProfile(true);
    setProfileNameText(QString());
}

void ProfileListGCB::btnCancel_clickHandler()
{
    setProfileNameText(QString());
    setAddProfile(false);
}

bool ProfileListGCB::validate()
{
    User *user = currentUser();
    if (!user)
        return false;
    const ProfileList &list = user->getProfileList();
    // The list counts system-defined profiles too, although they have no row: with a maximum of
    // 10, ten records refuse and nine pass.
    if (list.size() >= C::VAL_MAX_NO_OF_PROFILES) {
        refuse(MsgMaxProfiles + QString::number(C::VAL_MAX_NO_OF_PROFILES), false);
        return false;
    }
    // Outer blanks are cut here, so " swing " is checked as "SWING", the same form that
    // btnOk_clickHandler stores.
    const QString sName = m_sProfileName.trimmed().toUpper();
    if (sName.isEmpty()) {
        refuse(MsgEnterName, true);
        return false;
    }
    if (!Utilities::IsAlphaNumericForProfile(sName)) {
        refuse(MsgInvalidName, true);
        return false;
    }
    // A profile added by btnOk_clickHandler has an empty id and blocks the next one until that id
    // is filled. A "-1" placeholder is not empty and already passes.
    for (const auto &record : list) {
        if (record && record->getProfileId().isEmpty()) {
            refuse(MsgSaveFirst, false);
            return false;
        }
    }
    for (const auto &record : list) {
        const auto profile = asProfile(record);
        if (profile && profile->getProfileName() == sName) {
            refuse(MsgProfileExists, true);
            return false;
        }
    }
    return true;
}

void ProfileListGCB::btnOk_clickHandler()
{
    if (!validate())
        return;
    User *user = currentUser();
    auto profile = std::make_shared<Profile>();
    profile->setProfileName(m_sProfileName.trimmed().toUpper());
    profile->setScripList(Profile::ScripList());
    // List and rows share one object, which lets deleteNewProfile find the record by pointer.
    user->getProfileList().append(profile);
    m_alProfiles.append(profile);
    setAddProfile(false);
    updateProfileListFlag();
}

void ProfileListGCB::deleteProfile(CustomEvent &event)
{
    auto *profile = qobject_cast<Profile *>(event.oData.value<QObject *>());
    const int iRow = m_alProfiles.positionOf(profile);
    if (!profile || iRow < 0)
        return;
    // Stored before the question is asked because the callbacks carry no profile; nothing is sent
    // until the answer.
    m_oPendingDelete = *m_alProfiles.at(iRow);
    if (TavixCB *app = TavixCB::getInstance())
        app->displayConfirmation(
            MsgConfirmDelete + profile->getProfileName() + QStringLiteral(" ? "),
            [self = QPointer<ProfileListGCB>(this)] {
                if (self)
                    self->confirmSuccessCallback();
            },
            [self = QPointer<ProfileListGCB>(this)] {
                if (self)
                    self->confirmFailCallback();
            });
}

void ProfileListGCB::confirmFailCallback()
{
    if (TavixCB *app = TavixCB::getInstance())
        app->confirmFailCallback();
    // Forgetting the profile means a late confirmation sends nothing.
    m_oPendingDelete.reset();
}

void ProfileListGCB::confirmSuccessCallback()
{
    // The application's own handling runs first, even when there turns out to be nothing to
    // delete.
    if (TavixCB *app = TavixCB::getInstance())
        app->confirmSuccessCallback();
    User *user = currentUser();
    if (!m_oPendingDelete || !user)
        return;
    setBusy(true);
    // Moving it empties m_oPendingDelete, so a second confirmation stops at the test above instead
    // of sending the request twice.
    m_oSelectedProfile = std::move(m_oPendingDelete);
    QPointer<ProfileListGCB> self(this);
    try {
        m_removeRequest(
            user->getQJToken(), user->getUserCode(), user->getUserInfo().getQJProfileDBConString(), *m_oSelectedProfile,
            [self](const QString &sReply) {
                if (self)
                    self->onRemoveReply(sReply);
            },
            [self] {
                if (self)
                    self->setBusy(false);
            });
    } catch (const std::exception &error) {
        Utilities::writeTrace(lcUi(), QStringLiteral("ProfileListGCB"), QStringLiteral("confirmSuccessCallback"),
                              QString::fromUtf8(error.what()));
        setBusy(false);
        refuse(MsgDeleteFailed, false);
    }
}

void ProfileListGCB::onRemoveReply(const QString &sReply)
{
    // Busy ends before the outcome is handled, so it is already clear when a popup opens or the
    // session expires.
    setBusy(false);
    switch (Profile::readRemoveReply(sReply)) {
    case Profile::RemoveReply::Deleted:
        removeDeletedProfile();
        break;
    case Profile::RemoveReply::SessionExpired:
        if (TavixCB *app = TavixCB::getInstance())
            app->sessionExpired();
        break;
    case Profile::RemoveReply::NotDeleted:
        refuse(MsgDeleteFailed, false);
        break;
    }
}

void ProfileListGCB::removeDeletedProfile()
{
    User *user = currentUser();
    // The local copy keeps the profile alive after list and rows drop it, as its id is still
    // needed for the announcement.
    const std::shared_ptr<Profile> deleted = std::move(m_oSelectedProfile);
    if (!user || !deleted)
        return;
    const QString sDefaultId = ProfileEdits::dropDeleted(*user, m_alProfiles, *deleted);
    if (!user->getProfileList().isEmpty()) {
        if (const auto profile = user->getProfile(sDefaultId))
            user->updateProfilelist(profile);
    }
    if (m_alProfiles.count() == 0)
        user->setPrevNosofProfile(0);
    updateProfileListFlag();
    refuse(MsgDeleted, false);
    ProfileEdits::announce(*user, deleted->getProfileId(), QStringLiteral("DELETE"));
}

// Answers a failed first save: an id that is empty or "-1" lets the profile be dropped, while one
// such as "42" makes the method return.
void ProfileListGCB::deleteNewProfile(CustomEvent &event)
{
    auto *profile = qobject_cast<Profile *>(event.oData.value<QObject *>());
    const int iRow = m_alProfiles.positionOf(profile);
    // Only a profile the server never saved is dropped here; a saved one goes by its delete.
    if (!profile || iRow < 0 || ProfileEdits::hasServerId(*profile))
        return;
    // Copied before removeAt, since the record is still needed to search the list below. Pointers
    // are compared, not ids, because two unsaved profiles can both carry "-1".
    const std::shared_ptr<Profile> dropped = *m_alProfiles.at(iRow);
    m_alProfiles.removeAt(iRow);
    // An unsaved profile left in the user's list would refuse every later new name.
    if (User *user = currentUser())
        user->getProfileList().removeIf(
            [&dropped](const std::shared_ptr<ProfileRecord> &record) { return record == dropped; });
    updateProfileListFlag();
}

// The flag does not count: one stop ends it however many starts came before, and a running
// deletion uses the same flag.
void ProfileListGCB::startIndicator(CustomEvent &)
{
    setBusy(true);
}

void ProfileListGCB::stopIndicator(CustomEvent &)
{
    setBusy(false);
}
