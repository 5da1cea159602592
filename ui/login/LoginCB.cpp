#include "ui/login/LoginCB.h"

#include <exception>

#include "app/TavixCB.h"
#include "ui/components/AlertsCB.h"
#include "app/ApplicationSessionLink.h"
#include "bl/user/User.h"
#include "common/BrokerSettings.h"
#include "common/Constants.h"
#include "common/DataManager.h"
#include "common/EditionTable.h"
#include "common/InputChecks.h"
#include "common/LocalStore.h"
#include "bl/Registration.h"
#include "common/TraceCategories.h"
#include "common/Utilities.h"
#include "communication/NetworkMonitor.h"
#include "app/ApplicationServices.h"
#include "ui/components/PopupCB.h"
#include "ui/components/TimerSource.h"
#include "ui/components/ViewStack.h"
#include "ui/login/ChangePasswordCB.h"
#include "common/CustomEvent.h"
#include "common/InitFirst.h"

const QString LoginCB::CheckingNetworkText TAVIX_INIT_FIRST = QStringLiteral("Checking for network");
const QString LoginCB::InitializingText TAVIX_INIT_FIRST = QStringLiteral("Initializing Application");
const QString LoginCB::InitializedText TAVIX_INIT_FIRST = QStringLiteral("Initialization completed");
const QString LoginCB::NetworkNotAvailableText TAVIX_INIT_FIRST = QStringLiteral("Network not available");
const QString LoginCB::SocketFailedLiteText TAVIX_INIT_FIRST =
    QStringLiteral("Fail to established server socket connect, login in Lite mode.");

namespace {

using C = Constants;

const QString kClass = QStringLiteral("LoginCB");
const QString kSendingRequest = QStringLiteral("Sending request to server");
const QString kEstablishing = QStringLiteral("Establishing server socket connect");
const QString kEstablished = QStringLiteral("Established server socket connect");
const QString kBroadcastEstablished = QStringLiteral("Established broadcast socket connect");
const QString kSocketFailed = QStringLiteral("Fail to established server socket connect");
const QString kBroadcastFailed = QStringLiteral("Fail to established broadcast socket connect");
const QString kStoredMemberId = QStringLiteral("sMemberId");
const QString kStoredUserId = QStringLiteral("sUserId");

constexpr int kRetryDelayMs = 2500;
constexpr int kIndicatorCloseMs = 2000;
constexpr int kForgotPasswordRecheckMs = 500;
constexpr int kReloadMs = 2000;
constexpr int kMaxDownloadRetries = 3;
constexpr int kMinPasswordLength = 6;

bool bothForgotPasswordAddresses()
{
    return !C::C_S_TAVIX_PELMO_URL.isEmpty() && !C::C_S_TAVIX_FORGOT_PASS_URL.isEmpty();
}

} // namespace

LoginCB::LoginCB(QQuickItem *parent) : BaseViewCB(parent) {}

LoginCB::~LoginCB()
{
    stopListeningForNetwork();
}

TavixCB &LoginCB::application()
{
    TavixCB *app = TavixCB::getInstance();
    if (!app)
        throw std::logic_error("no application object");
    return *app;
}

const EditionDetails *LoginCB::edition() const
{
    const TavixCB *app = TavixCB::getInstance();
    return app ? app->services().edition() : EditionTable::currentEdition();
}

bool LoginCB::editionForgotPasswordAlways() const
{
    const EditionDetails *row = edition();
    return row && row->bForgotPasswordAlways;
}

// ---------------------------------------------------------------- form

void LoginCB::setMemberIdText(const QString &value)
{
    if (value == m_sMemberIdText)
        return;
    m_sMemberIdText = value;
    emit formChanged();
}

void LoginCB::setLoginText(const QString &value)
{
    if (value == m_sLoginText)
        return;
    m_sLoginText = value;
    emit formChanged();
}

void LoginCB::setPasswordText(const QString &value)
{
    if (value == m_sPasswordText)
        return;
    m_sPasswordText = value;
    emit formChanged();
}

void LoginCB::setStreaming(bool value)
{
    if (value == m_bStreaming)
        return;
    m_bStreaming = value;
    emit formChanged();
}

void LoginCB::setRememberMyId(bool value)
{
    if (value == m_bRememberMyId)
        return;
    m_bRememberMyId = value;
    emit formChanged();
}

void LoginCB::setInitMessage(const QString &sText)
{
    if (sText == m_sInitMessage)
        return;
    m_sInitMessage = sText;
    emit stateChanged();
}

void LoginCB::setForgotPwdVisible(bool bVisible)
{
    if (bVisible == m_bForgotPwdVisible)
        return;
    m_bForgotPwdVisible = bVisible;
    emit stateChanged();
}

void LoginCB::setLoginEnabled(bool bEnabled)
{
    if (bEnabled == m_bLoginEnabled)
        return;
    m_bLoginEnabled = bEnabled;
    emit stateChanged();
}

// ---------------------------------------------------------------- creation and activation

void LoginCB::componentComplete()
{
    BaseViewCB::componentComplete();
    // Without the application object (a layout looked at on its own) there is nothing to set up.
    if (!TavixCB::getInstance())
        return;
    createCompleteHandler();
    onactivate();
}

void LoginCB::createCompleteHandler()
{
    try {
        TavixCB &app = application();
        const bool bIOS = app.getDeviceOS() == C::DEVICE_OS_IOS;
        m_bCloseButtonVisible = !bIOS;
        const EditionDetails *row = edition();
        m_bActionBarLogo = row && row->bActionBarLogo;
        m_iBackground = row ? row->iLoginBackground : 0;
        m_bForgotPwdVisible = editionForgotPasswordAlways();
        m_iPasswordMaxLength = C::C_V_PASSWORD_LENGTH;
        m_bMemberIdVisible = C::B_ZORBEL_ENABLED;
        m_bLoginEnabled = !C::TERMS_AND_CONDITION_CHECK;
        m_bTermsAccepted = false;
        restoreRememberedIds();
        if (bIOS && !NetworkMonitor::isAvailable()) {
            ShellTimer *reload = app.timerSource().createTimer(this);
            connect(reload, &ShellTimer::timeout, this, &LoginCB::ReloadLoginPage);
            reload->start(kReloadMs, false);
        }
        if (bothForgotPasswordAddresses())
            m_bForgotPwdVisible = true;
        emit stateChanged();
        emit formChanged();
        viewActivate();
    } catch (const std::exception &e) {
        Utilities::writeTrace(lcUi(), kClass, QStringLiteral("createCompleteHandler"), QString::fromUtf8(e.what()));
        showLoginFailed();
    }
}

void LoginCB::restoreRememberedIds()
{
    // The ids a login with "Remember my ID" ticked kept: the form shows them, the box ticked.
    const LocalStore store(C::USER_RMS);
    const QString sUserId = store.text(kStoredUserId).value_or(QString());
    if (sUserId.isEmpty())
        return;
    m_sLoginText = sUserId;
    if (m_bMemberIdVisible)
        m_sMemberIdText = store.text(kStoredMemberId).value_or(QString());
    m_bRememberMyId = true;
}

void LoginCB::viewActivate()
{
    BaseViewCB::viewActivate();
    DataManager::subscribe(this, C::C_V_MSGCODES_LOGON_RESPONSE);
    DataManager::subscribe(this, C::C_V_HTTP_CONNECT_EXCEPTION);
    DataManager::subscribe(this, C::C_V_SOCKET_CONNECT_EXCEPTION);
}

void LoginCB::viewDeactivate()
{
    BaseViewCB::viewDeactivate();
    DataManager::unsubscribe(this, C::C_V_MSGCODES_LOGON_RESPONSE);
    DataManager::unsubscribe(this, C::C_V_HTTP_CONNECT_EXCEPTION);
    DataManager::unsubscribe(this, C::C_V_SOCKET_CONNECT_EXCEPTION);
    stopListeningForNetwork();
}

void LoginCB::onactivate()
{
    TavixCB &app = application();
    app.setNewAspectRatio(TavixCB::ASPECT_RATIO_PORTRAIT);
    listenForNetworkLost();
    listenForNetworkAvailable();
    if (!NetworkMonitor::isAvailable()) {
        setInitMessage(CheckingNetworkText);
        app.bInitApp = false;
        return;
    }
    setBrokerSettings();
    // A download started here runs with an empty status line.
    setInitMessage(QString());
}

void LoginCB::listenForNetworkLost()
{
    if (m_networkLost.isValid())
        return;
    m_networkLost = application().addEventListener(CustomEvent::NETWORK_NOT_AVAILABLE, this,
                                                   [this](EventBase &) { networkNotFoundLogin(); });
}

void LoginCB::listenForNetworkAvailable()
{
    if (m_networkAvailable.isValid())
        return;
    m_networkAvailable =
        application().addEventListener(CustomEvent::NETWORK_AVAILABLE, this, [this](EventBase &) { setBrokerSettings(); });
}

void LoginCB::stopListeningForNetwork()
{
    for (EventListenerToken *token : {&m_networkLost, &m_networkAvailable}) {
        if (token->isValid())
            EventTarget::removeEventListener(*token);
        *token = EventListenerToken();
    }
}

// ---------------------------------------------------------------- settings bootstrap

bool LoginCB::downloadsSettingsHere() const
{
    const EditionDetails *row = edition();
    if (!row)
        return false;
    switch (row->eSettingsAtLogin) {
    case SettingsAtLogin::Always:
        return true;
    case SettingsAtLogin::WhileNothingStored:
        return LocalStore(C::BROKER_SETTING_RMS).isEmpty();
    case SettingsAtLogin::Never:
        return false;
    }
    return false;
}

void LoginCB::setBrokerSettings()
{
    TavixCB &app = application();
    app.closeIndicator();
    setInitMessage(QString());
    if (m_networkAvailable.isValid())
        EventTarget::removeEventListener(m_networkAvailable);
    m_networkAvailable = EventListenerToken();
    listenForNetworkLost();
    if (!downloadsSettingsHere()) {
        app.bInitApp = true;
        return;
    }
    if (waitTimer) {
        waitTimer->stop();
        delete waitTimer.data();
    }
    waitTimer = app.timerSource().createTimer(this);
    connect(waitTimer, &ShellTimer::timeout, this, &LoginCB::waitTimerHandler);
    if (app.bAutoSettingsDownloaded) {
        app.bInitApp = true;
        return;
    }
    setInitMessage(InitializingText);
    downloadSettings();
}

void LoginCB::downloadSettings()
{
    // The screen may be gone when the reply comes; its reply then changes nothing.
    const QPointer<LoginCB> self(this);
    Registration::downloadBrokerSetting(
        C::C_S_BROKER_URL, C::C_S_BROKER_CODE, C::TAVIX_HALVO_MOBILE,
        [self](const QString &sReply) {
            if (self)
                self->successDownloadSettings(sReply);
        },
        [self] {
            if (self)
                self->failDownloadSettings();
        });
}

void LoginCB::waitTimerHandler()
{
    if (waitTimer)
        waitTimer->stop();
    downloadSettings();
}

void LoginCB::initialised(const QString &sStatus)
{
    application().bInitApp = true;
    setInitMessage(sStatus);
}

void LoginCB::successDownloadSettings(const QString &sReply)
{
    TavixCB &app = application();
    try {
        if (sReply == QString::number(C::C_V_SERVER_NOT_FOUND) || sReply == QString::number(C::C_V_HTTP_CONNECT_EXCEPTION)) {
            if (iBrokerSettingDownloadAttemps < kMaxDownloadRetries) {
                if (waitTimer)
                    waitTimer->start(kRetryDelayMs, true);
                ++iBrokerSettingDownloadAttemps;
            } else {
                setBrokerDefaultsettings();
                initialised(InitializedText);
            }
        } else {
            const QStringList aFields = sReply.split(C::C_S_FIELD_DELIMITER);
            if (aFields.at(0) == QString::number(C::E_OK)) {
                Registration::processRegistrationResponse(aFields);
                if (waitTimer)
                    waitTimer->stop();
                app.bAutoSettingsDownloaded = true;
                setForgotPwdVisible(bothForgotPasswordAddresses());
                ShellTimer *recheck = app.timerSource().createTimer(this);
                connect(recheck, &ShellTimer::timeout, this, [this, recheck] {
                    recheck->deleteLater();
                    setForgotPswd();
                });
                recheck->start(kForgotPasswordRecheckMs, false);
                setLoginEnabled(!C::TERMS_AND_CONDITION_CHECK);
                m_bTermsAccepted = false;
                emit formChanged();
            } else {
                setBrokerDefaultsettings();
            }
            initialised(InitializedText);
        }
    } catch (const std::exception &e) {
        Utilities::writeTrace(lcUi(), kClass, QStringLiteral("successDownloadSettings"), QString::fromUtf8(e.what()));
        setBrokerDefaultsettings();
        initialised(InitializedText);
    }
    setForgotPwdVisible(editionForgotPasswordAlways());
}

void LoginCB::failDownloadSettings()
{
    application().closeIndicator();
    setForgotPwdVisible(editionForgotPasswordAlways());
    const EditionDetails *row = edition();
    if (row && row->hasBranding()) {
        C::C_S_PRODUCT_NAME = row->sProductName;
        C::C_S_VENDOR_NAME = row->sVendorName;
        C::C_S_ABOUT = row->sAbout;
        if (row->bProductNameOfItsOwn) {
            C::CUST_MEM_PRODUCTNAME = row->sProductName;
            C::CUST_MEM_PRODUCTNAME_EXISTS = true;
        }
    }
    setBrokerDefaultsettings();
    initialised(QString());
}

void LoginCB::setBrokerDefaultsettings()
{
    const EditionDetails *row = edition();
    if (row && !row->sWebServerUrl.isEmpty())
        C::C_S_WEBSERVER_URL = row->sWebServerUrl;
    // Its result does not matter: the globals serve this run whether or not they were stored.
    Registration::saveRegistrationSetting(BrokerSettings::fromGlobals(), true);
    if (m_sLoginText.isEmpty() && m_txtLogin)
        m_txtLogin->forceActiveFocus();
}

void LoginCB::networkNotFoundLogin()
{
    TavixCB &app = application();
    setInitMessage(NetworkNotAvailableText);
    app.bInitApp = true;
    // Settings downloaded in this run are better than the defaults: they stay as they are.
    if (!app.bAutoSettingsDownloaded)
        setBrokerDefaultsettings();
    if (m_networkLost.isValid())
        EventTarget::removeEventListener(m_networkLost);
    m_networkLost = EventListenerToken();
    listenForNetworkAvailable();
    if (oTimer) {
        oTimer->stop();
        delete oTimer.data();
    }
    oTimer = app.timerSource().createTimer(this);
    connect(oTimer, &ShellTimer::timeout, this, &LoginCB::closeIndicator);
    oTimer->start(kIndicatorCloseMs, true);
}

void LoginCB::setForgotPswd()
{
    setForgotPwdVisible(bothForgotPasswordAddresses());
}

void LoginCB::closeIndicator()
{
    if (oTimer)
        oTimer->stop();
    application().closeIndicator();
}

void LoginCB::ReloadLoginPage()
{
    TavixCB &app = application();
    app.displayIndicator(CheckingNetworkText);
    stopListeningForNetwork();
    app.redirectToLoginPage();
}

// ---------------------------------------------------------------- login

void LoginCB::clearInputFocus()
{
    if (m_lblAbout)
        m_lblAbout->forceActiveFocus();
}

void LoginCB::showLoginFailed()
{
    if (TavixCB *app = TavixCB::getInstance()) {
        app->closeIndicator();
        app->displayPopup(C::C_S_LOGIN_FAILED, AlertsCB::ALERTYPE_ERROR);
    }
}

void LoginCB::btnLogin_clickHandler()
{
    clearInputFocus();
    sMemberId = C::B_ZORBEL_ENABLED ? m_sMemberIdText.trimmed().toUpper() : QString();
    sLogin = m_sLoginText.trimmed().toUpper();
    sPassword = m_sPasswordText.trimmed();
    if (m_bStreaming) {
        iLoginMode = C::VAL_MODE_STREAMING;
        iApplicationMode = C::C_S_LOGIN_HALVO_MOBILE_STREAMING;
    } else {
        iLoginMode = C::VAL_MODE_LITE;
        iApplicationMode = C::C_S_LOGIN_HALVO_MOBILE_REFRESH;
    }
    if (!ValidateData(sMemberId, sLogin, sPassword))
        return;
    m_user.clear();
    application().displayIndicator(kSendingRequest);
    sendLoginRequest(sMemberId, sLogin, sPassword, iLoginMode, iApplicationMode, m_bTermsAccepted);
}

void LoginCB::showFieldMessage(const QString &sMessage, QQuickItem *field)
{
    TavixCB &app = application();
    app.displayPopup(
        sMessage, AlertsCB::ALERTYPE_INFO, [&app](QObject *component) { app.setFocusToUIComp(component); }, field);
}

bool LoginCB::ValidateData(const QString &sMemberIdValue, const QString &sUserId, const QString &sPasswordValue)
{
    TavixCB &app = application();
    if (!app.bInitApp) {
        app.displayPopup(C::C_S_InitAppStatusMsg, AlertsCB::ALERTYPE_INFO);
        return false;
    }
    struct Check
    {
        bool bFails;
        const char *sMessage;
        QQuickItem *field;
    };
    const bool bMember = C::B_ZORBEL_ENABLED;
    const Check checks[] = {
        {bMember && sMemberIdValue.contains(u' '), "Member Id contains space character.", m_txtMemberId},
        {bMember && sMemberIdValue.isEmpty(), "Please enter Member Id.", m_txtMemberId},
        {bMember && sMemberIdValue.size() > idMaxLength(), "Member Id should be <=10 characters.", m_txtMemberId},
        {bMember && !InputChecks::IsAlphaNumeric(sMemberIdValue), "Member Id contains invalid characters.", m_txtMemberId},
        {sUserId.contains(u' '), "User Id contains space character.", m_txtLogin},
        {sUserId.isEmpty(), "Please enter User Id.", m_txtLogin},
        {sUserId.size() > idMaxLength(), "User Id should be <=10 characters.", m_txtLogin},
        {!InputChecks::IsAlphaNumeric(sUserId), "User Id contains invalid characters.", m_txtLogin},
        {sPasswordValue.contains(u' '), "Password contains space character.", m_txtPassword},
        {sPasswordValue.isEmpty(), "Please enter Password.", m_txtPassword},
        {sPasswordValue.size() > C::C_V_PASSWORD_LENGTH || sPasswordValue.size() < kMinPasswordLength, nullptr,
         m_txtPassword},
        {!InputChecks::IsAlphaNumeric(sPasswordValue, true), "Password contains invalid characters.", m_txtPassword},
    };
    for (const Check &check : checks) {
        if (!check.bFails)
            continue;
        const QString sMessage = check.sMessage
                                     ? QString::fromLatin1(check.sMessage)
                                     : QStringLiteral("Password should be >= 6 and <= ") +
                                           QString::number(C::C_V_PASSWORD_LENGTH) + QStringLiteral(" characters.");
        showFieldMessage(sMessage, check.field);
        return false;
    }
    return true;
}

void LoginCB::sendLoginRequest(const QString &sMemberIdValue, const QString &sUserId, const QString &sPasswordValue,
                               int iMode, int iApplicationKind, bool bTermsAccepted)
{
    TavixCB &app = application();
    app.displayIndicator(kSendingRequest);
    try {
        // The new session object registers itself as the application's user once its request is out.
        new User(sUserId, sPasswordValue, QString(), sMemberIdValue, QString(), iMode, iApplicationKind, bTermsAccepted);
        m_user = ApplicationSessionLink::instance().currentUser();
        if (!m_user || !m_user->isSendLoginRequest())
            showLoginFailed();
    } catch (const std::exception &e) {
        Utilities::writeTrace(lcUi(), kClass, QStringLiteral("sendLoginRequest"), QString::fromUtf8(e.what()));
        showLoginFailed();
    }
}

void LoginCB::processMessage(const QString &sMessage)
{
    m_bSocketConnectionFailed = false;
    try {
        TavixCB &app = application();
        const QString sCode = Utilities::FindValueInString(sMessage, C::C_V_TAG_MSGCODE);
        if (sCode == QString::number(C::C_V_HTTP_CONNECT_EXCEPTION)) {
            app.handleHTTPException(C::C_V_HTTP_CONNECT_EXCEPTION);
            return;
        }
        User *current = ApplicationSessionLink::instance().currentUser();
        if (sCode == QString::number(C::C_V_SOCKET_CONNECT_EXCEPTION)) {
            if (!current)
                return;
            app.closeIndicator();
            m_bSocketConnectionFailed = true;
            emit stateChanged();
            current->setLoginMode(C::VAL_MODE_LITE);
            // Later interactive requests must go by HTTP, not to the socket that failed.
            SocketEndpoints lite;
            lite.iLoginMode = C::VAL_MODE_LITE;
            lite.bReinitiate = true;
            ApplicationSessionLink::instance().initiateSocketCH(lite, {}, {}, {}, {});
            m_user = current;
            if (current->is2FALoginEnabled()) {
                show2FAScreen();
            } else {
                app.displayPopup(SocketFailedLiteText, AlertsCB::ALERTYPE_INFO);
                clearInputFocus();
                showNextView();
            }
            return;
        }
        m_user = current;
        if (!current)
            return;
        if (!current->isLogonSuccess())
            handleLoginResponse(sMessage);
        else if (!current->isIntractivePortConnect() && !current->isBroadcastPortConnect())
            handleSocketLoginResponse(sMessage, false);
        else if (current->isIntractivePortConnect() && !current->isBroadcastPortConnect())
            handleSocketLoginResponse(sMessage, true);
    } catch (const std::exception &e) {
        Utilities::writeTrace(lcUi(), kClass, QStringLiteral("processMessage"), QString::fromUtf8(e.what()));
        showLoginFailed();
    }
}

void LoginCB::handleLoginResponse(const QString &sMessage)
{
    TavixCB &app = application();
    User &current = *m_user;
    app.updateIndicator(kSendingRequest);
    current.processLoginResponse(sMessage);
    if (current.isLogonSuccess()) {
        app.updateIndicator(current.getAuthMsg());
        LocalStore store(C::USER_RMS);
        if (!store.isEmpty())
            store.clear();
        if (m_bRememberMyId) {
            store.setText(kStoredMemberId, current.getGroupId());
            store.setText(kStoredUserId, current.getUserId());
        }
        if (!store.commit())
            Utilities::writeTrace(lcUi(), kClass, QStringLiteral("processMessage"), QStringLiteral("ids not stored"));
        if (current.getLoginMode() == C::VAL_MODE_LITE) {
            app.closeIndicator();
            secondFactorOrNextView();
        } else {
            app.updateIndicator(kEstablishing);
        }
        return;
    }
    app.closeIndicator();
    const int iStatus = current.getAuthCode();
    if (iStatus == C::C_V_LOGIN_PWD_EXPIRED)
        displayChangePassword(&current);
    if (iStatus == C::C_V_LOGIN_ALREADY_LOGGED && C::C_V_FORCE_LOGIN_ALLOWED) {
        confrimSuccessCallback();
        return;
    }
    const QPointer<LoginCB> self(this);
    app.displayPopup(current.getAuthMsg(), AlertsCB::ALERTYPE_INFO, [self](QObject *) {
        if (self)
            self->aCallBack();
    });
}

void LoginCB::aCallBack()
{
    if (m_user && m_user->getAuthCode() == C::C_V_LOGIN_FAIL_ATTEMPT && C::FORGOT_PWD_REDIRECT == QLatin1StringView("ON"))
        displayForgotPassword();
}

void LoginCB::handleSocketLoginResponse(const QString &sMessage, bool bBroadcast)
{
    TavixCB &app = application();
    User &current = *m_user;
    current.processSocketLoginResponse(sMessage, bBroadcast);
    if (!bBroadcast) {
        if (!current.isIntractivePortConnect()) {
            app.closeIndicator();
            app.displayPopup(kSocketFailed, AlertsCB::ALERTYPE_INFO);
            return;
        }
        if (current.getUserInfo().isMultiQJ()) {
            app.updateIndicator(kEstablishing);
            return;
        }
        app.updateIndicator(kEstablished);
    } else {
        if (!current.isBroadcastPortConnect()) {
            app.closeIndicator();
            app.displayPopup(kBroadcastFailed, AlertsCB::ALERTYPE_INFO);
            return;
        }
        app.updateIndicator(kBroadcastEstablished);
    }
    app.closeIndicator();
    secondFactorOrNextView();
}

void LoginCB::secondFactorOrNextView()
{
    if (m_user && m_user->is2FALoginEnabled()) {
        show2FAScreen();
        return;
    }
    clearInputFocus();
    showNextView();
}

void LoginCB::show2FAScreen()
{
    if (!m_user)
        return;
    User &current = *m_user;
    m_secondLevelAuthPopup = application().displaySecondLevelAuthPopup(
        current.getUserId(), current.getGroupId(), C::SecondLevelAuth_Login, current.getVendorId(),
        current.isCipherLnkEnabled(), current.getClipherValidity(), current.getCipherLoginMessage());
    if (m_secondLevelAuthPopup)
        EventTarget::addEventListener(m_secondLevelAuthPopup, CustomEvent::SECONDLEVELAUTH_LOGIN, this,
                                      [this](EventBase &) { AuthStatus(); });
}

void LoginCB::AuthStatus()
{
    if (m_bSocketConnectionFailed)
        application().displayPopup(SocketFailedLiteText, AlertsCB::ALERTYPE_INFO);
    clearInputFocus();
    showNextView();
}

void LoginCB::showNextView()
{
    viewDeactivate();
    TavixCB &app = application();
    // The view stack lets this screen go; the session object belongs to the application.
    const QPointer<User> current = m_user ? m_user : QPointer<User>(ApplicationSessionLink::instance().currentUser());
    app.viewStack()->popAll();
    app.viewStack()->pushView(QStringLiteral("MarketWatch"));
    if (current)
        current->sendAnalyticsRequest(C::TAVIX_HALVO_MOBILE, app.getDeviceOS());
}

void LoginCB::confrimSuccessCallback()
{
    TavixCB &app = application();
    app.confirmSuccessCallback();
    app.displayIndicator(kSendingRequest);
    if (m_user)
        m_user->sendForceLogoutRequest();
}

void LoginCB::displayChangePassword(User *oUser)
{
    QVariantMap data;
    if (oUser)
        data.insert(ChangePasswordCB::UserKey, QVariant::fromValue<QObject *>(oUser));
    push(QStringLiteral("ChangePassword"), data);
}

void LoginCB::displayForgotPassword()
{
    if (C::C_S_TAVIX_FORGOT_PASS_URL.startsWith(u'/') && C::C_S_TAVIX_PELMO_URL.endsWith(u'/'))
        C::C_S_TAVIX_FORGOT_PASS_URL.remove(0, 1);
    application().openLink(C::C_S_TAVIX_PELMO_URL + C::C_S_TAVIX_FORGOT_PASS_URL + QStringLiteral("?tavix=y"));
}

// ---------------------------------------------------------------- buttons and links

void LoginCB::push(const QString &sView, const QVariantMap &data)
{
    viewDeactivate();
    application().viewStack()->pushView(sView, data);
}

void LoginCB::btnAbout_clickHandler()
{
    push(QStringLiteral("AboutLogin"));
}

void LoginCB::btnTimings_clickHandler()
{
    push(QStringLiteral("ExchangeTimingsG"));
}

void LoginCB::btnMembership_clickHandler()
{
    push(QStringLiteral("MembershipDetailsLoginG"));
}

void LoginCB::btnRegister_clickHandler()
{
    push(QStringLiteral("RegisterSetting"));
}

void LoginCB::btnChangePwd_clickHandler()
{
    displayChangePassword(nullptr);
}

void LoginCB::btnForgotPwd_clickHandler()
{
    displayForgotPassword();
}

void LoginCB::btnTermsAndCondition_clickHandler()
{
    application().openLink(C::TERMS_AND_CONDITION_URL);
}

void LoginCB::chkTC_clickHandler(bool bTicked)
{
    if (bTicked != m_bTermsAccepted) {
        m_bTermsAccepted = bTicked;
        emit formChanged();
    }
    setLoginEnabled(bTicked);
}

void LoginCB::chkPwdPolicy_clickHandler(bool bTicked)
{
    if (bTicked == m_bShowPassword)
        return;
    m_bShowPassword = bTicked;
    emit formChanged();
}

void LoginCB::btnClose_clickHandler()
{
    application().closeApp();
}
