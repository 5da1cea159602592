// The order entry screen's option lists, the selector change handlers and the Margin Plus range
// request with its fall-back to another product.
#include "ui/orders/OrderEntryOptionLists.h"

#include <QPointer>

#include "bl/trading/Scrip.h"
#include "app/ApplicationSessionLink.h"
#include "bl/user/User.h"
#include "common/Constants.h"
#include "common/NumberText.h"
#include "common/ReplyCode.h"
#include "common/Utilities.h"
#include "ui/components/AlertsCB.h"
#include "ui/orders/OrderEntryGCB.h"
#include "ui/orders/OrderEntryParts.h"
#include "ui/components/ReportReplyCheck.h"

namespace {

bool oneOf(int value, std::initializer_list<int> values)
{
    return std::find(values.begin(), values.end(), value) != values.end();
}

// Pairs an order type code with its display text. The table is built once, on the first call; a
// code missing from it gives an entry with an empty label that still carries the code.
SelectorItem orderTypeItem(int iCode)
{
    static const QHash<int, QString> texts{
        {Constants::C_V_ORDER_REGULARLOT, Constants::C_S_ORDER_REGULARLOT_TEXT},
        {Constants::C_V_ORDER_REGULARLOT_MARKET, Constants::C_S_ORDER_REGULARLOT_MARKET_TEXT},
        {Constants::C_V_ORDER_STOPLOSS, Constants::C_S_ORDER_STOPLOSS_TEXT},
        {Constants::C_V_ORDER_STOPLOSS_MARKET, Constants::C_S_ORDER_STOPLOSS_MARKET_TEXT},
        {Constants::C_V_ORDER_CALLAUCTION, Constants::C_S_ORDER_CALLAUCTION_TEXT},
        {Constants::C_V_ORDER_CALLAUCTION2, Constants::C_S_ORDER_CALLAUCTION2_TEXT},
    };
    return {texts.value(iCode), iCode};
}

std::vector<SelectorItem> orderTypes(std::initializer_list<int> codes)
{
    std::vector<SelectorItem> items;
    for (int iCode : codes)
        items.push_back(orderTypeItem(iCode));
    return items;
}

// Each entry shows the validity's text and carries what Utilities::GetValidityValue maps it to, so
// the lists below are written in display texts alone.
std::vector<SelectorItem> validities(std::initializer_list<QString> texts)
{
    std::vector<SelectorItem> items;
    for (const QString &text : texts)
        items.push_back({text, Utilities::GetValidityValue(text)});
    return items;
}

// Field `index` of a "|"-separated reply; a field past the end is empty.
QString fieldAt(const QStringList &fields, qsizetype index)
{
    return index < fields.size() ? fields.at(index) : QString();
}

// Decides which of the two session default products getProductTypes reads and may change. NSEL
// counts as equity here although its constant is named a derivatives segment.
bool isEquitySegment(int iSegment)
{
    return oneOf(iSegment, {Constants::C_V_NSE_CASH, Constants::C_V_BSE_CASH, Constants::C_V_MSX_CASH,
                            Constants::C_V_NSEL_DERIVATIVES});
}

} // namespace

// m_context is an alias of parts.context, which OrderEntryParts declares first, so it is already
// constructed when this constructor binds to it.
OrderEntryOptionLists::OrderEntryOptionLists(OrderEntryGCB &screen, OrderEntryParts &parts)
    : m_screen(screen), m_parts(parts), m_context(parts.context)
{
}

// Gives an empty list while the screen has no order or the order has no instrument. The list also
// feeds the second leg's types in MPOrderSuccessCallback, so a change here reaches that selector
// too.
std::vector<SelectorItem> OrderEntryOptionLists::getOrderTypeOptions() const
{
    const OrderPtr &oOrder = m_screen.Order();
    const ScripPtr scrip = oOrder ? oOrder->getScripDetails() : nullptr;
    if (!scrip)
        return {};
    using C = Constants;
    const int iSegment = scrip->getMarketSegmentId();
    std::vector<SelectorItem> items;
    // The first matching branch wins, so the order of the tests matters. On MSX cash with both
    // pre-open flags set, the normal pre-open branch is taken and the market type stays on offer.
    if (iSegment == C::C_V_NSE_CASH && scrip->getSeries() == C::C_S_SHORT_INST_CALLAUCTION_SERIES_TEXT)
        items = orderTypes({C::C_V_ORDER_CALLAUCTION});
    else if (iSegment == C::C_V_MSX_CASH && m_context.normalPreOpen())
        items = orderTypes({C::C_V_ORDER_REGULARLOT, C::C_V_ORDER_REGULARLOT_MARKET});
    else if (iSegment == C::C_V_MSX_CASH && m_context.specialPreOpen())
        items = orderTypes({C::C_V_ORDER_REGULARLOT});
    else if (iSegment == C::C_V_DFM_CASH)
        items = orderTypes({C::C_V_ORDER_REGULARLOT, C::C_V_ORDER_REGULARLOT_MARKET});
    else if (iSegment == C::C_V_OFS_IPO_BONDS)
        items = orderTypes({C::C_V_ORDER_REGULARLOT});
    else if (iSegment == C::C_V_NCDEX_DERIVATIVES && scrip->getInstrumentName() == C::C_S_INSTRUMENT_NCDEXCOMDTY_TEXT)
        items = orderTypes({C::C_V_ORDER_REGULARLOT, C::C_V_ORDER_REGULARLOT_MARKET});
    else
        items = orderTypes(
            {C::C_V_ORDER_REGULARLOT, C::C_V_ORDER_REGULARLOT_MARKET, C::C_V_ORDER_STOPLOSS, C::C_V_ORDER_STOPLOSS_MARKET});
    // Added after whichever branch ran, so an NSE cash instrument of the call auction series gets
    // two entries when the switch is on, and an ordinary one gets five.
    if (iSegment == C::C_V_NSE_CASH && C::NSECALLAUCTION2_ALLOWED)
        items.push_back(orderTypeItem(C::C_V_ORDER_CALLAUCTION2));
    return items;
}

// Chooses by market segment; an unlisted segment, or an order without an instrument, gives an
// empty list. The order of the texts matters wherever the list goes through
// OrderEntrySelectors::fill, which makes the first entry the selected one.
std::vector<SelectorItem> OrderEntryOptionLists::getValidityOptions() const
{
    const OrderPtr &oOrder = m_screen.Order();
    const ScripPtr scrip = oOrder ? oOrder->getScripDetails() : nullptr;
    if (!scrip)
        return {};
    using C = Constants;
    // Read only by the NSEL and MCX derivatives cases. Instrument id 14 on MCX gets EOS alone,
    // while id 12 gets the five ordinary validities; other segments ignore the flag.
    const bool bAuction = oneOf(scrip->getInstrumentId(), {13, 14, 15, 16});
    const QString DAY = C::C_S_VALUE_DAY, GTD = C::C_S_VALUE_GTD, GTC = C::C_S_VALUE_GTC, IOC = C::C_S_VALUE_IOC,
                  EOS = C::C_S_VALUE_EOS, GTT = C::C_S_VALUE_GTT;
    switch (scrip->getMarketSegmentId()) {
    case C::C_V_NSE_CASH:
    case C::C_V_NSE_DERIVATIVES:
    case C::C_V_NSX_DERIVATIVES:
        // The series test covers the three segments sharing this case, and leaves IOC as the only
        // choice for the call auction series.
        if (scrip->getSeries() == C::C_S_SHORT_INST_CALLAUCTION_SERIES_TEXT)
            return validities({IOC});
        return validities({DAY, IOC});
    case C::C_V_NSEL_DERIVATIVES:
        return bAuction ? validities({EOS}) : validities({DAY, IOC, EOS, C::C_S_VALUE_FOK});
    case C::C_V_BSE_CASH:
        return validities({C::C_S_VALUE_EOSESS, C::C_S_VALUE_EOTODY, C::C_S_VALUE_EOSTLM, IOC});
    case C::C_V_BSE_DERIVATIVES:
        return validities({DAY, GTD, GTC});
    case C::C_V_DGCX_DERIVATIVES:
        return validities({DAY, IOC, GTD, GTC, GTT});
    case C::C_V_BFX_DERIVATIVES:
    case C::C_V_MSX_DERIVATIVES:
        return validities({DAY, IOC, GTD, GTC});
    case C::C_V_MCX_DERIVATIVES:
        return bAuction ? validities({EOS}) : validities({DAY, IOC, GTD, GTC, EOS});
    case C::C_V_NCDEX_DERIVATIVES:
        if (scrip->getInstrumentId() == C::C_V_INSTRUMENT_NCDEXCOMDTY)
            return validities({DAY});
        return validities({DAY, IOC, GTD, GTC});
    case C::C_V_NMCE_DERIVATIVES:
        return validities({DAY, GTD, GTC});
    case C::C_V_MSX_CASH:
        if (m_context.normalPreOpen() || m_context.specialPreOpen())
            return validities({DAY, EOS});
        return validities({DAY, EOS, IOC});
    case C::C_V_MSX_FAO:
        return validities({DAY, IOC, EOS});
    case C::C_V_ADX_CASH:
    case C::C_V_DFM_CASH:
        return validities({DAY, GTD, GTC, C::C_S_VALUE_GTW, C::C_S_VALUE_GTM});
    case C::C_V_OFS_IPO_BONDS:
        return validities({DAY});
    case C::C_V_GBOT_DERIVATIVES:
        return validities({DAY, IOC, EOS, C::C_S_VALUE_FOK_TEXT});
    case C::C_V_BSECDX_DERIVATIVES:
        return validities({DAY, IOC});
    default:
        return {};
    }
}

// Folds the segment-dependent captions into one product value: margin and intraday share a value,
// as do delivery and carry forward, and the AMO captions pair up in the same way. An unknown
// caption gives an empty string, and getProductTypes still lists it.
QString OrderEntryOptionLists::getProductTypeValue(const QString &sCaption)
{
    using C = Constants;
    if (sCaption == C::C_S_PRODUCTTYPE_MARGIN_TEXT || sCaption == C::C_S_PRODUCTTYPE_INTRADAY_TEXT)
        return C::C_S_PRODUCTTYPE_MARGIN_VALUE;
    if (sCaption == C::C_S_PRODUCTTYPE_DELIVERY_TEXT || sCaption == C::C_S_PRODUCTTYPE_CARRYFORWARD_TEXT)
        return C::C_S_PRODUCTTYPE_DELIVERY_VALUE;
    if (sCaption == C::C_S_PRODUCTTYPE_MTF_TEXT)
        return C::C_S_PRODUCTTYPE_MTF_VALUE;
    if (sCaption == C::C_S_PRODUCTTYPE_MP_TEXT)
        return C::C_S_PRODUCTTYPE_MP_VALUE;
    if (sCaption == C::C_S_PRODUCTTYPE_PTST_TEXT)
        return C::C_S_PRODUCTTYPE_PTST_VALUE;
    if (sCaption == C::C_S_PRODUCTTYPE_AMO_MARGIN_TEXT || sCaption == C::C_S_PRODUCTTYPE_AMO_INTRADAY_TEXT)
        return C::C_S_PRODUCTTYPE_AMO_MARGIN_VALUE;
    if (sCaption == C::C_S_PRODUCTTYPE_AMO_DELIVERY_TEXT || sCaption == C::C_S_PRODUCTTYPE_AMO_CARRYFORWARD_TEXT)
        return C::C_S_PRODUCTTYPE_AMO_DELIVERY_VALUE;
    return QString();
}

bool OrderEntryOptionLists::getProductTypes()
{
    const int iSegment = m_context.segmentId();
    const QString sCaptions = Utilities::getAllowedProductType(m_context.session.productLists, iSegment);
    // The marker for no product lists at all leaves the selector and its list as they were; the
    // caller learns of it from the false result.
    if (sCaptions == QLatin1String("-1"))
        return false;
    // No product for this segment is a valid outcome, unlike the marker above: the list is emptied
    // and the selector disabled, yet the result is true. This method does not enable the selector
    // again.
    if (sCaptions.isEmpty()) {
        m_parts.selectors.fill(OrderEntrySelectors::ProductType, {});
        m_screen.ddlProductType()->setEnabled(false);
        return true;
    }
    const bool bEquity = isEquitySegment(iSegment);
    // A reference to the shared static, not a copy: the assignment further down changes the
    // default for everything that reads it afterwards.
    QString &sDefault =
        bEquity ? Constants::C_S_DEFAULT_EQUITY_PRODUCT_TYPE : Constants::C_S_DEFAULT_DERIVATIVE_PRODUCT_TYPE;
    const bool bBothPreOpens =
        iSegment == Constants::C_V_MSX_CASH && m_context.normalPreOpen() && m_context.specialPreOpen();
    const QStringList captions = sCaptions.split(Constants::C_S_RECORD_DELIMITER);
    std::vector<SelectorItem> items;
    bool bDefaultFound = false;
    for (const QString &sCaption : captions) {
        const QString sValue = getProductTypeValue(sCaption);
        // Margin Plus is withheld only on MSX cash with both pre-open flags set; one flag alone
        // keeps it in the list.
        if (!(sValue == Constants::C_S_PRODUCTTYPE_MP_VALUE && bBothPreOpens))
            items.push_back({sCaption, sValue});
        // Compares captions, not values, because the default is stored as a caption. With a
        // default of intraday and a list holding only margin, it counts as not found although both
        // map to the same value.
        bDefaultFound = bDefaultFound || sCaption == sDefault;
    }
    // The user's own first product becomes the session's default for this family of segments.
    if (!bDefaultFound)
        sDefault = captions.constFirst();
    m_parts.selectors.fill(OrderEntrySelectors::ProductType, items);
    return true;
}

// The select placeholder comes first in each list, so a refill returns the selector to no
// particular fill. The codes are carried as strings, unlike the integer codes of the order types.
std::vector<SelectorItem> OrderEntryOptionLists::getFillType() const
{
    using C = Constants;
    const SelectorItem select{C::C_S_VALUE_SELECT, C::C_S_VALUE_SELECT};
    const SelectorItem aon{C::C_S_VALUE_AON, QString::number(C::C_V_ORDER_AON)};
    const SelectorItem atBest{C::C_S_VALUE_ATBEST, QString::number(C::C_V_ORDER_ATBEST)};
    const SelectorItem fak{C::C_S_VALUE_FAK, QString::number(C::C_V_ORDER_FAK)};
    const SelectorItem fok{C::C_S_VALUE_FOK, QString::number(C::C_V_ORDER_FOK)};
    const int iSegment = m_context.segmentId();
    if (iSegment == C::C_V_ADX_CASH) {
        // On ADX the choice depends on the order type now selected, so the result goes stale when
        // that changes; ddlOrderType_changeHandler refills the list for this reason. A stop-loss
        // order that is not a market one gets the placeholder alone.
        const QString sType = OrderEntrySelectors::label(m_screen.ddlOrderType());
        if (sType == C::C_S_ORDER_REGULARLOT_TEXT)
            return {select, aon, fak};
        if (sType == C::C_S_ORDER_REGULARLOT_MARKET_TEXT)
            return {select, atBest, fak};
        if (sType == C::C_S_ORDER_STOPLOSS_MARKET_TEXT)
            return {select, atBest};
        return {select};
    }
    if (iSegment == C::C_V_DFM_CASH)
        return {select, fak, fok};
    return {select};
}

// A label that is neither buy nor sell leaves the colours and the side as they were.
void OrderEntryOptionLists::ddlBuySell_changeHandler()
{
    const QString sSide = OrderEntrySelectors::label(m_screen.ddlBuySell());
    if (sSide == Constants::C_S_ORDER_BUY_TEXT) {
        m_screen.setColours(true);
        m_screen.setSide(Constants::C_V_ORDER_BUY);
    } else if (sSide == Constants::C_S_ORDER_SELL_TEXT) {
        m_screen.setColours(false);
        m_screen.setSide(Constants::C_V_ORDER_SELL);
    }
    // The range request carries the side, so a range fetched for the other side no longer applies
    // and is asked for again.
    if (m_parts.selectors.productValue() == Constants::C_S_PRODUCTTYPE_MP_VALUE)
        sendMPPriceRange();
}

void OrderEntryOptionLists::ddlOrderType_changeHandler()
{
    // The refill precedes showOrderFields so that the fields are worked out with the fill list
    // belonging to the new order type, not the previous one.
    if (m_context.segmentId() == Constants::C_V_ADX_CASH)
        refillFillTypes();
    m_screen.showOrderFields();
}

void OrderEntryOptionLists::ddlSecondLegOrderType_changeHandler()
{
    m_screen.showOrderFields();
}

void OrderEntryOptionLists::ddlProductType_changeHandler()
{
    // For Margin Plus the fields are not refreshed here: the mode and the ranges are known only
    // once the reply arrives, and its callbacks then call showOrderFields. Other products need no
    // request.
    if (m_parts.selectors.productValue() == Constants::C_S_PRODUCTTYPE_MP_VALUE)
        sendMPPriceRange();
    else
        m_screen.showOrderFields();
}

void OrderEntryOptionLists::ddlValidity_changeHandler()
{
    m_screen.showOrderFields();
}

void OrderEntryOptionLists::refillFillTypes()
{
    m_parts.selectors.fill(OrderEntrySelectors::Fill, getFillType());
}

void OrderEntryOptionLists::ddlFill_changeHandler()
{
    m_screen.showOrderFields();
}

// Collects side, request type, price and trigger, then sends them without waiting; the answer
// comes through the two callbacks built below. An order without an instrument sends nothing and
// leaves the request flag untouched.
void OrderEntryOptionLists::sendMPPriceRange(bool bSubmit)
{
    const OrderPtr &oOrder = m_screen.Order();
    const ScripPtr scrip = oOrder ? oOrder->getScripDetails() : nullptr;
    if (!scrip)
        return;
    const QString sLocator = scrip->getDecimalLocator().trimmed();
    // The locator is the scale that turns typed prices into the integers of the request; an
    // instrument without one falls back to the normal locator.
    const int iLocator = sLocator.isEmpty() ? Constants::C_V_NORMAL_DECIMALlOCATOR : sLocator.toInt();
    RangeRequest request;
    request.iSide = OrderEntrySelectors::code(m_screen.ddlBuySell());
    request.iRequestType = oOrder->getOrderRequestType();
    if (m_context.isModify()) {
        // The book's prices are wire integers already.
        request.nPrice = NumberText::leadingWholeNumber(oOrder->getPrice()).value_or(0);
        request.nTrigger = NumberText::leadingWholeNumber(oOrder->getTriggerPrice()).value_or(0);
    } else {
        // A text that is not a plain decimal counts as no price.
        const QString sPrice = m_screen.txtPrice->text().trimmed();
        // On failure nPrice stays 0 and strSecondLegPrice keeps its earlier text. The typed text
        // is stored, not the scaled number, because it serves as the second leg's starting price.
        if (const std::optional<qint64> price = DecimalText::scaledRounded(sPrice, iLocator)) {
            request.nPrice = *price;
            strSecondLegPrice = sPrice;
        }
        // The price comes from the first leg's field but the trigger from the second leg's; a
        // trigger that does not parse is sent as 0.
        const QString sTrigger = m_screen.txtSecondLegTriggerPrice->text().trimmed();
        request.nTrigger = DecimalText::scaledRounded(sTrigger, iLocator).value_or(0);
    }
    // The reply may arrive after the screen is gone. QPointer then reads null and the callbacks do
    // nothing; capturing this instead would leave them a dangling pointer, since this object is
    // one of the screen's parts.
    QPointer<OrderEntryGCB> self(&m_screen);
    // The range asked for at Submit goes on to the checks and the question.
    auto onReply = [self, bSubmit](const QString &sReply) {
        if (self)
            bSubmit ? self->MPRangeRetrieveSuccess(sReply) : self->MPOrderSuccessCallback(sReply);
    };
    auto onFailure = [self, bSubmit] {
        if (self)
            bSubmit ? self->MPRangeRetrieveFail() : self->MPOrderFailCallback();
    };
    // Raised before sending, because a sender may answer within the call itself. Raising it
    // afterwards would overwrite the callback's reset and leave the request marked as still
    // running.
    m_screen.setRangeRequestSent(true);
    if (m_rangeSender) {
        m_rangeSender(request, onReply, onFailure);
        return;
    }
    // Without a current user the request goes out with an empty token.
    const User *user = ApplicationSessionLink::instance().currentUser();
    Scrip::getScripMarginPlusData(scrip->getMarketSegmentId(), scrip->getTokenNo(), scrip->getSymbol(), scrip->getSeries(),
                                  scrip->getInstrumentName(), scrip->getExpiryDate(), scrip->getStrikePrice(),
                                  scrip->getOptionType(), scrip->getDecimalLocator(), request.iSide, request.iRequestType,
                                  double(request.nPrice), double(request.nTrigger), user ? user->getQJToken() : QString(),
                                  onReply, onFailure);
}

bool OrderEntryOptionLists::isFailedRangeReply(const QString &sReply)
{
    // A range reply leads with its Margin Plus mode, a small number. The web-server channel
    // answers a request that got no range with the no-network code or an HTTP status, and a
    // reply that leads with no number at all (a page) is no range either. The empty reply keeps
    // its own rule.
    if (sReply.isEmpty())
        return false;
    const std::optional<int> iCode = ReplyCode::of(sReply);
    // A leading 404 is a failure, as are 100 and 599, the ends of the range; a leading 2 is a mode
    // and passes. A mode numbered from 100 to 599 would be taken for an HTTP status.
    return !iCode || *iCode == Constants::C_V_HTTP_CONNECT_EXCEPTION || (*iCode >= 100 && *iCode <= 599);
}

// Sorts the reply in a fixed order: channel failure, server failure, expired session, empty reply,
// refusal, and last a usable range. The field parsing relies on the earlier cases having returned.
void OrderEntryOptionLists::MPOrderSuccessCallback(const QString &sReply)
{
    const OrderPtr &oOrder = m_screen.Order();
    // This path returns before the flag is lowered below, so MPOrderFailCallback lowers it itself.
    if (isFailedRangeReply(sReply)) {
        MPOrderFailCallback();
        return;
    }
    m_screen.setRangeRequestSent(false);
    const ReportReplyCheck check = ReportReplyCheck::of(sReply);
    if (check.isServerFailure()) {
        check.report();
        // report() has already dealt with the failure, so an empty reply is passed on: it holds no
        // message to show, and only the move to another product remains.
        setProductTypeComponent(QString());
        return;
    }
    // An expired session leaves the product selection alone, since the fault does not concern
    // Margin Plus.
    if (check.fault == ReportReplyCheck::SessionExpired) {
        check.report();
        return;
    }
    if (sReply.isEmpty())
        return;
    const QStringList fields = sReply.split(Constants::C_S_FIELD_DELIMITER);
    // Field 1 equal to 1 means refusal, and field 2 is then the message. Otherwise,
    // "2|0|95|105|90|110" gives mode 2, "LPR: 95 - 105" and "TPR: 90 - 110". A missing field 1
    // converts to 0 and so counts as allowed.
    if (fieldAt(fields, 1).toInt() == 1) {
        m_context.iMPTradingAllowed = -1;
        setProductTypeComponent(sReply);
    } else {
        m_context.iMPTradingAllowed = fieldAt(fields, 0).toInt();
        m_screen.lblLPR->setText(QStringLiteral("LPR: ") + fieldAt(fields, 2) + QStringLiteral(" - ") + fieldAt(fields, 3));
        m_screen.lblTPR->setText(QStringLiteral("TPR: ") + fieldAt(fields, 4) + QStringLiteral(" - ") + fieldAt(fields, 5));
        std::vector<SelectorItem> secondLeg;
        for (const SelectorItem &item : getOrderTypeOptions()) {
            const bool bRegular = item.label == Constants::C_S_ORDER_REGULARLOT_TEXT ||
                                  item.label == Constants::C_S_ORDER_REGULARLOT_MARKET_TEXT;
            // A new order's second leg may not be a plain limit or market order: of the usual four
            // types only the two stop-loss ones remain. Modify and square-off keep the full list,
            // so that the order's existing type can be found in it.
            if (m_context.isModify() || m_context.isSquareOff() || !bRegular)
                secondLeg.push_back(item);
        }
        m_parts.selectors.fill(OrderEntrySelectors::SecondLegOrderType, secondLeg);
        // Must follow the fill, which selects the first entry and would otherwise replace the
        // order's own type.
        if (m_context.isModify() || m_context.isSquareOff())
            m_screen.ddlSecondLegOrderType()->setSelectedItemByLabel(oOrder->getOrderType());
    }
    m_screen.showOrderFields();
}

// Reached from a failed send as well as from a reply that isFailedRangeReply rejects. It lowers
// the request flag, tells the user and moves off Margin Plus.
void OrderEntryOptionLists::MPOrderFailCallback()
{
    const SelectorItemModel &products = *m_parts.selectors.items(OrderEntrySelectors::ProductType);
    m_screen.setRangeRequestSent(false);
    OrderEntryContext::showPopup(QStringLiteral("Margin Plus order not allowed . Please try after sometime."),
                                 AlertsCB::ALERTYPE_ERROR);
    // With a single product there is nothing to fall back to, so the screen closes; otherwise the
    // first product that is not Margin Plus is selected.
    if (products.count() == 1) {
        m_context.closeScreen();
    } else {
        const int index = products.indexWhere(
            [](const SelectorItem &item) { return item.data.toString() != Constants::C_S_PRODUCTTYPE_MP_VALUE; });
        m_screen.ddlProductType()->setSelectedItemByIndex(index);
    }
    m_screen.showOrderFields();
}

// Leaves Margin Plus after a refusal. The reply supplies only the message, so "1|1|Not allowed"
// shows "Not allowed", while an empty reply splits into one field and changes the product
// silently.
void OrderEntryOptionLists::setProductTypeComponent(const QString &sReply)
{
    const SelectorItemModel &products = *m_parts.selectors.items(OrderEntrySelectors::ProductType);
    const QStringList fields = sReply.split(Constants::C_S_FIELD_DELIMITER);
    auto showRefusal = [&] {
        // A refusal without its message shows nothing.
        if (fields.size() > 1 && !fieldAt(fields, 2).isEmpty())
            OrderEntryContext::showPopup(fieldAt(fields, 2), AlertsCB::ALERTYPE_ERROR);
    };
    if (products.count() == 1) {
        showRefusal();
        m_context.closeScreen();
    } else {
        const int index = products.indexWhere(
            [](const SelectorItem &item) { return item.data.toString() != Constants::C_S_PRODUCTTYPE_MP_VALUE; });
        // When no other product exists in the list, neither the message nor a new selection
        // follows, and control falls through to the day fields.
        if (index >= 0) {
            showRefusal();
            m_screen.ddlProductType()->setSelectedItemByIndex(index);
            // The selected product is no longer Margin Plus, so the handler takes its
            // showOrderFields branch and does not send another range request.
            ddlProductType_changeHandler();
            return;
        }
    }
    // Reached only when no other product was selected; the successful switch returned above.
    if (!m_screen.ddlValidity()->isEnabled()) {
        m_screen.lblDay->hide();
        m_screen.txtDay->hide();
    }
}
