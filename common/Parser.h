#pragma once

#include <QString>
#include <QStringList>
#include <QAnyStringView>
#include <QStringView>

// The plain tag reader of the message bus and the socket reader. Unlike Utilities::FindValue it
// compares a tag text, never trims, and gives only the text up to a second "=".
struct Parser
{
    Parser() = delete;

    // FindArrayValue over the message cut at "|".
    static QString FindValue(QStringView message, QAnyStringView tag);
    // FindValue as a view into the message, without a copy: null when no field matches.
    static QStringView FindValueView(QStringView message, QAnyStringView tag);
    // The text between the first and second "=" (or the end) of the first field whose text
    // before its first "=" is the tag; "" when none matches.
    static QString FindArrayValue(const QStringList &fields, QAnyStringView tag);
    // The text cut at every delimiter; an empty text gives one empty piece, a null text no
    // pieces at all.
    static QStringList Split(const QString &text, QAnyStringView delimiter);
};
