#pragma once

#include <QDate>

#include "bl/trading/IOrder.h"

class OrderEntryControl;
class OrderEntryGCB;
struct OrderEntryContext;
struct OrderEntryParts;

// The order entry screen's field rules: the controls filled from an existing order
// (setOrderFields), and the fields laid out for the current choices (showOrderFields), which
// decides what is shown, hidden, enabled or read-only, some captions and computed values. A
// layout pass starts from the same base and runs its rule groups in a fixed order: a later group
// overrides an earlier one for the same control, and a group that reads a control reads it as the
// earlier groups of the pass left it.
class OrderEntryFieldRules
{
public:
    OrderEntryFieldRules(OrderEntryGCB &screen, OrderEntryParts &parts);

    void setOrderFields();
    void showOrderFields();

    // Days of a good-till-week and a good-till-month order counted from today.
    static int daysToThursday(const QDate &today);
    static int daysToMonthEnd(const QDate &today);

private:
    // What a pass reads once at its start: the instrument and the chosen validity.
    struct Pass
    {
        ScripPtr scrip;
        int iSegment = 0;
        int iValidity = 0;
        bool bIoc = false;
        bool bFok = false;
    };

    void resetAllUIComponents();
    void resetTxtSkins();
    int orderTypeCode() const;
    void lotCaptions();

    // The quantity and disclosed quantity, per segment family.
    void cashAndEquityDerivativesQuantity(const Pass &pass);
    void mcxSxCashQuantity(const Pass &pass);
    void lotQuantity(const Pass &pass);
    void nseCurrencyQuantity(const Pass &pass);
    void nselQuantity(const Pass &pass);
    void bseCurrencyQuantity(const Pass &pass);
    // The Margin Plus second leg.
    void marginPlusLeg();
    // The price and trigger price, and a square-off's zero price.
    void priceFields();
    // The GTD days and the good-till-time row.
    void goodTillFields(const Pass &pass);
    // ADX and DFM: the disclosed quantity, the private-order box, the fill and the validity it locks.
    void gulfCashFields(const Pass &pass);
    // MCX and MCX-SX market orders: the protection percent.
    void marketProtectionField(const Pass &pass);
    // The days of a locked validity, of GTW and of GTM.
    void readOnlyDays();
    // A private ADX order: no entry can be changed.
    void privateOrderLock(const Pass &pass);
    // NSE derivatives and the currency segments on DAY: the COL box.
    void colBox(const Pass &pass);
    // An NCDEX commodity shows its disclosed quantity read-only.
    void ncdexCommodityDisclosedQuantity(const Pass &pass);

    OrderEntryGCB &m_screen;
    OrderEntryParts &m_parts;
    OrderEntryContext &m_context;
    // The screen's controls that the rules lay out.
    OrderEntryControl *const txtQty, *const txtDiscQty, *const txtPrice, *const txtTriggerPrice, *const txtDay;
    OrderEntryControl *const txtProtPer, *const txtSecondLegPrice, *const txtSecondLegTriggerPrice;
    OrderEntryControl *const lblQty, *const lblDiscQty, *const lblDay, *const lblFill, *const lblValidity;
    OrderEntryControl *const imgMktProtToolTip, *const imgCOLToolTip, *const hGrpValidityTime, *const toggleButtonTime;
    OrderEntryControl *const grpSecondLegOrder, *const chkPrivateOrder, *const chkCOL;
};
