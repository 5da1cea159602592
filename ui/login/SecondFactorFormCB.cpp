/*
 * Carries the request cycle that the second-factor forms share. A derived form passes sendRequest
 * a function that sends, along with callbacks wrapped to run only while the form is open. Its
 * reply handler then uses the reply checks here and ends in passed(), which raises the success
 * event and closes the popup. Closing sets the ended flag, after which the wrapped callbacks do
 * nothing.
 */
#include "ui/login/SecondFactorFormCB.h"

#include <exception>
#include <stdexcept>

#include "app/TavixCB.h"
#include "app/ApplicationSessionLink.h"
#include "bl/user/User.h"
#include "common/Constants.h"
#include "common/TraceCategories.h"
#include "common/Utilities.h"
#include "ui/components/TimerSource.h"
#include "ui/components/ReportReplyCheck.h"
#include "common/CustomEvent.h"
#include "common/InitFirst.h"

const QString SecondFactorFormCB::InvalidCharactersText TAVIX_INIT_FIRST =
    QStringLiteral("2FA Password contains invalid characters.");

namespace {

const QString kClass = QStringLiteral("SecondFactorFormCB");

} // namespace

SecondFactorFormCB::SecondFactorFormCB(QQuickItem *parent) : QQuickItem(parent) {}

void SecondFactorFormCB::setUserId(const QString &value)
{
    if (value == m_sUserId)
        return;
    m_sUserId = value;
    emit UserIdChanged();
}

void SecondFactorFormCB::setGroupId(const QString &value)
{
    if (value == m_sGroupId)
        return;
    m_sGroupId = value;
    emit GroupIdChanged();
}

void SecondFactorFormCB::setMode(int value)
{
    if (value == m_iMode)
        return;
    m_iMode = value;
    emit ModeChanged();
}

// Script values are not compared, so the signal goes out on every call, unlike the setters above.
void SecondFactorFormCB::setCloseCallback(const QJSValue &callback)
{
    m_jsClose = callback;
    emit closeCallbackChanged();
}

// Once set, this callback is used instead of the script one; callClose never runs both.
void SecondFactorFormCB::setCloseCallback(std::function<void()> callback)
{
    m_close = std::move(callback);
    emit closeCallbackChanged();
}

// The empty answer for an unknown mode makes passed() skip the event and only close.
QString SecondFactorFormCB::successEventOf(int iMode)
{
    switch (iMode) {
    case Constants::SecondLevelAuth_Login:
        return CustomEvent::SECONDLEVELAUTH_LOGIN;
    case Constants::SecondLevelAuth_ChangePwd:
        return CustomEvent::SECONDLEVELAUTH_CHANGE_PWD;
    case Constants::SecondLevelAuth_SubmitOrder:
        return CustomEvent::SECONDLEVELAUTH_ORDREQ;
    case Constants::SecondLevelAuth_SubmitCancelOrder:
        return CustomEvent::SECONDLEVELAUTH_CANCEL_ORDREQ;
    default:
        return QString();
    }
}

// An injected link is held as a plain pointer, so it must outlive its use by the form.
SessionLink &SecondFactorFormCB::link() const
{
    return m_link ? *m_link : ApplicationSessionLink::instance();
}

TimerSource &SecondFactorFormCB::timerSource() const
{
    const TavixCB *application = TavixCB::getInstance();
    return application ? application->timerSource() : TimerSource::system();
}

void SecondFactorFormCB::setBusy(bool bBusy)
{
    if (bBusy == m_bBusy)
        return;
    m_bBusy = bBusy;
    emit bBusyIndicatorChanged();
}

void SecondFactorFormCB::setErrorText(const QString &sText)
{
    if (sText == m_sError)
        return;
    m_sError = sText;
    emit errorTextChanged();
}

// After a normal send the busy flag stays on, and the reply or failure handler must turn it off.
// No exception from `send` reaches the caller. std::invalid_argument derives from std::exception,
// so its handler has to stand first or the broader one would take it.
void SecondFactorFormCB::sendRequest(const std::function<void()> &send, const QString &sInvalidText,
                                     const std::function<void()> &onFailure)
{
    setBusy(true);
    try {
        send();
    } catch (const std::invalid_argument &) {
        // Nothing was sent, so no reply will turn the busy flag off.
        setBusy(false);
        setErrorText(sInvalidText);
    } catch (const std::exception &e) {
        Utilities::writeTrace(lcUi(), kClass, QStringLiteral("sendRequest"), QString::fromUtf8(e.what()));
        onFailure();
    } catch (...) {
        Utilities::writeTrace(lcUi(), kClass, QStringLiteral("sendRequest"), QStringLiteral("unknown exception"));
        onFailure();
    }
}

bool SecondFactorFormCB::handledAsReplyCode(const QString &sReply)
{
    return ReportReplyCheck::of(sReply).reportedSessionOrServerFault();
}

// In the password-change mode no user is needed. In the others, a missing user or an empty list
// fails the check.
bool SecondFactorFormCB::tokenCheckPasses(const QStringList &aFields) const
{
    if (m_iMode == Constants::SecondLevelAuth_ChangePwd)
        return true;
    const User *user = link().currentUser();
    return user && !aFields.isEmpty() && aFields.at(0) == user->getQJToken();
}

// A reply too short to have field `i` answers false instead of reading past the end; `i` must not
// be negative.
bool SecondFactorFormCB::fieldIs(const QStringList &aFields, int i, QStringView sValue) const
{
    return i < aFields.size() && aFields.at(i) == sValue;
}

// The event goes out before the close, so listeners hear it before the popup is asked to close.
void SecondFactorFormCB::passed()
{
    const QString sType = successEventOf(m_iMode);
    if (!sType.isEmpty()) {
        CustomEvent event(sType);
        EventTarget::dispatchEvent(this, event);
    }
    callClose();
}

void SecondFactorFormCB::callClose()
{
    // Set before the close operation runs, so a reply that arrives during closing is already
    // ignored. Nothing in this class resets it, so a form serves one opening.
    m_bEnded = true;
    if (m_close) {
        m_close();
        return;
    }
    if (m_jsClose.isCallable())
        m_jsClose.call();
}

void SecondFactorFormCB::logout()
{
    link().sendLogoutRequest();
}
