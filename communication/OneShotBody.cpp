#include "communication/OneShotBody.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

#include <algorithm>
#include <cstring>
#include <utility>

QNetworkReply *OneShotBody::post(QNetworkAccessManager &network, QNetworkRequest request, QByteArray body)
{
    // Unbuffered, the client has only this body to send from, and cannot send it twice.
    request.setHeader(QNetworkRequest::ContentLengthHeader, body.size());
    request.setAttribute(QNetworkRequest::DoNotBufferUploadDataAttribute, true);
    auto *upload = new OneShotBody(std::move(body));
    QNetworkReply *reply = network.post(request, upload);
    upload->setParent(reply);
    // A redirect's answer comes in before the client rewinds the body to send it to the new address.
    QObject::connect(reply, &QNetworkReply::metaDataChanged, upload, [reply, upload] {
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        if (status == 307 || status == 308)
            upload->bRewindAllowed = true;
    });
    return reply;
}

OneShotBody::OneShotBody(QByteArray body) : body(std::move(body))
{
    // Unbuffered: a rewind then has no read-ahead of the device's own to forget.
    open(QIODevice::ReadOnly | QIODevice::Unbuffered);
}

bool OneShotBody::reset()
{
    if (!std::exchange(bRewindAllowed, false))
        return false;
    iRead = 0;
    return true;
}

qint64 OneShotBody::bytesAvailable() const
{
    return body.size() - iRead + QIODevice::bytesAvailable();
}

qint64 OneShotBody::readData(char *data, qint64 maxSize)
{
    const qint64 count = std::min<qint64>(maxSize, body.size() - iRead);
    if (count <= 0)
        return iRead == body.size() ? -1 : 0;
    std::memcpy(data, body.constData() + iRead, size_t(count));
    iRead += count;
    return count;
}
