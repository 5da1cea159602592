/*
 * Builds and reads messages made of tag=value fields. For a request, GetHeader() starts the text
 * with a placeholder for the length, and setMessageLength() fills it in once the text is complete.
 * For received text, removeHTTPHeader() cuts off what follows an HTTP marker, and the FindValue
 * functions fetch one field by its tag under a common trimming rule. No state is kept between
 * calls. Errors thrown while building are traced and passed on to the caller.
 */
#include "common/MessageText.h"

#include "common/InitFirst.h"

#include <QStringTokenizer>
#include <iterator>
#include <exception>

#include "common/Clock.h"
#include "common/Constants.h"
#include "common/FieldScan.h"
#include "common/TraceCategories.h"

// getDateTime() indexes this list with month minus one, so the order and the twelve entries must
// stay.
const QStringList MessageText::sMonths TAVIX_INIT_FIRST{QStringLiteral("JAN"), QStringLiteral("FEB"), QStringLiteral("MAR"),
                                                        QStringLiteral("APR"), QStringLiteral("MAY"), QStringLiteral("JUN"),
                                                        QStringLiteral("JUL"), QStringLiteral("AUG"), QStringLiteral("SEP"),
                                                        QStringLiteral("OCT"), QStringLiteral("NOV"), QStringLiteral("DEC")};

namespace {

// Stands in tag 65 until the builder has finished the request.
constexpr QChar lengthPlaceholder = u'#';

QString twoDigits(int value)
{
    return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0'));
}

int decimalDigits(qsizetype value)
{
    int digits = 1;
    while (value >= 10) {
        value /= 10;
        ++digits;
    }
    return digits;
}

// A fixed set, narrower than QChar::isSpace(): a no-break space, for instance, is kept as part of
// the value.
bool isTrimmedSpace(QChar c)
{
    return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n' || c == u'\f';
}

QStringView trimProtocolSpace(QStringView text)
{
    while (!text.isEmpty() && isTrimmedSpace(text.front()))
        text = text.sliced(1);
    while (!text.isEmpty() && isTrimmedSpace(text.back()))
        text.chop(1);
    return text;
}

// The reading rule shared by both FindValue overloads, for one field.
bool readField(QStringView field, QStringView tag, QString &value)
{
    const QString &equals = Constants::C_S_NAMEVALUE_DELIMITER;
    const qsizetype first = field.indexOf(equals);
    // The whole name before the first equals sign must match, so tag 5 does not find "35=A". A
    // field without an equals sign is skipped.
    if (first < 0 || field.first(first) != tag)
        return false;
    const QStringView rest = field.sliced(first + equals.size());
    // A value that itself contains an equals sign is kept exactly, blanks included; others are
    // trimmed. So "58= a " gives "a", but "58= a=b " gives " a=b ".
    if (rest.contains(equals))
        value = rest.toString();
    else
        value = trimProtocolSpace(rest).toString();
    return true;
}

// The first matching field wins, and later duplicates are never looked at. Fields may be a list or
// a lazy tokenizer, as long as its items convert to QStringView.
template <typename Fields>
QString findValueIn(const Fields &fields, int tag)
{
    const QString tagText = QString::number(tag);
    QString value;
    for (const auto &field : fields) {
        if (readField(QStringView(field), tagText, value))
            return value;
    }
    return QString();
}

} // namespace

QString MessageText::GetHeader(int iMessageCode)
{
    try {
        const QString &bar = Constants::C_S_FIELD_DELIMITER;
        const QString &equals = Constants::C_S_NAMEVALUE_DELIMITER;
        QString header;
        header += QString::number(Constants::C_V_TAG_MSGVERSION) + equals + Constants::C_V_TAG_COMMPROTOCOL + bar;
        header += QString::number(Constants::C_V_TAG_MSGCODE) + equals + QString::number(iMessageCode) + bar;
        // setMessageLength() replaces the first "#" in the text, so the fields before this one
        // must not contain that character. A "#" later in the message is left alone.
        header += QString::number(Constants::C_V_TAG_MSGLENGTH) + equals + QString(lengthPlaceholder) + bar;
        header += QString::number(Constants::C_V_TAG_MSGTIME) + equals + getDateTime(Clock::now(), DATETIME_hhCmmCss) + bar;
        return header;
    } catch (const std::exception &e) {
        writeTrace(lcCommon(), QStringLiteral("Utilities"), QStringLiteral("GetHeader"), QString::fromUtf8(e.what()));
        throw;
    }
}

// Call it last, since anything added afterwards is not counted. The length covers the entire text,
// header included, in UTF-16 units as given by QString::size(), which is not a byte count for
// every encoding.
QString MessageText::setMessageLength(const QString &strData)
{
    try {
        const qsizetype placeholder = strData.indexOf(lengthPlaceholder);
        if (placeholder < 0) {
            writeTrace(lcCommon(), QStringLiteral("Utilities"), QStringLiteral("setMessageLength"),
                       QStringLiteral("no length placeholder"));
            return strData;
        }
        // Replacing the one "#" by the digits of N makes the text N long: N = L - 1 + digits(N).
        const qsizetype length = strData.size();
        const int digits = decimalDigits(length);
        qsizetype total = length - 1 + digits;
        // Adding the digits can push the total into one more digit. With 98 units, 98 - 1 + 2 = 99
        // still has two digits. With 99 the sum is 100, so one more is added and the result is
        // 101: 98 other units plus three digits.
        if (decimalDigits(total) > digits)
            total = length + digits;
        QString finished = strData;
        finished.replace(placeholder, 1, QString::number(total));
        return finished;
    } catch (const std::exception &e) {
        writeTrace(lcCommon(), QStringLiteral("Utilities"), QStringLiteral("setMessageLength"), QString::fromUtf8(e.what()));
        throw;
    }
}

QString MessageText::getDateTime(const QDateTime &aDate, int aDateFormat)
{
    if (!aDate.isValid())
        return QString();
    const QDate date = aDate.date();
    const QTime time = aDate.time();
    const QString day = QString::number(date.day());
    // Months count from zero in the numeric formats, so March gives "02"; the day is not padded
    // there either. Only DATETIME_ddMMMyyyy uses the month name and a two-digit day.
    const QString monthFromZero = twoDigits(date.month() - 1);
    const QString year = QStringLiteral("%1").arg(date.year(), 4, 10, QLatin1Char('0'));
    const QString shortYear = twoDigits(date.year() % 100);
    const QString hhmmss[] = {twoDigits(time.hour()), twoDigits(time.minute()), twoDigits(time.second())};

    // For 5 March 2024, 09:07:03, the cases give in order "05MAR2024", "50224090703", "09:07:03",
    // "5-02-2024" and "24-02-5 090703". An unknown format gives an empty text, as an invalid date
    // does.
    switch (aDateFormat) {
    case DATETIME_ddMMMyyyy:
        return twoDigits(date.day()) + sMonths.at(date.month() - 1) + year;
    case DATETIME_ddMMyyhhmmss:
        return day + monthFromZero + shortYear + hhmmss[0] + hhmmss[1] + hhmmss[2];
    case DATETIME_hhCmmCss:
        return hhmmss[0] + u':' + hhmmss[1] + u':' + hhmmss[2];
    case DATETIME_ddMMyyyy:
        return day + u'-' + monthFromZero + u'-' + year;
    case DATETIME_yyyyMMddhhmmss:
        return shortYear + u'-' + monthFromZero + u'-' + day + u' ' + hhmmss[0] + hhmmss[1] + hhmmss[2];
    default:
        return QString();
    }
}

QString MessageText::FindValue(const QStringList &fields, int tag)
{
    return findValueIn(fields, tag);
}

QString MessageText::FindValue(const QList<QStringView> &fields, int tag)
{
    return findValueIn(fields, tag);
}

QString MessageText::FindValueInString(QStringView message, int tag)
{
    if (message.isEmpty())
        return QString();
    // The tokenizer cuts fields off one at a time, so the search stops at the match without
    // splitting the rest of the message.
    return findValueIn(QStringTokenizer(message, QStringView(Constants::C_S_FIELD_DELIMITER)), tag);
}

// The result points into the caller's message and is valid only while that buffer lives unchanged;
// use FindValueInString() when the value must outlive it.
QStringView MessageText::FindValueView(QStringView message, int tag)
{
    // The tag's digits on the stack: no text is made per call.
    char16_t digits[12];
    qsizetype used = 0;
    // Negating as unsigned keeps the smallest int free of signed overflow. Its ten digits and the
    // sign take 11 of the 12 places.
    unsigned magnitude = tag < 0 ? 0u - unsigned(tag) : unsigned(tag);
    do {
        // Digits are filled in from the back: for 35 the "5" goes to index 11 and the "3" to index
        // 10, and the view then starts at 12 - 2 = 10. The do-while makes tag 0 yield "0".
        digits[std::size(digits) - 1 - used++] = char16_t(u'0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude != 0);
    if (tag < 0)
        digits[std::size(digits) - 1 - used++] = u'-';
    const QStringView tagText(digits + std::size(digits) - used, used);

    const QStringView value = FieldScan::valueOf(message, tagText);
    if (value.isNull())
        return value;
    // Same trimming rule as readField(), but with the equals sign written out instead of taken
    // from Constants; a change to the rule or the delimiter has to be made in both places.
    const bool bSecondEquals = FieldScan::findUnit(value.begin(), value.end(), u'=') != value.end();
    return bSecondEquals ? value : trimProtocolSpace(value);
}

// Works on a copy and leaves the argument unchanged. replaceNamevalueDelimiter() replaces the same
// two characters but takes its own pair of substitutes from Constants.
QString MessageText::replaceWithAlphaBetaChar(const QString &text)
{
    QString result = text;
    result.replace(Constants::C_C_CHAR_PIPE, Constants::C_C_CHAR_ALPHA);
    result.replace(Constants::C_C_CHAR_EQUALS_TO, Constants::C_C_CHAR_BETA);
    return result;
}

QString MessageText::replaceNamevalueDelimiter(const QString &text)
{
    QString result = text;
    result.replace(Constants::C_C_CHAR_PIPE, Constants::C_C_CHAR_CPIPE);
    result.replace(Constants::C_C_CHAR_EQUALS_TO, Constants::C_C_CHAR_CEQUALS);
    return result;
}

namespace {

// Where the text is cut: at its first "HTTP/1.1", or at its end when there is none or the first
// opens the text. Every received message
// passes here: a search for the one letter runs far faster than a search for the whole word, and
// the word is only compared where the letter stands.
qsizetype httpHeaderCut(QStringView text)
{
    static constexpr QStringView header = u"HTTP/1.1";
    static_assert(header.front() == MessageText::HttpHeaderLead);
    const QChar *const begin = text.data();
    const QChar *const end = begin + text.size();
    for (const QChar *at = FieldScan::findRareUnit(begin, end, header.front().unicode()); at != end;
         at = FieldScan::findRareUnit(at + 1, end, header.front().unicode())) {
        // Position 0 does not cut, since that would leave nothing: "HTTP/1.1 200" stays whole,
        // while "35=AHTTP/1.1" is cut at 4. In the first case later markers are not searched for.
        if (QStringView(at, end).startsWith(header))
            return at > begin ? at - begin : text.size();
    }
    return text.size();
}

} // namespace

QString MessageText::removeHTTPHeader(const QString &text)
{
    const qsizetype cut = httpHeaderCut(text);
    return cut < text.size() ? text.first(cut) : text;
}

// Overload for temporaries: it shortens the given string in place and moves it out, where the
// other overload would make a new string for the cut text.
QString MessageText::removeHTTPHeader(QString &&text)
{
    text.truncate(httpHeaderCut(text));
    return std::move(text);
}

void MessageText::writeTrace(const QLoggingCategory &category, const QString &className, const QString &methodName,
                             const QString &message)
{
    // noquote() keeps QDebug from putting the text in quotes and escaping special characters.
    qCWarning(category).noquote() << className + u'.' + methodName + QStringLiteral(": ") + message;
}

void MessageText::writeDebugTrace(const QLoggingCategory &category, const QString &className, const QString &methodName,
                                  const QString &message)
{
    // qCDebug evaluates what is streamed only when the category has debug output enabled, so the
    // joined text costs nothing otherwise; the arguments themselves are still built by the caller.
    qCDebug(category).noquote() << className + u'.' + methodName + QStringLiteral(": ") + message;
}
