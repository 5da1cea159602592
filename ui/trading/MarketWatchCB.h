#pragma once

#include <QtQml/qqmlregistration.h>

#include "ui/components/BaseViewCB.h"

// The main screen of a session, pushed once when the login is complete; it holds the session
// until logout. For now it is the view with the main menu and nothing more.
class MarketWatchCB : public BaseViewCB
{
    Q_OBJECT
    QML_ELEMENT
public:
    explicit MarketWatchCB(QQuickItem *parent = nullptr);

    // Yes of "Do you want to logout?", also the end of a session that a notice's rejection asks
    // for: the confirmation closes and the logout goes out.
    Q_INVOKABLE void confrimSuccessCallback();
};
