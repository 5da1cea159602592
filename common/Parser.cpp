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
// The tag as UTF-16 when the plain search can read it: a UTF-16 tag as it is, a Latin-1 or ASCII
// UTF-8 one of at most 16 characters copied into `units`; none when it holds "=" or "|" (a name
// never holds "=", so such a tag matches no field; the general search says so).
std::optional<QStringView> plainTag(QAnyStringView tag, char16_t (&units)[16])
{
    return tag.visit([&units](auto text) -> std::optional<QStringView> {
        if constexpr (std::is_same_v<decltype(text), QStringView>) {
            if (text.contains(u'=') || text.contains(u'|'))
                return std::nullopt;
            return text;
        } else {
            constexpr bool bUtf8 = std::is_same_v<decltype(text), QUtf8StringView>;
            if (text.size() > qsizetype(std::size(units)))
                return std::nullopt;
            qsizetype size = 0;
            for (const auto character : text) {
                const auto unit = static_cast<char16_t>(static_cast<unsigned char>(character));
                if (unit == u'=' || unit == u'|' || (bUtf8 && unit >= 0x80))
                    return std::nullopt;
                units[size++] = unit;
            }
            return QStringView(units, size);
        }
    });
}

} // namespace

QStringView Parser::FindValueView(QStringView message, QAnyStringView tag)
{
    if (message.isNull())
        return QStringView();
    char16_t units[16];
    const std::optional<QStringView> plain = plainTag(tag, units);
    const QStringView value =
        plain ? FieldScan::valueOf(message, *plain) : FieldScan::firstField(message, [tag](QStringView name, QStringView) {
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
