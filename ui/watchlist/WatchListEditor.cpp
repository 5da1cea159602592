// The market-watch screen's profile editing: the selector's change, new profiles from the
// management popup, edit mode with its add, delete and reorder tools, the header lookup's direct
// add, and the save and its reply.
#include "ui/watchlist/WatchListEditor.h"

#include <QPointer>

#include <exception>
#include <stdexcept>

#include "app/TavixCB.h"
#include "bl/trading/MWRObject.h"
#include "bl/trading/Profile.h"
#include "bl/trading/Scrip.h"
#include "app/ApplicationSessionLink.h"
#include "bl/user/ProfileList.h"
#include "bl/user/RequestText.h"
#include "bl/user/User.h"
#include "common/Constants.h"
#include "common/CustomEvent.h"
#include "common/DataManager.h"
#include "common/TraceCategories.h"
#include "common/Utilities.h"
#include "ui/components/AlertsCB.h"
#include "ui/components/DropdownCB.h"
#include "ui/components/PopupCB.h"
#include "ui/watchlist/MarketWatchCB.h"
#include "ui/watchlist/MarketWatchParts.h"
#include "common/InitFirst.h"

const QString WatchListEditor::MsgPleaseWait TAVIX_INIT_FIRST = QStringLiteral("Please Wait");
const QString WatchListEditor::MsgDefaultAdd TAVIX_INIT_FIRST =
    QStringLiteral("Default profile selected, kindly save before adding scrips.");
const QString WatchListEditor::MsgDefaultDelete TAVIX_INIT_FIRST =
    QStringLiteral("Default profile selected, kindly save before deleting scrips.");
const QString WatchListEditor::MsgDefaultReorder TAVIX_INIT_FIRST =
    QStringLiteral("Default profile selected, kindly save before reordering scrips.");
const QString WatchListEditor::MsgScripExists TAVIX_INIT_FIRST = QStringLiteral("Scrip already exists in profile.");
// Callers append the limit itself, which is why the text ends with its separator.
const QString WatchListEditor::MsgMaxScrips TAVIX_INIT_FIRST = QStringLiteral("Max. no of scrips per profile reached : ");
const QString WatchListEditor::MsgOneScripNeeded TAVIX_INIT_FIRST =
    QStringLiteral("Profile must contain atleast one Scrip.");
const QString WatchListEditor::MsgAddScrip TAVIX_INIT_FIRST =
    QStringLiteral("Add at least one scrip to create a new Profile");
const QString WatchListEditor::MsgSystemName TAVIX_INIT_FIRST =
    QStringLiteral("Profile name cannot be same as system defined profile.");
const QString WatchListEditor::MsgProfileExists TAVIX_INIT_FIRST = QStringLiteral("Profile already exists.");
const QString WatchListEditor::MsgSaveFailed TAVIX_INIT_FIRST = QStringLiteral("Failed to save Profile.");
const QString WatchListEditor::MsgScripAdded TAVIX_INIT_FIRST = QStringLiteral("Scrip added successfully.");
const QString WatchListEditor::MsgScripSaved TAVIX_INIT_FIRST = QStringLiteral("Scrip saved successfully.");
const QString WatchListEditor::MsgSaveChanges TAVIX_INIT_FIRST = QStringLiteral("Save Changes ?");
const QString WatchListEditor::MsgCancelChanges TAVIX_INIT_FIRST = QStringLiteral("Cancel without saving ?");

namespace {

using C = Constants;

const QString kClass = QStringLiteral("WatchListEditor");
// Upper case, because the entered name is upper-cased before it is compared with this.
const QString kSystemProfileName = QStringLiteral("DEFAULT");

User *currentUser()
{
    return ApplicationSessionLink::instance().currentUser();
}

void trace(const char *sMethod, const QString &sText)
{
    Utilities::writeTrace(lcUi(), kClass, QLatin1String(sMethod), sText);
}

// The lookup's records are its own: the watch list keeps a record of the instrument that
// outlives the popup.
std::shared_ptr<Scrip> ownCopy(const Scrip &oScrip)
{
    auto copy = Scrip::createScripFromDetails(oScrip.getMarketSegmentId(), oScrip.getTokenNo(), oScrip.getSymbol(),
                                              oScrip.getSeries(), oScrip.getExpiryDate(), oScrip.getStrikePrice(),
                                              oScrip.getOptionType(), oScrip.getInstrumentName(), oScrip.getDecimalLocator(),
                                              oScrip.getMarketLot(), oScrip.getPriceTick());
    // The factory does not take these three values, so they are carried over separately; without
    // them the watch list's record would lack what the lookup's record had.
    copy->setMapMarketSegmentId(oScrip.getMapMarketSegmentId());
    copy->setAssetTokenNo(oScrip.getAssetTokenNo());
    copy->setScripDesc(oScrip.getScripDescText());
    return copy;
}

// The event carries a map whose "Scrip" entry is an object pointer. The result is null when the
// map, the entry or the type does not fit, and callers test for that. The record stays the
// lookup's, so callers store an ownCopy of it.
Scrip *eventScrip(const CustomEvent &event)
{
    return qobject_cast<Scrip *>(event.oData.toMap().value(QStringLiteral("Scrip")).value<QObject *>());
}

int maxScrips()
{
    return C::VAL_MAX_NO_OF_SCRIPS_PER_PROFILES;
}

} // namespace

WatchListEditor::WatchListEditor(MarketWatchCB &screen, MarketWatchParts &parts) : m_screen(screen), m_parts(parts) {}

MarketWatchFeed &WatchListEditor::feed() const
{
    return m_parts.feed;
}

// Precondition: the feed already has its rows, since the pointer is dereferenced here.
WatchListRows &WatchListEditor::rows() const
{
    return *m_parts.feed.rows();
}

// ---------------------------------------------------------------- helpers

std::shared_ptr<Profile> WatchListEditor::selectedProfile() const
{
    // Null without a user, or when the selected id yields no Profile. Callers read null as no
    // saved profile being selected.
    const User *oUser = currentUser();
    return oUser ? std::dynamic_pointer_cast<Profile>(oUser->getProfile(feed().selectedProfileId())) : nullptr;
}

QString WatchListEditor::selectedProfileLabel() const
{
    const std::optional<SelectorItem> &selected = feed().profileSelector()->selected();
    return selected ? selected->label : QString();
}

void WatchListEditor::showInformation(const QString &sMessage)
{
    if (TavixCB *app = MarketWatchParts::application())
        app->displayPopup(sMessage, AlertsCB::ALERTYPE_INFO);
}

// Delete and reorder count only together with bEdit. The rows are set before the early return, so
// rows added since the last call get the right tools even when no mode changes; the return only
// spares a needless editModeChanged.
void WatchListEditor::setEditTools(bool bEdit, bool bDelete, bool bReorder)
{
    for (const auto &row : rows().rows()) {
        row->setBDeleteScripVisible(bEdit && bDelete);
        row->setBReorderScripsVisible(bEdit && bReorder);
    }
    feed().setEditing(bEdit);
    if (bProfileEditMode == bEdit && bScripDeleteMode == bDelete && bScripReOrderMode == bReorder)
        return;
    bProfileEditMode = bEdit;
    bScripDeleteMode = bDelete;
    bScripReOrderMode = bReorder;
    emit editModeChanged();
}

void WatchListEditor::listenForScripDelete(bool bListen)
{
    // Removing first keeps one listener at most, so a repeated call with true does not make one
    // deletion arrive twice.
    EventTarget::removeEventListener(m_scripDeleteListener);
    m_scripDeleteListener = bListen ? EventTarget::addEventListener(&m_screen, CustomEvent::DELETE_SCRIP_MW, &m_screen,
                                                                    &MarketWatchCB::deleteScrip)
                                    : EventListenerToken();
}

// ---------------------------------------------------------------- choosing a profile

void WatchListEditor::ddlProfile_changeHandler()
{
    // A failure while loading ends as a trace line and does not reach the caller.
    try {
        if (bProfileEditMode)
            leaveEditMode(); // the selector is off in edit mode; a change from elsewhere drops the edits
        // A new profile that was not saved is given up as soon as the selection changes.
        newProfile.reset();
        TavixCB *app = MarketWatchParts::application();
        if (m_screen.scripList() && app)
            app->displayIndicator(MsgPleaseWait);
        feed().profileSelector()->setText(selectedProfileLabel());
        m_parts.feed.loadSelectedProfile();
    } catch (const std::exception &error) {
        trace("ddlProfile_changeHandler", QString::fromUtf8(error.what()));
    }
}

// ---------------------------------------------------------------- new profile

void WatchListEditor::btnProfileManagement()
{
    TavixCB *app = MarketWatchParts::application();
    if (!app)
        return;
    app->displayProfilePopup();
    // The earlier listener goes first, so opening the popup twice does not create the profile
    // twice.
    EventTarget::removeEventListener(m_newProfileListener);
    m_newProfileListener = app->stage ? EventTarget::addEventListener(app->stage.data(), CustomEvent::NEW_PROFILE, &m_screen,
                                                                      &MarketWatchCB::createNewProfile)
                                      : EventListenerToken();
}

void WatchListEditor::createNewProfile(CustomEvent &event)
{
    // Works once per opening: the listener is removed before the payload is read, so it is gone as
    // well when the popup closed without a profile.
    EventTarget::removeEventListener(m_newProfileListener);
    m_newProfileListener = EventListenerToken();
    const auto *created = qobject_cast<Profile *>(event.oData.value<QObject *>());
    if (!created)
        return; // the popup closed
    // The screen keeps a record of its own: the popup's goes with the popup.
    newProfile = Profile::copyProfile(*created);
    // An empty id marks the profile as not yet stored; enterEditMode tests for it.
    newProfile->setProfileId(QString());
    // Comes before enterEditMode, which compares the new profile's name with the selector's
    // current label.
    feed().addUnsavedProfileItem(newProfile->getProfileName());
    enterEditMode(true);
}

// ---------------------------------------------------------------- edit mode

void WatchListEditor::editProfile()
{
    enterEditMode(true);
}

// Common way into edit mode for an existing profile, a new one and a save that failed. It starts
// with the delete tool on and remembers which instruments the stored profile has at this moment.
void WatchListEditor::enterEditMode(bool bNewStartsEmpty)
{
    feed().closeOpenDepthPanel("editProfile");
    // The rows keep their last values; the stream itself runs on.
    DataManager::unsubscribe(&feed(), C::C_V_MSGCODES_MARKETWATCH_RESPONSE);
    setEditTools(true, true, false);
    listenForScripDelete(true);
    rememberEditBase();
    // A new profile starts without rows. After a failed save the caller passes false, because the
    // rows then hold the unsaved edits and clearing them would lose the user's work.
    if (bNewStartsEmpty && newProfile && newProfile->getProfileId().isEmpty() &&
        newProfile->getProfileName() == selectedProfileLabel()) {
        rows().clear();
    }
}

void WatchListEditor::rememberEditBase()
{
    // The base is the stored profile's instruments, keyed by segment and token. It stays empty
    // when no saved profile is selected.
    m_editBase.clear();
    if (const std::shared_ptr<Profile> selected = selectedProfile()) {
        for (const auto &scrip : selected->watchListScrips()) {
            if (scrip)
                m_editBase.insert({scrip->getMarketSegmentId(), scrip->getTokenNo()});
        }
    }
}

void WatchListEditor::takeInProfileUpdate(const QString &sProfileId)
{
    // The edits stay; an instrument that the stored profile gained meanwhile (a direct add's
    // reply) joins them, so the next save sends it too.
    const std::shared_ptr<Profile> selected = selectedProfile();
    // Updates of other profiles, and updates outside edit mode, do not concern the edited rows.
    if (!bProfileEditMode || !selected || sProfileId.isEmpty() || sProfileId != selected->getProfileId())
        return;
    for (const auto &scrip : selected->watchListScrips()) {
        // The base tells a newly stored instrument from one the user has deleted. With base A, B,
        // a deleted B and a stored list A, B, C, only C is appended; B is in the base and stays
        // deleted.
        if (!scrip || m_editBase.contains({scrip->getMarketSegmentId(), scrip->getTokenNo()}))
            continue;
        // An instrument the user added by hand in the meantime is already there, and a full list
        // takes no more.
        if (!rows().rowsOf(scrip->getMarketSegmentId(), scrip->getTokenNo()).isEmpty() || rows().count() >= maxScrips())
            continue;
        if (const std::shared_ptr<MWRObject> row = rows().appendInstrument(ownCopy(*scrip))) {
            row->setBDeleteScripVisible(bScripDeleteMode);
            row->setBReorderScripsVisible(bScripReOrderMode);
        }
    }
    rows().flushChanges();
    // Renewed so that C, if the user deletes it afterwards, is not brought back by the next
    // update.
    rememberEditBase();
}

// Puts away the tools and the deletion listener but neither undoes the row edits nor drops
// newProfile: a save still reads both after this call, and a cancel discards them itself.
void WatchListEditor::leaveEditMode()
{
    listenForScripDelete(false);
    setEditTools(false, false, false);
}

void WatchListEditor::btnAddScrip_clickHandler()
{
    // A system-defined profile has to be saved under a name of its own first. With no stored
    // profile there is no stored count to test, so the lookup opens and onAddScripMarketWatch
    // applies the limit to the rows.
    const std::shared_ptr<Profile> selected = selectedProfile();
    if (selected && selected->getIsSystemDefinedProfile()) {
        showInformation(MsgDefaultAdd);
        return;
    }
    // The stored list counts, not the edited rows: deletions must be saved first.
    if (feed().selectedProfileId().isEmpty() || !selected || selected->watchListScrips().size() < maxScrips()) {
        m_parts.lookup.open(C::ScripLookup_Activity_AddScripInMarketWatch, C::ScripLookup_Mode_Multi_Select, 0, -1, false,
                            &MarketWatchCB::onAddScripMarketWatch);
        return;
    }
    showInformation(MsgMaxScrips + QString::number(maxScrips()));
}

void WatchListEditor::onAddScripMarketWatch(CustomEvent &event)
{
    const Scrip *chosen = eventScrip(event);
    // A choice that arrives after edit mode has ended is ignored, as there are no edits left for
    // it to join.
    if (!chosen || !bProfileEditMode)
        return;
    // Segment and token together identify an instrument; the same token in another segment is a
    // different one.
    if (!rows().rowsOf(chosen->getMarketSegmentId(), chosen->getTokenNo()).isEmpty()) {
        showInformation(MsgScripExists);
        return;
    }
    if (rows().count() < maxScrips()) {
        if (const std::shared_ptr<MWRObject> row = rows().appendInstrument(ownCopy(*chosen))) {
            // A new row has to be given the tools of the current mode, because setEditTools only
            // reached the rows that existed when it ran.
            row->setBDeleteScripVisible(bScripDeleteMode);
            row->setBReorderScripsVisible(bScripReOrderMode);
        }
        rows().flushChanges();
        return;
    }
    // The list is full: closing the lookup also detaches its listener, so no further choices come
    // in behind the message.
    m_parts.lookup.close();
    showInformation(MsgMaxScrips + QString::number(maxScrips()));
}

void WatchListEditor::DeleteScripToggle()
{
    const std::shared_ptr<Profile> selected = selectedProfile();
    if (selected && selected->getIsSystemDefinedProfile()) {
        showInformation(MsgDefaultDelete);
        return;
    }
    // Selects the delete tool; calling it again leaves the tool on. Delete and reorder exclude
    // each other, so this also takes the reorder handles away.
    setEditTools(true, true, false);
    listenForScripDelete(true);
}

void WatchListEditor::ReorderScripToggle()
{
    const std::shared_ptr<Profile> selected = selectedProfile();
    if (selected && selected->getIsSystemDefinedProfile()) {
        showInformation(MsgDefaultReorder);
        return;
    }
    setEditTools(true, false, true);
    // With the listener gone, a delete event raised while reordering has no effect.
    listenForScripDelete(false);
}

void WatchListEditor::deleteScrip(CustomEvent &event)
{
    const std::shared_ptr<Profile> selected = selectedProfile();
    if (selected && selected->getIsSystemDefinedProfile()) {
        showInformation(MsgDefaultDelete);
        return;
    }
    // The last row has to stay, in keeping with the save, which refuses an empty list.
    if (rows().count() <= 1) {
        showInformation(MsgOneScripNeeded);
        return;
    }
    const auto *doomed = qobject_cast<MWRObject *>(event.oData.value<QObject *>());
    // Compared by object and not by instrument, so the row found is the very one the event
    // carries.
    const int iRow = rows().indexWhere([doomed](const std::shared_ptr<MWRObject> &row) { return row.get() == doomed; });
    // Only the shown rows change. The stored profile keeps the instrument until a save succeeds,
    // which is what lets a cancel bring it back.
    rows().removeInstrumentRow(iRow);
}

void WatchListEditor::moveScrip(int iFrom, int iTo)
{
    // Only the reorder tool moves rows; the system-defined profile never gets it.
    if (!bProfileEditMode || !bScripReOrderMode)
        return;
    rows().moveInstrumentRow(iFrom, iTo);
}

// ---------------------------------------------------------------- save and cancel

void WatchListEditor::UpdateChangesToProfile()
{
    TavixCB *app = MarketWatchParts::application();
    if (!app)
        return;
    if (rows().count() == 0) {
        showInformation(MsgAddScrip);
        return;
    }
    const std::shared_ptr<Profile> selected = selectedProfile();
    // The popups call back later, when the editor may be gone; the guarded pointer turns such a
    // call into nothing.
    const QPointer<WatchListEditor> self(this);
    // The system-defined profile is not overwritten: its edited rows are saved as a new profile,
    // so a name is asked for instead of a plain confirmation.
    if (selected && selected->getIsSystemDefinedProfile()) {
        app->displayProfileNameSelectorPopup([self](const QString &sEntered) {
            if (!self)
                return;
            // Names are compared and saved in upper case: "Default" becomes "DEFAULT" and is
            // refused, "My list" is saved as "MY LIST".
            const QString sName = sEntered.toUpper();
            if (sName.trimmed().isEmpty())
                return;
            if (sName == kSystemProfileName) {
                self->showInformation(MsgSystemName);
                return;
            }
            if (const User *oUser = currentUser()) {
                for (const auto &record : oUser->getProfileList()) {
                    const auto profile = std::dynamic_pointer_cast<Profile>(record);
                    if (profile && profile->getProfileName() == sName) {
                        self->showInformation(MsgProfileExists);
                        return;
                    }
                }
            }
            self->saveEditedProfile(sName);
        });
        return;
    }
    // The empty name passed on confirmation means that the selected profile, stored or new, is
    // saved under the name it has.
    app->displayConfirmation(MsgSaveChanges, [self] {
        if (self)
            self->saveEditedProfile(QString());
    });
}

// Builds the record to send from the rows and the current selection. An sNewName that is not empty
// turns the system-defined profile into a new one first.
void WatchListEditor::saveEditedProfile(const QString &sNewName)
{
    TavixCB *app = MarketWatchParts::application();
    if (!app)
        return;
    app->displayIndicator(MsgPleaseWait);
    app->confirmSuccessCallback();
    // Edit mode ends before the reply is known; failCallbackUpdateProfile enters it again if the
    // save fails. The rows stay as edited, and the record to send is filled from them below.
    leaveEditMode();

    ProfileSave save;
    save.bFromEditMode = true;
    if (!sNewName.isEmpty()) {
        // The system-defined profile under a new name: a new profile of its instruments. It joins
        // the user's list with the saved reply's record; until then it is this screen's.
        const std::shared_ptr<Profile> system = selectedProfile();
        newProfile = std::make_shared<Profile>();
        newProfile->setProfileName(sNewName);
        newProfile->setScripList(system ? system->watchListScrips() : Profile::ScripList());
        // Has to come before the test below, which reads the selected id and treats an empty one
        // as a new profile.
        feed().addUnsavedProfileItem(sNewName);
    }
    if (feed().selectedProfileId().isEmpty()) {
        // The original is kept beside the copy that is sent, so that a failed save can put it back
        // into newProfile.
        save.oUnsaved = newProfile;
        save.oSent = newProfile ? Profile::copyProfile(*newProfile) : std::make_shared<Profile>();
    } else {
        save.oStored = selectedProfile();
        // A copy is sent, so the stored profile keeps its old instruments until the server has
        // accepted the new ones.
        save.oSent = save.oStored ? Profile::copyProfile(*save.oStored) : nullptr;
    }
    newProfile.reset();
    // The selected id yielded no profile. Nothing is sent, so no reply would close the indicator
    // opened above.
    if (!save.oSent) {
        app->closeIndicator();
        return;
    }
    // The rows decide both which instruments are sent and in what order.
    save.oSent->setScripList(rows().instruments());
    sendProfileSave(save);
}

void WatchListEditor::sendProfileSave(ProfileSave save)
{
    // Numbers rise with each save sent, so that a late reply can be told from a newer one.
    save.iSequence = ++m_iSaveSequence;
    User *oUser = currentUser();
    try {
        if (!oUser)
            throw std::runtime_error("no user logged in");
        // A request set on the editor takes precedence over the default call to the server.
        const ProfileUpdateRequest &request =
            m_updateProfileRequest ? m_updateProfileRequest : ProfileUpdateRequest(&Profile::updateProfileServer);
        const QPointer<WatchListEditor> self(this);
        // Both callbacks hold their own copy of the save, so with several on their way each reply
        // is matched to what was sent for it.
        request(
            oUser->getQJToken(), oUser->getUserCode(), *save.oSent, oUser->getUserInfo().getQJProfileDBConString(),
            [self, save](const QString &sReply) {
                if (self)
                    self->successCallbackUpdateProfile(save, sReply);
            },
            [self, save] {
                if (self)
                    self->failCallbackUpdateProfile(save);
            });
    } catch (const std::exception &error) {
        trace("sendProfileSave", QString::fromUtf8(error.what()));
        // A save that could not be sent ends like a refused one, so the indicator closes and a
        // pending add is counted off.
        failCallbackUpdateProfile(save);
    }
}

void WatchListEditor::raiseProfileUpdate(const QString &sProfileId)
{
    User *oUser = currentUser();
    if (!oUser)
        return;
    CustomEvent event(CustomEvent::MARKETWATCH_UPDATE);
    event.oData =
        QVariantMap{{QStringLiteral("ProfileId"), sProfileId}, {QStringLiteral("Action"), MarketWatchFeed::ACTION_UPDATE}};
    // Raised on the user's profile list, so every listener there learns of the change and not just
    // this screen.
    oUser->getProfileList().dispatchEvent(event);
}

// Counts off one direct add once its outcome is known; edit mode saves were not counted. With two
// adds under way the first reply leaves the entry at 1 and the second removes it, after which the
// next add starts from the stored list again.
void WatchListEditor::settlePendingAdd(const ProfileSave &save)
{
    if (save.bFromEditMode || !save.oSent)
        return;
    const QString sId = save.oSent->getProfileId();
    const auto pending = m_pendingAdds.find(sId);
    if (pending != m_pendingAdds.end() && --pending->iInFlight <= 0)
        m_pendingAdds.erase(pending);
}

void WatchListEditor::successCallbackUpdateProfile(const ProfileSave &save, const QString &sReply)
{
    TavixCB *app = MarketWatchParts::application();
    if (!app)
        return;
    const Profile::SaveReply reply = Profile::readSaveReply(sReply);
    if (reply.kind == Profile::SaveReply::Kind::Failed) {
        failCallbackUpdateProfile(save);
        return;
    }
    // Done before the session check, so an add answered by an expired session is counted off too.
    // The failed branch above leaves it to failCallbackUpdateProfile, which avoids counting twice.
    settlePendingAdd(save);
    app->closeIndicator();
    if (reply.kind == Profile::SaveReply::Kind::SessionExpired) {
        app->sessionExpired();
        return;
    }
    // The save holds the record it was made for, so the reply reaches the right profile even if
    // another is selected by now.
    if (save.oStored) {
        // The stored profile takes the instruments that the server now holds.
        const QString sId = save.oStored->getProfileId();
        // Replies may overtake each other. If save 5 was applied first, the reply to save 4 is
        // not, as its older list would take out what 5 added. The default of -1 stands for no save
        // applied yet.
        if (save.iSequence > m_appliedSaves.value(sId, -1)) {
            m_appliedSaves.insert(sId, save.iSequence);
            save.oStored->setScripList(save.oSent->getScripList());
        }
        showInformation(MsgScripAdded);
        raiseProfileUpdate(save.oStored->getProfileId());
        return;
    }
    User *oUser = currentUser();
    if (!oUser)
        return;
    // A new profile had no id when it was sent; the id announced below is the one obtained with
    // the server's record.
    const QString sSavedId = Profile::updateProfile(*oUser, reply.oSaved);
    showInformation(MsgScripSaved);
    raiseProfileUpdate(sSavedId);
}

void WatchListEditor::failCallbackUpdateProfile(const ProfileSave &save)
{
    TavixCB *app = MarketWatchParts::application();
    if (!app)
        return;
    settlePendingAdd(save);
    app->closeIndicator();
    showInformation(MsgSaveFailed);
    if (save.bFromEditMode) {
        // Back to the edits as they were sent: nothing of them is lost.
        if (save.oUnsaved)
            newProfile = save.oUnsaved;
        // If the user is already editing again, the present edit mode is left alone.
        if (!bProfileEditMode)
            enterEditMode(false);
        return;
    }
    // Reached when a direct add failed. The feed is subscribed again for the quotes, but not in
    // edit mode, where enterEditMode has deliberately unsubscribed it.
    if (!bProfileEditMode)
        DataManager::subscribe(&feed(), C::C_V_MSGCODES_MARKETWATCH_RESPONSE);
}

void WatchListEditor::canceSaveProfileChanges()
{
    TavixCB *app = MarketWatchParts::application();
    if (!app)
        return;
    const QPointer<WatchListEditor> self(this);
    app->displayConfirmation(MsgCancelChanges, [self] {
        // Both the editor and the application are looked up afresh, since either may be gone when
        // the user answers.
        TavixCB *shown = self ? MarketWatchParts::application() : nullptr;
        if (!shown)
            return;
        shown->displayIndicator(MsgPleaseWait);
        shown->confirmSuccessCallback();
        // Edit mode may have ended while the question was open, for example through a profile
        // change. There is nothing to undo then, and only the indicator has to go.
        if (!self->bProfileEditMode) {
            shown->closeIndicator();
            return;
        }
        self->leaveEditMode();
        self->newProfile.reset();
        // A new profile has no stored list to return to, so the user's first profile is loaded in
        // its place.
        if (self->feed().selectedProfileId().isEmpty()) {
            const User *oUser = currentUser();
            const ProfileList *profiles = oUser ? &oUser->getProfileList() : nullptr;
            if (profiles && !profiles->isEmpty()) {
                self->feed().loadProfileList(profiles->at(0)->getProfileId(), true);
            } else {
                self->feed().loadProfileList(QString(), false);
                // With no profile to load, the indicator is closed here.
                shown->closeIndicator();
            }
            return;
        }
        self->feed().profileSelector()->setText(self->selectedProfileLabel());
        // Loading the stored profile again is what undoes the edits.
        self->feed().loadSelectedProfile();
    });
}

// ---------------------------------------------------------------- direct add

void WatchListEditor::btnMarketLookup_clickHandler()
{
    // A direct add changes a stored profile at once, so it needs a saved one that is not
    // system-defined.
    const std::shared_ptr<Profile> selected = selectedProfile();
    if (!selected) {
        trace("btnMarketLookup_clickHandler", QStringLiteral("no saved profile selected"));
        return;
    }
    if (selected->getIsSystemDefinedProfile()) {
        showInformation(MsgDefaultAdd);
        return;
    }
    // The lookup takes the profile id as a number, while the selector holds it as text.
    m_parts.lookup.open(C::ScripLookup_Activity_UpdateProfile, C::ScripLookup_Mode_Single_Select, 0,
                        leadingInteger(feed().selectedProfileId()), true, &MarketWatchCB::onAddScripMarketWLookup);
}

// Adds the instrument by saving the whole profile with it, without entering edit mode. The rows
// are not changed here; the stored profile takes the new list when the reply is good.
void WatchListEditor::onAddScripMarketWLookup(CustomEvent &event)
{
    const Scrip *chosen = eventScrip(event);
    const std::shared_ptr<Profile> selected = selectedProfile();
    if (!chosen || !selected)
        return;
    const QString sId = selected->getProfileId();
    // Adds still on their way count: the next one carries them too.
    const auto pending = m_pendingAdds.constFind(sId);
    // With A stored and B still being saved, choosing C starts from A, B and sends A, B, C.
    // Starting from the stored list would send A, C and lose B on the server.
    Profile::ScripList scrips = pending != m_pendingAdds.cend() ? pending->aScrips : selected->watchListScrips();
    // Both are searched, because edited rows may hold an instrument not yet saved, and the list
    // may hold one not yet shown.
    if (!rows().rowsOf(chosen->getMarketSegmentId(), chosen->getTokenNo()).isEmpty() ||
        Scrip::isScripExistsInList(scrips, *chosen)) {
        showInformation(MsgScripExists);
        return;
    }
    // The longer of the two counts: 10 rows against 12 instruments to save is tested as 12.
    if (std::max<qsizetype>(rows().count(), scrips.size()) >= maxScrips()) {
        m_parts.lookup.close();
        showInformation(MsgMaxScrips + QString::number(maxScrips()));
        return;
    }
    scrips.append(ownCopy(*chosen));
    ProfileSave save;
    save.oStored = selected;
    save.oSent = Profile::copyProfile(*selected);
    save.oSent->setScripList(scrips);
    // Recorded before sending, because a send that fails at once comes straight to
    // settlePendingAdd, which has to find this entry.
    PendingAdds &adds = m_pendingAdds[sId];
    adds.aScrips = scrips;
    ++adds.iInFlight;
    sendProfileSave(save);
}
