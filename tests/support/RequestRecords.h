#pragma once

#include <QString>
#include <QStringList>

#include "common/ResponseListener.h"

namespace standin {

// The version trailer of every web request of the mobile application in the tests' set-up.
inline const QString MobileTrailer = QStringLiteral("-139=19|-140=2|-141=WITHSSO|");

// A bus listener that keeps every message it receives, in order.
class RecordingListener : public ResponseListener
{
public:
    void processMessage(const QString &sMessage) override { messages.append(sMessage); }
    QStringList messages;
};

// What one request reported through its callbacks: the replies and the failures.
struct RequestOutcome
{
    QStringList results;
    int failures = 0;
    int calls() const { return int(results.size()) + failures; }
    bool done() const { return calls() > 0; }
};

} // namespace standin
