// Screenshot scenes of the depth panel: a derivative with every line, and a cash instrument with
// the open-interest and execution-range lines collapsed as its host row leaves them.
#include "SceneRegistry.h"

#include <QQuickItem>
#include <cstdio>

#include "bl/trading/B5Object.h"

namespace {

// Fills a depth record with fixed figures, so that repeated runs of a scene show the same text.
// The numbered level properties are set by name, built from a prefix and the level: iBQ1 to iBQ5
// and so on. A name the record does not declare would only become a dynamic property, without an
// error.
void fillDepth(B5Object &depth)
{
    const int bidQty[] = {1250, 800, 4300, 150, 2200};
    const int askQty[] = {900, 3100, 75, 1800, 600};
    for (int level = 0; level < 5; ++level) {
        const QByteArray n = QByteArray::number(level + 1);
        depth.setProperty("iBQ" + n, bidQty[level]);
        // Bids step down and asks step up from the best price: level 5 has 1845.30 and 1845.80.
        // Two decimals are forced, so 1845.50 keeps its last zero.
        depth.setProperty("sBP" + n, QString::number(1845.50 - level * 0.05, 'f', 2));
        depth.setProperty("sSP" + n, QString::number(1845.60 + level * 0.05, 'f', 2));
        depth.setProperty("iSQ" + n, askQty[level]);
    }
    depth.setILTQ(25);
    depth.setITBQ(184200);
    depth.setITSQ(201575);
    depth.setSDPR(QStringLiteral("1660.95-2030.05"));
    depth.setSLTT(QStringLiteral("14:31:07"));
    depth.setSLUT(QStringLiteral("14:31:09"));
    depth.setSLifeTimeHigh(QStringLiteral("1999.00"));
    depth.setSLifeTimeLow(QStringLiteral("1402.10"));
    depth.setSPerChange(QStringLiteral("1.27"));
    depth.setSTradeExecRange(QStringLiteral("1752.30-1937.70"));
    depth.setSOpenInterest(QStringLiteral("3284500"));
}

void showDepth(QQuickItem *root, bool derivative)
{
    auto *panel = root->findChild<QQuickItem *>(QStringLiteral("bestFive"));
    if (!panel) {
        std::fprintf(stderr, "scene: no depth panel\n");
        return;
    }
    auto *depth = new B5Object;
    // The panel is handed a raw pointer, so it is also made the parent: the record lives as long
    // as the panel and is deleted with it.
    depth->setParent(panel);
    fillDepth(*depth);
    panel->setProperty("b5Data", QVariant::fromValue(depth));
    if (!derivative) {
        // The two groups are reached through properties of the panel that hold items. A property
        // that holds none gives null and is passed over.
        for (const char *line : {"grpOpenInterest", "grpTER"}) {
            auto *group = panel->property(line).value<QQuickItem *>();
            if (group)
                group->setVisible(false);
        }
    }
}

} // namespace

TAVIX_SCENES(table)
{
    const QString scene = sceneFile("ui/watchlist/scenes/BestFiveScene.qml");
    // Each density and look adds two scenes that differ only in the flag given to showDepth. The
    // name joins scene, look and density suffix, which keeps the entries apart.
    for (const SceneDensity &d : SceneRegistry::densities()) {
        for (ThemeLook look : {ThemeLook::Default, ThemeLook::Vorn}) {
            const QString theme =
                (look == ThemeLook::Vorn ? QStringLiteral("_vorn") : QStringLiteral("_default")) + d.suffix();
            table.push_back({QStringLiteral("bestfive_derivative") + theme,
                             scene,
                             look,
                             d.densityClass,
                             d.dpi,
                             d.size,
                             {},
                             [](QQuickItem *root) { showDepth(root, true); }});
            table.push_back({QStringLiteral("bestfive_cash") + theme,
                             scene,
                             look,
                             d.densityClass,
                             d.dpi,
                             d.size,
                             {},
                             [](QQuickItem *root) { showDepth(root, false); }});
        }
    }
}
