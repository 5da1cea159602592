/*
 * Shows the real QML ticket in a window at two densities and measures whether its buttons and its
 * last field can be reached. Each pass overrides the density first, then creates the ticket, shows
 * the optional parts, places it in the window and waits for it to be exposed. Scene rectangles
 * from sceneBoxOf() are then compared through inside(), once as the ticket opens and once after
 * scrolling to the end.
 */
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "ui/components/DPITestClass.h"
#include "ui/orders/OrderEntryControl.h"
#include "ui/orders/OrderEntryGCB.h"

namespace {

// Finds the item by its objectName and maps its own rectangle to scene coordinates. A missing item
// fails the expectation and yields an empty rectangle, which inside() refuses, so the test can go
// on without a null access.
QRectF sceneBoxOf(QQuickItem *root, const char *name)
{
    auto *item = root->findChild<QQuickItem *>(QString::fromLatin1(name));
    EXPECT_TRUE(item) << name;
    return item ? item->mapRectToScene(QRectF(0, 0, item->width(), item->height())) : QRectF();
}

// An item of zero width or height counts as not inside, even where its position is. The one-pixel
// margin lets a bottom edge at 593 pass in a window 592 high.
bool inside(const QRectF &outer, const QRectF &inner)
{
    // Layouts round to whole pixels.
    return !inner.isEmpty() && outer.adjusted(-1, -1, 1, 1).contains(inner);
}

} // namespace

// The tallest ticket, Margin Plus with its second leg, ranges and flags, on a phone's pane of
// 360 x 592 dp: at 320 dpi it is taller than the pane. Submit, Clear and Cancel are in the window
// as the ticket opens, and the fields scroll until the last line, the TPR range, shows.
TEST(OrderEntryLayout, TallestTicketScrollsWithItsButtonsInTheWindow)
{
    for (const int densityClass : {160, 320}) {
        SCOPED_TRACE(densityClass);
        DPITestClass::setRuntimeDPI(densityClass);
        DPITestClass::setDeviceOS(DeviceOSFamily::Android);
        // At 160 dpi one dp is one pixel; at 320 the pane doubles to 720 x 1184 pixels.
        const double scale = densityClass / 160.0;
        {
            QQuickView view;
            view.resize(int(360 * scale), int(592 * scale));
            view.engine()->addImportPath(QStringLiteral("qrc:/"));
            QQmlComponent component(view.engine());
            component.setData("import Tavix\nOrderEntryG {}", QUrl(QStringLiteral("qrc:/test/Scene.qml")));
            // Declared after the view, so the ticket is destroyed before the engine that made it.
            std::unique_ptr<QQuickItem> root(qobject_cast<QQuickItem *>(component.create()));
            ASSERT_TRUE(root) << component.errorString().toStdString();
            auto *ticket = qobject_cast<OrderEntryGCB *>(root.get());
            ASSERT_TRUE(ticket);
            // The parts are shown by hand, so no order or session is needed to reach the tallest
            // layout.
            for (OrderEntryControl *part :
                 {ticket->txtTriggerPrice, ticket->txtDay, ticket->txtProtPer, ticket->grpSecondLegOrder, ticket->lblLPR,
                  ticket->lblTPR, ticket->chkPrivateOrder, ticket->chkCOL})
                part->show();
            ticket->lblLPR->setText(QStringLiteral("LPR: 6400.00 - 6500.00"));
            ticket->lblTPR->setText(QStringLiteral("TPR: 6300.00 - 6440.00"));
            // This sets the visual parent; the unique_ptr still owns the ticket.
            root->setParentItem(view.contentItem());
            root->setSize(view.size());
            view.show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
            QTest::qWait(50);

            const QRectF window(0, 0, view.width(), view.height());
            for (const char *button : {"btnSubmit", "btnClear", "btnCancel"})
                EXPECT_TRUE(inside(window, sceneBoxOf(root.get(), button))) << button;

            auto *tpr = root->findChild<QQuickItem *>(QStringLiteral("lblTPR"));
            ASSERT_TRUE(tpr);
            // Climbs the visual parents to the nearest flickable. The class is matched by name,
            // since Qt does not publish its C++ header.
            QQuickItem *scroller = tpr->parentItem();
            while (scroller && !scroller->inherits("QQuickFlickable"))
                scroller = scroller->parentItem();
            ASSERT_TRUE(scroller);
            const double contentHeight = scroller->property("contentHeight").toDouble();
            if (densityClass == 320) {
                EXPECT_GT(contentHeight, scroller->height()) << "the ticket fits: the case shows nothing";
            }
            // The end of the scroll range is content height less visible height: 1400 of content
            // in a height of 1000 gives 400. The lower bound of 0 covers content that fits.
            scroller->setProperty("contentY", std::max(0.0, contentHeight - scroller->height()));
            QTest::qWait(20);
            const QRectF shown = scroller->mapRectToScene(QRectF(0, 0, scroller->width(), scroller->height()));
            // Intersected with the window, because a part of the scroller beyond the window's edge
            // would not be seen.
            EXPECT_TRUE(inside(shown & window, sceneBoxOf(root.get(), "lblTPR")));
            for (const char *button : {"btnSubmit", "btnClear", "btnCancel"})
                EXPECT_TRUE(inside(window, sceneBoxOf(root.get(), button))) << button << " after scrolling";
        }
        // The override is static, so it is cleared once the inner block has destroyed the ticket
        // and its window.
        DPITestClass::resetOverrides();
    }
}
