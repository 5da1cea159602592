/*
 * Runs the edit mode of the market-watch screen from tap to broker request and back. SetUp logs a
 * user in against the scripted broker, builds the screen and waits until its rows take quotes; the
 * tests then call the screen's handlers, send it the events its popups would send and answer its
 * questions. Three things are compared: the rows shown, the profile stored with the user, and the
 * save requests the broker recorded. They differ while edits or a save are under way and agree
 * again after a good reply. A special reply has to be queued before the step that sends its
 * request.
 */
#include <QCoreApplication>
#include <QQuickItem>
#include <QtTest/QTest>
#include <gtest/gtest.h>

#include <memory>

#include "app/TavixCB.h"
#include "ui/components/AlertsCB.h"
#include "bl/trading/MWRObject.h"
#include "bl/trading/Profile.h"
#include "bl/trading/Scrip.h"
#include "app/ApplicationSessionLink.h"
#include "bl/user/ProfileList.h"
#include "bl/user/User.h"
#include "common/Constants.h"
#include "common/CustomEvent.h"
#include "common/DataManager.h"
#include "common/EventTarget.h"
#include "support/BrokerScreenFixture.h"
#include "support/LoginScreenStandIn.h"
#include "ui/components/ConfirmationAlertsCB.h"
#include "ui/components/DropdownCB.h"
#include "ui/components/PopupCB.h"
#include "ui/components/PopupForms.h"
#include "ui/components/PopupManager.h"
#include "ui/components/ViewStack.h"
#include "ui/watchlist/MarketWatchCB.h"
#include "ui/watchlist/MarketWatchWebRequests.h"
#include "ui/watchlist/WatchListEditor.h"

namespace {

using C = Constants;

// The name prompt: the test types the name through the callback the screen handed over.
class NamePromptStandIn : public PopupCB, public ProfileNameForm
{
public:
    void setCallback(std::function<void(const QString &)> callback) override { onName = std::move(callback); }
    std::function<void(const QString &)> onName;
};

// Joins iCount instruments with consecutive tokens into the field text of a profile record:
// instruments(5000, 2) gives 1=1$7=5000|1=1$7=5001. There is no bar at either end, so the caller's
// text has to bring the one before it.
QString instruments(int iFirstToken, int iCount)
{
    QStringList fields;
    for (int i = 0; i < iCount; ++i)
        fields << QStringLiteral("1=1$7=%1").arg(iFirstToken + i);
    return fields.join(u'|');
}

// Watch-list editing on the market-watch screen of a streaming session against the scripted
// broker. The user's profiles: MAIN (default, two rows), FULL (at the maximum), NEARLY (one
// short of it), SINGLE (one row) and the system-defined DEFAULT.
class WatchListEditing : public standin::BrokerScreenTest
{
protected:
    void SetUp() override
    {
        BrokerScreenTest::SetUp();
        broker.loginReply.withoutSecondFactor();
        // In a record 83 is the profile's id, 84 its name, 36 the number of instruments and 7 an
        // instrument's token. The count agrees with the instruments that follow, as in 36=20 with
        // instruments(5000, 20). Only the last record has -84=1, the mark of the system-defined
        // profile; only MAIN has 61=2, which its save request carries back.
        broker.loginReply.profiles = {QStringLiteral("61=2|83=101|84=MAIN|36=2|1=1$7=22|1=1$7=26"),
                                      QStringLiteral("83=102|84=FULL|36=20|") + instruments(5000, 20),
                                      QStringLiteral("83=103|84=NEARLY|36=19|") + instruments(6000, 19),
                                      QStringLiteral("83=104|84=SINGLE|36=1|1=1$7=700"),
                                      QStringLiteral("83=105|84=DEFAULT|-84=1|36=2|1=1$7=22|1=1$7=800")};
        broker.iStreamPeriod = 40;
        // The screen opens its popups by these names. Bare popups do for the first two because the
        // tests speak for them through events; the name prompt needs its own type, as the name
        // comes back through a callback.
        app.registerPopupForm(QStringLiteral("SymbolLookupPopup"), [] { return new PopupCB; });
        app.registerPopupForm(QStringLiteral("ProfilePopUp"), [] { return new PopupCB; });
        app.registerPopupForm(QStringLiteral("SetDefaultProfileNamePopup"), [] { return new NamePromptStandIn; });
        app.stage = &stage;
        standin::LoginScreenStandIn listener;
        new User(QStringLiteral("U1"), QStringLiteral("secret"), QString(), QStringLiteral("G1"), QString(),
                 C::C_V_MODE_STREAMING, C::C_S_LOGIN_HALVO_MOBILE_STREAMING, true);
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                const User *user = currentUser();
                return user && user->isLogonSuccess() && user->isIntractivePortConnect() && user->isBroadcastPortConnect();
            },
            5000));
        screen = std::make_unique<MarketWatchCB>();
        // The list item and the replaced periodicities request are in place before
        // onCreationComplete sets the screen going; the empty callable keeps that request from
        // being sent.
        screen->setProperty("lstScrips", QVariant::fromValue<QQuickItem *>(&list));
        screen->webRequests().periodicities = [](auto, auto) {};
        screen->onCreationComplete();
        app.viewStack()->setActiveView(screen.get());
        closeAllPopups();
        ASSERT_EQ(rowTokens(), QStringList({"22", "26"}));
        ASSERT_TRUE(QTest::qWaitFor([&] { return quoted(); }, 5000));
    }
    void TearDown() override
    {
        // The view stack lets go of the screen before the screen is destroyed, and the app lets go
        // of the stage, a member of this fixture, before the base class tears the session down.
        app.viewStack()->setActiveView(nullptr);
        screen.reset();
        app.stage = nullptr;
        BrokerScreenTest::TearDown();
    }

    void closeAllPopups()
    {
        // No event loop runs between a test's steps, so popups left to deleteLater would stay;
        // sending the deferred deletions removes them at once. Do not use a popup pointer taken
        // before this call after it.
        app.closeAllOpenPopup();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    WatchListRows &rows() { return *screen->feed()->rows(); }
    // Tokens in the order shown, edits included. Compare with tokensOf, which reads a stored
    // profile: a difference between the two is an edit not yet saved.
    QStringList rowTokens()
    {
        QStringList tokens;
        for (const auto &row : rows().rows())
            tokens << QString::number(row->oScrip()->getTokenNo());
        return tokens;
    }
    static QStringList tokensOf(const Profile &profile)
    {
        QStringList tokens;
        for (const auto &scrip : profile.watchListScrips())
            tokens << QString::number(scrip->getTokenNo());
        return tokens;
    }
    std::shared_ptr<Profile> stored(const QString &sId)
    {
        return std::dynamic_pointer_cast<Profile>(currentUser()->getProfile(sId));
    }
    QStringList profileNames()
    {
        QStringList names;
        for (const auto &record : currentUser()->getProfileList())
            names << record->getProfileId() + u':' + std::dynamic_pointer_cast<Profile>(record)->getProfileName();
        return names;
    }
    // Takes 0.00 as the price of a row that has had no quote. The first row stands for the list;
    // the count is tested first because at(0) needs a row.
    bool quoted() { return rows().count() > 0 && (*rows().at(0))->sLTP() != QStringLiteral("0.00"); }
    DropdownCB &selector() { return *screen->feed()->profileSelector(); }
    void choose(const QString &sId)
    {
        selector().setSelectedItemByData(sId);
        screen->ddlProfile_changeHandler();
        closeAllPopups();
    }
    // The text of the message popup on top, then every popup closes.
    QString takeMessage()
    {
        // A closed alert counts as none, otherwise a message read earlier could pass for a new
        // one. The text is copied before closing, which may delete the alert.
        AlertsCB *alert = app.lastAlert();
        const QString sText = alert && alert->isOpen() ? alert->message() : QStringLiteral("(none)");
        closeAllPopups();
        return sText;
    }
    // Asks for the last alert at each poll, so one that comes during the wait is seen, and leaves
    // it open for the caller to close.
    bool waitForMessage(const QString &sText)
    {
        return QTest::qWaitFor(
            [&] {
                AlertsCB *alert = app.lastAlert();
                return alert && alert->isOpen() && alert->message() == sText;
            },
            5000);
    }
    // The lookup the screen opened answers with an instrument.
    void lookupAdds(int iToken)
    {
        ASSERT_TRUE(screen->symbolLookupPopup());
        auto scrip = Scrip::createScripFromDetails(1, iToken, QStringLiteral("S%1").arg(iToken), QStringLiteral("EQ"),
                                                   QString(), QString(), QString(), QStringLiteral("EQUITIES"));
        CustomEvent added(CustomEvent::SCRIP_ADD);
        // The activity is read back from the open popup, where the screen put it, so the same
        // helper serves edit-mode adds and direct adds. The event holds a bare pointer; the local
        // shared pointer keeps the instrument alive during the dispatch.
        added.oData = QVariantMap{{QStringLiteral("Activity"), screen->symbolLookupPopup()->property("iActivity")},
                                  {QStringLiteral("Scrip"), QVariant::fromValue<QObject *>(scrip.get())}};
        EventTarget::dispatchEvent(screen->symbolLookupPopup(), added);
    }
    void deleteRow(int i)
    {
        // The event carries the row object, not its index, so i counts the rows as shown at this
        // moment. Whether anything happens depends on the active tool: with the reorder tool the
        // event has no effect.
        CustomEvent doomed(CustomEvent::DELETE_SCRIP_MW);
        doomed.oData = QVariant::fromValue<QObject *>(rows().at(i)->get());
        EventTarget::dispatchEvent(screen.get(), doomed);
    }
    // For the saves that ask first. An empty new profile is refused with a message and the
    // system-defined one asks for a name, so neither gets to this question. The request goes out
    // at Yes, so a special reply has to be queued before this call.
    void confirmSave()
    {
        screen->UpdateChangesToProfile();
        ConfirmationAlertsCB *confirm = app.lastConfirmation();
        ASSERT_TRUE(confirm && confirm->isOpen());
        EXPECT_EQ(confirm->message(), QStringLiteral("Save Changes ?"));
        confirm->yesClicked();
    }
    // The broker keeps the requests under the same code, -15, that queueWebReply takes for their
    // answers. They come oldest first, so last() is the latest save.
    QStringList saves() { return broker.webRequests(QStringLiteral("-15")); }
    bool lookupOpen() { return screen->symbolLookupPopup() && screen->symbolLookupPopup()->isOpen(); }

    QObject stage;
    QQuickItem list;
    std::unique_ptr<MarketWatchCB> screen;
};

TEST_F(WatchListEditing, ANewProfileStartsEmptyAndItsSaveBringsItsServerId)
{
    // The popup closed without a profile: the wait ends, a later event changes nothing.
    screen->btnProfileManagement();
    CustomEvent closed(CustomEvent::NEW_PROFILE);
    EventTarget::dispatchEvent(&stage, closed);
    Profile created;
    created.setProfileName(QStringLiteral("TECH"));
    CustomEvent late(CustomEvent::NEW_PROFILE);
    late.oData = QVariant::fromValue<QObject *>(&created);
    EventTarget::dispatchEvent(&stage, late);
    EXPECT_FALSE(screen->isProfileEditMode());
    EXPECT_EQ(screen->feed()->selectedProfileId(), QStringLiteral("101"));

    // The first NEW_PROFILE event ended the wait, so the popup has to be opened again before the
    // same profile is accepted.
    screen->btnProfileManagement();
    CustomEvent made(CustomEvent::NEW_PROFILE);
    made.oData = QVariant::fromValue<QObject *>(&created);
    EventTarget::dispatchEvent(&stage, made);
    closeAllPopups();
    EXPECT_TRUE(screen->isProfileEditMode());
    EXPECT_TRUE(screen->isScripDeleteMode());
    EXPECT_EQ(selector().text(), QStringLiteral("TECH"));
    EXPECT_EQ(screen->feed()->selectedProfileId(), QString());
    EXPECT_EQ(rows().count(), 0) << "a new profile starts empty";

    screen->UpdateChangesToProfile();
    EXPECT_EQ(takeMessage(), QStringLiteral("Add at least one scrip to create a new Profile"));

    screen->btnAddScrip_clickHandler();
    ASSERT_TRUE(lookupOpen());
    EXPECT_EQ(screen->symbolLookupPopup()->property("iActivity").toInt(), C::ScripLookup_Activity_AddScripInMarketWatch);
    EXPECT_EQ(screen->symbolLookupPopup()->property("iMode").toInt(), C::ScripLookup_Mode_Multi_Select);
    lookupAdds(3045);
    lookupAdds(2885);
    lookupAdds(3045);
    EXPECT_EQ(takeMessage(), QStringLiteral("Scrip already exists in profile."));
    EXPECT_EQ(rowTokens(), QStringList({"3045", "2885"}));
    EXPECT_TRUE((*rows().at(1))->bDeleteScripVisible()) << "added rows follow the active tool";

    confirmSave();
    // Edit mode ends at Yes, before the reply. A first save reports "Scrip saved successfully.", a
    // save of an existing profile "Scrip added successfully.", so the text also tells which path
    // ran.
    EXPECT_FALSE(screen->isProfileEditMode());
    ASSERT_TRUE(waitForMessage(QStringLiteral("Scrip saved successfully.")));
    closeAllPopups();
    ASSERT_EQ(saves().size(), 1);
    EXPECT_TRUE(saves().first().contains(QStringLiteral("|83=-1|84=TECH|36=2|1=1$7=3045|1=1$7=2885")))
        << saves().first().toStdString();
    EXPECT_EQ(created.getProfileId(), QString()) << "the popup's record is not touched";
    EXPECT_EQ(screen->feed()->selectedProfileId(), QStringLiteral("S1"));
    EXPECT_EQ(selector().text(), QStringLiteral("TECH"));
    EXPECT_TRUE(profileNames().contains(QStringLiteral("S1:TECH"))) << profileNames().join(u',').toStdString();
    EXPECT_EQ(profileNames().filter(QStringLiteral("-1:")), QStringList());
    EXPECT_EQ(rowTokens(), QStringList({"3045", "2885"}));
    // The saved profile streams: its touchline starts and its rows take quotes.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return broker.subscribedEntries(broker.broadcast()).contains(QStringLiteral("1=1$7=2885")); }, 5000));
    ASSERT_TRUE(QTest::qWaitFor([&] { return quoted(); }, 5000));
}

TEST_F(WatchListEditing, EditsOfAnExistingProfileAloneAreSavedAndTheStoredListFollowsTheReply)
{
    // Edit mode takes no quotes: the rows keep their last values.
    screen->editProfile();
    const QString sFrozen = (*rows().at(0))->sLTP();
    QTest::qWait(200);
    EXPECT_EQ((*rows().at(0))->sLTP(), sFrozen);
    EXPECT_TRUE((*rows().at(0))->bDeleteScripVisible());

    // A reorder alone; the stored profile keeps its order until the reply.
    screen->ReorderScripToggle();
    EXPECT_TRUE(screen->isScripReOrderMode());
    EXPECT_TRUE((*rows().at(0))->bReorderScripsVisible());
    EXPECT_FALSE((*rows().at(0))->bDeleteScripVisible());
    deleteRow(0); // no delete listening with the reorder tool
    EXPECT_EQ(rowTokens(), QStringList({"22", "26"}));
    screen->moveScrip(1, 0);
    EXPECT_EQ(rowTokens(), QStringList({"26", "22"}));
    // The 200 ms delay leaves time to see the stored profile unchanged while the save is on its
    // way. The reply says 36=0 and lists no instruments, so the order stored afterwards can come
    // only from the list that was sent.
    broker.queueWebReply(QStringLiteral("-15"),
                         standin::ScriptedReply::enciphered(QStringLiteral("0^^83=101|84=MAIN|36=0")).delayed(200));
    confirmSave();
    EXPECT_EQ(tokensOf(*stored(QStringLiteral("101"))), QStringList({"22", "26"}));
    ASSERT_TRUE(waitForMessage(QStringLiteral("Scrip added successfully.")));
    closeAllPopups();
    EXPECT_TRUE(saves().last().contains(QStringLiteral("|83=101|84=MAIN|61=2|36=2|1=1$7=26|1=1$7=22")))
        << saves().last().toStdString();
    EXPECT_EQ(tokensOf(*stored(QStringLiteral("101"))), QStringList({"26", "22"}));
    EXPECT_EQ(rowTokens(), QStringList({"26", "22"}));
    ASSERT_TRUE(QTest::qWaitFor([&] { return quoted(); }, 5000)) << "the reload streams again";

    // A deletion alone.
    screen->editProfile();
    // Edit mode starts with the delete tool again, although the reorder tool was used last. Row 1
    // is token 22 after the reorder, so 26 is left.
    deleteRow(1);
    confirmSave();
    ASSERT_TRUE(waitForMessage(QStringLiteral("Scrip added successfully.")));
    closeAllPopups();
    EXPECT_EQ(tokensOf(*stored(QStringLiteral("101"))), QStringList({"26"}));
    EXPECT_EQ(rowTokens(), QStringList({"26"}));

    // The last row stays.
    screen->editProfile();
    deleteRow(0);
    // A saved profile may not be emptied row by row, while a new one may start empty and is
    // stopped at its save instead.
    EXPECT_EQ(takeMessage(), QStringLiteral("Profile must contain atleast one Scrip."));
    EXPECT_EQ(rowTokens(), QStringList({"26"}));
}

TEST_F(WatchListEditing, EditsOutlastABackgroundAndResume)
{
    screen->editProfile();
    deleteRow(0);
    screen->btnAddScrip_clickHandler();
    lookupAdds(3045);
    app.viewStack()->moveToBackground();
    app.viewStack()->returnToForeground();
    closeAllPopups();
    EXPECT_TRUE(screen->isProfileEditMode());
    EXPECT_EQ(rowTokens(), QStringList({"26", "3045"}));
    EXPECT_TRUE((*rows().at(0))->bDeleteScripVisible());
    const QString sFrozen = (*rows().at(0))->sLTP();
    QTest::qWait(200);
    EXPECT_EQ((*rows().at(0))->sLTP(), sFrozen) << "edit rows take no quotes after the resume either";
    confirmSave();
    ASSERT_TRUE(waitForMessage(QStringLiteral("Scrip added successfully.")));
    EXPECT_EQ(tokensOf(*stored(QStringLiteral("101"))), QStringList({"26", "3045"}));
}

TEST_F(WatchListEditing, ARefusedOrFailedSaveKeepsTheStoredProfileAndReturnsToTheEdits)
{
    // A save succeeds with 0 and a profile record, as in the reply 0^^83=101|84=MAIN|36=0. The
    // cases depart from that: other codes, a 0 without its record, an HTTP error status and a
    // dropped request. They share one message and one way back to the edits.
    const struct
    {
        const char *name;
        standin::ScriptedReply reply;
    } cases[] = {
        {"refused", standin::ScriptedReply::enciphered(QStringLiteral("1"))},
        {"transport code", standin::ScriptedReply::enciphered(QStringLiteral("-102"))},
        {"no record", standin::ScriptedReply::enciphered(QStringLiteral("0"))},
        {"status", standin::ScriptedReply::withStatus(500)},
        {"dropped", standin::ScriptedReply::dropped()},
    };
    // Each round ends with the edits cancelled and the stored list 22, 26 shown, which is where
    // the next one has to start.
    for (const auto &failure : cases) {
        SCOPED_TRACE(failure.name);
        screen->editProfile();
        deleteRow(0);
        ASSERT_EQ(rowTokens(), QStringList({"26"}));
        broker.queueWebReply(QStringLiteral("-15"), failure.reply);
        confirmSave();
        ASSERT_TRUE(waitForMessage(QStringLiteral("Failed to save Profile.")))
            << (app.lastAlert() ? app.lastAlert()->message().toStdString() : "none") << " popups " << app.openPopupCount();
        closeAllPopups();
        EXPECT_EQ(tokensOf(*stored(QStringLiteral("101"))), QStringList({"22", "26"}));
        EXPECT_TRUE(screen->isProfileEditMode());
        EXPECT_TRUE((*rows().at(0))->bDeleteScripVisible());
        EXPECT_EQ(rowTokens(), QStringList({"26"})) << "the edits are back";

        // Cancel discards them: the stored list again, streaming.
        screen->canceSaveProfileChanges();
        ConfirmationAlertsCB *confirm = app.lastConfirmation();
        ASSERT_TRUE(confirm && confirm->isOpen());
        EXPECT_EQ(confirm->message(), QStringLiteral("Cancel without saving ?"));
        confirm->yesClicked();
        closeAllPopups();
        EXPECT_FALSE(screen->isProfileEditMode());
        EXPECT_EQ(rowTokens(), QStringList({"22", "26"}));
        ASSERT_TRUE(QTest::qWaitFor([&] { return quoted(); }, 5000));
    }
}

TEST_F(WatchListEditing, TheMaximumCountsTheStoredListAndTheShownRows)
{
    // A stored list at the maximum refuses add, also after deletions.
    choose(QStringLiteral("102"));
    ASSERT_EQ(rows().count(), 20);
    screen->editProfile();
    // This leaves 19 rows, but the stored list still has 20, and that count refuses the add before
    // the lookup opens.
    deleteRow(0);
    screen->btnAddScrip_clickHandler();
    EXPECT_EQ(takeMessage(), QStringLiteral("Max. no of scrips per profile reached : 20"));
    EXPECT_FALSE(lookupOpen());
    // Its header lookup: a full list closes the lookup.
    choose(QStringLiteral("102"));
    // From the header the lookup opens even for a full list; the limit is met at the add, which
    // closes it.
    screen->btnMarketLookup_clickHandler();
    ASSERT_TRUE(lookupOpen());
    lookupAdds(9001);
    EXPECT_FALSE(lookupOpen());
    EXPECT_EQ(takeMessage(), QStringLiteral("Max. no of scrips per profile reached : 20"));

    // One short: the first add fills the rows, the next closes the lookup.
    choose(QStringLiteral("103"));
    screen->editProfile();
    screen->btnAddScrip_clickHandler();
    ASSERT_TRUE(lookupOpen());
    // With 19 stored the button lets the lookup open. The first add makes 20 rows and is taken;
    // the second meets the count of shown rows, although the stored list still has 19.
    lookupAdds(9001);
    EXPECT_EQ(rows().count(), 20);
    EXPECT_TRUE(lookupOpen());
    lookupAdds(9002);
    EXPECT_FALSE(lookupOpen());
    EXPECT_EQ(takeMessage(), QStringLiteral("Max. no of scrips per profile reached : 20"));
    EXPECT_EQ(rows().count(), 20);

    // Switching profile in edit mode leaves the edits behind.
    choose(QStringLiteral("104"));
    EXPECT_FALSE(screen->isProfileEditMode());
    EXPECT_EQ(rowTokens(), QStringList({"700"}));
}

TEST_F(WatchListEditing, TheSystemDefinedProfileIsSavedOnlyUnderANewName)
{
    choose(QStringLiteral("105"));
    screen->btnMarketLookup_clickHandler();
    EXPECT_EQ(takeMessage(), QStringLiteral("Default profile selected, kindly save before adding scrips."));
    screen->editProfile();
    ASSERT_TRUE(screen->isProfileEditMode());
    const struct
    {
        void (MarketWatchCB::*tool)();
        const char *message;
    } refusals[] = {
        {&MarketWatchCB::btnAddScrip_clickHandler, "Default profile selected, kindly save before adding scrips."},
        {&MarketWatchCB::DeleteScripToggle, "Default profile selected, kindly save before deleting scrips."},
        {&MarketWatchCB::ReorderScripToggle, "Default profile selected, kindly save before reordering scrips."},
    };
    for (const auto &refusal : refusals) {
        (screen.get()->*refusal.tool)();
        EXPECT_EQ(takeMessage(), QString::fromLatin1(refusal.message));
    }
    // The event takes another path than the delete tool's button but meets the same refusal, so
    // the rows stay.
    deleteRow(0);
    EXPECT_EQ(takeMessage(), QStringLiteral("Default profile selected, kindly save before deleting scrips."));
    EXPECT_FALSE(lookupOpen());
    EXPECT_EQ(rowTokens(), QStringList({"22", "800"}));

    screen->UpdateChangesToProfile();
    // value(0) gives null when no popup is open, and the cast gives null for another kind of
    // popup; the ASSERT below covers both before onName is called.
    auto *prompt = dynamic_cast<NamePromptStandIn *>(app.popupManager().openPopups().value(0));
    ASSERT_TRUE(prompt && prompt->onName);
    // Names are compared without regard to case: default meets DEFAULT, and Main further down
    // meets MAIN. A refusal keeps edit mode, and since takeMessage closed the popups the prompt is
    // asked for anew.
    prompt->onName(QStringLiteral("default"));
    EXPECT_EQ(takeMessage(), QStringLiteral("Profile name cannot be same as system defined profile."));
    EXPECT_TRUE(screen->isProfileEditMode());
    screen->UpdateChangesToProfile();
    prompt = dynamic_cast<NamePromptStandIn *>(app.popupManager().openPopups().value(0));
    ASSERT_TRUE(prompt && prompt->onName);
    prompt->onName(QStringLiteral("Main"));
    EXPECT_EQ(takeMessage(), QStringLiteral("Profile already exists."));
    EXPECT_TRUE(saves().isEmpty());

    screen->UpdateChangesToProfile();
    prompt = dynamic_cast<NamePromptStandIn *>(app.popupManager().openPopups().value(0));
    ASSERT_TRUE(prompt && prompt->onName);
    // An accepted name is turned to upper case, mine to MINE, and saved straight away with no
    // further question: edit mode is off as soon as the callback returns.
    prompt->onName(QStringLiteral("mine"));
    EXPECT_FALSE(screen->isProfileEditMode());
    ASSERT_TRUE(waitForMessage(QStringLiteral("Scrip saved successfully.")));
    closeAllPopups();
    ASSERT_EQ(saves().size(), 1);
    EXPECT_TRUE(saves().first().contains(QStringLiteral("|83=-1|84=MINE|36=2|1=1$7=22|1=1$7=800")))
        << saves().first().toStdString();
    EXPECT_EQ(screen->feed()->selectedProfileId(), QStringLiteral("S1"));
    EXPECT_TRUE(profileNames().contains(QStringLiteral("S1:MINE")));
    const auto system = stored(QStringLiteral("105"));
    EXPECT_TRUE(system->getIsSystemDefinedProfile());
    EXPECT_EQ(system->getProfileName(), QStringLiteral("DEFAULT"));
    EXPECT_EQ(tokensOf(*system), QStringList({"22", "800"}));
}

TEST_F(WatchListEditing, DirectAddsFromTheHeaderLookupBuildOnTheAddsOnTheirWay)
{
    // Outside edit mode an add from the lookup is a save of its own. While its reply is out, the
    // next add takes the list last sent as its base, not the stored one.
    screen->btnMarketLookup_clickHandler();
    ASSERT_TRUE(lookupOpen());
    EXPECT_EQ(screen->symbolLookupPopup()->property("iActivity").toInt(), C::ScripLookup_Activity_UpdateProfile);
    EXPECT_EQ(screen->symbolLookupPopup()->property("iMode").toInt(), C::ScripLookup_Mode_Single_Select);
    EXPECT_EQ(screen->symbolLookupPopup()->property("iProfileId").toInt(), 101);
    EXPECT_TRUE(screen->symbolLookupPopup()->property("bOrderEntryVisible").toBool());

    // Token 22 is in MAIN already. takeMessage closes the lookup along with the message, which is
    // why it is opened again.
    lookupAdds(22);
    EXPECT_EQ(takeMessage(), QStringLiteral("Scrip already exists in profile."));
    screen->btnMarketLookup_clickHandler();

    // Two adds before the first reply: the second carries both; the first again is refused.
    broker.queueWebReply(QStringLiteral("-15"),
                         standin::ScriptedReply::enciphered(QStringLiteral("0^^83=101|84=MAIN|36=0")).delayed(300));
    lookupAdds(3045);
    lookupAdds(3045);
    EXPECT_EQ(app.lastAlert() ? app.lastAlert()->message() : QString(), QStringLiteral("Scrip already exists in profile."));
    // Dismisses the message alone; takeMessage would close the lookup that the next add needs.
    app.lastAlert()->okClicked();
    // The base is 22, 26, 3045 from the add still waiting, so this request has four instruments.
    // Its reply overtakes the first one, held for 300 ms, and the late reply for three instruments
    // must not shorten the list again.
    lookupAdds(2885);
    EXPECT_EQ(tokensOf(*stored(QStringLiteral("101"))), QStringList({"22", "26"})) << "nothing stored before a reply";
    ASSERT_TRUE(QTest::qWaitFor([&] { return saves().size() == 2; }, 5000));
    EXPECT_TRUE(saves().at(0).contains(QStringLiteral("|36=3|1=1$7=22|1=1$7=26|1=1$7=3045"))) << saves().at(0).toStdString();
    EXPECT_TRUE(saves().at(1).contains(QStringLiteral("|36=4|1=1$7=22|1=1$7=26|1=1$7=3045|1=1$7=2885")))
        << saves().at(1).toStdString();
    QTest::qWait(500); // both replies, the delayed first one last
    EXPECT_EQ(rows().count(), 4);
    EXPECT_EQ(takeMessage(), QStringLiteral("Scrip added successfully."));
    EXPECT_EQ(tokensOf(*stored(QStringLiteral("101"))), QStringList({"22", "26", "3045", "2885"}));
    ASSERT_TRUE(QTest::qWaitFor([&] { return quoted(); }, 5000));

    // A refused add: nothing stored, and the rows keep streaming.
    screen->btnMarketLookup_clickHandler();
    broker.queueWebReply(QStringLiteral("-15"), QStringLiteral("1"));
    lookupAdds(1594);
    ASSERT_TRUE(waitForMessage(QStringLiteral("Failed to save Profile.")));
    closeAllPopups();
    EXPECT_EQ(tokensOf(*stored(QStringLiteral("101"))), QStringList({"22", "26", "3045", "2885"}));
    const QString sNow = (*rows().at(0))->sLTP();
    ASSERT_TRUE(QTest::qWaitFor([&] { return (*rows().at(0))->sLTP() != sNow; }, 5000));

    // Refused first, the next add builds on the stored list again.
    screen->btnMarketLookup_clickHandler();
    // The refused 1594 is not held as a duplicate: it goes out again on top of the four stored
    // tokens, hence 36=5.
    lookupAdds(1594);
    ASSERT_TRUE(waitForMessage(QStringLiteral("Scrip added successfully.")));
    EXPECT_TRUE(saves().last().contains(QStringLiteral("|36=5|"))) << saves().last().toStdString();
}

TEST_F(WatchListEditing, AProfileUpdateWhileEditingKeepsTheEditsAndTakesInWhatItAdded)
{
    // A direct add from the header lookup whose saved reply comes once edit mode has begun.
    screen->btnMarketLookup_clickHandler();
    broker.queueWebReply(QStringLiteral("-15"),
                         standin::ScriptedReply::enciphered(QStringLiteral("0^^83=101|84=MAIN|36=0")).delayed(300));
    lookupAdds(3045);
    screen->editProfile();
    // Editing starts from 22, 26, as the add is still on its way. After the deletion 26 is left,
    // and the reply then brings 3045 in without bringing 22 back.
    deleteRow(0);
    screen->ReorderScripToggle();
    ASSERT_EQ(rowTokens(), QStringList({"26"}));
    ASSERT_TRUE(waitForMessage(QStringLiteral("Scrip added successfully.")));
    closeAllPopups();
    EXPECT_TRUE(screen->isProfileEditMode());
    EXPECT_EQ(rowTokens(), QStringList({"26", "3045"})) << "the deletion stays, the add joins";
    EXPECT_TRUE((*rows().at(1))->bReorderScripsVisible()) << "the joined row follows the active tool";
    EXPECT_FALSE((*rows().at(1))->bDeleteScripVisible());

    // An update that changed nothing of the shown profile (a set-default reply) leaves them too.
    CustomEvent update(CustomEvent::MARKETWATCH_UPDATE);
    update.oData = QVariantMap{{QStringLiteral("ProfileId"), QStringLiteral("101")},
                               {QStringLiteral("Action"), MarketWatchFeed::ACTION_UPDATE}};
    currentUser()->getProfileList().dispatchEvent(update);
    EXPECT_TRUE(screen->isProfileEditMode());
    EXPECT_EQ(rowTokens(), QStringList({"26", "3045"}));

    confirmSave();
    ASSERT_TRUE(waitForMessage(QStringLiteral("Scrip added successfully.")));
    closeAllPopups();
    EXPECT_TRUE(saves().last().contains(QStringLiteral("|36=2|1=1$7=26|1=1$7=3045"))) << saves().last().toStdString();
    EXPECT_EQ(tokensOf(*stored(QStringLiteral("101"))), QStringList({"26", "3045"}));
    EXPECT_EQ(rowTokens(), QStringList({"26", "3045"}));
}

TEST_F(WatchListEditing, AnExpiredSessionEndsAtTheSaveReply)
{
    screen->btnMarketLookup_clickHandler();
    // Unlike the refusals 1 and -102, which leave the user logged on, -100 at a save ends the
    // session, seen here by the current user becoming null.
    broker.queueWebReply(QStringLiteral("-15"), QStringLiteral("-100"));
    lookupAdds(3045);
    ASSERT_TRUE(QTest::qWaitFor([&] { return currentUser() == nullptr; }, 5000));
}

TEST_F(WatchListEditing, CancelOfANewProfileGoesBackToTheFirstProfile)
{
    screen->btnProfileManagement();
    Profile created;
    created.setProfileName(QStringLiteral("TECH"));
    CustomEvent made(CustomEvent::NEW_PROFILE);
    made.oData = QVariant::fromValue<QObject *>(&created);
    EventTarget::dispatchEvent(&stage, made);
    closeAllPopups();
    screen->btnAddScrip_clickHandler();
    lookupAdds(3045);
    screen->canceSaveProfileChanges();
    // No has to leave both the mode and the unsaved profile; Yes then drops the profile, so the
    // selection falls back to 101, the first in the list, with its stored rows.
    app.lastConfirmation()->noClicked();
    EXPECT_TRUE(screen->isProfileEditMode()) << "No changes nothing";
    screen->canceSaveProfileChanges();
    app.lastConfirmation()->yesClicked();
    closeAllPopups();
    EXPECT_FALSE(screen->isProfileEditMode());
    EXPECT_EQ(screen->editor().unsavedProfile(), nullptr);
    EXPECT_EQ(screen->feed()->selectedProfileId(), QStringLiteral("101"));
    EXPECT_EQ(selector().dataProvider()->count(), 5) << "the unsaved item is gone";
    EXPECT_EQ(rowTokens(), QStringList({"22", "26"}));
}

} // namespace
