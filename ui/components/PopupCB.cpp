/*
 * Keeps a popup's open state in step with its manager's list, from opening to the deferred
 * deletion.
 */
#include "ui/components/PopupCB.h"

#include "ui/components/PopupManager.h"

PopupCB::PopupCB(QQuickItem *parent) : QQuickItem(parent) {}

PopupCB::~PopupCB()
{
    if (m_manager)
        m_manager->forget(this);
}

void PopupCB::open(PopupManager &manager, bool centred)
{
    if (m_bOpen)
        return;
    m_manager = &manager;
    if (m_bCentred != centred) {
        m_bCentred = centred;
        emit centredChanged();
    }
    manager.add(this);
    m_bOpen = true;
    emit openedChanged();
}

void PopupCB::closePopUp()
{
    if (!m_bOpen)
        return;
    // Cleared before the signals, so a handler that calls closePopUp again returns at once.
    m_bOpen = false;
    if (m_manager)
        m_manager->forget(this);
    emit openedChanged();
    emit closed();
    deleteLater();
}
