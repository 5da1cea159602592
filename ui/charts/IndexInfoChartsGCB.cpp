/*
 * Builds the index chart screen from its layout and keeps the dropdown, ticker and chart on the
 * same index. A choice in the dropdown arrives as a "segment|token" text, is split, and goes
 * through SentChartRequestNew, which gives the chart a new instrument and restarts the ticker. The
 * parts are handed in by the layout and held weakly, so each use first tests that the part is
 * there. The ticker is stopped both on leaving the host and on destruction.
 */
#include "ui/charts/IndexInfoChartsGCB.h"

#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>

#include <exception>

#include "app/TavixCB.h"
#include "bl/IndexObject.h"
#include "common/Constants.h"
#include "common/LocalStore.h"
#include "common/TraceCategories.h"
#include "common/Utilities.h"
#include "ui/components/QmlForms.h"

namespace {

const QString sIndexListKey = QStringLiteral("aIndexList");
const QString sClassName = QStringLiteral("IndexInfoChartsGCB");

// The strip hands its instrument over; a stand-in with the index's fields is read the same way.
std::pair<int, int> segmentAndToken(const QVariant &instrument)
{
    // A field that the object lacks reads as 0, and a value that holds no object gives 0 for both
    // numbers.
    const QObject *object = instrument.value<QObject *>();
    if (const auto *scrip = qobject_cast<const Scrip *>(object))
        return {scrip->getMapMarketSegmentId(), scrip->getTokenNo()};
    if (object)
        return {object->property("iMktSegID").toInt(), object->property("iToken").toInt()};
    return {0, 0};
}

std::shared_ptr<Scrip> indexInstrument(int iMapMarketSegmentId, int iToken)
{
    auto scrip = std::make_shared<Scrip>();
    scrip->setMapMarketSegmentId(iMapMarketSegmentId);
    scrip->setMarketSegmentId(Utilities::getNormalMarketSegmentId(iMapMarketSegmentId));
    scrip->setTokenNo(iToken);
    return scrip;
}

} // namespace

IndexInfoChartsGCB::IndexInfoChartsGCB(QQuickItem *parent) : QQuickItem(parent) {}

// A screen destroyed while still hosted needs its own stop: once this destructor has run, the base
// class can no longer reach the itemChange override.
IndexInfoChartsGCB::~IndexInfoChartsGCB()
{
    stopTicker();
}

IndexInfoChartsGCB *IndexInfoChartsGCB::open(QQuickItem *host, const QVariantMap &payload, IndexInfoObject *displayRecord)
{
    QQmlContext *context = host ? qmlContext(host) : nullptr;
    const QUrl source = QmlForms::locate(QStringLiteral("IndexInfoChartsG"));
    if (!context || source.isEmpty())
        return nullptr;
    QQmlComponent component(context->engine(), source);
    QObject *object = component.create(context);
    auto *screen = qobject_cast<IndexInfoChartsGCB *>(object);
    // The cast is null when creation failed and also when the layout's root is of another type;
    // the delete covers the second case and does nothing in the first.
    if (!screen) {
        delete object;
        Utilities::writeTrace(lcUi(), sClassName, QStringLiteral("open"), component.errorString().trimmed());
        return nullptr;
    }
    // Keeps the QML engine from collecting the screen, which is handed back to C++ callers as a
    // plain pointer.
    QQmlEngine::setObjectOwnership(screen, QQmlEngine::CppOwnership);
    screen->setParent(host);
    const auto [iSegment, iToken] = segmentAndToken(payload.value(QStringLiteral("oIndexScrip")));
    screen->setIndexScrip(indexInstrument(iSegment, iToken));
    if (screen->m_ddlExch)
        screen->m_ddlExch->setText(payload.value(QStringLiteral("DropDownText")).toString());
    screen->SentChartRequestNew(QString::number(iSegment), QString::number(iToken));
    screen->setIndexInfoData(displayRecord);
    if (screen->m_ddlExch)
        screen->m_ddlExch->setSelectedItem(payload.value(QStringLiteral("DropDownSelectedItem")));
    screen->setSize(host->size());
    // The screen is the context object of both connections, so they end with it even if the host
    // lives on.
    connect(host, &QQuickItem::widthChanged, screen, [screen, host] { screen->setWidth(host->width()); });
    connect(host, &QQuickItem::heightChanged, screen, [screen, host] { screen->setHeight(host->height()); });
    if (TavixCB *app = TavixCB::getInstance())
        app->setNewAspectRatio(TavixCB::ASPECT_RATIO_LANDSCAPE);
    // Becoming a visual child comes last, when the content and size are set. It also reaches
    // itemChange, which marks the screen as hosted.
    screen->setParentItem(host);
    return screen;
}

void IndexInfoChartsGCB::setIndexScrip(std::shared_ptr<Scrip> oScrip)
{
    m_oIndexScrip = std::move(oScrip);
    emit oIndexScripChanged();
    if (m_chart)
        m_chart->setChartScrip(m_oIndexScrip);
}

void IndexInfoChartsGCB::setIndexInfoData(IndexInfoObject *value)
{
    if (value == m_oIndexInfoData)
        return;
    m_oIndexInfoData = value;
    emit oIndexInfoDataChanged();
}

void IndexInfoChartsGCB::setDropdown(DropdownCB *value)
{
    if (value == m_ddlExch)
        return;
    // A replaced dropdown may live on, and its changes must no longer switch the index.
    if (m_ddlExch)
        disconnect(m_ddlExch, nullptr, this, nullptr);
    m_ddlExch = value;
    if (m_ddlExch)
        connect(m_ddlExch, &DropdownCB::change, this, &IndexInfoChartsGCB::ddlExch_changeHandler);
    emit ddlExchChanged();
}

void IndexInfoChartsGCB::setTicker(IndexTickerObjGCB *value)
{
    if (value == m_ticker)
        return;
    m_ticker = value;
    // The chart's ticker takes the neutral colour of the chart screen.
    if (m_ticker)
        m_ticker->bIsChart = true;
    emit IndexInfoTickerChanged();
}

void IndexInfoChartsGCB::setChart(ChartsGCB *value)
{
    if (value == m_chart)
        return;
    m_chart = value;
    if (m_chart) {
        m_chart->setIsScrip(false);
        // The chart may be set after the instrument and then has to catch up. The test compares
        // pointers, not segment and token, and spares a second fetch of an instrument the chart
        // already holds.
        if (m_oIndexScrip && m_chart->chartScrip() != m_oIndexScrip)
            m_chart->setChartScrip(m_oIndexScrip);
    }
    emit ChartChanged();
}

void IndexInfoChartsGCB::componentComplete()
{
    QQuickItem::componentComplete();
    fillIndexList();
}

void IndexInfoChartsGCB::fillIndexList()
{
    std::vector<SelectorItem> items;
    const LocalStore store(Constants::SAVED_INDEX_LIST);
    for (const LocalStore::Record &record : store.records(sIndexListKey).value_or(QList<LocalStore::Record>())) {
        const IndexObject index = IndexObject::fromRecord(record);
        // The item's data joins both numbers, for example "3|117" for segment 3 and token 117. The
        // selection below and ddlExch_changeHandler depend on this same form.
        items.push_back({index.Description, index.MarketSegmentId + QLatin1Char('|') + index.Token});
    }
    m_indexItems.replaceAll(std::move(items));
    if (!m_ddlExch)
        return;
    m_ddlExch->setDataProvider(&m_indexItems);
    // The list's rule selects its first item; the charted index's item is the one meant.
    if (m_oIndexScrip)
        m_ddlExch->setSelectedItemByData(QString::number(m_oIndexScrip->getMapMarketSegmentId()) + QLatin1Char('|') +
                                         QString::number(m_oIndexScrip->getTokenNo()));
}

// Text that is not a number counts as 0. A new instrument is made on each call, so asking for the
// same index again still makes the chart fetch.
void IndexInfoChartsGCB::SentChartRequestNew(const QString &sMapMarketSegmentId, const QString &sToken)
{
    const int iSegment = sMapMarketSegmentId.toInt();
    const int iToken = sToken.toInt();
    setIndexScrip(indexInstrument(iSegment, iToken));
    if (m_ticker) {
        // The old broadcast is stopped while the ticker still holds the old segment and token; it
        // starts again only when both are replaced.
        m_ticker->stopBroadcast();
        m_ticker->setMktSegID(iSegment);
        m_ticker->setToken(iToken);
        m_ticker->start();
    }
    if (m_chart)
        m_chart->clearDataTip();
}

void IndexInfoChartsGCB::ddlExch_changeHandler()
{
    if (!m_ddlExch || !m_ddlExch->selected())
        return;
    const QStringList parts = m_ddlExch->selected()->data.toString().split(QLatin1Char('|'));
    // Data without a separator leaves the current index charted.
    if (parts.size() < 2)
        return;
    SentChartRequestNew(parts.at(0), parts.at(1));
}

void IndexInfoChartsGCB::btnIntraday_clickHandler()
{
    if (m_chart)
        m_chart->SwitchChartPeriod();
}

void IndexInfoChartsGCB::btnHistoric_clickHandler()
{
    if (m_chart)
        m_chart->SwitchChartPeriod();
}

void IndexInfoChartsGCB::itemChange(ItemChange change, const ItemChangeData &value)
{
    if (change == ItemParentHasChanged) {
        // Only a change from some parent to none counts as leaving. Moving straight from one host
        // to another passes a parent here and leaves the ticker running.
        if (value.item)
            m_bHosted = true;
        else if (m_bHosted) {
            m_bHosted = false;
            stopTicker();
        }
    }
    QQuickItem::itemChange(change, value);
}

// Also runs in the destructor, where an exception that escaped would end the program.
void IndexInfoChartsGCB::stopTicker()
{
    // Leaving the host and then going stops once: the second finds the ticker stopped.
    if (!m_ticker || !m_ticker->isRunning())
        return;
    // Leaving the chart goes on whatever the stop request does.
    try {
        m_ticker->stopBroadcast();
    } catch (const std::exception &error) {
        Utilities::writeDebugTrace(lcUi(), sClassName, QStringLiteral("stopTicker"), QString::fromUtf8(error.what()));
    }
}
