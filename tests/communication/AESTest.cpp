/*
 * Checks the AES-192 CBC cipher at two levels and the loading of the library beneath it. The byte
 * calls take a key, a vector and a padding mode and are held to published test data. The string
 * calls use the key and vector in force, encipher the UTF-8 bytes of a text with padding and write
 * hex digits. An unusable input text gives an empty optional, while a key of the wrong length
 * throws. Tests on the ConfiguredCipher fixture point TAVIX_CONFIG_DIR at a config.ini of their
 * own before the first cipher call.
 */
#include <QLibrary>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "communication/AES.h"
#include "communication/LibCrypto.h"

#include <stdexcept>

namespace {

QByteArray hex(const char *digits)
{
    return QByteArray::fromHex(digits);
}

// The key is 24 bytes, as AES-192 needs, and the vector is 16, one block. Plain and cipher data
// are four blocks each, one to a source line.
const QByteArray NistKey = hex("8e73b0f7da0e6452c810f32b809079e562f8ead2522c6b7b");
const QByteArray NistIv = hex("000102030405060708090a0b0c0d0e0f");
const QByteArray NistPlain = hex("6bc1bee22e409f96e93d7e117393172a"
                                 "ae2d8a571e03ac9c9eb76fac45af8e51"
                                 "30c81c46a35ce411e5fbc1191a0a52ef"
                                 "f69f2445df4f9b17ad2b417be66c3710");
const QByteArray NistCipher = hex("4f021db243bc633d7178183a9fa071e8"
                                  "b4d9ada9ad7dedf4e5e738763f69145a"
                                  "571b242012fb7ae07fa9baac3df102e0"
                                  "08b0e27988598881d920a9e64f5615cd");

// Points the deployment settings at a temporary config.ini for one test.
class ConfiguredCipher : public ::testing::Test
{
protected:
    // Clears the variable so that a later test in the same process is not sent to this directory,
    // which is deleted along with the fixture.
    void TearDown() override { qunsetenv("TAVIX_CONFIG_DIR"); }

    // May be called again within a test: WriteOnly truncates the file, so the new text replaces
    // the old. The file is closed when the function returns, so the settings are on disk before
    // the caller's next step. A failed ASSERT leaves this function but not the calling test.
    void configure(const QByteArray &iniText)
    {
        qputenv("TAVIX_CONFIG_DIR", dir.path().toUtf8());
        QFile file(dir.filePath(QStringLiteral("config.ini")));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("[General]\n" + iniText);
    }

    QTemporaryDir dir;
};

} // namespace

TEST(AESBytes, NistCbcAes192KnownAnswerWithoutPadding)
{
    // One block checks the key and vector; the four-block run after it also checks chaining, since
    // each CBC block depends on the one before. Without padding, 64 bytes in give exactly 64 bytes
    // out.
    EXPECT_EQ(AES::encryptBytes(NistPlain.first(16), NistKey, NistIv, AES::Padding::None), NistCipher.first(16));
    EXPECT_EQ(AES::encryptBytes(NistPlain, NistKey, NistIv, AES::Padding::None), NistCipher);
    EXPECT_EQ(AES::decryptBytes(NistCipher, NistKey, NistIv, AES::Padding::None), NistPlain);
}

TEST(AESBytes, RefusesWrongKeyOrVectorLengthAndPartialBlocks)
{
    // A 16-byte key is a valid AES-128 key but is refused here rather than changing the cipher.
    // Plain data of 15 bytes fails only because padding is off, while 17 bytes of cipher data can
    // never be whole blocks, so both modes refuse it.
    EXPECT_FALSE(AES::encryptBytes(NistPlain, NistKey.first(16), NistIv));
    EXPECT_FALSE(AES::encryptBytes(NistPlain, NistKey, NistIv.first(8)));
    EXPECT_FALSE(AES::encryptBytes(NistPlain.first(15), NistKey, NistIv, AES::Padding::None));
    EXPECT_FALSE(AES::decryptBytes(NistCipher.first(17), NistKey, NistIv, AES::Padding::None));
    EXPECT_FALSE(AES::decryptBytes(NistCipher.first(17), NistKey, NistIv));
}

// Expected digits come from an independent implementation with the built-in key and vector.
TEST(AESString, KnownAnswersWithTheBuiltInKey)
{
    // Padding always adds at least one byte, so an empty text takes one block (32 digits) and a
    // text of exactly 16 bytes takes two (64 digits). The last text has 15 characters but 19 UTF-8
    // bytes, so it takes two blocks as well.
    const struct
    {
        QString text;
        QString hexText;
    } cases[] = {
        {QString(), QStringLiteral("b7460cc6fc02377778a6b67cbe4a6c97")},
        {QStringLiteral("64=101|"), QStringLiteral("1586fc7b18987218ee124a11bd391f59")},
        {QStringLiteral("0123456789abcdef"),
         QStringLiteral("acc7751309683cf50be56f316145a4103c3b4eaa72d4d2f26b816a4add753fd6")},
        {QString::fromUtf8("Prix \u20b9 100 \u2014 ok"),
         QStringLiteral("9fb6a3120ce2448ef1f64fd3a236e44fd368e10741f7876f9d8a01a528a3ea54")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        EXPECT_EQ(AES::encryptString(c.text), c.hexText);
        EXPECT_EQ(AES::decryptString(c.hexText), c.text);
    }
}

TEST(AESString, RoundTripsTextOutsideAscii)
{
    // The length 8 is passed because the text would otherwise end at its NUL. The last text is
    // 3000 bytes in UTF-8, which pads to 3008 bytes, or 188 blocks.
    const QString texts[] = {
        QString::fromUtf8("\u0928\u092e\u0938\u094d\u0924\u0947 \u0926\u0941\u0928\u093f\u092f\u093e"),
        QString::fromUtf8("\u0645\u0631\u062d\u0628\u0627|64=102|"),
        QString::fromUtf8("\U0001F4C8 caf\u00e9 \u00fc\u00df"),
        QString::fromUtf8("with\0nul", 8),
        QString(1000, QChar(0x20AC)),
    };
    for (const QString &text : texts) {
        const QString hexText = AES::encryptString(text);
        EXPECT_EQ(hexText.size() % 32, 0);
        EXPECT_EQ(AES::decryptString(hexText), text);
    }
}

TEST(AESString, EmptyTextDecryptsToEmptyAndUpperCaseDigitsAreRead)
{
    // Empty input is accepted as an empty text and not refused, although enciphering an empty text
    // gives 32 digits. A refusal would be an empty optional, which does not equal QString().
    EXPECT_EQ(AES::decryptString(u""), QString());
    EXPECT_EQ(AES::decryptString(u"B7460CC6FC02377778A6B67CBE4A6C97"), QString());
}

TEST(AESString, RefusesWhatIsNotAnEncipheredText)
{
    // Enciphers a hand-made block with the key in force and no padding added, so that after
    // decryption the pad bytes are exactly the ones chosen here.
    const auto encipheredBlock = [](const QByteArray &plainBlock) {
        return QString::fromLatin1(
            AES::encryptBytes(plainBlock, AES::key(), AES::initialisationVector(), AES::Padding::None)->toHex());
    };
    // Valid padding of n bytes, from 1 to 16, repeats the value n. In the last case the final byte
    // says 2 but the byte before it is 3.
    const QString cases[] = {
        QStringLiteral("0|1|some|fields|"),                   // plain reply
        QStringLiteral("-100"),                               // plain reply code
        QStringLiteral("b7460cc6fc02377778a6b67cbe4a6c9"),    // odd number of digits
        QStringLiteral("b7460cc6fc02377778a6b67cbe4a6c9g"),   // not a digit
        QStringLiteral("b7460cc6 fc02377778a6b67cbe4a6c9"),   // separator
        QStringLiteral("b7460cc6fc02377778a6b67cbe4a6c"),     // 15 bytes
        QStringLiteral("b7460cc6fc02377778a6b67cbe4a6c9700"), // 17 bytes
        encipheredBlock(QByteArray(16, '\x00')),              // pad byte 0
        encipheredBlock(QByteArray(16, '\x11')),              // pad byte above 16
        encipheredBlock(QByteArray(14, 'a') + "\x03\x02"),    // inconsistent pad bytes
    };
    for (const QString &hexText : cases) {
        SCOPED_TRACE(hexText.toStdString());
        EXPECT_FALSE(AES::decryptString(hexText).has_value());
    }
}

TEST_F(ConfiguredCipher, DeploymentMayReplaceKeyAndVector)
{
    // The configured texts are used as raw bytes, not as hex digits: 24 characters for the key and
    // 16 for the vector.
    configure("C_V_MSGCODES_OPEN=abcdefghijklmnopqrstuvwx\nC_V_MSGCODES_OPEN_I=0123456789abcdef\n");
    EXPECT_EQ(AES::key(), QByteArray("abcdefghijklmnopqrstuvwx"));
    EXPECT_EQ(AES::initialisationVector(), QByteArray("0123456789abcdef"));
    const QString hexText = AES::encryptString(u"64=101|");
    EXPECT_NE(hexText, QStringLiteral("1586fc7b18987218ee124a11bd391f59"));
    EXPECT_EQ(hexText.toLatin1(), AES::encryptBytes("64=101|", "abcdefghijklmnopqrstuvwx", "0123456789abcdef")->toHex());
    EXPECT_EQ(AES::decryptString(hexText), QStringLiteral("64=101|"));
}

TEST_F(ConfiguredCipher, KeyOfWrongLengthIsAnErrorNotASilentFallback)
{
    // A throw keeps a broken configuration apart from a bad text, which would just give an empty
    // optional.
    configure("C_V_MSGCODES_OPEN=tooshort\n");
    EXPECT_THROW(AES::encryptString(u"x"), std::runtime_error);
    EXPECT_THROW(AES::decryptString(u"b7460cc6fc02377778a6b67cbe4a6c97"), std::runtime_error);
}

TEST_F(ConfiguredCipher, KeyIsReadOnceFromItsConfigurationFile)
{
    configure("C_V_MSGCODES_OPEN=abcdefghijklmnopqrstuvwx\n");
    // This call has to come before the second configure, as it is what makes the first key be
    // read.
    const QString hexText = AES::encryptString(u"64=101|");
    // The file changing under a running process does not change the cipher in force.
    configure("C_V_MSGCODES_OPEN=tooshort\n");
    // Had the file been read again, the 8-byte key would have made these calls fail.
    EXPECT_EQ(AES::key(), QByteArray("abcdefghijklmnopqrstuvwx"));
    EXPECT_EQ(AES::decryptString(hexText), QStringLiteral("64=101|"));
}

// libcrypto is loaded on the first cipher call: a library that cannot be loaded is reported with
// the loader's reason, and the installed one gives every call the cipher makes.
TEST(AESLibrary, AMissingLibraryIsReportedAndTheInstalledOneGivesEveryCall)
{
    // resolve takes the library to use as an argument, so the failure can be provoked without
    // touching the calls that get() hands out.
    QLibrary missing(QStringLiteral("tavix-no-such-crypto"));
    LibCrypto none;
    QString sError;
    EXPECT_FALSE(LibCrypto::resolve(missing, none, sError));
    EXPECT_TRUE(sError.contains(QStringLiteral("tavix-no-such-crypto"))) << sError.toStdString();

    const LibCrypto &calls = LibCrypto::get();
    // The pointers have different function types and cannot share one list, so each is first
    // compared with nullptr to give a bool.
    for (const bool bTaken : {calls.cipherContextNew != nullptr, calls.cipherContextFree != nullptr,
                              calls.setPadding != nullptr, calls.cipherInit != nullptr, calls.cipherUpdate != nullptr,
                              calls.cipherFinal != nullptr, calls.aes192Cbc != nullptr})
        EXPECT_TRUE(bTaken);
}
