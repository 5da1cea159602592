#pragma once

#include <QDate>
#include <QPointer>
#include <QQuickItem>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include "ui/components/DatePickerCB.h"
#include "ui/components/PaneScreens.h"
#include "ui/components/SelectorItemModel.h"
#include "ui/components/TextRowsModel.h"

class User;

// The trade history: the client's past trades of one exchange segment over a date range, asked of
// the web server (-26) on every press of the fetch button. The rows are the reply's records, each
// the list of its fields in reply order.
class TradeHistoryGCB : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(SelectorItemModel *aExchanges READ exchanges CONSTANT)
    Q_PROPERTY(int iSelectedExchange READ selectedExchange NOTIFY selectionChanged)
    Q_PROPERTY(QString sSelectedExchange READ selectedExchangeText NOTIFY selectionChanged)
    Q_PROPERTY(TextRowsModel *aTradeHistory READ rows CONSTANT)
    Q_PROPERTY(bool bVGrpNoData READ noData NOTIFY noDataChanged)
    Q_PROPERTY(QDate fromDate READ fromDate NOTIFY datesChanged)
    Q_PROPERTY(QDate toDate READ toDate NOTIFY datesChanged)
    Q_PROPERTY(QString lblFromDate READ fromDateLabel NOTIFY datesChanged)
    Q_PROPERTY(QString lblToDate READ toDateLabel NOTIFY datesChanged)

public:
    // The days the range starts before today when the screen opens.
    static constexpr int DefaultRangeDays = 15;

    explicit TradeHistoryGCB(QQuickItem *parent = nullptr);

    // The offered segment texts of an allowed exchange and instrument list, each closed by "$".
    static QString poppulateExchanges(QStringView sAllowedExchInst);
    // The pattern of the date labels.
    static QString dateFormatter(const QDate &date);
    // A date as the request carries it: day, "/", the calendar month, "/", the four-digit year,
    // without leading zeros ("14/12/2026").
    static QString requestDate(const QDate &date);

    Q_INVOKABLE void chooseExchange(int index);
    Q_INVOKABLE void setFromDate();
    Q_INVOKABLE void setToDate();
    Q_INVOKABLE void btnGetTradeHistory_clickHandler();
    Q_INVOKABLE void successCallBack(const QString &sReply);
    Q_INVOKABLE void failCallBack() {}

    SelectorItemModel *exchanges() { return &m_exchanges; }
    int selectedExchange() const { return m_iSelectedExchange; }
    QString selectedExchangeText() const;
    TextRowsModel *rows() { return &aTradeHistory; }
    bool noData() const { return bVGrpNoData; }
    QDate fromDate() const { return m_fromDate; }
    QDate toDate() const { return m_toDate; }
    QString fromDateLabel() const { return dateFormatter(m_fromDate); }
    QString toDateLabel() const { return dateFormatter(m_toDate); }
    QString sExchList() const { return m_sExchList; }
    // The range as the request carries it: always the dates the labels show.
    QString formattedFromDate() const { return requestDate(m_fromDate); }
    QString formattedToDate() const { return requestDate(m_toDate); }
    // The picker of a date button while it is open.
    DatePickerCB *openPicker() const { return m_picker; }

    // Where the date pickers come from; the module's DatePicker unless a test says else.
    void setPickerFactory(PaneScreens::Factory factory) { m_pickers.setFactory(std::move(factory)); }

    void componentComplete() override;

signals:
    void selectionChanged();
    void noDataChanged();
    void datesChanged();

private:
    void fillSelector();
    void setNoData(bool bShown);
    // Opens a picker at the date; a set date replaces it.
    void pickDate(QDate TradeHistoryGCB::*date);

    SelectorItemModel m_exchanges;
    int m_iSelectedExchange = -1;
    QString m_sExchList;
    TextRowsModel aTradeHistory;
    bool bVGrpNoData = false;
    QDate m_toDate;
    QDate m_fromDate;
    PaneScreens m_pickers;
    QPointer<DatePickerCB> m_picker;
};
