/*
 * Runs Constants::initialise against a temporary settings folder and checks which values come from
 * the config file and which stay built in. SetUp names the folder in an environment variable, so
 * writeConfig and initialise have to come after it. Constants keeps its values between tests, so
 * each test calls initialise before it compares.
 */
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "common/ConfigSettings.h"
#include "common/Constants.h"

namespace {

// Points the deployment settings at an empty folder for the test.
class Initialise : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        qputenv("TAVIX_CONFIG_DIR", m_dir.path().toUtf8());
    }

    void TearDown() override { qunsetenv("TAVIX_CONFIG_DIR"); }

    void writeConfig(const QByteArray &contents)
    {
        // The path comes from ConfigSettings itself, so the file lands where the settings are
        // looked up.
        QFile file(ConfigSettings::filePath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(contents);
    }

    QTemporaryDir m_dir;
};

TEST_F(Initialise, SecretsKeepTheirBuiltInDefaultsWithoutAConfigFile)
{
    // Wrong values first, to prove that initialise writes the defaults back and does not just
    // leave them alone.
    Constants::C_S_DEFAULT_PASSWORD = QStringLiteral("stale");
    Constants::STR_ENCRYPT_KEY = QStringLiteral("stale");

    Constants::initialise();

    EXPECT_EQ(Constants::C_S_DEFAULT_PASSWORD, QStringLiteral("qmzrev4"));
    EXPECT_EQ(Constants::STR_ENCRYPT_KEY, QStringLiteral("9130829146093815"));
}

TEST_F(Initialise, ConfigFileReplacesTheSecrets)
{
    writeConfig("[General]\nC_S_DEFAULT_PASSWORD=deploy7\nSTR_ENCRYPT_KEY=1234567890123456\n");

    Constants::initialise();

    EXPECT_EQ(Constants::C_S_DEFAULT_PASSWORD, QStringLiteral("deploy7"));
    EXPECT_EQ(Constants::STR_ENCRYPT_KEY, QStringLiteral("1234567890123456"));
}

TEST_F(Initialise, ConfigFileMayReplaceOneSecretOnly)
{
    // The key left out must get its default, even if an earlier test loaded another value.
    writeConfig("[General]\nSTR_ENCRYPT_KEY=6543210987654321\n");

    Constants::initialise();

    EXPECT_EQ(Constants::C_S_DEFAULT_PASSWORD, QStringLiteral("qmzrev4"));
    EXPECT_EQ(Constants::STR_ENCRYPT_KEY, QStringLiteral("6543210987654321"));
}

TEST_F(Initialise, BuildEditionWithoutOwnWordingKeepsTheBuiltInMessages)
{
    const EditionDetails *edition = Constants::currentEdition();
    ASSERT_NE(edition, nullptr);
    // A precondition: with an edition that has its own wording, the comparisons below would not
    // apply.
    ASSERT_FALSE(edition->bOwnMessageWording);

    Constants::initialise();

    EXPECT_EQ(Constants::MsgSessionExpired, QStringLiteral("Your Session Expired"));
    EXPECT_EQ(Constants::MsgServerNotFound, QStringLiteral("Server Not Found."));
    EXPECT_EQ(Constants::C_S_LOGIN_FAILED,
              QStringLiteral("Failed to login. Please try after some time. If the problem persists, contact the broker."));
}

} // namespace
