/*
 * Leaves the screen by popping the application's view stack, or does nothing without an
 * application.
 */
#include "ui/login/AboutLoginCB.h"

#include "app/TavixCB.h"
#include "ui/components/ViewStack.h"

AboutLoginCB::AboutLoginCB(QQuickItem *parent) : BaseViewCB(parent) {}

void AboutLoginCB::btnBack_clickHandler()
{
    if (TavixCB *app = TavixCB::getInstance())
        app->viewStack()->popView();
}
