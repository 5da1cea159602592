#pragma once

#include <QString>

#include "common/Constants.h"

// The vocabulary keeps its delimiters in whichever string or character type suits it; the
// message helpers only need them as text.
namespace ProtocolText {

template <typename T>
QString asText(const T &value)
{
    QString text;
    text.append(value);
    return text;
}

inline const QString &fieldDelimiter()
{
    static const QString text = asText(Constants::C_S_FIELD_DELIMITER);
    return text;
}

inline const QString &nameValueDelimiter()
{
    static const QString text = asText(Constants::C_S_NAMEVALUE_DELIMITER);
    return text;
}

} // namespace ProtocolText
