/*
 * Checks the two row renderers of the index lists: the check box row, limited to eight chosen
 * indices, and the row dragged to reorder them. The check box tests need no window: a row gets its
 * record and a new box state, the handler is called directly, and the list entry is compared with
 * the row's own data. The reorder tests load a small QML list into a real window, because dragging
 * depends on where mouse events land and changes the list around the row.
 */
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>

#include "support/QmlHarness.h"
#include "ui/indices/IndexListEditRendererCB.h"
#include "ui/indices/IndexListRows.h"
#include "ui/indices/IndexListSelectionRendererCB.h"
#include "support/CheckedModel.h"

namespace {

// The description is derived from the token, so index(101, 1) is the chosen "INDEX 101".
IndexObject index(int iToken, int iSelected)
{
    IndexObject record;
    record.MarketSegmentId = QStringLiteral("1");
    record.Token = QString::number(iToken);
    record.Description = QStringLiteral("INDEX %1").arg(iToken);
    record.Selected = iSelected;
    return record;
}

// A list of `total` indices of which the first `chosen` are chosen.
std::vector<IndexObject> indices(int total, int chosen)
{
    std::vector<IndexObject> out;
    // Tokens run upward from 100 and the chosen rows come first: indices(10, 7) gives 100 to 109
    // with rows 0 to 6 chosen, so row 7 is the first unchosen one.
    for (int i = 0; i < total; ++i)
        out.push_back(index(100 + i, i < chosen ? 1 : 0));
    return out;
}

} // namespace

TEST(IndexSelectionRow, AtMostEightChosenAndUncheckingAlwaysUnchooses)
{
    const struct
    {
        int iChosen;   // chosen in the list before the change
        int iRow;      // the row whose check box changes
        bool bChecked; // its new state
        bool bShown;   // the check box afterwards
        int iRecord;   // the record's Selected afterwards
    } cases[] = {
        {7, 7, true, true, 1},   // the eighth is taken
        {8, 8, true, false, 0},  // the ninth is refused
        {8, 3, false, false, 0}, // unchecking at the cap
        {3, 1, false, false, 0}, // unchecking below it
        {0, 0, true, true, 1},
    };
    for (const auto &c : cases) {
        IndexListRows rows;
        CheckedModel checked(rows);
        rows.replaceAll(indices(10, c.iChosen));
        IndexListSelectionRendererCB row;
        row.setRecords(&rows);
        row.setData(rows.at(c.iRow)->toRecord());
        // The handler judges the state the box already has, so the box is set first. In the second
        // case eight are chosen and checking row 8 would make nine: the handler takes the check
        // back and Selected stays 0.
        row.setChecked(c.bChecked);
        row.rbtnSelectedIndex_changeHandler();
        EXPECT_EQ(row.isChecked(), c.bShown) << c.iChosen << " row " << c.iRow;
        EXPECT_EQ(rows.at(c.iRow)->Selected, c.iRecord) << c.iChosen << " row " << c.iRow;
        EXPECT_EQ(row.data().value(QStringLiteral("Selected")).toInt(), c.iRecord);
        EXPECT_LE(rows.selectedCount(), IndexListSelectionRendererCB::C_V_MAX_CHOSEN_INDICES);
    }
}

TEST(IndexSelectionRow, NoRecordKeepsTheOneShown)
{
    IndexListSelectionRendererCB row;
    row.setData(index(5, 1).toRecord());
    EXPECT_TRUE(row.isChecked());
    row.setData({});
    EXPECT_EQ(row.data().value(QStringLiteral("Token")).toString(), QStringLiteral("5"));
    EXPECT_TRUE(row.isChecked());
}

namespace {

// The list fills the upper 300 of 600 pixels, which leaves room inside the window for a release
// outside the list.
const char kOrderList[] = R"(
import QtQuick
import QtQuick.Controls
import Tavix
Item {
    width: 400; height: 600
    property QtObject rows
    ListView {
        objectName: "lstRearrangeIndexList"
        width: 400; height: 300
        model: parent.rows
        ScrollBar.vertical: ScrollBar { objectName: "normalScroller" }
        delegate: IndexListEditRenderer {}
    }
}
)";

// The reorder list as a window shows it, mouse events delivered to the window as the platform does.
class IndexOrderRowTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        rows.replaceAll(indices(3, 3));
        root = standin::createQml<QQuickItem>(engine, kOrderList,
                                              {{QStringLiteral("rows"), QVariant::fromValue<QObject *>(&rows)}},
                                              QUrl(QStringLiteral("qrc:/test/OrderList.qml")));
        ASSERT_TRUE(root);
        window.resize(400, 600);
        root->setParentItem(window.contentItem());
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        list = root->findChild<QQuickItem *>(QStringLiteral("lstRearrangeIndexList"));
        ASSERT_TRUE(list);
        // Exposure alone does not promise that the list has built its delegates, so row 0 is
        // awaited before a test touches one.
        ASSERT_TRUE(QTest::qWaitFor([&] { return orderRow(0) != nullptr; }));
    }

    IndexListEditRendererCB *orderRow(int i) const { return standin::rowAt<IndexListEditRendererCB>(list, i); }

    // Members are destroyed in reverse order: the QML root goes first, then the window, the engine
    // and the rows it displays. The list pointer owns nothing and points into the root's item
    // tree.
    IndexListRows rows;
    QQmlEngine engine;
    QQuickWindow window;
    std::unique_ptr<QQuickItem> root;
    QQuickItem *list = nullptr;
};

} // namespace

TEST_F(IndexOrderRowTest, HandlePressDragsUntilAReleaseAnywhereThenTouchAndTheScrollerComeBack)
{
    IndexListEditRendererCB &row = *orderRow(1);
    EXPECT_EQ(row.data().value(QStringLiteral("Token")).toString(), QStringLiteral("101"));
    auto *handle = row.findChild<QQuickItem *>(QStringLiteral("imgDragItem"));
    ASSERT_TRUE(handle);
    const QPointF grip = handle->mapToScene(QPointF(handle->width() / 2, handle->height() / 2));
    standin::press(window, grip);
    EXPECT_TRUE(row.isDragMode());
    EXPECT_FALSE(list->property("interactive").toBool());
    EXPECT_EQ(standin::scrollerOf(list), "other");

    // y = 500 lies below the list, which ends at 300, so the row must notice a release that is not
    // over it.
    standin::release(window, QPointF(200, 500));
    EXPECT_FALSE(row.isDragMode());
    EXPECT_TRUE(list->property("interactive").toBool());
    EXPECT_EQ(standin::scrollerOf(list), "other") << "the former scroller waits for the next frame";
    EXPECT_TRUE(QTest::qWaitFor([&] { return standin::scrollerOf(list) == "normalScroller"; }));

    // A press on the label is a flick of the list, not a drag.
    standin::press(window, row.mapToScene(QPointF(20, row.height() / 2)));
    EXPECT_FALSE(row.isDragMode());
    standin::release(window, QPointF(200, 500));
}

TEST(IndexOrderRow, NoDragBeforeARecord)
{
    IndexListEditRendererCB row;
    QQuickItem list;
    row.setList(&list);
    row.handleDragRegionMouseDown();
    EXPECT_FALSE(row.isDragMode());
}
