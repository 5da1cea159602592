#include "common/ConfigGlobals.h"

#include "common/ConfigSettings.h"
#include "common/Constants.h"

namespace {

// The wording of the edition that speaks to its users about their own connection first.
void applyOwnMessageWording()
{
    Constants::MsgIndexRequestFailed = QStringLiteral(
        "Unable to fetch index information. Please check your Wi-Fi or mobile data connection and try again.");
    Constants::MsgFailedAtServer = QStringLiteral(
        "Unable to process your request. Please check your Wi-Fi or mobile data connection and try again.");
    Constants::C_S_LOGIN_FAILED = QStringLiteral(
        "Unable to login. Please check your Wi-Fi or mobile data connection and try again.");
    Constants::MsgSessionExpired = QStringLiteral(
        "Your session has ended. Please check your Wi-Fi or mobile data connection and login again.");
    Constants::MsgSessionExpOtherLogin = QStringLiteral(
        "Your session has ended because you logged in on another device. Please login again.");
    Constants::MsgServerNotFound = QStringLiteral(
        "Unable to reach the server. Please check your Wi-Fi or mobile data connection and try again.");
    Constants::MsgReEstServerConnection = QStringLiteral(
        "Reconnecting to the server. Please check your Wi-Fi or mobile data connection and try again.");
    Constants::MsgFailToSendOrderReq = QStringLiteral(
        "Unable to send your order. Please check your Wi-Fi or mobile data connection and try again.");
}

} // namespace

void ConfigGlobals::initialise()
{
    // Secrets are not built in for good: a deployment sets its own in config.ini.
    C_S_DEFAULT_PASSWORD = ConfigSettings::value(QStringLiteral("C_S_DEFAULT_PASSWORD"), QStringLiteral("qmzrev4"));
    STR_ENCRYPT_KEY = ConfigSettings::value(QStringLiteral("STR_ENCRYPT_KEY"), QStringLiteral("9130829146093815"));

    const EditionDetails *edition = EditionTable::currentEdition();
    if (edition && edition->bOwnMessageWording)
        applyOwnMessageWording();
}

void ConfigGlobals::resetSessionGlobals()
{
    VAL_MARKETWATCH_ALLORPAGEWISE = 0;
    VAL_ORDERBOOK_FILTER = 1;
    bOPTCURAllowed = false;
    bFUTINTAllowed = false;
    bNSE_OrderAllowed = false;
    strManagerVersion = C_S_MANAGER_VER_10000;
    C_V_Stop_Broadcast = 3;
    bStopBroadcast = false;
    bStopBroadcastNever = false;
    bAutoRefresh = false;
    C_V_AUTO_REFRESH_TIME = 0;
    bORDER_VIA_SOCKET_FOR_TAVIX = false;
    bShowChangePTN = false;
    iAdminSquareOffAllowed = 1;
    C_S_DEFAULT_EQUITY_PRODUCT_TYPE.clear();
    C_S_DEFAULT_DERIVATIVE_PRODUCT_TYPE.clear();
    isIntialOrdDN = true;
    C_S_NSEL_AUCTION = QStringLiteral("OFF");
    C_S_MCX_AUCTION = QStringLiteral("OFF");
    C_V_BSEDQ_ALLOWED = 0;
    C_V_DGCXDQ_ALLOWED = 0;
    C_V_BFXDQ_ALLOWED = 0;
    C_V_ADMIN_ALERT_MESSAGE_TIMEOUT = 3000;
    C_V_INDEXSUBSCRIPTION_MODE = 0;
    C_S_NSX_CDS = QStringLiteral("OFF");
    STOPLOSS_ENHANCEMENT_ALLOWED = false;
    NSECALLAUCTION2_ALLOWED = false;
    C_V_ALERTS_ALLOWED = false;
    C_V_USER_NOTICE_COUNT = 0;
    // Empty, not the built-in "Accept"/"Reject": the next login reply brings the captions again.
    C_S_ACCEPT_BUTTON_CAPTION = QString();
    C_S_REJECT_BUTTON_CAPTION = QString();
    // Back on even when the broker settings had switched the retry counting off.
    IS_NO_OF_ATTEMPTS_ENABLE = true;
    isFirstHeight = 0;
}
