#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

#include <optional>

// The web-request cipher: AES-192 in CBC mode with PKCS#7 padding over the UTF-8 bytes of a text,
// carried as lower-case hexadecimal text. Key and vector must match the broker's web server.
class AES
{
public:
    AES() = delete;

    enum class Padding
    {
        Pkcs7,
        None
    };

    static constexpr qsizetype KeyLength = 24;
    static constexpr qsizetype BlockLength = 16;

    // Names under which a deployment's config.ini may replace the built-in key and vector.
    static const QString C_V_MSGCODES_OPEN;
    static const QString C_V_MSGCODES_OPEN_I;

    // The enciphered hexadecimal form of `sData`. Throws std::runtime_error when the configured
    // key or vector has the wrong length, or libcrypto cannot be loaded: a misconfigured
    // deployment must not go unnoticed.
    static QString encryptString(QStringView sData);

    // The text that `sHexText` enciphers, or nothing when it is not an even number of hexadecimal
    // digits (either case), not whole blocks, or not validly padded. The empty text gives the empty
    // text. Throws std::runtime_error like encryptString on a misconfigured key or vector.
    static std::optional<QString> decryptString(QStringView sHexText);

    // The raw cipher, for any key and vector. Nothing when the key is not 24 bytes, the vector not
    // 16, or (without padding) the data not whole blocks; decryption also fails on bad padding.
    // Throws std::runtime_error when libcrypto cannot be loaded.
    static std::optional<QByteArray> encryptBytes(QByteArrayView data, QByteArrayView key, QByteArrayView iv,
                                                  Padding padding = Padding::Pkcs7);
    static std::optional<QByteArray> decryptBytes(QByteArrayView data, QByteArrayView key, QByteArrayView iv,
                                                  Padding padding = Padding::Pkcs7);

    // The key and vector in force: the configured ones, or the built-in defaults.
    static QByteArray key();
    static QByteArray initialisationVector();
};
