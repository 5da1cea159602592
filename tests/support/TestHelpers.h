#pragma once

#include <QHostAddress>
#include <QString>
#include <QTcpServer>

#include <ostream>

// Readable failure output for texts.
inline void PrintTo(const QString &text, std::ostream *os)
{
    *os << '"' << text.toStdString() << '"';
}

namespace standin {

// A port on loopback that nobody listens on: the server that held it is gone again.
inline quint16 closedPort()
{
    QTcpServer server;
    server.listen(QHostAddress::LocalHost);
    return server.serverPort();
}

} // namespace standin
