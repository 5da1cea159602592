/*
 * Keeps the rows of a watch list as a list model and writes touchline messages into them. load()
 * makes one fresh row per instrument and returns the request text naming them;
 * processMarketWatchResponse() splits a message into records, finds the rows through oMWMap and
 * lets a RecordApplier write the fields. Changed roles gather as bits per position in
 * m_pendingRoles and go out as dataChanged when the zero-interval timer fires or flushChanges() is
 * called directly. The map and the pending bits both go by position, so appending, removing or
 * moving a row ends in reindex().
 */
#include "ui/watchlist/WatchListRows.h"

#include <algorithm>
#include <array>
#include <optional>
#include <utility>

#include "bl/trading/Profile.h"
#include "common/Constants.h"
#include "common/MissingText.h"
#include "common/PriceConversions.h"
#include "bl/user/RequestText.h"
#include "common/Utilities.h"

namespace {

using C = Constants;

// One bit per role, counted from RowRole: RowRole gives 1, the role three after it gives 8. The
// mask has 32 bits, so a role 32 or more after RowRole has no place in it.
constexpr quint32 bit(int iRole)
{
    return quint32(1) << (iRole - WatchListRows::RowRole);
}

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
    // In segment 14 only instrument id 19 keeps two decimals.
    case 14:
        return oScrip.getInstrumentId() != 19;
    default:
        return false;
    }
}

// Dereferences oScrip, so callers sort out null instruments first. The index is written here,
// before watchRecordFields() connects the row, and so marks no change.
std::shared_ptr<MWRObject> freshRow(const std::shared_ptr<Scrip> &oScrip, int iIndex)
{
    auto row = std::make_shared<MWRObject>();
    row->setOScrip(oScrip);
    row->setIChange(0);
    const QString sZero = showsFourDecimals(*oScrip) ? QStringLiteral("0.0000") : QStringLiteral("0.00");
    // Each price field gets the same zero text through a pointer to its setter; a further price
    // field joins by adding its setter to this list. sLTQ is not set here.
    for (void (MWRObject::*set)(const QString &) :
         {&MWRObject::setSLTP, &MWRObject::setSNetChg, &MWRObject::setSOpen, &MWRObject::setSClose, &MWRObject::setSHigh,
          &MWRObject::setSLow, &MWRObject::setSBuyPrice, &MWRObject::setSSellPrice, &MWRObject::setSATP})
        (row.get()->*set)(sZero);
    row->setSBuyQty(QStringLiteral("0"));
    row->setSSellQty(QStringLiteral("0"));
    row->setSVolume(QStringLiteral("0"));
    row->setNIndex(iIndex);
    return row;
}

// One depth level's tagged item ("12=<qty>$14=<price>$...").
struct Level
{
    QString sQty;
    QString sPrice;
};
// The split pieces are views into sLevel, while the level found is kept in strings of its own.
Level levelItems(QStringView sLevel)
{
    const QList<QStringView> items = sLevel.split(u'$');
    return {Utilities::FindValue(items, C::C_V_TAG_ORIGQTY), Utilities::FindValue(items, C::C_V_TAG_ORDPRICE)};
}

// The best level of one side: the text after the marker, up to the other marker when it follows,
// cut at its first "|".
QStringView bestLevel(QStringView sRecord, QStringView sMarker, QStringView sOther)
{
    // For "|11=1|12=50$14=1025|12=40$14=1020|11=2|12=30$14=1030|" the side "|11=1|" gives
    // "12=50$14=1025" and the side "|11=2|" gives "12=30$14=1030". Only the first level after the
    // marker is kept.
    const qsizetype iStart = sRecord.indexOf(sMarker);
    // A record without this side gives an empty view, which levelItems() then searches like any
    // other level.
    if (iStart < 0)
        return QStringView();
    QStringView sPart = sRecord.mid(iStart + sMarker.size());
    if (const qsizetype iOther = sPart.indexOf(sOther); iOther >= 0)
        sPart = sPart.left(iOther);
    if (const qsizetype iBar = sPart.indexOf(u'|'); iBar >= 0)
        sPart = sPart.left(iBar);
    return sPart;
}

// Writes one record's fields into a row and notes the roles whose values changed.
// "1" and D zeros: the multiplier texts of 0 to 15 wire decimals.
const std::array<QString, 16> &wireScales()
{
    // Built once, on the first call, because tick() needs a scale for each last price. Index 0
    // holds "1" and index 2 holds "100".
    static const std::array<QString, 16> scales = [] {
        std::array<QString, 16> texts;
        for (std::size_t i = 0; i < texts.size(); ++i)
            texts[i] = QStringLiteral("1") + QString(qsizetype(i), u'0');
        return texts;
    }();
    return scales;
}

// Applies one record to one row and gathers the changed roles on the way. It holds a reference to
// the row and a view of the message text, so it must not outlive either.
class RecordApplier
{
public:
    // DecimalDigits is the number of decimals implied in the wire integer, RoundOffDecimalDigits
    // the number handed on for display.
    RecordApplier(MWRObject &oRow, QStringView sRecord, const DecimalDetails &details)
        : row(oRow), sRecord(sRecord), iDecimals(details.DecimalDigits), iShown(details.RoundOffDecimalDigits)
    {
    }

    quint32 changedRoles() const { return changed; }

    // The tags apply() writes into the row; a record's other fields are not read.
    static bool reads(int iTag)
    {
        // touchlineRecord() passes this as the field filter, so the list must match the cases in
        // apply(): a tag added only there would not arrive.
        switch (iTag) {
        case C::C_V_TAG_LTP:
        case C::C_V_TAG_NETCHANGEINRS:
        case C::C_V_TAG_OPENPRICE:
        case C::C_V_TAG_HIGHPRICE:
        case C::C_V_TAG_LOWPRICE:
        case C::C_V_TAG_CLOSEPRICE:
        case C::C_V_TAG_BUYQTY:
        case C::C_V_TAG_BUYPRICE:
        case C::C_V_TAG_SELLQTY:
        case C::C_V_TAG_SELLPRICE:
        case C::C_V_TAG_ATP:
        case C::C_V_TAG_VOLUME:
        case C::C_V_TAG_LTQ:
        case C::C_V_TAG_BUYORSELL:
            return true;
        default:
            return false;
        }
    }

    // Quantities, the volume and the net change are stored as sent, while prices are converted
    // with the instrument's decimals. Fields act in the order of the record, which matters for the
    // best bid and ask.
    void apply(int iTag, QStringView sValue)
    {
        using R = WatchListRows;
        switch (iTag) {
        case C::C_V_TAG_LTP:
            // Must run before the new price is stored: tick() reads the price still shown in the
            // row and would otherwise compare the new price with itself.
            tick(sValue);
            set(&MWRObject::sLTP, &MWRObject::setSLTP, scaled(sValue), R::LTPRole);
            break;
        case C::C_V_TAG_NETCHANGEINRS:
            set(&MWRObject::sNetChg, &MWRObject::setSNetChg, sValue, R::NetChgRole);
            break;
        case C::C_V_TAG_OPENPRICE:
            set(&MWRObject::sOpen, &MWRObject::setSOpen, scaledOrZero(sValue), R::OpenRole);
            break;
        case C::C_V_TAG_HIGHPRICE:
            set(&MWRObject::sHigh, &MWRObject::setSHigh, scaledOrZero(sValue), R::HighRole);
            break;
        case C::C_V_TAG_LOWPRICE:
            set(&MWRObject::sLow, &MWRObject::setSLow, scaledOrZero(sValue), R::LowRole);
            break;
        case C::C_V_TAG_CLOSEPRICE:
            set(&MWRObject::sClose, &MWRObject::setSClose, scaledOrZero(sValue), R::CloseRole);
            break;
        case C::C_V_TAG_BUYQTY:
            // The later field wins: a BUYORSELL marker after this one writes the best level over
            // the quantity, while a quantity after the last marker stays. The same holds for the
            // other three price and quantity fields.
            bBestLevelsApplied = false;
            set(&MWRObject::sBuyQty, &MWRObject::setSBuyQty, sValue, R::BuyQtyRole);
            break;
        case C::C_V_TAG_BUYPRICE:
            bBestLevelsApplied = false;
            set(&MWRObject::sBuyPrice, &MWRObject::setSBuyPrice, scaledOrZero(sValue), R::BuyPriceRole);
            break;
        case C::C_V_TAG_SELLQTY:
            bBestLevelsApplied = false;
            set(&MWRObject::sSellQty, &MWRObject::setSSellQty, sValue, R::SellQtyRole);
            break;
        case C::C_V_TAG_SELLPRICE:
            bBestLevelsApplied = false;
            set(&MWRObject::sSellPrice, &MWRObject::setSSellPrice, scaledOrZero(sValue), R::SellPriceRole);
            break;
        case C::C_V_TAG_ATP:
            set(&MWRObject::sATP, &MWRObject::setSATP, scaledOrZero(sValue), R::ATPRole);
            break;
        case C::C_V_TAG_VOLUME:
            set(&MWRObject::sVolume, &MWRObject::setSVolume, sValue, R::VolumeRole);
            break;
        case C::C_V_TAG_LTQ:
            set(&MWRObject::sLTQ, &MWRObject::setSLTQ, sValue, R::LTQRole);
            break;
        case C::C_V_TAG_BUYORSELL:
            // Each marker field applies the best levels; a second one changes nothing unless a
            // price or quantity field came between.
            if (!bBestLevelsApplied)
                bestPrices();
            bBestLevelsApplied = true;
            break;
        default:
            break;
        }
    }

private:
    using Getter = const QString &(MWRObject::*)() const;
    using Setter = void (MWRObject::*)(const QString &);

    // Compares before writing, so an equal value sets no bit and leads to no announcement. This
    // overload takes a view and builds a string only when the value differs.
    void set(Getter get, Setter put, QStringView sValue, int iRole)
    {
        if ((row.*get)() == sValue)
            return;
        (row.*put)(sValue.toString());
        changed |= bit(iRole);
    }
    void set(Getter get, Setter put, const QString &sValue, int iRole)
    {
        if ((row.*get)() == sValue)
            return;
        (row.*put)(sValue);
        changed |= bit(iRole);
    }
    QString scaled(QStringView sValue) const
    {
        return PriceConversions::ConvertToDecimal(MissingText::orEmpty(sValue), iDecimals, iShown);
    }
    // A value whose leading integer is negative is converted as an empty text. The last price and
    // the best-level prices go through scaled() directly, without this step.
    QString scaledOrZero(QStringView sValue) const { return scaled(leadingInteger(sValue) < 0 ? QStringView(u"") : sValue); }
    // Sets iChange to 1, -1 or 0 by comparing the new wire price with the shown one brought back
    // to wire units. With two decimals a shown "102.50" becomes 10250, so an incoming 10260 gives
    // 1, 10200 gives -1 and 10250 gives 0.
    void tick(QStringView sValue)
    {
        // A negative price counts as 0 here, and so does an empty shown price below.
        const double nNew = std::max(0, leadingInteger(sValue));
        const bool bKnownScale = iDecimals >= 0 && std::size_t(iDecimals) < wireScales().size();
        // Needs a name of its own because sScale is a reference and may refer to it. It is filled
        // only for decimals outside 0 to 15, and a negative count gives "1".
        const QString sOtherScale = bKnownScale ? QString() : QStringLiteral("1") + QString(std::max(0, iDecimals), u'0');
        const QString &sScale = bKnownScale ? wireScales()[std::size_t(iDecimals)] : sOtherScale;
        const QString sShown = row.sLTP();
        const double nPrevious = sShown.isEmpty() ? 0 : PriceConversions::convertToWholeNumber(sShown, sScale);
        const int iChange = nPrevious < nNew ? 1 : nPrevious > nNew ? -1 : 0;
        if (row.iChange() != iChange) {
            row.setIChange(iChange);
            changed |= bit(WatchListRows::ChangeRole);
        }
    }
    // Searches the whole record, not the marker field's value, and writes both sides whichever
    // marker led here. That is why a second marker has nothing left to do.
    void bestPrices()
    {
        using R = WatchListRows;
        const QStringView sBid = bestLevel(sRecord, u"|11=1|", u"|11=2|");
        const QStringView sAsk = bestLevel(sRecord, u"|11=2|", u"|11=1|");
        const Level bid = levelItems(sBid);
        const Level ask = levelItems(sAsk);
        set(&MWRObject::sBuyQty, &MWRObject::setSBuyQty, bid.sQty, R::BuyQtyRole);
        set(&MWRObject::sBuyPrice, &MWRObject::setSBuyPrice, scaled(bid.sPrice), R::BuyPriceRole);
        set(&MWRObject::sSellQty, &MWRObject::setSSellQty, ask.sQty, R::SellQtyRole);
        set(&MWRObject::sSellPrice, &MWRObject::setSSellPrice, scaled(ask.sPrice), R::SellPriceRole);
    }

    MWRObject &row;
    QStringView sRecord;
    int iDecimals;
    int iShown;
    // Roles changed by this record, numbered as in bit(); the caller hands them to markChanged().
    quint32 changed = 0;
    bool bBestLevelsApplied = false;
};

} // namespace

WatchListRows::WatchListRows(QObject *parent) : RowListModel(parent)
{
    // Single shot with no delay: it fires once control is back in the event loop, so changes from
    // several records handled in one go are announced together.
    m_announceTimer.setSingleShot(true);
    m_announceTimer.setTimerType(Qt::PreciseTimer);
    m_announceTimer.setInterval(0);
    connect(&m_announceTimer, &QTimer::timeout, this, &WatchListRows::flushChanges);
}

// A new role needs an entry here and a case in roleValue(). To be announced by flushChanges() it
// must also lie between RowRole and AlertConditionRole.
QHash<int, QByteArray> WatchListRows::roleNames() const
{
    return {{RowRole, "row"},
            {ScripRole, "oScrip"},
            {LTPRole, "sLTP"},
            {LTQRole, "sLTQ"},
            {NetChgRole, "sNetChg"},
            {OpenRole, "sOpen"},
            {CloseRole, "sClose"},
            {HighRole, "sHigh"},
            {LowRole, "sLow"},
            {ChangeRole, "iChange"},
            {BuyQtyRole, "sBuyQty"},
            {BuyPriceRole, "sBuyPrice"},
            {SellQtyRole, "sSellQty"},
            {SellPriceRole, "sSellPrice"},
            {ATPRole, "sATP"},
            {VolumeRole, "sVolume"},
            {LifeTimeHighRole, "sLifeTimeHigh"},
            {LifeTimeLowRole, "sLifeTimeLow"},
            {PerChangeRole, "sPerChange"},
            {IndexRole, "nIndex"},
            {B5ObjRole, "oB5Obj"},
            {ReorderScripsVisibleRole, "bReorderScripsVisible"},
            {DeleteScripVisibleRole, "bDeleteScripVisible"},
            {OrientationRole, "oOrientation"},
            {NewsConditionRole, "sNewsCondition"},
            {AlertConditionRole, "sAlertCondition"}};
}

QVariant WatchListRows::roleValue(const std::shared_ptr<MWRObject> &row, int role) const
{
    if (!row)
        return QVariant();
    switch (role) {
    case RowRole:
        // A raw pointer: holding the variant does not keep the row alive.
        return QVariant::fromValue(row.get());
    case ScripRole:
        return QVariant::fromValue(row->oScripItem());
    case LTPRole:
        return row->sLTP();
    case LTQRole:
        return row->sLTQ();
    case NetChgRole:
        return row->sNetChg();
    case OpenRole:
        return row->sOpen();
    case CloseRole:
        return row->sClose();
    case HighRole:
        return row->sHigh();
    case LowRole:
        return row->sLow();
    case ChangeRole:
        return row->iChange();
    case BuyQtyRole:
        return row->sBuyQty();
    case BuyPriceRole:
        return row->sBuyPrice();
    case SellQtyRole:
        return row->sSellQty();
    case SellPriceRole:
        return row->sSellPrice();
    case ATPRole:
        return row->sATP();
    case VolumeRole:
        return row->sVolume();
    case LifeTimeHighRole:
        return row->sLifeTimeHigh();
    case LifeTimeLowRole:
        return row->sLifeTimeLow();
    case PerChangeRole:
        return row->sPerChange();
    case IndexRole:
        return row->nIndex();
    case B5ObjRole:
        return QVariant::fromValue(row->oB5ObjItem());
    case ReorderScripsVisibleRole:
        return row->bReorderScripsVisible();
    case DeleteScripVisibleRole:
        return row->bDeleteScripVisible();
    case OrientationRole:
        return row->oOrientation();
    case NewsConditionRole:
        return row->sNewsCondition();
    case AlertConditionRole:
        return row->sAlertCondition();
    default:
        return QVariant();
    }
}

// The one key format for oMWMap, used for filling and for lookup. The delimiter keeps segment 1
// with token 23 apart from segment 12 with token 3.
QString WatchListRows::rowKey(int iMarketSegmentId, int iTokenNo)
{
    return QString::number(iMarketSegmentId) + C::C_S_RECORD_DELIMITER + QString::number(iTokenNo);
}

void WatchListRows::watchRecordFields(const std::shared_ptr<MWRObject> &row)
{
    // Fields that screens, the depth and news streams and row views write outside the touchline
    // path: rare, so finding the row by a scan is cheap enough.
    const MWRObject *oRow = row.get();
    // The raw pointer serves only to find the row again. A record that has left the list matches
    // no position, so its signals then mark nothing. Touchline fields are not followed, as
    // processMarketWatchResponse() marks them by position itself.
    const auto follow = [this, oRow](void (MWRObject::*changed)(), int iRole) {
        connect(oRow, changed, this, [this, oRow, iRole] { markChanged(oRow, iRole); });
    };
    follow(&MWRObject::oScripChanged, ScripRole);
    follow(&MWRObject::sLifeTimeHighChanged, LifeTimeHighRole);
    follow(&MWRObject::sLifeTimeLowChanged, LifeTimeLowRole);
    follow(&MWRObject::sPerChangeChanged, PerChangeRole);
    follow(&MWRObject::nIndexChanged, IndexRole);
    follow(&MWRObject::oB5ObjChanged, B5ObjRole);
    follow(&MWRObject::bReorderScripsVisibleChanged, ReorderScripsVisibleRole);
    follow(&MWRObject::bDeleteScripVisibleChanged, DeleteScripVisibleRole);
    follow(&MWRObject::oOrientationChanged, OrientationRole);
    follow(&MWRObject::sNewsConditionChanged, NewsConditionRole);
    follow(&MWRObject::sAlertConditionChanged, AlertConditionRole);
}

// Replaces all rows with those of the profile and returns the request text, one "segment
// tag=segment$token tag=token|" item per instrument. A null profile gives an empty list and an
// empty text.
QString WatchListRows::load(const ProfileRecord *oProfile)
{
    std::vector<std::shared_ptr<MWRObject>> rows;
    QHash<QString, QList<int>> map;
    QString sTouchline;
    if (oProfile) {
        for (const auto &scrip : oProfile->watchListScrips()) {
            if (!scrip)
                continue;
            // Taken from the rows made so far, not from the profile's list, so skipped null
            // entries leave no gaps in the positions.
            const int iIndex = int(rows.size());
            rows.push_back(freshRow(scrip, iIndex));
            // An instrument listed twice has both positions under one key, so each of its rows
            // gets the quotes.
            map[rowKey(scrip->getMarketSegmentId(), scrip->getTokenNo())].append(iIndex);
            sTouchline += QStringLiteral("%1=%2$%3=%4|")
                              .arg(C::C_V_TAG_MKTSEGID)
                              .arg(scrip->getMarketSegmentId())
                              .arg(C::C_V_TAG_SCRIPTOKEN)
                              .arg(scrip->getTokenNo());
        }
    }
    for (const auto &row : rows)
        watchRecordFields(row);
    oMWMap = std::move(map);
    // Changes still pending belong to the rows being replaced, so they are dropped, not announced.
    m_pendingRoles.assign(rows.size(), 0);
    m_bPending = false;
    m_announceTimer.stop();
    // The map and the pending bits already fit the new rows when these are put in.
    replaceAll(std::move(rows));
    return sTouchline;
}

void WatchListRows::clear()
{
    load(nullptr);
}

// Returns the new row, or null for a null instrument. Unlike load() it gives no request text.
std::shared_ptr<MWRObject> WatchListRows::appendInstrument(const std::shared_ptr<Scrip> &oScrip)
{
    if (!oScrip)
        return nullptr;
    // count() before the append is the position the new row will have.
    auto row = freshRow(oScrip, count());
    watchRecordFields(row);
    append(row);
    reindex();
    return row;
}

bool WatchListRows::removeInstrumentRow(int iPosition)
{
    // When nothing was removed the positions still hold, so the map is left as it is.
    if (!removeAt(iPosition))
        return false;
    reindex();
    return true;
}

void WatchListRows::moveInstrumentRow(int iFrom, int iTo)
{
    // An equal or invalid position leaves the rows, the map and the pending bits untouched.
    if (iFrom == iTo || !at(iFrom) || !at(iTo))
        return;
    moveRow(iFrom, iTo);
    reindex();
}

// Gives the instruments in row order, leaving out rows without one. The list shares the Scrip
// objects with the rows.
QList<std::shared_ptr<Scrip>> WatchListRows::instruments() const
{
    QList<std::shared_ptr<Scrip>> scrips;
    for (const auto &row : rows()) {
        if (row && row->oScrip())
            scrips.append(row->oScrip());
    }
    return scrips;
}

void WatchListRows::reindex()
{
    // Announcements still pending belong to the old positions: made before they change.
    flushChanges();
    // Sized before the loop, because a changed nIndex leads back to markChanged(), which ignores
    // positions beyond the end of m_pendingRoles.
    m_pendingRoles.assign(std::size_t(count()), 0);
    QHash<QString, QList<int>> map;
    for (int i = 0; i < count(); ++i) {
        const std::shared_ptr<MWRObject> &row = *at(i);
        row->setNIndex(i); // announced with the next frame
        // Rows without an instrument stay out of the map; processMarketWatchResponse() relies on
        // this when it dereferences a found row's instrument.
        if (const auto &scrip = row->oScrip())
            map[rowKey(scrip->getMarketSegmentId(), scrip->getTokenNo())].append(i);
    }
    oMWMap = std::move(map);
}

// Empty when the instrument is not in the list; more than one row when it is listed repeatedly.
QList<std::shared_ptr<MWRObject>> WatchListRows::rowsOf(int iMarketSegmentId, int iTokenNo) const
{
    QList<std::shared_ptr<MWRObject>> found;
    for (int position : oMWMap.value(rowKey(iMarketSegmentId, iTokenNo)))
        found.append(*at(position));
    return found;
}

void WatchListRows::markChanged(int iPosition, quint32 roleBits)
{
    // No bits means the record changed nothing, so the timer is not started for it.
    if (roleBits == 0 || iPosition < 0 || std::size_t(iPosition) >= m_pendingRoles.size())
        return;
    m_pendingRoles[std::size_t(iPosition)] |= roleBits;
    // Only the first change starts the timer; later ones add their bits and go out with the same
    // announcement.
    if (!m_bPending) {
        m_bPending = true;
        m_announceTimer.start();
    }
}

void WatchListRows::markChanged(const MWRObject *oRow, int iRole)
{
    // Every row showing the record: a record is shown once, unless a screen put it in twice.
    for (int i = 0; i < count(); ++i) {
        if (at(i)->get() == oRow)
            markChanged(i, bit(iRole));
    }
}

void WatchListRows::flushChanges()
{
    m_announceTimer.stop();
    if (!m_bPending)
        return;
    // Cleared before the signals go out, so a change marked by a receiver starts the timer again
    // and is not lost.
    m_bPending = false;
    const int iRows = std::min(count(), int(m_pendingRoles.size()));
    int iFirst = -1;
    quint32 runRoles = 0;
    // Announces one run of neighbouring rows and starts afresh. A run holds at least one changed
    // role, so the role list is not empty; Qt would take an empty list to mean that all roles
    // changed.
    const auto announce = [&](int iLast) {
        // Runs of one announcement mostly carry the same roles: their list is built once.
        if (runRoles != m_announcedBits) {
            m_announcedBits = runRoles;
            m_announcedRoles.clear();
            for (int role = RowRole; role <= AlertConditionRole; ++role) {
                if (runRoles & bit(role))
                    m_announcedRoles.append(role);
            }
        }
        emit dataChanged(index(iFirst), index(iLast), m_announcedRoles);
        iFirst = -1;
        runRoles = 0;
    };
    // Neighbouring changed rows join into one run carrying the union of their roles. With LTP
    // pending on row 0, LTP and volume on row 1, nothing on row 2 and volume on row 3, it
    // announces rows 0 to 1 with both roles, then row 3 with volume.
    for (int i = 0; i < iRows; ++i) {
        const quint32 roles = std::exchange(m_pendingRoles[std::size_t(i)], 0);
        if (roles == 0) {
            if (iFirst >= 0)
                announce(i - 1);
            continue;
        }
        if (iFirst < 0)
            iFirst = i;
        runRoles |= roles;
    }
    // A run that reaches the last row has no unchanged row after it to end it.
    if (iFirst >= 0)
        announce(iRows - 1);
}

QuoteRecord WatchListRows::touchlineRecord(QStringView sRecord)
{
    return QuoteRecord(sRecord, &RecordApplier::reads);
}

void WatchListRows::processMarketWatchResponse(const QString &sMessage)
{
    // Records are separated by "#". The pieces are views into sMessage, so splitting copies no
    // text.
    for (QStringView sRecord : QStringView(sMessage).tokenize(u'#')) {
        if (!sRecord.contains(u'|'))
            continue;
        const QuoteRecord record = touchlineRecord(sRecord);
        const int iRecordSegment = leadingInteger(record.segmentText());
        // Both numbers are parsed and written out again by rowKey(), so the key has the same form
        // as those made from the instruments.
        const auto found = oMWMap.constFind(rowKey(iRecordSegment, leadingInteger(record.tokenText())));
        // Quotes for instruments not in the list are passed over.
        if (found == oMWMap.cend())
            continue;
        for (int position : *found) {
            const std::shared_ptr<MWRObject> &row = *at(position);
            const Scrip &scrip = *row->oScrip();
            // One applier per row, because each row is compared with its own old values and the
            // decimals also depend on that row's instrument.
            RecordApplier applier(*row, sRecord,
                                  PriceConversions::getExchangeDecimalDetails(iRecordSegment, scrip.getInstrumentId(),
                                                                              scrip.getDecimalLocator()));
            for (const QuoteRecord::Field &field : record.fields())
                applier.apply(field.tag, field.value);
            // Once per record and row, after all its fields, so the changes of one record are
            // marked together.
            markChanged(position, applier.changedRoles());
        }
    }
}
