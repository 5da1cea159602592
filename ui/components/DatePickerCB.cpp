/*
 * Holds a date that is changed in steps and reported on Set. Each stepper adds to the day, month
 * or year and passes all three through carriedDate to setCurrentDate, which updates the date and
 * its parts before its one signal goes out.
 */
#include "ui/components/DatePickerCB.h"

DatePickerCB::DatePickerCB(QQuickItem *parent) : QQuickItem(parent)
{
    setCurrentDate(QDate::currentDate());
}

void DatePickerCB::setCurrentDate(const QDate &date)
{
    if (date == m_currentDate || !date.isValid())
        return;
    m_currentDate = date;
    m_day = date.day();
    m_month = date.month() - 1;
    m_year = date.year();
    emit currentDateChanged();
}

QDate DatePickerCB::carriedDate(int year, int month, int day)
{
    // Integer division rounds toward zero, so negative months need their own formula: month -1
    // gives a carry of -1 and month 11, December of the year before; -13 gives -2 and 11.
    const int yearCarry = month >= 0 ? month / 12 : -((11 - month) / 12);
    const int monthInYear = month - yearCarry * 12;
    // Starting from the 1st, which each month has, lets addDays carry a day of 0 or 32.
    return QDate(year + yearCarry, monthInYear + 1, 1).addDays(day - 1);
}

void DatePickerCB::rebuild(int year, int month, int day)
{
    setCurrentDate(carriedDate(year, month, day));
}

void DatePickerCB::stepDay(int step)
{
    rebuild(m_year, m_month, m_day + step);
}

void DatePickerCB::stepMonth(int step)
{
    rebuild(m_year, m_month + step, m_day);
}

void DatePickerCB::stepYear(int step)
{
    rebuild(m_year + step, m_month, m_day);
}

void DatePickerCB::show()
{
    if (m_shown)
        return;
    m_shown = true;
    emit shownChanged();
}

void DatePickerCB::set()
{
    DatePickerEvent event{DatePickerEvent::DATE_PICKER_SET, m_currentDate, DatePickerEvent::dateText(m_currentDate)};
    emit datePickerSet(event);
    close();
}

void DatePickerCB::cancel()
{
    // The event carries no date, while m_currentDate stays as last stepped.
    DatePickerEvent event{DatePickerEvent::DATE_PICKER_CANCEL, {}, {}};
    emit datePickerCancel(event);
    close();
}

void DatePickerCB::close()
{
    if (!m_shown)
        return;
    m_shown = false;
    emit shownChanged();
}
