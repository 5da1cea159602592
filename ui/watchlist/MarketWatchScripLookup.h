#pragma once

#include <QPointer>

#include "common/EventTarget.h"

class CustomEvent;
class MarketWatchCB;
class PopupCB;

// The market-watch screen's one symbol lookup, for watch-list editing and for order entry alike:
// one at a time, for whichever opener asked last; its added instruments go to that opener's
// handler on the screen.
class MarketWatchScripLookup
{
public:
    explicit MarketWatchScripLookup(MarketWatchCB &screen) : m_screen(screen) {}

    void open(int iActivity, int iMode, int iSide, int iProfileId, bool bOrderEntryVisible,
              void (MarketWatchCB::*handler)(CustomEvent &));
    // The last lookup opened.
    PopupCB *popup() const;
    void stopListening();
    void close();

private:
    MarketWatchCB &m_screen;
    QPointer<PopupCB> oSymbolLookupPopup;
    EventListenerToken m_lookupListener;
};
