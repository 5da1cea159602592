#pragma once

#include <QString>

#include "common/Bindable.h"

// The captions and messages a broker may phrase in its own way. Each holds its built-in wording
// until the edition, the stored or the downloaded broker settings replace it; the session end
// leaves them alone.
// Its text and list members are defined in FixedTexts.cpp (see common/InitFirst.h).
struct FixedTexts
{
    // --- Login captions ---
    static Bindable<QString> C_S_LITE_MODE_CAPTION;
    static Bindable<QString> C_S_STREAM_MODE_CAPTION;
    static Bindable<QString> TERMS_AND_CONDITION_TEXT;
    // No setting replaces this caption; it is bindable only so that screens bind to it like the rest.
    static Bindable<QString> SHOW_PASSWORD_POLICY_TEXT;
    static QString C_S_InitAppStatusMsg;

    // --- Second-factor forms ---
    static Bindable<QString> C_S_CIPHER_LABEL_VALUE;
    static Bindable<QString> C_S_CIPHER_TEXT_FIELD_LABEL;
    static Bindable<QString> C_S_CIPHER_GENERATE_CIPHER_CAPTION;
    static Bindable<QString> C_S_CIPHER_BUTTON_CAPTION;
    static Bindable<QString> C_S_CIPHER_REGENERATE_TIP;
    static Bindable<QString> C_S_CIPHER_BLANK_ERROR_MSG;
    static Bindable<QString> C_S_PTN_SYNC_TEXT_FIELD_LABEL;
    static Bindable<QString> C_S_PTN_INVLAID_PWDTOKENSYNC;

    // --- Connection, session and server messages ---
    static QString C_S_LOGIN_FAILED;
    static QString MsgSessionExpired;
    static QString MsgSessionExpOtherLogin;
    static QString MsgFailedAtServer;
    static QString MsgServerNotFound;
    static QString MsgIndexRequestFailed;
    static QString MsgReEstServerConnection;
    static QString MsgFailToSendOrderReq;
    static QString C_S_NO_NW_CONNECTIVITY_MSG_WITH_ATTEMPTS;
    static QString C_S_NO_NW_CONNECTIVITY_MSG_WITHOUT_ATTEMPTS;
    static QString C_S_MSGCODES_BTNRETRY_CAPTION;
    static QString C_S_MSGCODES_BTNCLOSE_CAPTION;

private:
    // Joins the GlobalRegistry with every text above that is not bindable; the bindable ones
    // join by themselves.
    static bool joinGlobalRegistry();
    static const bool bJoinedGlobalRegistry;
};
