/*
 * Offers QML three spinner models with a writable index for each, and C++ callers a way to preset
 * a time and receive the chosen one. The index setters and setTime() share select(), so a change
 * from either side is announced by the same signal. The models stay the same objects for the
 * popup's lifetime; just the indices move.
 */
#pragma once

#include <QString>
#include <QtQml/qqmlregistration.h>
#include <functional>

#include "ui/components/PopupCB.h"
#include "ui/components/PopupForms.h"
#include "ui/components/SelectorItemModel.h"

// The time-of-day picker: hour, minute and second spinners whose item at position i stands for
// i, with its two-digit text as data. OK hands the three texts joined ("093000") to the callback.
class TimeSelectorCB : public PopupCB, public TimeSelectorForm
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(SelectorItemModel *spinnerHours READ spinnerHours CONSTANT)
    Q_PROPERTY(SelectorItemModel *spinnerMin READ spinnerMin CONSTANT)
    Q_PROPERTY(SelectorItemModel *spinnerSec READ spinnerSec CONSTANT)
    Q_PROPERTY(int hourIndex READ hourIndex WRITE setHourIndex NOTIFY selectionChanged)
    Q_PROPERTY(int minuteIndex READ minuteIndex WRITE setMinuteIndex NOTIFY selectionChanged)
    Q_PROPERTY(int secondIndex READ secondIndex WRITE setSecondIndex NOTIFY selectionChanged)

public:
    explicit TimeSelectorCB(QQuickItem *parent = nullptr);

    SelectorItemModel *spinnerHours() const { return m_hours; }
    SelectorItemModel *spinnerMin() const { return m_minutes; }
    SelectorItemModel *spinnerSec() const { return m_seconds; }
    int hourIndex() const { return m_hour; }
    int minuteIndex() const { return m_minute; }
    int secondIndex() const { return m_second; }
    void setHourIndex(int index) { select(m_hour, index); }
    void setMinuteIndex(int index) { select(m_minute, index); }
    void setSecondIndex(int index) { select(m_second, index); }

    // A null text selects position 0, as does one that is not a whole number. The callback
    // replaces any earlier one.
    void setTime(std::function<void(const QString &)> callback, const QString &sHours, const QString &sMinutes,
                 const QString &sSeconds) override;
    // The six digits of the selected items.
    QString selectedTime() const;

    Q_INVOKABLE void btnOk_clickHandler();
    Q_INVOKABLE void btnCancel_clickHandler();

signals:
    // Shared by the three indices, so a change of the hour makes bindings on the minute and second
    // re-evaluate too.
    void selectionChanged();

private:
    // Here position refers to m_hour, m_minute or m_second and is changed in place.
    void select(int &position, int index);

    SelectorItemModel *m_hours;
    SelectorItemModel *m_minutes;
    SelectorItemModel *m_seconds;
    int m_hour = 0;
    int m_minute = 0;
    int m_second = 0;
    // May be empty; OK then just closes the popup.
    std::function<void(const QString &)> m_callback;
};
