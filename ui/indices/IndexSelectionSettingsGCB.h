#pragma once

#include <QJSValue>
#include <QList>
#include <QQuickItem>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <functional>

#include "bl/IndexObject.h"
#include "ui/components/FormCloseCallback.h"
#include "ui/indices/IndexListRows.h"

// The index selection form: the stored indices first, ticked and in the user's order, then the
// other indices the broker offers, unticked; an optional view that puts the ticked ones in order;
// Save writes the chosen list to the store "indexlist" and to the session. The form works on
// copies, so closing without a save leaves the store, the session and the strip as they were.
class IndexSelectionSettingsGCB : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(IndexListRows *aIndexListCollection READ collection CONSTANT)
    Q_PROPERTY(IndexListRows *aIndexListSelected READ rearranged CONSTANT)
    Q_PROPERTY(bool bReArrangeVisible READ isReArrangeVisible NOTIFY bReArrangeVisibleChanged)
    Q_PROPERTY(QString lblHeaderText READ headerText NOTIFY headerChanged)
    // The header turns red once the limit is reached.
    Q_PROPERTY(bool bHeaderLimitReached READ isHeaderLimitReached NOTIFY headerChanged)
    Q_PROPERTY(QJSValue closeCallback READ closeCallbackFunction WRITE setCloseCallback NOTIFY callbacksChanged)
    Q_PROPERTY(QJSValue closeWithoutSave READ closeWithoutSaveFunction WRITE setCloseWithoutSave NOTIFY callbacksChanged)

public:
    static const QString sIndexListKey;
    static const QString MsgSelectTwo;

    explicit IndexSelectionSettingsGCB(QQuickItem *parent = nullptr);

    IndexListRows *collection() { return &aIndexListCollection; }
    IndexListRows *rearranged() { return &aIndexListSelected; }
    bool isReArrangeVisible() const { return bReArrangeVisible; }
    QString headerText() const { return m_sHeader; }
    bool isHeaderLimitReached() const { return m_bLimitReached; }

    void setCloseCallback(std::function<void()> operation) { m_closeCallback.set(std::move(operation)); }
    void setCloseCallback(const QJSValue &function);
    const QJSValue &closeCallbackFunction() const { return m_closeCallback.function(); }
    void setCloseWithoutSave(std::function<void()> operation) { m_closeWithoutSave.set(std::move(operation)); }
    void setCloseWithoutSave(const QJSValue &function);
    const QJSValue &closeWithoutSaveFunction() const { return m_closeWithoutSave.function(); }

    // Runs once the form is complete; callable again to start over from the store.
    Q_INVOKABLE void SelectedIndexList_CreationComplete();
    // Any tap on the selection list, after a tick box has applied its change.
    Q_INVOKABLE void lstIndex_clickHandler();
    // A tap seen by the list; the check runs once the tap has reached the tick box.
    Q_INVOKABLE void lstIndex_tapped();
    Q_INVOKABLE void btnReOrder();
    Q_INVOKABLE void btnSave();
    Q_INVOKABLE void btnClose();
    // A row of the reorder list dropped at `to` (clamped to the list).
    Q_INVOKABLE void moveRearranged(int from, int to);

    // While the reorder view shows: its rows in their order; else the ticked rows of the selection.
    QList<IndexObject> getIndexListTobeSaved() const;

signals:
    void bReArrangeVisibleChanged();
    void headerChanged();
    void callbacksChanged();

protected:
    void componentComplete() override;

private:
    // The offered indices not yet in `rows`, unticked, in the broker's order.
    static void appendOffered(std::vector<IndexObject> &rows);
    void getListFromOrderedToSelection();
    void setReArrangeVisible(bool bVisible);
    void setHeader(const QString &sText, bool bLimitReached);
    static int limit();
    static void showInfo(const QString &sMessage);

    IndexListRows aIndexListCollection;
    IndexListRows aIndexListSelected;
    bool bReArrangeVisible = false;
    QString m_sHeader;
    bool m_bLimitReached = false;
    FormCloseCallback m_closeCallback;
    FormCloseCallback m_closeWithoutSave;
};
