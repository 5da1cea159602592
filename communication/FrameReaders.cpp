#include "communication/FrameReaders.h"

#include <QStringDecoder>
#include <QVarLengthArray>

#include <algorithm>
#include <bit>
#include <cstring>
#include <limits>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "common/Constants.h"
#include "common/FieldScan.h"
#include "common/Utilities.h"
#include "communication/FrameBuilder.h"
#include "communication/SocketFraming.h"

namespace {

constexpr qsizetype frameHeaderSize = 1 + SocketFraming::LengthDigits;

// For a receiver that does not ask what the reader learnt of a message.
CheckedMessageSink textOnly(MessageSink sink)
{
    return [sink = std::move(sink)](QString sMessage, bool) { sink(std::move(sMessage)); };
}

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

// Whether an HTTP header may be in a message's bytes: its lead letter is ASCII, so it stands in
// the bytes exactly when it stands in their decoded text.
bool mayHoldHttpHeader(QByteArrayView bytes)
{
    return std::memchr(bytes.data(), Utilities::HttpHeaderLead, bytes.size()) != nullptr;
}

// Where a message of a frame's text ends (at its separator or the text's end) and whether an HTTP
// header may be in it.
struct PieceEnd
{
    qsizetype end;
    bool bMayHoldHeader;
};
using PieceEnds = QVarLengthArray<PieceEnd, 64>;

// Widens a text of ASCII bytes into `out`, a character per byte, noting where each message ends
// and whether the header's lead letter stands in it: one pass, sixteen bytes at a time, for what
// decoding and then searching the decoded text would do in two. False, part way, at the first
// byte that is not ASCII.
bool widenAscii(QByteArrayView text, char16_t *out, PieceEnds &ends)
{
    const auto *const bytes = reinterpret_cast<const unsigned char *>(text.data());
    const qsizetype size = text.size();
    constexpr unsigned char separator = Constants::strChar2;
    constexpr auto lead = static_cast<unsigned char>(Utilities::HttpHeaderLead);
    bool bMayHoldHeader = false;
    const auto note = [&](qsizetype at) {
        if (bytes[at] == separator) {
            ends.append(PieceEnd{at, bMayHoldHeader});
            bMayHoldHeader = false;
        } else {
            bMayHoldHeader = true;
        }
    };
    qsizetype at = 0;
#if defined(__SSE2__)
    const __m128i separators = _mm_set1_epi8(static_cast<char>(separator));
    const __m128i leads = _mm_set1_epi8(static_cast<char>(lead));
    const __m128i zero = _mm_setzero_si128();
    for (; size - at >= 16; at += 16) {
        const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i *>(bytes + at));
        if (_mm_movemask_epi8(block) != 0)
            return false; // a byte with its high bit set
        _mm_storeu_si128(reinterpret_cast<__m128i *>(out + at), _mm_unpacklo_epi8(block, zero));
        _mm_storeu_si128(reinterpret_cast<__m128i *>(out + at + 8), _mm_unpackhi_epi8(block, zero));
        const __m128i found = _mm_or_si128(_mm_cmpeq_epi8(block, separators), _mm_cmpeq_epi8(block, leads));
        for (auto marks = static_cast<unsigned>(_mm_movemask_epi8(found)); marks != 0; marks &= marks - 1)
            note(at + std::countr_zero(marks));
    }
#endif
    for (; at < size; ++at) {
        if (bytes[at] >= 0x80)
            return false;
        out[at] = bytes[at];
        if (bytes[at] == separator || bytes[at] == lead)
            note(at);
    }
    ends.append(PieceEnd{size, bMayHoldHeader});
    return true;
}

// A QString over [pieceStart, pieceEnd) of `decoded`, sharing its storage: one reference more to
// it, no copy. The character at pieceEnd is overwritten with the terminator.
QString sharedPiece(const QString &decoded, QChar *pieceStart, QChar *pieceEnd)
{
    *pieceEnd = QChar(u'\0');
    QStringPrivate shared = decoded.data_ptr();
    shared.setBegin(reinterpret_cast<char16_t *>(pieceStart));
    shared.size = pieceEnd - pieceStart;
    return QString(std::move(shared));
}

// deliverPieces for a text with other than ASCII bytes in it. The text is decoded whole by a
// stateless decoder, which ends a sequence that a separator cuts as the end of the bytes would;
// only the byte order mark that fromUtf8 drops at the start of a message is dropped here message
// by message. The pass that looks for a message's end also looks for the HTTP header's lead.
qsizetype deliverDecodedPieces(QByteArrayView text, const CheckedMessageSink &sink)
{
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
    QString decoded = decoder.decode(text);
    QChar *const begin = decoded.data(); // not shared yet, so not copied
    QChar *const end = begin + decoded.size();
    qsizetype count = 0;
    for (QChar *at = begin;;) {
        auto *pieceEnd =
            const_cast<QChar *>(FieldScan::findRareUnits(at, end, Constants::strChar2, Utilities::HttpHeaderLead));
        const bool bMayHoldHeader = pieceEnd != end && *pieceEnd == Utilities::HttpHeaderLead;
        if (bMayHoldHeader)
            pieceEnd = const_cast<QChar *>(FieldScan::findRareUnit(pieceEnd + 1, end, Constants::strChar2));
        if (pieceEnd != at) {
            sink(sharedPiece(decoded, *at == QChar::ByteOrderMark ? at + 1 : at, pieceEnd), bMayHoldHeader);
            ++count;
        }
        if (pieceEnd == end)
            return count;
        at = pieceEnd + 1;
    }
}

// Hands on every non-empty 0x02-separated message of a frame's text, each read as
// QString::fromUtf8 reads its bytes, and whether it may hold an HTTP header. The messages of a
// frame share one decoded text: each is a QString over its own part of it, its separator
// overwritten with the terminator that ends every QString, so a frame costs one decoding and one
// allocation instead of one per message (the last message let go frees the text).
qsizetype deliverPieces(QByteArrayView text, const CheckedMessageSink &sink)
{
    text = beforeFirstZero(text);
    if (text.isEmpty())
        return 0;
    if (!std::memchr(text.data(), Constants::strChar2, text.size())) {
        sink(QString::fromUtf8(text), mayHoldHttpHeader(text)); // a frame of one message has nothing to share
        return 1;
    }
    QString decoded(text.size(), Qt::Uninitialized);
    QChar *const begin = decoded.data(); // not shared yet, so not copied
    PieceEnds ends;
    if (!widenAscii(text, reinterpret_cast<char16_t *>(begin), ends))
        return deliverDecodedPieces(text, sink);
    qsizetype count = 0;
    qsizetype start = 0;
    for (const PieceEnd &piece : ends) {
        if (piece.end != start) {
            sink(sharedPiece(decoded, begin + start, begin + piece.end), piece.bMayHoldHeader);
            ++count;
        }
        start = piece.end + 1;
    }
    return count;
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
    : PlainFrameReader(textOnly(std::move(sink)), maxLeftoverSize)
{
}

PlainFrameReader::PlainFrameReader(CheckedMessageSink sink, qsizetype maxLeftoverSize)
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
        sink(QString::fromUtf8(text), mayHoldHttpHeader(text));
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

LengthFrameReader::LengthFrameReader(CheckedMessageSink sink) : sink(std::move(sink)) {}

// A frame that waits is completed from the front of the chunk alone and the rest of the chunk is
// read where it is, rather than the whole chunk copied behind the leftover: a socket's chunks
// seldom end where a frame does, so that copy came with almost every chunk. When the waiting
// frame turns out false, the bytes are joined and read as one, as they always were.
qsizetype LengthFrameReader::feed(QByteArrayView chunk)
{
    if (beginsWithHttp(chunk))
        baOldData.clear();
    if (baOldData.isEmpty())
        return readFrames(chunk, 0);
    const std::optional<qsizetype> missing = bytesCompletingWaitingFrame(chunk);
    if (!missing || *missing > chunk.size()) {
        baOldData.append(chunk);
        return readFrames(baOldData, 0);
    }
    baOldData.append(chunk.first(*missing));
    const std::optional<QByteArrayView> text = unpack(QByteArrayView(baOldData).sliced(frameHeaderSize));
    if (!text) {
        baOldData.append(chunk.sliced(*missing));
        return readFrames(baOldData, 1); // a false start: the search goes on after its marker
    }
    const qsizetype count = deliverPieces(*text, sink);
    baOldData.resize(0);
    return count + readFrames(chunk.sliced(*missing), 0);
}

std::optional<qsizetype> LengthFrameReader::bytesCompletingWaitingFrame(QByteArrayView chunk) const
{
    const qsizetype waiting = baOldData.size();
    if (waiting == 0 || baOldData.front() != marker())
        return std::nullopt;
    char field[SocketFraming::LengthDigits];
    for (qsizetype i = 0; i < SocketFraming::LengthDigits; ++i) {
        const qsizetype at = 1 + i;
        if (at < waiting)
            field[i] = baOldData[at];
        else if (at - waiting < chunk.size())
            field[i] = chunk[at - waiting];
        else
            return std::nullopt;
    }
    const std::optional<qsizetype> length = SocketFraming::ReadLength(QByteArrayView(field, sizeof field));
    if (!length || frameHeaderSize + *length <= waiting)
        return std::nullopt;
    return frameHeaderSize + *length - waiting;
}

qsizetype LengthFrameReader::readFrames(QByteArrayView bytes, qsizetype position)
{
    const char frameMarker = marker();
    qsizetype count = 0;
    while (bytes.size() - position > SocketFraming::LengthDigits) {
        const qsizetype at = bytes.indexOf(frameMarker, position);
        if (at < 0) {
            position = bytes.size();
            break;
        }
        position = at;
        if (bytes.size() - at <= frameHeaderSize)
            break; // the marker, the digits and at least one body byte are not all here yet
        const std::optional<qsizetype> length = SocketFraming::ReadLength(bytes.sliced(at + 1, SocketFraming::LengthDigits));
        if (!length) {
            position = at + 1;
            continue;
        }
        if (bytes.size() - (at + frameHeaderSize) < *length)
            break;
        const std::optional<QByteArrayView> text = unpack(bytes.sliced(at + frameHeaderSize, *length));
        if (!text) {
            position = at + 1;
            continue;
        }
        count += deliverPieces(*text, sink);
        position = at + frameHeaderSize + *length;
    }
    // Keep the incomplete frame from its marker on; bytes before it would be skipped anyway.
    const qsizetype kept = bytes.indexOf(frameMarker, position);
    keepLeftover(baOldData, bytes, kept < 0 ? QByteArrayView() : bytes.sliced(kept));
    return count;
}

CompressedFrameReader::CompressedFrameReader(MessageSink sink, qsizetype maxInflatedSize)
    : CompressedFrameReader(textOnly(std::move(sink)), maxInflatedSize)
{
}

CompressedFrameReader::CompressedFrameReader(CheckedMessageSink sink, qsizetype maxInflatedSize)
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
    : EncryptedFrameReader(textOnly(std::move(sink)), maxInflatedSize)
{
}

EncryptedFrameReader::EncryptedFrameReader(CheckedMessageSink sink, qsizetype maxInflatedSize)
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
