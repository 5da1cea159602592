#pragma once

#include <QQuickItem>
#include <QTimeZone>

#include "app/ShellFixture.h"
#include "bl/user/User.h"
#include "common/Clock.h"
#include "support/LoginReplyFixture.h"
#include "support/RecordingSessionLink.h"
#include "support/SessionFixture.h"
#include "ui/components/AlertsCB.h"
#include "ui/components/ProgessIndicatorCB.h"

namespace standin {

// A screen's surroundings without a window: the application object with its popups (message
// popups are the C++ forms), a fixed clock, fresh stores and a recording session link.
class ScreenTest : public shell_fixture::ShellTest
{
protected:
    ScreenTest()
    {
        Clock::setTimeZone(QTimeZone::utc());
        Clock::setNow(QDateTime(QDate(2014, 3, 5), QTime(9, 7, 3), QTimeZone::utc()));
        resetLoginGlobals();
        Constants::C_S_WEBSERVER_URL = QStringLiteral("http://127.0.0.1:9/AJAX/AJAXDataFetcherTavix.aspx");
        app.setTimerSource(clock);
        app.iScreenWidth = 360;
        app.iScreenHeight = 600;
    }
    ~ScreenTest() override
    {
        link.oMessageManager.reset();
        link.oUser.reset();
    }

    // A logged-on user of the link, as the login reply of the fixture leaves it.
    User &loggedIn()
    {
        new User(QStringLiteral("U1"), QStringLiteral("secret"), QString(), QStringLiteral("G1"), QString(),
                 Constants::C_V_MODE_STREAMING, Constants::C_S_LOGIN_HALVO_MOBILE_STREAMING, true, link);
        link.oUser->processLoginResponse(LoginReplyFixture().text());
        link.sent.clear();
        link.events.clear();
        return *link.oUser;
    }

    // The message of the newest open message popup, or "(none)".
    QString shownMessage() const
    {
        AlertsCB *alert = app.lastAlert();
        return alert && alert->isOpen() ? alert->message() : QStringLiteral("(none)");
    }
    void pressOk()
    {
        if (AlertsCB *alert = app.lastAlert())
            alert->okClicked();
        releaseClosedPopups();
    }
    bool busyShown() const { return app.currentIndicator() && app.currentIndicator()->isOpen(); }

    RecordingSessionLink link;
    TavixCB app{services};
};

} // namespace standin
