#pragma once

#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include "ui/login/PreLoginPageCB.h"

#include "bl/user/User.h"

// The pre-login change-password screen, pushed with the session object of a login whose password
// has expired, or with none. With one it shows that user's ids.
class ChangePasswordCB : public PreLoginPageCB
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QObject *oUser READ oUser WRITE setOUser NOTIFY userChanged)
    Q_PROPERTY(QString sUserId READ sUserId NOTIFY userChanged)
    Q_PROPERTY(QString sMemberId READ sMemberId NOTIFY userChanged)

public:
    explicit ChangePasswordCB(QQuickItem *parent = nullptr);

    // The key of the session object in the view's data.
    static inline const QString UserKey = QStringLiteral("oUser");

    QObject *oUser() const;
    void setOUser(QObject *user);
    QString sUserId() const { return m_sUserId; }
    // Filled only when member ids are in use.
    QString sMemberId() const { return m_sMemberId; }

signals:
    void userChanged();

private:
    QPointer<User> m_user;
    QString m_sUserId;
    QString m_sMemberId;
};
