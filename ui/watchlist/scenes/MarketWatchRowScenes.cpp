// Screenshot scenes of the watch-list rows: quotes that ticked up, down and not at all; a row's
// item menu, without and with news; a row's depth panel.
#include "SceneRegistry.h"

#include <QEventLoop>
#include <QQuickItem>
#include <QTimer>
#include <cstdio>
#include <functional>

#include "bl/trading/B5Object.h"
#include "bl/trading/Profile.h"
#include "ui/watchlist/MarketWatchRendererCB.h"
#include "ui/watchlist/WatchListRows.h"

namespace {

// Lets the event loop run for 150 ms and then returns. The calls before it only queue much of
// their visible effect, and item lookups after it need the delegates to exist.
void settle()
{
    QEventLoop loop;
    QTimer::singleShot(150, &loop, &QEventLoop::quit);
    loop.exec();
}

// One row's fixed quote. The table below fills it by position, so a change in the order of these
// fields must be made in the table too.
struct Quote
{
    const char *instrument;
    // The direction of the last tick: 1 up, -1 down, 0 unchanged. In the table it agrees with the
    // sign of netChg.
    int iChange;
    const char *ltp, *netChg, *open, *high, *low, *close, *atp, *volume, *bid, *ask;
};

// The figures fit together: netChg is ltp less close, as in 812.35 - 806.15 = 6.20 for the first
// row. Keep this when editing a quote, or the scene shows a row that contradicts itself.
const Quote kQuotes[] = {
    {"1=1$7=3045$31=SBIN$32=EQ", 1, "812.35", "6.20", "806.00", "815.90", "803.10", "806.15", "810.42", "8423561", "812.30",
     "812.35"},
    {"1=1$7=2885$31=RELIANCE$32=EQ", -1, "2911.80", "-14.65", "2925.00", "2931.45", "2902.20", "2926.45", "2914.07",
     "3215408", "2911.75", "2911.80"},
    {"1=1$7=1594$31=INFY$32=EQ", 0, "1502.00", "0.00", "1499.90", "1508.75", "1495.05", "1502.00", "1501.33", "2764120",
     "1501.95", "1502.00"},
    {"1=1$7=11536$31=TCS$32=EQ", 1, "3987.10", "21.35", "3970.00", "3991.00", "3961.25", "3965.75", "3979.86", "1120453",
     "3987.05", "3987.10"},
    {"1=1$7=1333$31=HDFCBANK$32=EQ", -1, "1641.25", "-3.40", "1645.00", "1650.10", "1638.00", "1644.65", "1643.52",
     "5409871", "1641.20", "1641.25"},
};

// The depth of the first quote, SBIN. Its best prices, 812.30 and 812.35, are that row's bid and
// ask, and 0.77 is its 6.20 change as a percentage of the 806.15 close.
void fillDepth(B5Object &depth)
{
    const int bidQty[] = {1250, 800, 4300, 150, 2200};
    const int askQty[] = {900, 3100, 75, 1800, 600};
    for (int level = 0; level < 5; ++level) {
        const QByteArray n = QByteArray::number(level + 1);
        depth.setProperty("iBQ" + n, bidQty[level]);
        // Each level lies 0.05 further from the best price: the fifth has 812.10 on the buy side
        // and 812.55 on the sell side.
        depth.setProperty("sBP" + n, QString::number(812.30 - level * 0.05, 'f', 2));
        depth.setProperty("sSP" + n, QString::number(812.35 + level * 0.05, 'f', 2));
        depth.setProperty("iSQ" + n, askQty[level]);
    }
    depth.setILTQ(25);
    depth.setITBQ(184200);
    depth.setITSQ(201575);
    depth.setSDPR(QStringLiteral("725.55-886.75"));
    depth.setSLTT(QStringLiteral("14:31:07"));
    depth.setSLUT(QStringLiteral("14:31:09"));
    depth.setSLifeTimeHigh(QStringLiteral("912.00"));
    depth.setSLifeTimeLow(QStringLiteral("543.20"));
    depth.setSPerChange(QStringLiteral("0.77"));
}

// Gives a model with the quotes already in its rows. The root owns it, so callers must not delete
// it.
WatchListRows *fillRows(QQuickItem *root)
{
    auto *rows = new WatchListRows(root);
    Profile::ScripList scrips;
    for (const Quote &q : kQuotes) {
        auto scrip = Scrip::createScrip(QString::fromLatin1(q.instrument), QStringLiteral("$"));
        scrip->getScripDesc();
        scrips.append(scrip);
    }
    Profile profile;
    profile.setScripList(scrips);
    rows->load(&profile);
    for (int i = 0; i < rows->count(); ++i) {
        // Row i belongs to quote i because load makes one row per instrument in profile order, and
        // the profile was built from this same table. The loop bound relies on that too.
        const Quote &q = kQuotes[i];
        // Two steps of indirection: at() gives a pointer to the shared pointer, which in turn
        // leads to the record. The reference changes the record in the model, not a copy.
        MWRObject &row = **rows->at(i);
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
    return rows;
}

// Delegates hang in the item tree of the list, not under the scene's objects.
MarketWatchRendererCB *rowView(QQuickItem *item, int iIndex)
{
    // Depth first through nested items; null means that no view with this index exists at the
    // moment, for instance because the list has not created it yet.
    for (QQuickItem *child : item->childItems()) {
        auto *row = qobject_cast<MarketWatchRendererCB *>(child);
        if (row && row->property("index").toInt() == iIndex)
            return row;
        if (auto *found = rowView(child, iIndex))
            return found;
    }
    return nullptr;
}

// The common course of the scenes: fill the model, show it, wait for the row views, let the scene
// act on them, and wait again for what the act changed.
void showRows(QQuickItem *root, const std::function<void(WatchListRows &, QQuickItem *list)> &act)
{
    auto *list = root->findChild<QQuickItem *>(QStringLiteral("lstScrips"));
    if (!list) {
        std::fprintf(stderr, "scene: no watch list\n");
        return;
    }
    WatchListRows *rows = fillRows(root);
    list->setProperty("model", QVariant::fromValue<QObject *>(rows));
    // Must come before the act, which looks up row views that the list creates only once it has
    // processed the model.
    settle();
    // The plain quotes scene passes an empty function, and calling one would throw.
    if (act)
        act(*rows, list);
    settle();
}

// Opens the menu on the second row, RELIANCE, through its click handler; the model is not needed
// here.
void openItemMenu(WatchListRows &, QQuickItem *list)
{
    if (auto *row = rowView(list, 1))
        row->vGrpMainHolder_clickHandler();
    else
        std::fprintf(stderr, "scene: no second row\n");
}

// A session that may receive news: two rows of three, and the news colours of the indicator.
void openItemMenuWithNews(WatchListRows &rows, QQuickItem *list)
{
    // One word per row, in table order: SBIN gets GREEN, RELIANCE gets RED, and the third row gets
    // an empty text. The remainder keeps the index in range should the table of quotes grow.
    const char *words[] = {"GREEN", "RED", "", "BLUE", "WHITE"};
    for (int i = 0; i < rows.count(); ++i) {
        (*rows.at(i))->setSNewsCondition(QString::fromLatin1(words[i % 5]));
        // The news word belongs to the record and is set in any case; the permission belongs to
        // the view and is set only where one exists.
        if (auto *row = rowView(list, i))
            row->setNewsAllowed(true);
    }
    // Comes last, so that the menu opens on a row that already has its news word and permission.
    openItemMenu(rows, list);
}

void openDepth(WatchListRows &rows, QQuickItem *list)
{
    // Owned by shared pointer and therefore given no QObject parent, which would delete it a
    // second time.
    auto depth = std::make_shared<B5Object>();
    // The record is filled and attached to its row before the click, so that the panel has its
    // figures when it opens.
    fillDepth(*depth);
    (*rows.at(0))->setOB5Obj(depth);
    if (auto *row = rowView(list, 0))
        row->btnB5_clickHandler(nullptr);
    else
        std::fprintf(stderr, "scene: no first row\n");
}

} // namespace

// Registers four scenes for each density and look. They share one QML file and differ only in the
// act passed to showRows.
TAVIX_SCENES(table)
{
    const QString scene = sceneFile("ui/watchlist/scenes/MarketWatchRowsScene.qml");
    for (const SceneDensity &d : SceneRegistry::densities()) {
        for (ThemeLook look : {ThemeLook::Default, ThemeLook::Vorn}) {
            const QString theme =
                (look == ThemeLook::Vorn ? QStringLiteral("_vorn") : QStringLiteral("_default")) + d.suffix();
            table.push_back({QStringLiteral("marketwatch_quotes") + theme,
                             scene,
                             look,
                             d.densityClass,
                             d.dpi,
                             d.size,
                             {},
                             [](QQuickItem *root) { showRows(root, {}); }});
            table.push_back({QStringLiteral("marketwatch_itemmenu") + theme,
                             scene,
                             look,
                             d.densityClass,
                             d.dpi,
                             d.size,
                             {},
                             [](QQuickItem *root) { showRows(root, &openItemMenu); }});
            table.push_back({QStringLiteral("marketwatch_itemmenu_news") + theme,
                             scene,
                             look,
                             d.densityClass,
                             d.dpi,
                             d.size,
                             {},
                             [](QQuickItem *root) { showRows(root, &openItemMenuWithNews); }});
            table.push_back({QStringLiteral("marketwatch_depth") + theme,
                             scene,
                             look,
                             d.densityClass,
                             d.dpi,
                             d.size,
                             {},
                             [](QQuickItem *root) { showRows(root, &openDepth); }});
        }
    }
}
