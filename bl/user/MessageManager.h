#pragma once

#include <QString>

#include "common/ResponseListener.h"

class SessionLink;

// The session's listener for what the trading servers push unasked: participant ids (164),
// market status (110), and administrator messages and triggered price alerts (907). Its
// subscriptions end with it.
class MessageManager : public ResponseListener
{
public:
    // Subscribes to 164, 110 and 907, in this order.
    explicit MessageManager(SessionLink &oLink);

    // A failure while applying a message is dropped: the rest of that message is not applied
    // and nothing is shown.
    void processMessage(const QString &sMessage) override;

    // All text after the first "=" of one field, further "=" included.
    static QString GetAdminMessage(const QString &sField);

    // The popup text of a 907, or nothing when it shows nothing.
    static QString adminMessageText(const QString &sMessage);

private:
    void processParticipantIds(const QString &sMessage);
    void processMarketStatus(const QString &sMessage);

    SessionLink &oLink;
};
