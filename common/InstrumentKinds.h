/*
 * Declares two parallel sets of constants for instrument kinds, integer ids and texts. The ids are
 * compile-time values, so they can serve as switch labels; the texts are objects that exist only
 * at run time and cannot. Nothing in the struct links an id to its text, and the sets do not pair
 * off one to one: there are 30 ids but 38 text names holding 31 different texts. Code that
 * converts between them has to spell out each pair.
 */
#pragma once

#include <QString>

// Instrument kinds: the instrument id that records keep and the instrument text of tag 43.
// Several text constants hold the same text ("SPOT", "COM"); the conversions compare texts, so
// they are interchangeable.
// Its text and list members are defined in InstrumentKinds.cpp (see common/InitFirst.h).
struct InstrumentKinds
{
    // Zero is a real kind here, so an id that was merely zero-initialised reads as equities. Code
    // that needs an "unknown" state must use a value outside this list.
    static constexpr int C_V_INSTRUMENT_EQUITIES = 0;
    static constexpr int C_V_INSTRUMENT_FUTIDX = 1;
    static constexpr int C_V_INSTRUMENT_FUTSTK = 2;
    static constexpr int C_V_INSTRUMENT_OPTIDX = 3;
    static constexpr int C_V_INSTRUMENT_OPTSTK = 4;
    static constexpr int C_V_INSTRUMENT_FUTCOM = 5;
    static constexpr int C_V_INSTRUMENT_FUTSPT = 6;
    static constexpr int C_V_INSTRUMENT_NCDEX_SPOT = 7;
    static constexpr int C_V_INSTRUMENT_SPTCOM = 8;
    static constexpr int C_V_INSTRUMENT_FUTCUR = 9;
    static constexpr int C_V_INSTRUMENT_CUR = 10;
    static constexpr int C_V_INSTRUMENT_FUTINT = 11;
    static constexpr int C_V_INSTRUMENT_OPTCUR = 12;
    static constexpr int C_V_INSTRUMENT_AUCBI = 13;
    static constexpr int C_V_INSTRUMENT_AUCSO = 14;
    static constexpr int C_V_INSTRUMENT_AUCTBI = 15;
    static constexpr int C_V_INSTRUMENT_AUCTSO = 16;
    static constexpr int C_V_INSTRUMENT_FUTIRD = 17;
    static constexpr int C_V_INSTRUMENT_FUTIRT = 18;
    static constexpr int C_V_INSTRUMENT_INDEX = 19;
    static constexpr int C_V_INSTRUMENT_UNDCUR = 20;
    static constexpr int C_V_INSTRUMENT_UNDIRD = 21;
    static constexpr int C_V_INSTRUMENT_UNDIRT = 22;
    static constexpr int C_V_INSTRUMENT_OPTCOM = 23;
    // The ids jump from 23 to 31, so they are not a dense range: a loop or an array index running
    // from 0 to 36 would meet seven values, 24 to 30, that have no constant here. Records keep
    // these numbers, so an existing id must not be renumbered to close the gap.
    static constexpr int C_V_INSTRUMENT_COMCFD = 31;
    static constexpr int C_V_INSTRUMENT_CURCFD = 32;
    static constexpr int C_V_INSTRUMENT_FUTIRC = 33;
    static constexpr int C_V_INSTRUMENT_FUTIRF = 34;
    static constexpr int C_V_INSTRUMENT_FUTIVX = 35;
    static constexpr int C_V_INSTRUMENT_NCDEXCOMDTY = 36;

    // Two equities texts stand against the single equities id above.
    static const QString C_S_INSTRUMENT_EQUITIES_TEXT;
    static const QString C_S_INSTRUMENT_EQUITY_TEXT;
    static const QString C_S_INSTRUMENT_FUTIDX_TEXT;
    static const QString C_S_INSTRUMENT_FUTSTK_TEXT;
    static const QString C_S_INSTRUMENT_OPTIDX_TEXT;
    static const QString C_S_INSTRUMENT_OPTSTK_TEXT;
    static const QString C_S_INSTRUMENT_FUTCOM_TEXT;
    static const QString C_S_INSTRUMENT_FUTSPT_TEXT;
    static const QString C_S_INSTRUMENT_DGCXSPOT_TEXT;
    static const QString C_S_INSTRUMENT_BFXSPOT_TEXT;
    static const QString C_S_INSTRUMENT_GBOTSPT_TEXT;
    static const QString C_S_INSTRUMENT_MCXFUTSPT_TEXT;
    static const QString C_S_INSTRUMENT_NCDEXSPOT_TEXT;
    static const QString C_S_INSTRUMENT_DGCXFUTSPT_TEXT;
    static const QString C_S_INSTRUMENT_BFXFUTSPT_TEXT;
    static const QString C_S_INSTRUMENT_GBOTFUTSPT_TEXT;
    static const QString C_S_INSTRUMENT_NSELSPTCOM_TEXT;
    static const QString C_S_INSTRUMENT_FUTCUR_TEXT;
    static const QString C_S_INSTRUMENT_CUR_TEXT;
    static const QString C_S_INSTRUMENT_FUTINT_TEXT;
    static const QString C_S_INSTRUMENT_OPTCUR_TEXT;
    // The names are spelled out here but shortened in the ids: AUCTIONBUYIN goes with the text
    // "AUCBI", which is also how the id C_V_INSTRUMENT_AUCBI is named.
    static const QString C_S_INSTRUMENT_AUCTIONBUYIN_TEXT;
    static const QString C_S_INSTRUMENT_AUCTIONSELLOUT_TEXT;
    static const QString C_S_INSTRUMENT_AUCTIONTRADINGBUYIN_TEXT;
    static const QString C_S_INSTRUMENT_AUCTIONTRADINGSELLOUT_TEXT;
    static const QString C_S_INSTRUMENT_FUTIRD_TEXT;
    static const QString C_S_INSTRUMENT_FUTIRT_TEXT;
    static const QString C_S_INSTRUMENT_INDEX_TEXT;
    static const QString C_S_INSTRUMENT_UNDCUR_TEXT;
    static const QString C_S_INSTRUMENT_UNDIRD_TEXT;
    static const QString C_S_INSTRUMENT_UNDIRT_TEXT;
    static const QString C_S_INSTRUMENT_OPTCOM_TEXT;
    static const QString C_S_INSTRUMENT_COMCFD_TEXT;
    static const QString C_S_INSTRUMENT_CURCFD_TEXT;
    static const QString C_S_INSTRUMENT_FUTIRC_TEXT;
    static const QString C_S_INSTRUMENT_FUTIRF_TEXT;
    static const QString C_S_INSTRUMENT_FUTIVX_TEXT;
    static const QString C_S_INSTRUMENT_NCDEXCOMDTY_TEXT;
};
