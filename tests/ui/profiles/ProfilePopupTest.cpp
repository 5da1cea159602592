/*
 * Drives a real profile-management form and plays the server for it. The fixture fills the
 * logged-on user's list, then open() builds the form over that list and swaps its update and
 * remove requests for recorders that keep the reply callbacks. A test raises an event on the stage
 * or presses one of the form's buttons, calls a kept callback with a reply text, and compares the
 * rows, the user's list, the message and the announcements. Rows and user's list share the same
 * profile records, so the list has to be filled before open() for its profiles to appear.
 */
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtTest/QTest>
#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "bl/user/User.h"
#include "common/Constants.h"
#include "common/CustomEvent.h"
#include "common/EventTarget.h"
#include "support/LogWatch.h"
#include "support/QmlHarness.h"
#include "support/ScreenFixture.h"
#include "ui/components/QmlForms.h"
#include "ui/profiles/PrListRendererCB.h"
#include "ui/profiles/ProfileGCB.h"

namespace {

using C = Constants;

// The profile-management form as its layout makes it, shown in a window so that its list makes
// its rows, over a logged-on user whose profiles each test sets. The test answers the requests.
class ProfileForm : public standin::ScreenTest
{
protected:
    void SetUp() override
    {
        // The pointer refers to the session's own user, so whatever a test changes through it is
        // what the form sees.
        user = &loggedIn();
        user->getProfileList().clear();
        user->setDefaultProfileId(QString());
        // Three matches the size of the usual list. The delete tests expect this count to stay at
        // 3 while a row is left and to drop to 0 with the last one.
        user->setPrevNosofProfile(3);
        window.resize(360, 640);
        app.notifyCreationComplete(window.contentItem());
        // The stage is read after notifyCreationComplete(), and the assertion ends the test here
        // if it is still null, since the listeners below and raise() need it.
        stage = app.stage.data();
        ASSERT_TRUE(stage);
        engine.addImportPath(QStringLiteral("qrc:/"));
        EventTarget::addEventListener(stage, CustomEvent::NEW_PROFILE, [this](CustomEvent &event) {
            // An event without a profile is stored as a null pointer, so a test can tell a
            // handed-over profile from an empty event.
            newProfiles.push_back(qobject_cast<Profile *>(event.oData.value<QObject *>()));
            newProfileNames << (newProfiles.back() ? newProfiles.back()->getProfileName() : QStringLiteral("(none)"));
        });
    }
    void TearDown() override
    {
        // The form goes first, while the window, the engine and the user it works with still
        // exist.
        form.reset();
        releaseClosedPopups();
    }
    // Appends one record to the user's list and returns the same shared record. The order of calls
    // is the order in the list, which tests rely on when they use indexes. bDefault marks only the
    // profile; the user's default id is set separately.
    std::shared_ptr<Profile> add(const QString &sName, const QString &sId, bool bSystem = false, bool bDefault = false)
    {
        auto profile = std::make_shared<Profile>();
        profile->setProfileName(sName);
        profile->setProfileId(sId);
        profile->setIsSystemDefinedProfile(bSystem);
        profile->setDefault(bDefault);
        // An empty list is set so that getScripList() holds a value, which is different from
        // having no list at all.
        profile->setScripList(Profile::ScripList());
        user->getProfileList().append(profile);
        return profile;
    }
    // The usual list: a system profile first, then MAIN (the default) and BANKS.
    void usualProfiles()
    {
        add(QStringLiteral("NIFTY"), QStringLiteral("P0"), true);
        add(QStringLiteral("MAIN"), QStringLiteral("P1"), false, true);
        add(QStringLiteral("BANKS"), QStringLiteral("P2"));
        // The default is kept in two places, as a mark on the profile and as an id on the user.
        // Both have to name P1 here, because the tests check them separately after each reply.
        user->setDefaultProfileId(QStringLiteral("P1"));
    }
    // Creates the form, installs the recorders and waits for the rows. A test that opens a second
    // form resets the old one first; otherwise the new form would be made while the old one still
    // existed, as the assignment deletes the old one only afterwards.
    ProfileGCB &open()
    {
        form = standin::createQmlFile<ProfileGCB>(engine, QmlForms::locate(QStringLiteral("ProfileG")));
        // EXPECT is used because ASSERT returns without a value and so does not compile in a
        // function that returns a reference.
        EXPECT_TRUE(form);
        form->setParentItem(window.contentItem());
        form->setWidth(360);
        form->setHeight(600);
        // Filled at completion from the application's session; again from the test's.
        form->setSessionLink(link);
        form->fillProfiles();
        form->setCloseCallback([this](bool bRaise) { closes << bRaise; });
        // Nothing is answered here. The callbacks wait until the test calls pendingResult or
        // pendingFailure, so the state between request and reply can be checked. A further request
        // overwrites them, so one request is open at a time.
        form->setUpdateRequest([this](const QString &, const QString &, Profile &oProfile, const QString &,
                                      Profile::ResultCallback onResult, Profile::FailureCallback onFailure) {
            // The address serves only for comparing with the user's record. The mark and the id
            // are copied now, so the checks do not depend on how long the sent profile lives.
            sent.push_back(&oProfile);
            sentDefault << oProfile.isDefault();
            sentIds << oProfile.getProfileId();
            pendingResult = std::move(onResult);
            pendingFailure = std::move(onFailure);
        });
        form->setRemoveRequest([this](const QString &, const QString &, const QString &, const Profile &oProfile,
                                      Profile::ResultCallback onResult, Profile::FailureCallback onFailure) {
            removedIds << oProfile.getProfileId();
            pendingResult = std::move(onResult);
            pendingFailure = std::move(onFailure);
        });
        window.show();
        // Row items appear while events run, so this waits up to two seconds until there are as
        // many as the model has profiles. With an empty model the condition holds at once.
        EXPECT_TRUE(QTest::qWaitFor([&] { return rows().size() == form->profiles()->count(); }, 2000));
        return *form;
    }
    QList<PrListRendererCB *> rows() const { return standin::rowsOf<PrListRendererCB>(form.get()); }
    // Reads what the row items show, while defaults() reads the marks in the data. The two differ
    // while a new default is being sent.
    QList<bool> radios() const
    {
        QList<bool> marks;
        for (PrListRendererCB *row : rows())
            marks << row->rBtnDefaultProfile();
        return marks;
    }
    // Names from the form's model, without system profiles. listNames() gives the user's whole
    // list, system profiles included.
    QStringList rowNames() const
    {
        QStringList names;
        for (const auto &row : form->profiles()->rows())
            names << row->getProfileName();
        return names;
    }
    QStringList listNames() const
    {
        QStringList names;
        // The list does not hand its records out as Profile, so each one is cast back before its
        // name is read.
        for (const auto &record : user->getProfileList())
            names << std::dynamic_pointer_cast<Profile>(record)->getProfileName();
        return names;
    }
    // The names marked default in the user's list.
    QStringList defaults() const
    {
        QStringList names;
        for (const auto &record : user->getProfileList()) {
            const auto profile = std::dynamic_pointer_cast<Profile>(record);
            if (profile->isDefault())
                names << profile->getProfileName();
        }
        return names;
    }
    // Dispatches synchronously to the stage's listeners, so the form has reacted when this
    // returns. The payload is a plain QObject pointer; the caller's shared pointer keeps the
    // profile alive meanwhile.
    void raise(const QString &type, const std::shared_ptr<Profile> &profile)
    {
        CustomEvent event(type);
        event.oData = QVariant::fromValue<QObject *>(profile.get());
        EventTarget::dispatchEvent(stage, event);
    }
    // iRow counts rows, not list entries, and must be a valid row. With the usual list, row 0 is
    // MAIN and row 1 is BANKS, which are entries 1 and 2 of the user's list.
    std::shared_ptr<Profile> shown(int iRow) const { return *form->profiles()->at(iRow); }
    // The announcements "17" on the user's list, as "<id> <action>".
    void listenForUpdates()
    {
        // Tests call this once per case on the same list, so the former listener is taken off
        // first. Otherwise one announcement would be recorded several times.
        user->getProfileList().removeEventListener(updateListener);
        updateListener =
            user->getProfileList().addEventListener(CustomEvent::MARKETWATCH_UPDATE, [this](CustomEvent &event) {
                const QVariantMap data = event.oData.toMap();
                updates << data.value(QStringLiteral("ProfileId")).toString() + u' ' +
                               data.value(QStringLiteral("Action")).toString();
            });
    }

    User *user = nullptr;
    QObject *stage = nullptr;
    QQuickWindow window;
    QQmlEngine engine;
    // Declared after the window and the engine, so it is destroyed before them even if TearDown()
    // has not reset it.
    std::unique_ptr<ProfileGCB> form;
    // Not owned. An entry is null when the event carried no profile.
    std::vector<Profile *> newProfiles;
    QStringList newProfileNames;
    QList<bool> closes;
    std::vector<Profile *> sent;
    QList<bool> sentDefault;
    QStringList sentIds;
    QStringList removedIds;
    QStringList updates;
    EventListenerToken updateListener;
    Profile::ResultCallback pendingResult;
    Profile::FailureCallback pendingFailure;
};

// A system profile alone gives no rows, and then the form does not listen for row events on the
// stage. One or more own profiles bring both the rows and the listeners.
TEST_F(ProfileForm, ListsOwnProfilesAndListensOnlyWhenItHasSome)
{
    add(QStringLiteral("NIFTY"), QStringLiteral("P0"), true);
    open();
    EXPECT_EQ(form->profiles()->count(), 0);
    EXPECT_FALSE(form->bProfileList()) << "the no-data label";
    EXPECT_FALSE(EventTarget::hasEventListener(stage, CustomEvent::PROFILE_DELETE));
    EXPECT_FALSE(EventTarget::hasEventListener(stage, CustomEvent::SET_DEFAULT_PROFILE));

    form.reset();
    // NIFTY is still in the list from the first half, so the list now reads NIFTY, MAIN, BANKS and
    // row 0 is entry 1.
    add(QStringLiteral("MAIN"), QStringLiteral("P1"));
    add(QStringLiteral("BANKS"), QStringLiteral("P2"));
    open();
    EXPECT_EQ(rowNames(), (QStringList{QStringLiteral("MAIN"), QStringLiteral("BANKS")}));
    EXPECT_EQ(shown(0).get(), user->getProfileList().at(1).get()) << "the user's own records";
    EXPECT_TRUE(form->bProfileList());
    EXPECT_EQ(rows().size(), 2);
    EXPECT_TRUE(EventTarget::hasEventListener(stage, CustomEvent::PROFILE_DELETE));
    // Taking the listeners off by hand has to remove both, so that a later row event finds no one
    // on the stage.
    form->removeEventListeners();
    EXPECT_FALSE(EventTarget::hasEventListener(stage, CustomEvent::PROFILE_DELETE)) << "closed: rows go unanswered";
    EXPECT_FALSE(EventTarget::hasEventListener(stage, CustomEvent::SET_DEFAULT_PROFILE));
}

TEST_F(ProfileForm, NewNamesAreCheckedInOrderAndTheFirstFailureShows)
{
    // The cases fix the order of the checks. "my list" with 11 profiles reports the count, so the
    // count comes before the space check. "default" with an unsaved profile reports the system
    // name, so that check comes before the one for unsaved profiles, which "banks" reaches. "main"
    // clashes with MAIN, so case does not matter, while "main2" passes because the whole name is
    // compared.
    const struct
    {
        int iProfiles; // saved profiles "P1".."Pn" in the user's list (P1 is named MAIN)
        bool bUnsaved; // one more profile without an id
        const char *typed;
        const char *message; // "" accepted
    } cases[] = {
        {11, false, "BANKS", "Max. no of profiles allowed: 10"},
        {10, false, "BANKS", ""},
        {11, false, "my list", "Max. no of profiles allowed: 10"},
        {2, false, "my list", "Profile name contains space character."},
        {2, false, " banks", "Profile name contains space character."},
        {2, false, "banks ", "Profile name contains space character."},
        {2, false, "", "Please enter profile name."},
        {2, false, "a&b", "Profile name contains invalid characters."},
        {2, false, "gold-1", "Profile name contains invalid characters."},
        {2, false, "default", "Profile name cannot be same as system defined profile."},
        {2, true, "default", "Profile name cannot be same as system defined profile."},
        {2, true, "banks", "Kindly save previously created profile first."},
        {2, false, "main", "Profile already exists."},
        {2, false, "main2", ""},
    };
    for (const auto &c : cases) {
        user->getProfileList().clear();
        for (int i = 1; i <= c.iProfiles; ++i)
            add(i == 1 ? QStringLiteral("MAIN") : QStringLiteral("L%1").arg(i), QStringLiteral("P%1").arg(i));
        // An empty id is what makes this profile count as not yet saved.
        if (c.bUnsaved)
            add(QStringLiteral("NEW"), QString());
        // A new form for each case carries no message over from the one before and is filled from
        // the rebuilt list.
        form.reset();
        open();
        form->setProfileNameText(QString::fromLatin1(c.typed));
        form->btnAddNewProfile();
        const bool bAccepted = *c.message == '\0';
        EXPECT_EQ(form->message(), QString::fromLatin1(c.message)) << c.typed << " with " << c.iProfiles;
        // An accepted name closes the form exactly once; a refused one leaves it open with its
        // message.
        EXPECT_EQ(closes.size(), bAccepted ? 1 : 0) << c.typed;
        closes.clear();
    }
}

TEST_F(ProfileForm, AnAcceptedNameGoesToTheMarketWatchUnsavedAndClosesWithoutTheEmptyEvent)
{
    usualProfiles();
    open();
    const qsizetype iBefore = user->getProfileList().size();
    // The two passes use the names gold0 and gold1, with the default box off and then on. The
    // user's list does not change between them, as the fixture only records the event.
    for (bool bDefault : {false, true}) {
        newProfiles.clear();
        closes.clear();
        form->setProfileNameText(QStringLiteral("gold%1").arg(int(bDefault)));
        form->setChkBoxDefaultProfile(bDefault);
        form->btnAddNewProfile();
        ASSERT_EQ(newProfiles.size(), 1u);
        const Profile *made = newProfiles.front();
        ASSERT_TRUE(made);
        EXPECT_EQ(made->getProfileName(), QStringLiteral("GOLD%1").arg(int(bDefault))) << "upper case";
        EXPECT_TRUE(made->getProfileId().isEmpty());
        ASSERT_TRUE(made->getScripList().has_value()) << "an empty list, not none";
        EXPECT_TRUE(made->getScripList()->isEmpty());
        EXPECT_EQ(made->isDefault(), bDefault);
        // The close callback's argument tells whether closing should still raise an empty
        // NEW_PROFILE. It is false here because the event with the profile has already gone out.
        EXPECT_EQ(closes, QList<bool>{false}) << "no second, empty NEW_PROFILE";
    }
    EXPECT_EQ(user->getProfileList().size(), iBefore) << "the market-watch screen adds it";

    closes.clear();
    // Closing without a new profile passes true, so whoever waits for a profile can be told that
    // none is coming.
    form->btnClose_clickHandler();
    EXPECT_EQ(closes, QList<bool>{true});
}

// Follows one change of default in two stages: after the request has gone out, and after the
// reply. Until the reply arrives the user's data must stay as it was, so that a failure has
// nothing to undo there.
TEST_F(ProfileForm, SetDefaultSendsAMarkedCopyAndTheMergeLeavesOneDefault)
{
    usualProfiles();
    open();
    listenForUpdates();
    const std::shared_ptr<Profile> banks = shown(1);
    ASSERT_EQ(radios(), (QList<bool>{true, false}));

    raise(CustomEvent::SET_DEFAULT_PROFILE, banks);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_NE(sent.front(), banks.get()) << "a copy goes out";
    EXPECT_EQ(sentDefault, QList<bool>{true});
    EXPECT_EQ(sentIds, QStringList{QStringLiteral("P2")});
    EXPECT_FALSE(banks->isDefault()) << "the user's record waits for the merge";
    EXPECT_EQ(defaults(), QStringList{QStringLiteral("MAIN")});
    // The rows no longer show the old default although the data still marks MAIN; the reply
    // decides which button is set again.
    EXPECT_EQ(radios(), (QList<bool>{false, false})) << "every radio button cleared while it is sent";
    EXPECT_TRUE(form->isBusy());
    EXPECT_TRUE(form->list()->isEnabled()) << "the list does not wait for the reply";

    // The zero before "^^" reports success and the saved profile follows it. The zero alone is not
    // enough, as the "0^^" case of the next test shows.
    pendingResult(QStringLiteral("0^^61=2|83=P2|84=BANKS|36=0"));
    EXPECT_FALSE(form->isBusy());
    EXPECT_EQ(form->message(), QStringLiteral("Profile saved successfully."));
    EXPECT_EQ(defaults(), QStringList{QStringLiteral("BANKS")});
    EXPECT_EQ(user->getDefaultProfileId(), QStringLiteral("P2"));
    // The merge keeps BANKS in its place, so the order of the list does not change.
    EXPECT_EQ(listNames(), (QStringList{QStringLiteral("NIFTY"), QStringLiteral("MAIN"), QStringLiteral("BANKS")}));
    EXPECT_EQ(updates, QStringList{QStringLiteral("P2 UPDATE")});
    // Row 1 is entry 2 of the user's list, because NIFTY has no row. After the merge both must
    // still point to one record, or later changes would miss the row.
    EXPECT_EQ(shown(1).get(), user->getProfileList().at(2).get()) << "the row holds the merged record";
    // The row items may take up the new marks only when events run, hence the wait instead of a
    // direct comparison.
    EXPECT_TRUE(QTest::qWaitFor([&] { return radios() == QList<bool>{false, true}; }, 1000));
}

TEST_F(ProfileForm, SetDefaultRepliesThatSaveNothingChangeNothing)
{
    // The codes and the empty success give the same message. A transport failure leaves the
    // message empty, and -100 raises the session's expiry instead of a message.
    const struct
    {
        const char *reply; // nullptr: the transport failed
        const char *message;
        bool bExpired;
    } cases[] = {
        {"1", "Failed to save Profile.", false},
        {"-102", "Failed to save Profile.", false},
        {"-101", "Failed to save Profile.", false},
        {"404", "Failed to save Profile.", false},
        {"0^^", "Failed to save Profile.", false},
        {"-100", "", true},
        {nullptr, "", false},
    };
    for (const auto &c : cases) {
        user->getProfileList().clear();
        usualProfiles();
        updates.clear();
        form.reset();
        open();
        listenForUpdates();
        int iExpired = 0;
        // The form is the context object, so the connection ends with form.reset() in the next
        // case and cannot reach a counter that has gone out of scope there.
        QObject::connect(&app, &TavixCB::sessionExpiryRaised, form.get(), [&] { ++iExpired; });
        raise(CustomEvent::SET_DEFAULT_PROFILE, shown(1));
        ASSERT_TRUE(pendingResult);
        if (c.reply)
            pendingResult(QString::fromLatin1(c.reply));
        else
            pendingFailure();
        const char *name = c.reply ? c.reply : "(failure)";
        // After an expired session the form's own state is not checked, so the case ends here.
        if (c.bExpired) {
            EXPECT_EQ(iExpired, 1) << name;
            continue;
        }
        EXPECT_FALSE(form->isBusy()) << name;
        EXPECT_EQ(form->message(), QString::fromLatin1(c.message)) << name;
        EXPECT_EQ(defaults(), QStringList{QStringLiteral("MAIN")}) << name << ": still one default";
        EXPECT_EQ(user->getDefaultProfileId(), QStringLiteral("P1")) << name;
        EXPECT_TRUE(updates.isEmpty()) << name;
        // Sending cleared both buttons. Without a saved result they are set from the data again,
        // so MAIN shows as default.
        EXPECT_EQ(radios(), (QList<bool>{true, false})) << name << ": the radio buttons show the marks again";
    }
}

TEST_F(ProfileForm, DeleteRemovesTheProfileOnlyOnAZeroReply)
{
    // Deleting BANKS leaves the default id at P1. Deleting MAIN, the default itself, moves the id
    // to P0, the first profile left in the list, although that one is a system profile and has no
    // row.
    const struct
    {
        const char *target; // the name deleted
        const char *reply;  // nullptr: the transport failed
        const char *message;
        QStringList rowsAfter;
        QStringList listAfter;
        const char *defaultId; // the user's default profile id afterwards
        int iPrevNos;          // the count of profiles at login afterwards
    } cases[] = {
        {"BANKS", "0", "Profile deleted successfully.", {"MAIN"}, {"NIFTY", "MAIN"}, "P1", 3},
        {"MAIN", "0", "Profile deleted successfully.", {"BANKS"}, {"NIFTY", "BANKS"}, "P0", 3},
        {"BANKS", "2", "Failed to delete Profile.", {"MAIN", "BANKS"}, {"NIFTY", "MAIN", "BANKS"}, "P1", 3},
        {"BANKS", "-102", "Failed to delete Profile.", {"MAIN", "BANKS"}, {"NIFTY", "MAIN", "BANKS"}, "P1", 3},
        {"BANKS", nullptr, "", {"MAIN", "BANKS"}, {"NIFTY", "MAIN", "BANKS"}, "P1", 3},
    };
    for (const auto &c : cases) {
        user->getProfileList().clear();
        usualProfiles();
        updates.clear();
        removedIds.clear();
        form.reset();
        open();
        listenForUpdates();
        const QString sTarget = QString::fromLatin1(c.target);
        // MAIN is in row 0 and BANKS in row 1, since the usual list is rebuilt for each case.
        raise(CustomEvent::PROFILE_DELETE, shown(sTarget == QStringLiteral("MAIN") ? 0 : 1));
        EXPECT_TRUE(form->isBusy());
        ASSERT_EQ(removedIds.size(), 1);
        if (c.reply)
            pendingResult(QString::fromLatin1(c.reply));
        else
            pendingFailure();
        const char *name = c.reply ? c.reply : "(failure)";
        EXPECT_FALSE(form->isBusy()) << name;
        EXPECT_EQ(form->message(), QString::fromLatin1(c.message)) << name;
        EXPECT_EQ(rowNames(), c.rowsAfter) << name;
        EXPECT_EQ(listNames(), c.listAfter) << name;
        EXPECT_EQ(user->getDefaultProfileId(), QString::fromLatin1(c.defaultId)) << c.target << ' ' << name;
        EXPECT_EQ(user->getPrevNosofProfile(), c.iPrevNos) << name;
        // Each case starts with two rows, so a single expected row means that the delete went
        // through.
        const bool bDeleted = c.rowsAfter.size() == 1;
        // A successful delete is announced once with the id that was sent, such as "P2 DELETE" for
        // BANKS; a failed one is not announced.
        EXPECT_EQ(updates, bDeleted ? QStringList{removedIds.first() + QStringLiteral(" DELETE")} : QStringList()) << name;
        EXPECT_TRUE(defaults().size() <= 1) << name;
    }
}

TEST_F(ProfileForm, DeletingTheLastShownProfileEmptiesTheListAndTheLoginCount)
{
    // With the system profile the list still has one entry after the delete but the form has no
    // rows; without it both are empty. The login count falls to 0 in both cases, so it follows the
    // own profiles.
    for (const bool bSystem : {true, false}) {
        user->getProfileList().clear();
        // Set again for each pass, because the pass before has brought it down to 0.
        user->setPrevNosofProfile(2);
        if (bSystem)
            add(QStringLiteral("NIFTY"), QStringLiteral("P0"), true);
        add(QStringLiteral("MAIN"), QStringLiteral("P1"), false, true);
        user->setDefaultProfileId(QStringLiteral("P1"));
        form.reset();
        open();
        raise(CustomEvent::PROFILE_DELETE, shown(0));
        pendingResult(QStringLiteral("0"));
        EXPECT_EQ(form->profiles()->count(), 0);
        EXPECT_FALSE(form->bProfileList());
        EXPECT_EQ(user->getPrevNosofProfile(), 0);
        EXPECT_EQ(user->getDefaultProfileId(), bSystem ? QStringLiteral("P0") : QString())
            << "the first remaining profile, the system one, or none";
        // P0 becomes the default by its id alone; the profile itself gets no default mark.
        EXPECT_TRUE(defaults().isEmpty());
    }
}

TEST_F(ProfileForm, ARequestThatCannotBeBuiltReportsAndEndsTheBusyState)
{
    usualProfiles();
    open();
    // These replace the recorders that open() installed, so they have to be set after it. They
    // throw before any callback could be called, and the form must end the request by itself.
    form->setRemoveRequest([](const QString &, const QString &, const QString &, const Profile &, Profile::ResultCallback,
                              Profile::FailureCallback) { throw std::runtime_error("no link"); });
    form->setUpdateRequest([](const QString &, const QString &, Profile &, const QString &, Profile::ResultCallback,
                              Profile::FailureCallback) { throw std::runtime_error("no link"); });
    {
        // The exception's text is expected as a warning in the log. The block keeps this allowance
        // to the one dispatch.
        standin::AllowWarning traced(QStringLiteral("no link"));
        raise(CustomEvent::PROFILE_DELETE, shown(1));
    }
    EXPECT_FALSE(form->isBusy());
    EXPECT_EQ(form->message(), QStringLiteral("Failed to delete Profile."));
    EXPECT_EQ(rowNames(), (QStringList{QStringLiteral("MAIN"), QStringLiteral("BANKS")}));
    {
        standin::AllowWarning traced(QStringLiteral("no link"));
        raise(CustomEvent::SET_DEFAULT_PROFILE, shown(1));
    }
    EXPECT_FALSE(form->isBusy());
    EXPECT_EQ(form->message(), QStringLiteral("Failed to save Profile."));
    // The buttons are back on MAIN, as after a failed reply, even though no request went out.
    EXPECT_EQ(radios(), (QList<bool>{true, false}));
}

// The argument tells whether the tap was on the Add button. Such a tap must leave the message
// alone, or it would wipe the one that the same press has just produced.
TEST_F(ProfileForm, ATapClearsTheMessageUnlessItIsOnTheAddButton)
{
    usualProfiles();
    open();
    form->setProfileNameText(QStringLiteral("a b"));
    form->btnAddNewProfile();
    ASSERT_FALSE(form->message().isEmpty());
    form->lstProfile_clickHandler(true);
    EXPECT_FALSE(form->message().isEmpty());
    form->lstProfile_clickHandler(false);
    EXPECT_TRUE(form->message().isEmpty());
}

} // namespace
