/*
 * As the popup closes, has each lookup form found below it drop its listeners, then calls back the
 * application if there is one.
 */
#include "ui/instruments/SymbolLookupPopupCB.h"

#include "app/TavixCB.h"
#include "ui/components/PopupCB.h"
#include "ui/instruments/SymbolLookupGCB.h"

SymbolLookupPopupCB::SymbolLookupPopupCB(QQuickItem *parent) : PopupCB(parent)
{
    connect(this, &PopupCB::closed, this, [this]() {
        for (SymbolLookupGCB *form : findChildren<SymbolLookupGCB *>())
            form->removeEventListners();
        if (TavixCB *app = TavixCB::getInstance())
            app->popUpCallBack();
    });
}
