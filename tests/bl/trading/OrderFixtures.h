/*
 * Builds instruments and orders for tests from a named instrument, choosing optional fields,
 * product and validity by segment. `makeScrip` comes first; its result goes to `makeOrder`, which
 * reads the segment from it. Both apply the caller's tweak last, so a test can overrule a default.
 * `allSegmentsAllowed` supplies a matching permission list in mapped segment ids.
 */
#pragma once

#include <QList>
#include <QString>
#include <functional>
#include <memory>

#include "bl/trading/CashNSpotOrder.h"
#include "bl/trading/FutureOrder.h"
#include "bl/trading/OptionOrder.h"
#include "bl/trading/Scrip.h"
#include "common/Constants.h"
#include "common/SegmentConversions.h"
#include "support/NamedInstruments.h"

// Complete instruments (the named ones of support/NamedInstruments.h) and orders that pass every
// check; a test changes only what its case is about, so each expected text names exactly the
// broken rules.
namespace orderfixture {

using Tweak = std::function<void(Scrip &)>;
using OrderTweak = std::function<void(IOrder &)>;

inline ScripPtr makeScrip(const Instrument &instrument, const Tweak &tweak = {})
{
    auto scrip = std::make_shared<Scrip>();
    scrip->setMarketSegmentId(instrument.iSegment);
    // Derived from the segment before the tweak runs, so a tweak that changes the segment has to
    // set this id as well.
    scrip->setMapMarketSegmentId(SegmentConversions::getMappedMarketSegmentId(instrument.iSegment));
    scrip->setExchangeName(instrument.sExchange);
    scrip->setInstrumentName(instrument.sInstrument);
    scrip->setInstrumentId(instrument.iInstrumentId);
    scrip->setSymbol(QStringLiteral("ABC"));
    scrip->setTokenNo(22);
    scrip->setMarketLot(instrument.sLot);
    scrip->setPriceTick(instrument.sTick);
    scrip->setDecimalLocator(instrument.sLocator);
    const bool cash = instrument.sInstrument == Constants::C_S_INSTRUMENT_EQUITIES_TEXT;
    // Cash instruments get a series except on DFM and ADX, and the others an expiry date except on
    // NSEL.
    if (cash && instrument.iSegment != Constants::C_V_DFM_CASH && instrument.iSegment != Constants::C_V_ADX_CASH)
        scrip->setSeries(QStringLiteral("EQ"));
    if (!cash && instrument.sExchange != Constants::C_S_NSEL_EXCHANGE_TEXT)
        scrip->setExpiryDate(QStringLiteral("30JAN2025"));
    if (instrument.sInstrument.startsWith(u"OPT")) {
        scrip->setStrikePrice(QStringLiteral("20000"));
        scrip->setOptionType(QStringLiteral("CE"));
    }
    // Calling an empty std::function throws std::bad_function_call, hence the test.
    if (tweak)
        tweak(*scrip);
    return scrip;
}

// The product each segment accepts by default.
inline QString productFor(int iSegment)
{
    switch (iSegment) {
    case Constants::C_V_NSE_CASH:
    case Constants::C_V_BSE_CASH:
    case Constants::C_V_MSX_CASH:
    case Constants::C_V_DFM_CASH:
    case Constants::C_V_ADX_CASH:
        return Constants::C_S_PRODUCTTYPE_MARGIN_TEXT;
    case Constants::C_V_NSEL_DERIVATIVES:
        return Constants::C_S_PRODUCTTYPE_MARGIN_TEXT;
    case Constants::C_V_OFS_IPO_BONDS:
        return Constants::C_S_PRODUCTTYPE_OFS_TEXT;
    // A segment without a case of its own gets the intraday product, so a new cash segment has to
    // be listed above to get margin.
    default:
        return Constants::C_S_PRODUCTTYPE_INTRADAY_TEXT;
    }
}

inline QString validityFor(int iSegment)
{
    return iSegment == Constants::C_V_BSE_CASH ? Constants::C_S_VALUE_EOSESS : Constants::C_S_VALUE_DAY;
}

// A buy limit order of one lot's worth at a price on the tick.
template <typename Kind>
std::shared_ptr<Kind> makeOrder(const ScripPtr &scrip, const QString &sPrice, int iQuantity, const OrderTweak &tweak = {})
{
    // `scrip` must not be null, since its segment picks the product and validity below. Quantity
    // and price are not checked here; the caller matches them to the instrument's lot and tick.
    auto order = std::make_shared<Kind>();
    order->setScripDetails(scrip);
    order->setOrderRequestType(Constants::C_V_ORDER_REQUEST_ENTRY);
    order->setOrderSide(Constants::C_S_ORDER_BUY_TEXT);
    order->setOrderType(Constants::C_S_ORDER_REGULARLOT_TEXT);
    order->setQuantity(iQuantity);
    order->setPrice(sPrice);
    order->setProductType(productFor(scrip->getMarketSegmentId()));
    order->setValidity(validityFor(scrip->getMarketSegmentId()));
    order->setClientOrderId(1);
    order->setMarketStatus(QStringLiteral("Open"));
    if (tweak)
        tweak(*order);
    return order;
}

// Every segment allowed, in the bit-flag form the login reply gives.
inline QList<int> allSegmentsAllowed()
{
    QList<int> allowed;
    for (int segment = 1; segment <= 39; ++segment) {
        const int mapped = SegmentConversions::getMappedMarketSegmentId(segment);
        // A segment number without a mapping gives -1 and is left out, so gaps between 1 and 39 do
        // no harm.
        if (mapped != -1)
            allowed.append(mapped);
    }
    return allowed;
}

} // namespace orderfixture
