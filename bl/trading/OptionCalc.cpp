/*
 * Prices a call and a put with their greeks from typed text. CalculateOptionPrice parses the
 * inputs into fields, runs the closed form through ActualCalculation, lets the tree replace the
 * two theoretical prices when that method is chosen and days remain, then collects the texts and
 * clears the object. The greeks and the market price are those of the closed form under either
 * method. The steps pass their values through the fields, so their order matters: the tree
 * overwrites what the closed form stored, and clearing waits until the results are read.
 */
#include "bl/trading/OptionCalc.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include "common/NumberText.h"
#include "common/Utilities.h"

namespace {

// A value cut to 4 decimals toward zero, through the shared decimal text.
double cutToFourDecimals(double value)
{
    // NaN and infinity have no decimals to cut and pass through unchanged.
    if (!std::isfinite(value))
        return value;
    // 1.23456 becomes 1.2345 and -1.23456 becomes -1.2345. Should the text not read back as a
    // number, the uncut value stays.
    return NumberText::leadingNumber(Utilities::FormatDecimal(value, 4)).value_or(value);
}

// The density at d1 that the greeks use.
double greeksDensity(double d1)
{
    return std::exp(-d1 * d1 / 2) / std::sqrt(2 * std::numbers::pi);
}

} // namespace

QStringList OptionCalc::CalculateOptionPrice(QStringView spot, QStringView strike, QStringView rate, QStringView days,
                                             QStringView volatility, QStringView dividendYield, int option, int method)
{
    // Text that gives no number counts as 0. Rate, yield and volatility stay in per cent in the
    // fields and are divided by 100 where they are used.
    m_nIndexPrice = NumberText::leadingNumber(spot).value_or(0);
    m_nStrikePrice = NumberText::leadingNumber(strike).value_or(0);
    m_nInterestRate = NumberText::leadingNumber(rate).value_or(0);
    m_nDaysUntilExpiration = double(NumberText::leadingWholeNumber(days).value_or(0));
    m_nDividentYield = NumberText::leadingNumber(dividendYield).value_or(0);
    m_pVolatility = volatility.toString();
    m_nOption = option;
    m_nMethod = method;

    ActualCalculation();
    if (m_nMethod == METHOD_BINOMIAL && m_nDaysUntilExpiration > 0)
        ActualBinomialCalculation();

    // A theoretical price that is no number is answered as 0. Spot equal to strike with zero rate,
    // yield and volatility, for example, makes d1 0/0, and the NaN runs through to both prices.
    for (double *price : {&m_nTheoCall, &m_nTheoPut})
        if (std::isnan(*price) || *price == std::numeric_limits<double>::infinity())
            *price = 0;

    QStringList results;
    // The texts carry no names, so position is their meaning: the call stands before the put in
    // each pair and the market price comes last, at index 12.
    for (double value : {m_nTheoCall, m_nTheoPut, m_nDeltaCall, m_nDeltaPut, m_nGammaCall, m_nGammaPut, m_nThetaCall,
                         m_nThetaPut, m_nVegaCall, m_nVegaPut, m_nRhoCall, m_nRhoPut, m_nActualMarketPrice})
        results << NumberText::shortest(value);
    clearData();
    return results;
}

void OptionCalc::clearData()
{
    // Only the fields go back; the tree's columns keep their capacity for the next calculation.
    std::vector<double> callValues = std::move(m_aCallValues);
    std::vector<double> putValues = std::move(m_aPutValues);
    *this = OptionCalc();
    m_aCallValues = std::move(callValues);
    m_aPutValues = std::move(putValues);
}

double OptionCalc::volatility() const
{
    // The text is in per cent: "25" gives 0.25.
    return NumberText::leadingNumber(m_pVolatility).value_or(0) / HUNDRED_FLOAT;
}

void OptionCalc::ActualCalculation()
{
    const double S = m_nIndexPrice;
    const double K = m_nStrikePrice;

    // The closed form divides by the square root of the time left, so expiry has to be handled
    // apart from it.
    if (m_nDaysUntilExpiration == 0) {
        // At expiry only the intrinsic values remain, and nothing is cut.
        const bool inTheMoney = S >= K;
        // Spot 105 and strike 100 give a call of 5, a put of 0 and deltas of 1 and 0. Spot equal
        // to strike takes the same branch, with both prices 0.
        m_nDeltaCall = inTheMoney ? 1 : 0;
        m_nDeltaPut = inTheMoney ? 0 : -1;
        m_nCall = inTheMoney ? S - K : 0;
        m_nPut = inTheMoney ? 0 : K - S;
        m_nGammaCall = m_nGammaPut = m_nThetaCall = m_nThetaPut = 0;
        m_nVegaCall = m_nVegaPut = m_nRhoCall = m_nRhoPut = 0;
        m_nTheoCall = m_nCall;
        m_nTheoPut = m_nPut;
        m_nActualMarketPrice = m_nOption == OPTION_CALL ? m_nCall : m_nPut;
        return;
    }

    // Per cents become fractions and days become years here: 30 days are 30/365, about 0.0822.
    const Greeks g = closedForm(S, K, m_nInterestRate / HUNDRED_FLOAT, m_nDividentYield / HUNDRED_FLOAT, volatility(),
                                m_nDaysUntilExpiration / 365);
    m_nCall = cutToFourDecimals(g.call);
    m_nPut = cutToFourDecimals(g.put);
    m_nDeltaCall = cutToFourDecimals(g.deltaCall);
    m_nDeltaPut = cutToFourDecimals(g.deltaPut);
    m_nGammaCall = cutToFourDecimals(g.gammaCall);
    m_nGammaPut = cutToFourDecimals(g.gammaPut);
    m_nThetaCall = cutToFourDecimals(g.thetaCall);
    m_nThetaPut = cutToFourDecimals(g.thetaPut);
    m_nVegaCall = cutToFourDecimals(g.vegaCall);
    m_nVegaPut = cutToFourDecimals(g.vegaPut);
    m_nRhoCall = cutToFourDecimals(g.rhoCall);
    m_nRhoPut = cutToFourDecimals(g.rhoPut);
    // The theoretical prices start as the closed form's, which lets ActualBinomialCalculation
    // return early and leave them standing.
    m_nTheoCall = m_nCall;
    m_nTheoPut = m_nPut;
    m_nActualMarketPrice = m_nOption == OPTION_CALL ? m_nCall : m_nPut;
}

OptionCalc::Greeks OptionCalc::closedForm(double S, double K, double r, double q, double sigma, double T)
{
    const double sqrtT = std::sqrt(T);
    const double D = std::exp(-r * T);
    Greeks g;

    // Without a yield the factor E further down is 1, so both branches agree up to rounding.
    if (q == 0) {
        // With S = K = 100, r = 0.05, sigma = 0.2 and T = 1, d1 is 0.07 / 0.2 = 0.35 and d2 is
        // 0.15; the call comes to about 10.45 and the put to about 5.57.
        const double d1 = (std::log(S / K) + (r + sigma * sigma / 2) * T) / (sigma * sqrtT);
        const double d2 = d1 - sigma * sqrtT;
        const double phi = greeksDensity(d1);
        g.call = S * StdNormal(d1) - K * D * StdNormal(d2);
        g.put = K * D * StdNormal(-d2) - S * StdNormal(-d1);
        g.deltaCall = StdNormal(d1);
        g.deltaPut = StdNormal(d1) - 1;
        g.gammaCall = g.gammaPut = phi / (S * sigma * sqrtT);
        g.thetaCall = (-S * phi * sigma / (2 * sqrtT) - r * K * D * StdNormal(d2)) / 365;
        g.thetaPut = (-S * phi * sigma / (2 * sqrtT) + r * K * D * (1 - StdNormal(d2))) / 365;
        g.vegaCall = g.vegaPut = S * phi * sqrtT / 100;
        g.rhoCall = K * T * D * StdNormal(d2) / 100;
        g.rhoPut = -K * T * D * StdNormal(-d2) / 100;
        return g;
    }

    // Merton: the spot discounted by the yield takes the place of the spot; the greeks are the
    // derivatives of these prices.
    const double E = std::exp(-q * T);
    const double SE = S * E;
    const double d1 = (std::log(S / K) + (r - q + sigma * sigma / 2) * T) / sigma / sqrtT;
    const double d2 = d1 - sigma * sqrtT;
    const double phi = greeksDensity(d1);
    const double Nd1 = StdNormal(d1);
    const double Nd2 = StdNormal(d2);
    g.call = SE * Nd1 - K * D * Nd2;
    // 1 - Nd2 stands for the normal value at -d2, by symmetry. Call minus put is therefore SE - K
    // * D up to rounding, which is put-call parity.
    g.put = K * D * (1 - Nd2) - SE * (1 - Nd1);
    g.deltaCall = E * Nd1;
    g.deltaPut = E * (Nd1 - 1);
    g.gammaCall = g.gammaPut = E * phi / (S * sigma * sqrtT);
    g.vegaCall = g.vegaPut = SE * phi * sqrtT / 100;
    g.thetaCall = (-SE * phi * sigma / (2 * sqrtT) + q * SE * Nd1 - r * K * D * Nd2) / 365;
    g.thetaPut = (-SE * phi * sigma / (2 * sqrtT) - q * SE * StdNormal(-d1) + r * K * D * StdNormal(-d2)) / 365;
    g.rhoCall = K * T * D * Nd2 / 100;
    g.rhoPut = -K * T * D * (1 - Nd2) / 100;
    return g;
}

void OptionCalc::ActualBinomialCalculation()
{
    // Two steps a day: 30 days give 60 steps of 1/730 year. The work grows with the square of the
    // days, as each step back visits every node of its level.
    const int n = int(2 * m_nDaysUntilExpiration);
    const Prices prices =
        binomialPrices(m_nIndexPrice, m_nStrikePrice, m_nInterestRate / HUNDRED_FLOAT, m_nDividentYield / HUNDRED_FLOAT,
                       volatility(), m_nDaysUntilExpiration / 365, n, m_aCallValues, m_aPutValues);
    // A tree whose up-probability is no probability gives finite nonsense, and one whose leaves
    // pass the largest number gives none: the closed form stays.
    if (!prices.valid)
        return;
    m_nTheoCall = prices.call;
    m_nTheoPut = prices.put;
}

OptionCalc::Prices OptionCalc::binomialPrices(double S, double K, double r, double q, double sigma, double T, int n,
                                              std::vector<double> &callValues, std::vector<double> &putValues)
{
    if (n <= 0)
        return {};
    const double b = r - q;
    const double dt = T / n;
    const double u = std::exp(sigma * std::sqrt(dt));
    const double d = 1 / u;
    // p is the weight of an up move that makes the expected growth over one step exp(b * dt).
    const double p = (std::exp(b * dt) - d) / (u - d);
    // The range test is negated so that a NaN fails it too: zero volatility makes u and d both 1,
    // and with b = 0 p is 0/0.
    if (!(p >= 0 && p <= 1))
        return {};
    const double discount = std::exp(-r * dt);

    callValues.assign(size_t(n) + 1, 0.0);
    putValues.assign(size_t(n) + 1, 0.0);
    for (int i = 0; i <= n; ++i) {
        // One power, S·u^(2i−n): u^i and d^(n−i) apart overflow and underflow long before it.
        const double v = S * std::pow(u, 2 * i - n) - K;
        // Index i counts the up moves: with n = 2 the leaves lie at spots S/u², S and S·u².
        callValues[size_t(i)] = std::max(0.0, v);
        putValues[size_t(i)] = std::max(0.0, -v);
    }
    // Each pass folds level j + 1 into level j within the same columns, until slot 0 holds today's
    // price. i has to rise: slot i + 1 must still hold the later level when slot i is computed. No
    // node is compared with its exercise value, so the options are European.
    for (int j = n - 1; j >= 0; --j) {
        for (size_t i = 0; i <= size_t(j); ++i) {
            callValues[i] = (p * callValues[i + 1] + (1 - p) * callValues[i]) * discount;
            putValues[i] = (p * putValues[i + 1] + (1 - p) * putValues[i]) * discount;
        }
    }
    // Leaves beyond the largest number (high volatility over a long term) leave no price.
    if (!std::isfinite(callValues[0]) || !std::isfinite(putValues[0]))
        return {};
    return {callValues[0], putValues[0], true};
}

double OptionCalc::StdNormal(double x)
{
    // Below -7 the result is around 1e-12 or less, and taking 1 - P at the end would lose most of
    // its digits; this tail form needs no such subtraction.
    if (x < -7)
        return NormalDensityFunction(x) / std::sqrt(1 + x * x);
    // The mirrored argument lies below -7, so the call goes one level deep.
    if (x > 7)
        return 1 - StdNormal(-x);
    constexpr double p = 0.2316419;
    constexpr double b1 = 0.319381530;
    constexpr double b2 = -0.356563782;
    constexpr double b3 = 1.781477937;
    constexpr double b4 = -1.821255978;
    constexpr double b5 = 1.330274429;
    // The polynomial holds for arguments from 0 up, hence the absolute value: P belongs to |x|,
    // and the return mirrors it for a negative x.
    const double t = 1 / (1 + p * std::abs(x));
    const double P = 1 - NormalDensityFunction(x) * t * (b1 + t * (b2 + t * (b3 + t * (b4 + t * b5))));
    return x <= 0 ? 1 - P : P;
}

double OptionCalc::NormalDensityFunction(double x)
{
    return 0.39894228040133 * std::exp(-x * x / 2);
}
