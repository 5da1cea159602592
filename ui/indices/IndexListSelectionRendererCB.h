#pragma once

#include <QPointer>
#include <QQuickItem>
#include <QString>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include "ui/indices/IndexListRows.h"

// A row of the index selection list: the index with a check box that chooses it. At most eight
// indices are chosen over the whole list, whatever the configured strip size.
class IndexListSelectionRendererCB : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariantMap aData READ data WRITE setData NOTIFY aDataChanged REQUIRED)
    // The record's two texts the row shows.
    Q_PROPERTY(QString sDescription READ description NOTIFY aDataChanged)
    Q_PROPERTY(QString sExchangeName READ exchangeName NOTIFY aDataChanged)
    Q_PROPERTY(IndexListRows *records READ records WRITE setRecords NOTIFY recordsChanged)
    Q_PROPERTY(bool rbtnSelectedIndex READ isChecked WRITE setChecked NOTIFY rbtnSelectedIndexChanged)

public:
    static constexpr int C_V_MAX_CHOSEN_INDICES = 8;

    explicit IndexListSelectionRendererCB(QQuickItem *parent = nullptr);

    QVariantMap data() const { return m_aData; }
    QString description() const { return m_aData.value(QStringLiteral("Description")).toString(); }
    QString exchangeName() const { return m_aData.value(QStringLiteral("ExchangeName")).toString(); }
    // No record keeps the one shown.
    void setData(const QVariantMap &record);
    IndexListRows *records() const { return m_records; }
    void setRecords(IndexListRows *value);
    bool isChecked() const { return m_bChecked; }
    void setChecked(bool value);

    // The check box changed (its state already set): the selection rule on the list's records.
    Q_INVOKABLE void rbtnSelectedIndex_changeHandler();

signals:
    void aDataChanged();
    void recordsChanged();
    void rbtnSelectedIndexChanged();

private:
    QVariantMap m_aData;
    QPointer<IndexListRows> m_records;
    bool m_bChecked = false;
};
