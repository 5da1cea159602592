/*
 * Lists the user's own profiles, sends set-default and delete requests for them, and checks a
 * typed name before handing a new profile to the stage. Completion fills the rows and registers
 * for the two stage events; an event carries a raw Profile pointer, which is looked up among the
 * rows to get the owning shared_ptr before a request goes out. A successful reply changes the
 * user's list and the rows, sets the message and only then announces the change. Busy is set
 * before a request and cleared by its reply or failure.
 */
#include "ui/profiles/ProfileGCB.h"

#include <exception>

#include "app/TavixCB.h"
#include "app/ApplicationSessionLink.h"
#include "bl/user/User.h"
#include "common/Constants.h"
#include "common/TraceCategories.h"
#include "common/Utilities.h"
#include "ui/components/ItemTree.h"
#include "ui/profiles/PrListRendererCB.h"
#include "ui/profiles/ProfileEdits.h"
#include "common/InitFirst.h"

// validateNewProfileCreation appends the limit, giving for example "Max. no of profiles allowed:
// 10", so the trailing space belongs to the text.
const QString ProfileGCB::MsgMaxProfiles TAVIX_INIT_FIRST = QStringLiteral("Max. no of profiles allowed: ");
const QString ProfileGCB::MsgSpace TAVIX_INIT_FIRST = QStringLiteral("Profile name contains space character.");
const QString ProfileGCB::MsgEnterName TAVIX_INIT_FIRST = QStringLiteral("Please enter profile name.");
const QString ProfileGCB::MsgInvalidName TAVIX_INIT_FIRST = QStringLiteral("Profile name contains invalid characters.");
const QString ProfileGCB::MsgSystemName TAVIX_INIT_FIRST =
    QStringLiteral("Profile name cannot be same as system defined profile.");
const QString ProfileGCB::MsgSaveFirst TAVIX_INIT_FIRST = QStringLiteral("Kindly save previously created profile first.");
const QString ProfileGCB::MsgProfileExists TAVIX_INIT_FIRST = QStringLiteral("Profile already exists.");
const QString ProfileGCB::MsgSaveFailed TAVIX_INIT_FIRST = QStringLiteral("Failed to save Profile.");
const QString ProfileGCB::MsgSaved TAVIX_INIT_FIRST = QStringLiteral("Profile saved successfully.");
const QString ProfileGCB::MsgDeleted TAVIX_INIT_FIRST = QStringLiteral("Profile deleted successfully.");
const QString ProfileGCB::MsgDeleteFailed TAVIX_INIT_FIRST = QStringLiteral("Failed to delete Profile.");

namespace {

using C = Constants;
using ProfileEdits::asProfile;

QObject *stageObject()
{
    TavixCB *app = TavixCB::getInstance();
    return app ? app->stage.data() : nullptr;
}

const QString kClass = QStringLiteral("ProfileGCB");

} // namespace

ProfileGCB::ProfileGCB(QQuickItem *parent)
    : QQuickItem(parent), m_updateRequest(&Profile::updateProfileServer), m_removeRequest(&Profile::removeProfileServer)
{
}

ProfileGCB::~ProfileGCB()
{
    // The listeners sit on the stage, which the form does not own, so they are taken off before
    // the form goes.
    removeEventListeners();
}

// Looked up afresh on each call, not kept, because the user can be gone by the time a reply
// arrives; callers check for null.
User *ProfileGCB::currentUser() const
{
    return (m_link ? *m_link : static_cast<SessionLink &>(ApplicationSessionLink::instance())).currentUser();
}

void ProfileGCB::componentComplete()
{
    QQuickItem::componentComplete();
    fillProfiles();
}

void ProfileGCB::fillProfiles()
{
    // Dropping the old listeners first keeps a second call from answering an event twice.
    removeEventListeners();
    m_alProfiles.replaceAll(ProfileEdits::ownProfiles(currentUser()));
    // The flag is taken from the new rows and decides below whether to listen at all: a user with
    // no own profiles leaves the form without listeners.
    updateProfileListFlag();
    QObject *stage = stageObject();
    if (m_bProfileList && stage) {
        m_deleteListener =
            EventTarget::addEventListener(stage, CustomEvent::PROFILE_DELETE, this, &ProfileGCB::deleteProfile);
        m_defaultListener =
            EventTarget::addEventListener(stage, CustomEvent::SET_DEFAULT_PROFILE, this, &ProfileGCB::setDefaultProfile);
    }
}

void ProfileGCB::removeEventListeners()
{
    EventTarget::removeEventListener(m_deleteListener);
    EventTarget::removeEventListener(m_defaultListener);
    m_deleteListener = {};
    m_defaultListener = {};
}

void ProfileGCB::setCloseCallback(const QJSValue &function)
{
    m_closeFunction = function;
    emit closeCallbackChanged();
}

void ProfileGCB::setProfileNameText(const QString &value)
{
    if (value == m_sProfileName)
        return;
    m_sProfileName = value;
    emit txtProfileNameChanged();
}

void ProfileGCB::setChkBoxDefaultProfile(bool value)
{
    if (value == m_bDefaultChecked)
        return;
    m_bDefaultChecked = value;
    emit chkBoxDefaultProfileChanged();
}

void ProfileGCB::setList(QQuickItem *value)
{
    if (value == m_list)
        return;
    m_list = value;
    emit lstProfileChanged();
}

void ProfileGCB::setBusy(bool value)
{
    if (value == m_isBusy)
        return;
    m_isBusy = value;
    emit isBusyChanged();
}

void ProfileGCB::setMessage(const QString &value)
{
    if (value == m_sMessage)
        return;
    m_sMessage = value;
    emit lblMessageChanged();
}

// Call this after a change to the number of rows; the flag is derived from the count and signals
// only when it flips between none and some.
void ProfileGCB::updateProfileListFlag()
{
    const bool value = m_alProfiles.count() > 0;
    if (value == m_bProfileList)
        return;
    m_bProfileList = value;
    emit bProfileListChanged();
}

// Gives false so that a check can write its reason and fail in one return statement.
bool ProfileGCB::refuse(const QString &sMessage)
{
    setMessage(sMessage);
    return false;
}

void ProfileGCB::closeForm(bool bRaise)
{
    // An operation set from C++ wins over the QML function, and nothing happens when neither is
    // set. The local copy keeps the callable alive while it runs, since destroying the form
    // destroys m_closeOperation.
    if (m_closeOperation) {
        // The operation removes the popup and this form with it.
        const std::function<void(bool)> operation = m_closeOperation;
        operation(bRaise);
    } else if (m_closeFunction.isCallable()) {
        QJSValue function = m_closeFunction;
        function.call({QJSValue(bRaise)});
    }
}

void ProfileGCB::btnClose_clickHandler()
{
    closeForm(true);
}

// The add button is left out so that a refusal it has just written is not wiped by the same tap.
void ProfileGCB::lstProfile_clickHandler(bool bOnAddButton)
{
    if (!bOnAddButton)
        setMessage(QString());
}

// The checks run in order and the first failure sets the message; without a user the result is
// false and no message is written.
bool ProfileGCB::validateNewProfileCreation()
{
    const User *user = currentUser();
    if (!user)
        return false;
    const ProfileList &list = user->getProfileList();
    // The count leaves one profile out: with the maximum 10, eleven profiles refuse, ten do not.
    if (list.size() - 1 >= C::VAL_MAX_NO_OF_PROFILES)
        return refuse(MsgMaxProfiles + QString::number(C::VAL_MAX_NO_OF_PROFILES));
    // Spaces are looked for before trimming, so " SWING" is refused here instead of being cut to
    // "SWING".
    if (m_sProfileName.contains(QLatin1Char(' ')))
        return refuse(MsgSpace);
    // Upper case here matches what btnAddNewProfile stores, so "swing" is compared as "SWING" in
    // the tests below.
    const QString sName = m_sProfileName.trimmed().toUpper();
    if (sName.isEmpty())
        return refuse(MsgEnterName);
    if (!Utilities::IsAlphaNumeric(sName))
        return refuse(MsgInvalidName);
    if (sName == QLatin1String("DEFAULT"))
        return refuse(MsgSystemName);
    // A placeholder id of "-1" is not empty and passes; a null record or an empty id refuses.
    for (const auto &record : list) {
        if (!record || record->getProfileId().isEmpty())
            return refuse(MsgSaveFirst);
    }
    for (const auto &record : list) {
        const auto profile = asProfile(record);
        if (profile && profile->getProfileName() == sName)
            return refuse(MsgProfileExists);
    }
    return true;
}

void ProfileGCB::btnAddNewProfile()
{
    if (!validateNewProfileCreation())
        return;
    auto profile = std::make_shared<Profile>();
    profile->setProfileName(m_sProfileName.trimmed().toUpper());
    profile->setScripList(Profile::ScripList());
    profile->setDefault(m_bDefaultChecked);
    // Kept before dispatching because the event carries only a raw pointer: this member owns the
    // profile once the local shared_ptr goes.
    m_oNewProfile = profile;
    if (QObject *stage = stageObject()) {
        CustomEvent event(CustomEvent::NEW_PROFILE);
        event.oData = QVariant::fromValue<QObject *>(profile.get());
        EventTarget::dispatchEvent(stage, event);
    }
    // Last, because closing can destroy the form; false says that a new profile is on its way, so
    // the market-watch screen goes on waiting for it.
    closeForm(false);
}

void ProfileGCB::clearRowDefaults()
{
    for (PrListRendererCB *row : itemsBelow<PrListRendererCB>(m_list))
        row->setRBtnDefaultProfile(false);
}

void ProfileGCB::setDefaultProfile(CustomEvent &event)
{
    auto *profile = qobject_cast<Profile *>(event.oData.value<QObject *>());
    const int iRow = m_alProfiles.positionOf(profile);
    User *user = currentUser();
    if (!profile || iRow < 0 || !user)
        return;
    const std::shared_ptr<Profile> shown = *m_alProfiles.at(iRow);
    setBusy(true);
    setMessage(QString());
    if (m_list)
        m_list->setEnabled(false);
    clearRowDefaults();
    // A copy carries the default mark: the user's list changes only when the saved record is
    // merged, so a refused save leaves the former default alone.
    const std::shared_ptr<Profile> request = Profile::copyProfile(*shown);
    request->setDefault(true);
    // A reply may arrive after the popup has closed, and the guarded pointer then turns the
    // callbacks into no-ops.
    const QPointer<ProfileGCB> self(this);
    try {
        m_updateRequest(
            user->getQJToken(), user->getUserCode(), *request, user->getUserInfo().getQJProfileDBConString(),
            [self](const QString &sReply) {
                if (self)
                    self->successCallbackUpdateProfile(sReply);
            },
            [self] {
                if (self)
                    self->failCallbackUpdateProfile();
            });
        // An unsaved profile is a placeholder from now on, as it would be had it been sent
        // itself, so that the merge replaces it.
        if (shown->getProfileId().isEmpty())
            shown->setProfileId(request->getProfileId());
    } catch (const std::exception &error) {
        Utilities::writeTrace(lcUi(), kClass, QStringLiteral("setDefaultProfile"), QString::fromUtf8(error.what()));
        setMessage(MsgSaveFailed);
        failCallbackUpdateProfile();
    }
    // Enabled again as soon as the request is sent, not when the reply comes; isBusy is what lasts
    // until then.
    if (m_list)
        m_list->setEnabled(true);
}

// Also ends a successful save, so it must not set a message: that would overwrite the one its
// caller has written.
void ProfileGCB::failCallbackUpdateProfile()
{
    setBusy(false);
    // The radio buttons show the default marks again.
    for (PrListRendererCB *row : itemsBelow<PrListRendererCB>(m_list))
        row->setRBtnDefaultProfile(row->isDefault());
}

void ProfileGCB::successCallbackUpdateProfile(const QString &sReply)
{
    const Profile::SaveReply reply = Profile::readSaveReply(sReply);
    User *user = currentUser();
    switch (reply.kind) {
    case Profile::SaveReply::Kind::SessionExpired:
        // Busy and the buttons are put right before the session is ended, and the return skips the
        // shared ending below.
        failCallbackUpdateProfile();
        if (TavixCB *app = TavixCB::getInstance())
            app->sessionExpired();
        return;
    case Profile::SaveReply::Kind::Failed:
        setMessage(MsgSaveFailed);
        break;
    case Profile::SaveReply::Kind::Saved:
        if (user) {
            const QString sId = Profile::updateProfile(*user, reply.oSaved);
            // The row shows the record the user's list now holds.
            const auto merged = asProfile(user->getProfile(sId));
            const int iRow = m_alProfiles.positionOf(merged.get());
            if (merged && iRow >= 0)
                m_alProfiles.updateRows({{iRow, merged}});
            setMessage(MsgSaved);
            ProfileEdits::announce(*user, sId, QStringLiteral("UPDATE"));
        }
        break;
    }
    failCallbackUpdateProfile();
}

void ProfileGCB::deleteProfile(CustomEvent &event)
{
    auto *profile = qobject_cast<Profile *>(event.oData.value<QObject *>());
    const int iRow = m_alProfiles.positionOf(profile);
    User *user = currentUser();
    if (!profile || iRow < 0 || !user)
        return;
    setBusy(true);
    setMessage(QString());
    // Held in a member because the reply handler receives only text and needs to know which
    // profile was being deleted.
    m_oSelectedProfile = *m_alProfiles.at(iRow);
    const QPointer<ProfileGCB> self(this);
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
        Utilities::writeTrace(lcUi(), kClass, QStringLiteral("deleteProfile"), QString::fromUtf8(error.what()));
        setMessage(MsgDeleteFailed);
        setBusy(false);
    }
}

void ProfileGCB::onRemoveReply(const QString &sReply)
{
    switch (Profile::readRemoveReply(sReply)) {
    case Profile::RemoveReply::Deleted:
        removeDeletedProfile();
        break;
    case Profile::RemoveReply::SessionExpired:
        setBusy(false);
        if (TavixCB *app = TavixCB::getInstance())
            app->sessionExpired();
        return;
    case Profile::RemoveReply::NotDeleted:
        setMessage(MsgDeleteFailed);
        break;
    }
    setBusy(false);
}

void ProfileGCB::removeDeletedProfile()
{
    User *user = currentUser();
    // The move empties the member, so a second reply finds nothing to remove, and the local copy
    // keeps the profile alive until its id is announced.
    const std::shared_ptr<Profile> deleted = std::move(m_oSelectedProfile);
    if (!user || !deleted)
        return;
    ProfileEdits::dropDeleted(*user, m_alProfiles, *deleted);
    // With no rows left the flag drops to false; while rows remain it stays true and needs no
    // update.
    if (m_alProfiles.count() == 0) {
        user->setPrevNosofProfile(0);
        updateProfileListFlag();
    }
    setMessage(MsgDeleted);
    ProfileEdits::announce(*user, deleted->getProfileId(), QStringLiteral("DELETE"));
}
