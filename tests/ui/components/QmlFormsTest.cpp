/*
 * Resolves bare form names to their full qrc URLs, whichever folder of the module holds the file,
 * and expects an empty URL for an unknown or empty name.
 */
#include <gtest/gtest.h>

#include "ui/components/QmlForms.h"

TEST(QmlForms, LocateFindsAFileOfTheModuleInAnyFolder)
{
    const std::pair<const char *, const char *> cases[] = {
        {"Alerts", "qrc:/Tavix/ui/components/Alerts.qml"},
        {"Login", "qrc:/Tavix/ui/login/Login.qml"},
        {"RegisterSetting", "qrc:/Tavix/ui/setting/RegisterSetting.qml"},
        {"Main", "qrc:/Tavix/Main.qml"},
        {"MwMenu", "qrc:/Tavix/skins/MwMenu.qml"},
        {"NoSuchForm", ""},
        {"", ""},
    };
    for (const auto &[name, url] : cases)
        EXPECT_EQ(QmlForms::locate(QString::fromLatin1(name)).toString(), QString::fromLatin1(url)) << name;
}
