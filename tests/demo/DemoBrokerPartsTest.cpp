/*
 * Tests three parts of a demo broker: the random price walk, the command-line options and the
 * rewriting of times in order messages. Messages are text made of tag=value fields separated by |,
 * which fieldOf picks apart. The walk tests use fixed seeds and integer prices in hundredths, and
 * step the walk before they read its quote or depth. The BookTimes test relies on one object that
 * remembers times across calls.
 */
#include <QSet>
#include <QStringList>
#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "BookTimes.h"
#include "DemoMarket.h"
#include "DemoOptions.h"
#include "common/Clock.h"

namespace {

using demo::DemoInstrument;
using demo::DemoOptions;
using demo::QuoteWalk;

// Returns the value of the first field with this tag. The = is part of the match, so tag 7 does
// not pick up 77=. A missing tag gives an empty string, which toLongLong turns into 0.
QString fieldOf(const QString &sMessage, const QString &sTag)
{
    for (const QString &field : sMessage.split(u'|')) {
        if (field.startsWith(sTag + u'='))
            return field.mid(sTag.size() + 1);
    }
    return QString();
}

TEST(DemoQuoteWalk, PricesWanderOnTicksAndStayInTheirBand)
{
    std::mt19937 random(38);
    for (const DemoInstrument &instrument : DemoInstrument::catalog()) {
        SCOPED_TRACE(instrument.sSymbol.toStdString());
        QuoteWalk walk(instrument);
        const qint64 iBand = instrument.iBasePrice * QuoteWalk::BandPercent / 100;
        // These are inequalities because the walk may set its bounds inside the percentage band,
        // but not outside it.
        EXPECT_GE(walk.lowerBound(), instrument.iBasePrice - iBand);
        EXPECT_LE(walk.upperBound(), instrument.iBasePrice + iBand);
        QSet<qint64> seen;
        // The starting price counts too, since the high and low in the record are compared with
        // these two below.
        qint64 iLowest = walk.last();
        qint64 iHighest = walk.last();
        for (int i = 0; i < 20000; ++i) {
            walk.step(random, QStringLiteral("05/03/2014 09:15:00"));
            const qint64 iLast = walk.last();
            // ASSERT leaves the test at the first bad price instead of reporting up to 20000 of
            // them.
            ASSERT_GE(iLast, walk.lowerBound());
            ASSERT_LE(iLast, walk.upperBound());
            ASSERT_EQ(iLast % instrument.iTick, 0) << iLast;
            iLowest = std::min(iLowest, iLast);
            iHighest = std::max(iHighest, iLast);
            seen.insert(iLast);
        }
        EXPECT_GT(seen.size(), 50) << "the price moves";
        EXPECT_LT(iLowest, instrument.iBasePrice);
        EXPECT_GT(iHighest, instrument.iBasePrice);

        // The quote carries the last price between its best bid and ask, and the day's figures.
        const QString sRecord = walk.touchlineRecord();
        const qint64 iBid = fieldOf(sRecord, QStringLiteral("3")).toLongLong();
        const qint64 iAsk = fieldOf(sRecord, QStringLiteral("6")).toLongLong();
        EXPECT_EQ(fieldOf(sRecord, QStringLiteral("8")).toLongLong(), walk.last());
        // The best bid may equal the last price but the best ask must lie above it, so the spread
        // cannot be zero.
        EXPECT_LE(iBid, walk.last());
        EXPECT_GT(iAsk, walk.last());
        EXPECT_EQ(fieldOf(sRecord, QStringLiteral("77")).toLongLong(), iHighest);
        EXPECT_EQ(fieldOf(sRecord, QStringLiteral("78")).toLongLong(), iLowest);
        EXPECT_EQ(fieldOf(sRecord, QStringLiteral("76")).toLongLong(), instrument.iBasePrice);
        EXPECT_EQ(fieldOf(walk.rangeMessage(), QStringLiteral("499")),
                  demo::priceText(walk.lowerBound()) + u'-' + demo::priceText(walk.upperBound()));
    }
}

TEST(DemoQuoteWalk, AWalkThatReachesTheEdgeOfItsBandTurnsBack)
{
    // A share of 10.00 with a tick of 0.05: its band is six ticks each way.
    DemoInstrument cheap = DemoInstrument::catalog().first();
    // Only this copy gets the new price; its tick stays that of the first catalogue entry. Six
    // ticks of 5 make 30, hence the bounds 970 and 1030.
    cheap.iBasePrice = 1000;
    QuoteWalk walk(cheap);
    ASSERT_EQ(walk.lowerBound(), 970);
    ASSERT_EQ(walk.upperBound(), 1030);
    std::mt19937 random(5);
    int iAtLower = 0;
    int iAtUpper = 0;
    for (int i = 0; i < 5000; ++i) {
        walk.step(random, QString());
        ASSERT_GE(walk.last(), 970);
        ASSERT_LE(walk.last(), 1030);
        // A true comparison adds 1, so these two count the steps that end on an edge. Together
        // they must stay under half of the 5000 steps.
        iAtLower += walk.last() == 970;
        iAtUpper += walk.last() == 1030;
    }
    EXPECT_GT(iAtLower, 0);
    EXPECT_GT(iAtUpper, 0);
    EXPECT_LT(iAtLower + iAtUpper, 2500) << "it does not stick to the edges";
}

TEST(DemoQuoteWalk, DepthHasFiveLevelsASideAroundTheLastPrice)
{
    std::mt19937 random(7);
    QuoteWalk walk(DemoInstrument::catalog().first());
    walk.step(random, QStringLiteral("05/03/2014 09:15:00"));
    const QString sDepth = walk.depthMessage();
    // The leading | keeps a longer tag such as 111=1 from matching. A missing marker gives -1,
    // which the asserts below catch before the text is cut.
    const qsizetype iBids = sDepth.indexOf(QStringLiteral("|11=1|"));
    const qsizetype iAsks = sDepth.indexOf(QStringLiteral("|11=2|"));
    ASSERT_GT(iBids, 0);
    ASSERT_GT(iAsks, iBids);
    const auto prices = [](const QString &sSide) {
        QList<qint64> list;
        for (const QString &field : sSide.split(u'|')) {
            // A level is one field that starts with 12= and ends in $14= and the price. section
            // returns everything after the first $14=, so further text behind the price would make
            // toLongLong return 0.
            if (field.startsWith(QStringLiteral("12=")))
                list << field.section(QStringLiteral("$14="), 1).toLongLong();
        }
        return list;
    };
    // The slice stops where the ask side begins; without that length the bid list would take in
    // the ask prices as well.
    const QList<qint64> bids = prices(sDepth.mid(iBids, iAsks - iBids));
    const QList<qint64> asks = prices(sDepth.mid(iAsks));
    ASSERT_EQ(bids.size(), 5);
    ASSERT_EQ(asks.size(), 5);
    // Read backwards, falling bids form a rising sequence. is_sorted lets neighbours be equal, so
    // two levels at one price would pass.
    EXPECT_TRUE(std::is_sorted(bids.crbegin(), bids.crend())) << "bids fall from the best";
    EXPECT_TRUE(std::is_sorted(asks.cbegin(), asks.cend())) << "asks rise from the best";
    EXPECT_LT(bids.first(), asks.first());
    EXPECT_EQ(fieldOf(sDepth, QStringLiteral("73")), QStringLiteral("05/03/2014 09:15:00"));
}

TEST(DemoOptions, ArgumentsGiveTheirSettingsOrSayWhatIsWrong)
{
    struct Case
    {
        QStringList args;
        QString sError; // empty: accepted
    };
    // The accepted rows include 0 as the low end of both numbers, a choice in capitals and a
    // repeated instrument. Among the refused ones, 51 is one past the quote rate limit and "short"
    // is one character too few for a password.
    const Case cases[] = {
        {{}, {}},
        {{"--quote-rate", "0", "--fills", "PARTIAL", "--fill-delay", "0"}, {}},
        {{"--instruments", "sbin, infy,SBIN"}, {}},
        {{"--user", "demo2", "--password", "abc123"}, {}},
        {{"--instruments", "SBIN,ACME"}, "--instruments: unknown instrument ACME"},
        {{"--instruments", ","}, "--instruments: name at least one instrument"},
        {{"--quote-rate", "51"}, "--quote-rate: a whole number from 0 to 50"},
        {{"--quote-rate", "fast"}, "--quote-rate: a whole number from 0 to 50"},
        {{"--fills", "some"}, "--fills: full, partial or none"},
        {{"--fill-delay", "-1"}, "--fill-delay: milliseconds from 0 to 600000"},
        {{"--password", "short"}, "--password: 6 to 12 letters and digits"},
        {{"--password", "with space"}, "--password: 6 to 12 letters and digits"},
        {{"--user", "TOOLONGUSERID"}, "--user: 1 to 10 letters and digits"},
        {{"--broker-code", "12a"}, "--broker-code: 1 to 5 digits"},
        {{"stray"}, "Unexpected argument: stray"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.args.join(u' ').toStdString());
        QString sError;
        // The first entry stands for the program name and is not checked as an argument; a later
        // bare word, as in the stray case, is an error.
        const std::optional<DemoOptions> options =
            DemoOptions::parse(QStringList{QStringLiteral("tavix_demo_broker")} + c.args, &sError, nullptr);
        EXPECT_EQ(options.has_value(), c.sError.isEmpty());
        EXPECT_EQ(sError.toStdString(), c.sError.toStdString());
    }

    // Null is passed for both output pointers, so parse has to cope without a place for the error
    // text.
    const std::optional<DemoOptions> picked = DemoOptions::parse(
        {QStringLiteral("x"), QStringLiteral("--instruments"), QStringLiteral("sbin, infy,SBIN"), QStringLiteral("--user"),
         QStringLiteral("demo2"), QStringLiteral("--fills"), QStringLiteral("none")},
        nullptr, nullptr);
    ASSERT_TRUE(picked);
    // Three names give two instruments: blanks are trimmed, case is ignored and the second SBIN is
    // dropped, while the order of first mention is kept.
    ASSERT_EQ(picked->instruments.size(), 2);
    EXPECT_EQ(picked->instruments.at(0).sSymbol, QStringLiteral("SBIN"));
    EXPECT_EQ(picked->instruments.at(1).sSymbol, QStringLiteral("INFY"));
    EXPECT_EQ(picked->sUserId, QStringLiteral("DEMO2")) << "the login screen sends ids in capitals";
    EXPECT_EQ(picked->eFills, demo::Fills::None);
}

TEST(DemoBookTimes, EachDeskTimeBecomesTheTimeItWasFirstSeenAndTheTradeTextFollows)
{
    // One object serves the three calls below and their order matters: the last must find the desk
    // time 1078000060 that the first one met.
    demo::BookTimes times;
    const QDateTime first(QDate(2025, 6, 2), QTime(10, 30, 5), Clock::timeZone());
    const QDateTime later = first.addSecs(90);
    const QString sOrder = times.rewrite(QStringLiteral("64=122|28=GW90001|254=1078000060|19="), first);
    // This desk time is new, so it becomes the moment passed in. Field 71 carries date and time as
    // text and is rewritten to match: 10:30:05 plus 90 seconds gives 103135.
    const QString sTrade = times.rewrite(QStringLiteral("64=124|25=T1|254=1078000061|71=2014-03-05 100001|12=5"), later);
    // Records are separated by ^^. The first repeats a desk time already met and keeps its earlier
    // moment although later is passed; 254=9 is new and gets later.
    const QString sAgain = times.rewriteRecords(QStringLiteral("28=GW90001|254=1078000060^^28=GW90002|254=9"), later);

    // Field 254 counts seconds from the start of 1980 in the clock's time zone, not from 1970.
    const qint64 iFirst = QDateTime(QDate(1980, 1, 1), QTime(0, 0), Clock::timeZone()).secsTo(first);
    EXPECT_EQ(fieldOf(sOrder, QStringLiteral("254")).toLongLong(), iFirst);
    EXPECT_EQ(fieldOf(sTrade, QStringLiteral("254")).toLongLong(), iFirst + 90);
    EXPECT_EQ(fieldOf(sTrade, QStringLiteral("71")), QStringLiteral("2025-06-02 103135"));
    EXPECT_EQ(fieldOf(sTrade, QStringLiteral("12")), QStringLiteral("5")) << "other fields stay";
    const QStringList records = sAgain.split(QStringLiteral("^^"));
    ASSERT_EQ(records.size(), 2);
    EXPECT_EQ(fieldOf(records.at(0), QStringLiteral("254")).toLongLong(), iFirst) << "a download repeats the pushed time";
    EXPECT_EQ(fieldOf(records.at(1), QStringLiteral("254")).toLongLong(), iFirst + 90);
}

} // namespace
