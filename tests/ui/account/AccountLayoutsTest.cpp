/*
 * Creates the account panes from QML and checks that the visible controls follow the C++ logic
 * behind them. The root of each layout is an instance of its logic class, so a test casts it,
 * hands a prepared ReportDesk answer straight to the success or failure callback and reads
 * properties of named child items. No broker or session takes part. The answers go through the
 * same callbacks that handle a real reply, so parsing and bindings are tested together.
 */
#include <QColor>
#include <QQmlEngine>
#include <QQuickItem>
#include <gtest/gtest.h>

#include "skins/Theme.h"
#include "support/QmlHarness.h"
#include "support/ReportDesk.h"
#include "support/TestHelpers.h"
#include "ui/account/FundsViewGCB.h"
#include "ui/account/HoldingsGCB.h"
#include "ui/account/PurcahsePowerGCB.h"

namespace {

using standin::ReportDesk;

using standin::propertyOf;

} // namespace

// The layouts show what their logic holds: selector texts, rows, labels and colours.
TEST(AccountLayouts, FundsViewSelectorFollowsThePeriodicitiesAndTheListTheLines)
{
    // Declared before the root object, so that it outlives the object it created.
    QQmlEngine engine;
    auto root = standin::createQml(engine, "import Tavix\nFundsViewG { width: 360; height: 640 }");
    ASSERT_TRUE(root);
    // The cast fails if the QML type is no longer based on this class, and the test stops there
    // instead of calling through null.
    auto *pane = qobject_cast<FundsViewGCB *>(root.get());
    ASSERT_TRUE(pane);
    // There is nothing to submit until the periodicities have arrived, so the button starts
    // disabled and the callback below has to enable it.
    EXPECT_FALSE(propertyOf(root.get(), "btnSubmit", "enabled").toBool());

    pane->successPeriodicitiesCallBack(ReportDesk::periodicities());
    // The first entry is chosen without any action by the user.
    EXPECT_EQ(propertyOf(root.get(), "ddlPeriodicities", "text").toString(), QStringLiteral("Daily"));
    EXPECT_TRUE(propertyOf(root.get(), "btnSubmit", "enabled").toBool());
    QObject *selector = standin::objectNamed(root.get(), "ddlPeriodicities");
    ASSERT_TRUE(selector);
    // The user's choice, as the selector's list makes it.
    selector->setProperty("selectedItem", QVariantMap{{QStringLiteral("label"), QStringLiteral("Weekly")},
                                                      {QStringLiteral("data"), QStringLiteral("2")}});
    // The binding has to work from the control back to the logic. The logic holds a zero-based
    // index, so the second entry, Weekly, is 1 although its data value is "2".
    EXPECT_EQ(pane->selectedPeriodicity(), 1);

    pane->successFundsViewCallBack(ReportDesk::funds());
    EXPECT_EQ(propertyOf(root.get(), "lst", "count").toInt(), 2);
    EXPECT_TRUE(propertyOf(root.get(), "lst", "visible").toBool());
    EXPECT_FALSE(propertyOf(root.get(), "lblNoData", "visible").toBool());
    // An empty answer after a full one: the list must give way to the message, so the rows of the
    // earlier answer are not left on screen.
    pane->successFundsViewCallBack(QString());
    EXPECT_FALSE(propertyOf(root.get(), "lst", "visible").toBool());
    EXPECT_TRUE(propertyOf(root.get(), "lblNoData", "visible").toBool());
}

TEST(AccountLayouts, HoldingsListTheRowsAndSayWhenThereAreNone)
{
    QQmlEngine engine;
    auto root = standin::createQml(engine, "import Tavix\nHoldingsG { width: 360; height: 640 }");
    ASSERT_TRUE(root);
    auto *pane = qobject_cast<HoldingsGCB *>(root.get());
    ASSERT_TRUE(pane);
    // The exchange selector has its "All" entry before any holdings arrive, and the message is
    // shown from the start, unlike a list that waits for a first answer.
    EXPECT_EQ(propertyOf(root.get(), "ddlExch", "text").toString(), QStringLiteral("All"));
    EXPECT_TRUE(propertyOf(root.get(), "lblNoData", "visible").toBool());

    pane->successCallBack(ReportDesk::holdings());
    // The count is read from the list control, which shows that the rows reached the view and not
    // just the model.
    EXPECT_EQ(propertyOf(root.get(), "lstHoldings", "count").toInt(), 2);
    EXPECT_FALSE(propertyOf(root.get(), "lblNoData", "visible").toBool());
}

TEST(AccountLayouts, PurchasePowerLabelsShowTheFiguresInTheirColours)
{
    QQmlEngine engine;
    auto root = standin::createQml(engine, "import Tavix\nPurchasePowerG { width: 360; height: 640 }");
    ASSERT_TRUE(root);
    auto *pane = qobject_cast<PurcahsePowerGCB *>(root.get());
    ASSERT_TRUE(pane);

    // One answer fills the whole pane; the checks below sample captions, values and colours from
    // it.
    pane->successPurchasePowerCallBack(ReportDesk::purchasePower());
    EXPECT_EQ(propertyOf(root.get(), "lblCaptionTotalDepositValue", "text").toString(), QStringLiteral("200"));
    EXPECT_EQ(propertyOf(root.get(), "lblPendingOrderValue", "text").toString(), QStringLiteral("1250.00"));
    EXPECT_EQ(propertyOf(root.get(), "lblOpeningPPValue", "text").toString(), QStringLiteral("450.00"));
    // A gain and a loss come from the same answer, so the two colours must be chosen per figure.
    // They are compared with the theme's own colours, which lets the theme change without touching
    // this test.
    EXPECT_EQ(propertyOf(root.get(), "lblBookProfitLossValue", "color").value<QColor>(), Theme().textGain());
    EXPECT_EQ(propertyOf(root.get(), "lblBalancePurchasePowerValue", "color").value<QColor>(), Theme().textFall());
    EXPECT_FALSE(propertyOf(root.get(), "lblNoData", "visible").toBool());

    // Called after a successful answer on purpose of order: the message must appear even though
    // figures were shown before.
    pane->failPurchasePowerCallBack();
    EXPECT_TRUE(propertyOf(root.get(), "lblNoData", "visible").toBool());
}
