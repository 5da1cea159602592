#pragma once

#include <QQuickItem>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

// The purchase power: request -58 on creation and on refresh; the reply is one record of eleven
// "|"-joined figures, shown without their grouping commas, and a last line that is either the
// opening purchase power worked out here or the limit the broker set.
class PurcahsePowerGCB : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool isNoData READ noData NOTIFY noDataChanged)
    // Figures 0 to 8 of the reply as shown: cash deposit, share deposit, total deposit,
    // multiplier, sale against delivery, booked profit or loss, pending order value, purchase
    // value, balance purchase power.
    Q_PROPERTY(QStringList aFigures READ figures NOTIFY figuresChanged)
    Q_PROPERTY(bool bBookProfitLossGain READ bookProfitLossGain NOTIFY figuresChanged)
    Q_PROPERTY(bool bBalancePurchasePowerGain READ balancePurchasePowerGain NOTIFY figuresChanged)
    Q_PROPERTY(QString sOpeningPPCaption READ openingPPCaption NOTIFY figuresChanged)
    Q_PROPERTY(QString sOpeningPPValue READ openingPPValue NOTIFY figuresChanged)

public:
    enum Figure
    {
        CashDeposit,
        ShareDeposit,
        TotalDeposit,
        Multiplier,
        SaleAgainstDelivery,
        BookProfitLoss,
        PendingOrder,
        PurchaseValue,
        BalancePurchasePower,
        LastLineMode,
        LimitSet,
        FigureCount
    };

    explicit PurcahsePowerGCB(QQuickItem *parent = nullptr);

    Q_INVOKABLE void getPurchasePower();
    Q_INVOKABLE void successPurchasePowerCallBack(const QString &sReply);
    Q_INVOKABLE void failPurchasePowerCallBack();

    bool noData() const { return m_bNoData; }
    const QStringList &figures() const { return m_aFigures; }
    bool bookProfitLossGain() const { return m_bBookProfitLossGain; }
    bool balancePurchasePowerGain() const { return m_bBalancePurchasePowerGain; }
    const QString &openingPPCaption() const { return m_sOpeningPPCaption; }
    const QString &openingPPValue() const { return m_sOpeningPPValue; }

signals:
    void noDataChanged();
    void figuresChanged();

protected:
    void componentComplete() override;

private:
    void setNoData(bool bNoData);
    void showLastLine(const QStringList &aShown);

    bool m_bNoData = false;
    QStringList m_aFigures = QStringList(BalancePurchasePower + 1);
    bool m_bBookProfitLossGain = true;
    bool m_bBalancePurchasePowerGain = true;
    QString m_sOpeningPPCaption;
    QString m_sOpeningPPValue;
};
