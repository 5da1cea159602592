#include "common/PriceConversions.h"

#include <charconv>
#include <cmath>
#include <limits>

#include "common/DecimalConstants.h"
#include "common/InstrumentKinds.h"
#include "common/MarketSegments.h"
#include "common/MissingText.h"
#include "common/NumberText.h"

namespace {

using Segments = MarketSegments;

// Whole part of log10 for a positive whole number, computed exactly.
int decimalLogarithm(qint64 value)
{
    int digits = 0;
    while (value >= 10) {
        value /= 10;
        ++digits;
    }
    return digits;
}

DecimalDetails sameScale(int digits, int locator)
{
    return {digits, digits, locator, locator};
}

DecimalDetails currencyScale()
{
    return {DecimalConstants::C_V_ALLOWED_DECIMALS_NSX, DecimalConstants::C_V_ALLOWED_DECIMALS_NSX_UI,
            DecimalConstants::C_V_NSE_CURRENCY_DECIMALLOCATOR, DecimalConstants::C_V_NSE_CURRENCY_DECIMALLOCATOR_UI};
}

DecimalDetails normalScale()
{
    return sameScale(DecimalConstants::C_V_ALLOWED_DECIMALS, DecimalConstants::C_V_NORMAL_DECIMALlOCATOR);
}

// The instrument's own locator; anything that is not a positive whole number (missing, empty,
// zero, negative, not a number) stands for the normal locator, since every reader divides by it.
DecimalDetails scaleOfLocator(QStringView locatorText)
{
    const auto locator = NumberText::leadingWholeNumber(locatorText);
    if (!locator || *locator <= 0 || *locator > std::numeric_limits<std::int32_t>::max())
        return normalScale();
    return sameScale(decimalLogarithm(*locator), int(*locator));
}

// Cuts to at most `keep` characters after the first "."; nothing is padded.
QString cutDecimals(const QString &text, qsizetype keep)
{
    const qsizetype dot = text.indexOf(u'.');
    if (dot < 0 || text.size() - dot - 1 <= keep)
        return text;
    return text.left(dot + 1 + keep);
}

// Exactly `decimals` characters after the ".": padded with zeros or cut, never rounded.
QString padOrCutDecimals(QString text, int decimals)
{
    qsizetype dot = text.indexOf(u'.');
    if (dot < 0) {
        text += u'.';
        dot = text.size() - 1;
    }
    const qsizetype wanted = dot + 1 + qMax(decimals, 0);
    if (text.size() > wanted)
        return text.left(wanted);
    return text + QString(wanted - text.size(), u'0');
}

} // namespace

DecimalDetails PriceConversions::getExchangeDecimalDetails(int iMarketSegmentId, int iInstrumentId,
                                                           QStringView sDecimalLocator)
{
    switch (iMarketSegmentId) {
    case Segments::C_V_MSX_DERIVATIVES:
    case Segments::C_V_MSX_SPOT:
        return sameScale(DecimalConstants::C_V_ALLOWED_DECIMALS_MCXSX, DecimalConstants::C_V_CURRENCY_DECIMALLOCATOR);
    case Segments::C_V_MSX_CASH:
    case Segments::C_V_MSX_FAO:
    case Segments::C_V_ADX_CASH:
    case Segments::C_V_DFM_CASH:
    case Segments::C_V_GBOT_DERIVATIVES:
        return scaleOfLocator(sDecimalLocator);
    case Segments::C_V_NSX_DERIVATIVES:
        return currencyScale();
    case Segments::C_V_NSX_SPOT:
        return iInstrumentId == InstrumentKinds::C_V_INSTRUMENT_INDEX ? normalScale() : currencyScale();
    case Segments::C_V_BFX_DERIVATIVES: {
        const qint64 locator = NumberText::leadingWholeNumber(sDecimalLocator).value_or(0);
        if (locator == DecimalConstants::C_V_1000_DECIMALLOCATOR)
            return sameScale(DecimalConstants::C_V_ALLOWED_3DECIMALS, DecimalConstants::C_V_1000_DECIMALLOCATOR);
        if (locator == DecimalConstants::C_V_CURRENCY_DECIMALLOCATOR)
            return sameScale(DecimalConstants::C_V_ALLOWED_DECIMALS_MCXSX, DecimalConstants::C_V_CURRENCY_DECIMALLOCATOR);
        return normalScale();
    }
    case Segments::C_V_BSECDX_DERIVATIVES:
    case Segments::C_V_BSECDX_SPOT:
        return currencyScale();
    default:
        return normalScale();
    }
}

QString PriceConversions::ConvertToDecimal(QStringView sWireValue, int iDecimals, int iKeepDecimals)
{
    MissingText::require(sWireValue, "ConvertToDecimal");
    QString sign;
    QString text;
    if (sWireValue.startsWith(u'-') || sWireValue.startsWith(u'+')) {
        sign = sWireValue.first(1).toString();
        // Only the magnitude is shaped; the sign goes back in front at the end.
        const double magnitude = std::abs(NumberText::leadingNumber(sWireValue).value_or(0));
        text = NumberText::shortest(magnitude);
    } else {
        text = sWireValue.toString();
    }

    if (!text.contains(u'.')) {
        const qsizetype decimals = qMax(iDecimals, 0);
        if (text.size() <= decimals)
            text = QString(decimals + 1 - text.size(), u'0') + text;
        text.insert(text.size() - decimals, u'.');
    } else {
        if (text.startsWith(u'.'))
            text.prepend(u'0');
        const qsizetype fraction = text.size() - text.indexOf(u'.') - 1;
        if (fraction < iDecimals)
            text += QString(iDecimals - fraction, u'0');
    }

    if (iKeepDecimals > 0)
        text = cutDecimals(text, iKeepDecimals);
    return sign + text;
}

QString PriceConversions::ConvertIndexToDecimal(QStringView sIndexValue)
{
    if (sIndexValue.isNull())
        return QStringLiteral("");
    if (sIndexValue.isEmpty() || sIndexValue == u"0")
        return QStringLiteral("0.00");
    if (sIndexValue.size() == 1)
        return QStringLiteral("0.0") + sIndexValue.toString();
    if (sIndexValue.size() == 2)
        return QStringLiteral("0.") + sIndexValue.toString();
    const qsizetype dot = sIndexValue.indexOf(u'.');
    const qsizetype length = sIndexValue.size();
    QString text = sIndexValue.toString();
    if (dot < 0)
        return text.insert(length - 2, u'.');
    if (dot == length - 2)
        return text + u'0';
    if (dot == length - 3)
        return text;
    if (dot == length - 1)
        return text + QStringLiteral("00");
    return sIndexValue.first(dot + 3).toString();
}

QString PriceConversions::RoundOff(QStringView sValue, int iDecimals)
{
    if (iDecimals <= 0)
        return sValue.toString();
    MissingText::require(sValue, "RoundOff");
    return padOrCutDecimals(sValue.toString(), iDecimals);
}

QString PriceConversions::FormatDecimal(double nValue, int iDecimals)
{
    return padOrCutDecimals(NumberText::shortest(nValue), iDecimals);
}

QString PriceConversions::FormatDecimalFromString(QStringView sValue, int iDecimals)
{
    MissingText::require(sValue, "FormatDecimalFromString");
    return padOrCutDecimals(sValue.toString(), iDecimals);
}

QString PriceConversions::FormatDecimalRoundOff(double nValue, int iDecimals)
{
    const double rounded = roundToPrecision(nValue, iDecimals);
    if (!std::isfinite(rounded))
        return NumberText::shortest(rounded);
    char buffer[400];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, rounded == 0 ? 0.0 : rounded, std::chars_format::fixed,
                                      qMax(iDecimals, 0));
    return QString::fromLatin1(buffer, result.ptr - buffer);
}

double PriceConversions::roundToPrecision(double nValue, int iDecimals)
{
    const double scale = std::pow(10.0, iDecimals);
    return NumberText::roundHalfUp(nValue * scale) / scale;
}

double PriceConversions::ConvertPriceToPaise(double nPrice, int iDecimalLocator)
{
    return NumberText::roundHalfUp(nPrice * iDecimalLocator);
}

double PriceConversions::convertToWholeNumber(QStringView sValue, QStringView sMultiplier)
{
    if (sValue.isEmpty())
        return 0;
    const qsizetype dot = sValue.indexOf(u'.');
    if (dot < 0) {
        const auto value = NumberText::leadingWholeNumber(sValue);
        const auto multiplier = NumberText::leadingWholeNumber(sMultiplier);
        return value && multiplier ? double(*value) * double(*multiplier) : 0;
    }
    // Only the multiplier's length counts here: it says how many digits the fraction must have.
    QString digits = sValue.toString().remove(dot, 1);
    const qsizetype fraction = sValue.size() - dot - 1;
    const qsizetype wanted = sMultiplier.size() - 1;
    if (fraction < wanted)
        digits += QString(wanted - fraction, u'0');
    return double(NumberText::leadingWholeNumber(digits).value_or(0));
}

QString PriceConversions::convertToWholeNumberWithoutDecimal(QStringView sValue, int iDecimalLocator)
{
    return NumberText::shortest(convertToWholeNumber(sValue, QString::number(iDecimalLocator)));
}

QString PriceConversions::ConvertToFloat(QStringView sValue, bool bDotted)
{
    if (sValue.isNull())
        return QStringLiteral("0.00");
    const QString separator = bDotted ? QStringLiteral(".") : QString();
    const qsizetype dot = sValue.indexOf(u'.');
    if (dot < 0)
        return sValue.toString() + separator + QStringLiteral("00");
    QString whole = sValue.first(dot).toString();
    const QStringView rest = sValue.mid(dot + 1);
    const qsizetype nextDot = rest.indexOf(u'.');
    QString fraction = (nextDot < 0 ? rest : rest.first(nextDot)).toString();
    if (whole.isEmpty())
        whole = QStringLiteral("0");
    if (fraction.size() < 2)
        fraction += QString(2 - fraction.size(), u'0');
    return whole + separator + fraction.left(2);
}

bool PriceConversions::IsValidDecimalDigit(QStringView sValue, int iDecimals)
{
    const qsizetype dot = sValue.indexOf(u'.');
    return dot < 0 || sValue.size() - dot - 1 <= iDecimals;
}

bool PriceConversions::DecDigitsBFX(QStringView sValue, int iDecimals)
{
    return IsValidDecimalDigit(sValue, iDecimals);
}
