#pragma once

#include <QPointer>
#include <QQuickItem>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>

#include "bl/trading/Profile.h"
#include "common/CustomEvent.h"
#include "common/EventTarget.h"
#include "ui/profiles/ProfileEdits.h"
#include "ui/profiles/ProfileRows.h"
#include "ui/profiles/ProfileScripRows.h"

class PopupCB;
class SessionLink;
class User;

// A row of the profile panel: the profile's name and default mark; opened, its instruments with
// add, delete, save, set-default and cancel. The row edits the user's own record: added
// instruments wait for a save, and a declined save takes them off again. Its open and close
// effects belong to the layout, which reports their end.
class ProfileListRendererCB : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Profile *profile READ profile WRITE setProfile NOTIFY profileChanged REQUIRED)
    Q_PROPERTY(QQuickItem *list READ list WRITE setList NOTIFY listChanged)
    Q_PROPERTY(ProfileRows *rows READ rows WRITE setRows NOTIFY rowsChanged)
    Q_PROPERTY(bool scripListVisible READ isScripListVisible NOTIFY flagsChanged)
    Q_PROPERTY(bool bScripListModified READ isScripListModified NOTIFY flagsChanged)
    Q_PROPERTY(bool bScripListNewProfile READ isScripListNewProfile NOTIFY flagsChanged)
    Q_PROPERTY(int iCount READ count NOTIFY flagsChanged)
    Q_PROPERTY(QString sProfileName READ profileName NOTIFY profileFieldsChanged)
    Q_PROPERTY(bool bDefault READ isDefault NOTIFY profileFieldsChanged)
    // The instruments of lstScrips.
    Q_PROPERTY(ProfileScripRows *scrips READ scrips CONSTANT)

public:
    static const QString MsgSaveQuestion;
    static const QString MsgScripExists;
    static const QString MsgMaxScrips;
    static const QString MsgOneScripNeeded;
    static const QString MsgDeleteScripFailed;
    static const QString MsgAddScrip;
    static const QString MsgSaveFailed;
    static const QString MsgSaved;

    // The save request's sender; Profile::updateProfileServer unless a test gives another.
    using UpdateRequest = ProfileEdits::UpdateRequest;

    explicit ProfileListRendererCB(QQuickItem *parent = nullptr);
    // The session whose user the panel serves; the application's unless a test gives another.
    void setSessionLink(SessionLink &oLink) { m_link = &oLink; }
    ~ProfileListRendererCB() override;

    Profile *profile() const { return m_profile.data(); }
    void setProfile(Profile *value);
    QQuickItem *list() const { return m_list; }
    void setList(QQuickItem *value);
    ProfileRows *rows() const { return m_rows; }
    void setRows(ProfileRows *value);
    Q_INVOKABLE bool isScripListVisible() const { return m_scripListVisible; }
    bool isScripListModified() const { return m_bScripListModified; }
    bool isScripListNewProfile() const { return m_bScripListNewProfile; }
    int count() const { return m_iCount; }
    QString profileName() const { return m_profile ? m_profile->getProfileName() : QString(); }
    bool isDefault() const { return m_profile && m_profile->isDefault(); }
    ProfileScripRows *scrips() { return &m_scrips; }
    Scrip *lastScrip() const { return m_oScrip.get(); }
    void setUpdateRequest(UpdateRequest request) { m_updateRequest = std::move(request); }

    void openProfile();
    void closeProfile();
    void onAddScrip(CustomEvent &event);
    void onScripDelete(CustomEvent &event);
    void saveProfile();
    void failCallBackSaveProfile();
    void confrimDeleteScrip();
    void successCallbackUpdateProfile(const QString &sReply);
    void failCallbackUpdateProfile();
    // The reply's profile merged into the user's list; its id.
    QString updateProfile(const QString &sReply);
    void resetFlags();

    Q_INVOKABLE void btnEdit_clickHandler();
    Q_INVOKABLE void btnDelete_clickHandler();
    Q_INVOKABLE void btnCancel_clickHandler();
    Q_INVOKABLE void btnSave_clickHandler();
    Q_INVOKABLE void btnSetDefault_clickHandler();
    Q_INVOKABLE void btnAddScrip_clickHandler();
    // The layout's effects have ended.
    Q_INVOKABLE void openEffectEnded();
    Q_INVOKABLE void closeEffectEnded();

signals:
    void profileChanged();
    void profileFieldsChanged();
    void listChanged();
    void rowsChanged();
    void flagsChanged();
    // For the layout: play the open or the close resize and fade, then report the end.
    void openEffectRequested();
    void closeEffectRequested();
    // For the layout: the opened row wants to be in view.
    void scrollIntoViewRequested();

protected:
    void componentComplete() override;
    void itemChange(ItemChange change, const ItemChangeData &value) override;

private:
    void sendProfile();
    void raise(const QString &type, bool bWithProfile, const QVariant &source = {});
    void showMessage(const QString &sMessage);
    void reloadScrips();
    void setScripListVisible(bool value);
    void takeProfile(std::shared_ptr<Profile> oProfile);
    User *currentUser() const;

    QPointer<Profile> m_profile;
    // The saved record the row took up (the user's list holds it too).
    std::shared_ptr<Profile> m_savedProfile;
    QList<QMetaObject::Connection> m_profileConnections;
    QPointer<QQuickItem> m_list;
    QPointer<ProfileRows> m_rows;
    bool m_scripListVisible = false;
    bool m_bScripListModified = false;
    bool m_bScripListNewProfile = false;
    int m_iCount = 0;
    std::shared_ptr<Scrip> m_oScrip;
    QPointer<PopupCB> m_oSymbolLookupPopup;
    EventListenerToken m_lookupListener;
    ProfileScripRows m_scrips;
    UpdateRequest m_updateRequest;
    SessionLink *m_link = nullptr;
};
