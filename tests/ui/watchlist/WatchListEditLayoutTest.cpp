#include <QQmlEngine>
#include <QQuickWindow>
#include <QtTest/QTest>
#include <gtest/gtest.h>

#include <memory>

#include "bl/trading/Profile.h"
#include "bl/trading/Scrip.h"
#include "support/QmlHarness.h"
#include "support/ScreenFixture.h"
#include "ui/watchlist/MWEditRendererCB.h"
#include "ui/watchlist/MarketWatchCB.h"
#include "ui/watchlist/MarketWatchRendererCB.h"

namespace {

// The market-watch screen of its QML file in a window, showing three rows of an unsaved profile.
class WatchListEditLayout : public standin::ScreenTest
{
protected:
    WatchListEditLayout()
    {
        screen =
            standin::createQmlFile<MarketWatchCB>(engine, QUrl(QStringLiteral("qrc:/Tavix/ui/watchlist/MarketWatch.qml")));
        EXPECT_TRUE(screen);
        if (!screen)
            return;
        window.resize(360, 640);
        screen->setSize(QSizeF(360, 640));
        screen->setParentItem(window.contentItem());
        window.show();
        Profile::ScripList scrips;
        for (int token : {3045, 2885, 1594})
            scrips.append(Scrip::createScripFromDetails(1, token, QStringLiteral("S%1").arg(token), QStringLiteral("EQ"),
                                                        QString(), QString(), QString(), QStringLiteral("EQUITIES")));
        Profile profile;
        profile.setScripList(scrips);
        screen->feed()->rows()->load(&profile);
        screen->feed()->addUnsavedProfileItem(QStringLiteral("BANKS"));
    }
    ~WatchListEditLayout() override
    {
        if (screen)
            screen->setParentItem(nullptr);
    }

    // The row views that show a row of the list.
    template <class Row>
    QList<Row *> shownRows()
    {
        QList<Row *> found = standin::rowsOf<Row>(screen.get());
        found.removeIf([](Row *row) { return !row->row(); });
        return found;
    }
    QStringList rowTokens()
    {
        QStringList tokens;
        for (const auto &row : screen->feed()->rows()->rows())
            tokens << QString::number(row->oScrip()->getTokenNo());
        return tokens;
    }

    QQmlEngine engine;
    QQuickWindow window;
    std::unique_ptr<MarketWatchCB> screen;
};

TEST_F(WatchListEditLayout, EditModeShowsEditRowsAndADroppedRowTakesItsNewPlace)
{
    ASSERT_TRUE(screen);
    ASSERT_TRUE(QTest::qWaitFor([&] { return shownRows<MarketWatchRendererCB>().size() == 3; }, 2000));
    screen->editProfile();
    ASSERT_TRUE(QTest::qWaitFor([&] { return shownRows<MWEditRendererCB>().size() == 3; }, 2000));
    EXPECT_TRUE(shownRows<MarketWatchRendererCB>().isEmpty());

    // With the delete tool the handle starts no drag.
    MWEditRendererCB *first = shownRows<MWEditRendererCB>().first();
    first->handleDragRegionMouseDown();
    EXPECT_FALSE(first->isDragMode());

    // The first row dragged below the second and released: it moves one place down.
    screen->ReorderScripToggle();
    first->handleDragRegionMouseDown();
    ASSERT_TRUE(first->isDragMode());
    first->setY(first->y() + first->height() * 1.2);
    first->restoreTouchMode();
    EXPECT_EQ(rowTokens(), QStringList({"2885", "3045", "1594"}));
    QTest::qWait(20);
    const QList<MWEditRendererCB *> placed = shownRows<MWEditRendererCB>();
    ASSERT_EQ(placed.size(), 3);
    EXPECT_EQ(placed.at(1)->row()->oScrip()->getTokenNo(), 3045) << "the list lays the moved row out in its place";

    // Dropped where it was picked up: nothing moves, the row goes back to its place.
    MWEditRendererCB *last = placed.at(2);
    const double y = last->y();
    last->handleDragRegionMouseDown();
    last->setY(y + last->height() * 0.3);
    last->restoreTouchMode();
    EXPECT_EQ(rowTokens(), QStringList({"2885", "3045", "1594"}));
    EXPECT_EQ(last->y(), y);
}

} // namespace
