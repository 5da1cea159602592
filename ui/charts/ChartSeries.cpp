/*
 * Loads the library that makes the chart series calls and keeps its call table for the rest of the
 * run. get tries two names in turn through load and remembers the outcome, good or bad.
 */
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
    // The cast checks nothing: the exported function must have exactly the signature of Entry, or
    // the call below is undefined.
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
            // The application finds it beside itself, built with it; a program that links it (the
            // tests) has it loaded already under its bare name.
            for (const QString &name :
                 {QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("libtavix_chartseries.so")),
                  QStringLiteral("tavix_chartseries")}) {
                library.setFileName(name);
                // The first name that loads wins; after two failures sError holds the reason of
                // the second.
                if ((calls = load(library, sError)))
                    return;
            }
            qCCritical(lcChartSeries) << "the chart series library cannot be loaded:" << sError;
        }
    };
    // A static local is built once, on the first call, even with several threads. A failed load is
    // therefore not tried again.
    static const Loaded loaded;
    return loaded.calls;
}
