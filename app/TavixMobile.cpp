/*
 * Both constructors end in construct(), which sets the splash mode and the order entry opener,
 * then ties the start screen to creationCompleted.
 */
#include "app/TavixMobile.h"

#include "app/ApplicationServices.h"
#include "ui/orders/OrderEntryOpener.h"

TavixMobile::TavixMobile(QObject *parent) : TavixMobile(ApplicationServices::platform(), parent) {}

TavixMobile::TavixMobile(ApplicationServices &services, QObject *parent) : TavixCB(services, parent)
{
    construct();
}

void TavixMobile::construct()
{
    m_sSplashScaleMode = QStringLiteral("letterbox");
    oOrderEntryOpener = std::make_shared<OrderEntryOpener>();
    // Signals are not replayed: a creationCompleted emitted before this connection would not
    // trigger it.
    connect(this, &TavixCB::creationCompleted, this, &TavixCB::displayAppStartScreen);
}
