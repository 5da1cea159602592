/*
 * Requests the stock view and turns the reply into grouped rows and a total. Completion of the
 * component triggers getStockViewRes, which marks the view busy and sends the request with two
 * callbacks. The success callback splits the text, groups neighbouring records, adds up the
 * combined ones and fills the model, while faults, empty replies and failures end in the no-data
 * state. Every outcome goes through setFlags, whose one signal also publishes the message and the
 * total, so those must be set before it.
 */
#include "ui/reports/StockViewGCB.h"

#include <exception>

#include "bl/trading/ReportsBL.h"
#include "app/ApplicationSessionLink.h"
#include "bl/user/RequestText.h"
#include "bl/user/User.h"
#include "common/Constants.h"
#include "common/TraceCategories.h"
#include "common/Utilities.h"
#include "ui/components/GuardedCallbacks.h"
#include "ui/components/ReportReplyCheck.h"

namespace {

using C = Constants;

const QString kClass = QStringLiteral("StockViewGCB");
const QString kCombined = QStringLiteral("COMBINED");
constexpr int kKeyColumn = 3;
constexpr int kPriceColumn = 5;
constexpr int kBoughtColumns[] = {4, 9, 13, 26};
constexpr int kSoldColumns[] = {6, 10, 14, 27};

// The placeholders are matched exactly and count as 0, as does a column beyond the end of a short
// record, which value() returns as empty.
qint64 counted(const QStringList &aRecord, int iColumn)
{
    const QString sText = aRecord.value(iColumn);
    if (sText.isEmpty() || sText == u"NA" || sText == u"-NA-")
        return 0;
    return leadingInteger(sText);
}

} // namespace

QHash<int, QByteArray> StockViewGroupsModel::roleNames() const
{
    return {{GroupDataRole, "groupData"}};
}

QVariant StockViewGroupsModel::roleValue(const StockViewGroup &group, int role) const
{
    if (role != GroupDataRole)
        return {};
    QVariantList records;
    for (const QStringList &record : group)
        records.append(record);
    // Each record is appended as one nested list, so QML sees a list of records and not a flat run
    // of columns.
    return records;
}

bool StockViewFigures::isCombined(const QStringList &aRecord)
{
    // Letter case is ignored here, so "Combined" counts towards the total as well.
    return aRecord.value(0).toUpper() == kCombined;
}

qint64 StockViewFigures::netQuantity(const QStringList &aRecord)
{
    // With 10, 5, NA and an empty text bought and 3, 0, -NA- and 2 sold, the net is 15 - 5 = 10.
    // More sold than bought gives a negative net, and so a negative value at a positive price.
    qint64 iNet = 0;
    for (int iColumn : kBoughtColumns)
        iNet += counted(aRecord, iColumn);
    for (int iColumn : kSoldColumns)
        iNet -= counted(aRecord, iColumn);
    return iNet;
}

double StockViewFigures::currentValue(const QStringList &aRecord)
{
    return leadingReal(aRecord.value(kPriceColumn)) * double(netQuantity(aRecord));
}

QString StockViewFigures::text(double nValue)
{
    return Utilities::FormatDecimal(nValue, C::C_V_ALLOWED_DECIMALS);
}

StockViewGCB::StockViewGCB(QQuickItem *parent)
    : QQuickItem(parent), m_sNoDataMessage(QStringLiteral("Kindly use refresh button.")), m_strCurrentTotal(C::C_S_ZERO)
{
}

void StockViewGCB::componentComplete()
{
    QQuickItem::componentComplete();
    getStockViewRes();
}

void StockViewGCB::setFlags(bool bBusy, bool bData, bool bNoData)
{
    m_bBusy = bBusy;
    m_bData = bData;
    m_bNoData = bNoData;
    emit stateChanged();
}

void StockViewGCB::getStockViewRes()
{
    const User *oUser = ApplicationSessionLink::instance().currentUser();
    // Without a session the flags and the initial message stay untouched.
    if (!oUser) {
        Utilities::writeDebugTrace(lcUi(), kClass, QStringLiteral("getStockViewRes"), QStringLiteral("no session"));
        return;
    }
    m_sNoDataMessage = QStringLiteral("No data found.");
    m_iCurrentTotal = 0;
    m_strCurrentTotal = C::C_S_ZERO;
    // Must come before the send: set afterwards, it would overwrite the no-data state left by the
    // catch block.
    setFlags(true, false, false);
    try {
        const User &user = *oUser;
        const UserInfo &info = user.getUserInfo();
        ReportsBL::getStockView(user.getUserId(), user.getGroupId(), user.getUserCode(), user.getGroupCode(),
                                user.getQJToken(), info.getQJProfileDBConString(), info.getOMConString(),
                                info.getRMSMsmqpath(), info.getOFConString(), user.getExchangeAllowed(),
                                reportReplyWhileAlive(this, &StockViewGCB::successStockViewCallBack),
                                whileAlive(this, &StockViewGCB::failCallBack));
    } catch (const std::exception &) {
        Utilities::writeTrace(lcUi(), kClass, QStringLiteral("getStockView"), QStringLiteral("not sent"));
        failCallBack();
    }
}

void StockViewGCB::successStockViewCallBack(const QString &sReply)
{
    const ReportReplyCheck check = ReportReplyCheck::of(sReply);
    if (check.isFault()) {
        setFlags(false, false, true);
        check.report();
        return;
    }
    if (sReply.isEmpty()) {
        setFlags(false, false, true);
        return;
    }
    std::vector<StockViewGroup> groups;
    double nTotal = 0;
    bool bAnyCombined = false;
    // Every element is a record, the one after the last "|" too.
    for (const QStringView element : QStringView(sReply).split(C::C_S_FIELD_DELIMITER)) {
        QStringList record;
        for (const QStringView column : element.split(C::C_S_RECORD_DELIMITER))
            record.append(column.toString());
        if (StockViewFigures::isCombined(record)) {
            nTotal += StockViewFigures::currentValue(record);
            bAnyCombined = true;
        }
        // Only adjacent records of one key share a row.
        if (!groups.empty() && groups.back().first().value(kKeyColumn) == record.value(kKeyColumn))
            groups.back().append(std::move(record));
        else
            groups.push_back({std::move(record)});
    }
    m_groups.replaceAll(std::move(groups));
    m_iCurrentTotal = nTotal;
    // The total's text is written by the records that add to it: none leaves "0".
    m_strCurrentTotal = bAnyCombined ? StockViewFigures::text(nTotal) : C::C_S_ZERO;
    setFlags(false, true, false);
}

void StockViewGCB::failCallBack()
{
    setFlags(false, false, true);
}
