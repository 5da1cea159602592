#include <QDir>
#include <QApplication>
#include <QSettings>
#include <QStandardPaths>
#include <QtPlugin>
#include <gtest/gtest.h>

#include "common/ConfigSettings.h"
#include "support/GlobalState.h"
#include "support/LogWatch.h"

namespace {

// Tests never touch the user's own folders, and a reachability monitor that a test starts by
// accident probes a closed loopback port, never a public address.
void isolateFromTheMachine()
{
    QStandardPaths::setTestModeEnabled(true);
    const QString configDir = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
    QDir().mkpath(configDir);
    QSettings config(QDir(configDir).filePath(QStringLiteral("config.ini")), QSettings::IniFormat);
    config.setValue(QStringLiteral("C_V_HTTP_MONITOR_URL"), QStringLiteral("http://127.0.0.1:9/"));
}

} // namespace

// Tests run inside the product's kind of application (a widgets one: chart views need it) so that
// network, timer and QML code behave as in the product.
int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Tavix"));
    QApplication::setApplicationName(QStringLiteral("TavixTests"));
    isolateFromTheMachine();
    // From here on a warning fails the test that caused it.
    standin::installLogWatch();
    ::testing::InitGoogleTest(&argc, argv);
    // Each test and each test suite leaves the process-wide values as it found them.
    ::testing::UnitTest::GetInstance()->listeners().Append(new standin::GlobalState);
    const int result = RUN_ALL_TESTS();
    // What the product's event loop does on leaving: run the deletions that are still queued
    // (a deletion may queue the next one), so they are not reported as leaks.
    for (int round = 0; round < 4; ++round) {
        QCoreApplication::sendPostedEvents(&app, QEvent::MetaCall);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    return result;
}
