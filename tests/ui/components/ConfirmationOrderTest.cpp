/*
 * Checks the order confirmation popup as the application object opens it, with a record to show
 * and one callback for each button. A press must run just the callback of that button, at most
 * once, and close the popup. Empty callbacks are allowed, and a further display must give a new
 * popup.
 */
#include <gtest/gtest.h>

#include "support/ScreenFixture.h"
#include "ui/components/ConfirmationOrderCB.h"
#include "ui/components/PopupManager.h"

namespace {

class ConfirmationOrder : public standin::ScreenTest
{
protected:
    // Opens the popup through the application object, as a screen would, and fetches it back from
    // the top of the popup stack.
    ConfirmationOrderCB *open(std::function<void()> onYes, std::function<void()> onNo)
    {
        const QVariantMap record{
            {"Side", "BUY"}, {"ScripDescription", "EMAAR"}, {"Qty", "10"}, {"Price", "12.500"}, {"Value", "125.000"},
            {"Type", "RL"},  {"Validity", "DAY"},           {"Fill", "--"}};
        app.displayOrderConfirmation(record, std::move(onYes), std::move(onNo));
        return app.popupManager().top<ConfirmationOrderCB>();
    }
};

} // namespace

TEST_F(ConfirmationOrder, OpensCentredWithTheRecordAndYesRunsOnlyYes)
{
    int yes = 0;
    int no = 0;
    ConfirmationOrderCB *popup = open([&] { ++yes; }, [&] { ++no; });
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->isOpen());
    EXPECT_TRUE(popup->isCentred());
    EXPECT_EQ(popup->orderObject().value("Price").toString(), "12.500");
    EXPECT_EQ(popup->orderObject().value("Fill").toString(), "--");
    popup->btnYes_clickHandler();
    popup->btnYes_clickHandler(); // a second tap while it leaves runs nothing
    releaseClosedPopups();
    EXPECT_EQ(yes, 1);
    EXPECT_EQ(no, 0);
    // The count is read after the closed popup has been released, so it covers the whole way out.
    EXPECT_EQ(app.openPopupCount(), 0);
}

TEST_F(ConfirmationOrder, NoRunsNoAndMissingCallbacksOnlyClose)
{
    int yes = 0;
    int no = 0;
    open([&] { ++yes; }, [&] { ++no; })->btnNo_clickHandler();
    releaseClosedPopups();
    EXPECT_EQ(yes, 0);
    EXPECT_EQ(no, 1);

    // An empty std::function throws when called, so the popup has to test for one before running
    // it.
    open({}, {})->btnNo_clickHandler();
    releaseClosedPopups();
    EXPECT_EQ(app.openPopupCount(), 0);
    // Each display makes a new popup; the earlier one is not reused.
    ConfirmationOrderCB *first = open({}, {});
    ConfirmationOrderCB *second = open({}, {});
    // Both popups are open at once, so different addresses prove two objects and not memory used
    // again.
    EXPECT_NE(first, second);
    EXPECT_EQ(app.openPopupCount(), 2);
}
