/*
 * Checks ZlibInflater::inflate against streams that zlib itself produces. One helper makes
 * repetitive text, the other compresses it, and the tests then hand over the result whole,
 * followed by extra bytes, damaged or with a size limit.
 */
#include <QByteArray>
#include <gtest/gtest.h>
#include <zlib.h>

#include "communication/ZlibInflater.h"

namespace {

QByteArray zlibStream(const QByteArray &data)
{
    uLongf size = compressBound(static_cast<uLong>(data.size()));
    QByteArray out(static_cast<qsizetype>(size), Qt::Uninitialized);
    // compress2 reads size as the room in out and overwrites it with the number of bytes written,
    // so the truncate below must come after it.
    compress2(reinterpret_cast<Bytef *>(out.data()), &size, reinterpret_cast<const Bytef *>(data.constData()),
              static_cast<uLong>(data.size()), Z_BEST_COMPRESSION);
    out.truncate(static_cast<qsizetype>(size));
    return out;
}

QByteArray chartLikeText(qsizetype size)
{
    QByteArray text;
    for (int i = 0; text.size() < size; ++i)
        text += "20240102," + QByteArray::number(100 + i % 37) + "," + QByteArray::number(i) + "\n";
    return text.first(size);
}

} // namespace

TEST(ZlibInflater, InflatesWholeStreams)
{
    const QByteArray texts[] = {QByteArray(), QByteArray("64=102|"), chartLikeText(1 << 20)};
    for (const QByteArray &text : texts)
        EXPECT_EQ(ZlibInflater::inflate(zlibStream(text)), text);
}

TEST(ZlibInflater, IgnoresBytesAfterTheStream)
{
    EXPECT_EQ(ZlibInflater::inflate(zlibStream("abc") + QByteArray(5, '\0')), QByteArray("abc"));
}

TEST(ZlibInflater, RefusesWhatIsNotACompleteStream)
{
    const QByteArray stream = zlibStream(chartLikeText(4096));
    QByteArray badCheck = stream;
    // A zlib stream ends with an Adler-32 checksum of the plain data, so this flip leaves the
    // compressed data intact and spoils only the check.
    badCheck[badCheck.size() - 1] = static_cast<char>(badCheck.back() ^ 0x01);
    const QByteArray cases[] = {
        QByteArray(), QByteArray("0|plain reply|"), stream.first(stream.size() / 2), stream.chopped(1), badCheck,
    };
    for (const QByteArray &data : cases)
        EXPECT_FALSE(ZlibInflater::inflate(data).has_value());
}

TEST(ZlibInflater, CapsTheInflatedSize)
{
    const QByteArray text = chartLikeText(200000);
    const QByteArray stream = zlibStream(text);
    EXPECT_EQ(ZlibInflater::inflate(stream, text.size()), text);
    EXPECT_FALSE(ZlibInflater::inflate(stream, text.size() - 1).has_value());
    // No limit is passed here, so 64 MiB of output must already exceed the default one.
    EXPECT_FALSE(ZlibInflater::inflate(zlibStream(QByteArray(64 << 20, 'x'))).has_value());
}
