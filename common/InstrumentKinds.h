#pragma once

#include <QString>

// Instrument kinds: the instrument id that records keep and the instrument text of tag 43.
// Several text constants hold the same text ("SPOT", "COM"); the conversions compare texts, so
// they are interchangeable.
struct InstrumentKinds
{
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
    static constexpr int C_V_INSTRUMENT_COMCFD = 31;
    static constexpr int C_V_INSTRUMENT_CURCFD = 32;
    static constexpr int C_V_INSTRUMENT_FUTIRC = 33;
    static constexpr int C_V_INSTRUMENT_FUTIRF = 34;
    static constexpr int C_V_INSTRUMENT_FUTIVX = 35;
    static constexpr int C_V_INSTRUMENT_NCDEXCOMDTY = 36;

    static inline const QString C_S_INSTRUMENT_EQUITIES_TEXT = QStringLiteral("EQUITIES");
    static inline const QString C_S_INSTRUMENT_EQUITY_TEXT = QStringLiteral("EQUITY");
    static inline const QString C_S_INSTRUMENT_FUTIDX_TEXT = QStringLiteral("FUTIDX");
    static inline const QString C_S_INSTRUMENT_FUTSTK_TEXT = QStringLiteral("FUTSTK");
    static inline const QString C_S_INSTRUMENT_OPTIDX_TEXT = QStringLiteral("OPTIDX");
    static inline const QString C_S_INSTRUMENT_OPTSTK_TEXT = QStringLiteral("OPTSTK");
    static inline const QString C_S_INSTRUMENT_FUTCOM_TEXT = QStringLiteral("FUTCOM");
    static inline const QString C_S_INSTRUMENT_FUTSPT_TEXT = QStringLiteral("SPOT");
    static inline const QString C_S_INSTRUMENT_DGCXSPOT_TEXT = QStringLiteral("SPOT");
    static inline const QString C_S_INSTRUMENT_BFXSPOT_TEXT = QStringLiteral("SPOT");
    static inline const QString C_S_INSTRUMENT_GBOTSPT_TEXT = QStringLiteral("SPOT");
    static inline const QString C_S_INSTRUMENT_MCXFUTSPT_TEXT = QStringLiteral("COM");
    static inline const QString C_S_INSTRUMENT_NCDEXSPOT_TEXT = QStringLiteral("COM");
    static inline const QString C_S_INSTRUMENT_DGCXFUTSPT_TEXT = QStringLiteral("COM");
    static inline const QString C_S_INSTRUMENT_BFXFUTSPT_TEXT = QStringLiteral("COM");
    static inline const QString C_S_INSTRUMENT_GBOTFUTSPT_TEXT = QStringLiteral("COM");
    static inline const QString C_S_INSTRUMENT_NSELSPTCOM_TEXT = QStringLiteral("SPTCOM");
    static inline const QString C_S_INSTRUMENT_FUTCUR_TEXT = QStringLiteral("FUTCUR");
    static inline const QString C_S_INSTRUMENT_CUR_TEXT = QStringLiteral("CUR");
    static inline const QString C_S_INSTRUMENT_FUTINT_TEXT = QStringLiteral("FUTINT");
    static inline const QString C_S_INSTRUMENT_OPTCUR_TEXT = QStringLiteral("OPTCUR");
    static inline const QString C_S_INSTRUMENT_AUCTIONBUYIN_TEXT = QStringLiteral("AUCBI");
    static inline const QString C_S_INSTRUMENT_AUCTIONSELLOUT_TEXT = QStringLiteral("AUCSO");
    static inline const QString C_S_INSTRUMENT_AUCTIONTRADINGBUYIN_TEXT = QStringLiteral("AUCTBI");
    static inline const QString C_S_INSTRUMENT_AUCTIONTRADINGSELLOUT_TEXT = QStringLiteral("AUCTSO");
    static inline const QString C_S_INSTRUMENT_FUTIRD_TEXT = QStringLiteral("FUTIRD");
    static inline const QString C_S_INSTRUMENT_FUTIRT_TEXT = QStringLiteral("FUTIRT");
    static inline const QString C_S_INSTRUMENT_INDEX_TEXT = QStringLiteral("INDEX");
    static inline const QString C_S_INSTRUMENT_UNDCUR_TEXT = QStringLiteral("UNDCUR");
    static inline const QString C_S_INSTRUMENT_UNDIRD_TEXT = QStringLiteral("UNDIRD");
    static inline const QString C_S_INSTRUMENT_UNDIRT_TEXT = QStringLiteral("UNDIRT");
    static inline const QString C_S_INSTRUMENT_OPTCOM_TEXT = QStringLiteral("OPTCOM");
    static inline const QString C_S_INSTRUMENT_COMCFD_TEXT = QStringLiteral("COMCFD");
    static inline const QString C_S_INSTRUMENT_CURCFD_TEXT = QStringLiteral("CURCFD");
    static inline const QString C_S_INSTRUMENT_FUTIRC_TEXT = QStringLiteral("FUTIRC");
    static inline const QString C_S_INSTRUMENT_FUTIRF_TEXT = QStringLiteral("FUTIRF");
    static inline const QString C_S_INSTRUMENT_FUTIVX_TEXT = QStringLiteral("FUTIVX");
    static inline const QString C_S_INSTRUMENT_NCDEXCOMDTY_TEXT = QStringLiteral("COMDTY");
};
