#pragma once

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QString>

#include <concepts>
#include <type_traits>
#include <utility>

#include "common/EventBase.h"
#include "common/EventListenerList.h"

// One registration, enough to remove it again. Copyable; invalid when default-constructed.
class EventListenerToken
{
public:
    EventListenerToken() = default;
    bool isValid() const { return m_id != 0; }
    QObject *target() const { return m_target.data(); }

private:
    friend class EventTarget;
    EventListenerToken(QObject *target, quint64 id) : m_target(target), m_id(id) {}

    QPointer<QObject> m_target;
    quint64 m_id = 0;
};

namespace EventTargetDetail {

// The event class a handler takes, read from its one parameter, so that a handler may take the
// concrete event (CustomEvent &) instead of the base.
template <typename F>
struct HandlerArgument : HandlerArgument<decltype(&F::operator())>
{
};
template <typename C, typename R, typename A>
struct HandlerArgument<R (C::*)(A) const>
{
    using Event = std::remove_reference_t<A>;
};
template <typename C, typename R, typename A>
struct HandlerArgument<R (C::*)(A)>
{
    using Event = std::remove_reference_t<A>;
};
template <typename R, typename A>
struct HandlerArgument<R (*)(A)>
{
    using Event = std::remove_reference_t<A>;
};

template <typename E, typename F>
EventListenerList::Handler wrap(F &&handler)
{
    static_assert(std::is_base_of_v<EventBase, E>, "an event handler takes an event by reference");
    if constexpr (std::is_same_v<std::remove_cv_t<E>, EventBase>) {
        return EventListenerList::Handler(std::forward<F>(handler));
    } else {
        // An event of another class under the same type text is not this handler's business.
        return [handler = std::forward<F>(handler)](EventBase &event) mutable {
            if (auto *typed = dynamic_cast<E *>(&event))
                handler(*typed);
        };
    }
}

template <typename R, typename E>
QByteArray methodKey(void (R::*method)(E &))
{
    return QByteArray(reinterpret_cast<const char *>(&method), sizeof(method));
}

} // namespace EventTargetDetail

// Event targets on any QObject: screens, the application object, collections. An event raised
// on an object reaches that object's listeners and then, when it bubbles, those of each object
// up the parent chain (the visual parent of a QQuickItem first, otherwise the QObject parent)
// up to the root. Listeners of one object run in the order they were added. A listener added
// with a receiver lives no longer than the receiver; one added without lives as long as the target.
class EventTarget
{
public:
    enum class Reach
    {
        ParentChain,
        TargetOnly
    };

    EventTarget() = delete;

    // Handler taking EventBase & or a subclass (CustomEvent &, CustomEventBL &).
    template <typename F>
    requires(!std::is_member_function_pointer_v<std::remove_cvref_t<F>>) static EventListenerToken
        addEventListener(QObject *target, const QString &type, F &&handler)
    {
        return add(target, type, nullptr, QByteArray(), wrapCallable(std::forward<F>(handler)));
    }

    template <typename F>
    requires(!std::is_member_function_pointer_v<std::remove_cvref_t<F>>) static EventListenerToken
        addEventListener(QObject *target, const QString &type, QObject *receiver, F &&handler)
    {
        if (!receiver)
            return {};
        return add(target, type, receiver, QByteArray(), wrapCallable(std::forward<F>(handler)));
    }

    // A member function of the receiver; registering the same one twice for a type has no effect.
    template <typename R, typename E>
    requires std::derived_from<R, QObject>
    static EventListenerToken addEventListener(QObject *target, const QString &type, R *receiver, void (R::*method)(E &))
    {
        if (!receiver || !method)
            return {};
        return add(target, type, receiver, EventTargetDetail::methodKey(method),
                   EventTargetDetail::wrap<E>([receiver, method](E &event) { (receiver->*method)(event); }));
    }

    static bool removeEventListener(const EventListenerToken &token);

    template <typename R, typename E>
    requires std::derived_from<R, QObject>
    static bool removeEventListener(QObject *target, const QString &type, R *receiver, void (R::*method)(E &))
    {
        EventListenerList *list = EventListenerList::of(target);
        return list && receiver && list->remove(type, receiver, EventTargetDetail::methodKey(method));
    }

    // Every listener of the receiver for the type on the target; answers how many went.
    static int removeEventListeners(QObject *target, const QString &type, const QObject *receiver);

    // Whether the target itself (not its parents) has a live listener for the type.
    static bool hasEventListener(const QObject *target, const QString &type);

    // Raises the event on the target. An event is raised once: a second dispatch is refused.
    // Answers false when the event was refused or a listener cancelled it, true otherwise.
    static bool dispatchEvent(QObject *target, EventBase &event, Reach reach = Reach::ParentChain);

    // The next object of the bubbling chain: the visual parent of an item, else the QObject parent.
    static QObject *bubblingParent(const QObject *node);

private:
    template <typename F>
    static EventListenerList::Handler wrapCallable(F &&handler)
    {
        using E = typename EventTargetDetail::HandlerArgument<std::decay_t<F>>::Event;
        return EventTargetDetail::wrap<E>(std::forward<F>(handler));
    }

    static EventListenerToken add(QObject *target, const QString &type, QObject *receiver, const QByteArray &methodKey,
                                  EventListenerList::Handler handler);
};
