/*
 * Checks how events dispatched on the application object reach its listeners, and that neither its
 * QObject parent nor an unrelated object sees them. Each listener appends a word to the shared
 * log, so comparing the log proves both who ran and in what order. The remaining tests cover
 * stopping an event midway, registering again, removal by token and the event raised by
 * popUpCallBack.
 */
#include <QObject>
#include <QStringList>
#include <gtest/gtest.h>

#include "app/TavixCB.h"
#include "support/OfflineServices.h"
#include "common/CustomEvent.h"

namespace {

// A screen that listens on the application object the way the market watch does.
class NetworkAwareScreen : public QObject
{
public:
    explicit NetworkAwareScreen(QStringList *log) : m_log(log) {}
    // Stopping the event immediately keeps it from listeners registered later on the same target;
    // those registered earlier have already run.
    void onNetwork(CustomEvent &e)
    {
        m_log->append(QStringLiteral("screen ") + e.type());
        e.stopImmediatePropagation();
    }

private:
    QStringList *m_log;
};

struct ApplicationEvents : ::testing::Test
{
    QObject holder; // a parent must not become a bubbling stop
    // The holder owns the application through the QObject parent link and deletes it, so the
    // fixture has no delete of its own. The holder is declared first because it must exist when it
    // is passed as parent.
    TavixCB *application = new TavixCB(standin::offlineServices(), &holder);
    QStringList log;
};

} // namespace

TEST_F(ApplicationEvents, NetworkEventsReachOnlyTheApplicationsListenersAndAreCancelable)
{
    QObject elsewhere;
    for (const QString &type : {CustomEvent::NETWORK_AVAILABLE, CustomEvent::NETWORK_NOT_AVAILABLE}) {
        EventTarget::addEventListener(&holder, type, [&](EventBase &) { log.append("parent"); });
        EventTarget::addEventListener(&elsewhere, type, [&](EventBase &) { log.append("elsewhere"); });
        application->addEventListener(type, [&](CustomEvent &e) {
            EXPECT_TRUE(e.cancelable());
            EXPECT_FALSE(e.bubbles());
            EXPECT_EQ(e.currentTarget(), application);
            log.append("application " + e.type());
        });
    }

    // The first event relies on the constructor's defaults and the second passes false and true
    // itself; the listener expects both to be cancelable and not bubbling. dispatchEvent answers
    // true here, where no listener cancels the event. The second event goes through getInstance
    // and still lands on the same object, giving "application 33".
    CustomEvent available(CustomEvent::NETWORK_AVAILABLE);
    EXPECT_TRUE(application->dispatchEvent(available));
    CustomEvent lost(CustomEvent::NETWORK_NOT_AVAILABLE, false, true);
    TavixCB::getInstance()->dispatchEvent(lost);
    EXPECT_EQ(log, QStringList({"application 32", "application 33"}));
}

TEST_F(ApplicationEvents, BubblingEventsRaisedThereStayThereToo)
{
    EventTarget::addEventListener(&holder, CustomEvent::REFRESH, [&](EventBase &) { log.append("parent"); });
    application->addEventListener(CustomEvent::REFRESH, [&](EventBase &) { log.append("ticker"); });
    // This type bubbles by default, unlike the network events, so the parent's silence comes from
    // the application ending the path and not from the event.
    CustomEvent refresh(CustomEvent::REFRESH);
    ASSERT_TRUE(refresh.bubbles());
    application->dispatchEvent(refresh);
    EXPECT_EQ(log, QStringList({"ticker"}));
}

TEST_F(ApplicationEvents, AScreenStopsTheNetworkEventForLaterListeners)
{
    application->addEventListener(CustomEvent::NETWORK_AVAILABLE, [&](EventBase &) { log.append("login"); });
    NetworkAwareScreen screen(&log);
    application->addEventListener(CustomEvent::NETWORK_AVAILABLE, &screen, &NetworkAwareScreen::onNetwork);
    application->addEventListener(CustomEvent::NETWORK_AVAILABLE, [&](EventBase &) { log.append("registered later"); });

    CustomEvent available(CustomEvent::NETWORK_AVAILABLE);
    application->dispatchEvent(available);
    // Listeners run in the order of registration: "login" comes before the screen, and "registered
    // later" is cut off by it.
    EXPECT_EQ(log, QStringList({"login", "screen 32"}));

    // Re-registering around a network change keeps one registration and a fresh place.
    EXPECT_TRUE(application->removeEventListener(CustomEvent::NETWORK_AVAILABLE, &screen, &NetworkAwareScreen::onNetwork));
    application->addEventListener(CustomEvent::NETWORK_AVAILABLE, &screen, &NetworkAwareScreen::onNetwork);
    // Adding the same object and method twice leaves one registration, so the screen is logged
    // once. Because it was removed first, it now stands behind "registered later", which therefore
    // runs before the screen stops the event.
    application->addEventListener(CustomEvent::NETWORK_AVAILABLE, &screen, &NetworkAwareScreen::onNetwork);
    log.clear();
    CustomEvent again(CustomEvent::NETWORK_AVAILABLE);
    application->dispatchEvent(again);
    EXPECT_EQ(log, QStringList({"login", "registered later", "screen 32"}));
}

TEST_F(ApplicationEvents, PopUpCallBackRaisesFocusChangeWithoutPayload)
{
    EXPECT_FALSE(application->hasEventListener(CustomEvent::FOCUS_CHANGE));
    QObject marketWatch;
    // The returned token identifies this one registration; a lambda cannot be named again for
    // removal the way an object and method can.
    const EventListenerToken token =
        application->addEventListener(CustomEvent::FOCUS_CHANGE, &marketWatch, [&](CustomEvent &e) {
            EXPECT_EQ(e.target(), application);
            EXPECT_FALSE(e.oData.isValid() || e.oSource.isValid() || e.oAdditionalData.isValid() || e.oObject.isValid());
            log.append(e.type());
        });
    EXPECT_TRUE(application->hasEventListener(CustomEvent::FOCUS_CHANGE));

    application->popUpCallBack();
    application->popUpCallBack();
    EXPECT_EQ(log, QStringList({"34", "34"}));

    EXPECT_TRUE(application->removeEventListener(token));
    EXPECT_FALSE(application->hasEventListener(CustomEvent::FOCUS_CHANGE));
    // With the listener gone the call still raises nothing visible, so the log stays at its two
    // entries.
    application->popUpCallBack();
    EXPECT_EQ(log.size(), 2);
}

TEST_F(ApplicationEvents, TokenOfAnotherTargetIsNotRemovedThroughTheApplication)
{
    QObject other;
    // The token was issued for a registration on another object. Removal through the application
    // answers false and must leave that registration in place.
    const EventListenerToken token = EventTarget::addEventListener(&other, CustomEvent::FOCUS_CHANGE, [](EventBase &) {});
    EXPECT_FALSE(application->removeEventListener(token));
    EXPECT_TRUE(EventTarget::hasEventListener(&other, CustomEvent::FOCUS_CHANGE));
}
