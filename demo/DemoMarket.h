#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>
#include <random>

namespace demo {

// One instrument the demo broker trades: NSE cash equities, prices in paise (the wire's unit for
// a locator of 100).
struct DemoInstrument
{
    int iSegment = 1;
    int iToken = 0;
    QString sSymbol;
    QString sSeries;
    QString sName;
    QString sIsin;
    int iLot = 1;
    int iTick = 5;
    qint64 iBasePrice = 0;

    // "1=<segment>$7=<token>", as subscriptions name it.
    QString entry() const;
    // The record form of profiles and lookups.
    QString record() const;

    // The instruments the demo knows, in the order its watch list shows them.
    static const QList<DemoInstrument> &catalog();
    // The catalog's instruments named in a comma-separated list of symbols (any letter case), in
    // the list's order; nothing when a name is unknown, with that name in `sUnknown`.
    static std::optional<QList<DemoInstrument>> pick(const QString &sSymbols, QString *sUnknown = nullptr);
};

// Wire price text of paise with two decimals, e.g. 291180 -> "2911.80".
QString priceText(qint64 iPaise);

// One instrument's simulated market: a random walk of the last price that stays within a band
// around the base price (it turns back at the band's edges), with the day's open, high, low,
// volume, average price and five depth levels that follow from it.
class QuoteWalk
{
public:
    explicit QuoteWalk(const DemoInstrument &instrument);

    const DemoInstrument &instrument() const { return oInstrument; }
    qint64 last() const { return iLast; }
    qint64 lowerBound() const { return iLow; }
    qint64 upperBound() const { return iHigh; }

    // One trade at `sTime` ("dd/MM/yyyy HH:mm:ss"): the price moves by up to a few ticks.
    void step(std::mt19937 &random, const QString &sTime);

    // The touchline record of a 209 (last price, day figures, best levels).
    QString touchlineRecord() const;
    // The depth message 128 (five levels each side) and the trade execution range 155.
    QString depthMessage() const;
    QString rangeMessage() const;

    // How far the price may wander from the base, in hundredths of the base.
    static constexpr int BandPercent = 3;

private:
    qint64 level(int iSide, int iLevel) const;

    DemoInstrument oInstrument;
    qint64 iLow = 0;
    qint64 iHigh = 0;
    qint64 iOpen = 0;
    qint64 iLast = 0;
    qint64 iDayHigh = 0;
    qint64 iDayLow = 0;
    qint64 iVolume = 0;
    double nTurnover = 0;
    int iLastQuantity = 0;
    QString sLastTradeTime;
    int iDirection = 1;
    QList<int> aBidQty;
    QList<int> aAskQty;
};

// An index value that wanders like an instrument's price, in the wire units of index messages.
class IndexWalk
{
public:
    IndexWalk(QString sToken, qint64 iValue, qint64 iClose);

    const QString &token() const { return sToken; }
    void step(std::mt19937 &random);
    // The index message 222.
    QString message() const;
    qint64 value() const { return iValue; }
    qint64 close() const { return iClose; }

private:
    QString sToken;
    qint64 iBase = 0;
    qint64 iValue = 0;
    qint64 iClose = 0;
};

} // namespace demo
