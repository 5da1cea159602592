/*
 * Loads the styled label, the base view, the dropdown, the date picker and the tick box from the
 * Tavix QML module and checks them through their properties. It covers what tests on the C++
 * classes alone cannot: that the layouts load, sit on the expected classes and react to property
 * changes.
 */
#include <QFont>
#include <QQmlEngine>
#include <QQuickItem>
#include <gtest/gtest.h>

#include "support/QmlHarness.h"
#include "ui/components/DPITestClass.h"
#include "ui/components/DropdownCB.h"

TEST(QmlComponents, StyledLabelTakesTheSheetValuesOfItsDensity)
{
    // Pairs of density and expected pixel size for fs14. The size does not scale evenly: from 160
    // to 320 the density doubles, but 13 becomes 30.
    const std::pair<int, int> cases[] = {{160, 13}, {320, 30}, {480, 34}};
    for (const auto &[densityClass, size] : cases) {
        DPITestClass::setRuntimeDPI(densityClass);
        DPITestClass::setDeviceOS(DeviceOSFamily::Android);
        // A fresh engine per case, so that the style singleton reads the density pinned for the case.
        QQmlEngine engine;
        auto label = standin::createQml(engine, "import Tavix\nStyledLabel { styleName: \"fcW txtbd fs14\"; text: \"x\" }");
        ASSERT_TRUE(label);
        const QFont font = label->property("font").value<QFont>();
        EXPECT_EQ(font.pixelSize(), size) << densityClass;
        EXPECT_TRUE(font.bold());
        EXPECT_EQ(label->property("color").value<QColor>(), QColor(Qt::white));
    }
}

TEST(QmlComponents, LayoutsLoadOnTheirLogicClasses)
{
    QQmlEngine engine;
    auto root = standin::createQml(
        engine, "import QtQuick\nimport Tavix\nItem {\n"
                "  BaseView { objectName: \"view\"; menuBarVisible: true; screenSize: Qt.size(480, 800) }\n"
                "  Dropdown { objectName: \"dropdown\" }\n"
                "  DatePicker { objectName: \"picker\" }\n}");
    ASSERT_TRUE(root);
    auto *view = root->findChild<QObject *>(QStringLiteral("view"));
    ASSERT_TRUE(view);
    // No C++ call completes the view here; loading it from QML is enough to build the seven fixed
    // rows.
    EXPECT_EQ(view->property("menuRows").toList().size(), 7);
    EXPECT_TRUE(qobject_cast<DropdownCB *>(root->findChild<QObject *>(QStringLiteral("dropdown"))));
    EXPECT_TRUE(root->findChild<QObject *>(QStringLiteral("picker")));
}

TEST(QmlComponents, TickBoxShowsItsMarkOnlyWhileTicked)
{
    QQmlEngine engine;
    auto box = standin::createQml(engine, "import Tavix\nTickBox { text: \"Remember my ID\" }");
    ASSERT_TRUE(box);
    // Counts tick marks at any depth below the box. isVisible() is also false when a parent item
    // is hidden, and an item without a text property yields an empty text that does not match.
    const auto marks = [&] {
        int count = 0;
        for (QQuickItem *item : box->findChildren<QQuickItem *>())
            count += item->isVisible() && item->property("text").toString() == QStringLiteral("✓");
        return count;
    };
    EXPECT_EQ(marks(), 0);
    box->setProperty("checked", true);
    EXPECT_EQ(marks(), 1);
    // Unticking must hide the mark again, not just leave it from the earlier state.
    box->setProperty("checked", false);
    EXPECT_EQ(marks(), 0);
}
