#include "ui/account/ChangePWDGCB.h"

#include <exception>

#include "app/TavixCB.h"
#include "app/ApplicationSessionLink.h"
#include "bl/user/User.h"
#include "common/Constants.h"
#include "common/TraceCategories.h"
#include "common/Utilities.h"
#include "ui/components/GuardedCallbacks.h"
#include "ui/components/ReportReplyCheck.h"

namespace {

using C = Constants;

const QString kClass = QStringLiteral("ChangePWDGCB");
const QString kUnableToChange = QStringLiteral("Unable to Change Password");

} // namespace

ChangePWDGCB::ChangePWDGCB(QQuickItem *parent) : BaseViewCB(parent)
{
    setHostedInPopup(true);
}

SessionLink &ChangePWDGCB::link() const
{
    return m_link ? *m_link : ApplicationSessionLink::instance();
}

void ChangePWDGCB::setCloseCallback(const QJSValue &function)
{
    m_closeCallback.set(function);
    emit closeCallbackChanged();
}

void ChangePWDGCB::componentComplete()
{
    BaseViewCB::componentComplete();
    creationCompleteHandler();
}

bool ChangePWDGCB::memberIdVisible() const
{
    return C::B_ZORBEL_ENABLED;
}

bool ChangePWDGCB::policyLinkVisible() const
{
    return !C::C_S_TAVIX_PELMO_URL.trimmed().isEmpty() && !C::C_S_PELMO_PWDPOLICY_URL.trimmed().isEmpty();
}

int ChangePWDGCB::passwordLength() const
{
    return C::C_V_PASSWORD_LENGTH;
}

void ChangePWDGCB::creationCompleteHandler()
{
    try {
        if (const User *oUser = link().currentUser()) {
            m_sLogin = oUser->getUserId();
            m_sMemberId = C::B_ZORBEL_ENABLED ? oUser->getGroupId() : QString();
        }
        emit idsChanged();
        if (m_txtPassword)
            m_txtPassword->forceActiveFocus();
    } catch (...) {
        // An opening that fails leaves the form as it is.
    }
}

void ChangePWDGCB::setError(const QString &sText)
{
    m_sError = sText;
    emit errorTextChanged();
}

void ChangePWDGCB::setBusy(bool bBusy)
{
    if (m_bBusy == bBusy)
        return;
    m_bBusy = bBusy;
    emit busyChanged();
}

void ChangePWDGCB::btnSubmit_clickHandler()
{
    // One request at a time: the layout disables Submit while busy, and so does the logic.
    if (m_bBusy)
        return;
    PasswordChecks::Entries entries;
    entries.sMemberId = m_sMemberId.trimmed().toUpper();
    entries.sUserId = m_sLogin.trimmed().toUpper();
    entries.sPassword = m_sPassword.trimmed();
    entries.sNewPassword = m_sNewPassword.trimmed();
    entries.sConfirmPassword = m_sConfirmPassword.trimmed();
    if (const std::optional<PasswordChecks::Failure> failure = PasswordChecks::inSession(entries)) {
        setError(failure->sMessage);
        return;
    }
    SendChangePasswordReq(entries);
}

void ChangePWDGCB::SendChangePasswordReq(const PasswordChecks::Entries &entries)
{
    setBusy(true);
    try {
        const User *oUser = link().currentUser();
        if (!oUser)
            throw std::logic_error("no user in session");
        User::SendChangePasswordReqeust(oUser->getUserId(), oUser->getGroupId(), oUser->getQJToken(),
                                        Utilities::replaceWithAlphaBetaChar(entries.sPassword),
                                        Utilities::replaceWithAlphaBetaChar(entries.sNewPassword),
                                        whileAlive(this, &ChangePWDGCB::successChangePasswordCallBack),
                                        whileAlive(this, &ChangePWDGCB::failCallback), link());
    } catch (const std::exception &e) {
        // No session to send it in: the form's failure text.
        Utilities::writeTrace(lcUi(), kClass, QStringLiteral("SendChangePasswordReq"), QString::fromUtf8(e.what()));
        failCallback();
    }
}

void ChangePWDGCB::successChangePasswordCallBack(const QString &sReply)
{
    setBusy(false);
    if (sReply.isEmpty())
        return;
    // Only the server's failure is a code here; "-100" alone is one field like any other.
    if (const ReportReplyCheck check = ReportReplyCheck::of(sReply); check.isServerFailure()) {
        check.report();
        return;
    }
    const QList<QStringView> fields = QStringView(sReply).split(C::C_S_FIELD_DELIMITER);
    setError(fields.size() == 2 ? fields.at(1).toString() : kUnableToChange);
}

void ChangePWDGCB::failCallback()
{
    setBusy(false);
    setError(kUnableToChange);
}

void ChangePWDGCB::btnCancel_clickHandler()
{
    m_closeCallback();
}

void ChangePWDGCB::btnPasswdPolicy_clickHandler()
{
    if (TavixCB *app = TavixCB::getInstance())
        app->openLink(C::C_S_TAVIX_PELMO_URL + C::C_S_PELMO_PWDPOLICY_URL);
}

void ChangePWDGCB::chkPwdPolicy_clickHandler(bool bChecked)
{
    m_bShowPassword = bChecked;
    emit showPasswordChanged();
}
