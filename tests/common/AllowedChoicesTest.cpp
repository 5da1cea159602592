/*
 * Checks which choices the Utilities functions offer for an exchange, an instrument or a menu. The
 * first tests are plain lookups: a pair or a list of allowed ids goes in, and a type, a segment or
 * a list of label and value entries comes out. The menu functions take their conditions from
 * static settings in Constants instead, so those tests set the statics first and then call the
 * function again to see the effect. Order matters throughout, since whole lists are compared.
 */
#include <gtest/gtest.h>

#include <tuple>

#include "common/Constants.h"
#include "common/Utilities.h"

namespace {

using Entries = QList<SelectorItem>;

// For entries whose value repeats the label, as in most menu rows; links and exchanges carry a
// value of their own.
SelectorItem same(const char *text)
{
    return {QString::fromLatin1(text), QString::fromLatin1(text)};
}

// Drops the values, for checks where only the captions and their order matter.
QStringList labels(const Entries &entries)
{
    QStringList out;
    for (const SelectorItem &entry : entries)
        out << entry.label;
    return out;
}

} // namespace

// Both names decide the type: FUTCOM is 2 on NMCE but -1 on NSE, and OPTCUR is 2 on MCXSX while
// OPTSTK there is 3. Names are matched by case, so "nse" finds nothing, and -1 means no match.
TEST(MarketType, PairsOfTheExchangesThatCountThem)
{
    const std::tuple<const char *, const char *, int> cases[] = {
        {"NSE", "EQUITIES", 1}, {"NSE", "FUTSTK", 2},     {"BSE", "OPTIDX", 3},    {"MCX", "AUCTSO", 2},
        {"MCX", "COM", 1},      {"NCDEX", "SPOT", 2},     {"NSEL", "AUCBI", 2},    {"NSEL", "COM", 1},
        {"MCXSX", "OPTCUR", 2}, {"MCXSX", "CUR", 1},      {"MCXSX", "OPTSTK", 3},  {"NMCE", "FUTCOM", 2},
        {"NSE", "FUTCOM", -1},  {"NSECDS", "FUTCUR", -1}, {"nse", "EQUITIES", -1}, {"NSEL", "SPOT", -1},
    };
    for (const auto &[exchange, instrument, type] : cases)
        EXPECT_EQ(Utilities::GetMarketType(QString::fromLatin1(exchange), QString::fromLatin1(instrument)), type)
            << exchange << " " << instrument;
}

// The segment passed in is the exchange's first one, and the instrument picks the one to use: from
// 1, EQUITIES stays at 1 while OPTSTK moves to 2 with type "3". From 11 there are three targets:
// 12 for CUR, 15 for EQUITIES and 16 for FUTURES.
TEST(MarketIdMarketType, InstrumentOfAnExchangeGivesItsSegmentAndType)
{
    using R = AllowedLists::MarketIdMarketType;
    const std::tuple<int, const char *, R> cases[] = {
        {1, "OPTSTK", {2, "3"}},    {5, "SPOT", {6, "1"}},      {1, "EQUITIES", {1, "1"}}, {1, "FUTURES", {2, "2"}},
        {3, "OPTIONS", {4, "3"}},   {7, "SPOT", {8, "1"}},      {11, "CUR", {12, "1"}},    {11, "EQUITIES", {15, "1"}},
        {11, "FUTURES", {16, "2"}}, {13, "OPTIONS", {13, "3"}}, {27, "COM", {28, "1"}},    {38, "CUR", {39, "1"}},
        {5, "FUTCOM", {5, "2"}},
    };
    for (const auto &[segment, instrument, expected] : cases)
        EXPECT_EQ(Utilities::getMarketIDMarketType(segment, QString::fromLatin1(instrument)), expected)
            << segment << " " << instrument;
}

// The result converts to false when the pair is unknown, so callers must test it before reading a
// segment from it.
TEST(MarketIdMarketType, OtherPairsGiveNothing)
{
    EXPECT_FALSE(Utilities::getMarketIDMarketType(2, u"OPTSTK"));    // not an exchange's first segment
    EXPECT_FALSE(Utilities::getMarketIDMarketType(31, u"EQUITIES")); // not among the exchanges it knows
    EXPECT_FALSE(Utilities::getMarketIDMarketType(17, u"FUTCOM"));   // names no segment
    // The exchange is known but does not offer this instrument; FUTCOM with 5 does give a result
    // above.
    EXPECT_FALSE(Utilities::getMarketIDMarketType(1, u"FUTCOM"));
    EXPECT_FALSE(Utilities::getMarketIDMarketType(9, u"FUTURES"));
}

TEST(ExchangeInstruments, AllowedIdsGateOnlyTheExchangesThatNeedThem)
{
    EXPECT_EQ(Utilities::GetExchangeInstruments(u"1", {1, 2}),
              (Entries{{"EQUITIES", "0"}, {"FUTURES", "1"}, {"OPTIONS", "3"}}));
    // Without id 1 the EQUITIES entry goes, while id 2 alone still brings both FUTURES and
    // OPTIONS.
    EXPECT_EQ(Utilities::GetExchangeInstruments(u"1", {2}), (Entries{{"FUTURES", "1"}, {"OPTIONS", "3"}}));
    // The same two ids open nothing on exchange 3: an allowed id counts for its own exchange only.
    EXPECT_EQ(Utilities::GetExchangeInstruments(u"3", {1, 2}), Entries{});
    // MCX needs no allowed id.
    EXPECT_EQ(Utilities::GetExchangeInstruments(u"5", {}), (Entries{{"FUTCOM", "5"}, {"SPOT", "6"}}));
    // NCDEX spot keeps its own instrument id.
    EXPECT_EQ(Utilities::GetExchangeInstruments(u"7", {}), (Entries{{"FUTCOM", "5"}, {"SPOT", "7"}}));
    // The MCX-SX currency spot id counts for the currency choices.
    EXPECT_EQ(Utilities::GetExchangeInstruments(u"11", {1025, 4096}),
              (Entries{{"FUTCUR", "9"}, {"CUR", "10"}, {"FUTURES", "1"}, {"OPTIONS", "3"}}));
    // This id belongs to exchange 32, so the next line gets nothing for 31 with the same id.
    EXPECT_EQ(Utilities::GetExchangeInstruments(u"32", {1048576}), (Entries{{"EQUITIES", "0"}}));
    EXPECT_EQ(Utilities::GetExchangeInstruments(u"31", {1048576}), Entries{});
    EXPECT_EQ(Utilities::GetExchangeInstruments(u"38", {268435457}), Entries{});
    // Text that is not a number gives an empty list, as does 2 on the next line, which is not an
    // exchange's first segment.
    EXPECT_EQ(Utilities::GetExchangeInstruments(u"x", {1, 2}), Entries{});
    EXPECT_EQ(Utilities::GetExchangeInstruments(u"2", {1, 2}), Entries{});
}

TEST(ExchangeForTopGainers, OneChoicePerAllowedExchangeInItsOwnOrder)
{
    // Eighteen ids give fourteen entries, because several ids can belong to one exchange, which is
    // still listed once. The order is fixed and not numeric: BFX (25) comes before DGCX (21).
    const QList<int> every = {1,    2,     8,    4,      16,    64,      256,    1024,    512,
                              4096, 16384, 2048, 262144, 65536, 1048576, 524288, 2097152, 268435456};
    // The value beside each name is the exchange's first segment, such as 3 for BSE, not the
    // allowed id that brought it in.
    EXPECT_EQ(Utilities::getExchangeForTopGainers(every), (Entries{{"NSE", "1"},
                                                                   {"BSE", "3"},
                                                                   {"MCX", "5"},
                                                                   {"NCDEX", "7"},
                                                                   {"NSEL", "9"},
                                                                   {"MCXSX", "11"},
                                                                   {"NSECDS", "13"},
                                                                   {"NMCE", "18"},
                                                                   {"BFX", "25"},
                                                                   {"DGCX", "21"},
                                                                   {"DFM", "31"},
                                                                   {"ADX", "32"},
                                                                   {"BA", "27"},
                                                                   {"BSECDS", "38"}}));
    // Derivatives alone and the MCX-SX F&O id alone bring their exchange; spot ids bring none.
    EXPECT_EQ(Utilities::getExchangeForTopGainers({4096, 4}), (Entries{{"BSE", "3"}, {"MCXSX", "11"}}));
    EXPECT_EQ(Utilities::getExchangeForTopGainers({32, 128, 257, 2049, 65537, 262145, 2097153}), Entries{});
}

// Test bodies become classes derived from this fixture, so they can use the short alias without
// putting it in the namespace.
class Menus : public ::testing::Test
{
protected:
    using C = Constants;
};

TEST_F(Menus, MarketWatchMenuWithNothingSwitchedOn)
{
    EXPECT_EQ(Utilities::populateMWMenu(1),
              (Entries{same("Market Watch"), same("Links"), same("Help"), same("About"), same("Log Out")}));
    // With 2 instead of 1 the menu opens with Reports in place of Market Watch.
    EXPECT_EQ(labels(Utilities::populateMWMenu(2)).first(), QStringLiteral("Reports"));
}

// Five optional rows join the five fixed ones. The captions for Funds, My Account and DP come from
// the settings, and Event Scanner goes between About and Log Out, so Log Out stays last.
TEST_F(Menus, MarketWatchMenuWithEveryRowSwitchedOn)
{
    C::C_V_ALERTS_ALLOWED = true;
    C::C_S_TAVIX_PELMO_URL = QStringLiteral("https://pelmo");
    C::C_S_FUND_MGMT = QStringLiteral("Funds");
    C::C_S_PAYOUT = QStringLiteral("Payout");
    C::C_S_SSO_MENU_ALLOWED = QStringLiteral("3");
    C::C_S_SSO_MENU_TITLE = QStringLiteral("My Account");
    C::C_S_SSO2_ALLOWED = QStringLiteral("2");
    C::C_V_DP_ALLOWED_TABLET = true;
    C::C_S_DP_GATEWAY = QStringLiteral("DP");
    C::CONST_TAVIX_EVENT_SCANNER_ALLOWED = QStringLiteral("1");
    EXPECT_EQ(Utilities::populateMWMenu(1),
              (Entries{same("Market Watch"), same("Alerts"), same("Funds"), same("My Account"), same("DP"), same("Links"),
                       same("Help"), same("About"), same("Event Scanner"), same("Log Out")}));
}

TEST_F(Menus, MarketWatchRowsNeedEveryPartOfTheirCondition)
{
    // Builds the menu anew at each call, so every check sees the settings as they are at that
    // moment.
    const auto has = [](const char *label) { return labels(Utilities::populateMWMenu(1)).contains(QLatin1String(label)); };
    // Fund management: address and caption alone are not enough without a transfer or payout.
    C::C_S_TAVIX_PELMO_URL = QStringLiteral("https://pelmo");
    C::C_S_FUND_MGMT = QStringLiteral("Funds");
    EXPECT_FALSE(has("Funds"));
    C::C_S_TRANSFER_FUND = QStringLiteral("Transfer");
    EXPECT_TRUE(has("Funds"));
    // The address is taken away while caption and transfer stay, which shows that it is required
    // too.
    C::C_S_TAVIX_PELMO_URL.clear();
    EXPECT_FALSE(has("Funds"));

    // Single sign-on: the menu allowance and one of the first two links, each "2" or "3".
    C::C_S_SSO_MENU_TITLE = QStringLiteral("SSO");
    C::C_S_SSO_MENU_ALLOWED = QStringLiteral("2");
    C::C_S_SSO1_ALLOWED = QStringLiteral("1");
    // The third link does not count for this row, so SSO stays hidden until the first link is
    // raised from "1" to "3".
    C::C_S_SSO3_ALLOWED = QStringLiteral("3");
    EXPECT_FALSE(has("SSO"));
    C::C_S_SSO1_ALLOWED = QStringLiteral("3");
    EXPECT_TRUE(has("SSO"));
    // The allowance is compared with exact values, so a word such as "ON" hides the row even
    // though the first link still qualifies.
    C::C_S_SSO_MENU_ALLOWED = QStringLiteral("ON");
    EXPECT_FALSE(has("SSO"));

    C::CONST_TAVIX_EVENT_SCANNER_ALLOWED = QStringLiteral("ON");
    EXPECT_FALSE(has("Event Scanner"));
}

// The three submenus start with just Back and gain rows from the settings, with Back kept at the
// end.
TEST_F(Menus, FundMyAccountAndDpMenus)
{
    EXPECT_EQ(Utilities::populateFundMgmtMenu(), Entries{same("Back")});
    EXPECT_EQ(Utilities::populateMyAccountMenu(), Entries{same("Back")});
    EXPECT_EQ(Utilities::populateDPMenu(), Entries{same("Back")});

    C::C_S_PAYOUT = QStringLiteral("Payout");
    // The three links get different values to show where each one leads: "3" puts the third in the
    // fund menu, "2" puts the second under My Account, and the first, with "1", appears in
    // neither.
    C::C_S_SSO1_ALLOWED = QStringLiteral("1");
    C::C_S_SSO2_ALLOWED = QStringLiteral("2");
    C::C_S_SSO3_ALLOWED = QStringLiteral("3");
    C::C_S_SSO1_TITLE = QStringLiteral("One");
    C::C_S_SSO2_TITLE = QStringLiteral("Two");
    C::C_S_SSO3_TITLE = QStringLiteral("Three");
    C::C_S_SSO2_LINK = QStringLiteral("https://two");
    C::C_S_SSO3_LINK = QStringLiteral("https://three");
    C::C_S_TRANSACTION_REPORT = QStringLiteral("Transactions");
    // A link entry shows the title and carries the address as its value, while Payout carries its
    // own caption.
    EXPECT_EQ(Utilities::populateFundMgmtMenu(), (Entries{same("Payout"), {"Three", "https://three"}, same("Back")}));
    EXPECT_EQ(Utilities::populateMyAccountMenu(), (Entries{{"Two", "https://two"}, same("Back")}));
    EXPECT_EQ(Utilities::populateDPMenu(), (Entries{same("Transactions"), same("Back")}));

    C::C_S_TRANSFER_FUND = QStringLiteral("Transfer");
    C::C_S_HOLDING_VIEW = QStringLiteral("Holdings");
    // Transfer is set after Payout yet listed before it: the menu has its own order, whatever the
    // order of the settings.
    EXPECT_EQ(labels(Utilities::populateFundMgmtMenu()), (QStringList{"Transfer", "Payout", "Three", "Back"}));
    EXPECT_EQ(labels(Utilities::populateDPMenu()), (QStringList{"Holdings", "Transactions", "Back"}));
}

TEST(MenuNameRequest, MessageCodeAndModuleFields)
{
    EXPECT_EQ(Utilities::getMenuNameRequest(QStringLiteral("REPORTS")), QStringLiteral("64=-49|-121=REPORTS|"));
    // An empty module name still gives a complete request, with field -121 present and its closing
    // bar in place.
    EXPECT_EQ(Utilities::getMenuNameRequest(QString()), QStringLiteral("64=-49|-121=|"));
}
