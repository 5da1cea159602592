/*
 * Validates one order for an exchange and, when nothing failed, rewrites that order into its wire
 * form. isValidOrder copies the order's and scrip's values into a reading, runs the common checks
 * on it, passes the live order to the hook picked by instrument name, and finishes the order last.
 * Messages from these steps gather in sErrMsg, whose failed state decides whether finishing goes
 * ahead. Products, validities, disclosed quantity and price scaling depend on switches over the
 * market segment, so a new segment has to be entered in each of them.
 */
#include "bl/trading/Exchange.h"

#include <stdexcept>

#include "bl/trading/IOrder.h"
#include "bl/trading/OrderKindChecks.h"
#include "bl/trading/OrderReaders.h"
#include "bl/trading/Scrip.h"
#include "common/Constants.h"
#include "common/NumberText.h"
#include "common/PriceConversions.h"
#include "common/SegmentConversions.h"

namespace {

using C = Constants;
using R = OrderReaders;

// Relies on the auction ids lying together between these two constants, both ends included. An
// unrelated id placed in that range would be treated as an auction and limited to EOS validity.
bool isAuctionId(int iInstrumentId)
{
    return iInstrumentId >= C::C_V_INSTRUMENT_AUCBI && iInstrumentId <= C::C_V_INSTRUMENT_AUCTSO;
}

// Hook selection goes by instrument name, while the common checks recognise an auction by id, so a
// new auction kind has to be known to both tests.
bool isAuctionName(const QString &sInstrumentName)
{
    return R::isOneOf(sInstrumentName,
                      {C::C_S_INSTRUMENT_AUCTIONBUYIN_TEXT, C::C_S_INSTRUMENT_AUCTIONSELLOUT_TEXT,
                       C::C_S_INSTRUMENT_AUCTIONTRADINGBUYIN_TEXT, C::C_S_INSTRUMENT_AUCTIONTRADINGSELLOUT_TEXT});
}

// How a segment finishes an order: the disclosed-quantity rule and the wire multiplier.
enum class DisclosedRule
{
    None,
    // A disclosed quantity that reaches the order quantity is sent as 0: 100 of 100 becomes 0,
    // while 40 of 100 stays 40.
    ZeroWhenWhole,
    // The opposite convention: for a quantity of 100, a disclosed 0 or 150 becomes 100, while 40
    // stays 40.
    WholeWhenZeroOrExcess,
    // Same result as WholeWhenZeroOrExcess, but applied to the SPTCOM instrument alone; other
    // instruments keep the entered value.
    WholeForSpotCommodity
};
enum class LocatorRule
{
    // No conversion: finishOrder returns before it touches the price and the trigger.
    None,
    Normal,
    Instrument,
    InstrumentOr100,
    NseCurrency
};

struct FinishingRule
{
    DisclosedRule disclosed;
    LocatorRule locator;
};

// Chooses both finishing rules from the segment alone; the instrument comes in later, when
// finishOrder applies them. A segment without a case falls to the default and keeps its entered
// disclosed quantity and prices.
FinishingRule finishingRuleOf(int segment)
{
    switch (segment) {
    case C::C_V_NSE_CASH:
    case C::C_V_NSE_DERIVATIVES:
    case C::C_V_BSE_CASH:
    case C::C_V_BSE_DERIVATIVES:
    case C::C_V_NCDEX_DERIVATIVES:
        return {DisclosedRule::ZeroWhenWhole, LocatorRule::Normal};
    case C::C_V_MSX_CASH:
    case C::C_V_MSX_FAO:
    case C::C_V_GBOT_DERIVATIVES:
    case C::C_V_DFM_CASH:
    case C::C_V_ADX_CASH:
    case C::C_V_OFS_IPO_BONDS:
        return {DisclosedRule::ZeroWhenWhole, LocatorRule::Instrument};
    case C::C_V_NSX_DERIVATIVES:
        return {DisclosedRule::ZeroWhenWhole, LocatorRule::NseCurrency};
    case C::C_V_MCX_DERIVATIVES:
    case C::C_V_NMCE_DERIVATIVES:
        return {DisclosedRule::WholeWhenZeroOrExcess, LocatorRule::Normal};
    case C::C_V_MSX_DERIVATIVES:
    case C::C_V_BSECDX_DERIVATIVES:
        return {DisclosedRule::WholeWhenZeroOrExcess, LocatorRule::InstrumentOr100};
    case C::C_V_NSEL_DERIVATIVES:
        return {DisclosedRule::WholeForSpotCommodity, LocatorRule::Normal};
    // DGCX and BFX: the disclosed quantity leaves as entered.
    case C::C_V_DGCX_DERIVATIVES:
        return {DisclosedRule::None, LocatorRule::Normal};
    case C::C_V_BFX_DERIVATIVES:
        return {DisclosedRule::None, LocatorRule::Instrument};
    default:
        return {DisclosedRule::None, LocatorRule::None};
    }
}

} // namespace

// The order's values as the checks and the finishing read them, once, before the hook runs.
struct Exchange::OrderReading
{
    int iMarketSegmentId = 0;
    QString sInstrumentName;
    int iInstrumentId = 0;
    QString sValidity;
    QString sProductType;
    int iRequestType = 0;
    QString sPrice;
    QString sTriggerPrice;
    qint64 iQuantity = 0;
    qint64 iDisclosedQty = 0;
    QString sOrderSide;
    QString sOrderType;
    QString sMarketStatus;
    QString sDecimalLocator;
    QString sDays;
    QString sOrderTime;
    QString sGatewayOrderId;
    QString sExchangeOrderId;
    QString sAMOId;
    int iClientOrderId = 0;
};

bool Exchange::isValidScrip(const Scrip &)
{
    throw std::logic_error("Not Implemented");
}

// The product texts a segment accepts. The empty list for an unknown segment contains no product,
// so the order then fails with OE2.
QStringList Exchange::getProductTypes(int iMarketSegmentId)
{
    switch (iMarketSegmentId) {
    case C::C_V_NSE_CASH:
    case C::C_V_BSE_CASH:
    case C::C_V_MSX_CASH:
    case C::C_V_DFM_CASH:
    case C::C_V_ADX_CASH:
        return {C::C_S_PRODUCTTYPE_MARGIN_TEXT, C::C_S_PRODUCTTYPE_DELIVERY_TEXT, C::C_S_PRODUCTTYPE_MTF_TEXT,
                C::C_S_PRODUCTTYPE_MP_TEXT, C::C_S_PRODUCTTYPE_PTST_TEXT};
    case C::C_V_NSE_DERIVATIVES:
    case C::C_V_BSE_DERIVATIVES:
    case C::C_V_MCX_DERIVATIVES:
    case C::C_V_MCX_SPOT:
    case C::C_V_NCDEX_DERIVATIVES:
    case C::C_V_NSEL_DERIVATIVES:
    case C::C_V_NSEL_SPOT:
    case C::C_V_MSX_DERIVATIVES:
    case C::C_V_MSX_SPOT:
    case C::C_V_NSX_DERIVATIVES:
    case C::C_V_NSX_SPOT:
    case C::C_V_MSX_FAO:
    case C::C_V_NMCE_DERIVATIVES:
    case C::C_V_DGCX_DERIVATIVES:
    case C::C_V_BFX_DERIVATIVES:
    case C::C_V_GBOT_DERIVATIVES:
    case C::C_V_GBOT_SPOT:
    case C::C_V_BSECDX_DERIVATIVES:
    case C::C_V_BSECDX_SPOT:
        return OrderKindChecks::derivativeProducts(iMarketSegmentId);
    case C::C_V_OFS_IPO_BONDS:
        return {C::C_S_PRODUCTTYPE_OFS_TEXT};
    default:
        return {};
    }
}

// The validity texts a segment accepts; an empty list makes a non-auction order fail with OE3. BSE
// cash has no DAY entry and uses EOSESS instead, which is why the after-market and margin plus
// checks treat EOSESS specially.
QStringList Exchange::getValidity(int iMarketSegmentId)
{
    switch (iMarketSegmentId) {
    case C::C_V_NSE_CASH:
    case C::C_V_NSE_DERIVATIVES:
        return {C::C_S_VALUE_DAY, C::C_S_VALUE_IOC};
    case C::C_V_BSE_CASH:
        return {C::C_S_VALUE_EOSESS, C::C_S_VALUE_EOTODY, C::C_S_VALUE_EOSTLM, C::C_S_VALUE_IOC};
    case C::C_V_BSE_DERIVATIVES:
        return {C::C_S_VALUE_DAY, C::C_S_VALUE_GTD, C::C_S_VALUE_GTC};
    case C::C_V_DGCX_DERIVATIVES:
    case C::C_V_BFX_DERIVATIVES:
        return {C::C_S_VALUE_DAY, C::C_S_VALUE_GTD, C::C_S_VALUE_GTC, C::C_S_VALUE_IOC, C::C_S_VALUE_GTT};
    case C::C_V_MCX_DERIVATIVES:
    case C::C_V_NCDEX_DERIVATIVES:
    case C::C_V_NSEL_DERIVATIVES:
    case C::C_V_MSX_DERIVATIVES:
    case C::C_V_NMCE_DERIVATIVES:
        return {C::C_S_VALUE_DAY, C::C_S_VALUE_IOC, C::C_S_VALUE_GTD, C::C_S_VALUE_GTC, C::C_S_VALUE_EOS};
    case C::C_V_MSX_CASH:
    case C::C_V_MSX_FAO:
        return {C::C_S_VALUE_DAY, C::C_S_VALUE_IOC, C::C_S_VALUE_EOS};
    case C::C_V_NSX_DERIVATIVES:
    case C::C_V_BSECDX_DERIVATIVES:
        return {C::C_S_VALUE_DAY, C::C_S_VALUE_IOC};
    case C::C_V_OFS_IPO_BONDS:
        return {C::C_S_VALUE_DAY};
    case C::C_V_GBOT_DERIVATIVES:
        return {C::C_S_VALUE_DAY, C::C_S_VALUE_IOC, C::C_S_VALUE_EOS, C::C_S_VALUE_FOK_TEXT};
    case C::C_V_DFM_CASH:
    case C::C_V_ADX_CASH:
        return {C::C_S_VALUE_DAY, C::C_S_VALUE_GTD, C::C_S_VALUE_GTC, C::C_S_VALUE_GTW, C::C_S_VALUE_GTM};
    default:
        return {};
    }
}

// This default and the ones below answer the empty text, which mergeHookAnswer takes as no
// objection. A subclass therefore overrides just the kinds it has rules for.
QString Exchange::isValidEquityOrder(IOrder &)
{
    return QString();
}

QString Exchange::isValidFUTIDXOrder(IOrder &)
{
    return QString();
}

QString Exchange::isValidFUTSTKOrder(IOrder &)
{
    return QString();
}

QString Exchange::isValidOPTIDXOrder(IOrder &)
{
    return QString();
}

QString Exchange::isValidOPTSTKOrder(IOrder &)
{
    return QString();
}

QString Exchange::isValidFUTCOMOrder(IOrder &)
{
    return QString();
}

QString Exchange::isValidSPTCOMOrder(IOrder &)
{
    return QString();
}

QString Exchange::isValidAUCTIONBUYINOrder(IOrder &)
{
    return QString();
}

QString Exchange::isValidAUCTIONSELLOUTOrder(IOrder &)
{
    return QString();
}

QString Exchange::isValidAUCTIONTRADINGBUYINOrder(IOrder &)
{
    return QString();
}

QString Exchange::isValidAUCTIONTRADINGSELLOUTOrder(IOrder &)
{
    return QString();
}

QString Exchange::isValidFUTCUROrder(IOrder &)
{
    return QString();
}

QString Exchange::isValidOPTCOMOrder(IOrder &)
{
    return QString();
}

// Runs the whole sequence and returns the collected result as text. The order is changed in place
// on success, so the caller's object holds wire values afterwards.
QString Exchange::isValidOrder(IOrder &aOrder, const QList<int> &aExchAllowed)
{
    // The result is a member, so it is reset here; otherwise messages of an earlier call would
    // fail this order too.
    sErrMsg = ValidationResult();
    try {
        const Scrip &scrip = R::scripOf(aOrder);
        // The hook receives the order itself and may change it. Finishing works from this reading,
        // so a price or quantity set by a hook does not feed the later conversion.
        OrderReading order;
        order.iMarketSegmentId = scrip.getMarketSegmentId();
        order.sInstrumentName = scrip.getInstrumentName();
        order.iInstrumentId = scrip.getInstrumentId();
        order.sDecimalLocator = scrip.getDecimalLocator();
        order.sValidity = aOrder.getValidity();
        order.sProductType = aOrder.getProductType();
        order.iRequestType = aOrder.getOrderRequestType();
        order.sPrice = aOrder.getPrice();
        order.sTriggerPrice = aOrder.getTriggerPrice();
        order.iQuantity = aOrder.getQuantity();
        order.iDisclosedQty = aOrder.getDisclosedQty();
        order.sOrderSide = aOrder.getOrderSide();
        order.sOrderType = aOrder.getOrderType();
        order.sMarketStatus = aOrder.getMarketStatus();
        order.sDays = aOrder.getDays();
        order.sOrderTime = aOrder.getOrderTime();
        order.sGatewayOrderId = aOrder.getGatewayOrderId();
        order.sExchangeOrderId = aOrder.getExchangeOrderId();
        order.sAMOId = aOrder.getAMOId();
        order.iClientOrderId = aOrder.getClientOrderId();

        // The hook is called even when these checks failed, so the user sees the common messages
        // and the exchange's own ones together, common ones first.
        runCommonChecks(order, aExchAllowed);
        // An exchange that checks nothing for the instrument answers empty; such an order is
        // still finished for the wire, as after a clean answer, so no display price goes out.
        mergeHookAnswer(callHook(aOrder, order.sInstrumentName, order.iMarketSegmentId));
        if (!sErrMsg.failed())
            finishOrder(aOrder, order);
    } catch (...) {
        // An exception from a getter, a check, the hook or the finishing ends the sequence here.
        // The caller gets this message after those already collected, not the exception.
        sErrMsg.addError(C::OE_VALIDATION_ERROR);
    }
    return sErrMsg.toString();
}

bool Exchange::saveOrder()
{
    throw std::logic_error("Not Implemented");
}

// The allowed list holds mapped segment ids, so the scrip's id is mapped before the lookup. A
// failing mapping counts as not allowed and gives OE1; if the exception went on to isValidOrder,
// the remaining checks and the hook would be skipped.
bool Exchange::isAllowedSegment(const QList<int> &aExchAllowed, int iMarketSegmentId) const
{
    try {
        return aExchAllowed.contains(SegmentConversions::getMappedMarketSegmentId(iMarketSegmentId));
    } catch (...) {
        return false;
    }
}

// The tests stand side by side without an early return, so one order can collect several messages.
// Their sequence is the sequence of the messages, so moving a test changes the text the user sees.
void Exchange::runCommonChecks(const OrderReading &order, const QList<int> &aExchAllowed)
{
    const int segment = order.iMarketSegmentId;
    const QString &validity = order.sValidity;
    const QString &product = order.sProductType;
    const QString &orderType = order.sOrderType;
    const bool amo = order.sMarketStatus == C::C_S_AMO_TEXT;
    const bool stopLoss = orderType == C::C_S_ORDER_STOPLOSS_TEXT;
    const bool marginPlus = product == C::C_S_PRODUCTTYPE_MP_TEXT;
    const bool modifyOrCancel =
        order.iRequestType == C::C_V_ORDER_REQUEST_MODIFY || order.iRequestType == C::C_V_ORDER_REQUEST_CANCEL;
    // A text that is no number gives no value here, and the sign and side tests below then skip
    // it. finishOrder is the place that turns such a price, or such a stop-loss trigger, into an
    // error.
    const std::optional<double> price = R::valueOf(order.sPrice);
    const std::optional<double> trigger = R::valueOf(order.sTriggerPrice);
    const bool hasPrice = !order.sPrice.isEmpty();
    const bool hasTrigger = !order.sTriggerPrice.isEmpty();
    const qint64 quantity = order.iQuantity;
    const qint64 disclosed = order.iDisclosedQty;
    const bool auction = isAuctionId(order.iInstrumentId);

    if (!isAllowedSegment(aExchAllowed, segment))
        sErrMsg.addError(C::OE1);
    if (!getProductTypes(segment).contains(product))
        sErrMsg.addError(C::OE2);
    // For an auction instrument EOS replaces the segment's own list, even where that list has no
    // EOS.
    const QStringList validities = auction ? QStringList{C::C_S_VALUE_EOS} : getValidity(segment);
    if (!validities.contains(validity))
        sErrMsg.addError(C::OE3);
    // After-market orders must be DAY or EOSESS, with the two MSX segments exempt from this test.
    // The general validity check above still applies to them.
    if (amo && validity != C::C_S_VALUE_DAY && validity != C::C_S_VALUE_EOSESS && segment != C::C_V_MSX_CASH &&
        segment != C::C_V_MSX_FAO)
        sErrMsg.addError(C::OE5);
    if (amo && product == C::C_S_PRODUCTTYPE_MTF_TEXT)
        sErrMsg.addError(C::OE82);
    if (amo && product == C::C_S_PRODUCTTYPE_PTST_TEXT)
        sErrMsg.addError(C::OE83);
    if (amo && marginPlus)
        sErrMsg.addError(C::OE84);
    if (!R::isOneOf(orderType, {C::C_S_ORDER_REGULARLOT_TEXT, C::C_S_ORDER_STOPLOSS_TEXT, C::C_S_ORDER_CALLAUCTION_TEXT,
                                C::C_S_ORDER_CALLAUCTION2_TEXT}))
        sErrMsg.addError(C::OE6);
    if (order.iRequestType < C::C_V_ORDER_REQUEST_ENTRY || order.iRequestType > C::C_V_ORDER_REQUEST_SQUAREOFF)
        sErrMsg.addError(C::OE7);
    if (order.sOrderSide != C::C_S_ORDER_BUY_TEXT && order.sOrderSide != C::C_S_ORDER_SELL_TEXT)
        sErrMsg.addError(C::OE8);
    if (modifyOrCancel && order.sOrderTime.isEmpty())
        sErrMsg.addError(C::OE9);
    if (modifyOrCancel && order.sGatewayOrderId.isEmpty())
        sErrMsg.addError(C::OE10);
    // An empty id has size 0 and so reports OE11 together with OE10.
    if (modifyOrCancel && order.sGatewayOrderId.size() < 5)
        sErrMsg.addError(C::OE11);
    // One of the two ids is enough to identify the order being modified or cancelled; the error
    // needs both to be empty.
    if (modifyOrCancel && order.sAMOId.isEmpty() && order.sExchangeOrderId.isEmpty())
        sErrMsg.addError(C::OE12);
    if (order.iClientOrderId < 0)
        sErrMsg.addError(C::OE13);
    if (!hasPrice)
        sErrMsg.addError(C::OE14);
    if (hasPrice && price && *price < 0)
        sErrMsg.addError(C::OE15);
    if (quantity <= 0)
        sErrMsg.addError(C::OE16);
    if (disclosed < 0)
        sErrMsg.addError(C::OE17);
    // A disclosed quantity in equities must be at least a tenth of the order. Multiplying avoids
    // the rounding of an integer division: for a quantity of 105, disclosed 10 gives 100 < 105 and
    // fails, whereas 105 / 10 would round down to 10 and let it pass. Zero means nothing is
    // disclosed and skips the test.
    if (disclosed > 0 && order.sInstrumentName == C::C_S_INSTRUMENT_EQUITIES_TEXT && segment != C::C_V_ADX_CASH &&
        10 * disclosed < quantity)
        sErrMsg.addError(C::OE19);
    // The four side tests need two positive numbers. A price of 0 therefore skips them, and a
    // trigger of 0 or less is left to OE25.
    const bool sidesCompared = stopLoss && hasPrice && hasTrigger && price && trigger && *price > 0 && *trigger > 0;
    const bool buy = order.sOrderSide == C::C_S_ORDER_BUY_TEXT;
    const bool sell = order.sOrderSide == C::C_S_ORDER_SELL_TEXT;
    // Margin plus reverses the usual stop-loss relation. For a buy with trigger 100, price 101
    // fails here but is fine for other products, while price 99 passes here and gives OE23 for
    // them. Equal values pass in both cases.
    if (sidesCompared && marginPlus && buy && *price > *trigger)
        sErrMsg.addError(C::OE21);
    if (sidesCompared && marginPlus && sell && *trigger > *price)
        sErrMsg.addError(C::OE22);
    if (sidesCompared && !marginPlus && buy && *price < *trigger)
        sErrMsg.addError(C::OE23);
    if (sidesCompared && !marginPlus && sell && *price > *trigger)
        sErrMsg.addError(C::OE24);
    if (stopLoss && !hasPrice)
        sErrMsg.addError(C::OE14);
    if (stopLoss && hasTrigger && trigger && *trigger <= 0)
        sErrMsg.addError(C::OE25);
    if (stopLoss && !hasTrigger)
        sErrMsg.addError(C::OE26);
    // IOC on a stop-loss order is accepted in NSE and NSX derivatives alone, although other
    // segments list IOC among their validities.
    if (stopLoss && segment != C::C_V_NSE_DERIVATIVES && segment != C::C_V_NSX_DERIVATIVES && validity == C::C_S_VALUE_IOC)
        sErrMsg.addError(C::OE27);
    // Order types without a stop-loss may carry an empty trigger or one equal to 0, so a form that
    // fills in "0" still passes.
    if (R::isOneOf(orderType,
                   {C::C_S_ORDER_REGULARLOT_TEXT, C::C_S_ORDER_CALLAUCTION_TEXT, C::C_S_ORDER_CALLAUCTION2_TEXT}) &&
        trigger && *trigger != 0)
        sErrMsg.addError(C::OE28);
    if (R::isOneOf(order.sInstrumentName,
                   {C::C_S_INSTRUMENT_FUTSPT_TEXT, C::C_S_INSTRUMENT_CUR_TEXT, C::C_S_INSTRUMENT_MCXFUTSPT_TEXT}))
        sErrMsg.addError(C::OE29);
    // BSE cash does not offer DAY, so margin plus is tied to EOSESS there and to DAY in the other
    // segments.
    if (marginPlus && segment == C::C_V_BSE_CASH && validity != C::C_S_VALUE_EOSESS)
        sErrMsg.addError(C::OE102);
    if (marginPlus && segment != C::C_V_BSE_CASH && validity != C::C_S_VALUE_DAY)
        sErrMsg.addError(C::OE30);
    if ((orderType == C::C_S_ORDER_REGULARLOT_TEXT || orderType == C::C_S_ORDER_CALLAUCTION_TEXT) &&
        validity == C::C_S_VALUE_IOC && disclosed > 0)
        sErrMsg.addError(C::OE31);
    if (segment == C::C_V_NSEL_DERIVATIVES && auction && disclosed > 0)
        sErrMsg.addError(QStringLiteral("Disclosed Qty not allowed for Auction order"));
    // The same mistake already gives OE3 through the EOS list above; this adds a text that names
    // the auction market.
    if (segment == C::C_V_NSEL_DERIVATIVES && auction && validity != C::C_S_VALUE_EOS)
        sErrMsg.addError(QStringLiteral("Only EOS Validity allowed for Auction Market"));
    // Call auction orders passed the order type test above; this narrows them to NSE cash, and the
    // next test to IOC. The second call auction type is not covered by either.
    if (orderType == C::C_S_ORDER_CALLAUCTION_TEXT && segment != C::C_V_NSE_CASH)
        sErrMsg.addError(C::OE6);
    if (orderType == C::C_S_ORDER_CALLAUCTION_TEXT && validity != C::C_S_VALUE_IOC)
        sErrMsg.addError(C::OE93);
    if (validity == C::C_S_VALUE_GTD && !order.sDays.isEmpty()) {
        // Days that begin with no number count as 0 days.
        const qint64 days = R::integerOf(order.sDays);
        // Both ends are accepted: "1" and "99" pass, "0" and "100" fail. A text such as "abc"
        // counts as 0 and gives OE32, while an empty one gives OE33 below.
        if (days < 1 || days > 99)
            sErrMsg.addError(C::OE32);
    }
    if (validity == C::C_S_VALUE_GTD && order.sDays.isEmpty())
        sErrMsg.addError(C::OE33);
}

// Maps the instrument name to a hook, with several names sharing one: commodity options go to the
// FUTCOM hook, and currency options and interest rate names to the FUTCUR hook. A name that
// matches nothing gets the empty answer, so the common checks alone decide.
QString Exchange::callHook(IOrder &aOrder, const QString &sInstrumentName, int iMarketSegmentId)
{
    const QString &name = sInstrumentName;
    if (name == C::C_S_INSTRUMENT_EQUITIES_TEXT)
        return isValidEquityOrder(aOrder);
    if (name == C::C_S_INSTRUMENT_FUTIDX_TEXT || name == C::C_S_INSTRUMENT_FUTIVX_TEXT)
        return isValidFUTIDXOrder(aOrder);
    if (name == C::C_S_INSTRUMENT_FUTSTK_TEXT)
        return isValidFUTSTKOrder(aOrder);
    if (name == C::C_S_INSTRUMENT_OPTIDX_TEXT)
        return isValidOPTIDXOrder(aOrder);
    if (name == C::C_S_INSTRUMENT_OPTSTK_TEXT)
        return isValidOPTSTKOrder(aOrder);
    if (R::isOneOf(name, {C::C_S_INSTRUMENT_FUTCOM_TEXT, C::C_S_INSTRUMENT_OPTCOM_TEXT, C::C_S_INSTRUMENT_COMCFD_TEXT,
                          C::C_S_INSTRUMENT_NCDEXCOMDTY_TEXT}))
        return isValidFUTCOMOrder(aOrder);
    if (R::isOneOf(name, {C::C_S_INSTRUMENT_FUTCUR_TEXT, C::C_S_INSTRUMENT_CURCFD_TEXT, C::C_S_INSTRUMENT_FUTIRF_TEXT,
                          C::C_S_INSTRUMENT_OPTCUR_TEXT, C::C_S_INSTRUMENT_FUTINT_TEXT, C::C_S_INSTRUMENT_FUTIRD_TEXT,
                          C::C_S_INSTRUMENT_FUTIRT_TEXT, C::C_S_INSTRUMENT_FUTIRC_TEXT}))
        return isValidFUTCUROrder(aOrder);
    if (name == C::C_S_INSTRUMENT_NSELSPTCOM_TEXT)
        return isValidSPTCOMOrder(aOrder);
    // Auctions have no branch of their own: NSEL ones follow the spot commodity rules, those of
    // other segments the commodity futures rules.
    if (isAuctionName(name))
        return iMarketSegmentId == C::C_V_NSEL_DERIVATIVES ? isValidSPTCOMOrder(aOrder) : isValidFUTCOMOrder(aOrder);
    return QString();
}

// Reads the hook's text as a code, a delimiter and the messages. An answer whose code is not the
// error code is dropped whole, including a message it may carry.
void Exchange::mergeHookAnswer(const QString &sHookAnswer)
{
    if (sHookAnswer.isEmpty())
        return;
    const qsizetype bar = sHookAnswer.indexOf(C::C_S_FIELD_DELIMITER);
    // With the delimiter at index 1, the first character is the code; with no delimiter, the whole
    // text is read as the code.
    const qint64 code = R::integerOf(QStringView(sHookAnswer).first(bar < 0 ? sHookAnswer.size() : bar));
    if (code != C::E_ERROR)
        return;
    // The code is written anew as a plain number, and mid(bar) starts at the delimiter itself, so
    // the merged text keeps its code, delimiter, messages form.
    sErrMsg.merge(QString::number(C::E_ERROR) + (bar < 0 ? QString() : sHookAnswer.mid(bar)));
}

// Runs after the checks and the hook have passed. The remaining rejections come before the first
// setter, so an order refused here is not left half converted.
void Exchange::finishOrder(IOrder &aOrder, const OrderReading &order)
{
    Scrip &scrip = R::scripOf(aOrder);
    const bool stopLoss = order.sOrderType == C::C_S_ORDER_STOPLOSS_TEXT;
    const std::optional<double> price = R::valueOf(order.sPrice);
    // Other order types get a trigger of 0 whatever their text says, so an empty trigger is no
    // error for them and goes out as a converted 0.
    const std::optional<double> trigger = stopLoss ? R::valueOf(order.sTriggerPrice) : std::optional<double>(0.0);
    // A price or stop-loss trigger that is no number has no wire form; it must not leave as one.
    if (!price)
        sErrMsg.addError(C::OE15);
    if (!trigger)
        sErrMsg.addError(C::OE70);
    if (sErrMsg.failed())
        return;

    const QString strike = scrip.getStrikePrice();
    // This writes to the scrip the order refers to, not to the order's own fields.
    if (!strike.isEmpty() && R::integerOf(strike) < 0)
        scrip.setStrikePrice(QStringLiteral("0"));
    // After-market orders use their own two product texts: margin and intraday become one,
    // delivery and carry forward the other. MTF, PTST and margin plus do not get this far, since
    // the common checks reject them for after-market orders.
    if (order.sMarketStatus == C::C_S_AMO_TEXT) {
        const QString &product = order.sProductType;
        if (product == C::C_S_PRODUCTTYPE_MARGIN_TEXT || product == C::C_S_PRODUCTTYPE_INTRADAY_TEXT)
            aOrder.setProductType(C::C_S_PRODUCTTYPE_AMO_MARGIN_TEXT);
        else if (product == C::C_S_PRODUCTTYPE_DELIVERY_TEXT || product == C::C_S_PRODUCTTYPE_CARRYFORWARD_TEXT)
            aOrder.setProductType(C::C_S_PRODUCTTYPE_AMO_DELIVERY_TEXT);
    }
    // A new entry has no earlier order time to refer to. Modify and cancel keep theirs, which OE9
    // has already required.
    if (order.iRequestType == C::C_V_ORDER_REQUEST_ENTRY)
        aOrder.setOrderTime(QStringLiteral("0"));

    const FinishingRule rule = finishingRuleOf(order.iMarketSegmentId);
    const qint64 quantity = order.iQuantity;
    const qint64 disclosed = order.iDisclosedQty;
    switch (rule.disclosed) {
    case DisclosedRule::ZeroWhenWhole:
        // Uses >= because disclosing the full quantity hides nothing, so 100 of 100 is sent as 0
        // just like 150 of 100.
        if (disclosed >= quantity)
            aOrder.setDisclosedQty(0);
        break;
    case DisclosedRule::WholeForSpotCommodity:
        // The break leaves the outer switch for instruments other than SPTCOM; spot commodities go
        // on into the next case and share its test.
        if (order.iInstrumentId != C::C_V_INSTRUMENT_SPTCOM)
            break;
        [[fallthrough]];
    case DisclosedRule::WholeWhenZeroOrExcess:
        // Equality needs no change, as the disclosed quantity is then already the whole.
        if (disclosed == 0 || disclosed > quantity)
            aOrder.setDisclosedQty(int(quantity));
        break;
    case DisclosedRule::None:
        break;
    }

    int locator = 0;
    switch (rule.locator) {
    case LocatorRule::Normal:
        locator = C::C_V_NORMAL_DECIMALlOCATOR;
        break;
    case LocatorRule::NseCurrency:
        locator = C::C_V_NSE_CURRENCY_DECIMALLOCATOR;
        break;
    case LocatorRule::Instrument:
    case LocatorRule::InstrumentOr100:
        // Here the scaling comes from the scrip, so two instruments of one segment can be
        // converted differently.
        locator = R::locatorOf(order.sDecimalLocator);
        break;
    case LocatorRule::None:
        // Leaves the prices as entered, but the strike, product and order time changes above have
        // already been made.
        return;
    }
    // Converts from the texts read before the hook. A second validation of the same order would
    // read these wire values as display prices and scale them again.
    aOrder.setPrice(NumberText::shortest(PriceConversions::ConvertPriceToPaise(*price, locator)));
    aOrder.setTriggerPrice(NumberText::shortest(PriceConversions::ConvertPriceToPaise(*trigger, locator)));
}
