#include "common/Parser.h"

#include "common/Constants.h"
#include "common/FieldScan.h"

#include <iterator>
#include <optional>
#include <type_traits>

namespace {

template <typename Fields>
QStringView findViewIn(const Fields &fields, QAnyStringView tag)
{
    const QString &equals = Constants::C_S_NAMEVALUE_DELIMITER;
    for (const auto &entry : fields) {
        const QStringView field(entry);
        const qsizetype first = field.indexOf(equals);
        if (first < 0 || QAnyStringView::compare(field.first(first), tag) != 0)
            continue;
        const QStringView rest = field.sliced(first + equals.size());
        const qsizetype second = rest.indexOf(equals);
        return second < 0 ? rest : rest.first(second);
    }
    return QStringView();
}

// A short tag's characters on the stack, so that every field is compared without converting it.
struct Utf16Tag
{
    char16_t characters[16];
    qsizetype size = 0;
    QStringView view() const { return QStringView(characters, size); }
};

// The tag's characters, when the plain search can read it: at most 16, each taken as it is (a
// UTF-8 tag only when it is ASCII) and none of them "=" or "|" (a name never holds "=", so such
// a tag matches no field; the general search says so).
std::optional<Utf16Tag> plainTag(QAnyStringView tag)
{
    Utf16Tag converted;
    const bool bPlain = tag.visit([&](auto text) {
        constexpr bool bUtf8 = std::is_same_v<decltype(text), QUtf8StringView>;
        if (text.size() > qsizetype(std::size(converted.characters)))
            return false;
        for (const auto character : text) {
            char16_t unit = 0;
            if constexpr (std::is_same_v<decltype(text), QStringView>)
                unit = character.unicode();
            else
                unit = static_cast<unsigned char>(character);
            if (unit == u'=' || unit == u'|' || (bUtf8 && unit >= 0x80))
                return false;
            converted.characters[converted.size++] = unit;
        }
        return true;
    });
    if (!bPlain)
        return std::nullopt;
    return converted;
}

} // namespace

QStringView Parser::FindValueView(QStringView message, QAnyStringView tag)
{
    if (message.isNull())
        return QStringView();
    const std::optional<Utf16Tag> plain = plainTag(tag);
    const QStringView value = plain ? FieldScan::valueOf(message, plain->view())
                                    : FieldScan::firstField(message, [tag](QStringView name, QStringView) {
                                          return QAnyStringView::compare(name, tag) == 0;
                                      });
    return QStringView(value.begin(), FieldScan::findUnit(value.begin(), value.end(), u'='));
}

QString Parser::FindValue(QStringView message, QAnyStringView tag)
{
    return FindValueView(message, tag).toString();
}

QString Parser::FindArrayValue(const QStringList &fields, QAnyStringView tag)
{
    return findViewIn(fields, tag).toString();
}

QStringList Parser::Split(const QString &text, QAnyStringView delimiter)
{
    if (text.isNull())
        return QStringList();
    return text.split(delimiter.toString());
}
