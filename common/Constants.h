#pragma once

#include "common/AllowedListVocabulary.h"
#include "common/ConfigGlobals.h"
#include "common/DecimalConstants.h"
#include "common/EditionTable.h"
#include "common/FixedTexts.h"
#include "common/InstrumentKinds.h"
#include "common/LoginResultCodes.h"
#include "common/MarketSegments.h"
#include "common/OrderValidationMessages.h"
#include "common/OrderVocabulary.h"
#include "common/ProductCaptions.h"
#include "common/ProtocolVocabulary.h"
#include "common/ThemeSlots.h"
#include "common/WireTags.h"

// The one static holder of the vocabulary and the configuration globals. Each base holds one
// table; a name defined twice is a compile error at the point of use, which keeps the tables apart.
struct Constants : ProtocolVocabulary,
                   WireTags,
                   ConfigGlobals,
                   EditionTable,
                   FixedTexts,
                   ThemeSlots,
                   LoginResultCodes,
                   MarketSegments,
                   InstrumentKinds,
                   DecimalConstants,
                   OrderVocabulary,
                   OrderValidationMessages,
                   ProductCaptions,
                   AllowedListVocabulary
{
    Constants() = delete;
};
