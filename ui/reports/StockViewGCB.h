#pragma once

#include <QQuickItem>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

#include "common/RowListModel.h"

// The records of one instrument, adjacent in the reply; one row of the stock view.
using StockViewGroup = QList<QStringList>;

// The groups the stock view lists; a row reads its group as `groupData` (a list of records, each
// the record's column texts).
class StockViewGroupsModel : public RowListModel<StockViewGroup>
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The stock view owns its groups")

public:
    enum Role
    {
        GroupDataRole = Qt::UserRole + 1
    };
    using RowListModel<StockViewGroup>::RowListModel;
    QHash<int, QByteArray> roleNames() const override;

protected:
    QVariant roleValue(const StockViewGroup &group, int role) const override;
};

// The figures of a "COMBINED" record, the same on the screen and in its rows.
struct StockViewFigures
{
    StockViewFigures() = delete;

    static bool isCombined(const QStringList &aRecord);
    // Bought columns 4, 9, 13, 26 less sold columns 6, 10, 14, 27; empty, "NA" and "-NA-" count
    // nothing, a missing column neither.
    static qint64 netQuantity(const QStringList &aRecord);
    // Column 5 times the net quantity.
    static double currentValue(const QStringList &aRecord);
    static QString text(double nValue);
};

// The stock view: request -22 when it opens, the reply's records grouped by instrument (adjacent
// records of the same key), and the total current value of the "COMBINED" records.
class StockViewGCB : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool isBusy READ busy NOTIFY stateChanged)
    Q_PROPERTY(bool isData READ hasData NOTIFY stateChanged)
    Q_PROPERTY(bool isNoData READ noData NOTIFY stateChanged)
    Q_PROPERTY(QString sNoDataMessage READ noDataMessage NOTIFY stateChanged)
    Q_PROPERTY(QString strCurrentTotal READ currentTotalText NOTIFY stateChanged)
    Q_PROPERTY(StockViewGroupsModel *aStockViewData READ groups CONSTANT)

public:
    explicit StockViewGCB(QQuickItem *parent = nullptr);

    Q_INVOKABLE void getStockViewRes();
    Q_INVOKABLE void successStockViewCallBack(const QString &sReply);
    Q_INVOKABLE void failCallBack();

    bool busy() const { return m_bBusy; }
    bool hasData() const { return m_bData; }
    bool noData() const { return m_bNoData; }
    const QString &noDataMessage() const { return m_sNoDataMessage; }
    double currentTotal() const { return m_iCurrentTotal; }
    const QString &currentTotalText() const { return m_strCurrentTotal; }
    StockViewGroupsModel *groups() { return &m_groups; }

signals:
    void stateChanged();

protected:
    void componentComplete() override;

private:
    void setFlags(bool bBusy, bool bData, bool bNoData);

    bool m_bBusy = false;
    bool m_bData = false;
    bool m_bNoData = true;
    QString m_sNoDataMessage;
    double m_iCurrentTotal = 0;
    QString m_strCurrentTotal;
    StockViewGroupsModel m_groups;
};
