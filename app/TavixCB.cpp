/*
 * Holds the session state of the running application and carries it from start-up through login to
 * log-off and quit. Construction publishes the object as the single instance and installs the
 * links that other layers call back through; the window then reports its content area, which fixes
 * the screen size, and the start screen pushes the first view. Popups go through one PopupManager
 * and views through one ViewStack. Log-off replies, expiry and HTTP failures arrive as calls here
 * and end in a popup, a return to the Login view, or both. ClearData() is the common teardown, and
 * it renews the subscription to the log-off reply so that the next session is heard too.
 */
#include "app/TavixCB.h"

#include <QScopeGuard>
#include <QQmlEngine>
#include <QQuickWindow>
#include <exception>
#include <type_traits>

#include "app/ApplicationLoginSections.h"
#include "app/ApplicationSessionLink.h"
#include "app/ApplicationTradingSession.h"
#include "bl/user/ApplicationUser.h"
#include "common/Constants.h"
#include "common/DataManager.h"
#include "common/LocalStore.h"
#include "common/SessionUser.h"
#include "common/TraceCategories.h"
#include "common/Utilities.h"
#include "ui/components/AlertsCB.h"
#include "ui/components/AlertsScrollableCB.h"
#include "ui/components/ConfirmationAlertsCB.h"
#include "ui/components/ReportReplyCheck.h"
#include "ui/components/ForegroundWatch.h"
#include "app/ApplicationServices.h"
#include "ui/components/PopupCB.h"
#include "ui/components/PopupForms.h"
#include "ui/components/PopupManager.h"
#include "ui/components/ProgessIndicatorCB.h"
#include "ui/components/StartupSettings.h"
#include "ui/components/TimeSelectorCB.h"
#include "ui/components/ConfirmationOrderCB.h"
#include "ui/components/TimerSource.h"
#include "ui/components/ViewStack.h"
#include "common/CustomEvent.h"
#include "common/InitFirst.h"

const QString TavixCB::EXITING TAVIX_INIT_FIRST = QStringLiteral("exiting");
// Also the initial value of the member oldAspectRatio, so it has to be constructed before a
// TavixCB object is.
const QString TavixCB::ASPECT_RATIO_PORTRAIT TAVIX_INIT_FIRST = QStringLiteral("portrait");
const QString TavixCB::ASPECT_RATIO_LANDSCAPE TAVIX_INIT_FIRST = QStringLiteral("landscape");

// Null before the first construction and again after the destruction of the registered object, so
// callers of getInstance() have to allow for null at both ends of the run.
TavixCB *TavixCB::s_instance = nullptr;

namespace {

const QString kClass = QStringLiteral("TavixCB");

// Messages of failed requests by channel failure code.
const QString kNoNetwork = QStringLiteral("Network connection is not available.");
const QString kStreamingFailed = QStringLiteral("Failed to connect to Streaming mode.");
const QString kUserLoggedOut = QStringLiteral("User successfully logout");

const QString kLinksKey = QStringLiteral("aLinks");

constexpr int kTriggeredAlertTimeout = 5000;
constexpr int kViewCrossFadeMs = 250;

// Runs one step of a sequence that must go on whatever the step does.
template <typename F>
void runStep(const char *sStep, F &&step)
{
    // Nothing thrown by the step leaves this function; it ends as a trace line under sStep. Steps
    // of one sequence share the same sStep, so the trace names the sequence and the exception text
    // has to tell the step.
    try {
        step();
    } catch (const std::exception &e) {
        Utilities::writeTrace(lcApp(), kClass, QString::fromLatin1(sStep), QString::fromUtf8(e.what()));
    } catch (...) {
        Utilities::writeTrace(lcApp(), kClass, QString::fromLatin1(sStep), QStringLiteral("unknown exception"));
    }
}

} // namespace

TavixCB::TavixCB(QObject *parent) : TavixCB(ApplicationServices::platform(), parent) {}

TavixCB::TavixCB(ApplicationServices &services, QObject *parent)
    : QObject(parent), m_services(&services), m_timers(&TimerSource::system()), m_viewStack(new ViewStack(this)),
      m_popups(new PopupManager(this))
{
    // Built in the body because it takes the view stack by reference and so needs m_viewStack to
    // exist already.
    m_foreground = new ForegroundWatch(*m_viewStack, this);
    construct();
}

void TavixCB::construct()
{
    // Forwards the manager's signal as the NOTIFY signal of the openPopupCount property; without
    // it QML bindings on the count would not update.
    connect(m_popups, &PopupManager::countChanged, this, &TavixCB::openPopupCountChanged);
    // The density is read from the services whenever the manager asks, not fixed at construction.
    m_popups->setDensitySource([this] { return m_services->runtimeDPI(); });
    // The kit's own forms without an engine (tests, a window made in C++).
    m_popups->registerForm(QStringLiteral("Alerts"), [] { return new AlertsCB; });
    m_popups->registerForm(QStringLiteral("AlertsScrollable"), [] { return new AlertsScrollableCB; });
    m_popups->registerForm(QStringLiteral("ConfirmationAlerts"), [] { return new ConfirmationAlertsCB; });
    m_popups->registerForm(QStringLiteral("ProgessIndicator"), [] { return new ProgessIndicatorCB; });
    m_popups->registerForm(QStringLiteral("TimeSelector"), [] { return new TimeSelectorCB; });
    m_popups->registerForm(QStringLiteral("ConfirmationOrder"), [] { return new ConfirmationOrderCB; });
    oLoginReplySections = std::make_shared<ApplicationLoginSections>();

    // The vocabulary first: it touches nothing that holds the application object.
    m_services->initialiseConstants();
    // From here getInstance() returns an object that is still being set up: the customization
    // calls below run while iDeviceOS and iAppMode are 0. A second TavixCB would take over the
    // registration from the first.
    s_instance = this;
    ApplicationLink::install(this);
    SessionLink::install(&ApplicationSessionLink::instance());
    TradingSession::install(&ApplicationTradingSession::instance());
    m_services->setCustomizationConstants();
    m_services->setCustomizationImages32();
    m_services->setCustomizationImages48();
    m_services->setCustomizationImages72();
    m_services->setCustomizationImages114();
    // Connected before any later listener, so the screen size is known before the first view.
    connect(this, &TavixCB::creationCompleted, this, &TavixCB::creationCompleteHandler);
    connect(this, &TavixCB::addedToStage, this, &TavixCB::addedToStageHandler);
    m_services->startHttpMonitor();
    setDeviceOS();
    iAppMode = Constants::TAVIX_HALVO_MOBILE;
}

// The timer is stopped first so that no keep-alive is sent while the session is being taken apart.
TavixCB::~TavixCB()
{
    stopKeepAliveTimer();
    SessionUser::setCurrent(nullptr);
    ApplicationLink::uninstall(this);
    // An object that has been superseded must not unregister its successor: if B was built after
    // A, destroying A leaves s_instance and both session links as B set them.
    if (s_instance == this) {
        s_instance = nullptr;
        SessionLink::uninstall(&ApplicationSessionLink::instance());
        TradingSession::uninstall(&ApplicationTradingSession::instance());
    }
}

TavixCB *TavixCB::getInstance()
{
    return s_instance;
}

TavixCB *TavixCBForeign::create(QQmlEngine *, QJSEngine *)
{
    // Returns null to the engine when no application object exists yet. CppOwnership keeps the
    // engine from deleting the object when the engine itself goes away.
    TavixCB *application = TavixCB::getInstance();
    if (application)
        QQmlEngine::setObjectOwnership(application, QQmlEngine::CppOwnership);
    return application;
}

void TavixCB::reportHTTPException(int iCode)
{
    // The link interface is inherited privately, so lower layers reach these overrides only
    // through the installed ApplicationLink. They add nothing to the public methods they forward
    // to.
    handleHTTPException(iCode);
}

void TavixCB::reportSessionExpiry()
{
    sessionExpired();
}

void TavixCB::raiseNetworkEvent(EventBase &event)
{
    dispatchEvent(event);
}

int TavixCB::applicationMode() const
{
    return iAppMode;
}

std::shared_ptr<Communicator> TavixCB::communicator() const
{
    return Comm;
}

void TavixCB::setCommunicator(std::shared_ptr<Communicator> oCommunicator)
{
    Comm = std::move(oCommunicator);
}

bool TavixCB::dispatchEvent(EventBase &event)
{
    // TargetOnly keeps the event from travelling up the QObject parent chain. The result matters
    // to closeApp(), which quits only on true.
    return EventTarget::dispatchEvent(this, event, EventTarget::Reach::TargetOnly);
}

bool TavixCB::removeEventListener(const EventListenerToken &token)
{
    // A token issued for another target is refused with false before EventTarget sees it, so one
    // object cannot remove another's listener here.
    return token.target() == this && EventTarget::removeEventListener(token);
}

bool TavixCB::hasEventListener(const QString &type) const
{
    return EventTarget::hasEventListener(this, type);
}

// ---------------------------------------------------------------- device and screen

void TavixCB::setDeviceOS()
{
    // Only the prefix counts, so any text that begins with "AND" selects Android. With an unknown
    // prefix iDeviceOS keeps its initial 0.
    const QString sVersion = m_services->runtimeVersion();
    if (sVersion.startsWith(QLatin1String("IOS")))
        iDeviceOS = Constants::DEVICE_OS_IOS;
    else if (sVersion.startsWith(QLatin1String("AND")))
        iDeviceOS = Constants::DEVICE_OS_ANDROID;
    else if (sVersion.startsWith(QLatin1String("QNX")))
        iDeviceOS = Constants::DEVICE_OS_QNX;
}

void TavixCB::notifyCreationComplete(QQuickItem *applicationArea)
{
    // The area and the popup layer are set before creationCompleted() is emitted, because the
    // first handler reads m_applicationArea and later listeners may already open views or popups.
    m_applicationArea = applicationArea;
    m_popups->setLayer(applicationArea);
    // The views are (de)activated when the application goes to the background and returns.
    m_foreground->watchApplication();
    m_foreground->watchWindow(applicationArea ? applicationArea->window() : nullptr);
    if (applicationArea)
        stage =
            applicationArea->window() ? static_cast<QObject *>(applicationArea->window()->contentItem()) : applicationArea;
    // creationCompleteHandler() was connected in construct(), so with direct connections it runs
    // before listeners added later and they find the screen size filled in.
    emit creationCompleted();
}

void TavixCB::notifyAddedToStage()
{
    emit addedToStage();
}

void TavixCB::creationCompleteHandler()
{
    // With no area the size stays as it was and no change is announced.
    if (!m_applicationArea)
        return;
    // A window's content area is laid out only once the window shows; the window knows its size.
    const QQuickWindow *window = m_applicationArea->window();
    // One missing dimension is enough to take both from the window: an area of 0 x 640 in a 480 x
    // 800 window gives 480 x 800, never a mix of the two sources. Without a window the area's own
    // values are used, even when they are 0.
    const bool bUnsized = m_applicationArea->width() <= 0 || m_applicationArea->height() <= 0;
    iScreenWidth = bUnsized && window ? window->width() : int(m_applicationArea->width());
    iScreenHeight = bUnsized && window ? window->height() : int(m_applicationArea->height());
    emit screenSizeChanged();
}

void TavixCB::addedToStageHandler()
{
    // oldAspectRatio starts as portrait, so the first call only passes the ratio to the platform
    // and leaves the measured size alone.
    setNewAspectRatio(ASPECT_RATIO_PORTRAIT);
}

void TavixCB::setNewAspectRatio(const QString &sRatio)
{
    // The platform is told even when the ratio is unchanged; only the swap below is skipped, since
    // swapping twice for the same ratio would turn the size round again.
    m_services->setStageAspectRatio(sRatio);
    if (sRatio == oldAspectRatio)
        return;
    // Both values are copied first because each assignment below overwrites one that the other
    // still needs.
    const int iWidth = iScreenWidth;
    const int iHeight = iScreenHeight;
    // The action bar height moves between the dimensions on a turn. With 480 x 800 and a bar of
    // 50, landscape gives height 480 and width 800 + 50 = 850; turning back gives height 850 - 50
    // = 800 and width 480. The round trip is exact only if the bar height is the same both times.
    // Any ratio other than landscape takes the portrait branch.
    if (sRatio == ASPECT_RATIO_LANDSCAPE) {
        iScreenHeight = iWidth;
        iScreenWidth = iHeight + m_iActionBarHeight;
    } else {
        iScreenHeight = iWidth - m_iActionBarHeight;
        iScreenWidth = iHeight;
    }
    oldAspectRatio = sRatio;
    emit screenSizeChanged();
}

// ---------------------------------------------------------------- start screen

void TavixCB::displayAppStartScreen()
{
    // Fenced on its own so that unreadable links cannot keep the settings and the first view from
    // coming up.
    runStep("displayAppStartScreen", [this] {
        const LocalStore links(Constants::LINKS_VALUES_RMS);
        Constants::C_S_DEVICE_TYPE = QStringLiteral("M");
        // A missing list and an empty one differ: nullopt leads to the built-in links, whereas a
        // list stored with no records leaves aLinks empty.
        const std::optional<QList<LocalStore::Record>> stored = links.isEmpty() ? std::nullopt : links.records(kLinksKey);
        aLinks.clear();
        if (stored) {
            for (const LocalStore::Record &record : *stored)
                aLinks.append(LinkRecord::fromVariant(record));
        } else {
            // Nothing stored, or no list under the key: the built-in links.
            aLinks = LinksList::defaults();
        }
        emit linksChanged();
    });
    const LocalStore setting(Constants::BROKER_SETTING_RMS);
    // Set before the push below, so that the first view already uses the cross-fade.
    m_viewStack->setDefaultPushTransition(kViewCrossFadeMs);
    m_viewStack->setDefaultPopTransition(kViewCrossFadeMs);
    // Decided before the settings are applied and outside runStep(), from the same store object
    // that apply() reads.
    const QString sFirstView = firstViewName(setting);
    runStep("displayAppStartScreen", [&] { StartupSettings::apply(m_services->edition(), setting); });
    // The first view comes whatever the settings held.
    m_viewStack->pushView(sFirstView);
    // Brings log-off replies to processMessage(). ClearData() later removes this subscription and
    // makes it again.
    DataManager::subscribe(this, Constants::C_V_MSGCODES_LOGOFFRESPONSE);
}

QString TavixCB::firstViewName() const
{
    // Opens the stored settings itself, for callers that do not hold them already.
    return firstViewName(LocalStore(Constants::BROKER_SETTING_RMS));
}

QString TavixCB::firstViewName(const LocalStore &setting) const
{
    return StartupSettings::firstView(StartupSettings::firstViewCase(m_services->edition(), setting));
}

// ---------------------------------------------------------------- session end

void TavixCB::processMessage(const QString &sMessage)
{
    try {
        // Other popups go first, so the log-off message is not left beneath or on top of a form of
        // the ended session.
        closeAllOpenPopup();
        // Trimmed here too: the field reader keeps a value that holds "=" as it came.
        const QString sServerText =
            Utilities::FindValue(sMessage.split(Constants::C_S_FIELD_DELIMITER), Constants::C_V_TAG_ERRSTRING).trimmed();
        QString sText = kUserLoggedOut;
        // The server's reason is shown only to a streaming user; with no text, no user or another
        // login mode the plain logout wording stays. For a reason "Idle" the message becomes
        // MsgSessionExpired followed by ". Idle", unless the edition has its own wording, in which
        // case the reason is dropped.
        if (!sServerText.isEmpty() && user && user->getLoginMode() == Constants::VAL_MODE_STREAMING) {
            const EditionDetails *edition = EditionTable::currentEdition();
            sText = (edition && edition->bOwnMessageWording)
                        ? QString(Constants::MsgSessionExpired)
                        : Constants::MsgSessionExpired + QStringLiteral(". ") + sServerText;
        }
        // The session is torn down only in the popup's callback, so user and the views stay in
        // place until the message has been closed.
        displayPopup(sText, AlertsCB::ALERTYPE_INFO, [this](QObject *) { redirectToLoginPage(); });
    } catch (...) {
        Utilities::writeTrace(lcApp(), kClass, QStringLiteral("processMessage"), QStringLiteral("failed"));
    }
}

void TavixCB::sessionExpired()
{
    // Raised before the login check, so observers hear of an expiry even when nobody is logged on.
    emit sessionExpiryRaised();
    if (!user || !user->isLogonSuccess())
        return;
    try {
        // This already drops user and brings up Login, so the popup opens over the login view. A
        // further expiry report then stops at the check above instead of stacking a second
        // message.
        sendLogoutRequest();
        closeAllOpenPopup();
        displayPopup(Constants::MsgSessionExpired, AlertsCB::ALERTYPE_INFO, [this](QObject *) { redirectToLoginPage(); });
    } catch (...) {
        Utilities::writeTrace(lcApp(), kClass, QStringLiteral("sessionExpired"), QStringLiteral("failed"));
    }
}

void TavixCB::sendLogoutRequest()
{
    // The request has to go out before the redirect, which releases the user and closes the
    // communicator.
    if (user && user->isLogonSuccess())
        user->sendLogoutRequest();
    redirectToLoginPage();
}

void TavixCB::redirectToLoginPage()
{
    // ClearData() drops these objects again; the repetition is harmless because resetting an empty
    // pointer does nothing.
    dropSessionObjects();
    hMarketStatus.reset();
    ClearData();
    // The stack is emptied before the push, so no view of the old session remains beneath Login to
    // go back to.
    m_viewStack->popAll();
    m_viewStack->pushView(QStringLiteral("Login"));
}

void TavixCB::closeApp()
{
    // The session is gone before the event is raised: listeners of EXITING find no user and no
    // communicator, and when one cancels, the program runs on without a session.
    dropSessionObjects();
    hMarketStatus.reset();
    ClearData();
    EventBase exiting(EXITING, false, true);
    if (dispatchEvent(exiting))
        m_services->quitApplication();
}

void TavixCB::dropSessionObjects()
{
    // This releases only the references held here; an object that is also held elsewhere lives on.
    // The current SessionUser is cleared alongside, so the two never name different users after a
    // drop.
    user.reset();
    SessionUser::setCurrent(nullptr);
    oOrderList.reset();
    MessageMgr.reset();
}

void TavixCB::ClearData()
{
    // Every step runs even when one before it failed, so the bus never stays without the
    // application's own subscription to the log-off reply.
    runStep("ClearData", [this] { DataManager::unsubscribe(this, Constants::C_V_MSGCODES_LOGOFFRESPONSE); });
    // Comes before the communicator is closed, so that no keep-alive falls due on a channel that
    // is being shut down.
    runStep("ClearData", [this] { stopKeepAliveTimer(); });
    runStep("ClearData", [this] { closeCommunicator(); });
    runStep("ClearData", [this] { dropSessionObjects(); });
    runStep("ClearData", [this] { resetConstants(); });
    runStep("ClearData", [] { DataManager::Clear(); });
    // Counterpart of the unsubscribe in the first step, so repeated teardowns do not add up
    // subscriptions. It follows DataManager::Clear() so that clearing the bus cannot undo it.
    DataManager::subscribe(this, Constants::C_V_MSGCODES_LOGOFFRESPONSE);
}

void TavixCB::resetConstants()
{
    // Globals are reset before noticesChanged() is emitted, so listeners that read them on the
    // signal see the cleared state.
    Constants::resetSessionGlobals();
    alAddendumsNotice.clear();
    emit noticesChanged();
}

void TavixCB::closeCommunicator()
{
    if (!Comm)
        return;
    // Dropped even when closing its channels fails.
    const auto drop = qScopeGuard([this] { Comm.reset(); });
    // Comm is still set during this call, so the services can reach the channels through this
    // object. If the call throws, the guard empties Comm while the exception travels on to
    // runStep() in ClearData().
    m_services->closeConnection(*this);
}

// ---------------------------------------------------------------- popups
// Each operation forwards to the opener of its form; the forms of other parts of the program
// open through the popup manager by their kind and initial properties.

namespace {
const PopupPlacement kStacked{true, false};
const PopupPlacement kOnce{false, true};
} // namespace

void TavixCB::registerPopupForm(const QString &sKind, std::function<PopupCB *()> creator)
{
    m_popups->registerForm(sKind, std::move(creator));
}

int TavixCB::openPopupCount() const
{
    // The manager's count is narrowed to int, the type of the QML property.
    return int(m_popups->count());
}

void TavixCB::popUpCallBack()
{
    CustomEvent event(CustomEvent::FOCUS_CHANGE);
    dispatchEvent(event);
}

// The header spells these callback types out instead of including the popup headers. If either
// side changes its signature, the build stops here.
static_assert(std::is_same_v<TavixCB::MessageCallback, AlertsCB::Callback>);
static_assert(std::is_same_v<TavixCB::ConfirmationCallback, ConfirmationAlertsCB::Operation>);

TavixCB::MessageCallback TavixCB::orFocusChange(MessageCallback callback)
{
    // An empty std::function counts as no callback. The replacement raises the focus-change event,
    // so views still learn that the message has closed.
    if (callback)
        return callback;
    return [this](QObject *) { popUpCallBack(); };
}

AlertsCB *TavixCB::lastAlert() const
{
    // The reference is a QPointer and turns null by itself once the popup is destroyed, so callers
    // have to check it.
    return alert;
}

ConfirmationAlertsCB *TavixCB::lastConfirmation() const
{
    return confirm;
}

ProgessIndicatorCB *TavixCB::currentIndicator() const
{
    return indicator;
}

void TavixCB::displayPopup(const QString &sMessage, int iType, MessageCallback callback, QObject *component,
                           const QString &sOkCaption)
{
    // Only the latest message is remembered. When messages stack, the earlier ones stay open but
    // setFocusToUIComp() no longer reaches them.
    alert = AlertsCB::display(*m_popups, sMessage, iType, orFocusChange(std::move(callback)), component, sOkCaption);
}

void TavixCB::displayPopupScrollable(const QString &sMessage, int iType, MessageCallback callback, QObject *component)
{
    // The popup is not stored in alert, so lastAlert() and setFocusToUIComp() do not refer to it.
    AlertsScrollableCB::display(*m_popups, sMessage, iType, orFocusChange(std::move(callback)), component);
}

void TavixCB::displayConfirmation(const QString &sMessage, ConfirmationCallback onYes, ConfirmationCallback onNo,
                                  const QString &sYesCaption, const QString &sNoCaption)
{
    // Unlike messages, empty callbacks are passed on as they are; no focus change is put in their
    // place.
    confirm = ConfirmationAlertsCB::display(*m_popups, sMessage, std::move(onYes), std::move(onNo), sYesCaption, sNoCaption);
}

void TavixCB::displayOrderConfirmation(const QVariant &oOrder, std::function<void()> onYes, std::function<void()> onNo)
{
    // The set-up lambda captures the parameters by reference and moves the callbacks out of them,
    // so it may run only once and only while open() is still on the stack. The other typed open()
    // calls below that move a callback share this rule.
    m_popups->open<OrderConfirmationForm>(
        QStringLiteral("ConfirmationOrder"), {}, kStacked,
        [&](OrderConfirmationForm &form) { form.setMessage(oOrder, std::move(onYes), std::move(onNo)); });
}

void TavixCB::displayTimeSelector(const QString &sHours, const QString &sMinutes, const QString &sSeconds,
                                  std::function<void(const QString &)> callback)
{
    m_popups->open<TimeSelectorForm>(QStringLiteral("TimeSelector"), {}, kStacked, [&](TimeSelectorForm &form) {
        form.setTime(std::move(callback), sHours, sMinutes, sSeconds);
    });
}

void TavixCB::displayIndicator(const QString &sMessage)
{
    // One busy popup at a time: a new request's indicator takes the place of the earlier one.
    closeIndicator();
    indicator = ProgessIndicatorCB::display(*m_popups, *m_timers, sMessage);
}

void TavixCB::updateIndicator(const QString &sMessage)
{
    // The text of an open indicator is not edited: the popup is closed and a new one opened, so a
    // pointer taken from currentIndicator() earlier no longer names the visible one.
    displayIndicator(sMessage);
}

void TavixCB::closeIndicator()
{
    // The remembered indicator goes first, then any that were opened without passing through
    // displayIndicator(). The loop asks for the topmost one afresh each time, so closePopUp() has
    // to take the form off the manager before it returns.
    if (indicator)
        indicator->closePopUp();
    while (ProgessIndicatorCB *other = m_popups->top<ProgessIndicatorCB>())
        other->closePopUp();
}

PopupCB *TavixCB::displaySymbolLookupPopup(int iActivity, int iMode, int iSide, int iProfileId, bool bOrderEntryVisible)
{
    PopupCB *popup = m_popups->open(QStringLiteral("SymbolLookupPopup"),
                                    {{QStringLiteral("iActivity"), iActivity},
                                     {QStringLiteral("iMode"), iMode},
                                     {QStringLiteral("iSide"), iSide},
                                     {QStringLiteral("bOrderEntryVisible"), bOrderEntryVisible},
                                     {QStringLiteral("iProfileId"), iProfileId}},
                                    kOnce);
    // The focus-change event is raised only when a form did open; otherwise the caller gets null
    // and listeners hear nothing.
    if (popup)
        popUpCallBack();
    return popup;
}

void TavixCB::displayProfileNameSelectorPopup(std::function<void(const QString &)> callback)
{
    try {
        // A form that could not be opened, like an exception during opening, is turned into a
        // message popup, so the user sees the reason and the caller gets no error. The callback is
        // then not invoked from here.
        if (!m_popups->open<ProfileNameForm>(QStringLiteral("SetDefaultProfileNamePopup"), {}, kStacked,
                                             [&](ProfileNameForm &form) { form.setCallback(std::move(callback)); }))
            displayPopup(m_popups->lastError(), AlertsCB::ALERTYPE_INFO);
    } catch (const std::exception &e) {
        displayPopup(QString::fromUtf8(e.what()), AlertsCB::ALERTYPE_INFO);
    }
}

PopupCB *TavixCB::displayProfilePopup()
{
    return m_popups->open(QStringLiteral("ProfilePopUp"), {}, kOnce);
}

PopupCB *TavixCB::displaySecondLevelAuthPopup(const QString &sUserId, const QString &sGroupId, int iMode, int iVendorId,
                                              bool bCipherLnkEnabled, int iCipherValidity,
                                              const QString &sCipherLoginMessage)
{
    // The keys are the names under which the form receives its values, the spelling iVenderId
    // included, so a rename has to be made on both sides. bSecondLevelAuthVisible is worked out
    // here: it is false for the vendor C_V_VENDOR_CIPHER and true for every other id.
    return m_popups->open(QStringLiteral("SecondLevelAuthPopup"),
                          {{QStringLiteral("sUserId"), sUserId},
                           {QStringLiteral("sGroupId"), sGroupId},
                           {QStringLiteral("iMode"), iMode},
                           {QStringLiteral("iVenderId"), iVendorId},
                           {QStringLiteral("bCipherLnkEnabled"), bCipherLnkEnabled},
                           {QStringLiteral("iCipherValidity"), iCipherValidity},
                           {QStringLiteral("sCipherLoginMessage"), sCipherLoginMessage},
                           {QStringLiteral("bSecondLevelAuthVisible"), iVendorId != Constants::C_V_VENDOR_CIPHER}},
                          kOnce);
}

void TavixCB::ShowAddendumsNotice()
{
    // The count is set back to 0 when fetching notices fails, which is what keeps an empty notices
    // popup from opening here.
    if (Constants::C_V_USER_NOTICE_COUNT > 0)
        displayAddendumsNoticePopup();
}

PopupCB *TavixCB::displayAddendumsNoticePopup()
{
    PopupCB *popup = m_popups->open(QStringLiteral("AddendumsNoticePopup"), {}, kOnce);
    if (popup)
        popUpCallBack();
    return popup;
}

PopupCB *TavixCB::displayChangePTNPopup()
{
    return m_popups->open(QStringLiteral("ChangePTNPopup"), {}, kOnce);
}

PopupCB *TavixCB::displayChangePWDPopup()
{
    return m_popups->open(QStringLiteral("ChangePWDPopup"), {}, kOnce);
}

void TavixCB::displayIndexSelectionList(std::function<void()> closeCallback)
{
    m_popups->open<IndexSelectionForm>(QStringLiteral("IndexSelectionPopUp"), {}, kOnce, [&](IndexSelectionForm &form) {
        form.setCloseCallBackFunction(std::move(closeCallback));
    });
}

void TavixCB::ShowTriggeredAlert(const QString &sText)
{
    // Runs on the same timer source as keep-alive, so a hand-driven clock controls its timeout as
    // well.
    AlertsCB::displayTriggered(*m_popups, *m_timers, sText, kTriggeredAlertTimeout);
}

void TavixCB::setFocusToUIComp(QObject *component)
{
    // The message is closed before the focus moves, so that closing it cannot take the focus away
    // again. A null component, or one that is not a QQuickItem, just closes the message.
    if (alert && alert->isOpen())
        alert->closePopUp();
    if (auto *item = qobject_cast<QQuickItem *>(component))
        item->forceActiveFocus();
}

void TavixCB::confirmSuccessCallback()
{
    // A confirmation that is already closed or destroyed is passed over, but the focus change is
    // raised in either case.
    if (confirm && confirm->isOpen())
        confirm->closePopUp();
    popUpCallBack();
}

void TavixCB::confirmFailCallback()
{
    confirmSuccessCallback();
}

void TavixCB::closeAllOpenPopup()
{
    m_popups->closeAll();
}

void TavixCB::handleHTTPException(int iCode)
{
    emit httpExceptionRaised(iCode);
    // Done before the code is examined, so even a code that shows no message ends the busy popup
    // of the failed request.
    closeIndicator();
    QString sText;
    switch (iCode) {
    case Constants::C_V_HTTP_CONNECT_EXCEPTION:
        sText = kNoNetwork;
        break;
    case Constants::C_V_SOCKET_CONNECT_EXCEPTION:
        sText = kStreamingFailed;
        break;
    case Constants::C_V_WEBSERVER_EXCEPTION:
        sText = Constants::MsgFailedAtServer;
        break;
    case Constants::C_V_SERVER_NOT_FOUND:
        sText = Constants::MsgServerNotFound;
        break;
    default:
        // Codes without a wording of their own have been announced by the signal and get no popup.
        return;
    }
    displayPopup(sText, AlertsCB::ALERTYPE_ERROR);
}

// ---------------------------------------------------------------- links

void TavixCB::downloadLinks()
{
    // The built-in links stand in at once, so the list is usable while the request is under way;
    // the reply replaces them later.
    aLinks = LinksList::defaults();
    emit linksChanged();
    sendLinksRequest();
}

void TavixCB::sendLinksRequest()
{
    m_services->sendLinksRequest(
        *this, [this](const QString &sReply) { onLinksReply(sReply); }, [this] { onLinksFailure(); });
}

void TavixCB::onLinksReply(const QString &sReply)
{
    // Checked before parsing, so an expired session is reported as such rather than taken for a
    // malformed list. aLinks and the store are left untouched.
    if (const ReportReplyCheck check = ReportReplyCheck::of(sReply); check.fault == ReportReplyCheck::SessionExpired) {
        check.report();
        return;
    }
    const std::optional<QList<LinkRecord>> links = LinksList::parseReply(sReply);
    if (!links) {
        // A failure, a status or a short reply: the built-in links, and the store keeps its list.
        aLinks = LinksList::defaults();
        emit linksChanged();
        return;
    }
    LocalStore store(Constants::LINKS_VALUES_RMS);
    // The old content is removed first, so nothing from the earlier list survives beside the new
    // records.
    store.clear();
    QList<LocalStore::Record> records;
    for (const LinkRecord &link : *links)
        records.append(link.toVariant());
    store.setRecords(kLinksKey, records);
    // A failed commit costs only persistence: the new links are still shown for this run.
    if (!store.commit())
        Utilities::writeTrace(lcApp(), kClass, QStringLiteral("downloadLinks"), QStringLiteral("links not stored"));
    aLinks = *links;
    emit linksChanged();
}

void TavixCB::onLinksFailure()
{
    aLinks = LinksList::defaults();
    emit linksChanged();
}

bool TavixCB::openLink(const QString &sUrl)
{
    if (!LinksList::isBrowsable(sUrl)) {
        // Addresses carry session tokens: never into the trace, refused ones included.
        Utilities::writeDebugTrace(lcApp(), kClass, QStringLiteral("openLink"), QStringLiteral("not a web page"));
        return false;
    }
    // Surrounding blanks are cut off before the address is opened. The result is whatever the
    // platform reports about opening it.
    return m_services->openUrl(QUrl(sUrl.trimmed()));
}

// ---------------------------------------------------------------- notices

void TavixCB::FetchNoticeDetails()
{
    if (!user) {
        Utilities::writeDebugTrace(lcApp(), kClass, QStringLiteral("FetchNoticeDetails"), QStringLiteral("no user"));
        return;
    }
    // The reply may come after the application object has gone (at exit).
    const QPointer<TavixCB> application(this);
    user->getNoticeDetails(
        [application](const QString &sReply) {
            if (application)
                application->onNoticesReply(sReply);
        },
        [application] {
            if (application)
                application->onNoticesFailure();
        });
}

void TavixCB::onNoticesReply(const QString &sReply)
{
    if (const ReportReplyCheck check = ReportReplyCheck::of(sReply); check.isFault()) {
        // A reply code or HTTP status is never a notice; no notices popup is to open for it.
        Constants::C_V_USER_NOTICE_COUNT = 0;
        check.reportedSessionOrServerFault();
        emit noticesChanged();
        return;
    }
    if (sReply.isEmpty())
        return;
    // The views point into sReply and are valid only as long as it is, so they must not be kept
    // beyond this call.
    const QList<QStringView> records = QStringView(sReply).split(Constants::C_S_FIELD_DELIMITER);
    // The smaller number wins: a count of 2 with five records reads the first two, and a count of
    // 5 with three records reads three. Blank records are skipped but still use up a place, so a
    // count of 3 over "a", "" and "b" adds two notices.
    const qsizetype iCount = qMin<qsizetype>(Constants::C_V_USER_NOTICE_COUNT, records.size());
    for (qsizetype i = 0; i < iCount; ++i) {
        if (!records.at(i).isEmpty())
            alAddendumsNotice.append(AddendumsNoticeObject::fromRecord(records.at(i)));
    }
    emit noticesChanged();
}

void TavixCB::onNoticesFailure()
{
    Constants::C_V_USER_NOTICE_COUNT = 0;
    // A notices popup already open learns that none will come.
    emit noticesChanged();
}

// ---------------------------------------------------------------- keep-alive

void TavixCB::sendKeepAliveRequest()
{
    // Keep-alive is for streaming sessions only, and a period of 0 or less switches it off.
    // Returning here does not stop a timer that is already running; stopKeepAliveTimer() does
    // that.
    if (!user || user->getLoginMode() != Constants::VAL_MODE_STREAMING || Constants::KeepAliveTimer <= 0)
        return;
    // The first request goes out at once instead of after a full period.
    sendOneKeepAlive();
    // The old timer is removed before a new one is made, so calling this again restarts the period
    // and never leaves two timers sending.
    if (keepAliveThread) {
        keepAliveThread->stop();
        delete keepAliveThread.data();
    }
    // Created from the source that is current now; a later setTimerSource() affects only the next
    // start.
    keepAliveThread = m_timers->createTimer(this);
    connect(keepAliveThread, &ShellTimer::timeout, this, &TavixCB::sendKeepAliveReq);
    keepAliveThread->start(Constants::KeepAliveTimer, true);
}

void TavixCB::sendKeepAliveReq()
{
    sendOneKeepAlive();
}

// The timer object is kept after stopping; the next sendKeepAliveRequest() deletes it.
void TavixCB::stopKeepAliveTimer()
{
    // Also when the period has since been set to 0: a running timer must not outlive the session.
    if (keepAliveThread)
        keepAliveThread->stop();
}

bool TavixCB::isKeepAliveRunning() const
{
    return keepAliveThread && keepAliveThread->isActive();
}

void TavixCB::sendOneKeepAlive()
{
    // A failure is traced and goes no further, so it neither reaches the timer's signal nor
    // prevents the timer from being set up in sendKeepAliveRequest().
    runStep("sendKeepAliveRequest", [this] { m_services->sendKeepAliveRequest(*this); });
}

// ---------------------------------------------------------------- application class
