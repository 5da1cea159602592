#include "ui/charts/ChartSeries.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>
#include <QLoggingCategory>

namespace {

Q_LOGGING_CATEGORY(lcChartSeries, "tavix.charts")

using Entry = const ChartSeries *(*)();

} // namespace

const ChartSeries *ChartSeries::load(QLibrary &library, QString &sError)
{
    const auto entry = library.load() ? reinterpret_cast<Entry>(library.resolve(kChartSeriesEntry)) : nullptr;
    const ChartSeries *calls = entry ? entry() : nullptr;
    if (!calls)
        sError = library.errorString();
    return calls;
}

const ChartSeries *ChartSeries::get()
{
    struct Loaded
    {
        QLibrary library;
        QString sError;
        const ChartSeries *calls = nullptr;
        Loaded()
        {
            // A program that links the library (the tests) has it loaded already; the application
            // finds it beside itself.
            for (const QString &name :
                 {QStringLiteral("tavix_chartseries"),
                  QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("libtavix_chartseries.so"))}) {
                library.setFileName(name);
                if ((calls = load(library, sError)))
                    return;
            }
            qCCritical(lcChartSeries) << "the chart series library cannot be loaded:" << sError;
        }
    };
    static const Loaded loaded;
    return loaded.calls;
}
