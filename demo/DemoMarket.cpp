/*
 * Prices move here as random walks in whole paise, and the results are written out as tagged wire
 * texts. A walk starts from a catalog entry, which fixes its base price and band; stepping it
 * changes the last price, the day figures and the depth quantities together. The message methods
 * only read that state, so messages built between two steps agree with each other. Randomness
 * comes from a generator the caller passes in and shares between walks, so the order in which
 * walks are stepped affects the prices each one gets.
 */
#include "DemoMarket.h"

#include <algorithm>

namespace demo {

namespace {

constexpr int kLevels = 5;
constexpr int kMaxTicksPerStep = 4;

int between(std::mt19937 &random, int iLowest, int iHighest)
{
    // Both ends are included, and iLowest must not be above iHighest. The distribution is made
    // anew for each call, so the generator holds the only random state.
    return std::uniform_int_distribution<int>(iLowest, iHighest)(random);
}

// A change in rupees with its sign, or a percentage: two decimals.
QString signedDecimal(double nValue)
{
    // No plus sign is written: 12.5 becomes "12.50" and -12.5 becomes "-12.50".
    return QString::number(nValue, 'f', 2);
}

} // namespace

QString DemoInstrument::entry() const
{
    return QStringLiteral("1=%1$7=%2").arg(iSegment).arg(iToken);
}

QString DemoInstrument::record() const
{
    // Each arg() call fills the lowest-numbered placeholder left, so the calls must keep the order
    // of the tags. INFY gives "1=1$7=1594$31=INFY$32=EQ$47=1$48=5$96=INFOSYS
    // LIMITED$426=INE009A01021".
    return QStringLiteral("1=%1$7=%2$31=%3$32=%4$47=%5$48=%6$96=%7$426=%8")
        .arg(iSegment)
        .arg(iToken)
        .arg(sSymbol, sSeries)
        .arg(iLot)
        .arg(iTick)
        .arg(sName, sIsin);
}

const QList<DemoInstrument> &DemoInstrument::catalog()
{
    // Made-up prices near where such shares trade; the names are for show only.
    static const QList<DemoInstrument> instruments = {
        {1, 2885, QStringLiteral("RELIANCE"), QStringLiteral("EQ"), QStringLiteral("RELIANCE INDUSTRIES LTD"),
         QStringLiteral("INE002A01018"), 1, 5, 291180},
        {1, 1594, QStringLiteral("INFY"), QStringLiteral("EQ"), QStringLiteral("INFOSYS LIMITED"),
         QStringLiteral("INE009A01021"), 1, 5, 150200},
        {1, 11536, QStringLiteral("TCS"), QStringLiteral("EQ"), QStringLiteral("TATA CONSULTANCY SERV LT"),
         QStringLiteral("INE467B01029"), 1, 5, 398710},
        {1, 3045, QStringLiteral("SBIN"), QStringLiteral("EQ"), QStringLiteral("STATE BANK OF INDIA"),
         QStringLiteral("INE062A01020"), 1, 5, 81235},
        {1, 1333, QStringLiteral("HDFCBANK"), QStringLiteral("EQ"), QStringLiteral("HDFC BANK LTD"),
         QStringLiteral("INE040A01034"), 1, 5, 164850},
        {1, 1660, QStringLiteral("ITC"), QStringLiteral("EQ"), QStringLiteral("ITC LTD"), QStringLiteral("INE154A01025"), 1,
         5, 43720},
    };
    return instruments;
}

std::optional<QList<DemoInstrument>> DemoInstrument::pick(const QString &sSymbols, QString *sUnknown)
{
    QList<DemoInstrument> chosen;
    for (const QString &sName : sSymbols.split(u',', Qt::SkipEmptyParts)) {
        const QString sSymbol = sName.trimmed().toUpper();
        // The two catalog() calls return the same static list, so the iterators belong together
        // and `found` stays valid.
        const auto found = std::find_if(catalog().cbegin(), catalog().cend(),
                                        [&](const DemoInstrument &instrument) { return instrument.sSymbol == sSymbol; });
        if (found == catalog().cend()) {
            if (sUnknown)
                *sUnknown = sName.trimmed();
            return std::nullopt;
        }
        // A symbol named twice is kept once, at its first place: "infy,TCS,INFY" gives INFY, TCS.
        if (std::none_of(chosen.cbegin(), chosen.cend(),
                         [&](const DemoInstrument &instrument) { return instrument.iToken == found->iToken; }))
            chosen.append(*found);
    }
    // May be empty, as for a list of commas alone; that is a different result from the nullopt of
    // an unknown name.
    return chosen;
}

QString priceText(qint64 iPaise)
{
    // The sign is taken off first because -5 / 100 is 0 and would lose it: -5 paise becomes
    // "-0.05".
    const QString sSign = iPaise < 0 ? QStringLiteral("-") : QString();
    const qint64 iAbsolute = iPaise < 0 ? -iPaise : iPaise;
    return sSign + QStringLiteral("%1.%2").arg(iAbsolute / 100).arg(iAbsolute % 100, 2, 10, QLatin1Char('0'));
}

QuoteWalk::QuoteWalk(const DemoInstrument &instrument)
    : oInstrument(instrument), aBidQty(kLevels, 100), aAskQty(kLevels, 100)
{
    // At least 1, because the band is divided by the tick below.
    const qint64 iTick = std::max(1, instrument.iTick);
    // The band is rounded down to whole ticks but is never less than one tick. For a base of
    // 291180 and a tick of 5, 3 percent is 8735, so the price stays within 282445 and 299915. With
    // a base on the tick grid, both edges lie on it too.
    const qint64 iBand = std::max<qint64>(iTick, instrument.iBasePrice * BandPercent / 100 / iTick * iTick);
    iLow = std::max(iTick, instrument.iBasePrice - iBand);
    iHigh = instrument.iBasePrice + iBand;
    iOpen = iLast = iDayHigh = iDayLow = instrument.iBasePrice;
}

void QuoteWalk::step(std::mt19937 &random, const QString &sTime)
{
    sLastTradeTime = sTime;
    const qint64 iTick = std::max(1, oInstrument.iTick);
    // Mostly on in the same direction, sometimes turning: the price drifts rather than jitters.
    if (between(random, 0, 9) < 3)
        iDirection = -iDirection;
    // A move is 0 to 4 ticks, so the price may also stand still; with a tick of 5 it changes by at
    // most 20 paise.
    qint64 iNext = iLast + iDirection * between(random, 0, kMaxTicksPerStep) * iTick;
    // At an edge the price stops on the edge and the next move starts out inwards. From 299910
    // going up 3 ticks, 299925 is cut to 299915 and the direction becomes -1.
    if (iNext > iHigh || iNext < iLow) {
        iDirection = -iDirection;
        iNext = std::clamp(iNext, iLow, iHigh);
    }
    // The new price must be stored before the day's high, low and turnover are updated, since all
    // three are taken from iLast.
    iLast = iNext;
    iDayHigh = std::max(iDayHigh, iLast);
    iDayLow = std::min(iDayLow, iLast);
    iLastQuantity = between(random, 1, 50) * 10;
    iVolume += iLastQuantity;
    nTurnover += double(iLast) * iLastQuantity;
    for (int i = 0; i < kLevels; ++i) {
        aBidQty[i] = between(random, 1, 60) * 25;
        aAskQty[i] = between(random, 1, 60) * 25;
    }
}

qint64 QuoteWalk::level(int iSide, int iLevel) const
{
    const qint64 iTick = std::max(1, oInstrument.iTick);
    // Side 1 is the bids, any other value the asks. The best bid equals the last price and the
    // best ask is one tick above it, so the two never cross: at 291180 with a tick of 5, bids run
    // 291180, 291175 and on down, asks 291185, 291190 and on up.
    return iSide == 1 ? iLast - iLevel * iTick : iLast + (iLevel + 1) * iTick;
}

QString QuoteWalk::touchlineRecord() const
{
    const qint64 iClose = oInstrument.iBasePrice;
    // Turnover over volume, cut to whole paise. Before the first step there is no volume, so the
    // last price stands in and nothing is divided by zero.
    const qint64 iAverage = iVolume > 0 ? qint64(nTurnover / double(iVolume)) : iLast;
    // The change is in rupees while the prices in the record stay in paise. The base price doubles
    // as the previous close.
    const double nChange = double(iLast - iClose) / 100.0;
    const double nPercent = iClose > 0 ? 100.0 * double(iLast - iClose) / double(iClose) : 0.0;
    qint64 iBuyTotal = 0;
    qint64 iSellTotal = 0;
    for (int i = 0; i < kLevels; ++i) {
        iBuyTotal += aBidQty[i];
        iSellTotal += aAskQty[i];
    }
    return QStringLiteral("1=%1|7=%2|8=%3|9=%4|79=%5|2=%6|3=%7|5=%8|6=%9")
               .arg(oInstrument.iSegment)
               .arg(oInstrument.iToken)
               .arg(iLast)
               .arg(iLastQuantity)
               .arg(iVolume)
               .arg(aBidQty[0])
               .arg(level(1, 0))
               .arg(aAskQty[0])
               .arg(level(2, 0)) +
           QStringLiteral("|75=%1|76=%2|77=%3|78=%4|80=%5|81=%6|82=%7|393=%8|54=%9")
               .arg(iOpen)
               .arg(iClose)
               .arg(iDayHigh)
               .arg(iDayLow)
               .arg(iAverage)
               .arg(iBuyTotal)
               .arg(iSellTotal)
               .arg(signedDecimal(nChange), signedDecimal(nPercent)) +
           QStringLiteral("|11=1|12=%1$14=%2|11=2|12=%3$14=%4")
               .arg(aBidQty[0])
               .arg(level(1, 0))
               .arg(aAskQty[0])
               .arg(level(2, 0));
}

QString QuoteWalk::depthMessage() const
{
    qint64 iBuyTotal = 0;
    qint64 iSellTotal = 0;
    for (int i = 0; i < kLevels; ++i) {
        iBuyTotal += aBidQty[i];
        iSellTotal += aAskQty[i];
    }
    const qint64 iClose = oInstrument.iBasePrice;
    const double nPercent = iClose > 0 ? 100.0 * double(iLast - iClose) / double(iClose) : 0.0;
    QString sText = QStringLiteral("64=128|1=%1|7=%2|8=%3|9=%4|81=%5|82=%6|54=%7")
                        .arg(oInstrument.iSegment)
                        .arg(oInstrument.iToken)
                        .arg(iLast)
                        .arg(iLastQuantity)
                        .arg(iBuyTotal)
                        .arg(iSellTotal)
                        .arg(signedDecimal(nPercent));
    // The day's price band, the times of the last trade and update, and made-up lifetime extremes.
    sText += QStringLiteral("|380=%1-%2|93=%3|94=%4")
                 .arg(priceText(iLow), priceText(iHigh))
                 .arg(iClose * 8 / 5)
                 .arg(iClose * 3 / 5);
    // Empty until the first step, and then both time tags are left out. One arg() call fills both
    // %1 places.
    if (!sLastTradeTime.isEmpty())
        sText += QStringLiteral("|73=%1|74=%1").arg(sLastTradeTime);
    for (int iSide : {1, 2}) {
        sText += QStringLiteral("|11=%1").arg(iSide);
        for (int i = 0; i < kLevels; ++i)
            sText += QStringLiteral("|12=%1$14=%2").arg(iSide == 1 ? aBidQty[i] : aAskQty[i]).arg(level(iSide, i));
    }
    return sText;
}

QString QuoteWalk::rangeMessage() const
{
    // The band is set in the constructor and does not move, so this text is the same for the whole
    // life of the walk.
    return QStringLiteral("64=155|1=%1|7=%2|499=%3-%4")
        .arg(oInstrument.iSegment)
        .arg(oInstrument.iToken)
        .arg(priceText(iLow), priceText(iHigh));
}

// Inside the initializers the names mean the parameters, not the members they shadow. iBase keeps
// the starting value as the centre of the band, while iValue moves.
IndexWalk::IndexWalk(QString sToken, qint64 iValue, qint64 iClose)
    : sToken(std::move(sToken)), iBase(iValue), iValue(iValue), iClose(iClose)
{
}

void IndexWalk::step(std::mt19937 &random)
{
    // Unlike a quote, an index has no direction or tick: each step adds -600 to 600 and is cut at
    // the band. A start of 2212345 gives a band of 66370, so the value stays within 2145975 and
    // 2278715.
    const qint64 iBand = iBase * QuoteWalk::BandPercent / 100;
    iValue = std::clamp(iValue + between(random, -600, 600), iBase - iBand, iBase + iBand);
}

QString IndexWalk::message() const
{
    return QStringLiteral("64=222|1=-1|7=%1|27=%2|41=%3").arg(sToken).arg(iValue).arg(iClose);
}

} // namespace demo
