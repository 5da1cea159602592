#pragma once

#include <QString>
#include <QStringView>
#include <optional>

#include "common/SelectorItem.h"

// What the submit checks of the order entry screen read, taken from the screen as it stands when
// Submit is tapped. A selector without a selected item is empty here.
struct OrderEntrySnapshot
{
    // A typed field: its text and whether the layout shows it.
    struct Field
    {
        QString text;
        bool visible = true;
    };

    // The instrument.
    int iMarketSegmentId = 0;
    int iMapMarketSegmentId = 0;
    int iInstrumentId = 0;
    QString sInstrumentName;
    QString sSeries;
    QString sDecimalLocator;
    QString sExpiryDate;
    int iSPOS = 0;
    int iPCA = 0;
    int iFII = 0;

    // The order being edited.
    int iRequestType = 1;
    QString sStoredOrderType;
    // The square-off quantity handed in by the host; empty when none.
    QString sSquareOffQty;

    std::optional<SelectorItem> orderType;
    std::optional<SelectorItem> validity;
    std::optional<SelectorItem> product;
    std::optional<SelectorItem> side;
    std::optional<SelectorItem> secondLegOrderType;

    Field qty;
    Field discQty;
    Field price;
    Field triggerPrice;
    Field days;
    Field protPer;
    Field secondLegPrice;
    Field secondLegTriggerPrice;

    QString sLPR;
    QString sTPR;
    bool bSecondLegVisible = false;
    bool bValidityTimeVisible = false;
    QString sTimeLabel;
    int iMPTradingAllowed = 0;
    // The segment's screen-side price multiplier.
    int iScreenLocator = 100;

    // The segment's special pre-open and periodic call-auction states, read afresh per submit.
    QString sSPMarketStatus;
    QString sPCAMarketStatus;

    // The user's market-protection limit for the mapped segment, in hundredths of a per cent.
    int iMarketProtection = 0;
    QString sBSEPartType;
};

// The order entry screen's own line of checks before it asks for confirmation. Each step answers
// nothing when it passes and the message to show when it refuses; a snapshot that lacks what a
// step needs (no selected item, a range label without its "LPR: low - high" form) is an internal
// error, which refuses without a message.
class OrderEntryChecks
{
public:
    OrderEntryChecks() = delete;

    enum class Step
    {
        None,
        ModifyType,
        OrderType,
        Quantity,
        Price,
        MPOrderType,
        SecondLegPrice,
        MarginPlusComdty,
        Days,
        ForeignParticipant,
        MarketProtection,
        ServerTime,
    };

    struct Outcome
    {
        bool bPassed = true;
        // The step that refused, and its message; an internal error has an empty message.
        Step step = Step::None;
        QString sMessage;
    };

    // Runs every step in order; the first refusal ends the chain.
    static Outcome ValidateOrder(const OrderEntrySnapshot &state);

    using Refusal = std::optional<QString>;
    static Refusal validateModifyType(const OrderEntrySnapshot &state);
    static Refusal validateOrderType(const OrderEntrySnapshot &state, const QString &sOrderTypeLabel);
    static Refusal validateQty(const OrderEntrySnapshot &state, const QString &sQty, const QString &sDiscQty);
    static Refusal validatePrice(const OrderEntrySnapshot &state, const QString &sPrice, const QString &sTrigger);
    static Refusal validateMPOrderType(const OrderEntrySnapshot &state, const QString &sSecondLegTypeLabel);
    static Refusal validateSecondLegPrice(const OrderEntrySnapshot &state, const QString &sPrice, const QString &sTrigger);
    static Refusal validateDays(const OrderEntrySnapshot &state, const QString &sDays);
    static Refusal validateMarketProtection(const OrderEntrySnapshot &state, const QString &sProtPer);
    static Refusal validateServerTimeDiff(const OrderEntrySnapshot &state);

    // "Lot" on the lot-traded segments, "Qty" elsewhere.
    static QString unitWord(int iMarketSegmentId);
    // The multiplier that price bounds are compared in: 10000 on the currency segments, else 100.
    static int boundMultiplier(int iMarketSegmentId);
};

// Exact scaling of a typed decimal text: digits with at most one ".", no sign.
class DecimalText
{
public:
    DecimalText() = delete;

    // Digits with at most one "." and at least one digit.
    static bool isPlain(QStringView text);
    // The text times `multiplier` (a power of ten), halves rounded upward; nothing for a text
    // that is not plain. Values too large for the checks saturate.
    static std::optional<qint64> scaledRounded(QStringView text, qint64 multiplier);
    // Whether the text times `multiplier` exceeds `limit`, compared exactly.
    static std::optional<bool> scaledAbove(QStringView text, qint64 multiplier, qint64 limit);
};
