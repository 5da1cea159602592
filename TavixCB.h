#pragma once

#include <QObject>

#include <utility>

#include "common/EventTarget.h"

// The application object: the process-wide session context that every subsystem reaches
// through getInstance(). Registered by its constructor, before any screen exists.
class TavixCB : public QObject
{
    Q_OBJECT
public:
    explicit TavixCB(QObject *parent = nullptr);
    ~TavixCB() override;

    static TavixCB *getInstance();

    // Event target of the network-state, refresh and popup-closed events. Events raised here
    // reach only the application object's own listeners, whatever its QObject parent.
    bool dispatchEvent(EventBase &event);
    template <typename... Args>
    EventListenerToken addEventListener(const QString &type, Args &&...args)
    {
        return EventTarget::addEventListener(this, type, std::forward<Args>(args)...);
    }
    template <typename R, typename E>
    bool removeEventListener(const QString &type, R *receiver, void (R::*method)(E &))
    {
        return EventTarget::removeEventListener(this, type, receiver, method);
    }
    bool removeEventListener(const EventListenerToken &token);
    bool hasEventListener(const QString &type) const;

    // The default popup callback: tells the screens that a popup closed ("34", no payload).
    void popUpCallBack();

    // Refreshes the links list after broker settings were stored. Virtual so that tests can
    // see the refresh asked for.
    virtual void downloadLinks();

    // Reply codes that the message bus turns into calls on the application. For now they only
    // announce themselves; the popups and the end of the session build on these signals.
    void handleHTTPException(int code);
    void sessionExpired();

signals:
    void httpExceptionRaised(int code);
    void sessionExpiryRaised();

private:
    static TavixCB *s_instance;
};
