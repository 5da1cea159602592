/*
 * Checks the date and time text helpers of Utilities against fixed inputs and exact results. The
 * plain tests depend on their arguments alone, while those on DateTextsAtFixedTime deal with local
 * time or with today's date, so they call fix before they ask a helper. That call sets both the
 * zone and the current moment in Clock, and a test may repeat it to move elsewhere. Dates and
 * zones are picked so that leap years, month ends and daylight saving shifts would show in the
 * result.
 */
#include <QTimeZone>
#include <gtest/gtest.h>

#include "common/Clock.h"
#include "common/Utilities.h"

namespace {

// Fixes the clock at a local wall-clock time of the given zone for the duration of a test.
class DateTextsAtFixedTime : public ::testing::Test
{
protected:
    // Returns void because ASSERT_TRUE leaves the function with a plain return. The zone goes into
    // the moment as well as into the clock, so the wall-clock time names the same instant whatever
    // zone the machine is in.
    void fix(const char *zoneId, QDate date, QTime time)
    {
        const QTimeZone zone(zoneId);
        ASSERT_TRUE(zone.isValid()) << zoneId;
        Clock::setTimeZone(zone);
        Clock::setNow(QDateTime(date, time, zone));
    }
};

constexpr qint32 kSecondsPerDay = 86400;

} // namespace

TEST(DateTexts, MonthNumbers)
{
    EXPECT_EQ(Utilities::GetMonthNumeric(u"mar"), QStringLiteral("03"));
    EXPECT_EQ(Utilities::GetMonthNumeric(u"DEC"), QStringLiteral("12"));
    // Unknown and empty names give 00, a text no real month has.
    EXPECT_EQ(Utilities::GetMonthNumeric(u"XYZ"), QStringLiteral("00"));
    EXPECT_EQ(Utilities::GetMonthNumeric(u""), QStringLiteral("00"));
    ASSERT_EQ(Utilities::sMonths.size(), 12);
    EXPECT_EQ(Utilities::sMonths.at(8), QStringLiteral("SEP"));
}

TEST(DateTexts, ShortDates)
{
    EXPECT_EQ(Utilities::getShortDate(u"27MAR2014", false), QStringLiteral("27MAR14"));
    EXPECT_EQ(Utilities::getShortDate(u"27-MAR-2014", false), QStringLiteral("27MAR14"));
    EXPECT_EQ(Utilities::getShortDate(u"27MAR2014", true), QStringLiteral("270314"));
}

TEST(DateTexts, ValidDates)
{
    for (const char16_t *text : {u"29FEB2016", u"29FEB2000", u"1jan2014", u"001JAN2014", u"31DEC1999"})
        EXPECT_TRUE(Utilities::validDate(text)) << QString::fromUtf16(text).toStdString();
    // 1900 divides by 100 but not by 400, so it has no leap day, unlike 2000 above. A two-digit
    // year, a day of 0 and a missing day are refused too.
    for (const char16_t *text : {u"29FEB1900", u"31APR2014", u"0JAN2014", u"15XYZ2014", u"12JAN14", u"", u"JAN2014"})
        EXPECT_FALSE(Utilities::validDate(text)) << QString::fromUtf16(text).toStdString();
}

TEST(DateTexts, DaysOfMonth)
{
    EXPECT_EQ(Utilities::getMonthNosOfDays(2, 2016), 29);
    EXPECT_EQ(Utilities::getMonthNosOfDays(2, 1900), 28);
    EXPECT_EQ(Utilities::getMonthNosOfDays(2, 2000), 29);
    EXPECT_EQ(Utilities::getMonthNosOfDays(11, 2014), 30);
    EXPECT_EQ(Utilities::getMonthNosOfDays(13, 2014), 31);
}

TEST(DateTexts, TimeTexts)
{
    EXPECT_EQ(Utilities::FormatTime(u" 091500 "), QStringLiteral("09:15:00"));
    EXPECT_EQ(Utilities::FormatTime(u"0915"), QStringLiteral("09:15"));
    // Four and six digits get colons, counted after the outer blanks are dropped; five come back
    // unchanged.
    EXPECT_EQ(Utilities::FormatTime(u"09150"), QStringLiteral("09150"));
    EXPECT_EQ(Utilities::FormatTime(u""), QString());
}

TEST(DateTexts, AppendZerosUpToFourDecimals)
{
    EXPECT_EQ(Utilities::Check_N_AppendZeros(u"1.5"), QStringLiteral("1.5000"));
    EXPECT_EQ(Utilities::Check_N_AppendZeros(u"1.123456"), QStringLiteral("1.123456"));
    EXPECT_EQ(Utilities::Check_N_AppendZeros(u"12"), QStringLiteral("1200"));
}

TEST_F(DateTextsAtFixedTime, OrderTimesCountFrom1980LocalTime)
{
    fix("Asia/Kolkata", QDate(2014, 3, 20), QTime(10, 0));
    EXPECT_EQ(Utilities::getDateTimeFromNumber(1), QStringLiteral("1980-01-01 000001"));
    EXPECT_EQ(Utilities::getDateTimeFromNumber(kSecondsPerDay), QStringLiteral("1980-01-02 000000"));
    // A count of 0 gives an empty text and not 1980-01-01 000000, and negative counts do the same.
    EXPECT_EQ(Utilities::getDateTimeFromNumber(0), QString());
    EXPECT_EQ(Utilities::getDateTimeFromNumber(-5), QString());
    // The largest count does not overflow on the way to milliseconds.
    EXPECT_EQ(Utilities::getDateTimeFromNumber(std::numeric_limits<qint32>::max()), QStringLiteral("2048-01-19 031407"));
}

TEST_F(DateTextsAtFixedTime, OrderTimesAreWrittenInLocalTimeAcrossDaylightSaving)
{
    fix("Europe/London", QDate(2014, 3, 20), QTime(10, 0));
    // 1980-01-01 00:00 GMT to 2014-03-30 00:30 GMT is 12507 days and 30 minutes; the clocks went
    // forward at 01:00 GMT that night, so 02:30 local is one hour and a half later.
    const qint32 justBefore = 12507 * kSecondsPerDay + 30 * 60;
    EXPECT_EQ(Utilities::getDateTimeFromNumber(justBefore), QStringLiteral("2014-03-30 003000"));
    // 00:30 GMT plus 90 minutes is 02:00 GMT, which summer time shows as 03:00.
    EXPECT_EQ(Utilities::getDateTimeFromNumber(justBefore + 90 * 60), QStringLiteral("2014-03-30 030000"));
}

TEST_F(DateTextsAtFixedTime, DaysToExpiry)
{
    fix("Asia/Kolkata", QDate(2014, 3, 20), QTime(15, 45, 12, 345));
    // Calendar days are counted, not elapsed time: from 15:45 on the 20th to midnight on the 27th
    // is less than 7 full days, yet the answer is 7.
    EXPECT_EQ(Utilities::CalculateDifference_In_Days(u"27MAR2014"), 7);
    EXPECT_EQ(Utilities::CalculateDifference_In_Days(u"20MAR2014"), 0);
    // The sign is dropped, so the result alone does not tell a past date from a coming one.
    EXPECT_EQ(Utilities::CalculateDifference_In_Days(u"19MAR2014"), 1);
    EXPECT_EQ(Utilities::CalculateDifference_In_Days(u"01JAN2015"), 287);
    // An unknown month gives 0, the same answer as for today.
    EXPECT_EQ(Utilities::CalculateDifference_In_Days(u"27XYZ2014"), 0);
}

TEST_F(DateTextsAtFixedTime, DaysToExpiryIgnoreTheDaylightSavingHour)
{
    // New York moved its clocks forward on 9 March 2014: that day has 23 hours.
    fix("America/New_York", QDate(2014, 3, 8), QTime(23, 30));
    // From midnight on the 8th to midnight on the 10th is 24 + 23 = 47 hours; dividing by 24 and
    // cutting the rest would give 1.
    EXPECT_EQ(Utilities::CalculateDifference_In_Days(u"10MAR2014"), 2);
    EXPECT_EQ(Utilities::CalculateDifference_In_Days(u"09MAR2014"), 1);
    fix("America/New_York", QDate(2014, 11, 1), QTime(0, 0));
    // The clocks go back on 2 November, so this span is 24 + 25 = 49 hours and still counts as 2
    // days.
    EXPECT_EQ(Utilities::CalculateDifference_In_Days(u"03NOV2014"), 2);
    // "Today" is the local date, not the UTC one: 23:30 in New York is already the 9th in UTC.
    fix("America/New_York", QDate(2014, 3, 8), QTime(23, 30));
    EXPECT_EQ(Utilities::CalculateDifference_In_Days(u"08MAR2014"), 0);
}

TEST_F(DateTextsAtFixedTime, DateAddAddsToOneField)
{
    fix("Europe/London", QDate(2014, 1, 31), QTime(12, 0));
    const QDateTime start = Clock::now();
    // 31 January plus one month is 31 February; 2014 has 28 days there, so the 3 days left over
    // run on to 3 March.
    EXPECT_EQ(Utilities::dateAdd(u"month", 1, start).date(), QDate(2014, 3, 3));
    EXPECT_EQ(Utilities::dateAdd(u"fullYear", -1, start).date(), QDate(2013, 1, 31));
    // The fraction is cut, not rounded: 1.9 adds one day.
    EXPECT_EQ(Utilities::dateAdd(u"date", 1.9, start).date(), QDate(2014, 2, 1));
    EXPECT_EQ(Utilities::dateAdd(u"minutes", 90, start).time(), QTime(13, 30));
    EXPECT_EQ(Utilities::dateAdd(u"seconds", 5, start).time(), QTime(12, 0, 5));
    EXPECT_EQ(Utilities::dateAdd(u"milliseconds", 250, start).time(), QTime(12, 0, 0, 250));
    // The field name hours is not one that dateAdd acts on, so the start comes back unchanged.
    EXPECT_EQ(Utilities::dateAdd(u"hours", 3, start), start);
}
