#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

class QObject;

// The status of one trading session of one segment. The application keeps the table from
// segment id (decimal text) to session key (decimal text) to entry in TavixCB::hMarketStatus, and
// the rows the market status screen shows in TavixCB::alMarketStatus; every rebuild of those rows
// is announced by "BL1" on the stage.
class Market
{
public:
    using SessionTable = QHash<QString, std::shared_ptr<Market>>;
    using StatusTable = QHash<QString, SessionTable>;

    // The blank entry: a place for a session no report has filled yet. Queries are asked on it.
    Market() = default;
    // Blank unless both texts are given and the flag is not -1.
    Market(const QString &sSegId, const QString &sType, int iStatusFlag = -1);

    QString sMarketSegId;
    QString sMarketType;
    int iFlag = 0;

    bool isBlank() const { return sMarketSegId.isEmpty(); }
    // The status text: "Open", "Close", "Post Closing", "Pre-Open", "Pre-Open-Ended" or "Unavailable".
    QString GetMarketStatus() const;

    // Parses one market-status message (the login reply's section, a pushed 110 or the reply of
    // -13) into the table, then rebuilds and announces the rows. A null text only rebuilds.
    // A failure part-way keeps what was filled and announces nothing.
    static void setMarketStatusData(const QString &sMessage);
    static void updateMarketStatusDisplaylist();
    // Market-status request -13, without a failure callback.
    static void getMarketStatusServer(const QString &sSessionToken, const QString &sQJProfileCon,
                                      const QString &sKeltoFeedCon);
    static void successResponse(const QString &sResponse);

    // Queries on the table, whatever entry they are asked on.
    QString getMarketStatus(int iMarketSegmentId) const;
    QString getSPMarketStatus(int iMarketSegmentId) const;
    QString getPCAMarketStatus(int iMarketSegmentId) const;
    QString getP0MarketStatus(int iMarketSegmentId) const;

    // Status words beyond the vocabulary's "Open", "Close" and "Pre-Open".
    static const QString C_S_POST_CLOSING_TEXT;
    static const QString C_S_UNAVAILABLE_TEXT;

private:
    static void parseInto(const QString &sMessage);
};

// The market-status state that the application object holds (TavixCB::hMarketStatus,
// TavixCB::alMarketStatus, TavixCB::stage), as the session gives it: the table, none until the
// first status arrives; the rows of the market status screen; and where their rebuild is
// announced, none without a window.
struct MarketStatusTable
{
    std::optional<Market::StatusTable> &table;
    QList<QStringList> &rows;
    QObject *stage = nullptr;
};
