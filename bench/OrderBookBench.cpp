// Order book updates as a hot path: the book manager, with both list models watched as a list
// view watches them, taking a stream of order acknowledgements, responses and trades over a book
// of 2,000 orders, and merging a 2,000-record order-book download; against a baseline that does
// the same field reads into a key index (std::unordered_map) and rows in display order
// (std::vector), which is the least any book has to do.
//
//   cmake -S . -B build-release -G Ninja -DCMAKE_BUILD_TYPE=Release
//   cmake --build build-release --target bench_order_book
//   build-release/bench/bench_order_book
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <memory>
#include <random>
#include <unordered_map>
#include <vector>

#include "bl/trading/OrderListManager.h"
#include "bl/trading/TradingSession.h"
#include "common/Constants.h"
#include "common/DataManager.h"
#include "common/Utilities.h"

namespace {

using C = Constants;

constexpr int OrderCount = 2000;
// Ten messages per order on average: 6,667 acknowledgements, 6,667 responses and 6,666 trades of
// one each, so an order's 1,000,000 pieces cannot be used up.
constexpr int MessageCount = 20000;
constexpr int FirstOrderTime = 1078000000; // seconds since 1980, in 2014
// ViewportReader looks at no row from this index on, so changes further down the list cost the
// watched models only their signals.
constexpr int ViewportRows = 20;

// Appended to every record, response and trade. It has no leading separator, so the text before it
// has to end in "|"; otherwise its first field would fuse with the one before.
const QString kInstrument = QStringLiteral("1=1|7=22|31=ABC|32=EQ|43=EQUITIES|47=1|48=5|399=100");

// A Streaming session that sends nothing and shows nothing; order alerts are off.
class QuietSession final : public TradingSession
{
public:
    bool isLoggedIn() const override { return true; }
    int getLoginMode() const override { return C::VAL_MODE_STREAMING; }
    bool isIntractivePortConnect() const override { return true; }
    bool getHttpConnectivity() const override { return true; }
    QString getUserCode() const override { return QStringLiteral("UC"); }
    QString getQJToken() const override { return QStringLiteral("T"); }
    QString getQJProfileDBConString() const override { return QStringLiteral("P"); }
    QString getQJTransactionDBConString() const override { return QStringLiteral("D"); }
    QString getOMConString() const override { return QStringLiteral("O"); }
    QString getOrderDetailsMessage() const override { return QStringLiteral("~"); }
    // No way back to a book: the benchmarks call their manager directly, and the one in
    // WatchedBook is not reachable through its session.
    OrderListManager *orderBook() const override { return nullptr; }
    std::optional<MarketStatusTable> marketStatus() override { return std::nullopt; }
    // Counts the request and drops both callbacks, so neither a result nor a failure ever comes
    // back to the manager during a measurement.
    void sendHTTPRequest(const QString &, ResultCallback, FailureCallback) override { ++requests; }
    void sendInteractiveRequest(const QString &) override {}
    void sessionExpired() override {}
    void handleHTTPException(int) override {}
    void displayInfoPopup(const QString &) override {}
    void displayWarningPopup(const QString &) override {}
    void ShowTriggeredAlert(const QString &sText) override { alertBytes += sText.size(); }
    qsizetype requests = 0;
    qsizetype alertBytes = 0;
};

// What a list view does with a model: it reads the roles of the rows that come into its viewport
// (the first rows) or change there, and of the whole viewport after a layout change or a reset.
class ViewportReader : public QObject
{
public:
    // Keeps a reference, so the model has to outlive the reader. The connections have the reader
    // as their context and end with it.
    explicit ViewportReader(QAbstractListModel &model) : model(model)
    {
        const auto all = [this] { readRows(0, ViewportRows - 1); };
        connect(&model, &QAbstractItemModel::layoutChanged, this, all);
        connect(&model, &QAbstractItemModel::modelReset, this, all);
        connect(&model, &QAbstractItemModel::rowsInserted, this,
                [this](const QModelIndex &, int first, int last) { readRows(first, last); });
        // Rows below slide up into view.
        connect(&model, &QAbstractItemModel::rowsRemoved, this, [this](const QModelIndex &, int first, int last) {
            // A removal above or inside the viewport brings as many new rows in at its lower edge.
            // Removing rows 3 and 4 reads rows 18 and 19; a removal wholly below row 19 reads
            // nothing.
            if (first < ViewportRows)
                readRows(ViewportRows - (last - first + 1), ViewportRows - 1);
        });
        connect(&model, &QAbstractItemModel::rowsMoved, this,
                [this](const QModelIndex &, int first, int last, const QModelIndex &, int destination) {
                    const int moved = last - first + 1;
                    // Qt gives the destination as the row to insert before, numbered as before the
                    // move. Going down, the moved rows no longer count: row 3 with destination 10
                    // ends at row 9. Going up, the destination is already the final row: 1500 with
                    // destination 0 ends at 0.
                    const int to = destination > first ? destination - moved : destination;
                    readRows(to, to + moved - 1);
                    // Rows that left the viewport downwards let others slide up into it. Moving
                    // row 3 to row 99 reads nothing at its new place but reads row 19, which has
                    // just come into view.
                    if (first < ViewportRows && to >= ViewportRows)
                        readRows(ViewportRows - moved, ViewportRows - 1);
                });
        connect(&model, &QAbstractItemModel::dataChanged, this,
                [this](const QModelIndex &first, const QModelIndex &last) { readRows(first.row(), last.row()); });
    }
    qsizetype reads = 0;

private:
    // Reads every role of the rows first to last, both inclusive, cut to the viewport and to the
    // rows the model has. Callers may therefore pass ranges that start below zero or lie outside
    // the view. An empty model gives a last row of -1, and the loop does not run.
    void readRows(int first, int last)
    {
        last = std::min({last, ViewportRows - 1, model.rowCount() - 1});
        const QList<int> roles = model.roleNames().keys();
        for (int row = std::max(first, 0); row <= last; ++row) {
            for (int role : roles)
                reads += model.data(model.index(row), role).isValid();
        }
    }
    QAbstractListModel &model;
};

// One order as the download carries it: keyed G<order>, with exchange number E<order>, nothing
// traded yet and the given time in field 254. Multiple uses of %1 are all filled by the first
// arg().
QString orderRecord(int order, int time)
{
    return QStringLiteral("28=G%1|10=%1|18=E%1|12=1000000|250=1000000|253=0|13=0|368=M|72=1|11=1|14=10005|15=0|"
                          "16=1|20=5|254=%2|")
               .arg(order)
               .arg(time) +
           kInstrument;
}

// Times rise with the order number, so the records arrive oldest first, the reverse of the display
// order. With an offset of OrderCount the times run from 2,000 to 3,999 after FirstOrderTime, so
// that each is newer than any in the first download, while the orders keep their places relative
// to one another.
QString downloadOf(int timeOffset)
{
    QStringList records;
    for (int order = 0; order < OrderCount; ++order)
        records.append(orderRecord(order, FirstOrderTime + order + timeOffset));
    return records.join(QStringLiteral("^^"));
}

// Per order in turn: an acknowledgement of a modification, a response that moves the order to
// the top with a new time, a trade of one; the orders are picked at random.
const std::vector<QString> &streamedMessages()
{
    // Built at the first call and kept for the rest of the program, so that the manager and the
    // baseline take the very same messages. Both call this before their timed loops.
    static std::vector<QString> messages;
    if (!messages.empty())
        return messages;
    // A fixed seed gives the same orders in the same sequence in every run, which keeps results of
    // separate runs comparable.
    std::mt19937 random(20261229u);
    std::vector<int> traded(OrderCount, 0);
    for (int m = 0; m < MessageCount; ++m) {
        const int order = int(random() % OrderCount);
        // Later than any time in the first download and than any earlier message, so a response
        // always belongs at the top of the orders and a trade at the top of the trades.
        const int time = FirstOrderTime + OrderCount + m;
        switch (m % 3) {
        case 0:
            messages.push_back(QStringLiteral("64=123|23=2|28=G%1|19=").arg(order));
            break;
        case 1:
            // Fields 253 and 250 carry the trades streamed for this order so far and what is left
            // of 1,000,000: after two trades they read 253=2 and 250=999998. The totals agree with
            // the trades that came before, so a response never sets an order back.
            messages.push_back(QStringLiteral("64=122|23=1|28=G%1|20=5|253=%2|250=%3|13=0|72=1|16=1|368=M|14=10005|"
                                              "15=0|11=1|18=E%1|254=%4|")
                                   .arg(order)
                                   .arg(traded[order])
                                   .arg(1000000 - traded[order])
                                   .arg(time) +
                               kInstrument);
            break;
        default:
            // Counted before the next response is built, so that response includes this trade. The
            // message number makes each trade number unique, so the stream holds no duplicate
            // trades.
            ++traded[order];
            messages.push_back(QStringLiteral("64=124|28=G%1|25=T%2|18=E%1|12=1|14=10005|11=1|368=M|254=%3|71=%4|")
                                   .arg(order)
                                   .arg(m)
                                   .arg(time)
                                   .arg(Utilities::getDateTimeFromNumber(time)) +
                               kInstrument);
            break;
        }
    }
    return messages;
}

// Compares the time texts of neighbouring rows; rows with equal times pass in either order. An
// empty list counts as sorted.
bool newestFirst(const OrderBookModel &list)
{
    const auto &rows = list.rows();
    return std::is_sorted(rows.cbegin(), rows.cend(),
                          [](const OrderRow &a, const OrderRow &b) { return a->sTime() > b->sTime(); });
}

// The order of the members matters: the manager is built on the session and the readers on the
// manager's two lists. Destruction runs the other way round, so the readers disconnect before the
// manager and its session go.
struct WatchedBook
{
    WatchedBook() : manager(session), orders(*manager.getOrderList()), trades(*manager.getTradeList()) {}
    QuietSession session;
    OrderListManager manager;
    ViewportReader orders;
    ViewportReader trades;
};

void BM_ManagerStream(benchmark::State &state)
{
    // A static flag shared by the whole program. Both manager benchmarks set it, so that neither
    // depends on which of them runs first or on a filter leaving one out.
    C::isIntialOrdDN = false;
    const std::vector<QString> &messages = streamedMessages();
    const QString download = downloadOf(0);
    for (auto _ : state) {
        state.PauseTiming();
        auto book = std::make_unique<WatchedBook>();
        // The book is filled before the clock runs, and with the readers already attached, so only
        // the streamed messages are timed. It also gives every message an order to refer to.
        book->manager.processOrderDownloadResponse(download);
        state.ResumeTiming();
        for (const QString &message : messages)
            book->manager.processMessage(message);
        state.PauseTiming();
        // Checked with the clock stopped, once the whole stream is in. An error here means that an
        // insertion or a move put a row in the wrong place.
        if (!newestFirst(*book->manager.getOrderList()) || !newestFirst(*book->manager.getTradeList()))
            state.SkipWithError("a list left display order");
        // Destroyed here and not at the end of the loop body, since that comes after ResumeTiming
        // and the teardown would be timed.
        book.reset();
        DataManager::Clear();
        state.ResumeTiming();
    }
    // The invariant rate multiplies the messages by the iterations and divides by the time;
    // inverting it gives seconds per message. An iteration of 40 ms over 20,000 messages shows as
    // 2 microseconds.
    state.counters["per_msg"] = benchmark::Counter(double(MessageCount), benchmark::Counter::kIsIterationInvariantRate |
                                                                             benchmark::Counter::kInvert);
}

// Arg 0: into an empty book (the first download); arg 1: over the book it already holds, every
// record with a newer time (a refresh).
void BM_ManagerMerge(benchmark::State &state)
{
    C::isIntialOrdDN = false;
    const QString first = downloadOf(0);
    const QString refresh = downloadOf(OrderCount);
    for (auto _ : state) {
        state.PauseTiming();
        auto book = std::make_unique<WatchedBook>();
        if (state.range(0) == 1)
            book->manager.processOrderDownloadResponse(first);
        state.ResumeTiming();
        // The only timed call. With argument 1 all 2,000 orders are already there and take new
        // times; with argument 0 all of them are inserted.
        book->manager.processOrderDownloadResponse(state.range(0) == 1 ? refresh : first);
        state.PauseTiming();
        // The size check catches a refresh that adds orders a second time instead of finding them
        // by their key, as well as one that drops some.
        if (!newestFirst(*book->manager.getOrderList()) || book->manager.orderMap().size() != OrderCount)
            state.SkipWithError("the merge lost rows or their order");
        book.reset();
        state.ResumeTiming();
    }
    state.counters["per_record"] =
        benchmark::Counter(double(OrderCount), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// --- Baseline: the same reads into plain rows.

struct PlainRow
{
    QString sKey;
    QString sTime;
    QString sOrderType, sSide, sValidity, sProduct, sPrice, sTrigger, sDays, sParticipant, sExchangeOrderNo;
    QString sOrderTime, sAmo, sGtt, sFill, sPrivate, sCol, sReason, sTradeNo, sTradedValue, sGateway;
    QString sInstrument[12];
    int iStatus = 0, iTraded = 0, iPending = 0, iQuantity = 0, iDisclosed = 0, iPreOrder = 0, iOldStatus = 0;
};

// Position i here fills sInstrument[i], so this array, that one and the loop in readInstrument
// must keep the same length. Tags 33, 34, 35 and 96 do not occur in the benchmark's messages, so
// looking up absent fields is part of the cost too.
const int kInstrumentTags[12] = {1, 7, 31, 32, 33, 34, 35, 43, 47, 48, 96, 399};

class PlainBook
{
public:
    // Adds the orders it does not know and overwrites those it does in place; orders that the text
    // leaves out stay. Rows are appended first and sorted once at the end, so the list is out of
    // display order while the loop runs.
    void mergeOrders(const QString &text)
    {
        for (QStringView record : QStringView(text).split(C::C_S_ROW_DELIMITER)) {
            const QList<QStringView> f = record.split(u'|');
            const QString key = Utilities::FindValue(f, C::C_V_TAG_GATEWAYORDERNO);
            // Creates an empty slot for a new key. Only then is a row made and listed, so an order
            // that comes again is not listed twice. The row lives behind a unique_ptr, so the
            // plain pointers in orderRows stay valid when the map rehashes.
            auto &slot = orders[key];
            if (!slot) {
                slot = std::make_unique<PlainRow>();
                orderRows.push_back(slot.get());
            }
            PlainRow &row = *slot;
            row.sKey = key;
            readOrderRecord(f, row);
        }
        std::stable_sort(orderRows.begin(), orderRows.end(), newer);
    }
    // Expects mergeOrders to have loaded the order that the message names, because the branches
    // use the row without a test. The generated stream keeps to this: it picks only from the
    // orders of the download.
    void process(const QString &message)
    {
        const QList<QStringView> f = QStringView(message).split(u'|');
        const QString code = Utilities::FindValue(f, C::C_V_TAG_MSGCODE);
        PlainRow *row = find(orders, Utilities::FindValue(f, C::C_V_TAG_GATEWAYORDERNO));
        if (code == C::C_V_MSGCODES_ORDER_ACKNOWLEDGEMENT) {
            const int type = Utilities::FindValue(f, C::C_V_TAG_ORDRESPONSE_TYPE).toInt();
            row->sReason = Utilities::FindValue(f, C::C_V_TAG_ERRSTRING);
            // The result is dropped on purpose, here and in the readers below: the baseline has to
            // do the same field reads as the manager for the two times to be comparable.
            Utilities::FindValue(f, C::C_V_TAG_CLIENTORDERNO);
            // While an order stands at 20 or 21, the trade branch below leaves its quantities
            // alone; the next response sets both status and quantities afresh.
            row->iStatus = type == 2 ? 20 : 21;
        } else if (code == C::C_V_MSGCODES_ORDER_RESPONSE) {
            // The row takes its new time first, since place finds the new position from it.
            readResponse(f, *row);
            place(orderRows, row);
        } else if (code == C::C_V_MSGCODES_TRADE_RESPONSE) {
            const int quantity = Utilities::FindValue(f, C::C_V_TAG_ORIGQTY).toInt();
            Utilities::FindValue(f, C::C_V_TAG_ORDERTIME);
            auto trade = std::make_unique<PlainRow>();
            readTradeRecord(f, *trade);
            const QString key = trade->sTradeNo + u'*' + trade->sExchangeOrderNo;
            auto &slot = trades[key];
            // A trade already held under this number and exchange order number ends here, before
            // the quantities change, so a repeated message is not counted twice. The record just
            // read is discarded.
            if (slot)
                return;
            slot = std::move(trade);
            insert(tradeRows, slot.get());
            // A trade of 1 on an order with 0 traded and 1,000,000 pending leaves 1 and 999,999.
            // The disclosed quantity is then capped, as it may not exceed what is pending: 100
            // disclosed with 60 pending becomes 60.
            if (row->iStatus != 20 && row->iStatus != 21) {
                row->iTraded += quantity;
                row->iPending -= quantity;
                row->iDisclosed = std::min(row->iDisclosed, row->iPending);
            }
        }
    }
    bool inOrder() const
    {
        return std::is_sorted(orderRows.cbegin(), orderRows.cend(), newer) &&
               std::is_sorted(tradeRows.cbegin(), tradeRows.cend(), newer);
    }
    std::size_t size() const { return orders.size(); }

private:
    using Index = std::unordered_map<QString, std::unique_ptr<PlainRow>>;

    // Compares the formatted texts, not the numbers, as newestFirst does for the manager's lists,
    // so both books are held to the same display order.
    static bool newer(const PlainRow *a, const PlainRow *b) { return a->sTime > b->sTime; }
    // The pointer is borrowed from the index, which goes on owning the row; an unknown key gives
    // null.
    static PlainRow *find(Index &index, const QString &key)
    {
        const auto found = index.find(key);
        return found == index.end() ? nullptr : found->second.get();
    }
    // The row moves to its place among the others by binary search.
    static void place(std::vector<PlainRow *> &rows, PlainRow *row)
    {
        // The row already has its new time while it still stands in its old place, so the vector
        // is not sorted at this moment. That is why it is searched for by pointer from the front,
        // and why it has to be taken out before the binary search in insert.
        rows.erase(std::find(rows.begin(), rows.end(), row));
        insert(rows, row);
    }
    static void insert(std::vector<PlainRow *> &rows, PlainRow *row)
    {
        // A row goes behind those with the same time: 7 into 9, 7, 7, 4 lands between the second 7
        // and the 4. Needs a sorted vector. Streamed rows are the newest and go to the front, so
        // all the pointers behind them shift by one.
        rows.insert(std::upper_bound(rows.begin(), rows.end(), row, newer), row);
    }
    static int integer(const QList<QStringView> &f, int tag) { return Utilities::FindValue(f, tag).toInt(); }
    static void readInstrument(const QList<QStringView> &f, PlainRow &row)
    {
        for (int i = 0; i < 12; ++i)
            row.sInstrument[i] = Utilities::FindValue(f, kInstrumentTags[i]);
    }
    // The segment is read first because the texts for order type, validity and product depend on
    // it. Every field is overwritten, so the same function serves a new row and a refreshed one.
    static void readOrderRecord(const QList<QStringView> &f, PlainRow &row)
    {
        const int segment = integer(f, C::C_V_TAG_MKTSEGID);
        row.sOrderType = Utilities::getOrderTypeText(integer(f, C::C_V_TAG_ORDERTYPE), segment);
        integer(f, C::C_V_TAG_CLIENTORDERNO);
        row.sSide = Utilities::getOrderSideText(integer(f, C::C_V_TAG_BUYORSELL));
        row.iQuantity = integer(f, C::C_V_TAG_ORIGQTY);
        row.iPending = integer(f, C::C_V_TAG_PENDINGQTY);
        row.iTraded = integer(f, C::C_V_TAG_TRADEDQTY);
        // Uses the pending quantity set two lines above, so the order of these assignments
        // matters.
        row.iDisclosed = std::min(integer(f, C::C_V_TAG_DISCLOSEDQTY), row.iPending);
        row.sPrice = Utilities::FindValue(f, C::C_V_TAG_ORDPRICE);
        row.sTrigger = Utilities::FindValue(f, C::C_V_TAG_TRIGPRICE);
        Utilities::FindValue(f, C::C_V_TAG_MARKET_PROTECTION_PERCENTAGE);
        row.sValidity = Utilities::GetValidityName(integer(f, C::C_V_TAG_VALIDITY), segment);
        row.sGtt = Utilities::FindValue(f, C::C_V_TAG_GTT_TIME);
        row.sDays = Utilities::FindValue(f, C::C_V_TAG_ORDGTD);
        row.sParticipant = Utilities::FindValue(f, C::C_V_TAG_PARTICIPANT_ID);
        row.sExchangeOrderNo = Utilities::FindValue(f, C::C_V_TAG_ORDEXCHORDERNO);
        row.sOrderTime = Utilities::FindValue(f, C::C_V_TAG_ORDERTIME);
        row.sTime = Utilities::getDateTimeFromNumber(row.sOrderTime.toInt());
        row.sReason = Utilities::FindValue(f, C::C_V_TAG_ERRSTRING);
        row.iStatus = row.iOldStatus = integer(f, C::C_V_TAG_ORDSTATUS);
        row.sProduct = Utilities::getProductTypeText(Utilities::FindValue(f, C::C_V_TAG_PRODUCTTYPE), segment);
        row.sAmo = Utilities::FindValue(f, C::C_V_TAG_AMOID);
        row.iPreOrder = integer(f, C::C_V_TAG_PRE_ORDER);
        for (int tag :
             {C::C_V_TAG_INITIATED_FROM, C::C_V_TAG_MODIFIED_FROM, C::C_V_TAG_USER_REMARKS, C::C_V_TAG_LEGINDICATOR})
            Utilities::FindValue(f, tag);
        row.sFill = Utilities::FindValue(f, C::C_V_TAG_FILLTYPE);
        row.sPrivate = Utilities::FindValue(f, C::C_V_TAG_PRIVATEORDER);
        row.sCol = Utilities::FindValue(f, C::C_V_TAG_COL);
        readInstrument(f, row);
    }
    // Leaves the instrument fields as the download set them. The quantities are totals that
    // replace the row's own, which makes up for trades passed over while the order stood at 20 or
    // 21.
    static void readResponse(const QList<QStringView> &f, PlainRow &row)
    {
        const int segment = integer(f, C::C_V_TAG_MKTSEGID);
        row.sPrivate = Utilities::FindValue(f, C::C_V_TAG_PRIVATEORDER);
        row.sCol = Utilities::FindValue(f, C::C_V_TAG_COL);
        Utilities::FindValue(f, C::C_V_TAG_FILLTYPE);
        row.sSide = Utilities::getOrderSideText(integer(f, C::C_V_TAG_BUYORSELL));
        row.sParticipant = Utilities::FindValue(f, C::C_V_TAG_PARTICIPANT_ID);
        row.sExchangeOrderNo = Utilities::FindValue(f, C::C_V_TAG_ORDEXCHORDERNO);
        row.sOrderTime = Utilities::FindValue(f, C::C_V_TAG_ORDERTIME);
        row.sAmo = Utilities::FindValue(f, C::C_V_TAG_AMOID);
        row.sGtt = Utilities::FindValue(f, C::C_V_TAG_GTT_TIME);
        row.sReason = Utilities::FindValue(f, C::C_V_TAG_ERRSTRING);
        row.sTime = Utilities::getDateTimeFromNumber(row.sOrderTime.toInt());
        row.iStatus = integer(f, C::C_V_TAG_ORDSTATUS);
        row.iTraded = integer(f, C::C_V_TAG_TRADEDQTY);
        row.iPending = integer(f, C::C_V_TAG_PENDINGQTY);
        row.iDisclosed = std::min(integer(f, C::C_V_TAG_DISCLOSEDQTY), row.iPending);
        // The quantity is derived, not read: 2 traded and 999,998 pending make 1,000,000. Both
        // parts have to be assigned before this line.
        row.iQuantity = row.iTraded + row.iPending;
        Utilities::FindValue(f, C::C_V_TAG_ORDRESPONSE_TYPE);
        Utilities::FindValue(f, C::C_V_TAG_MODIFY_CANCEL_REJECT);
        row.sOrderType = Utilities::getOrderTypeText(integer(f, C::C_V_TAG_ORDERTYPE), segment);
        row.sValidity = Utilities::GetValidityName(integer(f, C::C_V_TAG_VALIDITY), segment);
        row.sProduct = Utilities::getProductTypeText(Utilities::FindValue(f, C::C_V_TAG_PRODUCTTYPE), segment);
        row.sPrice = Utilities::FindValue(f, C::C_V_TAG_ORDPRICE);
        row.sTrigger = Utilities::FindValue(f, C::C_V_TAG_TRIGPRICE);
        row.sDays = Utilities::FindValue(f, C::C_V_TAG_ORDGTD);
        row.iPreOrder = integer(f, C::C_V_TAG_PRE_ORDER);
        Utilities::FindValue(f, C::C_V_TAG_USER_REMARKS);
    }
    // Fills a row for one trade, so iTraded is the quantity of that trade alone and not the
    // order's total.
    static void readTradeRecord(const QList<QStringView> &f, PlainRow &row)
    {
        row.sGateway = Utilities::FindValue(f, C::C_V_TAG_GATEWAYORDERNO);
        const int segment = integer(f, C::C_V_TAG_MKTSEGID);
        integer(f, C::C_V_TAG_CLIENTORDERNO);
        row.sExchangeOrderNo = Utilities::FindValue(f, C::C_V_TAG_ORDEXCHORDERNO);
        row.sTradeNo = Utilities::FindValue(f, C::C_V_TAG_TRADENO);
        row.sSide = Utilities::getOrderSideText(integer(f, C::C_V_TAG_BUYORSELL));
        row.iTraded = integer(f, C::C_V_TAG_ORIGQTY);
        row.sPrice = Utilities::FindValue(f, C::C_V_TAG_ORDPRICE);
        row.sOrderTime = Utilities::FindValue(f, C::C_V_TAG_ORDERTIME);
        row.sTradedValue = Utilities::FindValue(f, C::C_V_TAG_TRADEVALUE);
        row.sProduct = Utilities::getProductTypeText(Utilities::FindValue(f, C::C_V_TAG_PRODUCTTYPE), segment);
        row.sParticipant = Utilities::FindValue(f, C::C_V_TAG_PARTICIPANT_ID);
        // Taken from the message as ready text, where orders have theirs formatted from the
        // number. The generator makes this text with the same getDateTimeFromNumber, so the trades
        // sort in the same way.
        row.sTime = Utilities::FindValue(f, C::C_V_TAG_TIME);
        row.iPreOrder = integer(f, C::C_V_TAG_PRE_ORDER);
        Utilities::FindValue(f, C::C_V_TAG_INITIATED_FROM);
        Utilities::FindValue(f, C::C_V_TAG_MODIFIED_FROM);
        readInstrument(f, row);
    }

    // The two indexes own the rows; the vectors below hold the same rows in display order without
    // owning them. A row therefore has to leave its vector before it may be erased from its index.
    Index orders;
    Index trades;
    std::vector<PlainRow *> orderRows;
    std::vector<PlainRow *> tradeRows;
};

// The counterpart of BM_ManagerStream, with the same download and messages but no models, signals
// or readers. The gap between the two per_msg figures is what those and the manager's own work
// add.
void BM_BaselineStream(benchmark::State &state)
{
    const std::vector<QString> &messages = streamedMessages();
    const QString download = downloadOf(0);
    for (auto _ : state) {
        state.PauseTiming();
        auto book = std::make_unique<PlainBook>();
        book->mergeOrders(download);
        state.ResumeTiming();
        for (const QString &message : messages)
            book->process(message);
        state.PauseTiming();
        if (!book->inOrder())
            state.SkipWithError("a list left display order");
        book.reset();
        state.ResumeTiming();
    }
    state.counters["per_msg"] = benchmark::Counter(double(MessageCount), benchmark::Counter::kIsIterationInvariantRate |
                                                                             benchmark::Counter::kInvert);
}

// Takes the same two downloads and the same argument as BM_ManagerMerge, so the results can be
// compared pair by pair.
void BM_BaselineMerge(benchmark::State &state)
{
    const QString first = downloadOf(0);
    const QString refresh = downloadOf(OrderCount);
    for (auto _ : state) {
        state.PauseTiming();
        auto book = std::make_unique<PlainBook>();
        if (state.range(0) == 1)
            book->mergeOrders(first);
        state.ResumeTiming();
        book->mergeOrders(state.range(0) == 1 ? refresh : first);
        state.PauseTiming();
        if (!book->inOrder() || book->size() != OrderCount)
            state.SkipWithError("the merge lost rows or their order");
        book.reset();
        state.ResumeTiming();
    }
    // Seconds per record: a merge of 10 ms over 2,000 records shows as 5 microseconds.
    state.counters["per_record"] =
        benchmark::Counter(double(OrderCount), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

} // namespace

BENCHMARK(BM_ManagerStream)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BaselineStream)->Unit(benchmark::kMillisecond);
// The argument's name appears in the results as refresh:0 and refresh:1, which tells the first
// download from the merge into a full book.
BENCHMARK(BM_ManagerMerge)->ArgName("refresh")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BaselineMerge)->ArgName("refresh")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    // Exists for the whole run, but exec() is not called here, so the benchmarks run without an
    // event loop and see only what happens during the calls themselves.
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    // Initialize has taken out the options it knows, so whatever is left is a mistyped or foreign
    // option and ends the program before anything is measured.
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
