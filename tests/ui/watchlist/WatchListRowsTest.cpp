/*
 * Feeds market data records as text into a WatchListRows model and checks the row fields and
 * dataChanged signals that result. The records go through processMarketWatchResponse, which
 * updates matching rows at once, while the signals wait for flushChanges or the next pass of the
 * event loop. A fixture owns the model and a checker attached to it, and its load helper fills the
 * model from a list of instruments and keeps the returned touchline string. Later steps in a test
 * often build on the values left by earlier ones, so their order matters.
 */
#include <QCoreApplication>
#include <QSignalSpy>
#include <gtest/gtest.h>

#include "bl/trading/Profile.h"
#include "support/CheckedModel.h"
#include "ui/watchlist/WatchListRows.h"

namespace {

// Builds the scrip from a tag string, so instrument(1, 22) parses "1=1$7=22" with "$" as the
// separator. The instrument id is not part of that string and is set afterwards.
std::shared_ptr<Scrip> instrument(int iSegment, int iToken, int iInstrumentId = 0)
{
    auto scrip = Scrip::createScrip(QStringLiteral("1=%1$7=%2").arg(iSegment).arg(iToken), QStringLiteral("$"));
    scrip->setInstrumentId(iInstrumentId);
    return scrip;
}

class WatchListRowsTest : public ::testing::Test
{
protected:
    // The profile is a local that is gone when this returns, so every later check on the rows also
    // shows that they do not need it.
    void load(const Profile::ScripList &scrips)
    {
        Profile profile;
        profile.setScripList(scrips);
        sTouchline = rows.load(&profile);
    }
    MWRObject &row(int i) { return **rows.at(i); }

    WatchListRows rows;
    // Declared after rows so that it is built on a finished model and destroyed before it.
    CheckedModel checked{rows};
    QString sTouchline;
};

} // namespace

TEST_F(WatchListRowsTest, LoadGivesFreshRowsAndTheTouchlineList)
{
    load({instrument(1, 22), instrument(13, 7), instrument(14, 5, 19), instrument(14, 6, 3)});
    // Stops the test on a wrong count, because row() dereferences whatever it is given and the
    // checks below reach index 3.
    ASSERT_EQ(rows.count(), 4);
    EXPECT_EQ(sTouchline, QStringLiteral("1=1$7=22|1=13$7=7|1=14$7=5|1=14$7=6|"));
    EXPECT_EQ(row(0).sLTP(), QStringLiteral("0.00"));
    EXPECT_EQ(row(0).sBuyQty(), QStringLiteral("0"));
    EXPECT_EQ(row(0).sVolume(), QStringLiteral("0"));
    EXPECT_TRUE(row(0).sLTQ().isEmpty());
    EXPECT_EQ(row(1).sATP(), QStringLiteral("0.0000"));
    // Both rows are in segment 14 and start at zero; instrument id 19 gives two decimals where id
    // 3 gives four.
    EXPECT_EQ(row(2).sOpen(), QStringLiteral("0.00")) << "segment 14 index";
    EXPECT_EQ(row(3).sOpen(), QStringLiteral("0.0000"));
    EXPECT_EQ(row(3).nIndex(), 3);

    // A null profile empties the model, and the lookup by segment and token has to forget the old
    // rows too.
    rows.load(nullptr);
    EXPECT_EQ(rows.count(), 0);
    EXPECT_TRUE(rows.rowsOf(1, 22).isEmpty());
}

TEST_F(WatchListRowsTest, TickDirectionAndScaledFields)
{
    load({instrument(1, 22)});
    struct Step
    {
        const char *record;
        int iChange;
        const char *sLTP;
    };
    // The steps share one row, and each price is compared with the one shown before it: 10000
    // gives -1 because 100.50 was on display. Segment 1 has two wire decimals, so 10050 reads as
    // 100.50.
    const Step steps[] = {
        {"1=1|7=22|8=10050", 1, "100.50"},                                     // the first positive price of a fresh row
        {"1=1|7=22|8=10050", 0, "100.50"},                                     // equal
        {"1=1|7=22|8=10000", -1, "100.00"}, {"1=1|7=22|79=500", -1, "100.00"}, // no tag 8: the tick stays
        {"1=1|7=22|8=-25", -1, "-0.25"}, // negative: shown signed, counts as 0 for the tick
        {"1=1|7=22|8=0", 1, "0.00"},     // the shown negative price reads below 0
    };
    for (const Step &s : steps) {
        rows.processMarketWatchResponse(QString::fromLatin1(s.record));
        EXPECT_EQ(row(0).iChange(), s.iChange) << s.record;
        EXPECT_EQ(row(0).sLTP(), QString::fromLatin1(s.sLTP)) << s.record;
    }

    // Negative prices other than the last traded show zero; quantities go as received.
    rows.processMarketWatchResponse(
        QStringLiteral("1=1|7=22|75=-1|77=-2|78=-3|76=-4|80=-5|3=-6|6=-7|2=40|5=50|393=-1.25|9=7"));
    for (const QString &price : {row(0).sOpen(), row(0).sHigh(), row(0).sLow(), row(0).sClose(), row(0).sATP(),
                                 row(0).sBuyPrice(), row(0).sSellPrice()})
        EXPECT_EQ(price, QStringLiteral("0.00"));
    EXPECT_EQ(row(0).sBuyQty(), QStringLiteral("40"));
    // Tag 393 is shown as received: it is neither divided by 100 nor raised to zero like the
    // prices above.
    EXPECT_EQ(row(0).sNetChg(), QStringLiteral("-1.25"));
    EXPECT_EQ(row(0).sLTQ(), QStringLiteral("7"));
    rows.processMarketWatchResponse(QStringLiteral("1=1|7=22|79=9"));
    EXPECT_EQ(row(0).sLTQ(), QStringLiteral("7")) << "no tag 9 keeps the last quantity";
}

TEST_F(WatchListRowsTest, CurrencyFutureComparesOnTheWireScale)
{
    // Segment 13: seven wire decimals, four shown.
    load({instrument(13, 7)});
    // 61.2345670 is cut to four decimals, not rounded, which would give 61.2346.
    rows.processMarketWatchResponse(QStringLiteral("1=13|7=7|8=612345670"));
    EXPECT_EQ(row(0).sLTP(), QStringLiteral("61.2345"));
    // The reference is the shown 61.2345, or 612345000 on the wire, so the first case is equal
    // even though 612345670 came before it. 612345001 counts as a rise although it would display
    // the same four decimals.
    const std::pair<const char *, int> cases[] = {{"612345000", 0}, {"612345001", 1}, {"612344999", -1}};
    for (const auto &[price, change] : cases) {
        rows.processMarketWatchResponse(QStringLiteral("1=13|7=7|8=") + QString::fromLatin1(price));
        EXPECT_EQ(row(0).iChange(), change) << price;
        // Puts the reference price back, so that the next case is not compared with the one just
        // tested.
        rows.processMarketWatchResponse(QStringLiteral("1=13|7=7|8=612345000"));
    }
}

TEST_F(WatchListRowsTest, RecordsReachTheirOwnRowsWithTheirOwnBestLevels)
{
    // The instrument shown twice: both of its rows take quotes, and its entry goes out twice.
    load({instrument(1, 22), instrument(3, 500112), instrument(1, 22)});
    EXPECT_EQ(sTouchline, QStringLiteral("1=1$7=22|1=3$7=500112|1=1$7=22|"));
    QSignalSpy changes(&rows, &QAbstractItemModel::dataChanged);
    // "#" separates records. Inside one, 11=1 starts the buy levels and 11=2 the sell levels, each
    // with a quantity in 12 and a price in 14; the first level of a side is the one shown. The
    // last two records, an instrument not loaded and text without fields, must leave the rows
    // alone.
    rows.processMarketWatchResponse(
        QStringLiteral("1=1|7=22|8=200|11=1|12=10$14=199|12=11$14=198|11=2|12=20$14=201|12=21$14=202"
                       "#1=3|7=500112|11=2|12=5$14=3050|11=1|12=6$14=3040|12=7$14=3030"
                       "#1=9|7=1|8=100#no fields"));
    for (int i : {0, 2}) {
        EXPECT_EQ(row(i).sLTP(), QStringLiteral("2.00"));
        EXPECT_EQ(row(i).sBuyQty(), QStringLiteral("10"));
        EXPECT_EQ(row(i).sBuyPrice(), QStringLiteral("1.99"));
        EXPECT_EQ(row(i).sSellQty(), QStringLiteral("20"));
        EXPECT_EQ(row(i).sSellPrice(), QStringLiteral("2.01"));
    }
    // Ask before bid in the record.
    EXPECT_EQ(row(1).sBuyPrice(), QStringLiteral("30.40"));
    EXPECT_EQ(row(1).sSellQty(), QStringLiteral("5"));
    // This record had no tag 8, so the last traded price is still the initial one.
    EXPECT_EQ(row(1).sLTP(), QStringLiteral("0.00"));

    // Announced once for the turn: one run over the three rows, with the roles changed in it.
    EXPECT_TRUE(changes.isEmpty());
    rows.flushChanges();
    ASSERT_EQ(changes.size(), 1);
    EXPECT_EQ(changes.at(0).at(0).toModelIndex().row(), 0);
    EXPECT_EQ(changes.at(0).at(1).toModelIndex().row(), 2);
    // The signal's arguments are the first index, the last index and the list of roles.
    const QList<int> roles = changes.at(0).at(2).value<QList<int>>();
    EXPECT_TRUE(roles.contains(WatchListRows::LTPRole));
    EXPECT_TRUE(roles.contains(WatchListRows::BuyPriceRole));
    EXPECT_FALSE(roles.contains(WatchListRows::OpenRole));

    changes.clear();
    // The buy quantity goes from 6 to 8 and nothing else moves, so exactly one role is expected on
    // row 1 alone.
    rows.processMarketWatchResponse(QStringLiteral("1=3|7=500112|2=8"));
    rows.flushChanges();
    ASSERT_EQ(changes.size(), 1);
    EXPECT_EQ(changes.at(0).at(0).toModelIndex().row(), 1);
    EXPECT_EQ(changes.at(0).at(1).toModelIndex().row(), 1);
    EXPECT_EQ(changes.at(0).at(2).value<QList<int>>(), QList<int>({WatchListRows::BuyQtyRole}));

    changes.clear();
    // Both values equal what row 1 already shows. The empty string after it must also pass without
    // marking a change.
    rows.processMarketWatchResponse(QStringLiteral("1=3|7=500112|8=0|2=8"));
    rows.processMarketWatchResponse(QString());
    rows.flushChanges();
    EXPECT_TRUE(changes.isEmpty()) << "nothing changed, nothing announced";
}

TEST_F(WatchListRowsTest, ChangesOfOneTurnAreAnnouncedTogetherOnTheNextTurn)
{
    // Held no longer than the turn of the event loop that made them: a fixed wait here would add
    // to the wait for the frame that shows them.
    load({instrument(1, 22), instrument(1, 23)});
    QSignalSpy changes(&rows, &QAbstractItemModel::dataChanged);
    rows.processMarketWatchResponse(QStringLiteral("1=1|7=22|8=200"));
    rows.processMarketWatchResponse(QStringLiteral("1=1|7=23|8=300"));
    EXPECT_TRUE(changes.isEmpty()) << "not within the turn";
    // Runs the announcement that the model queued for itself; this test does not call
    // flushChanges.
    QCoreApplication::processEvents();
    ASSERT_EQ(changes.size(), 1);
    EXPECT_EQ(changes.at(0).at(0).toModelIndex().row(), 0);
    EXPECT_EQ(changes.at(0).at(1).toModelIndex().row(), 1);

    // A second round shows that the announcement is scheduled anew after the first. The spy was
    // not cleared, so the total becomes two, and the new signal covers row 1 alone.
    rows.processMarketWatchResponse(QStringLiteral("1=1|7=23|8=301"));
    QCoreApplication::processEvents();
    ASSERT_EQ(changes.size(), 2);
    EXPECT_EQ(changes.at(1).at(0).toModelIndex().row(), 1);
    EXPECT_FALSE(rows.hasPendingChanges());
}
