/*
 * Builds Scrip records, each describing one tradable instrument, and replaces the server's
 * placeholders with empty or default values. Text and tagged records all pass through fromValues,
 * which sees its input only as a function from tag to text; createScripFromDetails does similar
 * work for values that are already separate. Both fill the segment and instrument name before
 * deriveFields, which computes the exchange name, mapped segment and instrument id from them.
 * Segment and token together identify an instrument.
 */
#include "bl/trading/Scrip.h"

#include <QStringList>

#include <limits>

#include "common/Constants.h"
#include "common/NumberText.h"
#include "common/TaggedFields.h"
#include "common/TraceCategories.h"
#include "common/Utilities.h"

namespace {

using C = Constants;

// Placeholders the server writes for a field it has no value for.
const QString kNoValue = QStringLiteral("XX");
const QString kNoExpiryZero = QStringLiteral("0");
// Dates the server uses for "no expiry"; compared exactly, case included.
const QString kNoExpiryDates[] = {QStringLiteral("01Jan1980"), QStringLiteral("01JAN2025")};
// What the report-built record shows for a no-expiry date.
const QString kNotApplicable = QStringLiteral("NA");

bool isNoExpiryDate(const QString &sExpiry)
{
    for (const QString &date : kNoExpiryDates) {
        if (sExpiry == date)
            return true;
    }
    return false;
}

QString cleanSeries(const QString &sSeries)
{
    return sSeries == kNoValue ? QString() : sSeries;
}

// A strike containing a hyphen anywhere counts as absent, so "-1" becomes empty while "1500" is
// kept.
QString cleanStrike(const QString &sStrike)
{
    return sStrike == C::C_S_ZERO || sStrike.contains(u'-') ? QString() : sStrike;
}

QString cleanOptionType(const QString &sOptionType)
{
    return sOptionType == kNoValue ? QString() : sOptionType;
}

// An empty name becomes the equities text. That choice has consequences: deriveFields computes the
// instrument id from it, and createScripFromDetails drops the expiry of anything so named.
QString cleanInstrumentName(const QString &sInstrumentName)
{
    return sInstrumentName.isEmpty() ? C::C_S_INSTRUMENT_EQUITIES_TEXT : sInstrumentName;
}

} // namespace

int Scrip::integerValue(QStringView sText)
{
    // Text without a number gives 0. The value is read as 64 bits and limited to the int range, so
    // "3000000000" becomes 2147483647; a bare cast would yield an unrelated number.
    const qint64 value = NumberText::leadingWholeNumber(sText).value_or(0);
    if (value > std::numeric_limits<int>::max())
        return std::numeric_limits<int>::max();
    if (value < std::numeric_limits<int>::min())
        return std::numeric_limits<int>::min();
    return static_cast<int>(value);
}

std::shared_ptr<Scrip> Scrip::createScrip(const QString &sText, const QString &sDelimiter)
{
    // -1 means that the segment is not known in advance and is to be read from the record.
    return createScripFromString(sText, sDelimiter, -1);
}

std::shared_ptr<Scrip> Scrip::createScrip(const TaggedFields &fields)
{
    return fromValues([&fields](int tag) { return fields.text(tag); }, -1);
}

std::shared_ptr<Scrip> Scrip::createScripFromString(const QString &sText, const QString &sDelimiter, int iSegmentId)
{
    // A delimiter of one character goes through TaggedFields, which the lambda owns. Any other
    // length is split by hand below, where the pieces are views into sText and valid only as long
    // as it is.
    if (sDelimiter.size() == 1)
        return fromValues([fields = TaggedFields(sText, sDelimiter.front())](int tag) { return fields.text(tag); },
                          iSegmentId);
    const QList<QStringView> fields = QStringView(sText).split(sDelimiter);
    return fromValues([&fields](int tag) { return Utilities::FindValue(fields, tag); }, iSegmentId);
}

template <typename Value>
std::shared_ptr<Scrip> Scrip::fromValues(const Value &value, int iSegmentId)
{
    auto scrip = std::make_shared<Scrip>();
    // A segment given by the caller wins over the one in the record. The instrument name is
    // settled further down according to this value, so it has to be set first.
    scrip->iMarketSegmentId = iSegmentId != -1 ? iSegmentId : integerValue(value(C::C_V_TAG_MKTSEGID));
    scrip->iTokenNo = integerValue(value(C::C_V_TAG_SCRIPTOKEN));
    scrip->iAssetTokenNo = integerValue(value(C::C_V_TAG_SCRIP_ASSET_TOKEN));
    scrip->sSymbol = value(C::C_V_TAG_SYMBOL);

    QString sExpiry = value(C::C_V_TAG_EXPIRYDATE);
    if (sExpiry == kNoExpiryZero || isNoExpiryDate(sExpiry))
        sExpiry.clear();
    scrip->sSeries = cleanSeries(value(C::C_V_TAG_SERIES));
    scrip->sStrikePrice = cleanStrike(value(C::C_V_TAG_STRIKEPRICE));
    scrip->sOptionType = cleanOptionType(value(C::C_V_TAG_OPTIONTYPE));
    if (scrip->iMarketSegmentId == C::C_V_MSX_CASH) {
        // MCX-SX cash trades equities only, whatever the record says.
        scrip->sExpiryDate.clear();
        scrip->sInstrumentName = C::C_S_INSTRUMENT_EQUITIES_TEXT;
    } else {
        scrip->sExpiryDate = sExpiry;
        scrip->sInstrumentName = cleanInstrumentName(value(C::C_V_TAG_INSTRUMENT_NAME));
    }
    scrip->sFII = integerValue(value(C::C_V_TAG_FIIFLAG));

    scrip->sMarketLot = value(C::C_V_TAG_MARKETLOT);
    scrip->sPriceTick = value(C::C_V_TAG_PRICETICK);
    scrip->sSecurityDesc = value(C::C_V_TAG_SECURITY_DESC);
    scrip->setDecimalLocator(value(C::C_V_TAG_DECIMALLOCATOR));
    // Has to come after the segment and instrument name are final, including the override for
    // MCX-SX cash, or the derived values would describe another instrument.
    scrip->deriveFields();

    // Pre-open flags: each step only raises a flag, except the pre-open time of 477.
    if (const QString sSpos = value(C::C_V_TAG_SPOS); !sSpos.isEmpty()) {
        // 1 raises iSPOS and 2 raises iPCA; other numbers leave both as they were.
        const int iSpos = integerValue(sSpos);
        if (iSpos == 1)
            scrip->iSPOS = 1;
        else if (iSpos == 2)
            scrip->iPCA = 1;
    }
    if (const QString sPos = value(C::C_V_TAG_POS); !sPos.isEmpty())
        scrip->iPOS = integerValue(sPos);
    if (const QString sKind = value(C::C_V_TAG_PRE_ORDER); !sKind.isEmpty()) {
        // Runs after the two fields above, so a pre-open kind leaves iPOS at 1 whatever number was
        // stored before. Kinds not listed change nothing.
        switch (integerValue(sKind)) {
        case C::C_V_SPOS_PREOPEN_LMT:
        case C::C_V_SPOS_PREOPEN_MKT:
            scrip->iSPOS = 1;
            break;
        case C::C_V_PCA_MKT:
        case C::C_V_PCA_LMT:
            scrip->iPCA = 1;
            break;
        case C::C_V_PREOPEN_LMT:
        case C::C_V_PREOPEN_MKT:
            scrip->iPOS = 1;
            break;
        default:
            break;
        }
    }
    scrip->sISIN = value(C::C_V_TAG_ISIN);
    // Done last, so that getScripDesc works on the completed record.
    scrip->setScripDesc(scrip->getScripDesc());
    return scrip;
}

std::shared_ptr<Scrip> Scrip::createScripFromDetails(int iMarketSegmentId, int iTokenNo, const QString &sSymbol,
                                                     const QString &sSeries, const QString &sExpiryDate,
                                                     const QString &sStrikePrice, const QString &sOptionType,
                                                     const QString &sInstrumentName, const QString &sDecimalLocator,
                                                     const QString &sMarketLot, const QString &sPriceTick)
{
    auto scrip = std::make_shared<Scrip>();
    // The record is created outside the try, so the caller gets a non-null pointer even after an
    // exception, holding the fields assigned up to that point. The description, ISIN, asset token
    // and pre-open flags are not set by this function.
    try {
        scrip->iMarketSegmentId = iMarketSegmentId;
        scrip->iTokenNo = iTokenNo;
        scrip->sSymbol = sSymbol;
        scrip->sSeries = cleanSeries(sSeries);
        scrip->sStrikePrice = cleanStrike(sStrikePrice);
        scrip->sOptionType = cleanOptionType(sOptionType);
        scrip->sInstrumentName = cleanInstrumentName(sInstrumentName);
        // For an instrument that is not an equity, "0" ends up empty and "01Jan1980" becomes "NA".
        // fromValues leaves both empty, so the two kinds of record differ here.
        const QString sExpiry = sExpiryDate == kNoExpiryZero ? QString() : sExpiryDate;
        if (scrip->sInstrumentName == C::C_S_INSTRUMENT_EQUITIES_TEXT ||
            scrip->sInstrumentName == C::C_S_INSTRUMENT_EQUITY_TEXT)
            scrip->sExpiryDate.clear();
        else
            scrip->sExpiryDate = isNoExpiryDate(sExpiry) ? kNotApplicable : sExpiry;
        scrip->deriveFields();
        scrip->setDecimalLocator(sDecimalLocator);
        scrip->sMarketLot = sMarketLot;
        scrip->sPriceTick = sPriceTick;
    } catch (...) {
        Utilities::writeTrace(lcBl(), QStringLiteral("Scrip"), QStringLiteral("createScripFromDetails"), QString());
    }
    return scrip;
}

bool Scrip::isScripExistsInList(const QList<std::shared_ptr<Scrip>> &aList, const Scrip &oScrip)
{
    // Null entries are skipped, and an empty list gives false.
    for (const auto &item : aList) {
        if (item && item->isSameInstrument(oScrip))
            return true;
    }
    return false;
}

bool Scrip::isSameInstrument(const Scrip &other) const
{
    return iMarketSegmentId == other.iMarketSegmentId && iTokenNo == other.iTokenNo;
}

void Scrip::deriveFields()
{
    sExchangeName = Utilities::getExchangeName(iMarketSegmentId);
    iMapMarketSegmentId = Utilities::getMappedMarketSegmentId(iMarketSegmentId);
    iInstrumentId = Utilities::getInstrumentId(sInstrumentName, iMarketSegmentId);
}

void Scrip::setDecimalLocator(const QString &sValue)
{
    // Only a number equal to 0 is replaced by the normal locator. Empty or non-numeric text has no
    // number to compare and is stored as it came.
    const std::optional<qint64> value = NumberText::leadingWholeNumber(sValue);
    sDecimalLocator = value && *value == 0 ? QString::number(C::C_V_NORMAL_DECIMALlOCATOR) : sValue;
}

void Scrip::setSymbol(const QString &sValue)
{
    // An unchanged value emits nothing, which keeps listeners from being notified needlessly. The
    // signal follows the assignment, so a slot reads the new symbol. The create functions assign
    // sSymbol directly and emit no signal for it.
    if (sSymbol == sValue)
        return;
    sSymbol = sValue;
    emit sSymbolChanged();
}

void Scrip::setScripDesc(const QString &sValue)
{
    if (sScripDesc == sValue)
        return;
    sScripDesc = sValue;
    emit sScripDescChanged();
}
