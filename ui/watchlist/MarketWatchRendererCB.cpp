/*
 * Runs one row of the watch list: it follows the row's record for the tick colours, the news mark
 * and the depth, and opens the row's menu, best-five panel or news panel. Clicks end in flags with
 * change signals for the view, or in a CustomEvent dispatched from the row itself. To keep one
 * menu or panel open at a time, a row finds the others through rowViews() and closes them. Opening
 * a depth panel raises BEST_FIVE_START, and closeBestFive(true) on an open one raises the matching
 * stop.
 */
#include "ui/watchlist/MarketWatchRendererCB.h"

#include <initializer_list>

#include "app/TavixCB.h"
#include "bl/trading/Scrip.h"
#include "app/ApplicationSessionLink.h"
#include "bl/user/User.h"
#include "common/Constants.h"
#include "common/CustomEvent.h"
#include "common/EventTarget.h"
#include "ui/components/AlertsCB.h"
#include "ui/components/DPITestClass.h"
#include "ui/components/QmlForms.h"
#include "ui/components/TimerSource.h"
#include "ui/watchlist/WatchRowLook.h"
#include "common/InitFirst.h"

const QString MarketWatchRendererCB::SellRefusedText TAVIX_INIT_FIRST =
    QStringLiteral("Sell order is not allowed for this segment");
const QString MarketWatchRendererCB::BestFiveRefusedText TAVIX_INIT_FIRST =
    QStringLiteral("Best Five is not allowed for this segment");
const QString MarketWatchRendererCB::ChartRefusedText TAVIX_INIT_FIRST =
    QStringLiteral("Chart is not allowed for this segment");

namespace {

using C = Constants;

bool segmentIn(int iSegment, std::initializer_list<int> segments)
{
    for (int s : segments) {
        if (s == iSegment)
            return true;
    }
    return false;
}

} // namespace

// The size is usually still 0 here, so componentComplete() measures again. The news permission is
// read once from the session's user; with no user it is off until setNewsAllowed() changes it.
MarketWatchRendererCB::MarketWatchRendererCB(QQuickItem *parent) : QQuickItem(parent)
{
    const User *user = ApplicationSessionLink::instance().currentUser();
    m_newsAllowed = user && user->isNewAllowed();
    m_conditionColor = NewsIndicatorColours::colourOf(QString());
    measure();
}

MarketWatchRendererCB::~MarketWatchRendererCB()
{
    for (const QMetaObject::Connection &connection : m_rowConnections)
        disconnect(connection);
}

void MarketWatchRendererCB::setRow(MWRObject *value)
{
    if (value == m_row)
        return;
    // Without this the former record's quotes would go on calling the handlers, and a record set
    // again later would call them twice.
    for (const QMetaObject::Connection &connection : m_rowConnections)
        disconnect(connection);
    m_rowConnections.clear();
    m_row = value;
    // Each field by itself: a quote changes the tick many times a second, the depth record once.
    if (m_row) {
        m_rowConnections.append(connect(m_row, &MWRObject::iChangeChanged, this, &MarketWatchRendererCB::showTick));
        m_rowConnections.append(
            connect(m_row, &MWRObject::sNewsConditionChanged, this, &MarketWatchRendererCB::showNewsCondition));
        m_rowConnections.append(connect(m_row, &MWRObject::oB5ObjChanged, this, &MarketWatchRendererCB::b5DataChanged));
    }
    emit rowChanged();
    showRecord();
}

void MarketWatchRendererCB::setList(QQuickItem *value)
{
    if (value == m_list)
        return;
    m_list = value;
    emit listChanged();
}

void MarketWatchRendererCB::setNewsAllowed(bool value)
{
    if (value == m_newsAllowed)
        return;
    m_newsAllowed = value;
    emit newsAllowedChanged();
}

QUrl MarketWatchRendererCB::depthPanelSource() const
{
    return m_b5Visible ? QmlForms::locate(QStringLiteral("BestFive")) : QUrl();
}

QUrl MarketWatchRendererCB::newsPanelSource() const
{
    // The news panel comes with the news screens; until then the holder stays empty.
    return m_newsVisible ? QmlForms::locate(QStringLiteral("NewsMiniAS")) : QUrl();
}

// The depth depends on the panel being open as well as on the record, so setB5Visible() and
// showRecord() both emit b5DataChanged.
B5Object *MarketWatchRendererCB::b5Data() const
{
    return m_b5Visible && m_row ? m_row->oB5ObjItem() : nullptr;
}

// A row without a record or instrument counts as segment 0, which is in neither list below, so
// both tests are false for it.
int MarketWatchRendererCB::segment() const
{
    return m_row && m_row->oScrip() ? m_row->oScrip()->getMarketSegmentId() : 0;
}

bool MarketWatchRendererCB::openInterestShown() const
{
    return segmentIn(segment(), {2, 4, 5, 7, 11, 13, 18, 21});
}

// Both segments are also in the open-interest list: 13 passes both tests, 4 passes the
// open-interest one alone.
bool MarketWatchRendererCB::terShown() const
{
    return segmentIn(segment(), {2, 13});
}

// showTick() and showNewsCondition() do nothing until the base call marks the item complete, so a
// record set during creation is first shown here.
void MarketWatchRendererCB::componentComplete()
{
    QQuickItem::componentComplete();
    measure();
    showRecord();
}

// The height in C::isFirstHeight is shared by the rows and is never lowered here: with 80 held, a
// row of 70 leaves it and a row of 90 raises it. The sizes come from that shared value, not from
// this row's own height.
void MarketWatchRendererCB::measure()
{
    m_nWidth = qRound(width());
    m_nHeight = qRound(height());
    if (m_nHeight != 0 && m_nHeight > C::isFirstHeight)
        C::isFirstHeight = m_nHeight;
    const WatchRowSizes sizes = WatchRowSizes::forDensity(DPITestClass::screenDPI(), C::isFirstHeight);
    if (sizes.mainMinimumHeight == m_mainMinimumHeight && sizes.nB5Height == m_nB5Height)
        return;
    m_mainMinimumHeight = sizes.mainMinimumHeight;
    m_nB5Height = sizes.nB5Height;
    emit sizesChanged();
}

void MarketWatchRendererCB::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    // A list lays its rows out after making them: the first real height is the creation size.
    if (m_nHeight == 0 && newGeometry.height() > 0 && isComponentComplete())
        measure();
}

void MarketWatchRendererCB::itemChange(ItemChange change, const ItemChangeData &value)
{
    QQuickItem::itemChange(change, value);
    if (change == ItemVisibleHasChanged && !value.boolValue)
        hidden();
}

void MarketWatchRendererCB::hidden()
{
    // A new row is hidden once while its list places it: that hiding closes nothing.
    if (m_isFirstTime) {
        m_isFirstTime = false;
        return;
    }
    if (m_b5Visible)
        closeBestFive(true);
    if (m_newsVisible)
        closeNews();
}

void MarketWatchRendererCB::showRecord()
{
    showTick();
    emit b5DataChanged();
    showNewsCondition();
}

// A change of -3 sets red, 5 sets green and 0 clears both. Going from 5 to 7 keeps the flags and
// emits nothing, which spares the view work on fast quotes.
void MarketWatchRendererCB::showTick()
{
    if (!isComponentComplete() || !m_row)
        return;
    const bool bRed = m_row->iChange() < 0;
    const bool bGreen = m_row->iChange() > 0;
    if (bRed == m_bRed && bGreen == m_bGreen)
        return;
    m_bRed = bRed;
    m_bGreen = bGreen;
    emit tickChanged();
}

void MarketWatchRendererCB::showNewsCondition()
{
    if (!isComponentComplete() || !m_row)
        return;
    const QColor colour = NewsIndicatorColours::colourOf(m_row->sNewsCondition());
    if (colour == m_conditionColor)
        return;
    m_conditionColor = colour;
    emit conditionColorChanged();
}

// Walks the item tree breadth first from the list and collects the rows, without searching inside
// a row it has found. Without a list the row knows just itself, so the closing loops still reach
// its own panels.
QList<MarketWatchRendererCB *> MarketWatchRendererCB::rowViews() const
{
    QList<MarketWatchRendererCB *> rows;
    if (!m_list)
        return {const_cast<MarketWatchRendererCB *>(this)};
    // Delegates hang in the item tree of the list (under its content item), not as its children.
    QList<QQuickItem *> pending = m_list->childItems();
    while (!pending.isEmpty()) {
        QQuickItem *item = pending.takeFirst();
        if (auto *row = qobject_cast<MarketWatchRendererCB *>(item)) {
            rows.append(row);
            continue;
        }
        pending.append(item->childItems());
    }
    return rows;
}

void MarketWatchRendererCB::setItemMenuVisible(bool value)
{
    if (value == m_itemMenuVisible)
        return;
    m_itemMenuVisible = value;
    emit itemMenuVisibleChanged();
}

void MarketWatchRendererCB::setB5Visible(bool value)
{
    if (value == m_b5Visible)
        return;
    m_b5Visible = value;
    emit b5VisibleChanged();
    emit b5DataChanged();
}

void MarketWatchRendererCB::setNewsVisible(bool value)
{
    if (value == m_newsVisible)
        return;
    m_newsVisible = value;
    emit newsVisibleChanged();
}

void MarketWatchRendererCB::setB5Enabled(bool value)
{
    if (value == m_b5Enabled)
        return;
    m_b5Enabled = value;
    emit b5EnabledChanged();
}

// Menus of the other rows close first. The scroll is asked for after ScrollDelayMs; the timer is
// made on first use, started again at each opening, and stopped in its handler so that one opening
// gives one delayed scroll.
void MarketWatchRendererCB::openItemMenu()
{
    for (MarketWatchRendererCB *other : rowViews()) {
        if (other != this && other->isItemMenuVisible())
            other->closeItemMenu();
    }
    setItemMenuVisible(true);
    if (!m_timer) {
        TavixCB *application = TavixCB::getInstance();
        TimerSource &source = application ? application->timerSource() : TimerSource::system();
        m_timer = source.createTimer(this);
        connect(m_timer, &ShellTimer::timeout, this, [this] {
            m_timer->stop();
            emit scrollRequested();
        });
    }
    m_timer->start(ScrollDelayMs, false);
}

void MarketWatchRendererCB::closeItemMenu()
{
    setItemMenuVisible(false);
}

// A click on a row with an open menu closes the menu without selecting; a click that opens it also
// selects.
void MarketWatchRendererCB::vGrpMainHolder_clickHandler()
{
    if (m_itemMenuVisible) {
        closeItemMenu();
        return;
    }
    openItemMenu();
    emit selectRequested();
}

bool MarketWatchRendererCB::refused(const QString &sRefusal) const
{
    if (segment() != C::C_V_OFS_IPO_BONDS)
        return false;
    if (TavixCB *application = TavixCB::getInstance())
        application->displayPopup(sRefusal, AlertsCB::ALERTYPE_INFO);
    return true;
}

void MarketWatchRendererCB::raiseNewOrder(const QString &sSide, const QString &sPriceHint)
{
    closeItemMenu();
    // Only a panel that is open has a depth stream to stop: a stop from this row would end the
    // stream of another row's open panel.
    closeBestFive(true);
    CustomEvent event(CustomEvent::NEW_ORDER);
    // The event carries a raw pointer, null for a row with no instrument; the order entry handler
    // takes its own shared reference and makes no order from null.
    event.oData = QVariant::fromValue<QObject *>(m_row && m_row->oScrip() ? m_row->oScrip().get() : nullptr);
    event.oSource = sSide;
    event.oAdditionalData = sPriceHint;
    EventTarget::dispatchEvent(this, event);
}

void MarketWatchRendererCB::btnBuy_clickHandler()
{
    // A buyer meets the sell price and a seller the buy price: with 99 to buy and 101 to sell, Buy
    // hints 101 and Sell hints 99.
    raiseNewOrder(QStringLiteral("BUY"), m_row ? m_row->sSellPrice() : QString());
}

void MarketWatchRendererCB::btnSell_clickHandler()
{
    if (refused(SellRefusedText))
        return;
    raiseNewOrder(QStringLiteral("SELL"), m_row ? m_row->sBuyPrice() : QString());
}

void MarketWatchRendererCB::btnB5_clickHandler(QObject *source)
{
    if (refused(BestFiveRefusedText))
        return;
    // The button stays off while the panel opens, until ob5ResizeEndHandler(); on the closing path
    // closeBestFive() turns it on again at once.
    setB5Enabled(false);
    closeItemMenu();
    if (m_b5Visible) {
        closeBestFive(true);
        return;
    }
    emit scrollRequested();
    openBestFive(source);
}

// Open panels raise their stops before this row's start goes out; a stop sent after it would end
// the new stream.
void MarketWatchRendererCB::openBestFive(QObject *source)
{
    setNewsVisible(false);
    for (MarketWatchRendererCB *other : rowViews()) {
        if (other->isBestFiveVisible())
            other->closeBestFive(true);
    }
    CustomEvent event(CustomEvent::BEST_FIVE_START);
    event.oData = QVariant::fromValue<QObject *>(m_row.data());
    event.oSource = QVariant::fromValue(source);
    EventTarget::dispatchEvent(this, event);
    setB5Visible(true);
    closeItemMenu();
}

void MarketWatchRendererCB::closeBestFive(bool bRaiseStop)
{
    // Read before the flag is cleared, because a stop may go out only for a panel that was open;
    // closing a closed one just enables the button.
    const bool bWasOpen = m_b5Visible;
    setB5Visible(false);
    setB5Enabled(true);
    if (!bWasOpen || !bRaiseStop)
        return;
    CustomEvent event(CustomEvent::BEST_FIVE_STOP);
    event.oData = QVariant::fromValue<QObject *>(m_row.data());
    event.oSource = QVariant::fromValue<QObject *>(this);
    EventTarget::dispatchEvent(this, event);
}

void MarketWatchRendererCB::closeALLBestFive()
{
    for (MarketWatchRendererCB *view : rowViews()) {
        if (view->isBestFiveVisible())
            view->closeBestFive(true);
    }
}

void MarketWatchRendererCB::closeALLNews()
{
    for (MarketWatchRendererCB *view : rowViews()) {
        if (view->isNewsVisible())
            view->closeNews();
    }
}

void MarketWatchRendererCB::btnChart_clickHandler()
{
    if (refused(ChartRefusedText))
        return;
    closeItemMenu();
    closeALLBestFive();
    CustomEvent event(CustomEvent::CHARTS);
    event.oData = QVariant::fromValue<QObject *>(m_row.data());
    event.oSource = C::C_S_CHARTS_SCRIP_AREACHART;
    EventTarget::dispatchEvent(this, event);
}

void MarketWatchRendererCB::btnNews_clickHandler()
{
    closeItemMenu();
    if (m_newsVisible) {
        closeNews();
        return;
    }
    // The news panel takes this row's holder: its depth stream ends with its panel.
    if (m_b5Visible)
        closeBestFive(true);
    closeALLNews();
    closeALLBestFive();
    openNews();
}

void MarketWatchRendererCB::openNews()
{
    // Clears the flag without raising a stop: btnNews_clickHandler() has already closed an open
    // depth panel and ended its stream.
    setB5Visible(false);
    // The panel's list takes its instrument when it is made, which showing it does.
    if (TavixCB *application = TavixCB::getInstance())
        application->newsScrip = m_row ? m_row->oScrip() : nullptr;
    setNewsVisible(true);
    emit scrollRequested();
    // Opening the news counts as reading it. The colour is set before the record's condition, so
    // the record's change signal finds the same colour in showNewsCondition() and emits nothing
    // more.
    if (NewsIndicatorColours::isMarked(m_conditionColor)) {
        m_conditionColor = NewsIndicatorColours::colourOf(C::C_V_NEWS_READ_INDICATOR_COLOUR);
        emit conditionColorChanged();
        if (m_row)
            m_row->setSNewsCondition(C::C_V_NEWS_READ_INDICATOR_COLOUR);
    }
}

void MarketWatchRendererCB::closeNews()
{
    setNewsVisible(false);
}

void MarketWatchRendererCB::btnClose_clickHandler()
{
    closeItemMenu();
}

void MarketWatchRendererCB::closeIcon_clickHandler()
{
    if (m_b5Visible)
        closeBestFive(true);
    if (m_newsVisible)
        closeNews();
    closeItemMenu();
    setB5Enabled(true);
}

// Completes what btnB5_clickHandler() began: the list is asked to scroll again now that the panel
// has its size, and the button works once more.
void MarketWatchRendererCB::ob5ResizeEndHandler()
{
    emit scrollRequested();
    setB5Enabled(true);
}

void MarketWatchRendererCB::oNewsResizeEndHandler()
{
    emit scrollRequested();
}
