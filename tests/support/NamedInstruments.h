/*
 * Defines the instruments as shared constants, each an aggregate filled in member order. Sizes
 * left out of an initializer fall back to a lot of 1 and a tick of 5 over a locator of 100.
 * Variants come from withLot and withTick, which return changed copies, so a test can adapt an
 * instrument without disturbing the others that use it. The thousandths variants are built from
 * constants defined above them, so that order has to stay.
 */
#pragma once

#include <QString>

#include "common/Constants.h"

// The instruments the tests trade, one definition each: a segment, its exchange and instrument
// type, with the sizes of an ordinary contract (a lot of 1 on ticks of 0.05). A test that needs
// other sizes says so with withLot/withTick, beside its cases.
namespace orderfixture {

// The constants below initialize this by position, so moving a member, or putting a new one before
// the sizes, would shift their values or break the build. Lot, tick and locator are text; the real
// tick is sTick divided by sLocator, by default 5 / 100 = 0.05.
struct Instrument
{
    int iSegment;
    QString sExchange;
    QString sInstrument;
    int iInstrumentId;
    QString sLot = QStringLiteral("1");
    QString sTick = QStringLiteral("5");
    QString sLocator = QStringLiteral("100");

    // Works on a copy: nseIndexFuture.withLot("25") has a lot of 25 while nseIndexFuture keeps its
    // 50. Tick and locator carry over, so calls can be chained with withTick.
    Instrument withLot(const QString &sOtherLot) const
    {
        Instrument other = *this;
        other.sLot = sOtherLot;
        return other;
    }
    // The tick in units of 1/locator of the price: a tick of 1 at 1000 is 0.001.
    Instrument withTick(const QString &sOtherTick, const QString &sOtherLocator) const
    {
        // Tick and locator are replaced together because neither gives a price step alone:
        // changing only the locator from 100 to 1000 would turn 0.05 into 0.005.
        Instrument other = *this;
        other.sTick = sOtherTick;
        other.sLocator = sOtherLocator;
        return other;
    }
};

// Cash.
inline const Instrument nseEquity{Constants::C_V_NSE_CASH, Constants::C_S_NSE_EXCHANGE_TEXT,
                                  Constants::C_S_INSTRUMENT_EQUITIES_TEXT, Constants::C_V_INSTRUMENT_EQUITIES};
// Shares the instrument text and id with nseEquity, so only segment and exchange tell the two
// apart.
inline const Instrument bseEquity{Constants::C_V_BSE_CASH, Constants::C_S_BSE_EXCHANGE_TEXT,
                                  Constants::C_S_INSTRUMENT_EQUITIES_TEXT, Constants::C_V_INSTRUMENT_EQUITIES};
// The one cash instrument here with a lot of 50, so a quantity valid for the other equities, such
// as 10, is not a whole lot of this one.
inline const Instrument mcxsxEquity{Constants::C_V_MSX_CASH, Constants::C_S_MSX_EXCHANGE_TEXT,
                                    Constants::C_S_INSTRUMENT_EQUITIES_TEXT, Constants::C_V_INSTRUMENT_EQUITIES,
                                    QStringLiteral("50")};
inline const Instrument adxEquity{Constants::C_V_ADX_CASH, Constants::C_S_ADX_EXCHANGE_TEXT,
                                  Constants::C_S_INSTRUMENT_EQUITIES_TEXT, Constants::C_V_INSTRUMENT_EQUITIES};
inline const Instrument dfmEquity{Constants::C_V_DFM_CASH, Constants::C_S_DFM_EXCHANGE_TEXT,
                                  Constants::C_S_INSTRUMENT_EQUITIES_TEXT, Constants::C_V_INSTRUMENT_EQUITIES};
// The same two priced in thousandths.
inline const Instrument adxEquityInThousandths = adxEquity.withTick(QStringLiteral("1"), QStringLiteral("1000"));
// Only the tick and locator differ from dfmEquity: the step becomes 1 / 1000 = 0.001 and the lot
// stays 1.
inline const Instrument dfmEquityInThousandths = dfmEquity.withTick(QStringLiteral("1"), QStringLiteral("1000"));

// Index derivatives, in lots of 50.
inline const Instrument nseIndexFuture{Constants::C_V_NSE_DERIVATIVES, Constants::C_S_NSE_EXCHANGE_TEXT,
                                       Constants::C_S_INSTRUMENT_FUTIDX_TEXT, Constants::C_V_INSTRUMENT_FUTIDX,
                                       QStringLiteral("50")};
// Same segment, exchange and lot as the future above; only the instrument text and id differ.
inline const Instrument nseIndexOption{Constants::C_V_NSE_DERIVATIVES, Constants::C_S_NSE_EXCHANGE_TEXT,
                                       Constants::C_S_INSTRUMENT_OPTIDX_TEXT, Constants::C_V_INSTRUMENT_OPTIDX,
                                       QStringLiteral("50")};
inline const Instrument bseIndexFuture{Constants::C_V_BSE_DERIVATIVES, Constants::C_S_BSE_EXCHANGE_TEXT,
                                       Constants::C_S_INSTRUMENT_FUTIDX_TEXT, Constants::C_V_INSTRUMENT_FUTIDX,
                                       QStringLiteral("50")};
// Three segments share this exchange text: cash, this one and the currency one further down. The
// segment is therefore needed to tell them apart.
inline const Instrument mcxsxIndexFuture{Constants::C_V_MSX_FAO, Constants::C_S_MSX_EXCHANGE_TEXT,
                                         Constants::C_S_INSTRUMENT_FUTIDX_TEXT, Constants::C_V_INSTRUMENT_FUTIDX,
                                         QStringLiteral("50")};

// Currency futures.
inline const Instrument nseCurrencyFuture{Constants::C_V_NSX_DERIVATIVES,
                                          Constants::C_S_NSX_EXCHANGE_TEXT,
                                          Constants::C_S_INSTRUMENT_FUTCUR_TEXT,
                                          Constants::C_V_INSTRUMENT_FUTCUR,
                                          QStringLiteral("1"),
                                          QStringLiteral("25000"),
                                          QStringLiteral("10000000")};
// The step equals that of nseCurrencyFuture, 25 / 10000 = 25000 / 10000000 = 0.0025, but the scale
// does not: a price of 62.5 is 625000 here and 625000000 there.
inline const Instrument mcxsxCurrencyFuture{Constants::C_V_MSX_DERIVATIVES,
                                            Constants::C_S_MSX_EXCHANGE_TEXT,
                                            Constants::C_S_INSTRUMENT_FUTCUR_TEXT,
                                            Constants::C_V_INSTRUMENT_FUTCUR,
                                            QStringLiteral("1"),
                                            QStringLiteral("25"),
                                            QStringLiteral("10000")};
// Unlike the two currency futures above, it keeps the default sizes, a step of 0.05.
inline const Instrument dgcxCurrencyFuture{Constants::C_V_DGCX_DERIVATIVES, Constants::C_S_DGCX_EXCHANGE_TEXT,
                                           Constants::C_S_INSTRUMENT_FUTCUR_TEXT, Constants::C_V_INSTRUMENT_FUTCUR};

// Commodities.
inline const Instrument mcxFuture{Constants::C_V_MCX_DERIVATIVES, Constants::C_S_MCX_EXCHANGE_TEXT,
                                  Constants::C_S_INSTRUMENT_FUTCOM_TEXT, Constants::C_V_INSTRUMENT_FUTCOM};
inline const Instrument bfxFuture{Constants::C_V_BFX_DERIVATIVES, Constants::C_S_BFX_EXCHANGE_TEXT,
                                  Constants::C_S_INSTRUMENT_FUTCOM_TEXT, Constants::C_V_INSTRUMENT_FUTCOM};
inline const Instrument gbotFuture{Constants::C_V_GBOT_DERIVATIVES, Constants::C_S_GBOT_EXCHANGE_TEXT,
                                   Constants::C_S_INSTRUMENT_FUTCOM_TEXT, Constants::C_V_INSTRUMENT_FUTCOM};
// The text and the id come from differently named constants, unlike the other instruments, so
// neither can be derived from the other.
inline const Instrument nselContract{Constants::C_V_NSEL_DERIVATIVES, Constants::C_S_NSEL_EXCHANGE_TEXT,
                                     Constants::C_S_INSTRUMENT_NSELSPTCOM_TEXT, Constants::C_V_INSTRUMENT_SPTCOM};

} // namespace orderfixture
