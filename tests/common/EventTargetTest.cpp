/*
 * Raises events on small trees of QObjects and QQuickItems and checks which listeners run, in what
 * order, and what the calls return. Typically a test registers listeners with addEventListener,
 * passes a new EventBase to dispatchEvent and compares the names the listeners appended to a log.
 * A dispatch starts at the target and climbs through the parents, while the event carries the stop
 * and cancel marks that listeners set on the way. Several tests remove listeners or delete
 * receivers and targets, before or during a dispatch.
 */
#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QStringList>
#include <gtest/gtest.h>

#include <memory>

#include "common/EventTarget.h"
#include "support/LogWatch.h"

namespace {

// Types are compared as whole texts: a listener for 7 is not found when asking for 70.
const QString kType = QStringLiteral("7");

// A receiver whose member handler records that it ran.
class Recorder : public QObject
{
public:
    explicit Recorder(QStringList *log, QString name) : m_log(log), m_name(std::move(name)) {}
    void onEvent(EventBase &) { m_log->append(m_name); }
    void onOther(EventBase &) { m_log->append(m_name + QStringLiteral("-other")); }

private:
    // Borrowed from the test, so the list must outlive every handler call.
    QStringList *m_log;
    QString m_name;
};

// root <- parent <- child, each an ordinary QObject, as a collection or a model would be.
struct Chain : ::testing::Test
{
    QObject root;
    // Member initialisers run in declaration order, so the node above exists before the next one
    // names it as parent. Ownership follows the same line: destroying root deletes whatever nodes
    // a test has not deleted itself.
    QObject *parent = new QObject(&root);
    QObject *child = new QObject(parent);
    QStringList log;

    auto note(const QString &name)
    {
        // The name is copied, but log is reached through this, so the listener may run only while
        // the fixture lives.
        return [this, name](EventBase &) { log.append(name); };
    }
};

} // namespace

TEST_F(Chain, BubblesFromChildToRootWithEachNodesListenersInOrder)
{
    EventTarget::addEventListener(parent, kType, note("parent-1"));
    EventTarget::addEventListener(&root, kType, note("root-1"));
    EventTarget::addEventListener(child, kType, note("child-1"));
    // Registrations are mixed across the nodes on purpose: the order of adding counts within one
    // node, while the climb from child to root decides between nodes.
    EventTarget::addEventListener(parent, kType, note("parent-2"));
    EventTarget::addEventListener(child, kType, note("child-2"));
    EventTarget::addEventListener(&root, kType, note("root-2"));
    EventTarget::addEventListener(child, QStringLiteral("8"), note("other type"));

    QList<QObject *> currentTargets;
    // The current target is noted during the call because it changes from node to node and is null
    // again once the dispatch has ended. The target, checked in the root's listener, stays the
    // child.
    EventTarget::addEventListener(child, kType, [&](EventBase &e) { currentTargets.append(e.currentTarget()); });
    EventTarget::addEventListener(&root, kType, [&](EventBase &e) {
        currentTargets.append(e.currentTarget());
        EXPECT_EQ(e.target(), child);
    });

    EventBase event(kType);
    EXPECT_TRUE(EventTarget::dispatchEvent(child, event));
    EXPECT_EQ(log, QStringList({"child-1", "child-2", "parent-1", "parent-2", "root-1", "root-2"}));
    EXPECT_EQ(currentTargets, QList<QObject *>({child, &root}));
    EXPECT_EQ(event.currentTarget(), nullptr);
}

TEST_F(Chain, NonBubblingEventAndTargetOnlyReachStayOnTheTarget)
{
    EventTarget::addEventListener(child, kType, note("child"));
    EventTarget::addEventListener(parent, kType, note("parent"));

    // The second argument turns bubbling off in the event itself. The event after it does bubble,
    // but the Reach argument of the dispatch holds it to its target, so both leave the parent
    // silent.
    EventBase notBubbling(kType, false);
    EventTarget::dispatchEvent(child, notBubbling);
    EventBase targetOnly(kType);
    EventTarget::dispatchEvent(child, targetOnly, EventTarget::Reach::TargetOnly);
    EXPECT_EQ(log, QStringList({"child", "child"}));
}

TEST_F(Chain, StopImmediatePropagationSilencesLaterListenersAndParents)
{
    EventTarget::addEventListener(child, kType, note("first"));
    EventTarget::addEventListener(child, kType, [this](EventBase &e) {
        log.append("stopper");
        // Silences what is left on this node as well as the parents, so neither "later" nor
        // "parent" reaches the log.
        e.stopImmediatePropagation();
    });
    EventTarget::addEventListener(child, kType, note("later"));
    EventTarget::addEventListener(parent, kType, note("parent"));

    EventBase event(kType);
    EventTarget::dispatchEvent(child, event);
    EXPECT_EQ(log, QStringList({"first", "stopper"}));
}

TEST_F(Chain, StopPropagationFinishesTheCurrentNodeOnly)
{
    EventTarget::addEventListener(child, kType, note("child"));
    EventTarget::addEventListener(parent, kType, [this](EventBase &e) {
        log.append("stopper");
        // Stops the climb but not the node: the listener added after this one still runs, and the
        // root hears nothing.
        e.stopPropagation();
    });
    EventTarget::addEventListener(parent, kType, note("parent-later"));
    EventTarget::addEventListener(&root, kType, note("root"));

    EventBase event(kType);
    EventTarget::dispatchEvent(child, event);
    EXPECT_EQ(log, QStringList({"child", "stopper", "parent-later"}));
}

TEST_F(Chain, RemovalAndAdditionDuringDispatch)
{
    EventListenerToken later;
    EventListenerToken self;
    // The tokens are captured by reference because they are assigned only after addEventListener
    // returns; the listener reads them when it runs.
    self = EventTarget::addEventListener(child, kType, [&](EventBase &) {
        log.append("self-removing");
        EXPECT_TRUE(EventTarget::removeEventListener(self));
        EXPECT_TRUE(EventTarget::removeEventListener(later));
        // A listener added during a dispatch waits for the next one, so it is missing from the
        // first log and present in the second.
        EventTarget::addEventListener(child, kType, note("added while raising"));
    });
    later = EventTarget::addEventListener(child, kType, note("removed before its turn"));
    EventTarget::addEventListener(child, kType, note("kept"));
    EventTarget::addEventListener(parent, kType, note("parent"));

    EventBase first(kType);
    EventTarget::dispatchEvent(child, first);
    EXPECT_EQ(log, QStringList({"self-removing", "kept", "parent"}));

    log.clear();
    EventBase second(kType);
    EventTarget::dispatchEvent(child, second);
    EXPECT_EQ(log, QStringList({"kept", "added while raising", "parent"}));
    // The listener has already removed itself, so its token no longer finds anything.
    EXPECT_FALSE(EventTarget::removeEventListener(self));
}

TEST_F(Chain, DestroyedReceiverIsNeverCalled)
{
    auto *gone = new QObject;
    auto *goneDuringDispatch = new Recorder(&log, "destroyed by an earlier listener");
    EventTarget::addEventListener(child, kType, gone, note("destroyed before"));
    EventTarget::addEventListener(child, kType, [&](EventBase &) {
        log.append("destroyer");
        // Destroys the receiver of a listener still waiting on this node and of another on the
        // root. Neither may run afterwards, though nobody removed them.
        delete goneDuringDispatch;
    });
    EventTarget::addEventListener(child, kType, goneDuringDispatch, &Recorder::onEvent);
    EventTarget::addEventListener(&root, kType, goneDuringDispatch, note("destroyed, on the root"));
    delete gone;

    EventBase event(kType);
    EventTarget::dispatchEvent(child, event);
    EXPECT_EQ(log, QStringList({"destroyer"}));

    // Only the destroyer is left on the child, and the root holds nothing alive.
    EXPECT_TRUE(EventTarget::hasEventListener(child, kType));
    // A registration whose receiver is dead does not count as a listener.
    EXPECT_FALSE(EventTarget::hasEventListener(&root, kType));
}

TEST_F(Chain, ListenerThatDestroysTheTargetEndsSafelyAndParentsStillHear)
{
    QPointer<QObject> target = child;
    // Deletes the node whose listeners are running. The child's next listener is dropped but the
    // parent still hears, so the way up cannot be read from the child after this point.
    EventTarget::addEventListener(child, kType, [&](EventBase &) { delete target.data(); });
    EventTarget::addEventListener(child, kType, note("child, after its deletion"));
    EventTarget::addEventListener(parent, kType, note("parent"));

    EventBase event(kType);
    EventTarget::dispatchEvent(child, event);
    EXPECT_TRUE(target.isNull());
    EXPECT_EQ(log, QStringList({"parent"}));
}

TEST_F(Chain, MemberHandlersAreRegisteredOnceAndRemovedByReceiverAndMethod)
{
    Recorder screen(&log, "screen");
    const EventListenerToken first = EventTarget::addEventListener(child, kType, &screen, &Recorder::onEvent);
    // Repeating the same type, receiver and method adds no second call, yet the token returned is
    // valid. It stands for the one registration, which is why it finds nothing once that has been
    // removed by receiver and method below.
    const EventListenerToken again = EventTarget::addEventListener(child, kType, &screen, &Recorder::onEvent);
    EXPECT_TRUE(first.isValid());
    EXPECT_TRUE(again.isValid());
    EventTarget::addEventListener(child, kType, &screen, &Recorder::onOther);

    EventBase event(kType);
    EventTarget::dispatchEvent(child, event);
    EXPECT_EQ(log, QStringList({"screen", "screen-other"}));

    EXPECT_TRUE(EventTarget::removeEventListener(child, kType, &screen, &Recorder::onEvent));
    EXPECT_FALSE(EventTarget::removeEventListener(again));
    // The type is part of the match: onOther is registered for 7, so asking for 8 removes nothing
    // and it still runs in the next dispatch.
    EXPECT_FALSE(EventTarget::removeEventListener(child, QStringLiteral("8"), &screen, &Recorder::onOther));
    log.clear();
    EventBase next(kType);
    EventTarget::dispatchEvent(child, next);
    EXPECT_EQ(log, QStringList({"screen-other"}));
}

TEST_F(Chain, RemovingEveryListenerOfAReceiverLeavesOthers)
{
    QObject screen;
    // Two function objects with one receiver are two registrations, unlike a repeated member
    // handler, so the removal below counts 2. It is limited to one type and leaves the listener
    // for 8 in place.
    EventTarget::addEventListener(child, kType, &screen, note("screen-1"));
    EventTarget::addEventListener(child, kType, &screen, note("screen-2"));
    EventTarget::addEventListener(child, QStringLiteral("8"), &screen, note("screen, other type"));
    EventTarget::addEventListener(child, kType, note("unowned"));

    EXPECT_EQ(EventTarget::removeEventListeners(child, kType, &screen), 2);
    EventBase event(kType);
    EventTarget::dispatchEvent(child, event);
    EXPECT_EQ(log, QStringList({"unowned"}));
    EXPECT_TRUE(EventTarget::hasEventListener(child, QStringLiteral("8")));
}

TEST_F(Chain, HasEventListenerAsksTheNodeItselfOnly)
{
    EXPECT_FALSE(EventTarget::hasEventListener(child, kType));
    const EventListenerToken token = EventTarget::addEventListener(parent, kType, note("parent"));
    EXPECT_TRUE(EventTarget::hasEventListener(parent, kType));
    // False although an event raised on the child would bubble to the parent's listener.
    EXPECT_FALSE(EventTarget::hasEventListener(child, kType));
    EXPECT_FALSE(EventTarget::hasEventListener(parent, QStringLiteral("70")));
    EventTarget::removeEventListener(token);
    EXPECT_FALSE(EventTarget::hasEventListener(parent, kType));
    EXPECT_FALSE(EventTarget::hasEventListener(nullptr, kType));
}

TEST_F(Chain, AnEventIsRaisedOnlyOnce)
{
    EventTarget::addEventListener(child, kType, note("child"));
    EventBase event(kType);
    EXPECT_TRUE(EventTarget::dispatchEvent(child, event));
    EXPECT_TRUE(event.wasDispatched());
    {
        standin::ExpectWarning raisedTwice(QStringLiteral("was already raised"));
        EXPECT_FALSE(EventTarget::dispatchEvent(child, event));
    }
    EXPECT_EQ(log, QStringList({"child"}));

    // A fresh event, so only the null target can be the reason for the false result.
    EventBase unraised(kType);
    EXPECT_FALSE(EventTarget::dispatchEvent(nullptr, unraised));
}

TEST_F(Chain, OnlyACancelableEventCanBeCancelled)
{
    EventTarget::addEventListener(child, kType, [](EventBase &e) { e.preventDefault(); });
    EventBase plain(kType);
    EXPECT_TRUE(EventTarget::dispatchEvent(child, plain));
    EXPECT_FALSE(plain.isDefaultPrevented());
    EventBase cancelable(kType, true, true);
    // False means cancelled here, but a dispatch that is refused returns false too;
    // isDefaultPrevented tells the two apart.
    EXPECT_FALSE(EventTarget::dispatchEvent(child, cancelable));
    EXPECT_TRUE(cancelable.isDefaultPrevented());
}

TEST_F(Chain, ListenerWithANullReceiverIsRefused)
{
    // The cast gives the null a receiver's type. The call returns an invalid token and registers
    // nothing, rather than adding a listener without a receiver.
    EXPECT_FALSE(EventTarget::addEventListener(child, kType, static_cast<QObject *>(nullptr), note("x")).isValid());
    EXPECT_FALSE(EventTarget::hasEventListener(child, kType));
}

TEST_F(Chain, TokenOfADestroyedTargetIsHarmless)
{
    auto *target = new QObject;
    const EventListenerToken token = EventTarget::addEventListener(target, kType, note("x"));
    delete target;
    // The token may outlive its target: removal then reports false, as it does for a token that
    // was never given out.
    EXPECT_FALSE(EventTarget::removeEventListener(token));
    EXPECT_FALSE(EventTarget::removeEventListener(EventListenerToken()));
}

TEST(EventTargetItems, VisualParentComesBeforeTheObjectParent)
{
    QObject owner;
    QQuickItem displayRoot;
    auto *pane = new QQuickItem(&displayRoot);
    auto *row = new QQuickItem;
    row->setParent(&owner);   // owned elsewhere, as QML often does
    row->setParentItem(pane); // but shown inside the pane
    auto *button = new QQuickItem;
    button->setParent(row); // no visual parent: its QObject parent is the next step

    QStringList log;
    // The expected climb: button has only an object parent, so row is next; row has both kinds,
    // and its visual parent pane wins over owner; pane leads to displayRoot, which has neither, so
    // the climb ends and owner never hears.
    const QList<std::pair<QObject *, QString>> nodes{
        {button, "button"}, {row, "row"}, {pane, "pane"}, {&displayRoot, "root"}, {&owner, "owner"}};
    for (const auto &entry : nodes) {
        const QString name = entry.second;
        EventTarget::addEventListener(entry.first, kType, [&log, name](EventBase &) { log.append(name); });
    }

    EventBase event(kType);
    EventTarget::dispatchEvent(button, event);
    EXPECT_EQ(log, QStringList({"button", "row", "pane", "root"}));
    EXPECT_EQ(EventTarget::bubblingParent(&displayRoot), nullptr);
    // Takes button along, as its object child, and detaches row from owner and pane before those
    // are destroyed.
    delete row;
}
