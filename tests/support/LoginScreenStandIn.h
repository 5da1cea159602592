#pragma once

#include <exception>

#include "app/ApplicationSessionLink.h"
#include "bl/user/User.h"
#include "common/Constants.h"
#include "common/DataManager.h"
#include "common/ResponseListener.h"
#include "common/Utilities.h"

namespace standin {

// What the login screen does with the login and socket-login replies: parse the login reply while
// the user is not logged on, then route socket-login replies by the user's two socket flags; a
// socket failure (-103) continues in Lite mode.
class LoginScreenStandIn : public ResponseListener
{
public:
    LoginScreenStandIn()
    {
        for (const char *code : {"102", "-102", "-103"})
            DataManager::subscribe(this, QLatin1StringView(code));
    }
    void processMessage(const QString &sMessage) override
    {
        const QString sCode = Utilities::FindValueInString(sMessage, Constants::C_V_TAG_MSGCODE);
        User *user = ApplicationSessionLink::instance().currentUser();
        if (sCode == QLatin1StringView("-103")) {
            ++iSocketFailures;
            if (user)
                user->setLoginMode(Constants::C_V_MODE_LITE);
            return;
        }
        if (sCode == QLatin1StringView("-102")) {
            ++iNoNetwork;
            return;
        }
        if (!user)
            return;
        if (!user->isLogonSuccess()) {
            try {
                user->processLoginResponse(sMessage);
            } catch (const std::exception &) {
                bParseFailed = true;
            }
            return;
        }
        if (!user->isIntractivePortConnect() && !user->isBroadcastPortConnect())
            user->processSocketLoginResponse(sMessage, false);
        else if (user->isIntractivePortConnect() && !user->isBroadcastPortConnect())
            user->processSocketLoginResponse(sMessage, true);
    }

    int iSocketFailures = 0;
    int iNoNetwork = 0;
    bool bParseFailed = false;
};

} // namespace standin
