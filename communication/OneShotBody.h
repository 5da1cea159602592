#pragma once

#include <QByteArray>
#include <QIODevice>

class QNetworkAccessManager;
class QNetworkReply;
class QNetworkRequest;

// A request body that can be read once and not rewound, except for a redirect. When a connection
// breaks after a request went out, the HTTP client sends it again by itself if it can rewind the
// body; for a POST that may have been carried out (an order), a second copy is no harmless
// repeat. With this body the client reports the break as a failure instead
// (QNetworkReply::ContentReSendError). A redirect is the server's word that the request was not
// carried out where it was sent, so the body may be read from its start once more for each one.
class OneShotBody : public QIODevice
{
public:
    // Posts `body` through `network` from a one-shot body that the reply owns; a 307 or 308
    // answer, which Qt follows (never from https to http), lets the body be sent once more.
    static QNetworkReply *post(QNetworkAccessManager &network, QNetworkRequest request, QByteArray body);

    bool isSequential() const override { return true; }
    bool reset() override;
    qint64 bytesAvailable() const override;

protected:
    qint64 readData(char *data, qint64 maxSize) override;
    qint64 writeData(const char *, qint64) override { return -1; }

private:
    explicit OneShotBody(QByteArray body);

    QByteArray body;
    qint64 iRead = 0;
    bool bRewindAllowed = false;
};
