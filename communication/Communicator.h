#pragma once

#include <QString>

#include <functional>
#include <memory>

#include "communication/ConnectHandler.h"
#include "communication/HttpHandler.h"
#include "communication/SocketHandler.h"

// The session's access to the broker's servers, over three channels:
// - the web-server channel: HTTP on the communicator's address, for requests that carry their own
//   result and failure callbacks;
// - the interactive channel: HTTP on the same address (Lite) or a socket (Streaming), for the
//   trading-protocol requests whose replies come back through the message bus;
// - the broadcast channel: a second socket when the session has a separate broadcast server.
// The process-wide network monitor (NetworkMonitor) gates the web-server requests and the
// interactive HTTP channel.
//
// Channels are let go after the current event has been handled, never inside it: a channel may be
// dropped from one of its own callbacks (a listener of 64=-103 falling back to Lite mode). A
// dropped socket channel calls none of its callbacks any more.
class Communicator
{
public:
    using ResultCallback = std::function<void(const QString &sResponse)>;
    using FailureCallback = std::function<void()>;
    using ConnectCallback = SocketHandler::ConnectCallback;
    using IOErrorCallback = SocketHandler::IOErrorCallback;
    // Builds the keep-alive request (message 1000) of the logged-in user.
    using KeepAliveBuilder = std::function<QString()>;

    // The synthetic messages that tell the bus's subscribers why a request was not sent.
    static const QString NoNetworkMessage;
    static const QString SocketFailureMessage;

    explicit Communicator(QString sHTTPURL);
    ~Communicator();
    Communicator(const Communicator &) = delete;
    Communicator &operator=(const Communicator &) = delete;

    const QString &httpUrl() const { return sHTTPURL; }

    // Lets go of this reference once the current event has been handled: the communicator may be
    // running one of its own channels' callbacks right now.
    static void releaseLater(std::shared_ptr<Communicator> oCommunicator);
    // The application's communicator, created on `sHTTPURL` when the application holds none.
    // Nothing without an application object.
    static std::shared_ptr<Communicator> ensureApplicationCommunicator(const QString &sHTTPURL);

    // A web-server request by POST: the version trailer is appended unless `noTrailer`, and the
    // whole text is enciphered while IS_ENCRYPTION_ON is on and IS_CHART_OR_NEWS is off.
    // onResult receives the reply, the HTTP status text when it is not 200, or "-102" at once
    // when the monitor reports no network. onIOError is called when the request fails without a
    // status, also when this communicator's channels were already closed.
    void sendHTTPRequest(const QString &sRequest, ResultCallback onResult, FailureCallback onIOError = {},
                         bool noTrailer = false);
    // GET of the address with the query appended: no trailer, no cipher; "-102" as above.
    void sendQuery(const QString &sQuery, ResultCallback onResult, FailureCallback onIOError = {});

    // A trading-protocol request on the interactive channel. When the channel cannot send, the bus
    // is told at once: 64=-102 for an HTTP channel without network, 64=-103 for a socket that is
    // not connected. Without an interactive channel nothing happens. A failed socket write throws
    // SocketIOException to the caller.
    void sendInteractiveRequest(const QString &sRequest);
    // A subscription request: on the broadcast socket when the session has one (dropped, with
    // BCAST_REQ_2BSENT_EXPLICITLY set, while it is not connected), otherwise as an interactive
    // request. Failures are traced and go no further.
    void sendBroadcastRequest(const QString &sRequest);
    // The keep-alive request from the builder, framed and sent on the interactive channel. Failures
    // (no builder, no channel, socket not connected) are traced and go no further; with a link-lost
    // handler, an interactive socket found not connected is a lost link instead.
    void sendKeepAliveRequest();
    void setKeepAliveBuilder(KeepAliveBuilder builder) { keepAliveBuilder = std::move(builder); }

    // Whoever mends a lost trading link hears here of each of its signs: a socket closed by its
    // server, a socket failing after its login (in place of its I/O-error callback), a keep-alive
    // that found the interactive socket not connected. One loss may give several signs. Without a
    // handler the signs go where they always went: nowhere, the I/O-error callback, a trace.
    using LinkLostHandler = std::function<void()>;
    void setLinkLostHandler(LinkLostHandler handler) { linkLostHandler = std::move(handler); }
    // False in Streaming mode while the interactive socket is not connected and logged in: a
    // trading request would go nowhere. True in every other mode.
    bool isTradingLinkUp() const;

    // Sets up the channels for a connection mode (VAL_MODE_LITE 1 or VAL_MODE_STREAMING 2).
    // Streaming: a new interactive socket when there is none or when re-initiating, connecting at
    // once; a broadcast socket when `isMultiOC` and there is none yet (an existing one stays).
    // Lite: a new interactive HTTP channel when there is none or when re-initiating. The
    // interactive channel that a re-initiation replaces is closed once the new one is in place.
    // An empty I/O-error callback means the communicator's own: queue 64=-103 and deliver the bus.
    // Throws when a channel cannot be created (a port outside 1 to 65535); a re-initiation then
    // keeps the previous interactive channel.
    void initiateSocketCH(const QString &anInteractiveIP, int aInteractivePort, const QString &anBroadCastIP,
                          int aBroadCastPort, int aMode, bool isMultiOC, bool aReInitiate, ConnectCallback connectCallback,
                          IOErrorCallback ioErrorCallback = {}, ConnectCallback connectCallbackBCAST = {},
                          IOErrorCallback ioErrorCallbackBCAST = {});

    // The socket login results, passed to the channel (nothing when there is none).
    void setInteractiveLogin(bool bLoggedIn, const QString &sSessionKey);
    void setBroadCastLogin(bool bLoggedIn, const QString &sSessionKey);

    // Closes and drops the interactive channel when it is a socket, and the broadcast channel.
    void closeSocket();
    // Closes and drops every channel, the web-server channel included.
    void closeConnection();
    // Closes and drops the sockets and the interactive channel at once; the web-server requests
    // already under way finish and run their callbacks. Later requests fail as after closing.
    void closeLettingRequestsFinish();

    // True when the monitor exists and reports the network available.
    bool getHttpConnectivity() const;
    static void startHttpMonitor();
    static void setMonitor();

    // The state of the channels, for the session and for tests.
    int mode() const { return iMode; }
    bool isMultiOC() const { return bMultiOC; }
    bool hasInteractiveChannel() const { return oInteractive != nullptr; }
    bool isInteractiveSocket() const;
    const SocketHandler *interactiveSocket() const;
    const SocketHandler *broadcastSocket() const { return oBroadCast.get(); }

private:
    struct Disposer
    {
        void operator()(ConnectHandler *channel) const;
        void operator()(SocketHandler *channel) const;
    };
    using ChannelPtr = std::unique_ptr<ConnectHandler, Disposer>;
    using SocketPtr = std::unique_ptr<SocketHandler, Disposer>;

    // False, with the caller told why, when a web-server request cannot go: "-102" to onResult
    // without network, onIOError once the channels are closed.
    bool readyForHTTP(const QString &sMethod, const ResultCallback &onResult, const FailureCallback &onIOError) const;
    // Sends on the interactive channel, or tells the bus why it cannot.
    void sendOnInteractive(const QString &sRequest);
    SocketPtr createSocket(const QString &sHost, int iPort, ConnectCallback connectCallback,
                           IOErrorCallback ioErrorCallback) const;
    static void reportSocketFailure();
    void reportLinkLost(const QString &sSign) const;

    QString sHTTPURL;
    std::unique_ptr<HttpHandler, Disposer> oHTTP;
    ChannelPtr oInteractive;
    SocketPtr oBroadCast;
    ChannelPtr oPreviousInteractive;
    int iMode = 0;
    bool bMultiOC = false;
    KeepAliveBuilder keepAliveBuilder;
    LinkLostHandler linkLostHandler;
};
