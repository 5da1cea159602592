#pragma once

#include <QPointer>
#include <QQuickItem>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include "common/ResponseListener.h"
#include "ui/components/BaseViewCB.h"
#include "ui/components/DropdownCB.h"
#include "ui/components/PaneScreens.h"
#include "ui/watchlist/MarketWatchBooks.h"
#include "ui/watchlist/MarketWatchCharts.h"
#include "ui/watchlist/MarketWatchConnection.h"
#include "ui/watchlist/MarketWatchDetailPane.h"
#include "ui/watchlist/MarketWatchFeed.h"
#include "ui/watchlist/MarketWatchIndexStrip.h"
#include "ui/watchlist/MarketWatchLiteRefresh.h"
#include "ui/watchlist/MarketWatchMenu.h"
#include "ui/watchlist/MarketWatchOrderEntry.h"
#include "ui/watchlist/MarketWatchReports.h"
#include "ui/watchlist/MarketWatchScripLookup.h"
#include "ui/watchlist/MarketWatchWebRequests.h"
#include "ui/watchlist/WatchListEditor.h"

class ChartScripGCB;
class CustomEvent;
class PopupCB;
class TavixCB;
class User;

// The main screen of a session, pushed once when the login is complete; it holds the session
// until logout. A pager of six panes, one screen wide each, hosts every other screen of the
// session: 0 the watch list, 1 the order and trade books, 2 nothing, 3 a detail screen, 4 the
// reports menu, 5 a report. This class does the pager, the view states, the lite-mode refresh
// and the keys; its parts do the rest: the main menu, the detail pane, the charts, the
// connection (activation, resume, reconnection, a lost link), the watch-list editor, the book
// pane, the reports, the index strip, the symbol lookup and the order entry of the detail pane.
// What the layout, the events and the popups reach stays here, forwarding to the part that does it.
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
    Q_PROPERTY(QQuickItem *grpOrderBookMain READ orderBookPanel WRITE setOrderBookPanel NOTIFY containersChanged)
    // The index strip above the pager (an IndexInfoCB).
    Q_PROPERTY(QQuickItem *grpIndexInfo READ indexInfoStrip WRITE setIndexInfoStrip NOTIFY containersChanged)
    Q_PROPERTY(bool bProfileEditMode READ isProfileEditMode NOTIFY editModeChanged)
    Q_PROPERTY(bool bScripDeleteMode READ isScripDeleteMode NOTIFY editModeChanged)
    Q_PROPERTY(bool bScripReOrderMode READ isScripReOrderMode NOTIFY editModeChanged)
    // While the trading link is not live the watch list says so: a header line and greyed prices.
    Q_PROPERTY(bool bLinkLive READ isLinkLive NOTIFY linkStateChanged)
    Q_PROPERTY(QString sLinkStatus READ linkStatusText NOTIFY linkStateChanged)

public:
    // The panes of the pager.
    enum Pane
    {
        WatchListPane = 0,
        BookPane = 1,
        ProfilesPane = 2,
        DetailPane = 3,
        ReportsMenuPane = 4,
        ReportPane = 5
    };
    Q_ENUM(Pane)

    static inline const QString StateMarketWatch = QStringLiteral("MarketWatch");
    static inline const QString StateOrderBook = QStringLiteral("OrderBook");
    static inline const QString StateProfiles = QStringLiteral("Profiles");
    static inline const QString StateReports = QStringLiteral("Reports");
    static inline const QString StateCharts = QStringLiteral("Charts");

    explicit MarketWatchCB(QQuickItem *parent = nullptr);
    ~MarketWatchCB() override;

    int paneIndex() const { return m_iPane; }
    double pagerPosition() const;
    QString viewState() const { return m_sState; }
    bool btnRefreshVisible() const { return oFeed.isRefreshVisible(); }
    bool busyRefresh() const { return oFeed.isBusyRefresh(); }
    bool chartsVisible() const { return m_charts.isVisible(); }
    bool actionBarShown() const { return !m_charts.isVisible(); }
    bool confirmerOpen() const { return m_menu.isConfirmerOpen(); }
    QString noProfileText() const { return sNoProfile; }
    QString placeHolderHeading() const { return m_detailPane.heading(); }
    QString reportsHeading() const { return m_reports.reportsHeading(); }
    bool messagesListVisible() const { return m_reports.messagesListVisible(); }
    QStringList messageTypes() const { return m_reports.messageTypes(); }
    QString messagesText() const { return m_reports.messagesText(); }
    int messagesIndex() const { return m_reports.messagesIndex(); }
    bool tradeBookShown() const { return m_books.isTradeBookShown(); }
    QString bookTitle() const { return m_books.bookTitle(); }
    QString toggleOrdsLabel() const { return m_books.toggleOrdsLabel(); }
    QQuickItem *orderBookPanel() const { return m_books.orderBookPanel(); }
    void setOrderBookPanel(QQuickItem *panel);
    QQuickItem *indexInfoStrip() const { return m_indexStrip.strip(); }
    void setIndexInfoStrip(QQuickItem *strip);
    bool isProfileEditMode() const { return m_editor.isProfileEditMode(); }
    bool isScripDeleteMode() const { return m_editor.isScripDeleteMode(); }
    bool isScripReOrderMode() const { return m_editor.isScripReOrderMode(); }
    bool isLinkLive() const { return m_connection.isLinkLive(); }
    QString linkStatusText() const { return m_connection.linkStatusText(); }
    WatchListRows *watchList() { return oFeed.rows(); }
    QAbstractItemModel *watchListModel() { return oFeed.rows(); }
    MarketWatchFeed *feed() { return &oFeed; }
    DropdownCB *profileSelector() const { return m_ddlProfile; }
    void setProfileSelector(DropdownCB *oSelector);
    QString shownProfileId() const { return oFeed.selectedProfileId(); }
    // The instrument chart of the Charts state; none outside it.
    ChartScripGCB *getChart() const { return m_charts.chart(); }

    // The parts of the screen.
    MarketWatchConnection &connection() { return m_connection; }
    WatchListEditor &editor() { return m_editor; }
    MarketWatchOrderEntry &orderEntry() { return m_orderEntry; }
    MarketWatchReports &reports() { return m_reports; }
    // Where the screens of the panes come from; the module's QML files unless a test says else.
    void setScreenFactory(PaneScreens::Factory factory) { m_screens.setFactory(std::move(factory)); }
    // The resume probe's and the Help entry's web-server requests.
    MarketWatchWebRequests &webRequests() { return m_requests; }
    // The last symbol lookup this screen opened, for editing and for order entry alike.
    PopupCB *symbolLookupPopup() const { return m_lookup.popup(); }

    // --- Main menu (the view base's hooks).
    Q_INVOKABLE void menuButton_clickHandler(const QVariant &event = {}) override;
    Q_INVOKABLE void toggleMenu();
    Q_INVOKABLE void btnMarketWatch_clickHandler(const QVariant & = {}) { m_menu.btnMarketWatch_clickHandler(); }
    Q_INVOKABLE void btnOrderBook_clickHandler(const QVariant & = {}) { m_menu.btnOrderBook_clickHandler(); }
    Q_INVOKABLE void btnReports_clickHandler(const QVariant & = {}) { m_menu.btnReports_clickHandler(); }
    Q_INVOKABLE void btnAbout_clickHandler(const QVariant & = {}) { m_menu.btnAbout_clickHandler(); }
    Q_INVOKABLE void btnLinks_clickHandler(const QVariant & = {}) { m_menu.btnLinks_clickHandler(); }
    Q_INVOKABLE void btnPG_clickHandler(const QVariant & = {}) { m_menu.btnPG_clickHandler(); }
    Q_INVOKABLE void btnMyAccounts_clickHandler(const QVariant & = {}) { m_menu.btnMyAccounts_clickHandler(); }
    Q_INVOKABLE void btnDP_clickHandler(const QVariant & = {}) { m_menu.btnDP_clickHandler(); }
    Q_INVOKABLE void btnMembershipDetails_clickHandler(const QVariant & = {}) { m_menu.btnMembershipDetails_clickHandler(); }
    Q_INVOKABLE void btnUserSettings_clickHandler(const QVariant & = {}) { m_menu.btnUserSettings_clickHandler(); }
    Q_INVOKABLE void btnHelp_clickHandler(const QVariant & = {}) { m_menu.btnHelp_clickHandler(); }
    Q_INVOKABLE void btnLogout_clickHandler(const QVariant & = {}) { m_menu.btnLogout_clickHandler(); }

    // --- Reports menu and report pane (MarketWatchReports).
    Q_INVOKABLE void btnMarketStatus_clickHandler(const QVariant & = {}) { m_reports.btnMarketStatus_clickHandler(); }
    Q_INVOKABLE void btnMessages_clickHandler(const QVariant & = {}) { m_reports.btnMessages_clickHandler(); }
    Q_INVOKABLE void btnNetPosition_clickHandler(const QVariant & = {}) { m_reports.btnNetPosition_clickHandler(); }
    Q_INVOKABLE void btnFundsView_clickHandler(const QVariant & = {}) { m_reports.btnFundsView_clickHandler(); }
    Q_INVOKABLE void btnStockView_clickHandler(const QVariant & = {}) { m_reports.btnStockView_clickHandler(); }
    Q_INVOKABLE void btnSecurityInfo_clickHandler(const QVariant & = {}) { m_reports.btnSecurityInfo_clickHandler(); }
    Q_INVOKABLE void btnFairValue_clickHandler(const QVariant & = {}) { m_reports.btnFairValue_clickHandler(); }
    Q_INVOKABLE void btnOptionCalculator_clickHandler(const QVariant & = {})
    {
        m_reports.btnOptionCalculator_clickHandler();
    }
    Q_INVOKABLE void btnHoldings_clickHandler(const QVariant & = {}) { m_reports.btnHoldings_clickHandler(); }
    Q_INVOKABLE void btnExchangeMaster_clickHandler(const QVariant & = {}) { m_reports.btnExchangeMaster_clickHandler(); }
    Q_INVOKABLE void btnPurchasePower_clickHandler(const QVariant & = {}) { m_reports.btnPurchasePower_clickHandler(); }
    Q_INVOKABLE void btnNews_clickHandler(const QVariant & = {}) { m_reports.btnNews_clickHandler(); }
    Q_INVOKABLE void btnTradeHistory_clickHandler(const QVariant & = {}) { m_reports.btnTradeHistory_clickHandler(); }
    Q_INVOKABLE void btnReportsBack_clickHandler(const QVariant & = {}) { m_reports.btnReportsBack_clickHandler(); }
    Q_INVOKABLE void ddlMessages_changeHandler(const QString &sText) { m_reports.ddlMessages_changeHandler(sText); }
    void removeReportGroup() { m_reports.removeReportGroup(); }
    void poppulateMessagesDDL() { m_reports.poppulateMessagesDDL(); }
    // What the panes show: the message list of the messages report, the screens by class name.
    QString shownMessageList() const { return m_reports.shownMessageList(); }
    QStringList reportScreenNames() const { return m_reports.reportScreenNames(); }
    QString detailScreenName() const { return m_detailPane.screenName(); }
    QString chartScreenName() const { return m_charts.screenName(); }

    // --- Book pane, lite-mode refresh (MarketWatchLiteRefresh), charts (MarketWatchCharts), keys.
    Q_INVOKABLE void toggleShownBook() { m_books.toggleShownBook(); }
    Q_INVOKABLE void btnRefresh_clickHandler(const QVariant & = {}) { m_refresh.refresh(); }
    Q_INVOKABLE void refresh() { m_refresh.refresh(); }
    void btnCharts_clickHandler(EventBase &event) { m_charts.open(event); }
    Q_INVOKABLE void btnChartsBack_clickHandler() { m_charts.close(); }
    // True when the key was handled here.
    bool handleKeyDown(int iKey);
    bool handleKeyUp(int iKey);
    void focusChangeHandler();

    // --- Activation, resume and reconnection (MarketWatchConnection); the logout confirmation.
    void onActivateComplete(bool bByActivationEvent = true) { m_connection.onActivateComplete(bByActivationEvent); }
    void onDeActivateComplete() { m_connection.onDeActivateComplete(); }
    void viewActivate() override;
    void onActivateCallToWebSite() { m_connection.onActivateCallToWebSite(); }
    void successOnActivateWebsiteHttpCall(const QString &sReply) { m_connection.successOnActivateWebsiteHttpCall(sReply); }
    void failBack() { m_connection.failBack(); }
    void onActivationWebsiteResponseTimerEnd() { m_connection.onActivationWebsiteResponseTimerEnd(); }
    void reconnectTimer() { m_connection.reconnectTimer(); }
    void reConnect() { m_connection.reConnect(); }
    void networkNotFoundMW(EventBase &event) { m_connection.networkNotFoundMW(event); }
    void networkAvailableMW(EventBase &event) { m_connection.networkAvailableMW(event); }
    void socketDisconnect() { m_connection.socketDisconnect(); }
    Q_INVOKABLE void confrimSuccessCallback() { m_menu.confrimSuccessCallback(); }
    Q_INVOKABLE void confrimFailCallback() { m_menu.confrimFailCallback(); }
    void confrimRetryCallback() { m_connection.confrimRetryCallback(); }
    void confrimCloseCallback() { m_connection.confrimCloseCallback(); }
    void processMessage(const QString &sMessage) override { m_connection.processMessage(sMessage); }

    // --- Watch-list editing (WatchListEditor).
    Q_INVOKABLE void ddlProfile_changeHandler() { m_editor.ddlProfile_changeHandler(); }
    Q_INVOKABLE void btnProfileManagement() { m_editor.btnProfileManagement(); }
    void createNewProfile(CustomEvent &event) { m_editor.createNewProfile(event); }
    Q_INVOKABLE void editProfile() { m_editor.editProfile(); }
    Q_INVOKABLE void btnAddScrip_clickHandler() { m_editor.btnAddScrip_clickHandler(); }
    void onAddScripMarketWatch(CustomEvent &event) { m_editor.onAddScripMarketWatch(event); }
    Q_INVOKABLE void DeleteScripToggle() { m_editor.DeleteScripToggle(); }
    Q_INVOKABLE void ReorderScripToggle() { m_editor.ReorderScripToggle(); }
    void deleteScrip(CustomEvent &event) { m_editor.deleteScrip(event); }
    Q_INVOKABLE void moveScrip(int iFrom, int iTo) { m_editor.moveScrip(iFrom, iTo); }
    Q_INVOKABLE void UpdateChangesToProfile() { m_editor.UpdateChangesToProfile(); }
    Q_INVOKABLE void canceSaveProfileChanges() { m_editor.canceSaveProfileChanges(); }
    Q_INVOKABLE void btnMarketLookup_clickHandler() { m_editor.btnMarketLookup_clickHandler(); }
    void onAddScripMarketWLookup(CustomEvent &event) { m_editor.onAddScripMarketWLookup(event); }

    // --- Order entry in the detail pane (MarketWatchOrderEntry).
    void btnOrderEntry_clickHandler(CustomEvent &event) { m_orderEntry.btnOrderEntry_clickHandler(event); }
    void changeScripOrderEntry(CustomEvent &event) { m_orderEntry.changeScripOrderEntry(event); }
    void onAddScripOrderEntry(CustomEvent &event) { m_orderEntry.onAddScripOrderEntry(event); }
    void modifyOrder(CustomEvent &event) { m_orderEntry.modifyOrder(event); }
    void newOrderSubmitHandler(CustomEvent &event) { m_orderEntry.newOrderSubmitHandler(event); }
    bool ifADXDFM() const { return m_orderEntry.ifADXDFM(); }
    bool ifDGCXGBOT() const { return m_orderEntry.ifDGCXGBOT(); }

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
    void editModeChanged();
    void linkStateChanged();
    // A call into a stream that has no owner on this screen yet, by its operation name: the
    // index strip's "stopBroadcast" and "restartBroadcast".
    void feedRequested(const QString &sOperation);

protected:
    void componentComplete() override;
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;

private:
    friend class MarketWatchConnection;
    friend class WatchListEditor;
    friend class MarketWatchBooks;
    friend class MarketWatchOrderEntry;
    friend class MarketWatchReports;
    friend class MarketWatchMenu;
    friend class MarketWatchDetailPane;
    friend class MarketWatchCharts;
    friend class MarketWatchScripLookup;
    friend class MarketWatchLiteRefresh;

    TavixCB *application() const;
    User *sessionUser() const;
    bool isStreaming() const;
    // --- Navigation.
    void setPane(int iPane);
    void setState(const QString &sState);
    void setNoProfileText(const QString &sText);
    QQuickItem *scripList() const { return lstScrips; }
    void focusScripList();
    void onFocusChange(EventBase &event);
    // The activation registrations' undoing, at deactivation and destruction.
    void removeListeners();

    // --- The watch-list feed.
    void loadProfile();
    void runActivationStep();
    // The feed's rowViewsClosing: item menus and panels close without their events.
    void closeRowViews();

    PaneScreens m_screens;
    MarketWatchWebRequests m_requests;
    MarketWatchFeed oFeed;
    MarketWatchLiteRefresh m_refresh;
    MarketWatchMenu m_menu;
    MarketWatchDetailPane m_detailPane;
    MarketWatchCharts m_charts;
    MarketWatchScripLookup m_lookup;
    MarketWatchBooks m_books;
    MarketWatchReports m_reports;
    MarketWatchIndexStrip m_indexStrip;
    WatchListEditor m_editor;
    MarketWatchOrderEntry m_orderEntry;
    MarketWatchConnection m_connection;

    int m_iPane = WatchListPane;
    QString m_sState = StateMarketWatch;
    bool bKeysListening = false;
    QString sNoProfile = QStringLiteral("Loading");

    QPointer<QQuickItem> grpPlaceHolder;
    QPointer<QQuickItem> grpReportsGroup;
    QPointer<QQuickItem> grpCharts;
    QPointer<QQuickItem> lstScrips;
    QPointer<DropdownCB> m_ddlProfile;
};
