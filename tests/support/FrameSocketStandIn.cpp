/*
 * Plays the server end of a framed socket on loopback. Incoming bytes gather in one buffer, from
 * which complete requests are cut, unpacked by their marker, recorded and passed to the responder,
 * whose answer goes back as one frame. Sending uses the current format and keys, so both must be
 * set to match the client before any traffic. The wait methods run the event loop, so the socket
 * slots work while a test waits.
 */
#include "support/FrameSocketStandIn.h"

#include <QHostAddress>
#include <QTcpServer>
#include <QTcpSocket>
#include <QtCore/qtestsupport_core.h>

#include <random>

#include "common/Constants.h"
#include "communication/SocketFraming.h"
#include "communication/ZlibDeflater.h"

namespace standin {

namespace {

const QByteArray requestStart("Get http://");
const QByteArray requestLineEnd(" HTTP/1.1\r\n");
const QByteArray headersEnd("\r\n\r\n");
const QByteArray hostHeaderName("\r\nHost: ");

// These markers are followed by a 5-byte length and a body that may hold any byte; the plain form
// has neither and ends at the request line's end.
bool isLengthFramed(char marker)
{
    return marker >= Constants::strChar3 && marker <= Constants::strChar7;
}

} // namespace

// The plain form puts the separator before each message, so a and b become 02 a 02 b, while the
// packed forms join them as a 02 b with no leading separator.
QByteArray serverFrame(const QStringList &messages, const FrameFormat &format, QByteArrayView key)
{
    const char separator = Constants::strChar2;
    const QByteArray text = messages.join(QChar::fromLatin1(separator)).toUtf8();
    if (!format.bCompression && !format.bEncryption) {
        QByteArray frame;
        for (const QString &message : messages)
            frame += separator + message.toUtf8();
        return frame;
    }
    std::optional<QByteArray> body;
    if (format.bEncryption) {
        // Compression comes first and the cipher goes over its result; the receiver has to undo
        // them in the opposite order.
        const std::optional<QByteArray> inner =
            format.bCompression ? ZlibDeflater::deflate(text, 1 << 24) : std::optional<QByteArray>(text);
        if (inner)
            body = SocketFraming::doEncryption(*inner, key, true);
    } else {
        body = SocketFraming::doCompression(text, true);
    }
    // A frame that cannot be built ends the whole test program, so callers need no failure path.
    if (!body)
        qFatal("stand-in frame does not fit");
    return format.marker() + *body;
}

FrameSocketStandIn::FrameSocketStandIn(QObject *parent)
    : QObject(parent), server(new QTcpServer(this)), preLoginKey(Constants::STR_ENCRYPT_KEY.toUtf8())
{
    connect(server, &QTcpServer::newConnection, this, &FrameSocketStandIn::acceptConnection);
}

FrameSocketStandIn::~FrameSocketStandIn() = default;

bool FrameSocketStandIn::listen(quint16 port)
{
    return server->listen(QHostAddress::LocalHost, port);
}

quint16 FrameSocketStandIn::port() const
{
    return server->serverPort();
}

void FrameSocketStandIn::setKeys(QByteArray preLogin, QByteArray session)
{
    preLoginKey = std::move(preLogin);
    sessionKey = std::move(session);
}

bool FrameSocketStandIn::hasClient() const
{
    return client && client->state() == QAbstractSocket::ConnectedState;
}

bool FrameSocketStandIn::waitForConnection(int timeoutMs)
{
    return QTest::qWaitFor([this] { return hasClient(); }, timeoutMs);
}

bool FrameSocketStandIn::waitForDisconnect(int timeoutMs)
{
    return QTest::qWaitFor([this] { return !hasClient(); }, timeoutMs);
}

// Takes every waiting connection in turn, and the last one accepted stays as the client.
void FrameSocketStandIn::acceptConnection()
{
    while (QTcpSocket *socket = server->nextPendingConnection()) {
        ++acceptedConnections;
        if (client)
            client->abort();
        client = socket;
        // Bytes left from the old client must not become the start of the new client's first
        // request.
        pending.clear();
        connect(socket, &QTcpSocket::readyRead, this, &FrameSocketStandIn::readClient);
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    }
}

QByteArray FrameSocketStandIn::frameOf(const QStringList &messages) const
{
    // The key follows the login state of the sending format, whereas unpackRequest() picks it from
    // the marker the client sent.
    const QByteArray &key = sendFormat.bLoggedIn ? sessionKey : preLoginKey;
    return serverFrame(messages, sendFormat, key);
}

void FrameSocketStandIn::sendMessages(const QStringList &messages)
{
    sendBytes(frameOf(messages));
}

void FrameSocketStandIn::sendBytes(const QByteArray &bytes)
{
    if (!client)
        return;
    client->write(bytes);
    client->flush();
}

// Offsets count from the start of the bytes and must ascend within their size: 10 bytes cut at 3
// and 7 go out as 3, 4 and 3. With no offsets there is one write.
void FrameSocketStandIn::sendSplit(const QByteArray &bytes, const QList<qsizetype> &offsets, int pauseMs)
{
    qsizetype start = 0;
    for (const qsizetype offset : offsets) {
        sendBytes(bytes.sliced(start, offset - start));
        start = offset;
        // The client is checked again on each turn, because the pause below runs the event loop
        // and the connection can close meanwhile.
        if (client)
            client->waitForBytesWritten(1000);
        QTest::qWait(pauseMs);
    }
    sendBytes(bytes.sliced(start));
}

QByteArray FrameSocketStandIn::garbage(qsizetype count, quint32 seed)
{
    // The standard fixes this generator's sequence, so a seed gives the same bytes on each
    // platform and a failing case can be repeated.
    std::mt19937 random(seed);
    QByteArray bytes(count, Qt::Uninitialized);
    for (char &byte : bytes)
        byte = static_cast<char>(random() & 0xFF);
    return bytes;
}

void FrameSocketStandIn::closeClient()
{
    if (client)
        client->disconnectFromHost();
}

QStringList FrameSocketStandIn::messages() const
{
    QStringList texts;
    for (const ReceivedFrame &frame : frames)
        texts.append(frame.text);
    return texts;
}

// The unparsed buffer stays, so a request that is half received now is still recorded when the
// rest arrives.
void FrameSocketStandIn::clearReceived()
{
    frames.clear();
    skippedBytes = 0;
}

bool FrameSocketStandIn::waitForMessages(qsizetype count, int timeoutMs)
{
    return QTest::qWaitFor([this, count] { return frames.size() >= count; }, timeoutMs);
}

void FrameSocketStandIn::readClient()
{
    if (!client)
        return;
    pending += client->readAll();
    // One read can hold several requests or only part of one, so parsing goes on until a call
    // reports that it needs more bytes.
    while (readOneRequest()) {
    }
}

// Compressed bodies are inflated directly; the others are deciphered first, and those that were
// also compressed are then inflated. An empty result marks the request as unreadable.
std::optional<QByteArray> FrameSocketStandIn::unpackRequest(char marker, QByteArrayView body)
{
    if (marker == Constants::strChar5)
        return inflater.inflate(body);
    const bool loggedIn = marker == Constants::strChar4 || marker == Constants::strChar7;
    const std::optional<QByteArray> deciphered = SocketFraming::doDecryption(body, loggedIn ? sessionKey : preLoginKey);
    if (!deciphered)
        return std::nullopt;
    if (marker == Constants::strChar3 || marker == Constants::strChar4) {
        // The cipher text was filled up with zero bytes, so the message ends at the first one;
        // without a zero the whole block is text.
        const qsizetype zero = deciphered->indexOf('\0');
        return zero < 0 ? *deciphered : deciphered->first(zero);
    }
    // The client puts the stream's own length in front of it inside the cipher.
    const std::optional<qsizetype> length = SocketFraming::ReadLength(deciphered->first(5));
    // The inner length separates the stream from the fill behind it, and it may not reach past the
    // deciphered bytes after its own 5.
    if (!length || *length > deciphered->size() - 5)
        return std::nullopt;
    return inflater.inflate(QByteArrayView(*deciphered).sliced(5, *length));
}

// Whenever it returns false for lack of bytes, the request stays in the buffer and is parsed again
// from its start on the next read. True means one request was removed, readable or not.
bool FrameSocketStandIn::readOneRequest()
{
    const qsizetype start = pending.indexOf(requestStart);
    if (start < 0) {
        // The tail may be the beginning of a split start text, so up to 10 bytes, one less than
        // its 11, are kept and not yet counted as skipped.
        const qsizetype keep = std::min<qsizetype>(pending.size(), requestStart.size() - 1);
        skippedBytes += pending.size() - keep;
        pending = pending.right(keep);
        return false;
    }
    if (start > 0) {
        skippedBytes += start;
        pending.remove(0, start);
    }
    const qsizetype slash = pending.indexOf('/', requestStart.size());
    if (slash < 0 || slash + 1 >= pending.size())
        return false;
    ReceivedFrame frame;
    frame.addressHost = QString::fromUtf8(pending.sliced(requestStart.size(), slash - requestStart.size()));
    frame.marker = pending[slash + 1];
    const qsizetype bodyStart = slash + 2;
    qsizetype frameEnd = -1;
    QByteArray text;
    bool readable = true;
    if (isLengthFramed(frame.marker)) {
        if (pending.size() < bodyStart + 5)
            return false;
        const std::optional<qsizetype> length = SocketFraming::ReadLength(pending.sliced(bodyStart, 5));
        if (!length) {
            readable = false;
            // No body end can be derived from a bad length, so the search for the empty line
            // starts right here and the request is dropped up to it.
            frameEnd = bodyStart;
        } else {
            if (pending.size() < bodyStart + 5 + *length)
                return false;
            frameEnd = bodyStart + 5 + *length;
            const std::optional<QByteArray> unpacked =
                unpackRequest(frame.marker, QByteArrayView(pending).sliced(bodyStart + 5, *length));
            readable = unpacked.has_value();
            if (unpacked)
                text = *unpacked;
        }
    } else {
        frameEnd = pending.indexOf(requestLineEnd, bodyStart);
        if (frameEnd < 0)
            return false;
        text = pending.sliced(bodyStart, frameEnd - bodyStart);
        readable = frame.marker == Constants::strChar2;
    }
    // Searching from the end of the body matters: packed bytes can themselves contain the two line
    // ends that close the headers.
    const qsizetype end = pending.indexOf(headersEnd, frameEnd);
    if (end < 0)
        return false;
    frame.envelope = pending.first(end + headersEnd.size());
    pending.remove(0, frame.envelope.size());
    // The name includes the line end before it, which the request line supplies when Host is the
    // first header.
    const qsizetype host = frame.envelope.indexOf(hostHeaderName, frameEnd);
    if (host >= 0) {
        const qsizetype valueStart = host + hostHeaderName.size();
        frame.hostHeader =
            QString::fromUtf8(frame.envelope.sliced(valueStart, frame.envelope.indexOf("\r\n", valueStart) - valueStart));
    }
    // A wrong length shows here too, because the request line's end must follow the body directly.
    // The dropped request counts as skipped, and true lets the caller try the next one.
    if (!readable || !frame.envelope.sliced(frameEnd).startsWith(requestLineEnd)) {
        skippedBytes += frame.envelope.size();
        return true;
    }
    frame.text = QString::fromUtf8(text);
    frames.append(frame);
    emit frameReceived(frame);
    if (responder) {
        const QStringList answer = responder(frame.text);
        if (!answer.isEmpty())
            sendMessages(answer);
    }
    return true;
}

} // namespace standin
