#pragma once

#include <QStringView>

// One pass over the "|"-separated fields of a message, for the tag readers that every received
// message goes through: a plain loop over the characters, since fields are a few characters
// long and a library search per field costs more to start than to run.
namespace FieldScan {

// Calls onField(name, value) for each field that holds a "=": the text before its first "=" and
// the text after it, up to the next "|". Stops at the first field for which it returns true and
// gives that field's value; a null view when there is none.
template <typename OnField>
QStringView firstField(QStringView message, OnField onField)
{
    const QChar *at = message.data();
    const QChar *const end = at + message.size();
    while (at < end) {
        const QChar *const start = at;
        const QChar *equals = nullptr;
        while (at < end && *at != u'|') {
            if (!equals && *at == u'=')
                equals = at;
            ++at;
        }
        if (equals) {
            const QStringView value(equals + 1, at);
            if (onField(QStringView(start, equals), value))
                return value;
        }
        ++at;
    }
    return QStringView();
}

} // namespace FieldScan
