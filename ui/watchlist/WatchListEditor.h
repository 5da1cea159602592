#pragma once

#include <QHash>
#include <QList>
#include <QObject>
#include <QPair>
#include <QSet>
#include <QString>

#include <memory>

#include "common/EventTarget.h"
#include "ui/profiles/ProfileEdits.h"

class CustomEvent;
class MarketWatchCB;
struct MarketWatchParts;
class MarketWatchFeed;
class Profile;
class Scrip;
class WatchListRows;

// The market-watch screen's watch-list editing: choosing, creating and editing profiles, the
// header lookup's direct add, and the saves. While a profile is being edited the list shows edit
// rows and the feed takes no touchline messages. The screen's controls and events reach it
// through the screen's handlers of the same names.
class WatchListEditor : public QObject
{
    Q_OBJECT
public:
    static const QString MsgPleaseWait;
    static const QString MsgDefaultAdd;
    static const QString MsgDefaultDelete;
    static const QString MsgDefaultReorder;
    static const QString MsgScripExists;
    static const QString MsgMaxScrips;
    static const QString MsgOneScripNeeded;
    static const QString MsgAddScrip;
    static const QString MsgSystemName;
    static const QString MsgProfileExists;
    static const QString MsgSaveFailed;
    static const QString MsgScripAdded;
    static const QString MsgScripSaved;
    static const QString MsgSaveChanges;
    static const QString MsgCancelChanges;

    WatchListEditor(MarketWatchCB &screen, MarketWatchParts &parts);

    // Whether a profile is being edited; the feed then takes no touchline messages.
    bool isProfileEditMode() const { return bProfileEditMode; }
    bool isScripDeleteMode() const { return bScripDeleteMode; }
    bool isScripReOrderMode() const { return bScripReOrderMode; }

    void ddlProfile_changeHandler();
    void btnProfileManagement();
    void createNewProfile(CustomEvent &event);
    void editProfile();
    void btnAddScrip_clickHandler();
    void onAddScripMarketWatch(CustomEvent &event);
    void DeleteScripToggle();
    void ReorderScripToggle();
    void deleteScrip(CustomEvent &event);
    // The drop of a dragged edit row: the row at `iFrom` goes to `iTo`.
    void moveScrip(int iFrom, int iTo);
    void UpdateChangesToProfile();
    void canceSaveProfileChanges();
    void btnMarketLookup_clickHandler();
    void onAddScripMarketWLookup(CustomEvent &event);

    // One save on its way: a copy is sent, so the stored profile changes only when the reply
    // says it was saved.
    struct ProfileSave
    {
        std::shared_ptr<Profile> oSent;
        std::shared_ptr<Profile> oStored;  // the user's profile; none for a new one
        std::shared_ptr<Profile> oUnsaved; // a new profile as it was before the send
        bool bFromEditMode = false;
        int iSequence = 0; // the order of sending
    };
    void successCallbackUpdateProfile(const ProfileSave &save, const QString &sReply);
    void failCallbackUpdateProfile(const ProfileSave &save);

    // The save request (-15); the profile record's own sender unless a test says else.
    using ProfileUpdateRequest = ProfileEdits::UpdateRequest;
    void setProfileUpdateRequest(ProfileUpdateRequest request) { m_updateProfileRequest = std::move(request); }
    // The profile made in the management popup and not yet saved; none outside that time.
    const std::shared_ptr<Profile> &unsavedProfile() const { return newProfile; }

    // A profile update that came while editing: the edit rows gain what the stored list gained.
    void takeInProfileUpdate(const QString &sProfileId);

signals:
    void editModeChanged();

private:
    MarketWatchFeed &feed() const;
    WatchListRows &rows() const;
    std::shared_ptr<Profile> selectedProfile() const;
    QString selectedProfileLabel() const;
    void setEditTools(bool bEdit, bool bDelete, bool bReorder);
    void enterEditMode(bool bNewStartsEmpty);
    void leaveEditMode();
    void listenForScripDelete(bool bListen);
    void showInformation(const QString &sMessage);
    void saveEditedProfile(const QString &sNewName);
    void sendProfileSave(ProfileSave save);
    void settlePendingAdd(const ProfileSave &save);
    void raiseProfileUpdate(const QString &sProfileId);
    // The stored instruments of the profile being edited, as the edits began from them; a
    // profile update while editing adds to the edit rows what the stored list gained since.
    void rememberEditBase();

    MarketWatchCB &m_screen;
    MarketWatchParts &m_parts;
    bool bProfileEditMode = false;
    bool bScripDeleteMode = false;
    bool bScripReOrderMode = false;
    std::shared_ptr<Profile> newProfile;
    EventListenerToken m_newProfileListener;
    EventListenerToken m_scripDeleteListener;
    ProfileUpdateRequest m_updateProfileRequest;
    // Per profile id: the instruments that the direct adds on their way carry, and how many
    // are on their way; a next add builds on that list.
    struct PendingAdds
    {
        QList<std::shared_ptr<Scrip>> aScrips;
        int iInFlight = 0;
    };
    QHash<QString, PendingAdds> m_pendingAdds;
    // Per profile id, the latest save whose instruments the stored profile took: an older reply
    // coming late does not undo a newer one.
    QHash<QString, int> m_appliedSaves;
    int m_iSaveSequence = 0;
    QSet<QPair<int, int>> m_editBase; // segment id and token
};
