#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSet>
#include <QTest>
#include <gtest/gtest.h>

#include "ShellFixture.h"
#include "app/StartupPreload.h"
#include "skins/Theme.h"
#include "ui/components/QmlForms.h"
#include "ui/components/PopupManager.h"
#include "ui/components/ViewStack.h"
#include "ui/login/LoginCB.h"
#include "ui/components/AlertsCB.h"

using namespace shell_fixture;

// The real window: the first view is created by the StackView, popups come from their QML forms,
// and a return to the login view leaves one live view.
TEST_F(ShellTest, WindowShowsTheFirstViewAndTheQmlPopups)
{
    services.pEdition = EditionTable::currentEdition();
    TavixMobile app(services);
    QQmlApplicationEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/")); // as the program does
    engine.load(QUrl(QStringLiteral("qrc:/Tavix/Main.qml")));
    ASSERT_EQ(engine.rootObjects().size(), 1);
    auto *window = qobject_cast<QQuickWindow *>(engine.rootObjects().first());
    ASSERT_TRUE(window);

    ASSERT_TRUE(QTest::qWaitFor([&] { return app.iScreenWidth > 0; }));
    EXPECT_EQ(app.iScreenWidth, 480);
    EXPECT_EQ(app.iScreenHeight, 800);
    ASSERT_TRUE(QTest::qWaitFor([&] { return qobject_cast<LoginCB *>(app.viewStack()->activeView()) != nullptr; }));
    QPointer<QQuickItem> firstLogin = app.viewStack()->activeView();

    app.displayPopup(QStringLiteral("Welcome"), AlertsCB::ALERTYPE_INFO);
    app.displayIndicator(QStringLiteral("Please wait..."));
    ASSERT_EQ(app.openPopupCount(), 2);
    EXPECT_EQ(app.lastAlert()->metaObject()->superClass(), &AlertsCB::staticMetaObject)
        << "the QML form, not the bare logic";

    app.viewStack()->pushView(QStringLiteral("RegisterSetting"));
    app.redirectToLoginPage();
    EXPECT_EQ(app.viewStack()->viewNames(), QStringList({"Login"}));
    ASSERT_TRUE(QTest::qWaitFor([&] {
        return firstLogin.isNull() && qobject_cast<LoginCB *>(app.viewStack()->activeView()) != nullptr;
    })) << "a view that comes back is created anew";
    app.closeAllOpenPopup();
    EXPECT_EQ(app.openPopupCount(), 0);
    window->close();
}

// The program's start: the first view's and the window's files compile on the loader thread while
// the text faces are made here; the window then loads and shows the first view as before.
TEST_F(ShellTest, TheWindowShowsTheFirstViewWhenItsFilesWereCompiledAheadOfIt)
{
    services.pEdition = EditionTable::currentEdition();
    TavixMobile app(services);
    QQmlApplicationEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/"));
    StartupPreload::loadWindow(engine, QUrl(QStringLiteral("qrc:/Tavix/Main.qml")), QmlForms::locate(app.firstViewName()));
    ASSERT_EQ(engine.rootObjects().size(), 1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return qobject_cast<LoginCB *>(app.viewStack()->activeView()) != nullptr; }));
    qobject_cast<QQuickWindow *>(engine.rootObjects().first())->close();
}

TEST(StartupPreloadFaces, TheKitFacesAreEachSizeOfTheKitRegularAndBoldOnce)
{
    for (const int iDensity : {120, 160, 320}) {
        SCOPED_TRACE(iDensity);
        const Theme theme(iDensity);
        const QList<QFont> faces = StartupPreload::kitTextFaces(theme);
        QSet<std::pair<int, bool>> seen;
        for (const QFont &face : faces)
            seen.insert({face.pixelSize(), face.bold()});
        EXPECT_EQ(qsizetype(seen.size()), faces.size()) << "no face twice";
        for (int iSize = 11; iSize <= 17; ++iSize) {
            EXPECT_TRUE(seen.contains({theme.dp(iSize), false})) << iSize;
            EXPECT_TRUE(seen.contains({theme.dp(iSize), true})) << iSize;
        }
    }
}
