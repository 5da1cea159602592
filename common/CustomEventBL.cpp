#include "common/CustomEventBL.h"

CustomEventBL::CustomEventBL(const QString &type, bool bubbles, bool cancelable) : EventBase(type, bubbles, cancelable) {}
