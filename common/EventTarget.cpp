/*
 * Registers listeners on QObjects and carries an event from its target up a chain of objects to
 * them. Registration goes through add, which asks ensure for a list; removal, queries and dispatch
 * ask of and accept that there may be none. dispatchEvent marks the event, collects the chain as
 * weak pointers, then visits it object by object. Handlers steer it through flags on the event,
 * and the cancel flag becomes the answer.
 */
#include "common/EventTarget.h"

#include <QQuickItem>
#include <QtGlobal>

#include <vector>

EventListenerToken EventTarget::add(QObject *target, const QString &type, QObject *receiver, const QByteArray &methodKey,
                                    EventListenerList::Handler handler)
{
    EventListenerList *list = EventListenerList::ensure(target);
    if (!list || !handler)
        return {};
    return EventListenerToken(target, list->add(type, receiver, methodKey, std::move(handler)));
}

bool EventTarget::removeEventListener(const EventListenerToken &token)
{
    EventListenerList *list = EventListenerList::of(token.target());
    return list && list->remove(token.m_id);
}

int EventTarget::removeEventListeners(QObject *target, const QString &type, const QObject *receiver)
{
    EventListenerList *list = EventListenerList::of(target);
    // Without a receiver nothing is removed; listeners added without one go by their token.
    return list && receiver ? list->removeAll(type, receiver) : 0;
}

bool EventTarget::hasEventListener(const QObject *target, const QString &type)
{
    const EventListenerList *list = EventListenerList::of(target);
    return list && list->has(type);
}

QObject *EventTarget::bubblingParent(const QObject *node)
{
    if (!node)
        return nullptr;
    if (auto *item = qobject_cast<const QQuickItem *>(node)) {
        // An item without a visual parent falls through to its QObject parent.
        if (QQuickItem *visualParent = item->parentItem())
            return visualParent;
    }
    return node->parent();
}

bool EventTarget::dispatchEvent(QObject *target, EventBase &event, Reach reach)
{
    if (!target)
        return false;
    if (event.m_dispatched) {
        qWarning("EventTarget: event \"%s\" was already raised; raise a new one", qPrintable(event.type()));
        return false;
    }
    // Set before any handler runs, so a handler that raises the same event again is refused. A
    // null target returns earlier and leaves the event unmarked.
    event.m_dispatched = true;
    event.m_target = target;

    // The chain is fixed when the event is raised, so handlers that move or delete objects do
    // not send it somewhere unexpected; deleted objects are skipped.
    std::vector<QPointer<QObject>> chain{QPointer<QObject>(target)};
    if (event.bubbles() && reach == Reach::ParentChain) {
        for (QObject *node = bubblingParent(target); node; node = bubblingParent(node)) {
            // With A's visual parent B and B's QObject parent A, the chain is A, B and ends when A
            // comes up again.
            bool seen = false;
            for (const QPointer<QObject> &known : chain)
                seen = seen || known == node;
            if (seen) // mixed visual and QObject parents could loop
                break;
            chain.emplace_back(node);
        }
    }

    for (const QPointer<QObject> &node : chain) {
        if (node.isNull())
            continue;
        const EventListenerList *list = EventListenerList::of(node);
        if (!list)
            continue;
        event.m_currentTarget = node.data();
        for (const EventListenerList::ListenerPtr &listener : list->snapshot(event.type())) {
            // Re-checked per call: an earlier handler may have removed it or destroyed its receiver.
            if (!listener->isLive())
                continue;
            listener->handler(event);
            if (event.m_immediatePropagationStopped)
                break;
        }
        // Tested after the inner loop, so this flag alone still lets the object's remaining
        // listeners run.
        if (event.m_propagationStopped)
            break;
    }
    event.m_currentTarget = nullptr;
    return !event.m_defaultPrevented;
}
