#pragma once

#include <QPointer>
#include <QQuickItem>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

#include <memory>

#include "bl/trading/Scrip.h"
#include "common/DecimalDetails.h"

// One row of the net position list. On the selected row it offers square-off (the order entry
// for the opposite side, raised on the stage) and position conversion of the net, bought or sold
// quantity to the other product type (request 250).
class NetPositionRendererCB : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QStringList rowData READ rowData WRITE setData NOTIFY dataChanged REQUIRED)
    Q_PROPERTY(QStringList aData READ rowData NOTIFY dataChanged)
    Q_PROPERTY(Scrip *oScrip READ scrip NOTIFY dataChanged)
    Q_PROPERTY(QString sScripDesc READ scripDesc NOTIFY dataChanged)
    Q_PROPERTY(QString sNetValue MEMBER m_sNetValue NOTIFY dataChanged)
    Q_PROPERTY(QString sBuyValue MEMBER m_sBuyValue NOTIFY dataChanged)
    Q_PROPERTY(QString sSellValue MEMBER m_sSellValue NOTIFY dataChanged)
    Q_PROPERTY(QString sNetAvg MEMBER m_sNetAvg NOTIFY dataChanged)
    Q_PROPERTY(QString sBuyAvg MEMBER m_sBuyAvg NOTIFY dataChanged)
    Q_PROPERTY(QString sSellAvg MEMBER m_sSellAvg NOTIFY dataChanged)
    Q_PROPERTY(QString sLTP MEMBER m_sLTP NOTIFY dataChanged)
    Q_PROPERTY(QString sMTMProfitLoss MEMBER m_sMTMProfitLoss NOTIFY dataChanged)
    Q_PROPERTY(QString sBookedProfitLoss MEMBER m_sBookedProfitLoss NOTIFY dataChanged)
    Q_PROPERTY(bool bIS_SP16BVERSION MEMBER m_bIS_SP16BVERSION NOTIFY dataChanged)
    Q_PROPERTY(bool bSquareOffEnabled MEMBER m_bSquareOffEnabled NOTIFY dataChanged)
    Q_PROPERTY(bool bConversionEnabled MEMBER m_bConversionEnabled NOTIFY dataChanged)
    Q_PROPERTY(bool bNetConversionVisible MEMBER m_bNetConversionVisible NOTIFY dataChanged)
    Q_PROPERTY(bool bBuyConversionVisible MEMBER m_bBuyConversionVisible NOTIFY dataChanged)
    Q_PROPERTY(bool bSellConversionVisible MEMBER m_bSellConversionVisible NOTIFY dataChanged)
    Q_PROPERTY(QString sToProduct MEMBER m_sToProduct NOTIFY dataChanged)
    Q_PROPERTY(bool bPositionConversionSquareOffVisible READ pairVisible NOTIFY stepChanged)
    Q_PROPERTY(bool bConversionVisible READ entryVisible NOTIFY stepChanged)
    // The caption of the quantity entry ("Net Qty", "Buy Lot", ...).
    Q_PROPERTY(QString sQtyLabel READ qtyLabel NOTIFY stepChanged)
    // The text of the quantity box, which the layout writes back as the user types.
    Q_PROPERTY(QString sQtyText READ qtyText WRITE setQtyText NOTIFY stepChanged)
    // The quantity box, focused by the OK of a check popup.
    Q_PROPERTY(QQuickItem *txtQty READ qtyBox WRITE setQtyBox NOTIFY qtyBoxChanged)

public:
    enum Side
    {
        NoSide = 0,
        Buy = 1,
        Sell = 2,
        Net = 3
    };
    // Fields of a reply row by position.
    enum Field
    {
        Exchange = 0,
        InstrumentName = 1,
        Token = 2,
        Symbol = 3,
        Series = 4,
        MktSegId = 5,
        NetQty = 6,
        NetValue = 7,
        NetAvg = 8,
        SellQty = 9,
        SellValue = 10,
        SellAvg = 11,
        BuyQty = 12,
        BuyValue = 13,
        BuyAvg = 14,
        ExpDate = 15,
        StrikePrice = 16,
        OptionType = 17,
        DecimalLocator = 18,
        Product = 19,
        MarketLot = 20,
        PriceTick = 25,
        LTP = 26,
        MTMProfitLoss = 27,
        BookedProfitLoss = 28
    };

    explicit NetPositionRendererCB(QQuickItem *parent = nullptr);

    const QStringList &rowData() const { return m_aData; }
    // A null (empty) row changes nothing.
    void setData(const QStringList &aData);
    Scrip *scrip() const { return m_oScrip.get(); }
    QString scripDesc() const;
    const DecimalDetails &decimalDetails() const { return m_oDecimalDetails; }
    bool pairVisible() const { return m_bPairVisible; }
    bool entryVisible() const { return m_bEntryVisible; }
    const QString &qtyLabel() const { return m_sQtyLabel; }
    const QString &qtyText() const { return m_sQtyText; }
    void setQtyText(const QString &sText);
    QQuickItem *qtyBox() const { return m_qtyBox; }
    void setQtyBox(QQuickItem *box);
    int previousQuantity() const { return m_iPreviousQty; }
    int side() const { return m_iSide; }
    // "Lot" on the lot-traded segments, "Qty" elsewhere.
    QString unitWord() const;

    Q_INVOKABLE void btnConvert_clickHandler();
    Q_INVOKABLE void btnSquareOff_clickHandler();
    Q_INVOKABLE void btnConvertNet_clickHandler();
    Q_INVOKABLE void btnConvertBuy_clickHandler();
    Q_INVOKABLE void btnConvertSell_clickHandler();
    Q_INVOKABLE void btnCnacelPositionConversion_clickHandler();
    Q_INVOKABLE void btnCancel_clickHandler();
    Q_INVOKABLE void btnSubmit_clickHandler();
    // The layout's view state changed ("normal", "selected").
    Q_INVOKABLE void viewStateChanged();
    // The four quantity checks; each failing one raises its popup. True when all pass.
    bool validateQuantity();

signals:
    void dataChanged();
    void stepChanged();
    void qtyBoxChanged();

private:
    QString field(int iPosition) const;
    void setConversionChoices();
    void choose(int iSide, const QString &sPrefix, int iField);
    void showPair();
    void resetEntry();
    void checkFailed(const QString &sMessage) const;

    QStringList m_aData;
    std::shared_ptr<Scrip> m_oScrip;
    DecimalDetails m_oDecimalDetails;
    QString m_sNetValue, m_sBuyValue, m_sSellValue;
    QString m_sNetAvg, m_sBuyAvg, m_sSellAvg;
    QString m_sLTP, m_sMTMProfitLoss, m_sBookedProfitLoss;
    bool m_bIS_SP16BVERSION = true;
    bool m_bSquareOffEnabled = false;
    bool m_bConversionEnabled = true;
    bool m_bNetConversionVisible = false;
    bool m_bBuyConversionVisible = false;
    bool m_bSellConversionVisible = false;
    QString m_sToProduct;
    bool m_bPairVisible = true;
    bool m_bEntryVisible = false;
    QString m_sQtyLabel;
    QString m_sQtyText;
    QPointer<QQuickItem> m_qtyBox;
    bool m_bHideEntryOnNextState = false;
    int m_iSide = NoSide;
    int m_iPreviousQty = 0;
    QString m_sMarketLot;
    int m_iSquareOffSide = NoSide;
};
