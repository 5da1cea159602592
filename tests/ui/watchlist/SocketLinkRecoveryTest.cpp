#include <gtest/gtest.h>

#include <QStringList>

#include "support/FakeClock.h"
#include "ui/watchlist/SocketLinkRecovery.h"

namespace {

// A recovery on the hand-driven clock whose steps write what they did and when.
class LinkRecovery : public ::testing::Test
{
protected:
    LinkRecovery() : recovery(clock, {[this] { note("down"); }, [this] { note("attempt"); }, [this] { note("giveUp"); }})
    {
        QObject::connect(&recovery, &SocketLinkRecovery::liveChanged, &recovery,
                         [this] { note(recovery.isLive() ? "live" : "notLive"); });
    }
    void note(const char *sStep) { steps.append(QStringLiteral("%1@%2").arg(QLatin1String(sStep)).arg(clock.now())); }

    FakeClock clock;
    QStringList steps;
    SocketLinkRecovery recovery;
};

TEST_F(LinkRecovery, OneLossGivesThreeAttemptsOneTwoAndFourSecondsApartThenTheRecoveryGivesUp)
{
    // Both sockets closing and a keep-alive: one loss.
    recovery.linkLost();
    recovery.linkLost();
    recovery.linkLost();
    clock.advance(999);
    EXPECT_EQ(steps, QStringList({"notLive@0", "down@0"}));
    clock.advance(1);
    // The first attempt will not connect; a second report of it changes nothing.
    recovery.attemptFailed();
    recovery.attemptFailed();
    clock.advance(2000);
    // The second one never logs in: its time limit ends it.
    clock.advance(SocketLinkRecovery::AttemptLimitMs);
    clock.advance(4000);
    EXPECT_EQ(recovery.attemptsMade(), 3);
    // The third is lost again before its logins.
    recovery.linkLost();
    clock.advance(20000);
    EXPECT_EQ(steps, QStringList({"notLive@0", "down@0", "attempt@1000", "down@1000", "attempt@3000", "down@8000",
                                  "attempt@12000", "down@12000", "giveUp@12000"}));
    EXPECT_FALSE(recovery.isRecovering());
    EXPECT_FALSE(recovery.isLive());
    EXPECT_EQ(clock.activeTimers(), 0);
}

TEST_F(LinkRecovery, AReloginEndsTheRecoveryAndOnlyTheQuoteAfterItMakesTheLinkLive)
{
    recovery.linkLost();
    recovery.quoteReceived(); // a quote of the lost link, still on its way
    clock.advance(1000);
    ASSERT_TRUE(recovery.isAttempting());
    recovery.reloggedIn();
    EXPECT_FALSE(recovery.isRecovering());
    EXPECT_FALSE(recovery.isLive()) << "logged in, no quote yet";
    recovery.quoteReceived();
    EXPECT_TRUE(recovery.isLive());
    clock.advance(20000);
    EXPECT_EQ(steps, QStringList({"notLive@0", "down@0", "attempt@1000", "live@1000"}));

    // A later loss is a recovery of its own, with all its attempts.
    recovery.linkLost();
    clock.advance(1000);
    EXPECT_EQ(recovery.attemptsMade(), 1);
    EXPECT_EQ(steps.mid(4), QStringList({"notLive@21000", "down@21000", "attempt@22000"}));
}

TEST_F(LinkRecovery, APathThatTakesOverStopsTheAttemptsAndItsReloginEndsTheMark)
{
    recovery.linkLost();
    clock.advance(1000);
    recovery.stop();
    clock.advance(20000);
    EXPECT_EQ(steps, QStringList({"notLive@0", "down@0", "attempt@1000"}));
    EXPECT_FALSE(recovery.isRecovering());
    recovery.quoteReceived();
    EXPECT_FALSE(recovery.isLive()) << "no re-login yet";
    // The other path's sockets come back: the mark goes with their first quote.
    recovery.reloggedIn();
    recovery.quoteReceived();
    EXPECT_TRUE(recovery.isLive());
    EXPECT_EQ(clock.activeTimers(), 0);
}

} // namespace
