#pragma once

#include <QString>

// The fixed texts of the order checks, one per failed check. A few end with a blank because a
// value follows them directly (the price tick, the market lot); NNSL62 and NNSL63 enclose the
// price tick in paise.
struct OrderValidationMessages
{
    static inline const QString OE1 = QStringLiteral("Invalid SegmentId");
    static inline const QString OE2 = QStringLiteral("Invalid Product Type");
    static inline const QString OE3 = QStringLiteral("Invalid Validity");
    static inline const QString OE5 = QStringLiteral("Only Day validity allowed for AMO orders");
    static inline const QString OE6 = QStringLiteral("Invalid Order Type");
    static inline const QString OE7 = QStringLiteral("Invalid Order Request Type");
    static inline const QString OE8 = QStringLiteral("Invalid Order Side");
    static inline const QString OE9 = QStringLiteral("Exchange order time required for modification/Cancellation");
    static inline const QString OE10 = QStringLiteral("Gateway order no. required for modification/cancellation");
    static inline const QString OE11 = QStringLiteral("Invalid Gateway order no.");
    static inline const QString OE12 = QStringLiteral("Exchange order no. required for modification/cancellation");
    static inline const QString OE13 = QStringLiteral("Invalid Client order no.");
    static inline const QString OE14 = QStringLiteral("Order price required");
    static inline const QString OE15 = QStringLiteral("Invalid Order price");
    static inline const QString OE16 = QStringLiteral("Invalid order quantity");
    static inline const QString OE17 = QStringLiteral("Invalid disclosed quantity");
    static inline const QString OE18 = QStringLiteral("Disclosed quantity cannot be greater than total quantity");
    static inline const QString OE19 = QStringLiteral("Disclosed quantity cannot be less than 10% of quantity");
    static inline const QString OE20 = QStringLiteral("SL market order not allowed for margin plus");
    static inline const QString OE21 =
        QStringLiteral("Trigger price should be greater than or equal to price for buy margin plus orders");
    static inline const QString OE22 =
        QStringLiteral("Trigger price should be less than or equal to price for sell margin plus orders");
    static inline const QString OE23 = QStringLiteral("Trigger price should be less than or equal to price for buy orders");
    static inline const QString OE24 =
        QStringLiteral("Trigger price should be greater than or equal to price for sell orders");
    static inline const QString OE25 = QStringLiteral("Trigger price should be greater than zero for StopLoss orders");
    static inline const QString OE26 = QStringLiteral("Trigger price required for StopLoss orders");
    static inline const QString OE27 = QStringLiteral("IOC not allowed for StopLoss orders");
    static inline const QString OE28 = QStringLiteral("Trigger price not allowed for regular lot orders");
    static inline const QString OE29 = QStringLiteral("Cannot place orders for SPOT market");
    static inline const QString OE30 = QStringLiteral("only day validity allowed for Marginplus orders");
    static inline const QString OE31 = QStringLiteral("Disclosed qty not allowed for IOC orders");
    static inline const QString OE32 = QStringLiteral("Days should have value from 1 to 99");
    static inline const QString OE33 = QStringLiteral("Days are required for GTD orders");
    static inline const QString OE35 = QStringLiteral("Invalid exchange name");
    static inline const QString OE36 = QStringLiteral("Order Submitted");
    static inline const QString OE37 = QStringLiteral("Disclosed Lot cannot be less than 25% of Lot");
    static inline const QString OE38 = QStringLiteral("Price can have two decimal places max");
    static inline const QString OE39 = QStringLiteral("Price should be in multiples of price tick ");
    static inline const QString OE40 = QStringLiteral("Price can have four decimal places max");
    static inline const QString OE41 = QStringLiteral("Quantity should be in multiples of market lot ");
    static inline const QString OE42 = QStringLiteral("Disclosed Quantity should be in multiples of market lot ");
    static inline const QString OE43 = QStringLiteral("Disclosed qty should be 100% of qty");
    static inline const QString OE45 = QStringLiteral("Invalid protection%");
    static inline const QString OE46 = QStringLiteral("Protection% can have two decimal places max");
    static inline const QString OE47 = QStringLiteral("Price should be zero for BSE IOC orders");
    static inline const QString OE48 = QStringLiteral("Disclosed lot cannot be greater than lot");
    static inline const QString OE50 = QStringLiteral("Invalid LOT");
    static inline const QString OE51 = QStringLiteral("Symbol required");
    static inline const QString OE52 = QStringLiteral("Exchange required");
    static inline const QString OE53 = QStringLiteral("Instrument required");
    static inline const QString OE54 = QStringLiteral("Series required");
    static inline const QString OE55 = QStringLiteral("OrderSide required. Either BUY or SELL");
    static inline const QString OE56 = QStringLiteral("Expiry Date not allowed for Equity order");
    static inline const QString OE57 = QStringLiteral("Strike Price not allowed");
    static inline const QString OE58 = QStringLiteral("Option Type not allowed");
    static inline const QString OE59 = QStringLiteral("Token number cannot be empty");
    static inline const QString OE60 = QStringLiteral("Series not allowed");
    static inline const QString OE61 = QStringLiteral("Expiry date required");
    static inline const QString OE62 = QStringLiteral("Order Type required.Either RL or SL");
    static inline const QString OE63 = QStringLiteral("Quantity field can take VALUES in the range of 1 to 8 characters");
    static inline const QString OE64 = QStringLiteral("StrikePrice required");
    static inline const QString OE65 = QStringLiteral("OptionType required");
    static inline const QString OE66 = QStringLiteral("Invalid Option type entered");
    static inline const QString OE67 = QStringLiteral("Market LOT is blank");
    static inline const QString OE68 = QStringLiteral("Price Tick is blank");
    static inline const QString OE69 =
        QStringLiteral("Disclosed Quantity field can take VALUES in the range of 1 to 8 characters");
    static inline const QString OE70 = QStringLiteral("Invalid Trigger Price");
    static inline const QString OE71 = QStringLiteral("Trigger Price can have two decimal place max");
    static inline const QString OE72 = QStringLiteral("Trigger Price should be in multiples of Price tick ");
    static inline const QString OE73 = QStringLiteral("Invalid value in Day field for EOTODY validity");
    static inline const QString OE74 = QStringLiteral("Day field not allowed for Equity order");
    static inline const QString OE75 = QStringLiteral("Day field not applicable for Validity other than GTD");
    static inline const QString OE76 = QStringLiteral("Trigger Price can have four decimal places max");
    static inline const QString OE77 = QStringLiteral("LOT field can take VALUES in the range of 1 to 8 characters");
    static inline const QString OE78 = QStringLiteral("Invalid Disclosed LOT");
    static inline const QString OE79 =
        QStringLiteral("Disclosed LOT field can take VALUES in the range of 1 to 8 characters");
    static inline const QString OE80 = QStringLiteral("Disclosed LOT cannot be greater than Original LOT");
    static inline const QString OE81 = QStringLiteral("Disclosed LOT not applicable for IOC order");
    static inline const QString OE82 = QStringLiteral("AMO order not allowed for MTF");
    static inline const QString OE83 = QStringLiteral("AMO order not allowed for PTST");
    static inline const QString OE84 = QStringLiteral("AMO order not allowed for MARGINPLUS");
    static inline const QString OE91 = QStringLiteral("Disclosed lot cannot be less than 10% of lot");
    static inline const QString OE93 = QStringLiteral("Only IOC validity supported for CA order type");
    static inline const QString OE98 = QStringLiteral("FillOrKill not allowed for StopLoss orders");
    static inline const QString OE99 = QStringLiteral("Disclosed qty not allowed for FillOrKill orders");
    static inline const QString OE102 = QStringLiteral("only EOSESS validity allowed for Marginplus orders");
    static inline const QString NNSL62 =
        QStringLiteral("The entered price value is not in multiple of price tick which is ");
    static inline const QString NNSL63 = QStringLiteral(" paise!");
    static inline const QString NNSL216 = QStringLiteral("Limit price out of range");
    static inline const QString NNSL217 = QStringLiteral("TriggerPrice out of range");
    static inline const QString NNSL220 = QStringLiteral("Margin Plus order not allowed for this scrip");
    static inline const QString NNSL347 = QStringLiteral("Market Order not allowed for this scrip");
    static inline const QString NNSL348 = QStringLiteral("Limit Order not allowed for this scrip");
    static inline const QString OE_VALIDATION_ERROR = QStringLiteral("Internal error occured");
};
