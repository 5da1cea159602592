#pragma once

#include <QPointer>
#include <QQuickItem>
#include <QStringList>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

// One instrument of the stock view: its current value from the group's "COMBINED" record; a long
// press opens a panel with a button per source record, a button the details of that record. At
// most one row of the list has its panel open.
class StockViewRendererCB : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariantList groupData READ groupData WRITE setGroupData NOTIFY dataChanged REQUIRED)
    Q_PROPERTY(QQuickItem *list READ list WRITE setList NOTIFY listChanged)
    Q_PROPERTY(QStringList aCombinedData READ combinedData NOTIFY dataChanged)
    Q_PROPERTY(QString strCurrentValue READ currentValue NOTIFY dataChanged)
    Q_PROPERTY(bool bButtonsVisible READ buttonsVisible NOTIFY panelChanged)
    Q_PROPERTY(bool bStockViewDetailsVisible READ detailsVisible NOTIFY panelChanged)
    // The panel's buttons: captions, and which take a press.
    Q_PROPERTY(QStringList aButtonCaptions READ buttonCaptions NOTIFY panelChanged)
    Q_PROPERTY(QVariantList aButtonsEnabled READ buttonsEnabled NOTIFY panelChanged)
    // The panel's height in row heights (2 below three records, else 3) and its rows of buttons.
    Q_PROPERTY(int iPanelRowHeights READ panelRowHeights NOTIFY panelChanged)
    Q_PROPERTY(int iButtonRows READ buttonRows NOTIFY panelChanged)
    // The record the details view shows.
    Q_PROPERTY(QStringList aDetailsRecord READ detailsRecord NOTIFY panelChanged)

public:
    explicit StockViewRendererCB(QQuickItem *parent = nullptr);

    QVariantList groupData() const;
    // A row handed no group keeps what it showed.
    void setGroupData(const QVariantList &aGroup);
    const QList<QStringList> &group() const { return m_aData; }
    QQuickItem *list() const { return m_list; }
    void setList(QQuickItem *list);
    const QStringList &combinedData() const { return m_aCombinedData; }
    const QString &currentValue() const { return m_strCurrentValue; }
    bool buttonsVisible() const { return m_bButtonsVisible; }
    bool detailsVisible() const { return m_bStockViewDetailsVisible; }
    const QStringList &buttonCaptions() const { return m_aButtonCaptions; }
    QVariantList buttonsEnabled() const;
    int panelRowHeights() const { return m_aData.size() < 3 ? 2 : 3; }
    int buttonRows() const { return int((m_aButtonCaptions.size() + 2) / 3); }
    const QStringList &detailsRecord() const { return m_aDetailsRecord; }

    // The long press: closes this row's panel, or closes every other row's and opens this one.
    Q_INVOKABLE void btnButtonsDisplay();
    // The panel's button at that position.
    Q_INVOKABLE void onDetailsClick(int iButton);
    // The close image of the details view.
    Q_INVOKABLE void closeDetails();
    // The closing fade ended, or the row was hidden.
    Q_INVOKABLE void detailsHidden();

signals:
    void dataChanged();
    void listChanged();
    void panelChanged();

private:
    void closePanel();
    QList<StockViewRendererCB *> rowsOfList() const;

    QList<QStringList> m_aData;
    QStringList m_aCombinedData;
    QString m_strCurrentValue;
    QPointer<QQuickItem> m_list;
    bool m_bButtonsVisible = false;
    bool m_bStockViewDetailsVisible = false;
    QStringList m_aButtonCaptions;
    QList<bool> m_aButtonsEnabled;
    QStringList m_aDetailsRecord;
};
