// Screenshot scenes of the trade history: the segment selector, the date range and a fetched list.
#include "SceneRegistry.h"

#include <cstdio>

#include "ui/orders/TradeHistoryGCB.h"

namespace {

void showTrades(TavixCB &, QQuickItem *view)
{
    auto *screen = qobject_cast<TradeHistoryGCB *>(view);
    if (!screen) {
        std::fprintf(stderr, "scene: no trade history\n");
        return;
    }
    // All three texts are segments with a trade history, so the selector shows nothing the screen
    // would not offer itself.
    for (const char *text : {"NSE CASH", "NSE DERIVATIVES", "NSECDS FUTURES"})
        screen->exchanges()->append(QString::fromLatin1(text), QString::fromLatin1(text));
    // Moving from no selection to index 0 signals the change, so the layout shows "NSE CASH".
    screen->chooseExchange(0);
    // The text takes the same path as a server reply, with no request sent. "|" closes a record
    // and "$" parts its fields, so this makes three rows of six fields, in the order written.
    screen->successCallBack(QStringLiteral("05/03/2014 10:15:02$RELIANCE EQ$BUY$40$2450.10$T10012|"
                                           "04/03/2014 14:02:45$INFY EQ$SELL$15$3702.55$T10007|"
                                           "28/02/2014 09:31:10$SBIN EQ$BUY$200$812.35$T09981|"));
}

} // namespace

TAVIX_SCENES(table)
{
    for (const SceneDensity &d : SceneRegistry::densities()) {
        for (ThemeLook look : {ThemeLook::Default, ThemeLook::Vorn}) {
            const QString theme =
                (look == ThemeLook::Vorn ? QStringLiteral("_vorn") : QStringLiteral("_default")) + d.suffix();
            table.push_back({QStringLiteral("tradehistory") + theme,
                             viewSceneFile(),
                             look,
                             d.densityClass,
                             d.dpi,
                             d.size,
                             {},
                             withView("ui/orders/TradeHistoryG.qml", &showTrades)});
        }
    }
}
