/*
 * Builds and takes apart the pieces of a socket frame, with no state kept between calls.
 * Compression and encipherment each put a five-digit length in front of their own result, or pass
 * the data through when switched off. A result too long for five digits gives nothing, not a cut
 * frame.
 */
#include "communication/SocketFraming.h"

#include "common/Constants.h"
#include "communication/ZlibDeflater.h"
#include "crypto/DESCrypto.h"

namespace {

// The socket cipher holds no state; one instance serves the whole run.
const DESCrypto oDESCrypto;

// The count covers the body alone: 300 bytes come out as 305, starting with "00300".
std::optional<QByteArray> withLength(const QByteArray &body)
{
    const std::optional<QByteArray> length = SocketFraming::FormatLength(body.size());
    if (!length)
        return std::nullopt;
    return *length + body;
}

} // namespace

std::optional<QByteArray> SocketFraming::FormatLength(qsizetype length)
{
    if (length < 0 || length > MaxFrameBodyLength)
        return std::nullopt;
    return QByteArray::number(length).rightJustified(LengthDigits, '0');
}

std::optional<qsizetype> SocketFraming::ReadLength(QByteArrayView field)
{
    if (field.size() != LengthDigits)
        return std::nullopt;
    qsizetype length = 0;
    for (const char digit : field) {
        if (digit < '0' || digit > '9')
            return std::nullopt;
        // Five digits cannot exceed 99,999, so this never overflows.
        length = length * 10 + (digit - '0');
    }
    if (length == 0)
        return std::nullopt;
    return length;
}

std::optional<QByteArray> SocketFraming::doCompression(QByteArrayView data, bool bCompression)
{
    if (!bCompression)
        return data.toByteArray();
    const std::optional<QByteArray> stream = ZlibDeflater::deflate(data, MaxFrameBodyLength);
    if (!stream)
        return std::nullopt;
    return withLength(*stream);
}

QByteArray SocketFraming::HandleFragmentation(QByteArrayView data)
{
    QByteArray filled = data.toByteArray();
    // 13 bytes leave 5 over and get 3 more; 16 leave none. The amount added is not recorded, so
    // doDecryption gives the fill back with the data.
    const qsizetype rest = filled.size() % CipherBlockSize;
    if (rest != 0)
        filled.append(CipherBlockSize - rest, Constants::strChar0);
    return filled;
}

std::optional<QByteArray> SocketFraming::doEncryption(QByteArrayView data, QByteArrayView key, bool bEncryption)
{
    if (!bEncryption)
        return data.toByteArray();
    // The fill can still push a passing size over the limit: 99,999 bytes grow to 100,000, which
    // withLength refuses. The longest data that fits is 99,992 bytes.
    if (data.size() > MaxFrameBodyLength)
        return std::nullopt; // not worth enciphering what cannot be sent
    const std::optional<QByteArray> enciphered = oDESCrypto.encrypt(key, HandleFragmentation(data));
    if (!enciphered)
        return std::nullopt;
    return withLength(*enciphered);
}

std::optional<QByteArray> SocketFraming::doDecryption(QByteArrayView data, QByteArrayView key)
{
    return oDESCrypto.decrypt(key, data);
}

QByteArray SocketFraming::addHTTPHeader(QByteArrayView frame, QStringView host)
{
    const QByteArray hostBytes = host.toUtf8();
    const QByteArray newLine(Constants::strNewLine);
    QByteArray envelope;
    // The host goes in twice, hence the factor; the constant leaves room for the fixed text.
    envelope.reserve(frame.size() + 2 * hostBytes.size() + 240);
    envelope += "Get http://";
    envelope += hostBytes;
    envelope += '/';
    // The frame's bytes go in as they are, without percent-encoding.
    envelope += frame;
    envelope += " HTTP/1.1" + newLine;
    envelope += "Accept: */*" + newLine;
    envelope += "Accept-Language: en-us" + newLine;
    envelope += "Accept-Encoding: gzip, deflate" + newLine;
    envelope += "User-Agent: Mozilla/4.0 (compatible; MSIE 6.0; Windows NT 5.1; .NET CLR 1.0.3705)" + newLine;
    envelope += "Host: " + hostBytes + newLine;
    envelope += "Connection: Keep-Alive" + newLine + newLine;
    return envelope;
}
