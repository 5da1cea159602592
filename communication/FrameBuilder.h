#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QStringView>

#include <optional>

// The switches that decide how a frame is built and which marker a reader looks for.
struct FrameFormat
{
    bool bCompression = true;
    bool bEncryption = false;
    bool bLoggedIn = false;

    // 0x02 plain, 0x05 compressed, 0x03/0x04 enciphered before/after the socket login,
    // 0x06/0x07 compressed and enciphered before/after it.
    char marker() const;

    // The configuration switches in force, for a channel in the given login state.
    static FrameFormat current(bool bLoggedIn);
};

// Turns one request text into the enveloped frame that a socket channel writes.
class FrameBuilder
{
public:
    FrameBuilder() = delete;

    // The text before its first "^^" (the web server's trailer is not for the socket), as UTF-8,
    // compressed and/or enciphered under `key` as `format` says, behind its marker, in the
    // envelope with `host`. `key` is read only when enciphering. Nothing when a length field
    // would have to say 100,000 or more, or the cipher fails (a key shorter than 16 bytes).
    static std::optional<QByteArray> build(QStringView sText, const FrameFormat &format, QByteArrayView key,
                                           QStringView host);
    // The same frame without the envelope: marker and body.
    static std::optional<QByteArray> buildFrame(QStringView sText, const FrameFormat &format, QByteArrayView key);
};
