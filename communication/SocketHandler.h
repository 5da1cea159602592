#pragma once

#include <QAbstractSocket>
#include <QObject>
#include <QString>

#include <functional>

#include "communication/ConnectHandler.h"
#include "communication/FrameReaders.h"

class QTcpSocket;

// The socket channel of Streaming mode: one TCP connection to a trading server (interactive or
// broadcast). It frames each request text (FrameBuilder) and cuts the received bytes back into
// messages with the reader that the configuration switches choose, queues them on the message
// bus and delivers the bus once per chunk that gave at least one message.
//
// Events: the connect event sets the connected flag and then runs the connect callback; an I/O
// error clears it and runs the I/O-error callback with the socket's error text; a security error
// clears it and calls nothing; a close by the server clears it and the login flag and announces
// closedByServer, which only whoever keeps the link alive listens to. A closed channel is not
// reused.
class SocketHandler : public QObject, public ConnectHandler
{
    Q_OBJECT
public:
    using ConnectCallback = std::function<void()>;
    using IOErrorCallback = std::function<void(const QString &sError)>;

    static const QString NotConnectedMessage;
    static const QString FrameTooLongMessage;

    SocketHandler(QString sIPAddress, quint16 iPort, ConnectCallback connectCallback, IOErrorCallback ioErrorCallback = {},
                  QObject *parent = nullptr);
    ~SocketHandler() override;

    void connect() override;
    bool isConnected() const override { return bConnected; }
    void close() override;
    // Writes all bytes and flushes; throws SocketIOException when not connected or the write fails.
    void sendRequest(const QByteArray &aRequest) override;
    void setLoginDetails(bool bLoggedIn, const QString &sEncryptKey) override;
    // The enveloped frame of the text under the switches and login state in force; throws
    // SocketIOException when it does not fit one frame or the cipher refuses the key.
    QByteArray doCompressionEncryption(const QString &sText) const override;

    const QString &host() const { return sIPAddress; }
    quint16 port() const { return iPort; }
    bool isLoggedIn() const { return bLoggedIn; }

signals:
    // The server ended the connection; a close from this side announces nothing.
    void closedByServer();

private:
    void onConnected();
    void onDisconnected();
    void onErrorOccurred(QAbstractSocket::SocketError error);
    void onReadyRead();
    // Cuts one chunk into the bus with the reader that the switches choose; gives the count.
    qsizetype readChunk(const QByteArray &baReadData);
    QByteArray keyInForce() const;

    QTcpSocket *oSocket;
    QString sIPAddress;
    quint16 iPort;
    ConnectCallback connectCallback;
    IOErrorCallback ioErrorCallback;
    bool bConnected = false;
    bool bLoggedIn = false;
    QString sNewEncryptKey;
    PlainFrameReader plainReader;
    CompressedFrameReader compressedReader;
    EncryptedFrameReader encryptedReader;
};
