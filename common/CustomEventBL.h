#pragma once

#include <QString>

#include "common/EventBase.h"

// The model-level event; its one type announces that the market-status list was rebuilt.
class CustomEventBL : public EventBase
{
public:
    explicit CustomEventBL(const QString &type, bool bubbles = true, bool cancelable = false);

    static inline const QString MARKET_STATUS_CHANGE = QStringLiteral("BL1");
};
