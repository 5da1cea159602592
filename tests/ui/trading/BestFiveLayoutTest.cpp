#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtTest/QTest>
#include <gtest/gtest.h>

#include <memory>

#include "bl/trading/B5Object.h"

namespace {

std::unique_ptr<QQuickItem> createPanel(QQmlEngine &engine)
{
    engine.addImportPath(QStringLiteral("qrc:/"));
    QQmlComponent component(&engine);
    component.setData("import Tavix\nBestFive { width: 360 }", QUrl(QStringLiteral("qrc:/test/Scene.qml")));
    std::unique_ptr<QQuickItem> panel(qobject_cast<QQuickItem *>(component.create()));
    EXPECT_TRUE(panel) << component.errorString().toStdString();
    return panel;
}

// Cells made by a repeater hang in the item tree, not under the panel's objects.
QQuickItem *itemNamed(QQuickItem &root, const QString &name)
{
    for (QQuickItem *child : root.childItems()) {
        if (child->objectName() == name)
            return child;
        if (QQuickItem *found = itemNamed(*child, name))
            return found;
    }
    return nullptr;
}

QString textOf(QQuickItem &panel, const QString &name, const char *property = "text")
{
    QObject *label = itemNamed(panel, name);
    EXPECT_TRUE(label) << name.toStdString();
    return label ? label->property(property).toString() : QString();
}

} // namespace

TEST(BestFiveLayout, LabelsFollowTheAssignedDepthRecord)
{
    QQmlEngine engine;
    auto panel = createPanel(engine);
    ASSERT_TRUE(panel);
    // Before the first depth message every value is empty.
    for (const char *name : {"lblBuyQty1", "lblSellPrice5", "lblBuyPrice3", "lblSellQty2"})
        EXPECT_TRUE(textOf(*panel, QString::fromLatin1(name)).isEmpty()) << name;
    EXPECT_TRUE(textOf(*panel, QStringLiteral("lblLTQ"), "value").isEmpty());

    B5Object depth;
    depth.setIBQ1(1250);
    depth.setSBP3(QStringLiteral("1845.40"));
    depth.setSSP5(QStringLiteral("1845.80"));
    depth.setISQ2(75);
    depth.setSOpenInterest(QStringLiteral("3284500"));
    panel->setProperty("b5Data", QVariant::fromValue(&depth));
    EXPECT_EQ(textOf(*panel, QStringLiteral("lblBuyQty1")), QStringLiteral("1250"));
    EXPECT_EQ(textOf(*panel, QStringLiteral("lblBuyPrice3")), QStringLiteral("1845.40"));
    EXPECT_EQ(textOf(*panel, QStringLiteral("lblSellPrice5")), QStringLiteral("1845.80"));
    EXPECT_EQ(textOf(*panel, QStringLiteral("lblSellQty2")), QStringLiteral("75"));
    EXPECT_EQ(textOf(*panel, QStringLiteral("grpOpenInterest"), "value"), QStringLiteral("3284500"));

    // A change of a field reaches its label without a call on the panel.
    depth.setILTQ(25);
    depth.setSPerChange(QStringLiteral("1.27"));
    depth.setSBP3(QStringLiteral("1845.35"));
    EXPECT_EQ(textOf(*panel, QStringLiteral("lblLTQ"), "value"), QStringLiteral("25"));
    EXPECT_EQ(textOf(*panel, QStringLiteral("lblPreChange"), "value"), QStringLiteral("1.27"));
    EXPECT_EQ(textOf(*panel, QStringLiteral("lblBuyPrice3")), QStringLiteral("1845.35"));
}

TEST(BestFiveLayout, CollapsedLinesTakeNoSpace)
{
    QQmlEngine engine;
    auto panel = createPanel(engine);
    ASSERT_TRUE(panel);
    QQuickWindow window; // layouts settle in a window's polish
    window.resize(360, 640);
    panel->setParentItem(window.contentItem());
    window.show();
    QTest::qWait(20);
    const double full = panel->implicitHeight();
    for (const char *line : {"grpOpenInterest", "grpTER"}) {
        auto *group = panel->property(line).value<QQuickItem *>();
        ASSERT_TRUE(group) << line;
        group->setVisible(false);
    }
    EXPECT_TRUE(QTest::qWaitFor([&] { return panel->implicitHeight() < full; }, 2000)) << panel->implicitHeight();
    panel->setParentItem(nullptr);
}
