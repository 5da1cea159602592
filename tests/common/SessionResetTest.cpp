/*
 * Checks which Constants globals ConfigGlobals::resetSessionGlobals puts back and which it leaves
 * alone. A table pairs each session global with a spoiling value and the value expected after the
 * reset. The first test spoils every row, resets once and then looks at every row again. The
 * second assigns globals that must survive the reset, and the last two read values as they stand
 * at start-up. All of them work on the same process-wide globals, so an assignment outlasts the
 * test that makes it unless something sets the global again.
 */
#include <QString>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>

#include "common/Constants.h"

namespace {

// One session-scoped global: how to spoil it as a session might, and whether it is back.
struct ResetRow
{
    // Names the global in failure messages, since every row is checked by the same line of code.
    const char *sName;
    std::function<void()> scramble;
    std::function<bool()> isReset;
};

// Builds a row for a global of whatever type. Both values must deduce to the same Value, which is
// why an expected empty text is written QString() and not as a literal.
template <typename Global, typename Value>
ResetRow row(const char *sName, Global &global, Value scrambled, Value expected)
{
    // The global is captured by reference, so each call acts on its present value; the two values
    // are captured by copy because the parameters are gone when the lambdas run. The cast brings
    // the global to the type of the expected value before they are compared.
    return {sName, [&global, scrambled] { global = scrambled; },
            [&global, expected] { return static_cast<Value>(global) == expected; }};
}

// A new session global needs a row here with a spoiling value that differs from the expected one.
// The expected values are not simply zero or empty: VAL_ORDERBOOK_FILTER returns to 1,
// isIntialOrdDN to true and C_V_ADMIN_ALERT_MESSAGE_TIMEOUT to 3000.
std::vector<ResetRow> sessionRows()
{
    using C = Constants;
    const QString off = QStringLiteral("OFF");
    const QString on = QStringLiteral("ON");
    return {
        row("VAL_MARKETWATCH_ALLORPAGEWISE", C::VAL_MARKETWATCH_ALLORPAGEWISE, 1, 0),
        row("VAL_ORDERBOOK_FILTER", C::VAL_ORDERBOOK_FILTER, 0, 1),
        row("bOPTCURAllowed", C::bOPTCURAllowed, true, false),
        row("bFUTINTAllowed", C::bFUTINTAllowed, true, false),
        row("bNSE_OrderAllowed", C::bNSE_OrderAllowed, true, false),
        row("strManagerVersion", C::strManagerVersion, QStringLiteral("9.1.0.5"), QStringLiteral("10.0.0.2")),
        row("C_V_Stop_Broadcast", C::C_V_Stop_Broadcast, 10, 3),
        row("bStopBroadcast", C::bStopBroadcast, true, false),
        row("bStopBroadcastNever", C::bStopBroadcastNever, true, false),
        row("bAutoRefresh", C::bAutoRefresh, true, false),
        row("C_V_AUTO_REFRESH_TIME", C::C_V_AUTO_REFRESH_TIME, 30, 0),
        row("bORDER_VIA_SOCKET_FOR_TAVIX", C::bORDER_VIA_SOCKET_FOR_TAVIX, true, false),
        row("bShowChangePTN", C::bShowChangePTN, true, false),
        row("iAdminSquareOffAllowed", C::iAdminSquareOffAllowed, 0, 1),
        row("C_S_DEFAULT_EQUITY_PRODUCT_TYPE", C::C_S_DEFAULT_EQUITY_PRODUCT_TYPE, QStringLiteral("MARGIN"), QString()),
        row("C_S_DEFAULT_DERIVATIVE_PRODUCT_TYPE", C::C_S_DEFAULT_DERIVATIVE_PRODUCT_TYPE, QStringLiteral("CARRYFORWARD"),
            QString()),
        row("isIntialOrdDN", C::isIntialOrdDN, false, true),
        row("C_S_NSEL_AUCTION", C::C_S_NSEL_AUCTION, on, off),
        row("C_S_MCX_AUCTION", C::C_S_MCX_AUCTION, on, off),
        row("C_V_BSEDQ_ALLOWED", C::C_V_BSEDQ_ALLOWED, 10, 0),
        row("C_V_DGCXDQ_ALLOWED", C::C_V_DGCXDQ_ALLOWED, 10, 0),
        row("C_V_BFXDQ_ALLOWED", C::C_V_BFXDQ_ALLOWED, 10, 0),
        row("C_V_ADMIN_ALERT_MESSAGE_TIMEOUT", C::C_V_ADMIN_ALERT_MESSAGE_TIMEOUT, 500, 3000),
        row("C_V_INDEXSUBSCRIPTION_MODE", C::C_V_INDEXSUBSCRIPTION_MODE, 1, 0),
        row("C_S_NSX_CDS", C::C_S_NSX_CDS, on, off),
        row("STOPLOSS_ENHANCEMENT_ALLOWED", C::STOPLOSS_ENHANCEMENT_ALLOWED, true, false),
        row("NSECALLAUCTION2_ALLOWED", C::NSECALLAUCTION2_ALLOWED, true, false),
        row("C_V_ALERTS_ALLOWED", C::C_V_ALERTS_ALLOWED, true, false),
        row("C_V_USER_NOTICE_COUNT", C::C_V_USER_NOTICE_COUNT, 4, 0),
        // Emptied, not put back to the built-in "Accept" and "Reject".
        row("C_S_ACCEPT_BUTTON_CAPTION", C::C_S_ACCEPT_BUTTON_CAPTION, QStringLiteral("I agree"), QString()),
        row("C_S_REJECT_BUTTON_CAPTION", C::C_S_REJECT_BUTTON_CAPTION, QStringLiteral("No"), QString()),
        row("IS_NO_OF_ATTEMPTS_ENABLE", C::IS_NO_OF_ATTEMPTS_ENABLE, false, true),
        row("isFirstHeight", C::isFirstHeight, 64, 0),
    };
}

using SessionReset = ::testing::Test;

// SessionReset is just another name for ::testing::Test, so these tests get no set-up or clean-up
// of their own.
TEST_F(SessionReset, EverySessionGlobalReturnsToItsListedValue)
{
    const std::vector<ResetRow> rows = sessionRows();
    for (const ResetRow &r : rows) {
        // Every global is spoiled before the single reset, so one call has to restore them all.
        r.scramble();
        // Guards the table itself: a row whose spoiling value equalled its expected value would
        // pass below even if the reset skipped that global.
        ASSERT_FALSE(r.isReset()) << r.sName << " was not changed by the scramble";
    }

    ConfigGlobals::resetSessionGlobals();

    for (const ResetRow &r : rows)
        EXPECT_TRUE(r.isReset()) << r.sName;
}

TEST_F(SessionReset, KeepsTheGlobalsOutsideTheSession)
{
    // Six of these seven values must survive. The exception is IS_NO_OF_ATTEMPTS_ENABLE, a session
    // global, whose return to true shows that the reset did run.
    Constants::C_V_NO_OF_ATTEMPTS = 0;
    Constants::IS_NO_OF_ATTEMPTS_ENABLE = false;
    Constants::bIS_NIFTY = true;
    Constants::iServerTimeDifference = -1500.0;
    Constants::DISABLE_ADMIN_MSG_POPUP = QStringLiteral("On");
    Constants::C_V_MCXSX_EQ_DQPERC = 25;
    Constants::C_S_BROKER_CODE = QStringLiteral("1234");

    ConfigGlobals::resetSessionGlobals();

    // Retry counting is back on while the broker's count of 0 stays, so a later loss of the
    // network goes straight to the message.
    EXPECT_TRUE(Constants::IS_NO_OF_ATTEMPTS_ENABLE);
    EXPECT_EQ(Constants::C_V_NO_OF_ATTEMPTS, 0);
    EXPECT_TRUE(Constants::bIS_NIFTY);
    EXPECT_DOUBLE_EQ(Constants::iServerTimeDifference, -1500.0);
    EXPECT_EQ(Constants::DISABLE_ADMIN_MSG_POPUP, QStringLiteral("On"));
    EXPECT_EQ(Constants::C_V_MCXSX_EQ_DQPERC, 25);
    EXPECT_EQ(Constants::C_S_BROKER_CODE, QStringLiteral("1234"));
}

TEST(ConfigGlobalDefaults, ServerTimeDifferenceStartsWithoutAValue)
{
    // Until a login reply gives it, order times are never refused against the server clock.
    EXPECT_TRUE(std::isnan(Constants::iServerTimeDifference));
    // NaN compares false both ways, so code that asks whether the difference is below or above
    // zero takes neither branch. NaN is also unequal to itself, hence std::isnan above rather than
    // an equality check.
    EXPECT_FALSE(Constants::iServerTimeDifference < 0);
    EXPECT_FALSE(Constants::iServerTimeDifference > 0);
}

// The expected texts are spelled out here, so changing one of these constants has to be done in
// both places.
TEST(ConfigGlobalDefaults, StoreNamesAndStartUpValues)
{
    EXPECT_EQ(Constants::BROKER_SETTING_RMS, QStringLiteral("setting"));
    EXPECT_EQ(Constants::TOOLS_SETTING_RMS, QStringLiteral("toolssetting"));
    EXPECT_EQ(Constants::USER_RMS, QStringLiteral("user"));
    EXPECT_EQ(Constants::LINKS_VALUES_RMS, QStringLiteral("links"));
    EXPECT_EQ(Constants::SAVED_INDEX_LIST, QStringLiteral("indexlist"));
    EXPECT_TRUE(Constants::C_S_DEVICE_TYPE.isEmpty());
    EXPECT_EQ(Constants::C_S_PRODUCT_NAME, QStringLiteral("Tavix"));
}

} // namespace
