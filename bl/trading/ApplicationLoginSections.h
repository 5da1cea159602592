#pragma once

#include "bl/user/LoginReplySections.h"

// The application's parsers of the login-reply sections: the profile rows become watch-list
// profiles and the market-status row goes to the market-status table. The book rows have no
// parser here yet and stay on the user as they came.
class ApplicationLoginSections : public LoginReplySections
{
public:
    bool parsesBooks() const override { return false; }

    std::shared_ptr<ProfileRecord> createProfile(const QString &sProfileRow) override;
    QString getDefaultProfileId(const QList<std::shared_ptr<ProfileRecord>> &aProfiles) override;
    void startOrderBook() override {}
    void processOrderDownloadResponse(const QString &) override {}
    void processTradeDownloadResponse(const QString &) override {}

    void setMarketStatusData(const QString &sMarketStatus) override;
    // Drops the market-status table (and its rows) that the failed parse made.
    void discardSession() override;
};
