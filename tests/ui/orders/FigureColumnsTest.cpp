/*
 * Lays out rows from the module's QML files in a window and compares where their labels stand, so
 * that figures of different lengths cannot shift a column. make creates an item at the list's
 * width, the test gives it its data, laidOut lets the window polish the layouts, and
 * expectSameColumns or columnOf then reads the edges. The order matters: edges read before the
 * layout pass are not the final ones.
 */
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "bl/trading/MWRObject.h"
#include "bl/trading/OrderFixtures.h"
#include "bl/trading/Scrip.h"
#include "support/ScreenFixture.h"
#include "ui/orders/BookRowCB.h"
#include "ui/watchlist/MarketWatchRendererCB.h"

namespace {

// Rows of one list made from the module's row files, side by side in a list's width, holding
// figures of different lengths: their columns must stand where they stand in the other rows.
class FigureColumns : public standin::ScreenTest
{
protected:
    FigureColumns() { engine.addImportPath(QStringLiteral("qrc:/")); }

    // Returns a borrowed pointer: rows owns the item, and setParentItem only places it in the
    // window's scene. Properties are set during creation, before the component completes, so
    // required ones can be given here. A file that fails to load records the component's error and
    // returns null, which the tests catch with ASSERT_TRUE.
    QQuickItem *make(const char *file, const QVariantMap &properties = {})
    {
        QQmlComponent component(&engine, QUrl(QStringLiteral("qrc:/Tavix/ui/") + QLatin1String(file)));
        auto *item = qobject_cast<QQuickItem *>(component.createWithInitialProperties(properties));
        EXPECT_TRUE(item) << component.errorString().toStdString();
        if (!item)
            return nullptr;
        rows.emplace_back(item);
        item->setWidth(360);
        item->setParentItem(window.contentItem());
        return item;
    }
    // Searches breadth first, so the match nearest to the starting item wins when a name occurs
    // more than once. It follows childItems, which is the visual tree and not the QObject
    // ownership tree.
    static QQuickItem *named(QQuickItem *from, const QString &name)
    {
        QList<QQuickItem *> pending{from};
        while (!pending.isEmpty()) {
            QQuickItem *item = pending.takeFirst();
            if (item->objectName() == name)
                return item;
            pending.append(item->childItems());
        }
        return nullptr;
    }
    // Left and right edges of a label in its row, and whether its text stands at the right.
    struct Column
    {
        // A label that is not found keeps -1, which expectSameColumns refuses with its ASSERT_GE
        // before comparing edges.
        double left = -1;
        double right = -1;
        bool rightAligned = false;
    };
    // Layouts place their items when the window polishes them before a frame.
    void laidOut()
    {
        window.resize(360, 640);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        // Exposure alone does not promise that the polish has run; the extra 30 ms keep the event
        // loop going for it.
        QTest::qWait(30);
    }
    static Column columnOf(QQuickItem *row, const QString &name)
    {
        QQuickItem *label = named(row, name);
        if (!label)
            return {};
        // The box is mapped into the row's coordinates, so labels nested at different depths, in
        // rows at different places, can be compared.
        const QRectF box = label->mapRectToItem(row, QRectF(0, 0, label->width(), label->height()));
        return {box.left(), box.right(), label->property("horizontalAlignment").toInt() == Qt::AlignRight};
    }
    // Every named label stands in the same column in both rows; the figures at its right, not cut.
    void expectSameColumns(QQuickItem *first, QQuickItem *second, const QStringList &captions, const QStringList &figures)
    {
        for (const QString &name : captions + figures) {
            const Column a = columnOf(first, name);
            const Column b = columnOf(second, name);
            ASSERT_GE(a.left, 0) << name.toStdString();
            EXPECT_DOUBLE_EQ(a.left, b.left) << name.toStdString() << " moves from row to row";
            EXPECT_DOUBLE_EQ(a.right, b.right) << name.toStdString() << " moves from row to row";
        }
        for (const QString &name : figures) {
            EXPECT_TRUE(columnOf(first, name).rightAligned) << name.toStdString() << " is a figure";
            // A figure could keep its column by being elided, so the text must also be whole.
            for (QQuickItem *row : {first, second})
                EXPECT_FALSE(named(row, name)->property("truncated").toBool()) << name.toStdString();
        }
    }

    // Members are destroyed in reverse order: the rows go first, then the window that shows them,
    // and last the engine that created them.
    QQmlEngine engine;
    QQuickWindow window;
    std::vector<std::unique_ptr<QQuickItem>> rows;
};

std::unique_ptr<OrderDetails> orderRecord(const QString &sOrderId, int iPendingQty, const QString &sPrice, int iStatus)
{
    OrderRowValues values;
    values.sOrderSide = QStringLiteral("BUY");
    values.sOrderType = QStringLiteral("RL");
    values.iQuantity = iPendingQty;
    values.iPendingQty = iPendingQty;
    values.sPrice = sPrice;
    values.sProductType = QStringLiteral("DELIVERY");
    values.sValidity = QStringLiteral("DAY");
    values.oScrip = orderfixture::makeScrip(orderfixture::nseEquity);
    values.sGatewayOrderId = sOrderId;
    values.sDisplayTime = QStringLiteral("2014-03-05 093000");
    values.iOrderStatus = iStatus;
    return OrderDetails::createOrderDetails(values);
}

std::unique_ptr<OrderDetails> tradeRecord(const QString &sOrderId, int iQty, const QString &sPrice, const QString &sProduct)
{
    TradeRowValues values;
    values.sOrderSide = QStringLiteral("BUY");
    // 1100000000012 gives the trade number 0012, while 11 is shorter than four characters and is
    // taken whole.
    values.sTradeNo = sOrderId.right(4);
    values.sGatewayOrderId = sOrderId;
    values.iTradedQty = iQty;
    values.sPrice = sPrice;
    values.sProductType = sProduct;
    values.oScrip = orderfixture::makeScrip(orderfixture::nseEquity);
    values.sDisplayTime = QStringLiteral("2014-03-05 093001");
    return OrderDetails::createTradeDetails(values);
}

TEST_F(FigureColumns, BookRowsKeepTheirColumnsWithTheFiguresAtTheRight)
{
    // Each book pairs a long record with a short one, 250000 against 5 and 245010 against 5, so a
    // column sized by its contents would move. Order number, status and product are compared for
    // position but not for right alignment, since they are not figures.
    const struct
    {
        const char *file;
        std::unique_ptr<OrderDetails> longer, shorter;
        QStringList captions;
        QStringList figures;
    } books[] = {
        {"orders/OrderBookRenderer.qml",
         orderRecord(QStringLiteral("1100000000012"), 250000, QStringLiteral("245010"), Constants::C_V_ORDERSTATUS_EXECUTED),
         orderRecord(QStringLiteral("11"), 5, QStringLiteral("5"), Constants::C_V_ORDERSTATUS_PENDING),
         {"lblOrderNo", "lblPQty", "lblPrice", "lblStatus", "lbltxtOrderNo", "lbltxtStatus"},
         {"lbltxtPQty", "lbltxtPrice"}},
        {"orders/TradeBookRenderer.qml",
         tradeRecord(QStringLiteral("1100000000012"), 250000, QStringLiteral("245010"), QStringLiteral("INTRADAY")),
         tradeRecord(QStringLiteral("11"), 5, QStringLiteral("5"), QStringLiteral("CNC")),
         {"lblTradeNo", "lblPQty", "lblPrice", "lblProduct", "lbltxtTradeNo", "lbltxtProduct"},
         {"lbltxtQty", "lbltxtPrice"}},
    };
    for (const auto &book : books) {
        SCOPED_TRACE(book.file);
        auto *first = qobject_cast<BookRowCB *>(make(book.file));
        auto *second = qobject_cast<BookRowCB *>(make(book.file));
        ASSERT_TRUE(first && second);
        first->setRecord(book.longer.get());
        second->setRecord(book.shorter.get());
        // Called after both records are set, so the layout pass sees the final texts.
        laidOut();
        expectSameColumns(first, second, book.captions, book.figures);
    }
}

TEST_F(FigureColumns, WatchRowsKeepTheirColumnsWithTheFiguresAtTheRight)
{
    MWRObject longer;
    longer.setOScrip(Scrip::createScrip(QStringLiteral("1=1$7=2885$31=RELIANCE$32=EQ"), QStringLiteral("$")));
    longer.setSVolume(QStringLiteral("32154080"));
    longer.setSATP(QStringLiteral("12914.07"));
    // The four setters share a signature, so one loop over member pointers gives all four prices
    // the same text.
    for (auto setter : {&MWRObject::setSOpen, &MWRObject::setSHigh, &MWRObject::setSLow, &MWRObject::setSClose})
        (longer.*setter)(QStringLiteral("12925.00"));
    MWRObject shorter;
    shorter.setOScrip(Scrip::createScrip(QStringLiteral("1=1$7=22$31=ACC$32=EQ"), QStringLiteral("$")));
    shorter.setSVolume(QStringLiteral("7"));
    shorter.setSATP(QStringLiteral("8.10"));
    for (auto setter : {&MWRObject::setSOpen, &MWRObject::setSHigh, &MWRObject::setSLow, &MWRObject::setSClose})
        (shorter.*setter)(QStringLiteral("8.00"));

    // No list view exists here to supply row and index, so both are passed as initial properties.
    QQuickItem *first =
        make("watchlist/MarketWatchRenderer.qml", {{"row", QVariant::fromValue<QObject *>(&longer)}, {"index", 0}});
    QQuickItem *second =
        make("watchlist/MarketWatchRenderer.qml", {{"row", QVariant::fromValue<QObject *>(&shorter)}, {"index", 1}});
    ASSERT_TRUE(first && second);
    laidOut();
    expectSameColumns(first, second, {"lblOpen", "lblHigh", "lblLow", "lblClose"},
                      {"lblVolume", "lblATP", "lblOpenVal", "lblHighVal", "lblLowVal", "lblCloseVal"});
}

TEST_F(FigureColumns, TheDepthColumnsStandAtTheRight)
{
    QQuickItem *depth = make("watchlist/BestFive.qml");
    ASSERT_TRUE(depth);
    laidOut();
    for (const char *column : {"lblBuyQty", "lblBuyPrice", "lblSellPrice", "lblSellQty"}) {
        EXPECT_TRUE(columnOf(depth, QString::fromLatin1(column)).rightAligned) << column << " caption";
        for (int level = 1; level <= 5; ++level) {
            // Cells are named after their caption with the level appended, lblBuyQty1 to
            // lblBuyQty5 for the first. A missing cell comes back as a default Column, which is
            // not right aligned, so it fails too.
            const QString cell = QString::fromLatin1(column) + QString::number(level);
            const Column c = columnOf(depth, cell);
            EXPECT_TRUE(c.rightAligned) << cell.toStdString();
            EXPECT_DOUBLE_EQ(c.right, columnOf(depth, QString::fromLatin1(column)).right) << cell.toStdString();
        }
    }
}

} // namespace
