/*
 * Runs the application object against recorded channels, a fake user and a clock moved by hand,
 * and checks its links, notices, keep-alive and clean-up. A request leaves its callbacks in the
 * fake channels or the fake user; the test then plays the server by calling them, and reads the
 * result from the application, the local store or the shared Constants. Because Constants outlive
 * a test body, the tests set the count, period or flag they depend on before the call. The last
 * fixture builds its application inside the test, so that it can be destroyed while a request is
 * pending.
 */
#include <gtest/gtest.h>
#include <stdexcept>

#include "ShellFixture.h"
#include "support/LogWatch.h"
#include "ui/components/LinksList.h"
#include "ui/components/AlertsCB.h"

using namespace shell_fixture;

namespace {

// Records the requests the application sends over the session's channels.
class ChannelServices : public RecordingServices
{
public:
    // The call is recorded before the throw, so a test can still see that closing was attempted
    // when it fails.
    void closeConnection(TavixCB &) override
    {
        record("closeConnection");
        if (bCloseFails)
            throw std::runtime_error("socket already gone");
    }
    // Keeps both callbacks instead of running them, so a test can look at the state between
    // request and reply. A second request replaces the callbacks of the first. The parameters hide
    // the members of the same name, hence this->.
    void sendLinksRequest(TavixCB &, std::function<void(const QString &)> onReply, std::function<void()> onFailure) override
    {
        record("links -39");
        this->onReply = std::move(onReply);
        this->onFailure = std::move(onFailure);
    }
    void sendKeepAliveRequest(TavixCB &) override { ++iKeepAlives; }

    bool bCloseFails = false;
    int iKeepAlives = 0;
    std::function<void(const QString &)> onReply;
    std::function<void()> onFailure;
};

struct ShellServicesTest : ShellTest
{
    // The application is already constructed here, but no test has started a timer yet, so the
    // timers that tests start run on the fixture's clock.
    ShellServicesTest() { app.setTimerSource(clock); }

    // The application shares ownership of the fake, while user is a plain pointer for the test's
    // use. It stays valid as long as app.user holds that fake: another logIn() or ClearData() ends
    // that.
    void logIn(int mode)
    {
        auto fake = std::make_shared<FakeUser>(mode, &log);
        user = fake.get();
        app.user = fake;
    }

    QStringList captions() const
    {
        QStringList texts;
        for (const LinkRecord &link : app.aLinks)
            texts << link.text + "=" + link.URL;
        return texts;
    }

    // Opens the store anew on each call, so the answer comes from what was saved and not from
    // app.aLinks. Nothing stored gives an empty list.
    static QStringList storedLinks()
    {
        QStringList texts;
        const LocalStore store(Constants::LINKS_VALUES_RMS);
        for (const LocalStore::Record &record : store.records("aLinks").value_or(QList<LocalStore::Record>{}))
            texts << LinkRecord::fromVariant(record).text;
        return texts;
    }

    // Declared before app, which is constructed with it and is destroyed first.
    ChannelServices channels;
    TavixCB app{channels};
    QStringList log;
    FakeUser *user = nullptr;
};

const QStringList kBuiltIn = {"NSE=https://www.nseindia.com", "BSE=https://www.bseindia.com",
                              "SEBI=https://www.sebi.gov.in"};

} // namespace

// A reply is a run of text$URL records, and the bar closes a record rather than separating two.
TEST_F(ShellServicesTest, LinksReplyRecordsEndAtTheLastBar)
{
    app.downloadLinks();
    EXPECT_EQ(captions(), kBuiltIn) << "the built-in links while the request runs";
    ASSERT_TRUE(channels.onReply);
    channels.onReply(QStringLiteral("Back office$https://bo.example|Help$https://help.example|"));
    EXPECT_EQ(captions(), QStringList({"Back office=https://bo.example", "Help=https://help.example"}));
    EXPECT_EQ(storedLinks(), QStringList({"Back office", "Help"}));

    app.downloadLinks();
    // Help has no closing bar here, so the record counts as cut off and one link remains.
    channels.onReply(QStringLiteral("Back office$https://bo.example|Help$https://help.example"));
    EXPECT_EQ(captions(), QStringList({"Back office=https://bo.example"}));
}

TEST_F(ShellServicesTest, LinksFailuresKeepTheStoredListAndShowTheBuiltInOnes)
{
    app.downloadLinks();
    channels.onReply(QStringLiteral("Research$https://research.example|"));
    ASSERT_EQ(storedLinks(), QStringList({"Research"}));
    // Besides the codes, the list holds an empty reply and "ab|", a closed record without a
    // dollar. None yields a link, so the built-in list is shown and the stored Research link must
    // survive.
    for (const char *reply : {"-101", "-102", "-103", "404", "500", "", "ab|"}) {
        app.downloadLinks();
        channels.onReply(QString::fromLatin1(reply));
        EXPECT_EQ(captions(), kBuiltIn) << reply;
        EXPECT_EQ(storedLinks(), QStringList({"Research"})) << reply;
    }
    app.downloadLinks();
    channels.onFailure();
    EXPECT_EQ(captions(), kBuiltIn);
    EXPECT_EQ(storedLinks(), QStringList({"Research"}));
}

TEST_F(ShellServicesTest, LinksReplyRecordWithoutDollarIsSkippedAndExpiryEndsTheSession)
{
    app.downloadLinks();
    // Two records are dropped: the first has no dollar and the one between the last two bars is
    // empty. Neither spoils the good record between them.
    channels.onReply(QStringLiteral("Broken record|Help$https://help.example||"));
    EXPECT_EQ(captions(), QStringList({"Help=https://help.example"}));

    logIn(Constants::VAL_MODE_STREAMING);
    app.downloadLinks();
    // Unlike the codes above, this one also logs the user out, which the fake user writes to log.
    channels.onReply(QStringLiteral("-100"));
    EXPECT_EQ(log, QStringList({"logout 108"}));
    EXPECT_EQ(captions(), kBuiltIn);
}

TEST_F(ShellServicesTest, OnlyWebAddressesGoToTheSystemBrowser)
{
    EXPECT_TRUE(app.openLink(QStringLiteral("https://www.bseindia.com")));
    EXPECT_TRUE(app.openLink(QStringLiteral(" http://bo.example/reports?id=1 ")));
    for (const char *address : {"javascript:alert(1)", "file:///etc/passwd", "ftp://files.example", "tel:123",
                                "intent://scan/#Intent;end", "https://", "", "bo.example"})
        EXPECT_FALSE(app.openLink(QString::fromLatin1(address))) << address;
    EXPECT_EQ(channels.calls.filter("open ").size(), 2);
}

TEST_F(ShellServicesTest, NoticesAreReadUpToTheAnnouncedCount)
{
    logIn(Constants::VAL_MODE_LITE);
    // Bars part the records and tildes the fields. Counting from zero, field 4 is the log message
    // ("Bye") and field 6 the check caption ("Agree"). With a count of 2 the third record is
    // ignored.
    const QString threeRecords = QStringLiteral("1~T1~B1~0~~1~Agree|2~T2~B2~1~Bye~0~|3~T3~B3");
    Constants::C_V_USER_NOTICE_COUNT = 2;
    app.FetchNoticeDetails();
    user->onNoticeResult(threeRecords);
    ASSERT_EQ(app.alAddendumsNotice.size(), 2);
    EXPECT_EQ(app.alAddendumsNotice[1].sAddendumsNoticeLogOfMsg, QStringLiteral("Bye"));
    EXPECT_EQ(app.alAddendumsNotice[0].sAddendumsNoticeChkCaption, QStringLiteral("Agree"));

    app.alAddendumsNotice.clear();
    Constants::C_V_USER_NOTICE_COUNT = 3;
    app.FetchNoticeDetails();
    // Now the count is larger than the reply: three announced, two sent. The list ends with the
    // data, and fields missing from a short record stay empty.
    user->onNoticeResult(QStringLiteral("1~T1~B1|2~T2"));
    ASSERT_EQ(app.alAddendumsNotice.size(), 2);
    EXPECT_EQ(app.alAddendumsNotice[1].sAddendumsNoticeTitle, QStringLiteral("T2"));
    EXPECT_TRUE(app.alAddendumsNotice[1].sAddendumsNoticeChkCaption.isEmpty());
}

TEST_F(ShellServicesTest, NoticesReplyThatIsACodeIsNeverANotice)
{
    logIn(Constants::VAL_MODE_LITE);
    for (const char *reply : {"-101", "-102", "404", "500"}) {
        // Set again on each pass, because a code reply puts the count back to 0.
        Constants::C_V_USER_NOTICE_COUNT = 2;
        app.FetchNoticeDetails();
        user->onNoticeResult(QString::fromLatin1(reply));
        EXPECT_TRUE(app.alAddendumsNotice.isEmpty()) << reply;
        EXPECT_EQ(Constants::C_V_USER_NOTICE_COUNT, 0) << "so no empty notices popup opens";
    }
    ASSERT_EQ(app.openPopupCount(), 1) << "only the server failure is shown";
    EXPECT_EQ(app.lastAlert()->message(), QStringLiteral("Failed to process request at the server"));

    Constants::C_V_USER_NOTICE_COUNT = 2;
    app.FetchNoticeDetails();
    user->onNoticeFailure();
    EXPECT_EQ(Constants::C_V_USER_NOTICE_COUNT, 0);
}

TEST_F(ShellServicesTest, KeepAliveRunsInStreamingModeWithAPeriodOnly)
{
    Constants::KeepAliveTimer = 4000;
    logIn(Constants::VAL_MODE_LITE);
    // Lite mode with a period, then streaming mode with a period of 0: either one alone must
    // prevent both the request and the timer.
    app.sendKeepAliveRequest();
    logIn(Constants::VAL_MODE_STREAMING);
    Constants::KeepAliveTimer = 0;
    app.sendKeepAliveRequest();
    EXPECT_EQ(channels.iKeepAlives, 0);
    EXPECT_EQ(clock.activeTimers(), 0);

    Constants::KeepAliveTimer = 4000;
    app.sendKeepAliveRequest();
    // The second call sends another request but must not add a second timer, or the requests would
    // double from then on.
    app.sendKeepAliveRequest();
    EXPECT_EQ(channels.iKeepAlives, 2) << "one at once per call";
    EXPECT_EQ(clock.activeTimers(), 1);
    // Three periods of 4000 fit into 12000, so the 2 requests sent so far become 5.
    clock.advance(12000);
    EXPECT_EQ(channels.iKeepAlives, 5);
    app.stopKeepAliveTimer();
    clock.advance(12000);
    EXPECT_EQ(channels.iKeepAlives, 5);
    EXPECT_FALSE(app.isKeepAliveRunning());
}

TEST_F(ShellServicesTest, ClearDataRunsEveryStepWhenClosingTheChannelsFails)
{
    logIn(Constants::VAL_MODE_STREAMING);
    Constants::KeepAliveTimer = 4000;
    app.sendKeepAliveRequest();
    int communicatorStandIn = 0; // held by address only; the fake services never touch it
    // The empty owner makes a shared pointer that is not null yet deletes nothing. Comm therefore
    // tests as set before ClearData(), and dropping it leaves the local int alone.
    app.Comm = std::shared_ptr<Communicator>(std::shared_ptr<int>(), reinterpret_cast<Communicator *>(&communicatorStandIn));
    channels.bCloseFails = true;
    SessionListener screen;
    DataManager::subscribe(&screen, QStringLiteral("122"));
    Constants::bShowChangePTN = true;

    // Has to exist before ClearData() runs. The expected text ends with the message of the
    // exception thrown by the fake channels.
    standin::ExpectWarning traced(QStringLiteral("TavixCB.ClearData: socket already gone"));
    app.ClearData();
    EXPECT_TRUE(channels.calls.contains("closeConnection"));
    EXPECT_FALSE(app.Comm);
    EXPECT_FALSE(app.user);
    EXPECT_FALSE(app.isKeepAliveRunning());
    EXPECT_FALSE(bool(Constants::bShowChangePTN));
    EXPECT_FALSE(DataManager::isSubscribed(&screen, QStringLiteral("122")));
    // The screen's subscription goes, but the application's own one must outlast the clean-up.
    EXPECT_TRUE(DataManager::isSubscribed(&app, QStringLiteral("109")));
}

namespace {

// An application object that goes while its notices request is still out, as at exit.
struct NoticesAfterTheApplication : ShellTest
{
    ChannelServices channels;
    QStringList log;
    // Owned by the fixture as well as by the application, so the callbacks stored in it can still
    // be called once the application is destroyed.
    std::shared_ptr<FakeUser> user = std::make_shared<FakeUser>(Constants::VAL_MODE_LITE, &log);
};

} // namespace

TEST_F(NoticesAfterTheApplication, ReplyOrFailureAfterItHasGoneTouchesNothing)
{
    {
        TavixCB app{channels};
        app.user = user;
        Constants::C_V_USER_NOTICE_COUNT = 1;
        app.FetchNoticeDetails();
    }
    // Calling an empty std::function would throw, so the test first makes sure that both callbacks
    // are still set.
    ASSERT_TRUE(user->onNoticeResult && user->onNoticeFailure);
    user->onNoticeResult(QStringLiteral("1~T1~B1~0~~1~Agree|"));
    user->onNoticeFailure();
    // In a living application the failure callback sets this count to 0, so an unchanged 1 shows
    // that the callback did nothing.
    EXPECT_EQ(Constants::C_V_USER_NOTICE_COUNT, 1) << "a request of a gone application changes nothing";
}
