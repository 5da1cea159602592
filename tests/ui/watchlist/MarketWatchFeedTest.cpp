/*
 * Drives a MarketWatchFeed through profile loads, pushed messages and stage events, and checks the
 * requests it sends, the rows it fills and the signals it emits. The fixture puts a recording
 * session behind the feed, so requests land in one string list that tests compare in order, while
 * popups go to lists of their own. Incoming text passes through the static DataManager queue,
 * which the fixture clears before and after each test because its subscriptions and messages are
 * shared by the whole process. Row changes are gathered and announced later, so a test has to
 * flush or wait before it counts model signals.
 */
#include <QSignalSpy>
#include <QtTest/QTest>
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

#include "app/TavixCB.h"
#include "bl/trading/B5Object.h"
#include "bl/trading/Profile.h"
#include "bl/user/ProfileList.h"
#include "common/Constants.h"
#include "common/CustomEvent.h"
#include "common/DataManager.h"
#include "support/CheckedModel.h"
#include "support/LogWatch.h"
#include "support/OfflineServices.h"
#include "ui/components/DropdownCB.h"
#include "ui/watchlist/MarketWatchFeed.h"

namespace {

using C = Constants;

// The session as the feed sees it, with every request and popup written down.
class RecordingSession : public MarketWatchSession
{
public:
    bool hasUser() const override { return true; }
    int loginMode() const override { return iMode; }
    bool isMultiServerSBS() const override { return bMultiServerSBS; }
    bool isNewsAllowed() const override { return bNewsAllowed; }
    QStringList newsVendorIds() const override { return vendors; }
    QStringList newsCategories() const override { return categories; }
    // Hands out the session's own list from a const method, hence the cast. Tests dispatch profile
    // events on this same object, and the feed hears them only because no copy lies between.
    ProfileList *profileList() const override { return const_cast<ProfileList *>(&profiles); }
    QString defaultProfileId() const override { return sDefaultProfileId; }
    std::shared_ptr<ProfileRecord> profile(const QString &sProfileId) const override
    {
        // The first profile with the id wins; an id that no profile has gives nullptr.
        for (const auto &profile : profiles) {
            if (profile->getProfileId() == sProfileId)
                return profile;
        }
        return nullptr;
    }
    // The leading 206 or 127 marks the kind of request in the shared list, so a test can check the
    // order between touchline and depth requests as well as their content.
    void startTouchline(const QString &sTokenList) override { record(QStringLiteral("206 start ") + sTokenList); }
    void stopTouchline(const QString &sTokenList) override { record(QStringLiteral("206 stop ") + sTokenList); }
    void startBestFive(int iSegment, int iToken) override
    {
        record(QStringLiteral("127 start %1/%2").arg(iSegment).arg(iToken));
    }
    void stopBestFive(int iSegment, int iToken) override
    {
        record(QStringLiteral("127 stop %1/%2").arg(iSegment).arg(iToken));
    }
    // A reference, so the feed counts directly in the session's field and the test reads the
    // result there.
    int &dataReceived() override { return iDataReceived; }
    void showInformation(const QString &sMessage) override { popups.append(sMessage); }
    void showScrollableInformation(const QString &sMessage) override { scrollablePopups.append(sMessage); }
    void closeIndicator() override { ++iIndicatorClosed; }

    void addProfile(const QString &sRow) { profiles.append(Profile::createProfile(sRow)); }

    // The feed is already constructed when a test body runs. Changing one of these fields still
    // works because the overrides return the current value at each call.
    int iMode = C::VAL_MODE_STREAMING;
    bool bMultiServerSBS = false;
    bool bNewsAllowed = true;
    bool bFailSends = false;
    QStringList vendors = {QStringLiteral("V7"), QStringLiteral("V9")};
    QStringList categories = {QStringLiteral("EQ")};
    ProfileList profiles;
    // Deliberately not the first profile in the list, so the two fallbacks can be told apart: an
    // unknown id ends at P1, a deleted shown profile ends at P2.
    QString sDefaultProfileId = QStringLiteral("P2");
    QStringList sent;
    QStringList popups;
    QStringList scrollablePopups;
    int iDataReceived = 0;
    int iIndicatorClosed = 0;

private:
    void record(const QString &sRequest)
    {
        // Throws before the append, so a request that failed never appears in sent.
        if (bFailSends)
            throw std::runtime_error("no communicator");
        sent.append(sRequest);
    }
};

// Field 83 is the id, 84 the name and 36 the number of instruments; each following entry is a
// segment (1) and a token (7) joined by $. Instrument 1/22 stands in rows 0 and 2 with 3/500112
// between them, which the tests on repeated entries and on row runs depend on.
const QString kMain = QStringLiteral("83=P1|84=MAIN|36=3|1=1$7=22|1=3$7=500112|1=1$7=22");
// The extra field in front puts the id second, so a profile has to be read by field number and not
// by position.
const QString kSecond = QStringLiteral("61=2|83=P2|84=SECOND|36=2|1=2$7=35001|1=13$7=7");
const QString kEmpty = QStringLiteral("83=P3|84=EMPTY|36=0");

class MarketWatchFeedTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A subscription or queued message left by an earlier test would otherwise reach this one.
        DataManager::Clear();
        session.addProfile(kMain);
        session.addProfile(kSecond);
        session.addProfile(kEmpty);
        feed.setProfileSelector(&selector);
    }
    void TearDown() override { DataManager::Clear(); }

    // The index must be below rows()->count(). Every profile load fills the rows anew, so tests
    // ask for the row again after a load.
    MWRObject &row(int i) { return **feed.rows()->at(i); }
    void deliver(const QString &sMessage)
    {
        // addResponse() only queues the text; handleResponse() then hands it to the subscribers
        // before returning, so a test can assert on the very next line.
        DataManager::addResponse(sMessage);
        DataManager::handleResponse();
    }
    static std::unique_ptr<CustomEvent> profileEvent(const QString &sId, const QString &sAction)
    {
        // The feed reads both values from the event's map: the id says which profile changed, the
        // action what happened to it.
        auto event = std::make_unique<CustomEvent>(CustomEvent::MARKETWATCH_UPDATE);
        event->oData = QVariantMap{{QStringLiteral("ProfileId"), sId}, {QStringLiteral("Action"), sAction}};
        return event;
    }
    void depthEvent(const QString &sType, int iRow)
    {
        // The feed hears this only between addListeners(&stage) and removeListeners(). The payload
        // is the row object itself, from which the feed takes segment and token.
        CustomEvent event(sType);
        event.oData = QVariant::fromValue<QObject *>(&row(iRow));
        EventTarget::dispatchEvent(&stage, event);
    }

    // Members are built in this order and destroyed in reverse: the feed needs the session, and
    // checked needs the feed's rows. Moving feed above session would hand it a session not yet
    // constructed.
    TavixCB app{standin::offlineServices()};
    RecordingSession session;
    MarketWatchFeed feed{session};
    CheckedModel checked{*feed.rows()};
    DropdownCB selector;
    QObject stage;
};

} // namespace

TEST_F(MarketWatchFeedTest, LoadingProfilesMovesTheTouchlineAndTheRows)
{
    // Created before the load, since a spy records only signals emitted after its construction.
    QSignalSpy activations(&feed, &MarketWatchFeed::activationRequested);
    // The second argument forces a reload of rows and touchline; without it, as further down, the
    // call refreshes only the selector's items.
    feed.loadProfileList(QStringLiteral("P1"), true);
    EXPECT_TRUE(feed.isProfileAvailable());
    EXPECT_TRUE(feed.isScriptListAvailable());
    ASSERT_EQ(feed.profileItems()->count(), 3);
    EXPECT_EQ(feed.profileItems()->at(1)->label, QStringLiteral("SECOND"));
    EXPECT_EQ(feed.selectedProfileId(), QStringLiteral("P1"));
    ASSERT_EQ(feed.rows()->count(), 3);
    // The repeated instrument's entry goes out twice.
    EXPECT_EQ(session.sent, QStringList({QStringLiteral("206 start 1=1$7=22|1=3$7=500112|1=1$7=22")}));
    EXPECT_EQ(activations.size(), 1);
    EXPECT_EQ(session.iIndicatorClosed, 1);
    EXPECT_TRUE(DataManager::isSubscribed(&feed, C::C_V_MSGCODES_MARKETWATCH_RESPONSE));

    // Another profile: the stop of the shown list first, then the new start.
    session.sent.clear();
    feed.loadProfile(session.profile(QStringLiteral("P2")));
    EXPECT_EQ(session.sent, QStringList({QStringLiteral("206 stop 1=1$7=22|1=3$7=500112|1=1$7=22"),
                                         QStringLiteral("206 start 1=2$7=35001|1=13$7=7")}));
    // Row 1 is instrument 13/7 and shows its unquoted price with four decimals, whereas the 1/22
    // row in the depth test shows 0.00. The number of decimals thus depends on the instrument.
    EXPECT_EQ(row(1).sLTP(), QStringLiteral("0.0000"));

    // A profile without instruments: stop only, no rows.
    session.sent.clear();
    feed.loadProfile(session.profile(QStringLiteral("P3")));
    EXPECT_EQ(session.sent, QStringList({QStringLiteral("206 stop 1=2$7=35001|1=13$7=7")}));
    EXPECT_FALSE(feed.isScriptListAvailable());
    EXPECT_TRUE(feed.touchlineList().isEmpty());

    // An id no profile has selects and loads the first profile.
    session.sent.clear();
    feed.loadProfileList(QStringLiteral("P404"), true);
    EXPECT_EQ(feed.selectedProfileId(), QStringLiteral("P1"));
    EXPECT_EQ(feed.rows()->count(), 3);

    // Without reload the rows stay and the shown label keeps its item.
    selector.setSelectedItemByLabel(QStringLiteral("SECOND"));
    session.sent.clear();
    feed.loadProfileList(QStringLiteral("P1"));
    // P1 was asked for, but the selector showed SECOND, and without a reload the shown label
    // outweighs the id.
    EXPECT_EQ(feed.selectedProfileId(), QStringLiteral("P2"));
    EXPECT_TRUE(session.sent.isEmpty());
    // Still the three rows of P1; a load of P2 would have left two.
    EXPECT_EQ(feed.rows()->count(), 3);

    // The last profile gone: touchline stopped, rows emptied, the selector keeps its items.
    session.profiles.clear();
    session.sent.clear();
    feed.loadProfileList(QStringLiteral("P1"), true);
    // The stop names P1's instruments although the selector stood on P2: what is stopped is the
    // list last started, not the one selected.
    EXPECT_EQ(session.sent, QStringList({QStringLiteral("206 stop 1=1$7=22|1=3$7=500112|1=1$7=22")}));
    EXPECT_EQ(feed.rows()->count(), 0);
    EXPECT_FALSE(feed.isProfileAvailable());
    EXPECT_EQ(feed.profileItems()->count(), 3);
}

TEST_F(MarketWatchFeedTest, ProfileChangedEventDecidesWhatReloads)
{
    feed.addListeners(&stage);
    feed.loadProfileList(QStringLiteral("P1"), true);
    struct Case
    {
        const char *id;
        const char *action;
        const char *selectedAfter;
        bool bReloads;
    };
    // The cases run on one feed and each starts from the selection the previous one left. The two
    // equal P1 deletions differ only for that reason: the first finds P1 shown and moves to P2,
    // the second finds P2 shown and does nothing. P1 stays in the session's list throughout, so
    // the event's action decides, not the list's content.
    const Case cases[] = {
        {"P1", "UPDATE", "P1", true},  // the shown profile
        {"P2", "UPDATE", "P1", false}, // another one: the selection stays
        {"P1", "DELETE", "P2", true},  // the shown one deleted: the default opens
        {"P1", "DELETE", "P2", false}, // another one deleted
        {"P2", "RENAME", "P2", false}, // no such action
    };
    for (const Case &c : cases) {
        session.sent.clear();
        session.profiles.dispatchEvent(*profileEvent(QLatin1String(c.id), QLatin1String(c.action)));
        EXPECT_EQ(feed.selectedProfileId(), QLatin1String(c.selectedAfter)) << c.id << c.action;
        // A reload is recognised by its requests, which is why sent is cleared before each event.
        EXPECT_EQ(!session.sent.isEmpty(), c.bReloads) << c.id << c.action;
    }

    // A new profile not yet saved is selected: its save reloads under the event's id.
    feed.profileSelector()->setSelectedItem(SelectorItem{QStringLiteral("NEW"), QString()});
    // The selected item has a label but no id, so no profile matches it and the id has to come
    // from the event. This one arrives through the stage, the second route on which the feed hears
    // profile changes.
    EventTarget::dispatchEvent(&stage, *profileEvent(QStringLiteral("P3"), QStringLiteral("UPDATE")));
    EXPECT_EQ(feed.selectedProfileId(), QStringLiteral("P3"));

    // No profile before: the default one opens.
    session.profiles.clear();
    feed.loadProfileList(QString(), true);
    session.addProfile(kMain);
    session.addProfile(kSecond);
    // The event names P1, yet P2 opens: with no profile shown before, the default id outweighs the
    // event's.
    session.profiles.dispatchEvent(*profileEvent(QStringLiteral("P1"), QStringLiteral("UPDATE")));
    EXPECT_EQ(feed.selectedProfileId(), QStringLiteral("P2"));
    feed.removeListeners();
}

TEST_F(MarketWatchFeedTest, QuotesAreAnnouncedTogetherOverRowRuns)
{
    feed.activate();
    feed.loadProfileList(QStringLiteral("P1"), true);
    // Both spies start after the load, so the signals of filling the rows are not counted with
    // those of the quotes.
    QSignalSpy changes(feed.rows(), &QAbstractItemModel::dataChanged);
    QSignalSpy resets(feed.rows(), &QAbstractItemModel::modelReset);
    // Prices come as whole hundredths: 8=10050 becomes 100.50. 11=1 opens the buy side and 11=2
    // the sell side, each followed by quantity (12) and price (14), so the sell price is 100.60.
    deliver(QStringLiteral("64=209|1=1|7=22|8=10050|11=1|12=10$14=10040|11=2|12=20$14=10060"));
    // Carries a volume but no price, so row 1 moves in another role than rows 0 and 2.
    deliver(QStringLiteral("64=209|1=3|7=500112|79=900"));
    EXPECT_EQ(session.iDataReceived, 2);
    EXPECT_TRUE(changes.isEmpty()) << "nothing within the turn";
    feed.rows()->flushChanges();
    // Both rows of the repeated instrument and the one between moved: one run over 0..2.
    ASSERT_EQ(changes.size(), 1);
    EXPECT_EQ(changes.at(0).at(0).toModelIndex().row(), 0);
    EXPECT_EQ(changes.at(0).at(1).toModelIndex().row(), 2);
    // A run has one role list for all its rows: the price comes from rows 0 and 2, the volume from
    // row 1. The open price was in neither message and must stay out.
    const QList<int> roles = changes.at(0).at(2).value<QList<int>>();
    EXPECT_TRUE(roles.contains(WatchListRows::LTPRole));
    EXPECT_TRUE(roles.contains(WatchListRows::VolumeRole));
    EXPECT_FALSE(roles.contains(WatchListRows::OpenRole));
    EXPECT_EQ(row(2).sLTP(), QStringLiteral("100.50"));
    EXPECT_EQ(row(2).sSellPrice(), QStringLiteral("100.60"));

    // Two runs when the middle row does not move; the frame timer flushes by itself.
    changes.clear();
    // 100.50 becomes 100.00 in rows 0 and 2 only. Row 1 stays as it was and splits the change into
    // the runs 0..0 and 2..2.
    deliver(QStringLiteral("64=209|1=1|7=22|8=10000"));
    EXPECT_EQ(session.iDataReceived, 2) << "the count stops at 2";
    // Runs the event loop, which the timer needs, and returns as soon as a change is seen; 500 ms
    // is only the upper limit.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !changes.isEmpty(); }, 500));
    ASSERT_EQ(changes.size(), 2);
    EXPECT_EQ(changes.at(1).at(0).toModelIndex().row(), 2);
    // The exact list: the new price and the change derived from it, with nothing left over from
    // the volume announced earlier.
    EXPECT_EQ(changes.at(0).at(2).value<QList<int>>(), QList<int>({WatchListRows::LTPRole, WatchListRows::ChangeRole}));
    // Quotes must not reset the model, since a reset makes a view rebuild its delegates and lose
    // its position.
    EXPECT_EQ(resets.size(), 0);
}

TEST_F(MarketWatchFeedTest, LiteTouchlineRepliesGiveBackTheRefreshControl)
{
    session.iMode = C::VAL_MODE_LITE;
    feed.activate();
    feed.loadProfileList(QStringLiteral("P1"), true);
    // The reply ends the busy state in each of these panes, but the refresh control comes back
    // only in panes 0, 1 and 5.
    const std::pair<int, bool> panes[] = {{0, true}, {1, true}, {3, false}, {4, false}, {5, true}};
    for (const auto &[iPane, bShown] : panes) {
        // Both flags are put into the waiting state for every pane, so a round cannot pass on what
        // the previous one left behind.
        feed.setRefreshVisible(false);
        feed.setBusyRefresh(true);
        feed.setPagerPane(iPane);
        deliver(QStringLiteral("64=209|1=1|7=22|8=1"));
        EXPECT_EQ(feed.isRefreshVisible(), bShown) << iPane;
        EXPECT_FALSE(feed.isBusyRefresh()) << iPane;
    }

    // The refresh asks for the touchline, and for the depth while a panel is open.
    feed.addListeners(&stage);
    session.sent.clear();
    feed.refresh();
    EXPECT_EQ(session.sent, QStringList({QStringLiteral("206 start 1=1$7=22|1=3$7=500112|1=1$7=22")}));
    EXPECT_FALSE(feed.isRefreshVisible());
    EXPECT_TRUE(feed.isBusyRefresh());
    // Opens the panel of row 1, which is 3/500112, so the next refresh has a depth to ask for.
    depthEvent(CustomEvent::BEST_FIVE_START, 1);
    session.sent.clear();
    feed.refresh();
    // last() because the depth request follows the touchline request in the same refresh.
    EXPECT_EQ(session.sent.last(), QStringLiteral("127 start 3/500112"));
    EXPECT_FALSE(DataManager::isSubscribed(&feed, C::C_V_MSGCODES_TER_RESPONSE)) << "155 in streaming only";
    feed.removeListeners();
}

TEST_F(MarketWatchFeedTest, AFailedSendShowsThePopupAndChangesNothingElse)
{
    session.bFailSends = true;
    // In place before the load, because the feed logs the text of the exception thrown by
    // record().
    standin::ExpectWarning trace(QStringLiteral("no communicator"));
    feed.loadProfileList(QStringLiteral("P1"), true);
    EXPECT_EQ(session.popups, QStringList({MarketWatchFeed::MsgMarketWatchRequestFailed}));
    // Rows and touchline list are built even though the start never went out; the failure costs
    // only the request.
    EXPECT_EQ(feed.rows()->count(), 3);
    EXPECT_FALSE(feed.touchlineList().isEmpty());
}

TEST_F(MarketWatchFeedTest, DepthStreamOfOneRowAtATime)
{
    feed.activate();
    feed.addListeners(&stage);
    feed.loadProfileList(QStringLiteral("P1"), true);
    session.sent.clear();

    depthEvent(CustomEvent::BEST_FIVE_START, 1);
    EXPECT_TRUE(DataManager::isSubscribed(&feed, C::C_V_MSGCODES_BESTFIVE_RESPONSE));
    EXPECT_TRUE(DataManager::isSubscribed(&feed, C::C_V_MSGCODES_TER_RESPONSE));
    EXPECT_EQ(feed.currentBestFiveScripToken(), 500112);
    deliver(QStringLiteral("64=128|1=3|7=500112|9=10|11=1|12=100$14=3040|11=2|12=200$14=3050"));
    // The depth record appears with the first reply and not with the start event, so it has to be
    // checked before it is read.
    ASSERT_TRUE(row(1).oB5Obj());
    EXPECT_EQ(row(1).oB5Obj()->sBP1(), QStringLiteral("30.40"));

    // B over A: A's panel raises its stop first, then B starts.
    depthEvent(CustomEvent::BEST_FIVE_STOP, 1);
    EXPECT_FALSE(DataManager::isSubscribed(&feed, C::C_V_MSGCODES_BESTFIVE_RESPONSE));
    EXPECT_FALSE(DataManager::isSubscribed(&feed, C::C_V_MSGCODES_TER_RESPONSE));
    // The stop drops the depth record and puts the remembered segment back to 0, so a closed panel
    // leaves no old levels on the row.
    EXPECT_EQ(row(1).oB5Obj(), nullptr);
    EXPECT_EQ(feed.currentBestFiveMarketSegmentId(), 0);
    depthEvent(CustomEvent::BEST_FIVE_START, 0);
    EXPECT_EQ(session.sent, QStringList({QStringLiteral("127 start 3/500112"), QStringLiteral("127 stop 3/500112"),
                                         QStringLiteral("127 start 1/22")}));
    EXPECT_TRUE(DataManager::isSubscribed(&feed, C::C_V_MSGCODES_BESTFIVE_RESPONSE));
    EXPECT_EQ(feed.currentBestFiveMarketSegmentId(), 1);

    // A profile load closes the open panel and stops its stream; the subscriptions and the
    // remembered instrument stay for the next event to set.
    QSignalSpy closing(&feed, &MarketWatchFeed::rowViewsClosing);
    session.sent.clear();
    feed.loadProfile(session.profile(QStringLiteral("P2")));
    EXPECT_EQ(closing.size(), 1);
    // Position 1 puts the depth stop between the stop of the old touchline and the start of the
    // new one.
    EXPECT_EQ(session.sent.at(1), QStringLiteral("127 stop 1/22"));
    EXPECT_TRUE(DataManager::isSubscribed(&feed, C::C_V_MSGCODES_BESTFIVE_RESPONSE));
    // 22 is the token of P1's row 0, although P2's rows are already loaded.
    EXPECT_EQ(feed.currentBestFiveScripToken(), 22);
    session.sent.clear();
    feed.loadProfile(session.profile(QStringLiteral("P1")));
    // The first load cleared the mark of the open panel; otherwise this second load would stop the
    // same stream again.
    EXPECT_FALSE(session.sent.join(u' ').contains(QStringLiteral("127"))) << "no panel open any more";
    feed.removeListeners();
}

TEST_F(MarketWatchFeedTest, DepthRecordsFromTheDepthReply)
{
    session.addProfile(QStringLiteral("83=P4|84=DEPTH|36=2|1=1$7=22|1=2$7=35001"));
    feed.activate();
    feed.addListeners(&stage);
    feed.loadProfileList(QStringLiteral("P4"), true);
    depthEvent(CustomEvent::BEST_FIVE_START, 0);
    EXPECT_EQ(row(0).oB5Obj(), nullptr) << "the panel is empty until the first reply";

    // Two records, one per row, each with its own levels; tag 88 by segment; times.
    deliver(
        QStringLiteral("64=128|1=1|7=22|9=7|81=500|88=1200|73=05032014 091503|74=0|93=20000|54=1.5|499=1-2"
                       "|11=1|12=100$14=9990|12=90$14=-5|11=2|12=200$14=10010"
                       "#1=2|7=35001|88=4400|73=05032014|74=05032014 0915|380=90-110"
                       "|11=2|12=7$14=20100|11=1|12=6$14=19900|12=5$14=19800|12=4$14=19700|12=3$14=19600|12=2$14=19500#x"));
    // The # separates the records, and the trailing x has no fields and changes nothing. The raw
    // pointers are kept past the next delivery on purpose: the 155 message has to write into these
    // same records, not put new ones in their place.
    const B5Object *equity = row(0).oB5Obj().get();
    const B5Object *future = row(1).oB5Obj().get();
    ASSERT_TRUE(equity && future);
    EXPECT_EQ(equity->iLTQ(), 7);
    EXPECT_EQ(equity->iTBQ(), 500);
    // The record has a buy total (81=500) but no sell total, and a missing number reads as 0.
    EXPECT_EQ(equity->iTSQ(), 0);
    EXPECT_EQ(equity->sOpenInterest(), QStringLiteral("-")) << "equity: no open interest";
    EXPECT_EQ(future->sOpenInterest(), QStringLiteral("4400"));
    // Only the part after the space counts: 091503 gives 09:15:03 and the shorter 0915 gives
    // 09:15. A value without a space gives "-".
    EXPECT_EQ(equity->sLTT(), QStringLiteral("09:15:03"));
    EXPECT_EQ(equity->sLUT(), QStringLiteral("-")) << "\"0\"";
    EXPECT_EQ(future->sLTT(), QStringLiteral("-")) << "no space";
    EXPECT_EQ(future->sLUT(), QStringLiteral("09:15"));
    // 93=20000 is in hundredths like the prices. The percentage 1.5 below is already in its final
    // form and is taken over as text.
    EXPECT_EQ(equity->sLifeTimeHigh(), QStringLiteral("200.00"));
    EXPECT_EQ(equity->sLifeTimeLow(), QStringLiteral("-"));
    EXPECT_EQ(equity->sPerChange(), QStringLiteral("1.5"));
    EXPECT_EQ(equity->sDPR(), QStringLiteral("-"));
    EXPECT_EQ(future->sDPR(), QStringLiteral("90-110"));
    EXPECT_EQ(equity->iBQ1(), 100);
    EXPECT_EQ(equity->sBP1(), QStringLiteral("99.90"));
    EXPECT_EQ(equity->sBP2(), QStringLiteral("0.00")) << "a negative price counts as 0";
    // One level was sent with a negative price and the other places not at all; places without a
    // level read 0.
    EXPECT_EQ(equity->iBQ3(), 0);
    EXPECT_EQ(equity->sSP1(), QStringLiteral("100.10"));
    // The future lists its sell side first. The side follows from field 11 and the level from the
    // order within that side, so 12=2$14=19500 is the fifth buy level.
    EXPECT_EQ(future->iBQ5(), 2);
    EXPECT_EQ(future->sBP5(), QStringLiteral("195.00"));
    EXPECT_EQ(future->sSP1(), QStringLiteral("201.00"));
    // The equity record did carry 499=1-2; in streaming mode that field of the depth reply is
    // ignored.
    EXPECT_EQ(equity->sTradeExecRange(), QString()) << "streaming: 155 sets the range";
    EXPECT_EQ(row(0).sLTP(), QStringLiteral("0.00")) << "not a touchline record in this session";

    // 155: the range into existing depth records; empty as "-".
    deliver(QStringLiteral("64=155|1=1|7=22|499=98.00-102.00#1=2|7=35001|499="));
    EXPECT_EQ(equity->sTradeExecRange(), QStringLiteral("98.00-102.00"));
    EXPECT_EQ(future->sTradeExecRange(), QStringLiteral("-"));
    feed.removeListeners();
}

TEST_F(MarketWatchFeedTest, LiteDepthCarriesTheRangeAndSeparateBroadcastServersTheTouchline)
{
    session.iMode = C::VAL_MODE_LITE;
    // With this flag a depth reply also updates the row's touchline values, as 8=10100 does below.
    session.bMultiServerSBS = true;
    feed.activate();
    feed.addListeners(&stage);
    feed.loadProfileList(QStringLiteral("P1"), true);
    // No depth record yet: the range is skipped.
    feed.process_UpdateTERResponse(QStringLiteral("64=155|1=1|7=22|499=1-2"));
    EXPECT_EQ(row(0).oB5Obj(), nullptr);
    depthEvent(CustomEvent::BEST_FIVE_START, 0);
    deliver(QStringLiteral("64=128|1=1|7=22|8=10100|11=1|12=5$14=10090|11=2|12=6$14=10110"));
    ASSERT_TRUE(row(0).oB5Obj());
    EXPECT_EQ(row(0).oB5Obj()->sTradeExecRange(), QStringLiteral("-")) << "lite: missing range is \"-\"";
    EXPECT_EQ(row(0).sLTP(), QStringLiteral("101.00")) << "applied as a touchline record too";
    EXPECT_EQ(row(0).sBuyQty(), QStringLiteral("5"));
    EXPECT_EQ(session.iDataReceived, 0) << "not counted as a touchline reply";
    // Carries nothing but the range, which in lite mode comes with the depth reply and overwrites
    // the earlier "-".
    deliver(QStringLiteral("64=128|1=1|7=22|499=99-103"));
    EXPECT_EQ(row(0).oB5Obj()->sTradeExecRange(), QStringLiteral("99-103"));
    feed.removeListeners();
}

TEST_F(MarketWatchFeedTest, NewsMarksMatchingRows)
{
    // Rows: NSE cash 22 (ISIN INE1), NSE future 35001 on underlying 22, BSE cash 500112.
    session.addProfile(QStringLiteral("83=P5|84=NEWS|36=3|1=1$7=22|1=2$7=35001|1=3$7=500112"));
    feed.activate();
    feed.loadProfileList(QStringLiteral("P5"), true);
    // The profile text holds neither ISIN nor underlying, so the values the news is matched by are
    // set by hand, and again after every load.
    row(0).oScrip()->setISIN(QStringLiteral("INE1"));
    row(1).oScrip()->setAssetTokenNo(22);
    // News names segments by their mapped ids, so the test asks the instruments for them and
    // builds the messages from the answers.
    const QString sCash = QString::number(row(0).oScrip()->getMapMarketSegmentId());
    const QString sFuture = QString::number(row(1).oScrip()->getMapMarketSegmentId());
    const QString sBse = QString::number(row(2).oScrip()->getMapMarketSegmentId());
    const QString sUnread = C::C_V_NEWS_UNREAD_INDICATOR_COLOUR;
    const QString sHot = C::C_V_NEWS_HOT_INDICATOR_COLOUR;

    struct Case
    {
        QString sItem;
        // A shorter list is allowed: value(i) gives an empty string past the end, so {} means that
        // no row is marked.
        QStringList marks; // row 0, 1, 2 after the item; "" unmarked
        bool bPopup;
    };
    // An item the feed accepts: active, in the session's category EQ, and with vendor V7, which
    // the session also has. V2 is unknown to it, so one common vendor is enough.
    const auto item = [](const QString &sRest) { return QStringLiteral("64=301|427=Y|1=V2,V7|424=EQ|") + sRest; };
    // Field 422 says what 426 lists: 01 ISINs, 13 instruments, 12 underlyings. 431=H gives the hot
    // colour, otherwise a mark is unread. In the second case the entries are cash/500112 and
    // BSE/22; row 0 matches by the segment of the first and the token of the second, row 2 the
    // other way round, and the future's segment is not listed. The third case matches but carries
    // 432=2 and shows no popup.
    const Case cases[] = {
        // ISINs, hot, with a popup and its headline restored.
        {item(QStringLiteral("431=H|422=01|426=INE9,INE1|429=A/~^B|432=1")), {sHot, "", ""}, true},
        // Instruments: sets are not paired (segment of one entry, token of another).
        {item(QStringLiteral("422=13|426=%1$500112,%2$22|429=N|432=3").arg(sCash, sBse)), {sUnread, "", sUnread}, true},
        // Underlyings: the base row by its token, the derivative row by its underlying.
        {item(QStringLiteral("422=12|426=%1$%2$22|429=U|432=2").arg(sCash, sFuture)), {sUnread, sUnread, ""}, false},
        // Not active; vendors V1/V3 only; another category; no match: nothing, no popup.
        {QStringLiteral("64=301|427=N|1=V7|424=EQ|422=01|426=INE1|429=X|432=1"), {}, false},
        {QStringLiteral("64=301|427=Y|1=V1,V3|424=EQ|422=01|426=INE1|429=X|432=1"), {}, false},
        {QStringLiteral("64=301|427=Y|1=V7|424=FO|422=01|426=INE1|429=X|432=1"), {}, false},
        {item(QStringLiteral("422=01|426=INE404|429=X|432=1")), {}, false},
        // Matched, but an empty headline shows no popup.
        {item(QStringLiteral("431=H|422=01|426=INE1|429=|432=1")), {sHot, "", ""}, false},
    };
    for (const Case &c : cases) {
        // The reload clears the marks of the previous case; without it a row could pass with an
        // old colour.
        feed.loadProfileList(QStringLiteral("P5"), true);
        row(0).oScrip()->setISIN(QStringLiteral("INE1"));
        row(1).oScrip()->setAssetTokenNo(22);
        session.scrollablePopups.clear();
        // Announces what the reload left pending, so the spy below sees only changes made by the
        // news item.
        feed.rows()->flushChanges();
        QSignalSpy changes(feed.rows(), &QAbstractItemModel::dataChanged);
        deliver(c.sItem);
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(row(i).sNewsCondition(), c.marks.value(i)) << c.sItem.toStdString() << " row " << i;
        EXPECT_EQ(!session.scrollablePopups.isEmpty(), c.bPopup) << c.sItem.toStdString();
        feed.rows()->flushChanges();
        EXPECT_EQ(changes.isEmpty(), c.marks.isEmpty() || c.marks == QStringList({"", "", ""}))
            << "a marked row is announced: " << c.sItem.toStdString();
    }
    EXPECT_EQ(session.scrollablePopups, QStringList());
    // The headline carries /~^ in place of |, because a real | would end the field. The popup has
    // to show A|B again.
    deliver(item(QStringLiteral("422=01|426=INE1|429=A/~^B|432=1")));
    EXPECT_EQ(session.scrollablePopups, QStringList({QStringLiteral("A|B")}));

    // News is not applied while the user may not receive it.
    session.bNewsAllowed = false;
    feed.loadProfileList(QStringLiteral("P5"), true);
    row(0).oScrip()->setISIN(QStringLiteral("INE1"));
    // Passed straight to the handler, so an unmarked row shows that the feed itself refuses the
    // item, whatever its subscriptions are.
    feed.processMessage(item(QStringLiteral("422=01|426=INE1|429=X")));
    EXPECT_EQ(row(0).sNewsCondition(), QString());
}

TEST_F(MarketWatchFeedTest, EveryMessageEndsWithTheHandledSignal)
{
    feed.activate();
    QSignalSpy handled(&feed, &MarketWatchFeed::messageHandled);
    // Neither message changes a row: the first is an index quote and the second has no fields
    // beyond its code. The signal still has to come once for each.
    deliver(QStringLiteral("64=222|Index=26000|8=1"));
    deliver(QStringLiteral("64=209"));
    EXPECT_EQ(handled.size(), 2);
    feed.deactivate();
    EXPECT_FALSE(DataManager::isSubscribed(&feed, C::C_V_MSGCODES_MARKETWATCH_RESPONSE));
}
