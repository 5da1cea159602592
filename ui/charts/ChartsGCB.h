#pragma once

#include <QDateTime>
#include <QList>
#include <QPointer>
#include <QQuickItem>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <memory>
#include <optional>

#include "bl/trading/Scrip.h"
#include "common/DecimalDetails.h"
#include "common/ResponseListener.h"
#include "ui/charts/AreaChartExtendedCB.h"
#include "ui/charts/ChartData.h"

class HttpHandler;
class User;

// The chart of one instrument or index: it fetches the bars from the broker's chart server
// (intraday 60-second bars, or one row per trading day), grows the last intraday bar from the
// streamed touchline (209), and draws the rows as an area chart or a candlestick chart with the
// axis labels and the data tip of a touched bar. Only the answer to the latest fetch is read.
class ChartsGCB : public QQuickItem, public ResponseListener
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Scrip *chartScrip READ chartScripItem NOTIFY chartScripChanged)
    Q_PROPERTY(bool isHistoric READ isHistoric NOTIFY stateChanged)
    Q_PROPERTY(bool isScrip READ isScrip WRITE setIsScrip NOTIFY isScripChanged)
    Q_PROPERTY(int nDuration READ duration WRITE setDuration NOTIFY durationChanged)
    Q_PROPERTY(bool isBusy READ isBusy NOTIFY stateChanged)
    Q_PROPERTY(bool isNoData READ isNoData NOTIFY stateChanged)
    Q_PROPERTY(bool isChartVisble READ isChartVisble NOTIFY stateChanged)
    Q_PROPERTY(QString sErrorMessage READ errorMessage NOTIFY stateChanged)
    Q_PROPERTY(bool isRefreshVisible READ isRefreshVisible NOTIFY stateChanged)
    Q_PROPERTY(bool isOHLCChart READ isOHLCChart NOTIFY chartTypeChanged)
    Q_PROPERTY(bool isDataTip READ isDataTip NOTIFY dataTipChanged)
    Q_PROPERTY(QString sDate READ tipDate NOTIFY dataTipChanged)
    Q_PROPERTY(QString sOpen READ tipOpen NOTIFY dataTipChanged)
    Q_PROPERTY(QString sHigh READ tipHigh NOTIFY dataTipChanged)
    Q_PROPERTY(QString sLow READ tipLow NOTIFY dataTipChanged)
    Q_PROPERTY(QString sClose READ tipClose NOTIFY dataTipChanged)
    Q_PROPERTY(quint32 gradientTop READ gradientTop WRITE setGradientTop NOTIFY propertyChange)
    Q_PROPERTY(quint32 gradientBottom READ gradientBottom WRITE setGradientBottom NOTIFY propertyChange)
    Q_PROPERTY(AreaChartExtendedCB *chLine READ chLine WRITE setChLine NOTIFY chartsChanged)
    Q_PROPERTY(QObject *ohlcSeries READ ohlcSeries WRITE setOhlcSeries NOTIFY chartsChanged)
    Q_PROPERTY(QDateTime xMin READ xMin NOTIFY rowsChanged)
    Q_PROPERTY(QDateTime xMax READ xMax NOTIFY rowsChanged)
    Q_PROPERTY(double yMin READ yMin NOTIFY rowsChanged)
    Q_PROPERTY(double yMax READ yMax NOTIFY rowsChanged)
    // The axis labels: lists of {fraction (0 to 1 along the axis), label}.
    Q_PROPERTY(QVariantList xTicks READ xTicks NOTIFY rowsChanged)
    Q_PROPERTY(QVariantList yTicks READ yTicks NOTIFY rowsChanged)

public:
    static const QString C_S_CHART_SERVER_PATH;
    static const QString C_S_DATA_NOT_AVAILABLE;
    static const QString C_S_SERVER_NOT_FOUND;
    static const QString SCRIP_CHANGE;

    // The chart address and its channel come from Constants::C_S_WEBSERVER_URL as it is now.
    explicit ChartsGCB(QQuickItem *parent = nullptr);
    ~ChartsGCB() override;

    // The scheme and host (with its port) of the web-server address, then the chart server's path.
    static QString chartAddress(const QString &sWebServerUrl);
    // The request text of a period, before enciphering.
    static QString requestText(int iSegment, int iToken, bool bHistoric, int iDuration);
    // The segment the chart server is asked for: the instrument's mapped segment, but MCX spot for
    // the MCX commodity index on MCX derivatives.
    static int requestSegment(const Scrip &oScrip);
    const QString &address() const { return m_sAddress; }

    // Clears the rows, subscribes to the touchline and, in Lite mode while intraday, offers the
    // refresh. Called once the layout is complete.
    void createCompleteHandler();

    const std::shared_ptr<Scrip> &chartScrip() const { return m_oScrip; }
    Scrip *chartScripItem() const { return m_oScrip.get(); }
    // Completes the segment id, announces the change and fetches; none clears the chart.
    void setChartScrip(std::shared_ptr<Scrip> oScrip);
    Q_INVOKABLE void SwitchChartPeriod();
    Q_INVOKABLE void Refresh();
    Q_INVOKABLE void deActivate();
    Q_INVOKABLE void SwitchChartType();
    // Empties the five data-tip texts.
    void clearDataTip();
    // The expansion of one packed history payload.
    static QString fDecryptData(const QString &sPacked);
    // A touchline message of the bus: grows the live bar.
    void processMessage(const QString &sMessage) override;
    // A reply read as the answer to the latest fetch (what the chart server's answer reaches).
    void replyToLatestFetch(const QString &sReply);

    // --- The view's texts.
    Q_INVOKABLE QString dateLabelFunctionTime(const QDateTime &value) const;
    Q_INVOKABLE QString dateLabelFunctionMonth(const QDateTime &value) const;
    Q_INVOKABLE QString yAxisLabelFunction(const QVariant &value) const;
    // Fills the five data-tip texts from the row of the hit; gives no text back.
    Q_INVOKABLE void dataTipFunction(const QVariant &hit);
    Q_INVOKABLE QDateTime dateParseFunction(int iRow) const;

    const QList<ChartRow> &rows() const { return m_rows; }
    bool isHistoric() const { return m_bHistoric; }
    bool isScrip() const { return m_bIsScrip; }
    void setIsScrip(bool bValue);
    int duration() const { return m_nDuration; }
    void setDuration(int iValue);
    bool isBusy() const { return m_bBusy; }
    bool isNoData() const { return m_bNoData; }
    bool isChartVisble() const { return m_bChartVisible; }
    QString errorMessage() const { return m_sErrorMessage; }
    bool isRefreshVisible() const { return m_bRefreshVisible; }
    bool isOHLCChart() const { return m_bOHLC; }
    bool isDataTip() const { return m_bDataTip; }
    QString tipDate() const { return m_sDate; }
    QString tipOpen() const { return m_sOpen; }
    QString tipHigh() const { return m_sHigh; }
    QString tipLow() const { return m_sLow; }
    QString tipClose() const { return m_sClose; }
    quint32 gradientTop() const { return m_gradientTop; }
    void setGradientTop(quint32 value);
    quint32 gradientBottom() const { return m_gradientBottom; }
    void setGradientBottom(quint32 value);
    AreaChartExtendedCB *chLine() const { return m_chLine; }
    void setChLine(AreaChartExtendedCB *chart);
    QObject *ohlcSeries() const;
    void setOhlcSeries(QObject *series);
    QDateTime xMin() const { return m_xMin; }
    QDateTime xMax() const { return m_xMax; }
    double yMin() const { return m_yMin; }
    double yMax() const { return m_yMax; }
    QVariantList xTicks() const { return m_xTicks; }
    QVariantList yTicks() const { return m_yTicks; }

signals:
    void chartScripChanged();
    void scripChange();
    void stateChanged();
    void isScripChanged();
    void durationChanged();
    void chartTypeChanged();
    void dataTipChanged();
    void propertyChange();
    void chartsChanged();
    void rowsChanged();

protected:
    void componentComplete() override;

private:
    void GetData();
    void onReply(quint64 iFetch, const QString &sReply);
    void onFailure(quint64 iFetch);
    void readReply(const QString &sReply);
    void showNoData(const QString &sMessage);
    void endReply();
    void startTouchline(const User &oUser);
    void clearRows();
    void setState(bool bBusy, bool bNoData, bool bChartVisible, bool bRefreshVisible);
    void redraw();
    void redrawLastRow(LiveBar::Change change);
    void updateRanges();
    // The rows whose times label the time axis.
    QList<qsizetype> timeTickRows() const;
    bool isLiteMode() const;
    static QList<int> acceptedSegments(const Scrip &oScrip);

    QString m_sAddress;
    std::unique_ptr<HttpHandler> m_http;
    std::shared_ptr<Scrip> m_oScrip;
    QList<ChartRow> m_rows;
    std::optional<DecimalDetails> m_decimalDetails;
    // Every fetch has a number; only the latest one's answer is read, and only once.
    quint64 m_iFetch = 0;
    quint64 m_iAnswered = 0;
    int m_interval = 60;
    int m_nDuration = 0;
    bool m_bHistoric = false;
    bool m_bIsScrip = true;
    bool m_bBusy = false;
    bool m_bNoData = true;
    bool m_bChartVisible = false;
    bool m_bRefreshVisible = false;
    QString m_sErrorMessage;
    bool m_bOHLC = false;
    bool m_bDataTip = false;
    QString m_sDate, m_sOpen, m_sHigh, m_sLow, m_sClose;
    quint32 m_gradientTop = 0xCC2F80C8;
    quint32 m_gradientBottom = 0x182F80C8;
    QPointer<AreaChartExtendedCB> m_chLine;
    QPointer<QObject> m_ohlc; // a candlestick series of the chart library
    QMetaObject::Connection m_candleTaps;
    QDateTime m_xMin;
    QDateTime m_xMax;
    double m_yMin = 0;
    double m_yMax = 1;
    QVariantList m_xTicks;
    QVariantList m_yTicks;
};
