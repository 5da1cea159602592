#pragma once

#include <QDate>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

// What the date picker tells its host: Set with the chosen date, or Cancel.
// Neither bubbles nor can be cancelled.
class DatePickerEvent
{
    Q_GADGET
    QML_VALUE_TYPE(datePickerEvent)
    Q_PROPERTY(QString type MEMBER type)
    Q_PROPERTY(QDate date MEMBER date)
    Q_PROPERTY(QString sDate MEMBER sDate)

public:
    static const QString DATE_PICKER_SET;
    static const QString DATE_PICKER_CANCEL;

    QString type;
    QDate date;    // Set only
    QString sDate; // Set only: day "/" month counted from 0 "/" four-digit year, no leading zeros

    // The text form of a date that the trade history request carries.
    static QString dateText(const QDate &date);
};
