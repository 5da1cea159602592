#pragma once

#include <QPointer>
#include <QQuickItem>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>

#include "bl/trading/Profile.h"
#include "common/CustomEvent.h"
#include "ui/profiles/ProfileEdits.h"
#include "ui/profiles/ProfileRows.h"

class SessionLink;
class User;

// The profile panel: the user's own watch-list profiles as expandable rows, a form that adds a
// profile by name, the confirmed server delete of a saved profile and the drop of an unsaved one.
// The rows are the user's own records, so their edits reach the user's list at once.
class ProfileListGCB : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(ProfileRows *alProfiles READ profiles CONSTANT)
    Q_PROPERTY(bool bProfileList READ bProfileList NOTIFY bProfileListChanged)
    Q_PROPERTY(bool bAddProfile READ bAddProfile NOTIFY bAddProfileChanged)
    Q_PROPERTY(bool isBusy READ isBusy NOTIFY isBusyChanged)
    Q_PROPERTY(QString txtProfileName READ profileNameText WRITE setProfileNameText NOTIFY txtProfileNameChanged)
    // The name field, which the refusals of a bad name give the focus back to.
    Q_PROPERTY(QObject *nameField READ nameField WRITE setNameField NOTIFY nameFieldChanged)
    Q_PROPERTY(int nWidth READ nWidth NOTIFY sizeTaken)
    Q_PROPERTY(int nHeight READ nHeight NOTIFY sizeTaken)

public:
    static const QString MsgMaxProfiles;
    static const QString MsgEnterName;
    static const QString MsgInvalidName;
    static const QString MsgSaveFirst;
    static const QString MsgProfileExists;
    static const QString MsgConfirmDelete;
    static const QString MsgDeleted;
    static const QString MsgDeleteFailed;

    // The delete request's sender; Profile::removeProfileServer unless a test gives another.
    using RemoveRequest = ProfileEdits::RemoveRequest;

    explicit ProfileListGCB(QQuickItem *parent = nullptr);
    // The session whose user the panel serves; the application's unless a test gives another.
    void setSessionLink(SessionLink &oLink) { m_link = &oLink; }

    ProfileRows *profiles() { return &m_alProfiles; }
    bool bProfileList() const { return m_bProfileList; }
    bool bAddProfile() const { return m_bAddProfile; }
    bool isBusy() const { return m_isBusy; }
    QString profileNameText() const { return m_sProfileName; }
    void setProfileNameText(const QString &value);
    QObject *nameField() const { return m_nameField; }
    void setNameField(QObject *value);
    int nWidth() const { return m_nWidth; }
    int nHeight() const { return m_nHeight; }
    Profile *selectedProfile() const { return m_oSelectedProfile.get(); }
    void setRemoveRequest(RemoveRequest request) { m_removeRequest = std::move(request); }

    // The rows from the user's list, system-defined profiles left out. Done once, at completion.
    void buildRows();

    Q_INVOKABLE void btnAdd_clickHandler();
    Q_INVOKABLE void btnOk_clickHandler();
    Q_INVOKABLE void btnCancel_clickHandler();
    // Whether the typed name may make a new profile; a refusal shows its reason.
    bool validate();

    void deleteProfile(CustomEvent &event);
    void confirmSuccessCallback();
    void confirmFailCallback();
    void deleteNewProfile(CustomEvent &event);
    void startIndicator(CustomEvent &event);
    void stopIndicator(CustomEvent &event);

signals:
    void bProfileListChanged();
    void bAddProfileChanged();
    void isBusyChanged();
    void txtProfileNameChanged();
    void nameFieldChanged();
    void sizeTaken();

protected:
    void componentComplete() override;

private:
    void onRemoveReply(const QString &sReply);
    void removeDeletedProfile();
    void setAddProfile(bool value);
    void setBusy(bool value);
    void updateProfileListFlag();
    // A refusal popup; `bRefocus` gives the name field the focus again on OK.
    void refuse(const QString &sMessage, bool bRefocus);
    User *currentUser() const;

    ProfileRows m_alProfiles;
    std::shared_ptr<Profile> m_oPendingDelete;
    std::shared_ptr<Profile> m_oSelectedProfile;
    bool m_bProfileList = false;
    bool m_bAddProfile = false;
    bool m_isBusy = false;
    QString m_sProfileName;
    QPointer<QObject> m_nameField;
    int m_nWidth = 0;
    int m_nHeight = 0;
    RemoveRequest m_removeRequest;
    SessionLink *m_link = nullptr;
};
