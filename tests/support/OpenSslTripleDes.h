#pragma once

#include <QByteArray>

// Reference two-key triple DES in CBC mode from OpenSSL: zero vector, no padding, standard
// key handling (parity bits ignored). Fails the current test on any OpenSSL error.
QByteArray openSslDesEdeCbc(const QByteArray &key16, const QByteArray &data, bool encrypt);

// The same cipher with K1 == K2, which is single DES; one block, no chaining effect.
QByteArray openSslSingleDes(const QByteArray &key8, const QByteArray &block);
