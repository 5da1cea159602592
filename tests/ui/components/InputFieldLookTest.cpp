#include <QByteArray>
#include <QColor>
#include <QCoreApplication>
#include <QProcess>
#include <QProcessEnvironment>
#include <QQmlEngine>
#include <QQuickItem>
#include <QRegularExpression>
#include <QString>
#include <cstdio>
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "support/QmlHarness.h"

// The style of the standard controls is settled once per process, by the first QML that imports
// one of their modules. Which module that is depends on the order the screens' files load in, so
// the kit's input field is checked in fresh processes of this program, one per first import.
namespace {

const char kFirstImport[] = "TAVIX_FIELD_LOOK_FIRST_IMPORT";

// The field as the application's window holds it: the window carries the look's faces.
const char kWindow[] = R"(
import QtQuick
import Tavix
Window {
    palette.button: Theme.controlFace
    palette.mid: Theme.controlFaceDown
    palette.buttonText: Theme.textPrimary
    property color lookFrame: Theme.controlFaceDown
    InputField { objectName: "field"; text: "AR1042" }
}
)";

struct FieldLook
{
    std::string frame;
    std::string lookFrame;
    std::string text;
};

// In the child: load `module` before anything else, then report the field's frame and text colours.
void reportFieldLook(const QByteArray &module)
{
    QQmlEngine engine;
    const std::unique_ptr<QObject> first = standin::createQml(engine, "import QtQuick\nimport " + module + "\nItem {}\n", {},
                                                              QUrl(QStringLiteral("qrc:/test/FirstImport.qml")));
    ASSERT_TRUE(first);
    const std::unique_ptr<QObject> window = standin::createQml(engine, kWindow);
    ASSERT_TRUE(window);
    QObject *field = standin::objectNamed(window.get(), QStringLiteral("field"));
    ASSERT_TRUE(field);
    auto *background = field->property("background").value<QQuickItem *>();
    ASSERT_TRUE(background);
    auto *border = background->property("border").value<QObject *>();
    ASSERT_TRUE(border);
    std::printf("field-look frame=%s look=%s text=%s\n", qPrintable(border->property("color").value<QColor>().name()),
                qPrintable(window->property("lookFrame").value<QColor>().name()),
                qPrintable(field->property("color").value<QColor>().name()));
    std::fflush(stdout);
}

// In the parent: run this test again in a fresh process whose first import is `module`.
FieldLook fieldLookAfter(const QString &module, const QString &test)
{
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QString::fromLatin1(kFirstImport), module);
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--gtest_filter=") + test});
    const bool finished = child.waitForFinished(90000);
    const QString output = QString::fromUtf8(child.readAll());
    EXPECT_TRUE(finished && child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0)
        << "first import " << module.toStdString() << ":\n"
        << output.toStdString();
    static const QRegularExpression line(QStringLiteral("field-look frame=(\\S+) look=(\\S+) text=(\\S+)"));
    const QRegularExpressionMatch match = line.match(output);
    EXPECT_TRUE(match.hasMatch()) << output.toStdString();
    return {match.captured(1).toStdString(), match.captured(2).toStdString(), match.captured(3).toStdString()};
}

} // namespace

TEST(InputFieldLook, FrameAndTextFollowTheLookWhicheverControlsModuleLoadsFirst)
{
    const QByteArray module = qgetenv(kFirstImport);
    if (!module.isEmpty()) {
        reportFieldLook(module);
        return;
    }
    const ::testing::TestInfo *info = ::testing::UnitTest::GetInstance()->current_test_info();
    const QString test = QString::fromUtf8(info->test_suite_name()) + QLatin1Char('.') + QString::fromUtf8(info->name());

    // The screens' files import the controls' module in both forms: a process may meet either first.
    const FieldLook controlsFirst = fieldLookAfter(QStringLiteral("QtQuick.Controls"), test);
    const FieldLook basicFirst = fieldLookAfter(QStringLiteral("QtQuick.Controls.Basic"), test);
    for (const FieldLook &look : {controlsFirst, basicFirst}) {
        ASSERT_FALSE(look.lookFrame.empty());
        EXPECT_EQ(look.frame, look.lookFrame) << "the frame takes the window's look, not the style's own grey";
    }
    EXPECT_EQ(controlsFirst.text, basicFirst.text);
    EXPECT_EQ(controlsFirst.text, "#353637");
}
