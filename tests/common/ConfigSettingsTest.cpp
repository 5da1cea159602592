#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "common/ConfigSettings.h"

TEST(ConfigSettings, DefaultUnlessTheFileSetsTheKey)
{
    QTemporaryDir dir;
    qputenv("TAVIX_CONFIG_DIR", dir.path().toUtf8());
    EXPECT_EQ(ConfigSettings::value(QStringLiteral("Key"), QStringLiteral("built-in")), QStringLiteral("built-in"));

    QFile file(ConfigSettings::filePath());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("[General]\nKey=deployed\n");
    file.close();
    EXPECT_EQ(ConfigSettings::value(QStringLiteral("Key"), QStringLiteral("built-in")), QStringLiteral("deployed"));
    EXPECT_EQ(ConfigSettings::value(QStringLiteral("Other"), QStringLiteral("x")), QStringLiteral("x"));
    qunsetenv("TAVIX_CONFIG_DIR");
}
