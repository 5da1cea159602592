/*
 * Holds back start-up work until a window has drawn its first frame, and checks each way the hold
 * can end: an explicit release, a real frame, a grace period that runs out, or no window at all.
 * ApplicationServices offers the same mechanism but holds nothing until it is told to. Each piece
 * of work appends its name to a log, so the log shows both whether and in which order it ran.
 */
#include <QQuickWindow>
#include <QTest>
#include <gtest/gtest.h>

#include "app/ApplicationServices.h"
#include "ui/components/StartupDeferral.h"

namespace {

std::function<void()> note(QStringList &log, const char *name)
{
    return [&log, name] { log.append(QString::fromLatin1(name)); };
}

} // namespace

TEST(StartupDeferral, HeldWorkRunsInOrderOnReleaseAndLaterWorkAtOnce)
{
    StartupDeferral deferral;
    QStringList log;
    deferral.run(note(log, "first"));
    deferral.run([&] {
        log.append(QStringLiteral("second"));
        // Work that held work adds runs at once, not never.
        deferral.run(note(log, "nested"));
    });
    EXPECT_TRUE(log.isEmpty());
    deferral.release();
    deferral.run(note(log, "later"));
    EXPECT_EQ(log, (QStringList{"first", "second", "nested", "later"}));
}

TEST(StartupDeferral, TheWindowsFirstFrameReleasesTheWork)
{
    QQuickWindow window;
    window.resize(40, 40);
    StartupDeferral deferral;
    QStringList log;
    deferral.run(note(log, "probe"));
    deferral.releaseOnFirstFrame(&window);
    EXPECT_TRUE(log.isEmpty());
    window.show();
    // The frame and the grace timer both need the event loop, which qWaitFor keeps running.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !log.isEmpty(); }, 1000));
    EXPECT_EQ(log, QStringList{"probe"});
}

TEST(StartupDeferral, WithoutAFrameTheGracePeriodOrAMissingWindowReleases)
{
    // A window that never shows.
    QQuickWindow window;
    // The 20 is the grace period; with no frame to come, its end is the only thing that can
    // release the work.
    StartupDeferral deferral(20);
    QStringList log;
    deferral.run(note(log, "held"));
    deferral.releaseOnFirstFrame(&window);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !log.isEmpty(); }, 2000));
    EXPECT_FALSE(deferral.isHolding());

    StartupDeferral noWindow;
    noWindow.run(note(log, "no window"));
    noWindow.releaseOnFirstFrame(nullptr);
    // No waiting is needed: a null window releases within the call.
    EXPECT_EQ(log, (QStringList{"held", "no window"}));
}

TEST(StartupDeferral, ServicesRunWorkAtOnceUnlessHeld)
{
    ApplicationServices services;
    QStringList log;
    services.runAfterFirstFrame(note(log, "unheld"));
    EXPECT_EQ(log, QStringList{"unheld"});
    services.holdUntilFirstFrame();
    services.runAfterFirstFrame(note(log, "held"));
    EXPECT_EQ(log, QStringList{"unheld"});
    services.releaseOnFirstFrame(nullptr);
    EXPECT_EQ(log, (QStringList{"unheld", "held"}));
}
