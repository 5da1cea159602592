// Screenshot scenes of the instrument search: a page of results with plain rows, and the rows
// with Buy and Sell with the first row's actions opened.
#include "SceneRegistry.h"

#include <QEventLoop>
#include <QQuickItem>
#include <QTimer>
#include <cstdio>

#include "ui/instruments/SymbolLookupGCB.h"
#include "ui/instruments/SymbolLookupResultRendererCB.h"

namespace {

void settle()
{
    // Runs a nested event loop for 150 ms so that bindings, delegates and queued work can catch up
    // before the scene goes on. The loop is also the timer's context, so the quit cannot reach a
    // loop that is gone.
    QEventLoop loop;
    QTimer::singleShot(150, &loop, &QEventLoop::quit);
    loop.exec();
}

// Three leading fields, then six result rows, parted by "|"; inside a row the parts are joined by
// "$", as in 31=SBIN and 32=EQ.
const QString kPage =
    QStringLiteral("39=0|40=3|36=6|1=1$7=3045$31=SBIN$32=EQ|1=1$7=17971$31=SBICARD$32=EQ|1=1$7=21808$31=SBILIFE$32=EQ"
                   "|1=1$7=5174$31=SBIETFQLTY$32=EQ|1=1$7=2866$31=SBINEQWETF$32=EQ|1=1$7=11902$31=SBIGETS$32=EQ");

// Delegates hang in the item tree of the list, not under the scene's objects.
SymbolLookupResultRendererWithBuySellCB *selectedRow(QQuickItem *item)
{
    // Searches depth first and tests a child before its own children, so the first selected row in
    // item order wins; null means that no row below the item has the look.
    for (QQuickItem *child : item->childItems()) {
        auto *row = qobject_cast<SymbolLookupResultRendererWithBuySellCB *>(child);
        if (row && row->look() == SymbolLookupResultRendererWithBuySellCB::Selected)
            return row;
        if (auto *found = selectedRow(child))
            return found;
    }
    return nullptr;
}

void showResults(QQuickItem *root, bool bBuySell)
{
    auto *form = root->findChild<SymbolLookupGCB *>();
    if (!form) {
        std::fprintf(stderr, "scene: no lookup form\n");
        return;
    }
    form->setOrderEntryActive(bBuySell);
    form->setAllowedSegments({1, 2, 4, 8});
    // The sender does nothing, so the submit below sends no request and kPage stands in for the
    // answer. It has to be set before btnSubmit_clickHandler runs.
    form->setSender([](const Scrip &, int, Scrip::ResultCallback, Scrip::FailureCallback) {});
    form->buildForm();
    form->setSymbolText(QStringLiteral("SBI"));
    form->btnSubmit_clickHandler();
    // Comes after the submit, so the form receives the page as the reply to a search already made.
    form->processMessage(kPage);
    settle();
    if (!bBuySell)
        return;
    // Choosing the first entry makes its delegate the current row. The wait that follows lets the
    // look reach the row; selectedRow would otherwise find none.
    if (auto *list = root->findChild<QQuickItem *>(QStringLiteral("lstScrips")))
        list->setProperty("currentIndex", 0);
    settle();
    if (auto *row = selectedRow(root))
        row->btnSubmit_clickHandler();
    else
        std::fprintf(stderr, "scene: no selected row\n");
    settle();
}

} // namespace

TAVIX_SCENES(table)
{
    const QString scene = sceneFile("ui/instruments/scenes/SymbolLookupScene.qml");
    // Each density and look adds two scenes, so three densities would give 3 x 2 x 2 = 12. The
    // theme part keeps their names apart, as in "symbollookup_results_vorn" followed by the
    // density's suffix.
    for (const SceneDensity &d : SceneRegistry::densities()) {
        for (ThemeLook look : {ThemeLook::Default, ThemeLook::Vorn}) {
            const QString theme =
                (look == ThemeLook::Vorn ? QStringLiteral("_vorn") : QStringLiteral("_default")) + d.suffix();
            table.push_back({QStringLiteral("symbollookup_results") + theme,
                             scene,
                             look,
                             d.densityClass,
                             d.dpi,
                             d.size,
                             {},
                             [](QQuickItem *root) { showResults(root, false); }});
            table.push_back({QStringLiteral("symbollookup_buysell") + theme,
                             scene,
                             look,
                             d.densityClass,
                             d.dpi,
                             d.size,
                             {},
                             [](QQuickItem *root) { showResults(root, true); }});
        }
    }
}
