/*
 * Checks which news marker a newly built MWRObject reports as the logon state and the global news
 * settings change. A new object is built for each expectation, so that it meets the settings as
 * they are at that moment.
 */
#include <gtest/gtest.h>

#include "app/TavixCB.h"
#include "bl/trading/MWRObject.h"
#include "bl/user/User.h"
#include "common/Constants.h"
#include "support/OfflineServices.h"
#include "support/SessionFixture.h"
#include "support/StoreDirectory.h"
#include "support/TestHelpers.h"

namespace {

// A Lite session of the application whose login reply names news vendors and categories.
class RowNewsMarker : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The settings are static and outlive a test, so they are reset before this one relies on
        // them.
        standin::resetLoginGlobals();
        Constants::C_S_WEBSERVER_URL = QStringLiteral("http://127.0.0.1:%1/").arg(standin::closedPort());
    }
    void TearDown() override { app.ClearData(); }

    // Declared before the application, so the directory exists before it is constructed and goes
    // only after it.
    standin::StoreDirectory stores;
    TavixCB app{standin::offlineServices()};
};

} // namespace

TEST_F(RowNewsMarker, StartsFromTheUsersNewsPermission)
{
    EXPECT_EQ(MWRObject().sNewsCondition(), QString()) << "nobody logged on";
    User *user = new User(QStringLiteral("U1"), QStringLiteral("secret"), QString(), QStringLiteral("G1"), QString(),
                          Constants::C_V_MODE_LITE, Constants::C_S_LOGIN_HALVO_MOBILE_REFRESH, true);
    user->processLoginResponse(standin::LoginReplyFixture().text());
    ASSERT_TRUE(user->isLogonSuccess());

    // Set after the login reply has been processed, so the values under test are these and not
    // something the reply brought along.
    Constants::C_V_NEWS_ALLOWED_MOBILE = false;
    EXPECT_EQ(MWRObject().sNewsCondition(), QString());
    Constants::C_V_NEWS_ALLOWED_MOBILE = true;
    EXPECT_EQ(MWRObject().sNewsCondition(), QStringLiteral("WHITE"));
    Constants::C_V_NEWS_DEFAULT_INDICATOR_COLOUR = QStringLiteral("GREEN");
    EXPECT_EQ(MWRObject().sNewsCondition(), QStringLiteral("GREEN"));
}
