/*
 * Lets the user enter a broker's address and code, fetches that broker's settings and moves on to
 * the login view. On completion the screen loads the stored broker and starts listening for
 * network changes. An update copies the trimmed inputs into the request fields, checks them and
 * starts a download whose callbacks come back to onSettingsReply or onSettingsFailure. A refused
 * code is tried once more with the tablet application code. The global broker address and code
 * change only along with a reply that could be applied. The two network listeners take turns, each
 * handler removing its own and restoring the other.
 */
#include "ui/setting/RegisterSettingCB.h"

#include <algorithm>
#include <exception>

#include "app/TavixCB.h"
#include "ui/components/AlertsCB.h"
#include "common/Constants.h"
#include "common/EditionTable.h"
#include "common/InputChecks.h"
#include "common/LocalStore.h"
#include "bl/Registration.h"
#include "common/MissingText.h"
#include "common/TraceCategories.h"
#include "common/Utilities.h"
#include "communication/NetworkMonitor.h"
#include "app/ApplicationServices.h"
#include "ui/components/TimerSource.h"
#include "ui/components/ViewStack.h"
#include "common/CustomEvent.h"
#include "common/InitFirst.h"

const QString RegisterSettingCB::BackItem TAVIX_INIT_FIRST = QStringLiteral("back");
const QString RegisterSettingCB::CloseItem TAVIX_INIT_FIRST = QStringLiteral("close");
const QString RegisterSettingCB::LogoItem TAVIX_INIT_FIRST = QStringLiteral("logo");
const QString RegisterSettingCB::EnterHostText TAVIX_INIT_FIRST = QStringLiteral("Enter IP/DNS");
const QString RegisterSettingCB::EnterDirectoryText TAVIX_INIT_FIRST = QStringLiteral("Enter Virtual Directory (optional)");
const QString RegisterSettingCB::EnterCodeText TAVIX_INIT_FIRST = QStringLiteral("Enter Broker Code");

namespace {

using C = Constants;

const QString kClass = QStringLiteral("RegisterSettingCB");
const QString kSettingsPage = QStringLiteral("/BrokerSettings.aspx");
// How long the "Network not available" text stays up before closeIndicator takes it down.
constexpr int kIndicatorCloseMs = 2000;

} // namespace

// Both buttons are listed until createCompleteHandler has worked out the real set; they also
// remain if it fails before that point.
RegisterSettingCB::RegisterSettingCB(QQuickItem *parent) : BaseViewCB(parent), m_actionBarItems{BackItem, CloseItem} {}

RegisterSettingCB::~RegisterSettingCB()
{
    // The listeners' lambdas hold a bare this, so they have to be removed before the object goes.
    stopListeningForNetwork();
}

TavixCB &RegisterSettingCB::application()
{
    TavixCB *app = TavixCB::getInstance();
    // Throwing lets callers use a reference without a check. componentComplete tests for the
    // object itself, because running without one is a normal case there.
    if (!app)
        throw std::logic_error("no application object");
    return *app;
}

void RegisterSettingCB::setTxtBrokerIPOrDNS(const QString &value)
{
    // An unchanged value sends no signal, which keeps a two-way binding with the input field from
    // going round in circles. The other two setters do the same.
    if (value == m_sHostInput)
        return;
    m_sHostInput = value;
    emit inputsChanged();
}

void RegisterSettingCB::setTxtBrokerVDir(const QString &value)
{
    if (value == m_sDirectoryInput)
        return;
    m_sDirectoryInput = value;
    emit inputsChanged();
}

void RegisterSettingCB::setTxtBrokerCode(const QString &value)
{
    if (value == m_sCodeInput)
        return;
    m_sCodeInput = value;
    emit inputsChanged();
}

QString RegisterSettingCB::updateCaption() const
{
    return m_bEditable ? QStringLiteral("Update Settings") : QStringLiteral("Edit Settings");
}

// The reverse of buildBrokerURL. The scheme stays with the host, so an address that was stored
// with one shows it again when edited.
RegisterSettingCB::StoredAddress RegisterSettingCB::splitStoredAddress(const QString &sStoredURL)
{
    // The page name is matched in any letter case. An address without it gives an empty host and
    // an empty directory.
    const qsizetype iPage = sStoredURL.indexOf(kSettingsPage, 0, Qt::CaseInsensitive);
    QString sRest = iPage < 0 ? QString() : sStoredURL.left(iPage);
    QString sScheme;
    if (const qsizetype iSlashes = sRest.indexOf(QStringLiteral("//")); iSlashes >= 0) {
        sScheme = sRest.left(iSlashes + 2);
        sRest = sRest.mid(iSlashes + 2);
    }
    // The scheme was cut off first because its own slashes would be found here. What is left is
    // split at the first slash only: "broker1/a/b" gives host "broker1" and directory "a/b".
    const qsizetype iSlash = sRest.indexOf(u'/');
    if (iSlash < 0)
        return {sScheme + sRest, QString()};
    return {sScheme + sRest.left(iSlash), sRest.mid(iSlash + 1)};
}

bool RegisterSettingCB::isRegisteredBroker(const QString &sStoredURL, const EditionDetails *edition)
{
    // Without an edition, or with an edition that has no fallback page, there is nothing to
    // compare with and any address counts as registered, even an empty one.
    return !edition || edition->sFallbackBrokerUrl.isEmpty() ||
           sStoredURL.compare(edition->sFallbackBrokerUrl, Qt::CaseInsensitive) != 0;
}

QString RegisterSettingCB::buildBrokerURL(const QString &sHost, const QString &sDirectory)
{
    QString sURL = sHost;
    const QString sLowerHost = sHost.toLower();
    // The scheme is looked for in a lower-case copy, so the host keeps the letters as typed. Only
    // the directory is lowered: host "Broker1" with directory "Live" gets the http scheme, then
    // "Broker1/live" and the page name.
    if (!sLowerHost.contains(QStringLiteral("http://")) && !sLowerHost.contains(QStringLiteral("https://")))
        sURL.prepend(QStringLiteral("http://"));
    if (!sDirectory.isEmpty())
        sURL += u'/' + sDirectory.toLower();
    return sURL + kSettingsPage;
}

// ---------------------------------------------------------------- creation and network watch

void RegisterSettingCB::componentComplete()
{
    // The base class finishes its own completion first. The stored values are then loaded before
    // the network watch begins.
    BaseViewCB::componentComplete();
    // Without the application object (a layout looked at on its own) there is nothing to set up.
    if (!TavixCB::getInstance())
        return;
    createCompleteHandler();
    onactivate();
}

void RegisterSettingCB::createCompleteHandler()
{
    try {
        TavixCB &app = application();
        const bool bIOS = app.getDeviceOS() == C::DEVICE_OS_IOS;
        // The order of this list matters, since the branches below drop buttons by position, from
        // the end.
        QStringList items{BackItem, CloseItem};
        if (bIOS)
            items.removeLast();
        const EditionDetails *edition = app.services().edition();
        if (edition && edition->bActionBarLogo)
            items.append(LogoItem);
        const LocalStore setting(C::BROKER_SETTING_RMS);
        if (!setting.isEmpty()) {
            const QString sStoredURL = setting.text(QStringLiteral("sBrokerURL")).value_or(QString());
            // The fallback page leaves all fields and labels empty, yet the store is not empty, so
            // the buttons are still those of a stored broker.
            if (isRegisteredBroker(sStoredURL, edition)) {
                const StoredAddress stored = splitStoredAddress(sStoredURL);
                // Inputs and labels start out equal. Typing later changes only the inputs; the
                // labels go on showing what was stored.
                m_sStoredHost = m_sHostInput = stored.sHost;
                m_sStoredDirectory = m_sDirectoryInput = stored.sDirectory;
                m_sStoredCode = m_sCodeInput = setting.text(QStringLiteral("sBrokerCode")).value_or(QString());
            }
            if (!bIOS && !items.isEmpty())
                items.removeLast();
        } else {
            // With nothing stored there is no earlier view to return to, so the back button goes:
            // reversing puts it last, where it is removed. [back, close] becomes [close], and
            // [back, close, logo] becomes [logo, close].
            std::reverse(items.begin(), items.end());
            if (!items.isEmpty())
                items.removeLast();
        }
        // Members are complete before the signals go out, as bindings read them again at once.
        m_actionBarItems = items;
        emit inputsChanged();
        emit storedChanged();
        emit actionBarItemsChanged();
    } catch (const std::exception &e) {
        Utilities::writeTrace(lcUi(), kClass, QStringLiteral("createCompleteHandler"), QString::fromUtf8(e.what()));
    }
}

void RegisterSettingCB::onactivate()
{
    TavixCB &app = application();
    // Old listeners are dropped first, so activating twice does not leave two of each and run the
    // handlers double.
    stopListeningForNetwork();
    m_networkLost =
        app.addEventListener(CustomEvent::NETWORK_NOT_AVAILABLE, this, [this](EventBase &) { networkNotFound(); });
    m_networkAvailable = app.addEventListener(CustomEvent::NETWORK_AVAILABLE, this, [this](EventBase &) { networkFound(); });
    if (!NetworkMonitor::isAvailable())
        app.displayIndicator(QStringLiteral("Checking for network"));
}

void RegisterSettingCB::onDeactivate()
{
    stopListeningForNetwork();
}

void RegisterSettingCB::stopListeningForNetwork()
{
    // The loop goes over pointers to the members so that the reset reaches the members themselves.
    // Clearing each token makes a second call, such as the one from the destructor after
    // onDeactivate, do nothing.
    for (EventListenerToken *token : {&m_networkLost, &m_networkAvailable}) {
        if (token->isValid())
            EventTarget::removeEventListener(*token);
        *token = EventListenerToken();
    }
}

void RegisterSettingCB::networkNotFound()
{
    TavixCB &app = application();
    app.updateIndicator(QStringLiteral("Network not available"));
    // A timer left from an earlier loss is removed, or it would close the indicator before the new
    // one has run its full time. The QPointer turns null on deletion.
    if (oTimer) {
        oTimer->stop();
        delete oTimer.data();
    }
    oTimer = app.timerSource().createTimer(this);
    connect(oTimer, &ShellTimer::timeout, this, &RegisterSettingCB::closeIndicator);
    oTimer->start(kIndicatorCloseMs, true);
    // After a loss only the return of the network is of interest, so repeated loss events do not
    // restart the message. networkFound swaps the listeners back.
    if (m_networkLost.isValid())
        EventTarget::removeEventListener(m_networkLost);
    m_networkLost = EventListenerToken();
    if (!m_networkAvailable.isValid())
        m_networkAvailable =
            app.addEventListener(CustomEvent::NETWORK_AVAILABLE, this, [this](EventBase &) { networkFound(); });
}

void RegisterSettingCB::networkFound()
{
    TavixCB &app = application();
    // Listening for a loss starts again before the listener for the return is dropped. The
    // validity check avoids a second registration when onactivate has already made one.
    if (!m_networkLost.isValid())
        m_networkLost =
            app.addEventListener(CustomEvent::NETWORK_NOT_AVAILABLE, this, [this](EventBase &) { networkNotFound(); });
    if (m_networkAvailable.isValid())
        EventTarget::removeEventListener(m_networkAvailable);
    m_networkAvailable = EventListenerToken();
    closeIndicator();
}

void RegisterSettingCB::closeIndicator()
{
    // networkFound can come here while the timer is still running; stopping it keeps it from
    // closing an indicator shown later for something else.
    if (oTimer)
        oTimer->stop();
    application().closeIndicator();
}

// ---------------------------------------------------------------- update

void RegisterSettingCB::showFieldMessage(const QString &sMessage, QQuickItem *field)
{
    TavixCB &app = application();
    // The focus callback captures the application object and not this screen, so it does not rely
    // on the screen still being there when the popup is closed.
    app.displayPopup(
        sMessage, AlertsCB::ALERTYPE_INFO, [&app](QObject *component) { app.setFocusToUIComp(component); }, field);
}

void RegisterSettingCB::showCodeMessage(const QString &sMessage, int iType)
{
    TavixCB &app = application();
    // The progress indicator of the running update has to go before the message appears. Messages
    // from the input checks need no such step, since they come before the indicator is shown.
    app.closeIndicator();
    app.displayPopup(
        sMessage, iType, [&app](QObject *component) { app.setFocusToUIComp(component); }, m_codeInput);
}

// Expects trimmed values, as blanks alone would pass for a host. It stops at the first problem, so
// one message appears at a time, with the host before the code. The directory is optional and is
// not checked.
bool RegisterSettingCB::isValidData(const QString &sHost, const QString &sCode)
{
    if (sHost.isEmpty()) {
        showFieldMessage(EnterHostText, m_hostInput);
        return false;
    }
    if (sCode.isEmpty()) {
        showFieldMessage(EnterCodeText, m_codeInput);
        return false;
    }
    if (!InputChecks::IsInteger(MissingText::orEmpty(sCode))) {
        showFieldMessage(QStringLiteral("Broker code contains invalid characters"), m_codeInput);
        return false;
    }
    return true;
}

void RegisterSettingCB::btnUpdate_clickHandler()
{
    // The first press only unlocks the inputs and changes the caption to "Update Settings"; the
    // next one sends them.
    if (!m_bEditable) {
        m_bEditable = true;
        emit editableChanged();
        return;
    }
    // The request works on its own copies, so typing or clearing while the download runs does not
    // change the address and code that are stored on success.
    sBrokerIPOrDNS = m_sHostInput.trimmed();
    sBrokerVDir = m_sDirectoryInput.trimmed();
    sBrokerCode = m_sCodeInput.trimmed();
    if (!isValidData(sBrokerIPOrDNS, sBrokerCode))
        return;
    application().displayIndicator(QStringLiteral("Updating Settings"));
    sBrokerURL = buildBrokerURL(sBrokerIPOrDNS, sBrokerVDir);
    C::IS_INITIAL_REQ = true;
    // The mobile application code is tried first; onSettingsReply repeats the request with the
    // tablet one if the server refuses it.
    download(C::TAVIX_HALVO_MOBILE);
}

void RegisterSettingCB::download(int iAppCode)
{
    // The reply may arrive after the screen has been destroyed. The guarded pointer is null by
    // then and the callback does nothing.
    const QPointer<RegisterSettingCB> self(this);
    Registration::downloadBrokerSetting(
        sBrokerURL, sBrokerCode, iAppCode,
        [self](const QString &sReply) {
            if (self)
                self->onSettingsReply(sReply);
        },
        [self] {
            if (self)
                self->onSettingsFailure();
        });
}

void RegisterSettingCB::onSettingsReply(const QString &sReply)
{
    C::IS_INITIAL_REQ = false;
    TavixCB &app = application();
    bool bStored = false;
    try {
        // Server errors arrive here as the whole reply text, not through the failure callback, so
        // they are sorted out before the reply is split into fields.
        if (sReply == QLatin1StringView("404") || sReply == QLatin1StringView("500")) {
            showCodeMessage(C::MsgServerNotFound, AlertsCB::ALERTYPE_INFO);
            return;
        }
        if (sReply == QString::number(C::C_V_HTTP_CONNECT_EXCEPTION)) {
            app.closeIndicator();
            app.handleHTTPException(C::C_V_HTTP_CONNECT_EXCEPTION);
            return;
        }
        // Splitting gives at least one element even for an empty reply, so at(0) is within range;
        // an empty first field simply does not match E_OK.
        const QStringList aFields = sReply.split(C::C_S_FIELD_DELIMITER);
        if (aFields.at(0) == QString::number(C::E_OK)) {
            app.updateIndicator(QStringLiteral("Downloading broker settings"));
            // The new address and code go with the settings they belong to, or not at all: a
            // reply that cannot be applied leaves the previous broker in place.
            const QString sPreviousURL = C::C_S_BROKER_URL;
            const QString sPreviousCode = C::C_S_BROKER_CODE;
            C::C_S_BROKER_URL = sBrokerURL;
            C::C_S_BROKER_CODE = sBrokerCode;
            try {
                Registration::processRegistrationResponse(aFields);
            } catch (...) {
                // Puts the previous address and code back, then passes the exception on to the
                // outer handler, which traces it and shows the message.
                C::C_S_BROKER_URL = sPreviousURL;
                C::C_S_BROKER_CODE = sPreviousCode;
                throw;
            }
            app.bInitApp = true;
            // From here on the settings are applied, so a later failure must lead to the login
            // view and not to a message that the download failed.
            bStored = true;
            app.bAutoSettingsDownloaded = true;
            app.closeIndicator();
            app.viewStack()->popAll();
            app.viewStack()->pushView(QStringLiteral("Login"));
            return;
        }
        // On a fresh screen the count is 0: the first refusal raises it to 1 and sends the tablet
        // request, and a second refusal ends here with the message.
        if (m_iAttemptCount >= 1) {
            showCodeMessage(QStringLiteral("Invalid broker code"), AlertsCB::ALERTYPE_INFO);
            return;
        }
        ++m_iAttemptCount;
        download(C::TAVIX_HALVO_TABLET);
    } catch (const std::exception &e) {
        Utilities::writeTrace(lcUi(), kClass, QStringLiteral("onSettingsReply"), QString::fromUtf8(e.what()));
        app.closeIndicator();
        // Applying the settings worked and only a later step threw, so the change to the login
        // view is made again from the start.
        if (bStored) {
            app.viewStack()->popAll();
            app.viewStack()->pushView(QStringLiteral("Login"));
            return;
        }
        showCodeMessage(QStringLiteral("Unable to download broker settings."), AlertsCB::ALERTYPE_INFO);
    }
}

// Reached when the download itself fails. It shows the same text as a 404 or 500 reply, but as an
// error instead of an information popup.
void RegisterSettingCB::onSettingsFailure()
{
    C::IS_INITIAL_REQ = false;
    showCodeMessage(C::MsgServerNotFound, AlertsCB::ALERTYPE_ERROR);
}

// ---------------------------------------------------------------- other buttons

void RegisterSettingCB::btnClear_clickHandler()
{
    // Empties the inputs only. The labels, the stored settings and the request fields stay as they
    // are.
    m_sHostInput.clear();
    m_sDirectoryInput.clear();
    m_sCodeInput.clear();
    emit inputsChanged();
}

void RegisterSettingCB::btnBack_clickHandler()
{
    ViewStack *stack = application().viewStack();
    // At the bottom of the stack there is no view to go back to, so the listeners are kept as
    // well.
    if (stack->depth() < 2)
        return;
    onDeactivate();
    // Goes back to the bottom view, not just one step: from a depth of 3 it pops twice. The
    // listeners are removed before that, as this view may be among those popped.
    while (stack->depth() > 1)
        stack->popView();
}

void RegisterSettingCB::btnClose_clickHandler()
{
    application().closeApp();
}
