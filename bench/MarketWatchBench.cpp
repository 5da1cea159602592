// The watch list under a full quote load: 500 rows, 10 updates per row per second.
//
// BM_GuiThreadPerTick: the GUI-thread work of one quote (bus delivery, parse, row update, the
// frame's announcement and a view reading what was announced) through the feed's model, against
// a bare QAbstractListModel that parses the same records into plain rows and announces each one
// at once, timed in turns in the same run. Counters: feed_ns and bare_ns per quote, and ratio.
//
// BM_QuoteToPixel: a broker socket streams 5,000 quotes a second over loopback to an offscreen
// window whose ListView shows the rows; the latency of a quote of a visible row runs from the
// socket read that brought it to the first frame swap after its row was announced. Counters:
// p50/p99/max of that latency, and p50/p99 of its stages: read_bus (the read to its message
// queued on the bus: the frame's decoding), bus_model (queued to applied to the row by the feed),
// model_swap (applied to the frame swap), which splits into model_announce (applied to the row's
// dataChanged), announce_frame (dataChanged to the start of the frame that shows it: the window's
// synchronisation) and frame_swap (that frame's synchronisation, drawing and swap).
// BM_QuoteToPixelBare: the same over the bare model, which announces each record as it applies
// it: the floor of the stream, the bus and the window, for the same counters.
//
// For figures to compare, interleave the two and repeat:
//   build-release/bench/bench_market_watch --benchmark_filter=QuoteToPixel --benchmark_repetitions=5
//     --benchmark_enable_random_interleaving=true
//
//   cmake -S . -B build-release -G Ninja -DCMAKE_BUILD_TYPE=Release
//   cmake --build build-release --target bench_market_watch
//   build-release/bench/bench_market_watch
#include <benchmark/benchmark.h>

#include <QEventLoop>
#include <QGuiApplication>
#include <QHash>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QTcpSocket>
#include <QTimer>

#include <algorithm>
#include <array>
#include <chrono>
#include <deque>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "bl/trading/Profile.h"
#include "bl/user/ProfileList.h"
#include "bl/user/RequestText.h"
#include "common/Constants.h"
#include "common/DataManager.h"
#include "common/MissingText.h"
#include "common/PriceConversions.h"
#include "common/Utilities.h"
#include "communication/FrameReaders.h"
#include "support/FrameSocketStandIn.h"
#include "support/QuoteRate.h"
#include "ui/watchlist/MarketWatchFeed.h"

namespace {

using C = Constants;
using Clock = std::chrono::steady_clock;

constexpr int Rows = 500;
constexpr int UpdatesPerRowPerSecond = 10;
constexpr int FramesPerSecond = 60;
constexpr int QuotesPerFrame = Rows * UpdatesPerRowPerSecond / FramesPerSecond;
constexpr int RecordsPerMessage = 20;
constexpr int FirstToken = 1000;

QString entryOf(int iRow)
{
    return QStringLiteral("1=1$7=%1").arg(FirstToken + iRow);
}

// A session of one 500-instrument profile that sends nothing.
class BenchSession : public MarketWatchSession
{
public:
    BenchSession()
    {
        QString sRow = QStringLiteral("61=2|83=B1|84=BENCH|36=%1").arg(Rows);
        for (int i = 0; i < Rows; ++i)
            sRow += u'|' + entryOf(i);
        profiles.append(Profile::createProfile(sRow));
    }
    bool hasUser() const override { return true; }
    int loginMode() const override { return C::VAL_MODE_STREAMING; }
    bool isMultiServerSBS() const override { return false; }
    bool isNewsAllowed() const override { return false; }
    QStringList newsVendorIds() const override { return {}; }
    QStringList newsCategories() const override { return {}; }
    ProfileList *profileList() const override { return const_cast<ProfileList *>(&profiles); }
    QString defaultProfileId() const override { return QStringLiteral("B1"); }
    std::shared_ptr<ProfileRecord> profile(const QString &) const override { return profiles.at(0); }
    void startTouchline(const QString &) override {}
    void stopTouchline(const QString &) override {}
    void startBestFive(int, int) override {}
    void stopBestFive(int, int) override {}
    int &dataReceived() override { return iDataReceived; }
    void showInformation(const QString &) override {}
    void showScrollableInformation(const QString &) override {}
    void closeIndicator() override {}

    ProfileList profiles;
    int iDataReceived = 0;
};

// What a view does with an announcement: reads every announced role of every announced row.
void readAnnounced(QAbstractItemModel &model, const QModelIndex &first, const QModelIndex &last, const QList<int> &roles)
{
    const QList<int> all = roles.isEmpty() ? model.roleNames().keys() : roles;
    for (int row = first.row(); row <= last.row(); ++row) {
        const QModelIndex index = model.index(row, 0);
        for (int role : all)
            benchmark::DoNotOptimize(model.data(index, role));
    }
}

// The plain way: rows of texts in a QAbstractListModel, each record applied and announced at
// once with the roles it wrote.
class BareModel : public QAbstractListModel, public ResponseListener
{
public:
    static constexpr int FirstRole = Qt::UserRole;
    enum Field
    {
        LTP,
        NetChg,
        Open,
        Close,
        High,
        Low,
        BuyQty,
        BuyPrice,
        SellQty,
        SellPrice,
        ATP,
        Volume,
        LTQ,
        Fields
    };
    struct Row
    {
        std::array<QString, Fields> texts;
        int iChange = 0;
    };

    BareModel() : rows(Rows)
    {
        for (int i = 0; i < Rows; ++i)
            keys.insert(QStringLiteral("1$%1").arg(FirstToken + i), i);
    }
    int rowCount(const QModelIndex &parent = QModelIndex()) const override { return parent.isValid() ? 0 : Rows; }
    QHash<int, QByteArray> roleNames() const override
    {
        // The feed's names, so that the same window can show either model.
        static const char *const fieldNames[Fields] = {"sLTP", "sNetChg", "sOpen",     "sClose",   "sHigh",
                                                       "sLow", "sBuyQty", "sBuyPrice", "sSellQty", "sSellPrice",
                                                       "sATP", "sVolume", "sLTQ"};
        QHash<int, QByteArray> names{{FirstRole + int(Fields), "iChange"}};
        for (int f = 0; f < Fields; ++f)
            names.insert(FirstRole + int(f), fieldNames[f]);
        return names;
    }
    QVariant data(const QModelIndex &index, int role) const override
    {
        const Row &row = rows[std::size_t(index.row())];
        const int f = role - FirstRole;
        if (f == Fields)
            return row.iChange;
        return f >= 0 && f < Fields ? QVariant(row.texts[std::size_t(f)]) : QVariant();
    }

    void processMessage(const QString &sMessage) override
    {
        for (QStringView sRecord : QStringView(sMessage).split(u'#')) {
            const QList<QStringView> fields = sRecord.split(u'|');
            const int iSegment = leadingInteger(Utilities::FindValue(fields, C::C_V_TAG_MKTSEGID));
            const int iToken = leadingInteger(Utilities::FindValue(fields, C::C_V_TAG_SCRIPTOKEN));
            const auto found = keys.constFind(QString::number(iSegment) + u'$' + QString::number(iToken));
            if (found == keys.cend())
                continue;
            Row &row = rows[std::size_t(*found)];
            const DecimalDetails details = PriceConversions::getExchangeDecimalDetails(iSegment, 0, u"100");
            QList<int> roles;
            const auto put = [&](Field f, QString value) {
                row.texts[std::size_t(f)] = std::move(value);
                roles.append(FirstRole + int(f));
            };
            const auto scaled = [&](QStringView v) {
                return PriceConversions::ConvertToDecimal(MissingText::orEmpty(v), details.DecimalDigits,
                                                          details.RoundOffDecimalDigits);
            };
            bool bLevels = false;
            for (QStringView sField : fields) {
                const qsizetype iEquals = sField.indexOf(u'=');
                if (iEquals < 0)
                    continue;
                const QStringView sValue = sField.mid(iEquals + 1);
                switch (sField.left(iEquals).toInt()) {
                case C::C_V_TAG_LTP: {
                    const double nOld = PriceConversions::convertToWholeNumber(row.texts[LTP], u"100");
                    const int iNew = std::max(0, leadingInteger(sValue));
                    row.iChange = nOld < iNew ? 1 : nOld > iNew ? -1 : 0;
                    roles.append(FirstRole + int(Fields));
                    put(LTP, scaled(sValue));
                    break;
                }
                case C::C_V_TAG_LTQ:
                    put(LTQ, sValue.toString());
                    break;
                case C::C_V_TAG_VOLUME:
                    put(Volume, sValue.toString());
                    break;
                case C::C_V_TAG_BUYORSELL:
                    bLevels = true;
                    break;
                default:
                    break;
                }
            }
            if (bLevels) {
                // The best level of each side: the first "$" field after its marker.
                const auto level = [&](QStringView sMarker, Field qty, Field price) {
                    const qsizetype at = sRecord.indexOf(sMarker);
                    if (at < 0)
                        return;
                    QStringView sLevel = sRecord.mid(at + sMarker.size());
                    sLevel = sLevel.left(sLevel.indexOf(u'|'));
                    const QList<QStringView> items = sLevel.split(u'$');
                    put(qty, Utilities::FindValue(items, C::C_V_TAG_ORIGQTY));
                    put(price, scaled(Utilities::FindValue(items, C::C_V_TAG_ORDPRICE)));
                };
                level(u"|11=1|", BuyQty, BuyPrice);
                level(u"|11=2|", SellQty, SellPrice);
            }
            const QModelIndex index = this->index(*found);
            emit dataChanged(index, index, roles);
        }
    }

private:
    std::vector<Row> rows;
    QHash<QString, int> keys;
};

// Frames' worth of quotes: rows in random order, each quote moving its prices.
std::vector<QStringList> frames(int iFrames)
{
    std::mt19937 random(20261229u);
    std::vector<QStringList> out;
    int iStep = 0;
    for (int f = 0; f < iFrames; ++f) {
        QStringList messages;
        QStringList records;
        for (int q = 0; q < QuotesPerFrame; ++q) {
            records.append(standin::QuoteRate::record(entryOf(int(random() % Rows)), ++iStep));
            if (records.size() == RecordsPerMessage || q + 1 == QuotesPerFrame) {
                messages.append(QStringLiteral("64=209|") + records.join(u'#'));
                records.clear();
            }
        }
        out.push_back(messages);
    }
    return out;
}

void deliver(const QStringList &messages)
{
    for (const QString &message : messages)
        DataManager::addResponse(message);
    DataManager::handleResponse();
}

void BM_GuiThreadPerTick(benchmark::State &state)
{
    const std::vector<QStringList> stream = frames(600);
    BenchSession session;
    MarketWatchFeed feed(session);
    BareModel bare;
    DataManager::Clear();
    feed.activate();
    feed.loadProfileList(QStringLiteral("B1"), true);
    WatchListRows &rows = *feed.rows();
    rows.setAnnouncementDelay(1000000); // flushed by hand, once a frame
    QObject::connect(&rows, &QAbstractItemModel::dataChanged, &rows,
                     [&](const QModelIndex &a, const QModelIndex &b, const QList<int> &r) { readAnnounced(rows, a, b, r); });
    QObject::connect(&bare, &QAbstractItemModel::dataChanged, &bare,
                     [&](const QModelIndex &a, const QModelIndex &b, const QList<int> &r) { readAnnounced(bare, a, b, r); });

    std::size_t next = 0;
    Clock::duration feedTime{}, bareTime{};
    for (auto _ : state) {
        const QStringList &messages = stream[next++ % stream.size()];
        // The feed: the frame's messages, then its one announcement.
        DataManager::subscribe(&feed, C::C_V_MSGCODES_MARKETWATCH_RESPONSE);
        auto t0 = Clock::now();
        deliver(messages);
        rows.flushChanges();
        auto t1 = Clock::now();
        DataManager::unsubscribe(&feed, C::C_V_MSGCODES_MARKETWATCH_RESPONSE);
        // The bare model: the same messages.
        DataManager::subscribe(&bare, C::C_V_MSGCODES_MARKETWATCH_RESPONSE);
        auto t2 = Clock::now();
        deliver(messages);
        auto t3 = Clock::now();
        DataManager::unsubscribe(&bare, C::C_V_MSGCODES_MARKETWATCH_RESPONSE);
        feedTime += t1 - t0;
        bareTime += t3 - t2;
        state.SetIterationTime(std::chrono::duration<double>(t1 - t0).count());
    }
    const double quotes = double(state.iterations()) * QuotesPerFrame;
    const double feedNs = std::chrono::duration<double, std::nano>(feedTime).count() / quotes;
    const double bareNs = std::chrono::duration<double, std::nano>(bareTime).count() / quotes;
    state.counters["feed_ns"] = feedNs;
    state.counters["bare_ns"] = bareNs;
    state.counters["ratio"] = feedNs / bareNs;
    state.SetItemsProcessed(state.iterations() * QuotesPerFrame);
    DataManager::Clear();
}
BENCHMARK(BM_GuiThreadPerTick)->UseManualTime()->Unit(benchmark::kMicrosecond)->MinTime(3.0);

const char *const kWindow = R"(
import QtQuick
Window {
    width: 360; height: 640; visible: true
    ListView {
        anchors.fill: parent
        model: feedModel
        delegate: Row {
            id: line
            required property string sLTP
            required property string sBuyPrice
            required property string sSellPrice
            required property string sVolume
            required property int iChange
            height: 20; spacing: 8
            Text { width: 80; text: line.sLTP; color: line.iChange > 0 ? "green" : line.iChange < 0 ? "red" : "black" }
            Text { width: 80; text: line.sBuyPrice }
            Text { width: 80; text: line.sSellPrice }
            Text { width: 80; text: line.sVolume }
        }
    }
}
)";

// Raises `delivered` for every touchline message, registered after the model's listener: the
// bus reaches it once the model has applied the message.
class DeliveredMark : public ResponseListener
{
public:
    explicit DeliveredMark(std::function<void()> delivered) : delivered(std::move(delivered)) {}
    void processMessage(const QString &) override { delivered(); }

private:
    std::function<void()> delivered;
};

// The stream into `model`, whose listener is subscribed for the touchline replies.
void quoteToPixel(benchmark::State &state, QAbstractItemModel &rows)
{
    QQmlEngine engine;
    engine.rootContext()->setContextProperty(QStringLiteral("feedModel"), &rows);
    QQmlComponent component(&engine);
    component.setData(kWindow, QUrl(QStringLiteral("qrc:/bench/Window.qml")));
    std::unique_ptr<QQuickWindow> window(qobject_cast<QQuickWindow *>(component.create()));
    if (!window) {
        state.SkipWithError(component.errorString().toStdString().c_str());
        return;
    }
    const int iVisibleRows = window->height() / 20;

    standin::FrameSocketStandIn server;
    server.setFormat(FrameFormat{true, false, false});
    if (!server.listen()) {
        state.SkipWithError("no port to listen on");
        return;
    }
    QTcpSocket client;
    client.setReadBufferSize(0);

    // A quote of a visible row on its way to the screen: the times of its stages.
    struct Quote
    {
        Clock::time_point read, queued, applied, announced, frame, swapped;
    };
    // Messages queued on the bus, in order, with the visible quotes each carries.
    std::deque<std::vector<Quote>> queued;
    std::vector<Quote> applied;   // applied to their rows, not announced yet
    std::vector<Quote> announced; // announced, not yet on a swapped frame
    std::vector<Quote> shown;
    Clock::time_point readAt, frameAt;
    bool bDelivering = false;
    bool bAnnouncedInDelivery = false;
    CompressedFrameReader reader([&](const QString &sMessage) {
        DataManager::addResponse(sMessage);
        const Clock::time_point now = Clock::now();
        std::vector<Quote> &quotes = queued.emplace_back();
        for (QStringView sRecord : QStringView(sMessage).split(u'#')) {
            const qsizetype at = sRecord.indexOf(u"|7=");
            const int iRow = at < 0 ? -1 : leadingInteger(sRecord.mid(at + 3)) - FirstToken;
            if (iRow >= 0 && iRow < iVisibleRows)
                quotes.push_back({readAt, now, {}, {}, {}, {}});
        }
    });
    QObject::connect(&client, &QTcpSocket::readyRead, &client, [&] {
        readAt = Clock::now();
        if (reader.feed(client.readAll()) > 0) {
            bDelivering = true;
            DataManager::handleResponse();
            bDelivering = false;
        }
    });
    // A model that announces while it applies a message announces that message's quotes at once.
    DeliveredMark mark([&] {
        if (queued.empty())
            return;
        const Clock::time_point now = Clock::now();
        for (Quote &quote : queued.front()) {
            quote.applied = now;
            if (bAnnouncedInDelivery) {
                quote.announced = now;
                announced.push_back(quote);
            } else {
                applied.push_back(quote);
            }
        }
        queued.pop_front();
        bAnnouncedInDelivery = false;
    });
    DataManager::subscribe(&mark, C::C_V_MSGCODES_MARKETWATCH_RESPONSE);
    QObject::connect(&rows, &QAbstractItemModel::dataChanged, &rows, [&] {
        const Clock::time_point now = Clock::now();
        for (Quote &quote : applied) {
            quote.announced = now;
            announced.push_back(quote);
        }
        applied.clear();
        bAnnouncedInDelivery = bDelivering;
    });
    QObject::connect(
        window.get(), &QQuickWindow::beforeSynchronizing, window.get(), [&] { frameAt = Clock::now(); },
        Qt::DirectConnection);
    QObject::connect(window.get(), &QQuickWindow::frameSwapped, window.get(), [&] {
        const Clock::time_point now = Clock::now();
        for (Quote &quote : announced) {
            quote.frame = std::max(frameAt, quote.announced);
            quote.swapped = now;
            shown.push_back(quote);
        }
        announced.clear();
    });

    QStringList entries;
    for (int i = 0; i < Rows; ++i)
        entries.append(entryOf(i));
    standin::QuoteRate quotes(server, [&] { return entries; });
    client.connectToHost(standin::FrameSocketStandIn::host(), server.port());
    if (!server.waitForConnection()) {
        state.SkipWithError("no connection");
        return;
    }
    for (auto _ : state) {
        shown.clear();
        quotes.start(5000, 2, RecordsPerMessage);
        QEventLoop loop;
        QTimer::singleShot(5000, &loop, &QEventLoop::quit);
        loop.exec();
        quotes.stop();
    }
    if (shown.empty()) {
        state.SkipWithError("no frame showed a quote");
        return;
    }
    using Stage = Clock::time_point Quote::*;
    const auto stage = [&](Stage from, Stage to) {
        std::vector<double> spans;
        spans.reserve(shown.size());
        for (const Quote &quote : shown)
            spans.push_back(std::chrono::duration<double, std::milli>(quote.*to - quote.*from).count());
        std::sort(spans.begin(), spans.end());
        return spans;
    };
    const auto at = [](const std::vector<double> &sorted, double q) {
        return sorted.empty() ? 0.0 : sorted[std::min(sorted.size() - 1, std::size_t(q * double(sorted.size())))];
    };
    const auto report = [&](const std::string &name, Stage from, Stage to) {
        const std::vector<double> spans = stage(from, to);
        state.counters[name + "_p50"] = at(spans, 0.50);
        state.counters[name + "_p99"] = at(spans, 0.99);
        return spans;
    };
    const std::vector<double> latencies = stage(&Quote::read, &Quote::swapped);
    state.counters["p50_ms"] = at(latencies, 0.50);
    state.counters["p99_ms"] = at(latencies, 0.99);
    state.counters["max_ms"] = latencies.back();
    report("read_bus", &Quote::read, &Quote::queued);
    report("bus_model", &Quote::queued, &Quote::applied);
    report("model_swap", &Quote::applied, &Quote::swapped);
    report("model_announce", &Quote::applied, &Quote::announced);
    report("announce_frame", &Quote::announced, &Quote::frame);
    report("frame_swap", &Quote::frame, &Quote::swapped);
    state.counters["samples"] = double(shown.size());
    state.counters["quotes_sent"] = double(quotes.sentQuotes());
}

void BM_QuoteToPixel(benchmark::State &state)
{
    BenchSession session;
    MarketWatchFeed feed(session);
    DataManager::Clear();
    feed.activate();
    feed.loadProfileList(QStringLiteral("B1"), true);
    quoteToPixel(state, *feed.rows());
    DataManager::Clear();
}
BENCHMARK(BM_QuoteToPixel)->Iterations(1)->Unit(benchmark::kMillisecond);

// The floor: the same stream and window over the bare model, which announces every record as it
// applies it.
void BM_QuoteToPixelBare(benchmark::State &state)
{
    BareModel bare;
    DataManager::Clear();
    DataManager::subscribe(&bare, C::C_V_MSGCODES_MARKETWATCH_RESPONSE);
    quoteToPixel(state, bare);
    DataManager::Clear();
}
BENCHMARK(BM_QuoteToPixelBare)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("QT_QUICK_BACKEND"))
        qputenv("QT_QUICK_BACKEND", "software");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
