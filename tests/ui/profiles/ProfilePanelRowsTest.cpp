/*
 * Drives profile rows through their own click handlers, with no panel behind them and no server to
 * answer. Each test builds its rows with row(), which puts a profile in the user's list and swaps
 * the row's update request for a lambda that notes the request in sent and parks the two
 * callbacks. The test then plays the server by calling pendingResult or pendingFailure, so that
 * call has to follow a click that really sends. Events from the rows and updates from the user's
 * list go into heard in order of arrival, which lets a test compare whole sequences.
 */
#include <QQuickItem>
#include <gtest/gtest.h>

#include <memory>

#include "bl/user/User.h"
#include "common/Constants.h"
#include "common/CustomEvent.h"
#include "common/EventTarget.h"
#include "support/ScreenFixture.h"
#include "ui/components/ConfirmationAlertsCB.h"
#include "ui/profiles/ProfileListRendererCB.h"
#include "ui/profiles/ProfileScriptListRendererCB.h"

namespace {

// The token fills two fields: instrument(5) parses "1=1$7=5$31=S5$32=EQ". Two calls with the same
// token give separate objects that a profile must still treat as duplicates.
std::shared_ptr<Scrip> instrument(int iToken)
{
    auto scrip = Scrip::createScrip(QStringLiteral("1=1$7=%1$31=S%1$32=EQ").arg(iToken), QStringLiteral("$"));
    return scrip;
}

// Profile rows of one list over a logged-on user's profiles; the save request is answered by the
// test, and what the rows raise is heard on the list's parent.
class ProfilePanelRows : public standin::ScreenTest
{
protected:
    void SetUp() override
    {
        user = &loggedIn();
        user->getProfileList().clear();
        // The rows go into content, which sits in list, which sits in panel. The listeners below
        // are on panel, so a row's event has to climb this chain to be heard.
        content.setParentItem(&list);
        list.setParentItem(&panel);
        for (const QString &type : {CustomEvent::NEW_PROFILE_FAIL, CustomEvent::PROFILE_DELETE,
                                    CustomEvent::PROFILE_BUSY_START, CustomEvent::PROFILE_BUSY_STOP})
            EventTarget::addEventListener(&panel, type, [this](CustomEvent &event) {
                // An event whose payload is a Profile is logged with the profile's name, as in the
                // delete event followed by " MAIN"; one without a profile, like the busy events
                // here, is logged as the bare type.
                auto *profile = qobject_cast<Profile *>(event.oData.value<QObject *>());
                heard << event.type() + (profile ? QLatin1Char(' ') + profile->getProfileName() : QString());
            });
        user->getProfileList().addEventListener(CustomEvent::MARKETWATCH_UPDATE, [this](CustomEvent &event) {
            const QVariantMap data = event.oData.toMap();
            // Updates of the user's list are logged with a fixed "17 " in front, for example "17
            // UPDATE S9", so they cannot be confused with the rows' events in the same log.
            heard << QStringLiteral("17 ") + data.value(QStringLiteral("Action")).toString() + QLatin1Char(' ') +
                         data.value(QStringLiteral("ProfileId")).toString();
        });
    }
    // A profile of the user's list with instruments of tokens 1..iScrips, and its row.
    ProfileListRendererCB &row(const QString &sName, const QString &sId, int iScrips)
    {
        auto profile = std::make_shared<Profile>();
        profile->setProfileName(sName);
        profile->setProfileId(sId);
        Profile::ScripList scrips;
        // Tokens count up from 1, so 19 instruments hold tokens 1 to 19: token 5 is then a
        // duplicate and token 20 is new. With iScrips 0 the profile starts empty.
        for (int i = 1; i <= iScrips; ++i)
            scrips.append(instrument(i));
        profile->setScripList(scrips);
        // The row below gets a raw pointer, so the shared pointer in the user's list is what has
        // to keep the profile alive once this function returns.
        user->getProfileList().append(profile);
        auto row = std::make_unique<ProfileListRendererCB>();
        row->setSessionLink(link);
        row->setParentItem(&content);
        row->setList(&list);
        row->setProfile(profile.get());
        row->setUpdateRequest([this](const QString &, const QString &, Profile &oProfile, const QString &,
                                     Profile::ResultCallback onResult, Profile::FailureCallback onFailure) {
            // A profile without an id leaves here with "-1", which the save test expects while the
            // reply is outstanding.
            if (oProfile.getProfileId().isEmpty())
                oProfile.setProfileId(QStringLiteral("-1"));
            sent << QStringLiteral("%1 %2").arg(oProfile.getProfileName()).arg(oProfile.watchListScrips().size());
            // One pair of callbacks is kept. A second request before the first is answered
            // replaces them, so tests answer each save before they cause the next.
            pendingResult = std::move(onResult);
            pendingFailure = std::move(onFailure);
        });
        // The vector holds pointers, so growing it moves no row, and references returned by
        // earlier calls stay valid when a test makes a second or third row.
        rows.push_back(std::move(row));
        return *rows.back();
    }
    // Plays the event that an instrument search sends when the user picks an instrument. The event
    // holds a raw pointer, and a temporary passed in as scrip lives until the call returns.
    // Activity 1 is the one the rows take; the limit test passes 3 to see a choice ignored.
    void choose(ProfileListRendererCB &r, const std::shared_ptr<Scrip> &scrip, int iActivity = 1)
    {
        CustomEvent event(CustomEvent::SCRIP_ADD);
        event.oData = QVariantMap{{QStringLiteral("Activity"), iActivity},
                                  {QStringLiteral("Scrip"), QVariant::fromValue<QObject *>(scrip.get())}};
        r.onAddScrip(event);
    }
    static int scripCount(const ProfileListRendererCB &r) { return int(r.profile()->watchListScrips().size()); }
    // Gives "(none)" both when no question was asked and when the last one has been closed, so a
    // match means that the question is open now.
    QString confirmation() const
    {
        ConfirmationAlertsCB *confirm = app.lastConfirmation();
        return confirm && confirm->isOpen() ? confirm->message() : QStringLiteral("(none)");
    }

    User *user = nullptr;
    QQuickItem panel, list, content;
    // Declared after the items, so the rows are destroyed before content, list and panel, their
    // visual parents.
    std::vector<std::unique_ptr<ProfileListRendererCB>> rows;
    QStringList heard, sent;
    Profile::ResultCallback pendingResult;
    Profile::FailureCallback pendingFailure;
};

} // namespace

// The pick of token 7 leaves the first row with an unsaved change, so opening the second must
// raise the save question. The close effect has to start without an answer, so the question is
// left open to the end of the test.
TEST_F(ProfilePanelRows, OpeningASecondRowClosesTheFirstWithItsQuestionAtOnce)
{
    ProfileListRendererCB &first = row(QStringLiteral("MAIN"), QStringLiteral("1"), 2);
    ProfileListRendererCB &second = row(QStringLiteral("BANKS"), QStringLiteral("2"), 2);
    int closeEffects = 0;
    QObject::connect(&first, &ProfileListRendererCB::closeEffectRequested, [&] { ++closeEffects; });
    first.btnEdit_clickHandler();
    EXPECT_TRUE(first.isScripListVisible());
    choose(first, instrument(7));
    second.btnEdit_clickHandler();
    EXPECT_EQ(confirmation(), QStringLiteral("Do you want to save profile MAIN"));
    EXPECT_EQ(closeEffects, 1) << "without waiting for the answer";
    // There is no layout here to run the effect, so the test itself reports its end before it
    // looks at the first row's list.
    first.closeEffectEnded();
    EXPECT_FALSE(first.isScripListVisible());
    EXPECT_TRUE(second.isScripListVisible());
}

// Starts one below the limit with tokens 1 to 19. Token 5 is refused as a duplicate, token 20 is
// ignored under activity 3 and then accepted as the twentieth, and token 21 is refused by the
// limit.
TEST_F(ProfilePanelRows, AddsStopAtTheLimitAndRefuseDuplicates)
{
    ProfileListRendererCB &r = row(QStringLiteral("MAIN"), QStringLiteral("1"), 19);
    choose(r, instrument(5));
    EXPECT_EQ(shownMessage(), QStringLiteral("Scrip already exists in profile."));
    pressOk();
    choose(r, instrument(20), 3);
    EXPECT_EQ(scripCount(r), 19) << "another activity's choice";
    choose(r, instrument(20));
    EXPECT_EQ(scripCount(r), 20);
    // count() follows the accepted add, not the size of the profile: it is 1 while the profile
    // holds 20 instruments.
    EXPECT_EQ(r.count(), 1);
    EXPECT_TRUE(r.isScripListModified());
    choose(r, instrument(21));
    EXPECT_EQ(shownMessage(), QStringLiteral("Max. no of scrips per profile allowed are 20"));
    EXPECT_EQ(scripCount(r), 20);
    EXPECT_TRUE(sent.isEmpty()) << "adds wait for a save";
}

// An instrument's delete is confirmed first and checked afterwards, so even the last instrument
// gets the question, and the refusal comes after Yes.
TEST_F(ProfilePanelRows, InstrumentDeletesNeedOneLeftAndSendAtOnce)
{
    ProfileListRendererCB &one = row(QStringLiteral("ONE"), QStringLiteral("1"), 1);
    ProfileScriptListRendererCB only;
    // The parent item is the one link the test gives the instrument row to its profile row, so the
    // delete has to find the profile through it.
    only.setParentItem(&one);
    only.setScrip(one.profile()->watchListScrips().first().get());
    only.btnScripDelete_clickHandler();
    EXPECT_EQ(confirmation(), QStringLiteral("Do you want to delete scrip ?"));
    app.lastConfirmation()->yesClicked();
    releaseClosedPopups();
    EXPECT_EQ(shownMessage(), QStringLiteral("Atleast one scrip required in profile."));
    EXPECT_EQ(scripCount(one), 1);
    pressOk();

    ProfileListRendererCB &two = row(QStringLiteral("TWO"), QStringLiteral("2"), 2);
    ProfileScriptListRendererCB second;
    second.setParentItem(&two);
    second.setScrip(two.profile()->watchListScrips().at(1).get());
    second.btnScripDelete_clickHandler();
    app.lastConfirmation()->yesClicked();
    releaseClosedPopups();
    // The request already carries the reduced profile: two instruments less the deleted one gives
    // "TWO 1". No separate save click is needed.
    EXPECT_EQ(sent, QStringList{QStringLiteral("TWO 1")});
    EXPECT_FALSE(heard.contains(CustomEvent::PROFILE_BUSY_START)) << "no busy indicator";
    EXPECT_EQ(two.count(), 0);

    ProfileListRendererCB &empty = row(QStringLiteral("NONE"), QString(), 0);
    empty.btnSave_clickHandler();
    EXPECT_EQ(shownMessage(), QStringLiteral("Kindly add aleast one Scrip."));
    pressOk();
    // Set default refuses an empty profile with the same words as save. The first alert was
    // dismissed above, so this message has to be a new one.
    empty.btnSetDefault_clickHandler();
    EXPECT_EQ(shownMessage(), QStringLiteral("Kindly add aleast one Scrip."));
}

// Answering No means different things for the two rows: a profile with an id loses just its
// unsaved adds, while one without an id is given up altogether.
TEST_F(ProfilePanelRows, NoToTheSaveQuestionUndoesTheAddsAndDropsANewProfile)
{
    ProfileListRendererCB &saved = row(QStringLiteral("MAIN"), QStringLiteral("1"), 5);
    saved.btnEdit_clickHandler();
    choose(saved, instrument(6));
    choose(saved, instrument(7));
    saved.closeProfile();
    app.lastConfirmation()->noClicked();
    releaseClosedPopups();
    EXPECT_EQ(scripCount(saved), 5);
    // Tokens 1 to 5 were there before 6 and 7 were added. The size alone would not show which two
    // went, so the last token is checked too.
    EXPECT_EQ(saved.profile()->watchListScrips().last()->getTokenNo(), 5);
    EXPECT_FALSE(saved.isScripListVisible());
    EXPECT_TRUE(heard.isEmpty()) << "the row stays";

    ProfileListRendererCB &fresh = row(QStringLiteral("NEW"), QString(), 0);
    fresh.btnEdit_clickHandler();
    for (int token : {11, 12, 13})
        choose(fresh, instrument(token));
    fresh.closeProfile();
    app.lastConfirmation()->noClicked();
    releaseClosedPopups();
    EXPECT_EQ(scripCount(fresh), 0);
    // The row just announces that the new profile failed; taking it out of the rows and the list
    // is the panel's work, tested in ProfilePanel.
    EXPECT_EQ(heard, QStringList{CustomEvent::NEW_PROFILE_FAIL + QStringLiteral(" NEW")});
    EXPECT_FALSE(fresh.isScripListNewProfile());
}

// Guards the change of state on saving: if the row kept its new-profile mark or the old record, a
// later No would raise NEW_PROFILE_FAIL and lose a stored profile.
TEST_F(ProfilePanelRows, ASavedNewProfileIsNotDroppedByALaterNo)
{
    ProfileListRendererCB &fresh = row(QStringLiteral("NEW"), QString(), 0);
    fresh.btnEdit_clickHandler();
    choose(fresh, instrument(1));
    fresh.btnSave_clickHandler();
    // The leading 0 reports success and the record follows "^^". Its field 83 brings the id S9,
    // which replaces the "-1" set when the request went out.
    pendingResult(QStringLiteral("0^^83=S9|84=NEW|36=1|1=1$7=1"));
    pressOk();
    EXPECT_FALSE(fresh.isScripListNewProfile()) << "saved, it is no new profile any more";

    // Reopened, one more added, and the save question answered No: only that add goes.
    heard.clear();
    fresh.btnEdit_clickHandler();
    choose(fresh, instrument(2));
    fresh.closeProfile();
    app.lastConfirmation()->noClicked();
    releaseClosedPopups();
    // Token 1 came back with the saved record and stays; token 2 was added after the save and
    // goes.
    EXPECT_EQ(scripCount(fresh), 1);
    EXPECT_EQ(fresh.profile()->getProfileId(), QStringLiteral("S9"));
    EXPECT_TRUE(heard.isEmpty()) << heard.join(u',').toStdString();
    EXPECT_TRUE(user->getProfile(QStringLiteral("S9")));
}

// Follows one new profile through its save and then moves the default to another, so the second
// half works on the list that the first half left.
TEST_F(ProfilePanelRows, SaveMergesTheRepliedProfileAndSetDefaultLeavesOneDefault)
{
    // This record has no row. It is here to lose its default flag when BANKS takes over, which
    // shows that the change reaches beyond the rows.
    auto old = std::make_shared<Profile>();
    old->setProfileName(QStringLiteral("OLD"));
    old->setProfileId(QStringLiteral("5"));
    old->setDefault(true);
    user->getProfileList().append(old);
    ProfileListRendererCB &fresh = row(QStringLiteral("NEW"), QString(), 0);
    choose(fresh, instrument(1));
    fresh.btnSave_clickHandler();
    EXPECT_EQ(sent, QStringList{QStringLiteral("NEW 1")});
    EXPECT_EQ(fresh.profile()->getProfileId(), QStringLiteral("-1"));
    pendingResult(QStringLiteral("0^^61=1|83=S9|84=NEW|36=1|1=1$7=1"));
    // The draft must be replaced by the saved record; if the two were merged as strangers, a
    // profile with id "-1" would remain beside S9.
    for (const auto &record : user->getProfileList())
        EXPECT_NE(record->getProfileId(), QStringLiteral("-1"));
    ASSERT_TRUE(user->getProfile(QStringLiteral("S9")));
    EXPECT_EQ(fresh.profile()->getProfileId(), QStringLiteral("S9")) << "the row takes up the saved record";
    EXPECT_FALSE(fresh.isScripListModified());
    EXPECT_EQ(shownMessage(), QStringLiteral("Scrip saved successfully."));
    // The whole order counts: busy begins with the request, ends with the reply, and the update is
    // announced after that.
    EXPECT_EQ(heard, (QStringList{CustomEvent::PROFILE_BUSY_START, CustomEvent::PROFILE_BUSY_STOP,
                                  QStringLiteral("17 UPDATE S9")}));
    pressOk();

    heard.clear();
    ProfileListRendererCB &banks = row(QStringLiteral("BANKS"), QStringLiteral("7"), 2);
    banks.btnSetDefault_clickHandler();
    EXPECT_TRUE(banks.profile()->isDefault()) << "marked before it is sent";
    // In this reply 61=2 marks the default, where the earlier one had 61=1. The record holds the
    // two instruments with tokens 1 and 2.
    pendingResult(QStringLiteral("0^^61=2|83=7|84=BANKS|36=2|1=1$7=1|1=1$7=2"));
    int defaults = 0;
    for (const auto &record : user->getProfileList())
        defaults += std::dynamic_pointer_cast<Profile>(record)->isDefault() ? 1 : 0;
    // The count covers the whole list, so OLD, the saved NEW and BANKS together must hold exactly
    // one flag.
    EXPECT_EQ(defaults, 1);
    EXPECT_FALSE(old->isDefault());
    EXPECT_EQ(user->getDefaultProfileId(), QStringLiteral("7"));
    pressOk();

    // Failures: a refused save and a dropped network show the failure, an I/O error nothing.
    for (const char *reply : {"1", "-102"}) {
        // Both replies come through the result callback and end in the same message. The alert is
        // dismissed in each round, so the second round cannot pass on the first one's text.
        banks.btnSave_clickHandler();
        pendingResult(QString::fromLatin1(reply));
        EXPECT_EQ(shownMessage(), QStringLiteral("Failed to save Profile.")) << reply;
        pressOk();
    }
    heard.clear();
    banks.btnSave_clickHandler();
    pendingFailure();
    EXPECT_EQ(heard, (QStringList{CustomEvent::PROFILE_BUSY_START, CustomEvent::PROFILE_BUSY_STOP}));
    EXPECT_EQ(shownMessage(), QStringLiteral("(none)"));
}

// One button raises two events, chosen by the profile's id: an empty id reports a failed new
// profile, and id 1 asks for a delete. The question to the user is put by the panel, so none is
// answered here.
TEST_F(ProfilePanelRows, DeleteButtonDropsAnUnsavedProfileAndAsksForASavedOne)
{
    ProfileListRendererCB &fresh = row(QStringLiteral("NEW"), QString(), 0);
    ProfileListRendererCB &saved = row(QStringLiteral("MAIN"), QStringLiteral("1"), 1);
    fresh.btnDelete_clickHandler();
    saved.btnDelete_clickHandler();
    EXPECT_EQ(heard, (QStringList{CustomEvent::NEW_PROFILE_FAIL + QStringLiteral(" NEW"),
                                  CustomEvent::PROFILE_DELETE + QStringLiteral(" MAIN")}));
}
