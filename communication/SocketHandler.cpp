/*
 * Runs one TCP channel on Qt's socket signals. For sending, the caller turns text into a frame
 * with doCompressionEncryption and hands the bytes to sendRequest; received bytes pass from
 * onReadyRead through one of three readers onto the message bus. The connected flag decides
 * whether sending is allowed, and the login flag decides which key serves both directions.
 * Callbacks and delivery run inside try blocks, so their exceptions end in the trace and do not
 * unwind into Qt's event loop.
 */
#include "communication/SocketHandler.h"

#include <QTcpSocket>

#include <exception>

#include "common/Constants.h"
#include "common/DataManager.h"
#include "common/TraceCategories.h"
#include "common/Utilities.h"
#include "communication/FrameBuilder.h"
#include "communication/SocketIOException.h"
#include "common/InitFirst.h"

const QString SocketHandler::NotConnectedMessage TAVIX_INIT_FIRST =
    QStringLiteral("Socket not connected. Error writing request to the socket");
const QString SocketHandler::FrameTooLongMessage TAVIX_INIT_FIRST =
    QStringLiteral("Request too long for one frame. Error writing request to the socket");

namespace {

// The sink that all three readers share, so messages enter the bus in the order they were cut,
// whichever reader is in use.
void queueOnBus(QString sMessage, bool bMayHoldHttpHeader)
{
    DataManager::addResponse(std::move(sMessage), bMayHoldHttpHeader);
}

// Picks the errors that onErrorOccurred keeps from the I/O-error callback: a failed TLS handshake
// is kept back, a refused connection is reported.
bool isSecurityError(QAbstractSocket::SocketError error)
{
    switch (error) {
    case QAbstractSocket::SocketAccessError:
    case QAbstractSocket::SslHandshakeFailedError:
    case QAbstractSocket::SslInternalError:
    case QAbstractSocket::SslInvalidUserDataError:
        return true;
    default:
        return false;
    }
}

void trace(const QString &method, const QString &message)
{
    Utilities::writeTrace(lcCommunication(), QStringLiteral("SocketHandler"), method, message);
}

} // namespace

SocketHandler::SocketHandler(QString sIPAddress, quint16 iPort, ConnectCallback connectCallback,
                             IOErrorCallback ioErrorCallback, QObject *parent)
    : QObject(parent), oSocket(new QTcpSocket(this)), sIPAddress(std::move(sIPAddress)), iPort(iPort),
      connectCallback(std::move(connectCallback)), ioErrorCallback(std::move(ioErrorCallback)), plainReader(queueOnBus),
      compressedReader(queueOnBus), encryptedReader(queueOnBus)
{
    // The channel's own handlers update its state before the caller's callbacks run: both run
    // from these slots, state first.
    QObject::connect(oSocket, &QTcpSocket::connected, this, &SocketHandler::onConnected);
    QObject::connect(oSocket, &QTcpSocket::disconnected, this, &SocketHandler::onDisconnected);
    QObject::connect(oSocket, &QTcpSocket::errorOccurred, this, &SocketHandler::onErrorOccurred);
    QObject::connect(oSocket, &QTcpSocket::readyRead, this, &SocketHandler::onReadyRead);
}

SocketHandler::~SocketHandler()
{
    // No callback may run from a socket that is going away.
    oSocket->disconnect(this);
    // Drops the connection at once, unsent bytes included. The signals had to be cut first,
    // because abort can emit disconnected while this object is being destroyed.
    oSocket->abort();
}

void SocketHandler::connect()
{
    // Returns before the connection exists. The outcome arrives in onConnected or onErrorOccurred,
    // and until then sendRequest throws.
    oSocket->connectToHost(sIPAddress, iPort);
}

void SocketHandler::close()
{
    // A repeated close, or one after an error has cleared the flag, ends here.
    if (!bConnected)
        return;
    bConnected = false;
    // A close from this side raises no event.
    oSocket->disconnect(this);
    // Unlike abort, this lets Qt write out pending bytes first. The handlers are not connected
    // again, so a later connect on this object would go unnoticed.
    oSocket->close();
}

void SocketHandler::sendRequest(const QByteArray &aRequest)
{
    if (!bConnected)
        throw SocketIOException(NotConnectedMessage);
    // Success means that the socket took the bytes into its buffer, not that the server has them;
    // a later failure shows up in onErrorOccurred.
    if (oSocket->write(aRequest) != aRequest.size())
        throw SocketIOException(oSocket->errorString());
    oSocket->flush();
}

void SocketHandler::setLoginDetails(bool bLoggedIn, const QString &sEncryptKey)
{
    // Takes effect with the next frame built or chunk read; frames already built keep the old key.
    this->bLoggedIn = bLoggedIn;
    sNewEncryptKey = sEncryptKey;
}

QByteArray SocketHandler::keyInForce() const
{
    return (bLoggedIn ? sNewEncryptKey : Constants::STR_ENCRYPT_KEY).toUtf8();
}

QByteArray SocketHandler::doCompressionEncryption(const QString &sText) const
{
    const FrameFormat format = FrameFormat::current(bLoggedIn);
    // The key is worked out only when the frame will be enciphered; otherwise the builder gets an
    // empty one.
    const QByteArray key = format.bEncryption ? keyInForce() : QByteArray();
    std::optional<QByteArray> envelope = FrameBuilder::build(sText, format, key, sIPAddress);
    if (!envelope)
        throw SocketIOException(FrameTooLongMessage);
    return *std::move(envelope);
}

void SocketHandler::onConnected()
{
    // Set before the callback, which may want to send at once.
    bConnected = oSocket->state() == QAbstractSocket::ConnectedState;
    try {
        if (connectCallback)
            connectCallback();
    } catch (const std::exception &e) {
        trace(QStringLiteral("onConnected"), QString::fromUtf8(e.what()));
    } catch (...) {
        trace(QStringLiteral("onConnected"), QStringLiteral("unknown exception"));
    }
}

void SocketHandler::onDisconnected()
{
    bConnected = false;
    // The login ends with the connection: keyInForce goes back to the default key, and the stored
    // one is ignored.
    bLoggedIn = false;
    emit closedByServer();
}

void SocketHandler::onErrorOccurred(QAbstractSocket::SocketError error)
{
    // The server's close arrives as this error and then as the disconnect: it is not an I/O error.
    if (error == QAbstractSocket::RemoteHostClosedError)
        return;
    bConnected = false;
    if (isSecurityError(error))
        return;
    try {
        if (ioErrorCallback)
            ioErrorCallback(oSocket->errorString());
    } catch (const std::exception &e) {
        trace(QStringLiteral("onErrorOccurred"), QString::fromUtf8(e.what()));
    } catch (...) {
        trace(QStringLiteral("onErrorOccurred"), QStringLiteral("unknown exception"));
    }
}

qsizetype SocketHandler::readChunk(const QByteArray &baReadData)
{
    if (Constants::bEncryption) {
        // Handed over before every chunk, because the login state or key may have changed since
        // the last one. With encryption on, this reader is also told about compression, so the
        // compressed reader serves only unenciphered traffic.
        encryptedReader.setState(Constants::bCompression, bLoggedIn, keyInForce());
        return encryptedReader.feed(baReadData);
    }
    if (Constants::bCompression)
        return compressedReader.feed(baReadData);
    return plainReader.feed(baReadData);
}

void SocketHandler::onReadyRead()
{
    try {
        // TCP keeps no message borders: a chunk may end inside a message or hold several, so a
        // count of zero is normal.
        const QByteArray baReadData = oSocket->readAll();
        if (baReadData.isEmpty())
            return;
        // Delivery comes last: a listener may close or drop this channel.
        if (readChunk(baReadData) > 0)
            DataManager::handleResponse();
    } catch (const std::exception &e) {
        trace(QStringLiteral("onReadyRead"), QString::fromUtf8(e.what()));
    } catch (...) {
        trace(QStringLiteral("onReadyRead"), QStringLiteral("unknown exception"));
    }
}
