#pragma once

#include <QStringList>

#include <functional>

#include "support/FrameSocketStandIn.h"

namespace standin {

// A burst of touchline messages on one socket stand-in: `iRatePerSecond` messages a second for
// `iDurationMs`, written every 10 ms as one frame of that slice's messages, each message a 209 of
// the entries with its own tick. Runs the event loop until the last frame is written.
class QuoteBurst
{
public:
    QuoteBurst(FrameSocketStandIn &server, QStringList aEntries) : m_server(server), m_entries(std::move(aEntries)) {}

    // The tick of the first message; later messages count up from it.
    int iFirstTick = 0;
    int iRatePerSecond = 10000;
    int iDurationMs = 1000;

    // Sends the burst; `during` runs once, half-way through. Gives the tick of the last message.
    int run(const std::function<void()> &during = {});
    // The longest gap between two slices the sender saw, in ms: how far the event loop fell behind.
    qint64 longestGapMs() const { return m_longestGapMs; }

private:
    FrameSocketStandIn &m_server;
    QStringList m_entries;
    qint64 m_longestGapMs = 0;
};

// The duration of the bursts of the load test, in seconds: TAVIX_BURST_SECONDS, else `iDefault`.
int burstSeconds(int iDefault);

} // namespace standin
