#pragma once

#include <QByteArray>
#include <QByteArrayView>

#include <optional>

// Inflates one zlib-format stream (header, deflate data, Adler-32 check), as compressed replies carry.
class ZlibInflater
{
public:
    ZlibInflater() = delete;

    // A reply larger than this is refused rather than inflated without bound.
    static constexpr qsizetype DefaultMaxInflatedSize = 32 * 1024 * 1024;

    // The inflated bytes, or nothing when `data` is not a complete zlib stream or would inflate to
    // more than `maxInflatedSize` bytes. Bytes after the end of the stream are ignored.
    static std::optional<QByteArray> inflate(QByteArrayView data, qsizetype maxInflatedSize = DefaultMaxInflatedSize);
};
