#pragma once

#include <QString>

#include <stdexcept>

// A socket channel could not send: not connected, the write failed, or the request does not fit
// one frame. The communicator passes it on to the sender or traces it.
class SocketIOException : public std::runtime_error
{
public:
    explicit SocketIOException(const QString &message) : std::runtime_error(message.toStdString()) {}

    QString message() const { return QString::fromUtf8(what()); }
};
