// Writes the seed corpora of the fuzz targets: valid frames of each format, split and joined in
// several ways, typical messages and hexadecimal texts, and the scripted broker's replies for the
// parser bodies (ParserSeeds.cpp). Run once when the input layouts of
// FuzzEntries change; the files are committed.
#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QString>
#include <QStringList>

#include <cstdio>
#include <optional>

#include "FuzzEntries.h"
#include "ParserSeeds.h"
#include "common/Constants.h"
#include "common/Utilities.h"
#include "communication/AES.h"
#include "communication/FrameBuilder.h"
#include "communication/SocketFraming.h"
#include "communication/ZlibDeflater.h"

namespace {

// Both placeholders are filled by one arg() call, so a "%1" inside the body would stay as it is.
// The "#" in field 65 is there for setMessageLength.
QString message(const QString &code, const QString &body)
{
    return Utilities::setMessageLength(QStringLiteral("63=QV3.0|64=%1|65=#|66=09:07:03|%2").arg(code, body));
}

// Built during static initialisation, before main() creates the application object, so message()
// must not depend on that object.
const QStringList touchlines{
    message(QStringLiteral("209"), QStringLiteral("1=1|7=2885|8=1523.45|9=25|2=150|3=1523.40|5=200|6=1523.50|"
                                                  "75=1510.00|76=1508.10|77=1530.00|78=1505.25|79=1834567|")),
    message(QStringLiteral("209"), QStringLiteral("1=2|7=35001|8=19876.05|9=50|2=75|3=19875.00|5=25|6=19877.10|"
                                                  "88=1245500|79=98120|")),
};
// The first text has characters of two and three UTF-8 bytes, so its length in bytes differs from
// its length in characters. The second has no fields after the common ones.
const QStringList replies{
    message(QStringLiteral("122"), QStringLiteral("7=3|18=Zürich €|19=Order rejected|")),
    message(QStringLiteral("-103"), QStringLiteral("")),
};

// Sixteen bytes, the size of an AES block. It enciphers the frames of the logged-in states, so it
// must equal the key the reader is given there.
const QByteArray sessionKey("4711081547110815");

// A frame as the trading servers send it (enciphered bodies carry the zlib stream itself).
QByteArray serverFrame(const QStringList &messages, const FrameFormat &format, const QByteArray &key)
{
    // join() puts the separator between messages, not before the first; the plain branch below
    // does not use this text.
    const QByteArray text = messages.join(QChar::fromLatin1(Constants::strChar2)).toUtf8();
    if (!format.bCompression && !format.bEncryption) {
        // A plain stream has no marker or outer frame. Every message, the first included, is
        // preceded by the separator byte.
        QByteArray frame;
        for (const QString &m : messages)
            frame += Constants::strChar2 + m.toUtf8();
        return frame;
    }
    std::optional<QByteArray> body;
    // Compression comes first and encryption second, so the reader has to decipher before it
    // inflates. That is why deflate is called directly here, while a frame that is just compressed
    // goes through doCompression.
    if (format.bEncryption) {
        const std::optional<QByteArray> inner =
            format.bCompression ? ZlibDeflater::deflate(text, 1 << 20) : std::optional<QByteArray>(text);
        body = SocketFraming::doEncryption(*inner, key, true);
    } else {
        body = SocketFraming::doCompression(text, true);
    }
    return format.marker() + *body;
}

// The array type fits a literal of four characters plus its terminator. Copying by count matters:
// the plan of four zero bytes would be lost if it were appended as a C string.
QByteArray header(char flags, const char (&plan)[5])
{
    QByteArray bytes(1, flags);
    bytes.append(plan, 4);
    return bytes;
}

// A record of build mode: kind, two length bytes, the bytes.
QByteArray record(char kind, const QByteArray &bytes)
{
    // The length is written high byte first: 300 bytes give 0x01 0x2C. Two bytes hold at most
    // 65535, so a longer record would carry a wrong length.
    QByteArray out(1, kind);
    out.append(static_cast<char>((bytes.size() >> 8) & 0xFF));
    out.append(static_cast<char>(bytes.size() & 0xFF));
    return out + bytes;
}

// Stores seeds as root/target/name and counts the calls for the closing message of main().
class Writer
{
public:
    explicit Writer(const QString &root) : root(root) {}

    void write(const char *target, const QString &name, const QByteArray &bytes)
    {
        // mkpath creates the target folder with its parents and succeeds if it is already there. A
        // seed name must not contain a slash, since no further folder is made for it.
        QDir dir(root);
        dir.mkpath(QString::fromLatin1(target));
        // Opening with WriteOnly empties an existing file, so a second run replaces old seeds
        // instead of appending to them. Seeds that were renamed or dropped stay on disk.
        QFile file(dir.filePath(QStringLiteral("%1/%2").arg(QString::fromLatin1(target), name)));
        // A short write counts as a failure like a failed open. The message goes to stderr and the
        // run carries on with the next seed.
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            std::fprintf(stderr, "cannot write %s\n", qPrintable(file.fileName()));
        ++count;
    }
    int count = 0;

private:
    QString root;
};

// The text that build mode records carry: neither compressed, enciphered nor marked, unlike the
// output of serverFrame.
QByteArray joinedText(const QStringList &messages)
{
    return messages.join(QChar::fromLatin1(Constants::strChar2)).toUtf8();
}

// A reader input is one flags byte, four plan bytes for the chunk sizes, then the stream or, with
// flag 0x04, build mode records. Writing the same stream under several plans moves the chunk
// borders while the content stays equal.
void writeReaderSeeds(Writer &out)
{
    const char whole[5] = "\xff\xff\xff\xff";    // 32 KiB chunks: the stream arrives whole
    const char bytewise[5] = "\x00\x00\x00\x00"; // one byte at a time
    const char mixed[5] = "\x06\x2a\x80\x01";    // 7, 43, 256 and 2 bytes

    // Plain.
    const QByteArray plain = serverFrame(touchlines + replies, FrameFormat{false, false, false}, {});
    out.write("plain_reader", QStringLiteral("touchlines"), header(0, whole) + plain);
    out.write("plain_reader", QStringLiteral("touchlines-mixed"), header(0, mixed) + plain);
    // The first message is longer than 120 bytes, so this stream stops in the middle of it.
    out.write("plain_reader", QStringLiteral("bytewise"), header(0, bytewise) + plain.first(120));
    // Breaks off the first message after 60 bytes, puts an HTTP status line there and then sends
    // the whole stream. The zero bytes come from the count constructor because a literal would end
    // at the first one.
    out.write("plain_reader", QStringLiteral("http-and-zero"),
              header(0, mixed) + plain.first(60) + "HTTP/1.1 200 OK\r\n" + plain + QByteArray(3, '\0') + "64=1|");
    // The literals are split after \x02 because a hex escape takes in every hex digit that
    // follows, and "63" would become part of it. The first message has no field 65; the second
    // states 40 there but is 17 characters long.
    out.write("plain_reader", QStringLiteral("no-length"),
              header(0, whole) + "\x02"
                                 "63=QV3.0|64=209|7=1|\x02"
                                 "64=122|65=40|7=2|");

    // Compressed, as received and in build mode.
    const FrameFormat compressed{true, false, false};
    const QByteArray two = serverFrame(touchlines, compressed, {}) + serverFrame(replies, compressed, {});
    out.write("compressed_reader", QStringLiteral("two-frames"), header(0, whole) + two);
    out.write("compressed_reader", QStringLiteral("two-frames-mixed"), header(0, mixed) + two);
    // Text that is no frame comes first, then two complete frames, then the first 11 bytes of
    // another, so the stream ends inside a frame.
    out.write("compressed_reader", QStringLiteral("garbage-first"),
              header(0, mixed) +
                  "HTTP/1.1 200 OK\r\n\r\nxy\x05"
                  "12a" +
                  two + two.first(11));
    // Flag 0x04 selects build mode. Records of kind 1 and 2 carry message texts, and the kind 0
    // record between them carries loose bytes. The next seed uses kind 1 alone.
    out.write("compressed_reader", QStringLiteral("build"),
              header(0x04, mixed) + record(1, joinedText(touchlines)) +
                  record(0, "\x05"
                            "00009") +
                  record(2, joinedText(replies)) + record(1, joinedText(replies)));
    out.write("compressed_reader", QStringLiteral("build-valid"),
              header(0x04, mixed) + record(1, joinedText(touchlines)) + record(1, joinedText(replies)));

    // Enciphered: each state with the key the reader uses, and build mode.
    for (int state = 0; state < 4; ++state) {
        // Bit 0 of the state is compression and bit 1 is logged in, so the four rounds cover each
        // combination.
        const bool bCompression = state & 1;
        const bool bLoggedIn = state & 2;
        const FrameFormat format{bCompression, true, bLoggedIn};
        const QByteArray key = bLoggedIn ? sessionKey : Constants::STR_ENCRYPT_KEY.toUtf8();
        // Bit 3 repeats the logged-in state, matching the choice of key above. State 3 gives 3 | 8
        // = 0x0B, and build mode makes it 0x0F.
        const char flags = static_cast<char>(state | ((bLoggedIn ? 1 : 0) << 3));
        const QByteArray frames = serverFrame(touchlines, format, key) + serverFrame(replies, format, key);
        // State 0 gives "text-prelogin" and state 3 "zlib-session". Without the suffix the rounds
        // would overwrite each other's files.
        const QString suffix =
            QStringLiteral("%1-%2").arg(bCompression ? "zlib" : "text", bLoggedIn ? "session" : "prelogin");
        out.write("encrypted_reader", QStringLiteral("frames-") + suffix, header(flags, whole) + frames);
        out.write("encrypted_reader", QStringLiteral("frames-mixed-") + suffix, header(flags, mixed) + frames);
        out.write("encrypted_reader", QStringLiteral("build-") + suffix,
                  header(static_cast<char>(flags | 0x04), mixed) + record(1, joinedText(touchlines)) +
                      record(2, joinedText(replies)) + record(0, "junk") + record(1, joinedText(replies)));
        out.write("encrypted_reader", QStringLiteral("build-valid-") + suffix,
                  header(static_cast<char>(flags | 0x04), mixed) + record(1, joinedText(touchlines)) +
                      record(1, joinedText(replies)));
    }

    // Messages for the field readers: first byte picks the tag (index into the table; 0 is 64,
    // 2 is 7, 4 is 5) and the Split delimiter.
    out.write("field_readers", QStringLiteral("touchline"), QByteArray(1, '\x03') + touchlines.front().toUtf8());
    out.write("field_readers", QStringLiteral("code"), QByteArray(1, '\x00') + replies.front().toUtf8());
    // Byte 2 picks tag 7, which occurs twice here and whose first value contains an equals sign
    // itself.
    out.write("field_readers", QStringLiteral("two-equals"), QByteArray(1, '\x02') + "64=1|7=a=b|7=c|");
    // Byte 4 picks tag 5, with blanks, a tab and a line break around the first value and a clean
    // second one.
    out.write("field_readers", QStringLiteral("blanks"), QByteArray(1, '\x04') + "5= \tx \r\n|5=y|");
    // Near misses of tag 64: a leading blank, a leading zero, no equals sign and a doubled one,
    // before a well-formed field at the end.
    out.write("field_readers", QStringLiteral("odd-tags"), QByteArray(1, '\x10') + " 64=1|064=2|64|64==|64=3");
    out.write("field_readers", QStringLiteral("records"), QByteArray(1, '\x15') + "-139=19$5=a$7=b|~|x|^|y^^z#1~2,3");

    // AES: enciphered texts in lower and upper case, broken ones, and round-trip texts.
    const QByteArray hex = AES::encryptString(touchlines.front()).toLatin1();
    out.write("aes_decrypt", QStringLiteral("touchline"), QByteArray(1, '\x01') + hex);
    out.write("aes_decrypt", QStringLiteral("upper"), QByteArray(1, '\x01') + hex.toUpper());
    out.write("aes_decrypt", QStringLiteral("short"), QByteArray(1, '\x01') + AES::encryptString(u"0").toLatin1());
    // Dropping the last digit leaves an odd number of them, so the final byte is incomplete.
    out.write("aes_decrypt", QStringLiteral("odd"), QByteArray(1, '\x01') + hex.first(hex.size() - 1));
    out.write("aes_decrypt", QStringLiteral("utf8"), QByteArray(1, '\x00') + AES::encryptString(u"café €").toUtf8());
    out.write("aes_decrypt", QStringLiteral("roundtrip"), QByteArray(1, '\x02') + replies.front().toUtf8());
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <corpus folder>\n", argv[0]);
        return 2;
    }
    // Created before the set-up and the seed groups below, so Qt code they call finds an
    // application object.
    QCoreApplication application(argc, argv);
    // The fuzz programs call the same set-up before their first input, so seeds are made under the
    // conditions they are later read in.
    FuzzEntries::initialise();
    Writer out(QString::fromLocal8Bit(argv[1]));
    writeReaderSeeds(out);
    // Adapts the writer to the sink type, so the parser seeds share its folder and count.
    // Capturing by reference is enough because the sink is used during this call and not kept.
    FuzzSeeds::writeParserSeeds(
        [&out](const char *target, const QString &name, const QByteArray &bytes) { out.write(target, name, bytes); });
    std::printf("%d seeds written\n", out.count);
    return 0;
}
