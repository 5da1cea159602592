/*
 * Checks how a profile row becomes a record, how a record becomes save and remove requests, and
 * how the replies are judged and merged into the logged-in user's list. Most tests call static
 * functions on strings and on small records built by the helpers below. The ProfileMerge tests
 * need a session: SetUp logs in, and the merge tests fill the user's list before calling
 * updateProfile. They take the saved record from readSaveReply, so they follow the path from reply
 * text to list and default id.
 */
#include <gtest/gtest.h>

#include "bl/trading/Profile.h"
#include "bl/user/User.h"
#include "common/Constants.h"
#include "common/CustomEvent.h"
#include "support/LogWatch.h"
#include "support/SessionFixture.h"
#include "support/TestHelpers.h"

namespace {

std::shared_ptr<Scrip> scrip(int iSegment, int iToken, int iMappedSegment = 0)
{
    auto record = std::make_shared<Scrip>();
    record->setMarketSegmentId(iSegment);
    record->setTokenNo(iToken);
    record->setMapMarketSegmentId(iMappedSegment);
    return record;
}

// The name is "N" plus the id, so profile("P9") is called "NP9", the value to look for in field 84
// and in copies. The instrument list is left unset, which is not the same as empty.
std::shared_ptr<Profile> profile(const QString &sId, bool bDefault = false)
{
    auto record = std::make_shared<Profile>();
    record->setProfileId(sId);
    record->setProfileName(QStringLiteral("N") + sId);
    record->setDefault(bDefault);
    return record;
}

// Gives null when the entry is not a Profile, so a comparison with an expected record fails
// instead of crashing. The index must be in range, which is why callers assert the list size
// first.
std::shared_ptr<Profile> at(User &user, qsizetype i)
{
    return std::dynamic_pointer_cast<Profile>(user.getProfileList().at(i));
}

} // namespace

// 36=2 takes the last two of the seven bar-separated fields as instruments, each split again at $.
// The spaces around Main show that the name is trimmed; 61=2 marks the default and -84=1 a
// system-defined profile.
TEST(ProfileRow, TaggedFieldsAndTheLastNRecords)
{
    // Tags in any order, the instruments the last N fields whatever stands before them.
    const auto read =
        Profile::createProfile(QStringLiteral("84= Main |36=2|83=P7|61=2|-84=1|1=1$7=22$31=ACC|1=3$7=500112$31=INFY"));
    EXPECT_EQ(read->getProfileId(), QStringLiteral("P7"));
    EXPECT_EQ(read->getProfileName(), QStringLiteral("Main"));
    EXPECT_TRUE(read->isDefault());
    EXPECT_TRUE(read->getIsSystemDefinedProfile());
    ASSERT_TRUE(read->getScripList().has_value());
    ASSERT_EQ(read->getScripList()->size(), 2);
    EXPECT_EQ(read->getScripList()->at(0)->getTokenNo(), 22);
    EXPECT_EQ(read->getScripList()->at(1)->getMarketSegmentId(), 3);
    EXPECT_EQ(read->getScripList()->at(1)->getSymbol(), QStringLiteral("INFY"));
}

// Marks that are absent or hold another value read as false, and a count that is missing or not a
// number reads as 0. The list then exists but is empty, whereas a new record has none.
TEST(ProfileRow, MarksAndCountsThatDoNotHold)
{
    struct Case
    {
        const char *row;
        bool bDefault;
        bool bSystem;
    };
    const Case cases[] = {
        {"83=P1|84=A", false, false},                // no 36: an empty list
        {"83=P1|84=A|36=0|61=1", false, false},      // 61 other than 2
        {"83=P1|84=A|36=x|-84=2", false, false},     // 36 not a number
        {"83=P1|84=A|36=0|61=2|-84=01", true, true}, // -84 read as an integer
    };
    for (const Case &c : cases) {
        const auto read = Profile::createProfile(QString::fromLatin1(c.row));
        EXPECT_EQ(read->isDefault(), c.bDefault) << c.row;
        EXPECT_EQ(read->getIsSystemDefinedProfile(), c.bSystem) << c.row;
        ASSERT_TRUE(read->getScripList().has_value()) << c.row;
        EXPECT_TRUE(read->getScripList()->isEmpty()) << c.row;
    }
    const auto bare = Profile::createProfile(QStringLiteral("36=0"));
    EXPECT_TRUE(bare->getProfileId().isEmpty());
    EXPECT_TRUE(bare->getProfileName().isEmpty());

    // The count asks for four instrument fields but the row has three fields in all, so parsing
    // throws rather than returning a shortened list.
    EXPECT_ANY_THROW(Profile::createProfile(QStringLiteral("83=P1|36=4|1=1$7=22")));
}

TEST(ProfileRecord, NewRecordAndObservableFields)
{
    Profile record;
    EXPECT_TRUE(record.getProfileId().isEmpty());
    EXPECT_FALSE(record.getScripList().has_value());
    EXPECT_FALSE(record.isDefault());
    EXPECT_FALSE(record.getIsSystemDefinedProfile());

    int iChanges = 0;
    QObject::connect(&record, &Profile::sProfileNameChanged, [&] { ++iChanges; });
    QObject::connect(&record, &Profile::bDefaultChanged, [&] { ++iChanges; });
    record.setProfileName(QStringLiteral("A"));
    // Setting the same name again must not signal, so the three setter calls give two changes: one
    // for the name and one for the default mark.
    record.setProfileName(QStringLiteral("A"));
    record.setDefault(true);
    EXPECT_EQ(iChanges, 2);
    EXPECT_EQ(record.property("sProfileName").toString(), QStringLiteral("A"));
}

TEST(ProfileDefault, MarkedFirstElseFirstElseEmpty)
{
    using List = QList<std::shared_ptr<ProfileRecord>>;
    EXPECT_EQ(Profile::getDefaultProfileId(List{}), QString());
    EXPECT_EQ(Profile::getDefaultProfileId(List{profile("A"), profile("B")}), QStringLiteral("A"));
    // B and C are both marked; the earlier one wins.
    EXPECT_EQ(Profile::getDefaultProfileId(List{profile("A"), profile("B", true), profile("C", true)}), QStringLiteral("B"));
}

TEST(ProfileCopy, SameInstrumentsInANewListNeverSystemDefined)
{
    auto source = profile("P1", true);
    source->setUserCode(QStringLiteral("UC"));
    source->setIsSystemDefinedProfile(true);
    source->setScripList(Profile::ScripList{scrip(1, 22), scrip(3, 5)});

    const auto copy = Profile::copyProfile(*source);
    EXPECT_EQ(copy->getProfileId(), QStringLiteral("P1"));
    EXPECT_EQ(copy->getProfileName(), QStringLiteral("NP1"));
    EXPECT_TRUE(copy->isDefault());
    EXPECT_EQ(copy->getUserCode(), QStringLiteral("UC"));
    EXPECT_FALSE(copy->getIsSystemDefinedProfile());
    ASSERT_EQ(copy->getScripList()->size(), 2);
    // Pointer equality: the copy shares the instrument objects, so a change to one of them is seen
    // through both profiles.
    EXPECT_EQ(copy->getScripList()->at(1), source->getScripList()->at(1));

    // The lists are apart: adding to the copy leaves the source as it was.
    Profile::ScripList grown = *copy->getScripList();
    grown.append(scrip(2, 9));
    copy->setScripList(grown);
    EXPECT_EQ(source->getScripList()->size(), 2);

    // A source without a list gives a copy without one, not a copy with an empty list.
    EXPECT_FALSE(Profile::copyProfile(Profile())->getScripList().has_value());
}

TEST(ProfileSaveRequest, ByteExact)
{
    // The instrument's own segment goes, not its mapped one.
    auto saved = profile("P9", true);
    // Mapped segments 11 and 13 differ from the own segments 1 and 3, so writing the wrong one
    // would change the expected text.
    saved->setScripList(Profile::ScripList{scrip(1, 22, 11), scrip(3, 500112, 13)});
    EXPECT_EQ(Profile::createUpdateProfileRequest(QStringLiteral("TOK"), QStringLiteral("UC1"), *saved,
                                                  QStringLiteral("PDB=conn"), 2),
              QStringLiteral("64=-15|4=TOK|397=UC1|-100=PDB=conn|-139=19|-140=2|-141=WITHSSO|83=P9|84=NP9|61=2|36=2"
                             "|1=1$7=22|1=3$7=500112"));

    // Not yet saved and not default: 83=-1 kept on the record, no 61, an empty list ends at 36=0.
    Profile fresh;
    fresh.setProfileName(QStringLiteral("NEW"));
    EXPECT_EQ(
        Profile::createUpdateProfileRequest(QStringLiteral("TOK"), QStringLiteral("UC1"), fresh, QStringLiteral("C"), 1),
        QStringLiteral("64=-15|4=TOK|397=UC1|-100=C|-139=19|-140=1|-141=WITHSSO|83=-1|84=NEW|36=0"));
    // Building the request changes the record passed in. The same id marks the placeholders that
    // updateProfile removes from the user's list.
    EXPECT_EQ(fresh.getProfileId(), QStringLiteral("-1"));
}

// Unlike the save request, the part after the code is positional: token, user code, connection and
// profile id are joined by ^^ without tags, so their order carries the meaning.
TEST(ProfileRemoveRequest, ByteExact)
{
    EXPECT_EQ(Profile::createRemoveProfileRequest(QStringLiteral("TOK"), QStringLiteral("UC1"), QStringLiteral("PDB=conn"),
                                                  *profile("P9")),
              QStringLiteral("64=-14|TOK^^UC1^^PDB=conn^^P9"));
}

TEST(ProfileReplies, SaveAndRemoveJudgements)
{
    using K = Profile::SaveReply::Kind;
    struct SaveCase
    {
        const char *reply;
        K kind;
    };
    // A reply is a status and a record row parted by ^^. Status 1 fails even when a complete row
    // follows, while an empty status before a good row still counts as saved. A bare 0 fails
    // because it brings no record.
    const SaveCase saves[] = {
        {"0^^61=2|83=P5|84=MAIN|36=0", K::Saved},
        {"^^83=P5|84=MAIN|36=0", K::Saved}, // the first row is not read
        {"-100", K::SessionExpired},
        {"1", K::Failed},
        {"1^^83=P5|84=MAIN|36=0", K::Failed},
        {"-102", K::Failed}, // transport codes and statuses carry no record
        {"-101", K::Failed},
        {"404", K::Failed},
        {"0", K::Failed},
        {"0^^84=MAIN|36=0", K::Failed}, // no id: not a saved record
    };
    for (const SaveCase &c : saves) {
        const Profile::SaveReply read = Profile::readSaveReply(QString::fromLatin1(c.reply));
        EXPECT_EQ(read.kind, c.kind) << c.reply;
        // The record is present exactly when the kind is Saved, so callers must check before using
        // it.
        EXPECT_EQ(bool(read.oSaved), c.kind == K::Saved) << c.reply;
    }
    {
        // The inner block limits the expected warning to this one call. The row promises three
        // instruments but has two fields; createProfile throws on such a count, whereas the
        // outcome here must be Failed.
        standin::ExpectWarning broken(QStringLiteral("readSaveReply"));
        EXPECT_EQ(Profile::readSaveReply(QStringLiteral("0^^83=P5|36=3")).kind, K::Failed);
    }
    EXPECT_EQ(Profile::readSaveReply(QStringLiteral("0^^83=P5|84=MAIN|36=0")).oSaved->getProfileId(), QStringLiteral("P5"));

    using R = Profile::RemoveReply;
    // The status is the text before the first separator and must be exactly 0. "0|x" passes but "
    // 0" and "0.5" do not, so the text must be neither trimmed nor rounded to a number.
    const std::pair<const char *, R> removes[] = {
        {"0", R::Deleted},           {"0^^", R::Deleted},   {"0|x", R::Deleted},    {"2", R::NotDeleted},
        {"-100", R::SessionExpired}, {"", R::NotDeleted},   {"404", R::NotDeleted}, {"-102", R::NotDeleted},
        {"OK", R::NotDeleted},       {" 0", R::NotDeleted}, {"0.5", R::NotDeleted}, {"<html>0</html>", R::NotDeleted},
    };
    for (const auto &[reply, kind] : removes)
        EXPECT_EQ(Profile::readRemoveReply(QString::fromLatin1(reply)), kind) << reply;
}

class ProfileMerge : public standin::SessionFixture
{
protected:
    void SetUp() override
    {
        SessionFixture::SetUp();
        oUser = &login();
    }
    User *oUser = nullptr;
};

// Starts from -1, P1, -1, P2 and merges a default P2. Both placeholders go, P1 stays listed but
// loses its mark, and the saved object stands in for the old P2, leaving two entries.
TEST_F(ProfileMerge, DefaultRecordReplacesPlaceholdersAndBecomesTheOnlyDefault)
{
    User &user = *oUser;
    auto old = profile("P1", true);
    user.getProfileList().append(profile("-1"));
    user.getProfileList().append(old);
    user.getProfileList().append(profile("-1"));
    user.getProfileList().append(profile("P2"));
    user.setDefaultProfileId(QStringLiteral("P1"));
    user.setPrevNosofProfile(2);

    const auto saved = Profile::readSaveReply(QStringLiteral("0^^61=2|83=P2|84=MAIN|36=1|1=1$7=22")).oSaved;
    EXPECT_EQ(Profile::updateProfile(user, saved), QStringLiteral("P2"));
    ASSERT_EQ(user.getProfileList().size(), 2);
    EXPECT_EQ(at(user, 0), old);
    EXPECT_FALSE(old->isDefault());
    EXPECT_EQ(at(user, 1), saved);
    EXPECT_EQ(user.getDefaultProfileId(), QStringLiteral("P2"));
}

TEST_F(ProfileMerge, NewRecordAppendedAndFirstProfileOfAnEmptyLogin)
{
    User &user = *oUser;
    // The user had no profile at login and no default yet: the merged list names the default.
    user.getProfileList().append(profile("-1"));
    // With no profiles counted at login, the default id is taken from the merged list although P8
    // is not marked: it is the first entry once the placeholder is gone.
    user.setPrevNosofProfile(0);
    const auto saved = Profile::readSaveReply(QStringLiteral("0^^83=P8|84=FIRST|36=0")).oSaved;
    EXPECT_EQ(Profile::updateProfile(user, saved), QStringLiteral("P8"));
    ASSERT_EQ(user.getProfileList().size(), 1);
    EXPECT_EQ(at(user, 0), saved);
    EXPECT_EQ(user.getDefaultProfileId(), QStringLiteral("P8"));

    // With profiles at login, a non-default save leaves the default id alone.
    user.setPrevNosofProfile(1);
    user.setDefaultProfileId(QString());
    // The default id was cleared just above, so a write to it by this merge would show in the last
    // check.
    Profile::updateProfile(user, Profile::readSaveReply(QStringLiteral("0^^83=P9|84=B|36=0")).oSaved);
    EXPECT_EQ(user.getProfileList().size(), 2);
    EXPECT_TRUE(user.getDefaultProfileId().isEmpty());
}

TEST_F(ProfileMerge, ProfileChangedEventIsHeardOnTheList)
{
    User &user = *oUser;
    int iHeard = 0;
    const EventListenerToken token =
        user.getProfileList().addEventListener(CustomEvent::MARKETWATCH_UPDATE, [&](EventBase &) { ++iHeard; });
    EventBase changed(CustomEvent::MARKETWATCH_UPDATE);
    // The count is checked right after this call, so listeners must run before dispatchEvent
    // returns.
    user.getProfileList().dispatchEvent(changed);
    EXPECT_EQ(iHeard, 1);
    EXPECT_TRUE(user.getProfileList().removeEventListener(token));
    EventBase again(CustomEvent::MARKETWATCH_UPDATE);
    user.getProfileList().dispatchEvent(again);
    EXPECT_EQ(iHeard, 1);
}
