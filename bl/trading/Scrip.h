#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QStringView>
#include <QtQml/qqmlregistration.h>

#include <memory>

// The record of one instrument of one exchange segment. Records are shared by reference
// (std::shared_ptr): a watch-list row, an order and the order's copies hold the same record, so a
// setter changes it for all of them. Two records stand for the same instrument when segment id
// and token are equal; no other field takes part.
class Scrip : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Instrument records come from the parser or createScripFromDetails")
    Q_PROPERTY(QString sSymbol READ getSymbol WRITE setSymbol NOTIFY sSymbolChanged)
    Q_PROPERTY(QString sScripDesc READ getScripDescText WRITE setScripDesc NOTIFY sScripDescChanged)

public:
    Scrip() = default;

    // Parser with the segment id from tag 1; "$" for profile and lookup records, "|" for order
    // and trade records.
    static std::shared_ptr<Scrip> createScrip(const QString &sText, const QString &sDelimiter);
    // Parser; a segment id other than -1 is taken unchanged and tag 1 is not read.
    static std::shared_ptr<Scrip> createScripFromString(const QString &sText, const QString &sDelimiter,
                                                        int iSegmentId = -1);
    // Built from report columns. Never fails outward: the record is returned as far as it was filled.
    static std::shared_ptr<Scrip> createScripFromDetails(int iMarketSegmentId, int iTokenNo, const QString &sSymbol,
                                                         const QString &sSeries, const QString &sExpiryDate,
                                                         const QString &sStrikePrice, const QString &sOptionType,
                                                         const QString &sInstrumentName,
                                                         const QString &sDecimalLocator = QStringLiteral("100"),
                                                         const QString &sMarketLot = QStringLiteral("0"),
                                                         const QString &sPriceTick = QStringLiteral("0"));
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

    // The integer value of a wire text: its leading whole number after white space and an optional
    // sign, 0 when it starts with no digit; clamped to the 32-bit range.
    static int integerValue(QStringView sText);

signals:
    void sSymbolChanged();
    void sScripDescChanged();

private:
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
