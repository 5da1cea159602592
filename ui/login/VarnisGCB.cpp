/*
 * Runs the cipher step of a login: it sends the typed cipher through User and turns the delimited
 * reply into a pass, a new matrix text or an error. createCompleteHandler has to run before the
 * buttons are used, because it reads the cooling settings and creates the timer that Regenerate
 * starts. Pressing Regenerate starts the cooling and asks for a new password, while onTick counts
 * the seconds until timerComplete enables the button again. Each request ends in a success or
 * failure callback, which clears the busy state before it does anything else.
 */
#include "ui/login/VarnisGCB.h"

#include <exception>

#include "bl/user/User.h"
#include "common/Constants.h"
#include "common/TraceCategories.h"
#include "common/Utilities.h"
#include "ui/components/TimerSource.h"
#include "common/InitFirst.h"

const QString VarnisGCB::Marker TAVIX_INIT_FIRST = QStringLiteral("* ");

namespace {

const QString kClass = QStringLiteral("VarnisGCB");
constexpr int kTickMs = 1000;

QString twoDigits(int iValue)
{
    return (iValue <= 9 ? QStringLiteral("0") : QString()) + QString::number(iValue);
}

} // namespace

VarnisGCB::VarnisGCB(QQuickItem *parent) : SecondFactorFormCB(parent) {}

void VarnisGCB::setIsCipherLnkEnabled(bool value)
{
    if (value == m_bCipherLnkEnabled)
        return;
    m_bCipherLnkEnabled = value;
    emit IsCipherLnkEnabledChanged();
}

void VarnisGCB::setClipherValidity(int value)
{
    if (value == m_iValidity)
        return;
    m_iValidity = value;
    emit ClipherValidityChanged();
}

void VarnisGCB::setCipherLoginMessage(const QString &value)
{
    if (value == m_sLoginMessage)
        return;
    m_sLoginMessage = value;
    emit CipherLoginMessageChanged();
}

void VarnisGCB::setCipher(const QString &value)
{
    if (value == m_sCipher)
        return;
    m_sCipher = value;
    emit cipherChanged();
}

void VarnisGCB::componentComplete()
{
    SecondFactorFormCB::componentComplete();
    createCompleteHandler();
}

// The link flag alone is not enough: a validity of VARNIS_VAL_SESSION also rules the button out.
bool VarnisGCB::regenerateOffered() const
{
    return m_bCipherLnkEnabled && m_iValidity != Constants::VARNIS_VAL_SESSION;
}

void VarnisGCB::setMatrixText(const QString &sText)
{
    if (sText == m_sMatrix)
        return;
    m_sMatrix = sText;
    emit matrixTextChanged();
}

// Both flags share one signal, so changing them together emits once. A caller that means to change
// one flag passes the current value of the other.
void VarnisGCB::setRegenerate(bool bShown, bool bEnabled)
{
    if (bShown == m_bRegenerate && bEnabled == m_bRegenerateEnabled)
        return;
    m_bRegenerate = bShown;
    m_bRegenerateEnabled = bEnabled;
    emit regenerateChanged();
}

void VarnisGCB::createCompleteHandler()
{
    try {
        nCoolingSeconds = Constants::C_S_CIPHER_REGENERATE_COOLING_PERIOD_SECONDS;
        // A period of no seconds has nothing to count down: it counts as no cooling period.
        m_bCoolingOn = Constants::C_S_CIPHER_REGENERATE_COOLING_PERIOD_STATUS == 1 && nCoolingSeconds > 0;
        // The null check keeps a repeated call from creating a second timer and losing hold of the
        // first.
        if (m_bCoolingOn && !timerRegenerate) {
            m_bCountdownVisible = Constants::C_S_CIPHER_REGENERATE_COOLING_PERIOD_TIMER_VISIBLE == 1;
            timerRegenerate = timerSource().createTimer(this);
            connect(timerRegenerate, &ShellTimer::timeout, this, &VarnisGCB::onTick);
        }
        if (regenerateOffered())
            setRegenerate(true, m_bRegenerateEnabled);
        if (m_sLoginMessage.isEmpty())
            return;
        const QStringList aFields = m_sLoginMessage.split(Constants::C_S_FIELD_DELIMITER);
        // The status in field 0 decides where the text sits: "0" with "3" in field 5 has it in
        // field 1, and "3" with "3" in field 4 has it in field 3. The fields 0, Enter the cipher
        // of grid B4, x, x, x, 3 therefore show the grid text.
        if (fieldIs(aFields, 0, u"0") && fieldIs(aFields, 5, u"3")) {
            setMatrixText(aFields.at(1));
        } else if (fieldIs(aFields, 0, u"3") && fieldIs(aFields, 4, u"3")) {
            setMatrixText(aFields.at(3));
        } else if (aFields.size() == 2) {
            // Two fields are a code and its error text. Code "9" also disables Regenerate, but
            // leaves it visible.
            setErrorText(aFields.at(1));
            if (aFields.at(0) == QLatin1StringView("9") && regenerateOffered())
                setRegenerate(m_bRegenerate, false);
        }
    } catch (const std::exception &e) {
        Utilities::writeTrace(lcUi(), kClass, QStringLiteral("createCompleteHandler"), QString::fromUtf8(e.what()));
    }
}

void VarnisGCB::btnAuthenticate_ClickHandler()
{
    // An error from the previous try must not stay on screen while the new request is pending.
    setErrorText(QString());
    if (validateToken())
        AuthenticateUser();
}

bool VarnisGCB::validateToken()
{
    if (m_sCipher.isEmpty()) {
        setErrorText(Marker + Constants::C_S_CIPHER_BLANK_ERROR_MSG.value());
        return false;
    }
    return true;
}

void VarnisGCB::AuthenticateUser()
{
    const auto onResult = replyWhileOpen(this, &VarnisGCB::successCallbackAuthStatus);
    const auto onFailure = failureWhileOpen(this, &VarnisGCB::failCallbackAuthStatus);
    // The first lambda captures the local callbacks by reference, so it has to run before this
    // method returns.
    sendRequest(
        [&] { User::GetSecondLevelAuthResponse(UserId(), GroupId(), m_sCipher, true, Mode(), onResult, onFailure, link()); },
        Marker + InvalidCharactersText, [this] { failCallbackAuthStatus(); });
}

void VarnisGCB::successCallbackAuthStatus(const QString &sReply)
{
    setBusy(false);
    if (handledAsReplyCode(sReply))
        return;
    const QStringList aFields = sReply.split(Constants::C_S_FIELD_DELIMITER);
    // A pass needs this check as well as "0" in field 1. The result is kept because the error path
    // below asks for it again.
    const bool bTokenPassed = tokenCheckPasses(aFields);
    if (fieldIs(aFields, 1, u"0") && bTokenPassed) {
        passed();
        return;
    }
    if (fieldIs(aFields, 1, u"4")) {
        setErrorText(Marker + QStringLiteral("Max Attempts failed. New 2FA Password sent. Please re-enter."));
    } else {
        // A reply of three fields has its code in field 1 and its text in field 2. The longer
        // form, with "1" in field 1 and "3" in field 4, spreads the text over fields 2 and 3.
        if (aFields.size() == 3) {
            if (aFields.at(1) == QLatin1StringView("9"))
                setRegenerate(m_bRegenerate, false);
            setMatrixText(QString());
            setErrorText(aFields.at(2));
        } else if (fieldIs(aFields, 1, u"1") && fieldIs(aFields, 4, u"3")) {
            setMatrixText(QString());
            setErrorText(aFields.at(2) + aFields.at(3));
        }
        // This comes after the texts above because a failed token check replaces them, except when
        // changing the password. A reply with "4" in field 1 does not get here and keeps its own
        // message.
        if (Mode() != Constants::SecondLevelAuth_ChangePwd && !bTokenPassed)
            setErrorText(QStringLiteral("Invalid user session"));
    }
    // "10" in field 3 hides the button. The enabled flag is passed on unchanged, so a reply
    // neither ends a running cooling period nor undoes the disabling for code "9".
    setRegenerate(!fieldIs(aFields, 3, u"10") && regenerateOffered(), m_bRegenerateEnabled);
}

void VarnisGCB::failCallbackAuthStatus()
{
    setBusy(false);
    setErrorText(Marker + QStringLiteral("Failed to generate chiper"));
}

void VarnisGCB::btnRegenerate_ClickHandler()
{
    setErrorText(QString());
    if (m_bCoolingOn) {
        resetTimer();
        // This must follow resetTimer, which enables the button and hides the countdown.
        setRegenerate(m_bRegenerate, false);
        if (m_bCountdownVisible) {
            m_bTimerVisible = true;
            emit timerChanged();
        }
        if (timerRegenerate)
            timerRegenerate->start(kTickMs, true);
    }
    // The cooling is already running at this point, and a failed request does not stop it.
    const auto onResult = replyWhileOpen(this, &VarnisGCB::successCallbackRegenStatus);
    const auto onFailure = failureWhileOpen(this, &VarnisGCB::failCallbackRegenStatus);
    sendRequest([&] { User::GetRegenerateCipherResponse(UserId(), GroupId(), onResult, onFailure, link()); },
                Marker + InvalidCharactersText, [this] { failCallbackRegenStatus(); });
}

// Status "0" or "3" counts as sent unless field 1 or 2 is present and empty. The fields 0, "", x
// thus take the error path and show the marker alone.
void VarnisGCB::successCallbackRegenStatus(const QString &sReply)
{
    setBusy(false);
    const QStringList aFields = sReply.split(Constants::C_S_FIELD_DELIMITER);
    // A missing field is not an empty one: "0" alone counts as sent.
    const bool bSent =
        (fieldIs(aFields, 0, u"0") || fieldIs(aFields, 0, u"3")) && !fieldIs(aFields, 1, u"") && !fieldIs(aFields, 2, u"");
    if (bSent)
        setMatrixText(QStringLiteral("New 2FA Password sent. Please re-enter."));
    else
        setErrorText(Marker + (aFields.size() > 1 ? aFields.at(1) : QString()));
}

void VarnisGCB::failCallbackRegenStatus()
{
    setBusy(false);
    setErrorText(Marker + QStringLiteral("Failed to regenerate chiper"));
}

void VarnisGCB::btnCancel_ClickHandler()
{
    logout();
    callClose();
}

// Serves both ends of the cooling: a press of Regenerate uses it to load the full period, and
// timerComplete uses it to stop the timer and enable the button.
void VarnisGCB::resetTimer()
{
    m_bTimerVisible = false;
    setRegenerate(m_bRegenerate, true);
    const int s = nCoolingSeconds;
    // Splits the period into units: 3725 seconds become 1, 2 and 5, and 120 seconds become 0, 2
    // and 0.
    if (s > 3599) {
        m_iHours = s / 3600;
        m_iMinutes = (s % 3600) / 60;
        m_iSeconds = s % 60;
    } else if (s > 59) {
        m_iHours = 0;
        m_iMinutes = s / 60;
        m_iSeconds = s % 60;
    } else {
        m_iHours = 0;
        m_iMinutes = 0;
        m_iSeconds = s;
    }
    m_sTimerValue.clear();
    if (timerRegenerate)
        timerRegenerate->stop();
    m_iTicks = 0;
    setTimerValue();
}

void VarnisGCB::setTimerValue()
{
    const QString sSeparator = QStringLiteral(" : ");
    // Leading units that are zero are left out and the hours are not padded: 3725 seconds read "1
    // : 02 : 05", 120 read "02 : 00" and 9 read "09".
    if (m_iHours > 0)
        m_sTimerValue = QString::number(m_iHours) + sSeparator + twoDigits(m_iMinutes) + sSeparator + twoDigits(m_iSeconds);
    else if (m_iMinutes > 0)
        m_sTimerValue = twoDigits(m_iMinutes) + sSeparator + twoDigits(m_iSeconds);
    else
        m_sTimerValue = twoDigits(m_iSeconds);
    emit timerChanged();
}

void VarnisGCB::updateRegenerateTimer()
{
    // Borrows from the next larger unit that is not zero, so 1 : 00 : 00 is followed by 59 : 59.
    // At zero the value stays zero.
    if (m_iSeconds > 0) {
        --m_iSeconds;
    } else if (m_iMinutes > 0) {
        --m_iMinutes;
        m_iSeconds = 59;
    } else if (m_iHours > 0) {
        --m_iHours;
        m_iMinutes = 59;
        m_iSeconds = 59;
    }
    setTimerValue();
}

void VarnisGCB::timerComplete()
{
    resetTimer();
}

void VarnisGCB::onTick()
{
    ++m_iTicks;
    if (m_bCountdownVisible)
        updateRegenerateTimer();
    // The tick count ends the cooling, not the displayed value, so it also works with the
    // countdown hidden. The display is updated first, since afterwards it would take a second off
    // the freshly loaded period.
    if (m_iTicks >= nCoolingSeconds)
        timerComplete();
}
