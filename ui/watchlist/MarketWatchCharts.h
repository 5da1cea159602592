#pragma once

#include <QPointer>
#include <QQuickItem>
#include <QString>

class ChartScripGCB;
class EventBase;
class MarketWatchCB;
struct MarketWatchParts;

// The market-watch screen's Charts state: an instrument's or an index's chart over the whole
// screen, in landscape, until its back button.
class MarketWatchCharts
{
public:
    MarketWatchCharts(MarketWatchCB &screen, MarketWatchParts &parts) : m_screen(screen), m_parts(parts) {}

    bool isVisible() const { return m_bChartsVisible; }
    // The instrument chart; none for an index chart or outside the state.
    ChartScripGCB *chart() const;
    // The class name of the chart screen shown; empty outside the state.
    QString screenName() const;

    // The CHARTS event of a row (an instrument) or of the index strip (an index).
    void open(EventBase &event);
    void close();

private:
    MarketWatchCB &m_screen;
    MarketWatchParts &m_parts;
    bool m_bChartsVisible = false;
    QPointer<QQuickItem> grpChartScreen;
};
