/*
 * Takes the profile popup through a whole session: login, opening, changing the default, deleting,
 * closing and reopening, with requests going to a scripted broker. Each step checks the request
 * received, the form's message, the user's list and the recorded announcements. The steps of the
 * single test build on each other, so the expected lists and request counts depend on everything
 * done before. Row pointers are looked up again after a change, because the list may have made new
 * rows.
 */
#include <QCoreApplication>
#include <QPointer>
#include <QQuickItem>
#include <QtTest/QTest>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "app/TavixCB.h"
#include "bl/trading/Profile.h"
#include "bl/user/User.h"
#include "common/Constants.h"
#include "common/CustomEvent.h"
#include "common/EventTarget.h"
#include "support/LoopbackSessionTest.h"
#include "support/QmlHarness.h"
#include "ui/components/ItemTree.h"
#include "ui/components/PopupManager.h"
#include "ui/profiles/PrListRendererCB.h"
#include "ui/profiles/ProfileGCB.h"
#include "ui/profiles/ProfilePopUpCB.h"

namespace {

using C = Constants;

// The profile-management popup of a streaming session against the scripted broker, opened by the
// application object on a window's popup layer: the login reply carries MAIN (the default),
// BANKS and the system profile NIFTY. The announcements "17" and "30" are recorded.
class ProfilePopupSession : public standin::LoopbackSessionTest<>
{
protected:
    // The profiles must be in the login reply before the broker runs, since the user's list is
    // filled from it at login. Here 61=2 marks MAIN as the default and -84=1 marks NIFTY as a
    // system profile.
    void beforeBrokerStart() override
    {
        usePlainMarketFrames();
        broker.loginReply.profiles = {QStringLiteral("61=2|83=P1|84=MAIN|36=1|1=1$7=22"),
                                      QStringLiteral("83=P2|84=BANKS|36=1|1=1$7=26"),
                                      QStringLiteral("83=P3|84=NIFTY|-84=1|36=1|1=1$7=22")};
    }
    QQuickItem *stageItem() override
    {
        layer.window.resize(360, 640);
        return layer.item();
    }
    void SetUp() override
    {
        LoopbackSessionTest::SetUp();
        // A fatal failure in the base SetUp returns from that function alone, so it has to be
        // checked here before the stage is used.
        if (HasFatalFailure())
            return;
        // Listens on the stage and notes whether the event brought a profile; closing the popup is
        // expected to send it empty.
        EventTarget::addEventListener(app.stage.data(), CustomEvent::NEW_PROFILE, [this](CustomEvent &event) {
            announced << (event.oData.value<QObject *>() ? QStringLiteral("30 profile") : QStringLiteral("30 empty"));
        });
        layer.window.show();
    }
    void TearDown() override
    {
        app.closeAllOpenPopup();
        // Deferred deletes wait for the event loop. Sending them now destroys the closed popups
        // while the session still exists, before the base class takes it down.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        LoopbackSessionTest::TearDown();
    }

    ::testing::AssertionResult login()
    {
        if (!logOn(C::C_V_MODE_STREAMING, Sockets::Both))
            return ::testing::AssertionFailure() << "login did not complete";
        QTest::qWait(20);
        // This listener belongs to the logged-on user's list, so it is added after the login;
        // announcements made during the login are not recorded.
        currentUser()->getProfileList().addEventListener(CustomEvent::MARKETWATCH_UPDATE, [this](CustomEvent &event) {
            const QVariantMap data = event.oData.toMap();
            announced << QStringLiteral("17 ") + data.value(QStringLiteral("ProfileId")).toString() + u' ' +
                             data.value(QStringLiteral("Action")).toString();
        });
        return ::testing::AssertionSuccess();
    }

    // The row showing the name, once the list has made it.
    PrListRendererCB *row(const QString &sName) const
    {
        // Rows appear some time after the list changes, so the search repeats for up to two
        // seconds. It returns null if no visible row shows the name by then, and the last match if
        // there are several.
        PrListRendererCB *found = nullptr;
        (void)QTest::qWaitFor(
            [&] {
                for (PrListRendererCB *candidate : itemsBelow<PrListRendererCB>(form)) {
                    if (candidate->isVisible() && candidate->profileName() == sName)
                        found = candidate;
                }
                return found != nullptr;
            },
            2000);
        return found;
    }
    // Returns names instead of a count, so a test sees at once both a missing default and a second
    // one.
    QStringList defaults() const
    {
        QStringList names;
        for (const auto &record : currentUser()->getProfileList()) {
            const auto profile = std::dynamic_pointer_cast<Profile>(record);
            if (profile->isDefault())
                names << profile->getProfileName();
        }
        return names;
    }
    QStringList listNames() const
    {
        QStringList names;
        for (const auto &record : currentUser()->getProfileList())
            names << std::dynamic_pointer_cast<Profile>(record)->getProfileName();
        return names;
    }
    // Waits first for the request and then for the form to stop being busy, which means that the
    // reply has been handled. The count covers the whole session: the second save waits for 2, not
    // 1.
    bool waitForRequests(const QString &sCode, qsizetype iCount)
    {
        return QTest::qWaitFor([&] { return broker.webRequests(sCode).size() >= iCount; }, 5000) &&
               QTest::qWaitFor([&] { return !form->isBusy(); }, 5000);
    }

    standin::PopupLayer layer;
    // A QPointer, because the popup owns the form and may delete it on closing; the pointer then
    // turns null instead of dangling.
    QPointer<ProfileGCB> form;
    QStringList announced;
};

TEST_F(ProfilePopupSession, RowsSetTheDefaultAndDeleteThroughTheBroker)
{
    ASSERT_TRUE(login());
    auto *popup = qobject_cast<ProfilePopUpCB *>(app.displayProfilePopup());
    ASSERT_TRUE(popup && popup->form()) << app.popupManager().lastError().toStdString();
    // Set before the first use of row() and waitForRequests(), which both read it.
    form = popup->form();
    ASSERT_EQ(form->profiles()->count(), 2) << "the system profile has no row";

    // BANKS becomes the default: a -15 marked default, then one default in the user's list.
    PrListRendererCB *banks = row(QStringLiteral("BANKS"));
    ASSERT_TRUE(banks);
    // Choosing the default takes two steps: the first shows the question inside the row, and the
    // OK sends the request.
    banks->defaultProfileChange();
    ASSERT_TRUE(banks->bConfirmDefault());
    banks->ConfirmDefaultOK();
    ASSERT_TRUE(waitForRequests(QStringLiteral("-15"), 1));
    const QString sSaved = broker.webRequests(QStringLiteral("-15")).first();
    // The saved record is BANKS as it came at login, with id P2 and its one instrument 7=26, now
    // carrying the default mark 61=2.
    EXPECT_TRUE(sSaved.contains(QStringLiteral("|83=P2|84=BANKS|61=2|36=1|1=1$7=26"))) << sSaved.toStdString();
    EXPECT_EQ(form->message(), QStringLiteral("Profile saved successfully."));
    EXPECT_EQ(defaults(), QStringList{QStringLiteral("BANKS")});
    EXPECT_EQ(currentUser()->getDefaultProfileId(), QStringLiteral("P2"));
    EXPECT_EQ(announced, QStringList{QStringLiteral("17 P2 UPDATE")});
    // The stored data is already right at this point, but the row's button may follow later, so it
    // is polled.
    EXPECT_TRUE(QTest::qWaitFor([&] { return row(QStringLiteral("BANKS"))->rBtnDefaultProfile(); }, 2000));
    EXPECT_FALSE(row(QStringLiteral("MAIN"))->rBtnDefaultProfile());

    // A refused save of MAIN changes nothing stored.
    announced.clear();
    // Queued before the click, so that the next -15 request is answered with 1, a refusal, instead
    // of the broker's usual reply.
    broker.queueWebReply(QStringLiteral("-15"), QStringLiteral("1"));
    PrListRendererCB *main = row(QStringLiteral("MAIN"));
    main->defaultProfileChange();
    main->ConfirmDefaultOK();
    ASSERT_TRUE(waitForRequests(QStringLiteral("-15"), 2));
    EXPECT_EQ(form->message(), QStringLiteral("Failed to save Profile."));
    EXPECT_EQ(defaults(), QStringList{QStringLiteral("BANKS")});
    EXPECT_TRUE(announced.isEmpty());
    // The click had picked MAIN, so after the refusal the buttons must again show the stored
    // default.
    EXPECT_TRUE(row(QStringLiteral("BANKS"))->rBtnDefaultProfile());
    EXPECT_FALSE(row(QStringLiteral("MAIN"))->rBtnDefaultProfile());

    // The default BANKS is deleted: -14 with its id, then no default is left.
    banks = row(QStringLiteral("BANKS"));
    banks->btnDelete_clickHandler();
    banks->ConfirmDeleteOK();
    ASSERT_TRUE(waitForRequests(QStringLiteral("-14"), 1));
    EXPECT_TRUE(broker.webRequests(QStringLiteral("-14")).first().contains(QStringLiteral("^^P2")));
    EXPECT_EQ(form->message(), QStringLiteral("Profile deleted successfully."));
    EXPECT_EQ(listNames(), (QStringList{QStringLiteral("MAIN"), QStringLiteral("NIFTY")}));
    EXPECT_TRUE(defaults().isEmpty());
    // The flag and the id part ways here: no remaining profile is flagged as default, yet the
    // user's default id moves on to P1, the id of MAIN.
    EXPECT_EQ(currentUser()->getDefaultProfileId(), QStringLiteral("P1"));
    EXPECT_EQ(announced, QStringList{QStringLiteral("17 P2 DELETE")});

    // A refused delete keeps MAIN.
    announced.clear();
    broker.queueWebReply(QStringLiteral("-14"), QStringLiteral("2"));
    main = row(QStringLiteral("MAIN"));
    main->btnDelete_clickHandler();
    main->ConfirmDeleteOK();
    ASSERT_TRUE(waitForRequests(QStringLiteral("-14"), 2));
    EXPECT_EQ(form->message(), QStringLiteral("Failed to delete Profile."));
    // The refused delete leaves MAIN as the one row; NIFTY is still in the user's list but has no
    // row to count.
    EXPECT_EQ(form->profiles()->count(), 1);
    EXPECT_TRUE(announced.isEmpty());

    // Close: the market-watch screen stops waiting; reopening shows the current list.
    form->btnClose_clickHandler();
    EXPECT_EQ(announced, QStringList{QStringLiteral("30 empty")});
    // The popup is opened anew and must build its rows from the user's list as it is now, so BANKS
    // may not come back.
    auto *again = qobject_cast<ProfilePopUpCB *>(app.displayProfilePopup());
    ASSERT_TRUE(again && again->form());
    ASSERT_EQ(again->form()->profiles()->count(), 1);
    EXPECT_EQ(again->form()->profiles()->at(0)->get()->getProfileName(), QStringLiteral("MAIN"));
}

} // namespace
