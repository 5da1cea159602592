/*
 * Drives the touchline start and stop requests and checks two things after each call: the answer,
 * and the scrip record that MWProcess keeps per sender. The fixture's helpers fix the three
 * credentials, so a test varies only the list, the incremental flag and the sender. That record is
 * static state shared by all the calls, so each expectation depends on the calls before it in the
 * same test. A full start writes the record, an incremental stop takes single entries out, and a
 * full stop removes it altogether.
 */
#include <gtest/gtest.h>

#include "bl/trading/MWProcess.h"
#include "common/Constants.h"
#include "communication/Communicator.h"
#include "support/ApplicationLinkStandIn.h"
#include "support/LogWatch.h"
#include "support/TestHelpers.h"
#include "tests/bl/trading/FakeTradingSession.h"

namespace {

using C = Constants;

const QString A = QStringLiteral("1=1$7=22");
const QString B = QStringLiteral("1=3$7=500112");
const QString Cee = QStringLiteral("1=2$7=35001");
const QString AB = A + u'|' + B;

// A session whose communicator has no channel: what goes out is swallowed, so the answers and
// the record show what the operations decided.
class TouchlineRecord : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The record outlives a test because it belongs to the class and not to an object. It is
        // cleared here and again in TearDown, so neither an earlier test nor a later one sees
        // these entries.
        MWProcess::clearScripList();
        TradingSession::install(&session);
        link.setCommunicator(std::make_shared<Communicator>(QStringLiteral("http://127.0.0.1:9/")));
    }
    void TearDown() override
    {
        TradingSession::uninstall(&session);
        MWProcess::clearScripList();
    }

    bool start(const QString &sList, bool bIncremental, const QString &sSender = MWProcess::SENDER_MARKET_WATCH)
    {
        return MWProcess::sendTouchLineStartRequest(sList, QStringLiteral("T"), QStringLiteral("P"), QStringLiteral("K"),
                                                    bIncremental, sSender);
    }
    bool stop(const QString &sList, bool bIncremental, const QString &sSender = MWProcess::SENDER_MARKET_WATCH)
    {
        return MWProcess::sendTouchLineStopRequest(sList, QStringLiteral("T"), QStringLiteral("P"), QStringLiteral("K"),
                                                   bIncremental, sSender);
    }

    // A user logged in Streaming mode.
    FakeTradingSession session;
    standin::ApplicationLinkStandIn link;
};

} // namespace

TEST_F(TouchlineRecord, FullStartIncrementalStartsAndStopsInStreaming)
{
    // No value means that no full start is on record, which the interface keeps apart from a list.
    EXPECT_FALSE(MWProcess::ScripList().has_value());
    EXPECT_TRUE(start(AB, false));
    EXPECT_EQ(MWProcess::ScripList(), QStringList({A, B}));
    EXPECT_FALSE(start(A, true)) << "a recorded entry is not asked for twice";
    EXPECT_TRUE(start(Cee, true));
    EXPECT_EQ(MWProcess::ScripList(), QStringList({A, B})) << "an incremental start adds nothing";

    EXPECT_TRUE(stop(A, true));
    EXPECT_EQ(MWProcess::ScripList(), QStringList({B}));
    // Cee was started incrementally and so never recorded. Its stop still answers true and leaves
    // B as the only entry.
    EXPECT_TRUE(stop(Cee, true));
    EXPECT_EQ(MWProcess::ScripList(), QStringList({B}));

    // The non-incremental stop drops the whole record and does not leave an empty list, so the
    // start of B below finds nothing that could hold it back.
    EXPECT_TRUE(stop(B, false));
    EXPECT_FALSE(MWProcess::ScripList().has_value());
    EXPECT_TRUE(start(B, true)) << "after a full stop every incremental start goes";
}

TEST_F(TouchlineRecord, LiteModeSendsRecordedStartsAndNoStops)
{
    EXPECT_TRUE(start(AB, false));
    // The mode changes between calls, after the record was made in Streaming mode. The incremental
    // start of A now answers true although A is recorded, where Streaming mode answers false.
    session.iLoginMode = C::VAL_MODE_LITE;
    EXPECT_TRUE(start(A, true));
    EXPECT_TRUE(stop(A, true));
    EXPECT_TRUE(stop(AB, false));
    EXPECT_EQ(MWProcess::ScripList(), QStringList({A, B})) << "stops in lite mode change nothing";
}

TEST_F(TouchlineRecord, IndexTickerKeepsItsEntryApartFromTheWatchList)
{
    const QString index = QStringLiteral("1=1$7=26000");
    EXPECT_TRUE(start(AB, false));
    EXPECT_TRUE(start(index, false, MWProcess::SENDER_INDEX_TICKER));
    EXPECT_EQ(MWProcess::ScripList(), QStringList({A, B}));
    EXPECT_EQ(MWProcess::ScripList(MWProcess::SENDER_INDEX_TICKER), QStringList({index}));
    // Order entry of a shown instrument sends no start, and hence later no stop.
    EXPECT_FALSE(start(A, true));
    // The index is recorded under the ticker only, yet a start by the market watch is held back:
    // the check looks through the entries of both senders.
    EXPECT_FALSE(start(index, true));

    EXPECT_TRUE(stop(index, false, MWProcess::SENDER_INDEX_TICKER));
    EXPECT_FALSE(MWProcess::ScripList(MWProcess::SENDER_INDEX_TICKER).has_value());
    EXPECT_EQ(MWProcess::ScripList(), QStringList({A, B}));
    // Stopping the ticker removed only its own entry, so A is still found in the watch list.
    EXPECT_FALSE(start(A, true));
}

TEST_F(TouchlineRecord, FailuresAnswerFalseOrReachTheCaller)
{
    standin::ExpectWarning notSent(QStringLiteral("not sent"));
    // Without a communicator the touchline requests turn the failure into a false answer, while
    // the index and best-five requests below let the exception reach their caller.
    link.setCommunicator(nullptr);
    EXPECT_FALSE(start(AB, false));
    EXPECT_FALSE(stop(AB, false));
    EXPECT_ANY_THROW(MWProcess::sendIndexStartRequest(QStringLiteral("T"), QStringLiteral("P"), QStringLiteral("K"),
                                                      QStringLiteral("26000")));
    EXPECT_ANY_THROW(BestFiveBL::startBest5Broadcast(1, 22, QStringLiteral("T"), QStringLiteral("P"), QStringLiteral("K")));
}
