// Screenshot scenes of the instrument chart screen in landscape, from the chart server's test
// bars: the area chart with a touched bar (crosshair, tip window and the five tip texts), and the
// candlestick chart of the historical period.
#include "SceneRegistry.h"

#include <QEventLoop>
#include <QQuickItem>
#include <QTimer>
#include <cstdio>

#include "app/TavixCB.h"
#include "bl/trading/MWRObject.h"
#include "support/ChartBarsFixture.h"
#include "ui/charts/AreaChartExtendedCB.h"
#include "ui/charts/ChartScripGCB.h"
#include "ui/charts/ChartsGCB.h"
#include "ui/charts/HistoryPacking.h"

namespace {

// Waits by running a nested event loop, so timers, queued signals and layout go on while the
// caller stands still; a plain sleep would hold them up. Control returns once the single-shot
// timer quits the loop.
void settleFor(int milliseconds)
{
    QEventLoop loop;
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    loop.exec();
}

void showChart(TavixCB &, QQuickItem *root, bool bHistoric)
{
    // The record is a list of key=value fields split at "$". Its fields 1=1 and 7=22 hold the same
    // pair, 1 and 22, that the fixture replies below are built with.
    auto scrip = Scrip::createScrip(QStringLiteral("1=1$7=22$31=ACME$32=EQ$399=100$96=ACME EQ"), QStringLiteral("$"));
    auto *row = new MWRObject;
    // The parent owns the row, so it lives as long as the scene's root and needs no delete here.
    row->setParent(root);
    row->setOScrip(scrip);
    ChartScripGCB *screen = ChartScripGCB::open(root, row);
    ChartsGCB *chart = screen ? screen->getChart() : nullptr;
    if (!chart) {
        std::fprintf(stderr, "scene: no chart screen\n");
        return;
    }
    if (bHistoric) {
        // The period is switched before the reply is given, because the reply goes to whichever
        // fetch is the latest at that moment.
        chart->SwitchChartPeriod();
        chart->replyToLatestFetch(standin::ChartBarsFixture::historicalReply(
            1, 22, standin::ChartBarsFixture::historicalBars(45), HistoryPacking::chartServer()));
        chart->SwitchChartType();
        settleFor(100);
        // With 45 bars supplied, 30 lies well inside the series.
        chart->dataTipFunction(QVariant::fromValue(30));
        return;
    }
    chart->replyToLatestFetch(standin::ChartBarsFixture::intradayReply(1, 22, standin::ChartBarsFixture::intradayBars(75)));
    settleFor(100);
    AreaChartExtendedCB *area = chart->chLine();
    // The plot area is read after settling, since its geometry depends on a finished layout. The
    // touch falls at 62% of the width and half the height: a plot at x 50 that is 1000 wide is
    // touched at x 670.
    const QRectF plot = area->plotArea();
    area->findDataPoints(plot.x() + plot.width() * 0.62, plot.y() + plot.height() / 2);
}

} // namespace

TAVIX_SCENES(table)
{
    const QString scene = sceneFile("ui/charts/scenes/ChartScripGScene.qml");
    for (const SceneDensity &d : SceneRegistry::densities()) {
        // Width and height trade places: a density of 480 x 800 gives a landscape of 800 x 480.
        const QSize landscape(d.size.height(), d.size.width());
        for (ThemeLook look : {ThemeLook::Default, ThemeLook::Vorn}) {
            const QString theme =
                (look == ThemeLook::Vorn ? QStringLiteral("_vorn") : QStringLiteral("_default")) + d.suffix();
            // The theme part keeps the scene names apart across looks and densities. The two
            // entries of a pass differ in their name and in the bHistoric flag given to showChart.
            table.push_back(
                {QStringLiteral("chartscripg_area") + theme,
                 scene,
                 look,
                 d.densityClass,
                 d.dpi,
                 landscape,
                 {},
                 withApplication([](TavixCB &app) { showChart(app, qobject_cast<QQuickItem *>(app.parent()), false); })});
            table.push_back(
                {QStringLiteral("chartscripg_candlestick") + theme,
                 scene,
                 look,
                 d.densityClass,
                 d.dpi,
                 landscape,
                 {},
                 withApplication([](TavixCB &app) { showChart(app, qobject_cast<QQuickItem *>(app.parent()), true); })});
        }
    }
}
