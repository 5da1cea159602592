/*
 * Records when views become active or inactive while the stack changes its top view and while the
 * application or its window goes to the background. ForegroundWatch turns platform states into
 * calls on the stack, which must announce each transition only once. The log holds "+name" for an
 * activation and "-name" for a deactivation.
 */
#include <QSignalSpy>
#include <gtest/gtest.h>

#include "ui/components/BaseViewCB.h"
#include "ui/components/ForegroundWatch.h"
#include "ui/components/ViewStack.h"

namespace {

// Activations and deactivations of two views, in order.
class ViewStackActivation : public ::testing::Test
{
protected:
    ViewStackActivation()
    {
        for (auto [view, name] : {std::pair{&first, "first"}, std::pair{&second, "second"}}) {
            QObject::connect(view, &BaseViewCB::activated, [this, name] { log.append(QStringLiteral("+") + name); });
            QObject::connect(view, &BaseViewCB::deactivated, [this, name] { log.append(QStringLiteral("-") + name); });
        }
    }

    ViewStack stack;
    BaseViewCB first, second;
    QStringList log;
};

TEST_F(ViewStackActivation, TheTopViewIsActivatedWhenShownAndDeactivatedWhenReplacedOrDropped)
{
    stack.setActiveView(&first);
    // Setting the view that is already on top logs nothing.
    stack.setActiveView(&first);
    stack.setActiveView(&second);
    stack.pushView(QStringLiteral("Login"));
    stack.popAll();
    EXPECT_EQ(log, (QStringList{"+first", "-first", "+second", "-second"}));
}

TEST_F(ViewStackActivation, BackgroundAndReturnDeactivateAndActivateTheTopViewOnce)
{
    stack.setActiveView(&first);
    log.clear();
    ForegroundWatch watch(stack);
    watch.onApplicationState(Qt::ApplicationInactive);
    EXPECT_TRUE(log.isEmpty()) << "losing the focus is no background";
    // Three reports of being in the background, from two sources, still give a single "-first".
    watch.onApplicationState(Qt::ApplicationHidden);
    watch.onApplicationState(Qt::ApplicationSuspended);
    watch.onWindowState(Qt::WindowMinimized);
    EXPECT_EQ(log, QStringList{"-first"});
    // Application and window state are tracked apart, and both must be in the foreground before a
    // view is activated.
    watch.onApplicationState(Qt::ApplicationActive);
    EXPECT_EQ(log, QStringList{"-first"}) << "the window is still minimised";
    // The first view was already deactivated, so replacing it logs no second "-first"; the new
    // view waits for the return.
    stack.setActiveView(&second);
    EXPECT_EQ(log, QStringList{"-first"}) << "nothing is activated in the background";
    watch.onWindowState(Qt::WindowNoState);
    EXPECT_EQ(log, (QStringList{"-first", "+second"}));
    // From normal to maximised the window stays in the foreground, so nothing is logged.
    watch.onWindowState(Qt::WindowMaximized);
    EXPECT_EQ(log.size(), 2);
}

} // namespace
