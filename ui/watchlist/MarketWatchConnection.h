#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

class EventBase;
class MarketWatchCB;
struct MarketWatchParts;
class ShellTimer;
class SocketLinkRecovery;

// The market-watch screen's hold on the session's connections: the activation path and the
// deactivation, the resume probe (one web-server request proving after a return from the
// background that the session is still good), the socket re-login, the reconnect check, the
// network's loss and return with its prompt, and a lost trading link's recovery in streaming mode
// (SocketLinkRecovery). The screen hands it its activation events and its bus messages; it works
// through the screen's feed, book pane and index strip.
class MarketWatchConnection : public QObject
{
    Q_OBJECT
public:
    static constexpr int ReconnectCheckMs = 15000;
    static constexpr int ProbeRetryMs = 2000;
    static const QString MsgReconnecting;
    static const QString MsgConnectionBroken;

    MarketWatchConnection(MarketWatchCB &screen, MarketWatchParts &parts);
    ~MarketWatchConnection() override;

    // --- Activation and deactivation.
    void onActivateComplete(bool bByActivationEvent = true);
    void onDeActivateComplete();

    // --- Resume probe: the periodicities request, sent at most twice.
    void onActivateCallToWebSite();
    void successOnActivateWebsiteHttpCall(const QString &sReply);
    void failBack();
    void onActivationWebsiteResponseTimerEnd();

    // --- Messages: the socket-login replies (102) and no network (-102). Every message the
    // screen or its feed receives clears bReconnectStarted.
    void processMessage(const QString &sMessage);
    void messageReceived() { bReconnectStarted = false; }

    // --- Reconnect check.
    void reconnectTimer();
    void reConnect();

    // --- Network loss and return, and the connection-failed prompt.
    void networkNotFoundMW(EventBase &event);
    void networkAvailableMW(EventBase &event);
    void socketDisconnect();
    void confrimRetryCallback();
    void confrimCloseCallback();
    void removeNetworkHandlers();

    bool isReconnectStarted() const { return bReconnectStarted; }
    bool isResumeConnected() const { return bConnected; }
    bool isReconnectCheckArmed() const;
    bool isProbeTimerRunning() const;

    // --- A lost trading link in streaming mode. From the loss of the link until the first quote
    // after the sockets have logged in again it is not live.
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
    // One periodicities request of the probe; its answer and failure count only while the probe
    // that sent it is the current one.
    bool sendProbeRequest(const QString &sMethod);
    void probeAnswered();
    void probeGivenUp();
    void stopProbeTimer();
    void handleSocketLogin(const QString &sMessage);
    void listenForNetworkLost();
    void listenForNetworkAvailable();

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

    MarketWatchCB &m_screen;
    MarketWatchParts &m_parts;
    bool bLoggedIntoMarketWatch = true;
    bool bReconnectStarted = false;
    int iAttempts = 0;
    bool bHttpFailed = true;
    bool bConnected = false;
    bool bNetworkLost = false;
    QPointer<ShellTimer> reConnectTimer;
    QPointer<ShellTimer> tHTTPcallTimer;
    QPointer<SocketLinkRecovery> m_linkRecovery;
};
