/*
 * Stores an event's type and flags; dispatch state starts from header defaults.
 */
#include "common/EventBase.h"

EventBase::EventBase(const QString &type, bool bubbles, bool cancelable)
    : m_type(type), m_bubbles(bubbles), m_cancelable(cancelable)
{
}

EventBase::~EventBase() = default;
