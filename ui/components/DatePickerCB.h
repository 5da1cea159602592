#pragma once

#include <QDate>
#include <QQuickItem>

#include "ui/components/DatePickerEvent.h"

// The date selection control: steppers for day, month and year whose overflow runs on into the
// next larger unit (day 0 is the last of the previous month, 31 January plus one month is
// 3 March), and Set and Cancel, after which the picker closes.
class DatePickerCB : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QDate currentDate READ currentDate WRITE setCurrentDate NOTIFY currentDateChanged)
    Q_PROPERTY(int day READ day NOTIFY currentDateChanged)
    Q_PROPERTY(int month READ month NOTIFY currentDateChanged)
    Q_PROPERTY(int year READ year NOTIFY currentDateChanged)
    Q_PROPERTY(bool shown READ isShown NOTIFY shownChanged)

public:
    explicit DatePickerCB(QQuickItem *parent = nullptr);

    QDate currentDate() const { return m_currentDate; }
    void setCurrentDate(const QDate &date);
    int day() const { return m_day; }
    int month() const { return m_month; } // 0 is January
    int year() const { return m_year; }
    bool isShown() const { return m_shown; }

    Q_INVOKABLE void stepDay(int step);
    Q_INVOKABLE void stepMonth(int step);
    Q_INVOKABLE void stepYear(int step);
    Q_INVOKABLE void show();
    Q_INVOKABLE void set();
    Q_INVOKABLE void cancel();

    // The date of year, month (from 0) and day, any of them out of range, carried over.
    static QDate carriedDate(int year, int month, int day);

signals:
    void currentDateChanged();
    void shownChanged();
    void datePickerSet(const DatePickerEvent &event);
    void datePickerCancel(const DatePickerEvent &event);

private:
    void rebuild(int year, int month, int day);
    void close();

    QDate m_currentDate;
    int m_day = 0;
    int m_month = 0;
    int m_year = 0;
    bool m_shown = false;
};
