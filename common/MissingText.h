#pragma once

#include <QStringView>
#include <stdexcept>
#include <string>

// A missing text (a null string: no value at all) is not the empty text. The helpers whose answer
// differs for it tell the two apart; those that have no answer for it raise MissingTextError.
struct MissingTextError : std::invalid_argument
{
    using std::invalid_argument::invalid_argument;
};

namespace MissingText {

inline void require(QStringView text, const char *helper)
{
    if (text.isNull())
        throw MissingTextError(std::string(helper) + " was given no text");
}

// For callers whose absent field means the empty text.
inline QStringView orEmpty(QStringView text)
{
    return text.isNull() ? QStringView(u"") : text;
}

} // namespace MissingText
