#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>
#include <optional>

#include "common/EventTarget.h"
#include "common/ResponseListener.h"
#include "ui/components/SelectorItemModel.h"
#include "ui/watchlist/WatchListRows.h"

class CustomEvent;
class DropdownCB;
class MWRObject;
class ProfileList;
class ProfileRecord;

// What the feed needs of the session: its values, the subscription requests and the popups. The
// running program uses the application object's user and communicator; tests give their own.
class MarketWatchSession
{
public:
    virtual ~MarketWatchSession() = default;

    virtual bool hasUser() const = 0;
    virtual int loginMode() const = 0;
    virtual bool isMultiServerSBS() const = 0;
    virtual bool isNewsAllowed() const = 0;
    virtual QStringList newsVendorIds() const = 0;
    virtual QStringList newsCategories() const = 0;
    // The user's profile list; none without a user.
    virtual ProfileList *profileList() const = 0;
    virtual QString defaultProfileId() const = 0;
    virtual std::shared_ptr<ProfileRecord> profile(const QString &sProfileId) const = 0;

    // Full touchline start and stop of a token list (entries joined by "|"), best-five start and
    // stop; each throws when the request cannot be built or sent.
    virtual void startTouchline(const QString &sTokenList) = 0;
    virtual void stopTouchline(const QString &sTokenList) = 0;
    virtual void startBestFive(int iMarketSegmentId, int iTokenNo) = 0;
    virtual void stopBestFive(int iMarketSegmentId, int iTokenNo) = 0;

    // The application's count of touchline replies since the last (re)connection.
    virtual int &dataReceived() = 0;
    virtual void showInformation(const QString &sMessage) = 0;
    virtual void showScrollableInformation(const QString &sMessage) = 0;
    virtual void closeIndicator() = 0;

    // The session of the running program.
    static MarketWatchSession &application();
};

// The market-watch screen's watch-list and stream logic: the profile selector's items, the rows
// of the shown profile (`oMWList`) with the touchline subscription, and the depth, trade-range
// and news streams of those rows. It receives its messages from the bus itself.
//
// What the screen calls:
// - activation (every `viewActivate`): `activate()` subscribes to 209 and 222 and, while news is
//   allowed, to 301; then `addListeners(stage)` listens on the stage for "17", "9" and "10" and
//   on the user's profile list for "17". The first activation then calls
//   `loadProfileList(user's default profile id, true)`, a later one
//   `loadProfileList(selectedProfileId(), true)`.
// - the activation step that loads ask for (`activationRequested`): the screen runs its own
//   `viewActivate`, which calls `activate()` again (a subscription that exists is not doubled).
// - a change of the profile selector: `loadProfile(the user's profile of selectedProfileId())`.
// - deactivation: `stopTouchline()` (stop for the selected profile's list, list emptied),
//   `deactivate()` (every bus subscription of the feed dropped) and `removeListeners()`;
//   the screen also sets `TavixCB.dataReceived` to 0.
// - the end of the socket logins after a resume: `loadProfile` of the selected profile.
// - the lite-mode refresh: `refresh()` (touchline and depth again); the pager position through
//   `setPagerPane` so that a touchline reply can show the refresh control again.
// - watch-list editing drops 209 with `DataManager::unsubscribe(&feed, "209")`.
// - after any message `messageHandled` is raised: the screen clears `bReconnectStarted` there.
//   The socket-login replies (102) and the no-network message (-102) stay the screen's own
//   subscriptions; the feed takes 128, 155, 209, 222 and 301.
// - `rowViewsClosing`: the row views close an open item menu and depth panel without their
//   events (the feed sends the depth stop of the open panel itself).
// The screen binds `ddlProfileList` to its drop-down and gives the drop-down with
// `setProfileSelector`; `oMWList` is its instrument list's model.
class MarketWatchFeed : public QObject, public ResponseListener
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The market-watch screen owns its feed")
    Q_PROPERTY(WatchListRows *oMWList READ rows CONSTANT)
    Q_PROPERTY(SelectorItemModel *ddlProfileList READ profileItems CONSTANT)
    Q_PROPERTY(bool bProfileAvailable READ isProfileAvailable NOTIFY bProfileAvailableChanged)
    Q_PROPERTY(bool bScriptListAvailable READ isScriptListAvailable NOTIFY bScriptListAvailableChanged)
    Q_PROPERTY(bool btnRefreshVisible READ isRefreshVisible WRITE setRefreshVisible NOTIFY btnRefreshVisibleChanged)
    Q_PROPERTY(bool bBusyRefreshMarketWatch READ isBusyRefresh WRITE setBusyRefresh NOTIFY bBusyRefreshMarketWatchChanged)

public:
    explicit MarketWatchFeed(QObject *parent = nullptr);
    explicit MarketWatchFeed(MarketWatchSession &session, QObject *parent = nullptr);
    ~MarketWatchFeed() override;

    static const QString MsgMarketWatchRequestFailed;
    static const QString ACTION_UPDATE;
    static const QString ACTION_DELETE;

    WatchListRows *rows() { return &oMWList; }
    SelectorItemModel *profileItems() { return &ddlProfileList; }
    bool isProfileAvailable() const { return bProfileAvailable; }
    bool isScriptListAvailable() const { return bScriptListAvailable; }
    bool isRefreshVisible() const { return btnRefreshVisible; }
    void setRefreshVisible(bool bValue);
    bool isBusyRefresh() const { return bBusyRefreshMarketWatch; }
    void setBusyRefresh(bool bValue);
    const QString &touchlineList() const { return sScripToken; }
    // The session's count of touchline replies since the last (re)connection, at most 2.
    int dataReceived() const { return oSession.dataReceived(); }
    int currentBestFiveMarketSegmentId() const { return iCurrentBestFiveMarketSegmentId; }
    int currentBestFiveScripToken() const { return iCurrentBestFiveScripToken; }

    // The screen's drop-down; without one the feed keeps a hidden one of its own.
    void setProfileSelector(DropdownCB *oSelector);
    DropdownCB *profileSelector() const;
    // The id of the profile the selector has selected; empty when none.
    QString selectedProfileId() const;
    // The pager's pane (0 to 5).
    void setPagerPane(int iPane) { iPagerPane = iPane; }

    // --- Activation.
    void activate();
    void deactivate();
    void addListeners(QObject *oStage);
    void removeListeners();

    // --- Watch list and touchline.
    Q_INVOKABLE void loadProfileList(const QString &sProfileId, bool bReload = false);
    void loadProfile(const std::shared_ptr<ProfileRecord> &oProfile);
    // The selected profile's rows anew, as after a socket re-login or a save.
    void loadSelectedProfile();
    // Profile editing: a selector item for a profile not yet saved (its name, the empty id),
    // selected by its name without a change; the screen then has a profile with rows.
    void addUnsavedProfileItem(const QString &sName);
    // Row views close their panels without events; the open depth stream is stopped here.
    void closeOpenDepthPanel(const char *sMethod);
    void updateProfileList(CustomEvent &event);
    // While the screen edits the shown profile its rows are the edits: a profile update then
    // reloads nothing and is passed on as `profileUpdatedWhileEditing`.
    void setEditing(bool bEditing) { bRowsEdited = bEditing; }
    // A list of entries each ending with "|".
    void sendTouchLineStartRequest(const QString &sTokenList);
    void sendTouchLineStopRequest(const QString &sTokenList);
    // Deactivation: the stop for the selected profile's list; the list is emptied.
    void stopTouchline();
    void processMessage(const QString &sMessage) override;
    void processMarketWatchResponse(const QString &sMessage);
    // Lite mode: the touchline start again while rows are shown, the depth start again while a
    // depth stream is remembered. Nothing in streaming mode.
    Q_INVOKABLE void refresh();

    // --- Depth, trade range and news.
    void sendBestFiveStartReq(CustomEvent &event);
    void sendBestFiveStopReq(CustomEvent &event);
    void processBestFiveResponse(const QString &sMessage);
    struct BestFiveRecord
    {
        int iTokenNo = 0;
        int iMarketSegmentId = 0;
        QString sLTQ, sTBQ, sTSQ, sDPR, sLTT, sLUT, sLifeTimeHigh, sLifeTimeLow, sPerChange, sOpenInterest;
        // Lite mode only; unset counts as not read.
        std::optional<QString> sTradeExecRange;
        QList<int> aBidQty, aBidPrice, aAskQty, aAskPrice;
    };
    void updateBestFiveData(const BestFiveRecord &record);
    void process_UpdateTERResponse(const QString &sMessage);
    void processNewsMessage(const QString &sMessage);

signals:
    void bProfileAvailableChanged();
    void bScriptListAvailableChanged();
    void btnRefreshVisibleChanged();
    void bBusyRefreshMarketWatchChanged();
    // The screen runs its activation step (viewActivate): after a load, and when the last
    // profile is gone.
    void activationRequested();
    // An open item menu and depth panel of every row view close, without their events.
    void rowViewsClosing();
    // Every message delivered to the feed, whatever its code.
    void messageHandled();
    // A profile update ("17", "UPDATE") that came while the rows were being edited.
    void profileUpdatedWhileEditing(const QString &sProfileId);
    // A touchline reply (209) was taken into the rows.
    void touchlineReceived();

private:
    void setProfileAvailable(bool bValue);
    void setScriptListAvailable(bool bValue);
    void emptyRows();
    void withSendFailurePopup(const char *sMethod, const std::function<void()> &send);
    void touchlineReply(const QString &sMessage);

    MarketWatchSession &oSession;
    WatchListRows oMWList;
    SelectorItemModel ddlProfileList;
    std::unique_ptr<DropdownCB> oOwnSelector;
    QPointer<DropdownCB> ddlProfile;
    QString sScripToken;
    bool bProfileAvailable = false;
    bool bScriptListAvailable = false;
    bool btnRefreshVisible = true;
    bool bBusyRefreshMarketWatch = false;
    bool bRowsEdited = false;
    int iPagerPane = 0;
    qint32 iCurrentBestFiveMarketSegmentId = 0;
    qint32 iCurrentBestFiveScripToken = 0;
    // The row whose depth panel is open: its start came and no stop or load since.
    std::weak_ptr<MWRObject> oOpenDepthRow;
    QList<EventListenerToken> aListeners;
};
