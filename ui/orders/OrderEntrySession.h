#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

// What the order entry screen reads of the logged-in user and of the market-status table. By
// default it follows the session's user and the shared table; tests give their own.
struct OrderEntrySession
{
    std::function<int(int)> marketProtection;
    std::optional<QStringList> productLists;
    QString sBSEPartType;
    bool bNSEFAOCOLAllowed = false;
    QString sCOLToolTip;
    // The user's banned-instrument warning is on and offered.
    bool bBannedScripWarning = false;
    std::function<QString(int)> normalPreOpenStatus;
    std::function<QString(int)> specialPreOpenStatus;
    std::function<QString(int)> callAuctionStatus;

    // The current user and the market-status table.
    static OrderEntrySession fromApplication();
};
