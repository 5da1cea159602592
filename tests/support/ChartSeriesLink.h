#pragma once

#include "ui/charts/ChartSeries.h"

extern "C" const ChartSeries *tavixChartSeries();

// Keeps the chart-series library linked into a program that never calls it by name (the linker
// drops a library that nothing references): its chart screens then find it loaded, where the
// application finds it beside itself. One use, in a file of each such program.
#define TAVIX_LINK_CHART_SERIES() [[gnu::used]] static const auto tavixLinkedChartSeries = &tavixChartSeries
