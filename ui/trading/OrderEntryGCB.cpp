#include "ui/trading/OrderEntryGCB.h"

#include "app/TavixCB.h"
#include "bl/trading/Market.h"
#include "bl/trading/OrderDetails.h"
#include "bl/trading/Scrip.h"
#include "app/ApplicationSessionLink.h"
#include "bl/user/User.h"
#include "common/Constants.h"
#include "common/CustomEvent.h"
#include "common/EventTarget.h"
#include "common/MissingText.h"
#include "common/NumberText.h"
#include "common/TraceCategories.h"
#include "common/Utilities.h"
#include "ui/components/AlertsCB.h"

namespace {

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

int segmentOf(const OrderPtr &oOrder)
{
    const ScripPtr scrip = oOrder ? oOrder->getScripDetails() : nullptr;
    return scrip ? scrip->getMarketSegmentId() : 0;
}

bool validateNSE(int iSegment)
{
    return !((iSegment == Constants::C_V_NSE_CASH || iSegment == Constants::C_V_NSE_DERIVATIVES)
             && !Constants::bNSE_OrderAllowed);
}

bool validateExchangeAllowed(int iSegment)
{
    return !isSpotSegment(iSegment) && Utilities::validateLoginAllowed(QString::number(iSegment));
}

bool adminSquareOffBlocks(const OrderDetails &oRow)
{
    const int iStatus = oRow.iOrderStatus();
    return (iStatus == Constants::C_V_ORDERSTATUS_PENDING || iStatus == Constants::C_V_ORDERSTATUS_AMOSUBMITTED)
           && oRow.sInitiatedFrom() == Constants::C_S_ADMIN_TEXT && Constants::iAdminSquareOffAllowed == 1;
}

// The three checks with the wording of one action ("place", "modify", "cancel").
QString permission(const OrderPtr &oOrder, const QString &sAction, const OrderDetails *oRow, const QString &sAdmin)
{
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

OrderEntrySession OrderEntrySession::fromApplication()
{
    OrderEntrySession session;
    const User *user = ApplicationSessionLink::instance().currentUser();
    if (user) {
        session.productLists = user->getCRPProductAllowedForUser();
        session.sBSEPartType = user->getBSEPartType();
        session.bNSEFAOCOLAllowed = user->isNSEFAOCOLAllowed();
        session.sCOLToolTip = user->getCOLToolTipMessage();
        session.bBannedScripWarning = user->getBannedScripStatusUserConfig() && user->bBannedScripSettings;
    }
    // The user is asked afresh: a screen can outlive the login it was opened in.
    session.marketProtection = [](int iMapped) {
        const User *current = ApplicationSessionLink::instance().currentUser();
        return current ? current->getMarketProtection(iMapped) : 0;
    };
    session.normalPreOpenStatus = [](int iSegment) { return Market().getP0MarketStatus(iSegment); };
    session.specialPreOpenStatus = [](int iSegment) { return Market().getSPMarketStatus(iSegment); };
    session.callAuctionStatus = [](int iSegment) { return Market().getPCAMarketStatus(iSegment); };
    return session;
}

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
      grpOrderEntryButtons(makeControl())
{
    // Selectors of their own until the layout gives its styled ones.
    for (QPointer<DropdownCB> *slot : {&m_ddlBuySell, &m_ddlOrderType, &m_ddlProductType, &m_ddlValidity, &m_ddlFill,
                                       &m_ddlSecondLegOrderType})
        *slot = new DropdownCB(this);
    m_ddlBuySell->setDataProvider(sideItems);
    m_ddlOrderType->setDataProvider(orderTypeItems);
    m_ddlProductType->setDataProvider(ProductTypeList);
    m_ddlValidity->setDataProvider(validityItems);
    m_ddlFill->setDataProvider(fillItems);
    m_ddlSecondLegOrderType->setDataProvider(secondLegItems);
    connectSelectors();
    oMWR = std::make_unique<MWRObject>();

    lblQty->setText(QStringLiteral("Qty :"));
    lblDiscQty->setText(QStringLiteral("Disc Qty :"));
    // Both start hidden: only the rules show them.
    grpSecondLegOrder->hide();
    hGrpValidityTime->hide();
}

OrderEntryGCB::~OrderEntryGCB()
{
    // A host may drop the pane without any of the screen's exits; the quote feed ends with it.
    viewDeactivate();
}

OrderEntryControl *OrderEntryGCB::makeControl(int maxChars, const QString &restrict)
{
    auto *control = new OrderEntryControl(this);
    control->setLimits(maxChars, restrict);
    return control;
}

void OrderEntryGCB::replaceSelector(QPointer<DropdownCB> &slot, DropdownCB *selector, SelectorItemModel *items)
{
    if (!selector || slot == selector)
        return;
    if (slot) {
        // The layout's selector takes over what the screen's own had.
        selector->setEnabled(slot->isEnabled());
        selector->setVisible(slot->isVisible());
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
        if (!selector)
            continue;
        disconnect(selector, &DropdownCB::change, this, nullptr);
        connect(selector, &DropdownCB::change, this, handler);
    }
}

QString OrderEntryGCB::validateNewOrderAllowed(const OrderPtr &oOrder)
{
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

void OrderEntryGCB::setOrder(const OrderPtr &order)
{
    if (oOrder == order)
        return;
    oOrder = order;
    emit orderChanged();
    if (m_bCreationPending) {
        // The layout completed before the host handed the order. The loading waits for the event
        // loop, so that it reads whatever else the host hands with the order (the price hint, the
        // quantity), in whichever order the host hands it.
        m_bCreationPending = false;
        QMetaObject::invokeMethod(this, &OrderEntryGCB::createCompleteHandler, Qt::QueuedConnection);
    }
}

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

QVariant OrderEntryGCB::selectedData(const DropdownCB *selector) const
{
    return selector && selector->selected() ? selector->selected()->data : QVariant();
}

int OrderEntryGCB::selectedCode(const DropdownCB *selector) const
{
    return selectedData(selector).toInt();
}

QString OrderEntryGCB::selectedProductValue() const
{
    return selectedData(m_ddlProductType).toString();
}

bool OrderEntryGCB::isModify() const
{
    return oOrder && oOrder->getOrderRequestType() == Constants::C_V_ORDER_REQUEST_MODIFY;
}

bool OrderEntryGCB::isSquareOff() const
{
    return oOrder && oOrder->getOrderRequestType() == Constants::C_V_ORDER_REQUEST_SQUAREOFF;
}

bool OrderEntryGCB::normalPreOpen() const
{
    const ScripPtr scrip = oOrder ? oOrder->getScripDetails() : nullptr;
    return scrip && m_session.normalPreOpenStatus
           && m_session.normalPreOpenStatus(scrip->getMarketSegmentId()) == Constants::C_S_OPEN_TEXT
           && scrip->getPOS() == 1;
}

bool OrderEntryGCB::specialPreOpen() const
{
    const ScripPtr scrip = oOrder ? oOrder->getScripDetails() : nullptr;
    return scrip && m_session.specialPreOpenStatus
           && m_session.specialPreOpenStatus(scrip->getMarketSegmentId()) == Constants::C_S_OPEN_TEXT
           && scrip->getSPOS() == 1;
}

int OrderEntryGCB::marketProtection() const
{
    const ScripPtr scrip = oOrder ? oOrder->getScripDetails() : nullptr;
    return scrip && m_session.marketProtection ? m_session.marketProtection(scrip->getMapMarketSegmentId()) : 0;
}

QString OrderEntryGCB::wirePriceShown(const QString &sWire) const
{
    // The hint may come before the loading has read the instrument's price scaling.
    const ScripPtr scrip = oOrder ? oOrder->getScripDetails() : nullptr;
    if (!scrip)
        return displayPrice(sWire);
    const QString sLocator = scrip->getDecimalLocator().trimmed();
    const DecimalDetails details = Utilities::getExchangeDecimalDetails(
        scrip->getMarketSegmentId(), scrip->getInstrumentId(),
        sLocator.isEmpty() || sLocator.toInt() == 0 ? QString::number(Constants::C_V_NORMAL_DECIMALlOCATOR) : sLocator);
    return Utilities::ConvertToDecimal(MissingText::orEmpty(sWire), details.DecimalDigits, details.RoundOffDecimalDigits);
}

QString OrderEntryGCB::displayPrice(const QString &sWire) const
{
    return Utilities::ConvertToDecimal(MissingText::orEmpty(sWire), oDecimalDetails.DecimalDigits, oDecimalDetails.RoundOffDecimalDigits);
}

void OrderEntryGCB::setColours(bool bBuy)
{
    if (bBuyColour == bBuy && bSellColour == !bBuy)
        return;
    bBuyColour = bBuy;
    bSellColour = !bBuy;
    emit colourChanged();
}

void OrderEntryGCB::setRangeRequestSent(bool bSent)
{
    flagMarginPlusRangeRequestSent = bSent;
    hGrpMainOrderEntryFields->setEnabled(!bSent);
    grpOrderEntryButtons->setEnabled(!bSent);
    emit rangeRequestChanged();
}

void OrderEntryGCB::fillList(DropdownCB *selector, SelectorItemModel *items, const std::vector<SelectorItem> &entries)
{
    items->replaceAll(entries);
    if (!selector)
        return;
    // A refilled list selects its first entry, silently; an empty one selects nothing.
    selector->setDataProvider(nullptr);
    selector->setDataProvider(items);
    if (entries.empty()) {
        const QSignalBlocker quiet(selector);
        selector->setSelectedItem(std::optional<SelectorItem>());
        selector->setText(QString());
    } else {
        selector->setText(entries.front().label);
    }
}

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

void OrderEntryGCB::loadSteps()
{
    const ScripPtr scrip = oOrder ? oOrder->getScripDetails() : nullptr;
    if (!scrip)
        return;
    const QString sLocator = scrip->getDecimalLocator().trimmed();
    if (sLocator.isEmpty() || sLocator.toInt() == 0)
        scrip->setDecimalLocator(QString::number(Constants::C_V_NORMAL_DECIMALlOCATOR));

    oMWR = std::make_unique<MWRObject>();
    emit quoteChanged();
    fillList(m_ddlBuySell, sideItems,
             {{Constants::C_S_ORDER_BUY_TEXT, Constants::C_V_ORDER_BUY},
              {Constants::C_S_ORDER_SELL_TEXT, Constants::C_V_ORDER_SELL}});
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
    if (iRequest != Constants::C_V_ORDER_REQUEST_ENTRY && !isModify() && !isSquareOff())
        return;
    fillList(m_ddlOrderType, orderTypeItems, getOrderTypeOptions());
    const int iSegment = scrip->getMarketSegmentId();
    oDecimalDetails =
        Utilities::getExchangeDecimalDetails(iSegment, scrip->getInstrumentId(), scrip->getDecimalLocator());

    const QString sNoProducts = QStringLiteral("Product Types not allowed for this segment");
    if (!getProductTypes()) {
        showPopup(sNoProducts, AlertsCB::ALERTYPE_ERROR);
        finishOrder();
        return;
    }
    const bool bEquity = iSegment == Constants::C_V_NSE_CASH || iSegment == Constants::C_V_BSE_CASH
                         || iSegment == Constants::C_V_MSX_CASH || iSegment == Constants::C_V_NSEL_DERIVATIVES;
    if (isModify()) {
        const QString sProduct = oOrder->getProductType();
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
        if (iSegment == Constants::C_V_NSEL_DERIVATIVES && sDefault != Constants::C_S_PRODUCTTYPE_MARGIN_TEXT
            && sDefault != Constants::C_S_PRODUCTTYPE_DELIVERY_TEXT)
            m_ddlProductType->setSelectedItemByLabel(Constants::C_S_PRODUCTTYPE_MARGIN_TEXT);
        else
            m_ddlProductType->setSelectedItemByLabel(sDefault);
    } else {
        m_ddlProductType->setSelectedItemByLabel(Constants::C_S_DEFAULT_DERIVATIVE_PRODUCT_TYPE);
    }
    if (isSquareOff()) {
        m_ddlOrderType->setSelectedItemByLabel(Constants::C_S_ORDER_REGULARLOT_TEXT);
        m_ddlProductType->setSelectedItemByData(oOrder->getProductType());
    }
    fillList(m_ddlValidity, validityItems, getValidityOptions());

    for (OrderEntryControl *digits : {txtQty, txtDiscQty})
        digits->setLimits(8, Constants::TextInputRestrictNumeric);
    txtDay->setLimits(3, Constants::TextInputRestrictNumeric);
    for (OrderEntryControl *price : {txtPrice, txtTriggerPrice, txtSecondLegPrice, txtSecondLegTriggerPrice})
        price->setLimits(10, Constants::TextInputRestrictDecimal);
    txtProtPer->setLimits(5, Constants::TextInputRestrictDecimal);

    fillList(m_ddlFill, fillItems, getFillType());
    if (isModify() || isSquareOff()) {
        m_ddlBuySell->setEnabled(false);
        m_ddlProductType->setEnabled(false);
        m_ddlValidity->setSelectedItemByLabel(oOrder->getValidity());
        setOrderFields();
    } else {
        m_ddlBuySell->setEnabled(iSegment != Constants::C_V_OFS_IPO_BONDS);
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
    if (iRequest == Constants::C_V_ORDER_REQUEST_ENTRY && selectedProductValue() == Constants::C_S_PRODUCTTYPE_MP_VALUE)
        sendMPPriceRange();
    else
        showOrderFields();
    viewActivate();
}

void OrderEntryGCB::toolTipMktProt()
{
    showPopup(QStringLiteral("Protection limit should be less <= ") + NumberText::shortest(marketProtection() / 100.0)
                  + QStringLiteral("%"),
              AlertsCB::ALERTYPE_INFO);
}

void OrderEntryGCB::toolTipCOL()
{
    showPopup(m_session.sCOLToolTip, AlertsCB::ALERTYPE_INFO);
}

OrderEntrySnapshot OrderEntryGCB::snapshot() const
{
    OrderEntrySnapshot s;
    if (const ScripPtr scrip = oOrder ? oOrder->getScripDetails() : nullptr) {
        s.iMarketSegmentId = scrip->getMarketSegmentId();
        s.iMapMarketSegmentId = scrip->getMapMarketSegmentId();
        s.iInstrumentId = scrip->getInstrumentId();
        s.sInstrumentName = scrip->getInstrumentName();
        s.sSeries = scrip->getSeries();
        s.sDecimalLocator = scrip->getDecimalLocator();
        s.sExpiryDate = scrip->getExpiryDate();
        s.iSPOS = scrip->getSPOS();
        s.iPCA = scrip->getPCA();
        s.iFII = scrip->getFII();
        // A fresh reading of the session, as the chain asks.
        if (m_session.specialPreOpenStatus)
            s.sSPMarketStatus = m_session.specialPreOpenStatus(s.iMarketSegmentId);
        if (m_session.callAuctionStatus)
            s.sPCAMarketStatus = m_session.callAuctionStatus(s.iMarketSegmentId);
    }
    if (oOrder) {
        s.iRequestType = oOrder->getOrderRequestType();
        s.sStoredOrderType = oOrder->getOrderType();
    }
    s.sSquareOffQty = setQTY;
    auto item = [](const DropdownCB *selector) { return selector ? selector->selected() : std::nullopt; };
    s.orderType = item(m_ddlOrderType);
    s.validity = item(m_ddlValidity);
    s.product = item(m_ddlProductType);
    s.side = item(m_ddlBuySell);
    s.secondLegOrderType = item(m_ddlSecondLegOrderType);
    auto field = [](const OrderEntryControl *control) {
        return OrderEntrySnapshot::Field{control->text(), control->isVisible()};
    };
    s.qty = field(txtQty);
    s.discQty = field(txtDiscQty);
    s.price = field(txtPrice);
    s.triggerPrice = field(txtTriggerPrice);
    s.days = field(txtDay);
    s.protPer = field(txtProtPer);
    s.secondLegPrice = field(txtSecondLegPrice);
    s.secondLegTriggerPrice = field(txtSecondLegTriggerPrice);
    s.sLPR = lblLPR->text();
    s.sTPR = lblTPR->text();
    s.bSecondLegVisible = grpSecondLegOrder->isVisible();
    s.bValidityTimeVisible = hGrpValidityTime->isVisible();
    s.sTimeLabel = toggleButtonTime->text();
    s.iMPTradingAllowed = iMPTradingAllowed;
    s.iScreenLocator = oDecimalDetails.DecimalLocatorUI;
    s.iMarketProtection = marketProtection();
    s.sBSEPartType = m_session.sBSEPartType;
    return s;
}

bool OrderEntryGCB::ValidateOrder()
{
    const OrderEntryChecks::Outcome outcome = OrderEntryChecks::ValidateOrder(snapshot());
    if (outcome.bPassed)
        return true;
    if (outcome.sMessage.isEmpty()) {
        Utilities::writeDebugTrace(lcUi(), "OrderEntryGCB", "ValidateOrder", QStringLiteral("internal error"));
        return false;
    }
    using Step = OrderEntryChecks::Step;
    TavixCB *app = TavixCB::getInstance();
    if (!app)
        return false;
    // These fields' messages only close the popup; the others give the focus-change notice.
    const bool bQuiet = outcome.step == Step::Quantity || outcome.step == Step::Price
                        || outcome.step == Step::SecondLegPrice || outcome.step == Step::Days;
    if (bQuiet)
        app->displayPopup(outcome.sMessage, AlertsCB::ALERTYPE_INFO, [app](QObject *) { app->setFocusToUIComp(); });
    else
        app->displayPopup(outcome.sMessage, AlertsCB::ALERTYPE_INFO);
    return false;
}
