/*
 * Keeps the listeners of one target object and finds that list again through the target's direct
 * children. Registration goes through ensure and add, while a dispatch takes a snapshot and runs
 * from it. Entries are shared pointers, so list and snapshots see the same Listener, and every
 * path that drops an entry first sets its removed flag. Entries whose receiver has died stay in
 * the list until the next add prunes them.
 */
#include "common/EventListenerList.h"

#include <algorithm>

EventListenerList::EventListenerList(QObject *target) : QObject(target) {}

EventListenerList::~EventListenerList()
{
    // The target is going: a dispatch still running on it must not call what is left.
    for (const ListenerPtr &listener : m_listeners)
        listener->removed = true;
}

EventListenerList *EventListenerList::of(const QObject *target)
{
    if (!target)
        return nullptr;
    // Limited to direct children, as a deeper search could return the list of a child object and
    // mix up the two targets' listeners.
    return target->findChild<EventListenerList *>(QString(), Qt::FindDirectChildrenOnly);
}

EventListenerList *EventListenerList::ensure(QObject *target)
{
    if (!target)
        return nullptr;
    if (EventListenerList *list = of(target))
        return list;
    return new EventListenerList(target);
}

quint64 EventListenerList::add(const QString &type, QObject *receiver, const QByteArray &methodKey, Handler handler)
{
    // Besides freeing entries, this keeps a dead receiver, whose pointer now reads null, from
    // matching a null receiver in the search below.
    pruneDead();
    if (!methodKey.isEmpty()) {
        auto same = std::find_if(m_listeners.begin(), m_listeners.end(), [&](const ListenerPtr &l) {
            return l->type == type && l->receiver == receiver && l->methodKey == methodKey;
        });
        if (same != m_listeners.end())
            return (*same)->id;
    }
    auto listener = std::make_shared<Listener>();
    // Ids count up from 1 and are not reused within a list, so an old id cannot remove a newer
    // listener.
    listener->id = m_nextId++;
    listener->type = type;
    // Recorded separately because a destroyed receiver and one that was never given both read as
    // null later.
    listener->tiedToReceiver = receiver != nullptr;
    listener->receiver = receiver;
    listener->methodKey = methodKey;
    listener->handler = std::move(handler);
    m_listeners.push_back(listener);
    return listener->id;
}

void EventListenerList::markRemoved(std::vector<ListenerPtr>::iterator it)
{
    // A dispatch in progress may still hold the entry in its snapshot; the flag keeps it silent.
    (*it)->removed = true;
    m_listeners.erase(it);
}

bool EventListenerList::remove(quint64 id)
{
    auto it = std::find_if(m_listeners.begin(), m_listeners.end(), [id](const ListenerPtr &l) { return l->id == id; });
    if (it == m_listeners.end())
        return false;
    markRemoved(it);
    return true;
}

bool EventListenerList::remove(const QString &type, const QObject *receiver, const QByteArray &methodKey)
{
    // Takes out the first match only; an empty methodKey matches the earliest handler without a
    // key for this type and receiver, and add allows several of those.
    auto it = std::find_if(m_listeners.begin(), m_listeners.end(), [&](const ListenerPtr &l) {
        return l->type == type && l->receiver == receiver && l->methodKey == methodKey;
    });
    if (it == m_listeners.end())
        return false;
    markRemoved(it);
    return true;
}

int EventListenerList::removeAll(const QString &type, const QObject *receiver)
{
    int removed = 0;
    for (auto it = m_listeners.begin(); it != m_listeners.end();) {
        // The tiedToReceiver test spares listeners registered without a receiver when null is
        // passed; entries whose receiver has died do match null.
        if ((*it)->type == type && (*it)->tiedToReceiver && (*it)->receiver == receiver) {
            (*it)->removed = true;
            it = m_listeners.erase(it);
            ++removed;
        } else {
            ++it;
        }
    }
    return removed;
}

bool EventListenerList::has(const QString &type) const
{
    return std::any_of(m_listeners.begin(), m_listeners.end(),
                       [&](const ListenerPtr &l) { return l->type == type && l->isLive(); });
}

std::vector<EventListenerList::ListenerPtr> EventListenerList::snapshot(const QString &type) const
{
    std::vector<ListenerPtr> listeners;
    for (const ListenerPtr &l : m_listeners) {
        // Copies the pointer, not the Listener, so a removal during the dispatch shows up in the
        // snapshot too.
        if (l->type == type && l->isLive())
            listeners.push_back(l);
    }
    return listeners;
}

void EventListenerList::pruneDead()
{
    for (auto it = m_listeners.begin(); it != m_listeners.end();) {
        if ((*it)->isLive()) {
            ++it;
        } else {
            (*it)->removed = true;
            // erase answers the following entry, so the iterator advances by itself here.
            it = m_listeners.erase(it);
        }
    }
}
