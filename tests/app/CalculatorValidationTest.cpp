/*
 * Checks the calculator's input validation by the warning popup it shows, for the fair value and
 * the option value forms. Each table row replaces one input of an otherwise valid set, so the
 * warning must stem from that input alone. Further checks break several inputs at once to show
 * which rule is reported first. The popups live on the application object, so warningOf clears
 * them before every check.
 */
#include <gtest/gtest.h>

#include <array>
#include <functional>

#include "app/TavixCB.h"
#include "ui/components/AlertsCB.h"
#include "bl/trading/CalculatorValidation.h"
#include "support/OfflineServices.h"
#include "support/TestHelpers.h"
#include "ui/components/PopupManager.h"

namespace {

// Runs one check and answers the warning it showed, empty when it passed; a check shows one
// warning popup when it refuses and none when it passes.
struct CalculatorValidationTest : ::testing::Test
{
    // Popups left by an earlier check are closed first, so the count belongs to this check alone.
    // The boolean result and the popup must agree: a pass leaves none open, and a refusal leaves
    // exactly one of the warning type.
    QString warningOf(const std::function<bool()> &check)
    {
        app.closeAllOpenPopup();
        const bool passed = check();
        if (passed) {
            EXPECT_EQ(app.openPopupCount(), 0);
            return QString();
        }
        EXPECT_EQ(app.openPopupCount(), 1);
        // A function that returns a value cannot use the fatal ASSERT macros, so the failure is
        // noted above and the function leaves here before reading a missing alert. The returned
        // marker matches none of the expected warnings.
        if (app.openPopupCount() != 1 || !app.lastAlert())
            return QStringLiteral("<no single popup>");
        EXPECT_EQ(app.lastAlert()->messageType(), AlertsCB::ALERTYPE_WARNING);
        return app.lastAlert()->message();
    }

    TavixCB app{standin::offlineServices()};
};

// One row of a table: the position of the input to replace, its new text and the expected warning.
struct Case
{
    int input;
    const char *text;
    const char *warning; // empty: passes
};

const QString spotRange = QStringLiteral("Please enter Spot Price greater than 0 and less than or equal to 99999.9999");
const QString strikeRange = QStringLiteral("Please enter Strike Price greater than 0 and less than or equal to 99999.9999");

} // namespace

TEST_F(CalculatorValidationTest, FairValueShowsTheFirstFailingRule)
{
    // The limits themselves pass: 99999.9999 is accepted as index price and 100000 is not.
    // Decimals are counted by digits, so 100.12345 with five fails a maximum of four. A lone point
    // or blanks count as no index price. A negative number passes for the index price and the
    // contract days, but the dividend refuses -1.
    const Case cases[] = {
        {0, "12.3.4", "Multiple use of decimal in Index Price"},
        {0, ".", "Please enter Index Price"},
        {0, "  ", "Please enter Index Price"},
        {0, "100.12345", "Please enter Index Price with max. 4 decimals"},
        {0, "99999.9999", ""},
        {0, "100000", "Please enter Index Price less than or equal to 99999.9999"},
        {0, "-5", ""},
        {1, "1.2.3", "Multiple use of decimal in Interest Rate"},
        {1, "", "Please enter Interest Rate"},
        {1, "10.123", "Please enter Interest Rate with max. 2 decimals"},
        {1, "99.99", ""},
        {1, "100", "Please enter Interest Rate less than or equal to 99.99"},
        {2, "1.2.3", "Multiple use of decimal in Dividend"},
        {2, ".", "Please enter Dividend Value"},
        {2, "1.234", "Please enter Dividend with max. 2 decimals"},
        {2, "0", ""},
        {2, "999.99", ""},
        {2, "-1", "Please enter Dividend greater than  or equal  to 0 and less than or equal to 999.99"},
        {2, "1000", "Please enter Dividend greater than  or equal  to 0 and less than or equal to 999.99"},
        {3, "30.5.1", "Multiple use of decimal in Contract Days"},
        {3, "", "Please enter Contract Days"},
        {3, "30.5", "Only Numeric value allowed in Contract Days"},
        {3, "-5", ""},
        {3, "9999", ""},
        {3, "10000", "Please enter Contract Days less than or equal to 9999"},
    };
    for (const Case &c : cases) {
        // These four values pass together. For the row {1, "100"} the call becomes 10000, 100, 0,
        // 365, and the rate alone exceeds its limit of 99.99.
        std::array<QString, 4> inputs{"10000", "10", "0", "365"};
        inputs[size_t(c.input)] = QString::fromLatin1(c.text);
        EXPECT_EQ(
            warningOf([&] { return CalculatorValidation::ValidateFairValue(inputs[0], inputs[1], inputs[2], inputs[3]); }),
            QString::fromLatin1(c.warning))
            << "input " << c.input << " '" << c.text << "'";
    }
    // Two points in the index price win over everything else that is wrong.
    EXPECT_EQ(warningOf([] { return CalculatorValidation::ValidateFairValue(u"12.3.4", u"", u"1000", u"30.5"); }),
              QStringLiteral("Multiple use of decimal in Index Price"));
}

TEST_F(CalculatorValidationTest, OptionValueShowsTheFirstFailingRule)
{
    // The inputs do not share one set of rules. A lone point is blank for the spot price but out
    // of range for the strike price. Zero passes for dividend yield and days, while spot price,
    // volatility, interest rate and market value refuse it. Days accept 1800 and refuse 1801, and
    // "30.0" fails for its point although the number is whole. The market value is optional, so
    // blanks pass, but a value that is given must be in range.
    const Case cases[] = {
        {0, "", "Spot Price cannot be Blank"},
        {0, ".", "Spot Price cannot be Blank"},
        {0, "abc", "Enter valid Spot Price"},
        {0, "0", "Please enter Spot Price greater than 0 and less than or equal to 99999.9999"},
        {0, "100000", "Please enter Spot Price greater than 0 and less than or equal to 99999.9999"},
        {0, "99999.9999", ""},
        {0, "100.12345", "Please enter Spot Price with max. 4 decimals"},
        {1, " ", "Strike Price cannot be Blank"},
        {1, ".", "Please enter Strike Price greater than 0 and less than or equal to 99999.9999"},
        {1, "-3", "Please enter Strike Price greater than 0 and less than or equal to 99999.9999"},
        {1, "1.12345", "Please enter Strike Price with max. 4 decimals"},
        {2, "", "Enter valid Volatility"},
        {2, "0", "Please enter Volatility greater than 0 and less than or equal to 999.99"},
        {2, "999.99", ""},
        {2, "1000", "Please enter Volatility greater than 0 and less than or equal to 999.99"},
        {2, "30.123", "Please enter Volatility with max. 2 decimals"},
        {3, "", "Enter valid Interest Rate"},
        {3, "0", "Please enter Interest Rate greater than 0 and less than or equal to 99.99"},
        {3, "99.99", ""},
        {3, "10.123", "Please enter Interest Rate with max. 2 decimals"},
        {4, "", "Enter valid Dividend Yield"},
        {4, "0", ""},
        {4, "-1", "Please enter Dividend Yield greater than 0 and less than or equal to 99.99"},
        {4, "100", "Please enter Dividend Yield greater than 0 and less than or equal to 99.99"},
        {4, "1.123", "Please enter Dividend Yield with max. 2 decimals"},
        {5, "", "Enter valid Days Until Expiration"},
        {5, "0", ""},
        {5, "1800", ""},
        {5, "1801", "Please enter Days Until Expiration less than 1800"},
        {5, "-1", "Please enter Days Until Expiration less than 1800"},
        {5, "30.0", "Please enter Days Until Expiration without any decimal character"},
        {6, "", ""},
        {6, "  ", ""},
        {6, "0", "Please enter Market Value greater than 0 and less than or equal to 99999.99"},
        {6, "100000", "Please enter Market Value greater than 0 and less than or equal to 99999.99"},
        {6, "99999.99", ""},
        {6, "10.123", "Please enter Market Value with max. 2 decimals"},
    };
    for (const Case &c : cases) {
        // The seventh input, the market value, is left empty in the valid set, which keeps it out
        // of the way of the other rows.
        std::array<QString, 7> inputs{"100", "100", "30", "10", "0", "30", ""};
        inputs[size_t(c.input)] = QString::fromLatin1(c.text);
        EXPECT_EQ(warningOf([&] {
                      return CalculatorValidation::ValidateOptionValue(inputs[0], inputs[1], inputs[2], inputs[3], inputs[4],
                                                                       inputs[5], inputs[6]);
                  }),
                  QString::fromLatin1(c.warning))
            << "input " << c.input << " '" << c.text << "'";
    }
    // The spot price is reported first, although the strike price is blank, the days are 1801 and
    // the market value is 0.
    EXPECT_EQ(warningOf([] { return CalculatorValidation::ValidateOptionValue(u"0", u"", u"", u"", u"", u"1801", u"0"); }),
              spotRange);
    // With a valid spot price of 100 the strike price comes next, ahead of the volatility of 0 and
    // the blank fields behind it.
    EXPECT_EQ(warningOf([] { return CalculatorValidation::ValidateOptionValue(u"100", u"0", u"0", u"", u"", u"", u""); }),
              strikeRange);
}
