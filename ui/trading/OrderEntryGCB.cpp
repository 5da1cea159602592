/*
 * Drives the order entry screen from the moment a host hands it an order until an event reports
 * the end. createCompleteHandler waits until both the layout and the order are there, sends the
 * preliminary instrument queries where they apply, and hands over to loadScreen, which fills the
 * selectors, restores the order's choices and starts the live quote. The order, the session
 * readers and the price scaling are shared by all these steps, so the scaling has to be read
 * before prices are shown. The static permission checks at the top work from an order or an order
 * row alone and need no screen.
 */
#include "ui/trading/OrderEntryGCB.h"

#include "TavixCB.h"
#include "bl/trading/OrderDetails.h"
#include "bl/trading/Scrip.h"
#include "bl/user/ApplicationSessionLink.h"
#include "bl/user/User.h"
#include "common/Constants.h"
#include "common/CustomEvent.h"
#include "common/EventTarget.h"
#include "common/MissingText.h"
#include "common/NumberText.h"
#include "common/ReplyCode.h"
#include "common/TraceCategories.h"
#include "common/Utilities.h"
#include "ui/components/AlertsCB.h"
#include "ui/components/DPITestClass.h"
#include "ui/trading/ReportReplyCheck.h"

namespace {

const QString kClass = QStringLiteral("OrderEntryGCB");

// May be null when nobody is logged in; sendQuery tests for that before reading tokens from it.
const User *currentUser()
{
    return ApplicationSessionLink::instance().currentUser();
}

// A status number the web-server channel passes on for a failed exchange ("404", "500").
bool isHttpStatus(const QString &sReply)
{
    if (!Utilities::IsNumeric(sReply))
        return false;
    // toInt answers 0 for a number too large for an int, which falls outside the range. "404"
    // passes, while "1", the banned-status answer, does not, so the two kinds of reply cannot be
    // confused.
    const int iStatus = sReply.toInt();
    return iStatus >= 100 && iStatus <= 599;
}

// Segments listed here are refused by validateExchangeAllowed whatever the user's login permits. A
// new spot segment has to be added to this list to be refused as well.
bool isSpotSegment(int iSegment)
{
    switch (iSegment) {
    case Constants::C_V_MCX_SPOT:
    case Constants::C_V_NCDEX_SPOT:
    case Constants::C_V_NSEL_SPOT:
    case Constants::C_V_MSX_SPOT:
    case Constants::C_V_NSX_SPOT:
    case Constants::C_V_DGCX_SPOT:
    case Constants::C_V_BFX_SPOT:
    case Constants::C_V_GBOT_SPOT:
    case Constants::C_V_BSECDX_SPOT:
        return true;
    default:
        return false;
    }
}

// Answers 0 when there is no order or the order has no instrument, so the checks built on it need
// no null test of their own.
int segmentOf(const OrderPtr &oOrder)
{
    const ScripPtr scrip = oOrder ? oOrder->getScripDetails() : nullptr;
    return scrip ? scrip->getMarketSegmentId() : 0;
}

bool validateNSE(int iSegment)
{
    // Fails only for the two NSE segments, and only while the global NSE switch is off. Segment 0
    // or another exchange passes here and is left to the next check.
    return !((iSegment == Constants::C_V_NSE_CASH || iSegment == Constants::C_V_NSE_DERIVATIVES)
             && !Constants::bNSE_OrderAllowed);
}

bool validateExchangeAllowed(int iSegment)
{
    // The spot test comes first, so the login permission is not consulted for a spot segment.
    return !isSpotSegment(iSegment) && Utilities::validateLoginAllowed(QString::number(iSegment));
}

// Concerns only rows that an administrator started and that are still pending or submitted as AMO.
// A row in another status, or one started elsewhere, is not held back here.
bool adminSquareOffBlocks(const OrderDetails &oRow)
{
    const int iStatus = oRow.iOrderStatus();
    return (iStatus == Constants::C_V_ORDERSTATUS_PENDING || iStatus == Constants::C_V_ORDERSTATUS_AMOSUBMITTED)
           && oRow.sInitiatedFrom() == Constants::C_S_ADMIN_TEXT && Constants::iAdminSquareOffAllowed == 1;
}

// The three checks with the wording of one action ("place", "modify", "cancel").
QString permission(const OrderPtr &oOrder, const QString &sAction, const OrderDetails *oRow, const QString &sAdmin)
{
    // The first failing check decides the message, in the order NSE switch, segment permission,
    // admin row. A null oRow skips the last one, which is how a new order, having no row yet, is
    // checked.
    const int iSegment = segmentOf(oOrder);
    if (!validateNSE(iSegment))
        return QStringLiteral("You can not ") + sAction + QStringLiteral(" order for ")
               + Utilities::getExchangeName(iSegment) + QStringLiteral(", Please contact your Broker");
    if (!validateExchangeAllowed(iSegment))
        return QStringLiteral("You are currently not allowed to ") + sAction
               + QStringLiteral(" order in this segment");
    if (oRow && adminSquareOffBlocks(*oRow))
        return sAdmin;
    return QString();
}

} // namespace

// Builds a full set of models, controls and selectors, so the logic works before a layout is
// attached. The screen is passed as parent to everything created here, which ties those objects to
// its lifetime and lets the control members be plain pointers.
OrderEntryGCB::OrderEntryGCB(QQuickItem *parent)
    : QQuickItem(parent), m_session(OrderEntrySession::fromApplication()), sideItems(new SelectorItemModel(this)),
      orderTypeItems(new SelectorItemModel(this)), ProductTypeList(new SelectorItemModel(this)),
      validityItems(new SelectorItemModel(this)), fillItems(new SelectorItemModel(this)),
      secondLegItems(new SelectorItemModel(this)), txtQty(makeControl()), txtDiscQty(makeControl()),
      txtPrice(makeControl()), txtTriggerPrice(makeControl()), txtDay(makeControl()), txtProtPer(makeControl()),
      txtSecondLegPrice(makeControl()), txtSecondLegTriggerPrice(makeControl()), lblQty(makeControl()),
      lblDiscQty(makeControl()), lblDay(makeControl()), lblFill(makeControl()), lblValidity(makeControl()),
      imgMktProtToolTip(makeControl()), hGrpValidityTime(makeControl()), toggleButtonTime(makeControl()),
      grpSecondLegOrder(makeControl()), lblLPR(makeControl()), lblTPR(makeControl()), chkPrivateOrder(makeControl()),
      chkCOL(makeControl()), imgCOLToolTip(makeControl()), hGrpMainOrderEntryFields(makeControl()),
      grpOrderEntryButtons(makeControl()), m_fieldRules(*this), m_optionLists(*this), m_liveQuote(*this),
      m_submitter(*this)
{
    // Selectors of their own until the layout gives its styled ones.
    for (QPointer<DropdownCB> *slot : {&m_ddlBuySell, &m_ddlOrderType, &m_ddlProductType, &m_ddlValidity, &m_ddlFill,
                                       &m_ddlSecondLegOrderType})
        *slot = new DropdownCB(this);
    // The models belong to the screen and outlive a change of selector: replaceSelector attaches
    // the same model to the layout's one.
    m_ddlBuySell->setDataProvider(sideItems);
    m_ddlOrderType->setDataProvider(orderTypeItems);
    m_ddlProductType->setDataProvider(ProductTypeList);
    m_ddlValidity->setDataProvider(validityItems);
    m_ddlFill->setDataProvider(fillItems);
    m_ddlSecondLegOrderType->setDataProvider(secondLegItems);
    // Connected after the models are attached, so nothing the selectors emit during that setup
    // reaches a change handler.
    connectSelectors();

    lblQty->setText(QStringLiteral("Qty :"));
    lblDiscQty->setText(QStringLiteral("Disc Qty :"));
    // Both start hidden: only the rules show them.
    grpSecondLegOrder->hide();
    hGrpValidityTime->hide();
}

// The exits through finishOrder and btnChangeScrip_clickHandler have already called
// viewDeactivate, so it must tolerate being called a second time here.
OrderEntryGCB::~OrderEntryGCB()
{
    // A host may drop the pane without any of the screen's exits; the quote feed ends with it.
    viewDeactivate();
}

// The constructor calls this with the defaults, 0 characters and no restriction; loadSteps sets
// the real limits of the input fields later.
OrderEntryControl *OrderEntryGCB::makeControl(int maxChars, const QString &restrict)
{
    auto *control = new OrderEntryControl(this);
    control->setLimits(maxChars, restrict);
    return control;
}

// Puts a layout's selector into one of the six slots; slot is a reference, so the member itself
// changes. A null selector or the one already in place is ignored, which makes a repeated
// assignment from the layout harmless. Enabled and visible states are copied before the slot is
// overwritten, because the old selector is their only source.
void OrderEntryGCB::replaceSelector(QPointer<DropdownCB> &slot, DropdownCB *selector, SelectorItemModel *items)
{
    if (!selector || slot == selector)
        return;
    if (slot) {
        // The layout's selector takes over what the screen's own had.
        selector->setEnabled(slot->isEnabled());
        selector->setVisible(slot->isVisible());
        // A selector the screen made itself is deleted once control is back in the event loop, so
        // pointers to it further up the call stack stay valid until then. One owned by a layout is
        // only disconnected, since its owner deletes it.
        if (slot->parent() == this)
            slot->deleteLater();
        else
            disconnect(slot, nullptr, this, nullptr);
    }
    slot = selector;
    selector->setDataProvider(items);
    connectSelectors();
    emit selectorsChanged();
}

// Wires all six slots again, although replaceSelector changes one at a time. Dropping this
// screen's existing change connections first keeps a selector from calling its handler twice after
// several replacements.
void OrderEntryGCB::connectSelectors()
{
    const std::pair<DropdownCB *, void (OrderEntryGCB::*)()> handlers[] = {
        {m_ddlBuySell, &OrderEntryGCB::ddlBuySell_changeHandler},
        {m_ddlOrderType, &OrderEntryGCB::ddlOrderType_changeHandler},
        {m_ddlProductType, &OrderEntryGCB::ddlProductType_changeHandler},
        {m_ddlValidity, &OrderEntryGCB::ddlValidity_changeHandler},
        {m_ddlFill, &OrderEntryGCB::ddlFill_changeHandler},
        {m_ddlSecondLegOrderType, &OrderEntryGCB::ddlSecondLegOrderType_changeHandler},
    };
    for (const auto &[selector, handler] : handlers) {
        // A slot is a QPointer and turns null when a layout destroys its selector, so an empty one
        // is skipped.
        if (!selector)
            continue;
        disconnect(selector, &DropdownCB::change, this, nullptr);
        connect(selector, &DropdownCB::change, this, handler);
    }
}

QString OrderEntryGCB::validateNewOrderAllowed(const OrderPtr &oOrder)
{
    // With no row the admin check cannot run, so its message stays empty.
    return permission(oOrder, QStringLiteral("place"), nullptr, QString());
}

QString OrderEntryGCB::validateModifyOrderAllowed(const OrderDetails &oRow)
{
    // The row is passed along with its order because status and origin are read from the row,
    // while the segment comes from the order's instrument.
    return permission(oRow.oIOrder(), QStringLiteral("modify"), &oRow,
                      QStringLiteral("Modification failed. Admin Square Off Not Allowed"));
}

QString OrderEntryGCB::validateCancelOrderAllowed(const OrderDetails &oRow)
{
    return permission(oRow.oIOrder(), QStringLiteral("cancel"), &oRow,
                      QStringLiteral("Cancellation failed. Admin Square Off Not Allowed"));
}

// Compares the pointer, not the contents: handing over the same order object after changing it
// does nothing. Once the screen has loaded, a different order raises orderChanged but does not
// start the loading again from here.
void OrderEntryGCB::setOrder(const OrderPtr &order)
{
    if (oOrder == order)
        return;
    // Stored before the signal, because scripName, which is bound to orderChanged, reads it.
    oOrder = order;
    emit orderChanged();
    if (m_bCreationPending) {
        // The layout completed before the host handed the order. The loading waits for the event
        // loop, so that it reads whatever else the host hands with the order (the price hint, the
        // quantity), in whichever order the host hands it.
        m_bCreationPending = false;
        // The flag is already cleared, so a second order arriving before the event loop runs does
        // not queue a second loading; the queued call works on whichever order is current then. Qt
        // drops the call if the screen is destroyed first.
        QMetaObject::invokeMethod(this, &OrderEntryGCB::createCompleteHandler, Qt::QueuedConnection);
    }
}

// Takes the price hint only when it starts with a positive number. Empty text, "0" or plain words
// blank the price field, while LTP keeps the last accepted hint. LTP holds the text as received,
// so a reader of nLTP gets the unscaled value even when the field shows a scaled one.
void OrderEntryGCB::setNLTP(const QString &value)
{
    if (value == LTP)
        return;
    const std::optional<double> price = NumberText::leadingNumber(value);
    if (!value.isEmpty() && price && *price > 0) {
        LTP = value;
        // A modification's hint is the book's own price, a wire integer: shown as a price.
        txtPrice->setText(isModify() ? wirePriceShown(value) : value);
        emit nLTPChanged();
    } else {
        txtPrice->setText(QString());
    }
}

// Unlike setNLTP there is no early return for an equal value, so handing over the same quantity
// again overwrites what the user typed in both quantity fields.
void OrderEntryGCB::setNQTY(const QString &value)
{
    const std::optional<double> quantity = NumberText::leadingNumber(value);
    if (!value.isEmpty() && quantity && *quantity > 0) {
        setQTY = value;
        txtQty->setText(value);
        txtDiscQty->setText(value);
        emit nQTYChanged();
    } else {
        txtQty->setText(QString());
    }
}

// Kept apart from the order's own side: loadSteps selects by the side stored in the order, while
// btnChangeScrip_clickHandler passes this one on.
void OrderEntryGCB::setSide(int side)
{
    if (iSide == side)
        return;
    iSide = side;
    emit sideChanged();
}

QString OrderEntryGCB::scripName() const
{
    const ScripPtr scrip = oOrder ? oOrder->getScripDetails() : nullptr;
    return scrip ? scrip->getScripDescText() : QString();
}

int OrderEntryGCB::segmentId() const
{
    return segmentOf(oOrder);
}

QString OrderEntryGCB::selectedLabel(const DropdownCB *selector) const
{
    return selector && selector->selected() ? selector->selected()->label : QString();
}

// An invalid QVariant stands for "nothing selected", and it converts to 0 or to empty text in the
// helpers below.
QVariant OrderEntryGCB::selectedData(const DropdownCB *selector) const
{
    return selector && selector->selected() ? selector->selected()->data : QVariant();
}

// Answers 0 both when nothing is selected and when the selected entry's code is 0; a caller that
// must tell them apart has to test selected() itself.
int OrderEntryGCB::selectedCode(const DropdownCB *selector) const
{
    return selectedData(selector).toInt();
}

QString OrderEntryGCB::selectedProductValue() const
{
    return selectedData(m_ddlProductType).toString();
}

// False without an order, as is isSquareOff, so a missing order is treated like a new entry by
// code that tests only these two.
bool OrderEntryGCB::isModify() const
{
    return oOrder && oOrder->getOrderRequestType() == Constants::C_V_ORDER_REQUEST_MODIFY;
}

bool OrderEntryGCB::isSquareOff() const
{
    return oOrder && oOrder->getOrderRequestType() == Constants::C_V_ORDER_REQUEST_SQUAREOFF;
}

// Needs both an open pre-open session for the segment and the instrument's own POS flag. The
// reader is tested first because calling an empty std::function throws; a session without it
// counts as not in pre-open.
bool OrderEntryGCB::normalPreOpen() const
{
    const ScripPtr scrip = oOrder ? oOrder->getScripDetails() : nullptr;
    return scrip && m_session.normalPreOpenStatus
           && m_session.normalPreOpenStatus(scrip->getMarketSegmentId()) == Constants::C_S_OPEN_TEXT
           && scrip->getPOS() == 1;
}

// The counterpart of normalPreOpen for the special session, going by SPOS.
// sPPreOpenSuccessCallback can update both flags before loading.
bool OrderEntryGCB::specialPreOpen() const
{
    const ScripPtr scrip = oOrder ? oOrder->getScripDetails() : nullptr;
    return scrip && m_session.specialPreOpenStatus
           && m_session.specialPreOpenStatus(scrip->getMarketSegmentId()) == Constants::C_S_OPEN_TEXT
           && scrip->getSPOS() == 1;
}

// In hundredths of a percent, as toolTipMktProt shows by dividing by 100. It is looked up by the
// mapped segment id, whereas the pre-open readers take the plain one. 0 means no instrument, no
// reader, or a limit of 0.
int OrderEntryGCB::marketProtection() const
{
    const ScripPtr scrip = oOrder ? oOrder->getScripDetails() : nullptr;
    return scrip && m_session.marketProtection ? m_session.marketProtection(scrip->getMapMarketSegmentId()) : 0;
}

QString OrderEntryGCB::wirePriceShown(const QString &sWire) const
{
    // The hint may come before the loading has read the instrument's price scaling.
    const ScripPtr scrip = oOrder ? oOrder->getScripDetails() : nullptr;
    // Without an instrument there is nothing to look the scaling up by, so the screen's current
    // scaling is used.
    if (!scrip)
        return displayPrice(sWire);
    // A blank, zero or non-numeric locator all end as 0 or empty and are replaced by the normal
    // one. The replacement serves this one conversion and is not written back to the instrument.
    const QString sLocator = scrip->getDecimalLocator().trimmed();
    const DecimalDetails details = Utilities::getExchangeDecimalDetails(
        scrip->getMarketSegmentId(), scrip->getInstrumentId(),
        sLocator.isEmpty() || sLocator.toInt() == 0 ? QString::number(Constants::C_V_NORMAL_DECIMALlOCATOR) : sLocator);
    return Utilities::ConvertToDecimal(MissingText::orEmpty(sWire), details.DecimalDigits, details.RoundOffDecimalDigits);
}

// Relies on oDecimalDetails, which loadSteps fills; use wirePriceShown for a price that may arrive
// earlier.
QString OrderEntryGCB::displayPrice(const QString &sWire) const
{
    return Utilities::ConvertToDecimal(MissingText::orEmpty(sWire), oDecimalDetails.DecimalDigits, oDecimalDetails.RoundOffDecimalDigits);
}

void OrderEntryGCB::setColours(bool bBuy)
{
    // Both flags start false, so the first call always gets past this test: setColours(false)
    // finds bSellColour false where true is wanted and emits. From then on exactly one of the two
    // is true.
    if (bBuyColour == bBuy && bSellColour == !bBuy)
        return;
    bBuyColour = bBuy;
    bSellColour = !bBuy;
    emit colourChanged();
}

// Locks the entry fields and the buttons while a Margin Plus price range is awaited. They stay
// locked until this is called again with false, so a successful and a failed reply must both lead
// there.
void OrderEntryGCB::setRangeRequestSent(bool bSent)
{
    flagMarginPlusRangeRequestSent = bSent;
    hGrpMainOrderEntryFields->setEnabled(!bSent);
    grpOrderEntryButtons->setEnabled(!bSent);
    emit rangeRequestChanged();
}

void OrderEntryGCB::fillList(DropdownCB *selector, SelectorItemModel *items, const std::vector<SelectorItem> &entries)
{
    // The model is refilled even when the slot is empty, so a selector attached later finds the
    // entries.
    items->replaceAll(entries);
    if (!selector)
        return;
    // A refilled list selects its first entry, silently; an empty one selects nothing.
    selector->setDataProvider(nullptr);
    selector->setDataProvider(items);
    if (entries.empty()) {
        // Clearing the selection must not run the change handler, which would find nothing
        // selected. The blocker lasts to the end of this branch and covers the text as well.
        const QSignalBlocker quiet(selector);
        selector->setSelectedItem(std::optional<SelectorItem>());
        selector->setText(QString());
    } else {
        selector->setText(entries.front().label);
    }
}

// Without an application object the message is dropped, and the caller is not told.
void OrderEntryGCB::showPopup(const QString &sMessage, int iType)
{
    if (TavixCB *app = TavixCB::getInstance())
        app->displayPopup(sMessage, iType);
}

void OrderEntryGCB::closeScreen()
{
    if (oCallback)
        oCallback();
}

// The quote feed is stopped before the event goes out, because the host may drop the screen in
// response. The event carries the request type for a square-off or a modification and no data for
// a new order. Callers should return right after this, as loadSteps does.
void OrderEntryGCB::finishOrder()
{
    viewDeactivate();
    CustomEvent finished(CustomEvent::ORDER_SUBMIT);
    if (isSquareOff())
        finished.oData = Constants::C_V_ORDER_REQUEST_SQUAREOFF;
    else if (isModify())
        finished.oData = Constants::C_V_ORDER_REQUEST_MODIFY;
    EventTarget::dispatchEvent(this, finished);
}

void OrderEntryGCB::setViewState(const QString &sState)
{
    if (m_viewState == sState)
        return;
    m_viewState = sState;
    emit viewStateChanged();
}

// Fills and restores the whole screen in a fixed order: price locator, side, order type, product,
// validity, input limits, then the field layout and the quote feed. Refilling a list selects its
// first entry, so an order's own choice has to be set after its list is filled. An early return
// leaves the feed unstarted.
void OrderEntryGCB::loadSteps()
{
    const ScripPtr scrip = oOrder ? oOrder->getScripDetails() : nullptr;
    if (!scrip)
        return;
    const QString sLocator = scrip->getDecimalLocator().trimmed();
    // Written into the instrument this time, because the scaling lookup further down reads the
    // locator from there. createCompleteHandler replaces only a blank locator; this also replaces
    // "0".
    if (sLocator.isEmpty() || sLocator.toInt() == 0)
        scrip->setDecimalLocator(QString::number(Constants::C_V_NORMAL_DECIMALlOCATOR));

    m_liveQuote.renew();
    // Emitted after the renewal, so bindings on oMWR read the quote object as it now stands.
    emit quoteChanged();
    fillList(m_ddlBuySell, sideItems,
             {{Constants::C_S_ORDER_BUY_TEXT, Constants::C_V_ORDER_BUY},
              {Constants::C_S_ORDER_SELL_TEXT, Constants::C_V_ORDER_SELL}});
    // For a Margin Plus modification the opposite side is written into the order itself, not just
    // into the selector: an order that came in as buy is a sell for the colours below and for
    // later readers of the order. An order with no side leaves the first entry, buy, selected.
    if (!oOrder->getOrderSide().isEmpty()) {
        // A Margin Plus order is modified through its other leg.
        if (isModify() && oOrder->getProductType() == Constants::C_S_PRODUCTTYPE_MP_TEXT)
            oOrder->setOrderSide(oOrder->getOrderSide() == Constants::C_S_ORDER_BUY_TEXT
                                     ? Constants::C_S_ORDER_SELL_TEXT
                                     : Constants::C_S_ORDER_BUY_TEXT);
        m_ddlBuySell->setSelectedItemByLabel(oOrder->getOrderSide());
    }
    if (oOrder->getOrderSide() == Constants::C_S_ORDER_BUY_TEXT)
        setColours(true);
    else if (m_ddlBuySell->text() == Constants::C_S_ORDER_SELL_TEXT)
        setColours(false);
    setViewState(isModify() ? QStringLiteral("ChangeScriptOff") : QStringLiteral("Normal"));

    const int iRequest = oOrder->getOrderRequestType();
    // Other request types get the side list and the view state but no further lists, and the quote
    // feed is not started for them.
    if (iRequest != Constants::C_V_ORDER_REQUEST_ENTRY && !isModify() && !isSquareOff())
        return;
    fillList(m_ddlOrderType, orderTypeItems, getOrderTypeOptions());
    const int iSegment = scrip->getMarketSegmentId();
    // Must precede the field layout, since displayPrice scales with these digits.
    oDecimalDetails =
        Utilities::getExchangeDecimalDetails(iSegment, scrip->getInstrumentId(), scrip->getDecimalLocator());

    const QString sNoProducts = QStringLiteral("Product Types not allowed for this segment");
    // A user with no product lists at all cannot order here, so the screen closes. This differs
    // from the later case where lists exist but nothing ends up selected, which shows the same
    // message and leaves the screen open.
    if (!getProductTypes()) {
        showPopup(sNoProducts, AlertsCB::ALERTYPE_ERROR);
        finishOrder();
        return;
    }
    // Decides which pair of product names applies: margin and delivery for these segments,
    // intraday and carry forward for the rest. NSEL derivatives are grouped with the cash
    // segments.
    const bool bEquity = iSegment == Constants::C_V_NSE_CASH || iSegment == Constants::C_V_BSE_CASH
                         || iSegment == Constants::C_V_MSX_CASH || iSegment == Constants::C_V_NSEL_DERIVATIVES;
    if (isModify()) {
        const QString sProduct = oOrder->getProductType();
        // An AMO product is selected under its plain counterpart: AMO margin becomes margin on NSE
        // cash but intraday on a segment outside the equity group. Other products are looked up
        // under their own name.
        if (sProduct == Constants::C_S_PRODUCTTYPE_AMO_MARGIN_TEXT)
            m_ddlProductType->setSelectedItemByLabel(bEquity ? Constants::C_S_PRODUCTTYPE_MARGIN_TEXT
                                                             : Constants::C_S_PRODUCTTYPE_INTRADAY_TEXT);
        else if (sProduct == Constants::C_S_PRODUCTTYPE_AMO_DELIVERY_TEXT)
            m_ddlProductType->setSelectedItemByLabel(bEquity ? Constants::C_S_PRODUCTTYPE_DELIVERY_TEXT
                                                             : Constants::C_S_PRODUCTTYPE_CARRYFORWARD_TEXT);
        else
            m_ddlProductType->setSelectedItemByLabel(sProduct);
    } else if (bEquity) {
        const QString &sDefault = Constants::C_S_DEFAULT_EQUITY_PRODUCT_TYPE;
        // On NSEL derivatives only margin and delivery are accepted as the configured default;
        // another default falls back to margin.
        if (iSegment == Constants::C_V_NSEL_DERIVATIVES && sDefault != Constants::C_S_PRODUCTTYPE_MARGIN_TEXT
            && sDefault != Constants::C_S_PRODUCTTYPE_DELIVERY_TEXT)
            m_ddlProductType->setSelectedItemByLabel(Constants::C_S_PRODUCTTYPE_MARGIN_TEXT);
        else
            m_ddlProductType->setSelectedItemByLabel(sDefault);
    } else {
        m_ddlProductType->setSelectedItemByLabel(Constants::C_S_DEFAULT_DERIVATIVE_PRODUCT_TYPE);
    }
    // Replaces the default product chosen just above, because a square-off has to use the product
    // of the position it closes. Here the order's product is matched against the entries' data,
    // while a modification matches it against their labels.
    if (isSquareOff()) {
        m_ddlOrderType->setSelectedItemByLabel(Constants::C_S_ORDER_REGULARLOT_TEXT);
        m_ddlProductType->setSelectedItemByData(oOrder->getProductType());
    }
    fillList(m_ddlValidity, validityItems, getValidityOptions());

    // Eight digits allow at most 99999999, which fits the int quantities that submitOrder takes.
    for (OrderEntryControl *digits : {txtQty, txtDiscQty})
        digits->setLimits(8, Constants::TextInputRestrictNumeric);
    txtDay->setLimits(3, Constants::TextInputRestrictNumeric);
    for (OrderEntryControl *price : {txtPrice, txtTriggerPrice, txtSecondLegPrice, txtSecondLegTriggerPrice})
        price->setLimits(10, Constants::TextInputRestrictDecimal);
    txtProtPer->setLimits(5, Constants::TextInputRestrictDecimal);

    fillList(m_ddlFill, fillItems, getFillType());
    // Side and product of an existing order or position are fixed, so both selectors are locked.
    // Its validity is selected before setOrderFields fills in the rest.
    if (isModify() || isSquareOff()) {
        m_ddlBuySell->setEnabled(false);
        m_ddlProductType->setEnabled(false);
        m_ddlValidity->setSelectedItemByLabel(oOrder->getValidity());
        setOrderFields();
    } else {
        m_ddlBuySell->setEnabled(iSegment != Constants::C_V_OFS_IPO_BONDS);
        // An empty product list leaves the selector locked, and the check further down then
        // reports it.
        m_ddlProductType->setEnabled(ProductTypeList->count() > 0);
    }
    if (isModify()) {
        const QString sPrivate = oOrder->getPrivateOrder();
        chkPrivateOrder->setChecked(sPrivate == QLatin1String("5") || sPrivate == QLatin1String("7"));
        chkCOL->setChecked(oOrder->getCOL() == QLatin1String("2") || oOrder->getCOL() == Constants::C_S_ON);
    }
    if (!m_ddlProductType->selected()) {
        showPopup(sNoProducts, AlertsCB::ALERTYPE_ERROR);
        return;
    }
    // A new Margin Plus order asks for its price range instead of laying out the fields directly.
    // Modifications and square-offs take the other branch even for that product.
    if (iRequest == Constants::C_V_ORDER_REQUEST_ENTRY && selectedProductValue() == Constants::C_S_PRODUCTTYPE_MP_VALUE)
        sendMPPriceRange();
    else
        showOrderFields();
    // Last, so that lists, scaling and selections are in place before quotes arrive, and a failure
    // in an earlier step leaves the feed unstarted.
    viewActivate();
}

void OrderEntryGCB::toolTipMktProt()
{
    // Dividing by 100.0 keeps the fraction: a limit of 250 reads "2.5%", where integer division
    // would give 2.
    showPopup(QStringLiteral("Protection limit should be less <= ") + NumberText::shortest(marketProtection() / 100.0)
                  + QStringLiteral("%"),
              AlertsCB::ALERTYPE_INFO);
}

void OrderEntryGCB::toolTipCOL()
{
    showPopup(m_session.sCOLToolTip, AlertsCB::ALERTYPE_INFO);
}

// ---------------------------------------------------------------- creation

void OrderEntryGCB::setDDHeight(int dpi)
{
    // The limits belong to the higher step: 239 gives 35, 240 gives 55 and 320 gives 75.
    const int iHeight = dpi < 240 ? 35 : dpi < 320 ? 55 : 75;
    if (m_ddHeight == iHeight)
        return;
    m_ddHeight = iHeight;
    emit ddHeightChanged();
}

void OrderEntryGCB::sendQuery(const QString &sMessageCode, std::function<void(const QString &)> onResult,
                              std::function<void()> onFailure)
{
    // A query that cannot be sent (no communicator) has failed like one that was not answered.
    try {
        // A sender that has been set takes over completely, and neither the user nor the
        // instrument is read.
        if (m_querySender) {
            m_querySender(sMessageCode, onResult, onFailure);
            return;
        }
        // Expects an order with an instrument, which createCompleteHandler has checked before it
        // calls.
        const ScripPtr scrip = oOrder->getScripDetails();
        const User *user = currentUser();
        // Without a user the query still goes out with empty credentials, and the reply or failure
        // operation deals with the result.
        const QString sToken = user ? user->getQJToken() : QString();
        const QString sProfile = user ? user->getUserInfo().getQJProfileDBConString() : QString();
        const QString sManager = user ? user->getUserInfo().getOMConString() : QString();
        // Any code other than the banned-status one is sent as the pre-open query, so a third kind
        // of query needs its own branch here.
        if (sMessageCode == Constants::C_V_MSGCODES_BANNED_SCRIP)
            Scrip::getScripBannedStatus(sToken, sProfile, sManager, scrip->getMapMarketSegmentId(),
                                        scrip->getTokenNo(), onResult, onFailure);
        else
            Scrip::getScripSPPreopenStatus(sToken, sProfile, sManager, scrip->getMapMarketSegmentId(),
                                           scrip->getTokenNo(), onResult, onFailure);
    } catch (const std::exception &e) {
        Utilities::writeTrace(lcUi(), kClass, QStringLiteral("sendQuery"), QString::fromUtf8(e.what()));
        if (onFailure)
            onFailure();
    }
}

// Turns an exception from a loading step into a trace and a message. What was filled before the
// failure stays on the screen.
void OrderEntryGCB::loadScreen()
{
    try {
        loadSteps();
    } catch (const std::exception &e) {
        Utilities::writeTrace(lcUi(), kClass, QStringLiteral("loadScreen"), QString::fromUtf8(e.what()));
        showPopup(QStringLiteral("Failed to load screen"), AlertsCB::ALERTYPE_ERROR);
    }
}

void OrderEntryGCB::createCompleteHandler()
{
    const ScripPtr scrip = oOrder ? oOrder->getScripDetails() : nullptr;
    // The layout is complete before its host hands it the order; the loading waits for it.
    m_bCreationPending = !scrip;
    if (!scrip)
        return;
    setDDHeight(DPITestClass::runtimeDPI());
    if (scrip->getDecimalLocator().trimmed().isEmpty())
        scrip->setDecimalLocator(QString::number(Constants::C_V_NORMAL_DECIMALlOCATOR));

    // Replies can arrive after the host has dropped the screen. The callbacks hold this guarded
    // pointer, which becomes null on destruction, and do nothing then.
    QPointer<OrderEntryGCB> self(this);
    const QString sKind = scrip->getInstrumentName().left(3);
    // Matches by prefix, so a name such as "FUTIDX" counts as a future. This query does not hold
    // up the loading: the banned flag may change while the user is already filling in the order.
    if ((sKind == QLatin1String("FUT") || sKind == QLatin1String("OPT")) && m_session.bBannedScripWarning)
        sendQuery(
            Constants::C_V_MSGCODES_BANNED_SCRIP,
            [self](const QString &sReply) {
                if (self)
                    self->sBannedScripSuccessCallback(sReply);
            },
            [self] {
                if (self)
                    self->sBannedScripFailCallback();
            });

    const bool bSpecialOpen = m_session.specialPreOpenStatus
                              && m_session.specialPreOpenStatus(scrip->getMarketSegmentId()) == Constants::C_S_OPEN_TEXT;
    // Here the loading does wait, because the reply sets the pre-open flags that normalPreOpen and
    // specialPreOpen read. The success and failure callbacks both end in loadScreen, so the screen
    // loads whichever way the query ends.
    if (scrip->getMarketSegmentId() == Constants::C_V_MSX_CASH && bSpecialOpen)
        sendQuery(
            Constants::C_V_MSGCODES_SCRIP_SPPREOPEN_REQUEST,
            [self](const QString &sReply) {
                if (self)
                    self->sPPreOpenSuccessCallback(sReply);
            },
            [self] {
                if (self)
                    self->sPPreOpenFailCallback();
            });
    else
        loadScreen();
}

void OrderEntryGCB::sBannedScripSuccessCallback(const QString &sReply)
{
    const QString sText = sReply.trimmed();
    const ReportReplyCheck check = ReportReplyCheck::of(sText);
    // The check has already reported the fault, so no second message is shown. This and an empty
    // reply leave the banned flag as it was.
    if (check.reportedSessionOrServerFault())
        return;
    if (sText.isEmpty())
        return;
    // No network and a failed HTTP exchange are failed queries, not answers: the user asked to be warned.
    if (ReplyCode::is(sText, Constants::C_V_HTTP_CONNECT_EXCEPTION) || isHttpStatus(sText)) {
        sBannedScripFailCallback();
        return;
    }
    bIsBanned = sText == QLatin1String("1");
}

// An unknown status counts as not banned: the user is told that the query failed, and the flag
// does not mark the instrument.
void OrderEntryGCB::sBannedScripFailCallback()
{
    showPopup(QStringLiteral("Failed to retrieve Banned Scrip Status"), AlertsCB::ALERTYPE_INFO);
    bIsBanned = false;
}

void OrderEntryGCB::sPPreOpenSuccessCallback(const QString &sReply)
{
    // A reported fault or an empty reply leaves the instrument's flags untouched, and the screen
    // loads with them as they are.
    if (!ReportReplyCheck::of(sReply).reportedSessionOrServerFault() && !sReply.isEmpty()) {
        const QStringList fields = sReply.split(Constants::C_S_FIELD_DELIMITER);
        const ScripPtr scrip = oOrder->getScripDetails();
        // The first field is SPOS, the second POS, and only 1 sets a flag. value() answers empty
        // text for a missing field, so a reply of just "1" gives SPOS 1 and POS 0.
        scrip->setSPOS(fields.value(0).trimmed().toInt() == 1 ? 1 : 0);
        scrip->setPOS(fields.value(1).trimmed().toInt() == 1 ? 1 : 0);
    }
    loadScreen();
}

void OrderEntryGCB::sPPreOpenFailCallback()
{
    loadScreen();
}

void OrderEntryGCB::btnChangeScrip_clickHandler()
{
    CustomEvent change(CustomEvent::CHANGE_SCRIP_ORDERENTRY);
    change.oData = Constants::ScripLookup_Activity_OrderEntryChangeScrip;
    // oSource carries the side handed over by the host, not a sender object, so the receiver can
    // restore it with the new instrument.
    change.oSource = iSide;
    viewDeactivate();
    EventTarget::dispatchEvent(this, change);
}

// ---------------------------------------------------------------- time button

void OrderEntryGCB::toggleButton_clickHandler()
{
    const QString sLabel = toggleButtonTime->text();
    TavixCB *app = TavixCB::getInstance();
    if (!app)
        return;
    QPointer<OrderEntryGCB> self(this);
    // Cuts the label at fixed positions: "14:30:05" gives "14", "30" and "05". An empty label
    // gives three empty parts. The guarded pointer covers a screen closed while the selector is
    // still open.
    app->displayTimeSelector(sLabel.mid(0, 2), sLabel.mid(3, 2), sLabel.mid(6, 2), [self](const QString &sTime) {
        if (self)
            self->timeSelector(sTime);
    });
}

void OrderEntryGCB::timeSelector(const QString &sTime)
{
    // The chosen time comes without separators, so "143005" becomes "14:30:05", the form
    // toggleButton_clickHandler cuts apart again. Both must change together if the format does.
    toggleButtonTime->setText(sTime.mid(0, 2) + QLatin1Char(':') + sTime.mid(2, 2) + QLatin1Char(':')
                              + sTime.mid(4, 2));
}
