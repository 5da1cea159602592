/*
 * Holds compile-time decimal counts and power-of-ten multipliers; a multiplier of 100 turns 12.34
 * into 1234.
 */
#pragma once

// How many decimals prices carry and the multipliers between typed prices and wire integers.
struct DecimalConstants
{
    static constexpr int C_V_ALLOWED_DECIMALS = 2;
    static constexpr int C_V_ALLOWED_3DECIMALS = 3;
    static constexpr int C_V_ALLOWED_DECIMALS_MCXSX = 4;
    static constexpr int C_V_ALLOWED_DECIMALS_NSX = 7;
    static constexpr int C_V_ALLOWED_DECIMALS_NSX_UI = 4;
    static constexpr int C_V_100_DECIMALlOCATOR = 100;
    static constexpr int C_V_1000_DECIMALlOCATOR = 1000;
    static constexpr int C_V_10000_DECIMALlOCATOR = 10000;
    static constexpr int C_V_NORMAL_DECIMALlOCATOR = 100;
    static constexpr int C_V_1000_DECIMALLOCATOR = 1000;
    static constexpr int C_V_CURRENCY_DECIMALLOCATOR = 10000;
    // Ten to the seventh, so products need a type wider than 32 bits: 215 times this already
    // exceeds the largest 32-bit int.
    static constexpr int C_V_NSE_CURRENCY_DECIMALLOCATOR = 10000000;
    static constexpr int C_V_NSE_CURRENCY_DECIMALLOCATOR_UI = 10000;
};
