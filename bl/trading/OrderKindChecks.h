#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <optional>

class IOrder;
class ValidationResult;

// The tests that more than one order kind's own check runs, with the same messages in the same
// order, and the derivative products that the kinds and the exchange rules both accept. Each
// test appends the message of every failing test and stops nothing.
class OrderKindChecks
{
public:
    OrderKindChecks() = delete;

    // Quantities and disclosed quantities take at most 8 digits.
    static constexpr qint64 C_V_MAX_QUANTITY = 99999999;

    // The product captions a derivative segment accepts, by the session's manager version.
    static QStringList derivativeProducts(int iMarketSegmentId);

    // The request type, and for a modification or cancellation the ids of the earlier order.
    static void requestTests(const IOrder &order, ValidationResult &result);

    // The trigger's side against the price, in wire values. Market orders (wire price 0) and
    // texts without a value take part in no side test; any side other than "BUY" is a sell.
    static void sideTests(const IOrder &order, std::optional<double> wirePrice, std::optional<double> wireTrigger,
                          ValidationResult &result);

    // The quantity's range, then its lot (the multiple test only when bMultiplesTested).
    static void quantityLotTests(const IOrder &order, const QString &sLot, bool bMultiplesTested, ValidationResult &result);
    // The disclosed quantity's range, then its lot and full disclosure (both only when
    // bMultiplesTested).
    static void disclosedLotTests(const IOrder &order, const QString &sLot, bool bMultiplesTested, ValidationResult &result);
};
