/*
 * Runs the index selection form and the index strip in a logged-on session against a scripted
 * broker, once for each of three session modes. The broker's login reply supplies the offered
 * indices and the limit, the form writes the choice to the local store, and the strip takes its
 * index from there and subscribes to it. The tests compare what the strip shows with the start and
 * stop requests the broker received. These travel asynchronously, so the checks on them wait or
 * poll.
 */
#include <QQmlEngine>
#include <QQuickItem>
#include <QtTest/QTest>
#include <gtest/gtest.h>

#include <memory>

#include "bl/IndexObject.h"
#include "common/Constants.h"
#include "common/LocalStore.h"
#include "support/LoopbackSessionTest.h"
#include "support/QmlHarness.h"
#include "ui/components/AlertsCB.h"
#include "ui/components/QmlForms.h"
#include "ui/indices/IndexInfoCB.h"
#include "ui/indices/IndexSelectionSettingsGCB.h"
#include "ui/indices/IndexTickerObjGCB.h"

namespace {

using C = Constants;

// One parameter set: how to log on, and the value the broker puts into its login reply for the
// index subscription.
struct Session
{
    const char *name;
    int iMode;
    const char *indexSubscriptionMode; // the login reply's row
};

// Index choice and strip in a whole session against the scripted broker: the login reply offers
// nine indices (A 26000, B 26009, C 26101, then 26102 to 26107) and lets eight be chosen; the
// device had stored B, A before the login.
class IndexStripSession : public standin::LoopbackSessionTest<::testing::TestWithParam<Session>>
{
protected:
    void beforeBrokerStart() override
    {
        // The reply, the desk values and the stored indices have to be in place before the broker
        // starts, since the login reads them.
        usePlainMarketFrames();
        C::bEncryption = false;
        broker.loginReply.settings[8] = QString::fromLatin1(GetParam().indexSubscriptionMode);
        QStringList offered{QStringLiteral("1,26000,A,Alpha,1"), QStringLiteral("1,26009,B,Beta,0"),
                            QStringLiteral("1,26101,C,Gamma,0")};
        // For i = 2 this gives "1,26102,X2,Extra 2,0". With the three named indices that makes
        // nine, one above the limit of eight in row 30.
        for (int i = 2; i <= 7; ++i)
            offered << QStringLiteral("1,%1,X%2,Extra %2,0").arg(26100 + i).arg(i);
        broker.loginReply.settings[29] = offered.join(u'#');
        broker.loginReply.settings[30] = QStringLiteral("8");
        // Each pair holds the index value and the value its change is measured from, both in
        // hundredths: 1000000 and 990000 are shown as 10000.00(+100.00), 2000000 and 2010000 as
        // 20000.00(-100.00).
        broker.indexDesk.values = {{QStringLiteral("26000"), {1000000, 990000}},
                                   {QStringLiteral("26009"), {2000000, 2010000}}};
        store({{"26009", "Beta"}, {"26000", "Alpha"}});
        engine.addImportPath(QStringLiteral("qrc:/"));
    }
    void TearDown() override
    {
        // The strips are destroyed while the session still runs, before the base class tears it
        // down.
        strips.clear();
        LoopbackSessionTest::TearDown();
    }

    bool streaming() const { return GetParam().iMode == C::C_V_MODE_STREAMING; }

    static void store(const QList<std::pair<const char *, const char *>> &indices)
    {
        QList<LocalStore::Record> records;
        // Each record is stored as ticked, with symbol and default flag left empty.
        for (const auto &[token, name] : indices)
            records.append(IndexObject(QStringLiteral("1"), QString::fromLatin1(token), QString(), QString::fromLatin1(name),
                                       QStringLiteral("NSE"), QString(), 1)
                               .toRecord());
        LocalStore indexList(C::SAVED_INDEX_LIST);
        indexList.setRecords(QStringLiteral("aIndexList"), records);
        ASSERT_TRUE(indexList.commit());
    }
    static QStringList stored()
    {
        QStringList names;
        for (const LocalStore::Record &record :
             LocalStore(C::SAVED_INDEX_LIST).records(QStringLiteral("aIndexList")).value_or(QList<LocalStore::Record>()))
            names << IndexObject(record).Description;
        return names;
    }
    static QStringList rows(const IndexListRows &list, int iFirst)
    {
        QStringList shown;
        // iFirst is an upper bound: a shorter list gives fewer texts, and no row past its end is
        // read.
        for (int i = 0; i < std::min(iFirst, list.count()); ++i)
            shown << list.at(i)->Description + u':' + QString::number(list.at(i)->Selected);
        return shown;
    }
    QString shownMessage() const
    {
        AlertsCB *alert = app.lastAlert();
        // An alert that has been closed counts as none, so an earlier message cannot pass for a
        // new one.
        return alert && alert->isOpen() ? alert->message() : QStringLiteral("(none)");
    }
    void pressOk()
    {
        if (AlertsCB *alert = app.lastAlert())
            alert->okClicked();
    }
    static void tick(IndexSelectionSettingsGCB &form, const QString &sToken, int iSelected)
    {
        // Rows are found by token because their position depends on the stored order. An unknown
        // token ends the function before the list is changed.
        const int position = form.collection()->indexWhere([&](const IndexObject &row) { return row.Token == sToken; });
        ASSERT_GE(position, 0);
        form.collection()->setSelected(position, iSelected);
        form.lstIndex_clickHandler();
    }

    IndexInfoCB &openStrip()
    {
        // The fixture keeps the strip alive until TearDown. The returned reference stays valid
        // when a second strip is added, because the vector moves the pointers and not the strips.
        strips.push_back(standin::createQmlFile<IndexInfoCB>(engine, QmlForms::locate(QStringLiteral("IndexInfo"))));
        EXPECT_TRUE(strips.back());
        return *strips.back();
    }

    // The strip's subscriptions as the broker received them: "start <token>", "stop <token>".
    QStringList subscriptions() const
    {
        // The broker records the two kinds of subscription in different places; this turns both
        // into one format, in order of arrival.
        if (IndexTickerObjGCB::isIndexMode())
            return broker.indexDesk.history();
        QStringList seen;
        for (const auto &subscription : broker.touchlineSubscriptions) {
            // One request can name several indices separated by |, and the token is what follows
            // "$7=". An entry ending in "$7=26000" with operation 1 becomes "start 26000"; other
            // operations count as stops.
            for (const QString &entry : subscription.sTokenList.split(u'|'))
                seen << (subscription.iOperation == 1 ? QStringLiteral("start ") : QStringLiteral("stop ")) +
                            entry.section(QStringLiteral("$7="), 1);
        }
        return seen;
    }

    QQmlEngine engine;
    std::vector<std::unique_ptr<IndexInfoCB>> strips;
};

} // namespace

TEST_P(IndexStripSession, SelectionKeepsStoredOrderReordersAndWarnsAtTheLimit)
{
    ASSERT_TRUE(logOn(GetParam().iMode, Sockets::Both));
    EXPECT_EQ(stored(), (QStringList{QStringLiteral("Beta"), QStringLiteral("Alpha")})) << "the login kept both";
    int saves = 0;
    IndexSelectionSettingsGCB form;
    form.setCloseCallback([&] { ++saves; });
    form.SelectedIndexList_CreationComplete();
    EXPECT_EQ(form.headerText(), QStringLiteral("Select upto 8 Indices"));
    EXPECT_EQ(form.collection()->count(), 9);
    // The device's order B, A survives the login and comes first, although the broker offers A
    // before B.
    EXPECT_EQ(rows(*form.collection(), 3),
              (QStringList{QStringLiteral("Beta:1"), QStringLiteral("Alpha:1"), QStringLiteral("Gamma:0")}));

    // Without A one tick remains, below the two that reordering needs.
    tick(form, QStringLiteral("26000"), 0);
    form.btnReOrder();
    EXPECT_EQ(shownMessage(), IndexSelectionSettingsGCB::MsgSelectTwo);
    pressOk();
    EXPECT_FALSE(form.isReArrangeVisible());

    tick(form, QStringLiteral("26000"), 1);
    form.btnReOrder();
    ASSERT_TRUE(form.isReArrangeVisible());
    // Ticking A again did not move it, so the reorder list is Beta, Alpha; moving row 1 to 0 puts
    // Alpha first.
    form.moveRearranged(1, 0);
    form.btnSave();
    EXPECT_EQ(saves, 1);
    EXPECT_EQ(stored(), (QStringList{QStringLiteral("Alpha"), QStringLiteral("Beta")}));
    ASSERT_EQ(currentUser()->getIndexListArray().size(), 2);
    EXPECT_EQ(currentUser()->getIndexListArray().at(0).Token, QStringLiteral("26000"));

    // A fresh form ticks up to the eighth index: red header and the warning.
    IndexSelectionSettingsGCB limits;
    limits.SelectedIndexList_CreationComplete();
    // The save left A and B ticked, so these five, 26101 to 26105, raise the count from 2 to 7,
    // still under the limit. 26106 is the eighth.
    for (int i = 1; i <= 5; ++i) {
        tick(limits, QString::number(26100 + i), 1);
        EXPECT_FALSE(limits.isHeaderLimitReached());
    }
    EXPECT_EQ(shownMessage(), QStringLiteral("(none)"));
    tick(limits, QStringLiteral("26106"), 1);
    EXPECT_TRUE(limits.isHeaderLimitReached());
    EXPECT_EQ(shownMessage(), QStringLiteral("Only 8 selections are allowed"));
    pressOk();
}

TEST_P(IndexStripSession, StripShowsTheChosenIndexAndSwitchesStopBeforeStart)
{
    ASSERT_TRUE(logOn(GetParam().iMode, Sockets::Both));
    // Replaces the order kept by the login, so that A is first and the strip opened next starts
    // with it.
    store({{"26000", "Alpha"}, {"26009", "Beta"}});
    IndexInfoCB &strip = openStrip();
    ASSERT_TRUE(strip.ticker() && strip.dropdown());
    EXPECT_TRUE(strip.isEnabled());
    EXPECT_EQ(strip.dropdown()->text(), QStringLiteral("Alpha"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return subscriptions().contains(QStringLiteral("start 26000")); }, 5000));
    ASSERT_TRUE(QTest::qWaitFor([&] { return strip.ticker()->indexDataVisible(); }, 5000));
    if (IndexTickerObjGCB::isIndexMode()) {
        EXPECT_EQ(strip.ticker()->indexDataText(), QStringLiteral("10000.00(+100.00)"));
    }

    // B chosen: in streaming A's stop goes out before B's start; Lite sends no stop.
    strip.dropdown()->setSelectedItem(std::optional<SelectorItem>(*strip.items()->at(1)));
    ASSERT_TRUE(QTest::qWaitFor([&] { return subscriptions().contains(QStringLiteral("start 26009")); }, 5000));
    // Leaves time for a late stop request to arrive. Without the pause, the check that Lite sends
    // none could pass too early.
    QTest::qWait(50);
    QStringList seen = subscriptions();
    if (streaming()) {
        const qsizetype iStop = seen.indexOf(QStringLiteral("stop 26000"));
        // An absent stop has index -1, which would count as earlier than the start in the next
        // check, so its presence is asserted first.
        ASSERT_GE(iStop, 0) << seen.join(u',').toStdString();
        EXPECT_LT(iStop, seen.indexOf(QStringLiteral("start 26009"))) << seen.join(u',').toStdString();
    } else {
        EXPECT_FALSE(seen.contains(QStringLiteral("stop 26000"))) << seen.join(u',').toStdString();
    }
    if (IndexTickerObjGCB::isIndexMode()) {
        ASSERT_TRUE(
            QTest::qWaitFor([&] { return strip.ticker()->indexDataText() == QStringLiteral("20000.00(-100.00)"); }, 5000))
            << strip.ticker()->indexDataText().toStdString();
    }

    // Saved B, C through the form the drop-down's edit button opens: the strip shows B.
    IndexSelectionSettingsGCB form;
    // This callback is how the drop-down learns of the save; it has to be set before btnSave.
    form.setCloseCallback(strip.dropdown()->CloseCallBackGetter());
    form.SelectedIndexList_CreationComplete();
    // The form opens with A and B ticked. Dropping A and adding C leaves B first in the stored
    // list, and the first entry is what the strip shows.
    tick(form, QStringLiteral("26000"), 0);
    tick(form, QStringLiteral("26101"), 1);
    form.btnSave();
    EXPECT_EQ(stored(), (QStringList{QStringLiteral("Beta"), QStringLiteral("Gamma")}));
    EXPECT_EQ(strip.dropdown()->text(), QStringLiteral("Beta"));
    EXPECT_EQ(strip.ticker()->token(), 26009);
    EXPECT_TRUE(strip.ticker()->isRunning());
    // B was already running from the choice above, yet the save subscribes to it again: the second
    // start is the one awaited here.
    ASSERT_TRUE(QTest::qWaitFor([&] { return subscriptions().count(QStringLiteral("start 26009")) == 2; }, 5000))
        << subscriptions().join(u',').toStdString();

    // Saved empty: the drop-down has nothing, the ticker keeps B.
    IndexSelectionSettingsGCB none;
    none.setCloseCallback(strip.dropdown()->CloseCallBackGetter());
    none.SelectedIndexList_CreationComplete();
    tick(none, QStringLiteral("26009"), 0);
    tick(none, QStringLiteral("26101"), 0);
    none.btnSave();
    EXPECT_TRUE(stored().isEmpty());
    EXPECT_EQ(strip.items()->count(), 0);
    EXPECT_EQ(strip.ticker()->token(), 26009);
    EXPECT_TRUE(strip.ticker()->isRunning());

    // The next screen finds the store empty: a disabled strip that subscribes to nothing.
    QTest::qWait(50);
    // The first strip is still alive and has its own requests in this list, so the new strip is
    // judged by the list not growing. The wait before lets pending requests arrive, the wait after
    // gives an unwanted one time to show up.
    const qsizetype iBefore = subscriptions().size();
    IndexInfoCB &empty = openStrip();
    EXPECT_FALSE(empty.isEnabled());
    EXPECT_FALSE(empty.ticker()->isRunning());
    QTest::qWait(100);
    EXPECT_EQ(subscriptions().size(), iBefore) << subscriptions().join(u',').toStdString();
}

// The name of each set becomes the suffix of its test name, so it must be unique and made of
// letters and digits.
INSTANTIATE_TEST_SUITE_P(Modes, IndexStripSession,
                         ::testing::Values(Session{"StreamingTouchline", C::C_V_MODE_STREAMING, "1"},
                                           Session{"StreamingIndex", C::C_V_MODE_STREAMING, "0"},
                                           Session{"Lite", C::C_V_MODE_LITE, "1"}),
                         [](const auto &info) { return std::string(info.param.name); });
