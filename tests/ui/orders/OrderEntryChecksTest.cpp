/*
 * Feeds order entry snapshots to OrderEntryChecks::ValidateOrder and compares the answer of the
 * first failing step. validOrder builds an order that passes; each table entry lists the edits
 * that vary it, and the parameterised test applies them to a fresh snapshot. Expected text has
 * three forms: empty for a pass, a message for a refusal, and the internal marker for a failure
 * without a message. SetUp pins the clock because the day and time rules depend on the present
 * moment. A separate test covers DecimalText, which scales decimal text to whole numbers.
 */
#include <QDate>
#include <QDateTime>
#include <QTimeZone>
#include <functional>
#include <limits>
#include <gtest/gtest.h>

#include "common/Clock.h"
#include "common/Constants.h"
#include "ui/orders/OrderEntryChecks.h"

namespace {

using Edit = std::function<void(OrderEntrySnapshot &)>;

// Pairs a label with its code. A label missing from the table gets 0, the default of QHash::value,
// without any error, so a new label has to be added to the table first.
SelectorItem orderType(const QString &label)
{
    static const QHash<QString, int> codes{{"RL", 1}, {"RL MKT", 2}, {"SL", 3}, {"SL MKT", 4}, {"CA", 11}, {"CB", 12}};
    return {label, codes.value(label)};
}

// Codes are not unique: EOSESS shares 1 with DAY and EOTODY shares 2 with GTD. The label has to
// stay with the code to tell them apart, as when GTD asks for days and EOTODY on segment 3 does
// not.
SelectorItem validity(const QString &label)
{
    static const QHash<QString, int> codes{{"DAY", 1}, {"GTD", 2}, {"GTC", 3},    {"IOC", 4},
                                           {"EOS", 5}, {"GTT", 7}, {"EOSESS", 1}, {"EOTODY", 2}};
    return {label, codes.value(label)};
}

// An NSE cash limit order that passes every step; each case changes what it tests.
OrderEntrySnapshot validOrder()
{
    OrderEntrySnapshot s;
    s.iMarketSegmentId = 1;
    s.iMapMarketSegmentId = 1;
    s.iInstrumentId = 1;
    s.sSeries = "EQ";
    s.sDecimalLocator = "100";
    s.orderType = orderType("RL");
    s.validity = validity("DAY");
    s.product = SelectorItem{"MARGIN", QStringLiteral("M")};
    s.side = SelectorItem{"BUY", 1};
    // A round 100 makes the disclosed quantity read as a percentage. On NSE cash 10 passes and 9
    // is refused; on NSE derivatives 50 is refused and 100 passes. The MCX cases use small lots
    // instead: 1 of 4 is 25 percent and passes, 1 of 5 is 20 percent and is refused.
    s.qty.text = "100";
    s.discQty.text = "";
    // On this segment 100.05 passes and 10.123 has too many decimals. Text that begins with the
    // dot is not counted, so .123 passes, and zero is refused as a missing price rather than a bad
    // one.
    s.price.text = "100.05";
    // A hidden trigger price of 5 counts as empty and is reported as missing, and a hidden
    // disclosed quantity of 101 is ignored. The quantity is checked even when its field is hidden.
    s.triggerPrice.visible = false;
    s.days.visible = false;
    // The limit comes in hundredths of a percent: with iMarketProtection 250, 2.5 passes and 2.51
    // is refused. While the field is hidden nothing is checked, so 9 passes.
    s.protPer.visible = false;
    return s;
}

// Changes only iMarketSegmentId; iMapMarketSegmentId keeps 1 from validOrder. Validity and
// quantity stay as they were too, so a case that needs others for its segment sets them itself.
Edit segment(int id)
{
    return [id](OrderEntrySnapshot &s) { s.iMarketSegmentId = id; };
}

Edit marginPlus(int mode, const QString &secondLeg)
{
    return [=](OrderEntrySnapshot &s) {
        s.product = SelectorItem{"MARGINPLUS", QStringLiteral("MP")};
        s.orderType = orderType("RL MKT");
        s.bSecondLegVisible = true;
        // The mode decides which second leg is accepted: 1 refuses SL MKT, 3 refuses SL, and 2
        // lets SL through. With -1 the second leg's range is not applied, and even a price of 999
        // passes.
        s.iMPTradingAllowed = mode;
        s.secondLegOrderType = orderType(secondLeg);
        // The ranges are parsed from these label texts. The limit 105 lies within 100 to 110,
        // where 110 still passes and 110.05 does not. Bounds left blank refuse the price with the
        // usual range message, while a text with no range in it ends as an internal failure.
        s.sLPR = "LPR: 100.00 - 110.00";
        s.sTPR = "TPR: 95.00 - 99.00";
        s.secondLegPrice.text = "105";
        s.secondLegTriggerPrice.text = "97";
    };
}

struct ChainCase
{
    const char *name;
    // Applied in list order to the same snapshot, so a later edit overrides an earlier one, as
    // when a case adjusts what marginPlus set.
    std::vector<Edit> edits;
    QString expected; // empty: passes
};

class OrderEntryChecksTest : public ::testing::TestWithParam<ChainCase>
{
protected:
    // Fixes the date for the expiry cases and the time for the GTT cases. The zone is set too, so
    // that 10:00:00 does not depend on the machine's own zone.
    void SetUp() override
    {
        Clock::setTimeZone(QTimeZone::utc());
        Clock::setNow(QDateTime(QDate(2026, 3, 10), QTime(10, 0, 0), QTimeZone::utc()));
    }
};

// Sections group the cases by step. A case must get past the steps before the one it tests, or an
// earlier message answers instead, which is why a case may set a quantity, validity or trigger
// price besides the field in question.
const ChainCase kCases[] = {
    {"ValidLimitOrderPasses", {}, ""},
    // Modify type changes.
    {"ModifyRlToSlOnMcx",
     {segment(5), [](auto &s) { s.iRequestType = 2; s.sStoredOrderType = "RL"; s.orderType = orderType("SL");
                               s.triggerPrice = {"99", true}; s.qty.text = "4"; }},
     "You cannot modify RL order type to SL order type for MCX FUTCOM market"},
    {"ModifyRlToSlOnNseCashPassesThatStep",
     {[](auto &s) { s.iRequestType = 2; s.sStoredOrderType = "RL"; s.orderType = orderType("SL");
                    // SL needs a visible trigger price; without one the answer would be the
                    // missing trigger's message, not a pass.
                    s.triggerPrice = {"99", true}; }},
     ""},
    {"ModifySlToRlOnBseWithoutEnhancement",
     {segment(3), [](auto &s) { s.iRequestType = 2; s.sStoredOrderType = "SL"; s.validity = validity("EOSESS"); }},
     "You cannot modify SL order type to RL order type for BSE EQUITY market"},
    {"ModifySlToRlOnBseWithEnhancement",
     {segment(3), [](auto &s) { s.iRequestType = 2; s.sStoredOrderType = "SL"; s.validity = validity("EOSESS");
                               Constants::STOPLOSS_ENHANCEMENT_ALLOWED = true; }},
     ""},
    {"ModifySlToRlOnNmceAlways",
     {segment(18), [](auto &s) { s.iRequestType = 2; s.sStoredOrderType = "SL MKT";
                                // The switch that lets the BSE order pass makes no difference on
                                // this segment, and a stored SL MKT is refused under the same SL
                                // wording.
                                Constants::STOPLOSS_ENHANCEMENT_ALLOWED = true; }},
     "You cannot modify SL order type to RL order type for NMCE DERIVATIVES market"},
    // Order type.
    {"DgcxIocZeroPrice", {segment(21), [](auto &s) { s.validity = validity("IOC"); s.price.text = "0"; s.qty.text = "1"; }},
     "Please enter Valid Price"},
    {"DgcxIocLimit", {segment(21), [](auto &s) { s.validity = validity("IOC"); s.price.text = "5"; }},
     "IOC with Limit Order is not allowed for DGCX"},
    {"DgcxIocMarketPasses",
     {segment(21), [](auto &s) { s.validity = validity("IOC"); s.orderType = orderType("RL MKT"); s.price.visible = false;
                                s.qty.text = "1"; }},
     ""},
    {"AuctionNeedsRl", {segment(5), [](auto &s) { s.iInstrumentId = 15; s.orderType = orderType("SL"); }},
     "Auction is allowed only for RL Limit Order"},
    {"AuctionBuyInSellsOnly", {segment(9), [](auto &s) { s.iInstrumentId = 13; }},
     "Only sell orders allowed for Auction Buy In"},
    {"AuctionSellOutBuysOnly",
     {segment(5), [](auto &s) { s.iInstrumentId = 14; s.side = SelectorItem{"SELL", 2}; }},
     "Only buy orders allowed for Auction Sell Out"},
    {"CallAuctionSeriesMarginPlus",
     {[](auto &s) { s.sSeries = "SM"; s.product = SelectorItem{"MARGINPLUS", QStringLiteral("MP")}; }},
     "MARGINPLUS is not allowed for Call Action Order"},
    {"CallAuctionSeriesNeedsCa", {[](auto &s) { s.sSeries = "SM"; }},
     "Call Auction is allowed only for CA Order Type"},
    {"CaNeedsIoc", {[](auto &s) { s.sSeries = "SM"; s.orderType = orderType("CA"); }},
     "Call Auction is valid for IOC order"},
    {"CbNeedsDay",
     {[](auto &s) { Constants::NSECALLAUCTION2_ALLOWED = true; s.orderType = orderType("CB");
                    // With the switch set, CB reaches its validity rule, which asks for DAY and
                    // refuses this IOC.
                    s.validity = validity("IOC"); }},
     "Only Day Validity is allowed in Call Auction 2 Session"},
    {"BseSpecialPreOpenRegularOnly",
     {segment(3), [](auto &s) { s.iSPOS = 1; s.sSPMarketStatus = "Open"; s.orderType = orderType("RL MKT");
                               // EOSESS stands where the NSE cases use DAY. RL MKT is the fault
                               // here: the session takes regular orders and this type does not
                               // count as one.
                               s.validity = validity("EOSESS"); }},
     "Only Regular Order is allowed in Special Pre Open Session"},
    {"BsePcaMarginPlus",
     {segment(3), [](auto &s) { s.iPCA = 1; s.sPCAMarketStatus = "Open"; s.validity = validity("EOSESS");
                               s.product = SelectorItem{"MARGINPLUS", QStringLiteral("MP")}; }},
     "MARGINPLUS is not allowed in Periodic Call Auction Session"},
    {"BsePcaValidity",
     {segment(3), [](auto &s) { s.iPCA = 1; s.sPCAMarketStatus = "Open"; s.validity = validity("EOTODY"); }},
     "Selected validity is not allowed in Periodic Call Auction Session"},
    // Quantity.
    {"QtyEmpty", {[](auto &s) { s.qty.text = " "; }}, "Please enter Qty"},
    {"QtyZeroOnNse", {[](auto &s) { s.qty.text = "0"; }}, "Qty should be greater than zero"},
    {"LotZeroOnMcx", {segment(5), [](auto &s) { s.qty.text = "0"; }}, "Lot should be greater than zero"},
    {"QtyNegativeText", {[](auto &s) { s.qty.text = "-5"; }}, "Qty should be greater than zero"},
    {"QtyTrailingLetters", {[](auto &s) { s.qty.text = "12abc"; }}, "Qty should be greater than zero"},
    {"QtyReadFromHiddenField", {[](auto &s) { s.qty = {"", false}; }}, "Please enter Qty"},
    {"QtyTooLarge", {[](auto &s) { s.qty.text = "100000000"; }}, "Qty should be less than or equal to 99999999"},
    {"SquareOffAboveHandedQty", {[](auto &s) { s.iRequestType = 4; s.sSquareOffQty = "50"; s.qty.text = "51"; }},
     "Qty cannot be greater than Square-OFF quantity"},
    {"SquareOffAtHandedQty", {[](auto &s) { s.iRequestType = 4; s.sSquareOffQty = "50"; s.qty.text = "50"; }}, ""},
    {"DisclosedLetters", {[](auto &s) { s.discQty.text = "1x"; }}, "Disclosed Qty should be greater than zero"},
    {"DisclosedAboveQty", {[](auto &s) { s.discQty.text = "101"; }}, Constants::OE18},
    {"DisclosedHiddenCountsEmpty", {[](auto &s) { s.discQty = {"101", false}; }}, ""},
    {"NseCashDisclosedBelowTenPercent", {[](auto &s) { s.discQty.text = "9"; }}, Constants::OE19},
    {"NseCashDisclosedTenPercent", {[](auto &s) { s.discQty.text = "10"; }}, ""},
    {"NseDerivativesDisclosedHalf", {segment(2), [](auto &s) { s.discQty.text = "50"; }},
     "Disclosed Qty should be equal to 100% of Qty"},
    {"NseDerivativesDisclosedFull", {segment(2), [](auto &s) { s.discQty.text = "100"; }}, ""},
    {"McxFourWithOnePasses", {segment(5), [](auto &s) { s.qty.text = "4"; s.discQty.text = "1"; }}, ""},
    {"McxFiveWithOne", {segment(5), [](auto &s) { s.qty.text = "5"; s.discQty.text = "1"; }},
     "Disclosed Lot cannot be less than 25% of Lot"},
    {"NmceIgnoresDisclosed", {segment(18), [](auto &s) { s.discQty.text = "500"; }}, ""},
    {"CurrencyDisclosedLot", {segment(13), [](auto &s) { s.discQty.text = "9"; s.price.text = "82.1234"; }},
     Constants::OE91},
    {"BsePcaDisclosedEqualsQty",
     {segment(3), [](auto &s) { s.iPCA = 1; s.sPCAMarketStatus = "Open"; s.validity = validity("IOC");
                               // The session asks for the whole quantity to be disclosed, so 50 of
                               // 100 is refused.
                               s.discQty.text = "50"; }},
     "The disclosed quantity should be equal to quantity"},
    {"McxsxCashPercent", {segment(15), [](auto &s) { s.discQty.text = "9"; }},
     "The disclosed quantity cannot be less than 10% of quantity"},
    {"BseCurrencyPercent",
     {segment(38), [](auto &s) { Constants::C_V_BSECDSDQ_ALLOWED = 20; s.discQty.text = "19"; s.price.text = "1"; }},
     "The disclosed Lot cannot be less than 20% of Lot"},
    {"AdxMaximumZeroRefusesAny", {segment(32), [](auto &s) { s.discQty.text = "50"; }},
     "Disclosed Qty needs to be maximum 0% of the Order Quantity specified"},
    {"AdxQuantityBelowMinimumForDisclosed",
     {segment(32), [](auto &s) { Constants::C_V_ADXQTY_FORDQ = 200; s.discQty.text = "50"; }},
     "Qty should be minimum 200 for enterring DiscQty"},
    {"AdxMinimumPercent",
     {segment(32), [](auto &s) { Constants::C_V_ADX_MINDQ = 30; Constants::C_V_ADX_MAXDQ = 100;
                                // 29 of 100 is one below the minimum of 30 percent. The maximum is
                                // raised to 100 because at 0 it refuses any disclosed quantity, as
                                // AdxMaximumZeroRefusesAny shows.
                                s.discQty.text = "29"; }},
     "Disclosed Qty needs to be minimum 30% of the Order Qty  specified"},
    // Price.
    {"PriceZeroDecimals", {[](auto &s) { s.price.text = "0.00"; }}, "Please enter Price"},
    {"PriceZeroBeforeDotTest", {[](auto &s) { s.price.text = "0.0.1"; }}, "Please enter Price"},
    {"PriceTwoDots", {[](auto &s) { s.price.text = "1.2.3"; }}, "Please enter valid Price"},
    {"PriceDotOnly", {[](auto &s) { s.price.text = "."; }}, "Please enter valid Price"},
    {"PriceTrailingLetters", {[](auto &s) { s.price.text = "12abc"; }}, "Please enter valid Price"},
    {"PriceNegative", {[](auto &s) { s.price.text = "-5"; }}, "Please enter valid Price"},
    {"PriceEmpty", {[](auto &s) { s.price.text = ""; }}, "Please enter Price"},
    {"PriceTooManyDecimals", {[](auto &s) { s.price.text = "10.123"; }}, "Invalid digits after decimal in Price"},
    {"PriceLeadingDotNotCounted", {[](auto &s) { s.price.text = ".123"; }}, ""},
    {"CurrencyFiveDecimals", {segment(13), [](auto &s) { s.price.text = "82.12345"; }},
     "Invalid digits after decimal in Price"},
    {"CurrencyBound", {segment(13), [](auto &s) { s.price.text = "100000"; }},
     "Price should be less than or equal to 99999.9999"},
    {"NseCashBound", {[](auto &s) { s.price.text = "10000000"; }},
     "Price should be be less than or equal to 9999999.99"},
    {"NseCashHighestPrice", {[](auto &s) { s.price.text = "9999999.99"; }}, ""},
    {"TriggerEmpty", {[](auto &s) { s.orderType = orderType("SL"); s.triggerPrice = {"", true}; }},
     "Please enter Triggered Price"},
    {"TriggerZeroPasses", {[](auto &s) { s.orderType = orderType("SL"); s.triggerPrice = {"0", true}; }}, ""},
    {"TriggerHiddenCountsEmpty", {[](auto &s) { s.orderType = orderType("SL MKT"); s.triggerPrice = {"5", false}; }},
     "Please enter Triggered Price"},
    // Margin Plus second leg.
    {"MarginPlusValid", {marginPlus(2, "SL")}, ""},
    {"MarginPlusMode1Market", {marginPlus(1, "SL MKT")}, Constants::NNSL347},
    {"MarginPlusMode3Limit", {marginPlus(3, "SL")}, Constants::NNSL348},
    {"MarginPlusModifyToRl",
     {marginPlus(2, "RL"), [](auto &s) { s.iRequestType = 2; s.sStoredOrderType = "SL"; s.orderType = orderType("RL MKT"); }},
     "Modification to RL not allowed for Margin Plus"},
    {"MarginPlusLimitTop", {marginPlus(2, "SL"), [](auto &s) { s.secondLegPrice.text = "110"; }}, ""},
    {"MarginPlusLimitOut", {marginPlus(2, "SL"), [](auto &s) { s.secondLegPrice.text = "110.05"; }},
     Constants::NNSL216},
    {"MarginPlusTriggerOut", {marginPlus(2, "SL"), [](auto &s) { s.secondLegTriggerPrice.text = "99.01"; }},
     Constants::NNSL217},
    {"MarginPlusEmptyBoundsRefuse", {marginPlus(2, "SL"), [](auto &s) { s.sLPR = "LPR:  - "; }}, Constants::NNSL216},
    {"MarginPlusMalformedRangeIsInternal", {marginPlus(2, "SL"), [](auto &s) { s.sLPR = ""; }}, "<internal>"},
    {"MarginPlusOffWithoutSecondLeg", {marginPlus(-1, "SL"), [](auto &s) { s.secondLegPrice.text = "999"; }}, ""},
    {"MarginPlusComdty",
     {segment(7), [](auto &s) { s.sInstrumentName = "COMDTY"; s.orderType = orderType("RL MKT");
                               s.product = SelectorItem{"MARGINPLUS", QStringLiteral("MP")}; }},
     "Margin Plus orders are not allowed for COMDTY"},
    // Days.
    {"DaysEmpty", {segment(5), [](auto &s) { s.qty.text = "4"; s.validity = validity("GTD"); s.days = {"", true}; }},
     "Please enter Days"},
    {"DaysZero", {segment(5), [](auto &s) { s.qty.text = "4"; s.validity = validity("GTD"); s.days = {"0", true}; }},
     "Days should be greater than zero"},
    {"DaysAbove100", {segment(32), [](auto &s) { s.validity = validity("GTD"); s.days = {"101", true}; }},
     "Days should be less than or equal to 100"},
    {"DaysNoExpiry100", {segment(32), [](auto &s) { s.validity = validity("GTD"); s.days = {"100", true}; }}, ""},
    {"DaysBeyondExpiry",
     {segment(5), [](auto &s) { s.qty.text = "4"; s.validity = validity("GTD"); s.days = {"11", true};
                               // From 10 March to 20 March is 10 days, so 11 is one too many and
                               // the message quotes 1 to 10.
                               s.sExpiryDate = "20MAR2026"; }},
     "Number of days cannot be more than days remaining to expiry. Days entered should be from 1 to 10 days"},
    {"DaysUpToExpiry",
     {segment(5), [](auto &s) { s.qty.text = "4"; s.validity = validity("GTD"); s.days = {"10", true};
                               s.sExpiryDate = "20MAR2026"; }},
     ""},
    {"DaysOnExpiryDay",
     {segment(5), [](auto &s) { s.qty.text = "4"; s.validity = validity("GTD"); s.days = {"1", true};
                               // Expiry is the pinned date itself: no days remain, so even 1 is
                               // refused and the message reads 1 to 0.
                               s.sExpiryDate = "10MAR2026"; }},
     "Number of days cannot be more than days remaining to expiry. Days entered should be from 1 to 0 days"},
    {"DaysPlaceholderExpiryHasNoBound",
     {segment(5), [](auto &s) { s.qty.text = "4"; s.validity = validity("GTD"); s.days = {"30", true};
                               // NA is no date, so the expiry bound drops out and 30 days pass.
                               s.sExpiryDate = "NA"; }},
     ""},
    {"BseEotodyCarriesNoDays", {segment(3), [](auto &s) { s.validity = validity("EOTODY"); s.days = {"", true}; }}, ""},
    // Foreign participant.
    {"ForeignParticipantBlocked", {[](auto &s) { s.sBSEPartType = "1"; s.iFII = 1; }}, "Scrip is Blocked"},
    {"ForeignAfterDays",
     {segment(5), [](auto &s) { s.qty.text = "4"; s.sBSEPartType = "1"; s.iFII = 1; s.validity = validity("GTD");
                               // Two faults at once: the empty days answer before the blocked
                               // scrip, which shows that the days step runs first.
                               s.days = {"", true}; }},
     "Please enter Days"},
    // Market protection.
    {"ProtectionAtLimit", {[](auto &s) { s.iMarketProtection = 250; s.protPer = {"2.5", true}; }}, ""},
    {"ProtectionAboveLimit", {[](auto &s) { s.iMarketProtection = 250; s.protPer = {"2.51", true}; }},
     "Protection limit should be > 0 and  <= 2.5"},
    {"ProtectionZero", {[](auto &s) { s.iMarketProtection = 250; s.protPer = {"0", true}; }},
     "Protection limit should be > 0 and  <= 2.5"},
    {"ProtectionDot", {[](auto &s) { s.iMarketProtection = 300; s.protPer = {".", true}; }},
     "Protection limit should be > 0 and  <= 3"},
    {"ProtectionTwoDots", {[](auto &s) { s.iMarketProtection = 250; s.protPer = {"1.2.3", true}; }},
     "Enter Valid Mkt Prot %"},
    {"ProtectionLetters", {[](auto &s) { s.iMarketProtection = 250; s.protPer = {"1a", true}; }},
     "Enter Valid Mkt Prot %"},
    {"ProtectionScalesExactly", {[](auto &s) { s.iMarketProtection = 110; s.protPer = {"1.1", true}; }}, ""},
    {"ProtectionHiddenPasses", {[](auto &s) { s.iMarketProtection = 250; s.protPer = {"9", false}; }}, ""},
    // GTT time against the server's clock (device 10:00:00, server 10:00:00).
    {"GttThirtySecondsBehind",
     {segment(21), [](auto &s) { Constants::iServerTimeDifference = 0; s.orderType = orderType("RL MKT");
                                // With no difference the server's time is the pinned 10:00:00.
                                // 09:59:30 is 30 seconds behind and is still let through.
                                s.validity = validity("GTT"); s.bValidityTimeVisible = true;
                                s.sTimeLabel = "09:59:30"; s.qty.text = "1"; }},
     ""},
    {"GttTwoMinutesBehind",
     {segment(21), [](auto &s) { Constants::iServerTimeDifference = 0; s.orderType = orderType("RL MKT");
                                // 120 seconds behind is refused, so the tolerance ends somewhere
                                // between 30 seconds and two minutes.
                                s.validity = validity("GTT"); s.bValidityTimeVisible = true;
                                s.sTimeLabel = "09:58:00"; s.qty.text = "1"; }},
     "GTT Time cannot be less than Current Server Time 10:00:00"},
    {"GttServerAheadOfDevice",
     {segment(21), [](auto &s) { Constants::iServerTimeDifference = -3600000; s.orderType = orderType("RL MKT");
                                // The difference is device minus server in milliseconds: -3600000
                                // puts the server an hour ahead, at 11:00:00. The entered 10:30:00
                                // is later than the device's clock but behind the server's.
                                s.validity = validity("GTT"); s.bValidityTimeVisible = true;
                                s.sTimeLabel = "10:30:00"; s.qty.text = "1"; }},
     "GTT Time cannot be less than Current Server Time 11:00:00"},
    {"GttWithoutServerTime",
     {segment(21), [](auto &s) { s.orderType = orderType("RL MKT"); s.validity = validity("GTT");
                                s.bValidityTimeVisible = true; s.sTimeLabel = "00:00:00"; s.qty.text = "1"; }},
     ""},
    // One popup for several faults: the earliest step's.
    {"SeveralFaultsEarliestStep",
     {[](auto &s) { s.qty.text = "0"; s.price.text = "."; s.iMarketProtection = 250; s.protPer = {"9", true}; }},
     "Qty should be greater than zero"},
    {"NoSelectedOrderTypeIsInternal", {[](auto &s) { s.orderType.reset(); }}, "<internal>"},
};

} // namespace

TEST_P(OrderEntryChecksTest, ChainAnswersTheFirstFailingStep)
{
    OrderEntrySnapshot snapshot = validOrder();
    for (const Edit &edit : GetParam().edits)
        edit(snapshot);
    const OrderEntryChecks::Outcome outcome = OrderEntryChecks::ValidateOrder(snapshot);
    if (GetParam().expected.isEmpty()) {
        EXPECT_TRUE(outcome.bPassed) << outcome.sMessage.toStdString();
    } else if (GetParam().expected == QLatin1String("<internal>")) {
        // The order is refused but there is no text to show, as when no order type is selected.
        EXPECT_FALSE(outcome.bPassed);
        EXPECT_TRUE(outcome.sMessage.isEmpty()) << outcome.sMessage.toStdString();
    } else {
        EXPECT_FALSE(outcome.bPassed);
        // The text is compared exactly, so a single changed space in a message fails the case.
        EXPECT_EQ(outcome.sMessage.toStdString(), GetParam().expected.toStdString());
    }
}

// GoogleTest needs these names unique and made of letters, digits and underscores, so a new case's
// name must keep to that.
INSTANTIATE_TEST_SUITE_P(Cases, OrderEntryChecksTest, ::testing::ValuesIn(kCases),
                         [](const auto &info) { return std::string(info.param.name); });

// Binary floating point would miss some of these: 1.005 times 100 falls just below 100.5 and would
// round to 100, while the text gives 101. Halves round up, so .5 becomes 1. A second dot or a
// minus sign yields no value.
TEST(DecimalTextTest, ScalesFromTheTextExactly)
{
    EXPECT_EQ(DecimalText::scaledRounded(u"1.1", 100), 110);
    EXPECT_EQ(DecimalText::scaledRounded(u"1.005", 100), 101);
    EXPECT_EQ(DecimalText::scaledRounded(u"1.0049", 100), 100);
    EXPECT_EQ(DecimalText::scaledRounded(u".5", 1), 1);
    // Compared without rounding: 250.1 is above 250, though it would round to 250. Trailing zeros
    // change nothing, so 2.500 equals the limit and is not above it.
    EXPECT_EQ(DecimalText::scaledAbove(u"2.501", 100, 250), true);
    EXPECT_EQ(DecimalText::scaledAbove(u"2.500", 100, 250), false);
    EXPECT_FALSE(DecimalText::scaledRounded(u"1.2.3", 100).has_value());
    EXPECT_FALSE(DecimalText::scaledRounded(u"-1", 100).has_value());
    // Scaled by 100 this exceeds a 64-bit integer; the result still has to be present and large,
    // not wrapped round to a small or negative number.
    EXPECT_GT(*DecimalText::scaledRounded(u"99999999999999999999999", 100), 999999999);
}
