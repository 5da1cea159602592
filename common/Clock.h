#pragma once

#include <QDateTime>
#include <QTimeZone>
#include <optional>

// The device clock and local time zone, as the date texts read them. Tests fix both so that
// results do not depend on when and where they run.
class Clock
{
public:
    Clock() = delete;

    // The current instant, expressed in timeZone().
    static QDateTime now();
    // The local time zone of the device unless a test has fixed one.
    static QTimeZone timeZone();

    static void setNow(const QDateTime &fixedNow);
    static void setTimeZone(const QTimeZone &fixedZone);
    // Back to the device clock and zone.
    static void reset();
    // What a test has fixed, if anything.
    static const std::optional<QDateTime> &fixedNow() { return s_fixedNow; }
    static const std::optional<QTimeZone> &fixedZone() { return s_fixedZone; }

private:
    static inline std::optional<QDateTime> s_fixedNow;
    static inline std::optional<QTimeZone> s_fixedZone;

    static bool joinGlobalRegistry();
    static inline const bool bJoinedGlobalRegistry = joinGlobalRegistry();
};
