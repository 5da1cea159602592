// Screenshot scenes of the index selector: its list open over the screen.
#include "SceneRegistry.h"

#include <QEventLoop>
#include <QQuickItem>
#include <QTimer>
#include <cstdio>

#include "ui/components/SelectorItemModel.h"
#include "ui/indices/IndexDropDownGCB.h"

namespace {

// Spins a nested event loop for 150 ms, so that queued events, timers and frame updates run while
// the caller waits in place.
void settle()
{
    QEventLoop loop;
    QTimer::singleShot(150, &loop, &QEventLoop::quit);
    loop.exec();
}

void openIndices(QQuickItem *root)
{
    auto *dropDown = root->findChild<IndexDropDownGCB *>(QStringLiteral("ddlIndex"));
    if (!dropDown) {
        std::fprintf(stderr, "scene: no index drop-down\n");
        return;
    }
    // Parented to the root, so the model stays alive after this function returns and goes with the
    // scene.
    auto *indices = new SelectorItemModel(root);
    indices->append(QStringLiteral("Nifty 50"), QStringLiteral("1|26000"));
    indices->append(QStringLiteral("Sensex"), QStringLiteral("8|1"));
    indices->append(QStringLiteral("Nifty Bank"), QStringLiteral("1|26009"));
    indices->append(QStringLiteral("India VIX"), QStringLiteral("1|26017"));
    dropDown->setDataProvider(indices);
    // Positions count from 0, so 1 selects Sensex. It is set after the model because a position
    // refers to the entries already in place.
    dropDown->setSelectedItemByIndex(1);
    // The selection is given time to take effect before the list opens over it; the second wait
    // lets the open list appear.
    settle();
    dropDown->openList();
    settle();
}

} // namespace

TAVIX_SCENES(table)
{
    const QString scene = sceneFile("ui/indices/scenes/IndexDropDownScene.qml");
    for (const SceneDensity &d : SceneRegistry::densities()) {
        for (ThemeLook look : {ThemeLook::Default, ThemeLook::Vorn}) {
            const QString theme =
                (look == ThemeLook::Vorn ? QStringLiteral("_vorn") : QStringLiteral("_default")) + d.suffix();
            // The suffix keeps names apart: each density yields one default and one vorn row.
            table.push_back({QStringLiteral("indexdropdowng_open") + theme,
                             scene,
                             look,
                             d.densityClass,
                             d.dpi,
                             d.size,
                             {},
                             &openIndices});
        }
    }
}
