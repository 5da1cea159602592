// Screenshot scenes of the net position (a selected row with its conversion choices and the
// quantity entry open) and of the stock view (a row's source panel and one record's details open).
#include "SceneRegistry.h"

#include <QQuickItem>
#include <cstdio>

#include "ui/components/ItemTree.h"
#include "ui/reports/NetPositionGCB.h"
#include "ui/reports/NetPositionRendererCB.h"
#include "ui/reports/StockViewGCB.h"
#include "ui/reports/StockViewRendererCB.h"

namespace {

// Finds the first item of the type anywhere below the root. On a miss it names the class on stderr
// and returns null, and the scene functions then return early, leaving the layout unfilled.
template <typename Item>
Item *itemOf(QQuickItem *root)
{
    Item *item = root->findChild<Item *>();
    if (!item)
        std::fprintf(stderr, "scene: no %s\n", Item::staticMetaObject.className());
    return item;
}

// The list's delegates exist once it has laid itself out.
QQuickItem *laidOutList(QQuickItem *root, const char *name)
{
    // The lookup goes by objectName, so renaming the list in the layout makes this return null.
    // Polishing at once does the pending layout now instead of at the next frame.
    auto *list = root->findChild<QQuickItem *>(QString::fromUtf8(name));
    if (list)
        list->ensurePolished();
    return list;
}

void showNetPosition(QQuickItem *root)
{
    auto *pane = itemOf<NetPositionGCB>(root);
    if (!pane)
        return;
    // Records end with "|" and fields are parted by "$". Two records are given so that the list
    // shows an unselected row beside the selected one.
    pane->successCallBack(QStringLiteral(
        "NSE$FUTIDX$35001$NIFTY$XX$2$100$650000.00$650000$40$260000.00$650000$140$910000.00$650000$27MAR2014$0$XX$"
        "100$M$50$$$$$5$6510.00$1000.00$0.00|"
        "NSE$EQUITIES$2885$RELIANCE$EQ$1$-30$-7350.00$24500$30$7350.00$24500$0$0.00$0$0$0$XX$100$D$1$$$$$5|"));
    QQuickItem *list = laidOutList(root, "lstNetPosition");
    if (!list)
        return;
    // Changing the selection can leave the list with layout work pending, so it is polished again
    // before its rows are searched.
    list->setProperty("currentIndex", 0);
    list->ensurePolished();
    for (auto *row : itemsBelow<NetPositionRendererCB>(list)) {
        // Rows are picked by content, not by position: field 3, counted from 0, is NIFTY in the
        // first record and RELIANCE in the second, which is skipped.
        if (row->rowData().value(3) != QStringLiteral("NIFTY"))
            continue;
        row->btnConvert_clickHandler();
        row->btnConvertNet_clickHandler();
        row->setQtyText(QStringLiteral("50"));
    }
}

void showStockView(QQuickItem *root)
{
    auto *pane = itemOf<StockViewGCB>(root);
    if (!pane)
        return;
    // Each COMBINED record is followed by the records it sums up: for RELIANCE 14 is 12 in DP plus
    // 2 in POOL, for TCS 5 is the single DP record. Keep the sums right when changing a quantity.
    pane->successStockViewCallBack(
        QStringLiteral("COMBINED$NSE$RELIANCE LTD$RELIANCE$14$2450.50$2$$$NA$-NA-$$$$$$$$$$$$$$$$$|"
                       "DP$NSE$RELIANCE LTD$RELIANCE$12$2450.50$0$2410.00|"
                       "POOL$NSE$RELIANCE LTD$RELIANCE$2$2450.50$2$2400.00|"
                       "COMBINED$BSE$TCS LTD$TCS$5$3550.00$0$$$$$$$$$$$$$$$$$$$$$|"
                       "DP$BSE$TCS LTD$TCS$5$3550.00$0$3400.00"));
    QQuickItem *list = laidOutList(root, "lstStockView");
    if (!list)
        return;
    for (auto *row : itemsBelow<StockViewRendererCB>(list)) {
        // The first record of the row's group decides. Its field 3 is the short name; field 2
        // would be "RELIANCE LTD" and would not match.
        if (row->group().value(0).value(3) != QStringLiteral("RELIANCE"))
            continue;
        row->btnButtonsDisplay();
        row->onDetailsClick(1);
    }
}

} // namespace

TAVIX_SCENES(table)
{
    addInEveryLook(table, {
                              {"netposition", "ui/reports/scenes/NetPositionScene.qml", &showNetPosition},
                              {"stockview", "ui/reports/scenes/StockViewScene.qml", &showStockView},
                          });
}
