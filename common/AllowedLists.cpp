#include "common/AllowedLists.h"

#include "common/Constants.h"
#include "common/NumberText.h"

namespace {

using C = Constants;

// Collects the records of the allowed-instrument text.
class RecordWriter
{
public:
    void add(const QString &sExchange, const QStringList &aInstruments)
    {
        if (aInstruments.isEmpty())
            return;
        m_aRecords.append(sExchange + C::C_S_EXCHANGE_DELIMITER + aInstruments.join(C::C_S_RECORD_DELIMITER));
    }
    QString text() const { return m_aRecords.join(C::C_S_FIELD_DELIMITER); }

private:
    QStringList m_aRecords;
};

} // namespace

QString AllowedLists::getAllowedExchInst(bool aEquities, bool aFAO, bool aCommodityDerv, bool aCurrencyDerv,
                                         const QList<int> &aExchAllowed)
{
    const auto allowed = [&aExchAllowed](int iMappedId) { return aExchAllowed.contains(iMappedId); };
    const bool nseCash = allowed(C::C_V_MAPPED_NSE_CASH);
    const bool nseDerivatives = allowed(C::C_V_MAPPED_NSE_DERIVATIVES);
    const bool bseCash = allowed(C::C_V_MAPPED_BSE_CASH);
    const bool bseDerivatives = allowed(C::C_V_MAPPED_BSE_DERIVATIVES);
    const bool msxCurrency = allowed(C::C_V_MAPPED_MSX_DERIVATIVES) || allowed(C::C_V_MAPPED_MSX_SPOT);
    const bool msxCash = allowed(C::C_V_MAPPED_MSX_CASH);
    const bool msxFao = allowed(C::C_V_MAPPED_MSX_FAO);

    const QString &EQUITIES = C::C_S_INSTRUMENT_EQUITIES_TEXT;
    const QString &FUTIDX = C::C_S_INSTRUMENT_FUTIDX_TEXT;
    const QString &FUTSTK = C::C_S_INSTRUMENT_FUTSTK_TEXT;
    const QString &OPTIDX = C::C_S_INSTRUMENT_OPTIDX_TEXT;
    const QString &OPTSTK = C::C_S_INSTRUMENT_OPTSTK_TEXT;
    const QString &FUTCOM = C::C_S_INSTRUMENT_FUTCOM_TEXT;
    const QString &SPOT = C::C_S_INSTRUMENT_FUTSPT_TEXT;
    const QString &COM = C::C_S_INSTRUMENT_MCXFUTSPT_TEXT;
    const QString &FUTCUR = C::C_S_INSTRUMENT_FUTCUR_TEXT;
    const QString &OPTCUR = C::C_S_INSTRUMENT_OPTCUR_TEXT;
    const QString &OPTCOM = C::C_S_INSTRUMENT_OPTCOM_TEXT;
    const QString &CUR = C::C_S_INSTRUMENT_CUR_TEXT;
    const QString &FUTIRD = C::C_S_INSTRUMENT_FUTIRD_TEXT;
    const QString &FUTIRT = C::C_S_INSTRUMENT_FUTIRT_TEXT;
    const QStringList auctions = {C::C_S_INSTRUMENT_AUCTIONBUYIN_TEXT, C::C_S_INSTRUMENT_AUCTIONSELLOUT_TEXT,
                                  C::C_S_INSTRUMENT_AUCTIONTRADINGBUYIN_TEXT, C::C_S_INSTRUMENT_AUCTIONTRADINGSELLOUT_TEXT};

    RecordWriter records;
    if ((nseCash && aEquities) || (nseDerivatives && aFAO)) {
        QStringList instruments;
        if (aEquities)
            instruments << EQUITIES;
        if (nseDerivatives && aFAO)
            instruments << FUTIDX << C::C_S_INSTRUMENT_FUTIVX_TEXT << FUTSTK << OPTIDX << OPTSTK;
        records.add(C::C_S_NSE_EXCHANGE_TEXT, instruments);
    }
    if ((bseCash && aEquities) || (bseDerivatives && aFAO)) {
        QStringList instruments;
        if (aEquities)
            instruments << EQUITIES;
        if (bseDerivatives && aFAO)
            instruments << FUTIDX << FUTSTK << OPTIDX << OPTSTK;
        records.add(C::C_S_BSE_EXCHANGE_TEXT, instruments);
    }
    if (allowed(C::C_V_MAPPED_MCX_DERIVATIVES) && aCommodityDerv) {
        QStringList instruments{FUTCOM, SPOT};
        if (C::C_S_MCX_AUCTION == C::C_S_ON)
            instruments << auctions;
        records.add(C::C_S_MCX_EXCHANGE_TEXT, instruments);
    }
    if (allowed(C::C_V_MAPPED_NCDEX_DERIVATIVES) && aCommodityDerv)
        records.add(C::C_S_NCDEX_EXCHANGE_TEXT, {FUTCOM, SPOT, C::C_S_INSTRUMENT_NCDEXCOMDTY_TEXT});
    if (allowed(C::C_V_MAPPED_NSEL_DERIVATIVES) && aCommodityDerv) {
        QStringList instruments{C::C_S_INSTRUMENT_NSELSPTCOM_TEXT, COM};
        if (C::C_S_NSEL_AUCTION == C::C_S_ON)
            instruments << auctions;
        records.add(C::C_S_NSEL_EXCHANGE_TEXT, instruments);
    }
    if (msxCurrency || msxCash || msxFao) {
        QStringList instruments;
        if (msxCurrency) {
            instruments << FUTCUR << C::C_S_INSTRUMENT_FUTIRF_TEXT << CUR;
            if (C::bOPTCURAllowed)
                instruments << OPTCUR;
            if (C::bFUTINTAllowed)
                instruments << C::C_S_INSTRUMENT_FUTINT_TEXT;
        }
        if (msxCash)
            instruments << EQUITIES;
        if (msxFao)
            instruments << FUTIDX << FUTSTK << OPTIDX << OPTSTK;
        records.add(C::C_S_MSX_EXCHANGE_TEXT, instruments);
    }
    if (allowed(C::C_V_MAPPED_NMCE_DERIVATIVES) && aCommodityDerv)
        records.add(C::C_S_NMCE_EXCHANGE_TEXT, {FUTCOM});
    if (allowed(C::C_V_MAPPED_NSX_DERIVATIVES) && aCurrencyDerv && C::C_S_NSX_CDS == C::C_S_ON)
        records.add(C::C_S_NSX_EXCHANGE_TEXT,
                    {FUTCUR, FUTIRD, FUTIRT, C::C_S_INSTRUMENT_FUTIRC_TEXT, OPTCUR, C::C_S_INSTRUMENT_INDEX_TEXT,
                     C::C_S_INSTRUMENT_UNDCUR_TEXT, C::C_S_INSTRUMENT_UNDIRD_TEXT, C::C_S_INSTRUMENT_UNDIRT_TEXT});
    if (allowed(C::C_V_MAPPED_BFX_DERIVATIVES) && aCommodityDerv) {
        QStringList instruments{FUTCOM, OPTCOM, SPOT};
        if (aCurrencyDerv)
            instruments << FUTCUR << OPTCUR;
        if (aFAO)
            instruments << FUTIDX << OPTIDX;
        records.add(C::C_S_BFX_EXCHANGE_TEXT, instruments);
    }
    if (allowed(C::C_V_MAPPED_DGCX_DERIVATIVES) && aCommodityDerv)
        records.add(C::C_S_DGCX_EXCHANGE_TEXT, {FUTCOM, FUTCUR, OPTCOM, OPTCUR, FUTIDX, SPOT});
    if (allowed(C::C_V_MAPPED_ADX_CASH) && aEquities)
        records.add(C::C_S_ADX_EXCHANGE_TEXT, {EQUITIES});
    if (allowed(C::C_V_MAPPED_DFM_CASH) && aEquities)
        records.add(C::C_S_DFM_EXCHANGE_TEXT, {EQUITIES});
    if (allowed(C::C_V_MAPPED_OFS_IPO_BONDS) && aEquities)
        records.add(C::C_S_MISC_EXCHANGE_TEXT, {EQUITIES});
    if (allowed(C::C_V_MAPPED_GBOT_DERIVATIVES) && aCommodityDerv)
        records.add(C::C_S_GBOT_FUTURES_DESC,
                    {FUTCOM, FUTCUR, C::C_S_INSTRUMENT_COMCFD_TEXT, C::C_S_INSTRUMENT_CURCFD_TEXT, COM});
    if (allowed(C::C_V_MAPPED_BSECDX_DERIVATIVES) && aCurrencyDerv)
        records.add(C::C_S_BSECDX_EXCHANGE_TEXT, {FUTCUR, FUTIRD, FUTIRT, OPTCUR, CUR});
    return records.text();
}

QString AllowedLists::getAllowedProductType(const std::optional<QStringList> &aProductTypesAllowed, int aMktSegId)
{
    if (!aProductTypesAllowed || aMktSegId == 0)
        return QStringLiteral("-1");
    for (const QString &entry : *aProductTypesAllowed) {
        const QList<QStringView> parts = QStringView(entry).split(C::C_S_EXCHANGE_DELIMITER);
        if (parts.size() < 2 || NumberText::leadingWholeNumber(parts[0]) != aMktSegId)
            continue;
        QStringList names;
        for (QStringView item : parts[1].split(C::C_S_RECORD_DELIMITER)) {
            const qsizetype equals = item.indexOf(C::C_S_NAMEVALUE_DELIMITER);
            names.append((equals < 0 ? item : item.first(equals)).toString());
        }
        return names.join(C::C_S_RECORD_DELIMITER);
    }
    return QString();
}

QString AllowedLists::getExchangeInstrumentName(int aMarketSegmentId)
{
    const QString spot = C::C_S_SPACE + C::C_S_INSTRUMENT_FUTSPT_TEXT;
    switch (aMarketSegmentId) {
    case C::C_V_NSE_CASH:
        return C::C_S_NSE_EQUITY_TEXT;
    case C::C_V_NSE_DERIVATIVES:
        return C::C_S_NSEDER_EXCHANGE_TEXT;
    case C::C_V_BSE_CASH:
        return C::C_S_BSE_EQUITY_TEXT;
    case C::C_V_BSE_DERIVATIVES:
        return C::C_S_BSEDER_EXCHANGE_TEXT;
    case C::C_V_MCX_DERIVATIVES:
        return C::C_S_MCX_FUTCOM_TEXT;
    case C::C_V_MCX_SPOT:
        return C::C_S_MCX_COM_TEXT;
    case C::C_V_NCDEX_DERIVATIVES:
        return C::C_S_NCDEX_FUTCOM_TEXT;
    case C::C_V_NCDEX_SPOT:
        return C::C_S_NCDEX_COM_TEXT;
    case C::C_V_NSEL_DERIVATIVES:
        return C::C_S_NSEL_EXCHANGE_TEXT;
    case C::C_V_NSEL_SPOT:
        return C::C_S_NSEL_EXCHANGE_TEXT + spot;
    case C::C_V_MSX_DERIVATIVES:
        return C::C_S_MCXSX_FUTCUR_TEXT;
    case C::C_V_MSX_SPOT:
        return C::C_S_MCXSX_CUR_TEXT;
    case C::C_V_NSX_DERIVATIVES:
        return C::C_S_NSX_EXCHANGE_TEXT;
    case C::C_V_NSX_SPOT:
        return C::C_S_NSX_EXCHANGE_TEXT + spot;
    case C::C_V_MSX_CASH:
        return C::C_S_MSX_CASH_EXCHANGE_TEXT;
    case C::C_V_MSX_FAO:
        return C::C_S_MSX_FAO_EXCHANGE_TEXT;
    case C::C_V_NMCE_DERIVATIVES:
        return C::C_S_NMCEFUT_EXCHANGE_TEXT;
    case C::C_V_DGCX_DERIVATIVES:
    case C::C_V_DGCX_SPOT:
        return C::C_S_DGCX_EXCHANGE_TEXT;
    case C::C_V_BFX_DERIVATIVES:
    case C::C_V_BFX_SPOT:
        return C::C_S_BFX_EXCHANGE_TEXT;
    case C::C_V_GBOT_DERIVATIVES:
        return C::C_S_GBOT_EXCHANGE_TEXT;
    case C::C_V_DFM_CASH:
        return C::C_S_DFM_EXCHANGE_TEXT;
    case C::C_V_ADX_CASH:
        return C::C_S_ADX_EXCHANGE_TEXT;
    case C::C_V_OFS_IPO_BONDS:
        return C::C_S_MISC_EQUITY_TEXT;
    case C::C_V_BSECDX_DERIVATIVES:
        return C::C_S_BSECDX_EXCHANGE_TEXT;
    case C::C_V_BSECDX_SPOT:
        return C::C_S_BSECDX_EXCHANGE_TEXT + spot;
    default:
        return QString();
    }
}

const QList<AllowedLists::DefaultIndex> &AllowedLists::defaultIndexTable()
{
    static const QList<DefaultIndex> table = {
        {C::C_S_SP_CNX_NIFTY, C::C_V_SP_CNX_NIFTY, &C::bIS_NIFTY, C::C_V_MAPPED_NSE_CASH, C::C_V_MAPPED_NSE_CASH,
         C::C_S_NSE_EXCHANGE_TEXT},
        {C::C_S_SENSEX, C::C_V_SENSEX, &C::bIS_SENSEX, C::C_V_MAPPED_BSE_CASH, C::C_V_MAPPED_BSE_CASH,
         C::C_S_BSE_EXCHANGE_TEXT},
        {C::C_S_MCX_COMDEX, C::C_V_MCX_COMDEX, &C::bIS_MCX_COMDEX, C::C_V_MAPPED_MCX_DERIVATIVES,
         C::C_V_MAPPED_MCX_DERIVATIVES, C::C_S_MCX_EXCHANGE_TEXT},
        {C::C_S_MCXSX10, C::C_V_MCXSX10, &C::bIS_MCXSX10, C::C_V_MAPPED_MSX_CASH, C::C_V_MAPPED_MSX_CASH,
         C::C_S_MSX_EXCHANGE_TEXT},
        {C::C_S_NCDEX_AGRI, C::C_V_NCDEX_AGRI, &C::bIS_NCDEX_AGRI, C::C_V_MAPPED_NCDEX_DERIVATIVES, C::C_V_MAPPED_NCDEX_SPOT,
         C::C_S_NCDEX_EXCHANGE_TEXT},
        {C::C_S_FSX40, C::C_V_FSX40, &C::bIS_FSX40, C::C_V_MAPPED_MSX_FAO, C::C_V_MAPPED_MSX_CASH, C::C_S_MSX_EXCHANGE_TEXT},
        {C::C_S_DFM_EXCHANGE_TEXT, C::C_V_DFM, &C::bIS_DFM, C::C_V_MAPPED_DFM_CASH, C::C_V_MAPPED_DFM_CASH,
         C::C_S_DFM_EXCHANGE_TEXT},
        {C::C_S_ADX_EXCHANGE_TEXT, C::C_V_ADX, &C::bIS_ADX, C::C_V_MAPPED_ADX_CASH, C::C_V_MAPPED_ADX_CASH,
         C::C_S_ADX_EXCHANGE_TEXT},
    };
    return table;
}

void AllowedLists::markDefaultIndices(const QList<int> &aExchAllowed)
{
    for (const DefaultIndex &index : defaultIndexTable()) {
        if (aExchAllowed.contains(index.iAllowedMappedId))
            *index.pFlag = true;
    }
}
