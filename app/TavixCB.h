#pragma once

#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QString>
#include <QVariant>
#include <QtQml/qqml.h>

#include <functional>
#include <memory>
#include <optional>
#include <utility>

#include "bl/user/AddendumsNoticeObject.h"
#include "common/ApplicationLink.h"
#include "common/EventTarget.h"
#include "common/ResponseListener.h"
#include "ui/components/LinksList.h"

// The generated meta-object code needs the whole types of the pointers it registers.
Q_MOC_INCLUDE(<QQuickItem>)
Q_MOC_INCLUDE("ui/components/ViewStack.h")

class AlertsCB;
class ApplicationServices;
class ConfirmationAlertsCB;
class ForegroundWatch;
class ApplicationUser;
class Communicator;
class LoginReplySections;
class LocalStore;
class Market;
class MessageManager;
class OrderListManager;
class OrderEntryOpener;
class PopupCB;
class PopupManager;
class ProgessIndicatorCB;
class QQmlEngine;
class QQuickItem;
class QJSEngine;
class Scrip;
class ShellTimer;
class TimerSource;
class ViewStack;

// The application object: the process-wide session context that every subsystem reaches
// through getInstance(), the owner of every modal popup and of the view stack, and the listener
// of the log-off reply. Registered by its constructor, before any screen exists.
class TavixCB : public QObject, public ResponseListener, private ApplicationLink
{
    Q_OBJECT
    Q_PROPERTY(int iScreenWidth MEMBER iScreenWidth NOTIFY screenSizeChanged)
    Q_PROPERTY(int iScreenHeight MEMBER iScreenHeight NOTIFY screenSizeChanged)
    Q_PROPERTY(ViewStack *viewStack READ viewStack CONSTANT)
    Q_PROPERTY(int openPopupCount READ openPopupCount NOTIFY openPopupCountChanged)

public:
    explicit TavixCB(QObject *parent = nullptr);
    // The start-up writers and the platform come from `services`, which outlives the object.
    explicit TavixCB(ApplicationServices &services, QObject *parent = nullptr);
    ~TavixCB() override;

    static TavixCB *getInstance();

    // What a message popup and a confirmation call back (AlertsCB::Callback,
    // ConfirmationAlertsCB::Operation), named here so that this header needs no popup's.
    using MessageCallback = std::function<void(QObject *component)>;
    using ConfirmationCallback = std::function<void()>;

    // --- Event target of the network-state, refresh and popup-closed events. Events raised here
    // reach only the application object's own listeners, whatever its QObject parent.
    bool dispatchEvent(EventBase &event);
    template <typename... Args>
    EventListenerToken addEventListener(const QString &type, Args &&...args)
    {
        return EventTarget::addEventListener(this, type, std::forward<Args>(args)...);
    }
    template <typename R, typename E>
    bool removeEventListener(const QString &type, R *receiver, void (R::*method)(E &))
    {
        return EventTarget::removeEventListener(this, type, receiver, method);
    }
    bool removeEventListener(const EventListenerToken &token);
    bool hasEventListener(const QString &type) const;

    // Type of the cancelable event raised on the application object before it quits.
    static const QString EXITING;

    // --- Platform events. The window reports them; creation complete carries the item that
    // holds the views and the popups.
    Q_INVOKABLE void notifyCreationComplete(QQuickItem *applicationArea);
    Q_INVOKABLE void notifyAddedToStage();
    int getDeviceOS() const { return iDeviceOS; }
    void setNewAspectRatio(const QString &sRatio);
    // Height of the action bar that all views share; the view base reports it.
    void setActionBarHeight(int iHeight) { m_iActionBarHeight = iHeight; }
    static const QString ASPECT_RATIO_PORTRAIT;
    static const QString ASPECT_RATIO_LANDSCAPE;

    // The start screen: links, transitions, broker settings and the first view; then the
    // subscription to the log-off reply. Runs once, when the window has been created.
    void displayAppStartScreen();
    // The view the start screen opens, as the stored settings decide it.
    QString firstViewName() const;
    QString firstViewName(const LocalStore &setting) const;

    // --- Log-off reply 109.
    void processMessage(const QString &sMessage) override;

    // --- Session end.
    void ClearData();
    void resetConstants();
    void sessionExpired();
    void sendLogoutRequest();
    void redirectToLoginPage();
    void closeApp();

    // --- Popups. Message, confirmation, order confirmation, time selector, profile name and
    // triggered alerts stack; the busy popup and the forms that can be open once replace the
    // earlier one. Callbacks run after their popup has closed.
    Q_INVOKABLE void popUpCallBack();
    void displayPopup(const QString &sMessage, int iType, MessageCallback callback = {}, QObject *component = nullptr,
                      const QString &sOkCaption = QString());
    void displayPopupScrollable(const QString &sMessage, int iType, MessageCallback callback = {},
                                QObject *component = nullptr);
    void displayConfirmation(const QString &sMessage, ConfirmationCallback onYes = {}, ConfirmationCallback onNo = {},
                             const QString &sYesCaption = QString(), const QString &sNoCaption = QString());
    void displayOrderConfirmation(const QVariant &oOrder, std::function<void()> onYes = {}, std::function<void()> onNo = {});
    void displayTimeSelector(const QString &sHours, const QString &sMinutes, const QString &sSeconds,
                             std::function<void(const QString &)> callback = {});
    Q_INVOKABLE void displayIndicator(const QString &sMessage);
    Q_INVOKABLE void updateIndicator(const QString &sMessage);
    Q_INVOKABLE void closeIndicator();
    PopupCB *displaySymbolLookupPopup(int iActivity, int iMode, int iSide = 0, int iProfileId = -1,
                                      bool bOrderEntryVisible = false);
    void displayProfileNameSelectorPopup(std::function<void(const QString &)> callback);
    PopupCB *displayProfilePopup();
    PopupCB *displaySecondLevelAuthPopup(const QString &sUserId, const QString &sGroupId, int iMode, int iVendorId,
                                         bool bCipherLnkEnabled, int iCipherValidity, const QString &sCipherLoginMessage);
    void ShowAddendumsNotice();
    PopupCB *displayAddendumsNoticePopup();
    PopupCB *displayChangePTNPopup();
    PopupCB *displayChangePWDPopup();
    void displayIndexSelectionList(std::function<void()> closeCallback);
    void ShowTriggeredAlert(const QString &sText);
    void setFocusToUIComp(QObject *component = nullptr);
    void confirmSuccessCallback();
    void confirmFailCallback();
    void closeAllOpenPopup();
    void handleHTTPException(int iCode);

    // --- Links, notices and keep-alive.
    // Refreshes the links list after broker settings were stored; virtual so that tests can see
    // the refresh asked for.
    virtual void downloadLinks();
    void onLinksReply(const QString &sReply);
    void onLinksFailure();
    // Opens a link's address in the system browser, web pages only.
    bool openLink(const QString &sUrl);
    void FetchNoticeDetails();
    void onNoticesReply(const QString &sReply);
    void onNoticesFailure();
    void sendKeepAliveRequest();
    void sendKeepAliveReq();
    void stopKeepAliveTimer();
    bool isKeepAliveRunning() const;

    // --- Infrastructure the popups and views run on.
    ViewStack *viewStack() const { return m_viewStack; }
    PopupManager &popupManager() const { return *m_popups; }
    int openPopupCount() const;
    // Timers of the popups and of keep-alive; tests put a hand-driven clock here.
    void setTimerSource(TimerSource &source) { m_timers = &source; }
    TimerSource &timerSource() const { return *m_timers; }
    ApplicationServices &services() const { return *m_services; }
    // A form written in C++ only, or a stand-in in tests, for a popup kind by its class name.
    void registerPopupForm(const QString &sKind, std::function<PopupCB *()> creator);
    // The popup references, for the callers that read them.
    AlertsCB *lastAlert() const;
    ConfirmationAlertsCB *lastConfirmation() const;
    ProgessIndicatorCB *currentIndicator() const;

    // --- Session context (public fields, read and written by the other parts of the program).
    int dataReceived = 0;
    int iAppMode = 0;
    std::shared_ptr<ApplicationUser> user;
    std::shared_ptr<Communicator> Comm;
    std::shared_ptr<OrderListManager> oOrderList;
    // How the market-watch screen makes, checks and shows a new order; with none it opens nothing.
    std::shared_ptr<OrderEntryOpener> oOrderEntryOpener;
    std::shared_ptr<MessageManager> MessageMgr;
    // The parsers that the watch-list, order-book and market-status parts provide for their
    // sections of the login reply; none until they are in place. Kept for the whole run.
    std::shared_ptr<LoginReplySections> oLoginReplySections;
    // Segment id -> (session key -> status); empty until the first market status arrives.
    std::optional<QHash<QString, QHash<QString, std::shared_ptr<Market>>>> hMarketStatus;
    // The rows the market status screen shows: exchange-instrument name, session name, status.
    QList<QStringList> alMarketStatus;
    // The stage: the window's top item, where the bubbling chains of views, rows and popup forms
    // meet; the market-status change "BL1" and the stage-wide events of the watch list are raised
    // and heard here. The item holding the views when there is no window.
    QPointer<QObject> stage;
    int iScreenWidth = 0;
    int iScreenHeight = 0;
    QString oldAspectRatio = ASPECT_RATIO_PORTRAIT;
    bool bAutoSettingsDownloaded = false;
    bool bInitApp = false;
    int iNoOfAttempts = 0;
    QList<LinkRecord> aLinks;
    std::shared_ptr<Scrip> newsScrip;
    QList<AddendumsNoticeObject> alAddendumsNotice;

signals:
    void creationCompleted();
    void addedToStage();
    void screenSizeChanged();
    void openPopupCountChanged();
    void linksChanged();
    void noticesChanged();
    // Announced on entry of handleHTTPException and sessionExpired, for observers of failures.
    void httpExceptionRaised(int code);
    void sessionExpiryRaised();

protected:
    void creationCompleteHandler();
    void addedToStageHandler();

private:
    void construct();
    void setDeviceOS();

    // --- What the common and network layers reach through ApplicationLink.
    void reportHTTPException(int iCode) override;
    void reportSessionExpiry() override;
    void raiseNetworkEvent(EventBase &event) override;
    int applicationMode() const override;
    std::shared_ptr<Communicator> communicator() const override;
    void setCommunicator(std::shared_ptr<Communicator> oCommunicator) override;

    // The callback of a message popup, or the focus change when the caller gave none.
    MessageCallback orFocusChange(MessageCallback callback);
    void dropSessionObjects();
    void closeCommunicator();
    void sendLinksRequest();
    void sendOneKeepAlive();

    static TavixCB *s_instance;

    ApplicationServices *m_services = nullptr;
    TimerSource *m_timers = nullptr;
    ViewStack *m_viewStack = nullptr;
    ForegroundWatch *m_foreground = nullptr;
    PopupManager *m_popups = nullptr;
    QPointer<QQuickItem> m_applicationArea;
    int iDeviceOS = 0;
    int m_iActionBarHeight = 0;

    QPointer<AlertsCB> alert;
    QPointer<ConfirmationAlertsCB> confirm;
    QPointer<ProgessIndicatorCB> indicator;
    QPointer<ShellTimer> keepAliveThread;
};

// QML reaches the one application object as the singleton `TavixCB`; the engine shares it and
// must not create or delete one of its own.
struct TavixCBForeign
{
    Q_GADGET
    QML_FOREIGN(TavixCB)
    QML_NAMED_ELEMENT(TavixCB)
    QML_SINGLETON
public:
    static TavixCB *create(QQmlEngine *, QJSEngine *);
};
