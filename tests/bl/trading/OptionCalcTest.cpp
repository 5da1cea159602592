/*
 * Checks the option calculator's closed-form and tree prices, its greeks and its normal
 * distribution against fixed figures and hand-derived formulas. Most cases pass their inputs as
 * text through `calculate`, which makes a new calculator per call, and compare the returned
 * strings by position. Positions 0 and 1 hold the call and put price, 2 to 11 the greeks, and 12
 * the price for the chosen option type. Two tests go past that helper, one to reuse a calculator
 * and one to call the static normal functions.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "bl/trading/OptionCalc.h"
#include "support/TestHelpers.h"

namespace {

// Texts rather than numbers, because the calculator parses its arguments itself. Rate, volatility
// and yield are percentages, so 30 means 0.3.
struct Inputs
{
    const char *spot, *strike, *rate, *days, *volatility, *yield;
};

QStringList calculate(const Inputs &in, int option, int method)
{
    OptionCalc calc;
    return calc.CalculateOptionPrice(QString::fromLatin1(in.spot), QString::fromLatin1(in.strike),
                                     QString::fromLatin1(in.rate), QString::fromLatin1(in.days),
                                     QString::fromLatin1(in.volatility), QString::fromLatin1(in.yield), option, method);
}

double number(const QString &text)
{
    return text.toDouble();
}

const Inputs atTheMoney{"100", "100", "10", "30", "30", "0"};

} // namespace

TEST(OptionCalc, ClosedFormGivesTheCutPricesAndGreeksAndTheChosenTypesPrice)
{
    const QStringList greeks{"0.5551",  "-0.4448", "0.0459", "0.0459", "-0.0707",
                             "-0.0436", "0.1132",  "0.1132", "0.0424", "-0.039"};
    const QStringList call = calculate(atTheMoney, OptionCalc::OPTION_CALL, OptionCalc::METHOD_CLOSED_FORM);
    EXPECT_EQ(call, QStringList({"3.8409", "3.0223"}) + greeks + QStringList{"3.8409"});
    const QStringList put = calculate(atTheMoney, OptionCalc::OPTION_PUT, OptionCalc::METHOD_CLOSED_FORM);
    EXPECT_EQ(put.mid(0, 12), call.mid(0, 12)) << "only the last position follows the option type";
    EXPECT_EQ(put[12], QStringLiteral("3.0223"));
}

TEST(OptionCalc, BinomialMethodReplacesOnlyTheTwoPricesByTheTreesFullPrecisionValues)
{
    const QStringList closed = calculate(atTheMoney, OptionCalc::OPTION_CALL, OptionCalc::METHOD_CLOSED_FORM);
    const QStringList tree = calculate(atTheMoney, OptionCalc::OPTION_CALL, OptionCalc::METHOD_BINOMIAL);
    EXPECT_TRUE(tree[0].startsWith(QStringLiteral("3.82668"))) << tree[0].toStdString();
    EXPECT_TRUE(tree[1].startsWith(QStringLiteral("3.00813"))) << tree[1].toStdString();
    EXPECT_GT(tree[0].size(), 10) << "not cut";
    EXPECT_EQ(tree.mid(2), closed.mid(2)) << "greeks and the market price stay closed-form";
    EXPECT_EQ(calculate(atTheMoney, OptionCalc::OPTION_PUT, OptionCalc::METHOD_BINOMIAL)[12], QStringLiteral("3.0223"));
}

TEST(OptionCalc, OneDayRunsATwoStepTree)
{
    const QStringList tree =
        calculate({"100", "100", "10", "1", "30", "0"}, OptionCalc::OPTION_PUT, OptionCalc::METHOD_BINOMIAL);
    // One day is 1/365 of a year, so two steps last 1/730 each.
    const double dt = 1.0 / 730;
    const double u = std::exp(0.3 * std::sqrt(dt));
    const double d = 1 / u;
    const double p = (std::exp(0.1 * dt) - d) / (u - d);
    const double discount = std::exp(-0.1 * 2 * dt);
    // After two steps the spot is 100·u², 100 or 100·d², since u·d is 1. At a strike of 100 the
    // middle node pays nothing, so the call is worth p² times 100·(u² - 1), discounted over both
    // steps, and the put likewise with (1 - p)² and 1 - d².
    EXPECT_NEAR(number(tree[0]), discount * p * p * 100 * (u * u - 1), 1e-12);
    EXPECT_NEAR(number(tree[1]), discount * (1 - p) * (1 - p) * 100 * (1 - d * d), 1e-12);
    const QStringList closed =
        calculate({"100", "100", "10", "1", "30", "0"}, OptionCalc::OPTION_PUT, OptionCalc::METHOD_CLOSED_FORM);
    EXPECT_EQ(tree[12], closed[12]);
    EXPECT_NE(tree[1], closed[1]);
}

// With zero days both methods must give the same thirteen texts. A spot of 90 against a strike of
// 100 gives a put of 10 with delta -1, while equal spot and strike give the call delta 1 and the
// put delta 0. The yield of 2 in the last case changes nothing: 100.5 less 100 stays 0.5.
TEST(OptionCalc, AtExpiryOnlyIntrinsicValuesUncutAndNoTree)
{
    struct Case
    {
        Inputs in;
        int option;
        QStringList expected;
    };
    const Case cases[] = {
        {{"100", "100", "10", "0", "30", "0"},
         OptionCalc::OPTION_CALL,
         {"0", "0", "1", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0"}},
        {{"90", "100", "10", "0", "30", "0"},
         OptionCalc::OPTION_PUT,
         {"0", "10", "0", "-1", "0", "0", "0", "0", "0", "0", "0", "0", "10"}},
        {{"90", "100", "10", "0", "30", "0"},
         OptionCalc::OPTION_CALL,
         {"0", "10", "0", "-1", "0", "0", "0", "0", "0", "0", "0", "0", "0"}},
        {{"100.5", "100", "10", "0", "30", "2"},
         OptionCalc::OPTION_CALL,
         {"0.5", "0", "1", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0.5"}},
    };
    for (const Case &c : cases)
        for (int method : {OptionCalc::METHOD_BINOMIAL, OptionCalc::METHOD_CLOSED_FORM})
            EXPECT_EQ(calculate(c.in, c.option, method), c.expected) << c.in.spot << " method " << method;
}

TEST(OptionCalc, GreeksAreCutTowardZeroAndWrittenWithoutTrailingZeros)
{
    // d1 is almost exactly 0 here: the call delta 0.5000005 reads "0.5" and the put delta
    // -0.4999995 is cut to -0.4999, not rounded to -0.5.
    const QStringList half =
        calculate({"100", "101.1989", "10", "30", "30", "0"}, OptionCalc::OPTION_CALL, OptionCalc::METHOD_CLOSED_FORM);
    EXPECT_EQ(half[2], QStringLiteral("0.5"));
    EXPECT_EQ(half[3], QStringLiteral("-0.4999"));
    // A put delta of -0.1234957 is cut, not rounded to -0.1235.
    const QStringList deep =
        calculate({"109.1608", "100", "10", "30", "30", "0"}, OptionCalc::OPTION_CALL, OptionCalc::METHOD_CLOSED_FORM);
    EXPECT_EQ(deep[3], QStringLiteral("-0.1234"));
}

TEST(OptionCalc, AnyYieldOtherThanZeroTakesTheYieldForm)
{
    const QStringList none = calculate(atTheMoney, OptionCalc::OPTION_CALL, OptionCalc::METHOD_CLOSED_FORM);
    // A yield of 0.01 percent lowers the call by about 100 · 0.0001 · 30/365 · 0.5551 ≈ 0.0005,
    // just enough to survive the cut to four decimals.
    const QStringList small =
        calculate({"100", "100", "10", "30", "30", "0.01"}, OptionCalc::OPTION_CALL, OptionCalc::METHOD_CLOSED_FORM);
    EXPECT_LT(number(small[0]), number(none[0]));
    EXPECT_GT(number(small[1]), number(none[1]));

    // The put delta is the derivative of the put price: E·(N(d1) - 1).
    const QStringList merton =
        calculate({"100", "95", "10", "183", "20", "5"}, OptionCalc::OPTION_PUT, OptionCalc::METHOD_CLOSED_FORM);
    // Here E = exp(-0.05 · 183/365) ≈ 0.9752 and N(d1) ≈ 0.7291, which gives -0.2642; leaving out
    // E would give -0.2709.
    EXPECT_EQ(merton[3], QStringLiteral("-0.2642"));
}

TEST(OptionCalc, TreeWhoseUpProbabilityLeavesTheUnitIntervalKeepsTheClosedFormPrices)
{
    // At 99.99 percent interest and 1 percent volatility the growth in a step outruns the up move.
    // For a half-day step that is 0.9999/730 ≈ 0.00137 against 0.01·√(1/730) ≈ 0.00037, so p
    // passes 1 and is no probability.
    const Inputs extreme{"100", "100", "99.99", "30", "1", "0"};
    const QStringList tree = calculate(extreme, OptionCalc::OPTION_CALL, OptionCalc::METHOD_BINOMIAL);
    EXPECT_EQ(tree, calculate(extreme, OptionCalc::OPTION_CALL, OptionCalc::METHOD_CLOSED_FORM));
    EXPECT_GT(number(tree[0]), 0);
}

TEST(OptionCalc, ReadsTheLeadingNumberOfEachTextAndClearsItselfAfterwards)
{
    OptionCalc calc;
    // Leading blanks and trailing letters are ignored and the days lose their fraction, 30.9
    // reading as 30, so the list must equal the at-the-money one.
    const QStringList typed = calc.CalculateOptionPrice(u" 100abc", u"100", u"10.0", u"30.9", u"30", u"0",
                                                        OptionCalc::OPTION_CALL, OptionCalc::METHOD_CLOSED_FORM);
    EXPECT_EQ(typed, calculate(atTheMoney, OptionCalc::OPTION_CALL, OptionCalc::METHOD_CLOSED_FORM));
    EXPECT_EQ(calc.m_nIndexPrice, 0);
    EXPECT_EQ(calc.m_nDaysUntilExpiration, 0);
    EXPECT_TRUE(calc.m_pVolatility.isEmpty());
    EXPECT_EQ(calc.m_nTheoCall, 0);
    EXPECT_EQ(calc.m_nOption, 0);

    // A second calculation on the same object knows nothing of the first.
    EXPECT_EQ(calc.CalculateOptionPrice(u"90", u"100", u"10", u"0", u"30", u"0", OptionCalc::OPTION_PUT,
                                        OptionCalc::METHOD_BINOMIAL)[12],
              QStringLiteral("10"));
}

TEST(OptionCalc, StandardNormalFollowsTheApproximationAndItsTails)
{
    struct Case
    {
        double x, expected, tolerance;
    };
    // -6.9 lies just inside the switch to the tail formula at -7, and 7.5 beyond the one at 7. The
    // tolerance shrinks to 1e-13 at -6.9 because the value itself is just 2.6e-12.
    const Case cases[] = {
        {0, 0.5, 1e-9},         {1, 0.841344746, 7.5e-8}, {-1, 0.158655254, 7.5e-8}, {2.5, 0.993790335, 7.5e-8},
        {-6.9, 2.6e-12, 1e-13}, {7.5, 1.0, 1e-12},
    };
    for (const Case &c : cases)
        EXPECT_NEAR(OptionCalc::StdNormal(c.x), c.expected, c.tolerance) << c.x;
    // Beyond -7 the density over sqrt(1 + x^2), and the mirror of that beyond 7.
    EXPECT_DOUBLE_EQ(OptionCalc::StdNormal(-8), OptionCalc::NormalDensityFunction(-8) / std::sqrt(65.0));
    EXPECT_DOUBLE_EQ(OptionCalc::StdNormal(8), 1 - OptionCalc::StdNormal(-8));
    EXPECT_DOUBLE_EQ(OptionCalc::NormalDensityFunction(0), 0.39894228040133);
}
