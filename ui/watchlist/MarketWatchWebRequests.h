#pragma once

#include <QString>

#include <functional>

// The two web-server requests that the market-watch screen sends itself: the periodicities
// request (-19), its resume probe, and the help file's address (-63). The report library writes
// both; the screen sends them only through here, so a test can answer them by hand.
struct MarketWatchWebRequests
{
    using ResultCallback = std::function<void(const QString &sReply)>;
    using FailureCallback = std::function<void()>;
    using Sender = std::function<void(ResultCallback, FailureCallback)>;

    // Each throws when the request cannot be built or sent (no user, no communicator).
    Sender periodicities = &sendPeriodicities;
    Sender helpFileUrl = &sendHelpFileUrl;

    static void sendPeriodicities(ResultCallback onResult, FailureCallback onFailure);
    static void sendHelpFileUrl(ResultCallback onResult, FailureCallback onFailure);
};
