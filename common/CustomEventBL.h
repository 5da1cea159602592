#pragma once

#include <QString>

#include "common/EventBase.h"

// The model-level event; its one type announces that the market-status list was rebuilt.
// Its text and list members are defined in CustomEventBL.cpp (see common/InitFirst.h).
class CustomEventBL : public EventBase
{
public:
    explicit CustomEventBL(const QString &type, bool bubbles = true, bool cancelable = false);

    static const QString MARKET_STATUS_CHANGE;
};
