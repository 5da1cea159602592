/*
 * Runs the profile panel and the index chart against a scripted broker, once for each login mode
 * in the table at the end. The broker's login reply is filled in before it starts, the test logs
 * on, and only then are the screens built, since they work from what the login left behind.
 * Results are read from three places: the screens, the user's profile list, and the requests the
 * broker and its chart server recorded. Replies arrive through the event loop, hence the many
 * waits.
 */
#include <QCoreApplication>
#include <QPointer>
#include <QQmlEngine>
#include <QQuickItem>
#include <QtTest/QTest>
#include <gtest/gtest.h>

#include <memory>

#include "app/TavixCB.h"
#include "bl/IndexObject.h"
#include "bl/trading/Profile.h"
#include "bl/trading/Scrip.h"
#include "app/ApplicationSessionLink.h"
#include "bl/user/User.h"
#include "common/Clock.h"
#include "common/Constants.h"
#include "common/CustomEvent.h"
#include "common/EventTarget.h"
#include "common/LocalStore.h"
#include "common/Utilities.h"
#include "support/LoopbackSessionTest.h"
#include "support/QmlHarness.h"
#include "ui/charts/ChartsGCB.h"
#include "ui/charts/IndexInfoChartsGCB.h"
#include "ui/components/ConfirmationAlertsCB.h"
#include "ui/components/DropdownCB.h"
#include "ui/profiles/ProfileListRendererCB.h"
#include "ui/indices/IndexTickerObjGCB.h"
#include "ui/watchlist/MarketWatchCB.h"
#include "ui/profiles/ProfileListGCB.h"

namespace {

using C = Constants;

// One login variant. The name becomes the suffix of the generated test name, so it must be unique
// and hold only letters, digits or underscores.
struct Session
{
    const char *name;
    int iMode;
    const char *indexSubscriptionMode; // the login reply's row
};

// The profile panel and the index chart in a whole session against the scripted broker: the
// login reply carries two own profiles and a system one.
class ProfileAndIndexChartSession : public standin::LoopbackSessionTest<::testing::TestWithParam<Session>>
{
protected:
    void beforeBrokerStart() override
    {
        usePlainMarketFrames();
        broker.loginReply.settings[8] = QString::fromLatin1(GetParam().indexSubscriptionMode);
        // In these records 83 is the profile's id and 84 its name. P3 also carries -84=1, and it
        // is the one the panel leaves out. Each profile holds one scrip, which the save test
        // counts again later.
        broker.loginReply.profiles = {QStringLiteral("61=2|83=P1|84=MAIN|36=1|1=1$7=22"),
                                      QStringLiteral("83=P2|84=BANKS|36=1|1=1$7=26"),
                                      QStringLiteral("83=P3|84=NIFTY|-84=1|36=1|1=1$7=22")};
    }
    void SetUp() override
    {
        LoopbackSessionTest::SetUp();
        engine.addImportPath(QStringLiteral("qrc:/"));
    }
    void TearDown() override
    {
        // The objects go before the session they use. The market watch goes before the host,
        // because it was given a pointer to the host as its place for charts.
        panel.reset();
        screen.reset();
        host.reset();
        LoopbackSessionTest::TearDown();
    }

    bool streaming() const { return GetParam().iMode == C::C_V_MODE_STREAMING; }

    ::testing::AssertionResult login()
    {
        // The outcome is returned rather than asserted here: an ASSERT would leave only this
        // helper, while ASSERT_TRUE(login()) stops the test itself.
        if (!logOn(GetParam().iMode, Sockets::Both))
            return ::testing::AssertionFailure() << "login did not complete";
        QTest::qWait(20);
        return ::testing::AssertionSuccess();
    }

    QStringList listNames() const
    {
        // Reads the user's whole list in its own order, system profile included, so it can hold
        // one name more than the panel has rows.
        QStringList names;
        for (const auto &record : currentUser()->getProfileList())
            names << std::dynamic_pointer_cast<Profile>(record)->getProfileName();
        return names;
    }

    // The index subscriptions as the broker received them, oldest first, as "start"/"stop" and
    // the request's index text.
    QStringList indexSubscriptions()
    {
        // The same subscription travels in different forms. Index mode uses request 1002 and names
        // the index as "|Index=26009|"; otherwise it is 206 with "$7=26009|". Streaming sends it
        // over the broadcast socket and Lite as a web request, so both the code and the source are
        // chosen before reading.
        const bool bIndexMode = IndexTickerObjGCB::isIndexMode();
        const QString sCode = bIndexMode ? QStringLiteral("1002") : QStringLiteral("206");
        const QStringList all =
            streaming() ? standin::SessionBroker::socketRequests(broker.broadcast(), sCode) : broker.webRequests(sCode);
        QStringList seen;
        for (const QString &sRequest : all) {
            const QString sOperation =
                sRequest.contains(QStringLiteral("|230=2|")) ? QStringLiteral("stop ") : QStringLiteral("start ");
            // A request that names both indices adds two entries, 26000 first whatever their order
            // in the text. Order in the result therefore tells something only between separate
            // requests.
            for (const int iToken : {26000, 26009}) {
                const QString sIndex =
                    bIndexMode ? QStringLiteral("|Index=%1|").arg(iToken) : QStringLiteral("$7=%1|").arg(iToken);
                if (sRequest.contains(sIndex))
                    seen << sOperation + QString::number(iToken);
            }
        }
        return seen;
    }

    QQmlEngine engine;
    std::unique_ptr<ProfileListGCB> panel;
    std::unique_ptr<QQuickItem> host;
    std::unique_ptr<MarketWatchCB> screen;
};

TEST_P(ProfileAndIndexChartSession, PanelShowsOwnProfilesAndSavesAndDeletesThroughTheBroker)
{
    ASSERT_TRUE(login());
    panel = standin::createQml<ProfileListGCB>(engine, "import Tavix\nProfileListGCB { width: 320; height: 480 }");
    ASSERT_TRUE(panel);
    ASSERT_EQ(panel->profiles()->rowCount(), 2) << "the system profile has no row";
    EXPECT_EQ(panel->profiles()->at(0)->get()->getProfileName(), QStringLiteral("MAIN"));
    EXPECT_EQ(panel->profiles()->at(1)->get()->getProfileName(), QStringLiteral("BANKS"));

    // Save from the second row: the request goes out as -15 and the reply's record is merged.
    ProfileListRendererCB row;
    // The row renderer is made by hand instead of by the list, so it needs both the model and its
    // profile before the save button can be pressed.
    row.setRows(panel->profiles());
    row.setProfile(panel->profiles()->at(1)->get());
    row.btnSave_clickHandler();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !broker.webRequests(QStringLiteral("-15")).isEmpty(); }, 5000));
    const QString sSaved = broker.webRequests(QStringLiteral("-15")).first();
    EXPECT_TRUE(sSaved.contains(QStringLiteral("|83=P2|"))) << sSaved.toStdString();
    EXPECT_TRUE(sSaved.contains(QStringLiteral("|84=BANKS|"))) << sSaved.toStdString();
    // The request reaching the broker does not mean that its reply has been handled. The profile
    // is read from the user's list only after the panel is idle again.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !panel->isBusy(); }, 5000));
    QTest::qWait(50);
    const auto saved = std::dynamic_pointer_cast<Profile>(currentUser()->getProfileList().at(1));
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->getProfileId(), QStringLiteral("P2"));
    EXPECT_EQ(saved->getProfileName(), QStringLiteral("BANKS"));
    // The login record gave P2 one scrip, so a merge that added the reply's scrips to the old ones
    // would show two here.
    ASSERT_EQ(saved->watchListScrips().size(), 1);
    EXPECT_EQ(listNames(), (QStringList{QStringLiteral("MAIN"), QStringLiteral("BANKS"), QStringLiteral("NIFTY")}));

    // A confirmed delete of the same row: -14, then the row and the profile are gone.
    CustomEvent event(CustomEvent::PROFILE_DELETE);
    // The event carries the profile itself, not its row number. The panel answers with a question
    // first, and yesClicked stands for the user's press.
    event.oData = QVariant::fromValue<QObject *>(panel->profiles()->at(1)->get());
    EventTarget::dispatchEvent(panel.get(), event);
    ASSERT_TRUE(app.lastConfirmation());
    EXPECT_EQ(app.lastConfirmation()->message(), QStringLiteral("Do you want to delete profile BANKS ? "));
    app.lastConfirmation()->yesClicked();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !broker.webRequests(QStringLiteral("-14")).isEmpty(); }, 5000));
    EXPECT_TRUE(broker.webRequests(QStringLiteral("-14")).first().contains(QStringLiteral("P2")));
    ASSERT_TRUE(QTest::qWaitFor([&] { return panel->profiles()->rowCount() == 1; }, 5000));
    EXPECT_EQ(panel->profiles()->at(0)->get()->getProfileName(), QStringLiteral("MAIN"));
    EXPECT_EQ(listNames(), (QStringList{QStringLiteral("MAIN"), QStringLiteral("NIFTY")}));
}

TEST_P(ProfileAndIndexChartSession, IndexChartEventOpensTheChartAndMovesTheTicker)
{
    ASSERT_TRUE(login());
    // The login writes the store: the strip's indices go in after it.
    const int iMapped = Utilities::getMappedMarketSegmentId(1);
    QList<LocalStore::Record> stored;
    for (const auto &[token, name] : {std::pair{26000, "NIFTY 50"}, std::pair{26009, "NIFTY BANK"}}) {
        IndexObject index;
        index.MarketSegmentId = QString::number(iMapped);
        index.Token = QString::number(token);
        index.Description = QString::fromLatin1(name);
        index.Selected = 1;
        stored.append(index.toRecord());
    }
    {
        // The block closes the store before the market watch is created.
        LocalStore store(C::SAVED_INDEX_LIST);
        store.setRecords(QStringLiteral("aIndexList"), stored);
        ASSERT_TRUE(store.commit());
    }
    host = standin::createQml<QQuickItem>(engine, "import QtQuick\nItem { width: 640; height: 360 }");
    ASSERT_TRUE(host);
    screen = std::make_unique<MarketWatchCB>();
    screen->setProperty("grpCharts", QVariant::fromValue<QQuickItem *>(host.get()));

    // The event holds a plain pointer to this scrip, so it lives in the test body and outlasts the
    // handler call.
    Scrip stripScrip;
    stripScrip.setMapMarketSegmentId(iMapped);
    stripScrip.setTokenNo(26009);
    const QString sData = QStringLiteral("%1|26009").arg(iMapped);
    CustomEvent event(CustomEvent::CHARTS);
    event.oSource = C::C_S_CHARTS_INDEX_AREACHART;
    // The same index is given as scrip, label, item and split data, and these must agree: the data
    // "<mapped id>|26009" splits into the mapped id and "26009".
    event.oData =
        QVariantMap{{QStringLiteral("oIndexScrip"), QVariant::fromValue<QObject *>(&stripScrip)},
                    {QStringLiteral("DropDownText"), QStringLiteral("NIFTY BANK")},
                    {QStringLiteral("DropDownSelectedItem"),
                     QVariantMap{{QStringLiteral("label"), QStringLiteral("NIFTY BANK")}, {QStringLiteral("data"), sData}}},
                    {QStringLiteral("DropDownSelected"), sData.split(QLatin1Char('|'))}};
    screen->btnCharts_clickHandler(event);

    IndexInfoChartsGCB *chart = host->findChild<IndexInfoChartsGCB *>();
    ASSERT_TRUE(chart);
    ASSERT_TRUE(chart->dropdown() && chart->ticker() && chart->chart());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !broker.chartServer.requests.isEmpty(); }, 5000));
    EXPECT_TRUE(broker.chartServer.requests.first().startsWith(QStringLiteral("MarketSegment=1&Token=26009&")))
        << broker.chartServer.requests.first().toStdString();
    ASSERT_TRUE(QTest::qWaitFor([&] { return indexSubscriptions().contains(QStringLiteral("start 26009")); }, 5000));

    // Another index: in streaming the old index's stop goes out before the new one's start.
    chart->dropdown()->setSelectedItem(std::optional<SelectorItem>(*chart->dropdown()->dataProvider()->at(0)));
    ASSERT_TRUE(QTest::qWaitFor([&] { return indexSubscriptions().contains(QStringLiteral("start 26000")); }, 5000));
    QTest::qWait(50);
    QStringList seen = indexSubscriptions();
    if (streaming()) {
        // The last stop of the old index is compared with the first start of the new one, the
        // strictest pairing: a single late stop would fail it.
        const qsizetype iStop = seen.lastIndexOf(QStringLiteral("stop 26009"));
        ASSERT_GE(iStop, 0) << seen.join(u',').toStdString();
        EXPECT_LT(iStop, seen.indexOf(QStringLiteral("start 26000"))) << seen.join(u',').toStdString();
    } else {
        EXPECT_FALSE(seen.contains(QStringLiteral("stop 26009"))) << "a Lite stop sends nothing";
    }
    // The chart may ask for the first index more than once while its layout settles; what counts
    // is that its latest request is for the new index.
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return broker.chartServer.requests.last().startsWith(QStringLiteral("MarketSegment=1&Token=26000&")); }, 5000))
        << broker.chartServer.requests.join(QStringLiteral(" // ")).toStdString();

    // The charts back handler removes the screen, which then goes: its ticker stops once.
    IndexTickerObjGCB *ticker = chart->ticker();
    ASSERT_TRUE(ticker->isRunning());
    // Stops of 26000 may already have been recorded, so the final check counts one more than this
    // instead of exactly one.
    const qsizetype iStopsBefore = seen.count(QStringLiteral("stop 26000"));
    const QPointer<IndexInfoChartsGCB> leaving(chart);
    screen->btnChartsBack_clickHandler();
    // The ticker is read before the deferred deletes are sent. After them the chart is gone, and
    // the plain ticker pointer must not be used again; the QPointer turns null by itself.
    EXPECT_FALSE(ticker->isRunning());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(leaving.isNull());
    // Gives the stop time to reach the broker, and a second one time to show itself. In Lite
    // nothing is due, so without the wait the check could pass too early.
    QTest::qWait(100);
    seen = indexSubscriptions();
    if (streaming()) {
        EXPECT_EQ(seen.last(), QStringLiteral("stop 26000")) << seen.join(u',').toStdString();
        EXPECT_EQ(seen.count(QStringLiteral("stop 26000")), iStopsBefore + 1) << seen.join(u',').toStdString();
    } else {
        EXPECT_FALSE(seen.contains(QStringLiteral("stop 26000")));
    }
}

// Both tests run in all three sessions. The two streaming ones differ only in the subscription
// setting of the login reply, so both request forms are covered.
INSTANTIATE_TEST_SUITE_P(Modes, ProfileAndIndexChartSession,
                         ::testing::Values(Session{"StreamingTouchline", C::C_V_MODE_STREAMING, "1"},
                                           Session{"StreamingIndex", C::C_V_MODE_STREAMING, "0"},
                                           Session{"Lite", C::C_V_MODE_LITE, "1"}),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace
