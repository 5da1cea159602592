/*
 * Opens the real profile popup and the name prompt through the application object and checks how
 * they open, replace each other and close. Opening goes through the application, and the tests
 * then work on the popup, its form or its buttons directly. Two listeners record what reaches the
 * rest of the application: NEW_PROFILE events, noted as "profile" or "empty", and focus changes.
 * Closed popups are deleted later by Qt, so the tests hold them in QPointer and run the pending
 * deletions by hand.
 */
#include <QCoreApplication>
#include <QEvent>
#include <QPointer>
#include <QQuickItem>
#include <gtest/gtest.h>

#include <memory>

#include "app/TavixCB.h"
#include "common/CustomEvent.h"
#include "common/EventTarget.h"
#include "support/FakeClock.h"
#include "support/QmlHarness.h"
#include "support/QuietServices.h"
#include "ui/components/AlertsCB.h"
#include "ui/components/PopupManager.h"
#include "ui/profiles/ProfileGCB.h"
#include "ui/profiles/ProfilePopUpCB.h"
#include "ui/profiles/SetDefaultProfileNamePopupCB.h"

namespace {

// The application object on a popup layer made by QML, so that it opens the module's real popups;
// nobody is logged in. The stage's "30" and the application's "34" are counted.
class ProfilePopupWindow : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(layer.item());
        // The clock is set before creation completes, so that timers started from then on follow
        // the test's time.
        app.setTimerSource(clock);
        app.notifyCreationComplete(layer.item());
        ASSERT_TRUE(app.stage);
        EventTarget::addEventListener(app.stage.data(), CustomEvent::NEW_PROFILE, [this](CustomEvent &event) {
            newProfileEvents << (event.oData.isValid() && event.oData.value<QObject *>() ? "profile" : "empty");
        });
        EventTarget::addEventListener(&app, CustomEvent::FOCUS_CHANGE, [this](CustomEvent &) { ++iFocusChanges; });
    }
    void TearDown() override
    {
        app.closeAllOpenPopup();
        // deleteLater() takes effect through a posted event, and no event loop is running here, so
        // the deletions are carried out explicitly while the layer and the application still
        // exist.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    SetDefaultProfileNamePopupCB *prompt() const { return app.popupManager().top<SetDefaultProfileNamePopupCB>(); }

    // The layer, the services and the clock are declared before the application, so they are
    // destroyed after it.
    standin::PopupLayer layer;
    standin::QuietServices services;
    FakeClock clock;
    TavixCB app{services};
    QStringList newProfileEvents;
    int iFocusChanges = 0;
};

TEST_F(ProfilePopupWindow, AReopeningReplacesThePopupAndCloseEndsTheWaitForANewProfile)
{
    // A QPointer becomes null when its popup is deleted, so the later checks work whether the
    // popup has merely been closed or is already gone.
    QPointer<ProfilePopUpCB> first = qobject_cast<ProfilePopUpCB *>(app.displayProfilePopup());
    ASSERT_TRUE(first) << app.popupManager().lastError().toStdString();
    ASSERT_TRUE(first->form());
    EXPECT_FALSE(first->form()->bProfileList()) << "nobody logged in: the no-data label";

    QPointer<ProfilePopUpCB> second = qobject_cast<ProfilePopUpCB *>(app.displayProfilePopup());
    ASSERT_TRUE(second);
    EXPECT_FALSE(first && first->isOpen());
    EXPECT_TRUE(newProfileEvents.isEmpty()) << "the replaced popup raises no \"30\"";
    EXPECT_EQ(app.openPopupCount(), 1);

    // Opening popups may have moved the focus too, so the count starts again and covers just the
    // closing.
    iFocusChanges = 0;
    // Emits the button's own signal, so the connection made in QML is tested along with the
    // closing.
    QMetaObject::invokeMethod(second->form()->findChild<QObject *>(QStringLiteral("btnClose")), "clicked");
    EXPECT_EQ(newProfileEvents, QStringList{QStringLiteral("empty")});
    EXPECT_FALSE(second && second->isOpen());
    EXPECT_EQ(iFocusChanges, 1);

    // Closed without raising: the hand-over of a new profile has raised its own "30".
    QPointer<ProfilePopUpCB> third = qobject_cast<ProfilePopUpCB *>(app.displayProfilePopup());
    ASSERT_TRUE(third);
    newProfileEvents.clear();
    third->closePopUp(false);
    EXPECT_TRUE(newProfileEvents.isEmpty());
    EXPECT_FALSE(third && third->isOpen());
}

TEST_F(ProfilePopupWindow, TheNamePromptHandsOnlyAcceptedNamesAsTyped)
{
    // Unlike the form, the prompt takes "&" and "-" and does not change the case. An empty name, a
    // space, an underscore and a dot are refused with one common message.
    const struct
    {
        const char *typed;
        bool bAccepted;
    } cases[] = {
        {"gold&silver-1", true}, {"MAIN", true}, {"", false}, {"my list", false}, {"a_b", false}, {"A.B", false},
    };
    for (const auto &c : cases) {
        QStringList entered;
        app.displayProfileNameSelectorPopup([&](const QString &sName) { entered << sName; });
        QPointer<SetDefaultProfileNamePopupCB> open = prompt();
        ASSERT_TRUE(open) << app.popupManager().lastError().toStdString();
        EXPECT_TRUE(open->isCentred());
        open->setProfileNameText(QString::fromLatin1(c.typed));
        open->btnOk_clickHandler();
        if (c.bAccepted) {
            EXPECT_EQ(entered, QStringList{QString::fromLatin1(c.typed)}) << c.typed;
            EXPECT_FALSE(open && open->isOpen()) << c.typed;
        } else {
            EXPECT_TRUE(entered.isEmpty()) << c.typed;
            // After a refusal the prompt stays open beneath the alert, so the alert is confirmed
            // first and the prompt cancelled after it.
            ASSERT_TRUE(open && open->isOpen()) << c.typed;
            ASSERT_TRUE(app.lastAlert() && app.lastAlert()->isOpen());
            EXPECT_EQ(app.lastAlert()->message(), QStringLiteral("Profile name contains invalid characters."));
            app.lastAlert()->okClicked();
            open->btnCancel_clickHandler();
        }
        app.closeAllOpenPopup();
        // Clears the closed popups away before the next case, so that prompt() finds the new one.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    bool bCalled = false;
    app.displayProfileNameSelectorPopup([&](const QString &) { bCalled = true; });
    QPointer<SetDefaultProfileNamePopupCB> cancelled = prompt();
    ASSERT_TRUE(cancelled);
    // BANKS would be accepted by OK, so the missing call can only come from cancelling.
    cancelled->setProfileNameText(QStringLiteral("BANKS"));
    cancelled->btnCancel_clickHandler();
    EXPECT_FALSE(bCalled);
    EXPECT_FALSE(cancelled && cancelled->isOpen());
}

} // namespace
