#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QStringView>

class QLoggingCategory;

// Writing and reading the tagged message text of the broker protocol: the request header with
// its length field, the date and time texts, the tag readers that every reply parser uses and
// the protection of the two syntax characters inside passwords. Stateless; a base of Utilities.
// Its text and list members are defined in MessageText.cpp (see common/InitFirst.h).
struct MessageText
{
    MessageText() = delete;

    // Format ids of getDateTime.
    static constexpr int DATETIME_ddMMMyyyy = 1;
    static constexpr int DATETIME_ddMMyyhhmmss = 2;
    static constexpr int DATETIME_hhCmmCss = 3;
    static constexpr int DATETIME_ddMMyyyy = 4;
    static constexpr int DATETIME_yyyyMMddhhmmss = 5;

    // Upper-case English month names, January first.
    static const QStringList sMonths;

    // The four header fields (63 protocol version, 64 code, 65 "#", 66 local time), each closed
    // by "|". The time comes from Clock, so tests can fix it.
    static QString GetHeader(int iMessageCode);
    // The finished request with its first "#" replaced by the total length, its own digits
    // counted. A text without "#" has no length field to fill and comes back unchanged.
    static QString setMessageLength(const QString &strData);

    // The date in the given format; "" for an unknown format id or an invalid date.
    static QString getDateTime(const QDateTime &aDate, int aDateFormat);

    // The value of the first field whose text before its first "=" is the tag in decimal.
    // A field with one "=" gives its value trimmed of space, tab, CR, LF and FF; a field with
    // more gives everything after the first "=" untrimmed; "" when no field matches.
    static QString FindValue(const QStringList &fields, int tag);
    static QString FindValue(const QList<QStringView> &fields, int tag);
    // FindValue over the message cut at "|"; "" for an empty message.
    static QString FindValueInString(QStringView message, int tag);
    // FindValueInString as a view into the message, read without building a list or a copy: a
    // null view when no field matches (or the message is empty), else the value by the same rules.
    static QStringView FindValueView(QStringView message, int tag);

    // Every "|" becomes character 17 and every "=" character 18, for passwords in fields.
    static QString replaceWithAlphaBetaChar(const QString &text);
    // Every "|" becomes "/@^" and every "=" "/~^".
    static QString replaceNamevalueDelimiter(const QString &text);

    // The part before the first "HTTP/1.1" unless that occurrence opens the text; otherwise
    // the whole text.
    static QString removeHTTPHeader(const QString &text);
    // The same for a text that is not needed any more: kept without a copy when nothing is cut.
    static QString removeHTTPHeader(QString &&text);
    // The letter that every header removeHTTPHeader cuts begins with: a text without it has
    // nothing to cut, which lets a reader that passes over a text anyway say so.
    static constexpr char16_t HttpHeaderLead = u'H';

    // The trace hook of every exception handler: a caught failure, written as a warning of the
    // folder's category (common/TraceCategories.h) as "class.method: message".
    static void writeTrace(const QLoggingCategory &category, const QString &className, const QString &methodName,
                           const QString &message);
    // A trace of what happened, not a failure: written as a debug message of the category.
    static void writeDebugTrace(const QLoggingCategory &category, const QString &className, const QString &methodName,
                                const QString &message);
};
