/*
 * Opens the session popups through the application object in a real window and checks their forms,
 * their replacement and their closing. Popups are held by QPointer, which turns null once the
 * object is deleted. releaseClosedPopups() therefore has to run between closing a popup and
 * testing its pointer.
 */
#include <QPointer>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QtTest/QTest>
#include <gtest/gtest.h>

#include "support/QmlHarness.h"
#include "support/ScreenFixture.h"
#include "ui/components/FormPopupCB.h"
#include "ui/components/PopupManager.h"
#include "ui/account/AddendumsNoticeGCB.h"
#include "ui/account/AddendumsNoticePopupCB.h"
#include "ui/account/ChangePTNGCB.h"
#include "ui/account/ChangePWDGCB.h"
#include "common/CustomEvent.h"

namespace {

using C = Constants;

// The application object opens its session popups from their QML files, as in the program.
class SessionPopupsTest : public standin::ScreenTest
{
protected:
    SessionPopupsTest()
    {
        area = standin::createQml<QQuickItem>(engine, "import QtQuick\nItem { width: 360; height: 600 }", {},
                                              QUrl(QStringLiteral("qrc:/test/Area.qml")));
        // The popups open in the area's window.
        window.resize(360, 600);
        window.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
        // Puts the area into the window before the application is given the area, so the popups
        // find a window to open in.
        area->setParentItem(window.contentItem());
        app.notifyCreationComplete(area.get());
        app.iScreenHeight = 600;
    }
    ~SessionPopupsTest() override
    {
        // The popups go first, while the area, the window and the engine they use still exist.
        app.closeAllOpenPopup();
        releaseClosedPopups();
        area.reset();
    }

    // Members are destroyed in reverse order, so the engine, declared first, outlives the window
    // and the item it created.
    QQmlEngine engine;
    QQuickWindow window;
    std::unique_ptr<QQuickItem> area;
};

TEST_F(SessionPopupsTest, PasswordAndPTNPopupsHostTheirFormsAndCloseThroughThem)
{
    for (bool bPTN : {false, true}) {
        QPointer<PopupCB> popup = bPTN ? app.displayChangePTNPopup() : app.displayChangePWDPopup();
        ASSERT_TRUE(qobject_cast<FormPopupCB *>(popup.data())) << bPTN;
        EXPECT_TRUE(popup->isOpen());
        // The form is looked up by its object name, which the QML of both popups must keep as
        // "form".
        QObject *form = popup->findChild<QObject *>(QStringLiteral("form"));
        ASSERT_TRUE(bPTN ? qobject_cast<ChangePTNGCB *>(form) != nullptr : qobject_cast<ChangePWDGCB *>(form) != nullptr);
        // The click goes to the form and not to the popup, to show that the form's close request
        // reaches its host. Calling by name works for either form type but needs the handler to be
        // known to the meta-object system.
        QMetaObject::invokeMethod(form, "btnCancel_clickHandler");
        releaseClosedPopups();
        EXPECT_TRUE(popup.isNull()) << bPTN;
    }
}

TEST_F(SessionPopupsTest, OpeningAgainReplacesTheEarlierPopup)
{
    QPointer<PopupCB> first = app.displayChangePTNPopup();
    QPointer<PopupCB> second = app.displayChangePTNPopup();
    releaseClosedPopups();
    EXPECT_TRUE(first.isNull());
    ASSERT_FALSE(second.isNull());
    // One popup remains, so the second opening closed the first instead of stacking on it.
    EXPECT_EQ(app.openPopupCount(), 1);
}

TEST_F(SessionPopupsTest, NoticesPopupOpensOnlyWithAnnouncedNoticesAndClosesThroughItsPager)
{
    C::C_V_USER_NOTICE_COUNT = 0;
    app.ShowAddendumsNotice();
    EXPECT_EQ(app.openPopupCount(), 0);

    // The announced count and the list of notices are both filled before the popup is asked for;
    // with a count of 0 nothing opened.
    C::C_V_USER_NOTICE_COUNT = 1;
    app.alAddendumsNotice.append(AddendumsNoticeObject::fromRecord(u"N1~Title~Body~0~~0~"));
    app.ShowAddendumsNotice();
    QPointer<AddendumsNoticePopupCB> popup = app.popupManager().top<AddendumsNoticePopupCB>();
    ASSERT_FALSE(popup.isNull());
    EXPECT_EQ(popup->headingHeight(), 58);
    AddendumsNoticeGCB *pager = popup->pager();
    ASSERT_NE(pager, nullptr);
    EXPECT_EQ(pager->noticeTitle(), QStringLiteral("Notice Title: Title"));
    int iFocusChanges = 0;
    // Added after the popup is open, so only focus changes caused by closing are counted. The
    // check asks for at least one and does not fix the number.
    EventTarget::addEventListener(&app, CustomEvent::FOCUS_CHANGE, [&](EventBase &) { ++iFocusChanges; });
    QMetaObject::invokeMethod(pager, "btnYes_clickHandler");
    releaseClosedPopups();
    EXPECT_TRUE(popup.isNull());
    EXPECT_GE(iFocusChanges, 1);
}

} // namespace
