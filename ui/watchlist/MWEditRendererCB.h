#pragma once

#include <QMetaObject>
#include <QPointer>
#include <QQuickItem>
#include <QString>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

#include "bl/trading/MWRObject.h"
#include "ui/components/ListDragMode.h"

// The watch-list row while the shown profile is edited: the instrument with a delete image in
// delete mode and a drag handle in reorder mode. A press on the handle puts the list into drag
// mode (the list no longer flicks and its scroller shows no bars) until the next release anywhere
// in the window; the list itself moves the row.
class MWEditRendererCB : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(MWRObject *row READ row WRITE setRow NOTIFY rowChanged REQUIRED)
    Q_PROPERTY(QQuickItem *list READ list WRITE setList NOTIFY listChanged)
    // Whether the drag handle reacts: only in reorder mode.
    Q_PROPERTY(bool dragEnabled READ isDragEnabled NOTIFY dragEnabledChanged)
    Q_PROPERTY(bool dragMode READ isDragMode NOTIFY dragModeChanged)
    // "normal" or "selected"; the list gives "selected" to its current row.
    Q_PROPERTY(QString look READ look WRITE setLook NOTIFY lookChanged)

public:
    explicit MWEditRendererCB(QQuickItem *parent = nullptr);
    ~MWEditRendererCB() override;

    MWRObject *row() const { return m_row; }
    void setRow(MWRObject *value);
    QQuickItem *list() const { return m_list; }
    void setList(QQuickItem *value);
    bool isDragEnabled() const { return m_row && m_row->bReorderScripsVisible(); }
    bool isDragMode() const { return m_drag.isActive(); }
    QString look() const { return m_sLook; }
    void setLook(const QString &value);

    // "27", bubbling, with the row's record.
    Q_INVOKABLE void imgDeleteItem_clickHandler();
    // A press on the drag handle; nothing outside reorder mode.
    Q_INVOKABLE void handleDragRegionMouseDown();
    // The release after such a press: touch at once, the former scroller one frame later.
    Q_INVOKABLE void restoreTouchMode();

    // The scroller given to the list while a row is dragged.
    static QUrl dragModeScrollerSkin() { return ListDragMode::dragModeScrollerSkin(); }

signals:
    void rowChanged();
    void listChanged();
    void dragEnabledChanged();
    void dragModeChanged();
    void lookChanged();

private:
    QPointer<MWRObject> m_row;
    QMetaObject::Connection m_reorderConnection;
    QPointer<QQuickItem> m_list;
    QString m_sLook = QStringLiteral("normal");
    ListDragMode m_drag{this};
};
