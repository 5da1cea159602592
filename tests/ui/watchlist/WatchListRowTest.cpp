/*
 * Taps on watch-list rows are played by calling the handlers of the row view, and the checks read
 * what the view then shows and which events reached the stage. The fixture hangs three rows in one
 * list, because opening a menu or a panel on one row acts on the others, and records events in the
 * order heard, so that a stop can be seen to come before the step that follows it. Other tests
 * check plain size and colour tables, and the last two load the QML row itself to look at its
 * layout and colours.
 */
#include <QQmlEngine>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "bl/trading/B5Object.h"
#include "bl/trading/MWRObject.h"
#include "bl/trading/Scrip.h"
#include "common/Constants.h"
#include "common/CustomEvent.h"
#include "common/EventTarget.h"
#include "skins/Theme.h"
#include "support/QmlHarness.h"
#include "support/ScreenFixture.h"
#include "ui/components/DPITestClass.h"
#include "ui/watchlist/MarketWatchRendererCB.h"
#include "ui/watchlist/WatchRowLook.h"

namespace {

using C = Constants;

// One event that reached the stage.
struct Heard
{
    // What source and hint hold depends on the type: a best-five start has the button as source
    // and a stop the row view; an order has the side, BUY or SELL, as source and the price as
    // hint; a chart has the name of an area. The listener gets the event by reference for the
    // dispatch, so its parts are copied; data stays a bare pointer to an object the fixture's
    // records keep alive.
    QString type;
    QObject *data = nullptr;
    QVariant source;
    QVariant hint;
};

// Three rows of one list, under a content item as a list view places them, and the stage the
// list hangs in.
class WatchListRowTest : public standin::ScreenTest
{
protected:
    void SetUp() override
    {
        list.setParent(&stage);
        content.setParentItem(&list);
        for (const char *symbol : {"ACC", "BEL", "CIPLA"})
            addRow(symbol, 1);
        for (const QString &type :
             {CustomEvent::BEST_FIVE_START, CustomEvent::BEST_FIVE_STOP, CustomEvent::NEW_ORDER, CustomEvent::CHARTS})
            EventTarget::addEventListener(&stage, type, [this](CustomEvent &event) {
                heard.push_back({event.type(), event.oData.value<QObject *>(), event.oSource, event.oAdditionalData});
            });
    }

    MarketWatchRendererCB &addRow(const char *symbol, int iSegment)
    {
        // Rows differ by token, 100 and up by position, and share the prices 101.05 and 101.10, so
        // an expected price tells the two sides apart and not the rows.
        auto scrip = Scrip::createScrip(
            QStringLiteral("1=%1$7=%2$31=%3$32=EQ").arg(iSegment).arg(records.size() + 100).arg(QLatin1StringView(symbol)),
            QStringLiteral("$"));
        auto record = std::make_shared<MWRObject>();
        record->setOScrip(scrip);
        record->setSBuyPrice(QStringLiteral("101.05"));
        record->setSSellPrice(QStringLiteral("101.10"));
        // The view gets a bare pointer to the record, so the record goes into the fixture's vector
        // first. The returned reference outlives further calls, since a growing vector moves the
        // unique pointers and not the views they own.
        records.push_back(record);
        auto view = std::make_unique<MarketWatchRendererCB>();
        view->setParentItem(&content);
        view->setList(&list);
        view->setRow(record.get());
        views.push_back(std::move(view));
        return *views.back();
    }

    MarketWatchRendererCB &view(int i) { return *views.at(i); }
    // Gives texts such as 9(ACC): the event type and the symbol. The types seen in the tests are 9
    // for a best-five start, 10 for its stop, 12 for an order and 25 for a chart. The data may be
    // a row record or an instrument, so both casts are tried.
    QStringList types() const
    {
        QStringList out;
        for (const Heard &h : heard) {
            auto *record = qobject_cast<MWRObject *>(h.data);
            auto *scrip = record ? record->oScrip().get() : qobject_cast<Scrip *>(h.data);
            out << h.type + "(" + (scrip ? scrip->getSymbol() : QStringLiteral("?")) + ")";
        }
        return out;
    }
    // Events whose data is the row record; the new-order event carries the instrument instead.
    QStringList orderSides() const
    {
        QStringList out;
        for (const Heard &h : heard)
            if (h.type == CustomEvent::NEW_ORDER)
                out << h.source.toString() + " " + qobject_cast<Scrip *>(h.data)->getSymbol() + " " + h.hint.toString();
        return out;
    }

    // The declaration order matters: the list is destroyed before its parent, the stage, which
    // would otherwise delete a member as its child, and the views go before the records they point
    // to.
    QObject stage;
    QQuickItem list;
    QQuickItem content;
    std::vector<std::shared_ptr<MWRObject>> records;
    std::vector<std::unique_ptr<MarketWatchRendererCB>> views;
    std::vector<Heard> heard;
    QObject b5Button;
};

} // namespace

TEST_F(WatchListRowTest, BestFiveOnAnotherRowStopsTheOpenPanelBeforeItsOwnStart)
{
    view(0).btnB5_clickHandler(&b5Button);
    EXPECT_TRUE(view(0).isBestFiveVisible());
    EXPECT_FALSE(view(0).isB5Enabled()) << "disabled until the panel's opening has ended";
    view(0).ob5ResizeEndHandler();
    EXPECT_TRUE(view(0).isB5Enabled());

    view(1).openItemMenu();
    view(1).btnB5_clickHandler(&b5Button);
    EXPECT_EQ(types(), (QStringList{"9(ACC)", "10(ACC)", "9(BEL)"}));
    EXPECT_EQ(heard.at(0).source.value<QObject *>(), &b5Button);
    EXPECT_EQ(heard.at(1).source.value<QObject *>(), &view(0)) << "the stop comes from the row view";
    EXPECT_FALSE(view(0).isBestFiveVisible());
    EXPECT_TRUE(view(1).isBestFiveVisible());
    EXPECT_FALSE(view(1).isItemMenuVisible());

    // The panel shows the record's depth record once the first depth reply made it.
    EXPECT_EQ(view(1).b5Data(), nullptr);
    auto depth = std::make_shared<B5Object>();
    // The view reads the depth record through its row record, so setting it there is enough for an
    // open panel to show it. Once the panel is closed, b5Data is null again.
    records[1]->setOB5Obj(depth);
    EXPECT_EQ(view(1).b5Data(), depth.get());

    // A second tap closes the panel with its stop and enables the button at once.
    heard.clear();
    // The end of this row's opening was not reported, so closing itself has to enable the button.
    view(1).btnB5_clickHandler(&b5Button);
    EXPECT_EQ(types(), (QStringList{"10(BEL)"}));
    EXPECT_FALSE(view(1).isBestFiveVisible());
    EXPECT_TRUE(view(1).isB5Enabled());
    EXPECT_EQ(view(1).b5Data(), nullptr);

    // The screen closes a panel without a stop before it reloads the rows.
    heard.clear();
    view(2).openBestFive(&b5Button);
    view(2).closeBestFive(false);
    EXPECT_EQ(types(), (QStringList{"9(CIPLA)"}));
}

TEST_F(WatchListRowTest, BuyAndSellCloseMenuAndOwnPanelThenRaiseTheOrderWithTheOppositeBest)
{
    view(0).openItemMenu();
    view(0).openBestFive(&b5Button);
    view(0).openItemMenu();
    heard.clear();
    // Buying takes the best sell price, 101.10, and selling the best buy price, 101.05. The stop
    // of the row's own panel comes before the order.
    view(0).btnBuy_clickHandler();
    EXPECT_EQ(types(), (QStringList{"10(ACC)", "12(ACC)"}));
    EXPECT_EQ(orderSides(), (QStringList{"BUY ACC 101.10"}));
    EXPECT_FALSE(view(0).isItemMenuVisible());
    EXPECT_FALSE(view(0).isBestFiveVisible());

    heard.clear();
    view(0).btnSell_clickHandler();
    EXPECT_EQ(orderSides(), (QStringList{"SELL ACC 101.05"}));
    EXPECT_EQ(heard.size(), 1u) << "no panel open: no stop";

    // Another row's open panel keeps its stream.
    view(1).openBestFive(&b5Button);
    heard.clear();
    // Orders close the tapped row's panel alone, unlike Chart and News, which close an open depth
    // panel on another row as well.
    view(2).btnBuy_clickHandler();
    EXPECT_EQ(orderSides(), (QStringList{"BUY CIPLA 101.10"}));
    EXPECT_EQ(heard.size(), 1u);
    EXPECT_TRUE(view(1).isBestFiveVisible());
}

TEST_F(WatchListRowTest, BondSegmentRefusesSellBestFiveAndChartButBuys)
{
    MarketWatchRendererCB &bond = addRow("GSEC", C::C_V_OFS_IPO_BONDS);
    struct Case
    {
        const char *name;
        std::function<void()> tap;
        QString refusal;
    };
    const std::vector<Case> cases = {
        {"Sell", [&] { bond.btnSell_clickHandler(); }, MarketWatchRendererCB::SellRefusedText},
        {"Best Five", [&] { bond.btnB5_clickHandler(&b5Button); }, MarketWatchRendererCB::BestFiveRefusedText},
        {"Chart", [&] { bond.btnChart_clickHandler(); }, MarketWatchRendererCB::ChartRefusedText},
    };
    // A panel left open on another row shows that a refusal comes before the step that would close
    // it.
    view(0).openBestFive(&b5Button);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        heard.clear();
        bond.openItemMenu();
        c.tap();
        EXPECT_EQ(shownMessage(), c.refusal);
        // Closes the message so that the next case cannot read it as its own, and the final Buy
        // finds none.
        pressOk();
        EXPECT_TRUE(heard.empty());
        EXPECT_TRUE(bond.isItemMenuVisible()) << "nothing else happens";
        EXPECT_TRUE(bond.isB5Enabled());
        EXPECT_TRUE(view(0).isBestFiveVisible());
    }
    heard.clear();
    bond.btnBuy_clickHandler();
    EXPECT_EQ(orderSides(), (QStringList{"BUY GSEC 101.10"}));
    EXPECT_EQ(shownMessage(), QStringLiteral("(none)"));
}

TEST_F(WatchListRowTest, ChartStopsEveryOpenPanelAndRaisesTheChartOfTheRow)
{
    view(1).openBestFive(&b5Button);
    heard.clear();
    view(2).openItemMenu();
    view(2).btnChart_clickHandler();
    EXPECT_EQ(types(), (QStringList{"10(BEL)", "25(CIPLA)"}));
    EXPECT_EQ(heard.back().source, QVariant(QStringLiteral("CHART_SCRIP_AREA")));
    EXPECT_FALSE(view(2).isItemMenuVisible());
}

TEST_F(WatchListRowTest, NewsClosesOtherPanelsAndMarksTheIndicatorRead)
{
    // A static with the colour word a marked row takes once its news is opened. With red here, the
    // green mark of the record turns red, and the view's colour follows from 0x00FF00 to 0xFF0000.
    C::C_V_NEWS_READ_INDICATOR_COLOUR = C::C_S_NEWS_COLOR_RED;
    view(0).openNews();
    view(1).openBestFive(&b5Button);
    records[2]->setSNewsCondition(C::C_S_NEWS_COLOR_GREEN);
    EXPECT_EQ(view(2).conditionColor(), QColor(0x00, 0xFF, 0x00));
    heard.clear();
    // The holder makes its news list as the panel shows: the instrument must be in place then.
    std::shared_ptr<Scrip> shownWith;
    // The signal also comes when the panel hides; the condition takes the instrument just at the
    // showing, so it proves that newsScrip was set before the panel became visible.
    QObject::connect(&view(2), &MarketWatchRendererCB::newsVisibleChanged, &view(2), [&] {
        if (view(2).isNewsVisible())
            shownWith = app.newsScrip;
    });

    view(2).openItemMenu();
    view(2).btnNews_clickHandler();
    EXPECT_EQ(shownWith, records[2]->oScrip()) << "not the instrument of the row shown before";
    EXPECT_EQ(types(), (QStringList{"10(BEL)"}));
    EXPECT_FALSE(view(0).isNewsVisible());
    EXPECT_FALSE(view(1).isBestFiveVisible());
    EXPECT_TRUE(view(2).isNewsVisible());
    EXPECT_FALSE(view(2).isItemMenuVisible());
    EXPECT_EQ(app.newsScrip, records[2]->oScrip());
    EXPECT_EQ(records[2]->sNewsCondition(), C::C_S_NEWS_COLOR_RED);
    EXPECT_EQ(view(2).conditionColor(), QColor(0xFF, 0x00, 0x00));
    // The holder shows the module's news list.
    EXPECT_TRUE(view(2).newsPanelSource().toString().endsWith(QStringLiteral("NewsMiniAS.qml")));

    // A second tap only closes the panel.
    heard.clear();
    view(2).btnNews_clickHandler();
    EXPECT_FALSE(view(2).isNewsVisible());
    EXPECT_TRUE(heard.empty());

    // An unmarked indicator stays as it is; the row's own depth panel goes with its stop.
    records[0]->setSNewsCondition(QString());
    view(0).openBestFive(&b5Button);
    heard.clear();
    view(0).btnNews_clickHandler();
    EXPECT_EQ(types(), (QStringList{"10(ACC)"}));
    // Opening the news sets the read colour on a marked record; an empty condition stays empty and
    // is drawn in the grey 0xA7A7A7.
    EXPECT_TRUE(records[0]->sNewsCondition().isEmpty());
    EXPECT_EQ(view(0).conditionColor(), QColor(0xA7, 0xA7, 0xA7));

    // Opening the depth panel takes the holder from the news panel.
    view(0).openBestFive(&b5Button);
    EXPECT_FALSE(view(0).isNewsVisible());
}

TEST_F(WatchListRowTest, ItemMenuIsOpenOnOneRowAndScrollsItInAfterTheDelay)
{
    QSignalSpy scrolls(&view(1), &MarketWatchRendererCB::scrollRequested);
    QSignalSpy selects(&view(1), &MarketWatchRendererCB::selectRequested);
    view(0).vGrpMainHolder_clickHandler();
    view(1).vGrpMainHolder_clickHandler();
    EXPECT_FALSE(view(0).isItemMenuVisible());
    EXPECT_TRUE(view(1).isItemMenuVisible());
    EXPECT_EQ(selects.count(), 1);
    // The clock is moved by hand: 99 ms do not reach the delay, one more makes 100 and the scroll
    // is asked for once.
    clock.advance(99);
    EXPECT_EQ(scrolls.count(), 0);
    clock.advance(1);
    EXPECT_EQ(scrolls.count(), 1);
    clock.advance(500);
    EXPECT_EQ(scrolls.count(), 1) << "the timer stops at its first tick";

    view(1).vGrpMainHolder_clickHandler();
    EXPECT_FALSE(view(1).isItemMenuVisible()) << "a tap on an open menu closes it";

    // Close closes the menu only; the close icon closes the menu and the panels.
    view(1).openBestFive(&b5Button);
    view(1).openItemMenu();
    view(1).btnClose_clickHandler();
    EXPECT_FALSE(view(1).isItemMenuVisible());
    EXPECT_TRUE(view(1).isBestFiveVisible());
    view(1).openItemMenu();
    heard.clear();
    view(1).closeIcon_clickHandler();
    EXPECT_EQ(types(), (QStringList{"10(BEL)"}));
    EXPECT_FALSE(view(1).isItemMenuVisible());
    EXPECT_FALSE(view(1).isBestFiveVisible());
    EXPECT_TRUE(view(1).isB5Enabled());
}

TEST_F(WatchListRowTest, FirstHidingClosesNothingLaterOnesClosePanels)
{
    view(0).openBestFive(&b5Button);
    heard.clear();
    view(0).setVisible(false);
    EXPECT_TRUE(view(0).isBestFiveVisible());
    EXPECT_TRUE(heard.empty());
    // Showing in between is needed, since hiding a hidden item is no change. The first hiding
    // leaves the open panel, the second closes it with a stop, and the third, further down, closes
    // the news panel too.
    view(0).setVisible(true);
    view(0).setVisible(false);
    EXPECT_EQ(types(), (QStringList{"10(ACC)"}));
    EXPECT_FALSE(view(0).isBestFiveVisible());

    view(0).setVisible(true);
    view(0).openNews();
    view(0).setVisible(false);
    EXPECT_FALSE(view(0).isNewsVisible());
}

TEST_F(WatchListRowTest, TickDirectionFollowsTheRecord)
{
    const std::array<std::pair<int, std::pair<bool, bool>>, 4> steps = {
        {{5, {false, true}}, {-2, {true, false}}, {0, {false, false}}, {1, {false, true}}}};
    for (const auto &[iChange, flags] : steps) {
        records[0]->setIChange(iChange);
        EXPECT_EQ(view(0).bRed(), flags.first) << iChange;
        EXPECT_EQ(view(0).bGreen(), flags.second) << iChange;
    }
    // Another record is shown at once.
    records[1]->setIChange(-1);
    view(0).setRow(records[1].get());
    EXPECT_TRUE(view(0).bRed());
    // A rise on the old record would turn the view green if it were still connected; the view goes
    // on showing the second record's -1.
    records[0]->setIChange(7);
    EXPECT_TRUE(view(0).bRed()) << "the former record no longer reaches the view";
}

TEST_F(WatchListRowTest, DepthPanelLinesBySegment)
{
    struct Case
    {
        int iSegment;
        bool bOpenInterest;
        bool bTER;
    };
    // Segments 1 and 22 show neither line, 4 and 21 open interest alone, 2 and 13 both; TER
    // without open interest does not occur here.
    for (const Case &c : std::vector<Case>{{1, false, false},
                                           {2, true, true},
                                           {4, true, false},
                                           {13, true, true},
                                           {21, true, false},
                                           {22, false, false}}) {
        MarketWatchRendererCB &row = addRow("X", c.iSegment);
        EXPECT_EQ(row.openInterestShown(), c.bOpenInterest) << c.iSegment;
        EXPECT_EQ(row.terShown(), c.bTER) << c.iSegment;
    }
}

TEST(WatchRowLook, SizesByDensityAndTallestRow)
{
    struct Case
    {
        double dpi;
        int iFirstHeight;
        int iMinimum;
        int iB5;
    };
    // Up to 260 dpi the panel is 4.1 times the first height, above that 4.2 and at 480 dpi 4.3,
    // cut to a whole number: 33 times 4.2 is 138.6 and gives 138. The pair 260 and 260.5 pins the
    // border, and a height of 0 gives a panel of 0.
    for (const Case &c : std::vector<Case>{{160, 100, 90, 410},
                                           {260, 100, 90, 410},
                                           {260.5, 100, 120, 420},
                                           {320, 100, 120, 420},
                                           {360, 33, 120, 138},
                                           {480, 100, 140, 430},
                                           {160, 0, 90, 0}}) {
        const WatchRowSizes sizes = WatchRowSizes::forDensity(c.dpi, c.iFirstHeight);
        EXPECT_EQ(sizes.mainMinimumHeight, c.iMinimum) << c.dpi << " " << c.iFirstHeight;
        EXPECT_EQ(sizes.nB5Height, c.iB5) << c.dpi << " " << c.iFirstHeight;
    }
}

TEST(WatchRowLook, NewsColoursBothWays)
{
    const std::vector<std::pair<QString, QRgb>> words = {{QStringLiteral("BLUE"), 0x0033FF},
                                                         {QStringLiteral("RED"), 0xFF0000},
                                                         {QStringLiteral("GREEN"), 0x00FF00},
                                                         {QStringLiteral("WHITE"), 0xFFFFFF}};
    for (const auto &[word, rgb] : words) {
        EXPECT_EQ(NewsIndicatorColours::colourOf(word), QColor::fromRgb(rgb)) << word.toStdString();
        EXPECT_EQ(NewsIndicatorColours::wordOf(QColor::fromRgb(rgb)), word);
    }
    for (const QString &other : {QString(), QStringLiteral("blue"), QStringLiteral("YELLOW")})
        EXPECT_EQ(NewsIndicatorColours::colourOf(other), QColor::fromRgb(0xA7A7A7)) << other.toStdString();
    // The way back needs an exact match: the grey used for unknown words has no word, and
    // 0x0033FE, one step from BLUE, has none either. Going forward, case counts too, as blue gives
    // grey.
    EXPECT_TRUE(NewsIndicatorColours::wordOf(QColor::fromRgb(0xA7A7A7)).isEmpty());
    EXPECT_TRUE(NewsIndicatorColours::wordOf(QColor::fromRgb(0x0033FE)).isEmpty());
}

TEST_F(WatchListRowTest, ThreeHundredTwentyDpiRowTakesItsSizesFromTheTallestRow)
{
    // Both values are shared by the rows and not held in one, so they are set before a row is
    // made. 100 times 4.2 gives 420.
    DPITestClass::setScreenDPI(320);
    C::isFirstHeight = 100;
    MarketWatchRendererCB row;
    EXPECT_EQ(row.mainMinimumHeight(), 120);
    EXPECT_EQ(row.nB5Height(), 420);

    // A taller row raises the session's tallest row; a lower one leaves it.
    MarketWatchRendererCB taller;
    // 130 is above 100 and becomes the shared height: 130 times 4.2 is 546. The row of 90 would
    // give 378 by its own height, yet it has 546 because the tallest counts.
    taller.setHeight(130);
    EXPECT_EQ(C::isFirstHeight, 130);
    EXPECT_EQ(taller.nB5Height(), 546);
    MarketWatchRendererCB lower;
    lower.setHeight(90);
    EXPECT_EQ(C::isFirstHeight, 130);
    EXPECT_EQ(lower.nB5Height(), 546);
}

// The item menu: Buy, Sell, Best Five, Chart, News and Close in two rows of three when the user
// may receive news; without News, one row of five buttons of a fifth of the width each.
TEST_F(WatchListRowTest, ItemMenuRowsByNewsPermission)
{
    // The engine and the record are declared before the row and so outlive it; the row is given a
    // bare pointer to the record.
    QQmlEngine engine;
    MWRObject record;
    auto row = standin::createQmlFile<MarketWatchRendererCB>(
        engine, QUrl(QStringLiteral("qrc:/Tavix/ui/watchlist/MarketWatchRenderer.qml")),
        {{QStringLiteral("row"), QVariant::fromValue(&record)}, {QStringLiteral("index"), 0}});
    ASSERT_TRUE(row);
    // Layouts arrange their items when the window polishes them.
    QQuickWindow window;
    window.resize(500, 400);
    row->setParentItem(window.contentItem());
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    row->openItemMenu();

    const auto buttonsShown = [&] {
        QStringList shown;
        for (const char *name : {"btnBuy", "btnSell", "btnB5", "btnChart", "btnNews", "btnClose"}) {
            QQuickItem *button = standin::itemNamed(row.get(), QString::fromLatin1(name));
            if (button && button->isVisible())
                shown << QStringLiteral("%1@%2,%3")
                             .arg(QLatin1StringView(name))
                             .arg(qRound(button->x()))
                             .arg(qRound(button->y()));
        }
        return shown;
    };
    row->setNewsAllowed(false);
    // Gives the window time to polish and lay the buttons out again; positions read before that
    // could be the old ones.
    QTest::qWait(50);
    QStringList shown = buttonsShown();
    ASSERT_EQ(shown.size(), 5) << shown.join(' ').toStdString();
    EXPECT_FALSE(shown.join(' ').contains("btnNews"));
    QQuickItem *buy = standin::itemNamed(row.get(), QStringLiteral("btnBuy"));
    QQuickItem *chart = standin::itemNamed(row.get(), QStringLiteral("btnChart"));
    EXPECT_EQ(buy->y(), chart->y()) << "one row";
    EXPECT_NEAR(buy->width(), chart->width(), 1.0);
    EXPECT_LT(buy->width(), row->width() / 5);

    // The same items are read again through the pointers found above, so the switch has to
    // rearrange the buttons and not make new ones.
    row->setNewsAllowed(true);
    QTest::qWait(50);
    shown = buttonsShown();
    ASSERT_EQ(shown.size(), 6) << shown.join(' ').toStdString();
    QQuickItem *b5 = standin::itemNamed(row.get(), QStringLiteral("btnB5"));
    EXPECT_EQ(buy->y(), b5->y());
    EXPECT_GT(chart->y(), buy->y()) << "Chart, News and Close in the second row";
    EXPECT_EQ(chart->y(), standin::itemNamed(row.get(), QStringLiteral("btnClose"))->y());
}

// While the trading link is down the row's figures are drawn in the disabled text colour,
// whatever their tick or sign; once live again they take their own colours back.
TEST_F(WatchListRowTest, TheFiguresOfARowThatIsNotLiveAreGreyed)
{
    QQmlEngine engine;
    MWRObject record;
    record.setSLTP(QStringLiteral("2500.01"));
    record.setSNetChg(QStringLiteral("-1.25"));
    record.setSVolume(QStringLiteral("1000"));
    auto row = standin::createQmlFile<MarketWatchRendererCB>(
        engine, QUrl(QStringLiteral("qrc:/Tavix/ui/watchlist/MarketWatchRenderer.qml")),
        {{QStringLiteral("row"), QVariant::fromValue(&record)}, {QStringLiteral("index"), 0}});
    ASSERT_TRUE(row);
    const auto colours = [&] {
        QList<QColor> shown;
        for (const char *name : {"lblLtp", "lblNetChange", "lblVolume"}) {
            QQuickItem *label = standin::itemNamed(row.get(), QString::fromLatin1(name));
            // A missing label gives an invalid colour, which equals none of the theme colours
            // compared below and so fails the test.
            shown.append(label ? label->property("color").value<QColor>() : QColor());
        }
        return shown;
    };
    const QList<QColor> live = colours();
    EXPECT_EQ(live.at(1), Theme().textFall());
    EXPECT_EQ(live.at(2), Theme().textPrimary());

    row->setProperty("live", false);
    EXPECT_EQ(colours(), QList<QColor>(3, Theme().textDisabled()));
    row->setProperty("live", true);
    // Comparing with the whole list taken at the start also covers the last price, whose own
    // colour is not checked above.
    EXPECT_EQ(colours(), live);
}
