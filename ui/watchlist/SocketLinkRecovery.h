#pragma once

#include <QObject>
#include <QPointer>

#include <functional>

class ShellTimer;
class TimerSource;

// The way back from a lost trading link in Streaming mode (a socket closed by its server, a
// socket failing after its login, a keep-alive that found its socket not connected). One loss
// starts one recovery, however many of its signs arrive: the link is taken down at once, then up
// to three re-login attempts follow, 1 s, 2 s and 4 s after the loss and after each failed
// attempt. An attempt has failed when a socket of it will not connect or is lost again, or when
// it has not logged in within AttemptLimitMs. After the third failure the recovery gives up. The
// owner does the work through the steps; a refused socket login ends the session on the owner's
// side, like any other socket re-login.
//
// The link reads as not live from the loss until the first quote after a re-login, whichever
// path logged in again: this recovery, or the network's or the resume's when they took over.
class SocketLinkRecovery : public QObject
{
    Q_OBJECT
public:
    struct Steps
    {
        std::function<void()> takeDown; // socket-login flags cleared, sockets closed, keep-alive stopped
        std::function<void()> attempt;  // both sockets opened again; their connects log them in
        std::function<void()> giveUp;   // the connection is broken: the session ends
    };

    static constexpr int AttemptCount = 3;
    static constexpr int FirstDelayMs = 1000; // doubled before each further attempt
    static constexpr int AttemptLimitMs = 5000;

    SocketLinkRecovery(TimerSource &timers, Steps steps, QObject *parent = nullptr);
    ~SocketLinkRecovery() override;

    // A sign of a lost link: starts a recovery unless one is under way; during an attempt, that
    // attempt has failed; while waiting for one, nothing.
    void linkLost();
    // A socket of the attempt under way would not connect.
    void attemptFailed();
    // The socket logins of a re-login are done: a recovery under way has succeeded; a link that
    // is not live becomes live with the next quote.
    void reloggedIn();
    void quoteReceived();
    // Another path takes over (the network's loss or return, the resume, the session's end): the
    // waits stop and nothing more is attempted; the link stays not live until a re-login's quote.
    void stop();

    bool isLive() const { return bLive; }
    bool isRecovering() const { return eState != State::Idle; }
    bool isAttempting() const { return eState == State::Attempting; }
    // Attempts begun in the current or last recovery.
    int attemptsMade() const { return iAttempts; }

signals:
    void liveChanged();

private:
    enum class State
    {
        Idle,
        Waiting,
        Attempting
    };

    void waitForNextAttempt();
    void beginAttempt();
    void setLive(bool bValue);
    ShellTimer *ensureTimer();

    TimerSource &oTimers;
    Steps oSteps;
    QPointer<ShellTimer> oTimer;
    State eState = State::Idle;
    int iAttempts = 0;
    bool bLive = true;
    bool bAwaitingQuote = false;
};
