/*
 * Checks that a view pushed onto a StackView takes the size of its window and follows later
 * changes. A QQuickView resizes its root item, the stack fills that root, and the stack sizes the
 * views pushed onto it. The test pushes a plain view and the market watch in turn, compares sizes
 * right after the push, then resizes the window and waits for the view to follow.
 */
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QTest>
#include <gtest/gtest.h>

#include "support/ScreenFixture.h"
#include "ui/components/BaseViewCB.h"
#include "ui/watchlist/MarketWatchCB.h"

namespace {

// A window holding a view stack as the main window does, in a size no screen has.
const char kStackWindow[] = R"(
import QtQuick
import QtQuick.Controls
import Tavix
Item {
    property alias stack: stack
    StackView {
        id: stack
        anchors.fill: parent
    }
    property Component plainView: BaseView { title: "Plain" }
    function pushView(view: var): var { return stack.push(view) }
}
)";

// Builds the window once per test. The engine is declared before the window, since the content of
// the window is created by that engine and must go first.
class ViewWindowSize : public standin::ScreenTest
{
protected:
    void SetUp() override
    {
        engine.addImportPath(QStringLiteral("qrc:/"));
        window = std::make_unique<QQuickView>(&engine, nullptr);
        // Without this mode the root would keep its own size and a window resize would not reach
        // the stack.
        window->setResizeMode(QQuickView::SizeRootObjectToView);
        QQmlComponent component(&engine);
        component.setData(kStackWindow, QUrl(QStringLiteral("qrc:/test/StackWindow.qml")));
        auto *root = qobject_cast<QQuickItem *>(component.create());
        ASSERT_TRUE(root) << component.errorString().toStdString();
        window->setContent(QUrl(), nullptr, root);
        window->resize(480, 900);
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        stack = root->property("stack").value<QQuickItem *>();
        ASSERT_TRUE(stack);
        // Confirms the starting point. If the stack itself had another size, the later checks on
        // views would say nothing about the views.
        ASSERT_EQ(stack->size(), QSizeF(480, 900));
    }
    // Destroys the window with its content while the engine is still alive.
    void TearDown() override { window.reset(); }

    // Pushes a view onto the stack as the main window's stack does, and hands back the item.
    QQuickItem *push(const QVariant &view)
    {
        QVariant pushed;
        // Functions written in QML take and return QVariants when called from C++, hence the
        // wrapped argument and result. A result that is no item gives null, which the caller
        // asserts on.
        QMetaObject::invokeMethod(window->rootObject(), "pushView", Q_RETURN_ARG(QVariant, pushed), Q_ARG(QVariant, view));
        return pushed.value<QQuickItem *>();
    }

    QQmlEngine engine;
    std::unique_ptr<QQuickView> window;
    QQuickItem *stack = nullptr;
};

TEST_F(ViewWindowSize, ViewsTakeTheSizeOfTheirWindowAndFollowIt)
{
    const QVariant plainView = window->rootObject()->property("plainView");
    const struct
    {
        const char *name;
        // Holds either a Component or a URL; StackView.push() accepts both, so one loop serves
        // both sorts of view.
        QVariant source;
    } views[] = {
        {"a plain view", plainView},
        {"the market watch", QUrl(QStringLiteral("qrc:/Tavix/ui/watchlist/MarketWatch.qml"))},
    };
    for (const auto &v : views) {
        // The round before left the window at 600 x 700. The wait makes sure that the stack is
        // back at 480 x 900 before the next view is pushed.
        window->resize(480, 900);
        ASSERT_TRUE(QTest::qWaitFor([&] { return stack->size() == QSizeF(480, 900); }));
        auto *view = qobject_cast<BaseViewCB *>(push(v.source));
        ASSERT_TRUE(view) << v.name;
        // Checked directly after the push, with no wait: the view must have its size at once, not
        // after a later layout pass.
        EXPECT_EQ(view->width(), 480) << v.name;
        EXPECT_EQ(view->height(), 900) << v.name;
        EXPECT_DOUBLE_EQ(view->nWidth(), 480) << v.name;
        EXPECT_DOUBLE_EQ(view->nHeight(), 900) << v.name;
        EXPECT_DOUBLE_EQ(view->nHeadingHeight(), 45) << v.name;

        if (auto *watch = qobject_cast<MarketWatchCB *>(view)) {
            // The charts pane, where the chart draws its time axis at the bottom, ends at the window's.
            auto *charts = watch->property("grpCharts").value<QQuickItem *>();
            ASSERT_TRUE(charts);
            // Maps the pane's lower edge to the scene, so that an offset of any parent counts too.
            // It must meet the window's lower edge at 900.
            EXPECT_DOUBLE_EQ(charts->mapToScene(QPointF(0, charts->height())).y(), 900);
        }

        // Wider and lower at the same time, so a view that can only grow or only shrink would not
        // pass.
        window->resize(600, 700);
        EXPECT_TRUE(QTest::qWaitFor([&] { return view->size() == QSizeF(600, 700); }))
            << v.name << " is " << view->width() << "x" << view->height();
        // Empties the stack so that the next view is pushed as its first item.
        QMetaObject::invokeMethod(stack, "clear");
        QCoreApplication::processEvents();
    }
}

} // namespace
