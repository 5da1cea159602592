#pragma once

#include <QPointer>
#include <QString>

// Callbacks for a request that can answer after its form has been released: they reach the
// form only while it still lives.
template <typename Form>
auto whileAlive(Form *form, void (Form::*onReply)(const QString &))
{
    return [self = QPointer<Form>(form), onReply](const QString &sReply) {
        if (self)
            (self.data()->*onReply)(sReply);
    };
}

template <typename Form>
auto whileAlive(Form *form, void (Form::*onFailure)())
{
    return [self = QPointer<Form>(form), onFailure] {
        if (self)
            (self.data()->*onFailure)();
    };
}
