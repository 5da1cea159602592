// Screenshot scenes of the order book (with a row's item menu and another's details open) and
// of the trade book, each over a session book holding rows of several segments; and of the
// market-watch screen's books pane showing either book.
#include "SceneRegistry.h"
#include "ui/indices/scenes/IndexSelectionScenes.h"

#include <QUrl>
#include <cstdio>

#include "app/TavixCB.h"
#include "bl/trading/OrderListManager.h"
#include "bl/trading/Scrip.h"
#include "common/Constants.h"
#include "ui/orders/OrderBookRendererCB.h"
#include "ui/watchlist/MarketWatchCB.h"

namespace {

// The locator tells how the whole-number prices of the rows are to be read: "245010" with "100"
// stands for 2450.10, and "12500" with "1000" for 12.500.
ScripPtr instrument(int iSegment, int iInstrumentId, const QString &sDesc, const QString &sLocator)
{
    auto scrip = std::make_shared<Scrip>();
    scrip->setMarketSegmentId(iSegment);
    scrip->setInstrumentId(iInstrumentId);
    scrip->setDecimalLocator(sLocator);
    scrip->setScripDesc(sDesc);
    return scrip;
}

// Builds one order for either book. The quantity also serves as the pending quantity, whatever the
// status; a trade row gets its traded quantity and trade number afterwards, in fillBooks.
OrderRow bookRow(const ScripPtr &scrip, const QString &sSide, const QString &sPrice, int iStatus, const QString &sTime,
                 const QString &sValidity, const QString &sFill, int iQty, const QString &sNo)
{
    OrderRowValues values;
    values.sOrderSide = sSide;
    values.sOrderType = QStringLiteral("RL");
    values.iQuantity = iQty;
    values.sPrice = sPrice;
    values.sProductType = QStringLiteral("DELIVERY");
    values.sValidity = sValidity;
    values.sFillType = sFill;
    values.oScrip = scrip;
    values.sGatewayOrderId = sNo;
    values.sDisplayTime = sTime;
    values.iPendingQty = iQty;
    values.iOrderStatus = iStatus;
    values.sPrivateOrder = QStringLiteral("5");
    // release() takes the new order out of the factory's holder, so from here on the OrderRow
    // answers for it.
    return OrderRow(OrderDetails::createOrderDetails(values).release());
}

void fillBooks(TavixCB &app)
{
    // A new manager for each scene: the books start empty, so rows of a scene drawn earlier never
    // pile up. The two models below are reached through this manager, which must therefore be in
    // place first.
    app.oOrderList = std::make_shared<OrderListManager>();
    const ScripPtr nse = instrument(Constants::C_V_NSE_CASH, Constants::C_V_INSTRUMENT_EQUITIES,
                                    QStringLiteral("RELIANCE EQ"), QStringLiteral("100"));
    const ScripPtr adx = instrument(Constants::C_V_ADX_CASH, Constants::C_V_INSTRUMENT_EQUITIES,
                                    QStringLiteral("ALDAR PROPERTIES"), QStringLiteral("1000"));
    const ScripPtr dfm = instrument(Constants::C_V_DFM_CASH, Constants::C_V_INSTRUMENT_EQUITIES,
                                    QStringLiteral("EMAAR PROPERTIES"), QStringLiteral("1000"));
    OrderBookModel *orders = app.oOrderList->getOrderList();
    // Rows are appended in the order they are to appear, the newest time first. The three
    // instruments cover three segments and both locators.
    orders->append(bookRow(nse, "BUY", "245010", 5, "2014-03-05 101502", "DAY", "", 100, "1100000000012"));
    orders->append(bookRow(adx, "SELL", "12500", 5, "2014-03-05 094411", "DAY", "1", 2500, "1100000000011"));
    orders->append(bookRow(dfm, "BUY", "4320", 7, "2014-03-05 093000", "6", "", 1000, "1100000000010"));
    OrderBookModel *trades = app.oOrderList->getTradeList();
    // The first trade carries the order number of the first order but a quantity of 40 against
    // 100, and the second matches its order's full 1000. The time stands before the date here,
    // unlike in the order rows.
    for (const OrderRow &row : {bookRow(nse, "BUY", "245010", 7, "101502 2014-03-05", "DAY", "", 40, "1100000000012"),
                                bookRow(dfm, "BUY", "4320", 7, "093001 2014-03-05", "DAY", "", 1000, "1100000000010")}) {
        // The trade number is cut from the order number: "1100000000012" gives "0012". It and the
        // traded quantity are what the trade book's rows show beside the common values, so both
        // are set before the row is appended. The row is const, but the setters act on the order
        // it points to.
        row->set_sTradeNo(row->oIOrder()->getGatewayOrderId().right(4));
        row->set_iTradedQty(row->oIOrder()->getQuantity());
        trades->append(row);
    }
}

// List rows are visual children of the list's content item, not QObject children of the view.
QList<OrderBookRendererCB *> rowsUnder(QQuickItem *item)
{
    // Walks the whole item tree depth first and returns the rows found at any depth, or an empty
    // list. The item must not be null, which the caller has checked.
    QList<OrderBookRendererCB *> rows;
    for (QQuickItem *child : item->childItems()) {
        if (auto *row = qobject_cast<OrderBookRendererCB *>(child))
            rows.append(row);
        rows.append(rowsUnder(child));
    }
    return rows;
}

// Returns the step that the scene runs later on its root item. The path and the flag are captured
// by value because this function has long returned by then.
std::function<void(QQuickItem *)> showBook(const char *file, bool bOpenRowStates)
{
    const QString source = QStringLiteral("qrc:/Tavix/") + QString::fromLatin1(file);
    return [source, bOpenRowStates](QQuickItem *root) {
        withApplication([root, source, bOpenRowStates](TavixCB &app) {
            // The books are filled before the view's address is set, so the view already finds its
            // rows when it is loaded.
            fillBooks(app);
            root->setProperty("view", QUrl(source));
            root->setProperty("ready", true);
            // The view is looked up by object name after both properties are set. If it was not
            // made, the scene says so on stderr and leaves the root as it is.
            auto *view = root->findChild<QQuickItem *>(QStringLiteral("view"));
            if (!view) {
                std::fprintf(stderr, "scene: no view made of %s\n", qPrintable(source));
                return;
            }
            if (!bOpenRowStates)
                return;
            // Rows are picked by the descriptions given in fillBooks, so a text changed there must
            // be changed here too, or nothing opens and no message tells of it. The EMAAR row
            // matches neither test and stays plain.
            for (OrderBookRendererCB *row : rowsUnder(view)) {
                if (row->scripDesc() == QLatin1String("RELIANCE EQ"))
                    row->openItemMenu();
                if (row->scripDesc() == QLatin1String("ALDAR PROPERTIES"))
                    row->openOrdDetails();
            }
        })(root);
    };
}

// The market-watch screen on its books pane, entered as the main menu's entry enters it; the
// session's books are filled before the screen's panels take them.
std::function<void(QQuickItem *)> showBooksPane(bool bTradeBook)
{
    const QString source = QStringLiteral("qrc:/Tavix/ui/watchlist/MarketWatch.qml");
    return [source, bTradeBook](QQuickItem *root) {
        withApplication([root, source, bTradeBook](TavixCB &app) {
            fillBooks(app);
            root->setProperty("view", QUrl(source));
            root->setProperty("ready", true);
            // The cast also takes a null item, so a view that is absent and one of another type
            // end in the same message.
            auto *screen = qobject_cast<MarketWatchCB *>(root->findChild<QQuickItem *>(QStringLiteral("view")));
            if (!screen) {
                std::fprintf(stderr, "scene: no market watch\n");
                return;
            }
            // The size is handed over before the completion call, and the pane is entered after
            // it, so the handler works on a screen that is already set up.
            screen->setScreenSize(screen->size().toSize());
            screen->onCreationComplete();
            screen->btnOrderBook_clickHandler();
            // The handler enters the pane on the order book; one toggle from there shows the trade
            // book.
            if (bTradeBook)
                screen->toggleShownBook();
        })(root);
    };
}

} // namespace

// Adds four scenes for each pairing of density and look. The name joins scene, look and density
// suffix, which keeps the pictures of one scene apart.
TAVIX_SCENES(table)
{
    for (const SceneDensity &d : SceneRegistry::densities()) {
        for (ThemeLook look : {ThemeLook::Default, ThemeLook::Vorn}) {
            const QString theme =
                (look == ThemeLook::Vorn ? QStringLiteral("_vorn") : QStringLiteral("_default")) + d.suffix();
            table.push_back({QStringLiteral("orderbook_menu") + theme,
                             viewSceneFile(),
                             look,
                             d.densityClass,
                             d.dpi,
                             d.size,
                             {},
                             showBook("ui/orders/OrderBookG.qml", true)});
            table.push_back({QStringLiteral("tradebook") + theme,
                             viewSceneFile(),
                             look,
                             d.densityClass,
                             d.dpi,
                             d.size,
                             {},
                             showBook("ui/orders/TraderBookG.qml", false)});
            // The market-watch scenes also pass storeChosenIndices, in the place that the plain
            // book scenes leave empty.
            table.push_back({QStringLiteral("marketwatch_orderbook") + theme, viewSceneFile(), look, d.densityClass, d.dpi,
                             d.size, &storeChosenIndices, showBooksPane(false)});
            table.push_back({QStringLiteral("marketwatch_tradebook") + theme, viewSceneFile(), look, d.densityClass, d.dpi,
                             d.size, &storeChosenIndices, showBooksPane(true)});
        }
    }
}
