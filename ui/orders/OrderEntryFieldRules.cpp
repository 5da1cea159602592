// The order entry screen's field rules: filling the controls from an existing order and laying
// the fields out for the current choices.
#include "ui/orders/OrderEntryFieldRules.h"

#include "bl/trading/Scrip.h"
#include "common/Clock.h"
#include "common/Constants.h"
#include "common/NumberText.h"
#include "common/Utilities.h"
#include "ui/orders/OrderEntryGCB.h"
#include "ui/orders/OrderEntryParts.h"

namespace {

bool oneOf(int value, std::initializer_list<int> values)
{
    return std::find(values.begin(), values.end(), value) != values.end();
}

bool isStopLoss(int iCode)
{
    return iCode == Constants::C_V_ORDER_STOPLOSS || iCode == Constants::C_V_ORDER_STOPLOSS_MARKET;
}

// A text without a leading number counts as zero, so an order with no protection percentage leaves
// the default in the field.
bool isZeroText(const QString &text)
{
    return NumberText::leadingNumber(text).value_or(0) == 0;
}

} // namespace

// The selectors are not taken over here; the methods ask the screen for them at each use.
OrderEntryFieldRules::OrderEntryFieldRules(OrderEntryGCB &screen, OrderEntryParts &parts)
    : m_screen(screen), m_parts(parts), m_context(parts.context), txtQty(screen.txtQty), txtDiscQty(screen.txtDiscQty),
      txtPrice(screen.txtPrice), txtTriggerPrice(screen.txtTriggerPrice), txtDay(screen.txtDay),
      txtProtPer(screen.txtProtPer), txtSecondLegPrice(screen.txtSecondLegPrice),
      txtSecondLegTriggerPrice(screen.txtSecondLegTriggerPrice), lblQty(screen.lblQty), lblDiscQty(screen.lblDiscQty),
      lblDay(screen.lblDay), lblFill(screen.lblFill), lblValidity(screen.lblValidity),
      imgMktProtToolTip(screen.imgMktProtToolTip), imgCOLToolTip(screen.imgCOLToolTip),
      hGrpValidityTime(screen.hGrpValidityTime), toggleButtonTime(screen.toggleButtonTime),
      grpSecondLegOrder(screen.grpSecondLegOrder), chkPrivateOrder(screen.chkPrivateOrder), chkCOL(screen.chkCOL)
{
}

// Days left until Thursday, 0 on a Thursday. The added 7 keeps the value from going negative late
// in the week: Monday gives (4 - 1 + 7) % 7 = 3, Friday gives (4 - 5 + 7) % 7 = 6.
int OrderEntryFieldRules::daysToThursday(const QDate &today)
{
    return (Qt::Thursday - today.dayOfWeek() + 7) % 7;
}

// Days left in the month, 0 on its last day; the 12th of a 30-day month gives 18.
int OrderEntryFieldRules::daysToMonthEnd(const QDate &today)
{
    return today.daysInMonth() - today.day();
}

// Copies an existing order into the controls and does nothing without one. The selectors are set
// first, because the steps below read the order type and validity codes back from them and not
// from the order. Side and product are locked, as they stay fixed for an existing order.
void OrderEntryFieldRules::setOrderFields()
{
    const OrderPtr &oOrder = m_screen.Order();
    if (!oOrder)
        return;
    DropdownCB *const ddlBuySell = m_screen.ddlBuySell();
    DropdownCB *const ddlOrderType = m_screen.ddlOrderType();
    DropdownCB *const ddlProductType = m_screen.ddlProductType();
    DropdownCB *const ddlValidity = m_screen.ddlValidity();
    DropdownCB *const ddlFill = m_screen.ddlFill();
    const int iSegment = m_context.segmentId();
    ddlBuySell->setSelectedItemByLabel(oOrder->getOrderSide());
    ddlBuySell->setEnabled(false);
    ddlOrderType->setSelectedItemByLabel(oOrder->getOrderType());
    ddlProductType->setSelectedItemByLabel(oOrder->getProductType());
    ddlProductType->setEnabled(false);
    ddlValidity->setSelectedItemByLabel(oOrder->getValidity());
    // A square-off leaves the quantity field as it is, since its quantity can be handed in by the
    // host instead of coming from the order.
    if (!m_context.isSquareOff())
        txtQty->setText(QString::number(oOrder->getQuantity()));
    txtDiscQty->setText(QString::number(oOrder->getDisclosedQty()));

    const bool bStopLoss = isStopLoss(OrderEntrySelectors::code(ddlOrderType));
    // The first leg of a Margin Plus order goes at market, so the stored price and trigger belong
    // to the second leg and fill its fields. The range is then requested, because marginPlusLeg
    // opens those fields only once iMPTradingAllowed is 1, 2 or 3.
    if (m_context.isModify() && oOrder->getProductType() == Constants::C_S_PRODUCTTYPE_MP_TEXT) {
        if (!oOrder->getPrice().isEmpty())
            txtSecondLegPrice->setText(m_context.displayPrice(oOrder->getPrice()));
        if (bStopLoss)
            txtSecondLegTriggerPrice->setText(m_context.displayPrice(oOrder->getTriggerPrice()));
        m_screen.sendMPPriceRange();
    } else if (m_context.isModify()) {
        if (!oOrder->getPrice().isEmpty())
            txtPrice->setText(m_context.displayPrice(oOrder->getPrice()));
        if (bStopLoss)
            txtTriggerPrice->setText(m_context.displayPrice(oOrder->getTriggerPrice()));
    }

    if (iSegment != Constants::C_V_BSE_CASH && OrderEntrySelectors::code(ddlValidity) == Constants::C_V_ORDER_GTD)
        txtDay->setText(oOrder->getDays());

    // The user's limit is written first as the default, and the percentage stored in a modified
    // order then replaces it unless it is zero. Both are in hundredths of a per cent, so 150 is
    // shown as 1.5.
    const int iProtection = m_context.marketProtection();
    if (iProtection > 0 &&
        oneOf(iSegment, {Constants::C_V_MCX_DERIVATIVES, Constants::C_V_MSX_CASH, Constants::C_V_MSX_FAO}))
        txtProtPer->setText(NumberText::shortest(iProtection / 100.0));
    if (m_context.isModify() && !isZeroText(oOrder->getProtPercentage()))
        txtProtPer->setText(
            NumberText::shortest(NumberText::leadingNumber(oOrder->getProtPercentage()).value_or(0) / 100.0));

    // On ADX and DFM the fill selector also carries FOK and FAK, which other segments choose as a
    // validity. Such an order, like an all-or-none one, therefore selects a fill and leaves the
    // validity at its first entry, disabled and hidden.
    if (iSegment == Constants::C_V_ADX_CASH || iSegment == Constants::C_V_DFM_CASH) {
        const QString sFill = oOrder->getFillType();
        const QString sValidity = oOrder->getValidity();
        auto lockValidity = [ddlValidity] {
            ddlValidity->setSelectedItemByIndex(0);
            ddlValidity->setEnabled(false);
            ddlValidity->setVisible(false);
        };
        if (sFill == QLatin1String("1")) {
            lockValidity();
            ddlFill->setSelectedItemByLabel(Constants::C_S_VALUE_AON);
        } else if (sValidity == Constants::C_S_VALUE_FOK || sValidity == Constants::C_S_VALUE_FAK ||
                   sValidity == Constants::C_S_VALUE_FOK_TEXT) {
            lockValidity();
            ddlFill->setSelectedItemByData(QString::number(Utilities::GetValidityValue(sValidity)));
        }
        // Runs after the lock above and undoes it, because an AT BEST fill does leave a validity
        // to choose. The fill list is refilled before the entry is selected. A modification keeps
        // the validity selected so far; otherwise it goes back to the first entry.
        if (sFill == QLatin1String("2")) {
            if (!m_context.isModify())
                ddlValidity->setSelectedItemByIndex(0);
            ddlValidity->setEnabled(true);
            ddlValidity->setVisible(true);
            m_parts.optionLists.refillFillTypes();
            ddlFill->setSelectedItemByLabel(Constants::C_S_VALUE_ATBEST);
        }
    }

    // Only a modification takes the two boxes from the order; in the other modes they keep their
    // current state.
    if (m_context.isModify()) {
        const QString sPrivate = oOrder->getPrivateOrder();
        chkPrivateOrder->setChecked(sPrivate == QLatin1String("5") || sPrivate == QLatin1String("7"));
        const QString sCol = oOrder->getCOL();
        chkCOL->setChecked(sCol == QLatin1String("2") || sCol == Constants::C_S_ON);
    }
}

// Puts the shared fields back to a common start, so that the steps after it mostly need to show
// what applies. Anything a step disables or relabels must be restored here or by another step, or
// it would carry over into the next pass. Typed texts other than the days are kept. The two
// tooltips become invisible, not hidden, so their place in the row stays reserved.
void OrderEntryFieldRules::resetAllUIComponents()
{
    for (OrderEntryControl *field : {txtQty, txtDiscQty, txtPrice, txtTriggerPrice, txtDay, txtProtPer})
        field->hide();
    lblQty->setText(QStringLiteral("Qty :"));
    lblDiscQty->setText(QStringLiteral("Disc Qty :"));
    txtDay->setText(QString());
    txtDay->setEnabled(true);
    lblDay->show();
    imgMktProtToolTip->makeInvisible();
    imgCOLToolTip->makeInvisible();
    chkCOL->hide();
    m_screen.ddlOrderType()->setEnabled(true);
    txtQty->setEnabled(true);
    txtDiscQty->setEnabled(true);
}

void OrderEntryFieldRules::resetTxtSkins()
{
    for (OrderEntryControl *field :
         {txtQty, txtDiscQty, txtPrice, txtTriggerPrice, txtDay, txtProtPer, txtSecondLegPrice, txtSecondLegTriggerPrice})
        field->setPlainSkin(true);
}

// Read from the selector at each call and not kept in Pass, because marginPlusLeg can switch the
// order type in the middle of a pass.
int OrderEntryFieldRules::orderTypeCode() const
{
    return OrderEntrySelectors::code(m_screen.ddlOrderType());
}

void OrderEntryFieldRules::lotCaptions()
{
    lblQty->setText(QStringLiteral("Lot :"));
    lblDiscQty->setText(QStringLiteral("Disc Lot :"));
}

// Lays out the whole screen for the current choices, and needs an order with an instrument. Later
// steps override earlier ones, so their order matters: the quantity steps come first,
// marginPlusLeg must settle the order type before priceFields reads it, and the locks follow the
// steps that enable fields.
void OrderEntryFieldRules::showOrderFields()
{
    const OrderPtr &oOrder = m_screen.Order();
    if (!oOrder || !oOrder->getScripDetails())
        return;
    resetAllUIComponents();
    Pass pass;
    pass.scrip = oOrder->getScripDetails();
    pass.iSegment = pass.scrip->getMarketSegmentId();
    // The validity is captured before gulfCashFields can move the selector to its first entry. The
    // steps that run after that one and need the validity read the selector again.
    pass.iValidity = OrderEntrySelectors::code(m_screen.ddlValidity());
    pass.bIoc = pass.iValidity == Constants::C_V_ORDER_IOC;
    pass.bFok = pass.iValidity == Constants::C_V_ORDER_FOK;

    cashAndEquityDerivativesQuantity(pass);
    // Follows the general cash step, which has already shown the quantity and perhaps the
    // disclosed quantity of MCX-SX cash; this step corrects the captions and the pre-open case.
    mcxSxCashQuantity(pass);
    if (pass.iSegment == Constants::C_V_OFS_IPO_BONDS)
        txtQty->show();
    lotQuantity(pass);
    nseCurrencyQuantity(pass);
    nselQuantity(pass);
    bseCurrencyQuantity(pass);
    marginPlusLeg();
    priceFields();
    goodTillFields(pass);
    gulfCashFields(pass);
    marketProtectionField(pass);
    readOnlyDays();
    privateOrderLock(pass);
    colBox(pass);
    ncdexCommodityDisclosedQuantity(pass);
    resetTxtSkins();
}

// NSE and BSE cash and derivatives, NCDEX, NMCE, MCX-SX cash and equity derivatives, ADX and DFM:
// quantities in shares, no second leg.
void OrderEntryFieldRules::cashAndEquityDerivativesQuantity(const Pass &pass)
{
    const int iSegment = pass.iSegment;
    if (!oneOf(iSegment,
               {Constants::C_V_NSE_CASH, Constants::C_V_BSE_CASH, Constants::C_V_NSE_DERIVATIVES,
                Constants::C_V_BSE_DERIVATIVES, Constants::C_V_NCDEX_DERIVATIVES, Constants::C_V_NMCE_DERIVATIVES,
                Constants::C_V_MSX_CASH, Constants::C_V_ADX_CASH, Constants::C_V_DFM_CASH, Constants::C_V_MSX_FAO}))
        return;
    txtQty->show();
    // Only a default for these segments: marginPlusLeg runs later and shows the group again when
    // it applies.
    grpSecondLegOrder->hide();
    // An IOC order has no disclosed quantity here, nor has NMCE at all or NCDEX with a stop-loss
    // type.
    if (!pass.bIoc && iSegment != Constants::C_V_NMCE_DERIVATIVES &&
        !(iSegment == Constants::C_V_NCDEX_DERIVATIVES && isStopLoss(orderTypeCode())))
        txtDiscQty->show();
    // On NSE cash and derivatives a stop-loss type takes back the field the condition above may
    // just have shown.
    if ((iSegment == Constants::C_V_NSE_CASH || iSegment == Constants::C_V_NSE_DERIVATIVES) && isStopLoss(orderTypeCode()))
        txtDiscQty->hide();
}

// MCX-SX cash trades in lots; in a pre-open session without a disclosed quantity.
void OrderEntryFieldRules::mcxSxCashQuantity(const Pass &pass)
{
    if (pass.iSegment != Constants::C_V_MSX_CASH)
        return;
    // The quantity field is already visible from the general step, so only the disclosed quantity
    // has to go and one caption has to change.
    if (m_context.normalPreOpen() || m_context.specialPreOpen()) {
        txtDiscQty->hide();
        lblQty->setText(QStringLiteral("Lot :"));
    } else {
        txtQty->show();
        lotCaptions();
        if (!pass.bIoc)
            txtDiscQty->show();
    }
}

// MCX, DGCX, BFX, MCX-SX currency and equity derivatives, GBOT: lots.
void OrderEntryFieldRules::lotQuantity(const Pass &pass)
{
    if (!oneOf(pass.iSegment,
               {Constants::C_V_MCX_DERIVATIVES, Constants::C_V_DGCX_DERIVATIVES, Constants::C_V_BFX_DERIVATIVES,
                Constants::C_V_MSX_DERIVATIVES, Constants::C_V_MSX_FAO, Constants::C_V_GBOT_DERIVATIVES}))
        return;
    txtQty->show();
    lotCaptions();
    if (!pass.bIoc && !pass.bFok)
        txtDiscQty->show();
}

void OrderEntryFieldRules::nseCurrencyQuantity(const Pass &pass)
{
    if (pass.iSegment != Constants::C_V_NSX_DERIVATIVES)
        return;
    txtQty->show();
    lotCaptions();
    // Unlike the lot step above, FOK does not hide the disclosed quantity here, but a stop-loss
    // type does.
    if (!pass.bIoc && !isStopLoss(orderTypeCode()))
        txtDiscQty->show();
}

// NSEL: lots for a spot commodity, shares for any other instrument.
void OrderEntryFieldRules::nselQuantity(const Pass &pass)
{
    if (pass.iSegment != Constants::C_V_NSEL_DERIVATIVES)
        return;
    txtQty->show();
    if (pass.scrip->getInstrumentId() == Constants::C_V_INSTRUMENT_SPTCOM) {
        lotCaptions();
        // A spot commodity drops the disclosed quantity for IOC and FOK, any other instrument for
        // IOC alone.
        if (!pass.bIoc && !pass.bFok)
            txtDiscQty->show();
    } else if (!pass.bIoc) {
        txtDiscQty->show();
    }
}

void OrderEntryFieldRules::bseCurrencyQuantity(const Pass &pass)
{
    if (pass.iSegment != Constants::C_V_BSECDX_DERIVATIVES)
        return;
    txtQty->show();
    lotCaptions();
    if (!pass.bIoc)
        txtDiscQty->show();
}

// A Margin Plus product the range reply allowed: the first leg goes at market, the second leg's
// fields follow its order type.
void OrderEntryFieldRules::marginPlusLeg()
{
    if (m_parts.selectors.productValue() != Constants::C_S_PRODUCTTYPE_MP_VALUE ||
        !oneOf(m_context.iMPTradingAllowed, {1, 2, 3}))
        return;
    DropdownCB *const ddlOrderType = m_screen.ddlOrderType();
    grpSecondLegOrder->show();
    // Selecting market here also steers the rest of the pass: priceFields finds no limit or
    // stop-loss type and leaves the first leg's price and trigger hidden, and
    // marketProtectionField sees a market order.
    ddlOrderType->setSelectedItemByLabel(Constants::C_S_ORDER_REGULARLOT_MARKET_TEXT);
    ddlOrderType->setEnabled(false);
    // Both fields are opened before the leg's type is looked at, so one that was locked for a
    // market leg becomes editable again when the type changes.
    txtSecondLegPrice->setEnabled(true);
    txtSecondLegTriggerPrice->setEnabled(true);
    // Outside a modification each pass takes the second leg's price from the option lists. A
    // modification keeps the price already in the field and locks the quantities instead.
    if (!m_context.isModify()) {
        txtSecondLegPrice->setText(m_parts.optionLists.secondLegPrice());
    } else {
        txtQty->setEnabled(false);
        txtDiscQty->setEnabled(false);
    }
    // The two tests overlap on purpose of the type: a market leg has price 0 and an empty trigger,
    // both locked; a limit leg loses only the trigger; a stop-loss market leg loses only the
    // price; a stop-loss leg keeps both.
    const QString sSecondLeg = OrderEntrySelectors::label(m_screen.ddlSecondLegOrderType());
    if (sSecondLeg == Constants::C_S_ORDER_REGULARLOT_MARKET_TEXT ||
        sSecondLeg == Constants::C_S_ORDER_STOPLOSS_MARKET_TEXT) {
        txtSecondLegPrice->setText(QStringLiteral("0"));
        txtSecondLegPrice->setEnabled(false);
    }
    if (sSecondLeg == Constants::C_S_ORDER_REGULARLOT_TEXT || sSecondLeg == Constants::C_S_ORDER_REGULARLOT_MARKET_TEXT) {
        txtSecondLegTriggerPrice->setText(QString());
        txtSecondLegTriggerPrice->setEnabled(false);
    }
}

// A modification writes the order's own prices back at each pass.
void OrderEntryFieldRules::priceFields()
{
    const OrderPtr &oOrder = m_screen.Order();
    if (oneOf(orderTypeCode(), {Constants::C_V_ORDER_REGULARLOT, Constants::C_V_ORDER_STOPLOSS,
                                Constants::C_V_ORDER_CALLAUCTION, Constants::C_V_ORDER_CALLAUCTION2,
                                Constants::C_V_ORDER_AUCBI, Constants::C_V_ORDER_AUCSO, Constants::C_V_ORDER_AUCTBI})) {
        txtPrice->show();
        if (m_context.isModify() && !oOrder->getPrice().isEmpty())
            txtPrice->setText(m_context.displayPrice(oOrder->getPrice()));
    }
    if (isStopLoss(orderTypeCode())) {
        txtTriggerPrice->show();
        // The trigger is written back only over an existing text, so a field the user has emptied,
        // or one not filled yet, stays empty.
        if (m_context.isModify() && !oOrder->getTriggerPrice().isEmpty() && !txtTriggerPrice->text().isEmpty())
            txtTriggerPrice->setText(m_context.displayPrice(oOrder->getTriggerPrice()));
    }
    // Comes last so that a square-off carries price 0 whatever the order type wrote before.
    if (m_context.isSquareOff())
        txtPrice->setText(QStringLiteral("0"));
}

// The validity selector's enabled state here is the one the last pass left: the gulf-cash fill
// rules come later.
void OrderEntryFieldRules::goodTillFields(const Pass &pass)
{
    const OrderPtr &oOrder = m_screen.Order();
    if (pass.iSegment != Constants::C_V_BSE_CASH && pass.iValidity == Constants::C_V_ORDER_GTD &&
        m_screen.ddlValidity()->isEnabled()) {
        txtDay->show();
        txtDay->setEnabled(true);
        // The stored days count only if the order was already GTD. When the user switches a
        // modified order to GTD, the field starts empty and has to be typed.
        if (m_context.isModify())
            txtDay->setText(oOrder->getValidity() == Constants::C_S_VALUE_GTD ? oOrder->getDays() : QString());
    }
    if (pass.iValidity == Constants::C_V_ORDER_GTT) {
        hGrpValidityTime->show();
        // A modified GTT order shows its own time; any other order starts from the exchange's end
        // time.
        toggleButtonTime->setText(m_context.isModify() && oOrder->getValidity() == Constants::C_S_VALUE_GTT
                                      ? Utilities::FormatTime(oOrder->getGTTtime())
                                      : Constants::DGCX_EX_END_TIME);
    } else if (hGrpValidityTime->isVisible()) {
        // The time is cleared as the group closes, so no GTT time lingers under another validity.
        hGrpValidityTime->hide();
        toggleButtonTime->setText(QString());
    }
}

void OrderEntryFieldRules::gulfCashFields(const Pass &pass)
{
    DropdownCB *const ddlValidity = m_screen.ddlValidity();
    DropdownCB *const ddlFill = m_screen.ddlFill();
    const bool bAdx = pass.iSegment == Constants::C_V_ADX_CASH;
    const bool bDfm = pass.iSegment == Constants::C_V_DFM_CASH;
    // ADX shows the disclosed quantity whatever the validity, including IOC, for which the general
    // step left it hidden. DFM does the opposite and hides it.
    if (bAdx) {
        txtDiscQty->show();
        lblQty->setText(QStringLiteral("Qty :"));
        lblDiscQty->setText(QStringLiteral("Disc Qty :"));
    }
    if (bDfm) {
        txtDiscQty->hide();
        chkPrivateOrder->show();
    }
    if (bAdx)
        chkPrivateOrder->show();
    if (!bAdx && !bDfm)
        chkPrivateOrder->hide();
    ddlFill->setVisible(bAdx || bDfm);
    lblFill->setShown(bAdx || bDfm);
    // A fill other than "Select" and "AT BEST" leaves no validity to choose, on every other
    // segment the validity is free again.
    const QString sFill = OrderEntrySelectors::label(ddlFill);
    // FOK, for example, is itself the validity, so the selector goes to its first entry and is
    // locked. The other branch enables it on every pass, which is why privateOrderLock has to run
    // after this step.
    if ((bAdx || bDfm) && sFill != Constants::C_S_VALUE_SELECT && sFill != Constants::C_S_VALUE_ATBEST) {
        ddlValidity->setSelectedItemByIndex(0);
        ddlValidity->setEnabled(false);
        ddlValidity->setVisible(false);
    } else {
        ddlValidity->setEnabled(true);
        ddlValidity->setVisible(true);
    }
    lblValidity->setShown(ddlValidity->isVisible());
    // A stop-loss order on ADX has no fill choice. The caption is made invisible and not hidden,
    // so the rows below do not move up.
    if (bAdx && OrderEntrySelectors::label(m_screen.ddlOrderType()) == Constants::C_S_ORDER_STOPLOSS_TEXT) {
        ddlFill->setSelectedItemByIndex(0);
        ddlFill->setVisible(false);
        lblFill->makeInvisible();
    }
}

// The field appears only for a market type, on three segments, and for a user whose limit is above
// zero. The limit fills an empty field only, so a percentage typed or taken from the order
// survives the pass; 125 is shown as 1.25.
void OrderEntryFieldRules::marketProtectionField(const Pass &pass)
{
    const int iProtection = m_context.marketProtection();
    const QString sOrderType = OrderEntrySelectors::label(m_screen.ddlOrderType());
    if (iProtection > 0 &&
        (sOrderType == Constants::C_S_ORDER_REGULARLOT_MARKET_TEXT ||
         sOrderType == Constants::C_S_ORDER_STOPLOSS_MARKET_TEXT) &&
        oneOf(pass.iSegment, {Constants::C_V_MCX_DERIVATIVES, Constants::C_V_MSX_CASH, Constants::C_V_MSX_FAO})) {
        txtProtPer->show();
        imgMktProtToolTip->show();
        if (txtProtPer->text().isEmpty())
            txtProtPer->setText(NumberText::shortest(iProtection / 100.0));
    }
}

void OrderEntryFieldRules::readOnlyDays()
{
    DropdownCB *const ddlValidity = m_screen.ddlValidity();
    // A locked validity takes no day count, so the field that goodTillFields or an earlier step
    // showed is hidden again.
    if (!ddlValidity->isEnabled())
        txtDay->hide();
    const QDate today = Clock::now().date();
    // For GTW and GTM the count follows from today's date and is shown disabled. It is worked out
    // anew at each pass, for a modified order too, so it does not depend on the days stored in the
    // order.
    if (OrderEntrySelectors::code(ddlValidity) == Constants::C_V_ORDER_GTW) {
        txtDay->show();
        txtDay->setEnabled(false);
        txtDay->setText(QString::number(daysToThursday(today)));
    }
    if (OrderEntrySelectors::code(ddlValidity) == Constants::C_V_ORDER_GTM) {
        txtDay->show();
        txtDay->setEnabled(false);
        txtDay->setText(QString::number(daysToMonthEnd(today)));
    }
}

// Depends on the flag stored in the order, not on the check box, so ticking the box does not lock
// the screen. It runs after the price, validity and fill steps because those enable what is locked
// here.
void OrderEntryFieldRules::privateOrderLock(const Pass &pass)
{
    const QString sPrivate = m_screen.Order()->getPrivateOrder();
    if (pass.iSegment != Constants::C_V_ADX_CASH || (sPrivate != QLatin1String("5") && sPrivate != QLatin1String("7")))
        return;
    for (OrderEntryControl *field : {txtQty, txtDiscQty, txtPrice, txtTriggerPrice, txtDay})
        field->setEnabled(false);
    m_screen.ddlOrderType()->setEnabled(false);
    m_screen.ddlValidity()->setEnabled(false);
    m_screen.ddlFill()->setEnabled(false);
}

void OrderEntryFieldRules::colBox(const Pass &pass)
{
    if (oneOf(pass.iSegment,
              {Constants::C_V_NSE_DERIVATIVES, Constants::C_V_NSX_DERIVATIVES, Constants::C_V_BSECDX_DERIVATIVES}) &&
        OrderEntrySelectors::code(m_screen.ddlValidity()) == Constants::C_V_ORDER_VALID_TILL_DAY) {
        if (Constants::VERSION_IS_SP16B) {
            chkCOL->hide();
            imgCOLToolTip->makeInvisible();
        } else {
            chkCOL->show();
            chkCOL->setEnabled(true);
            imgCOLToolTip->show();
            // The box stays visible but fixed: a modification shows the order's own choice, and on
            // NSE derivatives the session must allow the feature.
            if (m_context.isModify() ||
                (pass.iSegment == Constants::C_V_NSE_DERIVATIVES && !m_context.session.bNSEFAOCOLAllowed))
                chkCOL->setEnabled(false);
        }
    } else {
        chkCOL->hide();
        imgCOLToolTip->makeInvisible();
    }
}

void OrderEntryFieldRules::ncdexCommodityDisclosedQuantity(const Pass &pass)
{
    // Can only disable: the field's present state is part of the condition, so a lock set by
    // marginPlusLeg or privateOrderLock is kept. The next pass enables the field again in
    // resetAllUIComponents before the rules are applied.
    txtDiscQty->setEnabled(!(pass.iSegment == Constants::C_V_NCDEX_DERIVATIVES &&
                             pass.scrip->getInstrumentName() == Constants::C_S_INSTRUMENT_NCDEXCOMDTY_TEXT) &&
                           txtDiscQty->isEnabled());
}
