/*
 * Tests the test support itself: unexpected warnings and critical messages must fail a test, and a
 * capture must record debug output. The table pairs a body that logs something with the failure it
 * should cause, and the loop runs each body and intercepts that failure. ExpectWarning and
 * AllowWarning work by scope, covering messages logged while the object lives.
 */
#include <QLoggingCategory>
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <functional>

#include "common/TraceCategories.h"
#include "common/Utilities.h"
#include "support/LogWatch.h"

namespace {

using standin::AllowWarning;
using standin::ExpectWarning;

// What the test main does with the messages of a test.
struct WatchCase
{
    const char *name;
    std::function<void()> body;
    const char *failure; // part of the failure the body causes; nullptr when it passes
};

// Logs at warning level, with the three texts joined as "Unit.step: broke". The cases match on
// parts of that line.
void traceFailure()
{
    Utilities::writeTrace(lcCommon(), QStringLiteral("Unit"), QStringLiteral("step"), QStringLiteral("broke"));
}

const WatchCase kCases[] = {
    {"an unexpected warning fails", [] { qWarning("stray warning"); }, "unexpected warning"},
    {"an unexpected critical message fails", [] { qCritical("stray critical"); }, "unexpected critical message"},
    {"a caught failure traced fails", traceFailure, "Unit.step: broke"},
    {"a debug trace passes",
     [] { Utilities::writeDebugTrace(lcCommon(), QStringLiteral("Unit"), QStringLiteral("step"), QStringLiteral("x")); },
     nullptr},
    {"an expected warning passes",
     [] {
         // The expectation is settled when the object is destroyed at the end of the body. That is
         // how the "never" case below can fail inside its own body.
         ExpectWarning expected(QStringLiteral("Unit.step"));
         traceFailure();
     },
     nullptr},
    {"an expected warning that never comes fails", [] { ExpectWarning expected(QStringLiteral("never")); }, "none came"},
    {"an expectation does not cover other warnings",
     [] {
         ExpectWarning expected(QStringLiteral("Unit.step"));
         traceFailure();
         qWarning("another one");
     },
     "another one"},
    {"an allowed warning may come or not",
     [] {
         AllowWarning allowed(QStringLiteral("Unit.step"));
         traceFailure();
         AllowWarning unused(QStringLiteral("never"));
     },
     nullptr},
};

TEST(LogWatch, WarningsFailTheTestUnlessExpected)
{
    for (const WatchCase &c : kCases) {
        SCOPED_TRACE(c.name);
        if (c.failure) {
            // Passes when the body causes exactly one non-fatal failure containing the given text,
            // and keeps that failure from counting against this test. A body that failed twice
            // would not pass.
            EXPECT_NONFATAL_FAILURE(c.body(), c.failure);
        } else {
            // No interception here, so any failure in the body fails this test directly.
            c.body();
        }
    }
}

TEST(LogWatch, ACaptureRecordsEveryCategoryWithDebugAndStopsAtItsEnd)
{
    {
        // Debug output is enabled while this object lives, hence the inner block: the check after
        // it needs the capture to have ended.
        standin::LogCapture capture;
        Utilities::writeDebugTrace(lcCommunication(), QStringLiteral("Unit"), QStringLiteral("send"),
                                   QStringLiteral("message 101"));
        qCDebug(lcUi) << "shown";
        // A captured line is the category name, a colon and the message, in the order of logging.
        EXPECT_EQ(capture.lines(), (QStringList{"tavix.communication: Unit.send: message 101", "tavix.ui: shown"}));
        EXPECT_TRUE(capture.contains(QStringLiteral("message 101")));
    }
    EXPECT_FALSE(lcCommunication().isDebugEnabled()) << "debug is off again outside a capture";
}

} // namespace
