#pragma once

#include "ui/orders/OrderEntryContext.h"
#include "ui/orders/OrderEntryFieldRules.h"
#include "ui/orders/OrderEntryLiveQuote.h"
#include "ui/orders/OrderEntryLoader.h"
#include "ui/orders/OrderEntryOptionLists.h"
#include "ui/orders/OrderEntrySelectors.h"
#include "ui/orders/OrderEntrySubmitter.h"

class OrderEntryGCB;

// The parts of the order entry screen and what they share, for the screen and the parts
// themselves: each part is handed this set. They are made in this order, after the screen's
// controls, and undone in the reverse one.
struct OrderEntryParts
{
    explicit OrderEntryParts(OrderEntryGCB &screen)
        : selectors(screen), fieldRules(screen, *this), optionLists(screen, *this), liveQuote(screen, *this),
          submitter(screen, *this), loader(screen, *this)
    {
    }

    // The order, its session, its price scaling and the Margin Plus mode.
    OrderEntryContext context;
    // The six selectors with their lists.
    OrderEntrySelectors selectors;
    OrderEntryFieldRules fieldRules;
    // The option lists and the Margin Plus range.
    OrderEntryOptionLists optionLists;
    OrderEntryLiveQuote liveQuote;
    OrderEntrySubmitter submitter;
    OrderEntryLoader loader;
};
