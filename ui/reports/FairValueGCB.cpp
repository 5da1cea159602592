#include "ui/reports/FairValueGCB.h"

#include <cmath>
#include <limits>

#include "bl/trading/CalculatorValidation.h"
#include "common/NumberText.h"
#include "common/Utilities.h"
#include "common/InitFirst.h"

const QString FairValueGCB::NO_VALUE TAVIX_INIT_FIRST = QStringLiteral("00.0000");

FairValueGCB::FairValueGCB(QQuickItem *parent) : QQuickItem(parent) {}

void FairValueGCB::calculate_clickHandler()
{
    if (!CalculatorValidation::ValidateFairValue(m_sIndexPrice, m_sInterestRate, m_sDividend, m_sContractDays))
        return;
    // The checks do not ask for numbers; a text that is none makes the result fail below.
    const auto read = [](const QString &sText) {
        return NumberText::leadingNumber(sText).value_or(std::numeric_limits<double>::quiet_NaN());
    };
    CalculateFairValue(read(m_sIndexPrice), read(m_sInterestRate), read(m_sDividend), read(m_sContractDays));
}

void FairValueGCB::CalculateFairValue(double nlIndex, double nlInterest, double nlDividend, double nlContractDays)
{
    // Continuous compounding of the cost of carry: the index grows by e^(r·T) until expiry.
    const double nFairValue = nlIndex * std::exp(nlInterest / 100 * nlContractDays / 365) - nlDividend;
    setFairValue(std::isfinite(nFairValue) ? Utilities::FormatDecimal(nFairValue, 4) : NO_VALUE);
}

void FairValueGCB::clear_clickHandler()
{
    const QString zero = QStringLiteral("0");
    setInputs(zero, zero, zero, zero);
    setFairValue(NO_VALUE);
}

void FairValueGCB::setInputs(const QString &sIndex, const QString &sRate, const QString &sDividend, const QString &sDays)
{
    m_sIndexPrice = sIndex;
    m_sInterestRate = sRate;
    m_sDividend = sDividend;
    m_sContractDays = sDays;
    emit sIndexPriceChanged();
    emit sInterestRateChanged();
    emit sDividendChanged();
    emit sContractDaysChanged();
}

void FairValueGCB::setFairValue(const QString &sValue)
{
    if (sValue == m_sFairValue)
        return;
    m_sFairValue = sValue;
    emit fairValueChanged();
}
