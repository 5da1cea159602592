#pragma once

#include <QVariant>
#include <utility>

#include "common/ConstantsNotifier.h"
#include "common/GlobalRegistry.h"

// A configuration global that screens can bind to. It reads like a plain value and is assigned
// like one; assigning a different value announces the change on the one `ConstantsNotifier`
// before the assignment returns, so bound screens are current as soon as the writer goes on.
// Each one joins the GlobalRegistry under its name; putting it back announces like any assignment.
template <typename T>
class Bindable
{
public:
    using ChangedSignal = void (ConstantsNotifier::*)();

    Bindable(const char *sName, T initialValue, ChangedSignal changed)
        : m_sName(sName), m_value(std::move(initialValue)), m_changed(changed)
    {
        GlobalRegistry::join(m_sName,
                             [this]() -> GlobalRegistry::Restore { return [this, kept = m_value] { *this = kept; }; });
    }

    Bindable(const Bindable &) = delete;

    // Assigning one global to another copies the value only; the target keeps its own name.
    Bindable &operator=(const Bindable &other) { return *this = other.m_value; }

    Bindable &operator=(const T &newValue)
    {
        if (m_value == newValue)
            return *this;
        T oldValue = std::exchange(m_value, newValue);
        ConstantsNotifier::instance()->announce(m_sName, QVariant::fromValue(oldValue), QVariant::fromValue(m_value),
                                                m_changed);
        return *this;
    }

    operator const T &() const { return m_value; }
    const T &value() const { return m_value; }
    const T *operator->() const { return &m_value; }
    const char *name() const { return m_sName; }

private:
    const char *m_sName;
    T m_value;
    ChangedSignal m_changed;
};
