/*
 * Drives the index chart screen from the chart event of an index strip to its removal from the
 * host. The fixture logs in, stores two indices and builds a payload for the second;
 * IndexInfoChartsGCB::open turns host and payload into a screen whose dropdown, chart and ticker
 * must agree on the charted index. Selecting another item has to move chart and ticker together,
 * and a store without the index list must still leave the given index charted.
 */
#include <QQmlEngine>
#include <QQuickItem>
#include <QtTest/QTest>
#include <gtest/gtest.h>

#include "bl/IndexObject.h"
#include "common/Constants.h"
#include "common/DataManager.h"
#include "common/LocalStore.h"
#include "common/Utilities.h"
#include "support/ChartBarsFixture.h"
#include "support/QmlHarness.h"
#include "support/ScreenFixture.h"
#include "ui/charts/IndexInfoChartsGCB.h"

namespace {

// The index chart screen made by its opener inside a host of a QML engine, as the market watch
// holds it, for a streaming user whose index strip stored two indices.
class IndexChartScreen : public standin::ScreenTest
{
protected:
    void SetUp() override
    {
        // The login writes the store too: the test's indices go in after it.
        loggedIn();
        // Stored records, the strip's scrip and the payload carry this mapped id, while the
        // chart's scrip is expected to report segment 1.
        iMapped = Utilities::getMappedMarketSegmentId(1);
        QList<LocalStore::Record> stored;
        for (const auto &[token, name] : {std::pair{26000, "NIFTY 50"}, std::pair{26009, "NIFTY BANK"}}) {
            IndexObject index;
            index.MarketSegmentId = QString::number(iMapped);
            index.Token = QString::number(token);
            index.Description = QString::fromLatin1(name);
            index.Selected = 1;
            stored.append(index.toRecord());
        }
        LocalStore store(Constants::SAVED_INDEX_LIST);
        store.setRecords(QStringLiteral("aIndexList"), stored);
        // The commit comes before any screen is opened, since the dropdown is filled from the
        // stored list.
        ASSERT_TRUE(store.commit());

        host = standin::createQml<QQuickItem>(engine, "import QtQuick\nItem { width: 640; height: 360 }");
        ASSERT_TRUE(host);
        stripScrip = std::make_unique<Scrip>();
        stripScrip->setMapMarketSegmentId(iMapped);
        stripScrip->setTokenNo(26009);
    }
    void TearDown() override
    {
        // The host was made by the engine, so it is released while that member still exists, and
        // before the shared data is cleared.
        host.reset();
        DataManager::Clear();
    }

    // The strip's chart event payload for its second index.
    QVariantMap payload() const
    {
        // The same selection travels in several forms: the joined text "id|26009" as the item's
        // data, and its two parts as a string list under DropDownSelected.
        const QString sData = QStringLiteral("%1|26009").arg(iMapped);
        return {{QStringLiteral("oIndexScrip"), QVariant::fromValue<QObject *>(stripScrip.get())},
                {QStringLiteral("DropDownText"), QStringLiteral("NIFTY BANK")},
                {QStringLiteral("DropDownSelectedItem"),
                 QVariantMap{{QStringLiteral("label"), QStringLiteral("NIFTY BANK")}, {QStringLiteral("data"), sData}}},
                {QStringLiteral("DropDownSelected"), sData.split(QLatin1Char('|'))}};
    }
    int iMapped = 0;
    QQmlEngine engine;
    std::unique_ptr<QQuickItem> host;
    // The payload carries a bare pointer to this scrip; the fixture keeps ownership, so it has to
    // outlive the call that opens the screen.
    std::unique_ptr<Scrip> stripScrip;
};

} // namespace

TEST_F(IndexChartScreen, ChartEventOpensTheChartedIndexAndAnotherIndexRestartsTheTicker)
{
    IndexInfoChartsGCB *screen = IndexInfoChartsGCB::open(host.get(), payload());
    ASSERT_TRUE(screen);
    EXPECT_EQ(screen->parentItem(), host.get());
    EXPECT_EQ(screen->size(), host->size());
    EXPECT_EQ(app.oldAspectRatio, TavixCB::ASPECT_RATIO_LANDSCAPE);
    ASSERT_TRUE(screen->dropdown() && screen->chart() && screen->ticker());
    EXPECT_EQ(screen->dropdown()->dataProvider()->count(), 2);
    EXPECT_EQ(screen->dropdown()->text(), QStringLiteral("NIFTY BANK"));
    // Items follow the stored order: NIFTY 50 is at 0 and NIFTY BANK at 1.
    EXPECT_EQ(screen->dropdown()->selectedIndex(), 1) << "the charted index's item";
    EXPECT_EQ(screen->chart()->chartScrip()->getTokenNo(), 26009);
    EXPECT_EQ(screen->chart()->chartScrip()->getMarketSegmentId(), 1);
    EXPECT_FALSE(screen->chart()->isScrip());
    EXPECT_TRUE(screen->ticker()->bIsChart);
    EXPECT_TRUE(screen->ticker()->isRunning());
    EXPECT_EQ(screen->ticker()->token(), 26009);
    // The ticker works with the mapped id, unlike the chart's scrip, which answers 1 above.
    EXPECT_EQ(screen->ticker()->mktSegID(), iMapped);

    // A touched bar fills the tip; another index empties it before its data arrive.
    screen->chart()->replyToLatestFetch(
        standin::ChartBarsFixture::intradayReply(1, 26009, standin::ChartBarsFixture::intradayBars(20)));
    // Bar 5 lies within the 20 bars just delivered. The tip is asserted to be filled first,
    // because finding it empty later would otherwise prove nothing.
    screen->chart()->dataTipFunction(QVariant::fromValue(5));
    ASSERT_FALSE(screen->chart()->tipOpen().isEmpty());
    // Item 0 is NIFTY 50, token 26000. No reply is delivered for it, so the empty tips below come
    // from the selection itself and not from new data.
    screen->dropdown()->setSelectedItem(std::optional<SelectorItem>(*screen->dropdown()->dataProvider()->at(0)));
    EXPECT_EQ(screen->ticker()->token(), 26000);
    EXPECT_TRUE(screen->ticker()->isRunning());
    for (const QString &tip : {screen->chart()->tipOpen(), screen->chart()->tipHigh(), screen->chart()->tipLow(),
                               screen->chart()->tipClose(), screen->chart()->tipDate()})
        EXPECT_TRUE(tip.isEmpty());
    EXPECT_EQ(screen->chart()->chartScrip()->getTokenNo(), 26000);

    // Leaving the chart takes the screen out of its host: its ticker stops.
    screen->setParentItem(nullptr);
    EXPECT_FALSE(screen->ticker()->isRunning());
    // Clearing the parent item does not destroy the screen, which is why its ticker could still be
    // read; the test then deletes it itself.
    delete screen;
}

TEST_F(IndexChartScreen, UnreadableStoreLeavesTheDropdownEmptyAndTheGivenIndexCharted)
{
    {
        // SetUp has already stored two indices, so the list is removed and committed again, in a
        // scope that ends before the screen opens.
        LocalStore store(Constants::SAVED_INDEX_LIST);
        store.remove(QStringLiteral("aIndexList"));
        ASSERT_TRUE(store.commit());
    }
    IndexInfoChartsGCB *screen = IndexInfoChartsGCB::open(host.get(), payload());
    ASSERT_TRUE(screen);
    EXPECT_EQ(screen->dropdown()->dataProvider()->count(), 0);
    // The caption comes from the payload, so it shows even though the dropdown has no items to
    // select from.
    EXPECT_EQ(screen->dropdown()->text(), QStringLiteral("NIFTY BANK"));
    EXPECT_EQ(screen->chart()->chartScrip()->getTokenNo(), 26009);
    EXPECT_FALSE(IndexInfoChartsGCB::open(nullptr, payload())) << "no host, no screen";
}
