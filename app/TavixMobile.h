#pragma once

#include <QString>

#include "app/TavixCB.h"

// The application class the platform starts: the application object that shows the first view
// once its window has been created, and whose market-watch screen opens the order entry screen
// for a new order.
class TavixMobile : public TavixCB
{
    Q_OBJECT
public:
    explicit TavixMobile(QObject *parent = nullptr);
    explicit TavixMobile(ApplicationServices &services, QObject *parent = nullptr);

    // How the splash picture fits the screen: whole, keeping its proportions.
    QString splashScreenScaleMode() const { return m_sSplashScaleMode; }

private:
    void construct();

    QString m_sSplashScaleMode;
};
