#pragma once

#include <QString>

// The product texts that the screens show for the product codes. The login reply may give any of
// them its own caption (under the key in the comment); every conversion reads the current value.
// They keep the last login's captions until a later login reply replaces them.
// Its text and list members are defined in ProductCaptions.cpp (see common/InitFirst.h).
struct ProductCaptions
{
    static QString C_S_PRODUCTTYPE_MARGIN_TEXT;           // "MARGIN"
    static QString C_S_PRODUCTTYPE_INTRADAY_TEXT;         // "INTRADAY"
    static QString C_S_PRODUCTTYPE_OFS_TEXT;              // "OFS"
    static QString C_S_PRODUCTTYPE_DELIVERY_TEXT;         // "DELIVERY"
    static QString C_S_PRODUCTTYPE_CARRYFORWARD_TEXT;     // "CARRYFORWARD"
    static QString C_S_PRODUCTTYPE_MTF_TEXT;              // "MTF"
    static QString C_S_PRODUCTTYPE_MP_TEXT;               // "MARGINPLUS"
    static QString C_S_PRODUCTTYPE_PTST_TEXT;             // "PTST"
    static QString C_S_PRODUCTTYPE_AMO_MARGIN_TEXT;       // "AMO_MARGIN"
    static QString C_S_PRODUCTTYPE_AMO_INTRADAY_TEXT;     // "AMO_INTRADAY"
    static QString C_S_PRODUCTTYPE_AMO_DELIVERY_TEXT;     // "AMO_DELIVERY"
    static QString C_S_PRODUCTTYPE_AMO_CARRYFORWARD_TEXT; // "AMO_CARRYFORWARD"

private:
    // Joins the GlobalRegistry with every caption above.
    static bool joinGlobalRegistry();
    static const bool bJoinedGlobalRegistry;
};
