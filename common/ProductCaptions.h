#pragma once

#include <QString>

// The product texts that the screens show for the product codes. The login reply may give any of
// them its own caption (under the key in the comment); every conversion reads the current value.
// They keep the last login's captions until a later login reply replaces them.
struct ProductCaptions
{
    static inline QString C_S_PRODUCTTYPE_MARGIN_TEXT = QStringLiteral("MARGIN");                     // "MARGIN"
    static inline QString C_S_PRODUCTTYPE_INTRADAY_TEXT = QStringLiteral("INTRADAY");                 // "INTRADAY"
    static inline QString C_S_PRODUCTTYPE_OFS_TEXT = QStringLiteral("OFS");                           // "OFS"
    static inline QString C_S_PRODUCTTYPE_DELIVERY_TEXT = QStringLiteral("DELIVERY");                 // "DELIVERY"
    static inline QString C_S_PRODUCTTYPE_CARRYFORWARD_TEXT = QStringLiteral("CARRYFORWARD");         // "CARRYFORWARD"
    static inline QString C_S_PRODUCTTYPE_MTF_TEXT = QStringLiteral("MTF");                           // "MTF"
    static inline QString C_S_PRODUCTTYPE_MP_TEXT = QStringLiteral("MARGINPLUS");                     // "MARGINPLUS"
    static inline QString C_S_PRODUCTTYPE_PTST_TEXT = QStringLiteral("PTST");                         // "PTST"
    static inline QString C_S_PRODUCTTYPE_AMO_MARGIN_TEXT = QStringLiteral("AMO MARGIN");             // "AMO_MARGIN"
    static inline QString C_S_PRODUCTTYPE_AMO_INTRADAY_TEXT = QStringLiteral("AMO INTRADAY");         // "AMO_INTRADAY"
    static inline QString C_S_PRODUCTTYPE_AMO_DELIVERY_TEXT = QStringLiteral("AMO DELIVERY");         // "AMO_DELIVERY"
    static inline QString C_S_PRODUCTTYPE_AMO_CARRYFORWARD_TEXT = QStringLiteral("AMO CARRYFORWARD"); // "AMO_CARRYFORWARD"

private:
    // Joins the GlobalRegistry with every caption above.
    static bool joinGlobalRegistry();
    static inline const bool bJoinedGlobalRegistry = joinGlobalRegistry();
};
