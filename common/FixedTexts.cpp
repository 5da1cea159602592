/*
 * Gives the replaceable captions and messages their built-in wording and enters the plain ones in
 * the GlobalRegistry. The texts carry the early initialisation mark, so tables built by ordinary
 * static initialisers find them filled. Within this file they are set up from top to bottom. The
 * joining flag has no such mark and therefore runs after them, at default priority but still
 * before main.
 */
#include "common/FixedTexts.h"

#include "common/GlobalRegistry.h"
#include "common/InitFirst.h"

// The three values are the member's name, its built-in wording and the notifier signal that
// belongs to it. The name is a hand-written literal that the compiler does not compare with the
// member, so a rename has to change both.
Bindable<QString> FixedTexts::C_S_LITE_MODE_CAPTION TAVIX_INIT_FIRST{"C_S_LITE_MODE_CAPTION", QStringLiteral("Lite"),
                                                                     &ConstantsNotifier::C_S_LITE_MODE_CAPTIONChanged};
Bindable<QString> FixedTexts::C_S_STREAM_MODE_CAPTION TAVIX_INIT_FIRST{
    "C_S_STREAM_MODE_CAPTION", QStringLiteral("Streaming"), &ConstantsNotifier::C_S_STREAM_MODE_CAPTIONChanged};
Bindable<QString> FixedTexts::TERMS_AND_CONDITION_TEXT TAVIX_INIT_FIRST{"TERMS_AND_CONDITION_TEXT", QString(),
                                                                        &ConstantsNotifier::TERMS_AND_CONDITION_TEXTChanged};
Bindable<QString> FixedTexts::SHOW_PASSWORD_POLICY_TEXT TAVIX_INIT_FIRST{
    "SHOW_PASSWORD_POLICY_TEXT", QStringLiteral("Show Password"), &ConstantsNotifier::SHOW_PASSWORD_POLICY_TEXTChanged};
// A plain QString has no change signal, so code that shows it has to read it again to pick up a
// replacement. It also does not join the registry by itself: each text of this kind must be listed
// in joinGlobalRegistry.
QString FixedTexts::C_S_InitAppStatusMsg TAVIX_INIT_FIRST = QStringLiteral("Please wait application is initializing");
// The words "2FA Password" stand in this text, in the field label and in the blank-entry message
// as separate literals, so replacing one leaves the others unchanged.
Bindable<QString> FixedTexts::C_S_CIPHER_LABEL_VALUE TAVIX_INIT_FIRST{"C_S_CIPHER_LABEL_VALUE",
                                                                      QStringLiteral("Please enter latest 2FA Password."),
                                                                      &ConstantsNotifier::C_S_CIPHER_LABEL_VALUEChanged};
Bindable<QString> FixedTexts::C_S_CIPHER_TEXT_FIELD_LABEL TAVIX_INIT_FIRST{
    "C_S_CIPHER_TEXT_FIELD_LABEL", QStringLiteral("2FA Password"), &ConstantsNotifier::C_S_CIPHER_TEXT_FIELD_LABELChanged};
Bindable<QString> FixedTexts::C_S_CIPHER_GENERATE_CIPHER_CAPTION TAVIX_INIT_FIRST{
    "C_S_CIPHER_GENERATE_CIPHER_CAPTION", QStringLiteral("Regenerate"),
    &ConstantsNotifier::C_S_CIPHER_GENERATE_CIPHER_CAPTIONChanged};
Bindable<QString> FixedTexts::C_S_CIPHER_BUTTON_CAPTION TAVIX_INIT_FIRST{
    "C_S_CIPHER_BUTTON_CAPTION", QStringLiteral("Submit"), &ConstantsNotifier::C_S_CIPHER_BUTTON_CAPTIONChanged};
Bindable<QString> FixedTexts::C_S_CIPHER_REGENERATE_TIP TAVIX_INIT_FIRST{
    "C_S_CIPHER_REGENERATE_TIP", QString(), &ConstantsNotifier::C_S_CIPHER_REGENERATE_TIPChanged};
Bindable<QString> FixedTexts::C_S_CIPHER_BLANK_ERROR_MSG TAVIX_INIT_FIRST{
    "C_S_CIPHER_BLANK_ERROR_MSG", QStringLiteral("Please enter 2FA Password"),
    &ConstantsNotifier::C_S_CIPHER_BLANK_ERROR_MSGChanged};
Bindable<QString> FixedTexts::C_S_PTN_SYNC_TEXT_FIELD_LABEL TAVIX_INIT_FIRST{
    "C_S_PTN_SYNC_TEXT_FIELD_LABEL", QStringLiteral("Password/Token/Cipher"),
    &ConstantsNotifier::C_S_PTN_SYNC_TEXT_FIELD_LABELChanged};
Bindable<QString> FixedTexts::C_S_PTN_INVLAID_PWDTOKENSYNC TAVIX_INIT_FIRST{
    "C_S_PTN_INVLAID_PWDTOKENSYNC", QStringLiteral("Please enter second consecutive password/token for synchronization"),
    &ConstantsNotifier::C_S_PTN_INVLAID_PWDTOKENSYNCChanged};
QString FixedTexts::C_S_LOGIN_FAILED TAVIX_INIT_FIRST =
    QStringLiteral("Failed to login. Please try after some time. If the problem persists, contact the broker.");
QString FixedTexts::MsgSessionExpired TAVIX_INIT_FIRST = QStringLiteral("Your Session Expired");
// Begins with the whole wording of MsgSessionExpired, so a comparison by prefix cannot tell the
// two built-in texts apart.
QString FixedTexts::MsgSessionExpOtherLogin TAVIX_INIT_FIRST =
    QStringLiteral("Your Session Expired.User Connected through another terminal.");
QString FixedTexts::MsgFailedAtServer TAVIX_INIT_FIRST = QStringLiteral("Failed to process request at the server");
QString FixedTexts::MsgServerNotFound TAVIX_INIT_FIRST = QStringLiteral("Server Not Found.");
QString FixedTexts::MsgIndexRequestFailed TAVIX_INIT_FIRST = QStringLiteral("Failed to send index info request");
QString FixedTexts::MsgReEstServerConnection TAVIX_INIT_FIRST =
    QStringLiteral("Re-establishing server connection. Kindly try after sometime.");
QString FixedTexts::MsgFailToSendOrderReq TAVIX_INIT_FIRST = QStringLiteral("Failed to send order request.");
QString FixedTexts::C_S_NO_NW_CONNECTIVITY_MSG_WITH_ATTEMPTS TAVIX_INIT_FIRST = QStringLiteral("Connection Failed");
QString FixedTexts::C_S_NO_NW_CONNECTIVITY_MSG_WITHOUT_ATTEMPTS TAVIX_INIT_FIRST =
    QStringLiteral("Unable to Connect, please try Logging in after sometime");
QString FixedTexts::C_S_MSGCODES_BTNRETRY_CAPTION TAVIX_INIT_FIRST = QStringLiteral("Retry");
QString FixedTexts::C_S_MSGCODES_BTNCLOSE_CAPTION TAVIX_INIT_FIRST = QStringLiteral("Close");
// Exists for the side effect of its initialiser; the value is true once the texts have joined.
const bool FixedTexts::bJoinedGlobalRegistry = joinGlobalRegistry();

bool FixedTexts::joinGlobalRegistry()
{
    // The macro turns this argument list into the registered names, so each name is spelled
    // exactly as its member is here. Joining keeps references and copies no text; the copying
    // happens when a snapshot is taken. A plain text left out of the list would keep a test's
    // change after the restore.
    return TAVIX_JOIN(C_S_InitAppStatusMsg, C_S_LOGIN_FAILED, MsgSessionExpired, MsgSessionExpOtherLogin, MsgFailedAtServer,
                      MsgServerNotFound, MsgIndexRequestFailed, MsgReEstServerConnection, MsgFailToSendOrderReq,
                      C_S_NO_NW_CONNECTIVITY_MSG_WITH_ATTEMPTS, C_S_NO_NW_CONNECTIVITY_MSG_WITHOUT_ATTEMPTS,
                      C_S_MSGCODES_BTNRETRY_CAPTION, C_S_MSGCODES_BTNCLOSE_CAPTION);
}
