#pragma once

#include <QJSValue>

#include <functional>

// The close operation that a popup hands to the form it hosts: a QML function when the popup is
// a QML file, a C++ operation when the host (or a test) is C++. Calling it with none set does
// nothing.
class FormCloseCallback
{
public:
    void set(std::function<void()> operation) { m_operation = std::move(operation); }
    void set(const QJSValue &function) { m_function = function; }
    const QJSValue &function() const { return m_function; }

    void operator()()
    {
        if (m_operation) {
            // The operation may delete the form and this object with it.
            const std::function<void()> operation = m_operation;
            operation();
        } else if (m_function.isCallable()) {
            QJSValue function = m_function;
            function.call();
        }
    }

private:
    std::function<void()> m_operation;
    QJSValue m_function;
};
