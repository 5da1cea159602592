#pragma once

#include <QPointer>
#include <QQuickItem>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include "common/ResponseListener.h"
#include "ui/components/BaseViewCB.h"
#include "ui/login/PasswordChecks.h"

class SessionLink;
class TavixCB;
class User;

// The password change before login: the ids, the current password and the new one, checked in a
// fixed order; the second-factor status request; then the login request with the new password,
// followed like the login screen follows its login, up to the market-watch screen.
class ChangePasswordCB : public BaseViewCB, public ResponseListener
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString sMemberId READ memberId WRITE setMemberId NOTIFY inputsChanged)
    Q_PROPERTY(QString sLogin READ login WRITE setLogin NOTIFY inputsChanged)
    Q_PROPERTY(QString sPassword READ password WRITE setPassword NOTIFY inputsChanged)
    Q_PROPERTY(QString sNewPassword READ newPassword WRITE setNewPassword NOTIFY inputsChanged)
    Q_PROPERTY(QString sConfirmPassword READ confirmPassword WRITE setConfirmPassword NOTIFY inputsChanged)
    Q_PROPERTY(bool bRememberMyId MEMBER m_bRememberMyId NOTIFY choicesChanged)
    Q_PROPERTY(bool bStreaming MEMBER m_bStreaming NOTIFY choicesChanged)
    Q_PROPERTY(bool bTCChecked READ tcChecked WRITE setTCChecked NOTIFY choicesChanged)
    Q_PROPERTY(bool bShowPassword MEMBER m_bShowPassword NOTIFY choicesChanged)
    Q_PROPERTY(bool bLoginEnabled READ loginEnabled NOTIFY choicesChanged)
    Q_PROPERTY(bool bMemberIdVisible READ memberIdVisible NOTIFY choicesChanged)
    Q_PROPERTY(int iPasswordLength READ passwordLength CONSTANT)
    Q_PROPERTY(QString sFocusedInput READ focusedInput NOTIFY focusedInputChanged)
    // The User of an expired-password login, or none; the view's data under UserKey.
    Q_PROPERTY(QObject *oUser READ oUser WRITE setOUser NOTIFY userChanged)
    // The layout's inputs, given the focus when a check fails.
    Q_PROPERTY(QQuickItem *txtMemberId MEMBER m_txtMemberId)
    Q_PROPERTY(QQuickItem *txtLogin MEMBER m_txtLogin)
    Q_PROPERTY(QQuickItem *txtPassword MEMBER m_txtPassword)
    Q_PROPERTY(QQuickItem *txtNewPassword MEMBER m_txtNewPassword)
    Q_PROPERTY(QQuickItem *txtConfirmPassword MEMBER m_txtConfirmPassword)
    Q_PROPERTY(QQuickItem *lblFooter MEMBER m_lblFooter)

public:
    explicit ChangePasswordCB(QQuickItem *parent = nullptr);
    ~ChangePasswordCB() override;

    // The key of the session object in the view's data.
    static const QString UserKey;

    // Tests speak through a recording link; the program through the application's.
    void setSessionLink(SessionLink &oLink) { m_link = &oLink; }

    // Opening: subscriptions, limits, the ids of the given user, focus and the toggles.
    void creationCompleteHandler();
    void viewActivate() override;
    void viewDeactivate() override;

    Q_INVOKABLE void imgLogin_clickHandler();
    Q_INVOKABLE void btnClear_clickHandler();
    Q_INVOKABLE void btnBack_clickHandler();
    Q_INVOKABLE void lblTC_clickHandler();
    Q_INVOKABLE void lblPasswordPolicy_clickHandler();
    Q_INVOKABLE void chkTC_clickHandler(bool bChecked) { setTCChecked(bChecked); }

    void processMessage(const QString &sMessage) override;

    // The second factor of the password change succeeded: log in with the inputs as they are now.
    void AuthStatus();

    QString memberId() const { return m_entries.sMemberId; }
    void setMemberId(const QString &s) { setInput(m_entries.sMemberId, s); }
    QString login() const { return m_entries.sUserId; }
    void setLogin(const QString &s) { setInput(m_entries.sUserId, s); }
    QString password() const { return m_entries.sPassword; }
    void setPassword(const QString &s) { setInput(m_entries.sPassword, s); }
    QString newPassword() const { return m_entries.sNewPassword; }
    void setNewPassword(const QString &s) { setInput(m_entries.sNewPassword, s); }
    QString confirmPassword() const { return m_entries.sConfirmPassword; }
    void setConfirmPassword(const QString &s) { setInput(m_entries.sConfirmPassword, s); }
    bool tcChecked() const { return m_bTCChecked; }
    void setTCChecked(bool bChecked);
    bool loginEnabled() const { return m_bLoginEnabled; }
    bool memberIdVisible() const;
    int passwordLength() const;
    QString focusedInput() const { return m_sFocusedInput; }
    QObject *oUser() const;
    void setOUser(QObject *oUser);

signals:
    void inputsChanged();
    void choicesChanged();
    void focusedInputChanged();
    void userChanged();

protected:
    void componentComplete() override;

private:
    void setInput(QString &field, const QString &value);
    // The five inputs trimmed, the ids in upper case; the member id empty while it is hidden.
    PasswordChecks::Entries readInputs() const;
    void giveFocus(PasswordChecks::Input input);
    void giveFocus(const QString &sName, QQuickItem *control);
    void sendSecondLevelAuthStatus(const PasswordChecks::Entries &entries);
    void onSecondLevelAuthStatus(const PasswordChecks::Entries &entries, const QString &sReply);
    void sendLoginRequest(const PasswordChecks::Entries &entries);
    void handleLoginReply(User &oUser, const QString &sMessage);
    void handleSocketLoginReply(User &oUser, const QString &sMessage, bool bBroadcast);
    void continueInLite(User &oUser);
    void rememberIds(const User &oUser);
    void showNextView();
    void showLoginFailed();
    TavixCB *application() const;
    SessionLink &link() const;

    SessionLink *m_link = nullptr;
    PasswordChecks::Entries m_entries;
    bool m_bRememberMyId = false;
    bool m_bStreaming = true;
    bool m_bTCChecked = false;
    bool m_bShowPassword = false;
    bool m_bLoginEnabled = true;
    bool m_bSubscribed = false;
    QString m_sFocusedInput;
    QPointer<User> m_openingUser;
    QPointer<QQuickItem> m_txtMemberId, m_txtLogin, m_txtPassword, m_txtNewPassword, m_txtConfirmPassword, m_lblFooter;
    // The second-factor popup while it is open.
    QPointer<QObject> oSecondLevelAuthPopup;
};
