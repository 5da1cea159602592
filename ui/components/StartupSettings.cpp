#include "ui/components/StartupSettings.h"

#include <cmath>
#include <optional>

#include "common/ConfigSettings.h"
#include "common/Constants.h"
#include "common/LocalStore.h"
#include "common/MissingText.h"
#include "common/Utilities.h"
#include "common/InitFirst.h"

const QString StartupSettings::SettingsUrlKey TAVIX_INIT_FIRST = QStringLiteral("SettingsUrl");
const QString StartupSettings::BrokerCodeKey TAVIX_INIT_FIRST = QStringLiteral("BrokerCode");

namespace {

// The read-back rules of the start-up, one per kind of stored key.
class Restore
{
public:
    explicit Restore(const LocalStore &store) : m_store(store) {}

    // The stored value, unchanged; an absent key leaves the global.
    template <typename G>
    void asStored(const char *sKey, G &global) const
    {
        text(sKey, global);
    }
    // True exactly for "ON"; absent gives false.
    template <typename G>
    void on(const char *sKey, G &global) const
    {
        global = value(sKey) == QLatin1String("ON");
    }
    // False exactly for "OFF"; absent gives true.
    template <typename G>
    void off(const char *sKey, G &global) const
    {
        global = value(sKey) != QLatin1String("OFF");
    }
    // "OFF" turns the switch off; anything else leaves it.
    void offOnly(const char *sKey, bool &global) const
    {
        if (value(sKey) == QLatin1String("OFF"))
            global = false;
    }
    // Digits only (the empty text giving 0); anything else leaves the global.
    void digits(const char *sKey, int &global) const
    {
        const std::optional<QString> stored = value(sKey);
        if (stored && Utilities::IsInteger(MissingText::orEmpty(*stored)))
            global = stored->isEmpty() ? 0 : stored->toInt();
    }
    // A number cut to an integer, anything else 0; absent leaves the global.
    void number(const char *sKey, int &global) const
    {
        if (const std::optional<QString> stored = value(sKey))
            global = numberValue(*stored);
    }
    template <typename G>
    void text(const char *sKey, G &global) const
    {
        if (const std::optional<QString> stored = value(sKey))
            global = *stored;
    }
    template <typename G>
    void textOrEmpty(const char *sKey, G &global) const
    {
        global = value(sKey).value_or(QString());
    }
    // A message keeps its built-in wording unless a non-empty text is stored.
    template <typename G>
    void message(const char *sKey, G &global) const
    {
        const std::optional<QString> stored = value(sKey);
        if (stored && !stored->isEmpty())
            global = *stored;
    }
    // A stored flag; absent (or of another kind) gives false.
    void flag(const char *sKey, bool &global) const { global = m_store.flag(QString::fromLatin1(sKey)).value_or(false); }
    // The retry count; 0 also switches the counting off.
    void attempts(const char *sKey, int &global, bool &enabled) const
    {
        const std::optional<QString> stored = value(sKey);
        if (!stored)
            return;
        global = numberValue(*stored);
        if (global == 0)
            enabled = false;
    }

private:
    std::optional<QString> value(const char *sKey) const { return m_store.text(QString::fromLatin1(sKey)); }

    static int numberValue(const QString &sText)
    {
        bool ok = false;
        const double value = sText.trimmed().toDouble(&ok);
        if (!ok || !std::isfinite(value) || std::fabs(value) > 2147483647.0)
            return 0;
        return int(std::trunc(value));
    }

    const LocalStore &m_store;
};

} // namespace

StartupSettings::Case StartupSettings::firstViewCase(const EditionDetails *edition, const LocalStore &setting)
{
    if (edition && !edition->sBrokerUrl.isEmpty())
        return Case::EditionRow;
    if (!setting.isEmpty())
        return Case::StoredSettings;
    if (edition && !edition->sFallbackBrokerUrl.isEmpty())
        return Case::FallbackSettings;
    return Case::Registration;
}

StartupSettings::Case StartupSettings::apply(const EditionDetails *edition, const LocalStore &setting)
{
    const Case startCase = firstViewCase(edition, setting);
    switch (startCase) {
    case Case::EditionRow: {
        const SettingsPage page = deployedSettingsPage(edition->sBrokerUrl, edition->sBrokerCode);
        Constants::C_S_BROKER_URL = page.sUrl;
        Constants::C_S_BROKER_CODE = page.sCode;
        Constants::C_S_PRODUCT_NAME = edition->sProductName;
        Constants::C_S_VENDOR_NAME = edition->sVendorName;
        Constants::C_S_ABOUT = edition->sAbout;
        if (edition->bProductNameOfItsOwn) {
            Constants::CUST_MEM_PRODUCTNAME = edition->sProductName;
            Constants::CUST_MEM_PRODUCTNAME_EXISTS = true;
        }
        // Only the branding texts come from the store; the edition's own address and code stay.
        const Restore restore(setting);
        restore.text("aProductName", Constants::C_S_PRODUCT_NAME);
        restore.text("aVendorName", Constants::C_S_VENDOR_NAME);
        restore.text("aAbout", Constants::C_S_ABOUT);
        restore.text("sMsgInitAppStatus", Constants::C_S_InitAppStatusMsg);
        break;
    }
    case Case::StoredSettings:
        restoreStoredSettings(setting);
        break;
    case Case::FallbackSettings: {
        const SettingsPage page = deployedSettingsPage(edition->sFallbackBrokerUrl, edition->sFallbackBrokerCode);
        Constants::C_S_BROKER_URL = page.sUrl;
        Constants::C_S_BROKER_CODE = page.sCode;
        break;
    }
    case Case::Registration:
        break;
    }
    return startCase;
}

StartupSettings::SettingsPage StartupSettings::deployedSettingsPage(const QString &sEditionUrl, const QString &sEditionCode)
{
    const QString sUrl = ConfigSettings::value(SettingsUrlKey, QString()).trimmed();
    const QString sCode = ConfigSettings::value(BrokerCodeKey, QString()).trimmed();
    return {sUrl.isEmpty() ? sEditionUrl : sUrl, sCode.isEmpty() ? sEditionCode : sCode};
}

QString StartupSettings::firstView(Case startCase)
{
    return startCase == Case::Registration ? QStringLiteral("RegisterSetting") : QStringLiteral("Login");
}

void StartupSettings::restoreStoredSettings(const LocalStore &setting)
{
    using C = Constants;
    const Restore r(setting);
    r.asStored("sBrokerURL", C::C_S_BROKER_URL);
    r.asStored("sBrokerCode", C::C_S_BROKER_CODE);
    r.asStored("sWebServerURL", C::C_S_WEBSERVER_URL);
    r.on("sZorbelEnabled", C::B_ZORBEL_ENABLED);
    r.offOnly("sCompressionEnabled", C::bCompression);
    r.digits("sNoOfProfiles", C::VAL_MAX_NO_OF_PROFILES);
    r.digits("sNoOfScrips", C::VAL_MAX_NO_OF_SCRIPS_PER_PROFILES);
    r.digits("sPasswordLength", C::C_V_PASSWORD_LENGTH);
    r.digits("sPTNLength", C::C_V_PTN_LENGTH);
    r.text("sLiteMode", C::C_S_LITE_MODE_CAPTION);
    r.text("sStreamMode", C::C_S_STREAM_MODE_CAPTION);
    r.text("aTavixAppVersion", C::C_S_TAVIX_APP_VERSION);
    r.text("aProductName", C::C_S_PRODUCT_NAME);
    r.text("aVendorName", C::C_S_VENDOR_NAME);
    r.text("aAbout", C::C_S_ABOUT);
    r.text("aCipherLabelValue", C::C_S_CIPHER_LABEL_VALUE);
    r.text("aCipherTextFieldLabel", C::C_S_CIPHER_TEXT_FIELD_LABEL);
    r.text("aCipherGenereateCaption", C::C_S_CIPHER_GENERATE_CIPHER_CAPTION);
    r.text("aCipherButtonCaption", C::C_S_CIPHER_BUTTON_CAPTION);
    r.text("aCipherBlankErrorMsg", C::C_S_CIPHER_BLANK_ERROR_MSG);
    r.text("aCipherRegenerateTip", C::C_S_CIPHER_REGENERATE_TIP);
    r.number("aCipherRegenerateCoolingPeriodStatus", C::C_S_CIPHER_REGENERATE_COOLING_PERIOD_STATUS);
    r.number("aCipherRegenerateCoolingPeriodSeconds", C::C_S_CIPHER_REGENERATE_COOLING_PERIOD_SECONDS);
    r.number("aCipherRegenerateCoolingPeriodVisible", C::C_S_CIPHER_REGENERATE_COOLING_PERIOD_TIMER_VISIBLE);
    r.off("sForceLoginAllowed", C::C_V_FORCE_LOGIN_ALLOWED);
    r.off("aNewsAllowedM", C::C_V_NEWS_ALLOWED_MOBILE);
    r.text("aNews_Unread_Indi_Color", C::C_V_NEWS_UNREAD_INDICATOR_COLOUR);
    r.text("aNews_Read_Indi_Color", C::C_V_NEWS_READ_INDICATOR_COLOUR);
    r.text("aNews_Default_Indi_Color", C::C_V_NEWS_DEFAULT_INDICATOR_COLOUR);
    r.text("aNews_Hot_Indi_Color", C::C_V_NEWS_HOT_INDICATOR_COLOUR);
    r.text("aNews_History_Url", C::C_S_NEWS_HISTORY_URL);
    r.text("aTavix_Pelmo_Url", C::C_S_TAVIX_PELMO_URL);
    r.text("aFundMgmt", C::C_S_FUND_MGMT);
    r.text("aFundTransfer", C::C_S_TRANSFER_FUND);
    r.text("aPayOut", C::C_S_PAYOUT);
    r.text("aForgotPassUrl", C::C_S_TAVIX_FORGOT_PASS_URL);
    r.text("aDGCXExEndTime", C::DGCX_EX_END_TIME);
    r.text("aPtnSyncTextFieldLabel", C::C_S_PTN_SYNC_TEXT_FIELD_LABEL);
    r.text("aPtnInvalidPwdTokenSync", C::C_S_PTN_INVLAID_PWDTOKENSYNC);
    r.on("aTermsAndConditionCheck", C::TERMS_AND_CONDITION_CHECK);
    r.text("aTermsAndConditionText", C::TERMS_AND_CONDITION_TEXT);
    r.text("aTermsAndConditionURL", C::TERMS_AND_CONDITION_URL);
    r.text("aconfigurable_mgrVersion", C::configurable_strManagerVersion);
    r.textOrEmpty("aSSOMenuAllowed", C::C_S_SSO_MENU_ALLOWED);
    r.textOrEmpty("aSSOMenuTitle", C::C_S_SSO_MENU_TITLE);
    r.textOrEmpty("aSSO1Allowed", C::C_S_SSO1_ALLOWED);
    r.textOrEmpty("aSSO1Title", C::C_S_SSO1_TITLE);
    r.textOrEmpty("aSSO1Link", C::C_S_SSO1_LINK);
    r.textOrEmpty("aSSO2Allowed", C::C_S_SSO2_ALLOWED);
    r.textOrEmpty("aSSO2Title", C::C_S_SSO2_TITLE);
    r.textOrEmpty("aSSO2Link", C::C_S_SSO2_LINK);
    r.textOrEmpty("aSSO3Allowed", C::C_S_SSO3_ALLOWED);
    r.textOrEmpty("aSSO3Title", C::C_S_SSO3_TITLE);
    r.textOrEmpty("aSSO3Link", C::C_S_SSO3_LINK);
    r.textOrEmpty("eventscannerAllowed", C::CONST_TAVIX_EVENT_SCANNER_ALLOWED);
    r.textOrEmpty("forgotPswdRedirect", C::FORGOT_PWD_REDIRECT);
    r.message("index_info_request", C::MsgIndexRequestFailed);
    r.message("process_req_server", C::MsgFailedAtServer);
    r.message("login_failed", C::C_S_LOGIN_FAILED);
    r.message("session_expire", C::MsgSessionExpired);
    r.message("userconnect_other_terminal", C::MsgSessionExpOtherLogin);
    r.message("server_not_found", C::MsgServerNotFound);
    r.message("reestablish_server_connection", C::MsgReEstServerConnection);
    r.message("order_request_failed", C::MsgFailToSendOrderReq);
    r.text("aPelmoPwdPolicyUrl", C::C_S_PELMO_PWDPOLICY_URL);
    r.digits("aKeepAliveTimer", C::KeepAliveTimer);
    r.off("aShowPassword", C::SHOWPASSWORD);
    r.flag("sDPAllowedT", C::C_V_DP_ALLOWED_TABLET);
    r.flag("sDPAllowedM", C::C_V_DP_ALLOWED_MOBILE);
    r.textOrEmpty("sDPGateway", C::C_S_DP_GATEWAY);
    r.textOrEmpty("sTransactionReport", C::C_S_TRANSACTION_REPORT);
    r.textOrEmpty("sHoldingView", C::C_S_HOLDING_VIEW);
    r.text("sMsgInitAppStatus", C::C_S_InitAppStatusMsg);
    r.attempts("sNoOfAttempts", C::C_V_NO_OF_ATTEMPTS, C::IS_NO_OF_ATTEMPTS_ENABLE);
    r.text("sMsgWithAttempts", C::C_S_NO_NW_CONNECTIVITY_MSG_WITH_ATTEMPTS);
    r.text("sMsgWithoutAttempts", C::C_S_NO_NW_CONNECTIVITY_MSG_WITHOUT_ATTEMPTS);
    r.text("sBtnRetryCaption", C::C_S_MSGCODES_BTNRETRY_CAPTION);
    r.text("sBtnCloseCaption", C::C_S_MSGCODES_BTNCLOSE_CAPTION);
}
