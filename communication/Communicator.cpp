/*
 * Picks the channel for each outgoing request and turns a channel that cannot send into a
 * callback, a synthetic bus message or a lost-link signal. The web-server channel exists from
 * construction, while initiateSocketCH must build the others before trading-protocol requests can
 * go out. It also records the mode and the separate-broadcast flag that later steer
 * sendBroadcastRequest. createSocket wraps the socket callbacks so that they stop once Disposer
 * has marked the channel as dropped. Callbacks and bus subscribers may drop channels or the whole
 * communicator, so the code reports failures as its last step and puts off deletion.
 */
#include "communication/Communicator.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QPointer>

#include <exception>
#include <stdexcept>

#include "common/ApplicationLink.h"
#include "common/Constants.h"
#include "common/DataManager.h"
#include "common/TraceCategories.h"
#include "common/Utilities.h"
#include "communication/AES.h"
#include "communication/NetworkMonitor.h"
#include "communication/SocketIOException.h"
#include "common/InitFirst.h"

const QString Communicator::NoNetworkMessage TAVIX_INIT_FIRST = QStringLiteral("64=-102");
const QString Communicator::SocketFailureMessage TAVIX_INIT_FIRST = QStringLiteral("64=-103");

namespace {

const QString ClassName = QStringLiteral("Communicator");
// Marks a socket channel that its communicator has let go: its callbacks no longer run.
constexpr const char *DroppedProperty = "tavixChannelDropped";

void trace(const QString &method, const QString &message)
{
    Utilities::writeTrace(lcCommunication(), ClassName, method, message);
}

// What went out, by message code only: the rest of a request may hold a password or the session.
void traceSent(const QString &method, const QString &sRequest)
{
    const QString sCode = Utilities::FindValueInString(sRequest, Constants::C_V_TAG_MSGCODE);
    Utilities::writeDebugTrace(lcCommunication(), ClassName, method, QStringLiteral("message ") + sCode);
}

// Deletes once the current event has been handled; the object may be running one of its own
// callbacks right now.
template <typename T>
void deleteAfterCurrentEvent(T *object)
{
    if (!object)
        return;
    // The queued call runs from the application's event loop, after the present callback has
    // returned. Without an application there is no loop to wait for, so the object is deleted at
    // once.
    if (QCoreApplication *application = QCoreApplication::instance())
        QMetaObject::invokeMethod(
            application, [object] { delete object; }, Qt::QueuedConnection);
    else
        delete object;
}

QString withVersionTrailer(const QString &sRequest)
{
    // Keeps exactly one separator before the trailer: "a=1" gains a bar, "a=1|" does not get a
    // second one, and an empty request becomes the trailer alone.
    if (sRequest.isEmpty() || sRequest.endsWith(u'|'))
        return sRequest + HttpHandler::versionTrailer();
    return sRequest + u'|' + HttpHandler::versionTrailer();
}

quint16 checkedPort(int iPort)
{
    // The range is tested before the cast, which would otherwise wrap silently: 70000 would become
    // port 4464.
    if (iPort < 1 || iPort > 65535)
        throw std::invalid_argument("Invalid socket port " + std::to_string(iPort));
    return static_cast<quint16>(iPort);
}

} // namespace

// ---------------------------------------------------------------- disposal

void Communicator::Disposer::operator()(SocketHandler *channel) const
{
    if (!channel)
        return;
    // The mark must come before close(), so that a callback set off by the closing already finds
    // the channel dropped. deleteLater then keeps the object alive until control is back in the
    // event loop.
    channel->setProperty(DroppedProperty, true);
    channel->close();
    channel->deleteLater();
}

void Communicator::Disposer::operator()(ConnectHandler *channel) const
{
    // The interactive channel is held as a ConnectHandler even when it is a socket. Passing it to
    // the socket overload gives it the dropped mark, which its callbacks depend on.
    if (auto *socket = dynamic_cast<SocketHandler *>(channel)) {
        (*this)(socket);
        return;
    }
    if (channel)
        channel->close();
    // An HTTP channel may be finishing one of its own replies right now.
    deleteAfterCurrentEvent(channel);
}

// ---------------------------------------------------------------- construction

Communicator::Communicator(QString sHTTPURL) : sHTTPURL(std::move(sHTTPURL)), oHTTP(new HttpHandler(this->sHTTPURL)) {}

// Members are destroyed in reverse order, so the link-lost handler is gone before the channels are
// let go. The mark set by Disposer keeps a closing socket's callbacks from reaching it.
Communicator::~Communicator() = default;

void Communicator::releaseLater(std::shared_ptr<Communicator> oCommunicator)
{
    if (!oCommunicator)
        return;
    // The queued call holds the reference until it runs, so a destructor set off by the last
    // reference does not run inside a channel's callback. Without an application, the parameter
    // gives up its reference when this method returns.
    if (QCoreApplication *application = QCoreApplication::instance())
        QMetaObject::invokeMethod(
            application, [held = std::move(oCommunicator)]() mutable { held.reset(); }, Qt::QueuedConnection);
}

std::shared_ptr<Communicator> Communicator::ensureApplicationCommunicator(const QString &sHTTPURL)
{
    ApplicationLink *application = ApplicationLink::installed();
    if (!application)
        return nullptr;
    // An existing communicator is kept with its own address; `sHTTPURL` counts only when a new one
    // is made.
    if (!application->communicator())
        application->setCommunicator(std::make_shared<Communicator>(sHTTPURL));
    return application->communicator();
}

// ---------------------------------------------------------------- web-server requests

bool Communicator::readyForHTTP(const QString &sMethod, const ResultCallback &onResult,
                                const FailureCallback &onIOError) const
{
    // The network is tested before the channel, so a closed communicator without network answers
    // through onResult and not through onIOError. On a false return the callback has already run,
    // and the caller must simply stop.
    if (!getHttpConnectivity()) {
        if (onResult)
            onResult(QString::number(Constants::C_V_HTTP_CONNECT_EXCEPTION));
        return false;
    }
    if (!oHTTP) {
        trace(sMethod, QStringLiteral("channels closed"));
        if (onIOError)
            onIOError();
        return false;
    }
    return true;
}

void Communicator::sendHTTPRequest(const QString &sRequest, ResultCallback onResult, FailureCallback onIOError,
                                   bool noTrailer)
{
    if (!readyForHTTP(QStringLiteral("sendHTTPRequest"), onResult, onIOError))
        return;
    traceSent(QStringLiteral("sendHTTPRequest"), sRequest);
    QString sText = noTrailer ? sRequest : withVersionTrailer(sRequest);
    // The trailer is already in place here, so it is enciphered along with the request. A bad key
    // setting throws from this step to the caller, and neither callback runs.
    if (Constants::IS_ENCRYPTION_ON && !Constants::IS_CHART_OR_NEWS)
        sText = AES::encryptString(sText);
    oHTTP->sendHTTPRequest(sText, std::move(onResult), std::move(onIOError), QStringLiteral("POST"));
}

void Communicator::sendQuery(const QString &sQuery, ResultCallback onResult, FailureCallback onIOError)
{
    if (!readyForHTTP(QStringLiteral("sendQuery"), onResult, onIOError))
        return;
    oHTTP->sendHTTPRequest(sQuery, std::move(onResult), std::move(onIOError), QStringLiteral("GET"));
}

// ---------------------------------------------------------------- trading-protocol requests

void Communicator::sendInteractiveRequest(const QString &sRequest)
{
    traceSent(QStringLiteral("sendInteractiveRequest"), sRequest);
    sendOnInteractive(sRequest);
}

void Communicator::sendOnInteractive(const QString &sRequest)
{
    if (!oInteractive)
        return;
    if (auto *socket = dynamic_cast<SocketHandler *>(oInteractive.get())) {
        // A socket is judged by its own connection state; the network monitor is asked only for an
        // HTTP channel.
        if (socket->isConnected()) {
            socket->sendRequest(socket->doCompressionEncryption(sRequest));
            return;
        }
        // The subscribers run now and may drop this communicator: nothing of it is touched after.
        reportSocketFailure();
        return;
    }
    if (getHttpConnectivity()) {
        oInteractive->sendRequest(oInteractive->doCompressionEncryption(sRequest));
        return;
    }
    if (DataManager::addHTTPResponse(NoNetworkMessage))
        DataManager::handleResponse();
}

void Communicator::sendBroadcastRequest(const QString &sRequest)
{
    try {
        // There are three routes. Streaming with a separate broadcast server uses only the
        // broadcast socket, Streaming without one shares the interactive path, and every other
        // mode writes straight to the interactive channel, without the network test in
        // sendOnInteractive.
        if (iMode == Constants::VAL_MODE_STREAMING && bMultiOC) {
            if (oBroadCast && oBroadCast->isConnected()) {
                oBroadCast->sendRequest(oBroadCast->doCompressionEncryption(sRequest));
                return;
            }
            // The broadcast login goes first once the socket connects; the user object sends it
            // when it finds this flag set.
            Constants::BCAST_REQ_2BSENT_EXPLICITLY = true;
            return;
        }
        if (iMode == Constants::VAL_MODE_STREAMING) {
            sendOnInteractive(sRequest);
            return;
        }
        if (oInteractive)
            oInteractive->sendRequest(oInteractive->doCompressionEncryption(sRequest));
    } catch (const std::exception &e) {
        trace(QStringLiteral("sendBroadcastRequest"), QString::fromUtf8(e.what()));
    } catch (...) {
        trace(QStringLiteral("sendBroadcastRequest"), QStringLiteral("unknown exception"));
    }
}

void Communicator::sendKeepAliveRequest()
{
    try {
        // These exceptions are caught at the end of this method, so a missing builder or channel
        // ends in the trace like a failed send.
        if (!keepAliveBuilder)
            throw std::logic_error("no keep-alive request builder");
        if (!oInteractive)
            throw std::logic_error("no interactive channel");
        // An HTTP channel gives a null socket and skips this test. Without a link-lost handler, an
        // unconnected socket still goes on to sendRequest below.
        if (const SocketHandler *socket = interactiveSocket(); socket && !socket->isConnected() && linkLostHandler) {
            reportLinkLost(QStringLiteral("keep-alive found the interactive socket not connected"));
            return;
        }
        oInteractive->sendRequest(oInteractive->doCompressionEncryption(keepAliveBuilder()));
    } catch (const std::exception &e) {
        trace(QStringLiteral("sendKeepAliveRequest"), QString::fromUtf8(e.what()));
    } catch (...) {
        trace(QStringLiteral("sendKeepAliveRequest"), QStringLiteral("unknown exception"));
    }
}

void Communicator::reportSocketFailure()
{
    // The message is queued first and then delivered, so subscribers run before this method
    // returns. It is static and touches no member, because one of them may destroy the
    // communicator.
    DataManager::addResponse(SocketFailureMessage);
    DataManager::handleResponse();
}

void Communicator::reportLinkLost(const QString &sSign) const
{
    Utilities::writeDebugTrace(lcCommunication(), ClassName, QStringLiteral("reportLinkLost"), sSign);
    // A copy: the handler may replace itself, or end the session, while it runs.
    if (const LinkLostHandler handler = linkLostHandler)
        handler();
}

// ---------------------------------------------------------------- channel set-up

Communicator::SocketPtr Communicator::createSocket(const QString &sHost, int iPort, ConnectCallback connectCallback,
                                                   IOErrorCallback ioErrorCallback) const
{
    // A bad port throws here, before any socket exists.
    const quint16 port = checkedPort(iPort);
    // The callbacks go quiet once the communicator lets the channel go.
    auto channel = std::make_shared<QPointer<SocketHandler>>();
    // The callbacks must exist before the socket does, so they share a pointer that is filled in
    // after construction. Until then it is null and counts as not live. It also becomes null by
    // itself when the socket is deleted.
    auto isLive = [channel] { return !channel->isNull() && !(*channel)->property(DroppedProperty).toBool(); };
    ConnectCallback onConnect;
    // An empty callback stays empty: a wrapper would look callable and then throw
    // std::bad_function_call.
    if (connectCallback) {
        onConnect = [isLive, connectCallback = std::move(connectCallback)] {
            if (isLive())
                connectCallback();
        };
    }
    // A socket failing after its login is a lost link for whoever mends it, not a failed connect.
    // `this` is read only while the channel is live, that is while this communicator holds it.
    IOErrorCallback onIOError = [this, channel, isLive,
                                 ioErrorCallback = std::move(ioErrorCallback)](const QString &sError) {
        if (!isLive())
            return;
        if ((*channel)->isLoggedIn() && linkLostHandler) {
            reportLinkLost(QStringLiteral("socket failed after its login: ") + sError);
            return;
        }
        if (ioErrorCallback)
            ioErrorCallback(sError);
        else
            reportSocketFailure();
    };
    SocketPtr socket(new SocketHandler(sHost, port, std::move(onConnect), std::move(onIOError)));
    *channel = socket.get();
    // The socket is also the context object of the connection, so Qt removes the connection
    // together with the socket.
    QObject::connect(socket.get(), &SocketHandler::closedByServer, socket.get(), [this, isLive] {
        if (isLive())
            reportLinkLost(QStringLiteral("socket closed by the server"));
    });
    return socket;
}

void Communicator::initiateSocketCH(const QString &anInteractiveIP, int aInteractivePort, const QString &anBroadCastIP,
                                    int aBroadCastPort, int aMode, bool isMultiOC, bool aReInitiate,
                                    ConnectCallback connectCallback, IOErrorCallback ioErrorCallback,
                                    ConnectCallback connectCallbackBCAST, IOErrorCallback ioErrorCallbackBCAST)
{
    Utilities::writeDebugTrace(
        lcCommunication(), ClassName, QStringLiteral("initiateSocketCH"),
        QStringLiteral("mode %1, interactive %2:%3").arg(aMode).arg(anInteractiveIP).arg(aInteractivePort));
    iMode = aMode;
    // Forgets a flag that sendBroadcastRequest raised before this set-up.
    Constants::BCAST_REQ_2BSENT_EXPLICITLY = false;
    // Moving the channel out leaves oInteractive null, which makes the tests below build a new
    // one. The old channel stays open meanwhile, so that it can be put back.
    if (aReInitiate)
        oPreviousInteractive = std::move(oInteractive);
    try {
        if (aMode == Constants::VAL_MODE_STREAMING) {
            if (!oInteractive) {
                SocketPtr socket =
                    createSocket(anInteractiveIP, aInteractivePort, std::move(connectCallback), std::move(ioErrorCallback));
                // The local pointer still owns the socket, so if connect() throws, Disposer closes
                // it and oInteractive stays empty.
                socket->connect();
                oInteractive = ChannelPtr(socket.release());
            }
            if (isMultiOC && !oBroadCast) {
                SocketPtr socket = createSocket(anBroadCastIP, aBroadCastPort, std::move(connectCallbackBCAST),
                                                std::move(ioErrorCallbackBCAST));
                // Set before oBroadCast is filled: a Streaming subscription sent from within
                // connect() raises the explicit-send flag and does not go to the interactive
                // channel.
                bMultiOC = true;
                socket->connect();
                oBroadCast = std::move(socket);
            }
        } else if (!oInteractive) {
            oInteractive = ChannelPtr(new HttpHandler(sHTTPURL));
        }
    } catch (...) {
        // Also undoes a half-finished set-up. If the interactive socket was built but the
        // broadcast port is 0, the second createSocket throws; this assignment then drops the new
        // interactive socket and brings back the old one.
        if (aReInitiate)
            oInteractive = std::move(oPreviousInteractive);
        throw;
    }
    // The replaced channel would otherwise stay connected, and its server would go on sending
    // order updates to a channel nobody reads.
    oPreviousInteractive.reset();
}

void Communicator::setInteractiveLogin(bool bLoggedIn, const QString &sSessionKey)
{
    if (oInteractive)
        oInteractive->setLoginDetails(bLoggedIn, sSessionKey);
}

void Communicator::setBroadCastLogin(bool bLoggedIn, const QString &sSessionKey)
{
    if (oBroadCast)
        oBroadCast->setLoginDetails(bLoggedIn, sSessionKey);
}

void Communicator::closeSocket()
{
    // An interactive HTTP channel survives this call, so a session in Lite mode can go on sending.
    if (isInteractiveSocket())
        oInteractive.reset();
    oBroadCast.reset();
}

void Communicator::closeConnection()
{
    // The communicator itself stays usable: initiateSocketCH can build new trading channels. The
    // web-server channel is created only in the constructor, so web requests need a new
    // communicator.
    oInteractive.reset();
    oPreviousInteractive.reset();
    oBroadCast.reset();
    oHTTP.reset();
}

void Communicator::closeLettingRequestsFinish()
{
    oInteractive.reset();
    oPreviousInteractive.reset();
    oBroadCast.reset();
    // release() takes the channel away from Disposer, which would close it and cut off its
    // replies. It also leaves oHTTP null, so readyForHTTP turns later requests away.
    if (HttpHandler *web = oHTTP.release())
        HttpHandler::releaseWhenIdle(std::unique_ptr<HttpHandler>(web));
}

bool Communicator::isTradingLinkUp() const
{
    // Outside Streaming there is no standing connection to lose, so the answer is true even before
    // any channel is set up.
    if (iMode != Constants::VAL_MODE_STREAMING)
        return true;
    const SocketHandler *socket = interactiveSocket();
    return socket && socket->isConnected() && socket->isLoggedIn();
}

bool Communicator::isInteractiveSocket() const
{
    return interactiveSocket() != nullptr;
}

const SocketHandler *Communicator::interactiveSocket() const
{
    // Null means either no interactive channel or one that is not a socket. The pointer is only
    // borrowed, so it should not be kept beyond the current event, since the channel may be let
    // go.
    return dynamic_cast<const SocketHandler *>(oInteractive.get());
}

// ---------------------------------------------------------------- network monitor

bool Communicator::getHttpConnectivity() const
{
    // Nothing is remembered here: each request asks the monitor again, so sending resumes as soon
    // as it reports the network back, without rebuilding channels.
    return NetworkMonitor::isAvailable();
}

void Communicator::startHttpMonitor()
{
    NetworkMonitor::startHttpMonitor();
}

void Communicator::setMonitor()
{
    NetworkMonitor::setMonitor();
}
