#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QObject>
#include <QPair>
#include <QString>
#include <QUrl>

#include <deque>
#include <functional>
#include <memory>
#include <optional>

class QTcpServer;
class QTcpSocket;

namespace standin {

using HeaderList = QList<QPair<QByteArray, QByteArray>>;

// One request as the stand-in received it.
struct RecordedRequest
{
    QByteArray method;  // "POST", "GET", "HEAD", ...
    QString path;       // without the query
    QString query;      // after "?", without it; empty when there is none
    HeaderList headers; // in arrival order, names as sent
    QByteArray body;
    std::optional<QString> decryptedBody; // set when the body is non-empty and deciphers with the product's AES

    // The first header of that name (case-insensitive), or an empty array.
    QByteArray header(QByteArrayView name) const;
    // The body as UTF-8 text: the deciphered text when it was enciphered, the raw body otherwise.
    QString text() const;
};

// What the stand-in answers to one request.
struct ScriptedReply
{
    int status = 200;
    QByteArray body;
    HeaderList headers;
    bool encipher = false;   // send AES::encryptString of the body's text instead of the body
    bool compress = false;   // zlib-compress what would be sent (after enciphering)
    bool drop = false;       // close the connection without answering
    bool closeAfter = false; // answer with "Connection: close" and close
    int delayMs = 0;         // wait this long before answering or dropping

    static ScriptedReply plain(const QString &text, int status = 200);
    static ScriptedReply enciphered(const QString &text);
    static ScriptedReply withStatus(int status, const QString &text = QString());
    static ScriptedReply dropped();

    ScriptedReply &compressed()
    {
        compress = true;
        return *this;
    }
    ScriptedReply &delayed(int ms)
    {
        delayMs = ms;
        return *this;
    }
    ScriptedReply &header(const QByteArray &name, const QByteArray &value)
    {
        headers.append({name, value});
        return *this;
    }

    // The body bytes as they go on the wire.
    QByteArray wireBody() const;
};

using Responder = std::function<ScriptedReply(const RecordedRequest &)>;

// A loopback HTTP/1.1 server for tests. Replies are scripted per path: one-shot replies queued with
// queueReply are used first, in order, then the path's responder, then the fallback (404 by default).
// Persistent connections, pipelined requests and bodies that arrive in pieces are handled; request
// bodies need Content-Length (chunked request bodies are refused with 501).
class HttpStandIn : public QObject
{
    Q_OBJECT
public:
    explicit HttpStandIn(QObject *parent = nullptr);
    ~HttpStandIn() override;

    // Listens on 127.0.0.1; port 0 picks a free port.
    bool listen(quint16 port = 0);
    quint16 port() const;
    // http://127.0.0.1:<port><path>
    QUrl url(const QString &path) const;

    void setReply(const QString &path, const ScriptedReply &reply);
    void setResponder(const QString &path, Responder responder);
    // The path's responder, or none: a broker that answers some requests itself hands the rest on.
    Responder responderFor(const QString &path) const { return responders.value(path); }
    void queueReply(const QString &path, const ScriptedReply &reply);
    void setFallback(Responder responder);
    void clearRoutes();

    const QList<RecordedRequest> &requests() const { return recorded; }
    QList<RecordedRequest> requestsTo(const QString &path) const;
    void clearRequests() { recorded.clear(); }
    // Connections accepted since listening began; shows whether clients kept theirs alive.
    int connectionCount() const { return acceptedConnections; }

    // Runs the event loop until `count` requests in all have been recorded, or the timeout passes.
    bool waitForRequests(qsizetype count, int timeoutMs = 5000);

    // Requests whose header block or body exceeds this are answered 413 and the connection closed.
    static constexpr qsizetype MaxHeaderBytes = 64 * 1024;
    static constexpr qsizetype MaxBodyBytes = 16 * 1024 * 1024;

signals:
    void requestReceived(const standin::RecordedRequest &request);

private:
    struct Connection;

    void acceptConnections();
    void readFrom(QTcpSocket *socket);
    void processBuffered(Connection &connection);
    ScriptedReply replyFor(const RecordedRequest &request);
    void answer(Connection &connection, const RecordedRequest &request, const ScriptedReply &reply);
    void writeReply(Connection &connection, const QByteArray &method, const ScriptedReply &reply, bool keepAlive);
    void refuse(Connection &connection, int status);

    QTcpServer *server;
    QHash<QTcpSocket *, std::shared_ptr<Connection>> connections;
    QHash<QString, Responder> responders;
    QHash<QString, std::deque<ScriptedReply>> queued;
    Responder fallback;
    QList<RecordedRequest> recorded;
    int acceptedConnections = 0;
};

} // namespace standin
