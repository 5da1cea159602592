#include "communication/FrameReaders.h"

#include <QStringDecoder>

#include <algorithm>
#include <cstring>
#include <limits>

#include "common/Constants.h"
#include "common/FieldScan.h"
#include "communication/FrameBuilder.h"
#include "communication/SocketFraming.h"

namespace {

bool beginsWithHttp(QByteArrayView chunk)
{
    return chunk.startsWith("HTTP");
}

// The bytes to read: the chunk itself when nothing is left over (no copy), else the chunk
// appended to the leftover, whose storage is reused from chunk to chunk. A chunk that opens a
// new HTTP reply drops the leftover. Appending keeps a frame that trickles in linear in its size.
QByteArrayView withLeftover(QByteArray &leftover, QByteArrayView chunk)
{
    if (beginsWithHttp(chunk))
        leftover.clear();
    if (leftover.isEmpty())
        return chunk;
    leftover.append(chunk);
    return leftover;
}

// Keeps `rest`, a part of `bytes` (or empty), as the leftover. Copies only when the bytes were
// the chunk; a part of the leftover itself is moved to its front in place.
void keepLeftover(QByteArray &leftover, QByteArrayView bytes, QByteArrayView rest)
{
    if (rest.isEmpty()) {
        leftover.resize(0);
        return;
    }
    if (bytes.data() != leftover.constData()) {
        leftover.resize(0);
        leftover.append(rest);
        return;
    }
    const qsizetype offset = rest.data() - leftover.constData();
    if (offset > 0)
        leftover.remove(0, offset);
    leftover.truncate(rest.size());
}

QByteArrayView beforeFirstZero(QByteArrayView text)
{
    const qsizetype zero = text.indexOf(Constants::strChar0);
    return zero < 0 ? text : text.first(zero);
}

// Hands on every non-empty 0x02-separated message of a frame's text, each read as
// QString::fromUtf8 reads its bytes. The messages of a frame share one decoded text: each is a
// QString over its own part of it, its separator overwritten with the terminator that ends every
// QString, so a frame costs one decoding and one allocation instead of one per message (the last
// message let go frees the text). The text is decoded whole by a stateless decoder, which ends a
// sequence that a separator cuts as the end of the bytes would; only the byte order mark that
// fromUtf8 drops at the start of a message is dropped here message by message.
qsizetype deliverPieces(QByteArrayView text, const MessageSink &sink)
{
    text = beforeFirstZero(text);
    if (text.isEmpty())
        return 0;
    if (!std::memchr(text.data(), Constants::strChar2, text.size())) {
        sink(QString::fromUtf8(text)); // a frame of one message has nothing to share
        return 1;
    }
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
    QString decoded = decoder.decode(text);
    QChar *const begin = decoded.data(); // not shared yet, so not copied
    QChar *const end = begin + decoded.size();
    qsizetype count = 0;
    for (QChar *at = begin;;) {
        auto *const pieceEnd = const_cast<QChar *>(FieldScan::findRareUnit(at, end, Constants::strChar2));
        if (pieceEnd != at) {
            *pieceEnd = QChar(u'\0'); // at the end, the text's own terminator
            const QChar *const pieceStart = *at == QChar::ByteOrderMark ? at + 1 : at;
            QStringPrivate shared = decoded.data_ptr(); // one reference more to the decoded text
            shared.setBegin(const_cast<char16_t *>(reinterpret_cast<const char16_t *>(pieceStart)));
            shared.size = pieceEnd - pieceStart;
            sink(QString(std::move(shared)));
            ++count;
        }
        if (pieceEnd == end)
            return count;
        at = pieceEnd + 1;
    }
}

// True when the bytes stop inside a UTF-8 sequence, so the rest of a character is still to come.
bool endsInsideCharacter(QByteArrayView bytes)
{
    for (qsizetype back = 1; back <= 4 && back <= bytes.size(); ++back) {
        const auto byte = static_cast<unsigned char>(bytes[bytes.size() - back]);
        if ((byte & 0xC0) == 0x80)
            continue; // continuation byte: look further back for the lead
        qsizetype expected = 1;
        if ((byte & 0xE0) == 0xC0)
            expected = 2;
        else if ((byte & 0xF0) == 0xE0)
            expected = 3;
        else if ((byte & 0xF8) == 0xF0)
            expected = 4;
        return back < expected;
    }
    return false;
}

// The leading decimal digits of a value as a number (0 when there are none), saturating.
qsizetype leadingNumber(QByteArrayView value)
{
    qsizetype number = 0;
    for (const char digit : value) {
        if (digit < '0' || digit > '9')
            break;
        if (number > (std::numeric_limits<qsizetype>::max() - 9) / 10)
            return std::numeric_limits<qsizetype>::max();
        number = number * 10 + (digit - '0');
    }
    return number;
}

} // namespace

PlainFrameReader::PlainFrameReader(MessageSink sink, qsizetype maxLeftoverSize)
    : sink(std::move(sink)), maxLeftoverSize(maxLeftoverSize)
{
}

qsizetype PlainFrameReader::feed(QByteArrayView chunk)
{
    if (beginsWithHttp(chunk))
        bDiscarding = false;
    // The leftover holds neither 0x00 nor 0x02: only the new bytes need searching for them.
    const qsizetype searchFrom = beginsWithHttp(chunk) ? 0 : sOldData.size();
    const QByteArrayView bytes = withLeftover(sOldData, chunk);
    const qsizetype zero = bytes.sliced(searchFrom).indexOf(Constants::strChar0);
    QByteArrayView text = zero < 0 ? bytes : bytes.first(searchFrom + zero);
    if (bDiscarding) {
        const qsizetype next = text.indexOf(Constants::strChar2);
        if (next < 0) {
            keepLeftover(sOldData, bytes, {});
            return 0;
        }
        bDiscarding = false;
        text = text.sliced(next);
    }
    qsizetype count = 0;
    const qsizetype tail = text.size() < searchFrom ? 0 : text.sliced(searchFrom).lastIndexOf(Constants::strChar2);
    const qsizetype lastSeparator = tail < 0 ? -1 : searchFrom + tail;
    if (lastSeparator >= 0) {
        count += deliverPieces(text.first(lastSeparator), sink);
        text = text.sliced(lastSeparator + 1);
    }
    // The same waiting piece, grown by this chunk: what was read of it needs no second look.
    const bool bSamePiece = searchFrom > 0 && text.data() == bytes.data();
    LengthScan scan = bSamePiece ? waitingScan : LengthScan{};
    if (!text.isEmpty() && isWholeMessage(text, scan)) {
        sink(QString::fromUtf8(text));
        ++count;
        text = {};
    } else if (text.size() > maxLeftoverSize) {
        bDiscarding = true;
        text = {};
    }
    waitingScan = scan;
    keepLeftover(sOldData, bytes, text);
    return count;
}

// The length field is trusted only once a "|" closes it: "65=4" may be the start of "65=40|".
// The message is counted in characters, as the sender counted it, and only once no character is
// cut off at its end.
bool PlainFrameReader::isWholeMessage(QByteArrayView piece, LengthScan &scan) const
{
    if (endsInsideCharacter(piece))
        return false;
    static constexpr auto lengthKey = Constants::fieldKey(Constants::C_V_TAG_MSGLENGTH);
    const QByteArrayView key(lengthKey.chars, lengthKey.size);
    const char fieldDelimiter = '|';
    qsizetype start = std::min(scan.fieldStart, piece.size());
    while (start <= piece.size()) {
        // Bytes already searched hold no "|": only what came since is searched again.
        const qsizetype end = piece.indexOf(fieldDelimiter, std::max(start, std::min(scan.searchedTo, piece.size())));
        const QByteArrayView field = piece.sliced(start, (end < 0 ? piece.size() : end) - start);
        // An open field may still become the length field; a closed one that is not stays so.
        scan.fieldStart = start;
        scan.searchedTo = end < 0 ? piece.size() : end;
        if (field.startsWith(key)) {
            if (end < 0)
                return false;
            QByteArrayView value = field.sliced(key.size());
            const qsizetype secondEquals = value.indexOf('=');
            if (secondEquals >= 0)
                value = value.first(secondEquals);
            // An empty length ("65=|", "65==4|") reads as no length at all: the piece waits.
            if (value.isEmpty())
                return false;
            // A character takes at least one byte: fewer bytes than the length cannot be whole,
            // which spares a piece that trickles in from being counted again at every byte.
            const qsizetype length = leadingNumber(value);
            if (piece.size() < length)
                return false;
            return QString::fromUtf8(piece).size() >= length;
        }
        if (end < 0)
            break;
        start = end + 1;
    }
    return false;
}

LengthFrameReader::LengthFrameReader(MessageSink sink) : sink(std::move(sink)) {}

qsizetype LengthFrameReader::feed(QByteArrayView chunk)
{
    const QByteArrayView bytes = withLeftover(baOldData, chunk);
    const char frameMarker = marker();
    constexpr qsizetype headerSize = 1 + SocketFraming::LengthDigits;
    qsizetype count = 0;
    qsizetype position = 0;
    while (bytes.size() - position > SocketFraming::LengthDigits) {
        const qsizetype at = bytes.indexOf(frameMarker, position);
        if (at < 0) {
            position = bytes.size();
            break;
        }
        position = at;
        if (bytes.size() - at <= headerSize)
            break; // the marker, the digits and at least one body byte are not all here yet
        const std::optional<qsizetype> length = SocketFraming::ReadLength(bytes.sliced(at + 1, SocketFraming::LengthDigits));
        if (!length) {
            position = at + 1;
            continue;
        }
        if (bytes.size() - (at + headerSize) < *length)
            break;
        const std::optional<QByteArrayView> text = unpack(bytes.sliced(at + headerSize, *length));
        if (!text) {
            position = at + 1;
            continue;
        }
        count += deliverPieces(*text, sink);
        position = at + headerSize + *length;
    }
    // Keep the incomplete frame from its marker on; bytes before it would be skipped anyway.
    const qsizetype kept = bytes.indexOf(frameMarker, position);
    keepLeftover(baOldData, bytes, kept < 0 ? QByteArrayView() : bytes.sliced(kept));
    return count;
}

CompressedFrameReader::CompressedFrameReader(MessageSink sink, qsizetype maxInflatedSize)
    : LengthFrameReader(std::move(sink)), inflater(maxInflatedSize)
{
}

char CompressedFrameReader::marker() const
{
    return Constants::strChar5;
}

std::optional<QByteArrayView> CompressedFrameReader::unpack(QByteArrayView body)
{
    return inflater.inflateInPlace(body);
}

EncryptedFrameReader::EncryptedFrameReader(MessageSink sink, qsizetype maxInflatedSize)
    : LengthFrameReader(std::move(sink)), inflater(maxInflatedSize)
{
}

void EncryptedFrameReader::setState(bool bCompression, bool bLoggedIn, QByteArray key)
{
    this->bCompression = bCompression;
    this->bLoggedIn = bLoggedIn;
    this->key = std::move(key);
}

char EncryptedFrameReader::marker() const
{
    return FrameFormat{bCompression, true, bLoggedIn}.marker();
}

std::optional<QByteArrayView> EncryptedFrameReader::unpack(QByteArrayView body)
{
    std::optional<QByteArray> plain = SocketFraming::doDecryption(body, key);
    if (!plain)
        return std::nullopt;
    deciphered = *std::move(plain);
    if (!bCompression)
        return QByteArrayView(deciphered);
    return inflater.inflateInPlace(deciphered);
}
