/*
 * Makes itself the containment mask of the shielded items and turns on their clipping, keeping the
 * earlier values to put back on release or destruction.
 */
#include "ui/components/InputShield.h"

InputShield::~InputShield()
{
    for (const Kept &kept : std::as_const(m_kept))
        release(kept);
}

void InputShield::shieldOnly(const QList<QQuickItem *> &items)
{
    for (auto it = m_kept.begin(); it != m_kept.end();) {
        // Entries whose item has been destroyed are dropped here too.
        if (!it->item || !items.contains(it->item.data())) {
            release(*it);
            it = m_kept.erase(it);
        } else {
            ++it;
        }
    }
    for (QQuickItem *item : items) {
        if (!item || isShielded(item))
            continue;
        // The item's own values are recorded before they are overwritten. The isShielded test
        // above keeps a repeated call from recording the shield itself as the item's mask.
        m_kept.append({item, item->containmentMask(), item->clip()});
        item->setContainmentMask(this);
        // Pointer delivery skips the children only of an item that clips them.
        item->setClip(true);
    }
}

bool InputShield::isShielded(const QQuickItem *item) const
{
    for (const Kept &kept : m_kept) {
        if (kept.item == item)
            return true;
    }
    return false;
}

void InputShield::release(const Kept &kept)
{
    if (!kept.item)
        return;
    kept.item->setContainmentMask(kept.ownMask);
    kept.item->setClip(kept.bOwnClip);
}
