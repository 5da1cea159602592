/*
 * Takes the user from typed ids and passwords to the market-watch screen with a new password.
 * imgLogin_clickHandler checks the entries and asks for the second-factor status; the reply leads
 * either straight to sendLoginRequest or through a popup whose event ends in AuthStatus. From
 * there processMessage drives the rest, choosing a handler by the login and port states of the
 * link's current user. The subscriptions of viewActivate must stand before the login goes out, and
 * they are dropped again before the screen is left.
 */
#include "ui/login/ChangePasswordCB.h"

#include <exception>

#include "app/TavixCB.h"
#include "ui/components/PopupCB.h"
#include "ui/components/ViewStack.h"
#include "app/ApplicationSessionLink.h"
#include "bl/user/User.h"
#include "common/Constants.h"
#include "common/DataManager.h"
#include "common/LocalStore.h"
#include "common/NumberText.h"
#include "common/TraceCategories.h"
#include "common/Utilities.h"
#include "ui/components/AlertsCB.h"
#include "common/CustomEvent.h"
#include "common/InitFirst.h"

const QString ChangePasswordCB::UserKey TAVIX_INIT_FIRST = QStringLiteral("oUser");

namespace {

using C = Constants;
using Input = PasswordChecks::Input;

const QString kClass = QStringLiteral("ChangePasswordCB");
const QString kSendingRequest = QStringLiteral("Sending request to server");
const QString kEstablishingSocket = QStringLiteral("Establishing server socket connect");
const QString kSocketFailed = QStringLiteral("Fail to established server socket connect");
const QString kSocketFailedLite = QStringLiteral("Fail to established server socket connect, login in Lite mode.");
const QString kAuthStatusFailed = QStringLiteral("Failed to regenerate chiper.");
const QString kMemberIdKey = QStringLiteral("sMemberId");
const QString kUserIdKey = QStringLiteral("sUserId");

// viewActivate and viewDeactivate both walk this one array, so a code added here is subscribed and
// unsubscribed alike.
const QString kSubscriptions[] = {C::C_V_MSGCODES_LOGON_RESPONSE, QString::number(C::C_V_HTTP_CONNECT_EXCEPTION),
                                  QString::number(C::C_V_SOCKET_CONNECT_EXCEPTION)};

// The whole number a reply field begins with; 0 when it begins with none.
int leadingInteger(QStringView sField)
{
    return int(NumberText::leadingWholeNumber(sField).value_or(0));
}

QString inputName(Input input)
{
    switch (input) {
    case Input::MemberId:
        return QStringLiteral("txtMemberId");
    case Input::UserId:
        return QStringLiteral("txtLogin");
    case Input::Password:
        return QStringLiteral("txtPassword");
    case Input::NewPassword:
        return QStringLiteral("txtNewPassword");
    case Input::ConfirmPassword:
        return QStringLiteral("txtConfirmPassword");
    }
    return {};
}

} // namespace

ChangePasswordCB::ChangePasswordCB(QQuickItem *parent) : BaseViewCB(parent) {}

ChangePasswordCB::~ChangePasswordCB()
{
    // Covers a screen destroyed without a viewDeactivate, so that no subscription outlives its
    // listener.
    DataManager::unsubscribeAll(this);
}

TavixCB *ChangePasswordCB::application() const
{
    return TavixCB::getInstance();
}

SessionLink &ChangePasswordCB::link() const
{
    return m_link ? *m_link : ApplicationSessionLink::instance();
}

void ChangePasswordCB::componentComplete()
{
    // By now QML has assigned the initial properties, so the opening handler sees the given user
    // and the layout's inputs.
    BaseViewCB::componentComplete();
    creationCompleteHandler();
}

QObject *ChangePasswordCB::oUser() const
{
    return m_openingUser.data();
}

void ChangePasswordCB::setOUser(QObject *oUser)
{
    // An object of another type becomes null and counts as no user. The ids are not copied here
    // but in creationCompleteHandler, so a user set after the opening does not fill the inputs.
    m_openingUser = qobject_cast<User *>(oUser);
    emit userChanged();
}

bool ChangePasswordCB::memberIdVisible() const
{
    return C::B_ZORBEL_ENABLED;
}

int ChangePasswordCB::passwordLength() const
{
    return C::C_V_PASSWORD_LENGTH;
}

void ChangePasswordCB::setInput(QString &field, const QString &value)
{
    // Equal text emits nothing, which stops a two-way binding between control and property from
    // going round in circles.
    if (field == value)
        return;
    field = value;
    emit inputsChanged();
}

void ChangePasswordCB::setTCChecked(bool bChecked)
{
    m_bTCChecked = bChecked;
    // While the terms are required the button follows the box; when they are not, it stays enabled
    // whatever the box says.
    m_bLoginEnabled = bChecked || !bool(C::TERMS_AND_CONDITION_CHECK);
    emit choicesChanged();
}

void ChangePasswordCB::viewActivate()
{
    BaseViewCB::viewActivate();
    for (const QString &sCode : kSubscriptions)
        DataManager::subscribe(this, sCode);
    m_bSubscribed = true;
}

void ChangePasswordCB::viewDeactivate()
{
    BaseViewCB::viewDeactivate();
    for (const QString &sCode : kSubscriptions)
        DataManager::unsubscribe(this, sCode);
    m_bSubscribed = false;
}

void ChangePasswordCB::creationCompleteHandler()
{
    // An exception during the opening is traced and shown as a failed login instead of escaping
    // into the QML engine.
    try {
        viewActivate();
        m_bRememberMyId = false;
        if (m_openingUser) {
            m_entries.sUserId = m_openingUser->getUserId();
            if (C::B_ZORBEL_ENABLED)
                m_entries.sMemberId = m_openingUser->getGroupId();
            emit inputsChanged();
        }
        if (C::B_ZORBEL_ENABLED) {
            if (m_entries.sMemberId.isEmpty())
                giveFocus(Input::MemberId);
        } else if (m_entries.sUserId.isEmpty()) {
            giveFocus(Input::UserId);
        }
        // The toggles are set directly rather than through setTCChecked, so the single
        // choicesChanged below announces them together, with the remember choice reset further up.
        m_bStreaming = true;
        m_bTCChecked = false;
        m_bLoginEnabled = !bool(C::TERMS_AND_CONDITION_CHECK);
        emit choicesChanged();
    } catch (const std::exception &e) {
        Utilities::writeTrace(lcUi(), kClass, QStringLiteral("creationCompleteHandler"), QString::fromUtf8(e.what()));
        if (TavixCB *app = application())
            app->displayPopup(C::C_S_LOGIN_FAILED, AlertsCB::ALERTYPE_ERROR);
    }
}

PasswordChecks::Entries ChangePasswordCB::readInputs() const
{
    // Works on a copy: the text in the inputs stays as typed. A user id of " ab12 " is read as
    // "AB12", while the passwords lose their outer blanks but keep their case.
    PasswordChecks::Entries entries;
    entries.sMemberId = C::B_ZORBEL_ENABLED ? m_entries.sMemberId.trimmed().toUpper() : QString();
    entries.sUserId = m_entries.sUserId.trimmed().toUpper();
    entries.sPassword = m_entries.sPassword.trimmed();
    entries.sNewPassword = m_entries.sNewPassword.trimmed();
    entries.sConfirmPassword = m_entries.sConfirmPassword.trimmed();
    return entries;
}

void ChangePasswordCB::giveFocus(Input input)
{
    QQuickItem *control = nullptr;
    switch (input) {
    case Input::MemberId:
        control = m_txtMemberId;
        break;
    case Input::UserId:
        control = m_txtLogin;
        break;
    case Input::Password:
        control = m_txtPassword;
        break;
    case Input::NewPassword:
        control = m_txtNewPassword;
        break;
    case Input::ConfirmPassword:
        control = m_txtConfirmPassword;
        break;
    }
    giveFocus(inputName(input), control);
}

void ChangePasswordCB::giveFocus(const QString &sName, QQuickItem *control)
{
    // The name is recorded even when the layout has given no control, so sFocusedInput still tells
    // where the focus belongs.
    if (control)
        control->forceActiveFocus();
    m_sFocusedInput = sName;
    emit focusedInputChanged();
}

void ChangePasswordCB::imgLogin_clickHandler()
{
    TavixCB *app = application();
    if (!app)
        return;
    // Read once, so the check and the status request work on the same values.
    const PasswordChecks::Entries entries = readInputs();
    giveFocus(QStringLiteral("lblFooter"), m_lblFooter);
    if (const std::optional<PasswordChecks::Failure> failure = PasswordChecks::atLogin(entries, C::B_ZORBEL_ENABLED)) {
        // The popup's answer may come after this screen is gone, hence the guarded pointer and the
        // new lookup of the application. The application's own focus target is cleared first, so
        // that the focus on the failed input comes last.
        const QPointer<ChangePasswordCB> self(this);
        const Input input = failure->input;
        app->displayPopup(failure->sMessage, AlertsCB::ALERTYPE_INFO, [self, input](QObject *) {
            if (!self)
                return;
            if (TavixCB *application = TavixCB::getInstance())
                application->setFocusToUIComp(nullptr);
            self->giveFocus(input);
        });
        return;
    }
    app->displayIndicator(kSendingRequest);
    sendSecondLevelAuthStatus(entries);
}

void ChangePasswordCB::sendSecondLevelAuthStatus(const PasswordChecks::Entries &entries)
{
    const QPointer<ChangePasswordCB> self(this);
    // Shared by a failure reported later and by an exception thrown at the call, so both close the
    // indicator and show the same message.
    auto onFailure = [self] {
        if (!self)
            return;
        if (TavixCB *app = self->application()) {
            app->closeIndicator();
            app->displayPopup(kAuthStatusFailed, AlertsCB::ALERTYPE_ERROR);
        }
    };
    try {
        User::GetSecondLevelAuthStatus(
            entries.sUserId, entries.sMemberId, true,
            [self, entries](const QString &sReply) {
                if (self)
                    self->onSecondLevelAuthStatus(entries, sReply);
            },
            onFailure, link());
    } catch (const std::exception &e) {
        Utilities::writeTrace(lcUi(), kClass, QStringLiteral("GetSecondLevelAuthStatus"), QString::fromUtf8(e.what()));
        onFailure();
    }
}

void ChangePasswordCB::onSecondLevelAuthStatus(const PasswordChecks::Entries &entries, const QString &sReply)
{
    TavixCB *app = application();
    if (!app)
        return;
    app->closeIndicator();
    // An empty reply ends the attempt here, with the indicator closed and no login sent.
    if (sReply.isEmpty())
        return;
    // The fields are views into sReply and hold no text of their own. A split gives at least one
    // field, so the first can be read unchecked; the later ones need the size tests.
    const QList<QStringView> fields = QStringView(sReply).split(C::C_S_FIELD_DELIMITER);
    const int iVendorId = leadingInteger(fields.at(0));
    // A reply starting with fields 7 and 1 names vendor 7 and asks for the second factor; with 7
    // and 0, or 7 alone, the login follows at once.
    const bool bSecondFactor = fields.size() > 1 && leadingInteger(fields.at(1)) == 1;
    if (!bSecondFactor) {
        sendLoginRequest(entries);
        return;
    }
    // Shorter replies are accepted: without these fields the link counts as enabled, the validity
    // is 0 and the message is empty. Index 8 needs nine fields, index 10 eleven.
    const bool bLinkEnabled = fields.size() > 8 ? leadingInteger(fields.at(8)) == 1 : true;
    const int iValidity = fields.size() > 9 ? leadingInteger(fields.at(9)) : 0;
    // A field delimiter inside the message would have split it, so the text carries record
    // delimiters in those places and they are turned back here.
    const QString sMessage =
        fields.size() > 10 ? fields.at(10).toString().replace(C::C_S_RECORD_DELIMITER, C::C_S_FIELD_DELIMITER) : QString();
    PopupCB *popup = app->displaySecondLevelAuthPopup(entries.sUserId, entries.sMemberId, C::SecondLevelAuth_ChangePwd,
                                                      iVendorId, bLinkEnabled, iValidity, sMessage);
    oSecondLevelAuthPopup = popup;
    // Without a popup there is nothing to listen to, and the login does not go on.
    if (popup) {
        EventTarget::addEventListener(popup, CustomEvent::SECONDLEVELAUTH_CHANGE_PWD, this,
                                      [this](EventBase &) { AuthStatus(); });
    }
}

void ChangePasswordCB::AuthStatus()
{
    sendLoginRequest(readInputs());
}

void ChangePasswordCB::sendLoginRequest(const PasswordChecks::Entries &entries)
{
    TavixCB *app = application();
    if (!app)
        return;
    app->displayIndicator(kSendingRequest);
    try {
        // Mode and kind are chosen from the same toggle and have to agree: streaming with
        // streaming, lite with refresh.
        const int iMode = m_bStreaming ? C::VAL_MODE_STREAMING : C::VAL_MODE_LITE;
        const int iKind = m_bStreaming ? C::C_S_LOGIN_HALVO_MOBILE_STREAMING : C::C_S_LOGIN_HALVO_MOBILE_REFRESH;
        // The user registers itself with the application once its request is out.
        auto *oUser = new User(entries.sUserId, entries.sPassword, entries.sNewPassword, entries.sMemberId, QString(), iMode,
                               iKind, m_bTCChecked, link());
        // A request that did not go out brings no reply, so the failure is shown now; the
        // indicator would otherwise stay open.
        if (!oUser->isSendLoginRequest())
            showLoginFailed();
    } catch (const std::exception &e) {
        Utilities::writeTrace(lcUi(), kClass, QStringLiteral("sendLoginRequest"), QString::fromUtf8(e.what()));
        showLoginFailed();
    }
}

void ChangePasswordCB::showLoginFailed()
{
    if (TavixCB *app = application()) {
        // The indicator goes first so that it does not remain open behind the message.
        app->closeIndicator();
        app->displayPopup(C::C_S_LOGIN_FAILED, AlertsCB::ALERTYPE_ERROR);
    }
}

void ChangePasswordCB::processMessage(const QString &sMessage)
{
    TavixCB *app = application();
    if (!app)
        return;
    try {
        const QString sCode = Utilities::FindValueInString(sMessage, C::C_V_TAG_MSGCODE);
        // Handled before the user is looked up, because a failed connection has to be reported
        // even when the link has no current user.
        if (sCode == QString::number(C::C_V_HTTP_CONNECT_EXCEPTION)) {
            app->handleHTTPException(C::C_V_HTTP_CONNECT_EXCEPTION);
            return;
        }
        User *oUser = link().currentUser();
        if (!oUser)
            return;
        // Also ahead of the state tests below: a socket failure is no login reply and must not be
        // parsed as one.
        if (sCode == QString::number(C::C_V_SOCKET_CONNECT_EXCEPTION)) {
            continueInLite(*oUser);
            return;
        }
        // The user's state, not the message code, tells which reply this is. With several servers
        // a streaming login passes three steps: the login reply, the interactive port, then the
        // broadcast port. In any other state, such as both ports connected, the message is
        // ignored.
        if (!oUser->isLogonSuccess())
            handleLoginReply(*oUser, sMessage);
        else if (!oUser->isIntractivePortConnect() && !oUser->isBroadcastPortConnect())
            handleSocketLoginReply(*oUser, sMessage, false);
        else if (oUser->isIntractivePortConnect() && !oUser->isBroadcastPortConnect())
            handleSocketLoginReply(*oUser, sMessage, true);
    } catch (const std::exception &e) {
        Utilities::writeTrace(lcUi(), kClass, QStringLiteral("processMessage"), QString::fromUtf8(e.what()));
        showLoginFailed();
    }
}

void ChangePasswordCB::continueInLite(User &oUser)
{
    // Used without a null test here and in the handlers below; processMessage has already returned
    // if there is no application.
    TavixCB *app = application();
    // The user and the endpoints both have to carry the lite mode, so that the session is started
    // again in the mode the user now has.
    oUser.setLoginMode(C::VAL_MODE_LITE);
    app->closeIndicator();
    app->displayPopup(kSocketFailedLite, AlertsCB::ALERTYPE_INFO);
    const UserInfo &info = oUser.getUserInfo();
    SocketEndpoints endpoints;
    endpoints.sInteractiveAddress = info.getQJInteractiveIPAddress();
    endpoints.iInteractivePort = info.getQJInteractivePort();
    endpoints.sBroadcastAddress = info.getQJBroadcastIPAddress();
    endpoints.iBroadcastPort = info.getQJBroadcastPort();
    endpoints.iLoginMode = C::VAL_MODE_LITE;
    endpoints.bMultiServer = info.isMultiQJ();
    endpoints.bReinitiate = true;
    link().initiateSocketCH(endpoints, {}, {}, {}, {});
    // Last, because emptying the view stack releases this screen.
    showNextView();
}

void ChangePasswordCB::handleLoginReply(User &oUser, const QString &sMessage)
{
    TavixCB *app = application();
    app->updateIndicator(kSendingRequest);
    // Updates the user in place, so the result is read back from the user in the lines that
    // follow.
    oUser.processLoginResponse(sMessage);
    if (oUser.isLogonSuccess()) {
        app->updateIndicator(oUser.getAuthMsg());
        rememberIds(oUser);
        // Lite needs no socket and is finished here. Streaming keeps the indicator open, and the
        // next message is taken as the interactive port's reply.
        if (oUser.getLoginMode() == C::VAL_MODE_LITE) {
            app->closeIndicator();
            showNextView();
        } else {
            app->updateIndicator(kEstablishingSocket);
        }
        return;
    }
    app->closeIndicator();
    // A refused new password clears the new one and its confirmation; the ids and the current
    // password stay, so the user can try another at once.
    if (oUser.getAuthCode() == C::C_V_LOGIN_PWD_REPEATED) {
        giveFocus(Input::NewPassword);
        m_entries.sNewPassword.clear();
        m_entries.sConfirmPassword.clear();
        emit inputsChanged();
    }
    app->displayPopup(oUser.getAuthMsg(), AlertsCB::ALERTYPE_INFO);
}

void ChangePasswordCB::handleSocketLoginReply(User &oUser, const QString &sMessage, bool bBroadcast)
{
    TavixCB *app = application();
    oUser.processSocketLoginResponse(sMessage, bBroadcast);
    // Tests the port this reply was for, since the interactive one is already connected when the
    // broadcast reply arrives.
    const bool bLoggedIn = bBroadcast ? oUser.isBroadcastPortConnect() : oUser.isIntractivePortConnect();
    if (!bLoggedIn) {
        app->closeIndicator();
        app->displayPopup(kSocketFailed, AlertsCB::ALERTYPE_INFO);
        return;
    }
    // With several servers the interactive login is half the way: the indicator stays open until
    // the broadcast reply. With one server the interactive login completes the session.
    if (!bBroadcast && oUser.getUserInfo().isMultiQJ()) {
        app->updateIndicator(kEstablishingSocket);
        return;
    }
    app->closeIndicator();
    showNextView();
}

void ChangePasswordCB::rememberIds(const User &oUser)
{
    LocalStore store(C::USER_RMS);
    // Cleared first, so logging in with the choice off also removes ids kept by an earlier login.
    // A store that cannot be written is traced and does not hold up the login.
    store.clear();
    if (m_bRememberMyId) {
        store.setText(kMemberIdKey, oUser.getGroupId());
        store.setText(kUserIdKey, oUser.getUserId());
    }
    if (!store.commit())
        Utilities::writeTrace(lcUi(), kClass, QStringLiteral("rememberIds"), QStringLiteral("user store not written"));
}

void ChangePasswordCB::showNextView()
{
    TavixCB *app = application();
    // Unsubscribing comes first, so that no further message reaches a screen that is being left.
    viewDeactivate();
    // The analytics go out before the view goes: emptying the stack releases this screen.
    User *oUser = link().currentUser();
    if (oUser)
        oUser->sendAnalyticsRequest(C::TAVIX_HALVO_MOBILE, app->getDeviceOS());
    // From here on the code uses the local app and no member of this screen. Emptying the stack
    // before the push also means that Back cannot return to the login screens.
    app->viewStack()->popAll();
    app->viewStack()->pushView(QStringLiteral("MarketWatch"));
}

void ChangePasswordCB::btnClear_clickHandler()
{
    // Clears all five entries, including ids taken over from the opening user; the terms,
    // streaming and remember choices are kept.
    m_entries = PasswordChecks::Entries{};
    emit inputsChanged();
    if (bool(C::SHOWPASSWORD) && m_bShowPassword) {
        m_bShowPassword = false;
        emit choicesChanged();
    }
}

void ChangePasswordCB::btnBack_clickHandler()
{
    // The subscriptions are dropped before the pop, and also when there is no application to pop
    // the view.
    viewDeactivate();
    if (TavixCB *app = application())
        app->viewStack()->popView();
}

void ChangePasswordCB::lblTC_clickHandler()
{
    if (TavixCB *app = application())
        app->openLink(C::TERMS_AND_CONDITION_URL);
}

void ChangePasswordCB::lblPasswordPolicy_clickHandler()
{
    // The policy label shares the address of the terms, so changing that constant moves both.
    lblTC_clickHandler();
}
