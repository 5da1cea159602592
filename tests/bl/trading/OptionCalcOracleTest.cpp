// The pricing model against QuantLib's analytic European engine and against textbook values.
#include <gtest/gtest.h>

#include <ql/exercise.hpp>
#include <ql/instruments/vanillaoption.hpp>
#include <ql/pricingengines/vanilla/analyticeuropeanengine.hpp>
#include <ql/pricingengines/vanilla/binomialengine.hpp>
#include <ql/processes/blackscholesprocess.hpp>
#include <ql/quotes/simplequote.hpp>
#include <ql/settings.hpp>
#include <ql/termstructures/volatility/equityfx/blackconstantvol.hpp>
#include <ql/termstructures/yield/flatforward.hpp>
#include <ql/time/calendars/nullcalendar.hpp>
#include <ql/time/daycounters/actual365fixed.hpp>

#include <algorithm>
#include <cmath>
#include <iostream>
#include <vector>

#include "bl/trading/OptionCalc.h"

namespace {

// One set of pricing inputs. Rates and volatility are fractions, so 0.1 is 10 %, and the time to
// expiry is in whole calendar days.
struct Market
{
    double S, K, r, q, sigma;
    int days;
};

// QuantLib's price and greeks, in the model's units: theta a calendar day, vega and rho a point.
// With steps, the prices of its Cox-Ross-Rubinstein tree instead (the greeks are then not used).
OptionCalc::Greeks quantLib(const Market &m, int steps = 0)
{
    using namespace QuantLib;
    // A fixed date keeps results independent of the day of the run. Under Actual365Fixed the time
    // to expiry is exactly days / 365, the same figure model() passes, so both sides price the
    // same span.
    const Date today(15, May, 2024);
    // This setting is global to QuantLib and outlives the call. It is made before any pricing
    // because QuantLib judges from it whether an option has expired, and an expired one is worth
    // 0.
    Settings::instance().evaluationDate() = today;
    const DayCounter dayCounter = Actual365Fixed();
    const Handle<Quote> spot(ext::make_shared<SimpleQuote>(m.S));
    const Handle<YieldTermStructure> rate(ext::make_shared<FlatForward>(today, m.r, dayCounter));
    const Handle<YieldTermStructure> yield(ext::make_shared<FlatForward>(today, m.q, dayCounter));
    const Handle<BlackVolTermStructure> vol(ext::make_shared<BlackConstantVol>(today, NullCalendar(), m.sigma, dayCounter));
    // The dividend yield comes before the interest rate. Both handles have the same type, so
    // exchanging them would compile and quietly swap r and q.
    const auto process = ext::make_shared<BlackScholesMertonProcess>(spot, yield, rate, vol);
    const auto exercise = ext::make_shared<EuropeanExercise>(today + m.days);
    ext::shared_ptr<PricingEngine> engine;
    if (steps > 0)
        engine = ext::make_shared<BinomialVanillaEngine<CoxRossRubinstein>>(process, steps);
    else
        engine = ext::make_shared<AnalyticEuropeanEngine>(process);

    OptionCalc::Greeks g;
    VanillaOption call(ext::make_shared<PlainVanillaPayoff>(Option::Call, m.K), exercise);
    VanillaOption put(ext::make_shared<PlainVanillaPayoff>(Option::Put, m.K), exercise);
    call.setPricingEngine(engine);
    put.setPricingEngine(engine);
    g.call = call.NPV();
    g.put = put.NPV();
    // The tree engine supplies no vega or rho, and asking for them would throw, so only the two
    // prices are filled in here.
    if (steps > 0)
        return g;
    g.deltaCall = call.delta();
    g.deltaPut = put.delta();
    g.gammaCall = call.gamma();
    g.gammaPut = put.gamma();
    // QuantLib gives theta for a year, and vega and rho for a change of 1.00. A vega of 8.8134
    // thus becomes 0.088134 for one point of volatility.
    g.thetaCall = call.theta() / 365;
    g.thetaPut = put.theta() / 365;
    g.vegaCall = call.vega() / 100;
    g.vegaPut = put.vega() / 100;
    g.rhoCall = call.rho() / 100;
    g.rhoPut = put.rho() / 100;
    return g;
}

OptionCalc::Greeks model(const Market &m)
{
    // The divisor is a double because whole-number division would turn any span under a year into
    // 0.
    return OptionCalc::closedForm(m.S, m.K, m.r, m.q, m.sigma, m.days / 365.0);
}

// The order must match greekNames, and the expected list in TextbookExamples, since the loops pair
// them by index.
std::vector<double> greeksOf(const OptionCalc::Greeks &g)
{
    return {g.deltaCall, g.deltaPut, g.gammaCall, g.gammaPut, g.thetaCall,
            g.thetaPut,  g.vegaCall, g.vegaPut,   g.rhoCall,  g.rhoPut};
}

const char *const greekNames[] = {"delta call", "delta put", "gamma call", "gamma put", "theta call",
                                  "theta put",  "vega call", "vega put",   "rho call",  "rho put"};

// Declared in the same namespace as Market so that GoogleTest's templates find it by
// argument-dependent lookup when a failure message streams the market.
std::ostream &operator<<(std::ostream &os, const Market &m)
{
    return os << "S " << m.S << " K " << m.K << " r " << m.r << " q " << m.q << " sigma " << m.sigma << " days " << m.days;
}

} // namespace

TEST(OptionCalcOracle, ClosedFormAgreesWithQuantLibAcrossTheGrid)
{
    double worstPrice = 0; // as a fraction of S + K
    double worstGreek = 0;
    int cases = 0;
    // The grid holds 4 x 3 x 6 x 3 x 3 x 3 = 1,944 markets. The strike follows the spot, so each
    // spot is tried at the same three ratios.
    for (double S : {60.0, 100.0, 140.0, 25000.0})
        for (double moneyness : {0.8, 1.0, 1.25})
            for (int days : {1, 7, 30, 183, 365, 1800})
                for (double q : {0.0, 0.0001, 0.04})
                    for (double r : {0.01, 0.1, 0.3})
                        for (double sigma : {0.05, 0.3, 0.8}) {
                            const Market m{S, S * moneyness, r, q, sigma, days};
                            const OptionCalc::Greeks ours = model(m);
                            const OptionCalc::Greeks theirs = quantLib(m);
                            // The allowance grows with the size of the market: 0.00002 for spot
                            // 100 and strike 100, but 0.005 when both are 25,000.
                            const double priceTolerance = (m.S + m.K) * 1e-7;
                            EXPECT_NEAR(ours.call, theirs.call, priceTolerance) << m;
                            EXPECT_NEAR(ours.put, theirs.put, priceTolerance) << m;
                            worstPrice = std::max({worstPrice, std::abs(ours.call - theirs.call) / (m.S + m.K),
                                                   std::abs(ours.put - theirs.put) / (m.S + m.K)});
                            const std::vector<double> a = greeksOf(ours), b = greeksOf(theirs);
                            for (size_t i = 0; i < a.size(); ++i) {
                                // Greeks of an index in the tens of thousands scale with it.
                                const double scale = std::max(1.0, m.S / 100);
                                // For spot 25,000 the scale is 250 and the allowance 0.00025; for
                                // spots up to 100 it stays at 1e-6.
                                EXPECT_NEAR(a[i], b[i], 1e-6 * scale) << greekNames[i] << ", " << m;
                                worstGreek = std::max(worstGreek, std::abs(a[i] - b[i]) / scale);
                            }
                            ++cases;
                        }
    std::cout << "closed form vs QuantLib over " << cases << " markets: prices within " << worstPrice
              << " x (S + K), greeks within " << worstGreek << '\n';
}

TEST(OptionCalcOracle, TreeAgreesWithQuantLibAndKeepsPutCallParity)
{
    // QuantLib's own Cox-Ross-Rubinstein tree of as many steps differs only by its up-probability
    // (a first-order drift in place of e^(b·dt)). Against the closed form the tree carries its
    // discretisation error, largest at the money: 0.0237 at volatility 50 % and 30 days (60 steps).
    double worstAgainstTree = 0;
    double worstAgainstClosedForm = 0;
    double worstParity = 0;
    // Handed to each tree calculation in turn; the test itself never reads them.
    std::vector<double> callValues, putValues;
    for (int days : {30, 90, 365, 1800})
        for (double K : {80.0, 100.0, 120.0})
            for (double q : {0.0, 0.04})
                for (double r : {0.02, 0.1})
                    for (double sigma : {0.05, 0.2, 0.5}) {
                        const Market m{100, K, r, q, sigma, days};
                        const double T = days / 365.0;
                        // Two steps a day make every step 1/730 of a year, so 30 days take 60
                        // steps and 1,800 days take 3,600.
                        const OptionCalc::Prices tree =
                            OptionCalc::binomialPrices(m.S, m.K, r, q, sigma, T, 2 * days, callValues, putValues);
                        // Without a valid tree there are no prices to compare, so the test ends
                        // here instead of reporting meaningless differences.
                        ASSERT_TRUE(tree.valid) << m;
                        const OptionCalc::Greeks theirTree = quantLib(m, 2 * days);
                        EXPECT_NEAR(tree.call, theirTree.call, 0.01) << m;
                        EXPECT_NEAR(tree.put, theirTree.put, 0.01) << m;
                        const OptionCalc::Greeks closed = quantLib(m);
                        EXPECT_NEAR(tree.call, closed.call, 0.025) << m;
                        EXPECT_NEAR(tree.put, closed.put, 0.025) << m;
                        // Call minus put depends on the discounted spot and strike but not on
                        // volatility. With both at 100, no yield, a 10 % rate and 365 days it is
                        // 100 - 90.4837 = 9.5163. The tree's errors in the two prices cancel in
                        // the difference, so 1e-9 is enough where each price alone needs 0.025.
                        const double parity = m.S * std::exp(-q * T) - m.K * std::exp(-r * T);
                        EXPECT_NEAR(tree.call - tree.put, parity, 1e-9) << m;
                        worstAgainstTree = std::max(
                            {worstAgainstTree, std::abs(tree.call - theirTree.call), std::abs(tree.put - theirTree.put)});
                        worstAgainstClosedForm = std::max(
                            {worstAgainstClosedForm, std::abs(tree.call - closed.call), std::abs(tree.put - closed.put)});
                        worstParity = std::max(worstParity, std::abs(tree.call - tree.put - parity));
                    }
    std::cout << "tree vs QuantLib's tree within " << worstAgainstTree << ", vs its closed form within "
              << worstAgainstClosedForm << ", put-call parity within " << worstParity << '\n';
}

TEST(OptionCalcOracle, TextbookExamples)
{
    // Prices carry the approximation's error (S + K)·1e-7 at most; the greeks are given to 6 places.
    {
        const OptionCalc::Greeks g = OptionCalc::closedForm(42, 40, 0.10, 0, 0.20, 0.5);
        // The first pair allows the full approximation error, (42 + 40) x 1e-7. The second pair,
        // at 1e-6, holds the closed form to its own slightly different results.
        EXPECT_NEAR(g.call, 4.759422, 82e-7);
        EXPECT_NEAR(g.put, 0.808599, 82e-7);
        EXPECT_NEAR(g.call, 4.759423, 1e-6);
        EXPECT_NEAR(g.put, 0.808600, 1e-6);
        const std::vector<double> expected{0.779131,  -0.220869, 0.049963, 0.049963, -0.012491,
                                           -0.002066, 0.088134,  0.088134, 0.139820, -0.050425};
        const std::vector<double> ours = greeksOf(g);
        for (size_t i = 0; i < ours.size(); ++i)
            EXPECT_NEAR(ours[i], expected[i], 1e-6) << greekNames[i];
    }
    {
        const OptionCalc::Greeks g = OptionCalc::closedForm(49, 50, 0.05, 0, 0.20, 20.0 / 52);
        EXPECT_NEAR(g.call, 2.400527, 99e-7);
        // This value lies 7e-6 from the one above: inside that check's 99e-7, but too far apart
        // for one figure to serve both at 1e-6.
        EXPECT_NEAR(g.call, 2.400534, 1e-6);
        EXPECT_NEAR(g.deltaCall, 0.521605, 1e-6);
        EXPECT_NEAR(g.gammaCall, 0.065544, 1e-6);
        EXPECT_NEAR(g.vegaCall, 0.121055, 1e-6);
        EXPECT_NEAR(g.thetaCall, -0.011795, 1e-6);
        EXPECT_NEAR(g.rhoCall, 0.089070, 1e-6);
    }
    // These two expected values have four decimals, so half a unit in the last place is the
    // closest they can be checked.
    EXPECT_NEAR(OptionCalc::closedForm(100, 95, 0.10, 0.05, 0.20, 0.5).put, 2.4648, 5e-5);
    EXPECT_NEAR(OptionCalc::closedForm(105, 100, 0.10, 0.10, 0.36, 0.5).deltaCall, 0.5946, 5e-5);
}

TEST(OptionCalcOracle, DensityOfTheGreeksUsesTheTruePi)
{
    // With 22/7 in place of pi the gamma would read 0.045932 and the vega 0.113258.
    const OptionCalc::Greeks g = OptionCalc::closedForm(100, 100, 0.10, 0, 0.30, 30.0 / 365);
    // The two gammas differ by 1e-5, ten times the tolerance, and the vegas by 2.2e-5, so either
    // check tells the two constants apart.
    EXPECT_NEAR(g.gammaCall, 0.045942, 1e-6);
    EXPECT_NEAR(g.vegaCall, 0.113280, 1e-6);
}

TEST(OptionCalcOracle, ATreeBeyondTheLargestNumberKeepsTheClosedFormPrices)
{
    // Volatility 600 over 1,800 days: the top leaves of the 3,600-step tree pass the largest
    // double, so the tree gives no price and the closed form's stays (QuantLib agrees with it).
    const Market m{100, 100, 0.10, 0, 6.0, 1800};
    const OptionCalc::Greeks theirs = quantLib(m);
    OptionCalc calc;
    // The text inputs are in percent and days: "10" is the 0.10 and "600" the 6.0 of the market
    // above. The last argument asks for the tree with 0 and for the closed form with 1; the call
    // price comes first in the result and the put second.
    const QStringList tree = calc.CalculateOptionPrice(u"100", u"100", u"10", u"1800", u"600", u"0", 0, 0);
    const QStringList closed = calc.CalculateOptionPrice(u"100", u"100", u"10", u"1800", u"600", u"0", 0, 1);
    EXPECT_EQ(tree.at(0), QStringLiteral("99.9999"));
    EXPECT_EQ(tree.at(0), closed.at(0));
    EXPECT_EQ(tree.at(1), closed.at(1));
    EXPECT_NEAR(tree.at(0).toDouble(), theirs.call, 1e-4);
    EXPECT_NEAR(tree.at(1).toDouble(), theirs.put, 1e-4);

    // Short of that the tree still prices: volatility 500, each leaf one power of u. (QuantLib's
    // own tree drifts by a first-order up-probability, far off at such a volatility: its closed
    // form is the yardstick here.)
    std::vector<double> callValues, putValues;
    const double T = 1800 / 365.0;
    // At volatility 5.0 the exponent of the top leaf is about 666, or 671 with the spot of 100
    // included, which still fits in a double.
    const OptionCalc::Prices high = OptionCalc::binomialPrices(100, 100, 0.10, 0, 5.0, T, 3600, callValues, putValues);
    ASSERT_TRUE(high.valid);
    const OptionCalc::Greeks theirs500 = quantLib({100, 100, 0.10, 0, 5.0, 1800});
    EXPECT_NEAR(high.call, theirs500.call, 0.01);
    EXPECT_NEAR(high.put, theirs500.put, 0.01);
    // Parity is checked to 1e-9 here as well: the right-hand side is 100 - 61.07 = 38.93, so very
    // large leaves must not cost the tree its precision.
    EXPECT_NEAR(high.call - high.put, 100 - 100 * std::exp(-0.10 * T), 1e-9);
}
