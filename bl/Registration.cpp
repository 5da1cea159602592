/*
 * Downloads a broker's settings, reads the delimited reply into BrokerSettings and keeps them in
 * the local store. A reply is read in two passes, first by field position and then by tag, over a
 * copy of the current settings, so a reply that breaks a rule changes nothing outside that copy.
 * One table of keys drives both saving and loading, which keeps the two in step. Default product
 * types and the switch for limited attempts have no row in that table: the former go to the tools
 * store, the latter is worked out again from the stored number.
 */
#include "bl/Registration.h"

#include <QList>

#include <cmath>
#include <limits>
#include <utility>
#include <variant>

#include "bl/user/SessionLink.h"
#include "common/ApplicationLink.h"
#include "common/Constants.h"
#include "common/LocalStore.h"
#include "common/TraceCategories.h"
#include "common/Utilities.h"
#include "communication/AES.h"
#include "communication/Communicator.h"

namespace {

// ---------------------------------------------------------------- store "setting"

// How a field is kept in the store.
enum class Stored
{
    Text,
    OnOff,
    Integer,
    // A bool kept through the store's own flag type, where OnOff keeps a bool as the text ON or
    // OFF. The two are not interchangeable for values already stored.
    Flag
};

// One row of the table: the key in the store, the form the value takes there and the member it
// belongs to.
struct StoredKey
{
    QString sKey;
    Stored kind;
    // The alternative held must fit `kind`: QString for Text, bool for OnOff and Flag, int for
    // Integer. A mismatch compiles, but std::get then throws std::bad_variant_access when the row
    // is written, or when a value is found for it on reading.
    std::variant<QString BrokerSettings::*, bool BrokerSettings::*, int BrokerSettings::*> field;
};

using B = BrokerSettings;

// The record in the store's own order.
const QList<StoredKey> &storedKeys()
{
    // Built once, on first use. A new setting needs just a row here to be both saved and loaded.
    // The key texts name values already on disk, so they must keep their exact spelling, odd ones
    // included; a renamed key would leave its field at the base value on the next load.
    static const QList<StoredKey> keys{
        {QStringLiteral("sBrokerURL"), Stored::Text, &B::sBrokerURL},
        {QStringLiteral("sBrokerCode"), Stored::Text, &B::sBrokerCode},
        {QStringLiteral("sWebServerURL"), Stored::Text, &B::sWebServerURL},
        {QStringLiteral("sZorbelEnabled"), Stored::OnOff, &B::bZorbelEnabled},
        {QStringLiteral("sCompressionEnabled"), Stored::OnOff, &B::bCompressionEnabled},
        {QStringLiteral("sEncryptionEnabled"), Stored::OnOff, &B::bEncryptionEnabled},
        {QStringLiteral("sNoOfProfiles"), Stored::Integer, &B::iNoOfProfiles},
        {QStringLiteral("sNoOfScrips"), Stored::Integer, &B::iNoOfScrips},
        {QStringLiteral("sCertificateURL"), Stored::Text, &B::sCertificateURL},
        {QStringLiteral("sPasswordLength"), Stored::Integer, &B::iPasswordLength},
        {QStringLiteral("sPTNLength"), Stored::Integer, &B::iPTNLength},
        {QStringLiteral("sLiteMode"), Stored::Text, &B::sLiteMode},
        {QStringLiteral("sStreamMode"), Stored::Text, &B::sStreamMode},
        {QStringLiteral("aTavixAppVersion"), Stored::Text, &B::sTavixAppVersion},
        {QStringLiteral("aProductName"), Stored::Text, &B::sProductName},
        {QStringLiteral("aVendorName"), Stored::Text, &B::sVendorName},
        {QStringLiteral("aAbout"), Stored::Text, &B::sAbout},
        {QStringLiteral("aCipherLabelValue"), Stored::Text, &B::sCipherLabelValue},
        {QStringLiteral("aCipherTextFieldLabel"), Stored::Text, &B::sCipherTextFieldLabel},
        {QStringLiteral("aCipherGenereateCaption"), Stored::Text, &B::sCipherGenerateCaption},
        {QStringLiteral("aCipherButtonCaption"), Stored::Text, &B::sCipherButtonCaption},
        {QStringLiteral("aCipherBlankErrorMsg"), Stored::Text, &B::sCipherBlankErrorMsg},
        {QStringLiteral("aCipherRegenerateTip"), Stored::Text, &B::sCipherRegenerateTip},
        {QStringLiteral("aCipherRegenerateCoolingPeriodStatus"), Stored::Integer, &B::iCipherCoolingPeriodStatus},
        {QStringLiteral("aCipherRegenerateCoolingPeriodSeconds"), Stored::Integer, &B::iCipherCoolingPeriodSeconds},
        {QStringLiteral("aCipherRegenerateCoolingPeriodVisible"), Stored::Integer, &B::iCipherCoolingPeriodVisible},
        {QStringLiteral("sForceLoginAllowed"), Stored::OnOff, &B::bForceLoginAllowed},
        {QStringLiteral("aNewsAllowedM"), Stored::OnOff, &B::bNewsAllowedMobile},
        {QStringLiteral("aNewsAllowedT"), Stored::OnOff, &B::bNewsAllowedTablet},
        {QStringLiteral("aNews_Unread_Indi_Color"), Stored::Text, &B::sNewsUnreadColour},
        {QStringLiteral("aNews_Read_Indi_Color"), Stored::Text, &B::sNewsReadColour},
        {QStringLiteral("aNews_Default_Indi_Color"), Stored::Text, &B::sNewsDefaultColour},
        {QStringLiteral("aNews_Hot_Indi_Color"), Stored::Text, &B::sNewsHotColour},
        {QStringLiteral("aNews_History_Url"), Stored::Text, &B::sNewsHistoryUrl},
        {QStringLiteral("aTavix_Pelmo_Url"), Stored::Text, &B::sPelmoUrl},
        {QStringLiteral("aFundMgmt"), Stored::Text, &B::sFundMgmt},
        {QStringLiteral("aFundTransfer"), Stored::Text, &B::sFundTransfer},
        {QStringLiteral("aPayOut"), Stored::Text, &B::sPayOut},
        {QStringLiteral("aForgotPassUrl"), Stored::Text, &B::sForgotPassUrl},
        {QStringLiteral("aDGCXExEndTime"), Stored::Text, &B::sDGCXExEndTime},
        {QStringLiteral("aPtnSyncTextFieldLabel"), Stored::Text, &B::sPtnSyncTextFieldLabel},
        {QStringLiteral("aPtnInvalidPwdTokenSync"), Stored::Text, &B::sPtnInvalidPwdTokenSync},
        {QStringLiteral("aTermsAndConditionCheck"), Stored::OnOff, &B::bTermsAndConditionCheck},
        {QStringLiteral("aTermsAndConditionText"), Stored::Text, &B::sTermsAndConditionText},
        {QStringLiteral("aTermsAndConditionURL"), Stored::Text, &B::sTermsAndConditionURL},
        {QStringLiteral("aconfigurable_mgrVersion"), Stored::Text, &B::sManagerVersion},
        {QStringLiteral("aSSOMenuAllowed"), Stored::Text, &B::sSSOMenuAllowed},
        {QStringLiteral("aSSOMenuTitle"), Stored::Text, &B::sSSOMenuTitle},
        {QStringLiteral("aSSO1Allowed"), Stored::Text, &B::sSSO1Allowed},
        {QStringLiteral("aSSO1Title"), Stored::Text, &B::sSSO1Title},
        {QStringLiteral("aSSO1Link"), Stored::Text, &B::sSSO1Link},
        {QStringLiteral("aSSO2Allowed"), Stored::Text, &B::sSSO2Allowed},
        {QStringLiteral("aSSO2Title"), Stored::Text, &B::sSSO2Title},
        {QStringLiteral("aSSO2Link"), Stored::Text, &B::sSSO2Link},
        {QStringLiteral("aSSO3Allowed"), Stored::Text, &B::sSSO3Allowed},
        {QStringLiteral("aSSO3Title"), Stored::Text, &B::sSSO3Title},
        {QStringLiteral("aSSO3Link"), Stored::Text, &B::sSSO3Link},
        {QStringLiteral("eventscannerAllowed"), Stored::Text, &B::sEventScannerAllowed},
        {QStringLiteral("forgotPswdRedirect"), Stored::Text, &B::sForgotPswdRedirect},
        {QStringLiteral("index_info_request"), Stored::Text, &B::sMsgIndexRequestFailed},
        {QStringLiteral("process_req_server"), Stored::Text, &B::sMsgFailedAtServer},
        {QStringLiteral("login_failed"), Stored::Text, &B::sMsgLoginFailed},
        {QStringLiteral("session_expire"), Stored::Text, &B::sMsgSessionExpired},
        {QStringLiteral("userconnect_other_terminal"), Stored::Text, &B::sMsgSessionExpOtherLogin},
        {QStringLiteral("reestablish_server_connection"), Stored::Text, &B::sMsgReEstServerConnection},
        {QStringLiteral("order_request_failed"), Stored::Text, &B::sMsgFailToSendOrderReq},
        {QStringLiteral("server_not_found"), Stored::Text, &B::sMsgServerNotFound},
        {QStringLiteral("aPelmoPwdPolicyUrl"), Stored::Text, &B::sPelmoPwdPolicyUrl},
        {QStringLiteral("aKeepAliveTimer"), Stored::Integer, &B::iKeepAliveTimer},
        {QStringLiteral("aShowPassword"), Stored::OnOff, &B::bShowPassword},
        {QStringLiteral("sDPAllowedT"), Stored::Flag, &B::bDPAllowedTablet},
        {QStringLiteral("sDPAllowedM"), Stored::Flag, &B::bDPAllowedMobile},
        {QStringLiteral("sDPGateway"), Stored::Text, &B::sDPGateway},
        {QStringLiteral("sTransactionReport"), Stored::Text, &B::sTransactionReport},
        {QStringLiteral("sHoldingView"), Stored::Text, &B::sHoldingView},
        {QStringLiteral("sMsgInitAppStatus"), Stored::Text, &B::sMsgInitAppStatus},
        {QStringLiteral("sNoOfAttempts"), Stored::Integer, &B::iNoOfAttempts},
        {QStringLiteral("sMsgWithAttempts"), Stored::Text, &B::sMsgWithAttempts},
        {QStringLiteral("sMsgWithoutAttempts"), Stored::Text, &B::sMsgWithoutAttempts},
        {QStringLiteral("sBtnRetryCaption"), Stored::Text, &B::sBtnRetryCaption},
        {QStringLiteral("sBtnCloseCaption"), Stored::Text, &B::sBtnCloseCaption},
    };
    return keys;
}

// The same two texts serve the store and the reply. Comparison is exact, so "on" in lower case
// does not count as on.
const QString sOn = QStringLiteral("ON");
const QString sOff = QStringLiteral("OFF");

// Stores one field in the form its row names; readKey must undo each case the same way.
void writeKey(LocalStore &store, const StoredKey &key, const BrokerSettings &settings)
{
    switch (key.kind) {
    case Stored::Text:
        store.setText(key.sKey, settings.*std::get<QString B::*>(key.field));
        break;
    case Stored::OnOff:
        store.setText(key.sKey, settings.*std::get<bool B::*>(key.field) ? sOn : sOff);
        break;
    case Stored::Integer:
        store.setInteger(key.sKey, settings.*std::get<int B::*>(key.field));
        break;
    case Stored::Flag:
        store.setFlag(key.sKey, settings.*std::get<bool B::*>(key.field));
        break;
    }
}

// A stored key of another kind than its writer stores leaves the field as it was.
void readKey(const LocalStore &store, const StoredKey &key, BrokerSettings &settings)
{
    switch (key.kind) {
    case Stored::Text:
        if (const auto value = store.text(key.sKey))
            settings.*std::get<QString B::*>(key.field) = *value;
        break;
    case Stored::OnOff:
        // An absent key compares unequal to both texts, so it leaves the field alone just as an
        // unknown text does.
        if (const auto value = store.text(key.sKey); value == sOn || value == sOff)
            settings.*std::get<bool B::*>(key.field) = value == sOn;
        break;
    case Stored::Integer:
        if (const auto value = store.integer(key.sKey))
            settings.*std::get<int B::*>(key.field) = *value;
        break;
    case Stored::Flag:
        if (const auto value = store.flag(key.sKey))
            settings.*std::get<bool B::*>(key.field) = *value;
        break;
    }
}

// ---------------------------------------------------------------- settings reply

// The fields of one reply, read by position. A field that a rule must read and that the reply
// lacks ends the reading with RegistrationError.
class ReplyFields
{
public:
    // Keeps a reference and no copy: the list must outlive this object, so never build one from a
    // temporary list that ends before the reading does.
    explicit ReplyFields(const QStringList &aFields) : m_aFields(aFields) {}

    qsizetype count() const { return m_aFields.size(); }
    bool has(qsizetype i) const { return i < count(); }

    // The strict way to read a field: it may be empty but it must be there. The exception names
    // the zero-based position, which is the number used in readPositionalFields.
    const QString &required(qsizetype i) const
    {
        if (!has(i))
            throw RegistrationError("broker settings reply lacks field " + std::to_string(i));
        return m_aFields[i];
    }
    // The lenient way to read a field: a missing one and a blank one both give an empty text, so
    // callers cannot tell them apart.
    QString trimmed(qsizetype i) const { return has(i) ? m_aFields[i].trimmed() : QString(); }
    QString requiredTrimmed(qsizetype i) const { return required(i).trimmed(); }

    // Limits: decimal digits only, else the value stays. An empty field also keeps the value:
    // read as 0 it would make a password limit of 0 and refuse every login.
    void digits(qsizetype i, int &target) const
    {
        const QString &field = required(i);
        if (field.isEmpty() || !Utilities::IsInteger(field))
            return;
        bool bOk = false;
        const int iValue = field.toInt(&bOk);
        // Digits that overflow an int, such as 99999999999, fail the conversion and leave the
        // target as it was.
        if (bOk)
            target = iValue;
    }
    // A missing or blank field keeps the current value. Use this where the present text is a
    // usable default, and textOrEmpty where the reply must be able to clear it.
    void textIfNonEmpty(qsizetype i, QString &target) const
    {
        if (const QString value = trimmed(i); !value.isEmpty())
            target = value;
    }
    void textOrEmpty(qsizetype i, QString &target) const { target = trimmed(i); }
    // A decimal number cut toward zero; anything else, and what an int cannot hold, gives 0.
    void numberIfNonEmpty(qsizetype i, int &target) const
    {
        const QString value = trimmed(i);
        if (value.isEmpty())
            return;
        bool bOk = false;
        const double dValue = value.toDouble(&bOk);
        const bool bFits = bOk && std::isfinite(dValue) && std::trunc(dValue) >= std::numeric_limits<int>::min() &&
                           std::trunc(dValue) <= std::numeric_limits<int>::max();
        target = bFits ? static_cast<int>(std::trunc(dValue)) : 0;
    }
    // Any text other than ON switches off, but a missing or blank field keeps the current value;
    // switchOrFalse turns off in that case too.
    void switchIfNonEmpty(qsizetype i, bool &target) const
    {
        if (const QString value = trimmed(i); !value.isEmpty())
            target = value == sOn;
    }
    void switchOrFalse(qsizetype i, bool &target) const { target = trimmed(i) == sOn; }

    const QStringList &all() const { return m_aFields; }

private:
    const QStringList &m_aFields;
};

// The optional sign and decimal digits that open the text, as an integer; 0 when there are none.
// Nothing when the digits are too many for an int.
std::optional<int> leadingInteger(QStringView text)
{
    qsizetype end = 0;
    if (end < text.size() && (text[end] == u'-' || text[end] == u'+'))
        ++end;
    const qsizetype digitsFrom = end;
    while (end < text.size() && text[end] >= u'0' && text[end] <= u'9')
        ++end;
    // No digit after the optional sign: "abc", "-" and an empty text all give 0. With digits,
    // "-5x" stops at the x and gives -5.
    if (end == digitsFrom)
        return 0;
    bool bOk = false;
    const int iValue = text.first(end).toInt(&bOk);
    return bOk ? std::optional<int>(iValue) : std::nullopt;
}

// Fills the settings from fixed positions. Replies may end early: later blocks are guarded by the
// field count or read leniently, while fields 1 to 6 must always be there. Once a block's guard
// holds, the required fields inside it must all be present. A throw can leave `s` partly filled,
// so the caller must hand in a copy it can drop.
void readPositionalFields(const ReplyFields &f, BrokerSettings &s)
{
    s.sWebServerURL = f.required(1);
    s.bZorbelEnabled = f.required(2) == sOn;
    // Only OFF acts on these two switches: any other text leaves the current value, so ON does not
    // turn a switch back on that was already off in the settings passed in.
    if (f.required(3) == sOff)
        s.bCompressionEnabled = false;
    if (f.required(4) == sOff)
        s.bEncryptionEnabled = false;
    f.digits(5, s.iNoOfProfiles);
    f.digits(6, s.iNoOfScrips);
    // The guard tests for field 9 alone, and digits() insists on its field: a reply of exactly ten
    // fields ends with an exception at field 10.
    if (f.count() > 9) {
        f.digits(9, s.iPasswordLength);
        f.digits(10, s.iPTNLength);
    }
    // Fields 11 to 13 come together: a reply that has the first must have all three, so one of 12
    // or 13 fields is refused.
    if (f.count() > 11) {
        s.sLiteMode = f.requiredTrimmed(11);
        s.sStreamMode = f.requiredTrimmed(12);
        s.sTavixAppVersion = f.requiredTrimmed(13);
    }
    f.textIfNonEmpty(14, s.sProductName);
    f.textIfNonEmpty(17, s.sVendorName);
    f.textIfNonEmpty(18, s.sAbout);
    f.textIfNonEmpty(19, s.sCipherLabelValue);
    f.textIfNonEmpty(20, s.sCipherTextFieldLabel);
    f.textIfNonEmpty(21, s.sCipherGenerateCaption);
    f.textIfNonEmpty(22, s.sCipherButtonCaption);
    f.textIfNonEmpty(23, s.sCipherBlankErrorMsg);
    f.textIfNonEmpty(24, s.sCipherRegenerateTip);
    f.numberIfNonEmpty(25, s.iCipherCoolingPeriodStatus);
    f.numberIfNonEmpty(26, s.iCipherCoolingPeriodSeconds);
    f.numberIfNonEmpty(27, s.iCipherCoolingPeriodVisible);
    f.switchIfNonEmpty(28, s.bForceLoginAllowed);
    if (const QString news = f.trimmed(30); !news.isEmpty()) {
        // One code serves both device kinds: "0" turns news off on both, "1" leaves it on for
        // tablets only, "2" for mobiles only, and any other text, such as "3", turns it on for
        // both.
        s.bNewsAllowedTablet = news != u"0" && news != u"2";
        s.bNewsAllowedMobile = news != u"0" && news != u"1";
    }
    // Fields 31 to 35 are again all or nothing. Blank ones do overwrite the current values here,
    // unlike the textIfNonEmpty fields above.
    if (f.count() > 31) {
        s.sNewsUnreadColour = f.requiredTrimmed(31).toUpper();
        s.sNewsReadColour = f.requiredTrimmed(32).toUpper();
        s.sNewsDefaultColour = f.requiredTrimmed(33).toUpper();
        s.sNewsHotColour = f.requiredTrimmed(34).toUpper();
        s.sNewsHistoryUrl = f.requiredTrimmed(35);
    }
    // Cleared when the reply is too short to hold it, so an address from an earlier reply does not
    // linger.
    f.textOrEmpty(36, s.sPelmoUrl);
    if (f.count() > 37) {
        // Field 37 packs several records joined by "$", which are looked up by tag and not by
        // place. All three values are replaced as soon as the field exists, even if it is blank.
        const QStringList records = f.trimmed(37).split(u'$');
        s.sFundMgmt = Utilities::FindValue(records, 4);
        s.sFundTransfer = Utilities::FindValue(records, 33);
        s.sPayOut = Utilities::FindValue(records, 34);
    }
    // A shorter reply keeps the current address, while a present but blank field clears it. That
    // is why neither textIfNonEmpty nor textOrEmpty fits.
    if (f.count() > 38)
        s.sForgotPassUrl = f.trimmed(38);
    f.textIfNonEmpty(39, s.sDGCXExEndTime);
    f.textIfNonEmpty(40, s.sPtnSyncTextFieldLabel);
    f.textIfNonEmpty(41, s.sPtnInvalidPwdTokenSync);
    f.switchOrFalse(42, s.bTermsAndConditionCheck);
    f.textOrEmpty(43, s.sTermsAndConditionText);
    f.textOrEmpty(44, s.sTermsAndConditionURL);
    f.textOrEmpty(45, s.sManagerVersion);
    if (!f.trimmed(46).isEmpty()) {
        // The order of these pointers is the order of the fields in the reply: eleven targets for
        // fields 46 to 56, so the last one ends just before field 57 below. A filled field 46
        // makes the other ten required.
        QString *const sso[] = {&s.sSSOMenuAllowed, &s.sSSOMenuTitle, &s.sSSO1Allowed, &s.sSSO1Title,
                                &s.sSSO1Link,       &s.sSSO2Allowed,  &s.sSSO2Title,   &s.sSSO2Link,
                                &s.sSSO3Allowed,    &s.sSSO3Title,    &s.sSSO3Link};
        for (qsizetype i = 0; i < qsizetype(std::size(sso)); ++i)
            *sso[i] = f.requiredTrimmed(46 + i);
    }
    f.textOrEmpty(57, s.sEventScannerAllowed);
    f.textOrEmpty(58, s.sForgotPswdRedirect);
    f.textIfNonEmpty(59, s.sMsgIndexRequestFailed);
    f.textIfNonEmpty(60, s.sMsgFailedAtServer);
    f.textIfNonEmpty(61, s.sMsgLoginFailed);
    f.textIfNonEmpty(62, s.sMsgSessionExpired);
    f.textIfNonEmpty(63, s.sMsgSessionExpOtherLogin);
    f.textIfNonEmpty(64, s.sMsgReEstServerConnection);
    f.textIfNonEmpty(65, s.sMsgFailToSendOrderReq);
    f.textIfNonEmpty(66, s.sMsgServerNotFound);
    f.textIfNonEmpty(67, s.sPelmoPwdPolicyUrl);
    // digits() throws on a missing field, so this check is what makes field 68 optional.
    if (f.has(68))
        f.digits(68, s.iKeepAliveTimer);
    if (f.count() > 69) {
        // The first two parts go by place, mobile and then tablet, and the rest by tag: "ON$OFF"
        // allows mobiles and not tablets. A blank field splits into a single empty part and is
        // therefore refused below.
        const QStringList records = f.trimmed(69).split(u'$');
        if (records.size() < 2)
            throw RegistrationError("broker settings reply lacks the tablet switch of field 69");
        s.bDPAllowedMobile = records[0].trimmed() == sOn;
        s.bDPAllowedTablet = records[1].trimmed() == sOn;
        s.sDPGateway = Utilities::FindValue(records, 9);
        s.sHoldingView = Utilities::FindValue(records, 65);
        s.sTransactionReport = Utilities::FindValue(records, 66);
    }
    f.switchOrFalse(70, s.bShowPassword);
    f.textIfNonEmpty(71, s.sMsgInitAppStatus);
}

// Second pass over the same fields, finding values by tag wherever they stand. It never throws for
// a missing tag: the current value stays.
void readTaggedExtras(const QStringList &aFields, BrokerSettings &s)
{
    using C = Constants;
    if (const QString value = Utilities::FindValue(aFields, C::C_V_MSGCODES_NO_OF_ATTEMPTS); !value.isEmpty()) {
        // Text without leading digits counts as 0 and so switches the limit off, "3 times" gives
        // 3, and a number too large for an int changes neither the count nor the switch.
        if (const auto attempts = leadingInteger(value)) {
            s.iNoOfAttempts = *attempts;
            if (*attempts == 0)
                s.bNoOfAttemptsEnabled = false;
        }
    }
    const auto takeText = [&aFields](int tag, QString &target) {
        if (const QString value = Utilities::FindValue(aFields, tag); !value.isEmpty())
            target = value;
    };
    takeText(C::C_V_MSGCODES_NO_NW_CONNECTIVITY_MSG_WITH_ATTEMPTS, s.sMsgWithAttempts);
    takeText(C::C_V_MSGCODES_NO_NW_CONNECTIVITY_MSG_WITHOUT_ATTEMPTS, s.sMsgWithoutAttempts);
    takeText(C::C_V_MSGCODES_BTNRETRY_CAPTION, s.sBtnRetryCaption);
    takeText(C::C_V_MSGCODES_BTNCLOSE_CAPTION, s.sBtnCloseCaption);
    // The codes are turned into product type texts for the cash and the derivatives market. These
    // two values are saved by saveRegistrationSetting in the tools store, not through
    // storedKeys().
    if (const QString code = Utilities::FindValue(aFields, C::C_V_MSGCODES_DEFAULT_EQ_PRODUCTTYPE); !code.isEmpty())
        s.sDefaultEquityProductType = Utilities::getProductTypeText(code, C::C_V_NSE_CASH);
    if (const QString code = Utilities::FindValue(aFields, C::C_V_MSGCODES_DEFAULT_DER_PRODUCTTYPE); !code.isEmpty())
        s.sDefaultDerivativeProductType = Utilities::getProductTypeText(code, C::C_V_NSE_DERIVATIVES);
}

} // namespace

// Sends the request and passes the raw reply to onResult; splitting it and calling
// processRegistrationResponse is left to the caller. The application's communicator slot is held
// only until the send call returns, while the reply may come later. Either callback may be empty.
void Registration::downloadBrokerSetting(const QString &sBrokerURL, const QString &sBrokerCode, int iAppCode,
                                         ResultCallback onResult, FailureCallback onFailure)
{
    const auto oComm = std::make_shared<Communicator>(sBrokerURL);
    ApplicationLink *application = ApplicationLink::installed();
    // The download takes the application's place for the communicator, in place of any other.
    if (application)
        application->setCommunicator(oComm);
    // The request in flight keeps its communicator alive; whichever callback ends the request
    // lets it go, after that callback has returned.
    auto inFlight = std::make_shared<std::shared_ptr<Communicator>>(oComm);
    oComm->sendHTTPRequest(
        brokerSettingRequest(sBrokerCode, iAppCode),
        [inFlight, onResult = std::move(onResult)](const QString &sResponse) {
            // Both callbacks share this holder, so emptying it here also frees the other one's
            // hold; otherwise the communicator could be kept alive by its own callbacks. It is
            // emptied before onResult runs, which may start another request.
            Communicator::releaseLater(std::exchange(*inFlight, nullptr));
            if (onResult)
                onResult(sResponse);
        },
        [inFlight, onFailure = std::move(onFailure)] {
            Communicator::releaseLater(std::exchange(*inFlight, nullptr));
            if (onFailure)
                onFailure();
        });
    // A callback that ran at once (no network) may have put another communicator there.
    if (application && application->communicator() == oComm)
        application->setCommunicator(nullptr);
}

// Only the broker code is ever encrypted; version and application code go as plain numbers.
// Unencrypted, code "AB" with application 5 gives "BrokerCode=AB|ver=" followed by the version and
// "|app=5".
QString Registration::brokerSettingRequest(const QString &sBrokerCode, int iAppCode)
{
    const QString sCode = Constants::IS_ENCRYPTION_ON ? AES::encryptString(sBrokerCode) : sBrokerCode;
    return QStringLiteral("BrokerCode=") + sCode + QStringLiteral("|ver=") + QString::number(Constants::CodeVersion) +
           QStringLiteral("|app=") + QString::number(iAppCode);
}

// `current` is taken by value and supplies whatever the reply leaves out. A RegistrationError
// passes through to the caller, whose own settings are then untouched.
BrokerSettings Registration::parseRegistrationResponse(const QStringList &aFields, BrokerSettings current)
{
    readPositionalFields(ReplyFields(aFields), current);
    readTaggedExtras(aFields, current);
    return current;
}

bool Registration::processRegistrationResponse(const QStringList &aFields)
{
    // Parsing comes first because it may throw: nothing has been applied or saved by then. A false
    // result from the last step means that saving failed, after the settings were already applied.
    const BrokerSettings settings = parseRegistrationResponse(aFields, BrokerSettings::fromGlobals());
    settings.applyToGlobals();
    return saveRegistrationSetting(settings);
}

// Writes the broker settings and, on first use, the default product types. Returns false when a
// commit fails or an exception is caught; exceptions derived from std::exception do not leave this
// method.
bool Registration::saveRegistrationSetting(const BrokerSettings &settings, bool keepTools)
{
    try {
        LocalStore settingStore(Constants::BROKER_SETTING_RMS);
        settingStore.clear();
        for (const StoredKey &key : storedKeys())
            writeKey(settingStore, key, settings);

        LocalStore toolsStore(Constants::TOOLS_SETTING_RMS);
        // The defaults are written only into an empty tools store, so product types already kept
        // there survive later saves.
        if (!keepTools && toolsStore.isEmpty()) {
            toolsStore.setText(QStringLiteral("EqtProdType"), settings.sDefaultEquityProductType);
            toolsStore.setText(QStringLiteral("DerProdType"), settings.sDefaultDerivativeProductType);
            if (!toolsStore.commit())
                return false;
        }
        // Reached only after the tools store was committed or needed no change; a failure there
        // returns before the broker settings are committed.
        if (!settingStore.commit())
            return false;

        // Started only once the settings are committed, and skipped without harm to the result
        // when no link is installed.
        if (SessionLink *link = SessionLink::installed())
            link->downloadLinks();
        return true;
    } catch (const std::exception &e) {
        Utilities::writeTrace(lcBl(), QStringLiteral("Registration"), QStringLiteral("saveRegistrationSetting"),
                              QString::fromUtf8(e.what()));
        return false;
    }
}

// Gives nothing when no settings were ever saved, which callers must tell apart from saved ones.
// Keys that are missing or of the wrong kind, and members without a row in the table, keep their
// value from `base`.
std::optional<BrokerSettings> Registration::readRegistrationSetting(const BrokerSettings &base)
{
    const LocalStore store(Constants::BROKER_SETTING_RMS);
    if (store.isEmpty())
        return std::nullopt;
    BrokerSettings settings = base;
    for (const StoredKey &key : storedKeys())
        readKey(store, key, settings);
    // The switch itself is not stored, so it is derived again as in readTaggedExtras. Testing for
    // the key keeps a 0 that merely came from `base` from switching it off.
    if (store.contains(QStringLiteral("sNoOfAttempts")) && settings.iNoOfAttempts == 0)
        settings.bNoOfAttemptsEnabled = false;
    return settings;
}
