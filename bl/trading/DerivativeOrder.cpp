/*
 * Validates a derivative order in two stages and joins their outcomes in one text. The common
 * checks run first and gather messages in a ValidationResult; the kind check, chosen by instrument
 * id, returns a text that opens with a code character. combine then puts the kind's messages ahead
 * of the common ones. An exception in either stage replaces the whole outcome with the general
 * validation error.
 */
#include "bl/trading/DerivativeOrder.h"

#include <stdexcept>

#include "bl/trading/OrderKindChecks.h"
#include "bl/trading/OrderReaders.h"
#include "bl/trading/Scrip.h"
#include "common/Constants.h"
#include "common/ValidationResult.h"

namespace {

using C = Constants;
using R = OrderReaders;

// Lot text that switches off the multiple-of-lot test in runCommonChecks.
const QString C_S_NO_LOT_CHECK_LOT = QStringLiteral("999999999");

// Combines the kind's answer K with the common messages: the kind's messages come first.
QString combine(const QString &kindAnswer, const ValidationResult &common)
{
    // An empty answer, as runKindCheck gives for an id it does not list, counts as code 0.
    const QChar kindCode = kindAnswer.isEmpty() ? QChar(u'0') : kindAnswer.front();
    if (kindCode == u'0' && common.messages().isEmpty())
        return kindAnswer;
    QString answer = QString::number(C::E_ERROR);
    // The kind's own code character is dropped because the error code already opens the answer. A
    // kind answer of code 1 followed by message A, with one common message B, becomes E_ERROR, A,
    // the delimiter and B.
    if (kindCode == u'1')
        answer += kindAnswer.mid(1);
    for (const QString &message : common.messages())
        answer += C::C_S_FIELD_DELIMITER + message;
    return answer;
}

} // namespace

// The failure is written to a fresh result, so messages collected before an exception do not
// appear in the answer.
QString DerivativeOrder::isValidOrder()
{
    try {
        ValidationResult common;
        runCommonChecks(common);
        const QString kindAnswer = runKindCheck(R::scripOf(*this).getInstrumentId());
        return combine(kindAnswer, common);
    } catch (...) {
        ValidationResult failure;
        failure.addError(C::OE_VALIDATION_ERROR);
        return failure.toString();
    }
}

OrderPtr DerivativeOrder::clone() const
{
    return cloneAs<DerivativeOrder>();
}

QString DerivativeOrder::isValidCurrencyOrder()
{
    throw std::logic_error("Not Implemented");
}

QString DerivativeOrder::isValidCommodityOrder()
{
    throw std::logic_error("Not Implemented");
}

QString DerivativeOrder::isValidIDXnSTKOrder()
{
    throw std::logic_error("Not Implemented");
}

// Commodity options go to the index and stock check, not to the commodity one. An id that is not
// listed gets an empty answer, which leaves the common messages alone to decide.
QString DerivativeOrder::runKindCheck(int iInstrumentId)
{
    switch (iInstrumentId) {
    case C::C_V_INSTRUMENT_FUTIDX:
    case C::C_V_INSTRUMENT_FUTIVX:
    case C::C_V_INSTRUMENT_FUTSTK:
    case C::C_V_INSTRUMENT_OPTIDX:
    case C::C_V_INSTRUMENT_OPTSTK:
    case C::C_V_INSTRUMENT_OPTCOM:
        return isValidIDXnSTKOrder();
    case C::C_V_INSTRUMENT_FUTCOM:
    case C::C_V_INSTRUMENT_SPTCOM:
    case C::C_V_INSTRUMENT_AUCBI:
    case C::C_V_INSTRUMENT_AUCSO:
    case C::C_V_INSTRUMENT_AUCTBI:
    case C::C_V_INSTRUMENT_AUCTSO:
    case C::C_V_INSTRUMENT_COMCFD:
    case C::C_V_INSTRUMENT_NCDEXCOMDTY:
        return isValidCommodityOrder();
    case C::C_V_INSTRUMENT_FUTCUR:
    case C::C_V_INSTRUMENT_FUTINT:
    case C::C_V_INSTRUMENT_FUTIRD:
    case C::C_V_INSTRUMENT_FUTIRT:
    case C::C_V_INSTRUMENT_OPTCUR:
    case C::C_V_INSTRUMENT_CURCFD:
    case C::C_V_INSTRUMENT_FUTIRC:
    case C::C_V_INSTRUMENT_FUTIRF:
        return isValidCurrencyOrder();
    default:
        return QString();
    }
}

// Adds messages to the caller's result without stopping at the first, so one order can collect
// several.
void DerivativeOrder::runCommonChecks(ValidationResult &result) const
{
    const Scrip &scrip = R::scripOf(*this);
    const QString exchange = scrip.getExchangeName();
    const QString instrument = scrip.getInstrumentName();
    const int segment = scrip.getMarketSegmentId();
    const int mappedSegment = scrip.getMapMarketSegmentId();
    const QString orderType = getOrderType();
    const QString validity = getValidity();
    const QString days = getDays();
    const QString trigger = getTriggerPrice();
    const qint64 quantity = getQuantity();
    const qint64 disclosed = getDisclosedQty();
    const bool stopLoss = orderType == C::C_S_ORDER_STOPLOSS_TEXT;
    const bool regularLot = orderType == C::C_S_ORDER_REGULARLOT_TEXT;

    if (scrip.getSymbol().isEmpty())
        result.addError(C::OE51);
    if (exchange.isEmpty())
        result.addError(C::OE52);
    if (instrument.isEmpty())
        result.addError(C::OE53);
    if (getOrderSide().isEmpty())
        result.addError(C::OE55);
    // A derivative must have no series, whereas the equity check asks for one outside the Gulf
    // segments.
    if (!scrip.getSeries().isEmpty())
        result.addError(C::OE60);
    // Auctions on MCX, NCDEX commodities and NSEL contracts carry no expiry.
    const bool expiryExempt =
        (mappedSegment == C::C_V_MAPPED_MCX_DERIVATIVES &&
         R::isOneOf(instrument,
                    {C::C_S_INSTRUMENT_AUCTIONBUYIN_TEXT, C::C_S_INSTRUMENT_AUCTIONSELLOUT_TEXT,
                     C::C_S_INSTRUMENT_AUCTIONTRADINGBUYIN_TEXT, C::C_S_INSTRUMENT_AUCTIONTRADINGSELLOUT_TEXT})) ||
        (mappedSegment == C::C_V_MAPPED_NCDEX_DERIVATIVES && instrument == C::C_S_INSTRUMENT_NCDEXCOMDTY_TEXT) ||
        exchange == C::C_S_NSEL_EXCHANGE_TEXT;
    // The exemption only allows the expiry to be left out; an exempt contract that has one is not
    // refused for it.
    if (scrip.getExpiryDate().isEmpty() && !expiryExempt)
        result.addError(C::OE61);
    if (scrip.getTokenNo() <= 0)
        result.addError(C::OE59);
    if (orderType.isEmpty())
        result.addError(C::OE62);
    if (!orderType.isEmpty() && !stopLoss && !regularLot)
        result.addError(C::OE6);
    if (!checkProductType())
        result.addError(C::OE2);
    if (validity != C::C_S_VALUE_GTD && !days.isEmpty())
        result.addError(C::OE75);
    // GTD needs a day count from 1 to 99: "1" and "99" pass, while "0" and "100" give OE32.
    if (validity == C::C_S_VALUE_GTD) {
        // Days that begin with no number count as 0 days.
        const qint64 dayCount = R::integerOf(days);
        // Tested before the range, because an empty text counts as 0 days and would otherwise give
        // OE32 instead of OE33.
        if (days.isEmpty())
            result.addError(C::OE33);
        else if (dayCount < 1 || dayCount > 99)
            result.addError(C::OE32);
    }
    if (!trigger.isEmpty()) {
        // The zero test is for stop-loss orders only; a regular-lot order is refused for having a
        // trigger at all.
        if (stopLoss && R::valueOf(trigger) == 0.0)
            result.addError(C::OE25);
        if (regularLot)
            result.addError(C::OE28);
    }
    if (stopLoss && trigger.isEmpty())
        result.addError(C::OE26);
    // On NSE and NSX derivatives a stop-loss order with IOC is let through by this test.
    if (segment != C::C_V_NSE_DERIVATIVES && segment != C::C_V_NSX_DERIVATIVES && stopLoss && validity == C::C_S_VALUE_IOC)
        result.addError(C::OE27);
    if (validity == C::C_S_VALUE_IOC && disclosed > 0)
        result.addError(C::OE31);
    if (regularLot && getProductType() == C::C_S_PRODUCTTYPE_MP_TEXT && validity != C::C_S_VALUE_DAY)
        result.addError(C::OE30);
    // The three tests are separate, so one order can fail them all. The disclosed quantity must be
    // nothing or the whole: for a quantity of 100, 0 and 100 pass and 40 gives OE99.
    if (validity == C::C_S_VALUE_FOK_TEXT || validity == C::C_S_VALUE_FOK) {
        if (segment != C::C_V_NSEL_DERIVATIVES && segment != C::C_V_GBOT_DERIVATIVES)
            result.addError(C::OE3);
        if (stopLoss)
            result.addError(C::OE98);
        if (disclosed > 0 && disclosed != quantity)
            result.addError(C::OE99);
    }
    if (exchange == C::C_S_NCDEX_EXCHANGE_TEXT && instrument == C::C_S_INSTRUMENT_NCDEXCOMDTY_TEXT &&
        getProductType() == C::C_S_PRODUCTTYPE_MP_TEXT)
        result.addError(C::NNSL220);

    // Exchanges that count lots (and MCX-SX's own segments) check the lot in the kind check only.
    const bool lotTestSkipped =
        R::isOneOf(exchange, {C::C_S_MCX_EXCHANGE_TEXT, C::C_S_NSEL_EXCHANGE_TEXT, C::C_S_NSX_EXCHANGE_TEXT,
                              C::C_S_BSECDX_EXCHANGE_TEXT, C::C_S_NMCE_EXCHANGE_TEXT}) ||
        (exchange == C::C_S_MSX_EXCHANGE_TEXT &&
         R::isOneOf(instrument, {C::C_S_INSTRUMENT_FUTCUR_TEXT, C::C_S_INSTRUMENT_CUR_TEXT, C::C_S_INSTRUMENT_FUTINT_TEXT,
                                 C::C_S_INSTRUMENT_OPTCUR_TEXT, C::C_S_INSTRUMENT_FUTIRF_TEXT})) ||
        segment == C::C_V_MSX_CASH || segment == C::C_V_MSX_FAO;
    if (!lotTestSkipped) {
        const QString lot = scrip.getMarketLot();
        if (lot.isEmpty())
            result.addError(QStringLiteral("Market Lot cannot be empty"));
        // With a lot of 50, a quantity of 100 passes and 75 is refused.
        if (lot != C_S_NO_LOT_CHECK_LOT && !R::isMultipleOf(double(quantity), lot))
            result.addError(QStringLiteral("The entered quantity is not in multiple of Market Lot which is ") + lot);
    }

    OrderKindChecks::requestTests(*this, result);
}

// The accepted products are looked up by the scrip's market segment, unlike the single fixed list
// that cash orders use.
bool DerivativeOrder::checkProductType() const
{
    return OrderKindChecks::derivativeProducts(R::scripOf(*this).getMarketSegmentId()).contains(getProductType());
}
