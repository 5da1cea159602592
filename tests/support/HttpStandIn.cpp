/*
 * Serves scripted HTTP replies on loopback. Each socket has a Connection with its unparsed bytes;
 * processBuffered() cuts complete requests from it, records them, asks replyFor() for the reply
 * and lets answer() send it now or after a delay. Requests on one connection are answered strictly
 * in order, since a delayed reply stops the parsing until it is out. It all runs on the event loop
 * of the object's thread, so a test has to keep that loop running, as waitForRequests() does.
 */
#include "support/HttpStandIn.h"

#include "communication/AES.h"

#include <QHostAddress>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <QtCore/qtestsupport_core.h>

#include <zlib.h>

#include <algorithm>
#include <exception>

namespace standin {

namespace {

QByteArray reasonPhrase(int status)
{
    switch (status) {
    case 200:
        return "OK";
    case 204:
        return "No Content";
    case 301:
        return "Moved Permanently";
    case 302:
        return "Found";
    case 400:
        return "Bad Request";
    case 401:
        return "Unauthorized";
    case 403:
        return "Forbidden";
    case 404:
        return "Not Found";
    case 413:
        return "Payload Too Large";
    case 500:
        return "Internal Server Error";
    case 501:
        return "Not Implemented";
    case 502:
        return "Bad Gateway";
    case 503:
        return "Service Unavailable";
    default:
        return "Status";
    }
}

// The buffer starts at zlib's upper bound and is cut to the size compress2() reports. Empty input
// still gives a short valid stream, so a compressed empty reply has a body on the wire; a zlib
// error gives no bytes.
QByteArray zlibCompress(const QByteArray &data)
{
    uLongf size = compressBound(static_cast<uLong>(data.size()));
    QByteArray out(static_cast<qsizetype>(size), Qt::Uninitialized);
    if (compress2(reinterpret_cast<Bytef *>(out.data()), &size, reinterpret_cast<const Bytef *>(data.constData()),
                  static_cast<uLong>(data.size()), Z_DEFAULT_COMPRESSION) != Z_OK)
        return {};
    out.truncate(static_cast<qsizetype>(size));
    return out;
}

// Header names match in any letter case, and the first of several equal names wins.
HeaderList::const_iterator findHeader(const HeaderList &headers, QByteArrayView name)
{
    return std::find_if(headers.cbegin(), headers.cend(),
                        [name](const auto &header) { return header.first.compare(name, Qt::CaseInsensitive) == 0; });
}

} // namespace

QByteArray RecordedRequest::header(QByteArrayView name) const
{
    const auto found = findHeader(headers, name);
    return found == headers.cend() ? QByteArray() : found->second;
}

// Falls back to the raw body as UTF-8 when nothing was deciphered.
QString RecordedRequest::text() const
{
    return decryptedBody ? *decryptedBody : QString::fromUtf8(body);
}

ScriptedReply ScriptedReply::plain(const QString &text, int status)
{
    ScriptedReply reply;
    reply.status = status;
    reply.body = text.toUtf8();
    return reply;
}

ScriptedReply ScriptedReply::enciphered(const QString &text)
{
    ScriptedReply reply = plain(text);
    reply.encipher = true;
    return reply;
}

ScriptedReply ScriptedReply::withStatus(int status, const QString &text)
{
    return plain(text, status);
}

ScriptedReply ScriptedReply::dropped()
{
    ScriptedReply reply;
    reply.drop = true;
    return reply;
}

QByteArray ScriptedReply::wireBody() const
{
    // The cipher works on text and comes before compression, so a client must inflate first and
    // decipher second.
    QByteArray bytes = encipher ? AES::encryptString(QString::fromUtf8(body)).toLatin1() : body;
    return compress ? zlibCompress(bytes) : bytes;
}

struct HttpStandIn::Connection
{
    QPointer<QTcpSocket> socket;
    QByteArray buffer;
    bool awaitingReply = false; // a delayed reply is pending; later requests wait in the buffer
    bool closing = false;
};

HttpStandIn::HttpStandIn(QObject *parent)
    : QObject(parent), server(new QTcpServer(this)),
      fallback([](const RecordedRequest &) { return ScriptedReply::withStatus(404, QStringLiteral("Not Found")); })
{
    connect(server, &QTcpServer::newConnection, this, &HttpStandIn::acceptConnections);
}

// Detaches the sockets from this object first, so that a late disconnected signal does not reach
// the connection table while it is torn down.
HttpStandIn::~HttpStandIn()
{
    for (const auto &connection : std::as_const(connections))
        if (connection->socket)
            connection->socket->disconnect(this);
}

bool HttpStandIn::listen(quint16 port)
{
    return server->listen(QHostAddress::LocalHost, port);
}

quint16 HttpStandIn::port() const
{
    return server->serverPort();
}

QUrl HttpStandIn::url(const QString &path) const
{
    return QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(port()).arg(path));
}

void HttpStandIn::setReply(const QString &path, const ScriptedReply &reply)
{
    setResponder(path, [reply](const RecordedRequest &) { return reply; });
}

void HttpStandIn::setResponder(const QString &path, Responder responder)
{
    responders.insert(path, std::move(responder));
}

void HttpStandIn::queueReply(const QString &path, const ScriptedReply &reply)
{
    queued[path].push_back(reply);
}

void HttpStandIn::setFallback(Responder responder)
{
    fallback = std::move(responder);
}

// The fallback and the recorded requests stay, so each path gets the fallback reply until new
// routes are set.
void HttpStandIn::clearRoutes()
{
    responders.clear();
    queued.clear();
}

QList<RecordedRequest> HttpStandIn::requestsTo(const QString &path) const
{
    QList<RecordedRequest> matching;
    for (const RecordedRequest &request : recorded)
        if (request.path == path)
            matching.append(request);
    return matching;
}

// Counts the requests recorded since the start, so it returns at once when enough are already
// there.
bool HttpStandIn::waitForRequests(qsizetype count, int timeoutMs)
{
    return QTest::qWaitFor([&] { return recorded.size() >= count; }, timeoutMs);
}

void HttpStandIn::acceptConnections()
{
    while (QTcpSocket *socket = server->nextPendingConnection()) {
        ++acceptedConnections;
        connections.insert(socket, std::make_shared<Connection>(Connection{socket, {}, false, false}));
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { readFrom(socket); });
        connect(socket, &QTcpSocket::disconnected, this, [this, socket] {
            // Whoever is handling this connection holds its own reference until it returns.
            if (const auto connection = connections.take(socket))
                connection->closing = true;
            socket->deleteLater();
        });
    }
}

void HttpStandIn::readFrom(QTcpSocket *socket)
{
    // This copy is what keeps the struct alive: abort() can emit disconnected at once, which
    // removes the table's entry while processBuffered() is still using it.
    const std::shared_ptr<Connection> connection = connections.value(socket);
    if (!connection || connection->closing)
        return;
    connection->buffer.append(socket->readAll());
    processBuffered(*connection);
}

void HttpStandIn::processBuffered(Connection &connection)
{
    // The conditions are tested again after each request, because answering one can start a delay
    // or close the connection; what is left in the buffer then waits or is ignored.
    while (!connection.awaitingReply && !connection.closing && connection.socket) {
        const qsizetype headerEnd = connection.buffer.indexOf("\r\n\r\n");
        if (headerEnd < 0) {
            if (connection.buffer.size() > MaxHeaderBytes)
                refuse(connection, 413);
            return;
        }

        // This view points into the buffer, which must stay unchanged until the headers have been
        // copied out. The pieces of the request line are copies and remain usable after the
        // removal below.
        const QByteArrayView head = QByteArrayView(connection.buffer).first(headerEnd);
        const qsizetype lineEnd = head.indexOf("\r\n");
        const QByteArrayView requestLine = lineEnd < 0 ? head : head.first(lineEnd);
        const QList<QByteArray> parts = requestLine.toByteArray().split(' ');
        if (parts.size() != 3 || parts[0].isEmpty() || !parts[1].startsWith('/') || !parts[2].startsWith("HTTP/1.")) {
            refuse(connection, 400);
            return;
        }

        // For GET /a?x=1 HTTP/1.1 the path is /a and the query x=1. Routes are looked up by the
        // path alone.
        RecordedRequest request;
        request.method = parts[0];
        const QByteArray &target = parts[1];
        const qsizetype queryStart = target.indexOf('?');
        request.path = QString::fromUtf8(queryStart < 0 ? target : target.first(queryStart));
        if (queryStart >= 0)
            request.query = QString::fromUtf8(target.sliced(queryStart + 1));

        if (lineEnd >= 0) {
            for (const QByteArray &line : head.sliced(lineEnd + 2).toByteArray().split('\n')) {
                const QByteArray trimmed = line.endsWith('\r') ? line.chopped(1) : line;
                const qsizetype colon = trimmed.indexOf(':');
                // Refuses a line without a colon or with an empty name. Only the first colon
                // splits, so Host: a:80 keeps a:80 as its value.
                if (colon <= 0) {
                    refuse(connection, 400);
                    return;
                }
                request.headers.append({trimmed.first(colon), trimmed.sliced(colon + 1).trimmed()});
            }
        }

        // Content-Length is the only body framing read here; with a transfer encoding the end of
        // the body would be unknown.
        if (!request.header("Transfer-Encoding").isEmpty()) {
            refuse(connection, 501);
            return;
        }
        qsizetype bodyLength = 0;
        const QByteArray lengthText = request.header("Content-Length");
        if (!lengthText.isEmpty()) {
            bool ok = false;
            bodyLength = lengthText.toLongLong(&ok);
            if (!ok || bodyLength < 0) {
                refuse(connection, 400);
                return;
            }
            // Judged by the announced length, before the body has to be buffered.
            if (bodyLength > MaxBodyBytes) {
                refuse(connection, 413);
                return;
            }
        }
        const qsizetype bodyStart = headerEnd + 4;
        // Nothing has been removed yet, so the next read parses this request again from its first
        // byte.
        if (connection.buffer.size() - bodyStart < bodyLength)
            return; // the rest of the body is still on its way
        request.body = connection.buffer.mid(bodyStart, bodyLength);
        // Takes away exactly this request, leaving one sent directly behind it for the next turn
        // of the loop.
        connection.buffer.remove(0, bodyStart + bodyLength);

        if (!request.body.isEmpty()) {
            try {
                request.decryptedBody = AES::decryptString(QString::fromUtf8(request.body));
            } catch (const std::exception &) {
                // A misconfigured key leaves the body as sent.
            }
        }

        // HTTP/1.1 keeps the connection unless told to close; HTTP/1.0 closes it unless told to
        // keep it.
        const QByteArray connectionHeader = request.header("Connection").toLower();
        const bool keepAlive =
            parts[2] == "HTTP/1.1" ? !connectionHeader.contains("close") : connectionHeader.contains("keep-alive");
        // Recorded before the reply is chosen, so requests that are delayed or dropped count as
        // well, while refused ones never get here. A directly connected slot can still queue the
        // reply for this very request.
        recorded.append(request);
        emit requestReceived(request);

        ScriptedReply reply = replyFor(request);
        if (!keepAlive)
            reply.closeAfter = true;
        answer(connection, request, reply);
    }
}

// A queued reply is used once and goes before the path's responder; the fallback serves paths that
// have neither. With one 500 queued over a standing 200, the client sees 500 and then 200.
ScriptedReply HttpStandIn::replyFor(const RecordedRequest &request)
{
    auto queue = queued.find(request.path);
    if (queue != queued.end() && !queue->empty()) {
        ScriptedReply reply = queue->front();
        queue->pop_front();
        return reply;
    }
    const auto responder = responders.constFind(request.path);
    return responder != responders.cend() ? (*responder)(request) : fallback(request);
}

void HttpStandIn::answer(Connection &connection, const RecordedRequest &request, const ScriptedReply &reply)
{
    const bool keepAlive = !reply.closeAfter;
    if (reply.delayMs <= 0) {
        if (reply.drop) {
            // Set before abort(), which can emit disconnected before it returns, so that no
            // further buffered request is handled.
            connection.closing = true;
            connection.socket->abort();
        } else {
            writeReply(connection, request.method, reply, keepAlive);
        }
        return;
    }
    // Holds back the requests behind this one, which keeps the replies in request order.
    connection.awaitingReply = true;
    // The timer can fire after the socket and the request are gone, so it gets a guarded pointer
    // and its own copies of the method and the reply.
    QPointer<QTcpSocket> socket = connection.socket;
    const QByteArray method = request.method;
    QTimer::singleShot(reply.delayMs, this, [this, socket, method, reply, keepAlive] {
        // The guarded pointer turns null with the socket, so a new socket at the same address is
        // not mistaken for the old one.
        const std::shared_ptr<Connection> pending = socket ? connections.value(socket.data()) : nullptr;
        if (!pending)
            return; // the client went away while the reply was held back
        pending->awaitingReply = false;
        if (reply.drop) {
            pending->closing = true;
            socket->abort();
            return;
        }
        writeReply(*pending, method, reply, keepAlive);
        // Takes up the requests that arrived during the delay; if the reply closed the connection,
        // the loop there ends at once.
        processBuffered(*pending);
    });
}

void HttpStandIn::writeReply(Connection &connection, const QByteArray &method, const ScriptedReply &reply, bool keepAlive)
{
    // The length header has to count these final bytes, after cipher and compression. No
    // Content-Encoding is added for a compressed body, so an HTTP client hands it on still
    // compressed.
    const QByteArray body = reply.wireBody();
    QByteArray out = "HTTP/1.1 " + QByteArray::number(reply.status) + ' ' + reasonPhrase(reply.status) + "\r\n";
    if (findHeader(reply.headers, "Content-Type") == reply.headers.cend())
        out += "Content-Type: text/plain; charset=utf-8\r\n";
    for (const auto &[name, value] : reply.headers)
        out += name + ": " + value + "\r\n";
    out += "Content-Length: " + QByteArray::number(body.size()) + "\r\n";
    out += keepAlive ? "Connection: keep-alive\r\n" : "Connection: close\r\n";
    out += "\r\n";
    // A HEAD reply carries the length the body would have, but not the body.
    if (method != "HEAD")
        out += body;
    connection.socket->write(out);
    if (!keepAlive) {
        connection.closing = true;
        // Unlike abort(), this sends the bytes still waiting to be written before it closes.
        connection.socket->disconnectFromHost();
    }
}

// Always closes, because after a request that cannot be read the start of the next one is unknown.
// GET is passed so that the reason text goes out as the body.
void HttpStandIn::refuse(Connection &connection, int status)
{
    ScriptedReply reply = ScriptedReply::withStatus(status, QString::fromLatin1(reasonPhrase(status)));
    writeReply(connection, "GET", reply, false);
}

} // namespace standin
