#pragma once

#include <QPointer>
#include <QQuickItem>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include "bl/trading/Scrip.h"

// One instrument of a lookup page: its description and an Add that raises the choice to the
// form around it. A row keeps nothing but its record.
class SymbolLookupResultRendererCB : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Scrip *scrip READ scrip WRITE setScrip NOTIFY scripChanged)

public:
    explicit SymbolLookupResultRendererCB(QQuickItem *parent = nullptr);

    // The row's record; another record changes nothing else of the row.
    Scrip *scrip() const { return m_scrip; }
    void setScrip(Scrip *value);

    // "6" with the row's record and the pressed control as its source.
    Q_INVOKABLE void btnAdd_clickHandler(QObject *source);

signals:
    void scripChanged();

protected:
    // "12" for the side, without a price hint.
    void raiseNewOrder(const QString &sSide);

private:
    QPointer<Scrip> m_scrip;
};

// The row with Buy and Sell: the description with an icon that opens Add, Buy, Sell and Close.
// Each action returns the row to its normal look; once that change of look has ended, the
// actions are closed again so that the next selection starts on the description.
class SymbolLookupResultRendererWithBuySellCB : public SymbolLookupResultRendererCB
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool bAddBuySellVisible READ bAddBuySellVisible NOTIFY bAddBuySellVisibleChanged)
    Q_PROPERTY(QString look READ look WRITE setLook NOTIFY lookChanged)

public:
    explicit SymbolLookupResultRendererWithBuySellCB(QQuickItem *parent = nullptr);

    bool bAddBuySellVisible() const { return m_bActions; }
    QString look() const { return m_sLook; }
    // "normal" or "selected"; the list gives "selected" to its current row.
    void setLook(const QString &value);

    Q_INVOKABLE void btnSubmit_clickHandler();
    Q_INVOKABLE void btnAddAction_clickHandler(QObject *source);
    Q_INVOKABLE void btnBuy_clickHandler();
    Q_INVOKABLE void btnSell_clickHandler();
    Q_INVOKABLE void btnClose_clickHandler();

    static const QString Normal;
    static const QString Selected;

signals:
    void bAddBuySellVisibleChanged();
    void lookChanged();

private:
    void backToNormal();
    // The end of a change of look, where the armed one-time listener runs.
    void lookChangeCompleted();

    bool m_bActions = false;
    bool m_bCloseOnLookChange = false;
    QString m_sLook = Normal;
};
