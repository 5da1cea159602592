/*
 * Fills an order row's display values from its order and runs two small open, fading and closed
 * states, one for the item menu and one for the details panel. recompute() derives the values that
 * depend on the order's segment. Opening a menu or panel first closes that of the sibling rows,
 * which keeps at most one of each shown per list. With closing effects on, closing takes two
 * steps: the close call marks the fade, and the layout's faded-out call finishes it. The Modify
 * and Cancel handlers test the order's status, then dispatch an event carrying the record, so the
 * row itself sends no request.
 */
#include "ui/orders/OrderBookRendererCB.h"

#include <QList>

#include "app/TavixCB.h"
#include "bl/trading/Scrip.h"
#include "common/Constants.h"
#include "common/CustomEvent.h"
#include "common/EventTarget.h"
#include "common/Utilities.h"
#include "ui/components/AlertsCB.h"

namespace {

// The other rows of the same list: a list's rows are the children of its content item.
QList<OrderBookRendererCB *> siblingRows(const OrderBookRendererCB *row)
{
    QList<OrderBookRendererCB *> rows;
    // A row without a parent item has no siblings, so the list comes back empty and the callers'
    // loops do nothing. The cast drops children of the content item that are not order rows.
    if (const QQuickItem *parent = row->parentItem())
        for (QQuickItem *child : parent->childItems())
            if (auto *sibling = qobject_cast<OrderBookRendererCB *>(child); sibling && sibling != row)
                rows.append(sibling);
    return rows;
}

bool isAdxOrDfm(int iSegment)
{
    return iSegment == Constants::C_V_ADX_CASH || iSegment == Constants::C_V_DFM_CASH;
}

} // namespace

OrderBookRendererCB::OrderBookRendererCB(QQuickItem *parent) : BookRowCB(parent) {}

QString OrderBookRendererCB::status() const
{
    return record() ? Utilities::getOrderStatus(record()->iOrderStatus()) : QString();
}

QString OrderBookRendererCB::days() const
{
    const OrderPtr aOrder = order();
    return aOrder ? aOrder->getDays() : QString();
}

// Everything is cleared first, so a row whose order is gone or belongs to another segment keeps no
// value from the one before.
void OrderBookRendererCB::recompute()
{
    sValidityVal.clear();
    sFillTypeVal.clear();
    sCOLVal.clear();
    sPrivateOrderVal.clear();
    bCOLVisible = false;
    bPrivateOrderVisible = false;
    if (const OrderPtr aOrder = order()) {
        const int iSegment = segmentId();
        const QString sValidity = aOrder->getValidity();
        const QString sFill = aOrder->getFillType();
        sValidityVal = sValidity;
        // The order of these cases matters: fill type 1 wins over whatever the validity says. A
        // validity of "FOK" with another fill type is moved over: validity shows "-" and fill type
        // shows "FOK". Fill type 2 leaves the validity as it is and only adds "AT BEST". If no
        // case fits, the fill type stays empty.
        if (isAdxOrDfm(iSegment)) {
            bPrivateOrderVisible = true;
            const QString sPrivate = aOrder->getPrivateOrder();
            sPrivateOrderVal = sPrivate == u"5" || sPrivate == u"7" ? QStringLiteral("Yes") : QStringLiteral("No");
            if (sFill == u"1") {
                sValidityVal = QStringLiteral("-");
                sFillTypeVal = QStringLiteral("AON");
            } else if (sValidity == u"FOK" || sValidity == u"Fill or Kill" || sValidity == u"FAK") {
                sValidityVal = QStringLiteral("-");
                sFillTypeVal = sValidity;
            } else if (sValidity == u"8" || sValidity == u"6") {
                sValidityVal = QStringLiteral("-");
                sFillTypeVal = Utilities::getFillTypeTextFromValue(sValidity, true);
            } else if (sFill == u"2") {
                sFillTypeVal = QStringLiteral("AT BEST");
            }
        }
        if ((iSegment == Constants::C_V_NSE_DERIVATIVES || iSegment == Constants::C_V_NSX_DERIVATIVES ||
             iSegment == Constants::C_V_BSECDX_DERIVATIVES) &&
            !Constants::VERSION_IS_SP16B) {
            bCOLVisible = true;
            const QString sCOL = aOrder->getCOL();
            // An empty COL reads as OFF, like "1"; "2" is ON, and another value is shown as it
            // came.
            sCOLVal = sCOL.isEmpty() || sCOL == u"1" ? QStringLiteral("OFF") : sCOL == u"2" ? QStringLiteral("ON") : sCOL;
        }
    }
    // The base step runs once the row's own values are set; this class does not emit valuesChanged
    // itself.
    BookRowCB::recompute();
}

void OrderBookRendererCB::openItemMenu()
{
    for (OrderBookRendererCB *row : siblingRows(this))
        row->closeItemMenu();
    // A menu still fading out is shown again.
    if (bItemMenuClosing) {
        // Clearing the flag also makes a late itemMenuFadedOut() harmless, since that call acts
        // only while the flag is set. The visible flag stayed true during the fade, so the method
        // then returns below without a second signal.
        bItemMenuClosing = false;
        emit itemMenuChanged();
    }
    if (bItemMenuVisible)
        return;
    bItemMenuVisible = true;
    emit itemMenuChanged();
}

void OrderBookRendererCB::closeItemMenu()
{
    // A menu that is already fading is left alone, so a repeated close neither restarts the fade
    // nor cuts it short.
    if (!bItemMenuVisible || bItemMenuClosing)
        return;
    // Waiting for a fade makes sense only if a layout will report its end. With no effects or a
    // hidden row the menu would otherwise stay in the closing state.
    if (!bClosingEffects || !isVisible()) {
        finishItemMenuClosing();
        return;
    }
    bItemMenuClosing = true;
    emit itemMenuChanged();
}

void OrderBookRendererCB::itemMenuFadedOut()
{
    if (bItemMenuClosing)
        finishItemMenuClosing();
}

// Both flags change before the one signal, because the visible and closing properties share it and
// a reader must not see a closed menu that still counts as closing.
void OrderBookRendererCB::finishItemMenuClosing()
{
    bItemMenuClosing = false;
    bItemMenuVisible = false;
    emit itemMenuChanged();
}

// A fading menu still counts as visible here, so a toggle during the fade goes to closeItemMenu(),
// which ignores it, and the fade runs on.
void OrderBookRendererCB::toggleItemMenu()
{
    if (bItemMenuVisible)
        closeItemMenu();
    else
        openItemMenu();
}

// Same sequence as openItemMenu(): siblings first, then a running fade is called back, then the
// panel is shown if it was not.
void OrderBookRendererCB::openOrdDetails()
{
    for (OrderBookRendererCB *row : siblingRows(this))
        row->closeOrdDetails();
    if (bOrdDetailsClosing) {
        bOrdDetailsClosing = false;
        emit ordDetailsChanged();
    }
    if (bOrdDetailsVisible)
        return;
    bOrdDetailsVisible = true;
    emit ordDetailsChanged();
}

void OrderBookRendererCB::closeOrdDetails()
{
    if (!bOrdDetailsVisible || bOrdDetailsClosing)
        return;
    if (!bClosingEffects || !isVisible()) {
        finishOrdDetailsClosing();
        return;
    }
    bOrdDetailsClosing = true;
    emit ordDetailsChanged();
}

void OrderBookRendererCB::ordDetailsFadedOut()
{
    if (bOrdDetailsClosing)
        finishOrdDetailsClosing();
}

void OrderBookRendererCB::finishOrdDetailsClosing()
{
    bOrdDetailsClosing = false;
    bOrdDetailsVisible = false;
    emit ordDetailsChanged();
}

void OrderBookRendererCB::itemChange(ItemChange change, const ItemChangeData &value)
{
    // A hidden row plays no effect: its menu and panel close at once.
    if (change == ItemVisibleHasChanged && !value.boolValue) {
        // The visible flag is also true during a fade, so this ends a fade whose end the hidden
        // layout might not report.
        if (bOrdDetailsVisible)
            finishOrdDetailsClosing();
        if (bItemMenuVisible)
            finishItemMenuClosing();
    }
    BookRowCB::itemChange(change, value);
}

bool OrderBookRendererCB::isPending(const QString &sRefusal) const
{
    // Without a record the status is 0. The click handlers test for the record first, so a row
    // without one stays silent instead of showing the refusal.
    const int iStatus = record() ? record()->iOrderStatus() : 0;
    if (iStatus == Constants::C_V_ORDERSTATUS_PENDING || iStatus == Constants::C_V_ORDERSTATUS_AMOSUBMITTED)
        return true;
    if (TavixCB *app = TavixCB::getInstance())
        app->displayPopup(sRefusal, AlertsCB::ALERTYPE_INFO);
    return false;
}

void OrderBookRendererCB::btnModifyOrder_clickHandler()
{
    closeItemMenu();
    if (!record() || !isPending(QStringLiteral("Modify failed. Not a pending order")))
        return;
    // The panel closes only once the order is accepted for the action; after a refusal it stays
    // open.
    closeOrdDetails();
    raise(CustomEvent::MODIFY_ORDER, QStringLiteral("btnModifyOrder"));
}

void OrderBookRendererCB::btnCancelOrder_clickHandler()
{
    closeItemMenu();
    if (!record() || !isPending(QStringLiteral("Cancel failed. Not a pending order")))
        return;
    closeOrdDetails();
    raise(CustomEvent::CANCEL_ORDER, QStringLiteral("btnCancelOrder"));
}

void OrderBookRendererCB::btnDetails_clickHandler()
{
    closeItemMenu();
    // A panel fading out counts as closed for the button: it opens again.
    if (bOrdDetailsVisible && !bOrdDetailsClosing)
        closeOrdDetails();
    else
        openOrdDetails();
}

void OrderBookRendererCB::raise(const QString &sType, const QString &sButton)
{
    CustomEvent event(sType);
    // The record travels as a plain QObject pointer without ownership, so a listener that keeps it
    // past the call must watch for its deletion.
    event.oData = QVariant::fromValue(static_cast<QObject *>(record()));
    event.oSource = sButton;
    EventTarget::dispatchEvent(this, event);
}
