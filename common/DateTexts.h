#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QStringView>

// Expiry dates (ddMMMyyyy), order and trade times (seconds since 1980-01-01 00:00:00 local time)
// and short time texts. "Local" and "today" come from Clock, so tests can fix both.
struct DateTexts
{
    DateTexts() = delete;

    // Month names: MessageText::sMonths, shared with the request header's date formatter.

    // "01" to "12" for a month name in any case; "00" for anything else. GetMonthNumeric and
    // getShortDate raise MissingTextError for a missing text.
    static QString GetMonthNumeric(QStringView monthName);
    // ddMMMyy from ddMMMyyyy (dashes ignored), or ddMMyy with bVeryShort. The parts are not checked.
    static QString getShortDate(QStringView date, bool bVeryShort);
    // A real calendar date of the form d[d]MMMyyyy; month names in any case.
    static bool validDate(QStringView date);
    static int getMonthNosOfDays(int month, int year);
    // Six characters as HH:mm:ss, four as HH:mm, anything else trimmed; "" for a missing text.
    static QString FormatTime(QStringView time);
    // yyyy-MM-dd HHmmss in local time, or "" for a count of 0 or less.
    static QString getDateTimeFromNumber(qint32 secondsSince1980);
    // Whole days between today and a ddMMMyyyy expiry, never negative; 0 for a text that names
    // no date. The second text is accepted for its callers and not used.
    static int CalculateDifference_In_Days(QStringView expiry, QStringView unused = {});
    // A copy of `date` with the whole part of `amount` added to one field: "fullYear", "month",
    // "date", "minutes", "seconds" or "milliseconds". Any other unit: the unchanged copy.
    static QDateTime dateAdd(QStringView unit, double amount, const QDateTime &date);
    // Zeros appended until four characters follow the "." (without ".", until four characters).
    static QString Check_N_AppendZeros(QStringView text, int unused = 0);
};
