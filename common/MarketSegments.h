#pragma once

#include <QString>

// Market segments: the segment id of each exchange segment, its mapped id (the form in which the
// server sends the allowed lists), the exchange and segment-picker texts, market-session names,
// market-status words, the two switch words and the login connection type.
// Its text and list members are defined in MarketSegments.cpp (see common/InitFirst.h).
struct MarketSegments
{
    // Segment ids. The gaps (17, 19, 20, 23, 24, 29, 30, 34 to 37) are no segments.
    static constexpr int C_V_NSE_CASH = 1;
    static constexpr int C_V_NSE_DERIVATIVES = 2;
    static constexpr int C_V_BSE_CASH = 3;
    static constexpr int C_V_BSE_DERIVATIVES = 4;
    static constexpr int C_V_MCX_DERIVATIVES = 5;
    static constexpr int C_V_MCX_SPOT = 6;
    static constexpr int C_V_NCDEX_DERIVATIVES = 7;
    static constexpr int C_V_NCDEX_SPOT = 8;
    static constexpr int C_V_NSEL_DERIVATIVES = 9;
    static constexpr int C_V_NSEL_SPOT = 10;
    static constexpr int C_V_MSX_DERIVATIVES = 11;
    static constexpr int C_V_MSX_SPOT = 12;
    static constexpr int C_V_NSX_DERIVATIVES = 13;
    static constexpr int C_V_NSX_SPOT = 14;
    static constexpr int C_V_MSX_CASH = 15;
    static constexpr int C_V_MSX_FAO = 16;
    static constexpr int C_V_NMCE_DERIVATIVES = 18;
    static constexpr int C_V_DGCX_DERIVATIVES = 21;
    static constexpr int C_V_DGCX_SPOT = 22;
    static constexpr int C_V_BFX_DERIVATIVES = 25;
    static constexpr int C_V_BFX_SPOT = 26;
    static constexpr int C_V_GBOT_DERIVATIVES = 27;
    static constexpr int C_V_GBOT_SPOT = 28;
    static constexpr int C_V_DFM_CASH = 31;
    static constexpr int C_V_ADX_CASH = 32;
    static constexpr int C_V_OFS_IPO_BONDS = 33;
    static constexpr int C_V_BSECDX_DERIVATIVES = 38;
    static constexpr int C_V_BSECDX_SPOT = 39;

    // Mapped ids: identifiers compared for equality only, never bit by bit. The spot segments
    // of several exchanges carry their derivatives segment's value plus one.
    static constexpr int C_V_MAPPED_NSE_CASH = 1;
    static constexpr int C_V_MAPPED_NSE_DERIVATIVES = 2;
    static constexpr int C_V_MAPPED_BSE_CASH = 8;
    static constexpr int C_V_MAPPED_BSE_DERIVATIVES = 4;
    static constexpr int C_V_MAPPED_MCX_DERIVATIVES = 16;
    static constexpr int C_V_MAPPED_MCX_SPOT = 32;
    static constexpr int C_V_MAPPED_NCDEX_DERIVATIVES = 64;
    static constexpr int C_V_MAPPED_NCDEX_SPOT = 128;
    static constexpr int C_V_MAPPED_NSEL_DERIVATIVES = 256;
    static constexpr int C_V_MAPPED_NSEL_SPOT = 257;
    static constexpr int C_V_MAPPED_MSX_DERIVATIVES = 1024;
    static constexpr int C_V_MAPPED_MSX_SPOT = 1025;
    static constexpr int C_V_MAPPED_NSX_DERIVATIVES = 2048;
    static constexpr int C_V_MAPPED_NSX_SPOT = 2049;
    static constexpr int C_V_MAPPED_MSX_CASH = 512;
    static constexpr int C_V_MAPPED_MSX_FAO = 4096;
    static constexpr int C_V_MAPPED_NMCE_DERIVATIVES = 16384;
    static constexpr int C_V_MAPPED_DGCX_DERIVATIVES = 65536;
    static constexpr int C_V_MAPPED_DGCX_SPOT = 65537;
    static constexpr int C_V_MAPPED_BFX_DERIVATIVES = 262144;
    static constexpr int C_V_MAPPED_BFX_SPOT = 262145;
    static constexpr int C_V_MAPPED_GBOT_DERIVATIVES = 2097152;
    static constexpr int C_V_MAPPED_GBOT_SPOT = 2097153;
    static constexpr int C_V_MAPPED_DFM_CASH = 524288;
    static constexpr int C_V_MAPPED_ADX_CASH = 1048576;
    static constexpr int C_V_MAPPED_OFS_IPO_BONDS = 536870912;
    static constexpr int C_V_MAPPED_BSECDX_DERIVATIVES = 268435456;
    static constexpr int C_V_MAPPED_BSECDX_SPOT = 268435457;

    // Exchange texts.
    static const QString C_S_NSE_EXCHANGE_TEXT;
    static const QString C_S_BSE_EXCHANGE_TEXT;
    static const QString C_S_MCX_EXCHANGE_TEXT;
    static const QString C_S_NCDEX_EXCHANGE_TEXT;
    static const QString C_S_NSEL_EXCHANGE_TEXT;
    static const QString C_S_MSX_EXCHANGE_TEXT;
    static const QString C_S_NSX_EXCHANGE_TEXT;
    static const QString C_S_BSECDX_EXCHANGE_TEXT;
    static const QString C_S_NMCE_EXCHANGE_TEXT;
    static const QString C_S_DGCX_EXCHANGE_TEXT;
    static const QString C_S_BFX_EXCHANGE_TEXT;
    // GBOT's exchange text under its two interchangeable names.
    static const QString C_S_GBOT_FUTURES_DESC;
    static const QString C_S_GBOT_EXCHANGE_TEXT;
    static const QString C_S_DFM_EXCHANGE_TEXT;
    static const QString C_S_ADX_EXCHANGE_TEXT;
    static const QString C_S_MISC_EXCHANGE_TEXT;

    // Segment-picker texts of the trade-history and exchange-messages screens.
    static const QString C_S_NSECASH_EXCHANGE_TEXT;
    static const QString C_S_NSEDER_EXCHANGE_TEXT;
    static const QString C_S_BSECASH_EXCHANGE_TEXT;
    static const QString C_S_BSEDER_EXCHANGE_TEXT;
    static const QString C_S_MCXFUT_EXCHANGE_TEXT;
    static const QString C_S_NCDEXFUT_EXCHANGE_TEXT;
    static const QString C_S_NSELFUT_EXCHANGE_TEXT;
    static const QString C_S_MCXSXFUT_EXCHANGE_TEXT;
    static const QString C_S_NSXFUT_EXCHANGE_TEXT;
    static const QString C_S_MSX_CASH_EXCHANGE_TEXT;
    static const QString C_S_MSX_FAO_EXCHANGE_TEXT;
    static const QString C_S_NMCEFUT_EXCHANGE_TEXT;
    static const QString C_S_BSXFUT_EXCHANGE_TEXT;

    // Market-session names.
    static const QString C_S_NORMAL_MARKET;
    static const QString C_S_EXTENDEDMARKET_TEXT;
    static const QString C_S_AMO_TEXT;
    static const QString C_S_SPOS_PREOPEN_MARKET;
    static const QString C_S_PCA_TEXT;
    static const QString C_S_SPOS_MATCHING_TEXT;
    static const QString C_S_PCA_MATCHING_TEXT;
    static const QString C_S_SPOS_CONTINUOS_TEXT;

    // Market-status words.
    static const QString C_S_OPEN_TEXT;
    static const QString C_S_CLOSE_TEXT;
    static const QString C_S_PRE_OPEN_TEXT;

    // The two values of every on/off setting.
    static const QString C_S_ON;
    static const QString C_S_OFF;

    // Connection type of the login, socket-login and change-password requests.
    static const QString C_S_CONNECTIONTYPE;
};
