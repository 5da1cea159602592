#pragma once

#include <QHash>
#include <QPair>
#include <QPointer>
#include <QQuickItem>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <optional>
#include <memory>

#include "common/EventTarget.h"
#include "bl/trading/IOrder.h"
#include "common/ResponseListener.h"
#include "ui/components/BaseViewCB.h"
#include "ui/components/DropdownCB.h"
#include "ui/trading/MarketWatchFeed.h"
#include "ui/trading/MarketWatchWebRequests.h"
#include "ui/trading/PaneScreens.h"
#include "ui/trading/ProfileEdits.h"
#include "ui/trading/WatchListRows.h"

class ChartScripGCB;
class CustomEvent;
class PopupCB;
class Profile;
class Scrip;
class ShellTimer;
class SocketLinkRecovery;
class TavixCB;
class User;

// The main screen of a session, pushed once when the login is complete; it holds the session
// until logout. A pager of six panes, one screen wide each, hosts every other screen of the
// session: 0 the watch list, 1 the order and trade books, 2 nothing, 3 a detail screen, 4 the
// reports menu, 5 a report. The view stack activates it when it is pushed and when the
// application returns to the foreground; a later activation first proves with one web-server
// request that the session is still good and, in streaming mode, logs the sockets in again.
class MarketWatchCB : public BaseViewCB, public ResponseListener
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int iPaneIndex READ paneIndex NOTIFY paneChanged)
    // The pager's horizontal scroll position: the pane times the application's screen width.
    Q_PROPERTY(double nPagerPosition READ pagerPosition NOTIFY paneChanged)
    Q_PROPERTY(QString viewState READ viewState NOTIFY viewStateChanged)
    Q_PROPERTY(bool btnRefreshVisible READ btnRefreshVisible NOTIFY refreshChanged)
    Q_PROPERTY(bool bBusyRefreshMarketWatch READ busyRefresh NOTIFY refreshChanged)
    Q_PROPERTY(bool bChartsVisible READ chartsVisible NOTIFY viewStateChanged)
    Q_PROPERTY(bool actionBarShown READ actionBarShown NOTIFY viewStateChanged)
    Q_PROPERTY(bool bConfirmerOpen READ confirmerOpen NOTIFY confirmerChanged)
    Q_PROPERTY(QString sNoProfile READ noProfileText NOTIFY noProfileChanged)
    Q_PROPERTY(QString lblPlaceHolderGroupHeading READ placeHolderHeading NOTIFY headingsChanged)
    Q_PROPERTY(QString lblReportsHeadding READ reportsHeading NOTIFY headingsChanged)
    Q_PROPERTY(bool ddlMessagesVisible READ messagesListVisible NOTIFY messagesChanged)
    Q_PROPERTY(QStringList aMsgTypes READ messageTypes NOTIFY messagesChanged)
    Q_PROPERTY(QString ddlMessagesText READ messagesText NOTIFY messagesChanged)
    Q_PROPERTY(int ddlMessagesIndex READ messagesIndex NOTIFY messagesChanged)
    Q_PROPERTY(bool bTradeBookShown READ tradeBookShown NOTIFY bookChanged)
    Q_PROPERTY(QString lblTitle READ bookTitle NOTIFY bookChanged)
    Q_PROPERTY(QString btnToggleOrdsLabel READ toggleOrdsLabel NOTIFY bookChanged)
    Q_PROPERTY(QAbstractItemModel *oMWList READ watchListModel CONSTANT)
    // The watch-list feed: the profile selector's items and the rows with their streams.
    Q_PROPERTY(MarketWatchFeed *oFeed READ feed CONSTANT)
    // Containers and controls of the layout that the logic places screens in or focuses.
    Q_PROPERTY(QQuickItem *grpPlaceHolder MEMBER grpPlaceHolder NOTIFY containersChanged)
    Q_PROPERTY(QQuickItem *grpReportsGroup MEMBER grpReportsGroup NOTIFY containersChanged)
    Q_PROPERTY(QQuickItem *grpCharts MEMBER grpCharts NOTIFY containersChanged)
    Q_PROPERTY(QQuickItem *lstScrips MEMBER lstScrips NOTIFY containersChanged)
    // The profile selector above the list; the feed fills and reads it.
    Q_PROPERTY(DropdownCB *ddlProfile READ profileSelector WRITE setProfileSelector NOTIFY containersChanged)
    // The order book panel of the book pane, once there is one.
    Q_PROPERTY(QQuickItem *grpOrderBookMain MEMBER grpOrderBookMain NOTIFY containersChanged)
    // The index strip above the pager (an IndexInfoCB); its ticker stops at deactivation and
    // restarts after a re-login (MarketWatchIndexStrip.cpp).
    Q_PROPERTY(QQuickItem *grpIndexInfo READ indexInfoStrip WRITE setIndexInfoStrip NOTIFY containersChanged)

public:
    QQuickItem *indexInfoStrip() const { return grpIndexInfo; }
    void setIndexInfoStrip(QQuickItem *strip);

    // The panes of the pager.
    enum Pane { WatchListPane = 0, BookPane = 1, ProfilesPane = 2, DetailPane = 3, ReportsMenuPane = 4, ReportPane = 5 };
    Q_ENUM(Pane)

    static inline const QString StateMarketWatch = QStringLiteral("MarketWatch");
    static inline const QString StateOrderBook = QStringLiteral("OrderBook");
    static inline const QString StateProfiles = QStringLiteral("Profiles");
    static inline const QString StateReports = QStringLiteral("Reports");
    static inline const QString StateCharts = QStringLiteral("Charts");

    static constexpr int ReconnectCheckMs = 15000;
    static constexpr int ProbeRetryMs = 2000;

    explicit MarketWatchCB(QQuickItem *parent = nullptr);
    ~MarketWatchCB() override;

    int paneIndex() const { return m_iPane; }
    double pagerPosition() const;
    QString viewState() const { return m_sState; }
    bool btnRefreshVisible() const { return oFeed.isRefreshVisible(); }
    bool busyRefresh() const { return oFeed.isBusyRefresh(); }
    bool chartsVisible() const { return m_bChartsVisible; }
    bool actionBarShown() const { return !m_bChartsVisible; }
    bool confirmerOpen() const { return bConfirmerOpen; }
    QString noProfileText() const { return sNoProfile; }
    QString placeHolderHeading() const { return m_sPlaceHolderHeading; }
    QString reportsHeading() const { return m_sReportsHeading; }
    bool messagesListVisible() const { return m_bMessagesVisible; }
    QStringList messageTypes() const { return aMsgTypes; }
    QString messagesText() const { return m_sMessagesText; }
    int messagesIndex() const { return int(qMax<qsizetype>(0, aMsgTypes.indexOf(m_sMessagesText))); }
    bool tradeBookShown() const { return m_bTradeBookShown; }
    QString bookTitle() const;
    QString toggleOrdsLabel() const;
    WatchListRows *watchList() { return oFeed.rows(); }
    QAbstractItemModel *watchListModel() { return oFeed.rows(); }
    MarketWatchFeed *feed() { return &oFeed; }
    DropdownCB *profileSelector() const { return m_ddlProfile; }
    void setProfileSelector(DropdownCB *oSelector);
    // The instrument chart of the Charts state; none outside it.
    ChartScripGCB *getChart() const;

    // Where the screens of the panes come from; the module's QML files unless a test says else.
    void setScreenFactory(PaneScreens::Factory factory) { m_screens.setFactory(std::move(factory)); }
    // The resume probe's and the Help entry's web-server requests.
    MarketWatchWebRequests &webRequests() { return m_requests; }

    // --- Main menu (the view base's hooks).
    Q_INVOKABLE void menuButton_clickHandler(const QVariant &event = {}) override;
    Q_INVOKABLE void toggleMenu();
    Q_INVOKABLE void btnMarketWatch_clickHandler(const QVariant &event = {});
    Q_INVOKABLE void btnOrderBook_clickHandler(const QVariant &event = {});
    Q_INVOKABLE void btnReports_clickHandler(const QVariant &event = {});
    Q_INVOKABLE void btnAbout_clickHandler(const QVariant &event = {});
    Q_INVOKABLE void btnLinks_clickHandler(const QVariant &event = {});
    Q_INVOKABLE void btnPG_clickHandler(const QVariant &event = {});
    Q_INVOKABLE void btnMyAccounts_clickHandler(const QVariant &event = {});
    Q_INVOKABLE void btnDP_clickHandler(const QVariant &event = {});
    Q_INVOKABLE void btnMembershipDetails_clickHandler(const QVariant &event = {});
    Q_INVOKABLE void btnUserSettings_clickHandler(const QVariant &event = {});
    Q_INVOKABLE void btnHelp_clickHandler(const QVariant &event = {});
    Q_INVOKABLE void btnLogout_clickHandler(const QVariant &event = {});

    // --- Reports menu and report pane.
    Q_INVOKABLE void btnMarketStatus_clickHandler(const QVariant &event = {});
    Q_INVOKABLE void btnMessages_clickHandler(const QVariant &event = {});
    Q_INVOKABLE void btnNetPosition_clickHandler(const QVariant &event = {});
    Q_INVOKABLE void btnFundsView_clickHandler(const QVariant &event = {});
    Q_INVOKABLE void btnStockView_clickHandler(const QVariant &event = {});
    Q_INVOKABLE void btnSecurityInfo_clickHandler(const QVariant &event = {});
    Q_INVOKABLE void btnFairValue_clickHandler(const QVariant &event = {});
    Q_INVOKABLE void btnOptionCalculator_clickHandler(const QVariant &event = {});
    Q_INVOKABLE void btnHoldings_clickHandler(const QVariant &event = {});
    Q_INVOKABLE void btnExchangeMaster_clickHandler(const QVariant &event = {});
    Q_INVOKABLE void btnPurchasePower_clickHandler(const QVariant &event = {});
    Q_INVOKABLE void btnNews_clickHandler(const QVariant &event = {});
    Q_INVOKABLE void btnReportsBack_clickHandler(const QVariant &event = {});
    Q_INVOKABLE void ddlMessages_changeHandler(const QString &sText);
    void removeReportGroup();
    void poppulateMessagesDDL();
    // The message list screen shown by the drop-down: "Order Messages", "Broker Messages" or
    // "Exchange Messages"; empty while the messages report is not open.
    QString shownMessageList() const;

    // --- Book pane: the layout plays the flip and then swaps the books.
    Q_INVOKABLE void toggleShownBook();

    // --- Books pane and trade history (MarketWatchBooks.cpp).
    Q_INVOKABLE void btnTradeHistory_clickHandler(const QVariant &event = {});
    // The menu entry's order book download, through the order book panel when there is one.
    void sendOrderBookDownload();

    // --- Lite-mode refresh.
    Q_INVOKABLE void btnRefresh_clickHandler(const QVariant &event = {});
    Q_INVOKABLE void refresh();

    // --- Charts.
    void btnCharts_clickHandler(EventBase &event);
    Q_INVOKABLE void btnChartsBack_clickHandler();

    // --- Keys: true when the key was handled here.
    bool handleKeyDown(int iKey);
    bool handleKeyUp(int iKey);
    void focusChangeHandler();

    // --- Activation, resume and reconnection.
    void onActivateComplete(bool bByActivationEvent = true);
    void onDeActivateComplete();
    void viewActivate() override;
    void onActivateCallToWebSite();
    void successOnActivateWebsiteHttpCall(const QString &sReply);
    void failBack();
    void onActivationWebsiteResponseTimerEnd();
    void reconnectTimer();
    void reConnect();
    void networkNotFoundMW(EventBase &event);
    void networkAvailableMW(EventBase &event);
    void socketDisconnect();
    Q_INVOKABLE void confrimSuccessCallback();
    Q_INVOKABLE void confrimFailCallback();
    void confrimRetryCallback();
    void confrimCloseCallback();
    void processMessage(const QString &sMessage) override;

    // State the tests and the layout read.
    bool isReconnectStarted() const { return bReconnectStarted; }
    bool isResumeConnected() const { return bConnected; }
    bool isReconnectCheckArmed() const;
    bool isProbeTimerRunning() const;
    QString detailScreenName() const;
    QStringList reportScreenNames() const;
    QString chartScreenName() const;
    bool isListeningForModifyOrder() const { return m_modifyOrder.isValid(); }
    QString shownProfileId() const { return oFeed.selectedProfileId(); }
    // The profile selector's change: the selected profile's rows and stream.
    Q_INVOKABLE void ddlProfile_changeHandler();

    // --- Order entry in the detail pane (MarketWatchOrderEntry.cpp).
    void btnOrderEntry_clickHandler(CustomEvent &event);
    void changeScripOrderEntry(CustomEvent &event);
    void onAddScripOrderEntry(CustomEvent &event);
    void modifyOrder(CustomEvent &event);
    void newOrderSubmitHandler(CustomEvent &event);
    // The side an order gets when `sAsked` ("BUY" or "SELL") is asked: the auction instruments
    // of MCX and NSEL derivatives have a fixed side.
    static QString orderSide(int iMarketSegmentId, int iInstrumentId, const QString &sAsked);
    // Whether the user may trade ADX or DFM cash, and DGCX or GBOT.
    bool ifADXDFM() const;
    bool ifDGCXGBOT() const;
    bool isListeningOnOrderEntry() const { return m_orderSubmitted.isValid(); }
    bool isListeningForChangeScrip() const { return m_changeScrip.isValid(); }
    PopupCB *symbolLookupPopup() const;

signals:
    void paneChanged();
    void viewStateChanged();
    void refreshChanged();
    void confirmerChanged();
    void noProfileChanged();
    void headingsChanged();
    void messagesChanged();
    void bookChanged();
    void containersChanged();
    // A call into a stream that has no owner on this screen yet, by its operation name: the
    // index strip's "stopBroadcast" and "restartBroadcast".
    void feedRequested(const QString &sOperation);

protected:
    void componentComplete() override;
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;

    // --- Watch-list editing: choosing, creating and editing profiles, the header lookup's direct
    // add, and the saves. Bodies in MarketWatchEditing.cpp.
    Q_PROPERTY(bool bProfileEditMode READ isProfileEditMode NOTIFY editModeChanged)
    Q_PROPERTY(bool bScripDeleteMode READ isScripDeleteMode NOTIFY editModeChanged)
    Q_PROPERTY(bool bScripReOrderMode READ isScripReOrderMode NOTIFY editModeChanged)

public:
    static inline const QString MsgPleaseWait = QStringLiteral("Please Wait");
    static inline const QString MsgDefaultAdd = QStringLiteral("Default profile selected, kindly save before adding scrips.");
    static inline const QString MsgDefaultDelete =
        QStringLiteral("Default profile selected, kindly save before deleting scrips.");
    static inline const QString MsgDefaultReorder =
        QStringLiteral("Default profile selected, kindly save before reordering scrips.");
    static inline const QString MsgScripExists = QStringLiteral("Scrip already exists in profile.");
    static inline const QString MsgMaxScrips = QStringLiteral("Max. no of scrips per profile reached : ");
    static inline const QString MsgOneScripNeeded = QStringLiteral("Profile must contain atleast one Scrip.");
    static inline const QString MsgAddScrip = QStringLiteral("Add at least one scrip to create a new Profile");
    static inline const QString MsgSystemName = QStringLiteral("Profile name cannot be same as system defined profile.");
    static inline const QString MsgProfileExists = QStringLiteral("Profile already exists.");
    static inline const QString MsgSaveFailed = QStringLiteral("Failed to save Profile.");
    static inline const QString MsgScripAdded = QStringLiteral("Scrip added successfully.");
    static inline const QString MsgScripSaved = QStringLiteral("Scrip saved successfully.");
    static inline const QString MsgSaveChanges = QStringLiteral("Save Changes ?");
    static inline const QString MsgCancelChanges = QStringLiteral("Cancel without saving ?");

    // Whether a profile is being edited; the feed then takes no touchline messages.
    bool isProfileEditMode() const { return bProfileEditMode; }
    bool isScripDeleteMode() const { return bScripDeleteMode; }
    bool isScripReOrderMode() const { return bScripReOrderMode; }
    Q_INVOKABLE void btnProfileManagement();
    void createNewProfile(CustomEvent &event);
    Q_INVOKABLE void editProfile();
    Q_INVOKABLE void btnAddScrip_clickHandler();
    void onAddScripMarketWatch(CustomEvent &event);
    Q_INVOKABLE void DeleteScripToggle();
    Q_INVOKABLE void ReorderScripToggle();
    void deleteScrip(CustomEvent &event);
    // The drop of a dragged edit row: the row at `iFrom` goes to `iTo`.
    Q_INVOKABLE void moveScrip(int iFrom, int iTo);
    Q_INVOKABLE void UpdateChangesToProfile();
    Q_INVOKABLE void canceSaveProfileChanges();
    Q_INVOKABLE void btnMarketLookup_clickHandler();
    void onAddScripMarketWLookup(CustomEvent &event);

    // One save on its way: a copy is sent, so the stored profile changes only when the reply
    // says it was saved.
    struct ProfileSave
    {
        std::shared_ptr<Profile> oSent;
        std::shared_ptr<Profile> oStored;    // the user's profile; none for a new one
        std::shared_ptr<Profile> oUnsaved;   // a new profile as it was before the send
        bool bFromEditMode = false;
        int iSequence = 0;                   // the order of sending
    };
    void successCallbackUpdateProfile(const ProfileSave &save, const QString &sReply);
    void failCallbackUpdateProfile(const ProfileSave &save);

    // The save request (-15); the profile record's own sender unless a test says else.
    using ProfileUpdateRequest = ProfileEdits::UpdateRequest;
    void setProfileUpdateRequest(ProfileUpdateRequest request) { m_updateProfileRequest = std::move(request); }
    // The profile made in the management popup and not yet saved; none outside that time.
    const std::shared_ptr<Profile> &unsavedProfile() const { return newProfile; }

signals:
    void editModeChanged();

private:
    std::shared_ptr<Profile> selectedProfile() const;
    QString selectedProfileLabel() const;
    void setEditTools(bool bEdit, bool bDelete, bool bReorder);
    void enterEditMode(bool bNewStartsEmpty);
    void leaveEditMode();
    void listenForScripDelete(bool bListen);
    // The one symbol lookup of the screen, for editing and for order entry alike.
    void openScripLookup(int iActivity, int iMode, int iSide, int iProfileId, bool bOrderEntryVisible,
                         void (MarketWatchCB::*handler)(CustomEvent &));
    void stopListeningOnScripLookup();
    void closeScripLookup();
    void showInformation(const QString &sMessage);
    void saveEditedProfile(const QString &sNewName);
    void sendProfileSave(ProfileSave save);
    void settlePendingAdd(const ProfileSave &save);
    void raiseProfileUpdate(const QString &sProfileId);
    // The stored instruments of the profile being edited, as the edits began from them; a
    // profile update while editing adds to the edit rows what the stored list gained since.
    void rememberEditBase();
    void takeInProfileUpdate(const QString &sProfileId);

    bool bProfileEditMode = false;
    bool bScripDeleteMode = false;
    bool bScripReOrderMode = false;
    std::shared_ptr<Profile> newProfile;
    EventListenerToken m_newProfileListener;
    EventListenerToken m_scripDeleteListener;
    EventListenerToken m_lookupListener;
    ProfileUpdateRequest m_updateProfileRequest;
    // Per profile id: the instruments that the direct adds on their way carry, and how many
    // are on their way; a next add builds on that list.
    struct PendingAdds
    {
        QList<std::shared_ptr<Scrip>> aScrips;
        int iInFlight = 0;
    };
    QHash<QString, PendingAdds> m_pendingAdds;
    // Per profile id, the latest save whose instruments the stored profile took: an older reply
    // coming late does not undo a newer one.
    QHash<QString, int> m_appliedSaves;
    int m_iSaveSequence = 0;
    QSet<QPair<int, int>> m_editBase;  // segment id and token
    // --- End of watch-list editing.

private:
    // --- Navigation helpers.
    void setPane(int iPane);
    void setState(const QString &sState);
    void setRefreshVisible(bool bVisible);
    void showRefreshUnlessBusy();
    void afterMenuClosed(void (MarketWatchCB::*display)());
    void MarketWatchDisplay();
    void OrderBookDisplay();
    void ReportsDisplay();
    void AboutDisplay();
    void LinksDisplay();
    void PGDisplay();
    void MyAccountsDisplay();
    void DPDisplay();
    void MembershipDisplay();
    void UserSettingsDisplay();
    void HelpFileDisplay();
    void successHelpURL(const QString &sReply);
    void failHelpURL();
    void showDetailScreen(const QString &sScreen, const QString &sHeading, const QString &sFailure);
    void dropDetailScreen();
    void stopListeningForModifyOrder();
    void listenForModifyOrder();
    void showReport(const QString &sScreen, const QString &sHeading, bool bKeep);
    void showMessagesList(const QString &sShown);
    void openLogoutConfirmation();
    void refreshtimerHandler();
    void closeMenuIfOpen();
    void onFocusChange(EventBase &event);

    // --- Activation helpers.
    User *sessionUser() const;
    bool isStreaming() const;
    void removeNetworkHandlers();
    void listenForNetworkLost();
    void listenForNetworkAvailable();
    void stopProbeTimer();
    void probeAnswered();
    void probeGivenUp();
    void handleSocketLogin(const QString &sMessage);
    void removeListeners();

    // --- Watch-list feed.
    void loadProfileList(const QString &sProfileId, bool bSelect);
    void loadProfile();
    void sendTouchLineStartRequest();
    void runActivationStep();
    // The feed's rowViewsClosing: item menus and panels close without their events.
    void closeRowViews();

    // --- Order and trade books (the application's book manager; the panels when present).
    void downloadBooks();
    void deactivateOrderBookPanel();
    void reactivateOrderBookPanel();

    TavixCB *application() const;

    // --- Order entry helpers (MarketWatchOrderEntry.cpp).
    void listenForNewOrder(bool bListen);
    OrderPtr createCheckedOrder(QObject *oScripObject);
    // The order entry screen with the order, a square-off's quantity and a price hint in the detail pane.
    void openOrderEntry(const OrderPtr &oOrder, const QString &sHeading, const std::optional<QString> &sQuantity,
                        const std::optional<QString> &sPriceHint, bool bChangeScrip);
    void stopListeningOnOrderEntry();
    EventListenerToken m_newOrder;
    EventListenerToken m_orderSubmitted;
    EventListenerToken m_changeScrip;
    // The last symbol lookup this screen opened.
    QPointer<PopupCB> oSymbolLookupPopup;

    PaneScreens m_screens;
    MarketWatchWebRequests m_requests;
    MarketWatchFeed oFeed;

    int m_iPane = WatchListPane;
    QString m_sState = StateMarketWatch;
    bool m_bChartsVisible = false;
    QString m_sPlaceHolderHeading;
    QString m_sReportsHeading;
    bool m_bMessagesVisible = false;
    QStringList aMsgTypes;
    QString m_sMessagesText;
    bool m_bTradeBookShown = false;

    QPointer<QQuickItem> grpPlaceHolder;
    QPointer<QQuickItem> grpReportsGroup;
    QPointer<QQuickItem> grpCharts;
    QPointer<QQuickItem> lstScrips;
    QPointer<DropdownCB> m_ddlProfile;
    QPointer<QQuickItem> grpOrderBookMain;
    QPointer<QQuickItem> grpIndexInfo;
    QMetaObject::Connection m_indexStripFeed;
    QPointer<QQuickItem> grpDetailScreen;
    QPointer<QQuickItem> grpReportDetails;
    QList<QPointer<QQuickItem>> aReportScreens;
    QPointer<QQuickItem> grpOrdMsg;
    QPointer<QQuickItem> grpBrokerMsg;
    QPointer<QQuickItem> grpExchangeMsg;
    QPointer<QQuickItem> grpChartScreen;

    QMetaObject::Connection m_menuClosed;
    EventListenerToken m_modifyOrder;

    // Activation state.
    bool bLoggedIntoMarketWatch = true;
    bool bReconnectStarted = false;
    int iAttempts = 0;
    bool bHttpFailed = true;
    bool bConnected = false;
    bool bConfirmerOpen = false;
    bool bKeysListening = false;
    QString sNoProfile = QStringLiteral("Loading");
    QPointer<ShellTimer> reConnectTimer;
    QPointer<ShellTimer> tHTTPcallTimer;
    QPointer<ShellTimer> refreshTimer;

    // --- A lost trading link in streaming mode and its recovery (MarketWatchLinkRecovery.cpp).
    // While the link is not live the watch list says so: a header line and greyed prices.
    Q_PROPERTY(bool bLinkLive READ isLinkLive NOTIFY linkStateChanged)
    Q_PROPERTY(QString sLinkStatus READ linkStatusText NOTIFY linkStateChanged)

public:
    static inline const QString MsgReconnecting = QStringLiteral("Reconnecting\u2026");
    static inline const QString MsgConnectionBroken = QStringLiteral("Connection broken. Kindly re-login");
    // From the loss of the link until the first quote after the sockets have logged in again.
    bool isLinkLive() const;
    // MsgReconnecting while the link is not live, else empty.
    QString linkStatusText() const;
    // A recovery is waiting for or running a re-login attempt.
    bool isLinkRecovering() const;
    // Re-login attempts begun in the current or last recovery.
    int linkRecoveryAttempts() const;

signals:
    void linkStateChanged();

private:
    // Activation: the communicator's signs of a lost link come here; a later activation (resume,
    // the network's return) logs the sockets in its own way, so a recovery under way ends.
    void watchTradingLink(bool bLaterActivation);
    // Deactivation: no more signs, no more attempts.
    void unwatchTradingLink();
    void tradingLinkLost();
    // The network path takes over: on its loss no recovery runs until it is back.
    void networkTakesOverTradingLink(bool bNetworkLost);
    // The socket logins of any re-login are done.
    void tradingLinkReloggedIn();
    void takeTradingLinkDown();
    void attemptTradingRelogin();
    void tradingLinkBroken();
    SocketLinkRecovery &linkRecovery();

    QPointer<SocketLinkRecovery> m_linkRecovery;
    bool bNetworkLost = false;
};
