/*
 * Holds one row's record and look and leaves the dragging to its ListDragMode member, which is
 * given the row's list when the handle is pressed.
 */
#include "ui/indices/IndexListEditRendererCB.h"

IndexListEditRendererCB::IndexListEditRendererCB(QQuickItem *parent) : QQuickItem(parent)
{
    // Passes the helper's state changes on as the row's own signal, so bindings on dragMode are
    // updated.
    connect(&m_drag, &ListDragMode::activeChanged, this, &IndexListEditRendererCB::dragModeChanged);
}

void IndexListEditRendererCB::setData(const QVariantMap &record)
{
    if (record == m_aData)
        return;
    m_aData = record;
    emit aDataChanged();
}

void IndexListEditRendererCB::setList(QQuickItem *value)
{
    if (value == m_list)
        return;
    m_list = value;
    emit listChanged();
}

void IndexListEditRendererCB::setLook(const QString &value)
{
    if (value == m_sLook)
        return;
    m_sLook = value;
    emit lookChanged();
}

void IndexListEditRendererCB::handleDragRegionMouseDown()
{
    if (!m_aData.isEmpty())
        m_drag.begin(m_list);
}

void IndexListEditRendererCB::restoreTouchMode()
{
    m_drag.restoreTouchMode();
}
