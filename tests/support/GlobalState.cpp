#include "support/GlobalState.h"

#include "common/Clock.h"
#include "common/Constants.h"
#include "ui/components/Customization.h"
#include "ui/components/DPITestClass.h"

namespace standin {

GlobalState::GlobalState()
    : broker(BrokerSettings::fromGlobals()), sWebServerUrl(Constants::C_S_WEBSERVER_URL),
      bEncryptionOn(Constants::IS_ENCRYPTION_ON), bInitialRequest(Constants::IS_INITIAL_REQ),
      bCompression(Constants::bCompression), bEncryption(Constants::bEncryption),
      iKeepAliveTimer(Constants::KeepAliveTimer), iUserNoticeCount(Constants::C_V_USER_NOTICE_COUNT),
      sAcceptCaption(Constants::C_S_ACCEPT_BUTTON_CAPTION), sRejectCaption(Constants::C_S_REJECT_BUTTON_CAPTION),
      fixedNow(Clock::fixedNow()), fixedZone(Clock::fixedZone()), look(Customization::writtenLook())
{
}

GlobalState::~GlobalState()
{
    // The session reset first: it also sets some of the values kept here, which then win.
    Constants::resetSessionGlobals();
    broker.applyToGlobals();
    Constants::C_S_WEBSERVER_URL = sWebServerUrl;
    Constants::IS_ENCRYPTION_ON = bEncryptionOn;
    Constants::IS_INITIAL_REQ = bInitialRequest;
    Constants::bCompression = bCompression;
    Constants::bEncryption = bEncryption;
    Constants::KeepAliveTimer = iKeepAliveTimer;
    Constants::C_V_USER_NOTICE_COUNT = iUserNoticeCount;
    Constants::C_S_ACCEPT_BUTTON_CAPTION = sAcceptCaption;
    Constants::C_S_REJECT_BUTTON_CAPTION = sRejectCaption;
    Clock::reset();
    if (fixedNow)
        Clock::setNow(*fixedNow);
    if (fixedZone)
        Clock::setTimeZone(*fixedZone);
    DPITestClass::resetOverrides();
    if (Customization::writtenLook() != look)
        Customization::writeTheme(look);
}

} // namespace standin
