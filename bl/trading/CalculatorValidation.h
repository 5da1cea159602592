#pragma once

#include <QStringView>

// The input checks of the option and fair-value calculators. Each runs its rules in order, shows
// the warning of the first rule that refuses its input and answers false; true when all pass.
class CalculatorValidation
{
public:
    CalculatorValidation() = delete;

    static bool ValidateFairValue(QStringView txtIndexPrice, QStringView txtInterestRate, QStringView txtDividend,
                                  QStringView txtContractDays);
    static bool ValidateOptionValue(QStringView sSpotPrice, QStringView sStrPrice, QStringView sVolatility,
                                    QStringView sInterestRate, QStringView sDividendYield, QStringView sDaysUntilExpiration,
                                    QStringView sMarketValue);
};
