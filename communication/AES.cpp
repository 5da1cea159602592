/*
 * Turns text into hexadecimal cipher text and back, using a key and vector taken from the settings
 * or from the built-in defaults. The string methods get the pair through usablePair, convert
 * between text and bytes, and hand the bytes to encryptBytes or decryptBytes. Both of those end in
 * runCipher, which drives libcrypto. A wrong setting throws, while data that cannot be deciphered
 * gives an empty optional, so callers can tell a bad deployment from a reply that is not
 * enciphered. The pair is cached in a static that the string methods and the two accessors share.
 */
#include "communication/AES.h"

#include "common/ConfigSettings.h"
#include "communication/LibCrypto.h"

#include <memory>
#include <string>
#include <stdexcept>
#include "common/InitFirst.h"

const QString AES::C_V_MSGCODES_OPEN TAVIX_INIT_FIRST = QStringLiteral("C_V_MSGCODES_OPEN");
const QString AES::C_V_MSGCODES_OPEN_I TAVIX_INIT_FIRST = QStringLiteral("C_V_MSGCODES_OPEN_I");

namespace {

// Built-in defaults; the broker's web server uses the same pair unless a deployment replaces both.
const char *const BuiltInKey = "w7ephq2zx9tmbr4cyl6fou8i";
const char *const BuiltInVector = "ty8rb3mwq6xzcp2h";

struct CipherContextFree
{
    void operator()(EVP_CIPHER_CTX *context) const { LibCrypto::get().cipherContextFree(context); }
};
using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, CipherContextFree>;

enum class Direction
{
    // The numbers are passed to cipherInit as its last argument, where libcrypto takes 1 as
    // encrypt and 0 as decrypt, so they must not be renumbered.
    Decrypt = 0,
    Encrypt = 1
};

std::optional<QByteArray> runCipher(Direction direction, QByteArrayView data, QByteArrayView key, QByteArrayView iv,
                                    AES::Padding padding)
{
    // libcrypto receives bare pointers and reads as many bytes as the cipher needs, so a shorter
    // key or vector would be read past its end.
    if (key.size() != AES::KeyLength || iv.size() != AES::BlockLength)
        return std::nullopt;
    // Checked here so that decryption of a partial block fails even without padding.
    if ((padding == AES::Padding::None || direction == Direction::Decrypt) && data.size() % AES::BlockLength != 0)
        return std::nullopt;

    const LibCrypto &crypto = LibCrypto::get();
    CipherContext context(crypto.cipherContextNew());
    if (!context)
        return std::nullopt;
    const auto *keyBytes = reinterpret_cast<const unsigned char *>(key.data());
    const auto *ivBytes = reinterpret_cast<const unsigned char *>(iv.data());
    if (crypto.cipherInit(context.get(), crypto.aes192Cbc(), nullptr, keyBytes, ivBytes, static_cast<int>(direction)) != 1)
        return std::nullopt;
    // Padding is a setting of the initialised context, so it follows cipherInit and precedes the
    // first update.
    crypto.setPadding(context.get(), padding == AES::Padding::Pkcs7 ? 1 : 0);

    // PKCS#7 adds 1 to 16 bytes, so the output can exceed the input by a whole block: 5 bytes
    // become 16, and 16 become 32. The spare room is cut off at the end.
    QByteArray out(data.size() + AES::BlockLength, Qt::Uninitialized);
    auto *outBytes = reinterpret_cast<unsigned char *>(out.data());
    int written = 0;
    if (crypto.cipherUpdate(context.get(), outBytes, &written, reinterpret_cast<const unsigned char *>(data.data()),
                            static_cast<int>(data.size())) != 1)
        return std::nullopt;
    int finalWritten = 0;
    // When encrypting, this writes the padded last block; when decrypting, it checks and removes
    // the padding. It therefore continues right after the bytes already written.
    if (crypto.cipherFinal(context.get(), outBytes + written, &finalWritten) != 1)
        return std::nullopt;
    out.truncate(written + finalWritten);
    return out;
}

int hexDigitValue(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= u'0' && u <= u'9')
        return u - u'0';
    if (u >= u'a' && u <= u'f')
        return u - u'a' + 10;
    if (u >= u'A' && u <= u'F')
        return u - u'A' + 10;
    return -1;
}

// Strict reading: QByteArray::fromHex skips stray characters, which would let a plain reply through.
std::optional<QByteArray> parseHex(QStringView text)
{
    if (text.size() % 2 != 0)
        return std::nullopt;
    QByteArray bytes(text.size() / 2, Qt::Uninitialized);
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const int high = hexDigitValue(text[2 * i]);
        const int low = hexDigitValue(text[2 * i + 1]);
        if (high < 0 || low < 0)
            return std::nullopt;
        // For "3f" the digits are 3 and 15, giving 3 * 16 + 15 = 63.
        bytes[i] = static_cast<char>((high << 4) | low);
    }
    return bytes;
}

// The configured key and vector, or why one of them is unusable.
struct ConfiguredPair
{
    QString sourcePath;
    QByteArray key;
    QByteArray iv;
    std::string error;
};

std::string lengthError(const QString &settingName, qsizetype length)
{
    return QStringLiteral("%1 must be %2 bytes long").arg(settingName).arg(length).toStdString();
}

// Read from config.ini once per configuration file: every web reply is tried against the cipher,
// and parsing the file for each of them would cost more than the deciphering.
const ConfiguredPair &configuredPair()
{
    static ConfiguredPair pair;
    const QString path = ConfigSettings::filePath();
    // A null path marks a pair not filled yet. Comparing the paths alone would not do, because Qt
    // treats a null and an empty string as equal. While the path stays the same, edits to the file
    // go unnoticed.
    if (!pair.sourcePath.isNull() && pair.sourcePath == path)
        return pair;
    pair = ConfiguredPair{path, {}, {}, {}};
    pair.key = ConfigSettings::value(AES::C_V_MSGCODES_OPEN, QString::fromLatin1(BuiltInKey)).toUtf8();
    pair.iv = ConfigSettings::value(AES::C_V_MSGCODES_OPEN_I, QString::fromLatin1(BuiltInVector)).toUtf8();
    // Lengths count UTF-8 bytes, so a non-ASCII character takes up more than one. If both settings
    // are wrong, only the key is reported.
    if (pair.key.size() != AES::KeyLength)
        pair.error = lengthError(AES::C_V_MSGCODES_OPEN, AES::KeyLength);
    else if (pair.iv.size() != AES::BlockLength)
        pair.error = lengthError(AES::C_V_MSGCODES_OPEN_I, AES::BlockLength);
    return pair;
}

const ConfiguredPair &usablePair()
{
    const ConfiguredPair &pair = configuredPair();
    if (!pair.error.empty())
        throw std::runtime_error(pair.error);
    return pair;
}

} // namespace

QByteArray AES::key()
{
    const ConfiguredPair &pair = configuredPair();
    // Tests only the key, not the pair's error, so a wrong vector does not stop the key from being
    // read.
    if (pair.key.size() != KeyLength)
        throw std::runtime_error(lengthError(C_V_MSGCODES_OPEN, KeyLength));
    return pair.key;
}

QByteArray AES::initialisationVector()
{
    const ConfiguredPair &pair = configuredPair();
    if (pair.iv.size() != BlockLength)
        throw std::runtime_error(lengthError(C_V_MSGCODES_OPEN_I, BlockLength));
    return pair.iv;
}

std::optional<QByteArray> AES::encryptBytes(QByteArrayView data, QByteArrayView key, QByteArrayView iv, Padding padding)
{
    return runCipher(Direction::Encrypt, data, key, iv, padding);
}

std::optional<QByteArray> AES::decryptBytes(QByteArrayView data, QByteArrayView key, QByteArrayView iv, Padding padding)
{
    return runCipher(Direction::Decrypt, data, key, iv, padding);
}

QString AES::encryptString(QStringView sData)
{
    const ConfiguredPair &pair = usablePair();
    const std::optional<QByteArray> cipherText = encryptBytes(sData.toUtf8(), pair.key, pair.iv);
    // usablePair has already checked both lengths and padding is on, so an empty result here means
    // that libcrypto itself failed.
    if (!cipherText)
        throw std::runtime_error("AES encryption failed");
    return QString::fromLatin1(cipherText->toHex());
}

std::optional<QString> AES::decryptString(QStringView sHexText)
{
    const ConfiguredPair &pair = usablePair();
    // Empty text needs its own case: zero bytes pass the whole-block test, but the padding check
    // would then fail for want of a last block. The pair is fetched first, so a bad setting throws
    // even for empty text.
    if (sHexText.isEmpty())
        return QString();
    const std::optional<QByteArray> cipherText = parseHex(sHexText);
    if (!cipherText)
        return std::nullopt;
    const std::optional<QByteArray> plainText = decryptBytes(*cipherText, pair.key, pair.iv);
    if (!plainText)
        return std::nullopt;
    return QString::fromUtf8(*plainText);
}
