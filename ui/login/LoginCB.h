#pragma once

#include <QPointer>
#include <QQuickItem>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include "common/EventTarget.h"
#include "common/ResponseListener.h"
#include "ui/components/BaseViewCB.h"
#include "ui/components/PopupCB.h"

class PopupCB;
class ShellTimer;
class TavixCB;
#include "bl/user/User.h"
struct EditionDetails;

// The login screen's logic: the start-up download of the broker settings (with the edition's
// defaults when it fails), the checks of the typed ids, the login request and every reply that
// follows it up to the market-watch screen, and the ways to the pre-login screens.
class LoginCB : public BaseViewCB, public ResponseListener
{
    Q_OBJECT
    QML_ELEMENT
    // The entries and boxes of the form.
    Q_PROPERTY(QString memberIdText READ memberIdText WRITE setMemberIdText NOTIFY formChanged)
    Q_PROPERTY(QString loginText READ loginText WRITE setLoginText NOTIFY formChanged)
    Q_PROPERTY(QString passwordText READ passwordText WRITE setPasswordText NOTIFY formChanged)
    Q_PROPERTY(bool streaming READ streaming WRITE setStreaming NOTIFY formChanged)
    Q_PROPERTY(bool rememberMyId READ rememberMyId WRITE setRememberMyId NOTIFY formChanged)
    Q_PROPERTY(bool termsAccepted READ termsAccepted NOTIFY formChanged)
    Q_PROPERTY(bool showPassword READ showPassword NOTIFY formChanged)
    // What the layout shows.
    Q_PROPERTY(bool loginEnabled READ loginEnabled NOTIFY stateChanged)
    Q_PROPERTY(bool memberIdVisible READ memberIdVisible NOTIFY stateChanged)
    Q_PROPERTY(int idMaxLength READ idMaxLength CONSTANT)
    Q_PROPERTY(int passwordMaxLength READ passwordMaxLength NOTIFY stateChanged)
    Q_PROPERTY(bool bForgotPwdVisible READ bForgotPwdVisible NOTIFY stateChanged)
    Q_PROPERTY(bool bSocketConnectionFailed READ bSocketConnectionFailed NOTIFY stateChanged)
    Q_PROPERTY(QString initMessage READ initMessage NOTIFY stateChanged)
    Q_PROPERTY(bool closeButtonVisible READ closeButtonVisible NOTIFY stateChanged)
    Q_PROPERTY(bool actionBarLogoVisible READ actionBarLogoVisible NOTIFY stateChanged)
    Q_PROPERTY(bool bFirstBackgroundVisible READ bFirstBackgroundVisible NOTIFY stateChanged)
    Q_PROPERTY(bool bSecondBackgroundVisible READ bSecondBackgroundVisible NOTIFY stateChanged)
    // The controls that validation messages give the focus back to.
    Q_PROPERTY(QQuickItem *txtMemberId MEMBER m_txtMemberId)
    Q_PROPERTY(QQuickItem *txtLogin MEMBER m_txtLogin)
    Q_PROPERTY(QQuickItem *txtPassword MEMBER m_txtPassword)
    Q_PROPERTY(QQuickItem *lblAbout MEMBER m_lblAbout)

public:
    explicit LoginCB(QQuickItem *parent = nullptr);
    ~LoginCB() override;

    QString memberIdText() const { return m_sMemberIdText; }
    void setMemberIdText(const QString &value);
    QString loginText() const { return m_sLoginText; }
    void setLoginText(const QString &value);
    QString passwordText() const { return m_sPasswordText; }
    void setPasswordText(const QString &value);
    bool streaming() const { return m_bStreaming; }
    void setStreaming(bool value);
    bool rememberMyId() const { return m_bRememberMyId; }
    void setRememberMyId(bool value);
    bool termsAccepted() const { return m_bTermsAccepted; }
    bool showPassword() const { return m_bShowPassword; }
    bool loginEnabled() const { return m_bLoginEnabled; }
    bool memberIdVisible() const { return m_bMemberIdVisible; }
    static int idMaxLength() { return 10; }
    int passwordMaxLength() const { return m_iPasswordMaxLength; }
    bool bForgotPwdVisible() const { return m_bForgotPwdVisible; }
    bool bSocketConnectionFailed() const { return m_bSocketConnectionFailed; }
    QString initMessage() const { return m_sInitMessage; }
    bool closeButtonVisible() const { return m_bCloseButtonVisible; }
    bool actionBarLogoVisible() const { return m_bActionBarLogo; }
    bool bFirstBackgroundVisible() const { return m_iBackground == 1; }
    bool bSecondBackgroundVisible() const { return m_iBackground == 2; }
    User *user() const { return m_user.data(); }
    PopupCB *secondLevelAuthPopup() const { return m_secondLevelAuthPopup.data(); }
    int brokerSettingDownloadAttempts() const { return iBrokerSettingDownloadAttemps; }

    // Status-line texts of the settings bootstrap.
    static const QString CheckingNetworkText;
    static const QString InitializingText;
    static const QString InitializedText;
    static const QString NetworkNotAvailableText;
    static const QString SocketFailedLiteText;

    // --- Creation and activation
    void createCompleteHandler();
    void viewActivate() override;
    void viewDeactivate() override;
    void onactivate();

    // --- Settings bootstrap
    void setBrokerSettings();
    void networkNotFoundLogin();
    void successDownloadSettings(const QString &sReply);
    void failDownloadSettings();
    void setBrokerDefaultsettings();
    void waitTimerHandler();
    void setForgotPswd();
    void closeIndicator();
    void ReloadLoginPage();

    // --- Login
    Q_INVOKABLE void btnLogin_clickHandler();
    bool ValidateData(const QString &sMemberId, const QString &sUserId, const QString &sPassword);
    void sendLoginRequest(const QString &sMemberId, const QString &sUserId, const QString &sPassword, int iLoginMode,
                          int iApplicationMode, bool bTermsAccepted);
    void processMessage(const QString &sMessage) override;
    void show2FAScreen();
    void AuthStatus();
    void showNextView();
    // OK of a refused login's popup: the forgot-password page after too many failed attempts.
    void aCallBack();
    void confrimSuccessCallback();
    void displayChangePassword(User *oUser);
    void displayForgotPassword();

    // --- Buttons and links
    Q_INVOKABLE void btnAbout_clickHandler();
    Q_INVOKABLE void btnTimings_clickHandler();
    Q_INVOKABLE void btnMembership_clickHandler();
    Q_INVOKABLE void btnRegister_clickHandler();
    Q_INVOKABLE void btnChangePwd_clickHandler();
    Q_INVOKABLE void btnForgotPwd_clickHandler();
    Q_INVOKABLE void btnTermsAndCondition_clickHandler();
    Q_INVOKABLE void chkTC_clickHandler(bool bTicked);
    Q_INVOKABLE void chkPwdPolicy_clickHandler(bool bTicked);
    Q_INVOKABLE void btnClose_clickHandler();

signals:
    void formChanged();
    void stateChanged();

protected:
    void componentComplete() override;

private:
    static TavixCB &application();
    const EditionDetails *edition() const;
    bool editionForgotPasswordAlways() const;
    bool downloadsSettingsHere() const;
    void downloadSettings();
    void initialised(const QString &sStatus);
    void setInitMessage(const QString &sText);
    void setForgotPwdVisible(bool bVisible);
    void setLoginEnabled(bool bEnabled);
    void listenForNetworkLost();
    void listenForNetworkAvailable();
    void stopListeningForNetwork();
    void clearInputFocus();
    void showLoginFailed();
    void restoreRememberedIds();
    void handleLoginResponse(const QString &sMessage);
    void handleSocketLoginResponse(const QString &sMessage, bool bBroadcast);
    void secondFactorOrNextView();
    void push(const QString &sView, const QVariantMap &data = {});
    void showFieldMessage(const QString &sMessage, QQuickItem *field);

    QString m_sMemberIdText;
    QString m_sLoginText;
    QString m_sPasswordText;
    bool m_bStreaming = true;
    bool m_bRememberMyId = false;
    bool m_bTermsAccepted = false;
    bool m_bShowPassword = false;
    bool m_bLoginEnabled = true;
    bool m_bMemberIdVisible = false;
    int m_iPasswordMaxLength = 12;
    bool m_bForgotPwdVisible = false;
    bool m_bSocketConnectionFailed = false;
    QString m_sInitMessage;
    bool m_bCloseButtonVisible = true;
    bool m_bActionBarLogo = false;
    int m_iBackground = 0;

    QPointer<User> m_user;
    QPointer<PopupCB> m_secondLevelAuthPopup;
    int iBrokerSettingDownloadAttemps = 0;
    QPointer<ShellTimer> waitTimer;
    QPointer<ShellTimer> oTimer;
    QString sMemberId;
    QString sLogin;
    QString sPassword;
    int iLoginMode = 0;
    int iApplicationMode = 0;
    EventListenerToken m_networkLost;
    EventListenerToken m_networkAvailable;

    QPointer<QQuickItem> m_txtMemberId;
    QPointer<QQuickItem> m_txtLogin;
    QPointer<QQuickItem> m_txtPassword;
    QPointer<QQuickItem> m_lblAbout;
};
