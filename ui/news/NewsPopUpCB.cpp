/*
 * Opens the news pop-up by its QML name through the application's popup manager and returns the
 * result.
 */
#include "ui/news/NewsPopUpCB.h"

#include "app/TavixCB.h"
#include "ui/components/PopupCB.h"
#include "ui/components/PopupManager.h"

NewsPopUpCB::NewsPopUpCB(QQuickItem *parent) : PopupCB(parent) {}

PopupCB *NewsPopUpCB::display(TavixCB &app)
{
    return app.popupManager().open(QStringLiteral("NewsPopUp"), {}, PopupPlacement{false, true});
}
