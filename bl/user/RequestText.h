#pragma once

#include <QString>
#include <QStringView>

#include <utility>

// A request being written: fields of a tag, "=" and a value, each closed by "|".
class RequestText
{
public:
    // Starts after the request header of the code (which carries the "#" length placeholder).
    static RequestText withHeader(const QString &sMessageCode);
    // Starts with the message-code field alone, as the web-server requests without a header do.
    static RequestText withCodeField(const QString &sMessageCode);

    RequestText &field(int iTag, QStringView sValue);
    RequestText &field(QStringView sName, QStringView sValue);
    RequestText &field(int iTag, int iValue);
    // A field whose value the user typed: one holding "|" or "=" would add fields of its own, so
    // it is refused with std::invalid_argument naming only the tag.
    RequestText &typedField(int iTag, QStringView sValue);

    // The text with its last "|" dropped, as most requests end.
    QString withoutLastDelimiter() const;
    // The text as written, its last field still closed by "|".
    const QString &withLastDelimiter() const { return sText; }

private:
    explicit RequestText(QString sStart) : sText(std::move(sStart)) {}
    QString sText;
};

// The integer at the front of a text: optional blanks, an optional sign and decimal digits; 0
// when no digit follows or the number does not fit.
int leadingInteger(QStringView sText);
// The same with an optional fraction; 0 when the text does not begin with a number.
double leadingReal(QStringView sText);
