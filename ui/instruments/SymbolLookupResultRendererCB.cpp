/*
 * Turns presses on a lookup row into bubbling requests that carry the row's record: one to select
 * it, one to open an order for a side. The row with Buy and Sell adds a small state machine on
 * top: btnSubmit_clickHandler opens the actions, and each action arms a flag, raises its event and
 * goes back to the normal look. The end of that look change consumes the flag and closes the
 * actions.
 */
#include "ui/instruments/SymbolLookupResultRendererCB.h"

#include "bl/trading/Scrip.h"
#include "common/CustomEvent.h"
#include "common/EventTarget.h"
#include "common/InitFirst.h"

const QString SymbolLookupResultRendererWithBuySellCB::Normal TAVIX_INIT_FIRST = QStringLiteral("normal");
const QString SymbolLookupResultRendererWithBuySellCB::Selected TAVIX_INIT_FIRST = QStringLiteral("selected");

SymbolLookupResultRendererCB::SymbolLookupResultRendererCB(QQuickItem *parent) : QQuickItem(parent) {}

void SymbolLookupResultRendererCB::setScrip(Scrip *value)
{
    if (value == m_scrip)
        return;
    m_scrip = value;
    emit scripChanged();
}

void SymbolLookupResultRendererCB::btnAdd_clickHandler(QObject *source)
{
    CustomEvent event(CustomEvent::SCRIP_SELECT);
    event.oData = QVariant::fromValue<QObject *>(m_scrip.data());
    event.oSource = QVariant::fromValue<QObject *>(source);
    EventTarget::dispatchEvent(this, event);
}

void SymbolLookupResultRendererCB::raiseNewOrder(const QString &sSide)
{
    CustomEvent event(CustomEvent::NEW_ORDER);
    event.oData = QVariant::fromValue<QObject *>(m_scrip.data());
    event.oSource = sSide;
    event.oAdditionalData = QString();
    EventTarget::dispatchEvent(this, event);
}

SymbolLookupResultRendererWithBuySellCB::SymbolLookupResultRendererWithBuySellCB(QQuickItem *parent)
    : SymbolLookupResultRendererCB(parent)
{
}

// An equal value returns before lookChangeCompleted, so setting the same look twice never ends a
// change; backToNormal makes up for that.
void SymbolLookupResultRendererWithBuySellCB::setLook(const QString &value)
{
    if (value == m_sLook)
        return;
    m_sLook = value;
    emit lookChanged();
    // The layout changes looks without a transition: the change has ended here.
    lookChangeCompleted();
}

void SymbolLookupResultRendererWithBuySellCB::btnSubmit_clickHandler()
{
    if (m_bActions)
        return;
    m_bActions = true;
    emit bAddBuySellVisibleChanged();
}

void SymbolLookupResultRendererWithBuySellCB::backToNormal()
{
    // Must be read before setLook overwrites the look. From "selected" it is true and setLook
    // itself closes the actions; from "normal" it is false and the call below does it.
    const bool changes = m_sLook != Normal;
    setLook(Normal);
    // Without a change of look no end of one will come: close the actions now.
    if (!changes)
        lookChangeCompleted();
}

void SymbolLookupResultRendererWithBuySellCB::btnAddAction_clickHandler(QObject *source)
{
    // Armed before the event goes out, so a listener that changes the row's look during the
    // dispatch already closes the actions. The later backToNormal then finds the flag spent and
    // does nothing more.
    m_bCloseOnLookChange = true;
    btnAdd_clickHandler(source);
    backToNormal();
}

void SymbolLookupResultRendererWithBuySellCB::btnBuy_clickHandler()
{
    m_bCloseOnLookChange = true;
    raiseNewOrder(QStringLiteral("BUY"));
    backToNormal();
}

void SymbolLookupResultRendererWithBuySellCB::btnSell_clickHandler()
{
    m_bCloseOnLookChange = true;
    raiseNewOrder(QStringLiteral("SELL"));
    backToNormal();
}

void SymbolLookupResultRendererWithBuySellCB::btnClose_clickHandler()
{
    m_bCloseOnLookChange = true;
    backToNormal();
}

void SymbolLookupResultRendererWithBuySellCB::lookChangeCompleted()
{
    // Look changes that no action armed, such as the list selecting the row, leave the actions as
    // they are.
    if (!m_bCloseOnLookChange)
        return;
    m_bCloseOnLookChange = false;
    if (m_bActions) {
        m_bActions = false;
        emit bAddBuySellVisibleChanged();
    }
}
