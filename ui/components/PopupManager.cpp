#include "ui/components/PopupManager.h"

#include "ui/components/PopupCB.h"

void PopupManager::add(PopupCB *popup)
{
    if (!popup || m_open.contains(popup))
        return;
    if (m_layer)
        popup->setParentItem(m_layer);
    m_open.append(popup);
    emit countChanged();
}

void PopupManager::forget(PopupCB *popup)
{
    if (m_open.removeAll(popup) > 0)
        emit countChanged();
}

void PopupManager::closeAll()
{
    // Each close removes its entry, so always take the newest one left; a popup opened by a
    // close handler is closed as well.
    while (!m_open.isEmpty()) {
        QPointer<PopupCB> newest = m_open.takeLast();
        if (newest)
            newest->closePopUp();
    }
    emit countChanged();
}

QList<PopupCB *> PopupManager::openPopups() const
{
    QList<PopupCB *> popups;
    for (const QPointer<PopupCB> &popup : m_open) {
        if (popup)
            popups.append(popup.data());
    }
    return popups;
}
