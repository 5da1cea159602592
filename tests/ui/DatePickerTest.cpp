/*
 * Checks the date picker without its QML layout: how the day, month and year steppers carry over
 * at month and year ends, and what the set and cancel signals deliver. Months count from 0 in
 * month() and in the event's text, but from 1 in QDate.
 */
#include <QSignalSpy>
#include <gtest/gtest.h>

#include "ui/components/DatePickerCB.h"

namespace {

// Selects which of the three steppers a table case drives.
enum class Part
{
    Day,
    Month,
    Year
};

struct StepCase
{
    QDate from;
    Part part;
    int step;
    QDate expected;
};

} // namespace

TEST(DatePicker, SteppersCarryOverflow)
{
    // A day that the new month lacks runs on into the next one. 31 January 2023 plus a month is
    // "31 February", 3 days past the 28th, so 3 March; in leap year 2024 it is 2 March. For the
    // same reason 31 May minus a month gives 1 May.
    const StepCase cases[] = {
        {{2023, 1, 31}, Part::Month, +1, {2023, 3, 3}},   {{2024, 1, 31}, Part::Month, +1, {2024, 3, 2}},
        {{2024, 3, 1}, Part::Day, -1, {2024, 2, 29}},     {{2023, 3, 1}, Part::Day, -1, {2023, 2, 28}},
        {{2023, 12, 31}, Part::Day, +1, {2024, 1, 1}},    {{2024, 2, 29}, Part::Year, +1, {2025, 3, 1}},
        {{2024, 1, 15}, Part::Month, -1, {2023, 12, 15}}, {{2023, 12, 15}, Part::Month, +1, {2024, 1, 15}},
        {{2023, 1, 1}, Part::Day, -1, {2022, 12, 31}},    {{2023, 5, 31}, Part::Month, -1, {2023, 5, 1}},
    };
    for (const StepCase &c : cases) {
        DatePickerCB picker;
        picker.setCurrentDate(c.from);
        switch (c.part) {
        case Part::Day:
            picker.stepDay(c.step);
            break;
        case Part::Month:
            picker.stepMonth(c.step);
            break;
        case Part::Year:
            picker.stepYear(c.step);
            break;
        }
        EXPECT_EQ(picker.currentDate(), c.expected) << c.from.toString(Qt::ISODate).toStdString();
        EXPECT_EQ(picker.day(), c.expected.day());
        EXPECT_EQ(picker.month(), c.expected.month() - 1);
        EXPECT_EQ(picker.year(), c.expected.year());
    }
}

TEST(DatePicker, SetSendsDayMonthFromZeroAndYearThenCloses)
{
    DatePickerCB picker;
    picker.setCurrentDate(QDate(2024, 3, 15));
    picker.show();
    QSignalSpy set(&picker, &DatePickerCB::datePickerSet);
    picker.set();
    ASSERT_EQ(set.count(), 1);
    const auto event = set.at(0).at(0).value<DatePickerEvent>();
    EXPECT_EQ(event.type, QStringLiteral("datePickerSet"));
    EXPECT_EQ(event.date, QDate(2024, 3, 15));
    // March is written as 2, and dateText() adds no leading zeros: 5 January gives "5/0/2023".
    EXPECT_EQ(event.sDate, QStringLiteral("15/2/2024"));
    EXPECT_FALSE(picker.isShown());

    EXPECT_EQ(DatePickerEvent::dateText(QDate(2023, 1, 5)), QStringLiteral("5/0/2023"));
    EXPECT_EQ(DatePickerEvent::dateText(QDate(2023, 12, 31)), QStringLiteral("31/11/2023"));
}

TEST(DatePicker, CancelSendsNoDateAndCloses)
{
    DatePickerCB picker;
    picker.show();
    QSignalSpy cancel(&picker, &DatePickerCB::datePickerCancel);
    QSignalSpy set(&picker, &DatePickerCB::datePickerSet);
    picker.cancel();
    ASSERT_EQ(cancel.count(), 1);
    EXPECT_EQ(set.count(), 0);
    const auto event = cancel.at(0).at(0).value<DatePickerEvent>();
    EXPECT_EQ(event.type, QStringLiteral("datePickerCancel"));
    // Cancelling sends an event of the same type, but with an invalid date, so a receiver must
    // check the date or the type before using it.
    EXPECT_FALSE(event.date.isValid());
    EXPECT_FALSE(picker.isShown());
}
