// Start-up: the time from starting the application process offscreen to the first frame of its
// first view, against a minimal Qt Quick application (one window, one text), run in turns in the
// same run. Every program quits after its first frame (TAVIX_QUIT_AFTER_FIRST_FRAME); the
// figures are the medians of the runs and their ratio to the minimal application.
//
//   build-release/bench/bench_startup [runs] [earlier-build-of-the-application]
//
// A second yardstick, a Qt Quick Controls window whose view stack shows one text, is the least
// the application's window is made of: the distance between the two yardsticks is what the
// controls library costs before any view of ours exists. An earlier build, when named, is timed
// in the same turns: before and after figures of a change then come from the same run.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <optional>
#include <vector>

namespace {

// Milliseconds from the process start to its "first-frame" line, or nothing when it never came.
std::optional<double> timeToFirstFrame(const QString &program, const QProcessEnvironment &environment)
{
    QProcess process;
    process.setProcessEnvironment(environment);
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QElapsedTimer clock;
    clock.start();
    process.start(program, {});
    std::optional<double> elapsed;
    while (!elapsed && process.state() != QProcess::NotRunning && clock.elapsed() < 60000) {
        if (process.waitForReadyRead(100) || process.canReadLine()) {
            while (process.canReadLine()) {
                if (process.readLine().trimmed() == "first-frame") {
                    elapsed = double(clock.nsecsElapsed()) / 1e6;
                    break;
                }
            }
        }
    }
    if (!process.waitForFinished(10000)) {
        process.kill();
        process.waitForFinished();
    }
    return elapsed;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, QString::fromLocal8Bit(argv[1]).toInt()) : 10;

    QTemporaryDir stores;
    QTemporaryDir config;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("QT_QUICK_BACKEND"), QStringLiteral("software"));
    environment.insert(QStringLiteral("TAVIX_QUIT_AFTER_FIRST_FRAME"), QStringLiteral("1"));
    environment.insert(QStringLiteral("TAVIX_STORE_DIR"), stores.path());
    environment.insert(QStringLiteral("TAVIX_CONFIG_DIR"), config.path());

    struct Contender
    {
        const char *name;
        QString program;
        std::vector<double> times;
    };
    // The minimal application comes second: every ratio is taken to it.
    std::vector<Contender> contenders{{"application", QStringLiteral(TAVIX_APPLICATION_PATH), {}},
                                      {"minimal", QStringLiteral(MINIMAL_QUICK_PATH), {}},
                                      {"view stack", QStringLiteral(MINIMAL_VIEW_STACK_PATH), {}}};
    if (argc > 2)
        contenders.push_back({"earlier build", QString::fromLocal8Bit(argv[2]), {}});

    // One warm-up each, so that none pays alone for a cold file cache.
    for (const Contender &contender : contenders)
        timeToFirstFrame(contender.program, environment);
    for (int run = 0; run < runs; ++run) {
        std::printf("run %2d", run + 1);
        for (Contender &contender : contenders) {
            const std::optional<double> elapsed = timeToFirstFrame(contender.program, environment);
            if (!elapsed) {
                std::fprintf(stderr, "\nrun %d: the %s showed no first frame\n", run + 1, contender.name);
                return 1;
            }
            contender.times.push_back(*elapsed);
            std::printf("  %s %7.1f ms", contender.name, *elapsed);
        }
        std::printf("\n");
    }
    const double minimal = median(contenders[1].times);
    for (const Contender &contender : contenders) {
        const double m = median(contender.times);
        std::printf("median  %-14s %7.1f ms  ratio %.2f\n", contender.name, m, m / minimal);
    }
    return 0;
}
