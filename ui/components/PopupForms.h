#pragma once

#include <QString>
#include <QVariant>
#include <functional>

// What the application object hands to the popup forms of other parts of the program before it
// opens them. A form implements the interface of its kind next to its PopupCB base.

// The order confirmation: the order's display record and the Yes and No operations.
class OrderConfirmationForm
{
public:
    virtual ~OrderConfirmationForm() = default;
    virtual void setMessage(const QVariant &oOrder, std::function<void()> onYes, std::function<void()> onNo) = 0;
};

// The hour, minute and second picker; the callback receives the chosen time.
class TimeSelectorForm
{
public:
    virtual ~TimeSelectorForm() = default;
    virtual void setTime(std::function<void(const QString &)> callback, const QString &sHours, const QString &sMinutes,
                         const QString &sSeconds) = 0;
};

// The profile-name prompt; the callback receives the entered name.
class ProfileNameForm
{
public:
    virtual ~ProfileNameForm() = default;
    virtual void setCallback(std::function<void(const QString &)> callback) = 0;
};

// The index selection; the callback runs when the popup closes with a save.
class IndexSelectionForm
{
public:
    virtual ~IndexSelectionForm() = default;
    virtual void setCloseCallBackFunction(std::function<void()> callback) = 0;
};
