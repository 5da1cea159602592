#pragma once

#include <QQuickItem>
#include <QString>
#include <QtQml/qqmlregistration.h>

// The fair-value pane: the fair value of an index future by the cost of carry, computed on the
// device from the index price, interest rate, dividend and contract days. Sends nothing.
class FairValueGCB : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString sIndexPrice MEMBER m_sIndexPrice NOTIFY sIndexPriceChanged)
    Q_PROPERTY(QString sInterestRate MEMBER m_sInterestRate NOTIFY sInterestRateChanged)
    Q_PROPERTY(QString sDividend MEMBER m_sDividend NOTIFY sDividendChanged)
    Q_PROPERTY(QString sContractDays MEMBER m_sContractDays NOTIFY sContractDaysChanged)
    Q_PROPERTY(QString sFairValue READ fairValue NOTIFY fairValueChanged)

public:
    static const QString NO_VALUE;

    explicit FairValueGCB(QQuickItem *parent = nullptr);

    Q_INVOKABLE void calculate_clickHandler();
    Q_INVOKABLE void clear_clickHandler();

    void setInputs(const QString &sIndex, const QString &sRate, const QString &sDividend, const QString &sDays);
    QString indexPrice() const { return m_sIndexPrice; }
    QString interestRate() const { return m_sInterestRate; }
    QString dividend() const { return m_sDividend; }
    QString contractDays() const { return m_sContractDays; }
    QString fairValue() const { return m_sFairValue; }

signals:
    void sIndexPriceChanged();
    void sInterestRateChanged();
    void sDividendChanged();
    void sContractDaysChanged();
    void fairValueChanged();

private:
    void CalculateFairValue(double nlIndex, double nlInterest, double nlDividend, double nlContractDays);
    void setFairValue(const QString &sValue);

    QString m_sIndexPrice;
    QString m_sInterestRate;
    QString m_sDividend;
    QString m_sContractDays;
    QString m_sFairValue = NO_VALUE;
};
