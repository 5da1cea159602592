/*
 * Checks that taps on a popup do not reach the watch list drawn beneath it. The fixture shows a
 * real window with a list of instruments, and test taps are sent to the window, so Qt's own
 * delivery decides who gets them. A tap that gets through would open a row's item menu, and
 * openMenus reveals that. Both tests first make sure that a row lies under the tapped point, and
 * end by showing that the rows take taps again once the popups are gone.
 */
#include <QCoreApplication>
#include <QEvent>
#include <QPointer>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "bl/trading/Profile.h"
#include "bl/trading/Scrip.h"
#include "common/Constants.h"
#include "support/ScreenFixture.h"
#include "ui/components/AlertsCB.h"
#include "ui/components/PopupManager.h"
#include "ui/watchlist/MarketWatchRendererCB.h"
#include "ui/watchlist/WatchListRows.h"
#include "ui/instruments/SymbolLookupResultRendererCB.h"
#include "ui/instruments/SymbolLookupGCB.h"

namespace {

using C = Constants;

// The application's area as the main window lays it out: a watch list where the views live and,
// above it, the popups the application object opens.
const char kArea[] = R"(
import QtQuick
import Tavix
Item {
    width: 360; height: 640
    property QtObject rows
    ListView {
        objectName: "lstScrips"
        anchors.fill: parent
        model: parent.rows
        delegate: MarketWatchRenderer {}
    }
}
)";

// Holds the window, the list and the helpers that find rows, results and buttons by walking the
// visual tree.
class ModalPopupInput : public standin::ScreenTest
{
protected:
    void SetUp() override
    {
        Profile profile;
        Profile::ScripList scrips;
        // Both places of %1 take the same number, so the first record reads
        // 1=1$7=100$31=SYM100$32=EQ and the symbols run from SYM100 to SYM111.
        for (int i = 0; i < 12; ++i)
            scrips.append(Scrip::createScrip(QStringLiteral("1=1$7=%1$31=SYM%1$32=EQ").arg(100 + i), QStringLiteral("$")));
        profile.setScripList(scrips);
        rows.load(&profile);

        engine.addImportPath(QStringLiteral("qrc:/"));
        QQmlComponent component(&engine);
        component.setData(kArea, QUrl(QStringLiteral("qrc:/test/Area.qml")));
        // The rows are passed as an initial property, so the list has its model from the start and
        // not after a first pass with none.
        area.reset(qobject_cast<QQuickItem *>(
            component.createWithInitialProperties({{QStringLiteral("rows"), QVariant::fromValue<QObject *>(&rows)}})));
        ASSERT_TRUE(area) << component.errorString().toStdString();
        window.resize(360, 640);
        area->setParentItem(window.contentItem());
        // The application object is told of the area before any popup is opened.
        app.notifyCreationComplete(area.get());
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        // The point is near the bottom of the 640 high area. Once a row is there, the list is
        // filled far enough for the taps further up to have rows beneath them.
        ASSERT_TRUE(QTest::qWaitFor([&] { return rowAt(QPointF(180, 600)) != nullptr; })) << shownRows().size() << " rows";
    }
    void TearDown() override
    {
        // The popups are closed and released while the window and the engine still exist, since
        // both are destroyed only after this.
        app.closeAllOpenPopup();
        releaseClosedPopups();
    }

    // Walks the visual children breadth first from the area, because rows made by a list need not
    // be its QObject children.
    QList<MarketWatchRendererCB *> shownRows() const
    {
        QList<MarketWatchRendererCB *> found;
        QList<QQuickItem *> pending{area.get()};
        while (!pending.isEmpty()) {
            QQuickItem *item = pending.takeFirst();
            if (auto *row = qobject_cast<MarketWatchRendererCB *>(item); row && row->isVisible())
                found << row;
            pending.append(item->childItems());
        }
        return found;
    }
    // The point is mapped into each row's own coordinates, so scrolling and nesting need no extra
    // arithmetic. Null means that no visible row covers it.
    MarketWatchRendererCB *rowAt(QPointF scenePoint) const
    {
        for (auto *row : shownRows()) {
            if (row->contains(row->mapFromScene(scenePoint)))
                return row;
        }
        return nullptr;
    }
    // Names the rows with an open menu by symbol, so a failing check says which row was hit.
    QStringList openMenus() const
    {
        QStringList open;
        for (auto *row : shownRows()) {
            if (row->isItemMenuVisible())
                open << row->row()->oScrip()->getSymbol();
        }
        return open;
    }
    QPointF centreOf(const QQuickItem *item) const
    {
        return item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
    }
    void tap(QPointF at)
    {
        QTest::mouseClick(&window, Qt::LeftButton, Qt::NoModifier, at.toPoint());
        // Handles what the click has queued, so the caller sees its effect at once.
        QCoreApplication::processEvents();
    }
    // The OK button of the newest alert, drawn in the window's overlay.
    // The search's results as a reply lists them: six instruments, drawn over the watch list.
    SymbolLookupGCB *searchWithResults()
    {
        // Held by a QPointer, which turns null if the popup is destroyed while the message in
        // front of it is dealt with.
        QPointer<PopupCB> lookup = app.displaySymbolLookupPopup(C::ScripLookup_Activity_UpdateProfile,
                                                                C::ScripLookup_Mode_Single_Select, 1, -1, true);
        if (!lookup)
            return nullptr;
        // Nobody is logged in: the form first reports that it could not load, behind that message.
        if (shownMessage() == QLatin1String("Failed to load screen"))
            pressOk();
        auto *form = lookup->findChild<SymbolLookupGCB *>();
        if (!form)
            return nullptr;
        form->setAllowedSegments({1, 2, 4, 8});
        // The sender does nothing, so submitting sends no request and the reply is handed in below
        // by the test.
        form->setSender([](const Scrip &, int, Scrip::ResultCallback, Scrip::FailureCallback) {});
        form->buildForm();
        form->setSymbolText(QStringLiteral("SBI"));
        form->btnSubmit_clickHandler();
        form->processMessage(QStringLiteral(
            "39=0|40=3|36=6|1=1$7=3045$31=SBIN$32=EQ|1=1$7=17971$31=SBICARD$32=EQ|1=1$7=21808$31=SBILIFE$32=EQ"
            "|1=1$7=5174$31=SBIETFQLTY$32=EQ|1=1$7=2866$31=SBINEQWETF$32=EQ|1=1$7=11902$31=SBIGETS$32=EQ"));
        // Gives the event loop time to create the result rows before they are counted.
        QTest::qWait(20);
        return form;
    }
    // Starts at the window's content item and not at the area, because popups are drawn outside
    // the area.
    QList<QQuickItem *> resultRows() const
    {
        QList<QQuickItem *> found;
        QList<QQuickItem *> pending{window.contentItem()};
        while (!pending.isEmpty()) {
            QQuickItem *item = pending.takeFirst();
            if (qobject_cast<SymbolLookupResultRendererWithBuySellCB *>(item) && item->isVisible())
                found << item;
            pending.append(item->childItems());
        }
        return found;
    }
    // Finds the OK button of the newest alert, or null if there is none. Stacked alerts have
    // buttons of the same name, so the object behind the button's QML context must be that alert
    // too.
    QQuickItem *okButton() const
    {
        auto *alert = app.popupManager().top<AlertsCB>();
        if (!alert)
            return nullptr;
        QList<QQuickItem *> pending{window.contentItem()};
        while (!pending.isEmpty()) {
            QQuickItem *item = pending.takeFirst();
            if (item->objectName() == QLatin1String("btnOk") && item->isVisible() && qmlContext(item) &&
                qmlContext(item)->contextObject() == alert)
                return item;
            pending.append(item->childItems());
        }
        return nullptr;
    }

    // Members are destroyed in reverse order: the area goes first, then the window and the engine,
    // and the rows last, so the list never outlives its model.
    WatchListRows rows;
    QQmlEngine engine;
    QQuickWindow window;
    std::unique_ptr<QQuickItem> area;
};

TEST_F(ModalPopupInput, TapsInTheInstrumentSearchNeverReachTheWatchListBeneath)
{
    // Without a popup a tap on a row opens its item menu, and a second one closes it again.
    const QPointF firstRow(180, 20);
    ASSERT_TRUE(rowAt(firstRow));
    tap(firstRow);
    // Without this baseline, finding no open menu later could merely mean that the taps arrived
    // nowhere.
    ASSERT_EQ(openMenus(), QStringList{QStringLiteral("SYM100")}) << "the test's taps reach the rows";
    tap(firstRow);
    ASSERT_TRUE(openMenus().isEmpty());

    SymbolLookupGCB *form = searchWithResults();
    ASSERT_TRUE(form);
    ASSERT_EQ(app.openPopupCount(), 1);
    const QList<QQuickItem *> results = resultRows();
    ASSERT_EQ(results.size(), 6);
    // Each result twice (a tap picks it, the next one on it again), the backdrop at the edge and
    // the panel's empty top: every one of them over a watch-list row.
    QList<QPointF> taps;
    // Six results tapped twice make 12 taps, and the two points added below bring them to 14.
    for (QQuickItem *result : results)
        taps << centreOf(result) << centreOf(result);
    taps << QPointF(4, 320) << QPointF(180, 60);
    for (QPointF at : taps) {
        // A tap with no row beneath would pass without testing anything.
        ASSERT_TRUE(rowAt(at)) << at.x() << "," << at.y();
        tap(at);
        // Checked after each tap and not at the end: a second tap getting through at the same
        // point would close the menu again and hide the first.
        EXPECT_TRUE(openMenus().isEmpty())
            << "the tap at " << at.x() << "," << at.y() << " reached the row " << openMenus().join(',').toStdString();
    }
    // None of the taps closed the search or left another popup open.
    EXPECT_EQ(app.openPopupCount(), 1);
    app.closeAllOpenPopup();
    releaseClosedPopups();

    // With the search gone the rows take taps again.
    tap(firstRow);
    EXPECT_EQ(openMenus(), QStringList{QStringLiteral("SYM100")});
}

TEST_F(ModalPopupInput, TheTapsClosingStackedAlertsNeverReachTheWatchListBeneath)
{
    app.displayPopup(QStringLiteral("First"), AlertsCB::ALERTYPE_INFO);
    app.displayPopup(QStringLiteral("Second"), AlertsCB::ALERTYPE_INFO);
    ASSERT_EQ(app.openPopupCount(), 2);
    tap(QPointF(4, 20));
    EXPECT_TRUE(openMenus().isEmpty()) << "a tap on the backdrop reached " << openMenus().join(',').toStdString();
    EXPECT_EQ(app.openPopupCount(), 2) << "the backdrop does not close an alert";
    // The alerts are stacked, so the one opened last is on top and has to be closed first.
    for (const char *message : {"Second", "First"}) {
        auto *alert = app.popupManager().top<AlertsCB>();
        ASSERT_TRUE(alert);
        ASSERT_EQ(alert->message(), QString::fromLatin1(message));
        QQuickItem *ok = nullptr;
        // The button may appear a little after the alert is opened, so the test waits for it and
        // keeps the one found.
        ASSERT_TRUE(QTest::qWaitFor([&] { return (ok = okButton()) != nullptr; }));
        // The centre is taken before the tap, since the button goes away with its alert.
        const QPointF at = centreOf(ok);
        ASSERT_TRUE(rowAt(at));
        tap(at);
        // Releases the closed alert, so the next round finds the remaining one and its button.
        releaseClosedPopups();
        EXPECT_TRUE(openMenus().isEmpty())
            << "the tap closing \"" << message << "\" reached " << openMenus().join(',').toStdString();
    }
    EXPECT_EQ(app.openPopupCount(), 0);
    tap(QPointF(180, 20));
    EXPECT_EQ(openMenus(), QStringList{QStringLiteral("SYM100")}) << "the rows take taps again";
}

} // namespace
