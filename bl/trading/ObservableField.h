#pragma once

// Writes an observable field and announces it, only when the value changes.
template <typename Owner, typename T>
void assignObservable(Owner *owner, T &field, const T &value, void (Owner::*changed)())
{
    if (field == value)
        return;
    field = value;
    emit(owner->*changed)();
}
