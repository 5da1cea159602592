/*
 * Feeds arbitrary bytes to the frame readers, the AES string functions and the field readers, and
 * aborts as soon as a property fails. The first bytes of an input choose modes, keys, tags or
 * delimiters; the rest is the data under test. A length-framed reader gets the same stream twice,
 * cut by the chunk plan and whole, and both results are compared; in build mode the stream's
 * messages may also be known beforehand. The AES and field bodies check against a round trip, a
 * second reading or a slow model kept here. entries() lists these bodies and the reply parsers'
 * bodies by name.
 */
#include "FuzzEntries.h"
#include "FuzzChecks.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>

#include "common/Constants.h"
#include "common/Parser.h"
#include "common/Utilities.h"
#include "communication/AES.h"
#include "communication/FrameBuilder.h"
#include "communication/FrameReaders.h"
#include "communication/SocketFraming.h"
#include "communication/ZlibDeflater.h"

namespace FuzzEntries {

using namespace FuzzChecks;

namespace {

// ---- frame readers ------------------------------------------------------------------------

constexpr qsizetype HeaderSize = 5; // flags byte and four chunk-plan bytes

// payload only views the caller's bytes, so a ReaderInput must not outlive the data pointer it was
// read from.
struct ReaderInput
{
    bool bCompression = false;
    bool bLoggedIn = false;
    bool buildMode = false;
    int keyChoice = 0;
    std::array<std::uint8_t, 4> plan{};
    QByteArrayView payload;
};

// Gives nothing when the input is shorter than the header; exactly five bytes are accepted and
// give an empty payload. A flags byte of 0x1D, for example, means compression on, not logged in,
// build mode on, and key choice (0x1D >> 3) & 3 = 3.
std::optional<ReaderInput> readerInput(const std::uint8_t *data, std::size_t size)
{
    if (size < static_cast<std::size_t>(HeaderSize))
        return std::nullopt;
    ReaderInput input;
    input.bCompression = data[0] & 0x01;
    input.bLoggedIn = data[0] & 0x02;
    input.buildMode = data[0] & 0x04;
    input.keyChoice = (data[0] >> 3) & 0x03;
    for (std::size_t i = 0; i < input.plan.size(); ++i)
        input.plan[i] = data[1 + i];
    input.payload = bytesOf(data + HeaderSize, size - HeaderSize);
    return input;
}

// runLengthReader relies on choice 3 being the key that cannot work, so a change to the numbering
// here has to be made there as well.
QByteArray keyFor(int choice)
{
    switch (choice) {
    case 0:
        return Constants::STR_ENCRYPT_KEY.toUtf8();
    case 1:
        return QByteArrayLiteral("4711081547110815");
    case 2:
        return QByteArrayLiteral("471108154711081591308291"); // bytes beyond 16 are ignored
    default:
        return QByteArrayLiteral("12345678"); // too short: every decipherment fails
    }
}

// Never returns 0, which is what lets feedInChunks advance on each round. The sizes run 0 -> 1,
// 127 -> 128, 128 -> 256 and 255 -> 32768.
qsizetype chunkSize(std::uint8_t planByte)
{
    return planByte < 128 ? planByte + 1 : (planByte - 127) * 256;
}

// The texts a frame's unpacked bytes hold, as a reader must hand them on.
void appendPieces(QByteArrayView text, QStringList &messages)
{
    // The text ends at its first zero byte, whatever follows. With S as the separator, "aSSb", a
    // zero byte and "c" give the messages "a" and "b".
    const qsizetype zero = text.indexOf('\0');
    if (zero >= 0)
        text = text.first(zero);
    for (const QByteArray &piece : text.toByteArray().split(Constants::strChar2)) {
        if (!piece.isEmpty())
            messages.append(QString::fromUtf8(piece));
    }
}

// Build mode: the payload is a list of records [kind][length high][length low][bytes]; kind 0
// puts the bytes into the stream raw, kind 1 a valid frame whose text is the bytes, kind 2 a
// frame that will not unpack (deciphered under another key, or a broken zlib check). The
// expected messages are known only when every record is a valid frame.
struct BuiltStream
{
    QByteArray bytes;
    QStringList expected;
    // Cleared by a raw or broken record and never set again. An empty payload leaves it true with
    // nothing expected, so the reader must then hand on nothing.
    bool onlyValidFrames = true;
};

// Builds the marker and body a reader should accept, or gives nothing when such a frame cannot be
// made. Deflating comes before enciphering, so a reader has to undo the cipher first.
std::optional<QByteArray> validFrame(QByteArrayView text, const FrameFormat &format, QByteArrayView key)
{
    // An enciphered text of no bytes would have the length field 00000, which no server sends.
    if (format.bEncryption && !format.bCompression && text.isEmpty())
        return std::nullopt;
    std::optional<QByteArray> body;
    if (!format.bEncryption) {
        body = SocketFraming::doCompression(text, true);
    } else {
        // As the trading servers send it: the zlib stream itself inside the cipher, no inner length.
        const std::optional<QByteArray> inner = format.bCompression
                                                    ? ZlibDeflater::deflate(text, SocketFraming::MaxFrameBodyLength)
                                                    : std::optional<QByteArray>(text.toByteArray());
        if (inner)
            body = SocketFraming::doEncryption(*inner, key, true);
    }
    if (!body)
        return std::nullopt;
    return format.marker() + *body;
}

// For an enciphered format the prepended 16 bytes fill the part of the key that counts, so the
// real key behind them has no effect. The frame stays well formed on the outside and fails only
// when it is unpacked.
std::optional<QByteArray> brokenFrame(QByteArrayView text, const FrameFormat &format, QByteArrayView key)
{
    if (format.bEncryption)
        return validFrame(text, format, QByteArrayLiteral("0000000011111111").append(key));
    std::optional<QByteArray> frame = validFrame(text, format, key);
    // XOR with a non-zero value is certain to change the last byte, and the frame's length stays
    // the same, so the reader still finds its end.
    if (frame)
        (*frame)[frame->size() - 1] = static_cast<char>((*frame)[frame->size() - 1] ^ 0x55);
    return frame;
}

// Turns the payload's records into a stream. The bytes 04 00 02 68 69 give kind 4 % 3 = 1 and
// length 2, so one valid frame with the text "hi". One or two bytes left at the end are too few
// for a record header and are ignored.
BuiltStream buildStream(QByteArrayView payload, const FrameFormat &format, QByteArrayView key)
{
    BuiltStream built;
    while (payload.size() >= 3) {
        const int kind = static_cast<std::uint8_t>(payload[0]) % 3;
        const qsizetype wanted = (static_cast<std::uint8_t>(payload[1]) << 8) | static_cast<std::uint8_t>(payload[2]);
        payload = payload.sliced(3);
        // The last record may claim more bytes than remain, so its length is cut to what is there.
        const QByteArrayView part = payload.first(std::min(wanted, payload.size()));
        payload = payload.sliced(part.size());
        if (kind == 0) {
            built.bytes += part;
            built.onlyValidFrames = false;
            continue;
        }
        const std::optional<QByteArray> frame = kind == 1 ? validFrame(part, format, key) : brokenFrame(part, format, key);
        // A record that yields no frame adds no bytes, so it must change neither the expected
        // messages nor onlyValidFrames.
        if (!frame)
            continue;
        built.bytes += *frame;
        if (kind == 1)
            appendPieces(part, built.expected);
        else
            built.onlyValidFrames = false;
    }
    return built;
}

// The reader's sink fills messages while counted sums the return values of feed(), which gives
// checkMessages two separate tallies to compare.
struct Collected
{
    QStringList messages;
    qsizetype counted = 0;
    QByteArray leftover;
    bool httpCut = false; // a chunk after the first began with "HTTP" and dropped the leftover
};

// Cuts the stream by the plan, starting the plan again when it runs out: plan bytes 0, 1, 2, 128
// give chunks of 1, 2, 3 and 256 bytes, then 1 again. The last chunk is cut to what is left.
template <typename Reader>
void feedInChunks(Reader &reader, QByteArrayView stream, const std::array<std::uint8_t, 4> &plan, Collected &collected)
{
    std::size_t step = 0;
    while (!stream.isEmpty()) {
        const QByteArrayView chunk = stream.first(std::min(chunkSize(plan[step % plan.size()]), stream.size()));
        // This has to be tested before feed(), which may change the leftover it looks at. The
        // first chunk does not count, since the whole feed starts with the same bytes.
        if (step > 0 && chunk.startsWith("HTTP") && !reader.leftover().isEmpty())
            collected.httpCut = true;
        collected.counted += reader.feed(chunk);
        stream = stream.sliced(chunk.size());
        ++step;
    }
    collected.leftover = reader.leftover();
}

// These properties hold for arbitrary bytes too, so they are checked in build mode and raw mode
// alike.
void checkMessages(const Collected &collected)
{
    check(collected.counted == collected.messages.size(), "feed() counts every message it hands on");
    for (const QString &message : collected.messages) {
        check(!message.isEmpty(), "no empty message is handed on");
        check(!message.contains(QChar(u'\x02')), "a message holds no 0x02 separator");
        check(!message.contains(QChar(u'\0')), "a message holds no 0x00 byte");
    }
}

// The leftover of a length-framed reader is at most one frame, from its marker on.
void checkLengthLeftover(const QByteArray &leftover, char marker)
{
    check(leftover.isEmpty() || leftover.front() == marker, "the leftover starts at a marker");
    // The bound is the marker, the length digits and the largest body; it catches a reader that
    // goes on buffering without ever finishing a frame.
    check(leftover.size() <= 1 + SocketFraming::LengthDigits + SocketFraming::MaxFrameBodyLength,
          "the leftover holds at most one frame");
}

// Chunked and whole feeds of the same bytes must agree: a frame's messages cannot depend on
// where the network cut the stream.
template <typename MakeReader>
int runLengthReader(const std::uint8_t *data, std::size_t size, bool encrypted, MakeReader makeReader)
{
    const std::optional<ReaderInput> input = readerInput(data, size);
    if (!input)
        return 0;
    // Without encryption the input's compression and login bits are overridden, so the compressed
    // reader is tested with a single format.
    const bool bCompression = encrypted ? input->bCompression : true;
    const FrameFormat format{bCompression, encrypted, encrypted && input->bLoggedIn};
    const QByteArray key = keyFor(input->keyChoice);

    BuiltStream built;
    if (input->buildMode)
        built = buildStream(input->payload, format, key);
    else {
        built.bytes = input->payload.toByteArray();
        built.onlyValidFrames = false;
    }

    // Declared ahead of its reader because the sink holds a reference to it and must not outlive
    // it.
    Collected chunked;
    auto chunkedReader = makeReader(format, key, [&](const QString &m) { chunked.messages.append(m); });
    feedInChunks(*chunkedReader, built.bytes, input->plan, chunked);

    Collected whole;
    auto wholeReader = makeReader(format, key, [&](const QString &m) { whole.messages.append(m); });
    whole.counted = wholeReader->feed(built.bytes);
    whole.leftover = wholeReader->leftover();

    checkMessages(chunked);
    checkMessages(whole);
    checkLengthLeftover(chunked.leftover, format.marker());
    checkLengthLeftover(whole.leftover, format.marker());
    // If a frame is cut so that its second part begins with "HTTP", the chunked reader loses the
    // first part while the whole feed still sees one frame. The two results may then rightly
    // differ.
    if (!chunked.httpCut) {
        check(chunked.messages == whole.messages, "chunked and whole feeds give the same messages");
        check(chunked.leftover == whole.leftover, "chunked and whole feeds keep the same leftover");
    }
    const bool keyWorks = !encrypted || input->keyChoice != 3;
    // Only the whole feed is compared with the expected messages; the chunked one is tied to it by
    // the comparison above, unless an HTTP cut made that void.
    if (built.onlyValidFrames && keyWorks) {
        check(whole.messages == built.expected, "valid frames give exactly their messages");
        check(whole.leftover.isEmpty(), "complete frames leave no leftover");
    }

    // After a reply starting with "HTTP" the reader must take fresh frames as if new.
    whole.messages.clear();
    wholeReader->feed("HTTP");
    // Four is the length of "HTTP" itself, so anything longer must include bytes from before this
    // chunk.
    check(wholeReader->leftover().size() <= 4, "a chunk beginning with HTTP drops the old leftover");
    return 0;
}

} // namespace

// Uses only the plan and payload of the input; the flags are read but have no effect here.
int plainFrameReader(const std::uint8_t *data, std::size_t size)
{
    const std::optional<ReaderInput> input = readerInput(data, size);
    if (!input)
        return 0;
    Collected collected;
    PlainFrameReader reader([&](const QString &m) { collected.messages.append(m); });
    feedInChunks(reader, input->payload, input->plan, collected);
    checkMessages(collected);
    check(!collected.leftover.contains('\0'), "the plain leftover stops before a 0x00 byte");
    check(!collected.leftover.contains(Constants::strChar2), "the plain leftover is a single message");
    return 0;
}

int compressedFrameReader(const std::uint8_t *data, std::size_t size)
{
    return runLengthReader(data, size, false, [](const FrameFormat &, const QByteArray &, MessageSink sink) {
        return std::make_unique<CompressedFrameReader>(std::move(sink));
    });
}

int encryptedFrameReader(const std::uint8_t *data, std::size_t size)
{
    // The state is set before the reader is handed out, so the first feed() already works with the
    // input's format and key.
    return runLengthReader(data, size, true, [](const FrameFormat &format, const QByteArray &key, MessageSink sink) {
        auto reader = std::make_unique<EncryptedFrameReader>(std::move(sink));
        reader->setState(format.bCompression, format.bLoggedIn, key);
        return reader;
    });
}

// ---- AES ----------------------------------------------------------------------------------

int aesDecryptString(const std::uint8_t *data, std::size_t size)
{
    if (size < 1)
        return 0;
    const QByteArrayView rest = bytesOf(data + 1, size - 1);
    const QString text = (data[0] & 0x01) ? QString::fromLatin1(rest) : QString::fromUtf8(rest);
    if (data[0] & 0x02) {
        // Ill-formed UTF-8 became replacement characters when text was decoded, so the comparison
        // is with the decoded text and not with the raw input.
        const std::optional<QString> back = AES::decryptString(AES::encryptString(text));
        check(back.has_value() && *back == text, "decryptString undoes encryptString");
        return 0;
    }
    const std::optional<QString> plain = AES::decryptString(text);
    if (plain && !text.isEmpty()) {
        // Each byte takes two hexadecimal digits, so with the 16-byte AES block 32 characters may
        // decipher and 33 may not. A refusal is a valid outcome and is not checked.
        check(text.size() % (2 * AES::BlockLength) == 0, "only whole hexadecimal blocks decipher");
        const std::optional<QString> upper = AES::decryptString(text.toUpper());
        check(upper.has_value() && *upper == *plain, "hexadecimal digits are read in either case");
    }
    return 0;
}

// ---- field readers ------------------------------------------------------------------------

namespace {

// Some tags begin with the same digit, such as 6, 63 and 64, so a reader that matched only the
// start of a tag would differ from the model.
constexpr std::array<int, 16> Tags{64, 65, 7, 8, 5, -139, 0, 1, 394, 100000, -1, 63, 66, 3, 6, 9};

// A narrower set than QString::trimmed() uses: a vertical tab or a no-break space stays in the
// value.
bool isTrimmedSpace(QChar c)
{
    return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n' || c == u'\f';
}

QStringView trimmed(QStringView text)
{
    while (!text.isEmpty() && isTrimmedSpace(text.front()))
        text = text.sliced(1);
    while (!text.isEmpty() && isTrimmedSpace(text.back()))
        text.chop(1);
    return text;
}

// The reading rules as documented, written the slow and obvious way.
QString documentedFindValue(const QString &message, const QString &tag, bool utilitiesRule)
{
    // The first matching field wins. For "64=a=b|65= c ", tag 64 gives "a" under the Parser rule
    // and "a=b" under the Utilities rule; tag 65 gives " c " and "c". The Utilities rule trims
    // only when the field has a single equals sign.
    for (const QString &field : message.split(u'|')) {
        const QStringList pieces = field.split(u'=');
        if (pieces.size() < 2 || pieces.front() != tag)
            continue;
        if (!utilitiesRule)
            return pieces.at(1);
        if (pieces.size() == 2)
            return trimmed(pieces.at(1)).toString();
        return field.mid(field.indexOf(u'=') + 1);
    }
    // QString equality treats null and empty alike, so the comparisons do not tell a missing tag
    // from an empty value.
    return QString();
}

const std::array<QString, 8> &splitDelimiters()
{
    static const std::array<QString, 8> delimiters{Constants::C_S_FIELD_DELIMITER,       Constants::C_S_RECORD_DELIMITER,
                                                   Constants::C_S_ROW_DELIMITER,         Constants::C_S_TABLE_ROW_DELIMITER,
                                                   Constants::C_S_TABLE_COL_DELIMITER,   Constants::C_S_MULTIRESP_DELIMITER,
                                                   Constants::C_S_NOTICE_DATA_DELIMITER, Constants::C_S_COMMA_DELIMITER};
    return delimiters;
}

} // namespace

int fieldReaders(const std::uint8_t *data, std::size_t size)
{
    if (size < 1)
        return 0;
    // One byte picks both tag and delimiter: 0x93 gives tag index 147 % 16 = 3, which is 8, and
    // delimiter index 9 % 8 = 1.
    const int tag = Tags[data[0] % Tags.size()];
    const QString tagText = QString::number(tag);
    const QString message = QString::fromUtf8(bytesOf(data + 1, size - 1));

    const QString utilitiesValue = documentedFindValue(message, tagText, true);
    check(Utilities::FindValueInString(message, tag) == utilitiesValue, "FindValueInString reads as documented");
    check(Utilities::FindValue(message.split(u'|'), tag) == utilitiesValue, "FindValue over a QStringList");
    check(Utilities::FindValue(QStringView(message).split(u'|'), tag) == utilitiesValue, "FindValue over a list of views");

    const QString parserValue = documentedFindValue(message, tagText, false);
    check(Parser::FindValue(message, tagText) == parserValue, "Parser::FindValue reads as documented");
    check(Parser::FindValue(message, tagText.toLatin1()) == parserValue, "Parser::FindValue with a Latin-1 tag");
    check(Parser::FindArrayValue(Parser::Split(message, Constants::C_S_FIELD_DELIMITER), tagText) == parserValue,
          "Parser::FindArrayValue over Parser::Split");
    check(Parser::FindValue(QStringView(), tagText).isEmpty(), "a missing message reads as no value");

    const QString &delimiter = splitDelimiters()[(data[0] >> 4) % splitDelimiters().size()];
    // A null text is left out because Split must give no list for it, as checked below, whereas an
    // empty but non-null text must give a piece.
    if (!message.isNull()) {
        const QStringList pieces = Parser::Split(message, delimiter);
        check(!pieces.isEmpty(), "Split of a text gives at least one piece");
        check(pieces.join(delimiter) == message, "Split pieces join back to the text");
    }
    check(Parser::Split(QString(), delimiter).isEmpty(), "Split of a missing text gives no list");
    return 0;
}

// Replaces any value of the variable that the process inherited.
void initialise()
{
    // A folder that does not exist holds no config.ini, so the built-in key and vector apply.
    qputenv("TAVIX_CONFIG_DIR", "/nonexistent/tavix-fuzz-config");
}

std::span<const Entry> entries()
{
    // Static, so the returned span stays valid. The size is written out: an extra entry without
    // raising it does not compile, and too high a size leaves entries with null pointers.
    static constexpr std::array<Entry, 13> all{{
        {"plain_reader", &plainFrameReader},
        {"compressed_reader", &compressedFrameReader},
        {"encrypted_reader", &encryptedFrameReader},
        {"aes_decrypt", &aesDecryptString},
        {"field_readers", &fieldReaders},
        {"login_reply", &loginReply},
        {"broker_settings", &brokerSettings},
        {"chart_history", &chartHistory},
        {"news_reply", &newsReply},
        {"index_update", &indexUpdate},
        {"report_tables", &reportTables},
        {"order_book", &orderBook},
        {"depth", &depth},
    }};
    return all;
}

} // namespace FuzzEntries
