/*
 * Tests text against ASCII character classes. The class checks share allOf, which stops at the
 * first character outside the class and leaves the answer for empty text to its caller. IsFloat
 * instead asks the number reader.
 */
#include "common/InputChecks.h"

#include "common/MissingText.h"
#include "common/NumberText.h"

namespace {

bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

bool isLetter(QChar c)
{
    return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z');
}

bool isSpecial(QChar c)
{
    // Starting at 33 leaves out the space, 32; "&", 38, counts as special.
    return c.unicode() >= 33 && c.unicode() <= 126 && !isDigit(c) && !isLetter(c);
}

template <typename Predicate>
bool allOf(QStringView text, bool emptyAnswer, Predicate inClass)
{
    if (text.isEmpty())
        return emptyAnswer;
    for (QChar c : text) {
        if (!inClass(c))
            return false;
    }
    return true;
}

} // namespace

bool InputChecks::IsInteger(QStringView text)
{
    // Must come first, since allOf sees a missing text as merely empty and would pass it.
    MissingText::require(text, "IsInteger");
    return allOf(text, true, isDigit);
}

bool InputChecks::IsNumeric(QStringView text)
{
    return allOf(text, false, isDigit);
}

bool InputChecks::IsAlpha(QStringView text)
{
    return allOf(text, false, isLetter);
}

bool InputChecks::IsAlphaNumeric(QStringView text, bool bPassword)
{
    return allOf(text, false, [bPassword](QChar c) { return isLetter(c) || isDigit(c) || (bPassword && isSpecial(c)); });
}

bool InputChecks::IsAlphaNumericForProfile(QStringView text)
{
    return allOf(text, false, [](QChar c) { return isLetter(c) || isDigit(c) || c == u'&' || c == u'-'; });
}

bool InputChecks::IsSpecialChars(QStringView text)
{
    return allOf(text, false, isSpecial);
}

bool InputChecks::IsFloat(QStringView text)
{
    // "12abc" passes here but fails IsNumeric.
    return NumberText::leadingNumber(text).has_value();
}
