#pragma once

#include <QByteArray>
#include <QByteArrayView>

#include <optional>

// Compresses bytes into one zlib-format stream (header, deflate data, Adler-32 check).
class ZlibDeflater
{
public:
    ZlibDeflater() = delete;

    // The stream, or nothing when it would be longer than `maxStreamSize` bytes or zlib fails.
    static std::optional<QByteArray> deflate(QByteArrayView data, qsizetype maxStreamSize);
};
