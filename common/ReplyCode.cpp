/*
 * Cuts out the text before the first bar and parses it by hand, character by character: "12|OK"
 * gives 12, while "-100.25" fails at the point.
 */
#include "common/ReplyCode.h"

#include <limits>

std::optional<int> ReplyCode::of(QStringView sReply)
{
    const qsizetype iEnd = sReply.indexOf(u'|');
    const QStringView field = iEnd < 0 ? sReply : sReply.first(iEnd);
    qsizetype i = 0;
    const bool bNegative = !field.isEmpty() && field.front() == u'-';
    if (!field.isEmpty() && (field.front() == u'-' || field.front() == u'+'))
        ++i;
    // An empty field or a lone sign has no digits.
    if (i == field.size())
        return std::nullopt;
    qint64 iValue = 0;
    for (; i < field.size(); ++i) {
        const char16_t c = field[i].unicode();
        if (c < u'0' || c > u'9')
            return std::nullopt;
        iValue = iValue * 10 + (c - u'0');
        // 2147483648 may pass here because with a minus it is the smallest int; the positive case
        // is refused below.
        if (iValue > qint64(std::numeric_limits<int>::max()) + 1)
            return std::nullopt;
    }
    iValue = bNegative ? -iValue : iValue;
    if (iValue > std::numeric_limits<int>::max())
        return std::nullopt;
    return int(iValue);
}
