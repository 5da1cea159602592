// tavix_demo_broker: the tests' local broker as a program, for a first run of the terminal
// without a broker of one's own (scripts/run starts it). It prints its addresses and the demo
// user, then one line per event, and stops on SIGINT or SIGTERM.
#include <QCoreApplication>
#include <QSocketNotifier>
#include <QTextStream>
#include <QTime>

#include <csignal>
#include <cstdio>
#include <unistd.h>

#include "DemoBroker.h"
#include "DemoOptions.h"
#include "common/Constants.h"

namespace {

// The write end of the pipe that turns a signal into an event of the event loop.
int signalPipe[2] = {-1, -1};

void onStopSignal(int)
{
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = ::write(signalPipe[1], &byte, 1);
}

bool quitOnStopSignals(QCoreApplication &app)
{
    if (::pipe(signalPipe) != 0)
        return false;
    auto *notifier = new QSocketNotifier(signalPipe[0], QSocketNotifier::Read, &app);
    QObject::connect(notifier, &QSocketNotifier::activated, &app, [] { QCoreApplication::quit(); });
    struct sigaction action = {};
    action.sa_handler = onStopSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    return ::sigaction(SIGINT, &action, nullptr) == 0 && ::sigaction(SIGTERM, &action, nullptr) == 0;
}

void printLine(const QString &sLine)
{
    QTextStream out(stdout);
    out << sLine << Qt::endl;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Tavix"));
    QCoreApplication::setApplicationName(QStringLiteral("TavixDemoBroker"));

    QString sError;
    QString sHelp;
    const std::optional<demo::DemoOptions> options =
        demo::DemoOptions::parse(QCoreApplication::arguments(), &sError, &sHelp);
    if (!options) {
        QTextStream(stderr) << "tavix_demo_broker: " << sError << Qt::endl;
        return 2;
    }
    if (!sHelp.isEmpty()) {
        printLine(sHelp);
        return 0;
    }
    if (!quitOnStopSignals(app)) {
        QTextStream(stderr) << "tavix_demo_broker: cannot catch the stop signals" << Qt::endl;
        return 1;
    }
    // The socket keys and the web cipher's key come from the configuration, as the terminal's do.
    Constants::initialise();

    demo::DemoBroker broker(*options, [](const QString &sEvent) {
        printLine(QTime::currentTime().toString(QStringLiteral("HH:mm:ss ")) + sEvent);
    });
    if (!broker.start()) {
        QTextStream(stderr) << "tavix_demo_broker: cannot listen on loopback" << Qt::endl;
        return 1;
    }
    if (!options->sConfigDir.isEmpty() && !broker.writeConfig(options->sConfigDir)) {
        QTextStream(stderr) << "tavix_demo_broker: cannot write " << options->sConfigDir << "/config.ini" << Qt::endl;
        return 1;
    }
    for (const QString &sLine : broker.summary())
        printLine(sLine);
    if (!options->sConfigDir.isEmpty())
        printLine(QStringLiteral("  configuration       %1/config.ini").arg(options->sConfigDir));
    printLine(QStringLiteral("Ready. Ctrl+C stops the broker."));
    const int iResult = app.exec();
    printLine(QStringLiteral("Demo broker stopped."));
    return iResult;
}
