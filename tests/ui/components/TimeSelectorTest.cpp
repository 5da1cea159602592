/*
 * Opens the time picker through the application, moves its spinners, presses its buttons and
 * checks the text handed to the callback. The picker takes hour, minute and second as separate
 * strings and returns them joined into six digits. The last test follows the whole path from the
 * order entry screen's time button to the picker and back.
 */
#include <gtest/gtest.h>

#include "support/ScreenFixture.h"
#include "ui/components/PopupManager.h"
#include "ui/components/TimeSelectorCB.h"
#include "ui/orders/OrderEntryGCB.h"

namespace {

class TimeSelector : public standin::ScreenTest
{
protected:
    // The application returns no picker, so it is fetched as the topmost TimeSelectorCB. The
    // manager keeps control of it: fetch a new one after each opening.
    TimeSelectorCB *open(const QString &h, const QString &m, const QString &s, std::function<void(const QString &)> callback)
    {
        app.displayTimeSelector(h, m, s, std::move(callback));
        return app.popupManager().top<TimeSelectorCB>();
    }
};

} // namespace

TEST_F(TimeSelector, SpinnersHoldTwoDigitData)
{
    TimeSelectorCB picker;
    EXPECT_EQ(picker.spinnerHours()->count(), 24);
    EXPECT_EQ(picker.spinnerMin()->count(), 60);
    EXPECT_EQ(picker.spinnerSec()->count(), 60);
    // Entry 7 is "07", not "7": the padding is what keeps the joined time at six digits.
    EXPECT_EQ(picker.spinnerMin()->at(7)->data.toString(), "07");
    EXPECT_EQ(picker.spinnerHours()->at(23)->label, "23");
}

TEST_F(TimeSelector, OpensAtTheGivenTimeAndHandsBackSixDigits)
{
    QStringList chosen;
    TimeSelectorCB *picker = open("09", "05", "00", [&](const QString &t) { chosen << t; });
    ASSERT_NE(picker, nullptr);
    EXPECT_TRUE(picker->isOpen());
    EXPECT_TRUE(picker->isCentred());
    EXPECT_EQ(picker->hourIndex(), 9);
    EXPECT_EQ(picker->minuteIndex(), 5);
    EXPECT_EQ(picker->secondIndex(), 0);
    picker->btnOk_clickHandler();
    releaseClosedPopups();
    EXPECT_EQ(chosen, QStringList{"090500"});
    EXPECT_EQ(app.openPopupCount(), 0);

    picker = open("09", "05", "00", [&](const QString &t) { chosen << t; });
    picker->setMinuteIndex(45);
    picker->btnOk_clickHandler();
    EXPECT_EQ(chosen.last(), "094500");
}

TEST_F(TimeSelector, CancelAndMissingCallbackChangeNothing)
{
    int calls = 0;
    TimeSelectorCB *picker = open("10", "11", "12", [&](const QString &) { ++calls; });
    picker->btnCancel_clickHandler();
    releaseClosedPopups();
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(app.openPopupCount(), 0);

    // Text that is no number, here "xx" and "", falls back to index 0. The callback is an empty
    // std::function, which would throw if OK called it.
    picker = open("00", "xx", "", {});
    EXPECT_EQ(picker->hourIndex(), 0);
    EXPECT_EQ(picker->minuteIndex(), 0);
    EXPECT_EQ(picker->selectedTime(), "000000");
    picker->btnOk_clickHandler();
    releaseClosedPopups();
    EXPECT_EQ(app.openPopupCount(), 0);
}

TEST_F(TimeSelector, OrderEntryTimeButtonRoundTrip)
{
    OrderEntryGCB screen;
    screen.toggleButtonTime->setText("09:05:00");
    screen.toggleButton_clickHandler();
    TimeSelectorCB *picker = app.popupManager().top<TimeSelectorCB>();
    ASSERT_NE(picker, nullptr);
    EXPECT_EQ(picker->hourIndex(), 9);
    EXPECT_EQ(picker->minuteIndex(), 5);
    picker->setMinuteIndex(45);
    picker->btnOk_clickHandler();
    // The button's "09:05:00" is split for the picker, and the returned "094500" gets its colons
    // back.
    EXPECT_EQ(screen.toggleButtonTime->text(), "09:45:00");

    screen.toggleButton_clickHandler();
    app.popupManager().top<TimeSelectorCB>()->btnCancel_clickHandler();
    EXPECT_EQ(screen.toggleButtonTime->text(), "09:45:00");
}
