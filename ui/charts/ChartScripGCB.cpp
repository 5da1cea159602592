/*
 * Builds the chart screen of a market-watch row and links the row, the chart and the caption. open
 * makes the item from its layout and hands it the row, while the layout may set the chart through
 * its property. Row and chart can arrive in either order: both setters end in chartTheRow, which
 * acts once the two are there.
 */
#include "ui/charts/ChartScripGCB.h"

#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>

#include "app/TavixCB.h"
#include "common/TraceCategories.h"
#include "common/Utilities.h"
#include "ui/components/QmlForms.h"

ChartScripGCB::ChartScripGCB(QQuickItem *parent) : QQuickItem(parent) {}

ChartScripGCB *ChartScripGCB::open(QQuickItem *host, MWRObject *oRow)
{
    QQmlContext *context = host ? qmlContext(host) : nullptr;
    const QUrl source = QmlForms::locate(QStringLiteral("ChartScripG"));
    if (!context || source.isEmpty())
        return nullptr;
    QQmlComponent component(context->engine(), source);
    // Creation is done in two steps, so that the screen has its owner and its visual parent before
    // completeCreate lets the items of the layout complete.
    QObject *object = component.beginCreate(context);
    auto *screen = qobject_cast<ChartScripGCB *>(object);
    if (!screen) {
        delete object;
        Utilities::writeTrace(lcUi(), QStringLiteral("ChartScripGCB"), QStringLiteral("open"),
                              component.errorString().trimmed());
        return nullptr;
    }
    // With C++ ownership the QML garbage collector leaves the screen alone; it lives until its
    // parent or its owner deletes it.
    QQmlEngine::setObjectOwnership(screen, QQmlEngine::CppOwnership);
    screen->setParent(host);
    screen->setParentItem(host);
    component.completeCreate();
    screen->setSize(host->size());
    // The size is copied once above and then follows the host. With the screen as context object,
    // both connections end when it is deleted.
    connect(host, &QQuickItem::widthChanged, screen, [screen, host] { screen->setWidth(host->width()); });
    connect(host, &QQuickItem::heightChanged, screen, [screen, host] { screen->setHeight(host->height()); });
    screen->setScrip(oRow);
    if (TavixCB *app = TavixCB::getInstance())
        app->setNewAspectRatio(TavixCB::ASPECT_RATIO_LANDSCAPE);
    return screen;
}

void ChartScripGCB::setScrip(MWRObject *oRow)
{
    if (oRow == m_oRow)
        return;
    m_oRow = oRow;
    emit oScripSelectedChanged();
    emit captionChanged();
    chartTheRow();
}

void ChartScripGCB::setChart(ChartsGCB *chart)
{
    if (chart == m_chart)
        return;
    // A chart let go of must no longer refresh the caption.
    if (m_chart)
        disconnect(m_chart, nullptr, this, nullptr);
    m_chart = chart;
    if (m_chart)
        connect(m_chart, &ChartsGCB::stateChanged, this, &ChartScripGCB::captionChanged);
    emit chartChanged();
    emit captionChanged();
    chartTheRow();
}

void ChartScripGCB::chartTheRow()
{
    // The same instrument object is not charted again, since setChartScrip fetches on each call. A
    // row without an instrument passes null on, which empties the chart.
    if (m_chart && m_oRow && m_chart->chartScrip() != m_oRow->oScrip())
        m_chart->setChartScrip(m_oRow->oScrip());
}

QString ChartScripGCB::caption() const
{
    if (!m_oRow || !m_oRow->oScrip())
        return QString();
    const QString sName = m_oRow->oScrip()->getScripDescText().isEmpty() ? m_oRow->oScrip()->getSymbol()
                                                                         : m_oRow->oScrip()->getScripDescText();
    // Without a chart the caption says Intraday.
    const bool bHistoric = m_chart && m_chart->isHistoric();
    return sName + (bHistoric ? QStringLiteral(" - Historical") : QStringLiteral(" - Intraday"));
}

void ChartScripGCB::btnIntraday_clickHandler()
{
    if (m_chart)
        m_chart->SwitchChartPeriod();
}

void ChartScripGCB::btnHistoric_clickHandler()
{
    if (m_chart)
        m_chart->SwitchChartPeriod();
}
