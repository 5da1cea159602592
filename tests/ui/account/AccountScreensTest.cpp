/*
 * Feeds reply texts straight into the callbacks of the funds, holdings and purchase power screens,
 * then checks the rows, figures, labels and popups that result. The table-driven tests build a new
 * screen for every case, so nothing carries over from one case to the next. Where one screen gets
 * several replies, what survives from the earlier reply is the thing being checked. A popup is
 * read through shownMessage() and dismissed with pressOk() before the next screen is tried.
 */
#include <QSignalSpy>
#include <gtest/gtest.h>

#include "support/CheckedModel.h"
#include "support/ReportDesk.h"
#include "support/ScreenFixture.h"
#include "ui/account/FundsViewGCB.h"
#include "ui/account/HoldingsGCB.h"
#include "ui/account/PurcahsePowerGCB.h"

namespace {

using standin::ReportDesk;

QStringList labels(SelectorItemModel &items)
{
    QStringList texts;
    for (const SelectorItem &item : items.rows())
        texts.append(item.label);
    return texts;
}

// Returns a copy, so later replies to the screen do not change it. Calling back() on the result
// needs at least one row, and the reference holds only within the same expression.
std::vector<QStringList> rowsOf(TextRowsModel &model)
{
    return model.rows();
}

// The replies of the account screens as their callbacks receive them, without a session: the
// requests themselves are shown against the broker.
class AccountScreens : public standin::ScreenTest
{
};

TEST_F(AccountScreens, FundsViewTakesThePeriodicitiesAndEnablesSubmit)
{
    FundsViewGCB screen;
    // Declared after the screen, so it is destroyed first, while the model it was built on still
    // exists.
    CheckedModel checked(*screen.fundsLines());
    EXPECT_TRUE(screen.noData());
    EXPECT_EQ(screen.noDataMessage(), QStringLiteral("Select desired option."));

    screen.successPeriodicitiesCallBack(ReportDesk::periodicities());
    EXPECT_EQ(labels(*screen.periodicities()), (QStringList{QStringLiteral("Daily"), QStringLiteral("Weekly")}));
    // The value behind an entry is not its position: Weekly sits at 1 and carries "2".
    EXPECT_EQ(screen.periodicities()->at(1)->data.toString(), QStringLiteral("2"));
    EXPECT_EQ(screen.selectedPeriodicity(), 0);
    EXPECT_TRUE(screen.controlsEnabled());
    EXPECT_FALSE(screen.busy());
    // Ready: the empty list and the label both.
    EXPECT_TRUE(screen.hasData());
    EXPECT_TRUE(screen.noData());
}

TEST_F(AccountScreens, FundsViewLinesComeFromEveryClosedElement)
{
    struct Case
    {
        const char *reply;
        int iLines;
        bool bData;
    };
    // A line counts only once its '|' has arrived. The second case lacks the last one, so
    // Available Margin is left out and 1 row remains. Text without any '|' gives 0 rows yet still
    // counts as data; only the empty reply turns the no-data label on.
    const Case cases[] = {
        {"Opening Balance$1000.00|Available Margin$2,500.50|", 2, true},
        {"Opening Balance$1000.00|Available Margin$2,500.50", 1, true},
        {"no delimiter at all", 0, true},
        {"", 0, false},
    };
    for (const Case &row : cases) {
        FundsViewGCB screen;
        screen.successFundsViewCallBack(QString::fromUtf8(row.reply));
        EXPECT_EQ(screen.fundsLines()->count(), row.iLines) << row.reply;
        // After a funds reply the two flags are opposites, unlike the state after the
        // periodicities, where both are true.
        EXPECT_EQ(screen.hasData(), row.bData) << row.reply;
        EXPECT_EQ(screen.noData(), !row.bData) << row.reply;
    }
    FundsViewGCB screen;
    screen.successFundsViewCallBack(ReportDesk::funds());
    // Each line splits at '$' into a name and an amount. The amount keeps its comma here, whereas
    // the purchase power figures lose theirs.
    EXPECT_EQ(rowsOf(*screen.fundsLines()).back(),
              (QStringList{QStringLiteral("Available Margin"), QStringLiteral("2,500.50")}));
}

TEST_F(AccountScreens, ReplyCodesAreNeverData)
{
    struct Case
    {
        const char *reply;
        const char *message;
    };
    // The code is recognised by the first field alone: the second case carries a well-formed
    // periodicity after -101, and it must still not reach the selector.
    const Case cases[] = {
        {"-101", "Failed to process request at the server"},
        {"-101|Daily$1|", "Failed to process request at the server"},
        {"-102", "Network connection is not available."},
        {"404", "Server Not Found."},
    };
    for (const Case &row : cases) {
        const QString sReply = QString::fromUtf8(row.reply);
        {
            FundsViewGCB screen;
            screen.successPeriodicitiesCallBack(sReply);
            EXPECT_EQ(shownMessage(), QString::fromUtf8(row.message)) << row.reply;
            EXPECT_FALSE(screen.busy()) << "the popup does not leave the screen busy";
            // Without periodicities there is nothing to submit, so the controls stay disabled even
            // though the screen is no longer busy.
            EXPECT_FALSE(screen.controlsEnabled());
            EXPECT_EQ(screen.periodicities()->count(), 0);
            pressOk();
        }
        {
            FundsViewGCB screen;
            screen.successFundsViewCallBack(sReply);
            EXPECT_EQ(shownMessage(), QString::fromUtf8(row.message)) << row.reply;
            EXPECT_TRUE(screen.noData());
            EXPECT_EQ(screen.fundsLines()->count(), 0);
            pressOk();
        }
        {
            HoldingsGCB screen;
            // One row is loaded first, so that a count of 1 afterwards shows the code neither
            // cleared the list nor was read as a record. An empty reply, by contrast, does clear
            // it.
            screen.successCallBack(QStringLiteral("1|2885|NSE|RELIANCE$"));
            screen.successCallBack(sReply);
            EXPECT_EQ(shownMessage(), QString::fromUtf8(row.message)) << row.reply;
            EXPECT_EQ(screen.shownHoldings()->count(), 1) << "the rows stay";
            pressOk();
        }
        {
            PurcahsePowerGCB screen;
            screen.successPurchasePowerCallBack(sReply);
            EXPECT_EQ(shownMessage(), QString::fromUtf8(row.message)) << row.reply;
            EXPECT_TRUE(screen.noData());
            pressOk();
        }
    }
}

TEST_F(AccountScreens, HoldingsReadRecordsUpToTheFirstEmptyOne)
{
    const QString nse =
        ReportDesk::holdingRecord(QStringLiteral("NSE"), QStringLiteral("RELIANCE"), QStringLiteral("100")).join(u'|');
    const QString bse =
        ReportDesk::holdingRecord(QStringLiteral("BSE"), QStringLiteral("TCS"), QStringLiteral("10")).join(u'|');
    struct Case
    {
        const char *name;
        QString reply;
        int iRows;
    };
    // Records are separated by '$' and reading stops at the first empty one, so in the second case
    // the BSE record after "$$" is never reached. A last record without its '$' still counts,
    // which differs from the lines of the funds view.
    const Case cases[] = {
        {"two closed records", ReportDesk::holdings(), 2},
        {"the second record empty", nse + QStringLiteral("$$") + bse + QStringLiteral("$"), 1},
        {"empty reply", QString(), 0},
        {"last record not closed", nse + QStringLiteral("$") + bse, 2},
    };
    for (const Case &row : cases) {
        HoldingsGCB screen;
        CheckedModel checked(*screen.shownHoldings());
        // The old row makes replacing visible: if replies were appended, two closed records would
        // give 3 rows and not 2.
        screen.successCallBack(QStringLiteral("1|2|NSE|OLD$"));
        screen.successCallBack(row.reply);
        EXPECT_EQ(screen.shownHoldings()->count(), row.iRows) << row.name;
    }
    HoldingsGCB screen;
    screen.successCallBack(QStringLiteral("1|2885|NSE$") + nse + QStringLiteral("|extra|fields$"));
    // Since a short record is not padded, code that reads a later field has to check the size
    // first.
    EXPECT_EQ(screen.receivedHoldings()[0].size(), 3) << "a short record keeps what it has";
    EXPECT_EQ(screen.receivedHoldings()[1].size(), HoldingsGCB::FieldCount) << "fields past the 21st are dropped";
    EXPECT_EQ(screen.receivedHoldings()[1][HoldingsGCB::GainLoss], QStringLiteral("510"));
}

TEST_F(AccountScreens, PurchasePowerShowsFiguresAndTheLastLineByMode)
{
    struct Case
    {
        const char *name;
        QString reply;
        const char *caption;
        const char *value;
    };
    // In the third case the comma goes before the sum is done: 1000 x 2 - 0.5 = 1999.50, always
    // with two decimals. A multiplier that is no number leaves the value empty instead of showing
    // 0, while the caption still follows the mode.
    const Case cases[] = {
        {"mode 0: total x multiplier - share", ReportDesk::purchasePower(), "Opening Purchase Power", "450.00"},
        {"mode 1: the limit's integer part", ReportDesk::purchasePower({}, {}, {}, QStringLiteral("1")), "Limits Set",
         "120.00"},
        {"empty mode counts as 0",
         ReportDesk::purchasePower(QStringLiteral("1,000"), QStringLiteral("2"), QStringLiteral("0.5"), QString()),
         "Opening Purchase Power", "1999.50"},
        {"mode 0 without a multiplier", ReportDesk::purchasePower({}, QStringLiteral("NA")), "Opening Purchase Power", ""},
    };
    for (const Case &row : cases) {
        PurcahsePowerGCB screen;
        screen.successPurchasePowerCallBack(row.reply);
        EXPECT_FALSE(screen.noData()) << row.name;
        EXPECT_EQ(screen.openingPPCaption(), QString::fromUtf8(row.caption)) << row.name;
        EXPECT_EQ(screen.openingPPValue(), QString::fromUtf8(row.value)) << row.name;
    }
    PurcahsePowerGCB screen;
    screen.successPurchasePowerCallBack(ReportDesk::purchasePower());
    EXPECT_EQ(screen.figures().value(PurcahsePowerGCB::PendingOrder), QStringLiteral("1250.00")) << "commas go";
    EXPECT_EQ(screen.figures().value(PurcahsePowerGCB::TotalDeposit), QStringLiteral("200"));
    // One figure for each position from 0 through BalancePurchasePower, hence one more than that
    // enum value.
    EXPECT_EQ(screen.figures().size(), PurcahsePowerGCB::BalancePurchasePower + 1);

    // A mode of 2 keeps the last line; short records change nothing at all.
    QStringList fields = ReportDesk::purchasePower(QStringLiteral("300")).split(u'|');
    fields[PurcahsePowerGCB::LastLineMode] = QStringLiteral("2");
    screen.successPurchasePowerCallBack(fields.join(u'|'));
    // The figures follow the new reply, while the last line is still the 450.00 worked out from
    // the earlier deposit of 200.
    EXPECT_EQ(screen.figures().value(PurcahsePowerGCB::TotalDeposit), QStringLiteral("300"));
    EXPECT_EQ(screen.openingPPValue(), QStringLiteral("450.00"));
    // Neither 3 nor 10 fields are taken as a partial update: the deposit stays 300 and the screen
    // keeps showing data.
    for (const char *shortReply : {"1|2|3", "1|2|3|4|5|6|7|8|9|10"}) {
        screen.successPurchasePowerCallBack(QString::fromUtf8(shortReply));
        EXPECT_EQ(screen.figures().value(PurcahsePowerGCB::TotalDeposit), QStringLiteral("300")) << shortReply;
        EXPECT_FALSE(screen.noData()) << shortReply;
    }
    // A refresh answered by nothing keeps the figures behind the no-data label.
    screen.successPurchasePowerCallBack(QString());
    // Because the old figures remain, noData() has to be asked before they are taken as current.
    EXPECT_TRUE(screen.noData());
    EXPECT_EQ(screen.figures().value(PurcahsePowerGCB::TotalDeposit), QStringLiteral("300"));
}

TEST_F(AccountScreens, PurchasePowerFiguresAtTheStartAreNoReplyCodes)
{
    // A negative cash deposit is a figure: it neither ends the session nor says the server failed.
    QSignalSpy expiry(&app, &TavixCB::sessionExpiryRaised);
    // Each amount would turn into a reply code if its fraction were dropped: -100.25 and -100.00
    // would read as -100, the expired session, and -101.50 as -101, the server failure. The code
    // therefore has to be matched as text, not as a rounded number.
    for (const char *cash : {"-100.25", "-101.50", "-100.00"}) {
        QStringList fields = ReportDesk::purchasePower().split(u'|');
        fields[PurcahsePowerGCB::CashDeposit] = QString::fromUtf8(cash);
        PurcahsePowerGCB screen;
        screen.successPurchasePowerCallBack(fields.join(u'|'));
        // The spy outlives the loop, so the count covers all amounts tried so far.
        EXPECT_EQ(expiry.count(), 0) << cash;
        EXPECT_EQ(shownMessage(), QStringLiteral("(none)")) << cash;
        EXPECT_FALSE(screen.noData()) << cash;
        EXPECT_EQ(screen.figures().value(PurcahsePowerGCB::CashDeposit), QString::fromUtf8(cash)) << cash;
    }
}

TEST_F(AccountScreens, PurchasePowerColoursBySign)
{
    struct Case
    {
        const char *value;
        bool bGain;
    };
    // Zero counts as a gain, and "1,200" is read as 1200. Text that is no number, or no text at
    // all, is not a gain.
    const Case cases[] = {{"0", true}, {"12.5", true}, {"-0.01", false}, {"NA", false}, {"", false}, {"1,200", true}};
    for (const Case &row : cases) {
        QStringList fields = ReportDesk::purchasePower().split(u'|');
        // Both fields get the same value, so one reply checks both colour flags.
        fields[PurcahsePowerGCB::BookProfitLoss] = QString::fromUtf8(row.value);
        fields[PurcahsePowerGCB::BalancePurchasePower] = QString::fromUtf8(row.value);
        PurcahsePowerGCB screen;
        screen.successPurchasePowerCallBack(fields.join(u'|'));
        EXPECT_EQ(screen.bookProfitLossGain(), row.bGain) << row.value;
        EXPECT_EQ(screen.balancePurchasePowerGain(), row.bGain) << row.value;
    }
}

} // namespace
