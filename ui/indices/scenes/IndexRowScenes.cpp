// Screenshot scenes of the index selection rows: the choice list with eight indices chosen, and
// the order list with its drag handles.
#include "SceneRegistry.h"

#include <QEventLoop>
#include <QQuickItem>
#include <QTimer>
#include <cstdio>

#include "ui/indices/IndexListRows.h"

namespace {

// Waits 150 ms in a nested event loop, so bindings and delegates triggered by the new model are
// processed before the scene function returns.
void settle()
{
    QEventLoop loop;
    QTimer::singleShot(150, &loop, &QEventLoop::quit);
    loop.exec();
}

void showIndices(QQuickItem *root, const char *listName, bool bChosenOnly)
{
    // The search matches the object name at any depth below the root. Without a match the scene
    // reports to stderr and stays without rows.
    auto *list = root->findChild<QQuickItem *>(QString::fromLatin1(listName));
    if (!list) {
        std::fprintf(stderr, "scene: no %s\n", listName);
        return;
    }
    const struct
    {
        const char *token, *description, *exchange;
    } offered[] = {
        {"26000", "NIFTY 50", "NSE"},
        {"26009", "NIFTY BANK", "NSE"},
        {"1", "SENSEX", "BSE"},
        {"26017", "INDIA VIX", "NSE"},
        {"26037", "NIFTY FIN SERVICE", "NSE"},
        {"2", "BSE 100", "BSE"},
        {"26008", "NIFTY IT", "NSE"},
        {"26002", "NIFTY MIDCAP 50", "NSE"},
        {"3", "MCXCOMDEX", "MCX"},
        {"26005", "NIFTY PHARMA WITH A LONG NAME", "NSE"},
    };
    std::vector<IndexObject> indices;
    int iChosen = 0;
    for (const auto &o : offered) {
        IndexObject index;
        index.MarketSegmentId = QStringLiteral("1");
        index.Token = QString::fromLatin1(o.token);
        index.Description = QString::fromLatin1(o.description);
        index.ExchangeName = QString::fromLatin1(o.exchange);
        // The counter runs over all ten entries, chosen or not: the first eight get 1, while
        // MCXCOMDEX and NIFTY PHARMA get 0. With bChosenOnly those two are left out and eight rows
        // remain.
        index.Selected = iChosen < 8 ? 1 : 0;
        ++iChosen;
        if (!bChosenOnly || index.Selected == 1)
            indices.push_back(index);
    }
    // The root owns the rows, because the list receives only a plain object pointer and the rows
    // have to outlast this function.
    auto *rows = new IndexListRows(root);
    rows->replaceAll(std::move(indices));
    list->setProperty("model", QVariant::fromValue<QObject *>(rows));
    // Set after the model, so the position refers to the new rows. Position 1 is NIFTY BANK in
    // both lists, as the entries dropped by bChosenOnly come last.
    list->setProperty("currentIndex", 1);
    settle();
}

} // namespace

TAVIX_SCENES(table)
{
    const QString scene = sceneFile("ui/indices/scenes/IndexRowsScene.qml");
    for (const SceneDensity &d : SceneRegistry::densities()) {
        for (ThemeLook look : {ThemeLook::Default, ThemeLook::Vorn}) {
            const QString theme =
                (look == ThemeLook::Vorn ? QStringLiteral("_vorn") : QStringLiteral("_default")) + d.suffix();
            // Both scenes load the same QML file; the list name passed by the function decides
            // which of its two lists is filled, and the flag whether unchosen indices are
            // included.
            table.push_back({QStringLiteral("indexlistselectionrenderer") + theme,
                             scene,
                             look,
                             d.densityClass,
                             d.dpi,
                             d.size,
                             {},
                             [](QQuickItem *root) { showIndices(root, "lstIndex", false); }});
            table.push_back({QStringLiteral("indexlisteditrenderer") + theme,
                             scene,
                             look,
                             d.densityClass,
                             d.dpi,
                             d.size,
                             {},
                             [](QQuickItem *root) { showIndices(root, "lstRearrangeIndexList", true); }});
        }
    }
}
