#include "common/FixedTexts.h"

#include "common/GlobalRegistry.h"

bool FixedTexts::joinGlobalRegistry()
{
    return TAVIX_JOIN(C_S_InitAppStatusMsg, C_S_LOGIN_FAILED, MsgSessionExpired, MsgSessionExpOtherLogin, MsgFailedAtServer,
                      MsgServerNotFound, MsgIndexRequestFailed, MsgReEstServerConnection, MsgFailToSendOrderReq,
                      C_S_NO_NW_CONNECTIVITY_MSG_WITH_ATTEMPTS, C_S_NO_NW_CONNECTIVITY_MSG_WITHOUT_ATTEMPTS,
                      C_S_MSGCODES_BTNRETRY_CAPTION, C_S_MSGCODES_BTNCLOSE_CAPTION);
}
