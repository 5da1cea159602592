/*
 * Checks the message, confirmation and busy popups against a real PopupManager, without a window.
 * A popup is given its text and callbacks, opened on the manager and then pressed or timed out; it
 * must be off the manager's count afterwards. The callbacks have to run after the popup has
 * closed, so that they may open another one. Closed popups are destroyed by deferred deletion,
 * which the tests trigger themselves.
 */
#include <QCoreApplication>
#include <QEvent>
#include <QPointer>
#include <gtest/gtest.h>

#include "support/FakeClock.h"
#include "ui/components/AlertsCB.h"
#include "ui/components/AlertsScrollableCB.h"
#include "ui/components/ConfirmationAlertsCB.h"
#include "ui/components/PopupManager.h"
#include "ui/components/ProgessIndicatorCB.h"

namespace {

// Carries out pending deleteLater calls for all objects at once. The tests run no event loop that
// would do it, so a closed popup would otherwise still exist when its guard is checked.
void releaseClosedPopups()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

struct MessagePopups : ::testing::Test
{
    PopupManager manager;
    QObject field; // the control in error that a validation message hands back
};

} // namespace

TEST_F(MessagePopups, OkClosesFirstThenCallsTheCallbackWithTheComponent)
{
    // The cast gives both list entries one type, so the scrollable alert goes through the same
    // steps as the plain one.
    for (auto *popup : {new AlertsCB, static_cast<AlertsCB *>(new AlertsScrollableCB)}) {
        QPointer<AlertsCB> guard = popup;
        QObject *received = nullptr;
        // Starts as true, so a callback that never runs fails the check below.
        bool openDuringCallback = true;
        popup->setMessage(
            QStringLiteral("Enter quantity"), AlertsCB::ALERTYPE_ERROR,
            [&](QObject *component) {
                received = component;
                openDuringCallback = guard && guard->isOpen();
            },
            &field);
        popup->open(manager, true);
        ASSERT_EQ(manager.count(), 1);

        popup->okClicked();
        EXPECT_EQ(received, &field);
        EXPECT_FALSE(openDuringCallback);
        EXPECT_EQ(manager.count(), 0);
        releaseClosedPopups();
        EXPECT_TRUE(guard.isNull()) << "a closed popup is not reused";
    }
}

TEST_F(MessagePopups, OkWithoutCallbackOnlyCloses_CallbackAloneGetsNoComponent)
{
    auto *onlyComponent = new AlertsCB;
    // A component without a callback is accepted; pressing OK then has nothing to call.
    onlyComponent->setMessage(QStringLiteral("a"), AlertsCB::ALERTYPE_INFO, {}, &field);
    onlyComponent->open(manager, true);
    onlyComponent->okClicked();
    EXPECT_EQ(manager.count(), 0);

    int calls = 0;
    // Starts as a real object, so the null found at the end must have been passed by the popup.
    QObject *received = &field;
    auto *onlyCallback = new AlertsCB;
    onlyCallback->setMessage(QStringLiteral("b"), AlertsCB::ALERTYPE_WARNING, [&](QObject *c) {
        ++calls;
        received = c;
    });
    onlyCallback->open(manager, true);
    onlyCallback->okClicked();
    onlyCallback->okClicked(); // a second press on a closed popup does nothing
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(received, nullptr);
}

TEST_F(MessagePopups, TypesLookAlikeAndACaptionReplacesOkOnlyWhenGiven)
{
    QList<AlertsCB *> popups;
    for (int type : {AlertsCB::ALERTYPE_INFO, AlertsCB::ALERTYPE_WARNING, AlertsCB::ALERTYPE_ERROR}) {
        popups.append(new AlertsCB);
        popups.last()->setMessage(QStringLiteral("same"), type);
    }
    for (AlertsCB *popup : popups) {
        EXPECT_EQ(popup->message(), QStringLiteral("same"));
        EXPECT_EQ(popup->okCaption(), QStringLiteral("OK"));
        EXPECT_EQ(popup->okButtonHeight(), popups.first()->okButtonHeight());
    }
    popups[0]->setMessage(QStringLiteral("x"), 1, {}, nullptr, QStringLiteral("Continue"));
    EXPECT_EQ(popups[0]->okCaption(), QStringLiteral("Continue"));
    // These popups were never opened and the manager does not hold them, so the test deletes them.
    qDeleteAll(popups);
}

TEST_F(MessagePopups, ConfirmationCaptionsAndButtonsRunAfterClosing)
{
    QStringList log;
    auto *retry = new ConfirmationAlertsCB;
    QPointer<ConfirmationAlertsCB> guard = retry;
    // The yes callback records whether its popup is still open, and reads it through the guard, so
    // the popup must be closed but not yet destroyed at that moment.
    retry->setMessage(
        QStringLiteral("Connection Failed"), [&] { log << (guard->isOpen() ? "yes-open" : "yes"); }, [&] { log << "no"; },
        QStringLiteral("Retry"), QStringLiteral("Close"));
    EXPECT_EQ(retry->yesCaption(), QStringLiteral("Retry"));
    EXPECT_EQ(retry->noCaption(), QStringLiteral("Close"));
    retry->open(manager, true);
    retry->yesClicked();

    auto *plain = new ConfirmationAlertsCB;
    plain->setMessage(QStringLiteral("Do you want to logout?"), {}, [&] { log << "no"; });
    EXPECT_EQ(plain->yesCaption(), QStringLiteral("Yes"));
    EXPECT_EQ(plain->noCaption(), QStringLiteral("No"));
    plain->open(manager, true);
    plain->noClicked();

    auto *without = new ConfirmationAlertsCB;
    without->setMessage(QStringLiteral("?"), {}, {});
    without->open(manager, true);
    without->yesClicked(); // no operation held: it only closes
    // One entry for each of the first two popups: neither ran its other button's callback, and the
    // third added nothing.
    EXPECT_EQ(log, QStringList({"yes", "no"}));
    EXPECT_EQ(manager.count(), 0);
}

TEST_F(MessagePopups, BusyPopupClosesThirtySecondsAfterItsTextWasLastSet)
{
    // A fake clock replaces real waiting, and it has to be in place before the popup opens and its
    // text starts the timer.
    FakeClock clock;
    auto *busy = new ProgessIndicatorCB;
    busy->setTimerSource(clock);
    busy->open(manager, true);
    busy->setMessage(QStringLiteral("Please wait..."));
    clock.advance(20000);
    busy->setMessage(QStringLiteral("Still working..."));
    // The text was last set at 20000 ms, so this reaches 49999 and the popup stays. Had the second
    // text not restarted the wait, it would have closed at 30000. One more millisecond makes the
    // full 30000 since that text.
    clock.advance(29999);
    EXPECT_TRUE(busy->isOpen());
    EXPECT_EQ(busy->message(), QStringLiteral("Still working..."));
    clock.advance(1);
    EXPECT_FALSE(busy->isOpen());
    EXPECT_EQ(manager.count(), 0);
}

TEST(PopupDensity, ButtonAndSpinnerSizesHaveInclusiveLimits)
{
    // The pairs sit on both sides of each limit: 240 still gives 45 and 241 gives 55, then 320
    // gives 55 and 321 gives 75.
    const std::pair<int, int> okHeights[] = {{160, 45}, {240, 45}, {241, 55}, {320, 55}, {321, 75}, {480, 75}};
    for (auto [dpi, height] : okHeights)
        EXPECT_EQ(AlertsCB::okButtonHeightForDpi(dpi), height) << dpi;
    // The spinner has limits of its own: 260 is the last density with 40, and 360 the last with
    // 60.
    const std::pair<int, int> spinnerSizes[] = {{240, 40}, {260, 40}, {261, 60}, {360, 60}, {361, 80}};
    for (auto [dpi, size] : spinnerSizes)
        EXPECT_EQ(ProgessIndicatorCB::busyIndicatorSizeForDpi(dpi), size) << dpi;
}

TEST_F(MessagePopups, CloseAllClosesEveryStackedPopupNewestFirst)
{
    QStringList order;
    QList<PopupCB *> popups = {new AlertsCB, new ConfirmationAlertsCB, new ProgessIndicatorCB};
    for (int i = 0; i < popups.size(); ++i) {
        popups[i]->open(manager, true);
        // The index is captured by value because the loop variable changes, while the list is
        // shared by reference and shows the order in which the popups closed.
        QObject::connect(popups[i], &PopupCB::closed, [&order, i] { order << QString::number(i); });
    }
    ASSERT_EQ(manager.count(), 3);
    manager.closeAll();
    EXPECT_EQ(manager.count(), 0);
    EXPECT_EQ(order, QStringList({"2", "1", "0"}));
}
