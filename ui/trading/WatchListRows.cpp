/*
 * Keeps the rows of a watch list and updates them from quote messages. load builds one row for
 * each scrip, notes the row's position in oMWMap under its segment and token, and returns the text
 * for the quote request. processMarketWatchResponse looks up each record in that map, lets a
 * RecordApplier write the fields into the matching rows, and signals the roles whose values differ
 * afterwards. The positions in oMWMap are valid for the current rows alone, so load and clear
 * replace the map and the rows together.
 */
#include "ui/trading/WatchListRows.h"

#include <algorithm>
#include <array>

#include "bl/trading/Profile.h"
#include "common/Constants.h"
#include "common/PriceConversions.h"
#include "bl/user/RequestText.h"
#include "common/Utilities.h"

namespace {

using C = Constants;

// The roles compared before and after a record. Every value that RecordApplier can write needs its
// role here, or its change would not be signalled; the row and index roles are absent because a
// record does not alter them.
constexpr std::array kQuoteRoles = {
    WatchListRows::LTPRole,      WatchListRows::LTQRole,       WatchListRows::NetChgRole,   WatchListRows::OpenRole,
    WatchListRows::CloseRole,    WatchListRows::HighRole,      WatchListRows::LowRole,      WatchListRows::ChangeRole,
    WatchListRows::BuyQtyRole,   WatchListRows::BuyPriceRole,  WatchListRows::SellQtyRole,  WatchListRows::SellPriceRole,
    WatchListRows::ATPRole,      WatchListRows::VolumeRole,
};

// Prices of these instruments show four decimals before the first quote.
bool showsFourDecimals(const Scrip &oScrip)
{
    switch (oScrip.getMarketSegmentId()) {
    case 11:
    case 12:
    case 13:
    case 38:
    case 39:
        return true;
    case 14:
        // Segment 14 is mixed: instrument 19 shows two decimals, the others four.
        return oScrip.getInstrumentId() != 19;
    default:
        return false;
    }
}

// The scrip must not be null, as its segment picks the zero text; load skips null scrips
// beforehand.
std::shared_ptr<MWRObject> freshRow(const std::shared_ptr<Scrip> &oScrip, int iIndex)
{
    auto row = std::make_shared<MWRObject>();
    row->setOScrip(oScrip);
    row->setIChange(0);
    const QString sZero = showsFourDecimals(*oScrip) ? QStringLiteral("0.0000") : QStringLiteral("0.00");
    for (void (MWRObject::*set)(const QString &) :
         {&MWRObject::setSLTP, &MWRObject::setSNetChg, &MWRObject::setSOpen, &MWRObject::setSClose,
          &MWRObject::setSHigh, &MWRObject::setSLow, &MWRObject::setSBuyPrice, &MWRObject::setSSellPrice,
          &MWRObject::setSATP})
        (row.get()->*set)(sZero);
    row->setSBuyQty(QStringLiteral("0"));
    row->setSSellQty(QStringLiteral("0"));
    row->setSVolume(QStringLiteral("0"));
    row->setNIndex(iIndex);
    return row;
}

// The value of a field: the trimmed text after its first "=" up to a second one.
QStringView fieldValue(QStringView sField, qsizetype iEquals)
{
    // For "8=105=3" the value is "105", as the text from the second equals sign on is dropped.
    QStringView sValue = sField.mid(iEquals + 1);
    const qsizetype iSecond = sValue.indexOf(u'=');
    if (iSecond >= 0)
        sValue = sValue.left(iSecond);
    return sValue.trimmed();
}

// One depth level's tagged item ("12=<qty>$14=<price>$...").
QString levelItem(QStringView sLevel, int iTag)
{
    return Utilities::FindValue(sLevel.split(C::C_S_RECORD_DELIMITER), iTag);
}

// The best level of one side: the text after the marker, up to the other marker when it follows,
// cut at its first "|".
QStringView bestLevel(QStringView sRecord, QStringView sMarker, QStringView sOther)
{
    // The markers include both bars, so "|11=1|" does not match inside "|11=12|" or "|111=1|".
    // From "|11=1|12=50$14=100|11=2|12=40$14=101" the buy marker gives "12=50$14=100".
    const qsizetype iStart = sRecord.indexOf(sMarker);
    if (iStart < 0)
        return QStringView();
    QStringView sPart = sRecord.mid(iStart + sMarker.size());
    if (const qsizetype iOther = sPart.indexOf(sOther); iOther >= 0)
        sPart = sPart.left(iOther);
    if (const qsizetype iBar = sPart.indexOf(u'|'); iBar >= 0)
        sPart = sPart.left(iBar);
    return sPart;
}

// Writes the fields of one record into one row. It holds a reference and a view, so it must not
// outlive the row or the message. One is made for each row, because the decimals depend on that
// row's scrip.
class RecordApplier
{
public:
    RecordApplier(MWRObject &oRow, QStringView sRecord, const DecimalDetails &details)
        : row(oRow), sRecord(sRecord), iDecimals(details.DecimalDigits), iShown(details.RoundOffDecimalDigits)
    {
    }

    void apply(int iTag, QStringView sValue)
    {
        switch (iTag) {
        case C::C_V_TAG_LTP:
            // Must run before setSLTP, because tick takes the previous price from the text the row
            // still shows.
            tick(sValue);
            row.setSLTP(scaled(sValue));
            break;
        case C::C_V_TAG_NETCHANGEINRS: row.setSNetChg(sValue.toString()); break;
        case C::C_V_TAG_OPENPRICE: row.setSOpen(scaledOrZero(sValue)); break;
        case C::C_V_TAG_HIGHPRICE: row.setSHigh(scaledOrZero(sValue)); break;
        case C::C_V_TAG_LOWPRICE: row.setSLow(scaledOrZero(sValue)); break;
        case C::C_V_TAG_CLOSEPRICE: row.setSClose(scaledOrZero(sValue)); break;
        case C::C_V_TAG_BUYQTY: row.setSBuyQty(sValue.toString()); break;
        case C::C_V_TAG_BUYPRICE: row.setSBuyPrice(scaledOrZero(sValue)); break;
        case C::C_V_TAG_SELLQTY: row.setSSellQty(sValue.toString()); break;
        case C::C_V_TAG_SELLPRICE: row.setSSellPrice(scaledOrZero(sValue)); break;
        case C::C_V_TAG_ATP: row.setSATP(scaledOrZero(sValue)); break;
        case C::C_V_TAG_VOLUME: row.setSVolume(sValue.toString()); break;
        case C::C_V_TAG_LTQ: row.setSLTQ(sValue.toString()); break;
        // Both sides are read from the whole record rather than from this field, so a record with
        // the tag once for each side writes the same values twice.
        case C::C_V_TAG_BUYORSELL: bestPrices(); break;
        default: break;
        }
    }

private:
    QString scaled(QStringView sValue) const
    {
        return PriceConversions::ConvertToDecimal(sValue, iDecimals, iShown);
    }
    QString scaledOrZero(QStringView sValue) const
    {
        // A negative price is converted as empty text. The last price and the depth prices go
        // through scaled directly and skip this step.
        return scaled(leadingInteger(sValue) < 0 ? QStringView() : sValue);
    }
    // Sets the direction of the last price. With two decimals the scale is "100", so a shown
    // "105.50" becomes 10550: a new 10560 gives 1, 10540 gives -1 and 10550 gives 0. A negative
    // new price counts as 0.
    void tick(QStringView sValue)
    {
        const double nNew = std::max(0, leadingInteger(sValue));
        const QString sScale = QStringLiteral("1") + QString(iDecimals, u'0');
        const QString sShown = row.sLTP();
        const double nPrevious = sShown.isEmpty() ? 0 : PriceConversions::convertToWholeNumber(sShown, sScale);
        row.setIChange(nPrevious < nNew ? 1 : nPrevious > nNew ? -1 : 0);
    }
    void bestPrices()
    {
        const QStringView sBid = bestLevel(sRecord, u"|11=1|", u"|11=2|");
        const QStringView sAsk = bestLevel(sRecord, u"|11=2|", u"|11=1|");
        row.setSBuyQty(levelItem(sBid, C::C_V_TAG_ORIGQTY));
        row.setSBuyPrice(scaled(levelItem(sBid, C::C_V_TAG_ORDPRICE)));
        row.setSSellQty(levelItem(sAsk, C::C_V_TAG_ORIGQTY));
        row.setSSellPrice(scaled(levelItem(sAsk, C::C_V_TAG_ORDPRICE)));
    }

    MWRObject &row;
    QStringView sRecord;
    int iDecimals;
    int iShown;
};

} // namespace

// Views bind to these names, so renaming one breaks the delegates that use it.
QHash<int, QByteArray> WatchListRows::roleNames() const
{
    return {{RowRole, "row"},         {LTPRole, "sLTP"},         {LTQRole, "sLTQ"},
            {NetChgRole, "sNetChg"},  {OpenRole, "sOpen"},       {CloseRole, "sClose"},
            {HighRole, "sHigh"},      {LowRole, "sLow"},         {ChangeRole, "iChange"},
            {BuyQtyRole, "sBuyQty"},  {BuyPriceRole, "sBuyPrice"}, {SellQtyRole, "sSellQty"},
            {SellPriceRole, "sSellPrice"}, {ATPRole, "sATP"},    {VolumeRole, "sVolume"},
            {IndexRole, "nIndex"}};
}

QVariant WatchListRows::roleValue(const std::shared_ptr<MWRObject> &row, int role) const
{
    if (!row)
        return QVariant();
    switch (role) {
    // The variant carries a bare pointer that does not keep the row alive; it is valid while a
    // shared_ptr to the row exists.
    case RowRole: return QVariant::fromValue(row.get());
    case LTPRole: return row->sLTP();
    case LTQRole: return row->sLTQ();
    case NetChgRole: return row->sNetChg();
    case OpenRole: return row->sOpen();
    case CloseRole: return row->sClose();
    case HighRole: return row->sHigh();
    case LowRole: return row->sLow();
    case ChangeRole: return row->iChange();
    case BuyQtyRole: return row->sBuyQty();
    case BuyPriceRole: return row->sBuyPrice();
    case SellQtyRole: return row->sSellQty();
    case SellPriceRole: return row->sSellPrice();
    case ATPRole: return row->sATP();
    case VolumeRole: return row->sVolume();
    case IndexRole: return row->nIndex();
    default: return QVariant();
    }
}

QString WatchListRows::rowKey(int iMarketSegmentId, int iTokenNo)
{
    // The delimiter keeps pairs apart that would otherwise run together, such as 1 with 23 and 12
    // with 3.
    return QString::number(iMarketSegmentId) + C::C_S_RECORD_DELIMITER + QString::number(iTokenNo);
}

// A null profile or scrip list gives an empty model and an empty string. Nothing is sent from
// here; the caller gets the request text.
QString WatchListRows::load(const Profile *oProfile)
{
    std::vector<std::shared_ptr<MWRObject>> rows;
    QHash<QString, QList<int>> map;
    QString sTouchline;
    if (oProfile && oProfile->getScripList()) {
        for (const auto &scrip : *oProfile->getScripList()) {
            if (!scrip)
                continue;
            // Counts the rows made so far, not the scrips seen, so a skipped null scrip leaves no
            // gap and the index stays equal to the row's position.
            const int iIndex = int(rows.size());
            rows.push_back(freshRow(scrip, iIndex));
            // A list of positions, since the same scrip may stand in the profile twice and both
            // rows must get its quotes.
            map[rowKey(scrip->getMarketSegmentId(), scrip->getTokenNo())].append(iIndex);
            sTouchline += QStringLiteral("%1=%2$%3=%4|")
                              .arg(C::C_V_TAG_MKTSEGID)
                              .arg(scrip->getMarketSegmentId())
                              .arg(C::C_V_TAG_SCRIPTOKEN)
                              .arg(scrip->getTokenNo());
        }
    }
    oMWMap = std::move(map);
    replaceAll(std::move(rows));
    return sTouchline;
}

void WatchListRows::clear()
{
    oMWMap.clear();
    replaceAll({});
}

QList<std::shared_ptr<MWRObject>> WatchListRows::rowsOf(int iMarketSegmentId, int iTokenNo) const
{
    QList<std::shared_ptr<MWRObject>> found;
    // An unknown key gives an empty list. The returned pointers share ownership, so the rows
    // outlive a later load or clear while the caller holds them.
    for (int position : oMWMap.value(rowKey(iMarketSegmentId, iTokenNo)))
        found.append(*at(position));
    return found;
}

void WatchListRows::processMarketWatchResponse(const QString &sMessage)
{
    for (QStringView sRecord : QStringView(sMessage).split(u'#')) {
        if (!sRecord.contains(u'|'))
            continue;
        const QList<QStringView> fields = sRecord.split(u'|');
        const int iSegment = leadingInteger(Utilities::FindValue(fields, C::C_V_TAG_MKTSEGID));
        const int iToken = leadingInteger(Utilities::FindValue(fields, C::C_V_TAG_SCRIPTOKEN));
        const auto found = oMWMap.constFind(rowKey(iSegment, iToken));
        if (found == oMWMap.cend())
            continue;
        for (int position : *found) {
            // row and found refer into the model's own containers, so a slot run by dataChanged
            // must not call load or clear.
            const std::shared_ptr<MWRObject> &row = *at(position);
            std::array<QVariant, kQuoteRoles.size()> before;
            for (std::size_t i = 0; i < kQuoteRoles.size(); ++i)
                before[i] = roleValue(row, kQuoteRoles[i]);

            const Scrip &scrip = *row->oScrip();
            RecordApplier applier(*row, sRecord,
                                  PriceConversions::getExchangeDecimalDetails(iSegment, scrip.getInstrumentId(),
                                                                              scrip.getDecimalLocator()));
            for (QStringView sField : fields) {
                const qsizetype iEquals = sField.indexOf(u'=');
                if (iEquals < 0)
                    continue;
                bool bTag = false;
                const int iTag = sField.left(iEquals).trimmed().toInt(&bTag);
                if (bTag)
                    applier.apply(iTag, fieldValue(sField, iEquals));
            }

            QList<int> changed;
            for (std::size_t i = 0; i < kQuoteRoles.size(); ++i) {
                // A repeated value is not signalled. The same last price sent twice can still
                // signal ChangeRole, as iChange falls from 1 or -1 back to 0.
                if (roleValue(row, kQuoteRoles[i]) != before[i])
                    changed.append(kQuoteRoles[i]);
            }
            if (!changed.isEmpty())
                emit dataChanged(index(position), index(position), changed);
        }
    }
}
