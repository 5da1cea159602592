#pragma once

#include <QString>
#include <QStringView>
#include <QVarLengthArray>

// The fields of one message or record, cut once: the tag and the value of each field, in the
// order they came. A read by tag answers what MessageText::FindValue answers over the same
// fields (the first field of the tag; a value that holds "=" as it is, any other trimmed of
// protocol space), without cutting the text again or writing the tag as text for each read.
// The values are views into the text, which must outlive this.
class TaggedFields
{
public:
    explicit TaggedFields(QStringView text, QChar delimiter = u'|');

    // The value of the tag's first field; a null view when no field has the tag.
    QStringView view(int tag) const;
    // As view, as text: the null text when no field has the tag.
    QString text(int tag) const { return view(tag).toString(); }
    bool has(int tag) const { return find(tag) != nullptr; }

private:
    struct Field
    {
        int tag;
        QStringView value;
    };
    const Field *find(int tag) const;

    // Most messages and records hold fewer fields than this; more go to the heap.
    QVarLengthArray<Field, 48> fields;
};
