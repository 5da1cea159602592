/*
 * Feeds byte streams to the frame readers in whole, cut, joined and damaged form, and checks which
 * messages reach the sink and which bytes stay behind. CompressedFrameReader and
 * EncryptedFrameReader read frames of a marker, a five-digit length and a body; PlainFrameReader
 * reads pieces parted by the byte 0x02 and uses tag 65 to tell when the last piece is complete. A
 * reader keeps an unfinished rest between calls of feed, which returns the number of messages
 * delivered, not of frames. An encrypted reader must be given its state and key with setState
 * before it is fed. Most tests repeat one stream with many cuts, because the result must not
 * depend on how the bytes were split.
 */
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <gtest/gtest.h>

#include <memory>
#include <random>

#include "common/Constants.h"
#include "common/Utilities.h"
#include "communication/FrameBuilder.h"
#include "communication/FrameReaders.h"
#include "support/FrameSocketStandIn.h"
#include "support/TestHelpers.h"

namespace {

// Two different keys, so that a frame read under the key of the other login state cannot pass by
// accident. keyFor picks between them by the format's login flag.
const QByteArray preLoginKey("9130829146093815");
const QByteArray sessionKey("4711081547110815");

struct Collector
{
    QStringList messages;
    // The returned sink holds a pointer to this object, so the Collector has to outlive the reader
    // and stay where it is. It takes the message alone; a sink may also take a second argument, as
    // the last test of the file does.
    MessageSink sink()
    {
        return [this](const QString &message) { messages.append(message); };
    }
};

const QByteArray &keyFor(const FrameFormat &format)
{
    return format.bLoggedIn ? sessionKey : preLoginKey;
}

QByteArray frameOf(const QStringList &messages, const FrameFormat &format)
{
    return standin::serverFrame(messages, format, keyFor(format));
}

// Without encryption the compressed reader is chosen whatever bCompression says. An encrypted
// reader looks for the marker of its current state, so a reader returned without setState would
// not match the format's frames.
std::unique_ptr<LengthFrameReader> makeReader(const FrameFormat &format, MessageSink sink,
                                              qsizetype maxInflated = FrameInflater::DefaultMaxInflatedSize)
{
    if (!format.bEncryption)
        return std::make_unique<CompressedFrameReader>(std::move(sink), maxInflated);
    auto reader = std::make_unique<EncryptedFrameReader>(std::move(sink), maxInflated);
    reader->setState(format.bCompression, format.bLoggedIn, keyFor(format));
    return reader;
}

// The letters ü and é take two bytes in UTF-8 and the euro sign three, so cuts and message ends
// also meet characters that are longer than a byte.
const QStringList firstMessages{QStringLiteral("63=QV3.0|64=209|7=1|18=Zürich €|"),
                                QStringLiteral("63=QV3.0|64=209|7=2|18=café|")};
const QStringList secondMessages{QStringLiteral("63=QV3.0|64=122|7=3|")};
const QStringList thirdMessages{QStringLiteral("63=QV3.0|64=124|7=4|"), QStringLiteral("63=QV3.0|64=124|7=5|")};

struct FormatCase
{
    const char *name;
    FrameFormat format;
};

// Keeps the parameter out of the test names that CTest lists.
void PrintTo(const FormatCase &c, std::ostream *os)
{
    *os << c.name;
}

class LengthFramedReaders : public ::testing::TestWithParam<FormatCase>
{
protected:
    FrameFormat format() const { return GetParam().format; }
    // Each call gives a new reader with nothing held back, but all of them write to the same
    // collected list. A test that makes several readers has to clear the list in between.
    std::unique_ptr<LengthFrameReader> reader(qsizetype maxInflated = FrameInflater::DefaultMaxInflatedSize)
    {
        return makeReader(format(), collected.sink(), maxInflated);
    }
    Collector collected;
};

} // namespace

TEST_P(LengthFramedReaders, FrameCutAnywhereIsDeliveredOnceAfterItsLastChunk)
{
    const QByteArray frame = frameOf(firstMessages, format());
    for (qsizetype first = 1; first < frame.size(); ++first) {
        // Starting at second == first makes the middle chunk empty, which covers the cut into two
        // parts and shows that an empty chunk delivers nothing and loses nothing.
        for (qsizetype second = first; second < frame.size(); ++second) {
            collected.messages.clear();
            auto r = reader();
            EXPECT_EQ(r->feed(frame.first(first)), 0);
            EXPECT_EQ(r->feed(frame.sliced(first, second - first)), 0);
            ASSERT_TRUE(collected.messages.isEmpty()) << "cut at " << first << " and " << second;
            // The count is 2 because the single frame carries two messages; both arrive together
            // with the frame's last byte.
            EXPECT_EQ(r->feed(frame.sliced(second)), 2);
            ASSERT_EQ(collected.messages, firstMessages) << "cut at " << first << " and " << second;
            EXPECT_TRUE(r->leftover().isEmpty());
        }
    }
}

TEST_P(LengthFramedReaders, RandomlyChunkedStreamArrivesInOrderExactlyOnce)
{
    QByteArray stream;
    QStringList sent;
    for (int i = 0; i < 40; ++i) {
        // The field grows from 0 to 273 letters of two bytes, so the frames differ in length and
        // the cuts fall at different places in them.
        const QStringList messages{QStringLiteral("64=209|7=%1|18=%2|").arg(i).arg(QString(i * 7, u'ß'))};
        stream += frameOf(messages, format());
        sent += messages;
    }
    std::mt19937 random(11);
    for (int round = 0; round < 20; ++round) {
        collected.messages.clear();
        auto r = reader();
        for (qsizetype at = 0; at < stream.size();) {
            // Chunks of 1 to 90 bytes, shortened at the end so that sliced stays within the
            // stream. The generator has a fixed seed and runs on through the rounds, so each round
            // cuts differently but a failure can be repeated.
            const qsizetype size = std::min<qsizetype>(stream.size() - at, 1 + random() % 90);
            r->feed(stream.sliced(at, size));
            at += size;
        }
        ASSERT_EQ(collected.messages, sent) << "round " << round;
    }
}

TEST_P(LengthFramedReaders, TwoFramesAndPartOfAThirdInOneChunk)
{
    auto r = reader();
    const QByteArray third = frameOf(thirdMessages, format());
    // Nine bytes of the third frame are its marker, the five digits and three bytes of body: the
    // length is known, but the body is not complete. The two whole frames give 2 + 1 = 3 messages.
    const QByteArray chunk = frameOf(firstMessages, format()) + frameOf(secondMessages, format()) + third.first(9);
    EXPECT_EQ(r->feed(chunk), 3);
    EXPECT_EQ(collected.messages, firstMessages + secondMessages);
    // Exactly the unread bytes are kept; a lost or repeated byte here would spoil the third frame
    // when the rest arrives.
    EXPECT_EQ(r->leftover(), third.first(9));
    EXPECT_EQ(r->feed(third.sliced(9)), 2);
    EXPECT_EQ(collected.messages, firstMessages + secondMessages + thirdMessages);
}

TEST_P(LengthFramedReaders, BytesBeforeTheMarkerAreSkipped)
{
    auto r = reader();
    // Holds five digits that look like a length and a text that looks like a message, but no
    // marker, which is what a frame has to begin with.
    const QByteArray junk("junk without a marker: 00042 |64=1|");
    EXPECT_EQ(r->feed(junk + frameOf(firstMessages, format()) + junk), 2);
    EXPECT_EQ(collected.messages, firstMessages);
    EXPECT_TRUE(r->leftover().isEmpty()) << "nothing to wait for without a marker";
    // Junk in front of a frame that is still incomplete is not kept either.
    const QByteArray second = frameOf(secondMessages, format());
    // Four bytes are the marker and three of the five digits, so the reader has to wait before it
    // even knows the length.
    EXPECT_EQ(r->feed(junk + second.first(4)), 0);
    EXPECT_EQ(r->leftover(), second.first(4));
    EXPECT_EQ(r->feed(second.sliced(4)), 1);
}

TEST_P(LengthFramedReaders, ChunkBeginningWithHttpDropsTheLeftover)
{
    auto r = reader();
    const QByteArray first = frameOf(firstMessages, format());
    // Three bytes short of a whole frame, so the reader is holding almost all of it when the HTTP
    // text comes.
    EXPECT_EQ(r->feed(first.first(first.size() - 3)), 0);
    // The header itself is passed over like other bytes without a marker, and the frame right
    // behind it is read from the same chunk.
    EXPECT_EQ(r->feed("HTTP/1.1 200 OK\r\n\r\n" + frameOf(secondMessages, format())), 1);
    EXPECT_EQ(collected.messages, secondMessages);
    EXPECT_EQ(r->feed(first.last(3)), 0) << "the dropped frame's tail is no frame";
    EXPECT_EQ(collected.messages, secondMessages);
}

// After a bad frame the reader has to find the next marker by itself. Neither the good frame
// before nor the one after may suffer, wherever the stream is cut.
TEST_P(LengthFramedReaders, CorruptFrameBetweenTwoGoodOnesLosesOnlyItself)
{
    const QByteArray bad = frameOf(thirdMessages, format());
    const char marker = bad.front();
    // The header is six bytes: one marker and five digits.
    const QByteArray body = bad.sliced(6);
    struct Corruption
    {
        const char *name;
        QByteArray bytes;
        bool applies;
    };
    // Four bytes from a third of the way into the body are changed. XOR with a value other than
    // zero changes a byte whatever it was, so the damage is certain, while the length field stays
    // right.
    QByteArray damagedBody = body;
    for (qsizetype i = body.size() / 3; i < body.size() / 3 + 4; ++i)
        damagedBody[i] = static_cast<char>(damagedBody[i] ^ 0x5A);
    QByteArray wrongKeyFrame;
    if (format().bEncryption)
        wrongKeyFrame = standin::serverFrame(thirdMessages, format(), "0000000000000000");
    // The length field is written anew for the shortened body. With a body of 64 bytes it would
    // say 00063 and 63 bytes would follow, so the framing is consistent and only the content can
    // give the frame away.
    const QByteArray shortened = body.chopped(1);
    // The first two cases keep the header six bytes long and spoil just its digits: one puts a
    // letter among them, the other moves the last four digits forward and ends with "|". The last
    // column leaves out cases that a format cannot show; damage and a wrong key are tried only
    // where the body is compressed.
    const Corruption corruptions[] = {
        {"letter in the length", marker + QByteArray("00x4") + bad.sliced(5), true},
        {"short length field", marker + bad.sliced(2, 4) + "|" + body, true},
        {"zero length", marker + QByteArray("00000") + body, true},
        {"damaged stream", bad.first(6) + damagedBody, format().bCompression},
        {"truncated body", marker + QByteArray::number(shortened.size()).rightJustified(5, '0') + shortened, true},
        {"wrong key", wrongKeyFrame, format().bEncryption && format().bCompression},
    };
    const QByteArray good1 = frameOf(firstMessages, format());
    const QByteArray good2 = frameOf(secondMessages, format());
    for (const Corruption &corruption : corruptions) {
        if (!corruption.applies)
            continue;
        const QByteArray stream = good1 + corruption.bytes + good2;
        collected.messages.clear();
        // Two messages from the first good frame and one from the second; the corrupt one adds
        // nothing.
        EXPECT_EQ(reader()->feed(stream), 3) << corruption.name;
        EXPECT_EQ(collected.messages, firstMessages + secondMessages) << corruption.name;
        // The cut also falls inside the corrupt frame, where the reader must not wait so long for
        // its missing bytes that it swallows the good frame behind it.
        for (qsizetype cut = 1; cut < stream.size(); ++cut) {
            collected.messages.clear();
            auto r = reader();
            r->feed(stream.first(cut));
            r->feed(stream.sliced(cut));
            ASSERT_EQ(collected.messages, firstMessages + secondMessages) << corruption.name << " cut at " << cut;
        }
    }
}

TEST_P(LengthFramedReaders, TextEndsAtItsFirstZeroAndEmptyPiecesArePassedOver)
{
    auto r = reader();
    // The zero sits inside the fourth piece. The text ends there, so "64=3|" is delivered while
    // "64=4|" and the whole fifth piece are lost; the empty second piece is not counted, which
    // leaves 3.
    const QStringList pieces{QStringLiteral("64=1|"), QString(), QStringLiteral("64=2|"),
                             QStringLiteral("64=3|") + QChar(u'\0') + QStringLiteral("64=4|"), QStringLiteral("64=5|")};
    EXPECT_EQ(r->feed(frameOf(pieces, format())), 3);
    EXPECT_EQ(collected.messages, (QStringList{"64=1|", "64=2|", "64=3|"}));
}

TEST_P(LengthFramedReaders, FrameBeyondTheInflationCapIsSkipped)
{
    if (!format().bCompression)
        GTEST_SKIP() << "nothing is inflated";
    auto r = reader(1000);
    // A run of 5000 equal letters compresses to a small frame, so it is the inflated size that
    // passes the cap of 1000, not the length on the wire. The frame is skipped as a whole and the
    // next one is read as usual.
    const QByteArray big = frameOf({QString(5000, u'x')}, format());
    EXPECT_EQ(r->feed(big + frameOf(secondMessages, format())), 1);
    EXPECT_EQ(collected.messages, secondMessages);
}

// The three flags stand for compression, encryption and login. A format with neither compression
// nor encryption is missing because it has no length field and belongs to PlainFrameReader. The
// names become part of the test names, for which GoogleTest takes letters and digits.
INSTANTIATE_TEST_SUITE_P(Formats, LengthFramedReaders,
                         ::testing::Values(FormatCase{"Compressed", {true, false, false}},
                                           FormatCase{"EncipheredBeforeLogin", {false, true, false}},
                                           FormatCase{"EncipheredAfterLogin", {false, true, true}},
                                           FormatCase{"CompressedEncipheredBeforeLogin", {true, true, false}},
                                           FormatCase{"CompressedEncipheredAfterLogin", {true, true, true}}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(EncryptedFrameReader, ReadsOnlyTheMarkerOfItsStateUnderItsKey)
{
    Collector collected;
    EncryptedFrameReader reader(collected.sink());
    reader.setState(true, true, sessionKey);
    // The frame is sound and made with its proper key, but its marker belongs to the state before
    // login. The reader takes it for bytes without a marker and keeps nothing of it.
    const QByteArray beforeLogin = standin::serverFrame(firstMessages, {true, true, false}, preLoginKey);
    EXPECT_EQ(reader.feed(beforeLogin), 0);
    EXPECT_TRUE(reader.leftover().isEmpty());
    EXPECT_EQ(reader.feed(standin::serverFrame(secondMessages, {true, true, true}, sessionKey)), 1);
    EXPECT_EQ(collected.messages, secondMessages);

    // The state may change on a reader in use, in both directions; from here on the marker and key
    // of the new state count.
    reader.setState(false, false, preLoginKey);
    EXPECT_EQ(reader.feed(standin::serverFrame(thirdMessages, {false, true, false}, preLoginKey)), 2);
    EXPECT_EQ(collected.messages, secondMessages + thirdMessages);
}

namespace {

// A request-like message whose tag 65 holds its own length in characters, ending in a character
// of two UTF-8 bytes.
QString measuredMessage(const QString &code)
{
    // The "#" is replaced by the length of the finished message, its own digits included. For a
    // three-digit code and a two-digit length that makes 53 characters but 57 bytes, as ü and é
    // add one byte each and the euro sign two.
    return Utilities::setMessageLength(QStringLiteral("63=QV3.0|64=%1|65=#|66=10:15:00|18=Zürich €|19=café").arg(code));
}

} // namespace

TEST(PlainFrameReader, MessageCutAnywhereIsDeliveredOnceAfterItsLastChunk)
{
    const QString message = measuredMessage(QStringLiteral("209"));
    // The tests below rest on this: if the length in tag 65 did not match the text, a message
    // could arrive early or wait for a separator.
    ASSERT_EQ(Utilities::FindValueInString(message, 65).toInt(), message.size());
    const QByteArray stream = '\x02' + message.toUtf8();
    for (qsizetype cut = 1; cut < stream.size(); ++cut) {
        Collector collected;
        PlainFrameReader reader(collected.sink());
        EXPECT_EQ(reader.feed(stream.first(cut)), 0) << "cut at " << cut;
        // No separator follows, so tag 65 alone ends the message. A reader that compared it with
        // bytes would reach 53 four bytes too early and deliver a cut text.
        EXPECT_EQ(reader.feed(stream.sliced(cut)), 1) << "cut at " << cut;
        ASSERT_EQ(collected.messages, QStringList{message}) << "cut at " << cut;
    }
}

TEST(PlainFrameReader, StreamOfMessagesCutAnywhereArrivesInOrderExactlyOnce)
{
    const QStringList messages{measuredMessage("209"), measuredMessage("122"), measuredMessage("124")};
    QByteArray stream;
    for (const QString &message : messages)
        stream += '\x02' + message.toUtf8();
    // Steps of 3 and 2 keep the number of cut pairs down, while the cuts still fall on separators,
    // fields and characters of several bytes.
    for (qsizetype first = 1; first < stream.size(); first += 3) {
        for (qsizetype second = first; second < stream.size(); second += 2) {
            Collector collected;
            PlainFrameReader reader(collected.sink());
            reader.feed(stream.first(first));
            reader.feed(stream.sliced(first, second - first));
            reader.feed(stream.sliced(second));
            ASSERT_EQ(collected.messages, messages) << "cut at " << first << " and " << second;
        }
    }
}

// Byte by byte, the reader reads each waiting piece's fields once; the length field may come
// late, be cut inside its key, or be missing until the next separator ends the piece.
TEST(PlainFrameReader, MessagesTrickledInByteByByteArriveEachAtItsLastByte)
{
    const QString early = measuredMessage(QStringLiteral("209"));
    // Here the length field comes after the letters of several bytes, so characters have to be
    // counted that were read before the length was known.
    const QString late =
        Utilities::setMessageLength(QStringLiteral("63=QV3.0|64=122|18=Zürich €|6=x|66=10:15:00|65=#|19=café"));
    ASSERT_EQ(Utilities::FindValueInString(late, 65).toInt(), late.size());
    // The third message has no tag 65, so nothing but the separator at the end of the stream can
    // complete it.
    const QString unmeasured = QStringLiteral("63=QV3.0|64=124|6=5|18=x");
    const QByteArray stream = '\x02' + early.toUtf8() + '\x02' + late.toUtf8() + '\x02' + unmeasured.toUtf8() + '\x02';
    // The separator takes index 0, so a message of 57 bytes fills the indexes 1 to 57 and its last
    // byte is at 57. The next separator follows at 58, which is why the line below adds one more.
    const qsizetype lastByteOfEarly = 1 + early.toUtf8().size() - 1;
    const qsizetype lastByteOfLate = lastByteOfEarly + 1 + late.toUtf8().size();
    const qsizetype closingSeparator = stream.size() - 1;

    Collector collected;
    PlainFrameReader reader(collected.sink());
    QList<qsizetype> deliveredAt;
    for (qsizetype at = 0; at < stream.size(); ++at) {
        if (reader.feed(QByteArrayView(stream).sliced(at, 1)) > 0)
            deliveredAt.append(at);
    }
    EXPECT_EQ(collected.messages, (QStringList{early, late, unmeasured}));
    // Compares the moment of delivery as well as the text: a measured message must come with its
    // own last byte, not with the separator of the next one.
    EXPECT_EQ(deliveredAt, (QList<qsizetype>{lastByteOfEarly, lastByteOfLate, closingSeparator}));
    EXPECT_TRUE(reader.leftover().isEmpty());
}

TEST(PlainFrameReader, LastPieceWaitsUntilItsClosedLengthIsReached)
{
    struct Case
    {
        const char *name;
        QByteArray chunk;
        QStringList delivered;
        QByteArray leftover;
    };
    // A piece waits until its closed length is reached or passed: "64=1|65=16|7=abcd" has 17
    // characters and goes out whole, while 16 characters with 65=40 wait. "65=4" without "|" may
    // still grow into 40, so it waits too. An empty length waits, but the placeholder "#" lets the
    // piece go at once. The separator is a literal of its own because a hex escape would take in
    // the digits or the letters a to f behind it.
    const Case cases[] = {
        {"shorter than tag 65 says",
         "\x02"
         "64=1|65=40|66=x|",
         {},
         "64=1|65=40|66=x|"},
        {"no tag 65",
         "\x02"
         "64=1|7=x",
         {},
         "64=1|7=x"},
        {"pieces before the last separator go at once",
         "\x02"
         "a=1|\x02"
         "b=2|\x02"
         "c=3",
         {"a=1|", "b=2|"},
         "c=3"},
        {"length still a placeholder",
         "\x02"
         "64=1|65=#|",
         {"64=1|65=#|"},
         ""},
        {"length reached",
         "\x02"
         "64=1|65=16|7=abcd",
         {"64=1|65=16|7=abcd"},
         ""},
        {"length value not yet closed",
         "\x02"
         "64=1|65=4",
         {},
         "64=1|65=4"},
        {"empty length",
         "\x02"
         "64=1|65=|7=x|",
         {},
         "64=1|65=|7=x|"},
        {"length empty before a second equals sign",
         "\x02"
         "64=1|65==4|",
         {},
         "64=1|65==4|"},
        {"text after the first zero is ignored", QByteArray("\x02m=1|\x02m=2|\0\x02m=3|65=1|", 20), {"m=1|"}, "m=2|"},
        {"empty pieces",
         "\x02\x02"
         "a=1|\x02\x02",
         {"a=1|"},
         ""},
    };
    for (const Case &c : cases) {
        Collector collected;
        PlainFrameReader reader(collected.sink());
        EXPECT_EQ(reader.feed(c.chunk), c.delivered.size()) << c.name;
        EXPECT_EQ(collected.messages, c.delivered) << c.name;
        EXPECT_EQ(reader.leftover(), c.leftover) << c.name;
    }
}

TEST(PlainFrameReader, ChunkBeginningWithHttpDropsTheLeftover)
{
    Collector collected;
    PlainFrameReader reader(collected.sink());
    // The piece has 11 characters of the announced 40 and is held, so there is a leftover to drop.
    EXPECT_EQ(reader.feed("\x02"
                          "64=1|65=40|"),
              0);
    // Unlike the readers with a length field, this one has no marker to look for, so the header up
    // to the separator is delivered as a message too and the count is 2.
    EXPECT_EQ(reader.feed("HTTP/1.1 200 OK\x02"
                          "64=2|65=#|"),
              2);
    EXPECT_EQ(collected.messages, (QStringList{"HTTP/1.1 200 OK", "64=2|65=#|"}));
}

TEST(PlainFrameReader, PieceOutgrowingTheCapIsDroppedAndReadingResumesAtTheNextSeparator)
{
    Collector collected;
    // With a cap of 16, "64=1|65=#|" fits with 10 characters, while "64=2|7=no length yet" has 20
    // and is given up although no separator has been seen.
    PlainFrameReader reader(collected.sink(), 16);
    EXPECT_EQ(reader.feed("\x02"
                          "64=1|65=#|\x02"
                          "64=2|7=no length yet"),
              1);
    EXPECT_TRUE(reader.leftover().isEmpty()) << "a piece beyond the cap is not held";
    // The reader has to remember that it is inside a dropped piece. Without that, this text would
    // be held as the start of a new message.
    EXPECT_EQ(reader.feed("and still no separator"), 0);
    EXPECT_TRUE(reader.leftover().isEmpty());
    // "end of it|" still belongs to the dropped piece. The separator behind it ends the skipping,
    // so the one message counted is "64=3|65=#|".
    EXPECT_EQ(reader.feed("end of it|\x02"
                          "64=3|65=#|\x02"
                          "64=4|"),
              1);
    EXPECT_EQ(collected.messages, (QStringList{"64=1|65=#|", "64=3|65=#|"}));
    EXPECT_EQ(reader.leftover(), "64=4|") << "a piece within the cap still waits";
}

// The messages of one frame are cut from one decoded text; each must still read exactly as its
// own bytes read alone, and be a text of its own: ended by a terminator, and unchanged when
// another message of the frame is changed or the reader is gone.
TEST(CompressedFrameReader, EachMessageReadsAsItsBytesAloneAndStandsOnItsOwn)
{
    const QByteArray texts[] = {
        "64=1|\x02"
        "64=2|",
        // A sequence cut by the separator, stray continuation and lead bytes at the pieces' ends.
        "x\xE2\x82\x02\xAC y\x02\x80\x02\xC3\x02\xF0\x9F\x98\x02\xFF",
        // Byte order marks at the start of messages, two of them, one alone, one inside.
        "\xEF\xBB\xBF\xEF\xBB\xBF"
        "64=1|\x02\xEF\xBB\xBF"
        "64=2|\x02\xEF\xBB\xBF\x02"
        "7=\xEF\xBB\xBF|\x02\xEF\xBB\xBF\xEF\xBB\xBF",
        // Empty pieces and characters of two, three and four bytes.
        "\x02\x02"
        "18=Z\xC3\xBCrich \xE2\x82\xAC\xF0\x9F\x98\x80|\x02\x02",
        // ASCII blocks, and then one byte that is not: what was read before it must not be lost.
        "63=QV3.0|64=209|7=1234|8=1201.50|\x02"
        "63=QV3.0|64=209|7=5678|18=Z\xC3\xBCrich|\x02"
        "63=QV3.0|64=209|7=9|",
        "63=QV3.0|64=209|7=1234|8=1201.50|9=100|2=50|\xFF",
    };
    // All ASCII, with separators at every place of a block of the widening and runs of them.
    QByteArray ascii;
    // Runs of 0 to 40 letters put a separator at changing distances from the last one. Every fifth
    // length, beginning with 0, gets two separators, which makes empty pieces.
    for (int length = 0; length <= 40; ++length)
        ascii += QByteArray(length, char('a' + length % 26)) + (length % 5 == 0 ? "\x02\x02" : "\x02");
    // The same text moved by seven bytes forward and by one byte back, so that the separators fall
    // on other places of a block.
    const QByteArray asciiTexts[] = {ascii, ascii.sliced(7), "\x02" + ascii.chopped(1)};
    QList<QByteArray> allTexts(std::begin(texts), std::end(texts));
    allTexts.append(QList<QByteArray>(std::begin(asciiTexts), std::end(asciiTexts)));
    for (const QByteArray &text : allTexts) {
        QStringList expected;
        // The expected result is worked out in the simplest way, by splitting the bytes first and
        // decoding each piece alone, so it does not depend on how the reader decodes a frame.
        for (const QByteArray &piece : text.split(Constants::strChar2)) {
            if (!piece.isEmpty())
                expected.append(QString::fromUtf8(piece));
        }
        QStringList messages;
        {
            // The reader is gone at the end of this block, before the messages are looked at; a
            // text that still pointed into its buffers would show up in the checks below.
            CompressedFrameReader reader([&](QString message) { messages.append(std::move(message)); });
            // The frame is built from raw bytes and not with frameOf, which takes QStrings:
            // several of these texts are not valid UTF-8 and could not pass through one unchanged.
            ASSERT_EQ(reader.feed(Constants::strChar5 + *SocketFraming::doCompression(text, true)), expected.size());
        }
        ASSERT_EQ(messages, expected) << text.toHex(' ').constData();
        for (const QString &message : messages)
            EXPECT_EQ(message.utf16()[message.size()], 0) << text.toHex(' ').constData();
        // Growing the first message at its end would run into the second one if both still shared
        // the decoded text, and growing it at the front tests the other side.
        messages.first().append(QStringLiteral("changed"));
        messages.first().prepend(u'>');
        EXPECT_EQ(messages.first(), u'>' + expected.first() + QStringLiteral("changed"));
        EXPECT_EQ(messages.mid(1), expected.mid(1)) << text.toHex(' ').constData();
    }
}

// A reader tells the bus which messages may hold an HTTP header: any with an "H" in it, whatever
// its place in the frame and whether the frame is ASCII; one without has nothing for the bus to cut.
TEST(FrameReaders, EachMessageSaysWhetherItMayHoldAnHttpHeader)
{
    // 43 characters. Two of them behind a start of 16 put the closing "H" of the fifth message at
    // index 102, so a search that stops early would miss it.
    const QString longField = QStringLiteral("7=") + QString(40, u'9') + u'|';
    const QStringList messages{
        QStringLiteral("63=QV3.0|64=127|7=1|8=120.50|"),
        QStringLiteral("63=QV3.0|64=127|7=2|HTTP/1.1 200 OK\r\nContent-Length: 4\r\n\r\n"),
        QStringLiteral("HTTP/1.1 63=QV3.0|64=127|"),
        QStringLiteral("63=QV3.0|64=209|18=HDFC|"),
        QStringLiteral("63=QV3.0|64=209|") + longField + longField + u'H',
        QStringLiteral("H"),
        QStringLiteral("63=QV3.0|64=209|") + longField,
        QStringLiteral("63=QV3.0|64=209|18=Zürich|HTTP/1.1 x"),
        QStringLiteral("63=QV3.0|64=209|18=café €|"),
    };
    struct Received
    {
        QString message;
        bool bMayHoldHttpHeader;
    };
    // The assertion returns from this lambda only, which is enough to keep the loop from reading
    // past the end of a list that is too short.
    const auto check = [](const QList<Received> &received, const QStringList &expected, const char *how) {
        ASSERT_EQ(received.size(), expected.size()) << how;
        for (qsizetype i = 0; i < received.size(); ++i) {
            EXPECT_EQ(received[i].message, expected[i]) << how;
            // The flag says "may": an "H" in an ordinary field sets it as well. A false alarm
            // costs the bus a search, but a missed "H" would leave a header in the message.
            EXPECT_EQ(received[i].bMayHoldHttpHeader, expected[i].contains(u'H'))
                << how << ": " << expected[i].toStdString();
        }
    };
    // Every window of consecutive messages as one compressed frame: the ASCII frames and the
    // others, a message at every place in a frame.
    for (qsizetype first = 0; first < messages.size(); ++first) {
        // Nine messages give 9 * 10 / 2 = 45 windows, so a message with an "H" stands alone,
        // first, last and between others that have none, and must not pass its flag on to them.
        for (qsizetype count = 1; first + count <= messages.size(); ++count) {
            const QStringList frame = messages.mid(first, count);
            QList<Received> received;
            CompressedFrameReader reader([&](QString message, bool bMayHold) {
                received.append({std::move(message), bMayHold});
            });
            reader.feed(frameOf(frame, FrameFormat{true, false, false}));
            check(received, frame, "compressed");
        }
    }
    QList<Received> received;
    PlainFrameReader reader([&](QString message, bool bMayHold) { received.append({std::move(message), bMayHold}); });
    // None of these messages has a tag 65, so the separator at the end is needed; without it the
    // last one would stay in the reader.
    reader.feed(messages.join(u'\x02').toUtf8() + '\x02');
    check(received, messages, "plain");
}
