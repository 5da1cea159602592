/*
 * Loads the main QML window with a live application object and checks that it shows and closes.
 */
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTimer>
#include <gtest/gtest.h>

#include "app/TavixCB.h"
#include "support/OfflineServices.h"

TEST(ApplicationStart, MainWindowLoadsAndCloses)
{
    TavixCB application{standin::offlineServices()};
    EXPECT_EQ(TavixCB::getInstance(), &application);

    QQmlApplicationEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/")); // as the program does
    engine.load(QUrl(QStringLiteral("qrc:/Tavix/Main.qml")));
    // A failed load returns no error; it just leaves the list of root objects empty, so this stops
    // the test before first() is called.
    ASSERT_EQ(engine.rootObjects().size(), 1);
    auto *window = qobject_cast<QQuickWindow *>(engine.rootObjects().first());
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    window->close();
    EXPECT_FALSE(window->isVisible());
}
