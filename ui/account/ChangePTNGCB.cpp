#include "ui/account/ChangePTNGCB.h"

#include <exception>
#include <stdexcept>

#include "app/TavixCB.h"
#include "app/ApplicationSessionLink.h"
#include "bl/user/User.h"
#include "common/Constants.h"
#include "common/ReplyCode.h"
#include "common/TraceCategories.h"
#include "common/Utilities.h"
#include "ui/components/AlertsCB.h"
#include "ui/components/GuardedCallbacks.h"
#include "ui/components/ReportReplyCheck.h"

namespace {

using C = Constants;

const QString kClass = QStringLiteral("ChangePTNGCB");
const QString kUnableToChange = QStringLiteral("Unable to change PTN");
const QString kPTNInvalid = QStringLiteral("PTN contains invalid characters.");
const QString kNewPTNInvalid = QStringLiteral("New PTN contains invalid characters.");
constexpr int kPTNMinLength = 6;

// The request builder refuses a typed value that would add fields; which entry held it.
bool holdsFieldDelimiter(const QString &sText)
{
    return sText.contains(C::C_S_FIELD_DELIMITER) || sText.contains(C::C_S_NAMEVALUE_DELIMITER);
}

} // namespace

ChangePTNGCB::ChangePTNGCB(QQuickItem *parent) : QQuickItem(parent) {}

SessionLink &ChangePTNGCB::link() const
{
    return m_link ? *m_link : ApplicationSessionLink::instance();
}

void ChangePTNGCB::setCloseCallback(const QJSValue &function)
{
    m_closeCallback.set(function);
    emit closeCallbackChanged();
}

void ChangePTNGCB::componentComplete()
{
    QQuickItem::componentComplete();
    creationCompleteHandler();
}

void ChangePTNGCB::creationCompleteHandler()
{
    const TavixCB *app = TavixCB::getInstance();
    m_nHeadingHeight = app ? int(app->iScreenHeight * 0.05) : 0;
    m_iPTNLength = C::C_V_PTN_LENGTH;
    emit metricsChanged();
}

void ChangePTNGCB::setBusy(bool bBusy)
{
    if (m_bBusy == bBusy)
        return;
    m_bBusy = bBusy;
    emit busyChanged();
}

void ChangePTNGCB::showRefusal(const QString &sMessage, Input input)
{
    TavixCB *app = TavixCB::getInstance();
    if (!app)
        return;
    if (input == Input::None) {
        app->displayPopup(sMessage, AlertsCB::ALERTYPE_INFO);
        return;
    }
    const QPointer<ChangePTNGCB> self(this);
    app->displayPopup(sMessage, AlertsCB::ALERTYPE_INFO, [self, input](QObject *) {
        if (!self)
            return;
        QQuickItem *control = input == Input::PTN      ? self->m_txtPTN.data()
                              : input == Input::NewPTN ? self->m_txtNewPTN.data()
                                                       : self->m_txtConfirmPTN.data();
        if (TavixCB *application = TavixCB::getInstance())
            application->setFocusToUIComp(control);
        self->m_sFocusedInput = input == Input::PTN      ? QStringLiteral("txtPTN")
                                : input == Input::NewPTN ? QStringLiteral("txtNewPTN")
                                                         : QStringLiteral("txtConfirmPTN");
        emit self->focusedInputChanged();
    });
}

bool ChangePTNGCB::validatePTN()
{
    // As typed: spaces count.
    if (m_sPTN.isEmpty()) {
        showRefusal(QStringLiteral("Please enter PTN."), Input::PTN);
        return false;
    }
    if (m_sNewPTN.isEmpty()) {
        showRefusal(QStringLiteral("Please enter New PTN."), Input::NewPTN);
        return false;
    }
    if (m_sNewPTN.size() < kPTNMinLength) {
        showRefusal(QStringLiteral("New PTN should be >= 6 characters."), Input::None);
        return false;
    }
    if (m_sConfirmPTN.isEmpty()) {
        showRefusal(QStringLiteral("Please enter Confirm PTN."), Input::ConfirmPTN);
        return false;
    }
    if (m_sNewPTN == m_sPTN) {
        showRefusal(QStringLiteral("New PTN cannot be same as Old PTN."), Input::None);
        return false;
    }
    if (m_sNewPTN != m_sConfirmPTN) {
        showRefusal(QStringLiteral("Enter Confirm PTN same as New PTN."), Input::None);
        return false;
    }
    return true;
}

void ChangePTNGCB::btnSubmit_clickHandler()
{
    if (m_bBusy)
        return;
    if (validatePTN())
        setPTN();
}

void ChangePTNGCB::setPTN()
{
    setBusy(true);
    // A PTN goes in as typed, so one holding a field delimiter cannot be sent at all.
    if (holdsFieldDelimiter(m_sPTN) || holdsFieldDelimiter(m_sNewPTN)) {
        setBusy(false);
        showRefusal(holdsFieldDelimiter(m_sPTN) ? kPTNInvalid : kNewPTNInvalid,
                    holdsFieldDelimiter(m_sPTN) ? Input::PTN : Input::NewPTN);
        return;
    }
    try {
        const User *oUser = link().currentUser();
        if (!oUser)
            throw std::logic_error("no user in session");
        User::GetChangePTNResponse(oUser->getUserId(), oUser->getGroupId(), oUser->getQJToken(), m_sPTN, m_sNewPTN,
                                   whileAlive(this, &ChangePTNGCB::successCallbackAuthStatus),
                                   whileAlive(this, &ChangePTNGCB::failCallbackAuthStatus), link());
    } catch (const std::exception &e) {
        Utilities::writeTrace(lcUi(), kClass, QStringLiteral("setPTN"), QString::fromUtf8(e.what()));
        failCallbackAuthStatus();
    }
}

void ChangePTNGCB::successCallbackAuthStatus(const QString &sReply)
{
    setBusy(false);
    if (sReply.isEmpty())
        return;
    TavixCB *app = TavixCB::getInstance();
    if (!app)
        return;
    if (ReportReplyCheck::of(sReply).reportedSessionOrServerFault())
        return;
    const QList<QStringView> fields = QStringView(sReply).split(C::C_S_FIELD_DELIMITER);
    if (fields.size() != 2) {
        app->displayPopup(kUnableToChange, AlertsCB::ALERTYPE_INFO);
        return;
    }
    app->displayPopup(fields.at(1).toString(), AlertsCB::ALERTYPE_INFO);
    // Only the success code closes the form: "ERR|Invalid PTN" is a refusal like any other.
    if (ReplyCode::is(fields.at(0), C::C_V_SUCESS))
        m_closeCallback();
}

void ChangePTNGCB::failCallbackAuthStatus()
{
    setBusy(false);
    if (TavixCB *app = TavixCB::getInstance())
        app->displayPopup(kUnableToChange, AlertsCB::ALERTYPE_INFO);
}

void ChangePTNGCB::btnCancel_clickHandler()
{
    m_closeCallback();
}
