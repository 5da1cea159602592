/*
 * Checks byte by byte how request text becomes a frame: a marker byte, then either the plain text
 * or a five-digit length with a body that is compressed, enciphered or both, in that order. The
 * helpers peel these layers off again in reverse: decipher, drop the zero fill, split off the
 * length, inflate. Direct FrameBuilder calls receive their settings in a FrameFormat, whereas a
 * SocketHandler channel follows the global switches in Constants, which the tests set before each
 * call that depends on them. The remaining tests cover size limits and refusals.
 */
#include <QByteArray>
#include <QString>
#include <gtest/gtest.h>
#include <zlib.h>

#include <bit>

#include "common/Constants.h"
#include "common/Utilities.h"
#include "communication/FrameBuilder.h"
#include "communication/SocketFraming.h"
#include "communication/SocketHandler.h"
#include "communication/SocketIOException.h"
#include "support/OpenSslTripleDes.h"

// The frame bytes are checked here with plain zlib and OpenSSL calls, not with the product's own
// readers, so that a fault shared by builder and reader cannot hide.

namespace {

// Both keys are 16 bytes long, the amount openSslDecrypt takes from its key.
const QByteArray preLoginKey("9130829146093815");
const QByteArray sessionKey("4711081547110815");

// zlib's one-call inflate; fails the test when the bytes are not exactly one stream.
QByteArray zlibInflate(const QByteArray &stream, uLongf expectedSize)
{
    // uncompress reads the buffer's capacity from size and writes the real length back, so
    // expectedSize is an upper limit. A larger result makes the call return an error and fails the
    // test.
    QByteArray out(static_cast<qsizetype>(expectedSize), Qt::Uninitialized);
    uLongf size = expectedSize;
    EXPECT_EQ(uncompress(reinterpret_cast<Bytef *>(out.data()), &size, reinterpret_cast<const Bytef *>(stream.constData()),
                         static_cast<uLong>(stream.size())),
              Z_OK);
    out.truncate(static_cast<qsizetype>(size));
    return out;
}

QByteArray zlibDeflate(const QByteArray &data)
{
    // compressBound gives the worst-case size, so the buffer always suffices and is cut to the
    // real length afterwards.
    uLongf size = compressBound(static_cast<uLong>(data.size()));
    QByteArray out(static_cast<qsizetype>(size), Qt::Uninitialized);
    compress2(reinterpret_cast<Bytef *>(out.data()), &size, reinterpret_cast<const Bytef *>(data.constData()),
              static_cast<uLong>(data.size()), Z_DEFAULT_COMPRESSION);
    out.truncate(static_cast<qsizetype>(size));
    return out;
}

// The frame cipher gives every key byte an odd number of one bits by flipping its top bit.
QByteArray parityAdjusted(QByteArray key)
{
    // For example '1' is 0x31 with three one bits and stays, while '0' is 0x30 with two and
    // becomes 0xB0. DES ignores the lowest bit of a key byte but not the top one, so this step
    // changes the effective key, and leaving it out would give wrong plain text.
    for (char &byte : key) {
        // std::popcount accepts unsigned types only, hence the cast.
        if (std::popcount(static_cast<unsigned char>(byte)) % 2 == 0)
            byte = static_cast<char>(byte ^ 0x80);
    }
    return key;
}

// first(16) requires a key of at least 16 bytes.
QByteArray openSslDecrypt(const QByteArray &key, const QByteArray &data)
{
    return openSslDesEdeCbc(parityAdjusted(key.first(16)), data, false);
}

// Splits "<5 digits><that many bytes>" and checks that nothing follows.
QByteArray lengthPrefixed(const QByteArray &bytes)
{
    EXPECT_GE(bytes.size(), 5);
    const qsizetype length = bytes.first(5).toLongLong();
    // Writing the number out again catches what toLongLong() lets through: "+0300" parses as 300
    // but comes back as "00300" and does not match.
    EXPECT_EQ(bytes.first(5), QByteArray::number(length).rightJustified(5, '0'));
    EXPECT_EQ(bytes.size() - 5, length) << "the length field counts the bytes after it";
    return bytes.sliced(5);
}

// Removes the cipher's zero fill after checking that there is at most one block of it.
QByteArray withoutZeroFill(const QByteArray &bytes, qsizetype textSize)
{
    EXPECT_EQ(bytes.size() % 8, 0);
    // Rounds up to whole cipher blocks of 8: 9 bytes of text give 16, 8 stay 8, and 0 stays 0.
    EXPECT_EQ(bytes.size(), (textSize + 7) / 8 * 8) << "zero fill of 1 to 7 bytes, none when aligned";
    EXPECT_EQ(bytes.sliced(textSize), QByteArray(bytes.size() - textSize, '\0'));
    return bytes.first(textSize);
}

// Letters that compress poorly, so stream sizes can be steered by the text's length.
QByteArray scrambledText(qsizetype size, quint32 seed = 7)
{
    // The seed is fixed, so a given size always yields the same text, and a shorter text is the
    // beginning of a longer one. The unsigned multiplication wraps around, which is well defined.
    QByteArray text(size, Qt::Uninitialized);
    for (char &c : text) {
        seed = seed * 1103515245u + 12345u;
        // Takes the upper half of the state because the low bits of such a generator repeat after
        // short cycles.
        c = static_cast<char>('A' + (seed >> 16) % 26);
    }
    return text;
}

struct Switches
{
    bool compression;
    bool encryption;
};

// Tests that change the two frame switches.
using FrameSwitches = ::testing::Test;

} // namespace

TEST(SocketFrameFormat, EnvelopeIsExactlyTheGetRequestAroundTheFrame)
{
    const std::optional<QByteArray> envelope =
        FrameBuilder::build(u"64=1000|", FrameFormat{false, false, false}, {}, u"trade.example.in");
    ASSERT_TRUE(envelope);
    // The literal is split after \x02 because a hex escape takes in every hex digit that follows,
    // and "64" would become part of it.
    EXPECT_EQ(*envelope, QByteArray("Get http://trade.example.in/\x02"
                                    "64=1000| HTTP/1.1\r\n"
                                    "Accept: */*\r\n"
                                    "Accept-Language: en-us\r\n"
                                    "Accept-Encoding: gzip, deflate\r\n"
                                    "User-Agent: Mozilla/4.0 (compatible; MSIE 6.0; Windows NT 5.1; .NET CLR 1.0.3705)\r\n"
                                    "Host: trade.example.in\r\n"
                                    "Connection: Keep-Alive\r\n"
                                    "\r\n"));
}

TEST(SocketFrameFormat, MarkerFollowsTheSwitchesAndTheLoginState)
{
    struct Case
    {
        bool compression, encryption, loggedIn;
        char marker;
    };
    // Without encryption the login state makes no difference. With it, the marker also tells the
    // receiver which key applies: 0x03 and 0x06 before login, 0x04 and 0x07 after.
    const Case cases[] = {
        {false, false, false, '\x02'}, {false, false, true, '\x02'}, {true, false, false, '\x05'},
        {true, false, true, '\x05'},   {false, true, false, '\x03'}, {false, true, true, '\x04'},
        {true, true, false, '\x06'},   {true, true, true, '\x07'},
    };
    for (const Case &c : cases) {
        const FrameFormat format{c.compression, c.encryption, c.loggedIn};
        EXPECT_EQ(format.marker(), c.marker);
        const std::optional<QByteArray> frame = FrameBuilder::buildFrame(u"64=1000|", format, sessionKey);
        ASSERT_TRUE(frame);
        EXPECT_EQ(frame->front(), c.marker)
            << "compression " << c.compression << " encryption " << c.encryption << " logged in " << c.loggedIn;
    }
}

TEST_F(FrameSwitches, ChannelFramesUnderTheConfigurationSwitches)
{
    SocketHandler channel(QStringLiteral("10.1.2.3"), 7000, {});
    const QByteArray prefix("Get http://10.1.2.3/");
    const Switches states[] = {{false, false}, {true, false}, {false, true}, {true, true}};
    for (const bool loggedIn : {false, true}) {
        channel.setLoginDetails(loggedIn, QString::fromLatin1(sessionKey));
        for (const Switches &s : states) {
            // The switches are changed on a live channel, so they have to be read when a frame is
            // built and not when the channel is made.
            Constants::bCompression = s.compression;
            Constants::bEncryption = s.encryption;
            const QByteArray envelope = channel.doCompressionEncryption(QStringLiteral("64=1000|"));
            ASSERT_TRUE(envelope.startsWith(prefix));
            // The marker is the first byte after the host part of the address.
            EXPECT_EQ(envelope[prefix.size()], FrameFormat::current(loggedIn).marker());
        }
    }
}

TEST(SocketFrameFormat, LengthFieldsAreFiveDigits)
{
    EXPECT_EQ(SocketFraming::FormatLength(300), QByteArray("00300"));
    EXPECT_EQ(SocketFraming::FormatLength(0), QByteArray("00000"));
    EXPECT_EQ(SocketFraming::FormatLength(99999), QByteArray("99999"));
    // Five digits end at 99999, so a larger or negative length yields an empty optional and not a
    // wider or signed field.
    EXPECT_FALSE(SocketFraming::FormatLength(100000));
    EXPECT_FALSE(SocketFraming::FormatLength(-1));

    // Reading is stricter than writing: "00000" is refused although FormatLength can produce it,
    // and so is anything other than exactly five digits.
    const std::pair<QByteArray, std::optional<qsizetype>> received[] = {
        {"00300", 300},          {"99999", 99999},        {"00001", 1},
        {"00000", std::nullopt}, {"0300", std::nullopt},  {"003000", std::nullopt},
        {"0030a", std::nullopt}, {"+0300", std::nullopt}, {" 0300", std::nullopt},
        {"-0300", std::nullopt},
    };
    for (const auto &[field, length] : received)
        EXPECT_EQ(SocketFraming::ReadLength(field), length) << field.constData();
}

TEST(SocketFrameFormat, CompressedBodyOf300BytesHasLengthField00300)
{
    // Find a text whose zlib stream is exactly 300 bytes.
    QByteArray text;
    // A random letter out of 26 carries about 4.7 bits, so 300 bytes correspond to roughly 500
    // letters, well inside the searched range.
    for (qsizetype size = 200; size < 1000 && text.isEmpty(); ++size) {
        // The match carries over to the frame only if the builder's stream is as long as the one
        // made here; a different compression level there could break this test.
        if (zlibDeflate(scrambledText(size)).size() == 300)
            text = scrambledText(size);
    }
    ASSERT_FALSE(text.isEmpty());
    const std::optional<QByteArray> frame =
        FrameBuilder::buildFrame(QString::fromLatin1(text), FrameFormat{true, false, false}, {});
    ASSERT_TRUE(frame);
    // Byte 0 is the marker, bytes 1 to 5 are the length, and the body starts at byte 6.
    EXPECT_EQ(frame->sliced(1, 5), QByteArray("00300"));
    EXPECT_EQ(frame->size(), 1 + 5 + 300);
    EXPECT_EQ(zlibInflate(frame->sliced(6), 2000), text);
}

TEST(SocketFrameFormat, BodiesUnpackWithStandardZlibAndTripleDes)
{
    // The accented letters and the euro sign take more than one byte in UTF-8, so a length counted
    // in characters would be wrong here.
    const QString text = QStringLiteral("63=QV3.0|64=121|65=#|66=10:15:00|7=Crème brûlée €|");
    const QByteArray utf8 = text.toUtf8();

    // 0x02: the UTF-8 text as it is.
    EXPECT_EQ(*FrameBuilder::buildFrame(text, FrameFormat{false, false, false}, {}), '\x02' + utf8);

    // 0x05: length, zlib stream.
    const QByteArray compressed = *FrameBuilder::buildFrame(text, FrameFormat{true, false, true}, {});
    EXPECT_EQ(zlibInflate(lengthPrefixed(compressed.sliced(1)), 1000), utf8);

    // 0x03 / 0x04: length, the zero-filled text enciphered under the key of the login state.
    for (const bool loggedIn : {false, true}) {
        const QByteArray &key = loggedIn ? sessionKey : preLoginKey;
        const QByteArray frame = *FrameBuilder::buildFrame(text, FrameFormat{false, true, loggedIn}, key);
        const QByteArray deciphered = openSslDecrypt(key, lengthPrefixed(frame.sliced(1)));
        EXPECT_EQ(withoutZeroFill(deciphered, utf8.size()), utf8);
    }

    // 0x06 / 0x07: length, then enciphered: (length, zlib stream) zero-filled.
    for (const bool loggedIn : {false, true}) {
        const QByteArray &key = loggedIn ? sessionKey : preLoginKey;
        const QByteArray frame = *FrameBuilder::buildFrame(text, FrameFormat{true, true, loggedIn}, key);
        const QByteArray deciphered = openSslDecrypt(key, lengthPrefixed(frame.sliced(1)));
        // The outer length counts the cipher bytes with their fill, so only the inner one tells
        // where the stream ends. A stream of 60 bytes makes 65 with its length field and 72
        // enciphered, the last 7 being zeros.
        const qsizetype streamSize = deciphered.first(5).toLongLong();
        const QByteArray inner = withoutZeroFill(deciphered, 5 + streamSize);
        EXPECT_EQ(zlibInflate(lengthPrefixed(inner), 1000), utf8);
    }
}

TEST(SocketFrameFormat, AlignedTextGetsNoZeroFill)
{
    const QString text = QStringLiteral("64=1000|4=ABCDEF"); // 16 bytes
    const QByteArray frame = *FrameBuilder::buildFrame(text, FrameFormat{false, true, false}, preLoginKey);
    // The field shows 16, the size of the text itself; a needless extra block would make it 24.
    EXPECT_EQ(frame.sliced(1, 5), QByteArray("00016"));
    EXPECT_EQ(openSslDecrypt(preLoginKey, frame.sliced(6)), text.toUtf8());
    EXPECT_EQ(SocketFraming::HandleFragmentation("12345678"), QByteArray("12345678"));
    // The explicit size is needed because the literal contains zero bytes, at which a plain
    // conversion would stop.
    EXPECT_EQ(SocketFraming::HandleFragmentation("123456789"), QByteArray("123456789\0\0\0\0\0\0\0", 16));
    EXPECT_EQ(SocketFraming::HandleFragmentation(""), QByteArray());
}

TEST(SocketFrameFormat, OnlyTheTextBeforeTheRowDelimiterIsSent)
{
    // The text is cut at the first "^^", so the second one goes with the dropped part. The cut
    // comes before compression, as the inflated text below shows.
    const QString request = QStringLiteral("63=QV3.0|64=121|65=40|66=10:15:00|^^-139=19|^^x");
    EXPECT_EQ(*FrameBuilder::buildFrame(request, FrameFormat{false, false, false}, {}),
              QByteArray("\x02"
                         "63=QV3.0|64=121|65=40|66=10:15:00|"));
    const QByteArray compressed = *FrameBuilder::buildFrame(request, FrameFormat{true, false, false}, {});
    EXPECT_EQ(zlibInflate(lengthPrefixed(compressed.sliced(1)), 1000), QByteArray("63=QV3.0|64=121|65=40|66=10:15:00|"));
}

TEST_F(FrameSwitches, RequestsBeyondOneFrameBodyAreRefused)
{
    // Enciphered without compression: 99,992 bytes fit, 99,993 need 100,000 after the zero fill.
    EXPECT_EQ(FrameBuilder::buildFrame(QString(99992, u'a'), FrameFormat{false, true, false}, preLoginKey)->sliced(1, 5),
              QByteArray("99992"));
    EXPECT_FALSE(FrameBuilder::buildFrame(QString(99993, u'a'), FrameFormat{false, true, false}, preLoginKey));
    // Compressed: a stream of more than 99,999 bytes.
    const QString incompressible = QString::fromLatin1(scrambledText(300000));
    EXPECT_FALSE(FrameBuilder::buildFrame(incompressible, FrameFormat{true, false, false}, {}));
    EXPECT_FALSE(FrameBuilder::buildFrame(incompressible, FrameFormat{true, true, false}, preLoginKey));
    // A key too short for the cipher.
    EXPECT_FALSE(FrameBuilder::buildFrame(u"64=1000|", FrameFormat{false, true, true}, "short"));

    // FrameBuilder signals a refusal with an empty optional; the channel turns the same refusal
    // into an exception.
    Constants::bCompression = true;
    Constants::bEncryption = false;
    SocketHandler channel(QStringLiteral("10.1.2.3"), 7000, {});
    try {
        (void)channel.doCompressionEncryption(incompressible);
        ADD_FAILURE() << "no exception";
    } catch (const SocketIOException &e) {
        EXPECT_EQ(e.message(), SocketHandler::FrameTooLongMessage);
    }
}

TEST(SocketFrameFormat, PiecesAreReachableAsUtilities)
{
    EXPECT_EQ(Utilities::FormatLength(42), QByteArray("00042"));
    // With the flag off, both functions return the bytes unchanged, without a length field.
    EXPECT_EQ(Utilities::doCompression("abc", false), QByteArray("abc"));
    EXPECT_EQ(Utilities::doEncryption("abc", {}, false), QByteArray("abc"));
    const QByteArray enciphered = *Utilities::doEncryption("abc", preLoginKey, true);
    // The first five bytes are the length field and have to be removed before deciphering. The
    // zero fill remains in the result: 3 letters and 5 zeros.
    EXPECT_EQ(Utilities::doDecryption(enciphered.sliced(5), preLoginKey), QByteArray("abc\0\0\0\0\0", 8));
    EXPECT_TRUE(Utilities::addHTTPHeader("\x02x", u"h").startsWith("Get http://h/\x02x HTTP/1.1\r\n"));
}
