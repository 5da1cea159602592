#include "communication/OneShotBody.h"

#include <algorithm>
#include <cstring>
#include <utility>

OneShotBody::OneShotBody(QByteArray body, QObject *parent) : QIODevice(parent), body(std::move(body))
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
