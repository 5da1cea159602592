/*
 * Takes a broker's settings reply through its whole course: parsed onto a BrokerSettings record,
 * applied to the globals in Constants, saved in the settings store and followed by a request for
 * new links. The tests with a fixture check that course end to end, including a refused reply and
 * a store that cannot be written. The rule tests call the parser alone, with one changed field per
 * case in a table, and compare a single member of the result. Field numbers in the case names are
 * indexes into the reply, where index 0 is the status. The globals are shared state, so tests set
 * those they depend on before they call.
 */
#include <gtest/gtest.h>

#include <QVariant>

#include <functional>
#include <optional>

#include "common/Constants.h"
#include "common/LocalStore.h"
#include "bl/Registration.h"
#include "communication/AES.h"
#include "support/RecordingSessionLink.h"
#include "support/RegistrationFixture.h"
#include "support/StoreDirectory.h"

using registration_fixture::fullReply;
using C = Constants;

namespace {

// The session link installed, as the application installs its own, so that the links refresh
// that a saved setting asks for is counted.
class RegistrationTest : public ::testing::Test
{
protected:
    // The members exist before this body runs, and the destructor body runs before they are
    // destroyed, so the installed link is valid for as long as it is installed.
    RegistrationTest() { SessionLink::install(&link); }
    ~RegistrationTest() override { SessionLink::uninstall(&link); }

    qsizetype linkDownloads() const { return link.events.count(QStringLiteral("downloadLinks")); }

    standin::StoreDirectory storeDir;
    standin::RecordingSessionLink link;

    // Each call builds a new LocalStore by name, so an assertion made after a save does not rest
    // on an object created before it.
    static LocalStore settingStore() { return LocalStore(C::BROKER_SETTING_RMS); }
    static LocalStore toolsStore() { return LocalStore(C::TOOLS_SETTING_RMS); }
};

// The stored value of a key in the kind its table row names: flags as flags, integers as
// integers, everything else (the "ON"/"OFF" switches too) as text.
QVariant storedValue(const LocalStore &store, const QString &sKey, QMetaType::Type kind)
{
    // A key that is absent or held as another kind falls out of the switch and gives an invalid
    // QVariant. The caller therefore reports a wrong kind as a failure and does not convert it
    // silently.
    switch (kind) {
    case QMetaType::Bool:
        if (auto v = store.flag(sKey))
            return *v;
        break;
    case QMetaType::Int:
        if (auto v = store.integer(sKey))
            return *v;
        break;
    default:
        if (auto v = store.text(sKey))
            return *v;
    }
    return QVariant();
}

} // namespace

TEST_F(RegistrationTest, AFullReplySetsEveryGlobalAndStoresEveryKey)
{
    // Fields 3 and 4 can only switch these two off, so they must start as true for the reply's
    // effect to show. The attempts switch starts as true because a count of 5 leaves it as it is;
    // only a count of 0 would clear it.
    C::bCompression = true;
    C::bEncryption = true;
    C::IS_NO_OF_ATTEMPTS_ENABLE = true;
    C::C_S_BROKER_URL = QStringLiteral("http://settings.example/BrokerSettings.aspx");
    C::C_S_BROKER_CODE = QStringLiteral("BRK42");

    ASSERT_TRUE(Registration::processRegistrationResponse(fullReply()));

    // The table copies each global into a QVariant while it is being built, so it has to stand
    // after the call that applies the reply. The server URL keeps its outer blanks because field 1
    // is stored untrimmed.
    const struct
    {
        const char *name;
        QVariant actual;
        QVariant expected;
    } globalsAfter[] = {
        {"C_S_WEBSERVER_URL", C::C_S_WEBSERVER_URL, " http://web.example/AJAX "},
        {"B_ZORBEL_ENABLED", C::B_ZORBEL_ENABLED, true},
        {"bCompression", C::bCompression, false},
        {"bEncryption", C::bEncryption, false},
        {"VAL_MAX_NO_OF_PROFILES", C::VAL_MAX_NO_OF_PROFILES, 7},
        {"VAL_MAX_NO_OF_SCRIPS_PER_PROFILES", C::VAL_MAX_NO_OF_SCRIPS_PER_PROFILES, 25},
        {"C_V_PASSWORD_LENGTH", C::C_V_PASSWORD_LENGTH, 14},
        {"C_V_PTN_LENGTH", C::C_V_PTN_LENGTH, 6},
        {"C_S_LITE_MODE_CAPTION", C::C_S_LITE_MODE_CAPTION.value(), "Lite Mode"},
        {"C_S_STREAM_MODE_CAPTION", C::C_S_STREAM_MODE_CAPTION.value(), "Stream Mode"},
        {"C_S_TAVIX_APP_VERSION", C::C_S_TAVIX_APP_VERSION.value(), "5.1.0"},
        {"C_S_PRODUCT_NAME", C::C_S_PRODUCT_NAME.value(), "Broker Trade"},
        {"C_S_VENDOR_NAME", C::C_S_VENDOR_NAME.value(), "Broker Ltd"},
        {"C_S_ABOUT", C::C_S_ABOUT.value(), "About the broker"},
        {"C_S_CIPHER_LABEL_VALUE", C::C_S_CIPHER_LABEL_VALUE.value(), "Cipher label"},
        {"C_S_CIPHER_TEXT_FIELD_LABEL", C::C_S_CIPHER_TEXT_FIELD_LABEL.value(), "Cipher field"},
        {"C_S_CIPHER_GENERATE_CIPHER_CAPTION", C::C_S_CIPHER_GENERATE_CIPHER_CAPTION.value(), "Make cipher"},
        {"C_S_CIPHER_BUTTON_CAPTION", C::C_S_CIPHER_BUTTON_CAPTION.value(), "Send cipher"},
        {"C_S_CIPHER_BLANK_ERROR_MSG", C::C_S_CIPHER_BLANK_ERROR_MSG.value(), "Cipher blank"},
        {"C_S_CIPHER_REGENERATE_TIP", C::C_S_CIPHER_REGENERATE_TIP.value(), "Cipher tip"},
        {"C_S_CIPHER_REGENERATE_COOLING_PERIOD_STATUS", C::C_S_CIPHER_REGENERATE_COOLING_PERIOD_STATUS, 12},
        {"C_S_CIPHER_REGENERATE_COOLING_PERIOD_SECONDS", C::C_S_CIPHER_REGENERATE_COOLING_PERIOD_SECONDS, -3},
        {"C_S_CIPHER_REGENERATE_COOLING_PERIOD_TIMER_VISIBLE", C::C_S_CIPHER_REGENERATE_COOLING_PERIOD_TIMER_VISIBLE, 1},
        {"C_V_FORCE_LOGIN_ALLOWED", C::C_V_FORCE_LOGIN_ALLOWED, false},
        {"C_V_NEWS_ALLOWED_TABLET", C::C_V_NEWS_ALLOWED_TABLET, true},
        {"C_V_NEWS_ALLOWED_MOBILE", C::C_V_NEWS_ALLOWED_MOBILE, false},
        {"C_V_NEWS_UNREAD_INDICATOR_COLOUR", C::C_V_NEWS_UNREAD_INDICATOR_COLOUR, "YELLOW"},
        {"C_V_NEWS_READ_INDICATOR_COLOUR", C::C_V_NEWS_READ_INDICATOR_COLOUR, "BLACK"},
        {"C_V_NEWS_DEFAULT_INDICATOR_COLOUR", C::C_V_NEWS_DEFAULT_INDICATOR_COLOUR, "GREY"},
        {"C_V_NEWS_HOT_INDICATOR_COLOUR", C::C_V_NEWS_HOT_INDICATOR_COLOUR, "PINK"},
        {"C_S_NEWS_HISTORY_URL", C::C_S_NEWS_HISTORY_URL, "http://news.example"},
        {"C_S_TAVIX_PELMO_URL", C::C_S_TAVIX_PELMO_URL, "http://pelmo.example"},
        {"C_S_FUND_MGMT", C::C_S_FUND_MGMT, "http://fund.example"},
        {"C_S_TRANSFER_FUND", C::C_S_TRANSFER_FUND, "http://transfer.example"},
        {"C_S_PAYOUT", C::C_S_PAYOUT, "http://payout.example"},
        {"C_S_TAVIX_FORGOT_PASS_URL", C::C_S_TAVIX_FORGOT_PASS_URL, "http://forgot.example"},
        {"DGCX_EX_END_TIME", C::DGCX_EX_END_TIME, "23:55:00"},
        {"C_S_PTN_SYNC_TEXT_FIELD_LABEL", C::C_S_PTN_SYNC_TEXT_FIELD_LABEL.value(), "PTN label"},
        {"C_S_PTN_INVLAID_PWDTOKENSYNC", C::C_S_PTN_INVLAID_PWDTOKENSYNC.value(), "PTN invalid"},
        {"TERMS_AND_CONDITION_CHECK", C::TERMS_AND_CONDITION_CHECK.value(), true},
        {"TERMS_AND_CONDITION_TEXT", C::TERMS_AND_CONDITION_TEXT.value(), "Terms text"},
        {"TERMS_AND_CONDITION_URL", C::TERMS_AND_CONDITION_URL, "http://terms.example"},
        {"configurable_strManagerVersion", C::configurable_strManagerVersion, "9.1.0.5"},
        {"C_S_SSO_MENU_ALLOWED", C::C_S_SSO_MENU_ALLOWED, "Y"},
        {"C_S_SSO_MENU_TITLE", C::C_S_SSO_MENU_TITLE, "SSO menu"},
        {"C_S_SSO1_ALLOWED", C::C_S_SSO1_ALLOWED, "Y1"},
        {"C_S_SSO1_TITLE", C::C_S_SSO1_TITLE, "T1"},
        {"C_S_SSO1_LINK", C::C_S_SSO1_LINK, "L1"},
        {"C_S_SSO2_ALLOWED", C::C_S_SSO2_ALLOWED, "Y2"},
        {"C_S_SSO2_TITLE", C::C_S_SSO2_TITLE, "T2"},
        {"C_S_SSO2_LINK", C::C_S_SSO2_LINK, "L2"},
        {"C_S_SSO3_ALLOWED", C::C_S_SSO3_ALLOWED, "Y3"},
        {"C_S_SSO3_TITLE", C::C_S_SSO3_TITLE, "T3"},
        {"C_S_SSO3_LINK", C::C_S_SSO3_LINK, "L3"},
        {"CONST_TAVIX_EVENT_SCANNER_ALLOWED", C::CONST_TAVIX_EVENT_SCANNER_ALLOWED, "Y"},
        {"FORGOT_PWD_REDIRECT", C::FORGOT_PWD_REDIRECT, "N"},
        {"MsgIndexRequestFailed", C::MsgIndexRequestFailed, "Index failed"},
        {"MsgFailedAtServer", C::MsgFailedAtServer, "Server failed"},
        {"C_S_LOGIN_FAILED", C::C_S_LOGIN_FAILED, "Login failed"},
        {"MsgSessionExpired", C::MsgSessionExpired, "Session over"},
        {"MsgSessionExpOtherLogin", C::MsgSessionExpOtherLogin, "Other terminal"},
        {"MsgReEstServerConnection", C::MsgReEstServerConnection, "Reconnecting"},
        {"MsgFailToSendOrderReq", C::MsgFailToSendOrderReq, "Order not sent"},
        {"MsgServerNotFound", C::MsgServerNotFound, "No server"},
        {"C_S_PELMO_PWDPOLICY_URL", C::C_S_PELMO_PWDPOLICY_URL, "http://policy.example"},
        {"KeepAliveTimer", C::KeepAliveTimer, 30000},
        {"C_V_DP_ALLOWED_MOBILE", C::C_V_DP_ALLOWED_MOBILE, true},
        {"C_V_DP_ALLOWED_TABLET", C::C_V_DP_ALLOWED_TABLET, false},
        {"C_S_DP_GATEWAY", C::C_S_DP_GATEWAY, "Gateway"},
        {"C_S_HOLDING_VIEW", C::C_S_HOLDING_VIEW, "Holdings"},
        {"C_S_TRANSACTION_REPORT", C::C_S_TRANSACTION_REPORT, "Transactions"},
        {"SHOWPASSWORD", C::SHOWPASSWORD.value(), true},
        {"C_S_InitAppStatusMsg", C::C_S_InitAppStatusMsg, "Starting up"},
        {"C_V_NO_OF_ATTEMPTS", C::C_V_NO_OF_ATTEMPTS, 5},
        {"IS_NO_OF_ATTEMPTS_ENABLE", C::IS_NO_OF_ATTEMPTS_ENABLE, true},
        {"C_S_NO_NW_CONNECTIVITY_MSG_WITH_ATTEMPTS", C::C_S_NO_NW_CONNECTIVITY_MSG_WITH_ATTEMPTS, "Retrying soon"},
        {"C_S_NO_NW_CONNECTIVITY_MSG_WITHOUT_ATTEMPTS", C::C_S_NO_NW_CONNECTIVITY_MSG_WITHOUT_ATTEMPTS, "Try later"},
        {"C_S_MSGCODES_BTNRETRY_CAPTION", C::C_S_MSGCODES_BTNRETRY_CAPTION, "Again"},
        {"C_S_MSGCODES_BTNCLOSE_CAPTION", C::C_S_MSGCODES_BTNCLOSE_CAPTION, "Dismiss"},
        {"C_S_DEFAULT_EQUITY_PRODUCT_TYPE", C::C_S_DEFAULT_EQUITY_PRODUCT_TYPE, "DELIVERY"},
        {"C_S_DEFAULT_DERIVATIVE_PRODUCT_TYPE", C::C_S_DEFAULT_DERIVATIVE_PRODUCT_TYPE, "INTRADAY"},
        // Untouched by the reply, stored as they are.
        {"C_S_BROKER_URL", C::C_S_BROKER_URL, "http://settings.example/BrokerSettings.aspx"},
        {"C_S_BROKER_CODE", C::C_S_BROKER_CODE, "BRK42"},
    };
    for (const auto &g : globalsAfter) {
        SCOPED_TRACE(g.name);
        // Both sides are compared as text, so true matches "true" and 7 matches "7", and one table
        // can hold flags, numbers and strings.
        EXPECT_EQ(g.actual.toString(), g.expected.toString());
    }

    const QMetaType::Type Text = QMetaType::QString, Int = QMetaType::Int, Flag = QMetaType::Bool;
    // Most switches are stored as the texts "ON" and "OFF", but the two sDPAllowed keys are real
    // flags, so the kind column matters. sCertificateURL is stored empty and has no row in the
    // table of globals.
    const struct
    {
        const char *key;
        QMetaType::Type kind;
        QVariant expected;
    } storedAfter[] = {
        {"sBrokerURL", Text, "http://settings.example/BrokerSettings.aspx"},
        {"sBrokerCode", Text, "BRK42"},
        {"sWebServerURL", Text, " http://web.example/AJAX "},
        {"sZorbelEnabled", Text, "ON"},
        {"sCompressionEnabled", Text, "OFF"},
        {"sEncryptionEnabled", Text, "OFF"},
        {"sNoOfProfiles", Int, 7},
        {"sNoOfScrips", Int, 25},
        {"sCertificateURL", Text, ""},
        {"sPasswordLength", Int, 14},
        {"sPTNLength", Int, 6},
        {"sLiteMode", Text, "Lite Mode"},
        {"sStreamMode", Text, "Stream Mode"},
        {"aTavixAppVersion", Text, "5.1.0"},
        {"aProductName", Text, "Broker Trade"},
        {"aVendorName", Text, "Broker Ltd"},
        {"aAbout", Text, "About the broker"},
        {"aCipherLabelValue", Text, "Cipher label"},
        {"aCipherTextFieldLabel", Text, "Cipher field"},
        {"aCipherGenereateCaption", Text, "Make cipher"},
        {"aCipherButtonCaption", Text, "Send cipher"},
        {"aCipherBlankErrorMsg", Text, "Cipher blank"},
        {"aCipherRegenerateTip", Text, "Cipher tip"},
        {"aCipherRegenerateCoolingPeriodStatus", Int, 12},
        {"aCipherRegenerateCoolingPeriodSeconds", Int, -3},
        {"aCipherRegenerateCoolingPeriodVisible", Int, 1},
        {"sForceLoginAllowed", Text, "OFF"},
        {"aNewsAllowedM", Text, "OFF"},
        {"aNewsAllowedT", Text, "ON"},
        {"aNews_Unread_Indi_Color", Text, "YELLOW"},
        {"aNews_Read_Indi_Color", Text, "BLACK"},
        {"aNews_Default_Indi_Color", Text, "GREY"},
        {"aNews_Hot_Indi_Color", Text, "PINK"},
        {"aNews_History_Url", Text, "http://news.example"},
        {"aTavix_Pelmo_Url", Text, "http://pelmo.example"},
        {"aFundMgmt", Text, "http://fund.example"},
        {"aFundTransfer", Text, "http://transfer.example"},
        {"aPayOut", Text, "http://payout.example"},
        {"aForgotPassUrl", Text, "http://forgot.example"},
        {"aDGCXExEndTime", Text, "23:55:00"},
        {"aPtnSyncTextFieldLabel", Text, "PTN label"},
        {"aPtnInvalidPwdTokenSync", Text, "PTN invalid"},
        {"aTermsAndConditionCheck", Text, "ON"},
        {"aTermsAndConditionText", Text, "Terms text"},
        {"aTermsAndConditionURL", Text, "http://terms.example"},
        {"aconfigurable_mgrVersion", Text, "9.1.0.5"},
        {"aSSOMenuAllowed", Text, "Y"},
        {"aSSOMenuTitle", Text, "SSO menu"},
        {"aSSO1Allowed", Text, "Y1"},
        {"aSSO1Title", Text, "T1"},
        {"aSSO1Link", Text, "L1"},
        {"aSSO2Allowed", Text, "Y2"},
        {"aSSO2Title", Text, "T2"},
        {"aSSO2Link", Text, "L2"},
        {"aSSO3Allowed", Text, "Y3"},
        {"aSSO3Title", Text, "T3"},
        {"aSSO3Link", Text, "L3"},
        {"eventscannerAllowed", Text, "Y"},
        {"forgotPswdRedirect", Text, "N"},
        {"index_info_request", Text, "Index failed"},
        {"process_req_server", Text, "Server failed"},
        {"login_failed", Text, "Login failed"},
        {"session_expire", Text, "Session over"},
        {"userconnect_other_terminal", Text, "Other terminal"},
        {"reestablish_server_connection", Text, "Reconnecting"},
        {"order_request_failed", Text, "Order not sent"},
        {"server_not_found", Text, "No server"},
        {"aPelmoPwdPolicyUrl", Text, "http://policy.example"},
        {"aKeepAliveTimer", Int, 30000},
        {"aShowPassword", Text, "ON"},
        {"sDPAllowedT", Flag, false},
        {"sDPAllowedM", Flag, true},
        {"sDPGateway", Text, "Gateway"},
        {"sTransactionReport", Text, "Transactions"},
        {"sHoldingView", Text, "Holdings"},
        {"sMsgInitAppStatus", Text, "Starting up"},
        {"sNoOfAttempts", Int, 5},
        {"sMsgWithAttempts", Text, "Retrying soon"},
        {"sMsgWithoutAttempts", Text, "Try later"},
        {"sBtnRetryCaption", Text, "Again"},
        {"sBtnCloseCaption", Text, "Dismiss"},
    };
    const LocalStore store = settingStore();
    // The loop below finds missing or wrong keys, and this count finds extra ones. A new stored
    // key needs a row here and a change to the count of 81 in the second-save test.
    EXPECT_EQ(store.keys().size(), qsizetype(std::size(storedAfter)));
    for (const auto &k : storedAfter) {
        SCOPED_TRACE(k.key);
        const QVariant actual = storedValue(store, QString::fromLatin1(k.key), k.kind);
        ASSERT_TRUE(actual.isValid()) << "absent or of another kind";
        EXPECT_EQ(actual, k.expected);
    }
    // The product texts are saved in the tool store under their own keys, not among the broker
    // settings.
    EXPECT_EQ(toolsStore().text("EqtProdType"), "DELIVERY");
    EXPECT_EQ(toolsStore().text("DerProdType"), "INTRADAY");
    // One successful reply asks for the links exactly once, however many settings it changed.
    EXPECT_EQ(linkDownloads(), 1);
}

TEST_F(RegistrationTest, ReadingTheStoreBackGivesTheSavedValues)
{
    ASSERT_TRUE(Registration::processRegistrationResponse(fullReply()));
    // The globals have just taken the reply, so a record made from them is what reading the store
    // should return, apart from the three members reset below.
    BrokerSettings expected = BrokerSettings::fromGlobals();
    // Kept elsewhere or derived: the product texts live in the tool store, and the attempt
    // switch only follows a stored count of 0.
    const BrokerSettings base;
    // The reader starts from the base it is given, so whatever it does not find in this store must
    // come back with the base's value.
    expected.sDefaultEquityProductType = base.sDefaultEquityProductType;
    expected.sDefaultDerivativeProductType = base.sDefaultDerivativeProductType;
    expected.bNoOfAttemptsEnabled = base.bNoOfAttemptsEnabled;

    const std::optional<BrokerSettings> readBack = Registration::readRegistrationSetting(base);
    ASSERT_TRUE(readBack.has_value());
    EXPECT_TRUE(*readBack == expected);
    EXPECT_EQ(readBack->sBrokerCode, C::C_S_BROKER_CODE);
    EXPECT_EQ(readBack->iKeepAliveTimer, 30000);
    EXPECT_TRUE(readBack->bDPAllowedMobile);
}

TEST_F(RegistrationTest, ReadingAnEmptyStoreGivesNothingAndAStoredZeroAttemptsSwitchesCountingOff)
{
    // An empty store is reported as nullopt and not as the base record, so a caller can tell
    // "nothing saved" from "saved with these values".
    EXPECT_EQ(Registration::readRegistrationSetting(BrokerSettings::fromGlobals()), std::nullopt);

    BrokerSettings settings = BrokerSettings::fromGlobals();
    settings.iNoOfAttempts = 0;
    ASSERT_TRUE(Registration::saveRegistrationSetting(settings));
    BrokerSettings base;
    // The base says true and only the stored 0 can turn it false, so the result shows that the
    // count was read back and decided the switch.
    base.bNoOfAttemptsEnabled = true;
    EXPECT_FALSE(Registration::readRegistrationSetting(base)->bNoOfAttemptsEnabled);
}

TEST_F(RegistrationTest, ASevenFieldReplyIsAppliedStoredAndResetsTheFieldsThatAbsenceEmpties)
{
    // Markers are put in fields that the short reply does not reach. Most of them must come back
    // empty or false, but the product name must keep its text, because absence means different
    // things for different fields.
    C::C_S_TAVIX_PELMO_URL = QStringLiteral("before");
    C::TERMS_AND_CONDITION_CHECK = true;
    C::TERMS_AND_CONDITION_TEXT = QStringLiteral("before");
    C::TERMS_AND_CONDITION_URL = QStringLiteral("before");
    C::configurable_strManagerVersion = QStringLiteral("before");
    C::CONST_TAVIX_EVENT_SCANNER_ALLOWED = QStringLiteral("before");
    C::FORGOT_PWD_REDIRECT = QStringLiteral("before");
    C::SHOWPASSWORD = true;
    C::C_S_PRODUCT_NAME = QStringLiteral("kept");

    // Seven entries reach index 6, the last field that must be present: entry 5 gives 3 profiles
    // and entry 6 gives 4 scrips each. The full reply cut to six entries is refused in the next
    // test.
    const QStringList reply{"0", "http://web", "ON", "ON", "ON", "3", "4"};
    ASSERT_TRUE(Registration::processRegistrationResponse(reply));

    EXPECT_EQ(C::C_S_WEBSERVER_URL, "http://web");
    EXPECT_EQ(C::VAL_MAX_NO_OF_PROFILES, 3);
    EXPECT_EQ(C::VAL_MAX_NO_OF_SCRIPS_PER_PROFILES, 4);
    EXPECT_EQ(C::C_S_TAVIX_PELMO_URL, "");
    EXPECT_FALSE(C::TERMS_AND_CONDITION_CHECK);
    EXPECT_EQ(C::TERMS_AND_CONDITION_TEXT.value(), "");
    EXPECT_EQ(C::TERMS_AND_CONDITION_URL, "");
    EXPECT_EQ(C::configurable_strManagerVersion, "");
    EXPECT_EQ(C::CONST_TAVIX_EVENT_SCANNER_ALLOWED, "");
    EXPECT_EQ(C::FORGOT_PWD_REDIRECT, "");
    EXPECT_FALSE(C::SHOWPASSWORD);
    EXPECT_EQ(C::C_S_PRODUCT_NAME.value(), "kept");
    EXPECT_EQ(settingStore().text("sWebServerURL"), "http://web");
    // The store receives the complete record, so a value that the reply left alone is saved as
    // well, taken from the globals.
    EXPECT_EQ(settingStore().text("aProductName"), "kept");
    EXPECT_EQ(linkDownloads(), 1);
}

// The reply is applied all or nothing: a reply that breaks off inside a group changes no global
// (not even the fields before the gap), stores nothing and asks for no links.
TEST_F(RegistrationTest, AMalformedReplyChangesNothing)
{
    // cutTo(n) keeps entries 0 to n - 1. cutTo(10) thus ends with field 9, which opens the pair 9
    // and 10, and the missing field 10 makes the reply invalid.
    const auto cutTo = [](qsizetype n) { return fullReply().mid(0, n); };
    QStringList noDollarIn69 = fullReply();
    // Field 69 needs at least two records parted by "$", one for phones and one for tablets. Here
    // "ON" supplies just the first.
    noDollarIn69[69] = QStringLiteral("ON");
    QStringList emptyField69 = fullReply();
    emptyField69[69] = QString();
    const struct
    {
        const char *name;
        QStringList reply;
    } cases[] = {
        {"ten fields: field 10 missing", cutTo(10)},
        {"field 6 missing", cutTo(6)},
        {"status only", cutTo(1)},
        {"group 11-13 cut after 12", cutTo(13)},
        {"group 31-35 cut after 33", cutTo(34)},
        {"group 46-56 cut after 50", cutTo(51)},
        {"field 69 without a second record", noDollarIn69},
        {"field 69 empty", emptyField69},
    };
    // The store is given one known key first. An unchanged key list then proves both that nothing
    // was added and that the old contents were not wiped before the failure.
    LocalStore previous = settingStore();
    previous.setText(QStringLiteral("sBrokerCode"), QStringLiteral("PREVIOUS"));
    ASSERT_TRUE(previous.commit());

    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // The globals are set again for each case, to values unlike those in the full reply (7
        // profiles, password length 14). Fields applied before the gap would therefore show in the
        // comparison below, and no case inherits from the one before.
        C::C_S_WEBSERVER_URL = QStringLiteral("before");
        C::VAL_MAX_NO_OF_PROFILES = 99;
        C::C_V_PASSWORD_LENGTH = 12;
        const BrokerSettings before = BrokerSettings::fromGlobals();
        EXPECT_THROW(Registration::processRegistrationResponse(c.reply), RegistrationError);
        EXPECT_TRUE(BrokerSettings::fromGlobals() == before);
        EXPECT_EQ(settingStore().keys(), QStringList{QStringLiteral("sBrokerCode")});
        EXPECT_EQ(linkDownloads(), 0);
    }
}

namespace {

// One rule case: the reply (built from a valid base reply by `edit`), and what the parsed record
// must then hold. `throws` marks a reply that must be refused.
struct RuleCase
{
    // Shown by SCOPED_TRACE when a case fails; it begins with the index or tag of the field under
    // test.
    const char *name;
    std::function<void(QStringList &)> edit;
    // Picks what to compare from the parsed record. It is not called when the case expects a
    // refusal, so such rows can name any member.
    std::function<QVariant(const BrokerSettings &)> read;
    QVariant expected;
    // The default lets a row leave this out; only the cases that must be refused spell out true.
    bool throws = false;
};

// A neutral record to parse onto, so that "keeps its value" shows.
BrokerSettings beforeRecord()
{
    // The values differ from those of the full reply, for instance 99 profiles against 7, and the
    // news and DP flags are the reverse of what it sets. Members not listed keep their defaults,
    // so sFundTransfer and sHoldingView appear as empty text in the expectations.
    BrokerSettings b;
    b.bCompressionEnabled = true;
    b.bEncryptionEnabled = true;
    b.iNoOfProfiles = 99;
    b.iPasswordLength = 12;
    b.iPTNLength = 30;
    b.sLiteMode = QStringLiteral("before");
    b.sProductName = QStringLiteral("before");
    b.iCipherCoolingPeriodStatus = 99;
    b.bForceLoginAllowed = true;
    b.bNewsAllowedMobile = true;
    b.bNewsAllowedTablet = false;
    b.sNewsUnreadColour = QStringLiteral("before");
    b.sNewsHistoryUrl = QStringLiteral("before");
    b.sPelmoUrl = QStringLiteral("before");
    b.sFundMgmt = QStringLiteral("before");
    b.sPayOut = QStringLiteral("before");
    b.sForgotPassUrl = QStringLiteral("before");
    b.bTermsAndConditionCheck = true;
    b.sSSOMenuAllowed = QStringLiteral("before");
    b.sSSO3Link = QStringLiteral("before");
    b.iKeepAliveTimer = 99;
    b.bDPAllowedMobile = false;
    b.bDPAllowedTablet = true;
    b.sDPGateway = QStringLiteral("before");
    b.sTransactionReport = QStringLiteral("before");
    b.bShowPassword = true;
    b.sMsgInitAppStatus = QStringLiteral("before");
    b.iNoOfAttempts = 99;
    b.bNoOfAttemptsEnabled = true;
    b.sMsgWithAttempts = QStringLiteral("before");
    b.sBtnCloseCaption = QStringLiteral("before");
    return b;
}

// Edits of the full reply.
std::function<void(QStringList &)> set(int i, const char *value)
{
    // The pointer is captured and not the text, so the argument must outlive the case table; the
    // string literals used here do. The index must already exist in the reply, since operator[]
    // does not extend a list.
    return [i, value](QStringList &f) { f[i] = QString::fromUtf8(value); };
}
std::function<void(QStringList &)> cut(int n)
{
    // Keeps entries 0 to n - 1, which makes field n the first absent one. cut(38) still has field
    // 37 but loses 38, everything behind it and the tagged entries at the end.
    return [n](QStringList &f) { f = f.mid(0, n); };
}
std::function<void(QStringList &)> append(const char *field)
{
    // Puts the entry behind everything else, which is how the "first match wins" case supplies a
    // second -82.
    return [field](QStringList &f) { f.append(QString::fromUtf8(field)); };
}
std::function<void(QStringList &)> withoutExtras()
{
    // Entries 0 to 71 are the fields known by position; the tagged entries begin at 72 and are
    // dropped here.
    return [](QStringList &f) { f = f.mid(0, 72); };
}

// Turns a pointer to a member into the reader that a RuleCase needs. fromValue keeps the member's
// own type, so a bool member is compared with a bool and an int member with an int.
template <typename T>
std::function<QVariant(const BrokerSettings &)> field(T BrokerSettings::*member)
{
    return [member](const BrokerSettings &s) { return QVariant::fromValue(s.*member); };
}

// Each case edits its own new copy of the full reply and parses it onto a new record, so cases do
// not affect each other and may stand in any order. Only the parser runs, which returns a record,
// so no store or link is needed and these tests do without the fixture.
void runCases(const std::vector<RuleCase> &cases)
{
    for (const RuleCase &c : cases) {
        SCOPED_TRACE(c.name);
        QStringList reply = fullReply();
        c.edit(reply);
        if (c.throws) {
            EXPECT_THROW(Registration::parseRegistrationResponse(reply, beforeRecord()), RegistrationError);
            // A refused reply yields no record, so there is nothing to read.
            continue;
        }
        const BrokerSettings after = Registration::parseRegistrationResponse(reply, beforeRecord());
        EXPECT_EQ(c.read(after), c.expected);
    }
}

using B = BrokerSettings;

} // namespace

TEST(RegistrationRules, AlwaysReadFields)
{
    // Field 2 is true for exactly "ON", and a leading blank is enough to make it false. Fields 3
    // and 4 work the other way: only the exact text "OFF" has an effect, and anything else leaves
    // the earlier value, so a reply can switch compression off but not on. An empty entry is
    // accepted in fields 1 to 3, while a missing entry is refused.
    runCases({
        {"1 untrimmed", set(1, " http://w "), field(&B::sWebServerURL), " http://w "},
        {"1 empty", set(1, ""), field(&B::sWebServerURL), ""},
        {"1 absent", cut(1), field(&B::sWebServerURL), {}, true},
        {"2 ON", set(2, "ON"), field(&B::bZorbelEnabled), true},
        {"2 padded ON is not ON", set(2, " ON"), field(&B::bZorbelEnabled), false},
        {"2 empty", set(2, ""), field(&B::bZorbelEnabled), false},
        {"2 absent", cut(2), field(&B::bZorbelEnabled), {}, true},
        {"3 OFF", set(3, "OFF"), field(&B::bCompressionEnabled), false},
        {"3 ON leaves it", set(3, "ON"), field(&B::bCompressionEnabled), true},
        {"3 off in lower case leaves it", set(3, "off"), field(&B::bCompressionEnabled), true},
        {"3 empty leaves it", set(3, ""), field(&B::bCompressionEnabled), true},
        {"4 OFF", set(4, "OFF"), field(&B::bEncryptionEnabled), false},
        {"4 absent", cut(4), field(&B::bEncryptionEnabled), {}, true},
    });
}

TEST(RegistrationRules, DigitsFields)
{
    // The entry must consist of digits alone and fit an int. " 12", "-1" and 99999999999 all fail
    // that test and leave the 99 of the starting record, without an error. An absent field 5 is
    // refused, but an absent 9 merely skips its pair; once 9 is there, 10 must be there too,
    // though a malformed 10 such as "6a" only keeps the old value.
    runCases({
        {"5 digits", set(5, "12"), field(&B::iNoOfProfiles), 12},
        {"5 zero", set(5, "0"), field(&B::iNoOfProfiles), 0},
        // An empty limit keeps its value rather than becoming 0.
        {"5 empty keeps", set(5, ""), field(&B::iNoOfProfiles), 99},
        {"5 letters keep", set(5, "ab"), field(&B::iNoOfProfiles), 99},
        {"5 padded keeps", set(5, " 12"), field(&B::iNoOfProfiles), 99},
        {"5 signed keeps", set(5, "-1"), field(&B::iNoOfProfiles), 99},
        {"5 too large keeps", set(5, "99999999999"), field(&B::iNoOfProfiles), 99},
        {"5 absent", cut(5), field(&B::iNoOfProfiles), {}, true},
        {"9 digits", set(9, "8"), field(&B::iPasswordLength), 8},
        {"9 empty keeps", set(9, ""), field(&B::iPasswordLength), 12},
        {"9 absent, group not entered", cut(9), field(&B::iPasswordLength), 12},
        {"10 absent once 9 is there", cut(10), field(&B::iPTNLength), {}, true},
        {"10 malformed keeps", set(10, "6a"), field(&B::iPTNLength), 30},
        {"68 digits", set(68, "45000"), field(&B::iKeepAliveTimer), 45000},
        {"68 empty keeps", set(68, ""), field(&B::iKeepAliveTimer), 99},
        {"68 padded keeps", set(68, " 45000"), field(&B::iKeepAliveTimer), 99},
        {"68 absent keeps", cut(68), field(&B::iKeepAliveTimer), 99},
    });
}

TEST(RegistrationRules, TextFieldsIfNonEmptyOrEmptyAndGroups)
{
    // The fields differ in what a blank or a missing entry does. For 14 both keep the old text,
    // for 36 both empty it, and for 38 a blank empties while absence keeps. In the groups the
    // first entry decides: once 11 or 31 is present, the whole group must be. Group 46 to 56 is
    // entered only if 46 is not blank, so a blank 46 also leaves sSSO3Link, the last member,
    // untouched.
    runCases({
        {"14 trimmed", set(14, " Name "), field(&B::sProductName), "Name"},
        {"14 blank keeps", set(14, "   "), field(&B::sProductName), "before"},
        {"14 absent keeps", cut(14), field(&B::sProductName), "before"},
        {"71 trimmed", set(71, " Init "), field(&B::sMsgInitAppStatus), "Init"},
        {"71 absent keeps", cut(71), field(&B::sMsgInitAppStatus), "before"},
        {"36 trimmed", set(36, " u "), field(&B::sPelmoUrl), "u"},
        {"36 empty empties", set(36, ""), field(&B::sPelmoUrl), ""},
        {"36 absent empties", cut(36), field(&B::sPelmoUrl), ""},
        {"38 empty empties", set(38, " "), field(&B::sForgotPassUrl), ""},
        {"38 absent keeps", cut(38), field(&B::sForgotPassUrl), "before"},
        {"11 empty empties", set(11, " "), field(&B::sLiteMode), ""},
        {"11 absent, group not entered", cut(11), field(&B::sLiteMode), "before"},
        {"13 absent once 11 is there", cut(13), field(&B::sLiteMode), {}, true},
        {"31 upper-cased", set(31, " red "), field(&B::sNewsUnreadColour), "RED"},
        {"31 absent, group not entered", cut(31), field(&B::sNewsUnreadColour), "before"},
        {"35 absent once 31 is there", cut(35), field(&B::sNewsUnreadColour), {}, true},
        {"35 empty empties", set(35, ""), field(&B::sNewsHistoryUrl), ""},
        {"46 blank leaves the group", set(46, " "), field(&B::sSSOMenuAllowed), "before"},
        {"46 blank leaves the last of the group", set(46, ""), field(&B::sSSO3Link), "before"},
        {"46 absent leaves the group", cut(46), field(&B::sSSOMenuAllowed), "before"},
        {"56 empty empties", set(56, ""), field(&B::sSSO3Link), ""},
        {"56 absent once 46 is set", cut(56), field(&B::sSSO3Link), {}, true},
    });
}

TEST(RegistrationRules, NumberFields)
{
    // The entry is read as a decimal number and its fraction is dropped, so 12.9 gives 12 and -3.7
    // gives -3, not -4. Text, infinity and values beyond the range of an int, such as 1e12, give
    // 0. Only a blank or missing entry keeps the 99, which differs from the digits fields, where
    // bad text keeps the old value too.
    runCases({
        {"25 integer", set(25, "7"), field(&B::iCipherCoolingPeriodStatus), 7},
        {"25 cut toward zero", set(25, "12.9"), field(&B::iCipherCoolingPeriodStatus), 12},
        {"25 negative cut toward zero", set(25, "-3.7"), field(&B::iCipherCoolingPeriodStatus), -3},
        {"25 not a number gives 0", set(25, "abc"), field(&B::iCipherCoolingPeriodStatus), 0},
        {"25 out of range gives 0", set(25, "1e12"), field(&B::iCipherCoolingPeriodStatus), 0},
        {"25 infinity gives 0", set(25, "inf"), field(&B::iCipherCoolingPeriodStatus), 0},
        {"25 empty keeps", set(25, " "), field(&B::iCipherCoolingPeriodStatus), 99},
        {"25 absent keeps", cut(25), field(&B::iCipherCoolingPeriodStatus), 99},
    });
}

TEST(RegistrationRules, SwitchFields)
{
    // These switches are trimmed before the comparison, so " ON " counts as on here although field
    // 2 would reject it. Letter case still matters. Field 28 keeps its value when blank or absent,
    // whereas 42 becomes false in both cases, and 70 when absent.
    runCases({
        {"28 ON", set(28, " ON "), field(&B::bForceLoginAllowed), true},
        {"28 OFF", set(28, "OFF"), field(&B::bForceLoginAllowed), false},
        {"28 on in lower case is off", set(28, "on"), field(&B::bForceLoginAllowed), false},
        {"28 empty keeps", set(28, ""), field(&B::bForceLoginAllowed), true},
        {"28 absent keeps", cut(28), field(&B::bForceLoginAllowed), true},
        {"42 ON", set(42, "ON"), field(&B::bTermsAndConditionCheck), true},
        {"42 other text", set(42, "yes"), field(&B::bTermsAndConditionCheck), false},
        {"42 empty gives false", set(42, ""), field(&B::bTermsAndConditionCheck), false},
        {"42 absent gives false", cut(42), field(&B::bTermsAndConditionCheck), false},
        {"70 absent gives false", cut(70), field(&B::bShowPassword), false},
    });
}

TEST(RegistrationRules, NewsSwitchOfField30)
{
    // Shows both flags in one text, tablet first: "1/0" is on for tablets and off for phones. The
    // starting record gives "0/1", which is therefore the result wherever the value is kept.
    const auto news = [](const BrokerSettings &s) {
        return QVariant(QString("%1/%2").arg(s.bNewsAllowedTablet).arg(s.bNewsAllowedMobile));
    };
    runCases({
        {"0 neither", set(30, "0"), news, "0/0"},
        {"1 tablets only", set(30, "1"), news, "1/0"},
        {"2 phones only", set(30, "2"), news, "0/1"},
        {"3 both", set(30, "3"), news, "1/1"},
        {"padded 2", set(30, " 2 "), news, "0/1"},
        {"empty keeps", set(30, ""), news, "0/1"},
        {"absent keeps", cut(30), news, "0/1"},
    });
}

TEST(RegistrationRules, TaggedRecordsOfFields37And69)
{
    // Phone and tablet flag come first, then gateway, holding view and transaction report, parted
    // by "|". Comparing them together also catches a caption that lands in the wrong member.
    const auto dp = [](const BrokerSettings &s) {
        return QVariant(QString("%1/%2|%3|%4|%5")
                            .arg(s.bDPAllowedMobile)
                            .arg(s.bDPAllowedTablet)
                            .arg(s.sDPGateway, s.sHoldingView, s.sTransactionReport));
    };
    const auto funds = [](const BrokerSettings &s) {
        return QVariant(s.sFundMgmt + "|" + s.sFundTransfer + "|" + s.sPayOut);
    };
    // Records are parted by "$" and recognised by the tag before the equals sign, not by their
    // order. "33=t$4=f" puts f in fund management and t in fund transfer, and empties the payout
    // since its tag is missing. In field 69 the first two records are the phone and tablet
    // switches, tag 9 is the gateway and 65 the holding view. A present field replaces all of its
    // captions, so "before" survives only where the field itself is absent.
    runCases({
        {"69 phone on, tablet off, two captions", set(69, "ON$OFF$9=G$65=H"), dp, "1/0|G|H|"},
        {"69 switches trimmed", set(69, " OFF $ ON "), dp, "0/1|||"},
        {"69 one record fails", set(69, "ON"), dp, {}, true},
        {"69 absent keeps", cut(69), dp, "0/1|before||before"},
        {"37 two of three tags", set(37, "33=t$4=f"), funds, "f|t|"},
        {"37 empty empties all", set(37, ""), funds, "||"},
        {"37 absent keeps", cut(37), funds, "before||before"},
    });
}

TEST(RegistrationRules, TaggedExtras)
{
    // Count and switch are shown together, because a count of 0 must also turn the switch off. The
    // starting record reads "99/1".
    const auto attempts = [](const BrokerSettings &s) {
        return QVariant(QString("%1/%2").arg(s.iNoOfAttempts).arg(s.bNoOfAttemptsEnabled));
    };
    // Entries from 72 on carry a negative tag and are found by it. For -81 the leading digits
    // count, so "7abc" is 7, and "abc" has none and reads as 0, which turns counting off. A tag
    // with a blank value changes nothing. The product tags translate a code into text: M gives
    // MARGIN for -88 and D gives CARRYFORWARD for -89, while an unknown code gives an empty text.
    runCases({
        {"-81 zero switches counting off", [](QStringList &f) { f[72] = "-81=0"; }, attempts, "0/0"},
        {"-81 five keeps the switch", [](QStringList &f) { f[72] = "-81=5"; }, attempts, "5/1"},
        {"-81 leading digits", [](QStringList &f) { f[72] = "-81=7abc"; }, attempts, "7/1"},
        {"-81 no digits reads as 0", [](QStringList &f) { f[72] = "-81=abc"; }, attempts, "0/0"},
        {"-81 empty changes nothing", [](QStringList &f) { f[72] = "-81="; }, attempts, "99/1"},
        {"-81 absent changes nothing", withoutExtras(), attempts, "99/1"},
        {"-81 at a position is read there too",
         [](QStringList &f) {
             // The entry is moved to position 14 and the regular one at 72 removed, so the result
             // can only come from a search over the whole reply, positions included.
             f[14] = "-81=0";
             f.removeAt(72);
         },
         attempts, "0/0"},
        {"-82 at a position is also that field",
         [](QStringList &f) {
             // One entry serves twice: by position it is the product name with its tag still on
             // it, and by tag it is the message "Hi".
             f[14] = "-82=Hi";
             f.removeAt(73);
         },
         [](const BrokerSettings &s) { return QVariant(s.sProductName + "|" + s.sMsgWithAttempts); }, "-82=Hi|Hi"},
        {"-82 first match wins", append("-82=Later"), field(&B::sMsgWithAttempts), "Retrying soon"},
        {"-85 empty changes nothing", [](QStringList &f) { f[76] = "-85= "; }, field(&B::sBtnCloseCaption), "before"},
        {"-88 cash product code", [](QStringList &f) { f[77] = "-88=M"; }, field(&B::sDefaultEquityProductType), "MARGIN"},
        {"-88 unknown code gives no text", [](QStringList &f) { f[77] = "-88=ZZ"; }, field(&B::sDefaultEquityProductType),
         ""},
        {"-89 derivatives product code", [](QStringList &f) { f[78] = "-89=D"; }, field(&B::sDefaultDerivativeProductType),
         "CARRYFORWARD"},
        {"-85 value", [](QStringList &f) { f[76] = "-85=Close it"; }, field(&B::sBtnCloseCaption), "Close it"},
    });
}

TEST_F(RegistrationTest, ASecondSaveLeavesNoKeyOfTheFirstRecord)
{
    // A key that no record contains is committed first. It must be gone after the save, which
    // shows that a save replaces the store's contents and does not merge into them.
    LocalStore stray = settingStore();
    stray.setText(QStringLiteral("strayKey"), QStringLiteral("x"));
    ASSERT_TRUE(stray.commit());
    ASSERT_TRUE(Registration::saveRegistrationSetting(BrokerSettings::fromGlobals()));
    EXPECT_FALSE(settingStore().contains(QStringLiteral("strayKey")));
    EXPECT_EQ(settingStore().keys().size(), 81);
}

TEST_F(RegistrationTest, TheToolStoreIsWrittenOnlyWhenEmptyAndNotKept)
{
    BrokerSettings settings = BrokerSettings::fromGlobals();
    settings.sDefaultEquityProductType = QStringLiteral("DELIVERY");
    settings.sDefaultDerivativeProductType = QStringLiteral("INTRADAY");

    // The second argument asks for the product texts not to be kept, so even an empty tool store
    // stays empty. It defaults to false, as the next save shows by writing both keys.
    ASSERT_TRUE(Registration::saveRegistrationSetting(settings, true));
    EXPECT_TRUE(toolsStore().isEmpty());

    ASSERT_TRUE(Registration::saveRegistrationSetting(settings));
    EXPECT_EQ(toolsStore().keys(), (QStringList{QStringLiteral("DerProdType"), QStringLiteral("EqtProdType")}));
    EXPECT_EQ(toolsStore().text("EqtProdType"), "DELIVERY");
    EXPECT_EQ(toolsStore().text("DerProdType"), "INTRADAY");

    // The tool store now has contents, so the save succeeds but leaves DELIVERY in place: the
    // broker's defaults fill an empty tool store and do not replace values already there.
    settings.sDefaultEquityProductType = QStringLiteral("MARGIN");
    ASSERT_TRUE(Registration::saveRegistrationSetting(settings));
    EXPECT_EQ(toolsStore().text("EqtProdType"), "DELIVERY");
}

TEST_F(RegistrationTest, AStoreThatCannotBeWrittenKeepsItsContentsAndAsksForNoLinks)
{
    // A complete record has to be stored first, so that a half-finished second write would show as
    // a mixture of old and new values.
    ASSERT_TRUE(Registration::processRegistrationResponse(fullReply()));
    ASSERT_EQ(linkDownloads(), 1);
    const QStringList storedKeys = settingStore().keys();

    // The write breaks off between two keys of the record.
    LocalStore::setCommitProbeForTests([](const QString &sKey) { return sKey != QStringLiteral("aProductName"); });
    QStringList reply = fullReply();
    reply[14] = QStringLiteral("Renamed");
    // A failed write is answered with false and not with a RegistrationError, which is kept for
    // replies that cannot be parsed. Parsing succeeded here, so the globals were already set when
    // the write failed.
    EXPECT_FALSE(Registration::processRegistrationResponse(reply));
    // The probe is set on the class and would go on stopping commits in later tests. It is taken
    // off before the checks, and no ASSERT stands between setting and clearing it, as that could
    // leave the test too early.
    LocalStore::setCommitProbeForTests({});

    // The globals hold the new reply; the store still the previous record.
    EXPECT_EQ(C::C_S_PRODUCT_NAME.value(), "Renamed");
    EXPECT_EQ(settingStore().text("aProductName"), "Broker Trade");
    EXPECT_EQ(settingStore().keys(), storedKeys);
    // The count is still the 1 of the first reply; links are asked for only after a save that
    // succeeded.
    EXPECT_EQ(linkDownloads(), 1);
}

TEST(RegistrationRequest, RequestTextPlainAndWithTheBrokerCodeEnciphered)
{
    const struct
    {
        const char *name;
        bool bCipherOn;
        int iAppCode;
        QString expected;
    } cases[] = {
        {"plain, phone", false, C::TAVIX_HALVO_MOBILE, "BrokerCode=BRK42|ver=19|app=2"},
        {"plain, registration retry", false, C::TAVIX_HALVO_TABLET, "BrokerCode=BRK42|ver=19|app=3"},
        // AES-192-CBC of "BRK42" under the built-in key and vector.
        {"enciphered code", true, C::TAVIX_HALVO_MOBILE, "BrokerCode=25d48e9dc0b78f92926951f1c1ea8f1a|ver=19|app=2"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // The choice between plain and enciphered text is read from this global at the time of the
        // call, so it is set anew for each case. Only the broker code is enciphered: its five
        // characters fill one padded AES block of 16 bytes, written as 32 hex digits, while ver
        // and app stay readable.
        C::IS_ENCRYPTION_ON = c.bCipherOn;
        EXPECT_EQ(Registration::brokerSettingRequest(QStringLiteral("BRK42"), c.iAppCode), c.expected);
    }
}
