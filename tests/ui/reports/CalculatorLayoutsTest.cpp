/*
 * Loads the two calculator layouts from QML and checks that their named controls are tied to the
 * C++ panes in both directions. Text and choices are put into the controls, the pane's click
 * handlers are called, and the results are read back from the labels. The numbers serve to show
 * that the right value reaches the right label.
 */
#include <QQmlEngine>
#include <QQuickItem>
#include <gtest/gtest.h>

#include "support/QmlHarness.h"
#include "support/TestHelpers.h"
#include "ui/reports/FairValueGCB.h"
#include "ui/reports/OptionCalculatorGCB.h"

namespace {

using standin::textOf;

// What a user's typing does to a field: its text changes and it reports the edit.
void type(QObject *root, const char *name, const QString &text)
{
    // A name that is not found is passed over silently; the checks on the results then fail
    // instead.
    if (QObject *field = standin::objectNamed(root, QString::fromLatin1(name))) {
        field->setProperty("text", text);
        // Setting the text from code does not count as typing, so the signal that reports an edit
        // is sent as well.
        QMetaObject::invokeMethod(field, "edited", Q_ARG(QString, text));
    }
}

} // namespace

TEST(CalculatorLayouts, OptionCalculatorControlsCarryTheInputsChoicesAndResults)
{
    QQmlEngine engine;
    auto root = standin::createQml(engine, "import Tavix\nOptionCalculatorG { width: 360; height: 640 }");
    ASSERT_TRUE(root);
    auto *pane = qobject_cast<OptionCalculatorGCB *>(root.get());
    ASSERT_TRUE(pane);

    pane->clear_clickHandler();
    for (const char *name : {"txtSpotPrice", "txtStrikePrice", "txtVolatility", "txtInterestRate", "txtDividendYield",
                             "txtDaysUntilExpiration"})
        EXPECT_EQ(textOf(root.get(), name), QStringLiteral("0")) << name;

    // The dividend yield is not typed and keeps the 0 from the clearing above.
    type(root.get(), "txtSpotPrice", QStringLiteral("100"));
    type(root.get(), "txtStrikePrice", QStringLiteral("100"));
    type(root.get(), "txtVolatility", QStringLiteral("30"));
    type(root.get(), "txtInterestRate", QStringLiteral("10"));
    type(root.get(), "txtDaysUntilExpiration", QStringLiteral("30"));
    type(root.get(), "txtMarketValue", QStringLiteral("3.5"));
    EXPECT_EQ(pane->spotPrice(), QStringLiteral("100"));
    EXPECT_EQ(pane->marketValue(), QStringLiteral("3.5"));

    // Only the two wanted buttons are checked; the opposite choices must switch off by themselves.
    for (const char *name : {"rBtnPut", "rBtnBlackAndScholes"}) {
        QObject *choice = standin::objectNamed(root.get(), name);
        ASSERT_TRUE(choice);
        choice->setProperty("checked", true);
    }
    EXPECT_FALSE(pane->property("bCallSelected").toBool());
    EXPECT_TRUE(pane->property("bPutSelected").toBool());
    EXPECT_FALSE(pane->property("bCoxRossSelected").toBool());

    pane->submit_clickHandler();
    EXPECT_EQ(pane->currentState(), OptionCalculatorGCB::STATE_RESULT);
    EXPECT_EQ(textOf(root.get(), "lblTheroticalCall"), QStringLiteral("3.8409"));
    EXPECT_EQ(textOf(root.get(), "lblRhoPut"), QStringLiteral("-0.039"));
    // This label shows the closed-form price of the chosen type, here the put, and not the 3.5
    // typed as market value.
    EXPECT_EQ(textOf(root.get(), "lblMarketValueResult"), QStringLiteral("3.0223"));

    pane->Done_clickHandler();
    EXPECT_EQ(textOf(root.get(), "txtSpotPrice"), QStringLiteral("100")) << "the input face is kept";
}

TEST(CalculatorLayouts, FairValueControlsCarryTheInputsAndTheResult)
{
    QQmlEngine engine;
    auto root = standin::createQml(engine, "import Tavix\nFairValueG { width: 360; height: 640 }");
    ASSERT_TRUE(root);
    auto *pane = qobject_cast<FairValueGCB *>(root.get());
    ASSERT_TRUE(pane);
    type(root.get(), "txtIndexPrice", QStringLiteral("10000"));
    type(root.get(), "txtInterestRate", QStringLiteral("10"));
    type(root.get(), "txtDividend", QStringLiteral("0"));
    type(root.get(), "txtContractDays", QStringLiteral("365"));
    pane->calculate_clickHandler();
    // 10000 at 10 percent for 365 days is 10000 * e^0.1 = 11051.70918, shown with the digits after
    // the fourth decimal cut off.
    EXPECT_EQ(textOf(root.get(), "lblFairValue"), QStringLiteral("11051.7091"));
    pane->clear_clickHandler();
    // The cleared label has its own fixed text with two leading zeros, unlike the inputs, which go
    // back to a plain 0.
    EXPECT_EQ(textOf(root.get(), "lblFairValue"), QStringLiteral("00.0000"));
    EXPECT_EQ(textOf(root.get(), "txtContractDays"), QStringLiteral("0"));
}
