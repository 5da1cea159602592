#pragma once

#include <QColor>
#include <QList>
#include <QQuickItem>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include "bl/trading/IndexInfoObject.h"
#include "common/EventTarget.h"
#include "common/ResponseListener.h"

class CustomEvent;
class User;

// The live value of one index in a row: value, signed change against the previous close, a text
// colour for the direction of the last tick and an arrow for the side of the close. The host sets
// the index (`iMktSegID`, the mapped segment id, and `iToken`) and starts and stops it; the ticker
// subscribes by index requests (1002, updates 222) or, when the session asks for it in streaming
// mode, by touchline requests (206, updates 209).
//
// Tickers of several hosts can show the same index: a ticker stops the index's stream only when
// no other running ticker shows it, so stopping one cannot freeze the other.
class IndexTickerObjGCB : public QQuickItem, public ResponseListener
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int iMktSegID READ mktSegID WRITE setMktSegID NOTIFY indexChanged)
    Q_PROPERTY(int iToken READ token WRITE setToken NOTIFY indexChanged)
    Q_PROPERTY(QString strIndexExchName MEMBER strIndexExchName NOTIFY namesChanged)
    Q_PROPERTY(QString strExchangeName MEMBER strExchangeName NOTIFY namesChanged)
    Q_PROPERTY(bool bIsChart MEMBER bIsChart NOTIFY namesChanged)
    Q_PROPERTY(IndexInfoObject *oIndexInfo READ indexInfo CONSTANT)
    Q_PROPERTY(bool bIndexDataVisible READ indexDataVisible NOTIFY indexDataVisibleChanged)
    // What the three labels show: emptied by start, the names put in, the value line published.
    Q_PROPERTY(QString lblIndexExchNameText READ indexExchNameText NOTIFY labelsChanged)
    Q_PROPERTY(QString lblExchangeNameText READ exchangeNameText NOTIFY labelsChanged)
    Q_PROPERTY(QString lblIndexDataText READ indexDataText NOTIFY labelsChanged)
    // Set by indexInfoChangeHandler while the ticker runs.
    Q_PROPERTY(QColor valueColor READ valueColor NOTIFY appearanceChanged)
    Q_PROPERTY(QString imgIndicatorSource READ indicatorSource NOTIFY appearanceChanged)

public:
    explicit IndexTickerObjGCB(QQuickItem *parent = nullptr);
    ~IndexTickerObjGCB() override;

    static constexpr int C_V_FOUR_DECIMAL_INDEX_TOKEN = 26017;
    static const QString C_S_FOUR_DECIMAL_LOCATOR;
    static const QString MsgIndexResponseFailed;
    static inline const QColor C_COLOR_DOWN = QColor(0xfe, 0x0d, 0x0d);
    // The neutral indicator: no arrow.
    static inline const QString imgNullIndicator;

    int mktSegID() const { return m_iMktSegID; }
    void setMktSegID(int value);
    int token() const { return m_iToken; }
    void setToken(int value);
    IndexInfoObject *indexInfo() { return &oIndexInfo; }
    bool indexDataVisible() const { return m_bIndexDataVisible; }
    QString indexExchNameText() const { return m_sIndexExchNameText; }
    QString exchangeNameText() const { return m_sExchangeNameText; }
    QString indexDataText() const { return m_sIndexDataText; }
    QColor valueColor() const { return m_valueColor; }
    QString indicatorSource() const { return m_sIndicatorSource; }
    qint64 lastValue() const { return iIndexExchValue; }
    bool isRunning() const { return m_bRunning; }

    // --- What the hosts call.
    Q_INVOKABLE void start();
    Q_INVOKABLE void stopBroadcast();
    Q_INVOKABLE void restartBroadcast();
    // Drops the bus subscriptions (222 and 209) only; sends nothing.
    Q_INVOKABLE void deActivate();
    // REFRESH ("23") in Lite mode: the index start again.
    void refresh(CustomEvent &event);
    void processMessage(const QString &sMessage) override;

    // --- Its own steps. The senders answer whether the request went out; a failure shows
    // MsgIndexRequestFailed.
    bool sendIndexInfoStartRequest();
    bool sendIndexInfoStopRequest();
    bool sendTouchLineStartRequest();
    bool sendTouchLineStopRequest();
    void processIndexInfoResponse(const QString &sMessage);
    void processIndexInfoTouchLineResponse(const QString &sMessage);
    void IndexDetails(qint64 iLTP, qint64 iClosePrice, const QString &sDecimalLocator);
    // Colour of the value line from the record's tick direction, indicator from its close side.
    void indexInfoChangeHandler();

    // Index requests and 222 when the session's index mode is 0 or the login is Lite.
    static bool isIndexMode();
    // "1=<normal segment id>$7=<token>", or empty while segment or token is 0.
    QString touchLineEntry() const;

    QString strIndexExchName;
    QString strExchangeName;
    bool bIsChart = false;

signals:
    void indexChanged();
    void namesChanged();
    void indexDataVisibleChanged();
    void labelsChanged();
    void appearanceChanged();

private:
    void subscribeUpdates(bool bIndexMode);
    void listenForRefresh();
    void listenForRender();
    void stopListening();
    bool otherRunningTickerShows() const;
    void requestFailed();
    // Value and change texts by the index's kind, then the sign, the arrow and publication.
    void publish(qint64 iValue, qint64 iChange, bool bFourDecimals, int iColor);
    void setExchIndexInfo(const QString &sValue, const QString &sChange, int iColor, int iArrow);
    static int tickDirection(qint64 iLast, qint64 iNew);
    static User *currentUser();

    int m_iMktSegID = 0;
    int m_iToken = 0;
    IndexInfoObject oIndexInfo;
    bool m_bIndexDataVisible = false;
    qint64 iIndexExchValue = 0;
    QString strIndexExchValue = QStringLiteral("-");
    QString strIndexExchChange = QStringLiteral("-");
    int iIndexExchColor = 0;
    int iIndexExchArrow = 0;

    QString m_sIndexExchNameText;
    QString m_sExchangeNameText;
    QString m_sIndexDataText;
    QColor m_valueColor;
    QString m_sIndicatorSource;

    bool m_bRunning = false;
    // The index this ticker runs on, as it was when it started.
    int m_iRunningSegment = 0;
    int m_iRunningToken = 0;
    // Its own record of touchline entries, apart from the watch list's and the other tickers'.
    QString m_sSender;
    EventListenerToken m_refreshListener;
    QMetaObject::Connection m_renderConnection;

    static QList<IndexTickerObjGCB *> s_running;
};
