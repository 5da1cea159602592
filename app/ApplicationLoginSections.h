#pragma once

#include "bl/user/LoginReplySections.h"

// The application's parsers of the login-reply sections: the profile rows become watch-list
// profiles, the order and trade rows go to the application's order book and the market-status row
// to the market-status table.
class ApplicationLoginSections : public LoginReplySections
{
public:
    std::shared_ptr<ProfileRecord> createProfile(const QString &sProfileRow) override;
    QString getDefaultProfileId(const QList<std::shared_ptr<ProfileRecord>> &aProfiles) override;
    // A new order book, the application's from then on, in place of any earlier one.
    void startOrderBook() override;
    void processOrderDownloadResponse(const QString &sOrderRow) override;
    // The trades of the login reply raise no trade alert.
    void processTradeDownloadResponse(const QString &sTradeRow) override;

    void setMarketStatusData(const QString &sMarketStatus) override;
    // Drops the order book and the market-status table (and its rows) that the failed parse made.
    void discardSession() override;
};
