#pragma once

#include <QString>

// Segment display names of the market-status list and order entry, and the default indices that
// the user's allowed segments switch on.
struct AllowedListVocabulary
{
    static inline const QString C_S_NSE_EQUITY_TEXT = QStringLiteral("NSE EQUITY");
    static inline const QString C_S_BSE_EQUITY_TEXT = QStringLiteral("BSE EQUITY");
    static inline const QString C_S_MCX_FUTCOM_TEXT = QStringLiteral("MCX FUTCOM");
    static inline const QString C_S_MCX_COM_TEXT = QStringLiteral("MCX COM");
    static inline const QString C_S_NCDEX_FUTCOM_TEXT = QStringLiteral("NCDEX FUTCOM");
    static inline const QString C_S_NCDEX_COM_TEXT = QStringLiteral("NCDEX COM");
    static inline const QString C_S_MCXSX_FUTCUR_TEXT = QStringLiteral("MCXSX FUTCUR");
    static inline const QString C_S_MCXSX_CUR_TEXT = QStringLiteral("MCXSX CUR");
    static inline const QString C_S_MISC_EQUITY_TEXT = QStringLiteral("NSE-OTS EQUITY");

    // Default indices: instrument tokens and names.
    static constexpr int C_V_SP_CNX_NIFTY = 26000;
    static constexpr int C_V_SENSEX = 19000;
    static constexpr int C_V_MCX_COMDEX = 323;
    static constexpr int C_V_MCXSX10 = 1121;
    static constexpr int C_V_NCDEX_AGRI = 5001;
    static constexpr int C_V_FSX40 = 399001;
    static constexpr int C_V_DFM = 26059;
    static constexpr int C_V_ADX = 26047;
    static inline const QString C_S_SP_CNX_NIFTY = QStringLiteral("NIFTY");
    static inline const QString C_S_SENSEX = QStringLiteral("SENSEX");
    static inline const QString C_S_MCX_COMDEX = QStringLiteral("MCX");
    static inline const QString C_S_MCXSX10 = QStringLiteral("SX40");
    static inline const QString C_S_NCDEX_AGRI = QStringLiteral("DHAANYA");
    static inline const QString C_S_FSX40 = QStringLiteral("FSX40");
};
