/*
 * Steps a lost link through waiting and attempting until a re-login succeeds, another path takes
 * over or the attempts run out. One timer drives it: its end begins the attempt or fails the one
 * under way. Liveness is kept apart from that state and comes back only with a quote after a
 * re-login.
 */
#include "ui/watchlist/SocketLinkRecovery.h"

#include "ui/components/TimerSource.h"

SocketLinkRecovery::SocketLinkRecovery(TimerSource &timers, Steps steps, QObject *parent)
    : QObject(parent), oTimers(timers), oSteps(std::move(steps))
{
}

SocketLinkRecovery::~SocketLinkRecovery() = default;

ShellTimer *SocketLinkRecovery::ensureTimer()
{
    if (!oTimer) {
        oTimer = oTimers.createTimer(this);
        // One timer for both waits: the state tells which one ended.
        connect(oTimer, &ShellTimer::timeout, this, [this] {
            if (eState == State::Waiting)
                beginAttempt();
            else if (eState == State::Attempting)
                attemptFailed();
        });
    }
    return oTimer;
}

void SocketLinkRecovery::linkLost()
{
    if (eState == State::Attempting) {
        attemptFailed();
        return;
    }
    if (eState == State::Waiting)
        return;
    // Waiting before the steps run: a sign that taking the link down raises is the same loss.
    eState = State::Waiting;
    iAttempts = 0;
    bAwaitingQuote = false;
    setLive(false);
    if (oSteps.takeDown)
        oSteps.takeDown();
    // The step may itself have led to stop or reloggedIn; no wait may start then.
    if (eState == State::Waiting)
        waitForNextAttempt();
}

void SocketLinkRecovery::waitForNextAttempt()
{
    // With 0, 1 and 2 attempts made, 1000 is shifted to 1000, 2000 and 4000 ms.
    ensureTimer()->start(FirstDelayMs << iAttempts, false);
}

void SocketLinkRecovery::beginAttempt()
{
    ++iAttempts;
    eState = State::Attempting;
    // Started before the step, so a failure reported from inside the step replaces this limit with
    // the next wait.
    ensureTimer()->start(AttemptLimitMs, false);
    if (oSteps.attempt)
        oSteps.attempt();
}

void SocketLinkRecovery::attemptFailed()
{
    if (eState != State::Attempting)
        return;
    // Waiting again before the steps run, for the same reason as at the loss.
    eState = State::Waiting;
    if (oTimer)
        oTimer->stop();
    if (oSteps.takeDown)
        oSteps.takeDown();
    if (eState != State::Waiting)
        return; // another path took over meanwhile
    if (iAttempts < AttemptCount) {
        waitForNextAttempt();
        return;
    }
    eState = State::Idle;
    if (oSteps.giveUp)
        oSteps.giveUp();
}

void SocketLinkRecovery::reloggedIn()
{
    if (eState != State::Idle) {
        eState = State::Idle;
        if (oTimer)
            oTimer->stop();
    }
    if (!bLive)
        bAwaitingQuote = true;
}

void SocketLinkRecovery::quoteReceived()
{
    // Quotes still arriving from before the re-login must not make the link live.
    if (!bAwaitingQuote)
        return;
    bAwaitingQuote = false;
    setLive(true);
}

void SocketLinkRecovery::stop()
{
    eState = State::Idle;
    bAwaitingQuote = false;
    if (oTimer)
        oTimer->stop();
}

void SocketLinkRecovery::setLive(bool bValue)
{
    if (bLive == bValue)
        return;
    bLive = bValue;
    emit liveChanged();
}
