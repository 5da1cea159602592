#pragma once

#include <QList>
#include <QQuickItem>

// The items of type T in the item tree below root, without looking inside a found one. A list's
// delegates hang under its content item, not among its QObject children, so they are found here.
template <class T>
QList<T *> itemsBelow(QQuickItem *root)
{
    QList<T *> found;
    if (!root)
        return found;
    QList<QQuickItem *> pending = root->childItems();
    while (!pending.isEmpty()) {
        QQuickItem *item = pending.takeFirst();
        if (auto *match = qobject_cast<T *>(item))
            found.append(match);
        else
            pending.append(item->childItems());
    }
    return found;
}
