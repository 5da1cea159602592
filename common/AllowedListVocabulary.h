#pragma once

#include <QString>

// Segment display names of the market-status list and order entry, and the default indices that
// the user's allowed segments switch on.
// Its text and list members are defined in AllowedListVocabulary.cpp (see common/InitFirst.h).
struct AllowedListVocabulary
{
    static const QString C_S_NSE_EQUITY_TEXT;
    static const QString C_S_BSE_EQUITY_TEXT;
    static const QString C_S_MCX_FUTCOM_TEXT;
    static const QString C_S_MCX_COM_TEXT;
    static const QString C_S_NCDEX_FUTCOM_TEXT;
    static const QString C_S_NCDEX_COM_TEXT;
    static const QString C_S_MCXSX_FUTCUR_TEXT;
    static const QString C_S_MCXSX_CUR_TEXT;
    static const QString C_S_MISC_EQUITY_TEXT;

    // Default indices: instrument tokens and names.
    static constexpr int C_V_SP_CNX_NIFTY = 26000;
    static constexpr int C_V_SENSEX = 19000;
    static constexpr int C_V_MCX_COMDEX = 323;
    static constexpr int C_V_MCXSX10 = 1121;
    static constexpr int C_V_NCDEX_AGRI = 5001;
    static constexpr int C_V_FSX40 = 399001;
    static constexpr int C_V_DFM = 26059;
    static constexpr int C_V_ADX = 26047;
    static const QString C_S_SP_CNX_NIFTY;
    static const QString C_S_SENSEX;
    static const QString C_S_MCX_COMDEX;
    static const QString C_S_MCXSX10;
    static const QString C_S_NCDEX_AGRI;
    static const QString C_S_FSX40;
};
