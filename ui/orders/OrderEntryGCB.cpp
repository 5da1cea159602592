/*
 * Puts the order entry screen together and passes almost all of its calls on to the objects held
 * in m_parts. The constructor makes the controls and then the parts, which work on those same
 * controls and share one context with the order, session and close callback. Handing over an order
 * stores it in that context, signals the change and then tells the loader. What stays here is
 * small: the permission texts, the price and quantity hints, the buy or sell colours, the time
 * button and the exits. The exits stop the quote feed before they dispatch their event.
 */
#include "ui/orders/OrderEntryGCB.h"

#include "app/TavixCB.h"
#include "bl/trading/OrderDetails.h"
#include "bl/trading/Scrip.h"
#include "common/Constants.h"
#include "common/CustomEvent.h"
#include "common/EventTarget.h"
#include "common/NumberText.h"
#include "common/Utilities.h"
#include "ui/components/AlertsCB.h"
#include "ui/orders/OrderEntryParts.h"

namespace {

// Spot segments are refused for every order action, because validateExchangeAllowed tests this
// list before it looks at the login. A segment added here is closed for placing, modifying and
// cancelling alike.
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

// Gives 0 when there is no order or the order has no scrip, so callers need no null check of their
// own. The 0 then goes through the permission checks like any other segment number.
int segmentOf(const OrderPtr &oOrder)
{
    const ScripPtr scrip = oOrder ? oOrder->getScripDetails() : nullptr;
    return scrip ? scrip->getMarketSegmentId() : 0;
}

// True means allowed. The result is false only when the segment is NSE cash or NSE derivatives and
// bNSE_OrderAllowed is off; the flag has no effect on other segments.
bool validateNSE(int iSegment)
{
    return !((iSegment == Constants::C_V_NSE_CASH || iSegment == Constants::C_V_NSE_DERIVATIVES) &&
             !Constants::bNSE_OrderAllowed);
}

bool validateExchangeAllowed(int iSegment)
{
    // The spot test comes first and short-circuits, so a spot segment is refused without the login
    // being asked.
    return !isSpotSegment(iSegment) && Utilities::validateLoginAllowed(QString::number(iSegment));
}

// All three conditions must hold together: a pending or AMO-submitted status, an order initiated
// by the admin, and the setting at 1. A row in another status passes this check whoever initiated
// it.
bool adminSquareOffBlocks(const OrderDetails &oRow)
{
    const int iStatus = oRow.iOrderStatus();
    return (iStatus == Constants::C_V_ORDERSTATUS_PENDING || iStatus == Constants::C_V_ORDERSTATUS_AMOSUBMITTED) &&
           oRow.sInitiatedFrom() == Constants::C_S_ADMIN_TEXT && Constants::iAdminSquareOffAllowed == 1;
}

// The three checks with the wording of one action ("place", "modify", "cancel").
QString permission(const OrderPtr &oOrder, const QString &sAction, const OrderDetails *oRow, const QString &sAdmin)
{
    // An empty result means the action is permitted; any other text is the reason to show. The
    // first failing check decides the wording. For example, "place" on NSE cash with
    // bNSE_OrderAllowed off returns the "You can not place order for" text, even if the login
    // lacks that segment too.
    const int iSegment = segmentOf(oOrder);
    if (!validateNSE(iSegment))
        return QStringLiteral("You can not ") + sAction + QStringLiteral(" order for ") +
               Utilities::getExchangeName(iSegment) + QStringLiteral(", Please contact your Broker");
    if (!validateExchangeAllowed(iSegment))
        return QStringLiteral("You are currently not allowed to ") + sAction + QStringLiteral(" order in this segment");
    // A new order has no order book row, so oRow is null and the admin check is skipped.
    if (oRow && adminSquareOffBlocks(*oRow))
        return sAdmin;
    return QString();
}

} // namespace

// Members are initialised in the order the class declares them, not in the order listed here. The
// field rules inside m_parts take const pointers to these controls when they are built, so the
// controls must be declared before m_parts; otherwise the rules would keep uninitialised pointers.
OrderEntryGCB::OrderEntryGCB(QQuickItem *parent)
    : QQuickItem(parent), txtQty(makeControl()), txtDiscQty(makeControl()), txtPrice(makeControl()),
      txtTriggerPrice(makeControl()), txtDay(makeControl()), txtProtPer(makeControl()), txtSecondLegPrice(makeControl()),
      txtSecondLegTriggerPrice(makeControl()), lblQty(makeControl()), lblDiscQty(makeControl()), lblDay(makeControl()),
      lblFill(makeControl()), lblValidity(makeControl()), imgMktProtToolTip(makeControl()), hGrpValidityTime(makeControl()),
      toggleButtonTime(makeControl()), grpSecondLegOrder(makeControl()), lblLPR(makeControl()), lblTPR(makeControl()),
      chkPrivateOrder(makeControl()), chkCOL(makeControl()), imgCOLToolTip(makeControl()),
      hGrpMainOrderEntryFields(makeControl()), grpOrderEntryButtons(makeControl()),
      m_parts(std::make_unique<OrderEntryParts>(*this))
{
    // Starting captions only: the field rules hold the same two labels and can reword them in a
    // layout pass.
    lblQty->setText(QStringLiteral("Qty :"));
    lblDiscQty->setText(QStringLiteral("Disc Qty :"));
    // Both start hidden: only the rules show them.
    grpSecondLegOrder->hide();
    hGrpValidityTime->hide();
}

// The body runs before the members are destroyed, so m_parts is still alive when the feed is
// stopped through it.
OrderEntryGCB::~OrderEntryGCB()
{
    // A host may drop the pane without any of the screen's exits; the quote feed ends with it.
    viewDeactivate();
}

// Called from the constructor's initialiser list, when the QQuickItem base exists but other
// members may not. It must therefore not read any other member of the screen.
OrderEntryControl *OrderEntryGCB::makeControl(int maxChars, const QString &restrict)
{
    auto *control = new OrderEntryControl(this);
    control->setLimits(maxChars, restrict);
    return control;
}

QString OrderEntryGCB::validateNewOrderAllowed(const OrderPtr &oOrder)
{
    // The admin wording can stay empty because without a row that branch is never reached.
    return permission(oOrder, QStringLiteral("place"), nullptr, QString());
}

QString OrderEntryGCB::validateModifyOrderAllowed(const OrderDetails &oRow)
{
    return permission(oRow.oIOrder(), QStringLiteral("modify"), &oRow,
                      QStringLiteral("Modification failed. Admin Square Off Not Allowed"));
}

QString OrderEntryGCB::validateCancelOrderAllowed(const OrderDetails &oRow)
{
    return permission(oRow.oIOrder(), QStringLiteral("cancel"), &oRow,
                      QStringLiteral("Cancellation failed. Admin Square Off Not Allowed"));
}

const OrderPtr &OrderEntryGCB::Order() const
{
    return m_parts->context.oOrder;
}

void OrderEntryGCB::setOrder(const OrderPtr &order)
{
    // Compares pointers, not contents: handing over the same order object again neither signals
    // nor reloads, even if its fields have changed since.
    if (m_parts->context.oOrder == order)
        return;
    // The context is updated before the signal and before the loader is told, so both find the new
    // order in place. Swapping these steps would let them work on the previous one.
    m_parts->context.oOrder = order;
    emit orderChanged();
    m_parts->loader.orderHanded();
}

// Only a text that yields a number above zero is accepted as a price hint. An empty text, "0" or a
// negative number clears the price box, but leaves the stored LTP as it was and sends no signal.
void OrderEntryGCB::setNLTP(const QString &value)
{
    if (value == LTP)
        return;
    const std::optional<double> price = NumberText::leadingNumber(value);
    if (!value.isEmpty() && price && *price > 0) {
        LTP = value;
        // A modification's hint is the book's own price, a wire integer: shown as a price.
        txtPrice->setText(m_parts->context.isModify() ? m_parts->context.wirePriceShown(value) : value);
        emit nLTPChanged();
    } else {
        txtPrice->setText(QString());
    }
}

void OrderEntryGCB::setNQTY(const QString &value)
{
    const std::optional<double> quantity = NumberText::leadingNumber(value);
    if (!value.isEmpty() && quantity && *quantity > 0) {
        // setQTY is a stored value, although it reads like a method. There is no same-value
        // shortcut as in setNLTP, so passing the same quantity again refills both boxes and
        // signals again.
        setQTY = value;
        txtQty->setText(value);
        txtDiscQty->setText(value);
        emit nQTYChanged();
    } else {
        txtQty->setText(QString());
    }
}

void OrderEntryGCB::setSide(int side)
{
    if (iSide == side)
        return;
    iSide = side;
    emit sideChanged();
}

void OrderEntryGCB::setCloseCallback(std::function<void()> callback)
{
    m_parts->context.oCallback = std::move(callback);
}

void OrderEntryGCB::setSession(OrderEntrySession session)
{
    m_parts->context.session = std::move(session);
}

int OrderEntryGCB::mpTradingAllowed() const
{
    return m_parts->context.iMPTradingAllowed;
}

// Returns an empty text while there is no order or the order has no scrip, so it can be read
// before an order is handed over.
QString OrderEntryGCB::scripName() const
{
    const OrderPtr &oOrder = m_parts->context.oOrder;
    const ScripPtr scrip = oOrder ? oOrder->getScripDetails() : nullptr;
    return scrip ? scrip->getScripDescText() : QString();
}

void OrderEntryGCB::setColours(bool bBuy)
{
    // Both flags are compared because they are stored separately. After a call exactly one of them
    // is true.
    if (bBuyColour == bBuy && bSellColour == !bBuy)
        return;
    bBuyColour = bBuy;
    bSellColour = !bBuy;
    emit colourChanged();
}

// While a range request is out, the main fields and the buttons are disabled together, so the
// order cannot be edited or submitted from them. Every path that ends the request has to pass
// false, or the screen stays locked.
void OrderEntryGCB::setRangeRequestSent(bool bSent)
{
    flagMarginPlusRangeRequestSent = bSent;
    hGrpMainOrderEntryFields->setEnabled(!bSent);
    grpOrderEntryButtons->setEnabled(!bSent);
    emit rangeRequestChanged();
}

void OrderEntryGCB::finishOrder()
{
    viewDeactivate();
    CustomEvent finished(CustomEvent::ORDER_SUBMIT);
    // Square-off is tested before modify, so an order that counts as both is reported as a
    // square-off. For a new order oData keeps its default.
    if (m_parts->context.isSquareOff())
        finished.oData = Constants::C_V_ORDER_REQUEST_SQUAREOFF;
    else if (m_parts->context.isModify())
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

void OrderEntryGCB::toolTipMktProt()
{
    // The limit is held in hundredths of a percent: 250 is shown as 2.5. Dividing by 100.0 rather
    // than 100 keeps the fraction.
    const QString sLimit = NumberText::shortest(m_parts->context.marketProtection() / 100.0);
    OrderEntryContext::showPopup(QStringLiteral("Protection limit should be less <= ") + sLimit + QStringLiteral("%"),
                                 AlertsCB::ALERTYPE_INFO);
}

void OrderEntryGCB::toolTipCOL()
{
    OrderEntryContext::showPopup(m_parts->context.session.sCOLToolTip, AlertsCB::ALERTYPE_INFO);
}

void OrderEntryGCB::setDDHeight(int dpi)
{
    // Three bands by screen density: below 240 gives 35, 240 to 319 gives 55, and 320 upwards
    // gives 75. Moving within a band, say from 240 to 300, sends no signal.
    const int iHeight = dpi < 240 ? 35 : dpi < 320 ? 55 : 75;
    if (m_ddHeight == iHeight)
        return;
    m_ddHeight = iHeight;
    emit ddHeightChanged();
}

void OrderEntryGCB::btnChangeScrip_clickHandler()
{
    CustomEvent change(CustomEvent::CHANGE_SCRIP_ORDERENTRY);
    change.oData = Constants::ScripLookup_Activity_OrderEntryChangeScrip;
    // The current side travels with the event, so the receiver can carry it over to the newly
    // chosen scrip.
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
    // The selector answers later through the callback, and the screen may be gone by then. The
    // QPointer turns null in that case and the answer is dropped.
    QPointer<OrderEntryGCB> self(this);
    // Expects a label shaped like "09:15:30": positions 0, 3 and 6 give "09", "15" and "30",
    // stepping over the separators.
    app->displayTimeSelector(sLabel.mid(0, 2), sLabel.mid(3, 2), sLabel.mid(6, 2), [self](const QString &sTime) {
        if (self)
            self->timeSelector(sTime);
    });
}

// Takes six digits without separators, so "091530" becomes "09:15:30". The result has the shape
// toggleButton_clickHandler cuts up at the next click, so the two must change together.
void OrderEntryGCB::timeSelector(const QString &sTime)
{
    toggleButtonTime->setText(sTime.mid(0, 2) + QLatin1Char(':') + sTime.mid(2, 2) + QLatin1Char(':') + sTime.mid(4, 2));
}

// ---------------------------------------------------------------- forwards to the parts

bool OrderEntryGCB::isBanned() const
{
    return m_parts->loader.isBanned();
}

MWRObject *OrderEntryGCB::quote() const
{
    return m_parts->liveQuote.quote();
}

// Each selector's getter and setter must use the same key, since the selectors are kept in m_parts
// and not in the screen.
DropdownCB *OrderEntryGCB::ddlBuySell() const
{
    return m_parts->selectors.selector(OrderEntrySelectors::BuySell);
}

DropdownCB *OrderEntryGCB::ddlOrderType() const
{
    return m_parts->selectors.selector(OrderEntrySelectors::OrderType);
}

DropdownCB *OrderEntryGCB::ddlProductType() const
{
    return m_parts->selectors.selector(OrderEntrySelectors::ProductType);
}

DropdownCB *OrderEntryGCB::ddlValidity() const
{
    return m_parts->selectors.selector(OrderEntrySelectors::Validity);
}

DropdownCB *OrderEntryGCB::ddlFill() const
{
    return m_parts->selectors.selector(OrderEntrySelectors::Fill);
}

DropdownCB *OrderEntryGCB::ddlSecondLegOrderType() const
{
    return m_parts->selectors.selector(OrderEntrySelectors::SecondLegOrderType);
}

void OrderEntryGCB::setDdlBuySell(DropdownCB *selector)
{
    m_parts->selectors.replace(OrderEntrySelectors::BuySell, selector);
}

void OrderEntryGCB::setDdlOrderType(DropdownCB *selector)
{
    m_parts->selectors.replace(OrderEntrySelectors::OrderType, selector);
}

void OrderEntryGCB::setDdlProductType(DropdownCB *selector)
{
    m_parts->selectors.replace(OrderEntrySelectors::ProductType, selector);
}

void OrderEntryGCB::setDdlValidity(DropdownCB *selector)
{
    m_parts->selectors.replace(OrderEntrySelectors::Validity, selector);
}

void OrderEntryGCB::setDdlFill(DropdownCB *selector)
{
    m_parts->selectors.replace(OrderEntrySelectors::Fill, selector);
}

void OrderEntryGCB::setDdlSecondLegOrderType(DropdownCB *selector)
{
    m_parts->selectors.replace(OrderEntrySelectors::SecondLegOrderType, selector);
}

// The reference points into m_parts, which the screen owns, so it must not be kept beyond the
// screen's life. The same holds for liveQuote and submitter.
OrderEntryOptionLists &OrderEntryGCB::optionLists()
{
    return m_parts->optionLists;
}

OrderEntryLiveQuote &OrderEntryGCB::liveQuote()
{
    return m_parts->liveQuote;
}

OrderEntrySubmitter &OrderEntryGCB::submitter()
{
    return m_parts->submitter;
}

void OrderEntryGCB::createCompleteHandler()
{
    m_parts->loader.createCompleteHandler();
}

void OrderEntryGCB::sBannedScripSuccessCallback(const QString &sReply)
{
    m_parts->loader.sBannedScripSuccessCallback(sReply);
}

void OrderEntryGCB::loadScreen()
{
    m_parts->loader.loadScreen();
}

void OrderEntryGCB::setQuerySender(OrderEntryLoader::QuerySender sender)
{
    m_parts->loader.setQuerySender(std::move(sender));
}

void OrderEntryGCB::viewActivate()
{
    m_parts->liveQuote.viewActivate();
}

// Can run more than once for one screen: finishOrder and btnChangeScrip_clickHandler call it, and
// the destructor calls it again. The work behind it must therefore tolerate a feed that is already
// stopped.
void OrderEntryGCB::viewDeactivate()
{
    m_parts->liveQuote.viewDeactivate();
}

void OrderEntryGCB::processMessage(const QString &sMessage)
{
    m_parts->liveQuote.processMessage(sMessage);
}

void OrderEntryGCB::txtPriceClickHandler()
{
    m_parts->liveQuote.priceFilled();
}

void OrderEntryGCB::setOrderFields()
{
    m_parts->fieldRules.setOrderFields();
}

void OrderEntryGCB::showOrderFields()
{
    m_parts->fieldRules.showOrderFields();
}

std::vector<SelectorItem> OrderEntryGCB::getOrderTypeOptions() const
{
    return m_parts->optionLists.getOrderTypeOptions();
}

std::vector<SelectorItem> OrderEntryGCB::getValidityOptions() const
{
    return m_parts->optionLists.getValidityOptions();
}

// Returns a bool where the other option getters return a list, so the product types cannot be
// taken from its result.
bool OrderEntryGCB::getProductTypes()
{
    return m_parts->optionLists.getProductTypes();
}

std::vector<SelectorItem> OrderEntryGCB::getFillType() const
{
    return m_parts->optionLists.getFillType();
}

void OrderEntryGCB::ddlBuySell_changeHandler()
{
    m_parts->optionLists.ddlBuySell_changeHandler();
}

void OrderEntryGCB::ddlOrderType_changeHandler()
{
    m_parts->optionLists.ddlOrderType_changeHandler();
}

void OrderEntryGCB::ddlSecondLegOrderType_changeHandler()
{
    m_parts->optionLists.ddlSecondLegOrderType_changeHandler();
}

void OrderEntryGCB::ddlProductType_changeHandler()
{
    m_parts->optionLists.ddlProductType_changeHandler();
}

void OrderEntryGCB::ddlValidity_changeHandler()
{
    m_parts->optionLists.ddlValidity_changeHandler();
}

void OrderEntryGCB::ddlFill_changeHandler()
{
    m_parts->optionLists.ddlFill_changeHandler();
}

void OrderEntryGCB::sendMPPriceRange(bool bSubmit)
{
    m_parts->optionLists.sendMPPriceRange(bSubmit);
}

void OrderEntryGCB::MPOrderSuccessCallback(const QString &sReply)
{
    m_parts->optionLists.MPOrderSuccessCallback(sReply);
}

void OrderEntryGCB::MPOrderFailCallback()
{
    m_parts->optionLists.MPOrderFailCallback();
}

void OrderEntryGCB::setProductTypeComponent(const QString &sReply)
{
    m_parts->optionLists.setProductTypeComponent(sReply);
}

bool OrderEntryGCB::ValidateOrder()
{
    return m_parts->submitter.ValidateOrder();
}

void OrderEntryGCB::btnSubmit_clickHandler()
{
    m_parts->submitter.btnSubmit_clickHandler();
}

void OrderEntryGCB::confirmSuccessCallback()
{
    m_parts->submitter.confirmSuccessCallback();
}

void OrderEntryGCB::confirmFailCallback()
{
    m_parts->submitter.confirmFailCallback();
}

void OrderEntryGCB::show2FAScreen()
{
    m_parts->submitter.show2FAScreen();
}

void OrderEntryGCB::AuthStatus()
{
    m_parts->submitter.AuthStatus();
}

void OrderEntryGCB::sendOrderRequest()
{
    m_parts->submitter.sendOrderRequest();
}

// This success and fail pair goes to the submitter, while MPOrderSuccessCallback and
// MPOrderFailCallback go to the option lists. A request must be wired to the pair of the part that
// waits for its reply.
void OrderEntryGCB::MPRangeRetrieveSuccess(const QString &sReply)
{
    m_parts->submitter.MPRangeRetrieveSuccess(sReply);
}

void OrderEntryGCB::MPRangeRetrieveFail()
{
    m_parts->submitter.MPRangeRetrieveFail();
}

void OrderEntryGCB::btnClear_clickHandler()
{
    m_parts->submitter.btnClear_clickHandler();
}

void OrderEntryGCB::btnCancel_clickHandler()
{
    m_parts->submitter.btnCancel_clickHandler();
}

// Called on the type and not on m_parts->optionLists, so it is given only the caption and not this
// screen's order or choices.
QString OrderEntryGCB::getProductTypeValue(const QString &sCaption)
{
    return OrderEntryOptionLists::getProductTypeValue(sCaption);
}
