/*
 * Exposes a password form to QML and leaves the work to C++. QML writes the three password texts
 * and the show flag through properties, and reads the ids, the error text and the busy state back
 * through getters. The private setters and callbacks work on those same members, and the notify
 * signals tell the bindings to read again. A close operation can be given from C++ or from QML and
 * ends up in one shared holder.
 */
#pragma once

#include <QJSValue>
#include <QPointer>
#include <QQuickItem>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <functional>

#include "ui/components/BaseViewCB.h"
#include "ui/components/FormCloseCallback.h"
#include "ui/login/PasswordChecks.h"

class SessionLink;

// The password change of a logged-in user, inside its popup: the ids come from the session, every
// outcome is written into the form's own error line, and the form stays open until Cancel.
class ChangePWDGCB : public BaseViewCB
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString sMemberId READ memberId NOTIFY idsChanged)
    Q_PROPERTY(QString sLogin READ login NOTIFY idsChanged)
    Q_PROPERTY(bool bMemberIdVisible READ memberIdVisible NOTIFY idsChanged)
    Q_PROPERTY(QString sPassword MEMBER m_sPassword NOTIFY inputsChanged)
    Q_PROPERTY(QString sNewPassword MEMBER m_sNewPassword NOTIFY inputsChanged)
    Q_PROPERTY(QString sConfirmPassword MEMBER m_sConfirmPassword NOTIFY inputsChanged)
    Q_PROPERTY(QString lblError READ errorText NOTIFY errorTextChanged)
    Q_PROPERTY(bool lblPwdPolicyVisible READ policyLinkVisible NOTIFY idsChanged)
    Q_PROPERTY(bool bShowPassword MEMBER m_bShowPassword NOTIFY showPasswordChanged)
    Q_PROPERTY(bool bBusyIndicator READ busy NOTIFY busyChanged)
    Q_PROPERTY(int iPasswordLength READ passwordLength CONSTANT)
    Q_PROPERTY(QJSValue closeCallback READ closeCallbackFunction WRITE setCloseCallback NOTIFY closeCallbackChanged)
    Q_PROPERTY(QQuickItem *txtPassword MEMBER m_txtPassword)

public:
    explicit ChangePWDGCB(QQuickItem *parent = nullptr);

    // Only the address is kept, so the link has to outlive the form. Until this is called, m_link
    // is null.
    void setSessionLink(SessionLink &oLink) { m_link = &oLink; }
    // For C++ callers; QML assigns closeCallback through the QJSValue overload. Both write to
    // m_closeCallback.
    void setCloseCallback(std::function<void()> operation) { m_closeCallback.set(std::move(operation)); }
    void setCloseCallback(const QJSValue &function);
    const QJSValue &closeCallbackFunction() const { return m_closeCallback.function(); }

    // Opening: the ids of the session, the policy link and the focus on the current password.
    void creationCompleteHandler();

    Q_INVOKABLE void btnSubmit_clickHandler();
    Q_INVOKABLE void btnCancel_clickHandler();
    Q_INVOKABLE void btnPasswdPolicy_clickHandler();
    Q_INVOKABLE void chkPwdPolicy_clickHandler(bool bChecked);
    // Not invokable, so QML cannot start a request directly with entries of its own.
    void SendChangePasswordReq(const PasswordChecks::Entries &entries);

    QString memberId() const { return m_sMemberId; }
    QString login() const { return m_sLogin; }
    bool memberIdVisible() const;
    bool policyLinkVisible() const;
    QString errorText() const { return m_sError; }
    bool busy() const { return m_bBusy; }
    // Declared CONSTANT: a binding reads it once and would not see a later change.
    int passwordLength() const;

signals:
    // Also covers the visibility of the member id and of the policy link, so it has to follow a
    // change in what those two depend on.
    void idsChanged();
    void inputsChanged();
    void errorTextChanged();
    void showPasswordChanged();
    void busyChanged();
    void closeCallbackChanged();

protected:
    void componentComplete() override;

private:
    void successChangePasswordCallBack(const QString &sReply);
    void failCallback();
    void setError(const QString &sText);
    void setBusy(bool bBusy);
    SessionLink &link() const;

    SessionLink *m_link = nullptr;
    QString m_sMemberId, m_sLogin;
    QString m_sPassword, m_sNewPassword, m_sConfirmPassword;
    QString m_sError;
    bool m_bShowPassword = false;
    bool m_bBusy = false;
    FormCloseCallback m_closeCallback;
    // Becomes null by itself when QML destroys the field, so it needs a null test before each use.
    QPointer<QQuickItem> m_txtPassword;
};
