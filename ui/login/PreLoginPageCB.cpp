/*
 * Back pops the view stack, if an application instance exists; the derived screens inherit this.
 */
#include "ui/login/PreLoginPageCB.h"

#include "TavixCB.h"
#include "ui/components/ViewStack.h"

PreLoginPageCB::PreLoginPageCB(QQuickItem *parent) : BaseViewCB(parent) {}

void PreLoginPageCB::btnBack_clickHandler()
{
    if (TavixCB *application = TavixCB::getInstance())
        application->viewStack()->popView();
}
