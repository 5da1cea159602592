/*
 * Back pops this screen off the application's view stack; without an application instance it does
 * nothing.
 */
#include "ui/login/MembershipDetailsLoginGCB.h"

#include "app/TavixCB.h"
#include "ui/components/ViewStack.h"

MembershipDetailsLoginGCB::MembershipDetailsLoginGCB(QQuickItem *parent) : BaseViewCB(parent) {}

void MembershipDetailsLoginGCB::btnBack_clickHandler()
{
    if (TavixCB *app = TavixCB::getInstance())
        app->viewStack()->popView();
}
