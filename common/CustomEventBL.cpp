/*
 * Supplies the text that identifies the market-status event and hands constructor arguments
 * unchanged to EventBase.
 */
#include "common/CustomEventBL.h"

#include "common/InitFirst.h"

const QString CustomEventBL::MARKET_STATUS_CHANGE TAVIX_INIT_FIRST = QStringLiteral("BL1");

CustomEventBL::CustomEventBL(const QString &type, bool bubbles, bool cancelable) : EventBase(type, bubbles, cancelable) {}
