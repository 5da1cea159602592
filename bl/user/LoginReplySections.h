#pragma once

#include <QList>
#include <QString>

#include <memory>

class Scrip;

// A watch-list profile as the session record keeps it; the watch-list record implements it.
class ProfileRecord
{
public:
    virtual ~ProfileRecord() = default;
    virtual QString getProfileId() const = 0;
    // The instruments of the watch list, in display order (none when it has no list).
    virtual QList<std::shared_ptr<Scrip>> watchListScrips() const { return {}; }
};

// The parsers of the login-reply sections that belong to the watch lists, the order books and
// the market status. The login parse hands each section here in reply order; while the
// application provides none, it keeps those rows on the user record as they came.
class LoginReplySections
{
public:
    virtual ~LoginReplySections() = default;

    // Which sections this object parses; the rows of the others stay on the user as they came.
    virtual bool parsesProfiles() const { return true; }
    virtual bool parsesBooks() const { return true; }
    virtual bool parsesMarketStatus() const { return true; }

    // One profile from one profile row; failures pass to the parse.
    virtual std::shared_ptr<ProfileRecord> createProfile(const QString &sProfileRow) = 0;
    virtual QString getDefaultProfileId(const QList<std::shared_ptr<ProfileRecord>> &aProfiles) = 0;

    // A new order book manager becomes the application's; then each order row and each trade row
    // of the reply, in order (trades without a trade alert).
    virtual void startOrderBook() = 0;
    virtual void processOrderDownloadResponse(const QString &sOrderRow) = 0;
    virtual void processTradeDownloadResponse(const QString &sTradeRow) = 0;

    // The market-status row of the reply, or a pushed market-status message.
    virtual void setMarketStatusData(const QString &sMarketStatus) = 0;

    // A parse that failed after it had handed over the books or the market status: drop the order
    // book manager and the market-status table it made, with their message-bus subscriptions.
    virtual void discardSession() = 0;
};
