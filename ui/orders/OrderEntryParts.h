#pragma once

#include "ui/orders/OrderEntryFieldRules.h"
#include "ui/orders/OrderEntryGCB.h"
#include "ui/orders/OrderEntryLiveQuote.h"
#include "ui/orders/OrderEntryLoader.h"
#include "ui/orders/OrderEntryOptionLists.h"
#include "ui/orders/OrderEntrySelectors.h"
#include "ui/orders/OrderEntrySubmitter.h"

// The parts of the order entry screen, for the screen and the parts themselves. They are made in
// this order, after the screen's controls, and undone in the reverse one.
struct OrderEntryGCB::Parts
{
    explicit Parts(OrderEntryGCB &screen)
        : selectors(screen), fieldRules(screen), optionLists(screen), liveQuote(screen), submitter(screen), loader(screen)
    {
    }

    // The six selectors with their lists.
    OrderEntrySelectors selectors;
    OrderEntryFieldRules fieldRules;
    // The option lists and the Margin Plus range.
    OrderEntryOptionLists optionLists;
    OrderEntryLiveQuote liveQuote;
    OrderEntrySubmitter submitter;
    OrderEntryLoader loader;
};
