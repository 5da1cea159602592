/*
 * Runs the profile panel, created from QML, against a user's list that each test fills by hand.
 * Profiles are added first and open() then builds the rows from them, so the order of these two
 * steps matters. Tests use the panel's form handlers, or dispatch at the panel the events a row
 * would raise, and answer a confirmed delete through pendingResult or pendingFailure. The panel's
 * rows and the user's list are read separately through rowNames() and listNames(), because each
 * operation has to keep the two in step.
 */
#include <QQmlEngine>
#include <QQuickItem>
#include <gtest/gtest.h>

#include <memory>

#include "bl/user/User.h"
#include "common/Constants.h"
#include "common/CustomEvent.h"
#include "common/EventTarget.h"
#include "support/QmlHarness.h"
#include "support/ScreenFixture.h"
#include "ui/components/ConfirmationAlertsCB.h"
#include "ui/profiles/ProfileListGCB.h"
#include "ui/components/AlertsCB.h"

namespace {

// The panel as its layout makes it (its handlers registered on completion), over a logged-on
// user whose profile list each test sets; the delete request is answered by the test.
class ProfilePanel : public standin::ScreenTest
{
protected:
    void SetUp() override
    {
        user = &loggedIn();
        user->getProfileList().clear();
        // The default id and the earlier profile count start blank, so values found in them later
        // come from the test or from the code it runs.
        user->setDefaultProfileId(QString());
        user->setPrevNosofProfile(0);
    }
    // Returns the shared pointer so that a test can name the same record in a later event. An
    // empty sId stands for a profile that has not been saved.
    std::shared_ptr<Profile> add(const QString &sName, const QString &sId, bool bSystem = false, bool bDefault = false)
    {
        auto profile = std::make_shared<Profile>();
        profile->setProfileName(sName);
        profile->setProfileId(sId);
        profile->setIsSystemDefinedProfile(bSystem);
        profile->setDefault(bDefault);
        user->getProfileList().append(profile);
        return profile;
    }
    ProfileListGCB &open()
    {
        panel = standin::createQml<ProfileListGCB>(engine, "import Tavix\nProfileListGCB { width: 320; height: 480 }");
        // An EXPECT, because the ASSERT macros return without a value and cannot be used in a
        // function that returns a reference.
        EXPECT_TRUE(panel);
        // Built at completion from the application's session; again from the test's.
        panel->setSessionLink(link);
        panel->buildRows();
        // Takes the place of the delete request: the name is noted, and the panel stays busy until
        // the test calls one of the two stored callbacks.
        panel->setRemoveRequest([this](const QString &, const QString &, const QString &, const Profile &oProfile,
                                       Profile::ResultCallback onResult, Profile::FailureCallback onFailure) {
            removed << oProfile.getProfileName();
            pendingResult = std::move(onResult);
            pendingFailure = std::move(onFailure);
        });
        return *panel;
    }
    QStringList rowNames() const
    {
        QStringList names;
        for (const auto &row : panel->profiles()->rows())
            names << row->getProfileName();
        return names;
    }
    QStringList listNames() const
    {
        QStringList names;
        for (const auto &record : user->getProfileList())
            names << std::dynamic_pointer_cast<Profile>(record)->getProfileName();
        return names;
    }
    // Goes the user's way: Add opens the form, the text is set, and OK runs the checks. A refused
    // name leaves the form open with its text.
    void typeAndOk(const QString &sName)
    {
        panel->btnAdd_clickHandler();
        panel->setProfileNameText(sName);
        panel->btnOk_clickHandler();
    }
    // Sends the panel what a row's delete button raises. This only brings up the question; the
    // request follows when the test presses Yes.
    void askDelete(const std::shared_ptr<Profile> &profile)
    {
        CustomEvent event(CustomEvent::PROFILE_DELETE);
        event.oData = QVariant::fromValue<QObject *>(profile.get());
        EventTarget::dispatchEvent(panel.get(), event);
    }
    // Returns the text of the last question even if it has been closed, so it tells what was asked
    // and not whether it is still open.
    QString confirmation() const
    {
        ConfirmationAlertsCB *confirm = app.lastConfirmation();
        return confirm ? confirm->message() : QStringLiteral("(none)");
    }

    User *user = nullptr;
    // Declared before panel so that the engine is destroyed after it; the QML object must not
    // outlive its engine.
    QQmlEngine engine;
    std::unique_ptr<ProfileListGCB> panel;
    QStringList removed;
    Profile::ResultCallback pendingResult;
    Profile::FailureCallback pendingFailure;
};

} // namespace

TEST_F(ProfilePanel, RowsLeaveOutSystemProfiles)
{
    // With a system profile alone the user's list is not empty, yet the panel must behave as if
    // there were no profile to show.
    add(QStringLiteral("NIFTY"), QStringLiteral("1"), true);
    open();
    EXPECT_FALSE(panel->bProfileList()) << "the no-profile label";
    EXPECT_EQ(panel->nWidth(), 320);

    // The old panel goes before the list is filled further, so the second part sees rows built
    // afresh.
    panel.reset();
    add(QStringLiteral("MAIN"), QStringLiteral("2"));
    add(QStringLiteral("BANKS"), QStringLiteral("3"));
    open();
    EXPECT_EQ(rowNames(), (QStringList{QStringLiteral("MAIN"), QStringLiteral("BANKS")}));
    EXPECT_TRUE(panel->bProfileList());
    // Row 0 matches record 1 because NIFTY, at index 0, has no row. Comparing the pointers shows
    // that the row uses the record itself and not a copy.
    EXPECT_EQ(panel->profiles()->at(0)->get(), user->getProfileList().at(1).get()) << "the user's own records";
}

// Where a name breaks several rules, the message shows which check ran first: the limit, then the
// empty name, the characters, the unsaved profile and last the duplicate.
TEST_F(ProfilePanel, NewNamesAreCheckedInOrder)
{
    // Nine own profiles and SYS make ten, so the system profile counts towards the limit, and even
    // an empty name gets the limit message. With a draft present, "p0" is refused for the draft
    // and not as a duplicate of P0.
    const struct
    {
        int iOwn;           // saved own profiles "P0".."Pn" besides one system profile "SYS"
        bool bUnsaved;      // an unsaved one is among them
        // Stored names are compared as they stand: typed "abc" becomes "ABC" and passes beside a
        // stored "abc", while "p0" becomes "P0" and meets its double.
        const char *stored; // one more stored name, or none
        // Outer spaces are cut and letters raised before the name is used, so " gold&silver-1 "
        // creates "GOLD&SILVER-1". A space inside the name or an exclamation mark is refused.
        const char *typed;
        const char *message; // the refusal, or "(none)"
        const char *created; // the new row's name, or none
    } cases[] = {
        {9, false, nullptr, "", "Max. no of profile allowed 10", nullptr},
        {9, false, nullptr, "fresh", "Max. no of profile allowed 10", nullptr},
        {1, false, nullptr, "   ", "Please enter profile name.", nullptr},
        {1, false, nullptr, " gold&silver-1 ", "(none)", "GOLD&SILVER-1"},
        {1, false, nullptr, "two words", "Profile name contains invalid characters.", nullptr},
        {1, false, nullptr, "abc!", "Profile name contains invalid characters.", nullptr},
        {1, true, nullptr, "fresh", "Kindly save previously created profile first.", nullptr},
        {1, true, nullptr, "p0", "Kindly save previously created profile first.", nullptr},
        {1, false, "abc", "abc", "(none)", "ABC"},
        {1, false, nullptr, "p0", "Profile already exists.", nullptr},
        {1, false, nullptr, "sys", "Profile already exists.", nullptr},
    };
    for (const auto &c : cases) {
        user->getProfileList().clear();
        panel.reset();
        // Dismisses alerts left by the previous case, since shownMessage() would otherwise report
        // an old refusal. The loop ends when there is no alert or the last one is already closed.
        while (AlertsCB *alert = app.lastAlert()) {
            if (!alert->isOpen())
                break;
            pressOk();
        }
        add(QStringLiteral("SYS"), QStringLiteral("100"), true);
        // The ids run from 1 to at most 9, clear of 50 and 100, which the extra stored profile and
        // the system profile use.
        for (int i = 0; i < c.iOwn; ++i)
            add(QStringLiteral("P%1").arg(i), QString::number(i + 1));
        if (c.bUnsaved)
            add(QStringLiteral("DRAFT"), QString());
        if (c.stored)
            add(QString::fromLatin1(c.stored), QStringLiteral("50"));
        open();
        const int iRowsBefore = panel->profiles()->count();
        typeAndOk(QString::fromLatin1(c.typed));
        EXPECT_EQ(shownMessage(), QString::fromLatin1(c.message)) << c.typed;
        if (c.created) {
            // The new name must come last in the rows and in the user's list alike; a profile put
            // in just one of them would fail here.
            EXPECT_EQ(rowNames().last(), QString::fromLatin1(c.created)) << c.typed;
            EXPECT_EQ(listNames().last(), QString::fromLatin1(c.created)) << c.typed;
            EXPECT_TRUE(user->getProfileList().records().last()->getProfileId().isEmpty()) << "not sent";
            EXPECT_FALSE(panel->bAddProfile());
        } else {
            EXPECT_EQ(panel->profiles()->count(), iRowsBefore) << c.typed;
            EXPECT_TRUE(panel->bAddProfile()) << "the form stays open with the text";
            EXPECT_EQ(panel->profileNameText(), QString::fromLatin1(c.typed));
        }
    }
}

// MAIN stands first and is the default, so a delete that took the first row or the default one,
// instead of the profile in the event, would show up.
TEST_F(ProfilePanel, ConfirmedDeleteRemovesTheEventsProfileEverywhere)
{
    add(QStringLiteral("MAIN"), QStringLiteral("2"), false, true);
    const auto banks = add(QStringLiteral("BANKS"), QStringLiteral("3"));
    add(QStringLiteral("SYS"), QStringLiteral("100"), true);
    open();
    QStringList announced;
    user->getProfileList().addEventListener(CustomEvent::MARKETWATCH_UPDATE, [&](CustomEvent &event) {
        const QVariantMap data = event.oData.toMap();
        announced << data.value(QStringLiteral("Action")).toString() + QLatin1Char(' ') +
                         data.value(QStringLiteral("ProfileId")).toString();
    });

    askDelete(banks);
    EXPECT_EQ(confirmation(), QStringLiteral("Do you want to delete profile BANKS ? "));
    app.lastConfirmation()->noClicked();
    releaseClosedPopups();
    // After No there must be no request; the event is then sent again to go through the Yes
    // branch.
    EXPECT_TRUE(removed.isEmpty());

    askDelete(banks);
    app.lastConfirmation()->yesClicked();
    releaseClosedPopups();
    EXPECT_EQ(removed, QStringList{QStringLiteral("BANKS")});
    EXPECT_TRUE(panel->isBusy());
    // An ASSERT, because the next line calls the callback and needs one to be there.
    ASSERT_TRUE(pendingResult);
    pendingResult(QStringLiteral("0"));
    EXPECT_FALSE(panel->isBusy());
    EXPECT_EQ(rowNames(), QStringList{QStringLiteral("MAIN")});
    // SYS has no row but stays in the user's list, which is why the two expected name lists
    // differ.
    EXPECT_EQ(listNames(), (QStringList{QStringLiteral("MAIN"), QStringLiteral("SYS")}));
    // SetUp blanked the default id and add() just flags the profile, so the id 2 has to be filled
    // in by the code under test.
    EXPECT_EQ(user->getDefaultProfileId(), QStringLiteral("2"));
    EXPECT_EQ(shownMessage(), QStringLiteral("Profile deleted successfully."));
    // Listeners get the id of the deleted profile, 3, although its record has left the list.
    EXPECT_EQ(announced, QStringList{QStringLiteral("DELETE 3")});
}

// Tries the same delete three times. The refusal and the I/O error must leave MAIN fully in place,
// or the third attempt would have nothing to remove.
TEST_F(ProfilePanel, LastRowGoneForgetsTheCountAndFailuresChangeNothing)
{
    const auto main = add(QStringLiteral("MAIN"), QStringLiteral("2"));
    user->setPrevNosofProfile(1);
    open();

    // The network is down: the communicator answers at once.
    askDelete(main);
    app.lastConfirmation()->yesClicked();
    releaseClosedPopups();
    // A negative code arrives through the result callback like any reply and shows a message; the
    // failure callback further down ends the busy state silently.
    pendingResult(QStringLiteral("-102"));
    EXPECT_EQ(shownMessage(), QStringLiteral("Failed to delete Profile."));
    EXPECT_EQ(rowNames(), QStringList{QStringLiteral("MAIN")});
    EXPECT_EQ(listNames(), QStringList{QStringLiteral("MAIN")});
    pressOk();

    // An I/O error only ends the busy state.
    askDelete(main);
    app.lastConfirmation()->yesClicked();
    releaseClosedPopups();
    pendingFailure();
    EXPECT_FALSE(panel->isBusy());
    EXPECT_EQ(shownMessage(), QStringLiteral("(none)"));

    askDelete(main);
    app.lastConfirmation()->yesClicked();
    releaseClosedPopups();
    pendingResult(QStringLiteral("0"));
    EXPECT_TRUE(rowNames().isEmpty());
    EXPECT_FALSE(panel->bProfileList());
    // The count was set to 1 above, so 0 shows that it was reset when the last row went.
    EXPECT_EQ(user->getPrevNosofProfile(), 0);
    EXPECT_EQ(user->getDefaultProfileId(), QString());
}

TEST_F(ProfilePanel, DroppedUnsavedProfileLeavesRowsAndListAndBusyIsAPlainFlag)
{
    add(QStringLiteral("MAIN"), QStringLiteral("2"));
    open();
    typeAndOk(QStringLiteral("draft"));
    ASSERT_EQ(rowNames().size(), 2);
    CustomEvent drop(CustomEvent::NEW_PROFILE_FAIL);
    // The typed name became the second row, index 1. Its record is put in the event just as a
    // profile row does it.
    drop.oData = QVariant::fromValue<QObject *>(panel->profiles()->at(1)->get());
    EventTarget::dispatchEvent(panel.get(), drop);
    EXPECT_EQ(rowNames(), QStringList{QStringLiteral("MAIN")});
    EXPECT_EQ(listNames(), QStringList{QStringLiteral("MAIN")});
    EXPECT_TRUE(removed.isEmpty()) << "nothing sent";
    // A draft left in the user's list would make this name fail with the request to save the
    // earlier profile first, so the missing message proves the removal.
    typeAndOk(QStringLiteral("next"));
    EXPECT_EQ(shownMessage(), QStringLiteral("(none)")) << "no unsaved profile blocks the next name";

    // Two starts and one stop: a counter would still stand at 1 here, while a flag is cleared by
    // the first stop.
    for (const QString &type :
         {CustomEvent::PROFILE_BUSY_START, CustomEvent::PROFILE_BUSY_START, CustomEvent::PROFILE_BUSY_STOP}) {
        CustomEvent busy(type);
        EventTarget::dispatchEvent(panel.get(), busy);
    }
    EXPECT_FALSE(panel->isBusy()) << "the first end clears it";
}

TEST_F(ProfilePanel, OnlyAProfileWithoutAServerIdIsDropped)
{
    const auto saved = add(QStringLiteral("MAIN"), QStringLiteral("2"));
    // An id of "-1" belongs to a profile that was sent once but got no id from the server. It must
    // count as unsaved, just like an empty id.
    const auto sentOnce = add(QStringLiteral("DRAFT"), QStringLiteral("-1"));
    open();
    ASSERT_EQ(rowNames(), (QStringList{QStringLiteral("MAIN"), QStringLiteral("DRAFT")}));
    // Both profiles get the same event and only the id decides. The local shared pointers keep the
    // records alive for the loop, even after the panel has dropped one.
    for (const auto &profile : {saved, sentOnce}) {
        CustomEvent drop(CustomEvent::NEW_PROFILE_FAIL);
        drop.oData = QVariant::fromValue<QObject *>(profile.get());
        EventTarget::dispatchEvent(panel.get(), drop);
    }
    EXPECT_EQ(rowNames(), QStringList{QStringLiteral("MAIN")}) << "a saved profile stays; one never saved goes";
    EXPECT_EQ(listNames(), QStringList{QStringLiteral("MAIN")});
    EXPECT_TRUE(removed.isEmpty()) << "nothing sent";
}
