#include "bl/user/RequestText.h"

#include <limits>
#include <stdexcept>

#include "common/Constants.h"
#include "common/NumberText.h"
#include "common/Utilities.h"

RequestText RequestText::withHeader(const QString &sMessageCode)
{
    return RequestText(Utilities::GetHeader(sMessageCode.toInt()));
}

RequestText RequestText::withCodeField(const QString &sMessageCode)
{
    return RequestText(QString()).field(Constants::C_V_TAG_MSGCODE, sMessageCode);
}

RequestText &RequestText::field(QStringView sName, QStringView sValue)
{
    sText += sName;
    sText += Constants::C_S_NAMEVALUE_DELIMITER;
    sText += sValue;
    sText += Constants::C_S_FIELD_DELIMITER;
    return *this;
}

RequestText &RequestText::field(int iTag, QStringView sValue)
{
    return field(QString::number(iTag), sValue);
}

RequestText &RequestText::field(int iTag, int iValue)
{
    return field(iTag, QString::number(iValue));
}

RequestText &RequestText::typedField(int iTag, QStringView sValue)
{
    if (sValue.contains(Constants::C_S_FIELD_DELIMITER) || sValue.contains(Constants::C_S_NAMEVALUE_DELIMITER))
        throw std::invalid_argument("the value of tag " + std::to_string(iTag) + " holds a field delimiter");
    return field(iTag, sValue);
}

QString RequestText::withoutLastDelimiter() const
{
    QString finished = sText;
    if (finished.endsWith(Constants::C_S_FIELD_DELIMITER))
        finished.chop(Constants::C_S_FIELD_DELIMITER.size());
    return finished;
}

namespace {

QStringView skipBlanks(QStringView text)
{
    while (!text.isEmpty() && text.front().isSpace())
        text = text.sliced(1);
    return text;
}

// An optional sign, decimal digits and an optional fraction; 0 when no digit is there.
qsizetype numberPrefixLength(QStringView text)
{
    qsizetype at = 0;
    if (at < text.size() && (text[at] == u'-' || text[at] == u'+'))
        ++at;
    const qsizetype digitsFrom = at;
    while (at < text.size() && text[at].isDigit() && text[at].unicode() < 128)
        ++at;
    qsizetype digits = at - digitsFrom;
    if (at < text.size() && text[at] == u'.') {
        qsizetype after = at + 1;
        while (after < text.size() && text[after].isDigit() && text[after].unicode() < 128)
            ++after;
        digits += after - at - 1;
        if (after > at + 1 || digits > 0)
            at = after;
    }
    return digits > 0 ? at : 0;
}

} // namespace

int leadingInteger(QStringView sText)
{
    const std::optional<qint64> value = NumberText::leadingWholeNumber(sText);
    if (!value || *value < std::numeric_limits<int>::min() || *value > std::numeric_limits<int>::max())
        return 0;
    return static_cast<int>(*value);
}

double leadingReal(QStringView sText)
{
    const QStringView text = skipBlanks(sText);
    const qsizetype length = numberPrefixLength(text);
    if (length == 0)
        return 0.0;
    bool ok = false;
    const double value = text.first(length).toDouble(&ok);
    return ok ? value : 0.0;
}
