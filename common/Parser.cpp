#include "common/Parser.h"

#include "common/Constants.h"
#include "common/FieldScan.h"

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

} // namespace

QStringView Parser::FindValueView(QStringView message, QAnyStringView tag)
{
    if (message.isNull())
        return QStringView();
    const QStringView value = FieldScan::firstField(
        message, [tag](QStringView name, QStringView) { return QAnyStringView::compare(name, tag) == 0; });
    const qsizetype second = value.indexOf(u'=');
    return second < 0 ? value : value.first(second);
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
