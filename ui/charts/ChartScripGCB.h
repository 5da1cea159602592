#pragma once

#include <QPointer>
#include <QQuickItem>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include "bl/trading/MWRObject.h"
#include "ui/charts/ChartsGCB.h"

// The instrument chart screen of a market-watch row: one chart of the row's instrument, two
// buttons that switch its period and a label naming the instrument and the period. Shown in
// landscape while the market watch is in its "Charts" state.
class ChartScripGCB : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(MWRObject *oScripSelected READ getScrip WRITE setScrip NOTIFY oScripSelectedChanged)
    Q_PROPERTY(ChartsGCB *chart READ getChart WRITE setChart NOTIFY chartChanged)
    Q_PROPERTY(QString sCaption READ caption NOTIFY captionChanged)

public:
    explicit ChartScripGCB(QQuickItem *parent = nullptr);

    // The market watch's opener for a row's "CHART_SCRIP_AREA" event: makes the screen from its
    // layout inside `host` (filling it), charts the row's instrument and turns the display to
    // landscape. The caller owns the screen (its QObject parent is `host`) and drops it, and turns
    // the display back, when it leaves its "Charts" state. Nothing when the layout cannot be made.
    static ChartScripGCB *open(QQuickItem *host, MWRObject *oRow);

    MWRObject *getScrip() const { return m_oRow; }
    // The row's instrument becomes the chart's.
    void setScrip(MWRObject *oRow);
    ChartsGCB *getChart() const { return m_chart; }
    void setChart(ChartsGCB *chart);
    QString caption() const;

    // Both period buttons switch the chart's period.
    Q_INVOKABLE void btnIntraday_clickHandler();
    Q_INVOKABLE void btnHistoric_clickHandler();

signals:
    void oScripSelectedChanged();
    void chartChanged();
    void captionChanged();

private:
    void chartTheRow();

    QPointer<MWRObject> m_oRow;
    QPointer<ChartsGCB> m_chart;
};
