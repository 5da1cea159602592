/*
 * Runs the index strip from its real QML file against a stored list of indices. The strip reads
 * the store when it is created and again after a save, fills its drop-down from it and points its
 * ticker at the selected index. A test therefore has to write the store before it opens the strip.
 * Chart events are caught by a listener on the host item above the strip, and the last test wires
 * the strip to a market watch screen whose feed requests stop and restart the ticker.
 */
#include <QQmlEngine>
#include <QQuickItem>
#include <gtest/gtest.h>

#include <memory>

#include "bl/IndexObject.h"
#include "common/Constants.h"
#include "common/CustomEvent.h"
#include "common/EventTarget.h"
#include "common/LocalStore.h"
#include "support/QmlHarness.h"
#include "support/ScreenFixture.h"
#include "ui/components/QmlForms.h"
#include "ui/indices/IndexInfoCB.h"
#include "ui/watchlist/MarketWatchCB.h"

namespace {

using C = Constants;

// The strip as its layout makes it, under a host item that hears the chart event. Nobody is
// logged on, so the ticker sends nothing: what it shows is its index.
class IndexInfoStrip : public standin::ScreenTest
{
protected:
    IndexInfoStrip()
    {
        // The import path has to be known before the first form is loaded, as the form's QML is
        // resolved through this engine.
        engine.addImportPath(QStringLiteral("qrc:/"));
        EventTarget::addEventListener(&host, CustomEvent::CHARTS, &host, [this](CustomEvent &event) {
            charts.append(event.oData.toMap());
            sources.append(event.oSource.toString());
        });
    }
    // Without the reset, charts and sources would be destroyed before the strip, while the host's
    // listener still appends to them.
    ~IndexInfoStrip() override { strip.reset(); }

    static void store(const QList<std::pair<int, const char *>> &indices)
    {
        // Each call replaces the whole stored list. Token 1 is given segment 8 and any other token
        // segment 1, so Gamma becomes "8|1" and Beta "1|26009".
        QList<LocalStore::Record> records;
        for (const auto &[token, name] : indices)
            records.append(IndexObject(QString::number(token == 1 ? 8 : 1), QString::number(token), QString(),
                                       QString::fromLatin1(name), QString(), QString(), 1)
                               .toRecord());
        LocalStore indexList(C::SAVED_INDEX_LIST);
        indexList.setRecords(QStringLiteral("aIndexList"), records);
        // A failed ASSERT returns from this helper only; the calling test goes on.
        ASSERT_TRUE(indexList.commit());
    }
    IndexInfoCB &open()
    {
        // The new strip is made first, then the assignment deletes the previous one, so a
        // reference from an earlier open() is no longer valid.
        strip = standin::createQmlFile<IndexInfoCB>(engine, QmlForms::locate(QStringLiteral("IndexInfo")));
        // EXPECT rather than ASSERT, because ASSERT needs a function returning void and this one
        // returns a reference.
        EXPECT_TRUE(strip);
        // This sets only the visual parent, which places the strip under the listening host; the
        // unique_ptr still owns it.
        strip->setParentItem(&host);
        return *strip;
    }
    int shownToken() const { return strip->ticker()->token(); }
    QStringList labels() const
    {
        QStringList texts;
        for (const SelectorItem &item : strip->items()->rows())
            texts << item.label;
        return texts;
    }

    QQmlEngine engine;
    QQuickItem host;
    std::unique_ptr<IndexInfoCB> strip;
    QList<QVariantMap> charts;
    QStringList sources;
};

} // namespace

TEST_F(IndexInfoStrip, EmptyStoreDisablesTheStripAndTheChartIconDoesNothing)
{
    IndexInfoCB &shown = open();
    ASSERT_TRUE(shown.ticker() && shown.dropdown());
    EXPECT_FALSE(shown.isEnabled());
    EXPECT_FALSE(shown.ticker()->isRunning());
    // With no index there is no instrument, and the chart click below raises no event.
    EXPECT_EQ(shown.indexScripItem(), nullptr);
    shown.btnCharts_clickhandler();
    EXPECT_TRUE(charts.isEmpty());
}

TEST_F(IndexInfoStrip, ShowsTheFirstIndexFollowsTheChoiceAndStartsOverAfterASave)
{
    store({{26000, "Alpha"}, {26009, "Beta"}});
    IndexInfoCB &shown = open();
    EXPECT_TRUE(shown.isEnabled());
    EXPECT_EQ(shownToken(), 26000);
    EXPECT_TRUE(shown.ticker()->isRunning());
    EXPECT_EQ(shown.dropdown()->text(), QStringLiteral("Alpha"));
    ASSERT_TRUE(shown.indexScripItem());
    EXPECT_EQ(shown.indexScripItem()->getMapMarketSegmentId(), 1);
    EXPECT_EQ(shown.indexScripItem()->getTokenNo(), 26000);

    // A pick in the list switches the ticker.
    shown.dropdown()->setSelectedItem(std::optional<SelectorItem>(*shown.items()->at(1)));
    EXPECT_EQ(shownToken(), 26009);
    EXPECT_EQ(shown.dropdown()->text(), QStringLiteral("Beta"));

    // The chart icon: the shown index's instrument and the drop-down's item, data cut at "|".
    shown.btnCharts_clickhandler();
    ASSERT_EQ(charts.size(), 1);
    EXPECT_EQ(sources.first(), C::C_S_CHARTS_INDEX_AREACHART);
    // The cut turns "1|26009" into "1" and "26009", while the whole item sent beside it keeps its
    // data uncut.
    EXPECT_EQ(charts.first().value(QStringLiteral("DropDownSelected")).toStringList(),
              (QStringList{QStringLiteral("1"), QStringLiteral("26009")}));
    EXPECT_EQ(charts.first().value(QStringLiteral("DropDownText")).toString(), QStringLiteral("Beta"));
    EXPECT_EQ(charts.first().value(QStringLiteral("DropDownSelectedItem")).toMap().value(QStringLiteral("data")),
              QStringLiteral("1|26009"));
    // The instrument travels in the map as a QObject pointer, so it has to be cast back to Scrip.
    auto *scrip = qobject_cast<Scrip *>(charts.first().value(QStringLiteral("oIndexScrip")).value<QObject *>());
    ASSERT_TRUE(scrip);
    EXPECT_EQ(scrip->getTokenNo(), 26009);

    // A saved B, C: the strip shows B from the new list.
    store({{26009, "Beta"}, {1, "Gamma"}});
    // Calls the function the strip gave to its drop-down, as a save in the selection popup would.
    // Beta was selected before as well, so it is the labels that prove the list was read again.
    shown.dropdown()->CloseCallBackGetter()();
    EXPECT_EQ(labels(), (QStringList{QStringLiteral("Beta"), QStringLiteral("Gamma")}));
    EXPECT_EQ(shownToken(), 26009);
    EXPECT_EQ(shown.dropdown()->text(), QStringLiteral("Beta"));
    shown.dropdown()->setSelectedItem(std::optional<SelectorItem>(*shown.items()->at(1)));
    EXPECT_EQ(shownToken(), 1);
    // Gamma was stored under segment 8, so the ticker has taken both halves of the item and not
    // just the token.
    EXPECT_EQ(shown.ticker()->mktSegID(), 8);

    // A saved empty list: nothing to choose, the ticker goes on with its index, no chart.
    store({});
    // An empty list clears the choices and the instrument but leaves the ticker on token 1. The
    // click that follows therefore adds no second chart event.
    shown.resetUI();
    EXPECT_TRUE(labels().isEmpty());
    EXPECT_EQ(shownToken(), 1);
    EXPECT_TRUE(shown.ticker()->isRunning());
    EXPECT_EQ(shown.indexScripItem(), nullptr);
    shown.btnCharts_clickhandler();
    EXPECT_EQ(charts.size(), 1);
}

TEST_F(IndexInfoStrip, MarketWatchDeactivationStopsAndReloginRestartsTheTicker)
{
    store({{26000, "Alpha"}});
    IndexInfoCB &shown = open();
    MarketWatchCB screen;
    // The screen finds its strip through this property, which has to hold a QQuickItem pointer,
    // hence the explicit type.
    screen.setProperty("grpIndexInfo", QVariant::fromValue<QQuickItem *>(&shown));
    EXPECT_EQ(screen.indexInfoStrip(), &shown);
    // The signal is emitted by hand in place of the screen's own activation changes.
    emit screen.feedRequested(QStringLiteral("stopBroadcast"));
    EXPECT_FALSE(shown.ticker()->isRunning());
    emit screen.feedRequested(QStringLiteral("modifyOrder"));
    // A request that has nothing to do with the broadcast must not start a stopped ticker.
    EXPECT_FALSE(shown.ticker()->isRunning());
    emit screen.feedRequested(QStringLiteral("restartBroadcast"));
    EXPECT_TRUE(shown.ticker()->isRunning());
    EXPECT_EQ(shownToken(), 26000);

    // A strip that never showed an index has nothing to restart.
    store({});
    // This deletes the first strip, so shown must not be used from here on; the screen is given
    // the new one next.
    IndexInfoCB &empty = open();
    screen.setProperty("grpIndexInfo", QVariant::fromValue<QQuickItem *>(&empty));
    emit screen.feedRequested(QStringLiteral("restartBroadcast"));
    // With an empty store the ticker never had an index, so the restart request finds nothing to
    // run.
    EXPECT_FALSE(empty.ticker()->isRunning());
}
