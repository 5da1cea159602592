// Resident memory of the application under a full quote load. The program starts the
// application's window as main() does (offscreen), logs in over loopback with the login screen
// against the demo broker, which this same program runs in a child process of its own (so that
// the broker's memory is not counted), and lets the broker stream 5,000 quotes a second over
// the 500 rows of the market watch for two periods (60 s each by default). It prints the
// process's resident set (VmRSS of /proc/self/status) and the allocator's bytes in use at the
// first frame, after the login, after the first and after the second period, with the second
// period's growth in %. The figure after a malloc_trim(0) at the end tells what the allocator
// holds from what the program holds.
//
//   cmake -S . -B build-release -G Ninja -DCMAKE_BUILD_TYPE=Release
//   cmake --build build-release --target bench_memory
//   build-release/bench/bench_memory [first-seconds] [second-seconds] [sample-seconds]
//
// With sample-seconds, the memory is also reported every that many seconds within each period.
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QProcess>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTimer>
#include <QtQml/qqmlextensionplugin.h>

#include <atomic>
#include <cstdio>
#include <functional>
#include <malloc.h>
#include <sys/resource.h>
#include <unistd.h>

#include "DemoBroker.h"
#include "DemoOptions.h"
#include "app/ApplicationServices.h"
#include "app/ApplicationSessionLink.h"
#include "app/FirstFrameProbe.h"
#include "app/TavixMobile.h"
#include "bl/user/User.h"
#include "common/Constants.h"
#include "communication/NetworkMonitor.h"
#include "support/QuoteRate.h"
#include "ui/components/AlertsCB.h"
#include "ui/components/ViewStack.h"
#include "ui/login/LoginCB.h"
#include "ui/watchlist/MarketWatchCB.h"
#include "ui/watchlist/WatchListRows.h"

Q_IMPORT_QML_PLUGIN(TavixPlugin)

namespace {

constexpr int Rows = 500;
constexpr int QuotesPerSecond = 5000;
constexpr int RecordsPerMessage = 20;
constexpr int WaitMs = 60000;

// ------------------------------------------------------------------------- the broker process

// Rows instruments of the cash segment, each a share of its own.
QList<demo::DemoInstrument> benchInstruments()
{
    QList<demo::DemoInstrument> instruments;
    for (int i = 0; i < Rows; ++i) {
        const QString sNumber = QStringLiteral("%1").arg(i + 1, 3, 10, QLatin1Char('0'));
        instruments.append({1, 20001 + i, QStringLiteral("BENCH") + sNumber, QStringLiteral("EQ"),
                            QStringLiteral("BENCH SHARE ") + sNumber, QStringLiteral("INE9%1A01010").arg(sNumber), 1, 5,
                            100000 + 37 * i});
    }
    return instruments;
}

void printLine(const QByteArray &line)
{
    std::fputs(line.constData(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

// The demo broker with the bench's instruments and no stream of its own: once the broadcast
// socket has subscribed every row, QuoteRate streams the quotes. Prints "ready" once its
// config.ini is written, "streaming" when the stream starts, then "quotes <n>" (quotes sent so
// far) every 100 ms. Ends when its parent has gone.
int runBroker(const QString &sConfigDir)
{
    Constants::initialise();
    demo::DemoOptions options;
    options.instruments = benchInstruments();
    options.iQuotesPerSecond = 0;
    options.iNewsSeconds = 0;
    options.sConfigDir = sConfigDir;
    options.seed = 39;
    demo::DemoBroker broker(options, [](const QString &) {});
    if (!broker.start() || !broker.writeConfig(sConfigDir))
        return 1;
    standin::SessionBroker &session = broker.sessionBroker();
    standin::FrameSocketStandIn &server = session.broadcast();
    standin::QuoteRate quotes(server, [&] { return session.subscribedEntries(server); });

    const pid_t parent = ::getppid();
    bool bStreaming = false;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (::getppid() != parent)
            QCoreApplication::quit();
        if (!bStreaming && session.subscribedEntries(server).size() >= Rows) {
            bStreaming = true;
            quotes.start(QuotesPerSecond, 2, RecordsPerMessage);
            printLine("streaming");
        }
        if (bStreaming)
            printLine("quotes " + QByteArray::number(quotes.sentQuotes()));
    });
    poll.start(100);
    printLine("ready");
    return QCoreApplication::exec();
}

// ------------------------------------------------------------------------- the application

struct Memory
{
    long long iResidentKiB = 0;
    long long iHeapInUseKiB = 0;
};

Memory memoryNow()
{
    Memory memory;
    QFile status(QStringLiteral("/proc/self/status"));
    if (status.open(QIODevice::ReadOnly)) {
        for (const QByteArray &line : status.readAll().split('\n')) {
            if (line.startsWith("VmRSS:"))
                memory.iResidentKiB = line.mid(6).trimmed().split(' ').value(0).toLongLong();
        }
    }
    const struct mallinfo2 heap = ::mallinfo2();
    memory.iHeapInUseKiB = static_cast<long long>((heap.uordblks + heap.hblkhd) / 1024);
    return memory;
}

// The broker process and what it reports.
class BrokerProcess
{
public:
    explicit BrokerProcess(const QString &sConfigDir)
    {
        process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        QObject::connect(&process, &QProcess::readyReadStandardOutput, [this] {
            while (process.canReadLine()) {
                const QByteArray line = process.readLine().trimmed();
                if (line == "ready")
                    bReady = true;
                else if (line == "streaming")
                    bStreaming = true;
                else if (line.startsWith("quotes "))
                    iQuotesSent = line.mid(7).toLongLong();
            }
        });
        process.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--broker"), sConfigDir});
    }
    ~BrokerProcess()
    {
        process.kill();
        process.waitForFinished(5000);
    }

    QProcess process;
    bool bReady = false;
    bool bStreaming = false;
    long long iQuotesSent = 0;
};

bool waitFor(const std::function<bool()> &done, int iTimeoutMs)
{
    QElapsedTimer clock;
    clock.start();
    while (!done()) {
        if (clock.elapsed() > iTimeoutMs)
            return false;
        QEventLoop loop;
        QTimer::singleShot(10, &loop, &QEventLoop::quit);
        loop.exec();
    }
    return true;
}

void report(const char *sWhen, const Memory &memory)
{
    std::printf("%-26s resident %8lld KiB (%7.1f MiB)   heap in use %8lld KiB\n", sWhen, memory.iResidentKiB,
                double(memory.iResidentKiB) / 1024.0, memory.iHeapInUseKiB);
    std::fflush(stdout);
}

// Runs the event loop for the seconds; with a sample period, reports the memory at each one.
void runFor(int iSeconds, int iSampleSeconds)
{
    QEventLoop loop;
    QTimer::singleShot(iSeconds * 1000, &loop, &QEventLoop::quit);
    QTimer samples;
    int iSampled = 0;
    QObject::connect(&samples, &QTimer::timeout, &loop, [&] {
        iSampled += iSampleSeconds;
        if (iSampled < iSeconds)
            report(QByteArray("  ").append(QByteArray::number(iSampled)).append(" s").constData(), memoryNow());
    });
    if (iSampleSeconds > 0)
        samples.start(iSampleSeconds * 1000);
    loop.exec();
}

// Seconds of processor time the process has used, user and system.
double processorSeconds()
{
    struct rusage usage = {};
    ::getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval &t) { return double(t.tv_sec) + double(t.tv_usec) / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

double growth(long long iFrom, long long iTo)
{
    return iFrom > 0 ? 100.0 * double(iTo - iFrom) / double(iFrom) : 0.0;
}

int fail(const char *sWhat)
{
    std::fprintf(stderr, "bench_memory: %s\n", sWhat);
    return 1;
}

int runApplication(int iFirstSeconds, int iSecondSeconds, int iSampleSeconds)
{
    QApplication::setOrganizationName(QStringLiteral("Tavix"));
    QApplication::setApplicationName(QStringLiteral("Tavix"));
    // Folders of their own: a person's real settings and stores stay untouched.
    QTemporaryDir configDir;
    QTemporaryDir storeDir;
    qputenv("TAVIX_CONFIG_DIR", configDir.path().toUtf8());
    qputenv("TAVIX_STORE_DIR", storeDir.path().toUtf8());

    BrokerProcess broker(configDir.path());
    if (!waitFor([&] { return broker.bReady; }, WaitMs))
        return fail("the broker did not start");

    // As main() starts the application.
    ApplicationServices &services = ApplicationServices::platform();
    services.holdUntilFirstFrame();
    TavixMobile application(services);
    QQmlApplicationEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/"));
    engine.load(QUrl(QStringLiteral("qrc:/Tavix/Main.qml")));
    QQuickWindow *window = loadedWindow(engine);
    if (!window)
        return fail("no window");
    Memory atFirstFrame;
    bool bFirstFrame = false;
    QObject::connect(
        window, &QQuickWindow::frameSwapped, &application,
        [&] {
            atFirstFrame = memoryNow();
            bFirstFrame = true;
        },
        Qt::ConnectionType(Qt::QueuedConnection | Qt::SingleShotConnection));
    services.releaseOnFirstFrame(window);
    if (!waitFor([&] { return bFirstFrame; }, WaitMs))
        return fail("no first frame");
    report("first frame", atFirstFrame);

    // The login screen, once it has its settings and the network, logs the demo user in streaming.
    const auto active = [&]() -> QQuickItem * { return application.viewStack()->activeView(); };
    if (!waitFor(
            [&] {
                return qobject_cast<LoginCB *>(active()) && application.bInitApp && application.bAutoSettingsDownloaded &&
                       NetworkMonitor::isAvailable();
            },
            WaitMs))
        return fail("the login screen did not get ready");
    LoginCB *login = qobject_cast<LoginCB *>(active());
    login->setLoginText(QStringLiteral("DEMO1"));
    login->setPasswordText(QStringLiteral("demo123"));
    login->setStreaming(true);
    login->btnLogin_clickHandler();
    if (!waitFor(
            [&] {
                auto *screen = qobject_cast<MarketWatchCB *>(active());
                return screen && screen->feed()->rows()->count() == Rows;
            },
            WaitMs))
        return fail("the market watch did not show the rows");
    // The broker's welcome, answered as a person would.
    waitFor([&] { return application.lastAlert() && application.lastAlert()->isOpen(); }, 2000);
    if (AlertsCB *welcome = application.lastAlert(); welcome && welcome->isOpen())
        welcome->okClicked();
    User *user = ApplicationSessionLink::instance().currentUser();
    if (!user || !user->isBroadcastPortConnect())
        return fail("the broadcast socket is not logged in");
    report("after the login", memoryNow());

    // What the load did, so that a quiet period is not mistaken for a steady one.
    auto *screen = qobject_cast<MarketWatchCB *>(active());
    std::atomic<long long> iFrames{0};
    long long iAnnouncements = 0;
    QObject::connect(
        window, &QQuickWindow::frameSwapped, window, [&] { ++iFrames; }, Qt::DirectConnection);
    QObject::connect(screen->feed()->rows(), &QAbstractItemModel::dataChanged, screen, [&] { ++iAnnouncements; });
    if (!waitFor([&] { return broker.bStreaming; }, WaitMs))
        return fail("the broker did not stream");

    const auto period = [&](const char *sName, int iSeconds) {
        const long long iQuotes0 = broker.iQuotesSent, iFrames0 = iFrames, iAnnouncements0 = iAnnouncements;
        const double nProcessor0 = processorSeconds();
        runFor(iSeconds, iSampleSeconds);
        const Memory memory = memoryNow();
        report(sName, memory);
        std::printf("%-26s %d s: %lld quotes sent, %lld frames, %lld row announcements, %.1f s of processor\n", "", iSeconds,
                    broker.iQuotesSent - iQuotes0, iFrames - iFrames0, iAnnouncements - iAnnouncements0,
                    processorSeconds() - nProcessor0);
        return memory;
    };
    const Memory first = period("after the first period", iFirstSeconds);
    const Memory second = period("after the second period", iSecondSeconds);
    std::printf("second period's growth: resident %+lld KiB (%+.2f %%), heap in use %+lld KiB (%+.2f %%)\n",
                second.iResidentKiB - first.iResidentKiB, growth(first.iResidentKiB, second.iResidentKiB),
                second.iHeapInUseKiB - first.iHeapInUseKiB, growth(first.iHeapInUseKiB, second.iHeapInUseKiB));
    ::malloc_trim(0);
    report("after malloc_trim(0)", memoryNow());
    return 0;
}

int secondsArgument(const QStringList &arguments, int iAt, int iDefault)
{
    bool bOk = false;
    const int iSeconds = arguments.value(iAt).toInt(&bOk);
    return bOk && iSeconds > 0 ? iSeconds : iDefault;
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc == 3 && qstrcmp(argv[1], "--broker") == 0) {
        QCoreApplication app(argc, argv);
        return runBroker(QString::fromLocal8Bit(argv[2]));
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("QT_QUICK_BACKEND"))
        qputenv("QT_QUICK_BACKEND", "software");
    // A widgets application, as main() has it.
    QApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    return runApplication(secondsArgument(arguments, 1, 60), secondsArgument(arguments, 2, 60),
                          secondsArgument(arguments, 3, 0));
}
