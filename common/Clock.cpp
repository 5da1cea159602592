#include "common/Clock.h"

#include "common/GlobalRegistry.h"

QDateTime Clock::now()
{
    const QDateTime instant = s_fixedNow ? *s_fixedNow : QDateTime::currentDateTimeUtc();
    return instant.toTimeZone(timeZone());
}

QTimeZone Clock::timeZone()
{
    return s_fixedZone ? *s_fixedZone : QTimeZone::systemTimeZone();
}

void Clock::setNow(const QDateTime &fixedNow)
{
    s_fixedNow = fixedNow;
}

void Clock::setTimeZone(const QTimeZone &fixedZone)
{
    s_fixedZone = fixedZone;
}

void Clock::reset()
{
    s_fixedNow.reset();
    s_fixedZone.reset();
}

bool Clock::joinGlobalRegistry()
{
    return TAVIX_JOIN(Clock::s_fixedNow, Clock::s_fixedZone);
}
