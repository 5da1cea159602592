/*
 * Drives one net-position row through its click handlers without a layout and checks its values,
 * conversion choices, popups and raised orders. setData turns the broker's field list into an
 * instrument and the properties the row shows. A conversion goes from btnConvert to the choice of
 * net, buy or sell, then to a quantity and btnSubmit, which checks the input before anything is
 * sent. Square-off skips that path and raises a new-order event on app.stage. The handlers work on
 * the current row, so setData comes first.
 */
#include <gtest/gtest.h>

#include <QQuickItem>

#include "common/Constants.h"
#include "common/CustomEvent.h"
#include "common/EventTarget.h"
#include "support/ReportDesk.h"
#include "support/ScreenFixture.h"
#include "ui/components/PopupManager.h"
#include "ui/reports/NetPositionRendererCB.h"

namespace {

using C = Constants;
using Row = NetPositionRendererCB;

// A net-position row of the broker's fixture with some fields changed.
QStringList rowWith(std::initializer_list<std::pair<int, const char *>> changes)
{
    // The indexes count from zero. Those changed in these tests are 5 segment, 6 net quantity, 9
    // sold quantity, 10 sell value, 12 bought quantity and 19 product. Each index must exist in
    // the fixture's row, because operator[] does not extend the list.
    QStringList fields = standin::ReportDesk::netPositionRow();
    for (const auto &[iField, sValue] : changes)
        fields[iField] = QString::fromUtf8(sValue);
    return fields;
}

class NetPositionRow : public standin::ScreenTest
{
protected:
    // Lists the texts of the open message popups from the bottom of the stack to the top, which is
    // the order they were raised in. Popups of other kinds are left out.
    QStringList openMessages() const
    {
        QStringList messages;
        for (PopupCB *popup : app.popupManager().openPopups()) {
            if (auto *alert = qobject_cast<AlertsCB *>(popup))
                messages.append(alert->message());
        }
        return messages;
    }
    // OK on every open message popup, the top one first.
    void closeAll()
    {
        // The loop runs over a copy, since each OK takes a popup off the manager's own list.
        QList<PopupCB *> open = app.popupManager().openPopups();
        for (auto it = open.rbegin(); it != open.rend(); ++it) {
            if (auto *alert = qobject_cast<AlertsCB *>(*it))
                alert->okClicked();
        }
        // Clears away the closed popups so that the next check starts with none left over.
        releaseClosedPopups();
    }
};

TEST_F(NetPositionRow, ValuesStatesAndChoicesComeFromEachRow)
{
    Row row;
    row.setData(standin::ReportDesk::netPositionRow());
    EXPECT_EQ(row.scrip()->getMarketSegmentId(), C::C_V_NSE_DERIVATIVES);
    EXPECT_EQ(row.scrip()->getSeries(), QString()) << "XX reads as none";
    EXPECT_EQ(row.property("sNetValue").toString(), QStringLiteral("650000.00"));
    EXPECT_EQ(row.property("sNetAvg").toString(), QStringLiteral("6500.00"));
    EXPECT_TRUE(row.property("bSquareOffEnabled").toBool());
    // True for the short row and false for the extended one below. The short row carries no last
    // price, so sLTP stays empty.
    EXPECT_TRUE(row.property("bIS_SP16BVERSION").toBool());
    EXPECT_EQ(row.property("sLTP").toString(), QString());
    EXPECT_TRUE(row.property("bNetConversionVisible").toBool());
    EXPECT_TRUE(row.property("bBuyConversionVisible").toBool());
    EXPECT_FALSE(row.property("bSellConversionVisible").toBool()) << "nothing sold";

    // The same Row object is filled again and again in this test, so a value left over from the
    // previous row would show up in the checks.
    row.setData(standin::ReportDesk::extendedNetPositionRow());
    EXPECT_FALSE(row.property("bIS_SP16BVERSION").toBool());
    EXPECT_EQ(row.property("sLTP").toString(), QStringLiteral("6510.00"));
    EXPECT_EQ(row.property("sMTMProfitLoss").toString(), QStringLiteral("1000.00"));

    // Net 0 after buying and selling 10: no square-off, no net choice, buy and sell stay.
    row.setData(rowWith({{6, "0"}, {9, "10"}, {12, "10"}, {10, "1.239"}}));
    EXPECT_FALSE(row.property("bSquareOffEnabled").toBool());
    EXPECT_FALSE(row.property("bNetConversionVisible").toBool());
    EXPECT_TRUE(row.property("bBuyConversionVisible").toBool());
    EXPECT_TRUE(row.property("bSellConversionVisible").toBool());
    EXPECT_EQ(row.property("sSellValue").toString(), QStringLiteral("1.23")) << "cut, not rounded";
    EXPECT_EQ(row.property("sLTP").toString(), QString()) << "a short row after an extended one";

    // A row handed nothing keeps what it shows.
    row.setData({});
    // Field 6 still holds the 0 of the row before: an empty list is ignored and does not clear the
    // row.
    EXPECT_EQ(row.rowData().value(6), QStringLiteral("0"));
}

TEST_F(NetPositionRow, TargetLabelFollowsProductSegmentAndManagerVersion)
{
    struct Case
    {
        const char *segment;
        const char *product;
        const char *version;
        const char *label; // nullptr: no conversion choice
    };
    const Case cases[] = {
        {"2", "M", "10.0.0.2", "To product type CARRYFORWARD"},
        {"2", "M", "9.1.0.5", "To product type DELIVERY"},
        {"1", "D", "10.0.0.2", "To product type MARGIN"},
        {"2", "D", "10.0.0.2", "To product type INTRADAY"},
        {"2", "PT", "10.0.0.2", "To product type DELIVERY"},
        {"5", "MF", "10.0.0.2", "To product type MARGIN"},
        {"2", "MP", "10.0.0.2", nullptr},
        {"31", "M", "10.0.0.2", nullptr},
    };
    for (const Case &c : cases) {
        // Set before the row is filled, because the label is worked out from the version.
        C::strManagerVersion = QString::fromUtf8(c.version);
        // A new row for each case, so no label can carry over from the one before.
        Row row;
        row.setData(rowWith({{5, c.segment}, {19, c.product}}));
        const std::string what = std::string(c.segment) + " " + c.product + " " + c.version;
        EXPECT_EQ(row.property("bNetConversionVisible").toBool(), c.label != nullptr) << what;
        EXPECT_EQ(row.property("sToProduct").toString(), c.label ? QString::fromUtf8(c.label) : QString()) << what;
    }
    C::strManagerVersion = QStringLiteral("10.0.0.2");
    Row dfm;
    dfm.setData(rowWith({{5, "31"}, {6, "5"}}));
    // Square-off and conversion are decided separately: segment 31 bars the conversion, while a
    // net quantity of 5 still allows the square-off.
    EXPECT_FALSE(dfm.property("bConversionEnabled").toBool());
    EXPECT_TRUE(dfm.property("bSquareOffEnabled").toBool());
}

TEST_F(NetPositionRow, FailedChecksStackTheirPopups)
{
    loggedIn();
    // Declared before the rows, so the item outlives the row that is given its address.
    QQuickItem box;
    Row row;
    row.setQtyBox(&box);
    // 100 bought with a market lot of 50, which the cases below build on.
    row.setData(rowWith({{12, "100"}}));
    row.btnConvert_clickHandler();
    EXPECT_FALSE(row.pairVisible());
    row.btnConvertBuy_clickHandler();
    EXPECT_TRUE(row.entryVisible());
    EXPECT_EQ(row.qtyLabel(), QStringLiteral("Buy Qty"));
    // The entry starts with the whole bought quantity filled in.
    EXPECT_EQ(row.qtyText(), QStringLiteral("100"));

    struct Case
    {
        const char *typed;
        QStringList messages;
    };
    // 75 leaves 25 over after one lot of 50. An empty text fails two checks, and as the first does
    // not stop the second, two popups stack up. 0 counts as a multiple of 50 and so reaches the
    // check for zero. 150 is three full lots but more than the 100 bought.
    const Case cases[] = {
        {"75", {QStringLiteral("Quantity should be in multiples of market lot  50")}},
        {"", {QStringLiteral("Qty cannot be blank."), QStringLiteral("Quantity should be in multiples of market lot  50")}},
        {"0", {QStringLiteral("Convert Qty should be greater than zero.")}},
        {"150", {QStringLiteral("Convert Qty should be less than or equal to Buy Qty")}},
    };
    for (const Case &c : cases) {
        row.setQtyText(QString::fromUtf8(c.typed));
        row.btnSubmit_clickHandler();
        EXPECT_EQ(openMessages(), c.messages) << c.typed;
        EXPECT_TRUE(row.entryVisible()) << "the entry stays open: " << c.typed;
        closeAll();
    }
    // None of the refused quantities reached the link.
    EXPECT_TRUE(link.sent.isEmpty());

    // OK closes the popups.
    row.setQtyText(QStringLiteral("75"));
    row.btnSubmit_clickHandler();
    closeAll();
    EXPECT_EQ(openMessages(), QStringList());

    // On MCX derivatives the unit is the lot.
    Row mcx;
    mcx.setData(rowWith({{5, "5"}}));
    mcx.btnConvertNet_clickHandler();
    EXPECT_EQ(mcx.qtyLabel(), QStringLiteral("Net Lot"));
    mcx.setQtyText(QString());
    mcx.btnSubmit_clickHandler();
    // Only the blank message appears here: unlike the row above, an empty lot does not also raise
    // the message about multiples.
    EXPECT_EQ(openMessages(), QStringList{QStringLiteral("Lot cannot be blank.")});
}

TEST_F(NetPositionRow, ASegmentTheUserMayNotTradeSendsNothing)
{
    // The fixture's row is in NSE derivatives, which is not among the allowed segments.
    loggedIn(); // login-allowed: NSE and BSE cash
    Row row;
    row.setData(standin::ReportDesk::netPositionRow());
    row.btnConvert_clickHandler();
    row.btnConvertNet_clickHandler();
    // One full lot, so the quantity checks pass and the segment is what stops the request.
    row.setQtyText(QStringLiteral("50"));
    row.btnSubmit_clickHandler();
    EXPECT_EQ(shownMessage(), QStringLiteral("You are currently not allowed to convert position in this segment."));
    // This refusal closes the entry, clears the quantity and returns the row to its first state,
    // unlike a wrong quantity, which leaves the entry open for correction.
    EXPECT_TRUE(row.pairVisible());
    EXPECT_FALSE(row.entryVisible());
    EXPECT_EQ(row.qtyText(), QString());
    EXPECT_TRUE(link.sent.isEmpty());
}

TEST_F(NetPositionRow, SquareOffRaisesTheOppositeSideOnTheStage)
{
    QObject stage;
    app.stage = &stage;
    QList<QVariantList> raised;
    // The handler copies the four event fields out, since the event is only lent to it for the
    // length of the call.
    EventTarget::addEventListener(&stage, CustomEvent::NEW_ORDER, [&](CustomEvent &event) {
        raised.append(
            {QVariant::fromValue(event.oData.value<QObject *>()), event.oSource, event.oAdditionalData, event.oObject});
    });
    Row row;
    // A net of -30 is a short position, so squaring it off buys 30; the +30 below sells 30. The
    // sign picks the side and the quantity goes out without it.
    row.setData(rowWith({{6, "-30"}, {19, "D"}}));
    row.btnSquareOff_clickHandler();
    row.setData(rowWith({{6, "30"}}));
    row.btnSquareOff_clickHandler();
    ASSERT_EQ(raised.size(), 2);
    EXPECT_EQ(raised[0][1].toString(), QStringLiteral("BUY"));
    EXPECT_EQ(raised[0][2].toString(), QStringLiteral("30"));
    const QVariantMap settings = raised[0][3].toMap();
    EXPECT_EQ(settings.value(QStringLiteral("RequestType")).toInt(), C::C_V_ORDER_REQUEST_SQUAREOFF);
    EXPECT_EQ(settings.value(QStringLiteral("ProductType")).toString(), QStringLiteral("D"));
    // The event carries the row's own instrument by pointer. The row has been filled again since
    // the first event, so its current instrument belongs to the second.
    EXPECT_EQ(raised[1][0].value<QObject *>(), row.scrip());
    EXPECT_EQ(raised[1][1].toString(), QStringLiteral("SELL"));
    EXPECT_EQ(raised[1][2].toString(), QStringLiteral("30"));
    app.stage = nullptr;
}

} // namespace
