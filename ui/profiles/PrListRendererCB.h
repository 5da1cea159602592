#pragma once

#include <QList>
#include <QMetaObject>
#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

#include "bl/trading/Profile.h"

// A row of the profile-management list: the profile with its default radio button and a delete
// image, each followed by an OK/Cancel confirmation inside the row. Opening a confirmation resets
// the whole list first, so at most one shows and every radio button shows its profile's default
// mark until a change is confirmed. Confirmed requests go to the stage, where the popup listens.
class PrListRendererCB : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Profile *profile READ profile WRITE setProfile NOTIFY profileChanged REQUIRED)
    Q_PROPERTY(QQuickItem *list READ list WRITE setList NOTIFY listChanged)
    // The profile's name and default mark, for the layout.
    Q_PROPERTY(QString sProfileName READ profileName NOTIFY profileFieldsChanged)
    Q_PROPERTY(bool bDefault READ isDefault NOTIFY profileFieldsChanged)
    Q_PROPERTY(bool bConfirmDefault READ bConfirmDefault NOTIFY bConfirmDefaultChanged)
    Q_PROPERTY(bool bConfirmDelete READ bConfirmDelete NOTIFY bConfirmDeleteChanged)
    // The radio button's state; the popup clears it on every row when it sets a new default.
    Q_PROPERTY(bool rBtnDefaultProfile READ rBtnDefaultProfile WRITE setRBtnDefaultProfile NOTIFY rBtnDefaultProfileChanged)

public:
    explicit PrListRendererCB(QQuickItem *parent = nullptr);
    ~PrListRendererCB() override;

    Profile *profile() const { return m_profile; }
    void setProfile(Profile *value);
    QQuickItem *list() const { return m_list; }
    void setList(QQuickItem *value);
    bool bConfirmDefault() const { return m_bConfirmDefault; }
    bool bConfirmDelete() const { return m_bConfirmDelete; }
    bool rBtnDefaultProfile() const { return m_rBtnDefaultProfile; }
    void setRBtnDefaultProfile(bool value);

    QString profileName() const { return m_profile ? m_profile->getProfileName() : QString(); }
    bool isDefault() const { return m_profile && m_profile->isDefault(); }

    Q_INVOKABLE void btnDelete_clickHandler();
    Q_INVOKABLE void defaultProfileChange();
    Q_INVOKABLE void ConfirmDeleteOK();
    Q_INVOKABLE void ConfirmDeleteCancel();
    Q_INVOKABLE void ConfirmDefaultOK();
    Q_INVOKABLE void ConfirmDefaultCancel();

signals:
    void profileChanged();
    void profileFieldsChanged();
    void listChanged();
    void bConfirmDefaultChanged();
    void bConfirmDeleteChanged();
    void rBtnDefaultProfileChanged();

private:
    // Every row of the list (this one alone without a list): confirmations closed, radio buttons
    // back to the default marks.
    void resetList();
    void resetRow();
    void raiseOnStage(const QString &type);
    void setConfirmDefault(bool value);
    void setConfirmDelete(bool value);
    QPointer<Profile> m_profile;
    QList<QMetaObject::Connection> m_profileConnections;
    QPointer<QQuickItem> m_list;
    bool m_bConfirmDefault = false;
    bool m_bConfirmDelete = false;
    bool m_rBtnDefaultProfile = false;
};
