#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

#include "communication/FrameBuilder.h"
#include "communication/FrameInflater.h"

class QTcpServer;
class QTcpSocket;

namespace standin {

// A frame as the trading servers send it: the messages joined by 0x02, plain (0x02 in front of
// each), compressed (0x05, length, zlib stream) or enciphered (marker, length, the text or the
// zlib stream zero-filled and enciphered; no inner length). `key` is read only when enciphering.
QByteArray serverFrame(const QStringList &messages, const FrameFormat &format, QByteArrayView key = {});

// One request as the stand-in read it from the client.
struct ReceivedFrame
{
    QByteArray envelope; // every byte from "Get http://" to the empty line
    QString addressHost; // the host in "Get http://<host>/"
    QString hostHeader;  // the value of the Host header
    char marker = 0;
    QString text; // the unpacked message text
};

// A trading server on loopback for tests: accepts one client connection at a time (a new one
// replaces the old), reads its enveloped frames under the client's frame format and records each
// request, and writes server frames to it, whole or split at chosen offsets into separate writes.
// It can also send raw bytes (garbage) and close the connection.
class FrameSocketStandIn : public QObject
{
    Q_OBJECT
public:
    // Answers a request text with the messages to send back in one frame (none: no answer).
    using Responder = std::function<QStringList(const QString &sRequest)>;

    explicit FrameSocketStandIn(QObject *parent = nullptr);
    ~FrameSocketStandIn() override;

    bool listen(quint16 port = 0);
    quint16 port() const;
    static QString host() { return QStringLiteral("127.0.0.1"); }

    // The frame format of the session (its login state picks markers and key for what is sent).
    void setFormat(const FrameFormat &format) { sendFormat = format; }
    const FrameFormat &format() const { return sendFormat; }
    // The pre-login key and the session key, as the client's keys.
    void setKeys(QByteArray preLoginKey, QByteArray sessionKey);
    void setResponder(Responder responder) { this->responder = std::move(responder); }

    bool hasClient() const;
    int connectionCount() const { return acceptedConnections; }
    bool waitForConnection(int timeoutMs = 5000);
    bool waitForDisconnect(int timeoutMs = 5000);

    // One server frame of the messages in the current format.
    QByteArray frameOf(const QStringList &messages) const;
    void sendMessages(const QStringList &messages);
    void sendBytes(const QByteArray &bytes);
    // Writes the bytes as separate writes cut at the offsets (ascending), pausing between them
    // so that the client reads them as separate chunks.
    void sendSplit(const QByteArray &bytes, const QList<qsizetype> &offsets, int pauseMs = 30);
    // `count` pseudo-random bytes from `seed`.
    static QByteArray garbage(qsizetype count, quint32 seed);
    void closeClient();

    const QList<ReceivedFrame> &received() const { return frames; }
    QStringList messages() const;
    // Bytes that did not form a readable request (dropped up to the next "Get http://").
    qsizetype unreadableBytes() const { return skippedBytes; }
    void clearReceived();
    bool waitForMessages(qsizetype count, int timeoutMs = 5000);

signals:
    void frameReceived(const standin::ReceivedFrame &frame);

private:
    void acceptConnection();
    void readClient();
    // Reads one request from the start of `pending`; false when more bytes are needed.
    bool readOneRequest();
    std::optional<QByteArray> unpackRequest(char marker, QByteArrayView body);

    QTcpServer *server;
    QPointer<QTcpSocket> client;
    QByteArray pending;
    FrameFormat sendFormat;
    QByteArray preLoginKey;
    QByteArray sessionKey;
    Responder responder;
    QList<ReceivedFrame> frames;
    qsizetype skippedBytes = 0;
    int acceptedConnections = 0;
    FrameInflater inflater;
};

} // namespace standin
