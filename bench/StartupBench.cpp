// Start-up: the time from starting the application process offscreen to the first frame of its
// first view, against a minimal Qt Quick application (one window, one text), run in turns in the
// same run. Both quit after their first frame (TAVIX_QUIT_AFTER_FIRST_FRAME); the figures are
// the medians of the runs and their ratio.
//
//   build-release/bench/bench_startup [runs] [earlier-build-of-the-application]
//
// An earlier build, when named, is timed in the same turns: before and after figures of a change
// then come from the same run.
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

    const QString application = QStringLiteral(TAVIX_APPLICATION_PATH);
    const QString minimal = QStringLiteral(MINIMAL_QUICK_PATH);
    const QString earlier = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QString();
    std::vector<double> applicationTimes;
    std::vector<double> minimalTimes;
    std::vector<double> earlierTimes;
    // One warm-up each, so that none pays alone for a cold file cache.
    timeToFirstFrame(application, environment);
    timeToFirstFrame(minimal, environment);
    if (!earlier.isEmpty())
        timeToFirstFrame(earlier, environment);
    for (int run = 0; run < runs; ++run) {
        const std::optional<double> a = timeToFirstFrame(application, environment);
        const std::optional<double> m = timeToFirstFrame(minimal, environment);
        const std::optional<double> e =
            earlier.isEmpty() ? std::optional<double>(0) : timeToFirstFrame(earlier, environment);
        if (!a || !m || !e) {
            std::fprintf(stderr, "run %d: %s showed no first frame\n", run,
                         !a ? "the application" : !m ? "the minimal application" : "the earlier build");
            return 1;
        }
        applicationTimes.push_back(*a);
        minimalTimes.push_back(*m);
        earlierTimes.push_back(*e);
        std::printf("run %2d  application %8.1f ms  minimal %8.1f ms", run + 1, *a, *m);
        if (!earlier.isEmpty())
            std::printf("  earlier build %8.1f ms", *e);
        std::printf("\n");
    }
    const double a = median(applicationTimes);
    const double m = median(minimalTimes);
    std::printf("median  application %8.1f ms  minimal %8.1f ms  ratio %.2f\n", a, m, a / m);
    if (!earlier.isEmpty()) {
        const double e = median(earlierTimes);
        std::printf("median  earlier build %8.1f ms  ratio %.2f\n", e, e / m);
    }
    return 0;
}
