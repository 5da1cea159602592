/*
 * Turns a request text into wire bytes in a fixed order: cut, encode, compress, encipher, mark,
 * envelope. One FrameFormat drives both the body steps and the marker, so the marker tells a
 * reader how to unpack the body.
 */
#include "communication/FrameBuilder.h"

#include "common/Constants.h"
#include "communication/SocketFraming.h"

char FrameFormat::marker() const
{
    if (bEncryption) {
        if (bCompression)
            return bLoggedIn ? Constants::strChar7 : Constants::strChar6;
        return bLoggedIn ? Constants::strChar4 : Constants::strChar3;
    }
    // Login state plays no part without the cipher: a compressed frame is 0x05 before and after
    // login.
    return bCompression ? Constants::strChar5 : Constants::strChar2;
}

FrameFormat FrameFormat::current(bool bLoggedIn)
{
    return FrameFormat{Constants::bCompression, Constants::bEncryption, bLoggedIn};
}

std::optional<QByteArray> FrameBuilder::buildFrame(QStringView sText, const FrameFormat &format, QByteArrayView key)
{
    const qsizetype trailer = sText.indexOf(Constants::C_S_ROW_DELIMITER);
    const QByteArray text = (trailer < 0 ? sText : sText.first(trailer)).toUtf8();
    // Compression must come first, because the reader deciphers and then inflates.
    std::optional<QByteArray> body = SocketFraming::doCompression(text, format.bCompression);
    if (body)
        body = SocketFraming::doEncryption(*body, key, format.bEncryption);
    if (!body)
        return std::nullopt;
    // The marker stays in the clear, since readers search for it before unpacking anything.
    return format.marker() + *body;
}

std::optional<QByteArray> FrameBuilder::build(QStringView sText, const FrameFormat &format, QByteArrayView key,
                                              QStringView host)
{
    const std::optional<QByteArray> frame = buildFrame(sText, format, key);
    if (!frame)
        return std::nullopt;
    return SocketFraming::addHTTPHeader(*frame, host);
}
