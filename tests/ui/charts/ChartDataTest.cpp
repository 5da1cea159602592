/*
 * Feeds fixed texts and numbers to the chart's helpers and compares what comes back, without a
 * server or a screen. A reply passes through two steps: the split checks the header against the
 * segment and token asked for and cuts out the complete lines, then a reader turns those lines
 * into rows with scaled prices. Live trades are merged into such rows in place, and labels, touch
 * hits and tips are worked out from plain values. The tests have nothing but constants in common,
 * so they can run in a different order or alone. Times are built in UTC to keep the expected
 * values independent of the machine.
 */
#include <QTimeZone>
#include <gtest/gtest.h>

#include "bl/trading/Scrip.h"
#include "support/ChartBarsFixture.h"
#include "ui/charts/AreaHitTest.h"
#include "ui/charts/ChartData.h"
#include "ui/charts/ChartLabels.h"
#include "ui/charts/ChartsGCB.h"
#include "ui/charts/DataTipRenderer.h"
#include "ui/charts/HistoryPacking.h"

namespace {

// The readers take the zone as an argument, so the same constant serves for reading the replies
// and for building the expected times.
const QTimeZone kZone = QTimeZone::utc();

// Gives a time on 5 March 2014, the day the intraday replies write as 05/03/2014. The text has to
// be in the form HH:mm:ss: another form gives an invalid QTime, which QDateTime replaces by
// midnight instead of failing, so a typing slip would show up as a wrong time.
QDateTime at(const char *time)
{
    return QDateTime(QDate(2014, 3, 5), QTime::fromString(QLatin1StringView(time), QStringLiteral("HH:mm:ss")), kZone);
}

// Splits a reply as the answer for segment 1 and token 22. The segments are passed as a list
// because more than one may be accepted, as with {16, 32} for the commodity index further down.
ChartReply::Lines split(const QString &sText, bool bHistoric = false)
{
    return ChartReply::split(sText, bHistoric, {1}, 22);
}

} // namespace

TEST(ChartRequest, AddressTextAndSegment)
{
    // Everything behind the host and port is replaced: the port 8443 stays, the path of the web
    // service goes.
    EXPECT_EQ(ChartsGCB::chartAddress(QStringLiteral("https://h:8443/AJAX/x.aspx")),
              QStringLiteral("https://h:8443/ChartServer/Charts.aspx"));
    // An address without a path gets the slash and the chart path as well.
    EXPECT_EQ(ChartsGCB::chartAddress(QStringLiteral("http://h")), QStringLiteral("http://h/ChartServer/Charts.aspx"));

    // The whole text is compared, so the order of the fields counts too. Intraday sends a
    // BarInterval and TypeOfData=1; the historical request below has no interval, and sends
    // ChartType, Records and TypeOfData=2.
    EXPECT_EQ(ChartsGCB::requestText(1, 22, false, 0),
              QStringLiteral("MarketSegment=1&Token=22&BarInterval=60&LastUpdateTime=0&IntradayHistoric=0&TypeOfData=1"
                             "&Product=3&CompLevel=5"));
    EXPECT_EQ(ChartsGCB::requestText(1, 22, true, 0),
              QStringLiteral("MarketSegment=1&Token=22&LastUpdateTime=0&ChartType=0&Records=-1&TypeOfData=2"
                             "&Product=3&CompLevel=5"));

    // Both instruments have market 5, but token 323 is asked for on segment 32 although it maps to
    // 16, while token 324 is asked for on 16. The segment sent therefore depends on the token as
    // well as on the market.
    auto comdex = Scrip::createScrip(QStringLiteral("1=5$7=323"), QStringLiteral("$"));
    ASSERT_EQ(comdex->getMapMarketSegmentId(), 16);
    EXPECT_EQ(ChartsGCB::requestSegment(*comdex), 32);
    auto future = Scrip::createScrip(QStringLiteral("1=5$7=324"), QStringLiteral("$"));
    EXPECT_EQ(ChartsGCB::requestSegment(*future), 16);
}

TEST(ChartReply, HeaderAndLines)
{
    // A header without lines behind it is NoData, just like an empty text. A header with another
    // token or segment is Foreign even though two lines follow. A line counts once its line break
    // is there: in the last case b lacks one, so a alone is kept.
    const struct
    {
        const char *name;
        QString sText;
        ChartReply::Kind kind;
        qsizetype iBars;
    } cases[] = {
        {"empty", QString(), ChartReply::Kind::NoData, 0},
        {"blank", QStringLiteral(" \r\n "), ChartReply::Kind::NoData, 0},
        {"undefined", QStringLiteral("undefined"), ChartReply::Kind::NoData, 0},
        {"header only", QStringLiteral("1|22|0\r\n"), ChartReply::Kind::NoData, 0},
        {"header without break", QStringLiteral("1|22|0"), ChartReply::Kind::NoData, 0},
        {"another token", QStringLiteral("1|23|2\r\na\r\nb\r\n"), ChartReply::Kind::Foreign, 0},
        {"another segment", QStringLiteral("2|22|2\r\na\r\nb\r\n"), ChartReply::Kind::Foreign, 0},
        {"two bars", QStringLiteral("1|22|2\r\na\r\nb\r\n"), ChartReply::Kind::Bars, 2},
        {"last bar without its break", QStringLiteral("1|22|2\r\na\r\nb"), ChartReply::Kind::Bars, 1},
    };
    for (const auto &c : cases) {
        const ChartReply::Lines lines = split(c.sText);
        EXPECT_EQ(lines.kind, c.kind) << c.name;
        // Foreign and NoData replies are checked for their size too, so they hand no lines on to
        // the readers.
        EXPECT_EQ(lines.bars.size(), c.iBars) << c.name;
    }
    // This header has two fields and no count, which is enough for a match.
    EXPECT_EQ(split(QStringLiteral("1|22\na\nb\n"), true).bars.size(), 2) << "historical lines end in LF";
    // The header names 32, the second of the accepted segments, and its count is empty; one
    // matching segment makes it a reply of Bars.
    EXPECT_EQ(ChartReply::split(u"32|323|\r\na\r\n", false, {16, 32}, 323).kind, ChartReply::Kind::Bars)
        << "the segment sent for the commodity index";
}

TEST(ChartReply, IntradayBarsAndScaling)
{
    // The fields are start, end, open, high, low, close and a seventh number that does not reach
    // the row. Prices are divided by the 100 passed to the reader, so an open of 10050 becomes
    // 100.5.
    const QString sText = QStringLiteral("1|22|3\r\n"
                                         "05/03/2014 09:15:00|05/03/2014 09:15:50|10050|10100|10000|10075|12\r\n"
                                         "05/03/2014 09:16:00|05/03/2014 09:16:40|0|10100|10000|10075|12\r\n"
                                         "05/03/2014 09:17:00|05/03/2014 09:17:30|x|10100|10000|10075|12\r\n"
                                         "05/03/2014 09:18:00|05/03/2014 09:18:45|10075|10080|10060|10061|3\r\n");
    const QList<ChartRow> rows = ChartReply::readIntraday(split(sText).bars, 100, kZone);
    ASSERT_EQ(rows.size(), 2) << "opens of 0 and not a number are skipped";
    EXPECT_EQ(rows[0], (ChartRow{at("09:15:00"), at("09:15:50"), 100.5, 101, 100, 100.75}));
    // Skipped lines leave no hole: the fourth line of the reply, 09:18, becomes the second row.
    EXPECT_EQ(rows[1].dateO, at("09:18:00"));
    EXPECT_EQ(rows[1].date, at("09:18:45"));
    EXPECT_DOUBLE_EQ(rows[1].close, 100.61);

    // An unreadable price costs one bar, but an unreadable time makes the reader throw, so callers
    // have to be ready for the exception.
    const QString sBadTime = QStringLiteral("1|22\r\n05/03/2014 09:15:00|bad|1|1|1|1|1\r\n");
    EXPECT_THROW(ChartReply::readIntraday(split(sBadTime).bars, 100, kZone), std::runtime_error);
}

TEST(ChartReply, HistoricalPayloadExpandsAndScales)
{
    // The first packed number is the open, the next two are distances from it: 100,2,3,1 gives
    // open 100, high 100 + 2 = 102 and low 100 - 3 = 97. The close comes out as 98, which is the
    // low plus 1. Dividing by 100 then gives 1, 1.02, 0.97 and 0.98. The first line has a time and
    // a blank before its break, the second has neither, and both are read.
    const HistoryPacking &packing = HistoryPacking::chartServer();
    const QString sText = QStringLiteral("1|22|2\n05/01/2014 00:00:00=") + packing.pack(u"100,2,3,1,50") +
                          QStringLiteral(" \n06/01/2014=") + packing.pack(u"100,,3,1") + u'\n';
    const QList<ChartRow> rows = ChartReply::readHistorical(split(sText, true).bars, 100, packing, kZone);
    ASSERT_EQ(rows.size(), 2);
    // The day comes first: 05/01/2014 is 5 January.
    EXPECT_EQ(rows[0].date, QDateTime(QDate(2014, 1, 5), QTime(0, 0), kZone));
    EXPECT_DOUBLE_EQ(rows[0].open, 1);
    EXPECT_DOUBLE_EQ(rows[0].high, 1.02);
    EXPECT_DOUBLE_EQ(rows[0].low, 0.97);
    EXPECT_DOUBLE_EQ(rows[0].close, 0.98);
    EXPECT_DOUBLE_EQ(rows[1].high, 1) << "an empty number reads 0";

    // What the stand-in packs reads back as its bars.
    const QList<standin::ChartBar> bars = standin::ChartBarsFixture::historicalBars(12);
    const QList<ChartRow> served = ChartReply::readHistorical(
        split(standin::ChartBarsFixture::historicalReply(1, 22, bars, packing), true).bars, 100, packing, kZone);
    // The loop below indexes both lists, so it must not start when their sizes differ.
    ASSERT_EQ(served.size(), bars.size());
    for (qsizetype i = 0; i < bars.size(); ++i) {
        EXPECT_EQ(served[i].date, bars[i].start);
        // Rows hold scaled prices and the fixture whole hundredths, so the row is multiplied back
        // before comparing.
        EXPECT_DOUBLE_EQ(served[i].low * 100, double(bars[i].low)) << i;
        EXPECT_DOUBLE_EQ(served[i].close * 100, double(bars[i].close)) << i;
    }
}

TEST(LiveBar, TradesJoinOrStartBars)
{
    // Gives a new pair of bars for each case, because apply changes the list it is given. The last
    // bar has high 11 and low 9, so a price of 12 or 8 must move one of them.
    const auto rowsWithLast = [] {
        return QList<ChartRow>{{at("09:59:00"), at("09:59:50"), 10, 10, 10, 10},
                               {at("10:00:00"), at("10:00:50"), 10, 11, 9, 10}};
    };
    // The last bar starts at 10:00:00, and with 60 seconds a trade at exactly 10:01:00 still joins
    // it. A later trade closes it at 10:01:00. Up to 60 seconds after its old end, 10:00:50, the
    // new bar starts at 10:01:00. After the longer gaps it starts whole intervals behind the old
    // end: 10:05:30 is 280 seconds later, four intervals, giving 10:04:50; 10:05:50 is 300 seconds
    // later, five intervals, giving 10:05:50.
    const struct
    {
        const char *trade;
        double nPrice;
        LiveBar::Change change;
        QDateTime lastStart, lastEnd; // of the bar that was last
        QDateTime newStart;           // of the appended bar
    } cases[] = {
        {"10:00:55", 12, LiveBar::Change::Joined, at("10:00:00"), at("10:00:55"), {}},
        {"10:01:00", 8, LiveBar::Change::Joined, at("10:00:00"), at("10:01:00"), {}},
        {"10:01:30", 12, LiveBar::Change::Appended, at("10:00:00"), at("10:01:00"), at("10:01:00")},
        {"10:01:50", 12, LiveBar::Change::Appended, at("10:00:00"), at("10:01:00"), at("10:01:00")},
        {"10:05:30", 12, LiveBar::Change::Appended, at("10:00:00"), at("10:01:00"), at("10:04:50")},
        {"10:05:50", 12, LiveBar::Change::Appended, at("10:00:00"), at("10:01:00"), at("10:05:50")},
    };
    for (const auto &c : cases) {
        QList<ChartRow> rows = rowsWithLast();
        EXPECT_EQ(LiveBar::apply(rows, at(c.trade), c.nPrice, 60), c.change) << c.trade;
        // Index 1 is the formerly last bar whether the trade joined or was appended, so its times
        // are checked before the branch.
        EXPECT_EQ(rows[1].dateO, c.lastStart) << c.trade;
        EXPECT_EQ(rows[1].date, c.lastEnd) << c.trade;
        if (c.change == LiveBar::Change::Joined) {
            ASSERT_EQ(rows.size(), 2) << c.trade;
            EXPECT_EQ(rows[1].close, c.nPrice) << c.trade;
            EXPECT_EQ(c.nPrice > 11 ? rows[1].high : rows[1].low, c.nPrice) << c.trade;
        } else {
            ASSERT_EQ(rows.size(), 3) << c.trade;
            // A new bar is flat, with the trade's price four times, and ends at the trade itself
            // until a later one moves its end.
            EXPECT_EQ(rows[2], (ChartRow{c.newStart, at(c.trade), c.nPrice, c.nPrice, c.nPrice, c.nPrice})) << c.trade;
        }
    }

    // The bar opened after a gap takes the next trade within its interval.
    QList<ChartRow> rows = rowsWithLast();
    // The bar opened here starts at 10:04:50, so its interval runs to 10:05:50. The trade at
    // 10:05:45 falls inside, the one at 10:06:20 does not.
    LiveBar::apply(rows, at("10:05:30"), 12, 60);
    EXPECT_EQ(LiveBar::apply(rows, at("10:05:45"), 13, 60), LiveBar::Change::Joined);
    EXPECT_EQ(LiveBar::apply(rows, at("10:06:20"), 14, 60), LiveBar::Change::Appended);
    ASSERT_EQ(rows.size(), 4);
    EXPECT_EQ(rows[2].date, at("10:05:50")) << "closed a whole interval after its start";
    EXPECT_EQ(rows[3].dateO, at("10:05:50"));
    EXPECT_EQ(rows[3].date, at("10:06:20"));
}

TEST(ChartLabels, AxisAndTipTexts)
{
    const QDateTime morning(QDate(2014, 1, 5), QTime(9, 15, 7), kZone);
    EXPECT_EQ(ChartLabels::dateLabelFunctionTime(morning), QStringLiteral("09:15"));
    EXPECT_EQ(ChartLabels::dateLabelFunctionMonth(morning), QStringLiteral("J/14"));
    // The year is a number without a leading zero: 2005 gives 5 and 2000 gives 0.
    EXPECT_EQ(ChartLabels::dateLabelFunctionMonth(QDateTime(QDate(2005, 6, 1), QTime(0, 0), kZone)), QStringLiteral("J/5"));
    EXPECT_EQ(ChartLabels::dateLabelFunctionMonth(QDateTime(QDate(2000, 12, 1), QTime(0, 0), kZone)), QStringLiteral("D/0"));
    // Months count from 0, so 8 is September, and 12 and -1 lie just outside the range and give an
    // empty text.
    EXPECT_EQ(ChartLabels::getMfromNumber(12), QString());
    EXPECT_EQ(ChartLabels::getMmmfromNumber(-1), QString());
    EXPECT_EQ(ChartLabels::getMmmfromNumber(8), QStringLiteral("Sep"));
    EXPECT_EQ(ChartLabels::leadingZero(9), QStringLiteral("09"));
    EXPECT_EQ(ChartLabels::leadingZero(10), QStringLiteral("10"));

    EXPECT_EQ(ChartLabels::yAxisLabelFunction(10.5, 2), QStringLiteral("10.50"));
    // Surplus digits are cut off, not rounded: 10.456 stays 10.45, where rounding would give
    // 10.46.
    EXPECT_EQ(ChartLabels::yAxisLabelFunction(10.456, 2), QStringLiteral("10.45"));
    EXPECT_EQ(ChartLabels::yAxisLabelFunction(1.23456, 4), QStringLiteral("1.2345"));
    EXPECT_EQ(ChartLabels::yAxisLabelFunction(10.5, std::nullopt), QString()) << "before any reply";

    // The start lies 50 seconds before the end, which shows that the tip takes its time from the
    // end of the bar.
    const ChartRow row{morning.addSecs(-50), morning, 10.5, 10.456, 10, 10.1};
    const ChartLabels::DataTip intraday = ChartLabels::dataTip(row, false, 2);
    EXPECT_EQ(intraday.sDate, QStringLiteral("09:15:07"));
    EXPECT_EQ(intraday.sOpen, QStringLiteral("10.50"));
    EXPECT_EQ(intraday.sHigh, QStringLiteral("10.45"));
    EXPECT_EQ(intraday.sLow, QStringLiteral("10.00"));
    EXPECT_EQ(intraday.sClose, QStringLiteral("10.10"));
    EXPECT_EQ(ChartLabels::dataTip(row, true, 2).sDate, QStringLiteral("05/Jan/14"));
    const ChartRow y2005{{}, QDateTime(QDate(2005, 1, 5), QTime(0, 0), kZone), 1, 1, 1, 1};
    EXPECT_EQ(ChartLabels::dataTip(y2005, true, 2).sDate, QStringLiteral("05/Jan/5"));
}

TEST(AreaHitTest, LastPointStrictlyLeftOfTheTouch)
{
    // Plot area 100 px wide from x = 10 over x values 0 to 1000: one pixel is 10 units.
    const QRectF plot(10, 20, 100, 50);
    const AreaHitTest::Range x{0, 1000};
    // Values grow upwards and pixels downwards: value 0 lies at pixel 70 and value 50 at pixel 20.
    const AreaHitTest::Range y{0, 50};
    // In order of x; on the plot they stand at the pixels 30, 60 and 90.
    const QList<QPointF> points{{200, 10}, {500, 40}, {800, 25}};
    // A touch exactly on a point does not pick that point: pixel 60 gives the first one, pixel 61
    // the second. Outside the plot area nothing is hit, even at {95, 75}, which has three points
    // to its left.
    const struct
    {
        const char *name;
        QPointF touch;
        qsizetype iHit; // -1: nothing
    } cases[] = {
        {"left of the first point", {25, 40}, -1}, {"on the first point", {30, 40}, -1},
        {"between the first two", {45, 40}, 0},    {"on the second point", {60, 40}, 0},
        {"just after the second", {61, 40}, 1},    {"right of the last", {105, 40}, 2},
        {"left of the plot area", {5, 40}, -1},    {"below the plot area", {95, 75}, -1},
    };
    for (const auto &c : cases) {
        const std::optional<AreaHitTest::Hit> hit = AreaHitTest::find(plot, x, y, points, c.touch);
        EXPECT_EQ(hit ? hit->index : -1, c.iHit) << c.name;
    }
    // The touched x is (45.55 - 10) * 10 = 355.5, reported as 355. Position and yValue belong to
    // the point instead: value 200 is pixel 10 + 20 = 30, value 10 is pixel 70 - 10 = 60.
    const std::optional<AreaHitTest::Hit> hit = AreaHitTest::find(plot, x, y, points, {45.55, 30});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->position, QPointF(30, 60));
    EXPECT_EQ(hit->xValue, 355) << "the touched x value, rounded down";
    EXPECT_EQ(hit->yValue, 10);
    // The point is chosen by x alone, but the distance is the straight line in pixels, so the
    // height of the touch counts here.
    EXPECT_DOUBLE_EQ(hit->distance, QLineF(QPointF(45.55, 30), QPointF(30, 60)).length());
}

TEST(DataTipRenderer, KeepsTheHitsTextsAndGivesNothingBack)
{
    DataTipRenderer renderer;
    renderer.setData(
        QVariantMap{{QStringLiteral("displayText"), QStringLiteral("<b>09:15:07</b><br/>10.50<img src=\"http://x/y.png\">")},
                    {QStringLiteral("xValue"), 1394010907000.0},
                    {QStringLiteral("yValue"), 10.5}});
    EXPECT_TRUE(renderer.text().contains(QStringLiteral("<b>09:15:07</b>")));
    EXPECT_FALSE(renderer.text().contains(QStringLiteral("img"))) << "nothing is loaded from an address";
    // The number arrives as a double and must be written out in full; Qt's default format has six
    // significant digits and would turn it into an exponent.
    EXPECT_EQ(renderer.xValue(), QStringLiteral("1394010907000"));
    EXPECT_EQ(renderer.yValue(), QStringLiteral("10.5"));
    EXPECT_FALSE(renderer.data().isValid());
    // An invalid value clears the texts, so a renderer used again does not show the previous hit.
    renderer.setData(QVariant());
    EXPECT_TRUE(renderer.text().isEmpty());
    EXPECT_TRUE(renderer.yValue().isEmpty());
}
