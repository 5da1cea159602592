/*
 * Checks that a global in Constants and its property on the QML singleton ConstantsNotifier stay
 * one value: an assignment in C++ updates QML bindings, and a write from QML reaches the C++
 * global. Each test builds a small QML object in its own engine through createQml().
 */
#include <QQmlEngine>
#include <QSignalSpy>
#include <memory>
#include <gtest/gtest.h>

#include "common/Constants.h"
#include "support/QmlHarness.h"

// The bindable globals as QML sees them, through the Tavix module.
namespace {

TEST(BindableGlobal, QmlBindingFollowsTheGlobal)
{
    QQmlEngine engine;
    std::unique_ptr<QObject> object =
        standin::createQml(engine,
                           "import QtQuick\n"
                           "import Tavix\n"
                           "QtObject {\n"
                           "    property string title: ConstantsNotifier.C_S_PRODUCT_NAME + \" login\"\n"
                           "    property bool termsShown: ConstantsNotifier.TERMS_AND_CONDITION_CHECK\n"
                           "}\n",
                           {}, QUrl(QStringLiteral("qrc:/Tavix/BindableGlobalTest.qml")));
    ASSERT_TRUE(object);

    // Assigned only after the object exists, so the bindings have to follow. No event loop runs
    // before the checks, which means they must update during the assignment itself.
    Constants::C_S_PRODUCT_NAME = QStringLiteral("Alpha");
    Constants::TERMS_AND_CONDITION_CHECK = false;
    EXPECT_EQ(object->property("title").toString(), QStringLiteral("Alpha login"));
    EXPECT_FALSE(object->property("termsShown").toBool());

    Constants::C_S_PRODUCT_NAME = QStringLiteral("Beta");
    Constants::TERMS_AND_CONDITION_CHECK = true;
    EXPECT_EQ(object->property("title").toString(), QStringLiteral("Beta login"));
    EXPECT_TRUE(object->property("termsShown").toBool());
}

TEST(BindableGlobal, QmlWritesGoThroughTheGlobal)
{
    // Starting from 0 makes the later 72 a real change, whatever value was there before.
    Constants::isFirstHeight = 0;
    QQmlEngine engine;
    std::unique_ptr<QObject> object =
        standin::createQml(engine,
                           "import QtQuick\n"
                           "import Tavix\n"
                           "QtObject { function grow() { ConstantsNotifier.isFirstHeight = 72 } }\n",
                           {}, QUrl(QStringLiteral("qrc:/Tavix/BindableGlobalWriteTest.qml")));
    ASSERT_TRUE(object);
    // Created after the reset to 0, so the single expected signal can only come from grow().
    QSignalSpy all(ConstantsNotifier::instance(), &ConstantsNotifier::propertyChange);

    QMetaObject::invokeMethod(object.get(), "grow");

    EXPECT_EQ(Constants::isFirstHeight, 72);
    EXPECT_EQ(all.count(), 1);
}

} // namespace
