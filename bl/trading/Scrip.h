#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QStringView>

#include <functional>
#include <memory>

class TaggedFields;

// The record of one instrument of one exchange segment. Records are shared by reference
// (std::shared_ptr): a watch-list row, an order and the order's copies hold the same record, so a
// setter changes it for all of them. Two records stand for the same instrument when segment id
// and token are equal; no other field takes part. A holder handed only the record (an event's
// payload) takes its share of it through weak_from_this().
class Scrip : public QObject, public std::enable_shared_from_this<Scrip>
{
    Q_OBJECT
    Q_PROPERTY(QString sSymbol READ getSymbol WRITE setSymbol NOTIFY sSymbolChanged)
    Q_PROPERTY(QString sScripDesc READ getScripDescText WRITE setScripDesc NOTIFY sScripDescChanged)

public:
    Scrip() = default;

    // Parser with the segment id from tag 1; "$" for profile and lookup records, "|" for order
    // and trade records.
    static std::shared_ptr<Scrip> createScrip(const QString &sText, const QString &sDelimiter);
    // Parser of a record already cut into its fields.
    static std::shared_ptr<Scrip> createScrip(const TaggedFields &fields);
    // Parser; a segment id other than -1 is taken unchanged and tag 1 is not read.
    static std::shared_ptr<Scrip> createScripFromString(const QString &sText, const QString &sDelimiter,
                                                        int iSegmentId = -1);
    // Built from report columns. Never fails outward: the record is returned as far as it was filled.
    static std::shared_ptr<Scrip>
    createScripFromDetails(int iMarketSegmentId, int iTokenNo, const QString &sSymbol, const QString &sSeries,
                           const QString &sExpiryDate, const QString &sStrikePrice, const QString &sOptionType,
                           const QString &sInstrumentName, const QString &sDecimalLocator = QStringLiteral("100"),
                           const QString &sMarketLot = QStringLiteral("0"), const QString &sPriceTick = QStringLiteral("0"));
    // True when the list holds a record of the same segment id and token.
    static bool isScripExistsInList(const QList<std::shared_ptr<Scrip>> &aList, const Scrip &oScrip);

    // Identity: same segment id and same token.
    bool isSameInstrument(const Scrip &other) const;

    // Rebuilds the description from the current fields, leaves it as built in sScripDesc and
    // returns it upper-cased; the empty text should building fail.
    QString getScripDesc();
    void setScripDesc(const QString &sValue);
    // The cached description as it stands, without rebuilding.
    QString getScripDescText() const { return sScripDesc; }

    int getMarketSegmentId() const { return iMarketSegmentId; }
    void setMarketSegmentId(int iValue) { iMarketSegmentId = iValue; }
    int getTokenNo() const { return iTokenNo; }
    void setTokenNo(int iValue) { iTokenNo = iValue; }
    int getAssetTokenNo() const { return iAssetTokenNo; }
    void setAssetTokenNo(int iValue) { iAssetTokenNo = iValue; }
    QString getDecimalLocator() const { return sDecimalLocator; }
    // A locator whose leading whole number is 0 ("0", "00") is stored as "100"; any other text as given.
    void setDecimalLocator(const QString &sValue);
    QString getSymbol() const { return sSymbol; }
    void setSymbol(const QString &sValue);
    QString getSeries() const { return sSeries; }
    void setSeries(const QString &sValue) { sSeries = sValue; }
    QString getInstrumentName() const { return sInstrumentName; }
    void setInstrumentName(const QString &sValue) { sInstrumentName = sValue; }
    QString getExpiryDate() const { return sExpiryDate; }
    void setExpiryDate(const QString &sValue) { sExpiryDate = sValue; }
    QString getOptionType() const { return sOptionType; }
    void setOptionType(const QString &sValue) { sOptionType = sValue; }
    QString getMarketLot() const { return sMarketLot; }
    void setMarketLot(const QString &sValue) { sMarketLot = sValue; }
    QString getPriceTick() const { return sPriceTick; }
    void setPriceTick(const QString &sValue) { sPriceTick = sValue; }
    QString getSecurityDesc() const { return sSecurityDesc; }
    void setSecurityDesc(const QString &sValue) { sSecurityDesc = sValue; }
    QString getStrikePrice() const { return sStrikePrice; }
    void setStrikePrice(const QString &sValue) { sStrikePrice = sValue; }
    int getMapMarketSegmentId() const { return iMapMarketSegmentId; }
    void setMapMarketSegmentId(int iValue) { iMapMarketSegmentId = iValue; }
    QString getExchangeName() const { return sExchangeName; }
    void setExchangeName(const QString &sValue) { sExchangeName = sValue; }
    int getInstrumentId() const { return iInstrumentId; }
    void setInstrumentId(int iValue) { iInstrumentId = iValue; }
    int getSPOS() const { return iSPOS; }
    void setSPOS(int iValue) { iSPOS = iValue; }
    int getPOS() const { return iPOS; }
    void setPOS(int iValue) { iPOS = iValue; }
    int getPCA() const { return iPCA; }
    void setPCA(int iValue) { iPCA = iValue; }
    QString getISIN() const { return sISIN; }
    void setISIN(const QString &sValue) { sISIN = sValue; }
    int getFII() const { return sFII; }
    void setFII(int iValue) { sFII = iValue; }

    // --- Requests about instruments, by HTTP on the application's communicator. Replies go to the
    // callbacks, never to the message bus.
    using ResultCallback = std::function<void(const QString &sResponse)>;
    using FailureCallback = std::function<void()>;

    // A parsed symbol-lookup reply.
    struct LookupReply
    {
        enum class Kind
        {
            Failed,         // the reply "1"
            SessionExpired, // the reply "-100"; the session has been ended
            Page,
        };
        Kind kind = Kind::Page;
        QString sPageNo;     // tag 39, empty when absent
        QString sTotalPages; // tag 40, empty when absent
        QList<std::shared_ptr<Scrip>> aRecords;
    };

    // The paged lookup (125): the first row's length counted up to the page field; the part from
    // "^^" on is not counted.
    static QString createLookupRequest(const QString &sProfileDBCon, const QString &sManagerCon, const Scrip &oInputScrip,
                                       const QString &sSessionToken, int iPageNo);
    static void sendLookupRequest(const QString &sProfileDBCon, const QString &sManagerCon, const Scrip &oInputScrip,
                                  const QString &sSessionToken, int iPageNo, ResultCallback onResult,
                                  FailureCallback onFailure = {});
    // Records take `iSegmentId`, not their own tag 1. A count beyond the reply's fields, or a
    // record that fails to parse, fails the whole reply (throws).
    static LookupReply processLookUpResponse(const QString &sResponse, int iSegmentId);
    static void getContractInfo(const QString &sSessionToken, const QString &sProfileDBCon, const QString &sManagerCon,
                                int iMarketSegmentId, const QString &sSymbol, const QString &sExpiryDate,
                                const QString &sInstrumentName, const QString &sStrikePrice, const QString &sOptionType,
                                ResultCallback onResult, FailureCallback onFailure = {});
    static void getSecurityInfo(const QString &sSessionToken, const QString &sProfileDBCon, const QString &sManagerCon,
                                int iMapMarketSegmentId, int iTokenNo, ResultCallback onResult,
                                FailureCallback onFailure = {});
    // Creates the application's communicator when there is none; the connections are the
    // logged-in user's.
    static void getScripMarginPlusData(int iMarketSegmentId, int iTokenNo, const QString &sSymbol, const QString &sSeries,
                                       const QString &sInstrumentName, const QString &sExpiryDate,
                                       const QString &sStrikePrice, const QString &sOptionType,
                                       const QString &sDecimalLocator, int iSide, int iOrderRequestType, double nPrice,
                                       double nTriggerPrice, const QString &sSessionToken, ResultCallback onResult,
                                       FailureCallback onFailure = {});
    // These two never throw: when building or sending fails the failure callback runs, so that a
    // caller waiting for an answer always hears one.
    static void getScripSPPreopenStatus(const QString &sSessionToken, const QString &sProfileDBCon,
                                        const QString &sManagerCon, int iMapMarketSegmentId, int iTokenNo,
                                        ResultCallback onResult, FailureCallback onFailure = {});
    static void getScripBannedStatus(const QString &sSessionToken, const QString &sProfileDBCon, const QString &sManagerCon,
                                     int iMapMarketSegmentId, int iTokenNo, ResultCallback onResult,
                                     FailureCallback onFailure = {});

    // The integer value of a wire text: its leading whole number after white space and an optional
    // sign, 0 when it starts with no digit; clamped to the 32-bit range.
    static int integerValue(QStringView sText);

signals:
    void sSymbolChanged();
    void sScripDescChanged();

private:
    // The parser over `value`, which answers a tag's text.
    template <typename Value>
    static std::shared_ptr<Scrip> fromValues(const Value &value, int iSegmentId);
    void deriveFields();

    int iMarketSegmentId = 0;
    int iTokenNo = -1;
    int iAssetTokenNo = -1;
    QString sDecimalLocator;
    QString sSymbol;
    QString sSeries;
    QString sInstrumentName;
    QString sExpiryDate;
    QString sOptionType;
    QString sMarketLot;
    QString sPriceTick;
    QString sSecurityDesc;
    QString sStrikePrice;
    int iMapMarketSegmentId = -1;
    QString sExchangeName;
    int iInstrumentId = -1;
    int iSPOS = 0;
    int iPOS = 0;
    int iPCA = 0;
    QString sISIN;
    int sFII = 0;
    QString sScripDesc;
};
