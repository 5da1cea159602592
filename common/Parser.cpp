#include "common/Parser.h"

#include <QStringTokenizer>

#include "common/Constants.h"

namespace {

template <typename Fields>
QString findIn(const Fields &fields, QAnyStringView tag)
{
    const QString &equals = Constants::C_S_NAMEVALUE_DELIMITER;
    for (const auto &entry : fields) {
        const QStringView field(entry);
        const qsizetype first = field.indexOf(equals);
        if (first < 0 || QAnyStringView::compare(field.first(first), tag) != 0)
            continue;
        const QStringView rest = field.sliced(first + equals.size());
        const qsizetype second = rest.indexOf(equals);
        return (second < 0 ? rest : rest.first(second)).toString();
    }
    return QString();
}

} // namespace

QString Parser::FindValue(QStringView message, QAnyStringView tag)
{
    if (message.isNull())
        return QString();
    return findIn(QStringTokenizer(message, QStringView(Constants::C_S_FIELD_DELIMITER)), tag);
}

QString Parser::FindArrayValue(const QStringList &fields, QAnyStringView tag)
{
    return findIn(fields, tag);
}

QStringList Parser::Split(const QString &text, QAnyStringView delimiter)
{
    if (text.isNull())
        return QStringList();
    return text.split(delimiter.toString());
}
