#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

#include <vector>

// Theoretical prices and greeks of a European call and put on one underlying, strike and expiry:
// Black-Scholes (no yield) or Merton's continuous-yield form in closed form, optionally with the
// prices replaced by a Cox-Ross-Rubinstein tree. One object serves one calculation and clears
// itself at the end of it.
class OptionCalc
{
public:
    static constexpr int METHOD_BINOMIAL = 0;
    static constexpr int METHOD_CLOSED_FORM = 1;
    static constexpr int OPTION_CALL = 0;
    static constexpr int OPTION_PUT = 1;

    // The closed form before any cut: prices, and greeks with theta per calendar day, vega per
    // point of volatility and rho per point of interest rate.
    struct Greeks
    {
        double call = 0, put = 0;
        double deltaCall = 0, deltaPut = 0;
        double gammaCall = 0, gammaPut = 0;
        double thetaCall = 0, thetaPut = 0;
        double vegaCall = 0, vegaPut = 0;
        double rhoCall = 0, rhoPut = 0;
    };
    struct Prices
    {
        double call = 0, put = 0;
        // False when the tree's up-probability leaves [0, 1]: its prices mean nothing then.
        bool valid = false;
    };

    // Inputs as typed (validated beforehand); answers the 13 result texts and leaves the object
    // cleared.
    QStringList CalculateOptionPrice(QStringView spot, QStringView strike, QStringView rate, QStringView days,
                                     QStringView volatility, QStringView dividendYield, int option, int method);
    void clearData();
    void ActualBinomialCalculation();

    // Rates, yield and volatility as fractions, T in years (T > 0).
    static Greeks closedForm(double S, double K, double r, double q, double sigma, double T);
    // Rates, yield and volatility as fractions, T in years, n steps; the lists are reused.
    static Prices binomialPrices(double S, double K, double r, double q, double sigma, double T, int n,
                                 std::vector<double> &callValues, std::vector<double> &putValues);

    // Cumulative standard normal, Abramowitz and Stegun 26.2.17 in [-7, 7].
    static double StdNormal(double x);
    static double NormalDensityFunction(double x);

    double m_nIndexPrice = 0;
    double m_nStrikePrice = 0;
    double m_nInterestRate = 0;
    double m_nDaysUntilExpiration = 0;
    double m_nDividentYield = 0;
    int m_nMethod = 0;
    double m_nCall = 0;
    double m_nPut = 0;
    QString m_pVolatility;
    double m_nDeltaCall = 0;
    double m_nDeltaPut = 0;
    double m_nGammaCall = 0;
    double m_nGammaPut = 0;
    double m_nThetaCall = 0;
    double m_nThetaPut = 0;
    double m_nVegaCall = 0;
    double m_nVegaPut = 0;
    double m_nRhoCall = 0;
    double m_nRhoPut = 0;
    double m_nActualMarketPrice = 0;
    double m_nTheoCall = 0;
    double m_nTheoPut = 0;
    int m_nOption = 0;

private:
    void ActualCalculation();
    double volatility() const;

    static constexpr double HUNDRED_FLOAT = 100;
    // The tree's two columns, kept between calls so that no level allocates.
    std::vector<double> m_aCallValues;
    std::vector<double> m_aPutValues;
};
