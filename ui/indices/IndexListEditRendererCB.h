#pragma once

#include <QPointer>
#include <QQuickItem>
#include <QString>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include "ui/components/ListDragMode.h"

// A row of the list that puts the chosen indices in order: the index with a drag handle. A press
// on the handle puts the list into drag mode until the next release anywhere in the window.
class IndexListEditRendererCB : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariantMap aData READ data WRITE setData NOTIFY aDataChanged REQUIRED)
    // The record's two texts the row shows.
    Q_PROPERTY(QString sDescription READ description NOTIFY aDataChanged)
    Q_PROPERTY(QString sExchangeName READ exchangeName NOTIFY aDataChanged)
    Q_PROPERTY(QQuickItem *list READ list WRITE setList NOTIFY listChanged)
    Q_PROPERTY(bool dragMode READ isDragMode NOTIFY dragModeChanged)
    // "normal" or "selected"; both look alike.
    Q_PROPERTY(QString look READ look WRITE setLook NOTIFY lookChanged)

public:
    explicit IndexListEditRendererCB(QQuickItem *parent = nullptr);

    QVariantMap data() const { return m_aData; }
    QString description() const { return m_aData.value(QStringLiteral("Description")).toString(); }
    QString exchangeName() const { return m_aData.value(QStringLiteral("ExchangeName")).toString(); }
    void setData(const QVariantMap &record);
    QQuickItem *list() const { return m_list; }
    void setList(QQuickItem *value);
    bool isDragMode() const { return m_drag.isActive(); }
    QString look() const { return m_sLook; }
    void setLook(const QString &value);

    // A press on the handle; nothing before the row holds a record.
    Q_INVOKABLE void handleDragRegionMouseDown();
    Q_INVOKABLE void restoreTouchMode();

signals:
    void aDataChanged();
    void listChanged();
    void dragModeChanged();
    void lookChanged();

private:
    QVariantMap m_aData;
    QPointer<QQuickItem> m_list;
    QString m_sLook = QStringLiteral("normal");
    ListDragMode m_drag{this};
};
