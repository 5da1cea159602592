/*
 * Gives QML the surface of the watch-list screen: the layout binds to the properties, calls the
 * invokable handlers and hands its own containers back through the writable properties. Control
 * comes in from QML calls, key events, application events and subscribed messages. Little state
 * lives here, namely the pane, the view state, the empty-list text and the container pointers; the
 * owned bundle of parts holds the rest and reaches back through references. Several properties
 * share one NOTIFY signal, so whoever changes a value must see that its group's signal is emitted,
 * or bindings keep the old value.
 */
#pragma once

#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <memory>

#include "common/ResponseListener.h"
#include "ui/components/BaseViewCB.h"
#include "ui/components/DropdownCB.h"
#include "ui/components/PaneScreens.h"
#include "ui/watchlist/MarketWatchFeed.h"

// Forward declarations are enough because the parts appear here only as references, pointers or
// the target of a unique_ptr. Code that calls into a part has to include that part's header
// itself.
class CustomEvent;
class MarketWatchCharts;
class MarketWatchConnection;
class MarketWatchDetailPane;
class MarketWatchOrderEntry;
struct MarketWatchParts;
class MarketWatchReports;
struct MarketWatchWebRequests;
class PopupCB;
class WatchListEditor;

// The main screen of a session: a pager of six panes that hosts every other screen of the
// session until logout. It keeps the pager, the view states, the layout's containers and the
// keys; the parts in MarketWatchParts.h do the rest, and what the layout and the events reach
// forwards to them.
class MarketWatchCB : public BaseViewCB, public ResponseListener
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int iPaneIndex READ paneIndex NOTIFY paneChanged)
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
    Q_PROPERTY(int ddlMessagesIndex READ messagesIndex NOTIFY messagesChanged)
    Q_PROPERTY(bool bTradeBookShown READ tradeBookShown NOTIFY bookChanged)
    Q_PROPERTY(QString lblTitle READ bookTitle NOTIFY bookChanged)
    Q_PROPERTY(QString btnToggleOrdsLabel READ toggleOrdsLabel NOTIFY bookChanged)
    Q_PROPERTY(QAbstractItemModel *oMWList READ watchListModel CONSTANT)
    Q_PROPERTY(MarketWatchFeed *oFeed READ feed CONSTANT)
    Q_PROPERTY(QQuickItem *grpPlaceHolder MEMBER grpPlaceHolder NOTIFY containersChanged)
    Q_PROPERTY(QQuickItem *grpReportsGroup MEMBER grpReportsGroup NOTIFY containersChanged)
    Q_PROPERTY(QQuickItem *grpCharts MEMBER grpCharts NOTIFY containersChanged)
    Q_PROPERTY(QQuickItem *lstScrips MEMBER lstScrips NOTIFY containersChanged)
    Q_PROPERTY(DropdownCB *ddlProfile READ profileSelector WRITE setProfileSelector NOTIFY containersChanged)
    Q_PROPERTY(QQuickItem *grpOrderBookMain READ orderBookPanel WRITE setOrderBookPanel NOTIFY containersChanged)
    Q_PROPERTY(QQuickItem *grpIndexInfo READ indexInfoStrip WRITE setIndexInfoStrip NOTIFY containersChanged)
    Q_PROPERTY(bool bProfileEditMode READ isProfileEditMode NOTIFY editModeChanged)
    Q_PROPERTY(bool bScripDeleteMode READ isScripDeleteMode NOTIFY editModeChanged)
    Q_PROPERTY(bool bScripReOrderMode READ isScripReOrderMode NOTIFY editModeChanged)
    Q_PROPERTY(bool bLinkLive READ isLinkLive NOTIFY linkStateChanged)
    Q_PROPERTY(QString sLinkStatus READ linkStatusText NOTIFY linkStateChanged)

public:
    // The panes of the pager.
    enum Pane
    {
        // paneIndex() hands these values to QML as plain ints, so the numbers have to go on
        // agreeing with whatever the layout compares or indexes by them.
        WatchListPane = 0,
        BookPane = 1,
        ProfilesPane = 2,
        DetailPane = 3,
        ReportsMenuPane = 4,
        ReportPane = 5
    };
    // Registers the enum with the meta-object, so QML can use the names instead of the bare
    // numbers.
    Q_ENUM(Pane)

    static const QString StateMarketWatch;
    static const QString StateOrderBook;
    static const QString StateProfiles;
    static const QString StateReports;
    // Entered by MarketWatchCharts::open(); its close() goes back to StateMarketWatch.
    static const QString StateCharts;

    explicit MarketWatchCB(QQuickItem *parent = nullptr);
    // Must be defined where MarketWatchParts is a complete type, since destroying m_parts needs
    // its full definition. An inline default here would break files that include only this header.
    ~MarketWatchCB() override;

    int paneIndex() const { return m_iPane; }
    QString viewState() const { return m_sState; }
    bool btnRefreshVisible() const;
    bool busyRefresh() const;
    // Announced by viewStateChanged, the signal it shares with viewState() and actionBarShown().
    // MarketWatchCharts changes its own flag first and then emits that signal on the screen.
    bool chartsVisible() const;
    bool actionBarShown() const;
    bool confirmerOpen() const;
    QString noProfileText() const { return sNoProfile; }
    QString placeHolderHeading() const;
    QString reportsHeading() const;
    bool messagesListVisible() const;
    QStringList messageTypes() const;
    int messagesIndex() const;
    bool tradeBookShown() const;
    QString bookTitle() const;
    QString toggleOrdsLabel() const;
    QQuickItem *orderBookPanel() const;
    // Runs when the layout assigns grpOrderBookMain. The containers declared with MEMBER are
    // written straight into their fields by the meta-object code, so an assignment that needs
    // further work has to go through a setter like this one.
    void setOrderBookPanel(QQuickItem *panel);
    QQuickItem *indexInfoStrip() const;
    void setIndexInfoStrip(QQuickItem *strip);
    // The connection code asks the editor for this mode before it reloads a profile, so that a
    // reconnection does not replace rows the user is still editing.
    bool isProfileEditMode() const;
    bool isScripDeleteMode() const;
    bool isScripReOrderMode() const;
    bool isLinkLive() const;
    QString linkStatusText() const;
    // The property is CONSTANT, so bindings are not told of a new pointer: one model object has to
    // serve for the screen's whole life, and its changes reach the view through the model's own
    // signals. The same holds for feed().
    QAbstractItemModel *watchListModel();
    MarketWatchFeed *feed();
    DropdownCB *profileSelector() const { return m_ddlProfile; }
    void setProfileSelector(DropdownCB *oSelector);

    // The parts of the screen.
    MarketWatchConnection &connection();
    // The references are valid only as long as the screen, so callers must not keep them beyond
    // it.
    WatchListEditor &editor();
    MarketWatchOrderEntry &orderEntry();
    MarketWatchReports &reports();
    MarketWatchDetailPane &detailPane();
    MarketWatchCharts &charts();
    // Where the screens of the panes come from; the module's QML files unless a test says else.
    void setScreenFactory(PaneScreens::Factory factory);
    // The resume probe's and the Help entry's web-server requests.
    MarketWatchWebRequests &webRequests();
    // The last symbol lookup this screen opened, for editing and for order entry alike.
    PopupCB *symbolLookupPopup() const;

    // --- Main menu (the view base's hooks).
    Q_INVOKABLE void menuButton_clickHandler(const QVariant &event = {}) override;
    Q_INVOKABLE void toggleMenu();
    // The defaulted argument lets these handlers be called with an event or with none, from QML
    // and from C++.
    Q_INVOKABLE void btnMarketWatch_clickHandler(const QVariant & = {});
    Q_INVOKABLE void btnOrderBook_clickHandler(const QVariant & = {});
    Q_INVOKABLE void btnReports_clickHandler(const QVariant & = {});
    Q_INVOKABLE void btnAbout_clickHandler(const QVariant & = {});
    Q_INVOKABLE void btnLinks_clickHandler(const QVariant & = {});
    Q_INVOKABLE void btnPG_clickHandler(const QVariant & = {});
    Q_INVOKABLE void btnMyAccounts_clickHandler(const QVariant & = {});
    Q_INVOKABLE void btnDP_clickHandler(const QVariant & = {});
    Q_INVOKABLE void btnMembershipDetails_clickHandler(const QVariant & = {});
    Q_INVOKABLE void btnUserSettings_clickHandler(const QVariant & = {});
    Q_INVOKABLE void btnHelp_clickHandler(const QVariant & = {});
    Q_INVOKABLE void btnLogout_clickHandler(const QVariant & = {});

    // --- Reports menu and report pane (MarketWatchReports).
    Q_INVOKABLE void btnMarketStatus_clickHandler(const QVariant & = {});
    Q_INVOKABLE void btnMessages_clickHandler(const QVariant & = {});
    Q_INVOKABLE void btnNetPosition_clickHandler(const QVariant & = {});
    Q_INVOKABLE void btnFundsView_clickHandler(const QVariant & = {});
    Q_INVOKABLE void btnStockView_clickHandler(const QVariant & = {});
    Q_INVOKABLE void btnSecurityInfo_clickHandler(const QVariant & = {});
    Q_INVOKABLE void btnFairValue_clickHandler(const QVariant & = {});
    Q_INVOKABLE void btnOptionCalculator_clickHandler(const QVariant & = {});
    Q_INVOKABLE void btnHoldings_clickHandler(const QVariant & = {});
    Q_INVOKABLE void btnExchangeMaster_clickHandler(const QVariant & = {});
    Q_INVOKABLE void btnPurchasePower_clickHandler(const QVariant & = {});
    Q_INVOKABLE void btnNews_clickHandler(const QVariant & = {});
    Q_INVOKABLE void btnTradeHistory_clickHandler(const QVariant & = {});
    Q_INVOKABLE void btnReportsBack_clickHandler(const QVariant & = {});
    Q_INVOKABLE void ddlMessages_changeHandler(const QString &sText);
    void removeReportGroup();
    void poppulateMessagesDDL();

    // --- Book pane, lite-mode refresh (MarketWatchLiteRefresh), charts (MarketWatchCharts), keys.
    Q_INVOKABLE void toggleShownBook();
    Q_INVOKABLE void btnRefresh_clickHandler(const QVariant & = {});
    Q_INVOKABLE void refresh();
    // MarketWatchCharts::open() reads two fields of such an event: oSource selects an instrument
    // or an index chart, and oData carries the row object or the map for the index.
    void btnCharts_clickHandler(EventBase &event);
    Q_INVOKABLE void btnChartsBack_clickHandler();
    // True when the key was handled here.
    bool handleKeyDown(int iKey);
    bool handleKeyUp(int iKey);
    void focusChangeHandler();

    // --- Activation, resume and reconnection (MarketWatchConnection); the logout confirmation.
    void onActivateComplete(bool bByActivationEvent = true);
    // Undoes an activation: the connection part stops its timers and the trading-link watch,
    // closes the streaming sockets and ends by calling removeListeners() on this screen.
    void onDeActivateComplete();
    // Called from the middle of MarketWatchConnection::onActivateComplete(). A std::exception
    // thrown here is caught there, traced and shown as a popup, and the activation goes on.
    void viewActivate() override;
    void onActivateCallToWebSite();
    void reConnect();
    // Both network handlers are registered on the application object by this object and the
    // function's address, and removed by the same pair. Registration and removal have to name the
    // same function, or the listener stays behind.
    void networkNotFoundMW(EventBase &event);
    void networkAvailableMW(EventBase &event);
    void socketDisconnect();
    Q_INVOKABLE void confrimSuccessCallback();
    Q_INVOKABLE void confrimFailCallback();
    void confrimRetryCallback();
    void confrimCloseCallback();
    // Entry point for subscribed messages. MarketWatchConnection subscribes this screen, not
    // itself, for the socket login replies.
    void processMessage(const QString &sMessage) override;

    // --- Watch-list editing (WatchListEditor).
    Q_INVOKABLE void ddlProfile_changeHandler();
    Q_INVOKABLE void btnProfileManagement();
    void createNewProfile(CustomEvent &event);
    Q_INVOKABLE void editProfile();
    Q_INVOKABLE void btnAddScrip_clickHandler();
    void onAddScripMarketWatch(CustomEvent &event);
    Q_INVOKABLE void DeleteScripToggle();
    Q_INVOKABLE void ReorderScripToggle();
    void deleteScrip(CustomEvent &event);
    Q_INVOKABLE void moveScrip(int iFrom, int iTo);
    Q_INVOKABLE void UpdateChangesToProfile();
    Q_INVOKABLE void canceSaveProfileChanges();
    Q_INVOKABLE void btnMarketLookup_clickHandler();
    void onAddScripMarketWLookup(CustomEvent &event);

    // --- Order entry in the detail pane (MarketWatchOrderEntry).
    void btnOrderEntry_clickHandler(CustomEvent &event);
    void changeScripOrderEntry(CustomEvent &event);
    void onAddScripOrderEntry(CustomEvent &event);
    void modifyOrder(CustomEvent &event);
    void newOrderSubmitHandler(CustomEvent &event);
    bool ifADXDFM() const;
    bool ifDGCXGBOT() const;

    // --- What the parts change and fill: the pager's pane, the layout's state, the empty list's
    // text, and the layout's containers.
    void setPane(int iPane);
    // Expects one of the State constants above.
    void setState(const QString &sState);
    void setNoProfileText(const QString &sText);
    QQuickItem *placeHolderGroup() const { return grpPlaceHolder; }
    QQuickItem *reportsGroup() const { return grpReportsGroup; }
    QQuickItem *chartsGroup() const { return grpCharts; }
    // Null until the layout assigns the list and again once the list is destroyed, so callers test
    // it before use, as the resume code does before giving it the focus.
    QQuickItem *scripList() const { return lstScrips; }
    // The activation registrations' undoing, at deactivation and destruction.
    void removeListeners();

signals:
    void paneChanged();
    void viewStateChanged();
    void refreshChanged();
    void confirmerChanged();
    void noProfileChanged();
    void headingsChanged();
    void messagesChanged();
    void bookChanged();
    // Shared by all the container properties, so a binding on one of them is evaluated again when
    // another is assigned.
    void containersChanged();
    void editModeChanged();
    // Covers both the flag and the text, because the text is derived from the flag.
    void linkStateChanged();
    // A call into a stream that has no owner on this screen yet, by its operation name: the
    // index strip's "stopBroadcast" and "restartBroadcast".
    void feedRequested(const QString &sOperation);

protected:
    // Qt calls this after the item's initial QML properties are set, so containers assigned in the
    // layout can be used here, while in the constructor they are still null.
    void componentComplete() override;
    // Key events arrive only while this item, or a child that leaves them unaccepted, has the
    // active focus.
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;

private:
    void onFocusChange(EventBase &event);
    void runActivationStep();
    // The feed's rowViewsClosing: item menus and panels close without their events.
    void closeRowViews();

    // Sole owner of the parts, which hold references back to the screen. As the first member it is
    // initialised before the fields below and destroyed after them, so constructors and
    // destructors of the parts must not count on those fields.
    std::unique_ptr<MarketWatchParts> m_parts;

    int m_iPane = WatchListPane;
    // Copied from a static string when the screen is built, so no screen may be created before
    // that constant has been initialised.
    QString m_sState = StateMarketWatch;
    bool bKeysListening = false;
    // Stays until an activation has made its request; the connection part then replaces it with
    // the text for a list without profiles.
    QString sNoProfile = QStringLiteral("Loading");

    // The layout owns these items. A QPointer turns null when its item is destroyed, so a null
    // test tells whether the container still exists.
    QPointer<QQuickItem> grpPlaceHolder;
    QPointer<QQuickItem> grpReportsGroup;
    QPointer<QQuickItem> grpCharts;
    QPointer<QQuickItem> lstScrips;
    QPointer<DropdownCB> m_ddlProfile;
};
