#pragma once

#include <QList>
#include <QObject>
#include <QPointF>
#include <QPointer>
#include <QQuickItem>

// Keeps pointer input away from the items beneath a modal popup. An item in front that accepts
// a press still lets the pointer handlers of the items behind it (a list row's TapHandler) see
// the press and act on its release, so a blocking area in the popup alone does not stop a tap
// at the popup. A shielded item reports that it contains no point and clips its children, which
// takes it and all it holds out of pointer delivery without changing how it looks.
class InputShield : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;
    ~InputShield() override;

    // Shields exactly these items; the ones shielded before and not named are given back their
    // own mask and clipping.
    void shieldOnly(const QList<QQuickItem *> &items);
    bool isShielded(const QQuickItem *item) const;

    // The mask's test, called by the shielded items: no point lies inside them.
    Q_INVOKABLE bool contains(const QPointF &point) const
    {
        Q_UNUSED(point);
        return false;
    }

private:
    struct Kept
    {
        QPointer<QQuickItem> item;
        QPointer<QObject> ownMask;
        bool bOwnClip = false;
    };
    static void release(const Kept &kept);

    QList<Kept> m_kept;
};
