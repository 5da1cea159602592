#pragma once

#include "ui/orders/BookRowCB.h"

// An order book row: the pending quantity and status, and the details panel's validity, fill
// type, COL and private-order values, which depend on the order's segment; plus the states of
// the row's item menu and details panel. At most one row of a list shows each of them.
class OrderBookRendererCB : public BookRowCB
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString sPendingQty READ pendingQty NOTIFY valuesChanged)
    Q_PROPERTY(QString sStatus READ status NOTIFY valuesChanged)
    Q_PROPERTY(QString sDays READ days NOTIFY valuesChanged)
    Q_PROPERTY(QString sValidityVal READ validityValue NOTIFY valuesChanged)
    Q_PROPERTY(QString sFillTypeVal READ fillTypeValue NOTIFY valuesChanged)
    Q_PROPERTY(bool bCOLVisible READ colVisible NOTIFY valuesChanged)
    Q_PROPERTY(QString sCOLVal READ colValue NOTIFY valuesChanged)
    Q_PROPERTY(bool bPrivateOrderVisible READ privateOrderVisible NOTIFY valuesChanged)
    Q_PROPERTY(QString sPrivateOrderVal READ privateOrderValue NOTIFY valuesChanged)
    Q_PROPERTY(QString sReason READ reason NOTIFY valuesChanged)
    Q_PROPERTY(bool bItemMenuVisible READ isItemMenuVisible NOTIFY itemMenuChanged)
    Q_PROPERTY(bool bOrdDetailsVisible READ isOrdDetails NOTIFY ordDetailsChanged)
    // Set by a layout that plays the closing effects: a closing menu or panel then counts as
    // shown until the layout reports its fade-out ended. Without it, closing is at once.
    Q_PROPERTY(bool bClosingEffects MEMBER bClosingEffects NOTIFY closingEffectsChanged)
    Q_PROPERTY(bool bItemMenuClosing READ isItemMenuClosing NOTIFY itemMenuChanged)
    Q_PROPERTY(bool bOrdDetailsClosing READ isOrdDetailsClosing NOTIFY ordDetailsChanged)

public:
    explicit OrderBookRendererCB(QQuickItem *parent = nullptr);

    QString pendingQty() const { return record() ? QString::number(record()->iPendingQty()) : QString(); }
    QString status() const;
    QString days() const;
    QString reason() const { return record() ? record()->sReason() : QString(); }
    QString validityValue() const { return sValidityVal; }
    QString fillTypeValue() const { return sFillTypeVal; }
    bool colVisible() const { return bCOLVisible; }
    QString colValue() const { return sCOLVal; }
    bool privateOrderVisible() const { return bPrivateOrderVisible; }
    QString privateOrderValue() const { return sPrivateOrderVal; }

    // The item menu; a long press toggles it. Opening closes every other row's menu.
    Q_INVOKABLE void openItemMenu();
    Q_INVOKABLE void closeItemMenu();
    Q_INVOKABLE bool isItemMenuVisible() const { return bItemMenuVisible; }
    Q_INVOKABLE void toggleItemMenu();
    // The details panel; opening closes every other row's panel.
    Q_INVOKABLE void openOrdDetails();
    Q_INVOKABLE void closeOrdDetails();
    Q_INVOKABLE bool isOrdDetails() const { return bOrdDetailsVisible; }
    bool isItemMenuClosing() const { return bItemMenuClosing; }
    bool isOrdDetailsClosing() const { return bOrdDetailsClosing; }
    // The layout's fade-outs ended: the menu or panel is closed now.
    Q_INVOKABLE void itemMenuFadedOut();
    Q_INVOKABLE void ordDetailsFadedOut();

    // The item menu's buttons.
    Q_INVOKABLE void btnModifyOrder_clickHandler();
    Q_INVOKABLE void btnCancelOrder_clickHandler();
    Q_INVOKABLE void btnDetails_clickHandler();

signals:
    void itemMenuChanged();
    void ordDetailsChanged();
    void closingEffectsChanged();

protected:
    void recompute() override;
    void itemChange(ItemChange change, const ItemChangeData &value) override;

private:
    void finishItemMenuClosing();
    void finishOrdDetailsClosing();
    // Modify and Cancel act only on a pending or AMO-submitted order; otherwise the message.
    bool isPending(const QString &sRefusal) const;
    // MODIFY_ORDER or CANCEL_ORDER, bubbling to the screen with the row's record.
    void raise(const QString &sType, const QString &sButton);

    QString sValidityVal;
    QString sFillTypeVal;
    bool bCOLVisible = false;
    QString sCOLVal;
    bool bPrivateOrderVisible = false;
    QString sPrivateOrderVal;
    bool bItemMenuVisible = false;
    bool bOrdDetailsVisible = false;
    bool bClosingEffects = false;
    bool bItemMenuClosing = false;
    bool bOrdDetailsClosing = false;
};
