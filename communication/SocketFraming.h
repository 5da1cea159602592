#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QStringView>

#include <optional>

// The pieces of a socket frame: the 5-digit length field, compression with its length, the
// cipher's zero fill, encipherment with its length, decipherment and the HTTP-like envelope.
// Stateless; a base of Utilities. Switches and keys come in as arguments, so the frame code does
// not depend on the configuration globals and can be driven from tests, fuzzers and benchmarks.
struct SocketFraming
{
    SocketFraming() = delete;

    // A length field is five decimal digits, so a frame body has at most this many bytes.
    static constexpr qsizetype LengthDigits = 5;
    static constexpr qsizetype MaxFrameBodyLength = 99999;
    static constexpr qsizetype CipherBlockSize = 8;

    // `length` as five zero-filled digits ("00300"); nothing outside 0..99,999.
    static std::optional<QByteArray> FormatLength(qsizetype length);
    // A received length field: exactly five ASCII digits with a value above 0; nothing otherwise
    // (the frame is corrupt).
    static std::optional<qsizetype> ReadLength(QByteArrayView field);

    // With `bCompression`: the stream's length as five digits, then the zlib stream of `data`;
    // nothing when the stream would be longer than one frame body. Without: `data` unchanged.
    static std::optional<QByteArray> doCompression(QByteArrayView data, bool bCompression);
    // `data` zero-filled to a whole number of cipher blocks (nothing added when it is one).
    static QByteArray HandleFragmentation(QByteArrayView data);
    // With `bEncryption`: `data` zero-filled, enciphered under `key` and preceded by its length
    // as five digits; nothing when the cipher fails or the result does not fit one frame body.
    // Without: `data` unchanged.
    static std::optional<QByteArray> doEncryption(QByteArrayView data, QByteArrayView key, bool bEncryption);
    // `data` (whole blocks) deciphered under `key`, or nothing.
    static std::optional<QByteArray> doDecryption(QByteArrayView data, QByteArrayView key);
    // The request line and headers of a GET around `frame`, with `host` in the address and in
    // the Host header.
    static QByteArray addHTTPHeader(QByteArrayView frame, QStringView host);
};
