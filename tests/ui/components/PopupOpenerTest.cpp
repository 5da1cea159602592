/*
 * Opens popups through PopupManager by two routes and checks what comes back. With a QML layer
 * from the harness, a kind name is turned into a QML form that gets its initial properties as it
 * is created; without a layer, a registered C++ factory makes the popup. The fixture's manager
 * hands its popups to a separate owner object, so the owner's children show whether a failed open
 * left anything behind. Closed popups may be waiting for a deferred delete, so the tests flush
 * those events themselves before their objects go.
 */
#include <QCoreApplication>
#include <QEvent>
#include <QQuickItem>
#include <gtest/gtest.h>

#include "ui/components/AlertsCB.h"
#include "ui/components/ConfirmationAlertsCB.h"
#include "ui/components/PopupManager.h"
#include "ui/components/ProgessIndicatorCB.h"
#include "support/LogWatch.h"
#include "support/QmlHarness.h"

namespace {

// A popup layer made by QML, so that the manager creates the module's real forms in its context.
struct PopupOpener : ::testing::Test
{
    PopupOpener() { manager.setLayer(layer.item()); }
    ~PopupOpener() override
    {
        // Close first, then flush: no event loop runs here to carry out a deferred delete, and the
        // popups should go while the layer, owner and manager still exist.
        manager.closeAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    standin::PopupLayer layer;
    QObject owner;
    // The manager is a child of owner but also a plain member. Being declared last it is destroyed
    // first and leaves the owner's children, so the owner never tries to delete it.
    PopupManager manager{&owner};
};

} // namespace

TEST_F(PopupOpener, FormsAreMadeFromQmlWithTheirInitialProperties)
{
    ASSERT_TRUE(layer.item());
    for (const char *kind : {"Alerts", "AlertsScrollable", "ConfirmationAlerts", "ProgessIndicator"}) {
        PopupCB *popup = manager.open(QString::fromLatin1(kind), {{QStringLiteral("message"), QStringLiteral("Hello")}});
        ASSERT_TRUE(popup) << kind << ' ' << manager.lastError().toStdString();
        // A C++ form derived directly from PopupCB would have PopupCB as its superclass here; the
        // QML file adds a level of its own on top.
        EXPECT_NE(popup->metaObject()->superClass(), &PopupCB::staticMetaObject) << kind << ": the QML form";
        EXPECT_EQ(popup->property("message").toString(), QStringLiteral("Hello")) << kind;
        EXPECT_TRUE(popup->isOpen());
        EXPECT_EQ(popup->parent(), &owner) << "owned by the manager's owner";
        EXPECT_EQ(popup->parentItem(), layer.item());
    }
    EXPECT_EQ(manager.count(), 4);
}

TEST_F(PopupOpener, AMisspeltOrMissingPropertyIsACreationError)
{
    ASSERT_TRUE(layer.item());
    struct Case
    {
        const char *what;
        QVariantMap properties;
        const char *errorMentions;
    };
    const Case cases[] = {
        {"misspelt", {{QStringLiteral("mesage"), QStringLiteral("Hello")}}, "mesage"},
        {"missing", {}, "message"},
        {"misspelt beside the right one",
         {{QStringLiteral("message"), QStringLiteral("Hello")}, {QStringLiteral("okCaptoin"), QStringLiteral("Go")}},
         "okCaptoin"},
    };
    for (const Case &c : cases) {
        standin::ExpectWarning reported(QString::fromLatin1(c.errorMentions));
        EXPECT_EQ(manager.open(QStringLiteral("Alerts"), c.properties), nullptr) << c.what;
        EXPECT_TRUE(manager.lastError().contains(QLatin1String(c.errorMentions)))
            << c.what << ": " << manager.lastError().toStdString();
    }
    EXPECT_EQ(manager.count(), 0) << "nothing half-made is left open";
    // Opened popups are parented to owner, so a form left over from a failed creation would show
    // up beside the manager.
    EXPECT_EQ(owner.children(), QObjectList({&manager}));
}

TEST_F(PopupOpener, OpenersBesideTheFormsFillThemAndKindsOpenOnceReplaceTheEarlier)
{
    ASSERT_TRUE(layer.item());
    // Set before the first open, because a form takes its density when it is opened.
    manager.setDensitySource([] { return 320; });
    bool yes = false;
    ConfirmationAlertsCB *question = ConfirmationAlertsCB::display(manager, QStringLiteral("Logout?"), [&] { yes = true; });
    AlertsCB *alert = AlertsCB::display(manager, QStringLiteral("Done"), AlertsCB::ALERTYPE_INFO);
    ASSERT_TRUE(question && alert);
    EXPECT_EQ(alert->okButtonHeight(), AlertsCB::okButtonHeightForDpi(320)) << "centred forms take the density";
    question->yesClicked();
    EXPECT_TRUE(yes);

    // A QPointer, because opening the second popup may delete the first; a null pointer and a
    // closed popup both pass below.
    QPointer<PopupCB> first =
        manager.open(QStringLiteral("Alerts"), {{QStringLiteral("message"), QStringLiteral("a")}}, {false, true});
    PopupCB *second =
        manager.open(QStringLiteral("Alerts"), {{QStringLiteral("message"), QStringLiteral("b")}}, {false, true});
    ASSERT_TRUE(second);
    EXPECT_TRUE(!first || !first->isOpen()) << "the earlier one of a kind opened once is closed";
    EXPECT_FALSE(second->isCentred());
    EXPECT_EQ(manager.top<AlertsCB>(), second);
}

TEST(PopupOpenerWithoutEngine, AFormMadeInCppTakesThePropertiesAndAnUnknownKindIsAnError)
{
    PopupManager manager;
    // No layer and no QML engine are involved: the factory alone supplies the object, and the
    // property map is applied to it.
    manager.registerForm(QStringLiteral("Plain"), [] { return new PopupCB; });
    PopupCB *popup = manager.open(QStringLiteral("Plain"), {{QStringLiteral("iMode"), 2}}, {false, false});
    ASSERT_TRUE(popup);
    EXPECT_EQ(popup->property("iMode").toInt(), 2);
    {
        standin::ExpectWarning reported(QStringLiteral("no form for popup Nowhere"));
        EXPECT_EQ(manager.open(QStringLiteral("Nowhere")), nullptr);
    }
    EXPECT_TRUE(manager.lastError().contains(QLatin1String("Nowhere")));
    // A plain TEST has no fixture destructor, so the same clean-up is done by hand while the
    // manager is in scope.
    manager.closeAll();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
