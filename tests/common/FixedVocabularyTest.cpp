/*
 * Pins down the codes, on-screen wording, theme values and edition rows in Constants, so that an
 * accidental change to one of them fails a test. Most checks compare a constant with a literal
 * written out here, and an intended change has to be made in both places. The theme values need
 * more care, because starting an application object replaces them: they are copied into
 * themeAtStart while the program loads, and the test reads that copy. The edition tests look rows
 * up by code and check which settings addresses a row fills in.
 */
#include <QString>
#include <gtest/gtest.h>

#include "common/Constants.h"

namespace {

struct TextRow
{
    const char *sName;
    // A reference, not a copy, so a row is good only as long as the text it refers to.
    const QString &sActual;
    const char *sExpected;
};

TEST(LoginResultCodes, CodesAndTexts)
{
    // A failure prints the two numbers and not the constant's name. The expected numbers are all
    // different, so the right-hand one leads back to the row.
    const std::pair<int, int> codes[] = {
        {Constants::C_V_LOGIN_SUCCESS, 10000},
        {Constants::C_V_LOGIN_PWD_EXP_IN_DAYS, 10004},
        {Constants::C_V_LOGIN_PWD_ACCOUNT_EXPIRES_IN_DAYS, 10019},
        {Constants::C_V_LOGIN_ACCOUNT_EXPIRES_IN_DAYS, 10020},
        {Constants::C_V_LOGIN_NEWPWD_CHANGED_SUCCESS, 10006},
        {Constants::C_V_LOGIN_FAIL_ATTEMPT, 10005},
        {Constants::C_V_LOGIN_PWD_EXPIRED, 10007},
        {Constants::C_V_LOGIN_ALREADY_LOGGED, 10008},
        {Constants::C_V_LOGIN_PWD_REPEATED, 10013},
        {Constants::C_V_LOGIN_EXCHANGES_NOT_ALLOW, 3},
        {Constants::C_V_LOGIN_STREAMING_NOT_ALLOW, 5},
    };
    for (const auto &[actual, expected] : codes)
        EXPECT_EQ(actual, expected);

    EXPECT_EQ(Constants::C_S_LOGIN_EXCHANGES_NOT_ALLOW, QStringLiteral("Exchanges not allowed for the user"));
    EXPECT_EQ(Constants::C_S_LOGIN_STREAMING_NOT_ALLOW, QStringLiteral("Streaming not allowed for the user"));
    EXPECT_EQ(Constants::C_S_STREAMING_LOGIN_FAILED,
              QStringLiteral("Failed to login in Streaming mode. Continuing in Lite mode."));
}

TEST(FixedTexts, BuiltInWordingOfTheOnScreenMessages)
{
    // The name is repeated as text so that a failure can say which constant differs.
    const TextRow rows[] = {
        {"C_S_LOGIN_FAILED", Constants::C_S_LOGIN_FAILED,
         "Failed to login. Please try after some time. If the problem persists, contact the broker."},
        {"MsgSessionExpired", Constants::MsgSessionExpired, "Your Session Expired"},
        {"MsgSessionExpOtherLogin", Constants::MsgSessionExpOtherLogin,
         "Your Session Expired.User Connected through another terminal."},
        {"MsgFailedAtServer", Constants::MsgFailedAtServer, "Failed to process request at the server"},
        {"MsgServerNotFound", Constants::MsgServerNotFound, "Server Not Found."},
        {"MsgIndexRequestFailed", Constants::MsgIndexRequestFailed, "Failed to send index info request"},
        {"MsgReEstServerConnection", Constants::MsgReEstServerConnection,
         "Re-establishing server connection. Kindly try after sometime."},
        {"MsgFailToSendOrderReq", Constants::MsgFailToSendOrderReq, "Failed to send order request."},
        {"C_S_NO_NW_CONNECTIVITY_MSG_WITH_ATTEMPTS", Constants::C_S_NO_NW_CONNECTIVITY_MSG_WITH_ATTEMPTS,
         "Connection Failed"},
        {"C_S_NO_NW_CONNECTIVITY_MSG_WITHOUT_ATTEMPTS", Constants::C_S_NO_NW_CONNECTIVITY_MSG_WITHOUT_ATTEMPTS,
         "Unable to Connect, please try Logging in after sometime"},
        {"C_S_MSGCODES_BTNRETRY_CAPTION", Constants::C_S_MSGCODES_BTNRETRY_CAPTION, "Retry"},
        {"C_S_MSGCODES_BTNCLOSE_CAPTION", Constants::C_S_MSGCODES_BTNCLOSE_CAPTION, "Close"},
        {"C_S_InitAppStatusMsg", Constants::C_S_InitAppStatusMsg, "Please wait application is initializing"},
        {"C_S_LITE_MODE_CAPTION", Constants::C_S_LITE_MODE_CAPTION, "Lite"},
        {"C_S_STREAM_MODE_CAPTION", Constants::C_S_STREAM_MODE_CAPTION, "Streaming"},
        {"SHOW_PASSWORD_POLICY_TEXT", Constants::SHOW_PASSWORD_POLICY_TEXT, "Show Password"},
        {"C_S_CIPHER_LABEL_VALUE", Constants::C_S_CIPHER_LABEL_VALUE, "Please enter latest 2FA Password."},
        {"C_S_CIPHER_TEXT_FIELD_LABEL", Constants::C_S_CIPHER_TEXT_FIELD_LABEL, "2FA Password"},
        {"C_S_CIPHER_GENERATE_CIPHER_CAPTION", Constants::C_S_CIPHER_GENERATE_CIPHER_CAPTION, "Regenerate"},
        {"C_S_CIPHER_BUTTON_CAPTION", Constants::C_S_CIPHER_BUTTON_CAPTION, "Submit"},
        {"C_S_CIPHER_BLANK_ERROR_MSG", Constants::C_S_CIPHER_BLANK_ERROR_MSG, "Please enter 2FA Password"},
        {"C_S_PTN_SYNC_TEXT_FIELD_LABEL", Constants::C_S_PTN_SYNC_TEXT_FIELD_LABEL, "Password/Token/Cipher"},
        {"C_S_PTN_INVLAID_PWDTOKENSYNC", Constants::C_S_PTN_INVLAID_PWDTOKENSYNC,
         "Please enter second consecutive password/token for synchronization"},
        {"C_S_ACCEPT_BUTTON_CAPTION", Constants::C_S_ACCEPT_BUTTON_CAPTION, "Accept"},
        {"C_S_REJECT_BUTTON_CAPTION", Constants::C_S_REJECT_BUTTON_CAPTION, "Reject"},
    };
    for (const TextRow &row : rows)
        EXPECT_EQ(row.sActual, QString::fromUtf8(row.sExpected)) << row.sName;
    // These two start without wording, and being empty is the expected state.
    EXPECT_TRUE(Constants::TERMS_AND_CONDITION_TEXT.value().isEmpty());
    EXPECT_TRUE(Constants::C_S_CIPHER_REGENERATE_TIP.value().isEmpty());
}

TEST(ThemeSlots, IndexStripArrowDensityFollowsTheDotsPerInch)
{
    // The values sit on both sides of each limit, and the limits differ in kind: 180 itself still
    // belongs to the lower step (32), while 240 and 320 already belong to the higher one (72 and
    // 114). So 180.5 gives 48 and 239.9 does too.
    const std::pair<double, int> cases[] = {
        {120, 32}, {180, 32}, {180.5, 48}, {239.9, 48}, {240, 72}, {319.9, 72}, {320, 114}, {480, 114},
    };
    for (const auto &[dpi, bucket] : cases)
        EXPECT_EQ(Constants::iconDensityForDpi(dpi), bucket) << dpi;
}

// The slots as they stand when the program starts, before any test builds an application object
// (whose start-up applies the edition's theme).
const struct ThemeAtStart
{
    // For texts and lists only the emptiness is kept, which is all the test asks. Each member
    // needs an initialiser here: the object is const and is declared without one of its own, so a
    // member lacking it would not compile.
    bool abtEmpty = Constants::StyleAbtG12Grey.isEmpty();
    bool oeLabelEmpty = Constants::StyleOE18LabelBld.isEmpty();
    quint32 itoGreen = Constants::SolidColor_ITOGreen;
    bool altArrEmpty = Constants::COLOR_ALT_ARR.isEmpty();
    bool arrowUpEmpty = Constants::Img_ArrowUp72.isEmpty();
    bool vorn = Constants::isVorn;
    quint32 greenB8 = Constants::COLOR_GREENb8;
    quint32 grey4B = Constants::COLOR_GREY4b;
} themeAtStart;

TEST(ThemeSlots, BuiltInValuesBeforeTheShellAppliesATheme)
{
    // Reads the copy and not Constants, because a test that ran earlier may have applied a theme
    // by now.
    EXPECT_TRUE(themeAtStart.abtEmpty);
    EXPECT_TRUE(themeAtStart.oeLabelEmpty);
    EXPECT_EQ(themeAtStart.itoGreen, 0u);
    EXPECT_TRUE(themeAtStart.altArrEmpty);
    EXPECT_TRUE(themeAtStart.arrowUpEmpty);
    EXPECT_FALSE(themeAtStart.vorn);
    // These two colours have a value from the start, unlike SolidColor_ITOGreen, which begins as 0
    // and waits for the theme.
    EXPECT_EQ(themeAtStart.greenB8, 0xB8EE02u);
    EXPECT_EQ(themeAtStart.grey4B, 0x4B4B4Bu);
}

TEST(EditionTable, EditionCodesFindTheirRows)
{
    const QString codes[] = {
        Constants::CLIENT_TAVIX, Constants::CLIENT_EXCHANGE,  Constants::CLIENT_VORN,
        Constants::CLIENT_TARSK, Constants::CLIENT_EDITION01, Constants::CLIENT_EDITION68,
    };
    for (const QString &code : codes) {
        const EditionDetails *edition = Constants::editionDetails(code);
        // Must be fatal, since the next line reads through the pointer.
        ASSERT_NE(edition, nullptr) << code.toStdString();
        // Comparing the code in the row shows that the lookup found the right row and not merely
        // some row.
        EXPECT_EQ(edition->sCode, code);
    }
    // An unknown code gives null and not a default row, so callers have to check before using the
    // result.
    EXPECT_EQ(Constants::editionDetails(QStringLiteral("no-such-edition")), nullptr);
    // Compares pointers: both ways must lead to the same row in the table, not to two equal ones.
    EXPECT_EQ(Constants::currentEdition(), Constants::editionDetails(Constants::C_S_EDITION_CODE));
}

TEST(EditionTable, EditionsWithoutABuiltInSettingsPage)
{
    // The maker's and the exchange edition fall back to a settings page of their own; an edition
    // with neither starts at the broker registration screen.
    for (const QString &code : {Constants::CLIENT_TAVIX, Constants::CLIENT_EXCHANGE}) {
        const EditionDetails *edition = Constants::editionDetails(code);
        ASSERT_NE(edition, nullptr);
        // The empty main address is what brings the fallback address and code into play.
        EXPECT_TRUE(edition->sBrokerUrl.isEmpty());
        EXPECT_FALSE(edition->sFallbackBrokerUrl.isEmpty());
        EXPECT_FALSE(edition->sFallbackBrokerCode.isEmpty());
    }
    // Here the main and the fallback address are both empty, the case that leads to registration.
    const EditionDetails *registrationOnly = Constants::editionDetails(Constants::CLIENT_EDITION68);
    ASSERT_NE(registrationOnly, nullptr);
    EXPECT_TRUE(registrationOnly->sBrokerUrl.isEmpty());
    EXPECT_TRUE(registrationOnly->sFallbackBrokerUrl.isEmpty());
}

} // namespace
