/*
 * Translates market segments between segment ids, mapped ids, exchange texts and picker texts by
 * searching one constant table, and checks ids against the logged-in user's allowed lists. Lookups
 * that start from a segment id go through findSegment; those that start from a mapped id or a
 * picker text walk the rows themselves, and the first match wins. Both permission checks ask
 * SessionUser::current() at each call, so an answer holds only for the user of that moment.
 */
#include "common/SegmentConversions.h"

#include <algorithm>
#include <optional>

#include "common/AllowedListsSource.h"
#include "common/MarketSegments.h"
#include "common/SessionUser.h"

namespace {

using C = MarketSegments;

// Null when no row has the id, so callers test the result. The pointer leads into the static
// table, which does not change once built, and so stays valid after the call.
const SegmentConversions::Segment *findSegment(int iMarketSegmentId)
{
    const auto &table = SegmentConversions::segmentTable();
    const auto row = std::find_if(table.begin(), table.end(), [iMarketSegmentId](const auto &segment) {
        return segment.iMarketSegmentId == iMarketSegmentId;
    });
    return row == table.end() ? nullptr : &*row;
}

// Keeps a failed read apart from a real 0: toInt returns 0 for both, and only `ok` tells "0" from
// "", "12a" or a number beyond int.
std::optional<int> readInteger(QStringView text)
{
    bool ok = false;
    const int value = text.toInt(&ok);
    return ok ? std::optional<int>(value) : std::nullopt;
}

} // namespace

const QList<SegmentConversions::Segment> &SegmentConversions::segmentTable()
{
    // Built once, on the first call, and shared from then on. The rows hold QString values of
    // their own, so the texts they are made from must be initialised before that call. The
    // initialisers are positional: swapping the two ids or the two texts of a row would still
    // compile.
    static const QList<Segment> table = {
        {C::C_V_NSE_CASH, C::C_V_MAPPED_NSE_CASH, true, C::C_S_NSE_EXCHANGE_TEXT, C::C_S_NSECASH_EXCHANGE_TEXT},
        {C::C_V_NSE_DERIVATIVES, C::C_V_MAPPED_NSE_DERIVATIVES, true, C::C_S_NSE_EXCHANGE_TEXT, C::C_S_NSEDER_EXCHANGE_TEXT},
        {C::C_V_BSE_CASH, C::C_V_MAPPED_BSE_CASH, true, C::C_S_BSE_EXCHANGE_TEXT, C::C_S_BSECASH_EXCHANGE_TEXT},
        {C::C_V_BSE_DERIVATIVES, C::C_V_MAPPED_BSE_DERIVATIVES, true, C::C_S_BSE_EXCHANGE_TEXT, C::C_S_BSEDER_EXCHANGE_TEXT},
        {C::C_V_MCX_DERIVATIVES, C::C_V_MAPPED_MCX_DERIVATIVES, true, C::C_S_MCX_EXCHANGE_TEXT, C::C_S_MCXFUT_EXCHANGE_TEXT},
        {C::C_V_MCX_SPOT, C::C_V_MAPPED_MCX_SPOT, true, C::C_S_MCX_EXCHANGE_TEXT, {}},
        {C::C_V_NCDEX_DERIVATIVES, C::C_V_MAPPED_NCDEX_DERIVATIVES, true, C::C_S_NCDEX_EXCHANGE_TEXT,
         C::C_S_NCDEXFUT_EXCHANGE_TEXT},
        {C::C_V_NCDEX_SPOT, C::C_V_MAPPED_NCDEX_SPOT, true, C::C_S_NCDEX_EXCHANGE_TEXT, {}},
        {C::C_V_NSEL_DERIVATIVES, C::C_V_MAPPED_NSEL_DERIVATIVES, true, C::C_S_NSEL_EXCHANGE_TEXT,
         C::C_S_NSELFUT_EXCHANGE_TEXT},
        {C::C_V_NSEL_SPOT, C::C_V_MAPPED_NSEL_SPOT, true, C::C_S_NSEL_EXCHANGE_TEXT, {}},
        {C::C_V_MSX_DERIVATIVES, C::C_V_MAPPED_MSX_DERIVATIVES, true, C::C_S_MSX_EXCHANGE_TEXT,
         C::C_S_MCXSXFUT_EXCHANGE_TEXT},
        {C::C_V_MSX_SPOT, C::C_V_MAPPED_MSX_SPOT, true, C::C_S_MSX_EXCHANGE_TEXT, {}},
        {C::C_V_NSX_DERIVATIVES, C::C_V_MAPPED_NSX_DERIVATIVES, true, C::C_S_NSX_EXCHANGE_TEXT, C::C_S_NSXFUT_EXCHANGE_TEXT},
        {C::C_V_NSX_SPOT, C::C_V_MAPPED_NSX_SPOT, true, C::C_S_NSX_EXCHANGE_TEXT, {}},
        {C::C_V_MSX_CASH, C::C_V_MAPPED_MSX_CASH, true, C::C_S_MSX_EXCHANGE_TEXT, C::C_S_MSX_CASH_EXCHANGE_TEXT},
        {C::C_V_MSX_FAO, C::C_V_MAPPED_MSX_FAO, true, C::C_S_MSX_EXCHANGE_TEXT, C::C_S_MSX_FAO_EXCHANGE_TEXT},
        {C::C_V_NMCE_DERIVATIVES, C::C_V_MAPPED_NMCE_DERIVATIVES, true, C::C_S_NMCE_EXCHANGE_TEXT,
         C::C_S_NMCEFUT_EXCHANGE_TEXT},
        {C::C_V_DGCX_DERIVATIVES, C::C_V_MAPPED_DGCX_DERIVATIVES, false, C::C_S_DGCX_EXCHANGE_TEXT,
         C::C_S_DGCX_EXCHANGE_TEXT},
        {C::C_V_DGCX_SPOT, C::C_V_MAPPED_DGCX_SPOT, false, C::C_S_DGCX_EXCHANGE_TEXT, {}},
        {C::C_V_BFX_DERIVATIVES, C::C_V_MAPPED_BFX_DERIVATIVES, false, C::C_S_BFX_EXCHANGE_TEXT, C::C_S_BFX_EXCHANGE_TEXT},
        {C::C_V_BFX_SPOT, C::C_V_MAPPED_BFX_SPOT, false, C::C_S_BFX_EXCHANGE_TEXT, {}},
        {C::C_V_GBOT_DERIVATIVES, C::C_V_MAPPED_GBOT_DERIVATIVES, true, C::C_S_GBOT_FUTURES_DESC, C::C_S_GBOT_EXCHANGE_TEXT},
        {C::C_V_GBOT_SPOT, C::C_V_MAPPED_GBOT_SPOT, false, {}, {}},
        {C::C_V_DFM_CASH, C::C_V_MAPPED_DFM_CASH, true, C::C_S_DFM_EXCHANGE_TEXT, C::C_S_DFM_EXCHANGE_TEXT},
        {C::C_V_ADX_CASH, C::C_V_MAPPED_ADX_CASH, true, C::C_S_ADX_EXCHANGE_TEXT, C::C_S_ADX_EXCHANGE_TEXT},
        {C::C_V_OFS_IPO_BONDS, C::C_V_MAPPED_OFS_IPO_BONDS, false, C::C_S_MISC_EXCHANGE_TEXT, C::C_S_MISC_EXCHANGE_TEXT},
        {C::C_V_BSECDX_DERIVATIVES, C::C_V_MAPPED_BSECDX_DERIVATIVES, true, C::C_S_BSECDX_EXCHANGE_TEXT,
         C::C_S_BSXFUT_EXCHANGE_TEXT},
        {C::C_V_BSECDX_SPOT, C::C_V_MAPPED_BSECDX_SPOT, true, C::C_S_BSECDX_EXCHANGE_TEXT, {}},
    };
    return table;
}

QString SegmentConversions::getExchangeName(int iMarketSegmentId)
{
    const Segment *segment = findSegment(iMarketSegmentId);
    return segment ? segment->sExchangeText : QString();
}

// Two searches: mapped id to segment id, then segment id to text. DGCX derivatives therefore has a
// name by its segment id but none by its mapped id, because its row is closed to the first search.
QString SegmentConversions::getExchangeNameFromMapMktSegId(int iMapMarketSegmentId)
{
    return getExchangeName(getNormalMarketSegmentId(iMapMarketSegmentId));
}

int SegmentConversions::getMappedMarketSegmentId(int aMarketSegmentId)
{
    const Segment *segment = findSegment(aMarketSegmentId);
    return segment ? segment->iMappedMarketSegmentId : -1;
}

int SegmentConversions::getNormalMarketSegmentId(int aMappedMarketSegmentId)
{
    for (const Segment &segment : segmentTable()) {
        // The id alone is not enough: getMappedMarketSegmentId also hands out the mapped ids of
        // rows with bReverse false, and those do not lead back.
        if (segment.bReverse && segment.iMappedMarketSegmentId == aMappedMarketSegmentId)
            return segment.iMarketSegmentId;
    }
    return -1;
}

int SegmentConversions::getMarketSegmentIDfromExchangeName(QStringView sPickerText)
{
    // Rows such as MCX spot have an empty picker text; without this test an empty input would
    // match the first of them.
    if (sPickerText.isEmpty())
        return -1;
    for (const Segment &segment : segmentTable()) {
        if (segment.sPickerText == sPickerText)
            return segment.iMarketSegmentId;
    }
    return -1;
}

bool SegmentConversions::validateExchangeAllowed(QStringView sMappedMarketSegmentId)
{
    const AllowedListsSource *user = SessionUser::current();
    const auto mappedId = readInteger(sMappedMarketSegmentId);
    // Evaluated left to right, so the list is asked only once there is a user and a readable id.
    // The text already is a mapped id, unlike in validateLoginAllowed, and needs no table lookup.
    return user && mappedId && user->getExchangeAllowed().contains(*mappedId);
}

bool SegmentConversions::validateLoginAllowed(QStringView sMarketSegmentId)
{
    const AllowedListsSource *user = SessionUser::current();
    if (!user)
        return false;
    const auto loginAllowed = user->getLoginAllowed();
    if (!loginAllowed)
        return false;
    // The list is asked for a mapped id, so the segment id is translated first.
    const int mappedId = getMappedMarketSegmentId(readInteger(sMarketSegmentId).value_or(0));
    return loginAllowed->contains(mappedId);
}

QString SegmentConversions::GetMarketName(int iMarketType, int iSessionNumber)
{
    // Types 8, 9 and 11, and those outside 1 to 13, have no name and give an empty text.
    switch (iMarketType) {
    case 1:
        return C::C_S_NORMAL_MARKET;
    case 2:
        return C::C_S_EXTENDEDMARKET_TEXT;
    case 3:
        return QStringLiteral("Spot");
    case 4:
        return QStringLiteral("Auction");
    case 5:
        return QStringLiteral("Ex Normal");
    case 6:
        return QStringLiteral("PL Normal");
    case 7:
        return C::C_S_AMO_TEXT;
    case 10:
        // The session number counts only for types 10 and 12, each with a number of its own: type
        // 10 with 200 gives the PCA text, but with 202 or the default 0 it gives the pre-open one.
        return iSessionNumber == 200 ? C::C_S_PCA_TEXT : C::C_S_SPOS_PREOPEN_MARKET;
    case 12:
        return iSessionNumber == 202 ? C::C_S_PCA_MATCHING_TEXT : C::C_S_SPOS_MATCHING_TEXT;
    case 13:
        return C::C_S_SPOS_CONTINUOS_TEXT;
    default:
        return QString();
    }
}
