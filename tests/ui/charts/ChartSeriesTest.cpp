/*
 * Calls the series functions on real Qt Charts objects and reads the results back from those
 * objects. The functions take a general series, find out its kind and answer false, or do nothing,
 * when it does not fit. Candles are addressed by their index, and their five numbers are open,
 * high, low, close and timestamp. A second test loads the same functions from a library file at
 * run time.
 */
#include <QBrush>
#include <QLibrary>
#include <QSignalSpy>
#include <QtCharts/QAreaSeries>
#include <QtCharts/QCandlestickSeries>
#include <QtCharts/QCandlestickSet>
#include <QtCharts/QLineSeries>
#include <gtest/gtest.h>

#include "ui/charts/ChartSeries.h"

// The series calls reach the chart library's own objects, and refuse a series of another kind.
TEST(ChartSeries, TheCallsDriveTheChartLibrarysSeriesAndLeaveOtherKindsAlone)
{
    const ChartSeries *calls = ChartSeries::get();
    ASSERT_NE(calls, nullptr);

    QCandlestickSeries candles;
    QLineSeries line;
    EXPECT_TRUE(calls->isCandlestick(&candles));
    EXPECT_FALSE(calls->isCandlestick(&line));

    calls->setCandles(&candles, {{1, 4, 0.5, 2, 1000}, {2, 5, 1.5, 3, 2000}});
    ASSERT_EQ(calls->candleCount(&candles), 2);
    calls->appendCandle(&candles, {3, 6, 2.5, 4, 3000});
    // Moves the timestamp of the second candle from 2000 to 2500 and leaves its prices alone, as
    // the close of 3 shows.
    calls->setCandleTimestamp(&candles, 1, 2500);
    // High, low, close and timestamp are taken over, but the leading 9 is not: the open stays at
    // the 3 it was appended with.
    calls->updateCandle(&candles, 2, {9, 7, 2, 6.5, 3100});
    calls->updateCandle(&candles, 5, {9, 9, 9, 9, 9}); // no such candle: nothing changes
    const QList<QCandlestickSet *> sets = candles.sets();
    ASSERT_EQ(sets.size(), 3);
    EXPECT_EQ(sets[1]->timestamp(), 2500);
    EXPECT_EQ(sets[1]->close(), 3);
    EXPECT_EQ(sets[2]->open(), 3) << "the bar's open stays";
    EXPECT_EQ(sets[2]->high(), 7);
    EXPECT_EQ(sets[2]->low(), 2);
    EXPECT_EQ(sets[2]->close(), 6.5);
    EXPECT_EQ(sets[2]->timestamp(), 3100);
    calls->setCandles(&candles, {{1, 1, 1, 1, 10}});
    EXPECT_EQ(calls->candleCount(&candles), 1) << "the candles are replaced, not added to";

    QList<qsizetype> tapped;
    {
        // The inner block ends the receiver's life, and Qt drops its connections with it, so the
        // click behind the block must not add a second 0.
        QObject receiver;
        calls->onCandleTapped(&candles, &receiver, [&tapped](qsizetype iIndex) { tapped.append(iIndex); });
        emit candles.clicked(candles.sets().constFirst());
        // Belongs to no series, so there is no index to report for it.
        QCandlestickSet stranger(1, 1, 1, 1, 1);
        emit candles.clicked(&stranger);
    }
    emit candles.clicked(candles.sets().constFirst());
    EXPECT_EQ(tapped, QList<qsizetype>({0})) << "a set of another series is ignored, and a gone receiver hears nothing";

    EXPECT_TRUE(calls->replacePoints(&line, {{1, 2}, {3, 4}}));
    EXPECT_EQ(line.points(), QList<QPointF>({{1, 2}, {3, 4}}));
    EXPECT_FALSE(calls->replacePoints(&candles, {{1, 2}}));

    // Uses the line as its edge; being declared later, it is destroyed before the line.
    QAreaSeries area(&line);
    const QBrush brush(Qt::red);
    EXPECT_TRUE(calls->setAreaBrush(&area, brush));
    EXPECT_EQ(area.brush(), brush);
    EXPECT_FALSE(calls->setAreaBrush(&line, brush));
}

// The application does not link the library: it loads it from beside itself, where the build puts it.
TEST(ChartSeries, TheLibraryLoadsFromBesideTheProgramAndAMissingOneGivesTheLoadersReason)
{
    EXPECT_EQ(QStringLiteral(TAVIX_CHART_SERIES_DIR), QStringLiteral(TAVIX_PROGRAM_DIR)) << "built where the program is";
    QLibrary besideTheProgram(QStringLiteral(TAVIX_PROGRAM_DIR "/libtavix_chartseries.so"));
    QString sError;
    // Equal pointers mean that loading by path and the direct call reach the same object, not two
    // copies of it.
    EXPECT_EQ(ChartSeries::load(besideTheProgram, sError), ChartSeries::get()) << sError.toStdString();

    QLibrary missing(QStringLiteral("tavix_no_such_library"));
    EXPECT_EQ(ChartSeries::load(missing, sError), nullptr);
    EXPECT_FALSE(sError.isEmpty());
}
