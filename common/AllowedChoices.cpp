// The market types, instrument and exchange choices, menus and the menu-name request of
// AllowedLists. The segment and instrument tables of the conversions are the source of every
// segment id and instrument id here.
#include "common/AllowedLists.h"

#include <algorithm>

#include "common/Constants.h"
#include "common/InstrumentConversions.h"
#include "common/SegmentConversions.h"

namespace {

using C = Constants;

const QString kFutures = QStringLiteral("FUTURES");
const QString kOptions = QStringLiteral("OPTIONS");

const QString kMarketWatch = QStringLiteral("Market Watch");
const QString kReports = QStringLiteral("Reports");
const QString kAlerts = QStringLiteral("Alerts");
const QString kLinks = QStringLiteral("Links");
const QString kHelp = QStringLiteral("Help");
const QString kAbout = QStringLiteral("About");
const QString kEventScanner = QStringLiteral("Event Scanner");
const QString kLogOut = QStringLiteral("Log Out");
const QString kBack = QStringLiteral("Back");

bool anyAllowed(const QList<int> &aMarketSegmentIds, const QList<int> &aExchAllowed)
{
    return std::any_of(aMarketSegmentIds.begin(), aMarketSegmentIds.end(), [&aExchAllowed](int id) {
        return aExchAllowed.contains(SegmentConversions::getMappedMarketSegmentId(id));
    });
}

bool isCashOrSpotSegment(int iMarketSegmentId)
{
    switch (iMarketSegmentId) {
    case C::C_V_NSE_CASH:
    case C::C_V_BSE_CASH:
    case C::C_V_MCX_SPOT:
    case C::C_V_NCDEX_SPOT:
    case C::C_V_NSEL_SPOT:
    case C::C_V_MSX_SPOT:
    case C::C_V_NSX_SPOT:
    case C::C_V_MSX_CASH:
    case C::C_V_DGCX_SPOT:
    case C::C_V_BFX_SPOT:
    case C::C_V_GBOT_SPOT:
    case C::C_V_DFM_CASH:
    case C::C_V_ADX_CASH:
    case C::C_V_OFS_IPO_BONDS:
    case C::C_V_BSECDX_SPOT:
        return true;
    default:
        return false;
    }
}

bool isOption(QStringView sInstrumentText)
{
    return sInstrumentText == C::C_S_INSTRUMENT_OPTIDX_TEXT || sInstrumentText == C::C_S_INSTRUMENT_OPTSTK_TEXT ||
           sInstrumentText == C::C_S_INSTRUMENT_OPTCUR_TEXT || sInstrumentText == C::C_S_INSTRUMENT_OPTCOM_TEXT;
}

// The instrument that "FUTURES" or "OPTIONS" stands for on an exchange, given by its first
// segment id; other texts stand for themselves.
QStringView resolveFuturesOrOptions(int iFirstMarketSegmentId, QStringView sInstrumentText)
{
    const bool futures = sInstrumentText == kFutures;
    if (!futures && sInstrumentText != kOptions)
        return sInstrumentText;
    switch (iFirstMarketSegmentId) {
    case C::C_V_NSE_CASH:
    case C::C_V_BSE_CASH:
    case C::C_V_MSX_DERIVATIVES:
        return futures ? C::C_S_INSTRUMENT_FUTIDX_TEXT : C::C_S_INSTRUMENT_OPTIDX_TEXT;
    case C::C_V_NSX_DERIVATIVES:
    case C::C_V_BSECDX_DERIVATIVES:
        return futures ? C::C_S_INSTRUMENT_FUTCUR_TEXT : C::C_S_INSTRUMENT_OPTCUR_TEXT;
    case C::C_V_MCX_DERIVATIVES:
    case C::C_V_NCDEX_DERIVATIVES:
    case C::C_V_NMCE_DERIVATIVES:
    case C::C_V_DGCX_DERIVATIVES:
    case C::C_V_BFX_DERIVATIVES:
    case C::C_V_GBOT_DERIVATIVES:
        return futures ? C::C_S_INSTRUMENT_FUTCOM_TEXT : C::C_S_INSTRUMENT_OPTCOM_TEXT;
    default:
        return {};
    }
}

struct InstrumentChoice
{
    int iFirstMarketSegmentId;
    QString sLabel;
    // Segments of which one must be allowed; none means the choice is always offered.
    QList<int> aNeededSegments;
};

const QList<InstrumentChoice> &instrumentChoiceTable()
{
    static const QList<InstrumentChoice> table = {
        {C::C_V_NSE_CASH, C::C_S_INSTRUMENT_EQUITIES_TEXT, {C::C_V_NSE_CASH}},
        {C::C_V_NSE_CASH, kFutures, {C::C_V_NSE_DERIVATIVES}},
        {C::C_V_NSE_CASH, kOptions, {C::C_V_NSE_DERIVATIVES}},
        {C::C_V_BSE_CASH, C::C_S_INSTRUMENT_EQUITIES_TEXT, {C::C_V_BSE_CASH}},
        {C::C_V_BSE_CASH, kFutures, {C::C_V_BSE_DERIVATIVES}},
        {C::C_V_BSE_CASH, kOptions, {C::C_V_BSE_DERIVATIVES}},
        {C::C_V_MCX_DERIVATIVES, C::C_S_INSTRUMENT_FUTCOM_TEXT, {}},
        {C::C_V_MCX_DERIVATIVES, C::C_S_INSTRUMENT_FUTSPT_TEXT, {}},
        {C::C_V_NCDEX_DERIVATIVES, C::C_S_INSTRUMENT_FUTCOM_TEXT, {}},
        {C::C_V_NCDEX_DERIVATIVES, C::C_S_INSTRUMENT_FUTSPT_TEXT, {}},
        {C::C_V_NSEL_DERIVATIVES, C::C_S_INSTRUMENT_NSELSPTCOM_TEXT, {}},
        {C::C_V_NSEL_DERIVATIVES, C::C_S_INSTRUMENT_MCXFUTSPT_TEXT, {}},
        {C::C_V_MSX_DERIVATIVES, C::C_S_INSTRUMENT_FUTCUR_TEXT, {C::C_V_MSX_DERIVATIVES, C::C_V_MSX_SPOT}},
        {C::C_V_MSX_DERIVATIVES, C::C_S_INSTRUMENT_CUR_TEXT, {C::C_V_MSX_DERIVATIVES, C::C_V_MSX_SPOT}},
        {C::C_V_MSX_DERIVATIVES, C::C_S_INSTRUMENT_EQUITIES_TEXT, {C::C_V_MSX_CASH}},
        {C::C_V_MSX_DERIVATIVES, kFutures, {C::C_V_MSX_FAO}},
        {C::C_V_MSX_DERIVATIVES, kOptions, {C::C_V_MSX_FAO}},
        {C::C_V_NSX_DERIVATIVES, C::C_S_INSTRUMENT_FUTCUR_TEXT, {C::C_V_NSX_DERIVATIVES}},
        {C::C_V_NSX_DERIVATIVES, C::C_S_INSTRUMENT_OPTCUR_TEXT, {C::C_V_NSX_DERIVATIVES}},
        {C::C_V_NMCE_DERIVATIVES, C::C_S_INSTRUMENT_FUTCOM_TEXT, {}},
        {C::C_V_DGCX_DERIVATIVES, C::C_S_INSTRUMENT_FUTCOM_TEXT, {}},
        {C::C_V_DGCX_DERIVATIVES, C::C_S_INSTRUMENT_FUTCUR_TEXT, {}},
        {C::C_V_DGCX_DERIVATIVES, C::C_S_INSTRUMENT_FUTSPT_TEXT, {}},
        {C::C_V_BFX_DERIVATIVES, C::C_S_INSTRUMENT_FUTCOM_TEXT, {}},
        {C::C_V_BFX_DERIVATIVES, C::C_S_INSTRUMENT_OPTCOM_TEXT, {}},
        {C::C_V_BFX_DERIVATIVES, C::C_S_INSTRUMENT_FUTSPT_TEXT, {}},
        {C::C_V_GBOT_DERIVATIVES, C::C_S_INSTRUMENT_FUTCOM_TEXT, {}},
        {C::C_V_GBOT_DERIVATIVES, C::C_S_INSTRUMENT_FUTCUR_TEXT, {}},
        {C::C_V_DFM_CASH, C::C_S_INSTRUMENT_EQUITIES_TEXT, {C::C_V_DFM_CASH}},
        {C::C_V_ADX_CASH, C::C_S_INSTRUMENT_EQUITIES_TEXT, {C::C_V_ADX_CASH}},
        {C::C_V_BSECDX_DERIVATIVES, C::C_S_INSTRUMENT_FUTCUR_TEXT, {C::C_V_BSECDX_DERIVATIVES}},
        {C::C_V_BSECDX_DERIVATIVES, C::C_S_INSTRUMENT_OPTCUR_TEXT, {C::C_V_BSECDX_DERIVATIVES}},
    };
    return table;
}

bool isSsoAllowance(const QString &sAllowed)
{
    return sAllowed == QLatin1String("2") || sAllowed == QLatin1String("3");
}

SelectorItem sameLabelAndData(const QString &sText)
{
    return {sText, sText};
}

} // namespace

int AllowedLists::GetMarketType(QStringView sExchangeText, QStringView sInstrumentText)
{
    struct Row
    {
        const QString &sExchange;
        QStringList aInstruments;
        int iMarketType;
    };
    const QStringList auctions = {C::C_S_INSTRUMENT_AUCTIONBUYIN_TEXT, C::C_S_INSTRUMENT_AUCTIONSELLOUT_TEXT,
                                  C::C_S_INSTRUMENT_AUCTIONTRADINGBUYIN_TEXT, C::C_S_INSTRUMENT_AUCTIONTRADINGSELLOUT_TEXT};
    const QStringList equities = {C::C_S_INSTRUMENT_EQUITIES_TEXT};
    const QStringList futures = {C::C_S_INSTRUMENT_FUTIDX_TEXT, C::C_S_INSTRUMENT_FUTSTK_TEXT};
    const QStringList options = {C::C_S_INSTRUMENT_OPTIDX_TEXT, C::C_S_INSTRUMENT_OPTSTK_TEXT};
    const QString &FUTCOM = C::C_S_INSTRUMENT_FUTCOM_TEXT;
    const QString &SPOT = C::C_S_INSTRUMENT_FUTSPT_TEXT;
    const QString &COM = C::C_S_INSTRUMENT_MCXFUTSPT_TEXT;
    const QList<Row> table = {
        {C::C_S_NSE_EXCHANGE_TEXT, equities, 1},
        {C::C_S_NSE_EXCHANGE_TEXT, futures, 2},
        {C::C_S_NSE_EXCHANGE_TEXT, options, 3},
        {C::C_S_BSE_EXCHANGE_TEXT, equities, 1},
        {C::C_S_BSE_EXCHANGE_TEXT, futures, 2},
        {C::C_S_BSE_EXCHANGE_TEXT, options, 3},
        {C::C_S_MCX_EXCHANGE_TEXT, QStringList{FUTCOM} + auctions, 2},
        {C::C_S_MCX_EXCHANGE_TEXT, {SPOT, COM}, 1},
        {C::C_S_NCDEX_EXCHANGE_TEXT, {FUTCOM, SPOT, COM}, 2},
        {C::C_S_NSEL_EXCHANGE_TEXT, QStringList{C::C_S_INSTRUMENT_NSELSPTCOM_TEXT} + auctions, 2},
        {C::C_S_NSEL_EXCHANGE_TEXT, {COM}, 1},
        {C::C_S_MSX_EXCHANGE_TEXT, {C::C_S_INSTRUMENT_FUTCUR_TEXT, C::C_S_INSTRUMENT_OPTCUR_TEXT}, 2},
        {C::C_S_MSX_EXCHANGE_TEXT, {C::C_S_INSTRUMENT_CUR_TEXT, C::C_S_INSTRUMENT_EQUITIES_TEXT}, 1},
        {C::C_S_MSX_EXCHANGE_TEXT, futures, 2},
        {C::C_S_MSX_EXCHANGE_TEXT, options, 3},
        {C::C_S_NMCE_EXCHANGE_TEXT, {FUTCOM}, 2},
    };
    for (const Row &row : table) {
        if (row.sExchange == sExchangeText && row.aInstruments.contains(sInstrumentText))
            return row.iMarketType;
    }
    return -1;
}

std::optional<AllowedLists::MarketIdMarketType> AllowedLists::getMarketIDMarketType(int iFirstMarketSegmentId,
                                                                                    QStringView sInstrumentText)
{
    // 17 names no segment, so it finds no exchange below.
    static const QList<int> firstSegmentIds = {1, 3, 5, 7, 9, 11, 13, 17, 18, 21, 25, 27, 38};
    if (!firstSegmentIds.contains(iFirstMarketSegmentId))
        return std::nullopt;
    const QString exchange = SegmentConversions::getExchangeName(iFirstMarketSegmentId);
    const QStringView instrument = resolveFuturesOrOptions(iFirstMarketSegmentId, sInstrumentText);
    if (exchange.isEmpty() || instrument.isEmpty())
        return std::nullopt;
    const int segment = InstrumentConversions::getMarketSegmentID(exchange, instrument);
    if (segment < 0)
        return std::nullopt;
    const char *type = isOption(instrument) ? "3" : isCashOrSpotSegment(segment) ? "1" : "2";
    return MarketIdMarketType{segment, QString::fromLatin1(type)};
}

QList<SelectorItem> AllowedLists::GetExchangeInstruments(QStringView sMarketSegmentId, const QList<int> &aExchAllowed)
{
    bool ok = false;
    const int firstSegment = sMarketSegmentId.toInt(&ok);
    QList<SelectorItem> choices;
    if (!ok)
        return choices;
    const QString exchange = SegmentConversions::getExchangeName(firstSegment);
    for (const InstrumentChoice &choice : instrumentChoiceTable()) {
        if (choice.iFirstMarketSegmentId != firstSegment)
            continue;
        if (!choice.aNeededSegments.isEmpty() && !anyAllowed(choice.aNeededSegments, aExchAllowed))
            continue;
        const QStringView instrument = resolveFuturesOrOptions(firstSegment, choice.sLabel);
        const int segment = InstrumentConversions::getMarketSegmentID(exchange, instrument);
        choices.append({choice.sLabel, QString::number(InstrumentConversions::getInstrumentId(instrument, segment))});
    }
    return choices;
}

QList<SelectorItem> AllowedLists::getExchangeForTopGainers(const QList<int> &aExchAllowed)
{
    struct Row
    {
        int iFirstMarketSegmentId;
        QList<int> aSegments;
    };
    static const QList<Row> table = {
        {C::C_V_NSE_CASH, {C::C_V_NSE_CASH, C::C_V_NSE_DERIVATIVES}},
        {C::C_V_BSE_CASH, {C::C_V_BSE_CASH, C::C_V_BSE_DERIVATIVES}},
        {C::C_V_MCX_DERIVATIVES, {C::C_V_MCX_DERIVATIVES}},
        {C::C_V_NCDEX_DERIVATIVES, {C::C_V_NCDEX_DERIVATIVES}},
        {C::C_V_NSEL_DERIVATIVES, {C::C_V_NSEL_DERIVATIVES}},
        {C::C_V_MSX_DERIVATIVES, {C::C_V_MSX_CASH, C::C_V_MSX_DERIVATIVES, C::C_V_MSX_FAO}},
        {C::C_V_NSX_DERIVATIVES, {C::C_V_NSX_DERIVATIVES}},
        {C::C_V_NMCE_DERIVATIVES, {C::C_V_NMCE_DERIVATIVES}},
        {C::C_V_BFX_DERIVATIVES, {C::C_V_BFX_DERIVATIVES}},
        {C::C_V_DGCX_DERIVATIVES, {C::C_V_DGCX_DERIVATIVES}},
        {C::C_V_DFM_CASH, {C::C_V_DFM_CASH}},
        {C::C_V_ADX_CASH, {C::C_V_ADX_CASH}},
        {C::C_V_GBOT_DERIVATIVES, {C::C_V_GBOT_DERIVATIVES}},
        {C::C_V_BSECDX_DERIVATIVES, {C::C_V_BSECDX_DERIVATIVES}},
    };
    QList<SelectorItem> choices;
    for (const Row &row : table) {
        if (anyAllowed(row.aSegments, aExchAllowed))
            choices.append({SegmentConversions::getExchangeName(row.iFirstMarketSegmentId),
                            QString::number(row.iFirstMarketSegmentId)});
    }
    return choices;
}

QList<SelectorItem> AllowedLists::populateMWMenu(int iKind)
{
    QList<SelectorItem> menu{sameLabelAndData(iKind == 1 ? kMarketWatch : kReports)};
    if (C::C_V_ALERTS_ALLOWED)
        menu.append(sameLabelAndData(kAlerts));
    if (!C::C_S_TAVIX_PELMO_URL.isEmpty() && !C::C_S_FUND_MGMT.isEmpty() &&
        (!C::C_S_TRANSFER_FUND.isEmpty() || !C::C_S_PAYOUT.isEmpty()))
        menu.append(sameLabelAndData(C::C_S_FUND_MGMT));
    if (isSsoAllowance(C::C_S_SSO_MENU_ALLOWED) &&
        (isSsoAllowance(C::C_S_SSO1_ALLOWED) || isSsoAllowance(C::C_S_SSO2_ALLOWED)))
        menu.append(sameLabelAndData(C::C_S_SSO_MENU_TITLE));
    if (C::C_V_DP_ALLOWED_TABLET)
        menu.append(sameLabelAndData(C::C_S_DP_GATEWAY));
    menu << sameLabelAndData(kLinks) << sameLabelAndData(kHelp) << sameLabelAndData(kAbout);
    if (C::CONST_TAVIX_EVENT_SCANNER_ALLOWED == QLatin1String("1"))
        menu.append(sameLabelAndData(kEventScanner));
    menu.append(sameLabelAndData(kLogOut));
    return menu;
}

QList<SelectorItem> AllowedLists::populateFundMgmtMenu()
{
    QList<SelectorItem> menu;
    if (!C::C_S_TRANSFER_FUND.isEmpty())
        menu.append(sameLabelAndData(C::C_S_TRANSFER_FUND));
    if (!C::C_S_PAYOUT.isEmpty())
        menu.append(sameLabelAndData(C::C_S_PAYOUT));
    if (isSsoAllowance(C::C_S_SSO3_ALLOWED))
        menu.append({C::C_S_SSO3_TITLE, C::C_S_SSO3_LINK});
    menu.append(sameLabelAndData(kBack));
    return menu;
}

QList<SelectorItem> AllowedLists::populateMyAccountMenu()
{
    QList<SelectorItem> menu;
    if (isSsoAllowance(C::C_S_SSO1_ALLOWED))
        menu.append({C::C_S_SSO1_TITLE, C::C_S_SSO1_LINK});
    if (isSsoAllowance(C::C_S_SSO2_ALLOWED))
        menu.append({C::C_S_SSO2_TITLE, C::C_S_SSO2_LINK});
    menu.append(sameLabelAndData(kBack));
    return menu;
}

QList<SelectorItem> AllowedLists::populateDPMenu()
{
    QList<SelectorItem> menu;
    if (!C::C_S_HOLDING_VIEW.isEmpty())
        menu.append(sameLabelAndData(C::C_S_HOLDING_VIEW));
    if (!C::C_S_TRANSACTION_REPORT.isEmpty())
        menu.append(sameLabelAndData(C::C_S_TRANSACTION_REPORT));
    menu.append(sameLabelAndData(kBack));
    return menu;
}

QString AllowedLists::getMenuNameRequest(const QString &sModule)
{
    const QString &eq = C::C_S_NAMEVALUE_DELIMITER;
    const QString &bar = C::C_S_FIELD_DELIMITER;
    return QString::number(C::C_V_TAG_MSGCODE) + eq + C::C_V_MSGCODES_MENU_REQUEST + bar +
           QString::number(C::C_V_TAG_MODULE) + eq + sModule + bar;
}
