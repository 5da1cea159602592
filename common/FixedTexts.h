#pragma once

#include <QString>

#include "common/Bindable.h"

// The captions and messages a broker may phrase in its own way. Each holds its built-in wording
// until the edition, the stored or the downloaded broker settings replace it; the session end
// leaves them alone.
struct FixedTexts
{
    // --- Login captions ---
    static inline Bindable<QString> C_S_LITE_MODE_CAPTION{"C_S_LITE_MODE_CAPTION", QStringLiteral("Lite"),
                                                          &ConstantsNotifier::C_S_LITE_MODE_CAPTIONChanged};
    static inline Bindable<QString> C_S_STREAM_MODE_CAPTION{"C_S_STREAM_MODE_CAPTION", QStringLiteral("Streaming"),
                                                            &ConstantsNotifier::C_S_STREAM_MODE_CAPTIONChanged};
    static inline Bindable<QString> TERMS_AND_CONDITION_TEXT{"TERMS_AND_CONDITION_TEXT", QString(),
                                                             &ConstantsNotifier::TERMS_AND_CONDITION_TEXTChanged};
    // No setting replaces this caption; it is bindable only so that screens bind to it like the rest.
    static inline Bindable<QString> SHOW_PASSWORD_POLICY_TEXT{"SHOW_PASSWORD_POLICY_TEXT", QStringLiteral("Show Password"),
                                                              &ConstantsNotifier::SHOW_PASSWORD_POLICY_TEXTChanged};
    static inline QString C_S_InitAppStatusMsg = QStringLiteral("Please wait application is initializing");

    // --- Second-factor forms ---
    static inline Bindable<QString> C_S_CIPHER_LABEL_VALUE{"C_S_CIPHER_LABEL_VALUE",
                                                           QStringLiteral("Please enter latest 2FA Password."),
                                                           &ConstantsNotifier::C_S_CIPHER_LABEL_VALUEChanged};
    static inline Bindable<QString> C_S_CIPHER_TEXT_FIELD_LABEL{"C_S_CIPHER_TEXT_FIELD_LABEL",
                                                                QStringLiteral("2FA Password"),
                                                                &ConstantsNotifier::C_S_CIPHER_TEXT_FIELD_LABELChanged};
    static inline Bindable<QString> C_S_CIPHER_GENERATE_CIPHER_CAPTION{
        "C_S_CIPHER_GENERATE_CIPHER_CAPTION", QStringLiteral("Regenerate"),
        &ConstantsNotifier::C_S_CIPHER_GENERATE_CIPHER_CAPTIONChanged};
    static inline Bindable<QString> C_S_CIPHER_BUTTON_CAPTION{"C_S_CIPHER_BUTTON_CAPTION", QStringLiteral("Submit"),
                                                              &ConstantsNotifier::C_S_CIPHER_BUTTON_CAPTIONChanged};
    static inline Bindable<QString> C_S_CIPHER_REGENERATE_TIP{"C_S_CIPHER_REGENERATE_TIP", QString(),
                                                              &ConstantsNotifier::C_S_CIPHER_REGENERATE_TIPChanged};
    static inline Bindable<QString> C_S_CIPHER_BLANK_ERROR_MSG{"C_S_CIPHER_BLANK_ERROR_MSG",
                                                               QStringLiteral("Please enter 2FA Password"),
                                                               &ConstantsNotifier::C_S_CIPHER_BLANK_ERROR_MSGChanged};
    static inline Bindable<QString> C_S_PTN_SYNC_TEXT_FIELD_LABEL{"C_S_PTN_SYNC_TEXT_FIELD_LABEL",
                                                                  QStringLiteral("Password/Token/Cipher"),
                                                                  &ConstantsNotifier::C_S_PTN_SYNC_TEXT_FIELD_LABELChanged};
    static inline Bindable<QString> C_S_PTN_INVLAID_PWDTOKENSYNC{
        "C_S_PTN_INVLAID_PWDTOKENSYNC", QStringLiteral("Please enter second consecutive password/token for synchronization"),
        &ConstantsNotifier::C_S_PTN_INVLAID_PWDTOKENSYNCChanged};

    // --- Connection, session and server messages ---
    static inline QString C_S_LOGIN_FAILED =
        QStringLiteral("Failed to login. Please try after some time. If the problem persists, contact the broker.");
    static inline QString MsgSessionExpired = QStringLiteral("Your Session Expired");
    static inline QString MsgSessionExpOtherLogin =
        QStringLiteral("Your Session Expired.User Connected through another terminal.");
    static inline QString MsgFailedAtServer = QStringLiteral("Failed to process request at the server");
    static inline QString MsgServerNotFound = QStringLiteral("Server Not Found.");
    static inline QString MsgIndexRequestFailed = QStringLiteral("Failed to send index info request");
    static inline QString MsgReEstServerConnection =
        QStringLiteral("Re-establishing server connection. Kindly try after sometime.");
    static inline QString MsgFailToSendOrderReq = QStringLiteral("Failed to send order request.");
    static inline QString C_S_NO_NW_CONNECTIVITY_MSG_WITH_ATTEMPTS = QStringLiteral("Connection Failed");
    static inline QString C_S_NO_NW_CONNECTIVITY_MSG_WITHOUT_ATTEMPTS =
        QStringLiteral("Unable to Connect, please try Logging in after sometime");
    static inline QString C_S_MSGCODES_BTNRETRY_CAPTION = QStringLiteral("Retry");
    static inline QString C_S_MSGCODES_BTNCLOSE_CAPTION = QStringLiteral("Close");

private:
    // Joins the GlobalRegistry with every text above that is not bindable; the bindable ones
    // join by themselves.
    static bool joinGlobalRegistry();
    static inline const bool bJoinedGlobalRegistry = joinGlobalRegistry();
};
