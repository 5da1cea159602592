#pragma once

#include <QDateTime>
#include <QTimeZone>
#include <gtest/gtest.h>

#include <memory>

#include "bl/user/User.h"
#include "common/Clock.h"
#include "common/Constants.h"
#include "common/DataManager.h"
#include "support/LoginReplyFixture.h"
#include "support/RecordingSessionLink.h"
#include "support/StoreDirectory.h"

namespace standin {

// Puts back at their start values the globals that a login reply writes, including those that the
// session end leaves alone.
inline void resetLoginGlobals()
{
    using C = Constants;
    ConfigGlobals::resetSessionGlobals();
    C::C_S_ACCEPT_BUTTON_CAPTION = QStringLiteral("Accept");
    C::C_S_REJECT_BUTTON_CAPTION = QStringLiteral("Reject");
    C::bIS_NIFTY = C::bIS_SENSEX = C::bIS_MCX_COMDEX = C::bIS_NCDEX_AGRI = false;
    C::bIS_MCXSX10 = C::bIS_FSX40 = C::bIS_ADX = C::bIS_DFM = false;
    C::C_V_MCXSX_EQ_DQPERC = 10;
    C::C_V_MCXSX_FAO_DQPERC = 0;
    C::C_V_BSECDSDQ_ALLOWED = 0;
    C::C_V_ADXQTY_FORDQ = C::C_V_ADX_MAXDQ = C::C_V_ADX_MINDQ = 0;
    C::VERSION_IS_SP16B = false;
    C::ZURODOZUDA_NOS_OF_INDEX_DISPLAY = 8;
    C::iServerTimeDifference = std::numeric_limits<double>::quiet_NaN();
    C::DISABLE_ADMIN_MSG_POPUP = QStringLiteral("Off");
    C::bEncryption = false;
    C::BCAST_REQ_2BSENT_EXPLICITLY = false;
    C::C_S_DEVICE_TYPE = QStringLiteral("M");
    C::C_V_NEWS_ALLOWED_MOBILE = false;
    C::C_S_PRODUCTTYPE_MARGIN_TEXT = QStringLiteral("MARGIN");
    C::C_S_PRODUCTTYPE_DELIVERY_TEXT = QStringLiteral("DELIVERY");
    C::C_S_PRODUCTTYPE_MTF_TEXT = QStringLiteral("MTF");
}

// A fixed clock (5 March 2014, 09:07:03 UTC), fresh local stores, the login globals at their start
// values and a recording application link.
class SessionFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Clock::setTimeZone(QTimeZone::utc());
        Clock::setNow(QDateTime(QDate(2014, 3, 5), QTime(9, 7, 3), QTimeZone::utc()));
        resetLoginGlobals();
        Constants::C_S_WEBSERVER_URL = QStringLiteral("http://127.0.0.1:9/AJAX/AJAXDataFetcherTavix.aspx");
    }
    void TearDown() override
    {
        link.oMessageManager.reset();
        link.oUser.reset();
        DataManager::Clear();
    }

    // A login attempt as the login screen makes it; the link owns the user.
    User &login(int iMode = Constants::C_V_MODE_STREAMING, const QString &sPassword = QStringLiteral("p|w="))
    {
        new User(QStringLiteral("U1"), sPassword, QString(), QStringLiteral("G1"), QString(), iMode,
                 Constants::C_S_LOGIN_HALVO_MOBILE_STREAMING, true, link);
        return *link.oUser;
    }
    // A login whose reply the fixture gives; the requests of the login itself are forgotten.
    User &loggedIn(const LoginReplyFixture &reply = LoginReplyFixture(), int iMode = Constants::C_V_MODE_STREAMING)
    {
        User &user = login(iMode);
        user.processLoginResponse(reply.text());
        link.sent.clear();
        return user;
    }

    StoreDirectory stores;
    RecordingSessionLink link;
};

} // namespace standin
