/*
 * Fetches and draws the bars of one instrument, intraday or historical, as an area chart and as
 * candles. setChartScrip, SwitchChartPeriod and Refresh lead to GetData, which empties the chart
 * and sends a numbered, encrypted request; onReply or onFailure takes the answer. Bars that were
 * read land in m_rows, the one store behind both charts, the axes and the data tips. Streamed
 * trades enter through processMessage and change its end. A change to m_rows must be followed by
 * redraw or redrawLastRow, or the charts go on showing the old bars.
 */
#include "ui/charts/ChartsGCB.h"

#include <QPointF>
#include <QRegularExpression>

#include <algorithm>
#include <exception>

#include "app/ApplicationSessionLink.h"
#include "bl/trading/MWProcess.h"
#include "bl/user/User.h"
#include "common/Clock.h"
#include "common/Constants.h"
#include "common/DataManager.h"
#include "common/TraceCategories.h"
#include "common/Utilities.h"
#include "communication/AES.h"
#include "communication/HttpHandler.h"
#include "ui/charts/ChartLabels.h"
#include "ui/charts/ChartSeries.h"
#include "ui/charts/HistoryPacking.h"
#include "common/InitFirst.h"

const QString ChartsGCB::C_S_CHART_SERVER_PATH TAVIX_INIT_FIRST = QStringLiteral("/ChartServer/Charts.aspx");
const QString ChartsGCB::C_S_DATA_NOT_AVAILABLE TAVIX_INIT_FIRST = QStringLiteral("Data not available.");
const QString ChartsGCB::C_S_SERVER_NOT_FOUND TAVIX_INIT_FIRST = QStringLiteral("Chart Server not found.");
const QString ChartsGCB::SCRIP_CHANGE TAVIX_INIT_FIRST = QStringLiteral("SCRIP_CHANGE");

namespace {

using C = Constants;

const QString kClass = QStringLiteral("ChartsGCB");
// The value axis gets exactly this many labels, the time axis at most this many.
constexpr int kTicks = 5;

// The answer of a status other than 200, which the channel hands on as the status number.
bool isStatusText(const QString &sReply)
{
    // The pattern must match the whole trimmed reply, so a bar reply that merely contains such a
    // number is not taken for a status.
    static const QRegularExpression status(QStringLiteral("^[1-5][0-9][0-9]$"));
    return status.match(sReply.trimmed()).hasMatch();
}

// The candle stands at the row's date, not at dateO: an intraday candle is placed at its last
// trade. The area points use the same time, so both charts line up.
Candle candleOf(const ChartRow &row)
{
    return {row.open, row.high, row.low, row.close, double(row.date.toMSecsSinceEpoch())};
}

} // namespace

// m_http is built from m_sAddress, so m_sAddress has to stay declared before it in the class.
ChartsGCB::ChartsGCB(QQuickItem *parent)
    : QQuickItem(parent), m_sAddress(chartAddress(C::C_S_WEBSERVER_URL)), m_http(std::make_unique<HttpHandler>(m_sAddress))
{
}

// The text callback from setChLine holds a plain this and has no receiver whose end would drop it,
// so it is replaced by hand. The signal connections made there end with this object by themselves.
ChartsGCB::~ChartsGCB()
{
    // The area chart may outlive the component for a moment; its hits must not reach it then.
    if (m_chLine)
        m_chLine->setDisplayText({});
}

QString ChartsGCB::chartAddress(const QString &sWebServerUrl)
{
    const qsizetype iScheme = sWebServerUrl.lastIndexOf(QStringLiteral("://"));
    const qsizetype iHost = iScheme < 0 ? 0 : iScheme + 3;
    const qsizetype iPath = sWebServerUrl.indexOf(u'/', iHost);
    return (iPath < 0 ? sWebServerUrl : sWebServerUrl.left(iPath)) + C_S_CHART_SERVER_PATH;
}

// iDuration counts for historical requests only, where it is sent as ChartType; an intraday
// request ignores it.
QString ChartsGCB::requestText(int iSegment, int iToken, bool bHistoric, int iDuration)
{
    const QString sInstrument = QStringLiteral("MarketSegment=%1&Token=%2").arg(iSegment).arg(iToken);
    if (bHistoric) {
        return sInstrument +
               QStringLiteral("&LastUpdateTime=0&ChartType=%1&Records=-1&TypeOfData=2&Product=3&CompLevel=5").arg(iDuration);
    }
    return sInstrument +
           QStringLiteral("&BarInterval=60&LastUpdateTime=0&IntradayHistoric=0&TypeOfData=1&Product=3&CompLevel=5");
}

// One token of the mapped MCX derivatives segment is asked for under the MCX spot segment; other
// instruments use their own mapped segment.
int ChartsGCB::requestSegment(const Scrip &oScrip)
{
    if (oScrip.getTokenNo() == C::C_V_MCX_COMDEX && oScrip.getMapMarketSegmentId() == C::C_V_MAPPED_MCX_DERIVATIVES)
        return C::C_V_MAPPED_MCX_SPOT;
    return oScrip.getMapMarketSegmentId();
}

// The header may name the instrument's own mapped segment or the one the request asked for.
QList<int> ChartsGCB::acceptedSegments(const Scrip &oScrip)
{
    // For an instrument without that exception both entries are the same number, which does no
    // harm in a list that is only searched for a match.
    return {oScrip.getMapMarketSegmentId(), requestSegment(oScrip)};
}

void ChartsGCB::componentComplete()
{
    QQuickItem::componentComplete();
    // This waits for QML to have set the initial properties, which it has by componentComplete.
    createCompleteHandler();
}

void ChartsGCB::createCompleteHandler()
{
    clearRows();
    redraw();
    DataManager::subscribe(this, C::C_V_MSGCODES_MARKETWATCH_RESPONSE);
    if (isLiteMode() && !m_bHistoric)
        setState(m_bBusy, m_bNoData, m_bChartVisible, true);
}

bool ChartsGCB::isLiteMode() const
{
    const User *oUser = ApplicationSessionLink::instance().currentUser();
    // With nobody logged in the mode counts as not lite.
    return oUser && oUser->getLoginMode() == C::VAL_MODE_LITE;
}

void ChartsGCB::setChartScrip(std::shared_ptr<Scrip> oScrip)
{
    if (!oScrip) {
        m_oScrip.reset();
        clearRows();
        redraw();
        setState(m_bBusy, m_bNoData, false, m_bRefreshVisible);
        emit chartScripChanged();
        return;
    }
    // The segment must be filled in before the fetch: startTouchline sends it and processMessage
    // compares it with that of each trade. It is written into the shared Scrip, so other holders
    // of that object see it too.
    if (oScrip->getMarketSegmentId() == 0)
        oScrip->setMarketSegmentId(Utilities::getNormalMarketSegmentId(oScrip->getMapMarketSegmentId()));
    m_oScrip = std::move(oScrip);
    emit chartScripChanged();
    emit scripChange();
    // There is no test for an unchanged instrument: setting the same one again fetches again.
    GetData();
}

void ChartsGCB::SwitchChartPeriod()
{
    // The flag flips before GetData, which reads it to choose the request text and to decide on
    // the trade subscription. Without an instrument only the flag and the labels change.
    m_bHistoric = !m_bHistoric;
    updateRanges();
    emit stateChanged();
    emit rowsChanged();
    if (m_oScrip)
        GetData();
}

void ChartsGCB::Refresh()
{
    if (!m_bHistoric && m_oScrip)
        GetData();
}

// The instrument is kept, so a later Refresh or SwitchChartPeriod fetches it again, and an
// intraday fetch subscribes again.
void ChartsGCB::deActivate()
{
    clearRows();
    redraw();
    DataManager::unsubscribe(this, C::C_V_MSGCODES_MARKETWATCH_RESPONSE);
}

void ChartsGCB::SwitchChartType()
{
    // The crosshair belongs to the area chart, so this test has to come before the flag flips. No
    // fetch is needed after the switch, because redraw fills both charts whichever one is shown.
    if (!m_bOHLC && m_chLine)
        m_chLine->clearCrosshair();
    clearDataTip();
    m_bOHLC = !m_bOHLC;
    emit chartTypeChanged();
}

QString ChartsGCB::fDecryptData(const QString &sPacked)
{
    return HistoryPacking::chartServer().expand(sPacked);
}

// m_oScrip must be set, as it is dereferenced without a test; each caller here checks or sets it
// first.
void ChartsGCB::GetData()
{
    clearDataTip();
    if (m_chLine)
        m_chLine->clearCrosshair();
    // Busy goes on, while an old message, the chart and the refresh button go off until the answer
    // is in.
    setState(true, false, false, false);
    const int iSegment = requestSegment(*m_oScrip);
    const int iToken = m_oScrip->getTokenNo();
    clearRows();
    redraw();
    // Each fetch takes the next number and its callbacks carry it. If the period is switched while
    // fetch 1 is under way, m_iFetch becomes 2 and the late answer with number 1 is dropped
    // instead of filling the chart with bars of the wrong period.
    const quint64 iFetch = ++m_iFetch;
    try {
        const QString sBody = AES::encryptString(requestText(iSegment, iToken, m_bHistoric, m_nDuration));
        // The callbacks go through a QPointer, so an answer that comes after the component is gone
        // does nothing.
        QPointer<ChartsGCB> self(this);
        m_http->sendHTTPRequest(
            sBody,
            [self, iFetch](const QString &sReply) {
                if (self)
                    self->onReply(iFetch, sReply);
            },
            [self, iFetch] {
                if (self)
                    self->onFailure(iFetch);
            },
            QStringLiteral("POST"), true);
    } catch (const std::exception &e) {
        Utilities::writeTrace(lcUi(), kClass, QStringLiteral("GetData"), QString::fromUtf8(e.what()));
        // An exception while encrypting or sending ends the fetch like a failed request; otherwise
        // the chart would stay busy.
        onFailure(iFetch);
    }
    // Historical bars are whole days that trades do not extend, so the subscription is held for
    // intraday charts only.
    if (m_bHistoric)
        DataManager::unsubscribe(this, C::C_V_MSGCODES_MARKETWATCH_RESPONSE);
    else
        DataManager::subscribe(this, C::C_V_MSGCODES_MARKETWATCH_RESPONSE);
}

// The text is treated as the answer to the newest fetch, and is ignored if that fetch has been
// answered already.
void ChartsGCB::replyToLatestFetch(const QString &sReply)
{
    onReply(m_iFetch, sReply);
}

void ChartsGCB::onReply(quint64 iFetch, const QString &sReply)
{
    // An answer counts only if it belongs to the newest fetch, is the first one for it and still
    // has an instrument to be read for.
    if (iFetch != m_iFetch || iFetch == m_iAnswered || !m_oScrip)
        return;
    m_iAnswered = iFetch;
    readReply(sReply);
    endReply();
}

void ChartsGCB::onFailure(quint64 iFetch)
{
    if (iFetch != m_iFetch || iFetch == m_iAnswered)
        return;
    m_iAnswered = iFetch;
    // The message is set first and endReply then ends the busy state, the same order as after a
    // reply that was read.
    showNoData(C_S_SERVER_NOT_FOUND);
    endReply();
}

void ChartsGCB::readReply(const QString &sReply)
{
    // Every status, not only 404, means that no chart server answered.
    if (isStatusText(sReply)) {
        showNoData(C_S_SERVER_NOT_FOUND);
        return;
    }
    try {
        const Scrip &oScrip = *m_oScrip;
        // The decimal details are needed before anything is drawn: the locator scales the bars
        // below, and the axis labels, the data tips and processMessage use the digits.
        m_decimalDetails = Utilities::getExchangeDecimalDetails(oScrip.getMarketSegmentId(), oScrip.getInstrumentId(),
                                                                oScrip.getDecimalLocator());
        clearRows();
        const ChartReply::Lines lines =
            ChartReply::split(sReply, m_bHistoric, acceptedSegments(oScrip), oScrip.getTokenNo());
        if (lines.kind == ChartReply::Kind::Foreign) {
            // The rows were cleared above and the chart has been hidden since GetData, so a
            // foreign reply leaves an empty chart without a message.
            redraw();
            return;
        }
        if (lines.kind == ChartReply::Kind::NoData) {
            showNoData(C_S_DATA_NOT_AVAILABLE);
            return;
        }
        // Live prices are asked for before the bars are read. Trades that arrive meanwhile do no
        // harm, since processMessage ignores them until there are at least two rows.
        if (!m_bHistoric) {
            DataManager::subscribe(this, C::C_V_MSGCODES_MARKETWATCH_RESPONSE);
            const User *oUser = ApplicationSessionLink::instance().currentUser();
            if (m_bIsScrip && oUser)
                startTouchline(*oUser);
        }
        const int iLocator = m_decimalDetails->DecimalLocator;
        // The bars are read into a local list, so that an exception halfway leaves m_rows empty
        // rather than partly filled.
        QList<ChartRow> rows =
            m_bHistoric ? ChartReply::readHistorical(lines.bars, iLocator, HistoryPacking::chartServer(), Clock::timeZone())
                        : ChartReply::readIntraday(lines.bars, iLocator, Clock::timeZone());
        // One bar alone counts as no data. The count is taken after the reader has skipped bars
        // without a positive open, so a reply of several lines can end here too.
        if (rows.size() <= 1) {
            showNoData(C_S_DATA_NOT_AVAILABLE);
            return;
        }
        m_rows = std::move(rows);
        redraw();
        setState(m_bBusy, m_bNoData, true, m_bRefreshVisible);
    } catch (const std::exception &e) {
        Utilities::writeTrace(lcUi(), kClass, QStringLiteral("readReply"), QString::fromUtf8(e.what()));
        showNoData(C_S_DATA_NOT_AVAILABLE);
    }
}

void ChartsGCB::startTouchline(const User &oUser)
{
    // The entry carries the market segment, not the mapped one of the chart request: segment 1 and
    // token 22 give "1=1$7=22".
    const QString sEntry = QStringLiteral("1=%1$7=%2").arg(m_oScrip->getMarketSegmentId()).arg(m_oScrip->getTokenNo());
    MWProcess::sendTouchLineStartRequest(sEntry, oUser.getQJToken(), oUser.getUserInfo().getQJProfileDBConString(),
                                         oUser.getUserInfo().getOFConString(), true);
}

void ChartsGCB::showNoData(const QString &sMessage)
{
    clearRows();
    redraw();
    // The text is stored before setState emits stateChanged, so a listener that reads it then gets
    // the new message.
    m_sErrorMessage = sMessage;
    setState(m_bBusy, true, false, m_bRefreshVisible);
}

void ChartsGCB::endReply()
{
    // Brings back the refresh button that GetData hid, for intraday charts in lite mode; the other
    // flags stay as readReply or onFailure left them.
    setState(false, m_bNoData, m_bChartVisible, m_bRefreshVisible || (isLiteMode() && !m_bHistoric));
}

// The four flags change together under one signal, so listeners never see a half-made state. A
// caller passes the present value of a flag it does not mean to change.
void ChartsGCB::setState(bool bBusy, bool bNoData, bool bChartVisible, bool bRefreshVisible)
{
    m_bBusy = bBusy;
    m_bNoData = bNoData;
    m_bChartVisible = bChartVisible;
    m_bRefreshVisible = bRefreshVisible;
    emit stateChanged();
}

// Grows the last bar by one streamed trade. It needs an intraday chart with at least two rows and
// the decimal details of a reply; anything else is ignored.
void ChartsGCB::processMessage(const QString &sMessage)
{
    if (sMessage.isEmpty() || !m_oScrip || m_rows.size() <= 1 || m_bHistoric || !m_decimalDetails)
        return;
    try {
        const QList<QStringView> fields = QStringView(sMessage).split(u'|');
        bool bSegment = false;
        bool bToken = false;
        const int iSegment = Utilities::FindValue(fields, C::C_V_TAG_MKTSEGID).toInt(&bSegment);
        const int iToken = Utilities::FindValue(fields, C::C_V_TAG_SCRIPTOKEN).toInt(&bToken);
        // Trades of other instruments are dropped here; segment and token must both match.
        if (!bSegment || !bToken || iSegment != m_oScrip->getMarketSegmentId() || iToken != m_oScrip->getTokenNo())
            return;
        const QString sTradeTime = Utilities::FindValue(fields, C::C_V_TAG_LTT);
        const QString sPrice = Utilities::FindValue(fields, C::C_V_TAG_LTP);
        // The trade time is a date and a time parted by the first space. A yyyy-MM-dd date takes
        // ten characters, so the space is at index 10 and the time starts at 11.
        const qsizetype iSpace = sTradeTime.indexOf(u' ');
        if (iSpace < 0 || sPrice.isEmpty())
            return;
        const QDate day = QDate::fromString(sTradeTime.left(iSpace), QStringLiteral("yyyy-MM-dd"));
        const QTime time =
            QTime::fromString(Utilities::FormatTime(QStringView(sTradeTime).mid(iSpace + 1)), QStringLiteral("HH:mm:ss"));
        const QDateTime tradeTime(day, time, Clock::timeZone());
        bool bPrice = false;
        const double nPrice =
            Utilities::ConvertToDecimal(sPrice, m_decimalDetails->DecimalDigits, m_decimalDetails->RoundOffDecimalDigits)
                .toDouble(&bPrice);
        // Everything is checked before LiveBar::apply, so a message that cannot be read leaves the
        // rows untouched.
        if (!day.isValid() || !time.isValid() || !tradeTime.isValid() || !bPrice)
            return;
        // apply changes m_rows first, and its result tells redrawLastRow whether the last row grew
        // or a new one was added. The size test at the top meets its demand for rows that are not
        // empty.
        redrawLastRow(LiveBar::apply(m_rows, tradeTime, nPrice, m_interval));
    } catch (const std::exception &e) {
        Utilities::writeTrace(lcUi(), kClass, QStringLiteral("processMessage"), QString::fromUtf8(e.what()));
    }
}

// Only the store is emptied; the charts keep their old points until the caller redraws.
void ChartsGCB::clearRows()
{
    m_rows.clear();
}

void ChartsGCB::clearDataTip()
{
    m_sDate.clear();
    m_sOpen.clear();
    m_sHigh.clear();
    m_sLow.clear();
    m_sClose.clear();
    m_bDataTip = false;
    emit dataTipChanged();
}

// Works out both axis ranges and their labels from m_rows. It must run before setData, which is
// handed these ranges.
void ChartsGCB::updateRanges()
{
    m_xTicks.clear();
    m_yTicks.clear();
    if (m_rows.isEmpty()) {
        m_xMin = m_xMax = QDateTime();
        // An empty chart still gets a value range of 0 to 1, so that its height is not zero.
        m_yMin = 0;
        m_yMax = 1;
        return;
    }
    const qint64 iFirst = m_rows.first().date.toMSecsSinceEpoch();
    const qint64 iLast = m_rows.last().date.toMSecsSinceEpoch();
    // Half a bar beyond each end, so that the end candles are drawn whole.
    const qint64 iPad = m_rows.size() > 1 ? (iLast - iFirst) / (m_rows.size() - 1) / 2 : 30000;
    // Five bars one minute apart span 240000 ms, and 240000 / 4 / 2 gives a pad of 30000 ms. A
    // lone bar has no spacing to measure and gets the same 30 seconds.
    m_xMin = QDateTime::fromMSecsSinceEpoch(iFirst - iPad, Clock::timeZone());
    m_xMax = QDateTime::fromMSecsSinceEpoch(iLast + iPad, Clock::timeZone());
    double nLow = m_rows.first().low;
    double nHigh = m_rows.first().high;
    for (const ChartRow &row : m_rows) {
        // The close is compared as well, because the area chart draws closes and its points must
        // stay inside the range.
        nLow = std::min({nLow, row.low, row.close});
        nHigh = std::max({nHigh, row.high, row.close});
    }
    // Lows and highs of 100 to 120 get a margin of 1 and an axis from 99 to 121. A flat chart at
    // 500 gets 5, and one at 50 gets the least margin of 1, so the range never shrinks to nothing.
    const double nMargin = nHigh > nLow ? (nHigh - nLow) * 0.05 : std::max(1.0, nHigh * 0.01);
    m_yMin = nLow - nMargin;
    m_yMax = nHigh + nMargin;

    // Bars of one instant span nothing; their labels then stand at the left.
    const double nSpan = std::max(1.0, double(m_xMax.toMSecsSinceEpoch() - m_xMin.toMSecsSinceEpoch()));
    for (qsizetype iRow : timeTickRows()) {
        // A fraction is the place along the axis, 0 at the left end and 1 at the right. With the
        // five one-minute bars the axis spans 300000 ms, so the first bar stands at 0.1 and the
        // last at 0.9.
        const QDateTime &date = m_rows[iRow].date;
        m_xTicks.append(QVariantMap{
            {QStringLiteral("fraction"), double(date.toMSecsSinceEpoch() - m_xMin.toMSecsSinceEpoch()) / nSpan},
            {QStringLiteral("label"), m_bHistoric ? dateLabelFunctionMonth(date) : dateLabelFunctionTime(date)}});
    }
    for (int i = 0; i < kTicks; ++i) {
        // The fractions are 0, 0.25, 0.5, 0.75 and 1, counted from the lowest value up.
        const double nFraction = double(i) / (kTicks - 1);
        m_yTicks.append(QVariantMap{{QStringLiteral("fraction"), nFraction},
                                    {QStringLiteral("label"), yAxisLabelFunction(m_yMin + nFraction * (m_yMax - m_yMin))}});
    }
}

QList<qsizetype> ChartsGCB::timeTickRows() const
{
    QList<qsizetype> rows;
    if (m_bHistoric) {
        // The first day of each month, so that no two labels name the same month.
        for (qsizetype i = 0; i < m_rows.size(); ++i) {
            if (i == 0 || m_rows[i].date.date().month() != m_rows[i - 1].date.date().month())
                rows.append(i);
        }
        // Rounded up, so that no more than kTicks labels remain: 12 months give (12 + 4) / 5 = 3,
        // which keeps months 0, 3, 6 and 9.
        const qsizetype iStep = (rows.size() + kTicks - 1) / kTicks;
        QList<qsizetype> thinned;
        for (qsizetype i = 0; i < rows.size(); i += std::max<qsizetype>(1, iStep))
            thinned.append(rows[i]);
        return thinned;
    }
    for (int i = 0; i < kTicks; ++i) {
        // Spreads the ticks evenly over the rows and rounds to the nearest: 11 rows give 0, 3, 5,
        // 8 and 10. With few rows some indexes repeat, and the test below drops them: 3 rows give
        // 0, 1 and 2.
        const qsizetype iRow = qsizetype(double(i) * double(m_rows.size() - 1) / (kTicks - 1) + 0.5);
        if (rows.isEmpty() || rows.last() != iRow)
            rows.append(iRow);
    }
    return rows;
}

// Hands all rows to both charts; with no rows it empties them. The series library is asked for
// only when there is a candlestick series to fill.
void ChartsGCB::redraw()
{
    updateRanges();
    QList<QPointF> points;
    points.reserve(m_rows.size());
    for (const ChartRow &row : m_rows)
        points.append(QPointF(double(row.date.toMSecsSinceEpoch()), row.close));
    if (m_chLine)
        m_chLine->setData(points, m_xMin, m_xMax, m_yMin, m_yMax);
    if (const ChartSeries *calls = m_ohlc ? ChartSeries::get() : nullptr) {
        QList<Candle> candles;
        candles.reserve(m_rows.size());
        for (const ChartRow &row : m_rows)
            candles.append(candleOf(row));
        calls->setCandles(m_ohlc, candles);
    }
    emit rowsChanged();
}

void ChartsGCB::redrawLastRow(LiveBar::Change change)
{
    // The candles change in place; the area's points are few enough to be handed over whole.
    const ChartSeries *calls = m_ohlc && !m_rows.isEmpty() ? ChartSeries::get() : nullptr;
    if (calls) {
        const qsizetype iCandles = calls->candleCount(m_ohlc);
        const ChartRow &last = m_rows.last();
        // A candle is changed only if the series is in step with the rows, one short for a new row
        // or equal for a grown one. Otherwise it is left alone until the next full redraw.
        if (change == LiveBar::Change::Appended && iCandles + 1 == m_rows.size()) {
            // The row before the new one sends its time again, here and for the area point below,
            // so both charts follow if apply moved it. With 5 candles and 6 rows that is index 4
            // in both.
            calls->setCandleTimestamp(m_ohlc, iCandles - 1, double(m_rows[m_rows.size() - 2].date.toMSecsSinceEpoch()));
            calls->appendCandle(m_ohlc, candleOf(last));
        } else if (change == LiveBar::Change::Joined && iCandles == m_rows.size()) {
            calls->updateCandle(m_ohlc, iCandles - 1, candleOf(last));
        }
    }
    updateRanges();
    if (m_chLine) {
        QList<QPointF> points = m_chLine->points();
        const QPointF last(double(m_rows.last().date.toMSecsSinceEpoch()), m_rows.last().close);
        if (change == LiveBar::Change::Appended && points.size() + 1 == m_rows.size()) {
            // There is a last point here, since processMessage lets no trade through with fewer
            // than two rows.
            points.last().setX(double(m_rows[m_rows.size() - 2].date.toMSecsSinceEpoch()));
            points.append(last);
        } else if (change == LiveBar::Change::Joined && points.size() == m_rows.size()) {
            points.last() = last;
        }
        // The data is set even if no point changed, because the ranges may have.
        m_chLine->setData(points, m_xMin, m_xMax, m_yMin, m_yMax);
    }
    emit rowsChanged();
}

void ChartsGCB::setChLine(AreaChartExtendedCB *chart)
{
    if (chart == m_chLine)
        return;
    m_chLine = chart;
    if (m_chLine) {
        // A new area chart gets its colours and its text callback first, then redraw fills it with
        // the rows that are already there.
        m_chLine->setGradient(m_gradientTop, m_gradientBottom);
        m_chLine->setDisplayText([this](qsizetype iRow) {
            // A hit may name a row that has been cleared since, so the index is checked on each
            // call.
            if (iRow < 0 || iRow >= m_rows.size())
                return QString();
            const ChartLabels::DataTip tip = ChartLabels::dataTip(
                m_rows[iRow], m_bHistoric, m_decimalDetails ? m_decimalDetails->RoundOffDecimalDigits : 2);
            return QStringLiteral("<b>%1</b><br/>%2").arg(tip.sDate, tip.sClose);
        });
        connect(m_chLine, &AreaChartExtendedCB::dataPointHit, this,
                [this](qsizetype iRow) { dataTipFunction(QVariant::fromValue(int(iRow))); });
        redraw();
    }
    emit chartsChanged();
}

QObject *ChartsGCB::ohlcSeries() const
{
    return m_ohlc;
}

void ChartsGCB::setOhlcSeries(QObject *series)
{
    const ChartSeries *calls = series ? ChartSeries::get() : nullptr;
    // An object that is not a candlestick series, or any series when the library cannot be loaded,
    // counts as none. A set m_ohlc therefore means that calls is valid below.
    QObject *candles = calls && calls->isCandlestick(series) ? series : nullptr;
    if (candles == m_ohlc)
        return;
    // A series let go of opens no more data tips.
    disconnect(m_candleTaps);
    m_ohlc = candles;
    if (m_ohlc) {
        m_candleTaps =
            calls->onCandleTapped(m_ohlc, this, [this](qsizetype iRow) { dataTipFunction(QVariant::fromValue(int(iRow))); });
        redraw();
    }
    emit chartsChanged();
}

void ChartsGCB::setIsScrip(bool bValue)
{
    if (bValue == m_bIsScrip)
        return;
    m_bIsScrip = bValue;
    emit isScripChanged();
}

void ChartsGCB::setDuration(int iValue)
{
    if (iValue == m_nDuration)
        return;
    // Nothing is fetched here; the value goes out with the next historical request.
    m_nDuration = iValue;
    emit durationChanged();
}

void ChartsGCB::setGradientTop(quint32 value)
{
    if (value == m_gradientTop)
        return;
    // The colour is kept even without an area chart, and setChLine passes it on when one arrives.
    m_gradientTop = value;
    if (m_chLine)
        m_chLine->setGradient(m_gradientTop, m_gradientBottom);
    emit propertyChange();
}

void ChartsGCB::setGradientBottom(quint32 value)
{
    if (value == m_gradientBottom)
        return;
    m_gradientBottom = value;
    if (m_chLine)
        m_chLine->setGradient(m_gradientTop, m_gradientBottom);
    emit propertyChange();
}

QString ChartsGCB::dateLabelFunctionTime(const QDateTime &value) const
{
    // The value is moved to the chart's time zone first, so the label shows the same hour whatever
    // zone the time came in.
    return ChartLabels::dateLabelFunctionTime(value.toTimeZone(Clock::timeZone()));
}

QString ChartsGCB::dateLabelFunctionMonth(const QDateTime &value) const
{
    return ChartLabels::dateLabelFunctionMonth(value.toTimeZone(Clock::timeZone()));
}

QString ChartsGCB::yAxisLabelFunction(const QVariant &value) const
{
    if (!value.isValid() || value.isNull())
        return QString();
    return ChartLabels::yAxisLabelFunction(
        value.toDouble(), m_decimalDetails ? std::optional<int>(m_decimalDetails->RoundOffDecimalDigits) : std::nullopt);
}

void ChartsGCB::dataTipFunction(const QVariant &hit)
{
    const QVariantMap record = hit.toMap();
    // The hit is either a plain row number or a map with an "index" entry. A map without that
    // entry gives -1 and is ignored by the range check.
    const int iRow = record.isEmpty() ? hit.toInt() : record.value(QStringLiteral("index"), -1).toInt();
    if (iRow < 0 || iRow >= m_rows.size())
        return;
    // Two decimals stand in until a reply has brought the instrument's own.
    const ChartLabels::DataTip tip =
        ChartLabels::dataTip(m_rows[iRow], m_bHistoric, m_decimalDetails ? m_decimalDetails->RoundOffDecimalDigits : 2);
    m_sDate = tip.sDate;
    m_sOpen = tip.sOpen;
    m_sHigh = tip.sHigh;
    m_sLow = tip.sLow;
    m_sClose = tip.sClose;
    m_bDataTip = true;
    emit dataTipChanged();
}

QDateTime ChartsGCB::dateParseFunction(int iRow) const
{
    // A row number out of range gives an invalid QDateTime, which the caller can test with
    // isValid.
    return iRow >= 0 && iRow < m_rows.size() ? m_rows[iRow].date : QDateTime();
}
