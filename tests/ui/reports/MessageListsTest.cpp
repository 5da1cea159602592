/*
 * Feeds reply texts straight into the callbacks of the three message lists and checks how they are
 * split, flagged and shown. A bar closes a record and a $ separates its fields; known reply codes
 * raise a message popup instead of filling the list. Further tests cover the texts of the exchange
 * selector, the bars inside exchange messages and the instrument built from an order row. Since
 * there is no session, no test waits for a reply.
 */
#include <gtest/gtest.h>

#include "bl/trading/Scrip.h"
#include "common/AllowedLists.h"
#include "support/CheckedModel.h"
#include "support/MessageDesk.h"
#include "support/ScreenFixture.h"
#include "ui/reports/MessagesBrokerMsgGCB.h"
#include "ui/reports/MessagesExchangeMsgGCB.h"
#include "ui/reports/MessagesOrderMsgGCB.h"

namespace {

using standin::MessageDesk;

// The replies of the message lists as their callbacks receive them, without a session.
class MessageLists : public standin::ScreenTest
{
};

TEST_F(MessageLists, InitialStatesAndNoDataTexts)
{
    MessagesOrderMsgGCB order;
    MessagesExchangeMsgGCB exchange;
    MessagesBrokerMsgGCB broker;
    // The order list alone starts without a no-data text; the other two open with a hint on what
    // to do.
    EXPECT_FALSE(order.noData());
    EXPECT_TRUE(exchange.noData());
    EXPECT_EQ(exchange.noDataMessage(), QStringLiteral("Select desired options."));
    EXPECT_TRUE(broker.noData());
    EXPECT_EQ(broker.noDataMessage(), QStringLiteral("Kindly use refresh button."));
    // All three lists share this base, so the common starting state is checked through it.
    for (MessagesListBase *list : std::initializer_list<MessagesListBase *>{&order, &exchange, &broker}) {
        EXPECT_FALSE(list->busy());
        EXPECT_FALSE(list->hasData());
    }
}

TEST_F(MessageLists, RecordsAreClosedByTheBar)
{
    struct Case
    {
        const char *reply;
        int iRows;
        bool bData;
    };
    // Text after the last bar is dropped as an unfinished record: "a$b$c|d$e$f" gives one row, and
    // the same text with a closing bar gives two. An empty reply is a valid answer with no rows.
    const Case cases[] = {
        {"a$b$c|d$e$f|", 2, true},
        {"a$b$c|d$e$f", 1, true},
        {"", 0, false},
    };
    for (const Case &row : cases) {
        MessagesBrokerMsgGCB list;
        CheckedModel checked(*list.rows());
        list.successBrokerMsgCallBack(QString::fromUtf8(row.reply));
        EXPECT_EQ(list.rows()->count(), row.iRows) << row.reply;
        EXPECT_EQ(list.hasData(), row.bData) << row.reply;
        EXPECT_EQ(list.noData(), !row.bData) << row.reply;
        // The button comes back after an empty reply too, so the user can ask again.
        EXPECT_TRUE(list.buttonEnabled()) << row.reply;
    }
    MessagesBrokerMsgGCB list;
    list.successBrokerMsgCallBack(QStringLiteral("a$b$c|"));
    EXPECT_EQ(list.rows()->rows().front(), (QStringList{"a", "b", "c"}));
}

TEST_F(MessageLists, ReplyCodesAreNeverAList)
{
    struct Case
    {
        const char *reply;
        const char *message;
    };
    // The code is recognised before the text is split. "-101|x" contains a bar and would otherwise
    // pass for a list with one record.
    const Case cases[] = {
        {"-101", "Failed to process request at the server"},
        {"-101|x", "Failed to process request at the server"},
        {"-102", "Network connection is not available."},
        {"404", "Server Not Found."},
    };
    for (const Case &row : cases) {
        MessagesOrderMsgGCB list;
        // An earlier list stays in the collection but is hidden.
        list.successOrderCallBack(QStringLiteral("a$b|"));
        list.successOrderCallBack(QString::fromUtf8(row.reply));
        EXPECT_FALSE(list.hasData()) << row.reply;
        EXPECT_TRUE(list.noData()) << row.reply;
        EXPECT_FALSE(list.busy()) << row.reply;
        EXPECT_EQ(list.rows()->count(), 1) << row.reply;
        EXPECT_EQ(shownMessage(), QString::fromUtf8(row.message)) << row.reply;
        // Closes the popup so that the next case reads its own message and not this one.
        pressOk();
    }
}

TEST_F(MessageLists, EmptyRepliesShowEachListsText)
{
    MessagesExchangeMsgGCB exchange;
    exchange.successExchangeMessagesCallBack(QString());
    MessagesBrokerMsgGCB broker;
    broker.sendRequest(); // no session: nothing asked, the text is set
    broker.successBrokerMsgCallBack(QString());
    EXPECT_TRUE(broker.noData());
    // sendRequest has replaced the opening hint "Kindly use refresh button."; the empty reply then
    // makes this text the one that counts.
    EXPECT_EQ(broker.noDataMessage(), QStringLiteral("No data found."));
}

TEST_F(MessageLists, ExchangeSelectorFollowsTheTradableList)
{
    struct Case
    {
        QList<int> aMapped;
        QStringList texts;
    };
    // One segment can give more than one entry: 512 alone yields both MCXSX FUTURES and MCXSX
    // CASH. An empty list yields no entry at all, not one empty text.
    const Case cases[] = {
        {{1048576, 524288, 536870912}, {"ADX", "DFM", "NSE-OTS"}},
        {{512}, {"MCXSX FUTURES", "MCXSX CASH"}},
        {{1, 2, 8}, {"NSE CASH", "NSE DERIVATIVES", "BSE CASH"}},
        {{}, {}},
    };
    for (const Case &row : cases) {
        // The allowed text is built by the same function that serves the lists, so its format and
        // the selector's parsing are checked together.
        const QString sAllowed = AllowedLists::getAllowedExchInst(true, true, true, true, row.aMapped);
        const QStringList texts = MessagesExchangeMsgGCB::poppulateExchanges(sAllowed);
        EXPECT_EQ(texts, row.texts) << sAllowed.toStdString();
        QStringList sorted = texts;
        sorted.removeDuplicates();
        // An unchanged size after removeDuplicates means that no exchange is offered twice.
        EXPECT_EQ(sorted.size(), texts.size());
    }
}

TEST_F(MessageLists, ExchangeTextRestoresEveryBar)
{
    MessagesExchangeMsgGCB list;
    CheckedModel checked(*list.rows());
    // The desk's text supplies two records and "lonely|" adds a third that has a single field and
    // so no message text to restore.
    list.successExchangeMessagesCallBack(MessageDesk::exchangeMessages() + QStringLiteral("lonely|"));
    ASSERT_EQ(list.rows()->count(), 3);
    // Bars close records, so those inside a message arrive in another form and are put back when
    // the row is made. This text holds two of them and must stay in one field.
    EXPECT_EQ(list.rows()->rows()[0][1], QStringLiteral("Trading halted|resumes at 10:00|see circular"));
    // The stored row holds the restored text: a second read finds it so.
    const QModelIndex first = list.rows()->index(0);
    EXPECT_EQ(list.rows()->data(first, TextRowsModel::RowDataRole).toStringList()[1],
              QStringLiteral("Trading halted|resumes at 10:00|see circular"));
    EXPECT_EQ(list.rows()->rows()[2], QStringList{"lonely"});
}

TEST_F(MessageLists, OrderRowInstrumentTakesTheLocatorOfThirteenFields)
{
    // With the locator field present its value, 10000, is used. The shorter row falls back to 100,
    // while token and symbol are read the same way.
    const std::shared_ptr<Scrip> withLocator = OrderMessageRowsModel::scripOf(MessageDesk::orderMessageRow(true));
    ASSERT_TRUE(withLocator);
    EXPECT_EQ(withLocator->getDecimalLocator(), QStringLiteral("10000"));
    EXPECT_EQ(withLocator->getTokenNo(), 1234);
    EXPECT_EQ(withLocator->getSymbol(), QStringLiteral("USDINR"));
    const std::shared_ptr<Scrip> without = OrderMessageRowsModel::scripOf(MessageDesk::orderMessageRow(false));
    ASSERT_TRUE(without);
    EXPECT_EQ(without->getDecimalLocator(), QStringLiteral("100"));
    // Seven fields are too few to build an instrument, so the result is null and callers have to
    // check it.
    EXPECT_FALSE(OrderMessageRowsModel::scripOf(MessageDesk::orderMessageRow(false).mid(0, 7)));
}

} // namespace
