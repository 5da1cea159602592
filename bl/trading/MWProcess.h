#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>
#include <utility>

// The touchline (206) and index (1002) subscription requests, and the record of the entries of
// the last full touchline start, shared by every caller. An entry is "1=<segment>$7=<token>"; a
// token list is entries joined by "|".
//
// The record keeps each full-start sender's entries apart: the index ticker's one entry does not
// replace the watch list's, so order entry's incremental start of a shown instrument is still
// recognised as recorded and its later stop cannot freeze that row.
class MWProcess
{
public:
    MWProcess() = delete;

    // Field name of the index token in the index request.
    static const QString C_S_INDEX;
    // The senders of full starts.
    static const QString SENDER_MARKET_WATCH;
    static const QString SENDER_INDEX_TICKER;

    // Incremental: answers false and sends nothing in streaming mode when the record holds the
    // token list. Full: the list becomes the sender's record. True when sent; false when skipped
    // or failed (failures are swallowed).
    static bool sendTouchLineStartRequest(const QString &sTokenList, const QString &sSessionToken,
                                          const QString &sQJProfileCon, const QString &sKeltoFeedCon,
                                          bool bIncremental = false, const QString &sSender = SENDER_MARKET_WATCH);
    // Lite mode: nothing is sent, true. Streaming: an incremental stop removes the first recorded
    // entry equal to the token list, a full stop drops the sender's record; the stop is sent in
    // both cases. False only when building or sending failed.
    static bool sendTouchLineStopRequest(const QString &sTokenList, const QString &sSessionToken,
                                         const QString &sQJProfileCon, const QString &sKeltoFeedCon,
                                         bool bIncremental = false, const QString &sSender = SENDER_MARKET_WATCH);
    // Failures reach the caller. The stop is sent in streaming mode only.
    static bool sendIndexStartRequest(const QString &sSessionToken, const QString &sQJProfileCon,
                                      const QString &sKeltoFeedCon, const QString &sIndexToken);
    static bool sendIndexStopRequest(const QString &sSessionToken, const QString &sQJProfileCon,
                                     const QString &sKeltoFeedCon, const QString &sIndexToken);

    // The recorded entries of one sender; none before its first full start and after its full stop.
    static std::optional<QStringList> ScripList(const QString &sSender = SENDER_MARKET_WATCH);
    // Whether any sender's record holds the entry.
    static bool isRecorded(const QString &sEntry);
    // Forgets every record (a new run).
    static void clearScripList();

private:
    static QString createTouchLineRequest(const QString &sTokenList, int iOperation, const QString &sSessionToken,
                                          const QString &sQJProfileCon, const QString &sKeltoFeedCon);
    static QString createIndexRequest(int iOperation, const QString &sSessionToken, const QString &sQJProfileCon,
                                      const QString &sKeltoFeedCon, const QString &sIndexToken);

    // Sender -> its entries, in the order of the full starts.
    static QList<std::pair<QString, QStringList>> s_scripLists;
    static const bool bJoinedGlobalRegistry;
};

// The best-five (127) subscription of one instrument's depth.
class BestFiveBL
{
public:
    BestFiveBL() = delete;

    // Failures reach the caller. The stop is sent in streaming mode only.
    static bool startBest5Broadcast(int iMarketSegmentId, int iTokenNo, const QString &sSessionToken,
                                    const QString &sQJProfileCon, const QString &sKeltoFeedCon);
    static bool stopBest5Broadcast(int iMarketSegmentId, int iTokenNo, const QString &sSessionToken,
                                   const QString &sQJProfileCon, const QString &sKeltoFeedCon);

private:
    static QString createBest5Request(int iMarketSegmentId, int iTokenNo, int iOperation, const QString &sSessionToken,
                                      const QString &sQJProfileCon, const QString &sKeltoFeedCon);
};
