/*
 * Walks the text once, keeps a view of each field whose name is a plain decimal tag, and answers
 * reads by searching those in order. In "35=A|x=1|7= b |" the fields 35 and 7 are kept, x is
 * dropped, and view(7) gives "b".
 */
#include "common/TaggedFields.h"

#include <limits>
#include <optional>

namespace {

bool isProtocolSpace(QChar c)
{
    return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n' || c == u'\f';
}

// The tag a field name stands for when it is a tag written as decimal text ("-" and digits,
// no leading zero, within int), the only names a read by an int tag can match.
std::optional<int> tagOf(QStringView name)
{
    const bool negative = name.startsWith(u'-');
    const QStringView digits = negative ? name.sliced(1) : name;
    // Refuses "", "-", "007" and "-0", spellings that writing an int never yields. The cap of 10
    // digits keeps the magnitude far inside qint64, so the int range can be tested afterwards.
    if (digits.isEmpty() || (digits.size() > 1 && digits.front() == u'0') || (negative && digits == u"0") ||
        digits.size() > 10)
        return std::nullopt;
    qint64 magnitude = 0;
    for (QChar c : digits) {
        if (c < u'0' || c > u'9')
            return std::nullopt;
        magnitude = magnitude * 10 + (c.unicode() - u'0');
    }
    const qint64 value = negative ? -magnitude : magnitude;
    if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max())
        return std::nullopt;
    return int(value);
}

} // namespace

TaggedFields::TaggedFields(QStringView text, QChar delimiter)
{
    const QChar *at = text.data();
    const QChar *const end = at + text.size();
    while (at < end) {
        const QChar *const start = at;
        const QChar *equals = nullptr;
        while (at < end && *at != delimiter) {
            // Only the first "=" cuts: "5=a=b" is tag 5 with the value "a=b".
            if (!equals && *at == u'=')
                equals = at;
            ++at;
        }
        if (equals) {
            if (const std::optional<int> tag = tagOf(QStringView(start, equals)))
                fields.append({*tag, QStringView(equals + 1, at)});
        }
        ++at;
    }
}

const TaggedFields::Field *TaggedFields::find(int tag) const
{
    for (const Field &field : fields) {
        if (field.tag == tag)
            return &field;
    }
    return nullptr;
}

QStringView TaggedFields::view(int tag) const
{
    const Field *field = find(tag);
    if (!field)
        return QStringView();
    QStringView value = field->value;
    if (value.contains(u'='))
        return value;
    while (!value.isEmpty() && isProtocolSpace(value.front()))
        value = value.sliced(1);
    while (!value.isEmpty() && isProtocolSpace(value.back()))
        value.chop(1);
    // For "5=" this is empty but not null, which keeps a present tag apart from a missing one.
    return value;
}
