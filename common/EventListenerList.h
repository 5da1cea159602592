#pragma once

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

class EventBase;

// The listeners registered on one event target, in the order they were added. It lives as a
// child of its target, so it goes away with it and needs no registry of its own.
class EventListenerList : public QObject
{
    Q_OBJECT
public:
    using Handler = std::function<void(EventBase &)>;

    struct Listener
    {
        quint64 id = 0;
        QString type;
        bool tiedToReceiver = false;
        QPointer<QObject> receiver;
        QByteArray methodKey; // identity of a member-function handler; empty for other callables
        Handler handler;
        bool removed = false;

        bool isLive() const { return !removed && (!tiedToReceiver || !receiver.isNull()); }
    };
    using ListenerPtr = std::shared_ptr<Listener>;

    // The target's list, or null when nothing was ever registered on it.
    static EventListenerList *of(const QObject *target);
    static EventListenerList *ensure(QObject *target);
    ~EventListenerList() override;

    // A member-function handler that is already registered for the same type and receiver is
    // not added twice; its id is answered instead.
    quint64 add(const QString &type, QObject *receiver, const QByteArray &methodKey, Handler handler);
    bool remove(quint64 id);
    bool remove(const QString &type, const QObject *receiver, const QByteArray &methodKey);
    int removeAll(const QString &type, const QObject *receiver);
    bool has(const QString &type) const;

    // The live listeners of a type at this moment; later additions and removals do not change it,
    // but a removed entry is flagged so that the dispatch can skip it.
    std::vector<ListenerPtr> snapshot(const QString &type) const;

private:
    explicit EventListenerList(QObject *target);
    void markRemoved(std::vector<ListenerPtr>::iterator it);
    void pruneDead();

    std::vector<ListenerPtr> m_listeners;
    quint64 m_nextId = 1;
};
