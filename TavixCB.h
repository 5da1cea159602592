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

private:
    static TavixCB *s_instance;
};
