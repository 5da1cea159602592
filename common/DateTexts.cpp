/*
 * Converts and checks the date and time texts used for expiries and orders, and does calendar
 * arithmetic on them. The functions keep no state of their own: month names come from MessageText,
 * number parsing from NumberText, and the zone and current time from Clock. validDate rejects a
 * day beyond the month's end, whereas CalculateDifference_In_Days and dateAdd let it run over
 * through normalisedDate.
 */
#include "common/DateTexts.h"

#include <QTimeZone>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "common/Clock.h"
#include "common/MessageText.h"
#include "common/MissingText.h"
#include "common/NumberText.h"

namespace {

// Calendar arithmetic that lets a day or month run over into the next month or year, as the
// date fields of the exchange texts do (31 in a 30-day month is the 1st of the next).
QDate normalisedDate(qint64 year, qint64 monthIndex, qint64 day)
{
    // Counting in months makes the carry plain: year 2024 with month index 12 gives 24300, which
    // is year 2025 and month 1.
    const qint64 totalMonths = year * 12 + monthIndex;
    // Division truncates toward zero, so negative totals are shifted by 11 to round down; -1 gives
    // year -1 and month 12.
    const qint64 normalYear = totalMonths >= 0 ? totalMonths / 12 : (totalMonths - 11) / 12;
    const int normalMonth = int(totalMonths - normalYear * 12) + 1;
    return QDate(int(normalYear), normalMonth, 1).addDays(day - 1);
}

} // namespace

QString DateTexts::GetMonthNumeric(QStringView monthName)
{
    MissingText::require(monthName, "GetMonthNumeric");
    const int index = MessageText::sMonths.indexOf(monthName.toString().toUpper());
    return index < 0 ? QStringLiteral("00") : QStringLiteral("%1").arg(index + 1, 2, 10, QLatin1Char('0'));
}

QString DateTexts::getShortDate(QStringView date, bool bVeryShort)
{
    MissingText::require(date, "getShortDate");
    // With the dashes gone the parts have fixed positions: "05-Jan-2024" becomes "05Jan2024",
    // whose tail from position 7 is "24", giving "05Jan24".
    const QString text = date.toString().remove(u'-');
    const QStringView plain(text);
    const QStringView day = plain.mid(0, 2);
    // A text too short to hold a month name has an empty one, not a missing one.
    const QStringView month = MissingText::orEmpty(plain.mid(2, 3));
    const QStringView year = plain.size() > 7 ? plain.mid(7) : QStringView();
    return day.toString() + (bVeryShort ? GetMonthNumeric(month) : month.toString()) + year.toString();
}

bool DateTexts::validDate(QStringView date)
{
    if (date.size() < 7)
        return false;
    // The text is split from its right end, because the day may have one digit or two: "5Jan2024"
    // gives 2024, "Jan" and "5". Unreadable numbers become 0, and a day of 0 is refused below.
    const qint64 year = NumberText::leadingWholeNumber(date.right(4)).value_or(0);
    const qint64 month = GetMonthNumeric(date.mid(date.size() - 7, 3)).toInt();
    const qint64 day = NumberText::leadingWholeNumber(date.left(date.size() - 7)).value_or(0);
    if (day <= 0 || month == 0)
        return false;
    // Checked before the year is narrowed to int for the month-length lookup.
    if (year < std::numeric_limits<int>::min() || year > std::numeric_limits<int>::max())
        return false;
    return day <= getMonthNosOfDays(int(month), int(year));
}

int DateTexts::getMonthNosOfDays(int month, int year)
{
    if (month == 2) {
        // Century years need divisibility by 400: 2000 is a leap year, 1900 is not.
        const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
        return leap ? 29 : 28;
    }
    if (month == 4 || month == 6 || month == 9 || month == 11)
        return 30;
    return 31;
}

QString DateTexts::FormatTime(QStringView time)
{
    const QStringView trimmed = MissingText::orEmpty(time).trimmed();
    QString result = trimmed.toString();
    if (trimmed.size() == 6) {
        // The later colon goes in first so that the earlier position stays right: "093015" becomes
        // "0930:15", then "09:30:15".
        result.insert(4, u':');
        result.insert(2, u':');
    } else if (trimmed.size() == 4) {
        result.insert(2, u':');
    }
    return result;
}

QString DateTexts::getDateTimeFromNumber(qint32 secondsSince1980)
{
    if (secondsSince1980 <= 0)
        return QString();
    const QTimeZone zone = Clock::timeZone();
    const QDateTime epoch(QDate(1980, 1, 1), QTime(0, 0), zone);
    // Widened before multiplying, since a 32-bit product would overflow after about 24 days' worth
    // of seconds.
    const QDateTime instant = epoch.addMSecs(qint64(secondsSince1980) * 1000).toTimeZone(zone);
    return instant.toString(QStringLiteral("yyyy-MM-dd HHmmss"));
}

int DateTexts::CalculateDifference_In_Days(QStringView expiry, QStringView)
{
    const auto day = NumberText::leadingWholeNumber(expiry.mid(0, 2));
    const int monthIndex = MessageText::sMonths.indexOf(expiry.mid(2, 3).toString().toUpper());
    const auto year = NumberText::leadingWholeNumber(expiry.mid(5));
    // The year bounds also keep normalisedDate's conversion to int in range.
    if (!day || monthIndex < 0 || !year || *year < -9999 || *year > 99999)
        return 0;
    const QTimeZone zone = Clock::timeZone();
    const QDateTime now = Clock::now();
    // Today's midnight still carries the current milliseconds; that offset of under a second is
    // lost when the difference is rounded to days.
    const QDateTime today(now.date(), QTime(0, 0, 0, now.time().msec()), zone);
    const QDateTime expiryStart(normalisedDate(*year, monthIndex, *day), QTime(0, 0), zone);
    // The sign is dropped, so an expiry three days ago and one three days ahead both give 3.
    const double difference = std::abs(double(today.msecsTo(expiryStart)));
    return int(NumberText::roundHalfUp(difference / 86400000.0));
}

QDateTime DateTexts::dateAdd(QStringView unit, double amount, const QDateTime &date)
{
    QDateTime result = date;
    // Infinity and NaN have no integer value, so they must leave before the conversion below.
    if (!std::isfinite(amount))
        return result;
    // Truncation goes toward zero: 1.9 adds one step and -1.9 takes one away.
    const qint64 steps = qint64(std::trunc(amount));
    const QDate day = date.date();
    // Year and month steps keep the day number and let it overflow: 29 February 2024 plus one year
    // is 1 March 2025, and 31 January 2024 plus one month is 2 March.
    if (unit == u"fullYear")
        result.setDate(normalisedDate(day.year() + steps, day.month() - 1, day.day()));
    else if (unit == u"month")
        result.setDate(normalisedDate(day.year(), day.month() - 1 + steps, day.day()));
    else if (unit == u"date")
        result.setDate(day.addDays(steps));
    else if (unit == u"minutes")
        result = date.addSecs(steps * 60);
    else if (unit == u"seconds")
        result = date.addSecs(steps);
    else if (unit == u"milliseconds")
        result = date.addMSecs(steps);
    return result;
}

QString DateTexts::Check_N_AppendZeros(QStringView text, int)
{
    QString result = text.toString();
    const qsizetype dot = result.indexOf(u'.');
    // "12.5" has its dot at 2, so 7 characters are wanted and the result is "12.5000"; "12"
    // becomes "1200". Longer texts are not cut.
    const qsizetype wanted = dot < 0 ? 4 : dot + 1 + 4;
    while (result.size() < wanted)
        result += u'0';
    return result;
}
