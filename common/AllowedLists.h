#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <functional>
#include <optional>

#include "common/SelectorItem.h"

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
        bool *pFlag; // the index flag among the configuration globals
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

    // Market type of an (exchange text, instrument text) pair: 1 cash or spot, 2 futures,
    // 3 options, as the exchange counts them; -1 for any other pair.
    static int GetMarketType(QStringView sExchangeText, QStringView sInstrumentText);

    struct MarketIdMarketType
    {
        int MarketSegId;
        QString MarketType; // "1" cash or spot, "2" futures, "3" options
        friend bool operator==(const MarketIdMarketType &, const MarketIdMarketType &) = default;
    };
    // The segment and market type that an instrument text (or "FUTURES" / "OPTIONS") stands for
    // on the exchange whose first segment id is given; nothing for any other pair.
    static std::optional<MarketIdMarketType> getMarketIDMarketType(int iFirstMarketSegmentId, QStringView sInstrumentText);
    // Instrument choices of the exchange whose first segment id is given as decimal text: label
    // the instrument text, "FUTURES" or "OPTIONS", data the instrument id as decimal text. The
    // choices of exchanges whose segments the user may or may not have need their mapped id.
    static QList<SelectorItem> GetExchangeInstruments(QStringView sMarketSegmentId, const QList<int> &aExchAllowed);
    // One choice per exchange with an allowed segment, in the top-gainers order: label the
    // exchange text, data its first segment id as decimal text.
    static QList<SelectorItem> getExchangeForTopGainers(const QList<int> &aExchAllowed);

    // The menus, read from the configuration globals at each call; label and data are the same
    // except for the single-sign-on links, whose data is the link.
    static QList<SelectorItem> populateMWMenu(int iKind);
    static QList<SelectorItem> populateFundMgmtMenu();
    static QList<SelectorItem> populateMyAccountMenu();
    static QList<SelectorItem> populateDPMenu();

    // The web-server request for the menu names of a module: the message-code field and the
    // module field. The communicator adds the version trailer when it sends it.
    static QString getMenuNameRequest(const QString &sModule);
    // Sends that request through the application's communicator (defined with the other request
    // senders in bl/AllowedListsRequests.cpp), creating one on the web-server
    // address when there is none. The reply reaches onResult ("-102" at once without network);
    // a transport failure calls onFailure.
    static void getMenuName(const QString &sModule, std::function<void(const QString &sResponse)> onResult,
                            std::function<void()> onFailure = {});
};
