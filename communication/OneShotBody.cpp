#include "communication/OneShotBody.h"

#include <algorithm>
#include <cstring>

OneShotBody::OneShotBody(QByteArray body, QObject *parent) : QIODevice(parent), body(std::move(body))
{
    open(QIODevice::ReadOnly);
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
