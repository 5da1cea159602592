// The fuzz bodies of the parsers of what the broker's servers send: the login reply, the settings
// download, the chart server's bars, the news table, the index updates, the report tables, the
// order book's records and updates, and the depth.
#include "FuzzEntries.h"
#include "FuzzChecks.h"

#include <QByteArrayView>
#include <QList>
#include <QMetaProperty>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <QTimeZone>

#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <stdexcept>

#include "FuzzSession.h"
#include "app/TavixCB.h"
#include "bl/Registration.h"
#include "bl/trading/B5Object.h"
#include "bl/trading/IndexInfoObject.h"
#include "bl/trading/MWRObject.h"
#include "bl/trading/News.h"
#include "bl/trading/OrderDetails.h"
#include "bl/trading/OrderListManager.h"
#include "bl/trading/Scrip.h"
#include "bl/user/User.h"
#include "common/BrokerSettings.h"
#include "common/Constants.h"
#include "ui/account/FundsViewGCB.h"
#include "ui/account/HoldingsGCB.h"
#include "ui/account/PurcahsePowerGCB.h"
#include "ui/charts/ChartData.h"
#include "ui/charts/HistoryPacking.h"
#include "ui/components/PopupManager.h"
#include "ui/indices/IndexTickerObjGCB.h"
#include "ui/orders/TradeHistoryGCB.h"
#include "ui/reports/NetPositionGCB.h"
#include "ui/reports/StockViewGCB.h"
#include "ui/watchlist/MarketWatchFeed.h"
#include "ui/watchlist/WatchListRows.h"

namespace FuzzEntries {

using namespace FuzzChecks;

namespace {

// Puts back what the input left in the application whatever way the body ends.
struct TidyUp
{
    TidyUp() { FuzzSession::application(); }
    ~TidyUp() { FuzzSession::tidyUp(); }
};

// The readable properties of an object as "name=value" lines: two records that print the same
// show the same on screen.
QString propertiesOf(const QObject *object)
{
    if (!object)
        return QStringLiteral("(none)");
    QString text;
    const QMetaObject *meta = object->metaObject();
    for (int i = QObject::staticMetaObject.propertyCount(); i < meta->propertyCount(); ++i) {
        const QMetaProperty property = meta->property(i);
        const QVariant value = property.read(object);
        const int type = value.metaType().id();
        if (type == QMetaType::QString || type == QMetaType::Int || type == QMetaType::LongLong || type == QMetaType::Bool ||
            type == QMetaType::Double || type == QMetaType::QStringList)
            text += QString::fromLatin1(property.name()) + u'=' +
                    (type == QMetaType::QStringList ? value.toStringList().join(u',') : value.toString()) + u'\n';
    }
    return text;
}

// Sections of a body's input, cut at the record separator (a byte no wire text carries).
QStringList sectionsOf(const QString &text)
{
    return text.split(QChar(0x1e));
}

// ---- login reply ----------------------------------------------------------------------------

} // namespace

int loginReply(const std::uint8_t *data, std::size_t size)
{
    TidyUp tidy;
    TavixCB &app = FuzzSession::application();
    FuzzSession::QuietLink &link = FuzzSession::link();
    new User(QStringLiteral("U1"), QStringLiteral("secret"), QString(), QStringLiteral("G1"), QString(),
             Constants::C_V_MODE_STREAMING, Constants::C_S_LOGIN_HALVO_MOBILE_STREAMING, true, link);
    check(link.oUser != nullptr, "the user registers with the link");
    User &user = *link.oUser;
    link.iSocketInitiations = 0;
    bool bFailed = false;
    try {
        user.processLoginResponse(textOf(data, size));
    } catch (const std::exception &) {
        bFailed = true;
    }
    if (bFailed) {
        // No half-made session: nobody logged on, no channels asked for, nothing the parse made
        // for the application left behind.
        check(!user.isLogonSuccess(), "a failed login reply leaves nobody logged on");
        check(link.oMessageManager == nullptr, "a failed login reply leaves no message handler");
        check(app.oOrderList == nullptr, "a failed login reply leaves no order book");
        check(!app.hMarketStatus.has_value() && app.alMarketStatus.isEmpty(),
              "a failed login reply leaves no market status");
    } else if (user.isLogonSuccess()) {
        check(link.oMessageManager != nullptr && link.iSocketInitiations == 1,
              "a login reply that succeeds opens the session once");
    } else {
        check(link.iSocketInitiations == 0, "a refused login opens no channels");
    }
    return 0;
}

// ---- broker settings ------------------------------------------------------------------------

int brokerSettings(const std::uint8_t *data, std::size_t size)
{
    const QStringList fields = textOf(data, size).split(u'|');
    const BrokerSettings base;
    std::optional<BrokerSettings> once;
    try {
        once = Registration::parseRegistrationResponse(fields, base);
    } catch (const RegistrationError &) {
        return 0;
    }
    // Reading the same reply again over its own result changes nothing.
    check(Registration::parseRegistrationResponse(fields, *once) == *once, "a settings reply read twice reads the same");
    return 0;
}

// ---- chart history --------------------------------------------------------------------------

namespace {

bool sameNumber(double a, double b)
{
    return a == b || (std::isnan(a) && std::isnan(b));
}

bool sameRows(const QList<ChartRow> &a, const QList<ChartRow> &b)
{
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i) {
        if (a[i].dateO != b[i].dateO || a[i].date != b[i].date || !sameNumber(a[i].open, b[i].open) ||
            !sameNumber(a[i].high, b[i].high) || !sameNumber(a[i].low, b[i].low) || !sameNumber(a[i].close, b[i].close))
            return false;
    }
    return true;
}

std::optional<QList<ChartRow>> readBars(const QList<QStringView> &bars, bool bHistoric, int iLocator)
{
    try {
        if (bHistoric)
            return ChartReply::readHistorical(bars, iLocator, HistoryPacking::chartServer(), QTimeZone::utc());
        return ChartReply::readIntraday(bars, iLocator, QTimeZone::utc());
    } catch (const std::runtime_error &) {
        return std::nullopt;
    }
}

} // namespace

// Input: a flags byte (bit 0 historical, bits 1-2 the decimal locator 1, 100, 10000 or 10000000,
// bits 3-7 where the bars are cut in two), then the reply, which the stand-in's header names
// segment 1, token 22.
int chartHistory(const std::uint8_t *data, std::size_t size)
{
    if (size < 1)
        return 0;
    const bool bHistoric = data[0] & 0x01;
    static constexpr std::array<int, 4> locators{1, 100, 10000, 10000000};
    const int iLocator = locators[(data[0] >> 1) & 0x03];
    const QString text = textOf(data + 1, size - 1);
    const ChartReply::Lines lines = ChartReply::split(text, bHistoric, {1, 2}, 22);
    check(lines.kind == ChartReply::Kind::Bars || lines.bars.isEmpty(), "only a reply of bars has bars");
    for (QStringView bar : lines.bars)
        check(bar.data() >= text.constData() && bar.data() + bar.size() <= text.constData() + text.size(),
              "bar lines are views into the reply");
    const std::optional<QList<ChartRow>> whole = readBars(lines.bars, bHistoric, iLocator);
    if (!whole)
        return 0;
    check(whole->size() <= lines.bars.size(), "at most one row per bar line");
    // Bars are read one by one: the reply read in two pieces gives the same rows.
    const qsizetype cut = lines.bars.isEmpty() ? 0 : (data[0] >> 3) % (lines.bars.size() + 1);
    const std::optional<QList<ChartRow>> first = readBars(lines.bars.first(cut), bHistoric, iLocator);
    const std::optional<QList<ChartRow>> rest = readBars(lines.bars.sliced(cut), bHistoric, iLocator);
    check(first && rest && sameRows(*first + *rest, *whole), "the bars read in two pieces read the same");
    return 0;
}

// ---- news -----------------------------------------------------------------------------------

int newsReply(const std::uint8_t *data, std::size_t size)
{
    const QString text = textOf(data, size);
    const QList<std::shared_ptr<News>> stories = News::processNewsResponse(text);
    if (!text.startsWith(News::C_S_HEADING)) {
        check(stories.isEmpty(), "a reply without the heading holds no stories");
        return 0;
    }
    check(stories.size() == text.split(Constants::C_S_TABLE_ROW_DELIMITER).size() - 1,
          "one story per row after the heading");
    for (const auto &story : stories)
        check(story != nullptr, "every story is made");
    return 0;
}

// ---- index updates --------------------------------------------------------------------------

namespace {

struct TickerShows
{
    QString record;
    QString line;
    QString exchange;
    bool operator==(const TickerShows &) const = default;
};

TickerShows shownBy(IndexTickerObjGCB &ticker)
{
    return {propertiesOf(ticker.indexInfo()), ticker.indexDataText(), ticker.exchangeNameText()};
}

} // namespace

// Input: an index choice byte, then a message (222 or 209, records separated by "#").
int indexUpdate(const std::uint8_t *data, std::size_t size)
{
    if (size < 1)
        return 0;
    TidyUp tidy;
    static constexpr std::array<std::pair<int, int>, 4> indices{{{1, 26000}, {1, 26017}, {128, 5}, {2, 1}}};
    const auto [iSegment, iToken] = indices[data[0] % indices.size()];
    const QString message = textOf(data + 1, size - 1);

    PopupManager &popups = FuzzSession::application().popupManager();
    const qsizetype iPopups = popups.count();
    IndexTickerObjGCB whole;
    whole.setMktSegID(iSegment);
    whole.setToken(iToken);
    whole.processMessage(message);

    // Each record as a message of its own, under the message's code, shows the same.
    IndexTickerObjGCB pieces;
    pieces.setMktSegID(iSegment);
    pieces.setToken(iToken);
    const QString code = message.section(u'|', 0, 0);
    if (!code.startsWith(u"64=") || message.indexOf(u'|') < 0)
        return 0;
    // Only records that hold fields are read, in the whole message as here.
    for (const QString &record : message.split(Constants::C_S_MULTIRESP_DELIMITER)) {
        if (record.contains(u'|'))
            pieces.processMessage(code + u'|' + record);
    }
    // A record that fails ends the reading of its message there, so only clean reads compare.
    if (popups.count() != iPopups)
        return 0;
    check(shownBy(whole) == shownBy(pieces), "an update read record by record shows the same");
    return 0;
}

// ---- report tables --------------------------------------------------------------------------

namespace {

void showReport(std::uint8_t choice, const QString &reply)
{
    switch (choice % 7) {
    case 0: {
        FundsViewGCB screen;
        screen.successPeriodicitiesCallBack(reply);
        break;
    }
    case 1: {
        FundsViewGCB screen;
        screen.successFundsViewCallBack(reply);
        break;
    }
    case 2: {
        NetPositionGCB screen;
        screen.successCallBack(reply);
        break;
    }
    case 3: {
        StockViewGCB screen;
        screen.successStockViewCallBack(reply);
        break;
    }
    case 4: {
        HoldingsGCB screen;
        screen.successCallBack(reply);
        break;
    }
    case 5: {
        PurcahsePowerGCB screen;
        screen.successPurchasePowerCallBack(reply);
        break;
    }
    default: {
        TradeHistoryGCB screen;
        screen.successCallBack(reply);
        break;
    }
    }
}

} // namespace

// Input: a report choice byte, then the reply.
int reportTables(const std::uint8_t *data, std::size_t size)
{
    if (size < 1)
        return 0;
    TidyUp tidy;
    const QString reply = textOf(data + 1, size - 1);
    // The channel catches what a reply callback throws, as here.
    try {
        showReport(data[0], reply);
    } catch (const std::exception &) {
    }
    return 0;
}

// ---- order book -----------------------------------------------------------------------------

namespace {

// Every row of the order and trade maps by key, with what it shows.
QString bookOf(const OrderListManager &book)
{
    QString text;
    for (const auto *map : {&book.orderMap(), &book.tradeMap()}) {
        QStringList keys = map->keys();
        keys.sort();
        for (const QString &key : keys)
            text += key + u'\n' + propertiesOf(map->value(key).get());
        text += QStringLiteral("--\n");
    }
    return text;
}

template <typename Step>
void tolerate(Step step)
{
    try {
        step();
    } catch (const std::exception &) {
        // A record that cannot become a row is reported after the rest is merged.
    }
}

} // namespace

// Input: sections cut at 0x1e: the order download, the trade download, then order updates
// (122, 123, 124, 150).
int orderBook(const std::uint8_t *data, std::size_t size)
{
    TidyUp tidy;
    const QStringList sections = sectionsOf(textOf(data, size));
    const QString orders = sections.value(0);
    const QString trades = sections.value(1);
    const QStringList updates = sections.mid(2);

    OrderListManager whole;
    tolerate([&] { whole.processOrderDownloadResponse(orders); });
    tolerate([&] { whole.processTradeDownloadResponse(trades, false); });

    // The downloads record by record make the same book.
    OrderListManager pieces;
    for (const QString &record : orders.split(Constants::C_S_ROW_DELIMITER))
        tolerate([&] { pieces.processOrderDownloadResponse(record); });
    for (const QString &record : trades.split(Constants::C_S_ROW_DELIMITER))
        tolerate([&] { pieces.processTradeDownloadResponse(record, false); });
    check(bookOf(whole) == bookOf(pieces), "the downloads read record by record make the same book");
    check(whole.getOrderList()->rowCount() == whole.orderMap().size(), "one list row per order");

    for (const QString &update : updates)
        tolerate([&] { whole.processMessage(update); });
    check(whole.getOrderList()->rowCount() == whole.orderMap().size(), "one list row per order after the updates");
    return 0;
}

// ---- depth ----------------------------------------------------------------------------------

namespace {

// A streaming session without a user: the feed reads depth into the rows it shows.
class DepthSession : public MarketWatchSession
{
public:
    bool hasUser() const override { return false; }
    int loginMode() const override { return Constants::C_V_MODE_STREAMING; }
    bool isMultiServerSBS() const override { return false; }
    bool isNewsAllowed() const override { return false; }
    QStringList newsVendorIds() const override { return {}; }
    QStringList newsCategories() const override { return {}; }
    ProfileList *profileList() const override { return nullptr; }
    QString defaultProfileId() const override { return {}; }
    std::shared_ptr<ProfileRecord> profile(const QString &) const override { return nullptr; }
    void startTouchline(const QString &) override {}
    void stopTouchline(const QString &) override {}
    void startBestFive(int, int) override {}
    void stopBestFive(int, int) override {}
    int &dataReceived() override { return iDataReceived; }
    void showInformation(const QString &) override {}
    void showScrollableInformation(const QString &) override {}
    void closeIndicator() override {}

    int iDataReceived = 0;
};

// A feed showing one equity and one derivative row.
struct DepthFeed
{
    DepthFeed()
    {
        for (const auto &[iSegment, iToken] : {std::pair{1, 22}, std::pair{2, 35001}}) {
            auto scrip = std::make_shared<Scrip>();
            scrip->setMarketSegmentId(iSegment);
            scrip->setTokenNo(iToken);
            feed.rows()->appendInstrument(scrip);
        }
    }
    QString shown()
    {
        QString text;
        for (qsizetype i = 0; i < feed.rows()->rowCount(); ++i)
            text += propertiesOf((*feed.rows()->at(int(i)))->oB5ObjItem()) + QStringLiteral("--\n");
        return text;
    }

    DepthSession session;
    MarketWatchFeed feed{session};
};

} // namespace

// Input: the depth message (records separated by "#").
int depth(const std::uint8_t *data, std::size_t size)
{
    TidyUp tidy;
    const QString message = textOf(data, size);
    // The message bus catches what a listener throws, as here; only clean reads compare.
    try {
        DepthFeed whole;
        whole.feed.processBestFiveResponse(message);
        // Records are independent: each as a message of its own gives the same depth.
        DepthFeed pieces;
        for (const QString &record : message.split(Constants::C_S_MULTIRESP_DELIMITER))
            pieces.feed.processBestFiveResponse(record);
        check(whole.shown() == pieces.shown(), "depth read record by record shows the same");
    } catch (const std::exception &) {
    }
    return 0;
}

} // namespace FuzzEntries
