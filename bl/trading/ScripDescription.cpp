// The one-line description of an instrument: symbol, a middle part by segment and instrument
// type, and a short exchange code. Both tables are data, tried from the top.

#include <QStringList>

#include <initializer_list>
#include <vector>

#include "bl/trading/Scrip.h"
#include "common/Constants.h"
#include "common/NumberText.h"
#include "common/TraceCategories.h"
#include "common/Utilities.h"

namespace {

using C = Constants;

// What one entry of a middle part stands for. getScripDesc() turns each kind into text in a switch
// without a default, so a kind added here needs its own case there, or it adds only a space.
enum class Item
{
    Series,
    // The expiry as Utilities::getShortDate() gives it, or no text when the stored expiry is empty
    // or "NA".
    ShortExpiry,
    StoredExpiry,
    Strike,
    OptionType,
    InstrumentType,
    Empty,
    Literal
};

struct MiddleItem
{
    Item kind;
    // Read only for Item::Literal and null for the other kinds. It must point at text that
    // outlives the table, as string literals do, because the item keeps no copy.
    const char16_t *literal = nullptr;
};

// How a row tests the instrument type: the prefix tests compare the upper-cased type, every
// other test the type exactly.
enum class TypeTest
{
    Any,
    Prefix,
    OneOf,
    NoneOf
};

struct MiddleRow
{
    std::vector<int> segments;
    TypeTest test;
    // Ignored by Any. Prefix looks at the first entry alone, so such a row needs at least one.
    std::vector<const char16_t *> types;
    std::vector<MiddleItem> items;
};

const MiddleItem kSeries{Item::Series};
const MiddleItem kE{Item::ShortExpiry};
const MiddleItem kStored{Item::StoredExpiry};
const MiddleItem kS{Item::Strike};
const MiddleItem kO{Item::OptionType};
const MiddleItem kT{Item::InstrumentType};
const MiddleItem kEmpty{Item::Empty};
MiddleItem literal(const char16_t *text)
{
    return MiddleItem{Item::Literal, text};
}

// Mapped ids (1024, 268435456, 2048, 2049) are matched as segment ids, as the server sends them
// in some records.
const std::vector<MiddleRow> &middleRows()
{
    // The first matching row wins, so an Any row has to stand below the narrower rows of its
    // segments. Segment 13 with FUTIRD stops at the IRD row, while FUTCUR passes the four rows
    // above and ends in CUR with the expiry. Placed higher, the Any row would hide them.
    static const std::vector<MiddleRow> rows = {
        {{1, 33}, TypeTest::Any, {}, {kSeries}},
        {{3}, TypeTest::Any, {}, {kSeries}},
        {{2}, TypeTest::Prefix, {u"FUT"}, {kE}},
        {{2}, TypeTest::Prefix, {u"OPT"}, {kE, kS, kO}},
        {{4}, TypeTest::Prefix, {u"FUT"}, {kE}},
        {{4}, TypeTest::Prefix, {u"OPT"}, {kE, kS, kO}},
        {{6, 8}, TypeTest::Any, {}, {literal(u"COM")}},
        {{5, 18, 27}, TypeTest::Any, {}, {kE}},
        {{7}, TypeTest::NoneOf, {u"COMDTY"}, {kE}},
        {{9}, TypeTest::OneOf, {u"AUCBI", u"AUCSO", u"AUCTBI", u"AUCTSO"}, {kT}},
        {{9}, TypeTest::Any, {}, {literal(u"SCOM")}},
        {{10}, TypeTest::Any, {}, {literal(u"COM")}},
        {{11, 38, 1024, 268435456}, TypeTest::OneOf, {u"OPTCUR"}, {kE, kS, kO}},
        {{11, 38, 1024, 268435456}, TypeTest::Any, {}, {kE}},
        {{15}, TypeTest::Any, {}, {kSeries}},
        {{16}, TypeTest::Prefix, {u"FUT"}, {kE}},
        {{16}, TypeTest::Prefix, {u"OPT"}, {kE, kS, kO}},
        {{13, 2048}, TypeTest::OneOf, {u"OPTCUR"}, {literal(u"CUR"), kE, kS, kO}},
        {{13, 2048}, TypeTest::OneOf, {u"FUTIRD"}, {literal(u"IRD"), kE}},
        {{13, 2048}, TypeTest::OneOf, {u"FUTIRT"}, {literal(u"IRT"), kE}},
        {{13, 2048}, TypeTest::OneOf, {u"FUTIRC"}, {literal(u"IRC"), kE}},
        {{13, 2048}, TypeTest::Any, {}, {literal(u"CUR"), kE}},
        {{14, 2049}, TypeTest::OneOf, {u"INDEX"}, {literal(u"IDX")}},
        {{14, 2049}, TypeTest::OneOf, {u"UNDIRD"}, {literal(u"IRD")}},
        {{14, 2049}, TypeTest::OneOf, {u"UNDIRT"}, {literal(u"IRT")}},
        {{14, 2049}, TypeTest::OneOf, {u"UNDCUR"}, {literal(u"CUR")}},
        {{14, 2049}, TypeTest::Any, {}, {}},
        {{21, 25}, TypeTest::OneOf, {u"FUTCOM", u"FUTCUR", u"FUTIDX"}, {kStored}},
        {{21, 25}, TypeTest::Any, {}, {kT, kStored, kS, kO}},
        {{22, 26}, TypeTest::Any, {}, {kT}},
        {{28}, TypeTest::Any, {}, {literal(u"COM")}},
    };
    return rows;
}

// Every segment or type without a row above.
const std::vector<MiddleItem> kOtherItems{kT, kEmpty};

struct ExchangeCode
{
    std::vector<int> segments;
    const char16_t *code;
};

// A segment in no entry has no code. That includes the mapped ids 1024, 2048, 2049 and 268435456,
// which have middle rows only, so their descriptions end in a space.
const std::vector<ExchangeCode> &exchangeCodes()
{
    static const std::vector<ExchangeCode> codes = {
        {{1, 2}, u"NSE"},           {{3, 4}, u"BSE"},      {{5, 6}, u"MCX"}, {{7, 8}, u"NDX"},    {{9, 10}, u"NSEL"},
        {{11, 12, 15, 16}, u"MSX"}, {{13, 14}, u"NSECDS"}, {{18}, u"NMCE"},  {{21, 22}, u"DGCX"}, {{25, 26}, u"BFX"},
        {{27, 28}, u"BA"},          {{31}, u"DFM"},        {{32}, u"ADX"},   {{33}, u"NSE-OTS"},  {{38, 39}, u"BSECDX"},
    };
    return codes;
}

bool contains(const std::vector<int> &segments, int iSegment)
{
    for (int segment : segments) {
        if (segment == iSegment)
            return true;
    }
    return false;
}

bool typeMatches(const MiddleRow &row, const QString &sType)
{
    // Exact and case-sensitive: "optcur" misses an OPTCUR row, whereas "futidx" still passes the
    // FUT prefix test below.
    auto listed = [&row](const QString &text) {
        for (const char16_t *type : row.types) {
            if (text == QStringView(type))
                return true;
        }
        return false;
    };
    switch (row.test) {
    case TypeTest::Any:
        return true;
    case TypeTest::Prefix:
        return sType.toUpper().startsWith(QStringView(row.types.front()));
    case TypeTest::OneOf:
        return listed(sType);
    case TypeTest::NoneOf:
        return !listed(sType);
    }
    return false;
}

// A segment match alone is not enough: segment 2 with a type starting with neither FUT nor OPT
// runs through the table to the fallback, as does segment 7 with COMDTY. The reference points into
// static data and stays valid after the call.
const std::vector<MiddleItem> &middleItems(int iSegment, const QString &sType)
{
    for (const MiddleRow &row : middleRows()) {
        if (contains(row.segments, iSegment) && typeMatches(row, sType))
            return row.items;
    }
    return kOtherItems;
}

QString exchangeCode(int iSegment)
{
    for (const ExchangeCode &entry : exchangeCodes()) {
        if (contains(entry.segments, iSegment))
            return QString::fromUtf16(entry.code);
    }
    return QString();
}

// Decimals of a locator: the whole part of its base-10 logarithm; 0 for 1, empty or not positive.
int locatorDecimals(const QString &sLocator)
{
    qint64 value = NumberText::leadingWholeNumber(sLocator).value_or(0);
    int decimals = 0;
    // Each division by ten counts one decimal: 100 goes to 10 and then 1, which gives 2. The
    // leading digit does not matter, so 250 goes to 25 and then 2 and gives 2 as well.
    while (value >= 10) {
        value /= 10;
        ++decimals;
    }
    return decimals;
}

bool isBlankOrNA(const QString &sText)
{
    return sText.isEmpty() || sText == u"NA";
}

} // namespace

QString Scrip::getScripDesc()
{
    // Declared outside the try block so that the handler can still store whatever was built before
    // the failure.
    QString sBuilt;
    try {
        sBuilt = sSymbol;
        // Expiry and strike are prepared before the loop, even for rows that show neither, so an
        // exception from either conversion leaves just the symbol as the stored description.
        const QString sShortExpiry = isBlankOrNA(sExpiryDate) ? QString() : Utilities::getShortDate(sExpiryDate, true);
        QString sStrike;
        if (!isBlankOrNA(sStrikePrice)) {
            // Currency options on these two segments are converted with the fixed pair 7 and 4;
            // for the rest the number of decimals follows the record's locator, for instance 2 for
            // "100".
            const bool bCurrencyOption =
                (iMarketSegmentId == C::C_V_NSX_DERIVATIVES || iMarketSegmentId == C::C_V_BSECDX_DERIVATIVES) &&
                sInstrumentName == C::C_S_INSTRUMENT_OPTCUR_TEXT;
            sStrike = bCurrencyOption ? Utilities::ConvertToDecimal(sStrikePrice, 7, 4)
                                      : Utilities::ConvertToDecimal(sStrikePrice, locatorDecimals(sDecimalLocator));
        }
        for (const MiddleItem &item : middleItems(iMarketSegmentId, sInstrumentName)) {
            // The space goes in before the item's text, so an empty value still leaves its gap:
            // symbol ABC on segment 2 with type FUTIDX and no expiry gets two spaces between ABC
            // and NSE.
            sBuilt += u' ';
            switch (item.kind) {
            case Item::Series:
                sBuilt += sSeries;
                break;
            case Item::ShortExpiry:
                sBuilt += sShortExpiry;
                break;
            case Item::StoredExpiry:
                sBuilt += sExpiryDate;
                break;
            case Item::Strike:
                sBuilt += sStrike;
                break;
            case Item::OptionType:
                sBuilt += sOptionType;
                break;
            case Item::InstrumentType:
                sBuilt += sInstrumentName;
                break;
            case Item::Empty:
                break;
            case Item::Literal:
                sBuilt += QStringView(item.literal);
                break;
            }
        }
        sBuilt += u' ';
        sBuilt += exchangeCode(iMarketSegmentId);
    } catch (...) {
        Utilities::writeTrace(lcBl(), QStringLiteral("Scrip"), QStringLiteral("getScripDesc"), QString());
        setScripDesc(sBuilt);
        return QString();
    }
    setScripDesc(sBuilt);
    return sBuilt.toUpper();
}
