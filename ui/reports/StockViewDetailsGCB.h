#pragma once

#include <QQuickItem>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

// The details of one stock-view record, under its row; the row closes it by the close image.
class StockViewDetailsGCB : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QStringList aStockViewData READ record WRITE setRecord NOTIFY recordChanged)
    // False only for the record whose column 0 is exactly "COMBINED".
    Q_PROPERTY(bool bCombined READ combined NOTIFY recordChanged)
    Q_PROPERTY(bool bBuyAvgPriceVisible READ buyAvgPriceVisible NOTIFY recordChanged)

public:
    explicit StockViewDetailsGCB(QQuickItem *parent = nullptr);

    const QStringList &record() const { return m_aStockViewData; }
    void setRecord(const QStringList &aRecord);
    bool combined() const { return m_bCombined; }
    bool buyAvgPriceVisible() const { return m_bBuyAvgPriceVisible; }
    // A missing column reads empty.
    Q_INVOKABLE QString column(int iColumn) const { return m_aStockViewData.value(iColumn); }

    void StockViewDetailsG_creationCompleteHandler();

signals:
    void recordChanged();
    // The close image was pressed.
    void closeRequested();

protected:
    void componentComplete() override;

private:
    QStringList m_aStockViewData;
    bool m_bCombined = true;
    bool m_bBuyAvgPriceVisible = true;
};
