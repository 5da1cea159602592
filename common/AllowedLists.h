#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

// What the logged-in user may look up and trade: the allowed-instrument text of the lookup and
// segment selectors, the product names of one segment, the segment display names and the default
// indices. The switches of the login reply are read at each call.
struct AllowedLists
{
    AllowedLists() = delete;

    // "exchange:instrument$instrument|exchange:..." in a fixed record order; "" allows nothing.
    static QString getAllowedExchInst(bool aEquities, bool aFAO, bool aCommodityDerv, bool aCurrencyDerv,
                                      const QList<int> &aExchAllowed);
    // The product names of the segment joined by "$"; "-1" without a list or for segment 0; ""
    // when no entry is for the segment.
    static QString getAllowedProductType(const std::optional<QStringList> &aProductTypesAllowed, int aMktSegId = 0);
    // Display name of a segment; "" for ids outside the table.
    static QString getExchangeInstrumentName(int aMarketSegmentId);

    struct DefaultIndex
    {
        QString sName;
        int iToken;
        bool *pFlag;  // the index flag among the configuration globals
        // The allowed mapped id that switches the flag on.
        int iAllowedMappedId;
        // The mapped id and exchange text under which the default index list shows it.
        int iListedMappedId;
        QString sExchangeText;
    };
    // The eight default indices in the order of the default index list.
    static const QList<DefaultIndex> &defaultIndexTable();
    // Sets the flag of every default index whose segment the allowed mapped ids hold; flags are
    // never cleared, so within a run they collect the indices of every session.
    static void markDefaultIndices(const QList<int> &aExchAllowed);
};
