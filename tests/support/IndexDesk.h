#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <utility>

namespace standin {

// The scripted broker's index subscriptions (1002): every start and stop is kept in arrival
// order with its channel, and a start is answered with one 222 of the index's own value and
// close (wire units), so two indices can be told apart on screen.
class IndexDesk
{
public:
    struct Request
    {
        int iOperation = 0; // 1 start, 2 stop
        QString sToken;
        bool bWebServer = false;
    };

    // The 222 that answers a start; empty for a stop.
    QString answer(const QString &sRequest, bool bWebServer);
    QString valueMessage(const QString &sToken) const;
    // "start <token>" and "stop <token>", oldest first.
    QStringList history() const;

    QList<Request> requests;
    // Value and close by token; an index not listed shows 22123.45 against 22000.00.
    QHash<QString, std::pair<qint64, qint64>> values;
};

} // namespace standin
