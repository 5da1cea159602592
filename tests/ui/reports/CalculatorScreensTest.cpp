/*
 * Tests the option and fair-value calculators as plain objects, without their layouts. Inputs are
 * set as text, a click handler computes or refuses, and the result labels are compared as text, so
 * the number format is tested too. Refusals show up as alerts on the application object, which
 * also supplies the clock that the fades run on. The application therefore has to be set up before
 * the screens are made.
 */
#include <gtest/gtest.h>

#include <memory>

#include "app/TavixCB.h"
#include "support/FakeClock.h"
#include "support/OfflineServices.h"
#include "support/TestHelpers.h"
#include "ui/reports/FairValueGCB.h"
#include "ui/reports/OptionCalculatorGCB.h"
#include "ui/components/AlertsCB.h"

namespace {

using Screen = OptionCalculatorGCB;

// The application object shows the warnings and hands out the hand-driven clock the fades run on.
struct CalculatorScreens : ::testing::Test
{
    CalculatorScreens()
    {
        app.setTimerSource(clock);
        options = std::make_unique<Screen>();
        fairValue = std::make_unique<FairValueGCB>();
    }

    // Empty when no popup is open, so an alert that has already been closed does not count as
    // shown.
    QString shownWarning() const { return app.openPopupCount() && app.lastAlert() ? app.lastAlert()->message() : QString(); }

    // Spot and strike 100, volatility 30, rate 10, dividend yield 0 and 30 days; the market value
    // is left out.
    void typePartExample(Screen &screen)
    {
        screen.setInputs(QStringLiteral("100"), QStringLiteral("100"), QStringLiteral("30"), QStringLiteral("10"),
                         QStringLiteral("0"), QStringLiteral("30"));
    }

    QStringList labels(const Screen &screen) const
    {
        QStringList texts;
        // Goes through the labels in the order of the enum, so the expected lists must have the
        // same order.
        for (int i = 0; i < Screen::LABEL_COUNT; ++i)
            texts << screen.label(Screen::Label(i));
        return texts;
    }

    FakeClock clock;
    TavixCB app{standin::offlineServices()};
    // The screens are declared last and so are destroyed before the application and the clock.
    std::unique_ptr<Screen> options;
    std::unique_ptr<FairValueGCB> fairValue;
};

} // namespace

TEST_F(CalculatorScreens, OptionCalculatorShowsTreePricesWithFourDecimalsAndTheGreeksAsReturned)
{
    EXPECT_EQ(options->currentState(), Screen::STATE_INPUT);
    typePartExample(*options);
    options->submit_clickHandler();
    EXPECT_EQ(app.openPopupCount(), 0);
    EXPECT_EQ(options->currentState(), Screen::STATE_RESULT);
    // The first two are the tree's call and put, the last the closed-form call. As a cross-check,
    // call minus put should be 100 - 100 * e^(-0.1 * 30 / 365) = 0.8185, and 3.8266 - 3.0081 gives
    // that. "-0.039" has three decimals because the Greeks are not padded.
    EXPECT_EQ(labels(*options), QStringList({"3.8266", "3.0081", "0.5551", "-0.4448", "0.0459", "0.0459", "-0.0707",
                                             "-0.0436", "0.1132", "0.1132", "0.0424", "-0.039", "3.8409"}));

    // A put with the tree: the tree's prices, and the closed-form put as the market value result.
    options->Done_clickHandler();
    options->setOptionType(false, true);
    options->submit_clickHandler();
    EXPECT_EQ(options->label(Screen::THEO_CALL), QStringLiteral("3.8266"));
    EXPECT_EQ(options->label(Screen::THEO_PUT), QStringLiteral("3.0081"));
    EXPECT_EQ(options->label(Screen::MARKET_VALUE_RESULT), QStringLiteral("3.0223"));

    options->Done_clickHandler();
    // The method changes which prices the first two labels show: 3.8409 and 3.0223 are the
    // closed-form values.
    options->setMethod(false, true);
    options->submit_clickHandler();
    EXPECT_EQ(options->label(Screen::THEO_CALL), QStringLiteral("3.8409"));
    EXPECT_EQ(options->label(Screen::THEO_PUT), QStringLiteral("3.0223"));
}

TEST_F(CalculatorScreens, OptionCalculatorWithoutAChoiceTakesTheCallAndTheTree)
{
    typePartExample(*options);
    // With neither option type nor method chosen the result is that of a call priced by the tree:
    // 3.8266 from the tree and 3.8409 as the closed-form call.
    options->setOptionType(false, false);
    options->setMethod(false, false);
    options->submit_clickHandler();
    EXPECT_EQ(options->label(Screen::THEO_CALL), QStringLiteral("3.8266"));
    EXPECT_EQ(options->label(Screen::MARKET_VALUE_RESULT), QStringLiteral("3.8409"));
}

TEST_F(CalculatorScreens, ClearThenSubmitIsRefusedAndStaysOnTheInputs)
{
    typePartExample(*options);
    // Fills each field, the market value included, with a value other than its cleared one, so
    // that the clearing can be seen everywhere.
    options->setInputs(QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4"),
                       QStringLiteral("5"), QStringLiteral("6"), QStringLiteral("7"));
    options->clear_clickHandler();
    EXPECT_EQ(QStringList({options->spotPrice(), options->strikePrice(), options->volatility(), options->interestRate(),
                           options->dividendYield(), options->daysUntilExpiration()}),
              QStringList(6, QStringLiteral("0")));
    // The market value is cleared to an empty text and not to 0.
    EXPECT_TRUE(options->marketValue().isEmpty());
    options->submit_clickHandler();
    EXPECT_EQ(shownWarning(), QStringLiteral("Please enter Spot Price greater than 0 and less than or equal to 99999.9999"));
    // The strike price is 0 as well, but checking stops at the first refused field, so there is
    // one alert.
    EXPECT_EQ(app.openPopupCount(), 1);
    EXPECT_EQ(options->currentState(), Screen::STATE_INPUT);
    // Nothing has been computed on this screen yet, so the labels are still empty.
    EXPECT_EQ(labels(*options), QStringList(Screen::LABEL_COUNT, QString()));
}

TEST_F(CalculatorScreens, SubmitDoneSubmitKeepsInputsAndResultsAndTheFadesEnd)
{
    typePartExample(*options);
    options->setInputs(QStringLiteral("100"), QStringLiteral("100"), QStringLiteral("30"), QStringLiteral("10"),
                       QStringLiteral("0"), QStringLiteral("30"), QStringLiteral("4.5"));
    options->submit_clickHandler();
    const QStringList first = labels(*options);
    EXPECT_TRUE(options->resultFaderIn()->isPlaying());
    // The fade moves only with the test's clock; this step is long enough to bring it to its end.
    clock.advance(1000);
    EXPECT_FALSE(options->resultFaderIn()->isPlaying());
    EXPECT_FALSE(options->resultFaderOut()->isPlaying());
    EXPECT_EQ(options->resultFaderIn()->alpha(), 1);

    options->Done_clickHandler();
    EXPECT_EQ(options->currentState(), Screen::STATE_INPUT);
    EXPECT_EQ(options->marketValue(), QStringLiteral("4.5"));
    EXPECT_EQ(options->spotPrice(), QStringLiteral("100"));
    EXPECT_EQ(labels(*options), first) << "Done leaves the results";
    options->submit_clickHandler();
    EXPECT_EQ(options->currentState(), Screen::STATE_RESULT);
    EXPECT_EQ(labels(*options), first);

    // The market value is checked but computes nothing.
    Screen withoutMarketValue;
    typePartExample(withoutMarketValue);
    withoutMarketValue.submit_clickHandler();
    EXPECT_EQ(labels(withoutMarketValue), first);
}

TEST_F(CalculatorScreens, OptionCalculatorShowsHalvesWithoutTrailingZerosAndKeepsClosedFormPricesForAWildTree)
{
    // The strike is chosen so that the call's delta is exactly one half: 100 * e^((0.1 + 0.3 * 0.3
    // / 2) * 30 / 365) = 101.1989 makes d1 zero, and the normal distribution gives 0.5 there. It
    // is shown as "0.5", not "0.5000".
    options->setInputs(QStringLiteral("100"), QStringLiteral("101.1989"), QStringLiteral("30"), QStringLiteral("10"),
                       QStringLiteral("0"), QStringLiteral("30"));
    options->submit_clickHandler();
    EXPECT_EQ(options->label(Screen::DELTA_CALL), QStringLiteral("0.5"));

    // At a rate of 99.99 and a volatility of 1 the tree's up-probability leaves [0, 1].
    Screen tree, closed;
    for (Screen *screen : {&tree, &closed})
        screen->setInputs(QStringLiteral("100"), QStringLiteral("100"), QStringLiteral("1"), QStringLiteral("99.99"),
                          QStringLiteral("0"), QStringLiteral("30"));
    closed.setMethod(false, true);
    tree.submit_clickHandler();
    closed.submit_clickHandler();
    // The first screen keeps the tree as its method, but its labels equal the closed-form ones
    // because such a tree gives no usable prices.
    EXPECT_EQ(labels(tree), labels(closed));
    EXPECT_EQ(tree.label(Screen::THEO_CALL), closed.label(Screen::MARKET_VALUE_RESULT));
}

TEST_F(CalculatorScreens, FairValueCompoundsContinuouslyAndWritesFourDecimals)
{
    struct Case
    {
        const char *index, *rate, *dividend, *days, *expected;
    };
    // The value is index * e^(rate / 100 * days / 365) - dividend. For 18000, 7, 25 and 30 days
    // that is 18103.8601 - 25 = 18078.8601, so the dividend is not compounded; with 0 days it is
    // 17975. Digits after the fourth decimal are cut, not rounded: -110.51709 becomes "-110.5170".
    const Case cases[] = {
        {"10000", "10", "0", "365", "11051.7091"},
        {"18000", "7", "25", "30", "18078.8601"},
        {"18000", "7", "25", "0", "17975.0000"},
        {"100", "0", "0", "30", "100.0000"},
        {"-100", "10", "0", "365", "-110.5170"},
        // The checks let a text that is no number through; the result then fails.
        {"abc", "10", "0", "30", "00.0000"},
    };
    for (const Case &c : cases) {
        fairValue->setInputs(QString::fromLatin1(c.index), QString::fromLatin1(c.rate), QString::fromLatin1(c.dividend),
                             QString::fromLatin1(c.days));
        fairValue->calculate_clickHandler();
        EXPECT_EQ(fairValue->fairValue(), QString::fromLatin1(c.expected)) << c.index << " " << c.days;
    }
    // None of the inputs raises an alert, not even "abc", whose failed result shows the same text
    // as a cleared label.
    EXPECT_EQ(app.openPopupCount(), 0);
}

TEST_F(CalculatorScreens, FairValueRefusedKeepsTheLabelAndClearResetsEverything)
{
    fairValue->setInputs(QStringLiteral("10000"), QStringLiteral("10"), QStringLiteral("0"), QStringLiteral("365"));
    fairValue->calculate_clickHandler();
    // The second point makes the index price unacceptable, so nothing is computed and the label
    // keeps the result of the first calculation.
    fairValue->setInputs(QStringLiteral("12.3.4"), QStringLiteral("10"), QStringLiteral("0"), QStringLiteral("365"));
    fairValue->calculate_clickHandler();
    EXPECT_EQ(shownWarning(), QStringLiteral("Multiple use of decimal in Index Price"));
    EXPECT_EQ(fairValue->fairValue(), QStringLiteral("11051.7091"));

    fairValue->clear_clickHandler();
    // Clearing, unlike a refusal, also takes the old result away.
    EXPECT_EQ(fairValue->fairValue(), QStringLiteral("00.0000"));
    EXPECT_EQ(
        QStringList({fairValue->indexPrice(), fairValue->interestRate(), fairValue->dividend(), fairValue->contractDays()}),
        QStringList(4, QStringLiteral("0")));
}
