/*
 * Tests the trade history screen as a plain C++ object, with no QML engine and no logged-on user.
 * The fixture swaps in bare date pickers and completes the screen by hand; the tests then call its
 * handlers directly and feed reply texts straight to successCallBack. Dates are exact because the
 * fixture's clock is fixed.
 */
#include <QCoreApplication>
#include <gtest/gtest.h>

#include "support/ScreenFixture.h"
#include "ui/components/DatePickerCB.h"
#include "ui/orders/TradeHistoryGCB.h"

namespace {

// The trade history's own logic, without a session: its selector, dates and reply reading.
class TradeHistory : public standin::ScreenTest
{
protected:
    TradeHistory()
    {
        // Bare pickers in place of the module's layout.
        screen.setPickerFactory(
            [](const QString &, QQuickItem *container, const QVariantMap &) { return new DatePickerCB(container); });
        // A QML engine would make this call after building the item; here nobody else does. The
        // picker factory is set first, so it is in place before the screen starts up.
        screen.componentComplete();
    }

    // Opens a picker through the given button handler, moves it to the date, then confirms or
    // cancels. Either way the picker must be gone afterwards, so that the next call cannot meet an
    // old one.
    void pick(void (TradeHistoryGCB::*button)(), const QDate &date, bool bSet)
    {
        (screen.*button)();
        DatePickerCB *picker = screen.openPicker();
        ASSERT_NE(picker, nullptr);
        EXPECT_TRUE(picker->isShown());
        picker->setCurrentDate(date);
        bSet ? picker->set() : picker->cancel();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(screen.openPicker(), nullptr);
    }

    TradeHistoryGCB screen;
};

TEST_F(TradeHistory, OffersTheHistorySegmentsOfTheAllowedListInItsOrder)
{
    struct Case
    {
        const char *allowed;
        const char *offered;
    };
    // Bars part the exchanges, and "$" parts the instruments and ends each offered text. FUTIDX
    // and OPTSTK both fall under NSE DERIVATIVES, which is offered once. MCXSX FUTURES leads even
    // where no FUTCUR is listed. BSE lists FUTSTK before EQUITIES, so its derivatives come before
    // its cash.
    const Case cases[] = {
        {"NSE:EQUITIES$FUTIDX$OPTSTK", "NSE CASH$NSE DERIVATIVES$"},
        {"MCXSX:EQUITIES$FUTIDX", "MCXSX FUTURES$MCXSX CASH$MCXSX DERIVATIVES$"},
        {"MCXSX:FUTCUR", "MCXSX FUTURES$"},
        // Exchanges without a history bring nothing; an entry without ":" is skipped.
        {"BFX:FUTCOM|ADX:EQUITIES|NSECDS:FUTCUR|BSECDS:FUTCUR|DFM", "NSECDS FUTURES$BSECDS FUTURES$"},
        {"BSE:FUTSTK$EQUITIES|MCX:FUTCOM$OPTCOM|NMCE:FUTCOM", "BSE DERIVATIVES$BSE CASH$MCX FUTURES$NMCE DERIVATIVES$"},
        {"DGCX:FUTCOM", ""},
        {"", ""},
    };
    for (const Case &row : cases)
        EXPECT_EQ(TradeHistoryGCB::poppulateExchanges(QString::fromUtf8(row.allowed)), QString::fromUtf8(row.offered))
            << row.allowed;
}

TEST_F(TradeHistory, OpensFifteenDaysBackWithTheShownRequestDatesAndWithoutASession)
{
    // The fixture's clock reads 5 March 2014: fifteen days back cross into February.
    EXPECT_EQ(screen.toDate(), QDate(2014, 3, 5));
    // February 2014 has 28 days: five days back from 5 March is 28 February, and ten more is the
    // 18th.
    EXPECT_EQ(screen.fromDate(), QDate(2014, 2, 18));
    EXPECT_EQ(screen.fromDateLabel(), QStringLiteral("18 Feb 2014"));
    // The request carries the dates the labels show from the start, months counted from 1.
    EXPECT_EQ(screen.formattedFromDate(), QStringLiteral("18/2/2014"));
    EXPECT_EQ(screen.formattedToDate(), QStringLiteral("5/3/2014"));
    // No user, no offered segment: the screen still opens, and a fetch sends nothing.
    EXPECT_EQ(screen.exchanges()->count(), 0);
    EXPECT_EQ(screen.selectedExchange(), -1);
    screen.btnGetTradeHistory_clickHandler();
    EXPECT_TRUE(link.sent.isEmpty());
    EXPECT_FALSE(screen.noData());
}

TEST_F(TradeHistory, APickedDateTravelsWithItsCalendarMonthAndACancelChangesNothing)
{
    pick(&TradeHistoryGCB::setFromDate, QDate(2014, 1, 5), true);
    EXPECT_EQ(screen.formattedFromDate(), QStringLiteral("5/1/2014")) << "January is month 1";
    EXPECT_EQ(screen.fromDate(), QDate(2014, 1, 5));
    EXPECT_EQ(screen.fromDateLabel(), TradeHistoryGCB::dateFormatter(QDate(2014, 1, 5)));

    // The picker already stands on 31 December when it is cancelled, so this shows that only set()
    // hands the date over. The same date is then confirmed.
    pick(&TradeHistoryGCB::setToDate, QDate(2014, 12, 31), false);
    EXPECT_EQ(screen.formattedToDate(), QStringLiteral("5/3/2014"));
    EXPECT_EQ(screen.toDate(), QDate(2014, 3, 5));
    pick(&TradeHistoryGCB::setToDate, QDate(2014, 12, 31), true);
    EXPECT_EQ(screen.formattedToDate(), QStringLiteral("31/12/2014"));
    EXPECT_EQ(screen.formattedFromDate(), QStringLiteral("5/1/2014"));
}

TEST_F(TradeHistory, ARepliesRowsReplaceTheListAndFailuresKeepIt)
{
    // A bar ends a record, so the tail "rest" is not a row. Records may differ in their number of
    // fields.
    screen.successCallBack(QStringLiteral("a$b$c|d$e|rest"));
    ASSERT_EQ(screen.rows()->count(), 2);
    EXPECT_EQ(screen.rows()->rows()[0], (QStringList{"a", "b", "c"}));
    EXPECT_EQ(screen.rows()->rows()[1], (QStringList{"d", "e"}));
    EXPECT_FALSE(screen.noData());

    struct Case
    {
        const char *reply;
        const char *message;
    };
    // The code is read up to the first bar, so "-101|at the server" is a failure and not a
    // one-field row. An empty reply shows the label but raises no message.
    const Case failures[] = {
        {"-101", "Failed to process request.Please try after some time."},
        {"-101|at the server", "Failed to process request.Please try after some time."},
        {"-102", "Network connection is not available."},
        {"404", "Server Not Found."},
        {"", "(none)"},
    };
    for (const Case &row : failures) {
        // Each round starts from two rows again, because the round before ended with the single
        // row of "x|". Without this, a count of 2 would not prove that the failure kept the list.
        screen.successCallBack(QStringLiteral("a$b$c|d$e|"));
        screen.successCallBack(QString::fromUtf8(row.reply));
        EXPECT_EQ(screen.rows()->count(), 2) << row.reply;
        EXPECT_TRUE(screen.noData()) << row.reply;
        EXPECT_EQ(shownMessage(), QString::fromUtf8(row.message)) << row.reply;
        pressOk();
        // The next list hides the label again.
        screen.successCallBack(QStringLiteral("x|"));
        EXPECT_FALSE(screen.noData()) << row.reply;
        EXPECT_EQ(screen.rows()->count(), 1) << row.reply;
    }

    // A text without "|" is no record: the list empties and no label shows.
    screen.successCallBack(QStringLiteral("7"));
    // "404" has no bar either, but it is a known code and keeps the rows; "7" is not, so it reads
    // as a list of no records.
    EXPECT_EQ(screen.rows()->count(), 0);
    EXPECT_FALSE(screen.noData());
    EXPECT_EQ(shownMessage(), QStringLiteral("(none)"));
}

} // namespace
