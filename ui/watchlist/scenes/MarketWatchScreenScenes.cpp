// Screenshot scenes of the whole market-watch screen with live watch-list rows: quotes that
// ticked up, down and not at all, in the screen's own list.
#include "SceneRegistry.h"
#include "ui/indices/scenes/IndexSelectionScenes.h"

#include <cstdio>

#include "bl/trading/Profile.h"
#include "bl/trading/Scrip.h"
#include "ui/components/BaseViewCB.h"
#include "ui/watchlist/MarketWatchCB.h"

namespace {

// One row of sample data. The prices are text that goes to the row as written, so each literal
// must already carry its final decimals. Only iChange is a number: 1 for up, -1 for down and 0 for
// unchanged, and it has to agree with the sign of netChg.
struct Quote
{
    // Key=value pairs joined by "$", the same separator that showQuotes hands to
    // Scrip::createScrip.
    const char *instrument;
    int iChange;
    const char *ltp, *netChg, *open, *high, *low, *close, *atp, *volume, *bid, *ask;
};

const Quote kQuotes[] = {
    {"1=1$7=3045$31=SBIN$32=EQ", 1, "812.35", "6.20", "806.00", "815.90", "803.10", "806.15", "810.42", "8423561", "812.30",
     "812.35"},
    {"1=1$7=2885$31=RELIANCE$32=EQ", -1, "2911.80", "-14.65", "2925.00", "2931.45", "2902.20", "2926.45", "2914.07",
     "3215408", "2911.75", "2911.80"},
    {"1=1$7=1594$31=INFY$32=EQ", 0, "1502.00", "0.00", "1499.90", "1508.75", "1495.05", "1502.00", "1501.33", "2764120",
     "1501.95", "1502.00"},
    {"1=1$7=11536$31=TCS$32=EQ", 1, "3987.10", "21.35", "3970.00", "3991.00", "3961.25", "3965.75", "3979.86", "1120453",
     "3987.05", "3987.10"},
};

void showQuotes(TavixCB &, QQuickItem *view)
{
    auto *screen = qobject_cast<MarketWatchCB *>(view);
    if (!screen) {
        std::fprintf(stderr, "scene: no market watch\n");
        return;
    }
    // The metrics of the pictured screen, not of the machine's.
    screen->setScreenSize(view->size().toSize());
    // Comes after setScreenSize, so the creation step already finds the picture's size.
    screen->onCreationComplete();
    Profile::ScripList scrips;
    for (const Quote &q : kQuotes) {
        auto scrip = Scrip::createScrip(QString::fromLatin1(q.instrument), QStringLiteral("$"));
        scrip->getScripDesc();
        scrips.append(scrip);
    }
    Profile profile;
    profile.setScripList(scrips);
    WatchListRows &rows = *screen->feed()->rows();
    rows.load(&profile);
    for (int i = 0; i < rows.count(); ++i) {
        // Row i takes quote i, which relies on load() keeping the order of the scrip list and
        // giving no more rows than kQuotes has entries.
        const Quote &q = kQuotes[i];
        // A reference, so the setters below change the list's own row and not a copy.
        MWRObject &row = **rows.at(i);
        row.setIChange(q.iChange);
        row.setSLTP(QString::fromLatin1(q.ltp));
        row.setSNetChg(QString::fromLatin1(q.netChg));
        row.setSOpen(QString::fromLatin1(q.open));
        row.setSHigh(QString::fromLatin1(q.high));
        row.setSLow(QString::fromLatin1(q.low));
        row.setSClose(QString::fromLatin1(q.close));
        row.setSATP(QString::fromLatin1(q.atp));
        row.setSVolume(QString::fromLatin1(q.volume));
        row.setSBuyPrice(QString::fromLatin1(q.bid));
        row.setSSellPrice(QString::fromLatin1(q.ask));
    }
}

} // namespace

TAVIX_SCENES(table)
{
    for (const SceneDensity &d : SceneRegistry::densities()) {
        for (ThemeLook look : {ThemeLook::Default, ThemeLook::Vorn}) {
            // Look and density both go into the name, which keeps the scenes of this loop apart,
            // such as marketwatch_screen_default plus the density's suffix.
            const QString theme =
                (look == ThemeLook::Vorn ? QStringLiteral("_vorn") : QStringLiteral("_default")) + d.suffix();
            table.push_back({QStringLiteral("marketwatch_screen") + theme, viewSceneFile(), look, d.densityClass, d.dpi,
                             d.size, &storeChosenIndices, withView("ui/watchlist/MarketWatch.qml", &showQuotes)});
        }
    }
}
