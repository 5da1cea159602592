/*
 * Exercises LocalStore against real files: values are set on one object, written by commit and
 * read back through a second object of the same name. The fixture's helpers write a known old
 * record, replace it and check that it is still intact, and the failure tests combine them around
 * a commit that is made to break. Until commit succeeds, the file on disk must keep its previous
 * contents. A file that cannot be read counts as an empty store, with wasReadable telling the two
 * apart.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "common/LocalStore.h"
#include "support/StoreDirectory.h"

namespace {

// GoogleTest builds a new fixture object for each test, so each one has its own storeDir. The
// tests expect the store files directly under storeDir.path(), named after the store with ".store"
// added.
class LocalStoreTest : public ::testing::Test
{
protected:
    standin::StoreDirectory storeDir;

    // Returns void because ASSERT_TRUE needs that in a helper. A failed assertion leaves this
    // function but not the test that called it.
    static void writeOldContents()
    {
        LocalStore store(QStringLiteral("setting"));
        store.setText(QStringLiteral("sBrokerCode"), QStringLiteral("OLD"));
        store.setInteger(QStringLiteral("sNoOfProfiles"), 4);
        ASSERT_TRUE(store.commit());
    }

    // Opens a new LocalStore so that the values come from the file and not from the object that
    // wrote them. Comparing the complete key list also catches a key of the new record, such as
    // sBrokerURL, that slipped into the old file.
    static void expectOldContents()
    {
        LocalStore reread(QStringLiteral("setting"));
        EXPECT_TRUE(reread.wasReadable());
        EXPECT_EQ(reread.keys(), (QStringList{QStringLiteral("sBrokerCode"), QStringLiteral("sNoOfProfiles")}));
        EXPECT_EQ(reread.text(QStringLiteral("sBrokerCode")), QStringLiteral("OLD"));
        EXPECT_EQ(reread.integer(QStringLiteral("sNoOfProfiles")), 4);
    }

    // Replaces the old contents by a different record, the way a settings save does.
    static bool replaceContents()
    {
        // Shares just sBrokerCode with the old record, so a mix of old and new is visible in the
        // keys as well as in the values. The result of commit is returned, not asserted, because
        // some callers need it to fail.
        LocalStore store(QStringLiteral("setting"));
        store.clear();
        store.setText(QStringLiteral("sBrokerCode"), QStringLiteral("NEW"));
        store.setText(QStringLiteral("sBrokerURL"), QStringLiteral("http://new"));
        store.setFlag(QStringLiteral("sDPAllowedM"), true);
        return store.commit();
    }
};

TEST_F(LocalStoreTest, TypedValuesSurviveACommitAndAReopen)
{
    const QList<LocalStore::Record> links{
        {{QStringLiteral("text"), QStringLiteral("NSE")}, {QStringLiteral("URL"), QStringLiteral("https://nse")}},
        {{QStringLiteral("text"), QStringLiteral("BSE")}, {QStringLiteral("URL"), QStringLiteral("https://bse")}}};
    {
        // The inner block destroys the writing store before the second one opens the same name.
        LocalStore store(QStringLiteral("links"));
        EXPECT_TRUE(store.isEmpty());
        store.setText(QStringLiteral("t"), QStringLiteral("ON"));
        store.setText(QStringLiteral("empty"), QString());
        store.setInteger(QStringLiteral("i"), -17);
        store.setFlag(QStringLiteral("f"), false);
        store.setRecords(QStringLiteral("aLinks"), links);
        ASSERT_TRUE(store.commit());
    }
    LocalStore reread(QStringLiteral("links"));
    EXPECT_FALSE(reread.isEmpty());
    EXPECT_EQ(reread.text(QStringLiteral("t")), QStringLiteral("ON"));
    // An empty text is a present key, not an absent one.
    EXPECT_TRUE(reread.contains(QStringLiteral("empty")));
    // A null QString compares equal to an empty one, so this line alone could not show that the
    // key exists. The contains check above does that.
    EXPECT_EQ(reread.text(QStringLiteral("empty")), QString());
    EXPECT_EQ(reread.integer(QStringLiteral("i")), -17);
    // An integer can also be read as text, but the text "ON" reads neither as a flag nor as an
    // integer.
    EXPECT_EQ(reread.text(QStringLiteral("i")), QStringLiteral("-17"));
    EXPECT_EQ(reread.flag(QStringLiteral("f")), false);
    EXPECT_EQ(reread.records(QStringLiteral("aLinks")), links);
    // A value of the wrong kind gives nullopt, just as an absent key does. Use contains to tell
    // the two apart.
    EXPECT_EQ(reread.records(QStringLiteral("empty")), std::nullopt);
    EXPECT_EQ(reread.flag(QStringLiteral("t")), std::nullopt);
    EXPECT_EQ(reread.integer(QStringLiteral("t")), std::nullopt);
    EXPECT_EQ(reread.text(QStringLiteral("absent")), std::nullopt);
}

TEST_F(LocalStoreTest, StoresAreSeparateFilesByName)
{
    LocalStore tools(QStringLiteral("toolssetting"));
    tools.setText(QStringLiteral("EqtProdType"), QStringLiteral("MARGIN"));
    ASSERT_TRUE(tools.commit());

    // A temporary store reads its file when it is built, so these two lines show that the commit
    // to "toolssetting" left "setting" without contents.
    EXPECT_TRUE(LocalStore(QStringLiteral("setting")).isEmpty());
    EXPECT_FALSE(LocalStore(QStringLiteral("toolssetting")).isEmpty());
    EXPECT_TRUE(QFile::exists(QDir(storeDir.path()).filePath(QStringLiteral("toolssetting.store"))));
}

TEST_F(LocalStoreTest, ClearAndCommitEmptiesTheStoreAndNothingChangesWithoutCommit)
{
    writeOldContents();
    {
        LocalStore store(QStringLiteral("setting"));
        store.clear();
        store.setText(QStringLiteral("other"), QStringLiteral("x"));
        // Dropped without commit: the file keeps its contents.
    }
    expectOldContents();

    LocalStore store(QStringLiteral("setting"));
    store.clear();
    ASSERT_TRUE(store.commit());
    EXPECT_TRUE(LocalStore(QStringLiteral("setting")).isEmpty());
}

TEST_F(LocalStoreTest, ACommitReplacesTheWholeStore)
{
    writeOldContents();
    ASSERT_TRUE(replaceContents());
    LocalStore reread(QStringLiteral("setting"));
    // Three keys, sBrokerCode, sBrokerURL and sDPAllowedM: the old sNoOfProfiles is gone because
    // the new file is not merged with the old one.
    EXPECT_EQ(reread.keys().size(), 3);
    EXPECT_FALSE(reread.contains(QStringLiteral("sNoOfProfiles")));
    EXPECT_EQ(reread.text(QStringLiteral("sBrokerCode")), QStringLiteral("NEW"));
    EXPECT_EQ(reread.flag(QStringLiteral("sDPAllowedM")), true);
}

// A write that breaks off, between two keys or just before the new file takes the old one's
// place, must leave the previous contents and no stray files.
TEST_F(LocalStoreTest, AnInterruptedCommitLeavesThePreviousContents)
{
    struct Case
    {
        const char *name;
        // The key at which the probe reports failure. The empty key stands for the step after the
        // last key, just before the rename.
        QString failAtKey;
    };
    const Case cases[] = {
        {"before the first key", QStringLiteral("sBrokerCode")},
        {"between keys", QStringLiteral("sBrokerURL")},
        {"before the rename", QString()},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        writeOldContents();
        // Returning false breaks the commit off. With failAtKey "sBrokerURL" the probe lets
        // sBrokerCode through and stops at the next key. It holds c by reference, so it must not
        // outlive this pass of the loop.
        LocalStore::setCommitProbeForTests([&](const QString &sKey) { return sKey != c.failAtKey; });
        EXPECT_FALSE(replaceContents());
        // Must be reset before the next pass, or the commit in writeOldContents would go through
        // the old probe as well.
        LocalStore::setCommitProbeForTests({});
        expectOldContents();
        // A temporary file left by the broken commit would show up as a second entry.
        EXPECT_EQ(QDir(storeDir.path()).entryList(QDir::Files), QStringList{QStringLiteral("setting.store")});
    }
}

TEST_F(LocalStoreTest, AnUnwritableFolderFailsTheCommitWithoutTouchingTheOldFile)
{
    writeOldContents();
    // Without write permission on the folder no new file can be created in it, although
    // setting.store itself stays readable.
    QFile::setPermissions(storeDir.path(), QFile::ReadOwner | QFile::ExeOwner);
    const bool bWritten = replaceContents();
    // Restored before any check or skip can leave the test, so that the folder can still be
    // cleaned up afterwards.
    QFile::setPermissions(storeDir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    if (bWritten)
        GTEST_SKIP() << "folder permissions are not enforced here (running as root?)";
    expectOldContents();
}

TEST_F(LocalStoreTest, AFileThatIsNoStoreReadsAsEmpty)
{
    // One file with foreign bytes and one of zero length. Both exist on disk, and both must still
    // report that they were not readable.
    const QByteArray samples[] = {QByteArray("not a store"), QByteArray()};
    for (const QByteArray &sample : samples) {
        QFile file(QDir(storeDir.path()).filePath(QStringLiteral("setting.store")));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(sample);
        file.close();
        LocalStore store(QStringLiteral("setting"));
        EXPECT_TRUE(store.isEmpty());
        EXPECT_FALSE(store.wasReadable());
    }
    // A truncated store is not half-read.
    writeOldContents();
    // The commit just made has replaced the empty file left by the loop, so a complete store is
    // opened here and then loses its last three bytes.
    QFile file(QDir(storeDir.path()).filePath(QStringLiteral("setting.store")));
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    file.resize(file.size() - 3);
    file.close();
    LocalStore truncated(QStringLiteral("setting"));
    EXPECT_TRUE(truncated.isEmpty());
    EXPECT_FALSE(truncated.wasReadable());
}

// Runs without the fixture because it sets the folder itself. The order of precedence is the test
// folder, then the environment variable, then a default that is not empty.
TEST(LocalStoreDirectory, TheEnvironmentRedirectsTheStoresUnlessATestFolderIsSet)
{
    QTemporaryDir folder;
    qputenv("TAVIX_STORE_DIR", folder.path().toUtf8());
    EXPECT_EQ(LocalStore::directory(), folder.path());
    LocalStore::setDirectoryForTests(QStringLiteral("/elsewhere"));
    EXPECT_EQ(LocalStore::directory(), QStringLiteral("/elsewhere"));
    // An empty path removes the test folder again. Both this setting and the environment variable
    // hold for the whole process, so they have to be undone before other tests open stores.
    LocalStore::setDirectoryForTests(QString());
    qunsetenv("TAVIX_STORE_DIR");
    EXPECT_FALSE(LocalStore::directory().isEmpty());
    EXPECT_NE(LocalStore::directory(), folder.path());
}

} // namespace
