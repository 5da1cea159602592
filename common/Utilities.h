#pragma once

#include "common/AllowedLists.h"
#include "common/DateTexts.h"
#include "common/InputChecks.h"
#include "common/InstrumentConversions.h"
#include "common/MessageText.h"
#include "common/OrderConversions.h"
#include "common/PriceConversions.h"
#include "common/SegmentConversions.h"
#include "communication/SocketFraming.h"

// The static helper library, assembled from one base per group of helpers and reached as
// Utilities::name. A name defined in two bases is a compile error at its point of use.
struct Utilities : MessageText,
                   InputChecks,
                   DateTexts,
                   PriceConversions,
                   SegmentConversions,
                   InstrumentConversions,
                   OrderConversions,
                   AllowedLists,
                   SocketFraming
{
    Utilities() = delete;
};
