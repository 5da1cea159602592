#pragma once

#include <QByteArray>
#include <QByteArrayView>

#include <memory>
#include <optional>

// Inflates the zlib stream of one received frame after another with one zlib state, reset for
// every frame, so a socket does not allocate a new inflater per frame.
class FrameInflater
{
public:
    // A frame body is at most 99,999 bytes, which zlib could blow up a thousandfold; a frame that
    // would inflate beyond this is refused.
    static constexpr qsizetype DefaultMaxInflatedSize = 16 * 1024 * 1024;

    explicit FrameInflater(qsizetype maxInflatedSize = DefaultMaxInflatedSize);
    ~FrameInflater();
    FrameInflater(const FrameInflater &) = delete;
    FrameInflater &operator=(const FrameInflater &) = delete;

    // The inflated bytes of the stream at the start of `data`, or nothing when `data` does not
    // hold a complete stream or it would inflate beyond the cap. Bytes after the stream's end
    // (the cipher's zero fill) are ignored.
    std::optional<QByteArray> inflate(QByteArrayView data);
    // The same into the inflater's own buffer, which is reused from frame to frame: the view is
    // valid until the next call.
    std::optional<QByteArrayView> inflateInPlace(QByteArrayView data);

private:
    struct Stream;
    std::unique_ptr<Stream> stream;
    qsizetype maxInflatedSize;
    QByteArray buffer;
};
