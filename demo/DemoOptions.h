#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

#include "DemoMarket.h"

namespace demo {

// What the demo broker does with the orders it takes.
enum class Fills
{
    Full,    // each order fills whole after the fill delay
    Partial, // half of it fills after the delay; the rest stays open to modify or cancel
    None     // orders stay open
};

// The demo broker's settings, from its command line.
struct DemoOptions
{
    QString sUserId = QStringLiteral("DEMO1");
    QString sPassword = QStringLiteral("demo123");
    QString sBrokerCode = QStringLiteral("1000");
    QList<DemoInstrument> instruments = DemoInstrument::catalog();
    // Quote messages a second for each instrument; 0 streams nothing.
    int iQuotesPerSecond = 3;
    Fills eFills = Fills::Full;
    int iFillDelayMs = 1500;
    // Seconds between two pushed news headlines; 0 pushes none.
    int iNewsSeconds = 20;
    // Where to write the application's config.ini keys for this broker; empty writes nothing.
    QString sConfigDir;
    // Seed of the price walks; none takes one from the clock.
    std::optional<quint32> seed;

    // The options of the arguments (the program name first); an error text when they are wrong.
    // `sHelp` receives the usage text when help was asked for.
    static std::optional<DemoOptions> parse(const QStringList &aArguments, QString *sError, QString *sHelp);
};

} // namespace demo
