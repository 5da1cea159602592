/*
 * Tells the view when an edit row can be dragged and sends its delete press out as an event.
 * Setters return early on an unchanged value, so writing it back raises no signal.
 */
#include "ui/watchlist/MWEditRendererCB.h"

#include "common/CustomEvent.h"
#include "common/EventTarget.h"

MWEditRendererCB::MWEditRendererCB(QQuickItem *parent) : QQuickItem(parent)
{
    connect(&m_drag, &ListDragMode::activeChanged, this, &MWEditRendererCB::dragModeChanged);
}

MWEditRendererCB::~MWEditRendererCB()
{
    disconnect(m_reorderConnection);
}

void MWEditRendererCB::setRow(MWRObject *value)
{
    if (value == m_row)
        return;
    // The former row is cut off first, or its flag would still signal for this one.
    disconnect(m_reorderConnection);
    m_row = value;
    if (m_row)
        m_reorderConnection =
            connect(m_row, &MWRObject::bReorderScripsVisibleChanged, this, &MWEditRendererCB::dragEnabledChanged);
    emit rowChanged();
    emit dragEnabledChanged();
}

void MWEditRendererCB::setList(QQuickItem *value)
{
    if (value == m_list)
        return;
    m_list = value;
    emit listChanged();
}

void MWEditRendererCB::setLook(const QString &value)
{
    if (value == m_sLook)
        return;
    m_sLook = value;
    emit lookChanged();
}

void MWEditRendererCB::imgDeleteItem_clickHandler()
{
    CustomEvent event(CustomEvent::DELETE_SCRIP_MW);
    // A row object destroyed in the meantime goes out as a null pointer, since m_row is a
    // QPointer.
    event.oData = QVariant::fromValue<QObject *>(m_row.data());
    EventTarget::dispatchEvent(this, event);
}

void MWEditRendererCB::handleDragRegionMouseDown()
{
    if (isDragEnabled())
        m_drag.begin(m_list);
}

void MWEditRendererCB::restoreTouchMode()
{
    m_drag.restoreTouchMode();
}
