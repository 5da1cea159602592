/*
 * Answers what the order entry parts ask about the current order, its instrument and the session.
 * Each answer is worked out afresh from oOrder and the session callbacks, so it follows a replaced
 * order at once. Without an order, an instrument or the callback concerned, the state questions
 * answer false or 0. Prices are shown either in the scaling already loaded or in one looked up for
 * the instrument.
 */
#include "ui/orders/OrderEntryContext.h"

#include "app/TavixCB.h"
#include "bl/trading/Scrip.h"
#include "common/Constants.h"
#include "common/MissingText.h"
#include "common/Utilities.h"

namespace {

ScripPtr scripOf(const OrderPtr &oOrder)
{
    return oOrder ? oOrder->getScripDetails() : nullptr;
}

} // namespace

int OrderEntryContext::segmentId() const
{
    const ScripPtr scrip = scripOf(oOrder);
    return scrip ? scrip->getMarketSegmentId() : 0;
}

bool OrderEntryContext::isModify() const
{
    return oOrder && oOrder->getOrderRequestType() == Constants::C_V_ORDER_REQUEST_MODIFY;
}

bool OrderEntryContext::isSquareOff() const
{
    return oOrder && oOrder->getOrderRequestType() == Constants::C_V_ORDER_REQUEST_SQUAREOFF;
}

bool OrderEntryContext::normalPreOpen() const
{
    const ScripPtr scrip = scripOf(oOrder);
    return scrip && session.normalPreOpenStatus &&
           session.normalPreOpenStatus(scrip->getMarketSegmentId()) == Constants::C_S_OPEN_TEXT && scrip->getPOS() == 1;
}

bool OrderEntryContext::specialPreOpen() const
{
    const ScripPtr scrip = scripOf(oOrder);
    return scrip && session.specialPreOpenStatus &&
           session.specialPreOpenStatus(scrip->getMarketSegmentId()) == Constants::C_S_OPEN_TEXT && scrip->getSPOS() == 1;
}

// Keyed by the mapped segment, unlike the pre-open questions, which use the instrument's own
// segment.
int OrderEntryContext::marketProtection() const
{
    const ScripPtr scrip = scripOf(oOrder);
    return scrip && session.marketProtection ? session.marketProtection(scrip->getMapMarketSegmentId()) : 0;
}

QString OrderEntryContext::wirePriceShown(const QString &sWire) const
{
    // The hint may come before the loading has read the instrument's price scaling.
    const ScripPtr scrip = scripOf(oOrder);
    if (!scrip)
        return displayPrice(sWire);
    // An empty, zero or non-numeric locator is replaced by the normal one, so the lookup is not
    // handed a zero scale.
    const QString sLocator = scrip->getDecimalLocator().trimmed();
    const DecimalDetails details = Utilities::getExchangeDecimalDetails(
        scrip->getMarketSegmentId(), scrip->getInstrumentId(),
        sLocator.isEmpty() || sLocator.toInt() == 0 ? QString::number(Constants::C_V_NORMAL_DECIMALlOCATOR) : sLocator);
    return Utilities::ConvertToDecimal(MissingText::orEmpty(sWire), details.DecimalDigits, details.RoundOffDecimalDigits);
}

// Relies on oDecimalDetails, so loading must have filled it first; wirePriceShown does the lookup
// itself when there is an instrument.
QString OrderEntryContext::displayPrice(const QString &sWire) const
{
    return Utilities::ConvertToDecimal(MissingText::orEmpty(sWire), oDecimalDetails.DecimalDigits,
                                       oDecimalDetails.RoundOffDecimalDigits);
}

void OrderEntryContext::closeScreen() const
{
    if (oCallback)
        oCallback();
}

void OrderEntryContext::showPopup(const QString &sMessage, int iType)
{
    if (TavixCB *app = TavixCB::getInstance())
        app->displayPopup(sMessage, iType);
}
