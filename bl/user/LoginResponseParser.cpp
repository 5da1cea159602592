#include "bl/user/LoginResponseParser.h"

#include <stdexcept>

#include "bl/user/LoginSettingsRows.h"
#include "bl/user/MessageManager.h"
#include "bl/user/RequestText.h"
#include "bl/user/User.h"
#include "common/Constants.h"
#include "common/LocalStore.h"
#include "common/TraceCategories.h"
#include "common/Utilities.h"

namespace {

using C = Constants;

// Rows before the first profile: status, endpoints, the user rows and the profile count.
constexpr qsizetype iFirstProfileRow = 14;
constexpr qsizetype iMinimumEndpointFields = 21;

bool isLoginSuccess(int iStatus)
{
    return iStatus == C::C_V_LOGIN_SUCCESS || iStatus == C::C_V_LOGIN_PWD_EXP_IN_DAYS ||
           iStatus == C::C_V_LOGIN_NEWPWD_CHANGED_SUCCESS || iStatus == C::C_V_LOGIN_PWD_ACCOUNT_EXPIRES_IN_DAYS ||
           iStatus == C::C_V_LOGIN_ACCOUNT_EXPIRES_IN_DAYS;
}

// The caption globals that the product-caption row may replace, by key.
QString *productCaption(QStringView sKey)
{
    struct Caption
    {
        QLatin1StringView key;
        QString *caption;
    };
    static const Caption captions[] = {
        {QLatin1StringView("MARGIN"), &C::C_S_PRODUCTTYPE_MARGIN_TEXT},
        {QLatin1StringView("DELIVERY"), &C::C_S_PRODUCTTYPE_DELIVERY_TEXT},
        {QLatin1StringView("MTF"), &C::C_S_PRODUCTTYPE_MTF_TEXT},
        {QLatin1StringView("MARGINPLUS"), &C::C_S_PRODUCTTYPE_MP_TEXT},
        {QLatin1StringView("PTST"), &C::C_S_PRODUCTTYPE_PTST_TEXT},
        {QLatin1StringView("INTRADAY"), &C::C_S_PRODUCTTYPE_INTRADAY_TEXT},
        {QLatin1StringView("CARRYFORWARD"), &C::C_S_PRODUCTTYPE_CARRYFORWARD_TEXT},
        {QLatin1StringView("AMO_MARGIN"), &C::C_S_PRODUCTTYPE_AMO_MARGIN_TEXT},
        {QLatin1StringView("AMO_DELIVERY"), &C::C_S_PRODUCTTYPE_AMO_DELIVERY_TEXT},
        {QLatin1StringView("AMO_INTRADAY"), &C::C_S_PRODUCTTYPE_AMO_INTRADAY_TEXT},
        {QLatin1StringView("AMO_CARRYFORWARD"), &C::C_S_PRODUCTTYPE_AMO_CARRYFORWARD_TEXT},
        {QLatin1StringView("OFS"), &C::C_S_PRODUCTTYPE_OFS_TEXT},
    };
    for (const Caption &entry : captions) {
        if (sKey == entry.key)
            return entry.caption;
    }
    return nullptr;
}

} // namespace

LoginResponseParser::LoginResponseParser(User &oUser, SessionLink &oLink) : oUser(oUser), oLink(oLink) {}

const QString &LoginResponseParser::requiredRow(qsizetype iRow) const
{
    if (!hasRow(iRow))
        throw std::runtime_error("login reply ends before row " + std::to_string(iRow));
    return aRows.at(iRow);
}

int LoginResponseParser::countAt(qsizetype iRow) const
{
    if (!hasRow(iRow))
        return 0;
    const int iCount = leadingInteger(aRows.at(iRow));
    if (iCount < 0)
        throw std::runtime_error("negative section count at row " + std::to_string(iRow));
    return iCount;
}

QStringList LoginResponseParser::sectionRows(qsizetype iFirst, int iCount) const
{
    if (iCount == 0)
        return {};
    if (iFirst + iCount > aRows.size())
        throw std::runtime_error("section from row " + std::to_string(iFirst) + " runs past the reply");
    return aRows.mid(iFirst, iCount);
}

void LoginResponseParser::parse(const QString &sResponse)
{
    // Nobody is logged on until the status row says so; the reply is cut into its rows.
    oUser.bLogonSuccess = false;
    aRows = sResponse.split(C::C_S_ROW_DELIMITER);
    if (!readStatus())
        return;
    try {
        readSession();
        setUserInfoSetting(requiredRow(1));
        oUser.sUserName = requiredRow(2);
        oUser.sGroupCode = requiredRow(3);
        oUser.sNSEEQParticipantID = requiredRow(4);
        oUser.sNSEDERVParticipantID = requiredRow(5);
        oUser.sBSEPartType = requiredRow(6);
        // The refusals need rows up to 13 like any success.
        requiredRow(13);
        setToolsSettings();
        if (!readStreamingAllowed() || !readExchangesAllowed())
            return;
        readInstrumentsAllowed();
        C::bNSE_OrderAllowed = requiredRow(10).trimmed() == C::C_S_ON;
        readManagerVersion();
        oUser.sDefaultProductType = requiredRow(12);
        const qsizetype iCaptionRow = readProfiles();
        readProductCaptions(iCaptionRow);
        const qsizetype iMarketStatusRow = readBooks(iCaptionRow + 1);
        if (hasRow(iMarketStatusRow)) {
            LoginReplySections *sections = oLink.loginReplySections();
            if (sections && sections->parsesMarketStatus()) {
                bSectionsStarted = true;
                sections->setMarketStatusData(aRows.at(iMarketStatusRow));
            } else {
                oUser.sUnparsedMarketStatus = aRows.at(iMarketStatusRow);
            }
        }
        LoginSettingsRows settings(oUser, aRows, iMarketStatusRow);
        settings.read();
        openSession();
    } catch (...) {
        failAfterSuccess();
        throw;
    }
}

bool LoginResponseParser::readStatus()
{
    // The status row: logon status and message; only a success code goes on.
    const QStringList fields = aRows.at(0).split(C::C_S_FIELD_DELIMITER);
    oUser.iAuthCode = leadingInteger(Utilities::FindValue(fields, C::C_V_TAG_LOGONSTATUS));
    oUser.sAuthMsg = Utilities::FindValue(fields, C::C_V_TAG_ERRSTRING);
    return isLoginSuccess(oUser.iAuthCode);
}

void LoginResponseParser::readSession()
{
    // A success: the session token, group, user code, last logon time and days to expiry.
    oUser.bLogonSuccess = true;
    const QStringList fields = aRows.at(0).split(C::C_S_FIELD_DELIMITER);
    oUser.sQJToken = Utilities::FindValue(fields, C::C_V_TAG_SESSIONID);
    oUser.sGroupId = Utilities::FindValue(fields, C::C_V_TAG_GROUPIDRESP);
    oUser.sUserCode = Utilities::FindValue(fields, C::C_V_TAG_USERCODE);
    oUser.sLastLoginDateTime = Utilities::FindValue(fields, C::C_V_TAG_LAST_LOGON_TIME);
    oUser.sDaysToExpire = Utilities::FindValue(fields, C::C_V_TAG_DAYSTOEXPIRE);
}

void LoginResponseParser::setUserInfoSetting(const QString &sRow)
{
    const QStringList fields = sRow.split(C::C_S_FIELD_DELIMITER);
    if (fields.size() < iMinimumEndpointFields)
        throw std::runtime_error("endpoint row holds fewer than 21 fields");
    UserInfo &info = oUser.oUserInfo;
    const QLatin1StringView one("1");
    info.setMultiQJ(fields.at(0) == one);
    info.setQJProfileDBConString(fields.at(1));
    info.setQJTransactionDBConString(fields.at(2));
    info.setOMConString(fields.at(3));
    info.setOFConString(fields.at(4));
    info.setKeltoConfigConString(fields.at(5));
    info.setOMIP(fields.at(6));
    info.setPGOMIP(fields.at(7));
    info.setQJInteractiveIPAddress(fields.at(8));
    info.setQJBroadcastIPAddress(fields.at(9));
    info.setQJInteractivePort(leadingInteger(fields.at(10)));
    info.setQJBroadcastPort(leadingInteger(fields.at(11)));
    info.setQJMsmqpath(fields.at(12));
    info.setGraphMsmqpath(fields.at(13));
    info.setRMSMsmqpath(fields.at(14));
    info.setPGMsmqpath(fields.at(15));
    info.setKeltoMsmqpath(fields.at(16));
    info.setQJIntAddrFormat(fields.at(17));
    info.setBcastAddrFormat(fields.at(18));
    info.setQJPolicyIPAddress(fields.at(19));
    info.setQJPolicyPort(fields.at(20));
    if (fields.size() > 21)
        info.setSBS(fields.at(21) == one);
    if (fields.size() > 22)
        info.setSBS_MISPassword(fields.at(22));
}

void LoginResponseParser::setToolsSettings()
{
    // The tool settings: defaults written on the first logon, read back on every later one.
    LocalStore store(C::TOOLS_SETTING_RMS);
    if (store.isEmpty()) {
        store.setText(QStringLiteral("MktFilter"), QStringLiteral("All"));
        store.setText(QStringLiteral("OrdBookFilter"), QStringLiteral("All"));
        store.setText(QStringLiteral("BroadcastStopTime"), QStringLiteral("3"));
        store.setText(QStringLiteral("AutoRefreshTime"), QStringLiteral("AutoRefreshOFF"));
        store.setText(QStringLiteral("EqtProdType"), C::C_S_DEFAULT_EQUITY_PRODUCT_TYPE);
        store.setText(QStringLiteral("DerProdType"), C::C_S_DEFAULT_DERIVATIVE_PRODUCT_TYPE);
        store.setText(QStringLiteral("AdminMsgPopup"), QStringLiteral("Off"));
        if (!store.commit())
            throw std::runtime_error("tool settings could not be stored");
        return;
    }
    C::C_S_DEFAULT_EQUITY_PRODUCT_TYPE = store.text(QStringLiteral("EqtProdType")).value_or(QString());
    C::C_S_DEFAULT_DERIVATIVE_PRODUCT_TYPE = store.text(QStringLiteral("DerProdType")).value_or(QString());
    C::DISABLE_ADMIN_MSG_POPUP =
        store.text(QStringLiteral("AdminMsgPopup")) == QStringLiteral("On") ? QStringLiteral("On") : QStringLiteral("Off");
}

bool LoginResponseParser::readStreamingAllowed()
{
    // A streaming login needs streaming allowed (row 7); otherwise the logon is refused.
    oUser.bStreamingAllow = requiredRow(7) == QLatin1StringView("1");
    if (oUser.bStreamingAllow || oUser.iLoginMode != C::C_V_MODE_STREAMING)
        return true;
    oUser.iAuthCode = C::C_V_LOGIN_STREAMING_NOT_ALLOW;
    oUser.sAuthMsg = C::C_S_LOGIN_STREAMING_NOT_ALLOW;
    oUser.bLogonSuccess = false;
    return false;
}

bool LoginResponseParser::readExchangesAllowed()
{
    // The allowed segments (row 8): "0" refuses the logon; the ids mark the default indices.
    const QString &sRow = requiredRow(8);
    if (sRow == C::C_S_ZERO) {
        oUser.iAuthCode = C::C_V_LOGIN_EXCHANGES_NOT_ALLOW;
        oUser.sAuthMsg = C::C_S_LOGIN_EXCHANGES_NOT_ALLOW;
        oUser.bLogonSuccess = false;
        return false;
    }
    QList<int> allowed;
    for (const QString &entry : sRow.split(C::C_S_FIELD_DELIMITER))
        allowed.append(leadingInteger(entry));
    oUser.iExchangeAllowed = allowed;
    Utilities::markDefaultIndices(allowed);
    return true;
}

void LoginResponseParser::readInstrumentsAllowed()
{
    // The allowed instruments (row 9): its currency-exchange entry switches currency options and
    // interest-rate futures on.
    const QString &sRow = requiredRow(9);
    if (sRow.isEmpty()) {
        C::bOPTCURAllowed = false;
        return;
    }
    for (const QString &entry : sRow.split(C::C_S_FIELD_DELIMITER)) {
        const QStringList parts = entry.split(C::C_S_EXCHANGE_DELIMITER);
        if (parts.size() < 2 || parts.at(0).trimmed() != C::C_S_MSX_EXCHANGE_TEXT)
            continue;
        for (const QString &instrument : parts.at(1).split(C::C_S_RECORD_DELIMITER)) {
            const QString sName = instrument.trimmed();
            if (sName == C::C_S_INSTRUMENT_OPTCUR_TEXT)
                C::bOPTCURAllowed = true;
            else if (sName == C::C_S_INSTRUMENT_FUTINT_TEXT)
                C::bFUTINTAllowed = true;
        }
    }
}

void LoginResponseParser::readManagerVersion()
{
    // The manager version (row 11) decides which auctions and segments are switched on.
    const QString sVersion = requiredRow(11).trimmed();
    C::strManagerVersion = sVersion;
    if (sVersion == C::C_S_MANAGER_VER_9105 || sVersion == C::C_S_MANAGER_VER_9105_PLUS)
        return;
    C::C_S_NSEL_AUCTION = C::C_S_ON;
    C::C_S_MCX_AUCTION = C::C_S_ON;
    if (sVersion != C::C_S_MANAGER_VER_9105_PLUSPLUS)
        C::C_S_NSX_CDS = C::C_S_ON;
}

qsizetype LoginResponseParser::readProfiles()
{
    // The profiles: row 13 counts them, and the rows after the count are profiles, whatever they hold.
    const int iCount = countAt(13);
    const QStringList rows = sectionRows(iFirstProfileRow, iCount);
    oUser.alProfileList.clear();
    LoginReplySections *sections = oLink.loginReplySections();
    if (sections && sections->parsesProfiles()) {
        for (const QString &row : rows)
            oUser.alProfileList.append(sections->createProfile(row));
        oUser.sDefaultProfileId = sections->getDefaultProfileId(oUser.alProfileList.records());
    } else {
        oUser.aUnparsedProfileRows = rows;
    }
    oUser.iPrevNosofProfile = static_cast<int>(oUser.alProfileList.size());
    return iFirstProfileRow + iCount;
}

void LoginResponseParser::readProductCaptions(qsizetype iRow)
{
    // The product captions row: "key:caption" pairs that replace the caption globals they name.
    if (!hasRow(iRow) || aRows.at(iRow).isEmpty())
        return;
    for (const QString &entry : aRows.at(iRow).trimmed().split(QLatin1Char(';'))) {
        const QStringList parts = entry.split(C::C_S_EXCHANGE_DELIMITER);
        if (QString *caption = productCaption(parts.at(0)))
            *caption = parts.size() > 1 ? parts.at(1) : QString();
    }
}

qsizetype LoginResponseParser::readBooks(qsizetype iOrderCountRow)
{
    // The order rows, then the trade rows, each after its count row.
    const int iOrders = countAt(iOrderCountRow);
    const QStringList orders = sectionRows(iOrderCountRow + 1, iOrders);
    const qsizetype iTradeCountRow = iOrderCountRow + 1 + iOrders;
    LoginReplySections *sections = oLink.loginReplySections();
    if (sections && !sections->parsesBooks())
        sections = nullptr;
    if (sections) {
        bSectionsStarted = true;
        sections->startOrderBook();
        for (const QString &row : orders)
            sections->processOrderDownloadResponse(row);
    } else {
        oUser.aUnparsedOrderRows = orders;
    }
    C::isIntialOrdDN = false;

    const int iTrades = countAt(iTradeCountRow);
    const QStringList trades = sectionRows(iTradeCountRow + 1, iTrades);
    if (sections) {
        for (const QString &row : trades)
            sections->processTradeDownloadResponse(row);
    } else {
        oUser.aUnparsedTradeRows = trades;
    }
    return iTradeCountRow + 1 + iTrades;
}

void LoginResponseParser::openSession()
{
    // Opens the session: notices when announced, the index list, the message manager and the sockets.
    if (C::C_V_USER_NOTICE_COUNT > 0)
        oLink.fetchNoticeDetails();
    LoginSettingsRows::getIndexListDetails(oUser);
    auto messageManager = std::make_unique<MessageManager>(oLink);
    SocketEndpoints endpoints = oUser.storedEndpoints(true);
    oLink.initiateSocketCH(endpoints, oUser.callback(&User::socketConnectSuccess), {},
                           oUser.callback(&User::socketConnectBCASTSuccess),
                           oUser.callback(&User::socketConnectBCASTFailed));
    // Subscribed since its creation above; the application keeps it once the channels are open.
    oLink.setMessageManager(std::move(messageManager));
}

void LoginResponseParser::failAfterSuccess()
{
    oUser.sAuthMsg = C::C_S_STREAMING_LOGIN_FAILED;
    oUser.iLoginMode = C::C_V_MODE_LITE;
    if (oUser.bLogonSuccess) {
        try {
            oUser.sendLogoutRequest();
        } catch (...) {
            // The parse error is what the caller must hear about; this one is only traced.
            Utilities::writeTrace(lcBl(), QStringLiteral("LoginResponseParser"), QStringLiteral("failAfterSuccess"),
                                  QStringLiteral("logout after a failed login reply failed"));
        }
    }
    // No half-made session: the user is not logged on and what the parse built for the
    // application goes again.
    oUser.bLogonSuccess = false;
    if (bSectionsStarted) {
        if (LoginReplySections *sections = oLink.loginReplySections())
            sections->discardSession();
    }
}
