/*
 * Loads the real QML window offscreen or on screen alike and follows the first view, the popups
 * and the return to login, then checks the preloading used at program start. Views and sizes
 * arrive through the event loop, so the window tests wait on a condition instead of reading a
 * value straight after the call. The preload tests cover the list of text faces made ahead and the
 * wait that fills compile time with small jobs. The files for that wait are written to a temporary
 * folder, one valid and one broken.
 */
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QFile>
#include <QQmlComponent>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include "ShellFixture.h"
#include "app/StartupPreload.h"
#include "skins/Theme.h"
#include "ui/components/QmlForms.h"
#include "ui/components/PopupManager.h"
#include "ui/components/StyleSheet.h"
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
    // load() returns nothing; an empty root list is how a failed load shows.
    ASSERT_EQ(engine.rootObjects().size(), 1);
    auto *window = qobject_cast<QQuickWindow *>(engine.rootObjects().first());
    ASSERT_TRUE(window);

    ASSERT_TRUE(QTest::qWaitFor([&] { return app.iScreenWidth > 0; }));
    EXPECT_EQ(app.iScreenWidth, 480);
    EXPECT_EQ(app.iScreenHeight, 800);
    ASSERT_TRUE(QTest::qWaitFor([&] { return qobject_cast<LoginCB *>(app.viewStack()->activeView()) != nullptr; }));
    // A QPointer turns null when its item is destroyed, which lets the wait further down see that
    // the old login view is gone.
    QPointer<QQuickItem> firstLogin = app.viewStack()->activeView();

    app.displayPopup(QStringLiteral("Welcome"), AlertsCB::ALERTYPE_INFO);
    app.displayIndicator(QStringLiteral("Please wait..."));
    ASSERT_EQ(app.openPopupCount(), 2);
    // An object declared in QML with members of its own has a generated meta-object whose parent
    // is that of the C++ class. A bare AlertsCB would report AlertsCB itself, and its parent would
    // be something else.
    EXPECT_EQ(app.lastAlert()->metaObject()->superClass(), &AlertsCB::staticMetaObject)
        << "the QML form, not the bare logic";

    app.viewStack()->pushView(QStringLiteral("RegisterSetting"));
    app.redirectToLoginPage();
    EXPECT_EQ(app.viewStack()->viewNames(), QStringList({"Login"}));
    // The list of names is right at once, but the items change later. Both conditions are needed:
    // the old view destroyed and a new login view active.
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
    // Takes the place of engine.load() and is also given the form of the first view, so that both
    // files can be compiled ahead.
    StartupPreload::loadWindow(engine, QUrl(QStringLiteral("qrc:/Tavix/Main.qml")), QmlForms::locate(app.firstViewName()));
    ASSERT_EQ(engine.rootObjects().size(), 1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return qobject_cast<LoginCB *>(app.viewStack()->activeView()) != nullptr; }));
    qobject_cast<QQuickWindow *>(engine.rootObjects().first())->close();
}

TEST(StartupPreloadFaces, TheFacesAreEachKitSizeRegularAndBoldAndEachHeadingOnce)
{
    for (const int iDensity : {120, 160, 320}) {
        SCOPED_TRACE(iDensity);
        const Theme theme(iDensity);
        const QList<QFont> faces = StartupPreload::startupTextFaces(theme);
        ASSERT_FALSE(faces.isEmpty());
        // The last face is checked by family alone and is left out of the size and weight pairs
        // below.
        EXPECT_EQ(faces.constLast().family(), StyleSheet::family());
        QSet<std::pair<int, bool>> seen;
        for (const QFont &face : faces.first(faces.size() - 1))
            seen.insert({face.pixelSize(), face.bold()});
        // A set drops repeats, so a repeated face would make it smaller than the list. Sizes are
        // compared in pixels after scaling, so two sizes that round to the same pixel size may
        // appear just once.
        EXPECT_EQ(qsizetype(seen.size()), faces.size() - 1) << "no face twice";
        for (int iSize = 11; iSize <= 17; ++iSize) {
            EXPECT_TRUE(seen.contains({theme.dp(iSize), false})) << iSize;
            EXPECT_TRUE(seen.contains({theme.dp(iSize), true})) << iSize;
        }
        // Headings are required in bold only, unlike the sizes from 11 to 17.
        for (const int iHeading : {19, 22, 28})
            EXPECT_TRUE(seen.contains({theme.dp(iHeading), true})) << iHeading;
    }
}

// The wait for the compiles: jobs run only while a file is still compiling, the rest are dropped,
// and a file that fails ends the wait as one that compiles does.
TEST(StartupPreloadWait, TheJobsRunWhileTheFilesCompileAndTheRestAreDropped)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const auto write = [&folder](const QString &sName, const QByteArray &text) {
        // The file is closed when this local goes out of scope, so its text is on disk before an
        // engine reads it.
        QFile file(folder.filePath(sName));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
        return QUrl::fromLocalFile(file.fileName());
    };
    const QUrl good =
        write(QStringLiteral("Good.qml"), "import QtQuick\nimport QtQuick.Controls.Basic\nItem { Button {} }\n");
    // "width:" without a value is a syntax error, so this file can never compile.
    const QUrl bad = write(QStringLiteral("Bad.qml"), "import QtQuick\nItem { width: }\n");
    for (const QUrl &file : {good, bad}) {
        SCOPED_TRACE(file.fileName().toStdString());
        // A new engine per file keeps the two compiles apart.
        QQmlEngine engine;
        const StartupPreload preload(engine, {file});
        ASSERT_TRUE(preload.isCompiling()) << "the compile goes on on the loader thread";
        // Far more jobs than a compile should leave time for: reaching this number would mean that
        // the wait ran the whole list instead of dropping the rest.
        constexpr int kJobs = 1'000'000;
        int iRan = 0;
        bool bRanAfterTheCompile = false;
        // The list holds copies of one function, and they all capture by reference, so they share
        // the counter and the flag. Once a job has run after the compile, the flag stays true.
        QList<std::function<void()>> jobs(kJobs, [&] {
            ++iRan;
            bRanAfterTheCompile = bRanAfterTheCompile || !preload.isCompiling();
        });
        preload.waitForCompiles(jobs);
        EXPECT_FALSE(preload.isCompiling());
        EXPECT_FALSE(bRanAfterTheCompile);
        EXPECT_LT(iRan, kJobs);
        // The broken file may fail before a single job gets its turn, so no minimum is asked of
        // it.
        if (file == good) {
            EXPECT_GT(iRan, 0) << "the controls' import leaves the loop idle turns";
        }
        // The compile has ended, so the component knows its result without another wait: an error
        // for the bad file and none for the good one.
        QQmlComponent component(&engine, file);
        EXPECT_EQ(component.isError(), file == bad) << component.errorString().toStdString();
    }
}
