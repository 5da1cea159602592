/*
 * Takes one chart component through its work against a local HTTP server: a scrip starts a fetch,
 * the reply becomes rows, and from the rows come axis labels, area points, candles and data tips.
 * The server's address is put into a global constant before the chart is made. Fetches end in the
 * event loop, so a test either waits with answered() or hands over a reply through
 * replyToLatestFetch. An answer counts just for the newest fetch. Trades arrive as messages,
 * directly or over the DataManager bus, and change an intraday chart but not a historical one.
 */
#include <QQmlEngine>
#include <QTimeZone>
#include <QtCharts/QCandlestickSeries>
#include <QtCharts/QCandlestickSet>
#include <QtTest/QTest>
#include <gtest/gtest.h>

#include "common/Clock.h"
#include "common/Constants.h"
#include "common/DataManager.h"
#include "common/NumberText.h"
#include "common/Utilities.h"
#include "support/ChartBarsFixture.h"
#include "support/ChartServerStandIn.h"
#include "support/HttpStandIn.h"
#include "support/LogWatch.h"
#include "ui/charts/AreaChartExtendedCB.h"
#include "ui/charts/ChartsGCB.h"

namespace {

using standin::ChartBarsFixture;
using standin::ChartServerStandIn;
using Answer = ChartServerStandIn::Answer;

// The exact text of an intraday fetch for segment 1 and token 22. It is compared with what was
// posted, and also given to the server to build the answer that is delivered late.
const QString kIntradayRequest = QStringLiteral(
    "MarketSegment=1&Token=22&BarInterval=60&LastUpdateTime=0&IntradayHistoric=0&TypeOfData=1&Product=3&CompLevel=5");

// One chart component against the chart server stand-in, without a session.
class ChartComponent : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The expected times and axis labels are in UTC, so the application's clock has to use
        // that zone too.
        Clock::setTimeZone(QTimeZone::utc());
        ASSERT_TRUE(http.listen());
        server.attach(http);
        // 40 intraday and 60 historical bars, so the number of rows tells which reply was drawn.
        server.setIntradayBars(1, 22, ChartBarsFixture::intradayBars(40));
        server.setHistoricalBars(1, 22, ChartBarsFixture::historicalBars(60));
        // Has to follow listen(), since the address contains the port the server got. The chart
        // keeps host and port from it and puts in its own path.
        Constants::C_S_WEBSERVER_URL = http.url(QStringLiteral("/AJAX/AJAXDataFetcherTavix.aspx")).toString();
        chart = std::make_unique<ChartsGCB>();
        chart->createCompleteHandler();
        scrip = Scrip::createScrip(QStringLiteral("1=1$7=22$31=ACME$399=100"), QStringLiteral("$"));
    }
    void TearDown() override
    {
        // The chart is subscribed to the bus, so it goes while the bus still has its data.
        chart.reset();
        DataManager::Clear();
    }

    ::testing::AssertionResult answered()
    {
        // Passes at once when no fetch is running, so it has to come after the call that starts
        // one.
        if (QTest::qWaitFor([this] { return !chart->isBusy(); }, 5000))
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "no answer";
    }
    void show(std::shared_ptr<Scrip> oScrip) { chart->setChartScrip(std::move(oScrip)); }
    // Builds a price message for token 22 on the day of the fixture's bars, with the price in
    // hundredths. The time is put in as given, so a test can send 091755 as well as 09:17:55.
    QString tick(const char *time, int iPrice, int iSegment = 1) const
    {
        return QStringLiteral("64=209|1=%1|7=22|8=%2|73=2014-03-05 %3")
            .arg(iSegment)
            .arg(iPrice)
            .arg(QLatin1StringView(time));
    }

    standin::HttpStandIn http;
    ChartServerStandIn server;
    std::unique_ptr<ChartsGCB> chart;
    std::shared_ptr<Scrip> scrip;
};

} // namespace

TEST_F(ChartComponent, IntradayFetchPostsTheEncipheredRequestAndDrawsTheBars)
{
    // Known before a scrip is set, as it depends on the web service address alone.
    EXPECT_EQ(chart->address(), http.url(ChartServerStandIn::Path).toString());
    show(scrip);
    EXPECT_TRUE(chart->isBusy());
    EXPECT_FALSE(chart->isNoData());
    ASSERT_TRUE(answered());
    // Reads what the server recorded for the chart path; exactly one request shows that setting
    // the scrip does not fetch twice.
    const QList<standin::RecordedRequest> requests = http.requestsTo(ChartServerStandIn::Path);
    ASSERT_EQ(requests.size(), 1);
    EXPECT_EQ(requests[0].method, QByteArray("POST"));
    EXPECT_TRUE(requests[0].decryptedBody.has_value()) << "the body is the cipher's hexadecimal text";
    EXPECT_EQ(requests[0].text(), kIntradayRequest) << "no header and no trailer";

    EXPECT_TRUE(chart->isChartVisble());
    EXPECT_FALSE(chart->isNoData());
    EXPECT_TRUE(chart->errorMessage().isEmpty());
    ASSERT_EQ(chart->rows().size(), 40);
    // The fixture's bars start on the full minute, held in dateO, and end 50 seconds later, held
    // in date.
    EXPECT_EQ(chart->rows().first().dateO, QDateTime(QDate(2014, 3, 5), QTime(9, 15), QTimeZone::utc()));
    EXPECT_EQ(chart->rows().first().date, QDateTime(QDate(2014, 3, 5), QTime(9, 15, 50), QTimeZone::utc()));
    EXPECT_EQ(chart->xTicks().first().toMap().value(QStringLiteral("label")).toString(), QStringLiteral("09:15"));
    EXPECT_EQ(chart->yTicks().first().toMap().value(QStringLiteral("label")).toString().section(u'.', 1).size(), 2)
        << "value labels with the shown decimals";
    // By the time the bars are in, the chart listens for message 209, which carries the trades.
    EXPECT_TRUE(DataManager::isSubscribed(chart.get(), QStringLiteral("209")));
}

TEST_F(ChartComponent, RepliesWithoutABarToDrawShowTheirMessage)
{
    // A reply with a single bar is treated like an empty one, and the HTTP errors share their
    // message with the dropped connection. The foreign reply is the exception: it ends the fetch
    // without a message and without the no-data flag, and still draws nothing.
    const struct
    {
        const char *name;
        Answer answer;
        QString sMessage;
        bool bNoData;
    } cases[] = {
        {"one bar", Answer::OneBar, ChartsGCB::C_S_DATA_NOT_AVAILABLE, true},
        {"empty", Answer::Empty, ChartsGCB::C_S_DATA_NOT_AVAILABLE, true},
        {"404", Answer::NotFound, ChartsGCB::C_S_SERVER_NOT_FOUND, true},
        {"500", Answer::ServerError, ChartsGCB::C_S_SERVER_NOT_FOUND, true},
        {"connection dropped", Answer::Drop, ChartsGCB::C_S_SERVER_NOT_FOUND, true},
        {"foreign header", Answer::ForeignHeader, QString(), false},
    };
    for (const auto &c : cases) {
        // A new chart for each case, so a message left by the previous case cannot pass for the
        // expected one.
        chart = std::make_unique<ChartsGCB>();
        chart->createCompleteHandler();
        // Standing, not queued: the network layer may send a dropped request again.
        server.standingAnswer = c.answer;
        show(scrip);
        ASSERT_TRUE(answered()) << c.name;
        EXPECT_EQ(chart->errorMessage(), c.sMessage) << c.name;
        EXPECT_EQ(chart->isNoData(), c.bNoData) << c.name;
        EXPECT_FALSE(chart->isChartVisble()) << c.name;
        EXPECT_TRUE(chart->rows().isEmpty()) << c.name;
    }
    // From here on the server answers with good bars, so if its reply were read after the one
    // given by hand, the message checked below would disappear.
    server.standingAnswer = Answer::Bars;

    // Replies the chart server could give, read as the answer to a fetch.
    const struct
    {
        const char *name;
        QString sReply;
    } texts[] = {
        {"undefined", QStringLiteral("undefined")},
        {"header only", QStringLiteral("1|22|0\r\n")},
        {"all opens 0", QStringLiteral("1|22|2\r\n05/03/2014 09:15:00|05/03/2014 09:15:50|0|1|1|1|1\r\n"
                                       "05/03/2014 09:16:00|05/03/2014 09:16:50|0|1|1|1|1\r\n")},
        {"second bar without its line break",
         QStringLiteral("1|22|2\r\n05/03/2014 09:15:00|05/03/2014 09:15:50|5|5|5|5|1\r\n"
                        "05/03/2014 09:16:00|05/03/2014 09:16:50|5|5|5|5|1")},
    };
    // Each text leaves fewer than two bars to draw: no lines, opens of 0 that are skipped, or a
    // second line dropped for its missing break, which leaves one bar.
    for (const auto &c : texts) {
        chart = std::make_unique<ChartsGCB>();
        show(scrip);
        // Answers the fetch before the test has waited for the network, so the server's own reply
        // comes second and has to be ignored.
        chart->replyToLatestFetch(c.sReply);
        EXPECT_EQ(chart->errorMessage(), ChartsGCB::C_S_DATA_NOT_AVAILABLE) << c.name;
        EXPECT_TRUE(chart->isNoData()) << c.name;
        EXPECT_FALSE(chart->isBusy()) << c.name;
        // Counted before the wait: the request sent by show() still has to arrive. Once it has,
        // the 100 milliseconds below give its reply time to come back.
        const qsizetype iServed = server.requests.size();
        ASSERT_TRUE(QTest::qWaitFor([&] { return server.requests.size() > iServed; }, 5000)) << c.name;
        QTest::qWait(100);
        EXPECT_EQ(chart->errorMessage(), ChartsGCB::C_S_DATA_NOT_AVAILABLE) << c.name << ": the server's answer came second";
    }
}

TEST_F(ChartComponent, HistoricalSwitchFetchesTheDaysAndLeavesTheTouchline)
{
    show(scrip);
    ASSERT_TRUE(answered());
    chart->SwitchChartPeriod();
    EXPECT_TRUE(chart->isHistoric());
    // The rows go as soon as the switch is made, before the answer, so bars of one period are not
    // shown under the other.
    EXPECT_TRUE(chart->rows().isEmpty()) << "a fetch replaces every row";
    EXPECT_FALSE(DataManager::isSubscribed(chart.get(), QStringLiteral("209")));
    ASSERT_TRUE(answered());
    ASSERT_EQ(server.requests.size(), 2);
    EXPECT_EQ(server.requests[1], QStringLiteral("MarketSegment=1&Token=22&LastUpdateTime=0&ChartType=0&Records=-1"
                                                 "&TypeOfData=2&Product=3&CompLevel=5"));
    ASSERT_EQ(chart->rows().size(), 60);
    // Daily bars stand at midnight. The first is in November 2013, which the axis writes as N/13.
    EXPECT_EQ(chart->rows().first().date, QDateTime(QDate(2013, 11, 4), QTime(0, 0), QTimeZone::utc()));
    EXPECT_EQ(chart->xTicks().first().toMap().value(QStringLiteral("label")).toString(), QStringLiteral("N/13"));

    // A historical chart takes no trade.
    const ChartRow last = chart->rows().last();
    // Segment and token fit the chart, so the period is the one reason for leaving this trade out.
    chart->processMessage(tick("100000", 190000));
    EXPECT_EQ(chart->rows().last(), last);
}

TEST_F(ChartComponent, OnlyTheAnswerToTheLatestFetchIsRead)
{
    // The intraday answer is late and comes after the historical one.
    http.queueReply(ChartServerStandIn::Path, server.answerFor(kIntradayRequest, Answer::Bars).delayed(300));
    // This fetch gets the answer that is held back for 300 milliseconds. The switch right behind
    // it starts a second fetch and makes the first one out of date.
    show(scrip);
    chart->SwitchChartPeriod();
    ASSERT_TRUE(answered());
    // 400 milliseconds outlast the delay of 300, so the intraday answer has come in by now; 60
    // rows show that it did not replace the historical ones.
    QTest::qWait(400);
    EXPECT_TRUE(chart->isHistoric());
    EXPECT_EQ(chart->rows().size(), 60);
    EXPECT_TRUE(chart->errorMessage().isEmpty());
}

TEST_F(ChartComponent, TradesGrowTheLastIntradayBar)
{
    // Replaces the fixture's 40 bars by three, the last one starting at 09:17:00, so the trades
    // below can follow on from it.
    server.setIntradayBars(1, 22, ChartBarsFixture::intradayBars(3));
    show(scrip);
    ASSERT_TRUE(answered());
    ASSERT_EQ(chart->rows().size(), 3);
    const auto at = [](int h, int m, int s) { return QDateTime(QDate(2014, 3, 5), QTime(h, m, s), QTimeZone::utc()); };
    ASSERT_EQ(chart->rows().last().dateO, at(9, 17, 0));

    // 09:17:55 lies within the bar's minute, so the trade joins it: 190000 / 100 = 1900 becomes
    // the close and the new high, and the end moves from the old one to the trade.
    chart->processMessage(tick("091755", 190000));
    ASSERT_EQ(chart->rows().size(), 3);
    EXPECT_EQ(chart->rows().last().date, at(9, 17, 55));
    EXPECT_EQ(chart->rows().last().high, 1900);
    EXPECT_EQ(chart->rows().last().close, 1900);

    chart->processMessage(tick("09:18:30", 180000));
    ASSERT_EQ(chart->rows().size(), 4) << "the time may come with its colons";
    // When the next bar opens, this one is closed at its full minute, so its end moves from
    // 09:17:55 to 09:18:00.
    EXPECT_EQ(chart->rows()[2].date, at(9, 18, 0));
    EXPECT_EQ(chart->rows().last(), (ChartRow{at(9, 18, 0), at(9, 18, 30), 1800, 1800, 1800, 1800}));

    // A copy, so a change to the chart's rows cannot alter what they are compared with.
    const QList<ChartRow> before = chart->rows();
    // Each message lacks or changes one thing a fitting trade needs, and the last one is empty.
    // Where a price is given it is 1700, which differs from the last close of 1800 and would show
    // if it were taken.
    for (const QString &sMessage : {tick("091900", 170000, 2), QStringLiteral("64=209|1=1|7=22|8=170000"),
                                    QStringLiteral("64=209|1=1|7=23|8=170000|73=2014-03-05 091900"),
                                    QStringLiteral("64=209|1=1|7=22|73=2014-03-05 091900"), QString()})
        chart->processMessage(sMessage);
    EXPECT_EQ(chart->rows(), before) << "another segment, no time, another token, no price, nothing";

    // Through the bus, as streamed.
    DataManager::addResponse(tick("091920", 181000));
    // The chart's subscription brings the message to it without a direct call; 181000 / 100 =
    // 1810.
    DataManager::handleResponse();
    EXPECT_EQ(chart->rows().last().close, 1810);

    // A single row grows nothing.
    chart->replyToLatestFetch(QString());
    // Two switches lead back to intraday and leave a fetch open, which the single bar below
    // answers.
    chart->SwitchChartPeriod();
    chart->SwitchChartPeriod();
    chart->replyToLatestFetch(QStringLiteral("1|22|2\r\n05/03/2014 09:15:00|05/03/2014 09:15:50|5|5|5|5|1\r\n"));
    // The trade falls into the minute of the bar just sent, but one bar counts as no data and
    // leaves no rows, so there is nothing to join.
    chart->processMessage(tick("091540", 600));
    EXPECT_TRUE(chart->rows().isEmpty());
}

TEST_F(ChartComponent, TouchTipsAndTheCandlestickSwitch)
{
    AreaChartExtendedCB area;
    // The chart fills the area given to it here, and a hit in the area opens the chart's data tip.
    chart->setChLine(&area);
    server.setIntradayBars(1, 22, ChartBarsFixture::intradayBars(5));
    show(scrip);
    ASSERT_TRUE(answered());
    ASSERT_EQ(area.points().size(), 5);
    // Needed before a touch can be turned into a time; the width of 400 is the one pixelOf reckons
    // with.
    area.setPlotArea(QRectF(0, 0, 400, 200));
    const QList<ChartRow> &rows = chart->rows();
    // Gives the x pixel of a row: its share of the time between xMin and xMax, times the width of
    // 400. It uses the end of the bar, date, because that is where the point stands.
    const auto pixelOf = [&](qsizetype i) {
        const double nSpan = double(area.xMin().msecsTo(area.xMax()));
        return double(area.xMin().msecsTo(rows[i].date)) / nSpan * 400;
    };

    EXPECT_TRUE(area.findDataPoints(pixelOf(0) - 1, 100).isEmpty()) << "left of the first point";
    EXPECT_FALSE(area.crosshairShown());
    EXPECT_FALSE(chart->isDataTip());

    // Halfway between rows 1 and 2, so the hit is row 1, whose end is 09:16:50.
    const QVariantList hits = area.findDataPoints((pixelOf(1) + pixelOf(2)) / 2, 100);
    ASSERT_EQ(hits.size(), 1);
    EXPECT_EQ(hits[0].toMap().value(QStringLiteral("index")).toInt(), 1) << "between points: the left one";
    EXPECT_TRUE(area.crosshairShown());
    EXPECT_TRUE(area.dataTipVisible());
    EXPECT_TRUE(chart->isDataTip());
    EXPECT_EQ(chart->tipDate(), QStringLiteral("09:16:50"));
    EXPECT_EQ(chart->tipClose(), Utilities::RoundOff(NumberText::shortest(rows[1].close), 2));
    // The hit's text joins the time and the close shown in the chart's own tip, so the two must
    // agree.
    EXPECT_EQ(hits[0].toMap().value(QStringLiteral("displayText")).toString(),
              QStringLiteral("<b>09:16:50</b><br/>") + chart->tipClose());

    chart->SwitchChartType();
    EXPECT_TRUE(chart->isOHLCChart());
    EXPECT_FALSE(area.crosshairShown()) << "the candlestick switch removes the crosshair";
    EXPECT_FALSE(chart->isDataTip());
    EXPECT_TRUE(chart->tipDate().isEmpty());
    // In the candlestick view a plain number, here 4 with five rows loaded, opens the tip without
    // a touch on the area. The switch back closes it again.
    chart->dataTipFunction(QVariant::fromValue(4));
    EXPECT_TRUE(chart->isDataTip());
    chart->SwitchChartType();
    EXPECT_FALSE(chart->isOHLCChart());
    EXPECT_FALSE(chart->isDataTip());
}

// A candle tapped opens its data tip only on the series the chart holds now.
TEST_F(ChartComponent, OnlyTheHeldCandleSeriesOpensDataTips)
{
    QCandlestickSeries first;
    QCandlestickSeries second;
    // Set before the fetch, so the reply fills this series with five candles.
    chart->setOhlcSeries(&first);
    server.setIntradayBars(1, 22, ChartBarsFixture::intradayBars(5));
    show(scrip);
    ASSERT_TRUE(answered());
    chart->SwitchChartType();
    ASSERT_TRUE(chart->isOHLCChart());
    ASSERT_EQ(first.count(), 5);
    // The second series is filled at once from the rows the chart already has, without another
    // fetch, and takes over the taps.
    chart->setOhlcSeries(&second);
    ASSERT_EQ(second.count(), 5);

    // The first series still has its candles and sends the signal; the chart must no longer react
    // to it.
    emit first.clicked(first.sets().constFirst());
    EXPECT_FALSE(chart->isDataTip()) << "the series let go of";
    emit second.clicked(second.sets().at(2));
    EXPECT_TRUE(chart->isDataTip());
}

TEST_F(ChartComponent, CommodityIndexIsAskedForOnMcxSpotAndItsAnswerRead)
{
    // The bars are stored under segment 32, so a request for another segment would not find them.
    server.setIntradayBars(32, 323, ChartBarsFixture::intradayBars(4));
    show(Scrip::createScrip(QStringLiteral("1=5$7=323$31=MCXCOMDEX$399=100"), QStringLiteral("$")));
    ASSERT_TRUE(answered());
    ASSERT_EQ(server.requests.size(), 1);
    EXPECT_TRUE(server.requests[0].startsWith(QStringLiteral("MarketSegment=32&Token=323&")))
        << server.requests[0].toStdString();
    // The reply's header says 32, while the scrip itself maps to 16. The chart has to accept the
    // segment it sent, or the reply would count as foreign and draw nothing.
    EXPECT_EQ(chart->rows().size(), 4) << "the header names the segment sent";
    EXPECT_TRUE(chart->isChartVisble());
}
