#pragma once

#include <QByteArray>
#include <QString>

// The channel interface of the communicator: an HTTP channel (Lite mode and the web server) or a
// socket channel (Streaming mode). The communicator frames a text with doCompressionEncryption
// and hands the result to sendRequest; replies reach the message bus or the request's callbacks.
class ConnectHandler
{
public:
    virtual ~ConnectHandler() = default;

    // Starts connecting; a channel without a connection does nothing.
    virtual void connect() = 0;
    virtual bool isConnected() const = 0;
    // Ends the connection from this side; nothing for a channel without one.
    virtual void close() = 0;
    // Sends bytes that doCompressionEncryption produced. A socket channel throws
    // SocketIOException when it cannot write them.
    virtual void sendRequest(const QByteArray &aRequest) = 0;
    // The socket login result: frame markers and cipher key follow it.
    virtual void setLoginDetails(bool bLoggedIn, const QString &sEncryptKey) = 0;
    // The bytes that go on the wire for one request text. A socket channel throws
    // SocketIOException when the text cannot be framed (too long for one frame).
    virtual QByteArray doCompressionEncryption(const QString &sText) const = 0;
};
