#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <functional>
#include <optional>

#include "communication/FrameInflater.h"

// Receives each message that a reader cuts from the byte stream, in stream order, as its own text
// to keep or move on. It must not feed the same reader again from inside the call.
using MessageSink = std::function<void(QString sMessage)>;
// The same with what the reader learnt on its pass over the message: whether it may hold an HTTP
// header (Utilities::HttpHeaderLead stands in it), so that the bus need not pass over it again
// to look for one.
using CheckedMessageSink = std::function<void(QString sMessage, bool bMayHoldHttpHeader)>;

// The three readers of a socket channel turn received chunks back into single messages. Each
// keeps what it cannot use yet (its leftover) until the next chunk, so a message is handed on
// exactly once however the byte stream was cut into chunks. They work on bytes alone, without a
// socket, so tests, fuzzers and benchmarks drive them through feed().
//
// Common to all three: a chunk that begins with "HTTP" drops the leftover; a frame's text ends
// at its first 0x00 byte and holds messages separated by 0x02, of which the empty ones are passed
// over.

// Reader for plain frames (marker 0x02 between messages, no length fields). A message is handed
// on when the next 0x02 arrives, or, as the last piece of a chunk, once it holds as many
// characters as its closed tag-65 field ("65=<n>|") says; a last piece without one waits.
// A waiting piece that grows beyond the cap is dropped together with the rest of it that is still
// to come, and reading resumes at the next 0x02, so a stream without separators cannot fill memory.
class PlainFrameReader
{
public:
    explicit PlainFrameReader(MessageSink sink, qsizetype maxLeftoverSize = FrameInflater::DefaultMaxInflatedSize);
    explicit PlainFrameReader(CheckedMessageSink sink, qsizetype maxLeftoverSize = FrameInflater::DefaultMaxInflatedSize);

    // Cuts the chunk; gives the number of messages handed to the sink.
    qsizetype feed(QByteArrayView chunk);

    // The incomplete last message, as received bytes.
    const QByteArray &leftover() const { return sOldData; }
    void clear() { sOldData.clear(); }

private:
    // How far the look for the length field got in the waiting piece, so that a piece growing a
    // chunk at a time is not read again from its start.
    struct LengthScan
    {
        qsizetype fieldStart = 0; // the length field, or else the piece's last, still open, field
        qsizetype searchedTo = 0; // no "|" lies between fieldStart and here
    };
    bool isWholeMessage(QByteArrayView piece, LengthScan &scan) const;

    CheckedMessageSink sink;
    QByteArray sOldData;
    LengthScan waitingScan; // of the leftover; read only while one is waiting

    qsizetype maxLeftoverSize;
    bool bDiscarding = false; // the bytes up to the next 0x02 belong to a dropped piece
};

// Reader for frames made of a marker byte, a five-digit length N and N body bytes. Bytes before
// a marker are skipped. A length field that is not five digits or is 0, and a body that will not
// unpack, make that marker a false start: the search goes on at the byte after it, so only the
// bad frame is lost. The leftover holds at most one incomplete frame, from its marker on.
class LengthFrameReader
{
public:
    virtual ~LengthFrameReader() = default;
    LengthFrameReader(const LengthFrameReader &) = delete;
    LengthFrameReader &operator=(const LengthFrameReader &) = delete;

    // Cuts the chunk; gives the number of messages handed to the sink.
    qsizetype feed(QByteArrayView chunk);

    const QByteArray &leftover() const { return baOldData; }
    void clear() { baOldData.clear(); }

protected:
    explicit LengthFrameReader(CheckedMessageSink sink);

    virtual char marker() const = 0;
    // The frame's text, or nothing when the body does not unpack. The view may point into the
    // reader's own buffers and is read before the next unpack.
    virtual std::optional<QByteArrayView> unpack(QByteArrayView body) = 0;

private:
    // The bytes of `chunk` that complete the frame the leftover begins; nothing when that frame's
    // length field is not all here or is false.
    std::optional<qsizetype> bytesCompletingWaitingFrame(QByteArrayView chunk) const;
    // Cuts the frames of `bytes` from `position` on and keeps the incomplete last one.
    qsizetype readFrames(QByteArrayView bytes, qsizetype position);

    CheckedMessageSink sink;
    QByteArray baOldData;
};

// Compressed frames: marker 0x05, the body one zlib stream.
class CompressedFrameReader final : public LengthFrameReader
{
public:
    explicit CompressedFrameReader(MessageSink sink, qsizetype maxInflatedSize = FrameInflater::DefaultMaxInflatedSize);
    explicit CompressedFrameReader(CheckedMessageSink sink,
                                   qsizetype maxInflatedSize = FrameInflater::DefaultMaxInflatedSize);

protected:
    char marker() const override;
    std::optional<QByteArrayView> unpack(QByteArrayView body) override;

private:
    FrameInflater inflater;
};

// Enciphered frames. Only the marker of the current state is read: 0x07/0x06 with compression
// (logged in or not), 0x04/0x03 without. The body is deciphered under the key in force; with
// compression the result is the zlib stream itself, followed by the zero fill.
class EncryptedFrameReader final : public LengthFrameReader
{
public:
    explicit EncryptedFrameReader(MessageSink sink, qsizetype maxInflatedSize = FrameInflater::DefaultMaxInflatedSize);
    explicit EncryptedFrameReader(CheckedMessageSink sink,
                                  qsizetype maxInflatedSize = FrameInflater::DefaultMaxInflatedSize);

    // `key`: the session key when logged in, the pre-login key otherwise.
    void setState(bool bCompression, bool bLoggedIn, QByteArray key);

protected:
    char marker() const override;
    std::optional<QByteArrayView> unpack(QByteArrayView body) override;

private:
    FrameInflater inflater;
    QByteArray deciphered; // the last body's plain bytes, which unpack's view may point into
    bool bCompression = true;
    bool bLoggedIn = false;
    QByteArray key;
};
