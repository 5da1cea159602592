/*
 * Checks how one ticker turns broadcast messages into its value line, arrow and colour, and which
 * bus codes it listens to. Messages go directly into processMessage(), which filters them by code,
 * segment and token, scales the value and fills the record behind indexInfo(). The labels and
 * colours are read from the ticker itself, and they can differ from the record after a stop or a
 * new start. The last value stays in the ticker between messages and decides the colour of the
 * next one.
 */
#include <QSignalSpy>
#include <gtest/gtest.h>

#include "common/Constants.h"
#include "common/DataManager.h"
#include "support/ScreenFixture.h"
#include "ui/components/DPITestClass.h"
#include "ui/indices/IndexTickerObjGCB.h"

namespace {

using C = Constants;

// A ticker fed straight through its bus entry, without a session: nothing is sent, so the
// display record shows what the updates did.
class IndexTicker : public standin::ScreenTest
{
protected:
    // Each constant gets a value of its own, so a comparison shows which of them the ticker
    // picked.
    IndexTicker()
    {
        C::SolidColor_ITOVal = 0x111111;
        C::SolidColor_ITOValAlt = 0x222222;
        C::SolidColor_ITOGreen = 0x00aa00;
        C::Img_ArrowUp32 = QStringLiteral("qrc:/up32.png");
        C::Img_ArrowDown32 = QStringLiteral("qrc:/down32.png");
        DPITestClass::setScreenDPI(160);
    }

    // Reads the record and not the label: start() empties the label but leaves this text alone.
    static QString line(IndexTickerObjGCB &ticker) { return ticker.indexInfo()->strIndexDataString(); }
};

TEST_F(IndexTicker, ValueLinesByKindOfIndexAndUpdate)
{
    // Token 26000 is shown in hundredths: 450 against a close of 325 gives 4.50 and 125, so +1.25.
    // Token 26017 and segment 128 are shown in ten-thousandths with four decimals: 500 against 600
    // gives 0.0500(-0.0100). In a 209, field 399=10000 asks for that same scale. A zero close in a
    // 222 gives no change, while a 209 without a close counts the whole value as change, hence
    // +4.50.
    const struct
    {
        int iSegment;
        int iToken;
        const char *message;
        const char *shown;
        int iArrow;
    } cases[] = {
        {1, 26000, "64=222|1=1|7=26000|27=450|41=325", "4.50(+1.25)", 1},
        {1, 26017, "64=222|1=1|7=26017|27=500|41=600", "0.0500(-0.0100)", -1},
        {128, 5, "64=222|1=-1|7=5|27=900|41=950", "0.0900(-0.0050)", -1},
        {1, 26000, "64=222|1=1|7=26000|27=450|41=0", "4.50(0.00)", 0},
        {1, 26017, "64=222|7=26017|27=500|41=0", "0.0500(0.0000)", 0},
        {1, 26000, "64=209|1=1|7=26000|8=450", "4.50(+4.50)", 1},
        {1, 26000, "64=209|1=1|7=26000|8=500|76=600|399=10000", "0.0500(-0.0100)", -1},
        {1, 26000, "64=222|7=26000", "0.00(0.00)", 0},
        {1, 26000, "64=222|1=1|7=26000|27=9|41=2", "0.09(+0.07)", 1},
        // Records of other instruments ride along in the same message.
        {1, 26000, "64=209|1=1|7=22|8=100#1=1|7=26000|8=451|76=450", "4.51(+0.01)", 1},
        {1, 26000, "64=222|7=26009|27=100|41=1#7=26000|27=300|41=200", "3.00(+1.00)", 1},
    };
    for (const auto &c : cases) {
        // A fresh ticker for each row, so no last value carries over. It is not started:
        // processMessage() fills the display without a subscription.
        IndexTickerObjGCB ticker;
        ticker.setMktSegID(c.iSegment);
        ticker.setToken(c.iToken);
        ticker.processMessage(QString::fromLatin1(c.message));
        EXPECT_EQ(line(ticker), QString::fromLatin1(c.shown)) << c.message;
        EXPECT_EQ(ticker.indexInfo()->iIndexExchArrow(), c.iArrow) << c.message;
        EXPECT_TRUE(ticker.indexInfo()->bIndexExchDisplay());
        EXPECT_TRUE(ticker.indexDataVisible());
        EXPECT_EQ(ticker.indexDataText(), ticker.indexInfo()->strIndexDataString());
    }
}

TEST_F(IndexTicker, OnlyItsOwnIndexOnItsOwnSegmentIsShown)
{
    IndexTickerObjGCB ticker;
    ticker.setMktSegID(1);
    ticker.setToken(26000);
    // In order: another segment, another token, a 209 without a segment, a code the ticker does
    // not read, and a token that merely begins with 26000. A 222 may lack the segment, as the
    // table above shows, but a 209 may not.
    for (const char *message : {"64=209|1=3|7=26000|8=999", "64=222|1=1|7=26001|27=999", "64=209|7=26000|8=999",
                                "64=206|1=1|7=26000|8=999", "64=209|1=1|7=260000|8=999"}) {
        ticker.processMessage(QString::fromLatin1(message));
        // The dash is the record's text before the first accepted update.
        EXPECT_EQ(line(ticker), QStringLiteral("-")) << message;
        EXPECT_FALSE(ticker.indexDataVisible()) << message;
    }
    EXPECT_EQ(ticker.lastValue(), 0);
}

TEST_F(IndexTicker, ColourFollowsTheTickAndArrowTheClose)
{
    IndexTickerObjGCB ticker;
    ticker.setMktSegID(1);
    ticker.setToken(26000);
    ticker.start();
    EXPECT_TRUE(ticker.indicatorSource().isEmpty()) << "start shows the neutral indicator";
    // The colour compares with the previous value, the arrow with the close. 450 after 0 is green
    // with an up arrow; 450 again is neutral but still above 400. 390 is below both 450 and 400,
    // so red and down; 390 against a close of 390 has neither.
    const struct
    {
        const char *message;
        QColor colour;
        const char *indicator;
    } steps[] = {
        {"64=222|7=26000|27=450|41=400", QColor(0x00, 0xaa, 0x00), "qrc:/up32.png"},
        {"64=222|7=26000|27=450|41=400", QColor(0x11, 0x11, 0x11), "qrc:/up32.png"},
        {"64=222|7=26000|27=390|41=400", QColor(0xfe, 0x0d, 0x0d), "qrc:/down32.png"},
        {"64=222|7=26000|27=390|41=390", QColor(0x11, 0x11, 0x11), ""},
    };
    for (const auto &step : steps) {
        ticker.processMessage(QString::fromLatin1(step.message));
        EXPECT_EQ(ticker.valueColor(), step.colour) << step.message;
        EXPECT_EQ(ticker.indicatorSource(), QString::fromLatin1(step.indicator)) << step.message;
    }
    ticker.bIsChart = true;
    // The value repeats, so the neutral colour applies and only the chart flag can change it.
    ticker.processMessage(QStringLiteral("64=222|7=26000|27=390|41=390"));
    EXPECT_EQ(ticker.valueColor(), QColor(0x22, 0x22, 0x22)) << "the chart's neutral colour";

    // Stopped, the display keeps its state and the colour no longer follows.
    ticker.stopBroadcast();
    ticker.processMessage(QStringLiteral("64=222|7=26000|27=500|41=390"));
    EXPECT_EQ(ticker.valueColor(), QColor(0x22, 0x22, 0x22));
    // The record still takes the update after the stop: 500 against 390 is +1.10. Only the colour
    // is held back.
    EXPECT_EQ(line(ticker), QStringLiteral("5.00(+1.10)"));
}

TEST_F(IndexTicker, LastValueSurvivesAChangeOfIndexAndStartClearsTheLabels)
{
    IndexTickerObjGCB ticker;
    ticker.setMktSegID(1);
    ticker.setToken(26000);
    ticker.start();
    ticker.processMessage(QStringLiteral("64=222|7=26000|27=500|41=400"));
    ticker.stopBroadcast();
    ticker.setToken(19000);
    ticker.start();
    EXPECT_TRUE(ticker.indexDataText().isEmpty());
    EXPECT_EQ(line(ticker), QStringLiteral("5.00(+1.00)")) << "the record keeps its last state";
    // 400 equals its own close, so the -1 can come only from the 500 left by token 19000's
    // predecessor.
    ticker.processMessage(QStringLiteral("64=222|7=19000|27=400|41=400"));
    EXPECT_EQ(ticker.indexInfo()->iIndexExchColor(), -1) << "compared with the previous index's last value";
    ticker.stopBroadcast();
}

TEST_F(IndexTicker, TouchlineEntryAndBusCodesByMode)
{
    IndexTickerObjGCB ticker;
    EXPECT_TRUE(ticker.touchLineEntry().isEmpty()) << "no list while segment and token are 0";
    ticker.setMktSegID(1);
    // The token is still 0, and both parts are needed for an entry.
    EXPECT_TRUE(ticker.touchLineEntry().isEmpty());
    ticker.setToken(26000);
    EXPECT_EQ(ticker.touchLineEntry(), QStringLiteral("1=1$7=26000"));

    ticker.start();
    EXPECT_TRUE(DataManager::isSubscribed(&ticker, C::C_V_MSGCODES_INDEXINFO));
    EXPECT_FALSE(DataManager::isSubscribed(&ticker, C::C_V_MSGCODES_MARKETWATCH_RESPONSE));
    ticker.deActivate();
    EXPECT_FALSE(DataManager::isSubscribed(&ticker, C::C_V_MSGCODES_INDEXINFO));
    // restartBroadcast() subscribes again after deActivate() without another call of start().
    ticker.restartBroadcast();
    EXPECT_TRUE(DataManager::isSubscribed(&ticker, C::C_V_MSGCODES_INDEXINFO));
    ticker.stopBroadcast();
    EXPECT_FALSE(DataManager::isSubscribed(&ticker, C::C_V_MSGCODES_INDEXINFO));

    // The mode is read when the ticker starts, so it is changed while the ticker is stopped.
    C::C_V_INDEXSUBSCRIPTION_MODE = 1;
    ticker.start();
    EXPECT_TRUE(DataManager::isSubscribed(&ticker, C::C_V_MSGCODES_MARKETWATCH_RESPONSE));
    EXPECT_FALSE(DataManager::isSubscribed(&ticker, C::C_V_MSGCODES_INDEXINFO));
    ticker.stopBroadcast();
    EXPECT_FALSE(DataManager::isSubscribed(&ticker, C::C_V_MSGCODES_MARKETWATCH_RESPONSE));
    // The mode is a static shared by the whole process, so it goes back to 0 for whatever runs
    // next.
    C::C_V_INDEXSUBSCRIPTION_MODE = 0;
}

} // namespace
