#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QQuickItem>

class PopupCB;

// The popups open on the display, oldest first. A popup opened later lies above the earlier
// ones; the layer item is where the popups live in the window (none in tests without a window).
class PopupManager : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    void setLayer(QQuickItem *layer) { m_layer = layer; }
    QQuickItem *layer() const { return m_layer; }

    // Called by PopupCB when it opens and when it closes or dies.
    void add(PopupCB *popup);
    void forget(PopupCB *popup);

    // Closes every open popup, newest first, however many are stacked.
    void closeAll();

    QList<PopupCB *> openPopups() const;
    qsizetype count() const { return m_open.size(); }
    // The newest open popup of the class, or null.
    template <typename T>
    T *top() const
    {
        for (auto it = m_open.crbegin(); it != m_open.crend(); ++it) {
            if (auto *popup = qobject_cast<T *>(it->data()))
                return popup;
        }
        return nullptr;
    }

signals:
    void countChanged();

private:
    QList<QPointer<PopupCB>> m_open;
    QPointer<QQuickItem> m_layer;
};
