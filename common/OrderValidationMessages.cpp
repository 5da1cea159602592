/*
 * Supplies the value of each text that OrderValidationMessages declares, one definition per static
 * member. Callers read the strings straight from the struct, so no object is made and no method
 * runs in between. Each definition carries TAVIX_INIT_FIRST from common/InitFirst.h, since C++
 * itself leaves the order of initialisation between source files open; a new text needs the same
 * mark to be set up along with the others. No rule is checked here: figures such as 10% or 99 are
 * wording only, so changing a limit in a check does not change its text.
 */
#include "common/OrderValidationMessages.h"

#include "common/InitFirst.h"

// QStringLiteral lays out the UTF-16 characters at compile time, so start-up neither converts nor
// allocates for these texts. It takes a string literal only, so a text put together from variables
// cannot be given this way.
const QString OrderValidationMessages::OE1 TAVIX_INIT_FIRST = QStringLiteral("Invalid SegmentId");
const QString OrderValidationMessages::OE2 TAVIX_INIT_FIRST = QStringLiteral("Invalid Product Type");
const QString OrderValidationMessages::OE3 TAVIX_INIT_FIRST = QStringLiteral("Invalid Validity");
// Words the day limit for AMO orders. OE30 words it for margin plus orders, and OE102 uses EOSESS,
// which has the same number as the day validity, 1, in OrderVocabulary.
const QString OrderValidationMessages::OE5 TAVIX_INIT_FIRST = QStringLiteral("Only Day validity allowed for AMO orders");
const QString OrderValidationMessages::OE6 TAVIX_INIT_FIRST = QStringLiteral("Invalid Order Type");
const QString OrderValidationMessages::OE7 TAVIX_INIT_FIRST = QStringLiteral("Invalid Order Request Type");
const QString OrderValidationMessages::OE8 TAVIX_INIT_FIRST = QStringLiteral("Invalid Order Side");
// OE9, OE10 and OE12 each name one item that a modification or cancellation must carry: exchange
// time, gateway number, exchange number. OE11 is for a gateway number that is not valid, which
// keeps the missing and the wrong case apart.
const QString OrderValidationMessages::OE9 TAVIX_INIT_FIRST =
    QStringLiteral("Exchange order time required for modification/Cancellation");
const QString OrderValidationMessages::OE10 TAVIX_INIT_FIRST =
    QStringLiteral("Gateway order no. required for modification/cancellation");
const QString OrderValidationMessages::OE11 TAVIX_INIT_FIRST = QStringLiteral("Invalid Gateway order no.");
const QString OrderValidationMessages::OE12 TAVIX_INIT_FIRST =
    QStringLiteral("Exchange order no. required for modification/cancellation");
const QString OrderValidationMessages::OE13 TAVIX_INIT_FIRST = QStringLiteral("Invalid Client order no.");
// A missing price and a bad one have separate texts: this one asks for a price, OE15 rejects the
// one given.
const QString OrderValidationMessages::OE14 TAVIX_INIT_FIRST = QStringLiteral("Order price required");
const QString OrderValidationMessages::OE15 TAVIX_INIT_FIRST = QStringLiteral("Invalid Order price");
const QString OrderValidationMessages::OE16 TAVIX_INIT_FIRST = QStringLiteral("Invalid order quantity");
const QString OrderValidationMessages::OE17 TAVIX_INIT_FIRST = QStringLiteral("Invalid disclosed quantity");
const QString OrderValidationMessages::OE18 TAVIX_INIT_FIRST =
    QStringLiteral("Disclosed quantity cannot be greater than total quantity");
// The bound is inclusive as worded: for a quantity of 1000, a disclosed 100 agrees with the text
// and 99 does not. OE91 words the same 10% for lots, while OE37 puts the floor at 25%.
const QString OrderValidationMessages::OE19 TAVIX_INIT_FIRST =
    QStringLiteral("Disclosed quantity cannot be less than 10% of quantity");
const QString OrderValidationMessages::OE20 TAVIX_INIT_FIRST = QStringLiteral("SL market order not allowed for margin plus");
// The margin plus pair runs opposite to the plain pair OE23 and OE24. With a price of 100, a buy
// trigger of 101 agrees with OE21 and goes against OE23, a trigger of 99 does the reverse, and
// exactly 100 agrees with both. Choosing the text therefore takes the product and the side, not
// the side alone.
const QString OrderValidationMessages::OE21 TAVIX_INIT_FIRST =
    QStringLiteral("Trigger price should be greater than or equal to price for buy margin plus orders");
const QString OrderValidationMessages::OE22 TAVIX_INIT_FIRST =
    QStringLiteral("Trigger price should be less than or equal to price for sell margin plus orders");
const QString OrderValidationMessages::OE23 TAVIX_INIT_FIRST =
    QStringLiteral("Trigger price should be less than or equal to price for buy orders");
const QString OrderValidationMessages::OE24 TAVIX_INIT_FIRST =
    QStringLiteral("Trigger price should be greater than or equal to price for sell orders");
// Three trigger faults are worded apart: a value not above zero here, no value at all in OE26, and
// an invalid one in OE70.
const QString OrderValidationMessages::OE25 TAVIX_INIT_FIRST =
    QStringLiteral("Trigger price should be greater than zero for StopLoss orders");
const QString OrderValidationMessages::OE26 TAVIX_INIT_FIRST = QStringLiteral("Trigger price required for StopLoss orders");
const QString OrderValidationMessages::OE27 TAVIX_INIT_FIRST = QStringLiteral("IOC not allowed for StopLoss orders");
const QString OrderValidationMessages::OE28 TAVIX_INIT_FIRST =
    QStringLiteral("Trigger price not allowed for regular lot orders");
const QString OrderValidationMessages::OE29 TAVIX_INIT_FIRST = QStringLiteral("Cannot place orders for SPOT market");
const QString OrderValidationMessages::OE30 TAVIX_INIT_FIRST =
    QStringLiteral("only day validity allowed for Marginplus orders");
const QString OrderValidationMessages::OE31 TAVIX_INIT_FIRST = QStringLiteral("Disclosed qty not allowed for IOC orders");
// Both ends belong to the range as worded, so 1 and 99 fit while 0 and 100 do not. OE33 is for a
// GTD order without days, OE75 for days given with another validity.
const QString OrderValidationMessages::OE32 TAVIX_INIT_FIRST = QStringLiteral("Days should have value from 1 to 99");
const QString OrderValidationMessages::OE33 TAVIX_INIT_FIRST = QStringLiteral("Days are required for GTD orders");
const QString OrderValidationMessages::OE35 TAVIX_INIT_FIRST = QStringLiteral("Invalid exchange name");
// Tells of a submitted order, not of a failed check, so having a text from this set is not by
// itself a sign of failure.
const QString OrderValidationMessages::OE36 TAVIX_INIT_FIRST = QStringLiteral("Order Submitted");
const QString OrderValidationMessages::OE37 TAVIX_INIT_FIRST =
    QStringLiteral("Disclosed Lot cannot be less than 25% of Lot");
// Two and four decimals have their own texts: 12.345 breaks the limit worded here but keeps that
// of OE40. OE71 and OE76 are the same pair for the trigger price.
const QString OrderValidationMessages::OE38 TAVIX_INIT_FIRST = QStringLiteral("Price can have two decimal places max");
// Joining 0.05 gives "multiples of price tick 0.05"; without the closing blank the number would
// run into the word. No text in this set holds a numbered marker such as %1, so QString::arg has
// no place for a value and it must be joined on.
const QString OrderValidationMessages::OE39 TAVIX_INIT_FIRST = QStringLiteral("Price should be in multiples of price tick ");
const QString OrderValidationMessages::OE40 TAVIX_INIT_FIRST = QStringLiteral("Price can have four decimal places max");
const QString OrderValidationMessages::OE41 TAVIX_INIT_FIRST =
    QStringLiteral("Quantity should be in multiples of market lot ");
const QString OrderValidationMessages::OE42 TAVIX_INIT_FIRST =
    QStringLiteral("Disclosed Quantity should be in multiples of market lot ");
// Asks for full disclosure: a quantity of 50 needs a disclosed 50. A disclosed 10 would satisfy
// OE19 but not this text.
const QString OrderValidationMessages::OE43 TAVIX_INIT_FIRST = QStringLiteral("Disclosed qty should be 100% of qty");
const QString OrderValidationMessages::OE45 TAVIX_INIT_FIRST = QStringLiteral("Invalid protection%");
const QString OrderValidationMessages::OE46 TAVIX_INIT_FIRST = QStringLiteral("Protection% can have two decimal places max");
// Asks for a zero price where OE14 asks for a price to be given, so a general price check must
// leave this case out.
const QString OrderValidationMessages::OE47 TAVIX_INIT_FIRST = QStringLiteral("Price should be zero for BSE IOC orders");
const QString OrderValidationMessages::OE48 TAVIX_INIT_FIRST = QStringLiteral("Disclosed lot cannot be greater than lot");
const QString OrderValidationMessages::OE50 TAVIX_INIT_FIRST = QStringLiteral("Invalid LOT");
const QString OrderValidationMessages::OE51 TAVIX_INIT_FIRST = QStringLiteral("Symbol required");
const QString OrderValidationMessages::OE52 TAVIX_INIT_FIRST = QStringLiteral("Exchange required");
const QString OrderValidationMessages::OE53 TAVIX_INIT_FIRST = QStringLiteral("Instrument required");
const QString OrderValidationMessages::OE54 TAVIX_INIT_FIRST = QStringLiteral("Series required");
const QString OrderValidationMessages::OE55 TAVIX_INIT_FIRST = QStringLiteral("OrderSide required. Either BUY or SELL");
const QString OrderValidationMessages::OE56 TAVIX_INIT_FIRST = QStringLiteral("Expiry Date not allowed for Equity order");
const QString OrderValidationMessages::OE57 TAVIX_INIT_FIRST = QStringLiteral("Strike Price not allowed");
const QString OrderValidationMessages::OE58 TAVIX_INIT_FIRST = QStringLiteral("Option Type not allowed");
const QString OrderValidationMessages::OE59 TAVIX_INIT_FIRST = QStringLiteral("Token number cannot be empty");
const QString OrderValidationMessages::OE60 TAVIX_INIT_FIRST = QStringLiteral("Series not allowed");
const QString OrderValidationMessages::OE61 TAVIX_INIT_FIRST = QStringLiteral("Expiry date required");
const QString OrderValidationMessages::OE62 TAVIX_INIT_FIRST = QStringLiteral("Order Type required.Either RL or SL");
// The limit is on the number of characters, not on the amount: 99999999 has 8 and fits, 100000000
// has 9 and does not. OE69, OE77 and OE79 word the same span for disclosed quantity, lot and
// disclosed lot.
const QString OrderValidationMessages::OE63 TAVIX_INIT_FIRST =
    QStringLiteral("Quantity field can take VALUES in the range of 1 to 8 characters");
const QString OrderValidationMessages::OE64 TAVIX_INIT_FIRST = QStringLiteral("StrikePrice required");
const QString OrderValidationMessages::OE65 TAVIX_INIT_FIRST = QStringLiteral("OptionType required");
const QString OrderValidationMessages::OE66 TAVIX_INIT_FIRST = QStringLiteral("Invalid Option type entered");
const QString OrderValidationMessages::OE67 TAVIX_INIT_FIRST = QStringLiteral("Market LOT is blank");
const QString OrderValidationMessages::OE68 TAVIX_INIT_FIRST = QStringLiteral("Price Tick is blank");
const QString OrderValidationMessages::OE69 TAVIX_INIT_FIRST =
    QStringLiteral("Disclosed Quantity field can take VALUES in the range of 1 to 8 characters");
const QString OrderValidationMessages::OE70 TAVIX_INIT_FIRST = QStringLiteral("Invalid Trigger Price");
const QString OrderValidationMessages::OE71 TAVIX_INIT_FIRST =
    QStringLiteral("Trigger Price can have two decimal place max");
const QString OrderValidationMessages::OE72 TAVIX_INIT_FIRST =
    QStringLiteral("Trigger Price should be in multiples of Price tick ");
// EOTODY has the number 2 in OrderVocabulary, the same as GTD, so the number alone cannot decide
// between this text and OE33.
const QString OrderValidationMessages::OE73 TAVIX_INIT_FIRST =
    QStringLiteral("Invalid value in Day field for EOTODY validity");
const QString OrderValidationMessages::OE74 TAVIX_INIT_FIRST = QStringLiteral("Day field not allowed for Equity order");
const QString OrderValidationMessages::OE75 TAVIX_INIT_FIRST =
    QStringLiteral("Day field not applicable for Validity other than GTD");
const QString OrderValidationMessages::OE76 TAVIX_INIT_FIRST =
    QStringLiteral("Trigger Price can have four decimal places max");
const QString OrderValidationMessages::OE77 TAVIX_INIT_FIRST =
    QStringLiteral("LOT field can take VALUES in the range of 1 to 8 characters");
const QString OrderValidationMessages::OE78 TAVIX_INIT_FIRST = QStringLiteral("Invalid Disclosed LOT");
const QString OrderValidationMessages::OE79 TAVIX_INIT_FIRST =
    QStringLiteral("Disclosed LOT field can take VALUES in the range of 1 to 8 characters");
// Words the same limit as OE48 but is a string of its own, so a new wording in one leaves the
// other as it was.
const QString OrderValidationMessages::OE80 TAVIX_INIT_FIRST =
    QStringLiteral("Disclosed LOT cannot be greater than Original LOT");
const QString OrderValidationMessages::OE81 TAVIX_INIT_FIRST = QStringLiteral("Disclosed LOT not applicable for IOC order");
const QString OrderValidationMessages::OE82 TAVIX_INIT_FIRST = QStringLiteral("AMO order not allowed for MTF");
const QString OrderValidationMessages::OE83 TAVIX_INIT_FIRST = QStringLiteral("AMO order not allowed for PTST");
const QString OrderValidationMessages::OE84 TAVIX_INIT_FIRST = QStringLiteral("AMO order not allowed for MARGINPLUS");
const QString OrderValidationMessages::OE91 TAVIX_INIT_FIRST =
    QStringLiteral("Disclosed lot cannot be less than 10% of lot");
const QString OrderValidationMessages::OE93 TAVIX_INIT_FIRST =
    QStringLiteral("Only IOC validity supported for CA order type");
// FillOrKill has its own texts beside those for IOC: OE98 goes with OE27 and OE99 with OE31, so a
// rule covering both validities has to pick the text by validity.
const QString OrderValidationMessages::OE98 TAVIX_INIT_FIRST = QStringLiteral("FillOrKill not allowed for StopLoss orders");
const QString OrderValidationMessages::OE99 TAVIX_INIT_FIRST =
    QStringLiteral("Disclosed qty not allowed for FillOrKill orders");
const QString OrderValidationMessages::OE102 TAVIX_INIT_FIRST =
    QStringLiteral("only EOSESS validity allowed for Marginplus orders");
// With a tick of 5 the joined sentence ends in "price tick which is 5 paise!". The blank at the
// end here and the one at the start of NNSL63 keep the number apart from the words. Since the unit
// is paise, a tick held as 0.05 rupees has to be given as 5.
const QString OrderValidationMessages::NNSL62 TAVIX_INIT_FIRST =
    QStringLiteral("The entered price value is not in multiple of price tick which is ");
const QString OrderValidationMessages::NNSL63 TAVIX_INIT_FIRST = QStringLiteral(" paise!");
const QString OrderValidationMessages::NNSL216 TAVIX_INIT_FIRST = QStringLiteral("Limit price out of range");
const QString OrderValidationMessages::NNSL217 TAVIX_INIT_FIRST = QStringLiteral("TriggerPrice out of range");
const QString OrderValidationMessages::NNSL220 TAVIX_INIT_FIRST =
    QStringLiteral("Margin Plus order not allowed for this scrip");
const QString OrderValidationMessages::NNSL347 TAVIX_INIT_FIRST = QStringLiteral("Market Order not allowed for this scrip");
const QString OrderValidationMessages::NNSL348 TAVIX_INIT_FIRST = QStringLiteral("Limit Order not allowed for this scrip");
// Names no field and no rule, so it cannot tell the user which input to correct; a specific text
// says more wherever one fits.
const QString OrderValidationMessages::OE_VALIDATION_ERROR TAVIX_INIT_FIRST = QStringLiteral("Internal error occured");
