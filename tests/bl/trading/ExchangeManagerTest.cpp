/*
 * Drives ExchangeManager from a filled-in order to the text that leaves the program and on to the
 * handling of the reply. submit takes the whole path: exchange rules, client order number,
 * connection check, order book and sending. build only writes the message, so its orders must
 * already be in wire form. FakeTradingSession stands in for the network and records requests,
 * popups and expired sessions, while its book shows which rows and numbers were used. Clock and
 * Constants are static state shared by the tests, so the fixture sets the clock before each one.
 */
#include <gtest/gtest.h>

#include <QDateTime>
#include <QTimeZone>
#include <optional>

#include "bl/trading/ExchangeManager.h"
#include "common/Clock.h"
#include "common/Constants.h"
#include "tests/bl/trading/FakeTradingSession.h"
#include "tests/bl/trading/OrderFixtures.h"

using namespace orderfixture;
using C = Constants;

namespace {

// The value of a body field of message 121, none when the field is absent.
std::optional<QString> tagOf(const QString &request, int tag)
{
    // Cuts off the connection trailer, so that its negative tags are never searched.
    const QString body = request.section(QStringLiteral("^^"), 0, 0);
    // The equals sign belongs to the prefix: without it a search for tag 1 would also hit 10=, 11=
    // or 12=.
    const QString prefix = QString::number(tag) + u'=';
    for (const QString &field : body.split(u'|')) {
        if (field.startsWith(prefix))
            return field.mid(prefix.size());
    }
    // Differs from an empty value on purpose: 43= is found and gives an empty text, whereas a
    // field that was left out gives none. The field table relies on this.
    return std::nullopt;
}

// Gives each test a fixed time and a session of its own with a started book, whose first client
// order number is 1.
class ExchangeManagerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Clock::setTimeZone(QTimeZone::utc());
        // The fixed time appears in the message as 66=09:07:03, which lets a test compare the
        // whole text.
        Clock::setNow(QDateTime(QDate(2014, 3, 5), QTime(9, 7, 3), QTimeZone::utc()));
        session.startBook();
    }

    // Sends an order down the full path with fixed identifiers, each of which can be recognised in
    // the resulting message. The answer is the text a user would get, with the code in front.
    QString submit(const OrderPtr &order)
    {
        return ExchangeManager::SubmitOrder(order, QStringLiteral("TOKEN"), QStringLiteral("U1"), allSegmentsAllowed(),
                                            QStringLiteral("PCON"), QStringLiteral("MSMQ"), QStringLiteral("FEED"), session);
    }
    // Skips rules, numbering and sending. As no session is passed, the value for the -104 field
    // has to be given here.
    static QString build(IOrder &order)
    {
        return ExchangeManager::createOrderRequest(order, QStringLiteral("TOKEN"), QStringLiteral("U1"),
                                                   QStringLiteral("PCON"), QStringLiteral("MSMQ"), QStringLiteral("FEED"),
                                                   QStringLiteral("OMCON"));
    }
    // An order already in wire form, as the exchange rules leave it.
    static std::shared_ptr<CashNSpotOrder> wireOrder(const Instrument &instrument, const OrderTweak &tweak = {})
    {
        // 10005 is 100.05 in hundredths. The rules that would convert a typed price do not run for
        // build, so the order starts out converted.
        return makeOrder<CashNSpotOrder>(makeScrip(instrument), QStringLiteral("10005"), 10, tweak);
    }

    FakeTradingSession session;
};

// Compares the complete message, so any change in field order, in an empty field or in the trailer
// is caught. The typed price 100.05 leaves as 14=10005, and the order is entered in the book under
// its client number 1.
TEST_F(ExchangeManagerTest, NewNseCashOrderIsWrittenAndSentByHttp)
{
    auto order = makeOrder<CashNSpotOrder>(makeScrip(nseEquity), QStringLiteral("100.05"), 10);

    EXPECT_EQ(submit(order), "0|Order Submitted");

    ASSERT_EQ(session.http.size(), 1u);
    EXPECT_EQ(session.http[0].sText,
              "63=QV3.0|64=121|65=186|66=09:07:03|4=TOKEN|1=1|7=22|72=1|11=1|12=10|13=0|14=10005|15=0|16=1|"
              "59=U1|368=M|22=1|43=|31=ABC|29=EQUITIES|32=EQ|33=|34=|35=|47=1|48=5|254=0|486=|60=|10=1|462=0|"
              "^^|-100=PCON|-102=MSMQ|-105=FEED|-104=OMCON");
    // A null row must stop the test here, because the next line dereferences it.
    ASSERT_NE(session.book->orderRow(QStringLiteral("1")), nullptr);
    EXPECT_EQ(session.book->orderRow(QStringLiteral("1"))->iOrderStatus(), C::C_V_ORDERSTATUS_DEVICEXMITTED);
}

// The length field counts everything before the double caret, itself and the last bar included. In
// the message of the previous test that comes to 186 characters, the value sent as 65=186.
TEST_F(ExchangeManagerTest, TheLengthCountsTheTextBeforeTheConnectionTrailer)
{
    auto order = wireOrder(nseEquity);
    const QString request = build(*order);
    const QString counted = request.left(request.indexOf(QStringLiteral("^^")));
    EXPECT_EQ(tagOf(request, C::C_V_TAG_MSGCODE + 1), QString::number(counted.size()));
}

// With the flag set, the same order leaves over the interactive channel and nothing goes out by
// HTTP. The trailer is the same on both routes.
TEST_F(ExchangeManagerTest, SocketOrdersGoOnTheInteractiveChannel)
{
    C::bORDER_VIA_SOCKET_FOR_TAVIX = true;
    auto order = makeOrder<CashNSpotOrder>(makeScrip(nseEquity), QStringLiteral("100.05"), 10);

    EXPECT_EQ(submit(order), "0|Order Submitted");

    EXPECT_TRUE(session.http.empty());
    ASSERT_EQ(session.interactive.size(), 1);
    EXPECT_TRUE(session.interactive[0].endsWith(QStringLiteral("^^|-100=PCON|-102=MSMQ|-105=FEED|-104=OMCON")));
}

// An exchange segment that has no rule class is refused before a client number is drawn.
TEST_F(ExchangeManagerTest, SegmentWithoutRulesIsRefusedWithoutUsingANumber)
{
    const Instrument dgcxSpot{C::C_V_DGCX_SPOT, QStringLiteral("DGCX"), C::C_S_INSTRUMENT_DGCXFUTSPT_TEXT,
                              C::C_V_INSTRUMENT_FUTSPT};
    auto order = makeOrder<CashNSpotOrder>(makeScrip(dgcxSpot), QStringLiteral("1"), 1);

    EXPECT_EQ(submit(order), "1|Invalid exchange name");
    EXPECT_TRUE(session.http.empty());
    // getMaxClientOrderNo hands out the next number, so calling it is itself a use. Getting 1
    // shows that the refused order had taken none.
    EXPECT_EQ(session.book->getMaxClientOrderNo(), 1);
}

TEST_F(ExchangeManagerTest, FailedChecksAnswerUnchangedAndSendNothing)
{
    // 100.03 lies between two ticks of 0.05, so the exchange rules refuse it.
    auto order = makeOrder<CashNSpotOrder>(makeScrip(nseEquity), QStringLiteral("100.03"), 10);
    const QString answer = submit(order);
    EXPECT_TRUE(answer.startsWith(QStringLiteral("1|"))) << answer.toStdString();
    EXPECT_TRUE(session.http.empty());
    EXPECT_EQ(session.book->getMaxClientOrderNo(), 1);
}

// The number is drawn before the connection is checked: the order takes 1, is then turned down,
// and the next number is 2. No row may remain in the book for an order that was never sent.
TEST_F(ExchangeManagerTest, WithoutTheInteractiveLoginTheNumberIsUsedUpAndNothingSent)
{
    session.bSocketLoggedIn = false;
    auto order = makeOrder<CashNSpotOrder>(makeScrip(nseEquity), QStringLiteral("100.05"), 10);

    EXPECT_EQ(submit(order), "1|Re-establishing server connection. Kindly try after sometime.");
    EXPECT_TRUE(session.http.empty());
    EXPECT_TRUE(session.book->orderMap().isEmpty());
    EXPECT_EQ(session.book->getMaxClientOrderNo(), 2);
}

// In lite mode a missing interactive login does not matter, but a missing network does. Orders are
// sent without a row being added to the book.
TEST_F(ExchangeManagerTest, LiteModeNeedsOnlyTheNetworkAndLeavesTheBookAlone)
{
    session.iLoginMode = C::VAL_MODE_LITE;
    session.bSocketLoggedIn = false;
    // SetUp started the book before the mode was changed, so it is started again under the new
    // one.
    session.startBook();
    auto order = makeOrder<CashNSpotOrder>(makeScrip(nseEquity), QStringLiteral("100.05"), 10);

    EXPECT_EQ(submit(order), "0|Order Submitted");
    EXPECT_EQ(session.http.size(), 1u);
    EXPECT_TRUE(session.book->orderMap().isEmpty());

    session.bNetwork = false;
    EXPECT_EQ(submit(makeOrder<CashNSpotOrder>(makeScrip(nseEquity), QStringLiteral("100.05"), 10)),
              "1|Re-establishing server connection. Kindly try after sometime.");
}

// A square-off is sent as a new order: request type 1, a freshly drawn client number and no
// exchange order number. It leaves no row in the book.
TEST_F(ExchangeManagerTest, SquareOffGoesAsAnEntryWithANewNumberAndNoRow)
{
    auto order = makeOrder<CashNSpotOrder>(makeScrip(nseEquity), QStringLiteral("100.05"), 10,
                                           [](IOrder &o) { o.setOrderRequestType(C::C_V_ORDER_REQUEST_SQUAREOFF); });
    // Uses up number 1, so that the 2 in the message can only come from a number drawn by the
    // submission.
    session.book->getMaxClientOrderNo();

    EXPECT_EQ(submit(order), "0|Order Submitted");
    ASSERT_EQ(session.http.size(), 1u);
    EXPECT_EQ(tagOf(session.http[0].sText, C::C_V_TAG_ORDREQUEST_TYPE), "1");
    EXPECT_EQ(tagOf(session.http[0].sText, C::C_V_TAG_CLIENTORDERNO), "2");
    EXPECT_EQ(tagOf(session.http[0].sText, C::C_V_TAG_ORDEXCHORDERNO), std::nullopt);
    EXPECT_TRUE(session.book->orderMap().isEmpty());
}

// A modification refers to an existing order, so it keeps client number 5 and adds the exchange
// and gateway order numbers. Both must stand at their fixed places among the other fields.
TEST_F(ExchangeManagerTest, ModificationKeepsItsNumberAndCarriesBothOrderIds)
{
    // Puts the order into the book first, as a downloaded row with gateway number GW900001 and
    // client number 5. Without a matching row the modification could not be sent.
    session.book->processOrderDownloadResponse(
        QStringLiteral("1=1|7=22|31=ABC|43=EQUITIES|28=GW900001|18=EX9|10=5|12=10|250=10|368=M|72=1|11=1|14=10005|20=5"));
    auto order = makeOrder<CashNSpotOrder>(makeScrip(nseEquity), QStringLiteral("100.10"), 10, [](IOrder &o) {
        o.setOrderRequestType(C::C_V_ORDER_REQUEST_MODIFY);
        o.setClientOrderId(5);
        o.setGatewayOrderId(QStringLiteral("GW900001"));
        o.setExchangeOrderId(QStringLiteral("EX9"));
        o.setOrderTime(QStringLiteral("1080000000"));
    });

    EXPECT_EQ(submit(order), "0|Order Submitted");
    ASSERT_EQ(session.http.size(), 1u);
    const QString &sent = session.http[0].sText;
    EXPECT_EQ(tagOf(sent, C::C_V_TAG_ORDREQUEST_TYPE), "2");
    EXPECT_EQ(tagOf(sent, C::C_V_TAG_CLIENTORDERNO), "5");
    EXPECT_EQ(tagOf(sent, C::C_V_TAG_ORDEXCHORDERNO), "EX9");
    EXPECT_EQ(tagOf(sent, C::C_V_TAG_GATEWAYORDERNO), "GW900001");
    // indexOf gives -1 for a missing field, which would also count as less. The checks on tags 18
    // and 28 above rule that out.
    EXPECT_LT(sent.indexOf(QStringLiteral("|18=EX9|")), sent.indexOf(QStringLiteral("|368=")));
    EXPECT_LT(sent.indexOf(QStringLiteral("|28=GW900001|")), sent.indexOf(QStringLiteral("|10=5|")));
    // The book goes on after the highest number it has seen, 5, so getting 6 shows that the
    // modification drew none.
    EXPECT_EQ(session.book->getMaxClientOrderNo(), 6);
}

// Calls sendOrderRequest directly, past the exchange rules, with a cancel request for a gateway
// number the book has no row for. The exception has to come before anything is sent.
TEST_F(ExchangeManagerTest, ModificationOfAnOrderTheBookLacksIsNotSent)
{
    auto order = wireOrder(nseEquity, [](IOrder &o) {
        o.setOrderRequestType(C::C_V_ORDER_REQUEST_CANCEL);
        o.setGatewayOrderId(QStringLiteral("NOPE"));
    });
    EXPECT_THROW(ExchangeManager::sendOrderRequest(order, QStringLiteral("TOKEN"), QStringLiteral("U1"),
                                                   QStringLiteral("PCON"), QStringLiteral("MSMQ"), QStringLiteral("FEED"),
                                                   session),
                 std::runtime_error);
    EXPECT_TRUE(session.http.empty());
}

// One row of the field table: an order, one tag to look up in its message and the value to find
// there.
struct FieldCase
{
    const char *name;
    Instrument instrument;
    OrderTweak tweak;
    int tag;
    // An empty QString means the field is written without a value, nullopt that it is not written
    // at all.
    std::optional<QString> expected;
};

// The pointers are captured as they are and read when the order is built, so the arguments have to
// be string literals or live as long.
OrderTweak validity(const char *text, const char *days = "")
{
    return [text, days](IOrder &o) {
        o.setValidity(QString::fromLatin1(text));
        o.setDays(QString::fromLatin1(days));
    };
}
// Sets the validity along with the fill type, because the message writer derives both fields 16
// and 480 from the pair.
OrderTweak fillType(const char *fill, const char *valid = "DAY")
{
    return [fill, valid](IOrder &o) {
        o.setFillType(QString::fromLatin1(fill));
        o.setValidity(QString::fromLatin1(valid));
    };
}
OrderTweak protection(const char *text)
{
    return [text](IOrder &o) { o.setProtPercentage(QString::fromLatin1(text)); };
}

// Covers fields that depend on exchange, segment or order type. With 3 days, GTD sends 0 on BSE
// cash but 3 on NSE cash, while GTW sends 3 on BSE cash as well. ADX turns fill type 11 into 480=1
// with an empty 16, and 12 into 480=2 with 16=1. DFM moves 6 and 8 into field 16 instead. BSE
// carries the participant in 404 and leaves out 60. Protection of 0 or nothing drops the field for
// MCX, but on NSE cash it is written empty.
TEST_F(ExchangeManagerTest, FieldsAndTheirConditions)
{
    const FieldCase cases[] = {
        {"equities: 43 empty", nseEquity, {}, C::C_V_TAG_INSTRUMENT_NAME, QString()},
        {"equities: 29 EQUITIES", nseEquity, {}, C::C_V_TAG_INSTRUMENT_ID, QStringLiteral("EQUITIES")},
        {"future: 43 its name", mcxFuture, {}, C::C_V_TAG_INSTRUMENT_NAME, QStringLiteral("FUTCOM")},
        {"GTD on BSE cash", bseEquity, validity("GTD", "3"), C::C_V_TAG_ORDGTD, QStringLiteral("0")},
        {"GTD on NSE cash", nseEquity, validity("GTD", "3"), C::C_V_TAG_ORDGTD, QStringLiteral("3")},
        {"GTW on BSE cash", bseEquity, validity("GTW", "3"), C::C_V_TAG_ORDGTD, QStringLiteral("3")},
        {"DAY: no 21", nseEquity, validity("DAY", "3"), C::C_V_TAG_ORDGTD, std::nullopt},
        {"GTT with colons", nseEquity,
         [](IOrder &o) {
             o.setValidity(QStringLiteral("GTT"));
             // The colons are dropped on the way out, so 10:15:30 is sent as 101530. With no time
             // set, the field is left out.
             o.setGTTtime(QStringLiteral("10:15:30"));
         },
         C::C_V_TAG_GTT_TIME, QStringLiteral("101530")},
        {"GTT without time", nseEquity, validity("GTT"), C::C_V_TAG_GTT_TIME, std::nullopt},
        {"ADX AON: 16", adxEquity, fillType("11"), C::C_V_TAG_VALIDITY, QString()},
        {"ADX AON: 480", adxEquity, fillType("11"), C::C_V_TAG_FILLTYPE, QStringLiteral("1")},
        {"ADX AT BEST: 16", adxEquity, fillType("12"), C::C_V_TAG_VALIDITY, QStringLiteral("1")},
        {"ADX AT BEST: 480", adxEquity, fillType("12"), C::C_V_TAG_FILLTYPE, QStringLiteral("2")},
        {"DFM FOK: 16", dfmEquity, fillType("6"), C::C_V_TAG_VALIDITY, QStringLiteral("6")},
        {"DFM FOK: 480", dfmEquity, fillType("6"), C::C_V_TAG_FILLTYPE, QString()},
        {"DFM FAK: 16", dfmEquity, fillType("8"), C::C_V_TAG_VALIDITY, QStringLiteral("8")},
        {"NSE: no 480", nseEquity, fillType("11"), C::C_V_TAG_FILLTYPE, std::nullopt},
        {"ADX without private flag", adxEquity, {}, C::C_V_TAG_PRIVATEORDER, QString()},
        {"DFM without private flag", dfmEquity, {}, C::C_V_TAG_PRIVATEORDER, std::nullopt},
        {"DFM with private flag", dfmEquity, [](IOrder &o) { o.setPrivateOrder(QStringLiteral("1")); },
         C::C_V_TAG_PRIVATEORDER, QStringLiteral("1")},
        {"MCX protection 0", mcxFuture, protection("0"), C::C_V_TAG_MARKET_PROTECTION_PERCENTAGE, std::nullopt},
        {"MCX protection empty", mcxFuture, protection(""), C::C_V_TAG_MARKET_PROTECTION_PERCENTAGE, std::nullopt},
        {"MCX protection 250", mcxFuture, protection("250"), C::C_V_TAG_MARKET_PROTECTION_PERCENTAGE, QStringLiteral("250")},
        {"NSE cash protection", nseEquity, protection("250"), C::C_V_TAG_MARKET_PROTECTION_PERCENTAGE, QString()},
        {"NSE derivatives COL", nseIndexFuture, [](IOrder &o) { o.setCOL(QStringLiteral("2")); }, C::C_V_TAG_COL,
         QStringLiteral("2")},
        {"NSE cash: no COL", nseEquity, {}, C::C_V_TAG_COL, std::nullopt},
        {"BSE: 404", bseEquity, [](IOrder &o) { o.setParticipantId(QStringLiteral("P1")); }, C::C_V_TAG_BSE_PARTTYPE,
         QStringLiteral("P1")},
        {"BSE: no 60", bseEquity, {}, C::C_V_TAG_PARTICIPANT_ID, std::nullopt},
        {"stop-loss market", nseEquity,
         [](IOrder &o) {
             o.setOrderType(QStringLiteral("SL"));
             // A price of 0 turns a stop-loss order into a stop-loss market one, code 4 instead of
             // 3.
             o.setPrice(QStringLiteral("0"));
         },
         C::C_V_TAG_ORDERTYPE, QStringLiteral("4")},
        {"sell", nseEquity, [](IOrder &o) { o.setOrderSide(C::C_S_ORDER_SELL_TEXT); }, C::C_V_TAG_BUYORSELL,
         QStringLiteral("2")},
    };
    for (const FieldCase &c : cases) {
        // A new order for each row, since building a message can change the order it is built
        // from.
        auto order = wireOrder(c.instrument, c.tweak);
        EXPECT_EQ(tagOf(build(*order), c.tag), c.expected) << c.name;
    }
}

// Building the message writes the translated fill type and validity back into the order. A second
// build from the same order would therefore start from the translated values and not from 11, 12
// or 6.
TEST_F(ExchangeManagerTest, FillTypesStayInTheOrder)
{
    auto aon = wireOrder(adxEquity, fillType("11"));
    build(*aon);
    EXPECT_EQ(aon->getFillType(), "1");
    EXPECT_EQ(aon->getValidity(), "");

    auto atBest = wireOrder(adxEquity, fillType("12"));
    build(*atBest);
    EXPECT_EQ(atBest->getFillType(), "2");
    // Only the fill type is replaced for code 12; the validity stays DAY, which is what goes out
    // as 16=1.
    EXPECT_EQ(atBest->getValidity(), "DAY");

    auto fok = wireOrder(dfmEquity, fillType("6"));
    build(*fok);
    EXPECT_EQ(fok->getFillType(), "");
    EXPECT_EQ(fok->getValidity(), "6");
}

// The product text is matched against the caption either exactly or after being put in upper case.
// A caption with small letters can thus be met only by its exact spelling: margin trade becomes
// MARGIN TRADE, matches nothing, and the field is sent empty.
TEST_F(ExchangeManagerTest, ProductCodeOfACaptionWithSmallLetters)
{
    C::C_S_PRODUCTTYPE_MARGIN_TEXT = QStringLiteral("Margin Trade");
    EXPECT_EQ(tagOf(build(*wireOrder(nseEquity, [](IOrder &o) { o.setProductType(QStringLiteral("Margin Trade")); })),
                    C::C_V_TAG_PRODUCTTYPE),
              "M");
    EXPECT_EQ(tagOf(build(*wireOrder(nseEquity, [](IOrder &o) { o.setProductType(QStringLiteral("margin trade")); })),
                    C::C_V_TAG_PRODUCTTYPE),
              "");
    // The caption is static, so this value also stays in force for tests that run later in the
    // same process.
    C::C_S_PRODUCTTYPE_MARGIN_TEXT = QStringLiteral("MARGIN");
    EXPECT_EQ(tagOf(build(*wireOrder(nseEquity, [](IOrder &o) { o.setProductType(QStringLiteral("margin")); })),
                    C::C_V_TAG_PRODUCTTYPE),
              "M")
        << "an upper-case caption still matches a text in small letters";
}

// Modifying an MP order goes out with the opposite side, here 2 for sell, and the order object
// itself is changed to SELL as well.
TEST_F(ExchangeManagerTest, ModificationOfAnMpOrderFlipsItsSide)
{
    auto order = wireOrder(nseEquity, [](IOrder &o) {
        o.setOrderRequestType(C::C_V_ORDER_REQUEST_MODIFY);
        o.setProductType(C::C_S_PRODUCTTYPE_MP_TEXT);
    });
    // First makes sure the MP caption is recognised on a new order; otherwise the check of the
    // side below would say little.
    ASSERT_EQ(tagOf(build(*wireOrder(nseEquity, [](IOrder &o) { o.setProductType(C::C_S_PRODUCTTYPE_MP_TEXT); })),
                    C::C_V_TAG_PRODUCTTYPE),
              "MP");
    EXPECT_EQ(tagOf(build(*order), C::C_V_TAG_BUYORSELL), "2");
    EXPECT_EQ(order->getOrderSide(), "SELL");
}

// The code depends on the type and on whether the price is exactly the text 0: RL gives 2 for 0
// and 1 otherwise, SL gives 4 or 3. An empty price does not count as 0, so RL without one gives 1.
// Types are matched with their case, and an unknown one gives 0.
TEST(ExchangeManagerOrderType, CodesByTypeAndPrice)
{
    struct Case
    {
        const char *type;
        const char *price;
        int code;
    } cases[] = {{"RL", "0", 2},  {"RL", "10005", 1}, {"RL", "", 1},  {"SL", "0", 4}, {"SL", "10", 3},
                 {"CA", "0", 11}, {"CB", "5", 12},    {"XX", "0", 0}, {"rl", "0", 0}};
    for (const Case &c : cases)
        EXPECT_EQ(ExchangeManager::getOrderType(QString::fromLatin1(c.type), QString::fromLatin1(c.price)), c.code)
            << c.type << " " << c.price;
}

// The reply comes after submit has already answered, so it has to correct the book. Code 0 keeps
// the row and 1 removes it with a popup. -100 reports an expired session and leaves the row alone.
// Any reply without a code removes the row and requests the order book again.
TEST_F(ExchangeManagerTest, WebRepliesOfANewOrder)
{
    const char *kUnknown = "Order status unknown. Refreshing order book.";
    struct Case
    {
        const char *reply;
        bool rowKept;
        const char *popup; // nullptr: none
        int expired;
        bool download; // the order book is asked again
    } cases[] = {{"0", true, nullptr, 0, false},
                 {"0|Order Submitted", true, nullptr, 0, false},
                 {"1", false, "Failed to send order request.", 0, false},
                 {"-100", true, nullptr, 1, false},
                 // No code at all: the order's fate is unknown, so the broker's book tells it.
                 {"", false, kUnknown, 0, true},
                 {"OK", false, kUnknown, 0, true},
                 {"<html><body>Bad Gateway</body></html>", false, kUnknown, 0, true}};
    for (const Case &c : cases) {
        // A session per reply keeps popups, counters and client numbers apart, so the order is
        // number 1 each time.
        FakeTradingSession fresh;
        fresh.startBook();
        auto order = makeOrder<CashNSpotOrder>(makeScrip(nseEquity), QStringLiteral("100.05"), 10);
        ASSERT_EQ(ExchangeManager::SubmitOrder(order, QStringLiteral("TOKEN"), QStringLiteral("U1"), allSegmentsAllowed(),
                                               QStringLiteral("PCON"), QStringLiteral("MSMQ"), QStringLiteral("FEED"),
                                               fresh),
                  "0|Order Submitted");
        fresh.answer(QString::fromLatin1(c.reply));
        EXPECT_EQ(fresh.book->orderRow(QStringLiteral("1")) != nullptr, c.rowKept) << c.reply;
        EXPECT_EQ(fresh.book->getOrderList()->count(), c.rowKept ? 1 : 0) << c.reply;
        EXPECT_EQ(fresh.popups, c.popup ? QStringList{QString::fromLatin1(c.popup)} : QStringList()) << c.reply;
        EXPECT_EQ(fresh.iSessionsExpired, c.expired) << c.reply;
        // Answering takes the order request off the list, so a request found here is the new
        // download.
        ASSERT_EQ(fresh.http.size(), c.download ? 1u : 0u) << c.reply;
        if (c.download) {
            EXPECT_TRUE(fresh.http[0].sText.startsWith(QStringLiteral("64=-23|397=UC7|4=TOKEN|"))) << c.reply;
        }
    }
}

// The book shows a modification at once, before the reply is in. All three failures must bring
// back the old row, but only a refusal settles the matter: after an unreadable reply or a broken
// connection the order may have reached the broker, so the book is downloaded.
TEST_F(ExchangeManagerTest, RefusedOrFailedModificationRollsBackAndAFailureDownloadsTheBook)
{
    enum class Answer
    {
        Refused,
        Unreadable,
        IOFailure
    };
    for (const Answer answer : {Answer::Refused, Answer::Unreadable, Answer::IOFailure}) {
        // A scoped enum has no stream output of its own, so its number is used in the failure
        // messages.
        const int iCase = int(answer);
        FakeTradingSession fresh;
        fresh.startBook();
        // The state to return to: quantity 10, price 10005 and status 5, under gateway number
        // GW900001.
        fresh.book->processOrderDownloadResponse(
            QStringLiteral("1=1|7=22|31=ABC|43=EQUITIES|28=GW900001|10=5|12=10|250=10|368=M|72=1|11=1|14=10005|20=5|16=1"));
        auto order = makeOrder<CashNSpotOrder>(makeScrip(nseEquity), QStringLiteral("100.10"), 20, [](IOrder &o) {
            o.setOrderRequestType(C::C_V_ORDER_REQUEST_MODIFY);
            o.setGatewayOrderId(QStringLiteral("GW900001"));
            o.setClientOrderId(5);
            o.setExchangeOrderId(QStringLiteral("EX9"));
            o.setOrderTime(QStringLiteral("1080000000"));
        });
        ASSERT_EQ(ExchangeManager::SubmitOrder(order, QStringLiteral("TOKEN"), QStringLiteral("U1"), allSegmentsAllowed(),
                                               QStringLiteral("PCON"), QStringLiteral("MSMQ"), QStringLiteral("FEED"),
                                               fresh),
                  "0|Order Submitted");
        OrderDetails *row = fresh.book->orderRow(QStringLiteral("GW900001"));
        ASSERT_NE(row, nullptr);
        // The new quantity of 20 is already in the row although no reply has come, so the values
        // checked below show a real rollback.
        EXPECT_EQ(row->oIOrder()->getQuantity(), 20);
        if (answer == Answer::IOFailure)
            fresh.failIO();
        else
            fresh.answer(answer == Answer::Refused ? QStringLiteral("1") : QString());
        EXPECT_EQ(row->oIOrder()->getQuantity(), 10) << iCase;
        EXPECT_EQ(row->oIOrder()->getPrice(), "10005") << iCase;
        EXPECT_EQ(row->iPendingQty(), 10) << iCase;
        EXPECT_EQ(row->iOrderStatus(), 5) << iCase;
        // The rollback has to restore the existing row object and not replace it, since others may
        // hold a pointer to it, as this test does.
        EXPECT_EQ(fresh.book->orderRow(QStringLiteral("GW900001")), row);
        const bool bDownload = answer != Answer::Refused;
        ASSERT_EQ(fresh.http.size(), bDownload ? 1u : 0u) << iCase;
        if (bDownload) {
            EXPECT_TRUE(fresh.http[0].sText.startsWith(QStringLiteral("64=-23|")));
        }
        // A broken connection brings no popup from here, unlike the other two outcomes.
        const QStringList popups = answer == Answer::Refused ? QStringList{"Failed to send order request."}
                                   : answer == Answer::Unreadable
                                       ? QStringList{"Order status unknown. Refreshing order book."}
                                       : QStringList();
        EXPECT_EQ(fresh.popups, popups) << iCase;
    }
}

} // namespace
