#pragma once

#include <QObject>

// The application object: the process-wide session context that every subsystem reaches
// through getInstance(). Registered by its constructor, before any screen exists.
class TavixCB : public QObject
{
    Q_OBJECT
public:
    explicit TavixCB(QObject *parent = nullptr);
    ~TavixCB() override;

    static TavixCB *getInstance();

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
