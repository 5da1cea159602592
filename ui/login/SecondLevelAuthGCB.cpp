/*
 * Drives the token form from entry to result. Submit validates the entries and sends either an
 * authentication or a synchronisation request, depending on the toggle. The reply handler reads
 * field 0 as the session token, field 1 as the status and field 2 as the server's text, then
 * closes the form through the base class or shows an error.
 */
#include "ui/login/SecondLevelAuthGCB.h"

#include "bl/user/User.h"
#include "common/Constants.h"

SecondLevelAuthGCB::SecondLevelAuthGCB(QQuickItem *parent)
    : SecondFactorFormCB(parent), m_iPTNLength(Constants::C_V_PTN_LENGTH)
{
}

void SecondLevelAuthGCB::setVendorId(int value)
{
    if (value == m_iVendorId)
        return;
    m_iVendorId = value;
    emit VendorIdChanged();
}

// The caption names where the button leads, not the mode that is showing.
QString SecondLevelAuthGCB::synchronizeCaption() const
{
    return m_bSynchronize ? QStringLiteral("Back") : QStringLiteral("Synchronize");
}

void SecondLevelAuthGCB::setToken1(const QString &value)
{
    if (value == m_sToken1)
        return;
    m_sToken1 = value;
    emit token1Changed();
}

void SecondLevelAuthGCB::setToken2(const QString &value)
{
    if (value == m_sToken2)
        return;
    m_sToken2 = value;
    emit token2Changed();
}

void SecondLevelAuthGCB::btnSubmit_clickHandler()
{
    setErrorText(QString());
    if (validateToken())
        AuthenticateUser();
}

void SecondLevelAuthGCB::btnSynchronize_clickHandler()
{
    setErrorText(QString());
    // Only the mode flips; tokens already typed stay.
    m_bSynchronize = !m_bSynchronize;
    emit synchronizeVisibleChanged();
}

void SecondLevelAuthGCB::btnCancel_clickHandler()
{
    // Giving up the second factor during login also ends the session; in other modes Cancel just
    // closes the form.
    if (Mode() == Constants::SecondLevelAuth_Login)
        logout();
    callClose();
}

bool SecondLevelAuthGCB::validateToken()
{
    // The first token is needed in both modes, the second only when synchronising. Focus moves
    // only if the layout has supplied the input item.
    if (m_sToken1.isEmpty()) {
        setErrorText(Constants::C_S_CIPHER_BLANK_ERROR_MSG);
        if (m_txtToken1)
            m_txtToken1->forceActiveFocus();
        return false;
    }
    if (m_bSynchronize && m_sToken2.isEmpty()) {
        setErrorText(Constants::C_S_PTN_INVLAID_PWDTOKENSYNC);
        if (m_txtToken2)
            m_txtToken2->forceActiveFocus();
        return false;
    }
    return true;
}

void SecondLevelAuthGCB::AuthenticateUser()
{
    setErrorText(QString());
    // Wrapped so that a reply arriving after Cancel is dropped.
    const auto onResult = replyWhileOpen(this, &SecondLevelAuthGCB::successCallbackAuthStatus);
    const auto onFailure = failureWhileOpen(this, &SecondLevelAuthGCB::failCallbackAuthStatus);
    // Capturing by reference works because sendRequest runs this function before it returns.
    sendRequest(
        [&] {
            if (m_bSynchronize)
                User::GetSecondLevelSyncResponse(UserId(), GroupId(), m_sToken1, m_sToken2, onResult, onFailure, link());
            else
                User::GetSecondLevelAuthResponse(UserId(), GroupId(), m_sToken1, true, Mode(), onResult, onFailure, link());
        },
        InvalidCharactersText, [this] { failCallbackAuthStatus(); });
}

void SecondLevelAuthGCB::successCallbackAuthStatus(const QString &sReply)
{
    // Comes before every exit below, so the form is usable again whatever the reply says.
    setBusy(false);
    if (handledAsReplyCode(sReply))
        return;
    const QStringList aFields = sReply.split(Constants::C_S_FIELD_DELIMITER);
    const bool bTokenPassed = tokenCheckPasses(aFields);
    // Both are required: status "0" with another session's token does not pass.
    if (fieldIs(aFields, 1, u"0") && bTokenPassed) {
        passed();
        return;
    }
    const QString sServerText = aFields.size() > 2 ? aFields.at(2) : QString();
    // A token mismatch takes precedence over the server's text. With a matching token, status "5"
    // and third field "Locked", the line shows "Locked"; with fewer than three fields it is empty.
    if (Mode() != Constants::SecondLevelAuth_ChangePwd && !bTokenPassed)
        setErrorText(QStringLiteral("Invalid user session"));
    else
        setErrorText(sServerText);
}

// Leaves the error line alone and keeps the typed tokens, so the user can submit again.
void SecondLevelAuthGCB::failCallbackAuthStatus()
{
    setBusy(false);
}
