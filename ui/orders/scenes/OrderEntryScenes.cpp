// Screenshot scenes of the order entry pane: an NSE cash buy, an MCX sell, an ADX private order
// and a Margin Plus order with its ranges answered.
#include "SceneRegistry.h"

#include <QCoreApplication>
#include <cstdio>

#include "app/TavixCB.h"
#include "bl/trading/OrderManager.h"
#include "bl/trading/Scrip.h"
#include "common/Constants.h"
#include "common/Utilities.h"
#include "ui/orders/OrderEntryGCB.h"
#include "ui/orders/OrderEntryLiveQuote.h"
#include "ui/orders/OrderEntryOptionLists.h"
#include "ui/orders/OrderEntrySession.h"

namespace {

// What sets one picture apart from the next. The examples below fill it by position, so the order
// of the fields matters.
struct Example
{
    const char *state;
    int iSegment;
    int iInstrumentId;
    const char *sName;
    const char *sSymbol;
    const char *sSide;
    // A product list opens with the segment number it belongs to, the same as iSegment: "5:" for
    // segment 5, "32:" for segment 32.
    const char *sProducts;
    const char *sPrice;
    const char *sPrivate;
};

const Example kExamples[] = {
    {"nsecash_buy", 1, 0, "EQUITIES", "SBIN EQ", "BUY", "1:MARGIN=1$DELIVERY=2", "812.40", ""},
    {"mcx_sell", 5, 5, "FUTCOM", "GOLD 05FEB2027", "SELL", "5:CARRYFORWARD=1$MARGIN=2", "71250", ""},
    {"adx_private", 32, 0, "EQUITIES", "ADNOCDIST", "BUY", "32:DELIVERY=1", "3.12", "5"},
    {"marginplus", 5, 5, "FUTCOM", "CRUDEOIL 19JAN2027", "BUY", "5:MARGINPLUS=1$CARRYFORWARD=2", "6450", ""},
};

void arrange(QQuickItem *root, const Example &example)
{
    auto *screen = root->findChild<OrderEntryGCB *>();
    if (!screen) {
        std::fprintf(stderr, "scene: no OrderEntryGCB\n");
        return;
    }
    // These defaults are shared by the whole program and outlive the scene, so every run sets
    // both; otherwise the Margin Plus default would carry over into the next picture.
    Constants::C_S_DEFAULT_EQUITY_PRODUCT_TYPE = QStringLiteral("MARGIN");
    Constants::C_S_DEFAULT_DERIVATIVE_PRODUCT_TYPE =
        example.iSegment == 5 && QString::fromLatin1(example.state) == QLatin1String("marginplus")
            ? QStringLiteral("MARGINPLUS")
            : QStringLiteral("CARRYFORWARD");
    auto scrip = std::make_shared<Scrip>();
    scrip->setMarketSegmentId(example.iSegment);
    scrip->setMapMarketSegmentId(Utilities::getMappedMarketSegmentId(example.iSegment));
    scrip->setInstrumentId(example.iInstrumentId);
    scrip->setInstrumentName(QString::fromLatin1(example.sName));
    scrip->setScripDesc(QString::fromLatin1(example.sSymbol) + QStringLiteral(" ") +
                        Utilities::getExchangeInstrumentName(example.iSegment));
    scrip->setDecimalLocator(QStringLiteral("100"));
    scrip->setTokenNo(3045);
    OrderPtr order = OrderManager::createOrder(example.iInstrumentId);
    // The order gets its instrument, side and private mark before the screen sees it.
    order->setScripDetails(scrip);
    OrderManager::setNewOrder(order);
    order->setOrderSide(QString::fromLatin1(example.sSide));
    order->setPrivateOrder(QString::fromLatin1(example.sPrivate));

    OrderEntrySession session;
    session.productLists = QStringList{QString::fromLatin1(example.sProducts)};
    session.marketProtection = [](int) { return 0; };
    screen->setSession(session);
    screen->setQuerySender([](const QString &, std::function<void(const QString &)>, std::function<void()>) {});
    screen->liveQuote().setTouchlineSender([](bool, const QString &) { return false; });
    screen->optionLists().setRangeSender(
        [](const OrderEntryOptionLists::RangeRequest &, std::function<void(const QString &)> onReply,
           std::function<void()>) { onReply(QStringLiteral("2|0|6400.00|6500.00|6300.00|6440.00")); });
    screen->setOrder(order);
    // A completed layout loads from the event loop once it has its order; the scene loads it now.
    QCoreApplication::sendPostedEvents(screen, QEvent::MetaCall);
    screen->setNLTP(QString::fromLatin1(example.sPrice));
    // The quote repeats the scrip's segment and token 3045. Prices go out in hundredths, as the
    // locator "100" has it: 812.40 gives 81240 in field 8, 81235 in field 3 and 81245 in field 6.
    screen->processMessage(QStringLiteral("63=QV3.0|64=209|1=%1|7=3045|8=%2|3=%3|6=%4")
                               .arg(example.iSegment)
                               .arg(qint64(QString::fromLatin1(example.sPrice).toDouble() * 100))
                               .arg(qint64(QString::fromLatin1(example.sPrice).toDouble() * 100 - 5))
                               .arg(qint64(QString::fromLatin1(example.sPrice).toDouble() * 100 + 5)));
    screen->txtQty->setText(QStringLiteral("10"));
}

} // namespace

// Four examples in two looks make eight scenes for each density, with names such as
// "orderentry_mcx_sell_vorn" plus the density suffix.
TAVIX_SCENES(table)
{
    const QString file = sceneFile("ui/orders/scenes/OrderEntryScene.qml");
    for (const SceneDensity &d : SceneRegistry::densities()) {
        for (ThemeLook look : {ThemeLook::Default, ThemeLook::Vorn}) {
            const QString theme =
                (look == ThemeLook::Vorn ? QStringLiteral("_vorn") : QStringLiteral("_default")) + d.suffix();
            for (const Example &example : kExamples) {
                table.push_back({QStringLiteral("orderentry_") + QLatin1String(example.state) + theme,
                                 file,
                                 look,
                                 d.densityClass,
                                 d.dpi,
                                 d.size,
                                 {},
                                 [&example](QQuickItem *root) {
                                     // The step passed in is empty, because arrange needs only the
                                     // root and follows afterwards. Holding the example by
                                     // reference is sound, as kExamples lives as long as the
                                     // program.
                                     withApplication([](TavixCB &) {})(root);
                                     arrange(root, example);
                                 }});
            }
        }
    }
}
