// The order entry screen's field rules: filling the controls from an existing order and laying
// the fields out for the current choices.
#include "bl/trading/Scrip.h"
#include "common/Clock.h"
#include "common/Constants.h"
#include "common/NumberText.h"
#include "common/Utilities.h"
#include "ui/trading/OrderEntryGCB.h"

namespace {

bool oneOf(int value, std::initializer_list<int> values)
{
    return std::find(values.begin(), values.end(), value) != values.end();
}

bool isStopLoss(int iCode)
{
    return iCode == Constants::C_V_ORDER_STOPLOSS || iCode == Constants::C_V_ORDER_STOPLOSS_MARKET;
}

// Text with no leading number counts as zero, so an empty value and "0.00" are both treated as not
// given.
bool isZeroText(const QString &text)
{
    return NumberText::leadingNumber(text).value_or(0) == 0;
}

} // namespace

// Qt numbers the days from Monday 1 to Sunday 7, with Thursday 4. Adding 7 keeps the left side of
// the remainder positive: Monday gives 10 % 7 = 3, Friday 6 % 7 = 6, and Thursday itself 0.
int OrderEntryGCB::daysToThursday(const QDate &today)
{
    return (Qt::Thursday - today.dayOfWeek() + 7) % 7;
}

// Counts the days left after today: the 28th of a 31-day month gives 3, the last day gives 0.
int OrderEntryGCB::daysToMonthEnd(const QDate &today)
{
    return today.daysInMonth() - today.day();
}

// Copies the order into the controls and must keep its sequence: the drop-downs are set first,
// because the stop-loss and day rules further down read the selected codes back from them. Side
// and product type are locked, as they belong to the existing order. Does nothing without an
// order.
void OrderEntryGCB::setOrderFields()
{
    if (!oOrder)
        return;
    const int iSegment = segmentId();
    m_ddlBuySell->setSelectedItemByLabel(oOrder->getOrderSide());
    m_ddlBuySell->setEnabled(false);
    m_ddlOrderType->setSelectedItemByLabel(oOrder->getOrderType());
    m_ddlProductType->setSelectedItemByLabel(oOrder->getProductType());
    m_ddlProductType->setEnabled(false);
    m_ddlValidity->setSelectedItemByLabel(oOrder->getValidity());
    // A square-off leaves the quantity field as it stands instead of taking the order's quantity.
    if (!isSquareOff())
        txtQty->setText(QString::number(oOrder->getQuantity()));
    txtDiscQty->setText(QString::number(oOrder->getDisclosedQty()));

    // Read from the drop-down after the order's type has been selected in it, so it reflects this
    // order and not the previous selection.
    const bool bStopLoss = isStopLoss(selectedCode(m_ddlOrderType));
    // When an order with the MP product type is modified, its price and trigger belong to the
    // second leg, so the second-leg fields are filled and the ordinary price fields are left
    // alone. Other modified orders use the ordinary fields. A new order gets neither.
    if (isModify() && oOrder->getProductType() == Constants::C_S_PRODUCTTYPE_MP_TEXT) {
        if (!oOrder->getPrice().isEmpty())
            txtSecondLegPrice->setText(displayPrice(oOrder->getPrice()));
        if (bStopLoss)
            txtSecondLegTriggerPrice->setText(displayPrice(oOrder->getTriggerPrice()));
        sendMPPriceRange();
    } else if (isModify()) {
        if (!oOrder->getPrice().isEmpty())
            txtPrice->setText(displayPrice(oOrder->getPrice()));
        if (bStopLoss)
            txtTriggerPrice->setText(displayPrice(oOrder->getTriggerPrice()));
    }

    if (iSegment != Constants::C_V_BSE_CASH && selectedCode(m_ddlValidity) == Constants::C_V_ORDER_GTD)
        txtDay->setText(oOrder->getDays());

    // Protection is held in hundredths, so 250 is shown as 2.5. Zero or less means there is no
    // default to offer.
    const int iProtection = marketProtection();
    if (iProtection > 0
        && oneOf(iSegment, {Constants::C_V_MCX_DERIVATIVES, Constants::C_V_MSX_CASH, Constants::C_V_MSX_FAO}))
        txtProtPer->setText(NumberText::shortest(iProtection / 100.0));
    // Runs after the default above so that the percentage stored with a modified order wins: a
    // default of 250 and an order value of 150 end as 1.5. A zero or empty order value leaves the
    // default in place.
    if (isModify() && !isZeroText(oOrder->getProtPercentage()))
        txtProtPer->setText(
            NumberText::shortest(NumberText::leadingNumber(oOrder->getProtPercentage()).value_or(0) / 100.0));

    // On these two segments fill type and validity depend on each other, so one order value can
    // decide both drop-downs.
    if (iSegment == Constants::C_V_ADX_CASH || iSegment == Constants::C_V_DFM_CASH) {
        const QString sFill = oOrder->getFillType();
        const QString sValidity = oOrder->getValidity();
        // Puts validity on its first item before hiding it, so that code reading the selection
        // later does not pick up a leftover choice the user can no longer see.
        auto lockValidity = [this] {
            m_ddlValidity->setSelectedItemByIndex(0);
            m_ddlValidity->setEnabled(false);
            m_ddlValidity->setVisible(false);
        };
        if (sFill == QLatin1String("1")) {
            lockValidity();
            m_ddlFill->setSelectedItemByLabel(Constants::C_S_VALUE_AON);
        } else if (sValidity == Constants::C_S_VALUE_FOK || sValidity == Constants::C_S_VALUE_FAK
                   || sValidity == Constants::C_S_VALUE_FOK_TEXT) {
            lockValidity();
            m_ddlFill->setSelectedItemByData(QString::number(Utilities::GetValidityValue(sValidity)));
        }
        // Has to follow the block above: an order with fill type 2 and a FOK validity is locked
        // there first and is opened again here. The fill list is refilled before the at-best item
        // is selected in it.
        if (sFill == QLatin1String("2")) {
            if (!isModify())
                m_ddlValidity->setSelectedItemByIndex(0);
            m_ddlValidity->setEnabled(true);
            m_ddlValidity->setVisible(true);
            fillList(m_ddlFill, fillItems, getFillType());
            m_ddlFill->setSelectedItemByLabel(Constants::C_S_VALUE_ATBEST);
        }
    }

    if (isModify()) {
        const QString sPrivate = oOrder->getPrivateOrder();
        // Codes 5 and 7 both mark a private order; showOrderFields uses the same pair to lock the
        // fields on the ADX segment.
        chkPrivateOrder->setChecked(sPrivate == QLatin1String("5") || sPrivate == QLatin1String("7"));
        const QString sCol = oOrder->getCOL();
        chkCOL->setChecked(sCol == QLatin1String("2") || sCol == Constants::C_S_ON);
    }
}

// Gives showOrderFields a known starting point, so its rules need only show what applies. The day
// text is cleared, while the other text fields keep their contents although hidden. The second-leg
// group, the fill list and the validity time are not touched here; their own rules set them.
void OrderEntryGCB::resetAllUIComponents()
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
    m_ddlOrderType->setEnabled(true);
    txtQty->setEnabled(true);
    txtDiscQty->setEnabled(true);
}

void OrderEntryGCB::resetTxtSkins()
{
    for (OrderEntryControl *field : {txtQty, txtDiscQty, txtPrice, txtTriggerPrice, txtDay, txtProtPer,
                                     txtSecondLegPrice, txtSecondLegTriggerPrice})
        field->setPlainSkin(true);
}

// Lays out the screen by running numbered rules from top to bottom over the reset state. Several
// rules can match the same segment and the later one wins, so moving a rule changes the result.
// For example, rule 1 shows the disclosed quantity for DFM cash and rule 18 hides it again.
void OrderEntryGCB::showOrderFields()
{
    if (!oOrder || !oOrder->getScripDetails())
        return;
    resetAllUIComponents();
    const ScripPtr scrip = oOrder->getScripDetails();
    const int iSegment = scrip->getMarketSegmentId();
    // Taken once for the early rules. Rule 22 may move the validity drop-down to its first item,
    // which is why the rules after it ask the drop-down again instead of using this copy.
    const int iValidity = selectedCode(m_ddlValidity);
    const bool bIoc = iValidity == Constants::C_V_ORDER_IOC;
    const bool bFok = iValidity == Constants::C_V_ORDER_FOK;
    // Evaluated at each use, because rule 10 can change the order type halfway through; rules 11
    // and 12 then judge the new type.
    auto orderType = [this] { return selectedCode(m_ddlOrderType); };
    auto lotCaptions = [this] {
        lblQty->setText(QStringLiteral("Lot :"));
        lblDiscQty->setText(QStringLiteral("Disc Lot :"));
    };

    // 1
    if (oneOf(iSegment, {Constants::C_V_NSE_CASH, Constants::C_V_BSE_CASH, Constants::C_V_NSE_DERIVATIVES,
                         Constants::C_V_BSE_DERIVATIVES, Constants::C_V_NCDEX_DERIVATIVES,
                         Constants::C_V_NMCE_DERIVATIVES, Constants::C_V_MSX_CASH, Constants::C_V_ADX_CASH,
                         Constants::C_V_DFM_CASH, Constants::C_V_MSX_FAO})) {
        txtQty->show();
        grpSecondLegOrder->hide();
        if (!bIoc && iSegment != Constants::C_V_NMCE_DERIVATIVES
            && !(iSegment == Constants::C_V_NCDEX_DERIVATIVES && isStopLoss(orderType())))
            txtDiscQty->show();
        // Takes back what the lines above may have shown: a stop-loss day order on NSE cash gets
        // the disclosed quantity there and loses it here.
        if ((iSegment == Constants::C_V_NSE_CASH || iSegment == Constants::C_V_NSE_DERIVATIVES)
            && isStopLoss(orderType()))
            txtDiscQty->hide();
    }
    // 2, 3
    if (iSegment == Constants::C_V_MSX_CASH) {
        // This segment has already passed rule 1, so a pre-open session must actively hide the
        // disclosed quantity and not merely leave it out.
        if (normalPreOpen() || specialPreOpen()) {
            txtDiscQty->hide();
            lblQty->setText(QStringLiteral("Lot :"));
        } else {
            txtQty->show();
            lotCaptions();
            if (!bIoc)
                txtDiscQty->show();
        }
    }
    // 4
    if (iSegment == Constants::C_V_OFS_IPO_BONDS)
        txtQty->show();
    // 5
    if (oneOf(iSegment, {Constants::C_V_MCX_DERIVATIVES, Constants::C_V_DGCX_DERIVATIVES,
                         Constants::C_V_BFX_DERIVATIVES, Constants::C_V_MSX_DERIVATIVES, Constants::C_V_MSX_FAO,
                         Constants::C_V_GBOT_DERIVATIVES})) {
        txtQty->show();
        lotCaptions();
        if (!bIoc && !bFok)
            txtDiscQty->show();
    }
    // 6
    if (iSegment == Constants::C_V_NSX_DERIVATIVES) {
        txtQty->show();
        lotCaptions();
        if (!bIoc && !isStopLoss(orderType()))
            txtDiscQty->show();
    }
    // 7, 8
    if (iSegment == Constants::C_V_NSEL_DERIVATIVES) {
        txtQty->show();
        // Only this instrument is counted in lots; other instruments of the segment keep the
        // quantity captions from the reset.
        if (scrip->getInstrumentId() == Constants::C_V_INSTRUMENT_SPTCOM) {
            lotCaptions();
            if (!bIoc && !bFok)
                txtDiscQty->show();
        } else if (!bIoc) {
            txtDiscQty->show();
        }
    }
    // 9
    if (iSegment == Constants::C_V_BSECDX_DERIVATIVES) {
        txtQty->show();
        lotCaptions();
        if (!bIoc)
            txtDiscQty->show();
    }
    // 10
    if (selectedProductValue() == Constants::C_S_PRODUCTTYPE_MP_VALUE && oneOf(iMPTradingAllowed, {1, 2, 3})) {
        grpSecondLegOrder->show();
        // The first leg of an MP order is always a market order. Selecting it here, before rules
        // 11 and 12, makes them lay out the price and trigger fields for that type.
        m_ddlOrderType->setSelectedItemByLabel(Constants::C_S_ORDER_REGULARLOT_MARKET_TEXT);
        m_ddlOrderType->setEnabled(false);
        txtSecondLegPrice->setEnabled(true);
        txtSecondLegTriggerPrice->setEnabled(true);
        if (!isModify()) {
            // A new order takes the stored second-leg price on every pass; the checks below may
            // still replace it with 0.
            txtSecondLegPrice->setText(strSecondLegPrice);
        } else {
            txtQty->setEnabled(false);
            txtDiscQty->setEnabled(false);
        }
        const QString sSecondLeg = selectedLabel(m_ddlSecondLegOrderType);
        if (sSecondLeg == Constants::C_S_ORDER_REGULARLOT_MARKET_TEXT
            || sSecondLeg == Constants::C_S_ORDER_STOPLOSS_MARKET_TEXT) {
            // Market types carry no price and types other than stop-loss carry no trigger. A plain
            // market second leg therefore ends with price 0 and an empty trigger, both locked,
            // while a stop-loss market leg has price 0 and an open trigger.
            txtSecondLegPrice->setText(QStringLiteral("0"));
            txtSecondLegPrice->setEnabled(false);
        }
        if (sSecondLeg == Constants::C_S_ORDER_REGULARLOT_TEXT
            || sSecondLeg == Constants::C_S_ORDER_REGULARLOT_MARKET_TEXT) {
            txtSecondLegTriggerPrice->setText(QString());
            txtSecondLegTriggerPrice->setEnabled(false);
        }
    }
    // 11
    if (oneOf(orderType(), {Constants::C_V_ORDER_REGULARLOT, Constants::C_V_ORDER_STOPLOSS,
                            Constants::C_V_ORDER_CALLAUCTION, Constants::C_V_ORDER_CALLAUCTION2,
                            Constants::C_V_ORDER_AUCBI, Constants::C_V_ORDER_AUCSO, Constants::C_V_ORDER_AUCTBI})) {
        txtPrice->show();
        if (isModify() && !oOrder->getPrice().isEmpty())
            txtPrice->setText(displayPrice(oOrder->getPrice()));
    }
    // 12
    if (isStopLoss(orderType())) {
        txtTriggerPrice->show();
        // The order's trigger is written only over existing text. If a regular order is switched
        // to stop-loss during a modify, an empty trigger field stays empty for the user to fill.
        if (isModify() && !oOrder->getTriggerPrice().isEmpty() && !txtTriggerPrice->text().isEmpty())
            txtTriggerPrice->setText(displayPrice(oOrder->getTriggerPrice()));
    }
    // 13
    if (isSquareOff())
        txtPrice->setText(QStringLiteral("0"));
    // 14
    if (iSegment != Constants::C_V_BSE_CASH && iValidity == Constants::C_V_ORDER_GTD && m_ddlValidity->isEnabled()) {
        txtDay->show();
        txtDay->setEnabled(true);
        // Days are taken from the order only if it was GTD already; changing another validity to
        // GTD starts with an empty field.
        if (isModify())
            txtDay->setText(oOrder->getValidity() == Constants::C_S_VALUE_GTD ? oOrder->getDays() : QString());
    }
    // 15, 16
    if (iValidity == Constants::C_V_ORDER_GTT) {
        hGrpValidityTime->show();
        // A GTT order being modified shows its own time, and any other order starts from the
        // default end time.
        toggleButtonTime->setText(isModify() && oOrder->getValidity() == Constants::C_S_VALUE_GTT
                                      ? Utilities::FormatTime(oOrder->getGTTtime())
                                      : Constants::DGCX_EX_END_TIME);
    } else if (hGrpValidityTime->isVisible()) {
        hGrpValidityTime->hide();
        toggleButtonTime->setText(QString());
    }
    const bool bAdx = iSegment == Constants::C_V_ADX_CASH;
    const bool bDfm = iSegment == Constants::C_V_DFM_CASH;
    // 17
    if (bAdx) {
        // Overrides rule 1, which leaves the disclosed quantity hidden for IOC; on this segment it
        // is shown for every validity.
        txtDiscQty->show();
        lblQty->setText(QStringLiteral("Qty :"));
        lblDiscQty->setText(QStringLiteral("Disc Qty :"));
    }
    // 18
    if (bDfm) {
        txtDiscQty->hide();
        chkPrivateOrder->show();
    }
    // 19, 20
    if (bAdx)
        chkPrivateOrder->show();
    if (!bAdx && !bDfm)
        chkPrivateOrder->hide();
    // 21
    m_ddlFill->setVisible(bAdx || bDfm);
    lblFill->setShown(bAdx || bDfm);
    // 22
    const QString sFill = selectedLabel(m_ddlFill);
    // A specific fill choice rules out a separate validity, so validity goes to its first item and
    // disappears. With "select" or at-best it stays open, as it does on all other segments.
    if ((bAdx || bDfm) && sFill != Constants::C_S_VALUE_SELECT && sFill != Constants::C_S_VALUE_ATBEST) {
        m_ddlValidity->setSelectedItemByIndex(0);
        m_ddlValidity->setEnabled(false);
        m_ddlValidity->setVisible(false);
    } else {
        m_ddlValidity->setEnabled(true);
        m_ddlValidity->setVisible(true);
    }
    lblValidity->setShown(m_ddlValidity->isVisible());
    // 23
    if (bAdx && selectedLabel(m_ddlOrderType) == Constants::C_S_ORDER_STOPLOSS_TEXT) {
        m_ddlFill->setSelectedItemByIndex(0);
        m_ddlFill->setVisible(false);
        lblFill->makeInvisible();
    }
    // 24
    const int iProtection = marketProtection();
    const QString sOrderType = selectedLabel(m_ddlOrderType);
    if (iProtection > 0
        && (sOrderType == Constants::C_S_ORDER_REGULARLOT_MARKET_TEXT
            || sOrderType == Constants::C_S_ORDER_STOPLOSS_MARKET_TEXT)
        && oneOf(iSegment, {Constants::C_V_MCX_DERIVATIVES, Constants::C_V_MSX_CASH, Constants::C_V_MSX_FAO})) {
        txtProtPer->show();
        imgMktProtToolTip->show();
        // Only an empty field gets the default, so a percentage typed by the user or loaded from
        // the order survives a new layout pass.
        if (txtProtPer->text().isEmpty())
            txtProtPer->setText(NumberText::shortest(iProtection / 100.0));
    }
    // 25
    if (!m_ddlValidity->isEnabled())
        txtDay->hide();
    // 26, 27
    const QDate today = Clock::now().date();
    // The day count is worked out from today's date and cannot be edited: on a Monday a GTW order
    // shows 3.
    if (selectedCode(m_ddlValidity) == Constants::C_V_ORDER_GTW) {
        txtDay->show();
        txtDay->setEnabled(false);
        txtDay->setText(QString::number(daysToThursday(today)));
    }
    if (selectedCode(m_ddlValidity) == Constants::C_V_ORDER_GTM) {
        txtDay->show();
        txtDay->setEnabled(false);
        txtDay->setText(QString::number(daysToMonthEnd(today)));
    }
    // 28
    const QString sPrivate = oOrder->getPrivateOrder();
    // Comes after the rules that enable controls, since rule 22 may just have enabled the validity
    // list again; placed earlier, the lock would be undone.
    if (bAdx && (sPrivate == QLatin1String("5") || sPrivate == QLatin1String("7"))) {
        for (OrderEntryControl *field : {txtQty, txtDiscQty, txtPrice, txtTriggerPrice, txtDay})
            field->setEnabled(false);
        m_ddlOrderType->setEnabled(false);
        m_ddlValidity->setEnabled(false);
        m_ddlFill->setEnabled(false);
    }
    // 29, 30
    if (oneOf(iSegment, {Constants::C_V_NSE_DERIVATIVES, Constants::C_V_NSX_DERIVATIVES,
                         Constants::C_V_BSECDX_DERIVATIVES})
        && selectedCode(m_ddlValidity) == Constants::C_V_ORDER_VALID_TILL_DAY) {
        if (Constants::VERSION_IS_SP16B) {
            chkCOL->hide();
            imgCOLToolTip->makeInvisible();
        } else {
            chkCOL->show();
            chkCOL->setEnabled(true);
            imgCOLToolTip->show();
            // The box stays visible but locked when an order is modified, or when the session does
            // not allow COL on NSE derivatives. The other two segments do not depend on that
            // session flag.
            if (isModify() || (iSegment == Constants::C_V_NSE_DERIVATIVES && !m_session.bNSEFAOCOLAllowed))
                chkCOL->setEnabled(false);
        }
    } else {
        chkCOL->hide();
        imgCOLToolTip->makeInvisible();
    }
    // 31
    txtDiscQty->setEnabled(!(iSegment == Constants::C_V_NCDEX_DERIVATIVES
                             && scrip->getInstrumentName() == Constants::C_S_INSTRUMENT_NCDEXCOMDTY_TEXT)
                           && txtDiscQty->isEnabled());
    // Reached only by a full pass; the early return for a missing order or scrip leaves the skins
    // as they were. Hidden fields are reset too, so none reappears later with an old skin.
    resetTxtSkins();
}
