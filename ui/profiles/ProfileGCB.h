#pragma once

#include <QJSValue>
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

class SessionLink;
class User;

// The profile-management form: the user's own profiles (the records of the user's list) with a
// default mark and a delete each, and the name of a new profile, which goes to the market-watch
// screen unsaved. Set-default and delete reach the server; their outcome shows in the message line.
class ProfileGCB : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(ProfileRows *alProfiles READ profiles CONSTANT)
    Q_PROPERTY(bool bProfileList READ bProfileList NOTIFY bProfileListChanged)
    Q_PROPERTY(bool isBusy READ isBusy NOTIFY isBusyChanged)
    Q_PROPERTY(QString txtProfileName READ profileNameText WRITE setProfileNameText NOTIFY txtProfileNameChanged)
    Q_PROPERTY(
        bool chkBoxDefaultProfile READ chkBoxDefaultProfile WRITE setChkBoxDefaultProfile NOTIFY chkBoxDefaultProfileChanged)
    Q_PROPERTY(QString lblMessage READ message NOTIFY lblMessageChanged)
    // The list of rows: disabled while a set-default is being sent, walked to clear radio buttons.
    Q_PROPERTY(QQuickItem *lstProfile READ list WRITE setList NOTIFY lstProfileChanged)
    // The popup's close operation; called with true when the market-watch screen must stop
    // waiting for a new profile.
    Q_PROPERTY(QJSValue closeCallback READ closeCallbackFunction WRITE setCloseCallback NOTIFY closeCallbackChanged)

public:
    static const QString MsgMaxProfiles;
    static const QString MsgSpace;
    static const QString MsgEnterName;
    static const QString MsgInvalidName;
    static const QString MsgSystemName;
    static const QString MsgSaveFirst;
    static const QString MsgProfileExists;
    static const QString MsgSaveFailed;
    static const QString MsgSaved;
    static const QString MsgDeleted;
    static const QString MsgDeleteFailed;

    // The two requests' senders; Profile's own unless a test gives others.
    using UpdateRequest = ProfileEdits::UpdateRequest;
    using RemoveRequest = ProfileEdits::RemoveRequest;

    explicit ProfileGCB(QQuickItem *parent = nullptr);
    ~ProfileGCB() override;
    // The session whose user the form serves; the application's unless a test gives another.
    void setSessionLink(SessionLink &oLink) { m_link = &oLink; }
    void setUpdateRequest(UpdateRequest request) { m_updateRequest = std::move(request); }
    void setRemoveRequest(RemoveRequest request) { m_removeRequest = std::move(request); }
    void setCloseCallback(std::function<void(bool)> operation) { m_closeOperation = std::move(operation); }
    void setCloseCallback(const QJSValue &function);
    const QJSValue &closeCallbackFunction() const { return m_closeFunction; }

    ProfileRows *profiles() { return &m_alProfiles; }
    bool bProfileList() const { return m_bProfileList; }
    bool isBusy() const { return m_isBusy; }
    QString profileNameText() const { return m_sProfileName; }
    void setProfileNameText(const QString &value);
    bool chkBoxDefaultProfile() const { return m_bDefaultChecked; }
    void setChkBoxDefaultProfile(bool value);
    QString message() const { return m_sMessage; }
    QQuickItem *list() const { return m_list; }
    void setList(QQuickItem *value);
    Profile *selectedProfile() const { return m_oSelectedProfile.get(); }
    // The profile handed over by the last add, kept while the form lives.
    Profile *newProfile() const { return m_oNewProfile.get(); }

    // Fills the rows from the user's list (system-defined profiles left out) and, when there are
    // rows, starts answering the rows' requests on the stage. Done once, at completion.
    void fillProfiles();
    // Stops answering the rows: the popup has closed.
    void removeEventListeners();

    Q_INVOKABLE void btnAddNewProfile();
    Q_INVOKABLE void btnClose_clickHandler();
    // A tap inside the popup clears the message line, unless it was on the add button.
    Q_INVOKABLE void lstProfile_clickHandler(bool bOnAddButton);
    // Whether the typed name may make a new profile; a refusal writes its reason.
    bool validateNewProfileCreation();

    void setDefaultProfile(CustomEvent &event);
    void deleteProfile(CustomEvent &event);

signals:
    void bProfileListChanged();
    void isBusyChanged();
    void txtProfileNameChanged();
    void chkBoxDefaultProfileChanged();
    void lblMessageChanged();
    void lstProfileChanged();
    void closeCallbackChanged();

protected:
    void componentComplete() override;

private:
    void successCallbackUpdateProfile(const QString &sReply);
    void failCallbackUpdateProfile();
    void onRemoveReply(const QString &sReply);
    void removeDeletedProfile();
    void clearRowDefaults();
    void setBusy(bool value);
    void setMessage(const QString &value);
    void updateProfileListFlag();
    bool refuse(const QString &sMessage);
    void closeForm(bool bRaise);
    User *currentUser() const;

    ProfileRows m_alProfiles;
    std::shared_ptr<Profile> m_oSelectedProfile;
    std::shared_ptr<Profile> m_oNewProfile;
    bool m_bProfileList = false;
    bool m_isBusy = false;
    bool m_bDefaultChecked = false;
    QString m_sProfileName;
    QString m_sMessage;
    QPointer<QQuickItem> m_list;
    std::function<void(bool)> m_closeOperation;
    QJSValue m_closeFunction;
    EventListenerToken m_deleteListener;
    EventListenerToken m_defaultListener;
    UpdateRequest m_updateRequest;
    RemoveRequest m_removeRequest;
    SessionLink *m_link = nullptr;
};
