#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariant>

// An event that travels over EventTarget listeners: a type text, the bubbles and cancelable flags,
// four untyped payload slots and the propagation state of its one dispatch. Events live on the
// raiser's stack and are raised once; a handler that passes a request on raises a new event, which
// is why there is no copy.
class EventBase
{
public:
    explicit EventBase(const QString &type, bool bubbles = true, bool cancelable = false);
    virtual ~EventBase();
    Q_DISABLE_COPY_MOVE(EventBase)

    const QString &type() const { return m_type; }
    bool bubbles() const { return m_bubbles; }
    bool cancelable() const { return m_cancelable; }

    // The object the event was raised on, and the one whose listeners are running now
    // (null outside a dispatch).
    QObject *target() const { return m_target.data(); }
    QObject *currentTarget() const { return m_currentTarget.data(); }

    // Stops the event before the next object of the parent chain; the remaining listeners of
    // the current object still run.
    void stopPropagation() { m_propagationStopped = true; }
    // Stops the event at once: no later listener of the current object and no further object.
    void stopImmediatePropagation()
    {
        m_propagationStopped = true;
        m_immediatePropagationStopped = true;
    }
    bool isPropagationStopped() const { return m_propagationStopped; }
    bool isImmediatePropagationStopped() const { return m_immediatePropagationStopped; }

    // Only a cancelable event can be cancelled; the raiser learns it from dispatchEvent's result.
    void preventDefault()
    {
        if (m_cancelable)
            m_defaultPrevented = true;
    }
    bool isDefaultPrevented() const { return m_defaultPrevented; }

    bool wasDispatched() const { return m_dispatched; }

    // Payload, empty until the raiser fills it. By convention: the subject (scrip, order,
    // profile, row, request kind); a side, the raising control or a chart kind; a price or a
    // quantity; extra order parameters. Controls travel as QVariant::fromValue<QObject *>.
    QVariant oData;
    QVariant oSource;
    QVariant oAdditionalData;
    QVariant oObject;

private:
    friend class EventTarget;

    QString m_type;
    bool m_bubbles;
    bool m_cancelable;
    bool m_dispatched = false;
    bool m_propagationStopped = false;
    bool m_immediatePropagationStopped = false;
    bool m_defaultPrevented = false;
    QPointer<QObject> m_target;
    QPointer<QObject> m_currentTarget;
};
