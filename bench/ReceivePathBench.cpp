// The socket receive path in numbers: compressed frames of touchline messages cut by the
// compressed reader, queued on the bus and delivered to one listener, against the bare zlib
// inflate of the same frames (what the path cannot beat). BM_ReceivePath times the two in
// turns, group of frames by group of frames, and prints `vs_inflate`, the median over its
// iterations of inflate time / path time (1 would be a path that costs nothing beyond
// inflating), both as CPU time of the thread. Two listeners: a watch-list row reading two tags,
// and one reading the message code and every touchline record through the watch list's own
// reader, as the market-watch feed does.
//
//   cmake -S . -B build-release -G Ninja -DCMAKE_BUILD_TYPE=Release
//   cmake --build build-release --target bench_receive_path
//   build-release/bench/bench_receive_path
#include <benchmark/benchmark.h>

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QStringTokenizer>

#include <algorithm>
#include <map>
#include <random>
#include <vector>

#include <time.h>
#include <zlib.h>

#include "bl/user/RequestText.h"
#include "common/Constants.h"
#include "common/DataManager.h"
#include "common/FieldScan.h"
#include "common/ResponseListener.h"
#include "common/QuoteRecord.h"
#include "common/Utilities.h"
#include "communication/FrameBuilder.h"
#include "communication/FrameReaders.h"
#include "communication/SocketFraming.h"
#include "ui/watchlist/WatchListRows.h"

namespace {

constexpr int FrameCount = 2000;
constexpr qsizetype SocketReadSize = 16 * 1024; // a typical amount waiting at one data event
// The path and bare inflate take turns over groups of frames of about this many bytes (a
// millisecond or two each), so that both run under the same load on the machine.
constexpr qsizetype TurnBytes = 4 * SocketReadSize;

QString touchline(std::mt19937 &random)
{
    auto price = [&](int base) {
        const int paise = base * 100 + static_cast<int>(random() % 5000);
        return QStringLiteral("%1.%2").arg(paise / 100).arg(paise % 100, 2, 10, QLatin1Char('0'));
    };
    auto number = [&](int limit) { return QString::number(random() % limit + 1); };
    const int base = 100 + static_cast<int>(random() % 20000);
    const QString body = QStringLiteral("1=%1|7=%2|8=%3|9=%4|2=%5|3=%6|5=%7|6=%8|73=09:%9:%10|75=%11|76=%12|77=%13|"
                                        "78=%14|79=%15|80=%16|81=%17|82=%18|")
                             .arg(number(3), number(60000), price(base), number(500), number(5000), price(base),
                                  number(5000), price(base), QString::number(15 + random() % 45))
                             .arg(QString::number(10 + random() % 50), price(base), price(base), price(base), price(base),
                                  number(9000000), price(base), number(900000), number(900000));
    const QString header =
        QStringLiteral("63=QV3.0|64=%1|65=#|66=09:15:03|").arg(Constants::C_V_MSGCODES_MARKETWATCH_RESPONSE);
    return Utilities::setMessageLength(header + body);
}

// Consecutive whole frames of a stream, about TurnBytes of them: what one turn of the paired
// benchmark hands to each side.
struct FrameGroup
{
    QByteArrayView bytes;
    std::size_t firstBody = 0;
    std::size_t bodyCount = 0;
};

struct Stream
{
    QByteArray bytes;
    std::vector<QByteArrayView> bodies; // the zlib stream of each frame, inside `bytes`
    std::vector<FrameGroup> groups;     // the whole stream, in order
    qsizetype messages = 0;
    qsizetype messageBytes = 0;
};

// FrameCount compressed frames of `perFrame` touchlines each, as one received byte stream.
const Stream &streamOf(int perFrame)
{
    static std::map<int, Stream> streams;
    Stream &stream = streams[perFrame];
    if (!stream.bytes.isEmpty())
        return stream;
    std::mt19937 random(20240501u + perFrame);
    std::vector<qsizetype> bodyStarts;
    for (int frame = 0; frame < FrameCount; ++frame) {
        QStringList messages;
        for (int i = 0; i < perFrame; ++i) {
            messages.append(touchline(random));
            stream.messageBytes += messages.back().size();
        }
        stream.messages += perFrame;
        const std::optional<QByteArray> bytes = FrameBuilder::buildFrame(
            messages.join(QChar::fromLatin1(Constants::strChar2)), FrameFormat{true, false, false}, {});
        bodyStarts.push_back(stream.bytes.size() + 1 + SocketFraming::LengthDigits);
        stream.bytes += *bytes;
    }
    for (std::size_t i = 0; i < bodyStarts.size(); ++i) {
        const qsizetype end =
            i + 1 < bodyStarts.size() ? bodyStarts[i + 1] - 1 - SocketFraming::LengthDigits : stream.bytes.size();
        stream.bodies.push_back(QByteArrayView(stream.bytes).sliced(bodyStarts[i], end - bodyStarts[i]));
    }
    for (std::size_t first = 0; first < bodyStarts.size();) {
        const qsizetype start = bodyStarts[first] - 1 - SocketFraming::LengthDigits;
        std::size_t next = first + 1;
        while (next < bodyStarts.size() && bodyStarts[next] - 1 - SocketFraming::LengthDigits - start < TurnBytes)
            ++next;
        const qsizetype end =
            next < bodyStarts.size() ? bodyStarts[next] - 1 - SocketFraming::LengthDigits : stream.bytes.size();
        stream.groups.push_back({QByteArrayView(stream.bytes).sliced(start, end - start), first, next - first});
        first = next;
    }
    return stream;
}

// A watch-list row: reads the instrument token and the last traded price of every touchline,
// as views into the delivered text.
class TouchlineListener : public ResponseListener
{
public:
    void processMessage(const QString &sMessage) override
    {
        const QStringView token = Utilities::FindValueView(sMessage, Constants::C_V_TAG_SCRIPTOKEN);
        const QStringView lastPrice = Utilities::FindValueView(sMessage, Constants::C_V_TAG_LTP);
        benchmark::DoNotOptimize(token.size() + lastPrice.size());
        ++received;
    }
    qsizetype received = 0;
};

// The same row reading its two tags from a list of the message's fields.
class ListReadingListener : public ResponseListener
{
public:
    void processMessage(const QString &sMessage) override
    {
        const QStringList fields = sMessage.split(Constants::C_S_FIELD_DELIMITER);
        const QString token = Utilities::FindValue(fields, Constants::C_V_TAG_SCRIPTOKEN);
        const QString lastPrice = Utilities::FindValue(fields, Constants::C_V_TAG_LTP);
        benchmark::DoNotOptimize(token.size() + lastPrice.size());
        ++received;
    }
    qsizetype received = 0;
};

// The feed's reader of the message code.
QStringView messageCode(QStringView sMessage)
{
    return FieldScan::valueOf(sMessage, u"64").trimmed();
}

// A touchline record read as the market-watch feed reads it for its rows: the code of the
// message (the feed reads it as a number to pick its handler), then each "#"-separated record
// with a "|" in it through the rows' own reader (the record's segment and token, and the tags
// the rows show, their values trimmed). The rows' own update of their figures is left to the
// quote-to-pixel benchmark.
class FeedParsingListener : public ResponseListener
{
public:
    void processMessage(const QString &sMessage) override
    {
        if (leadingInteger(messageCode(sMessage)) != touchlineCode)
            return;
        for (QStringView sRecord : QStringView(sMessage).tokenize(u'#')) {
            if (!sRecord.contains(u'|'))
                continue;
            const QuoteRecord record = WatchListRows::touchlineRecord(sRecord);
            qsizetype read = leadingInteger(record.segmentText()) + leadingInteger(record.tokenText());
            for (const QuoteRecord::Field &field : record.fields())
                read += field.tag + field.value.size();
            benchmark::DoNotOptimize(read);
        }
        ++received;
    }
    qsizetype received = 0;

private:
    const int touchlineCode = Constants::C_V_MSGCODES_MARKETWATCH_RESPONSE.toInt();
};

void setCounters(benchmark::State &state, const Stream &stream)
{
    state.SetItemsProcessed(state.iterations() * stream.messages);
    state.SetBytesProcessed(state.iterations() * stream.bytes.size());
    state.counters["msgs/s"] =
        benchmark::Counter(static_cast<double>(stream.messages), benchmark::Counter::kIsIterationInvariantRate);
    state.counters["msg_bytes"] = static_cast<double>(stream.messageBytes) / stream.messages;
    state.counters["ratio"] = static_cast<double>(stream.messageBytes) / stream.bytes.size();
}

// The CPU time of this thread: a turn that another process preempts is not charged for the wait,
// so the pairs compare under load as they do on a quiet machine.
double threadSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

double median(std::vector<double> values)
{
    const auto middle = values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2);
    std::nth_element(values.begin(), middle, values.end());
    return *middle;
}

// zlib inflating every frame body into one reused buffer, nothing else; the inflated byte count.
class BareInflater
{
public:
    BareInflater() { valid = inflateInit(&z) == Z_OK; }
    ~BareInflater() { inflateEnd(&z); }
    BareInflater(const BareInflater &) = delete;
    BareInflater &operator=(const BareInflater &) = delete;

    std::optional<qsizetype> inflateAll(const Stream &stream, const FrameGroup &group)
    {
        if (!valid)
            return std::nullopt;
        qsizetype inflated = 0;
        for (std::size_t i = group.firstBody; i < group.firstBody + group.bodyCount; ++i) {
            const QByteArrayView body = stream.bodies[i];
            inflateReset(&z);
            z.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(body.data()));
            z.avail_in = static_cast<uInt>(body.size());
            z.next_out = reinterpret_cast<Bytef *>(out.data());
            z.avail_out = static_cast<uInt>(out.size());
            if (::inflate(&z, Z_FINISH) != Z_STREAM_END)
                return std::nullopt;
            inflated += out.size() - z.avail_out;
        }
        return inflated;
    }

private:
    z_stream z{};
    bool valid = false;
    QByteArray out = QByteArray(1 << 20, Qt::Uninitialized);
};

// Bytes fed to the reader as a socket would feed them: one chunk per data event and one bus
// delivery after each chunk that queued something.
void feedAll(CompressedFrameReader &reader, QByteArrayView bytes)
{
    for (qsizetype at = 0; at < bytes.size(); at += SocketReadSize) {
        if (reader.feed(bytes.sliced(at, std::min(SocketReadSize, bytes.size() - at))) > 0)
            DataManager::handleResponse();
    }
}

// Reader, bus and listener against bare inflate, taking turns group by group of frames over the
// whole stream in each iteration, the one to go first alternating. An iteration's ratio is the sum
// of its inflate turns over the sum of its path turns; the figures are medians over iterations.
template <typename Listener>
void BM_ReceivePath(benchmark::State &state)
{
    const Stream &stream = streamOf(static_cast<int>(state.range(0)));
    DataManager::Clear();
    Listener listener;
    DataManager::subscribe(&listener, Constants::C_V_MSGCODES_MARKETWATCH_RESPONSE);
    // As the socket handler queues them.
    CompressedFrameReader reader(
        [](QString message, bool bMayHoldHttpHeader) { DataManager::addResponse(std::move(message), bMayHoldHttpHeader); });
    BareInflater bare;
    std::vector<double> pathTimes, inflateTimes, ratios;
    qsizetype inflated = 0;
    bool bPathFirst = false;
    for (auto _ : state) {
        double path = 0;
        double inflate = 0;
        for (const FrameGroup &group : stream.groups) {
            bPathFirst = !bPathFirst;
            for (int turn = 0; turn < 2; ++turn) {
                const double start = threadSeconds();
                if ((turn == 0) == bPathFirst) {
                    feedAll(reader, group.bytes);
                    path += threadSeconds() - start;
                } else {
                    const std::optional<qsizetype> bytes = bare.inflateAll(stream, group);
                    inflate += threadSeconds() - start;
                    if (!bytes) {
                        state.SkipWithError("inflate failed");
                        return;
                    }
                    inflated += *bytes;
                }
            }
        }
        pathTimes.push_back(path);
        inflateTimes.push_back(inflate);
        ratios.push_back(inflate / path);
    }
    benchmark::DoNotOptimize(inflated);
    if (listener.received != state.iterations() * stream.messages)
        state.SkipWithError("messages were lost");
    const double pathSeconds = median(pathTimes);
    state.counters["path_ms"] = pathSeconds * 1e3;
    state.counters["inflate_ms"] = median(inflateTimes) * 1e3;
    state.counters["vs_inflate"] = median(ratios);
    state.counters["path_msgs/s"] = static_cast<double>(stream.messages) / pathSeconds;
    state.counters["msg_bytes"] = static_cast<double>(stream.messageBytes) / stream.messages;
    DataManager::Clear();
}

// The reader alone, handing messages to a counter: what the bus and the listener add is the
// difference to BM_ReceivePath.
void BM_ReaderOnly(benchmark::State &state)
{
    const Stream &stream = streamOf(static_cast<int>(state.range(0)));
    qsizetype received = 0;
    CompressedFrameReader reader([&](const QString &message) { received += message.size() > 0; });
    for (auto _ : state) {
        for (qsizetype at = 0; at < stream.bytes.size(); at += SocketReadSize)
            reader.feed(QByteArrayView(stream.bytes).sliced(at, std::min(SocketReadSize, stream.bytes.size() - at)));
    }
    if (received != state.iterations() * stream.messages)
        state.SkipWithError("messages were lost");
    setCounters(state, stream);
}

// The limit: zlib inflating the same frame bodies into one reused buffer, nothing else.
void BM_InflateOnly(benchmark::State &state)
{
    const Stream &stream = streamOf(static_cast<int>(state.range(0)));
    z_stream z{};
    if (inflateInit(&z) != Z_OK) {
        state.SkipWithError("inflateInit failed");
        return;
    }
    QByteArray out(1 << 20, Qt::Uninitialized);
    qsizetype inflated = 0;
    for (auto _ : state) {
        for (const QByteArrayView body : stream.bodies) {
            inflateReset(&z);
            z.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(body.data()));
            z.avail_in = static_cast<uInt>(body.size());
            z.next_out = reinterpret_cast<Bytef *>(out.data());
            z.avail_out = static_cast<uInt>(out.size());
            if (::inflate(&z, Z_FINISH) != Z_STREAM_END) {
                state.SkipWithError("inflate failed");
                break;
            }
            inflated += out.size() - z.avail_out;
        }
    }
    benchmark::DoNotOptimize(inflated);
    inflateEnd(&z);
    setCounters(state, stream);
}

// Feeds the bytes one at a time, once an iteration; they must come out as one message each time.
template <typename Reader>
void trickleByteByByte(benchmark::State &state, QByteArrayView bytes)
{
    qsizetype received = 0;
    Reader reader([&](const QString &message) { received += message.size() > 0; });
    for (auto _ : state) {
        for (qsizetype at = 0; at < bytes.size(); ++at)
            reader.feed(bytes.sliced(at, 1));
    }
    if (received != state.iterations())
        state.SkipWithError("the message was lost");
    state.SetComplexityN(bytes.size());
    state.SetBytesProcessed(state.iterations() * bytes.size());
}

// One frame of `range(0)` bytes arriving a byte at a time: the time per byte stays flat when the
// reader keeps its leftover instead of copying it at every chunk (the fitted complexity shows it).
void BM_CompressedTrickle(benchmark::State &state)
{
    const qsizetype wanted = state.range(0);
    // Incompressible text, so the frame on the wire is about as long as asked.
    std::mt19937 random(7u);
    QString text = QStringLiteral("63=QV3.0|64=%1|").arg(Constants::C_V_MSGCODES_MARKETWATCH_RESPONSE);
    while (text.size() < wanted)
        text += QChar(char16_t(u'a' + random() % 26));
    const QByteArray frame = *FrameBuilder::buildFrame(text, FrameFormat{true, false, false}, {});
    trickleByteByByte<CompressedFrameReader>(state, frame);
}

void BM_PlainTrickle(benchmark::State &state)
{
    const qsizetype wanted = state.range(0);
    QByteArray message = "63=QV3.0|64=102|65=" + QByteArray::number(wanted) + "|";
    while (message.size() < wanted)
        message += 'x';
    message.truncate(wanted);
    trickleByteByByte<PlainFrameReader>(state, message);
}

// A message without its length field waits for the next separator: each byte read must not
// make the reader look through the whole waiting piece again, whether it holds many short
// fields (range(1) 0) or one long one (1).
void BM_PlainTrickleWithoutLength(benchmark::State &state)
{
    const qsizetype wanted = state.range(0);
    QByteArray message = "63=QV3.0|64=102|";
    while (message.size() < wanted - 1)
        message += state.range(1) ? "aaaa" : "1=a|";
    message.truncate(wanted - 1);
    message += '\x02';
    trickleByteByByte<PlainFrameReader>(state, message);
}

} // namespace

BENCHMARK(BM_ReceivePath<TouchlineListener>)
    ->ArgName("msgs_per_frame")
    ->Arg(1)
    ->Arg(8)
    ->Arg(32)
    ->MinTime(2)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReceivePath<FeedParsingListener>)
    ->ArgName("msgs_per_frame")
    ->Arg(1)
    ->Arg(8)
    ->Arg(32)
    ->MinTime(2)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReceivePath<ListReadingListener>)
    ->ArgName("msgs_per_frame")
    ->Arg(1)
    ->Arg(8)
    ->Arg(32)
    ->MinTime(2)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReaderOnly)->ArgName("msgs_per_frame")->Arg(1)->Arg(8)->Arg(32)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_InflateOnly)->ArgName("msgs_per_frame")->Arg(1)->Arg(8)->Arg(32)->Unit(benchmark::kMillisecond);

BENCHMARK(BM_CompressedTrickle)->RangeMultiplier(4)->Range(1 << 10, 1 << 16)->Complexity()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PlainTrickle)->RangeMultiplier(4)->Range(1 << 10, 1 << 16)->Complexity()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PlainTrickleWithoutLength)
    ->ArgNames({"bytes", "one_long_field"})
    ->ArgsProduct({benchmark::CreateRange(1 << 10, 1 << 16, 4), {0, 1}})
    ->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
