/*
 * Opens the application's symbol lookup for one opener at a time and sends its added instruments
 * to the handler which that opener passed. A new opening closes the earlier lookup first, so two
 * handlers do not listen together. On closing, the listener goes before the popup.
 */
#include "ui/watchlist/MarketWatchScripLookup.h"

#include "app/TavixCB.h"
#include "common/CustomEvent.h"
#include "ui/components/PopupCB.h"
#include "ui/watchlist/MarketWatchCB.h"
#include "ui/watchlist/MarketWatchParts.h"

void MarketWatchScripLookup::open(int iActivity, int iMode, int iSide, int iProfileId, bool bOrderEntryVisible,
                                  void (MarketWatchCB::*handler)(CustomEvent &))
{
    TavixCB *app = MarketWatchParts::application();
    if (!app)
        return;
    close();
    oSymbolLookupPopup = app->displaySymbolLookupPopup(iActivity, iMode, iSide, iProfileId, bOrderEntryVisible);
    if (oSymbolLookupPopup)
        m_lookupListener = EventTarget::addEventListener(oSymbolLookupPopup, CustomEvent::SCRIP_ADD, &m_screen, handler);
}

PopupCB *MarketWatchScripLookup::popup() const
{
    return oSymbolLookupPopup;
}

void MarketWatchScripLookup::stopListening()
{
    if (m_lookupListener.isValid())
        EventTarget::removeEventListener(m_lookupListener);
    // An empty token makes a second call do nothing.
    m_lookupListener = {};
}

void MarketWatchScripLookup::close()
{
    stopListening();
    if (oSymbolLookupPopup && oSymbolLookupPopup->isOpen())
        oSymbolLookupPopup->closePopUp();
    oSymbolLookupPopup.clear();
}
