#include "ui/orders/OrderEntryGCB.h"

#include "app/TavixCB.h"
#include "bl/trading/OrderDetails.h"
#include "bl/trading/Scrip.h"
#include "common/Constants.h"
#include "common/CustomEvent.h"
#include "common/EventTarget.h"
#include "common/MissingText.h"
#include "common/NumberText.h"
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
    return !((iSegment == Constants::C_V_NSE_CASH || iSegment == Constants::C_V_NSE_DERIVATIVES) &&
             !Constants::bNSE_OrderAllowed);
}

bool validateExchangeAllowed(int iSegment)
{
    return !isSpotSegment(iSegment) && Utilities::validateLoginAllowed(QString::number(iSegment));
}

bool adminSquareOffBlocks(const OrderDetails &oRow)
{
    const int iStatus = oRow.iOrderStatus();
    return (iStatus == Constants::C_V_ORDERSTATUS_PENDING || iStatus == Constants::C_V_ORDERSTATUS_AMOSUBMITTED) &&
           oRow.sInitiatedFrom() == Constants::C_S_ADMIN_TEXT && Constants::iAdminSquareOffAllowed == 1;
}

// The three checks with the wording of one action ("place", "modify", "cancel").
QString permission(const OrderPtr &oOrder, const QString &sAction, const OrderDetails *oRow, const QString &sAdmin)
{
    const int iSegment = segmentOf(oOrder);
    if (!validateNSE(iSegment))
        return QStringLiteral("You can not ") + sAction + QStringLiteral(" order for ") +
               Utilities::getExchangeName(iSegment) + QStringLiteral(", Please contact your Broker");
    if (!validateExchangeAllowed(iSegment))
        return QStringLiteral("You are currently not allowed to ") + sAction + QStringLiteral(" order in this segment");
    if (oRow && adminSquareOffBlocks(*oRow))
        return sAdmin;
    return QString();
}

} // namespace

OrderEntryGCB::OrderEntryGCB(QQuickItem *parent)
    : QQuickItem(parent), m_session(OrderEntrySession::fromApplication()), m_selectors(*this), txtQty(makeControl()),
      txtDiscQty(makeControl()), txtPrice(makeControl()), txtTriggerPrice(makeControl()), txtDay(makeControl()),
      txtProtPer(makeControl()), txtSecondLegPrice(makeControl()), txtSecondLegTriggerPrice(makeControl()),
      lblQty(makeControl()), lblDiscQty(makeControl()), lblDay(makeControl()), lblFill(makeControl()),
      lblValidity(makeControl()), imgMktProtToolTip(makeControl()), hGrpValidityTime(makeControl()),
      toggleButtonTime(makeControl()), grpSecondLegOrder(makeControl()), lblLPR(makeControl()), lblTPR(makeControl()),
      chkPrivateOrder(makeControl()), chkCOL(makeControl()), imgCOLToolTip(makeControl()),
      hGrpMainOrderEntryFields(makeControl()), grpOrderEntryButtons(makeControl()), m_fieldRules(*this),
      m_optionLists(*this), m_liveQuote(*this), m_submitter(*this), m_loader(*this)
{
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
    m_loader.orderHanded();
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
    return scrip && m_session.normalPreOpenStatus &&
           m_session.normalPreOpenStatus(scrip->getMarketSegmentId()) == Constants::C_S_OPEN_TEXT && scrip->getPOS() == 1;
}

bool OrderEntryGCB::specialPreOpen() const
{
    const ScripPtr scrip = oOrder ? oOrder->getScripDetails() : nullptr;
    return scrip && m_session.specialPreOpenStatus &&
           m_session.specialPreOpenStatus(scrip->getMarketSegmentId()) == Constants::C_S_OPEN_TEXT && scrip->getSPOS() == 1;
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
    return Utilities::ConvertToDecimal(MissingText::orEmpty(sWire), oDecimalDetails.DecimalDigits,
                                       oDecimalDetails.RoundOffDecimalDigits);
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

void OrderEntryGCB::toolTipMktProt()
{
    showPopup(QStringLiteral("Protection limit should be less <= ") + NumberText::shortest(marketProtection() / 100.0) +
                  QStringLiteral("%"),
              AlertsCB::ALERTYPE_INFO);
}

void OrderEntryGCB::toolTipCOL()
{
    showPopup(m_session.sCOLToolTip, AlertsCB::ALERTYPE_INFO);
}

void OrderEntryGCB::setDDHeight(int dpi)
{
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
    app->displayTimeSelector(sLabel.mid(0, 2), sLabel.mid(3, 2), sLabel.mid(6, 2), [self](const QString &sTime) {
        if (self)
            self->timeSelector(sTime);
    });
}

void OrderEntryGCB::timeSelector(const QString &sTime)
{
    toggleButtonTime->setText(sTime.mid(0, 2) + QLatin1Char(':') + sTime.mid(2, 2) + QLatin1Char(':') + sTime.mid(4, 2));
}
