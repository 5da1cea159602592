/*
 * Asks for the user's order messages once the item is complete and again on each sendRequest, and
 * offers the reply as rows that can also describe their instrument. Both callbacks handed to
 * ReportsBL are tied to the life of this item: one passes the reply to takeReply of the base, the
 * other is failBack. The row model builds a Scrip only when the description role is read.
 */
#include "ui/reports/MessagesOrderMsgGCB.h"

#include "bl/trading/ReportsBL.h"
#include "bl/trading/Scrip.h"
#include "bl/user/User.h"
#include "bl/user/RequestText.h"
#include "ui/components/GuardedCallbacks.h"
#include "ui/components/ReportReplyCheck.h"

namespace {
// Fields of an order-message row.
enum Field
{
    Segment = 0,
    InstrumentName,
    Symbol,
    Series,
    Token,
    Expiry,
    Strike,
    OptionType,
    // Numbered by hand because fields 9 to 11 are not used here.
    Locator = 12
};
constexpr int kFieldsWithLocator = 13;
constexpr int kFieldsOfInstrument = 8;
} // namespace

std::shared_ptr<Scrip> OrderMessageRowsModel::scripOf(const QStringList &row)
{
    // The last field read unconditionally is OptionType, index 7, hence the minimum of eight. The
    // locator is taken from rows of exactly 13 fields; a row of 8, 12 or 14 gets "100".
    if (row.size() < kFieldsOfInstrument)
        return nullptr;
    return Scrip::createScripFromDetails(leadingInteger(row[Segment]), leadingInteger(row[Token]), row[Symbol], row[Series],
                                         row[Expiry], row[Strike], row[OptionType], row[InstrumentName],
                                         row.size() == kFieldsWithLocator ? row[Locator] : QStringLiteral("100"));
}

QHash<int, QByteArray> OrderMessageRowsModel::roleNames() const
{
    QHash<int, QByteArray> names = TextRowsModel::roleNames();
    names.insert(ScripDescRole, "scripDesc");
    return names;
}

QVariant OrderMessageRowsModel::roleValue(const QStringList &row, int role) const
{
    if (role != ScripDescRole)
        return TextRowsModel::roleValue(row, role);
    const std::shared_ptr<Scrip> scrip = scripOf(row);
    return scrip ? scrip->getScripDesc() : QString();
}

MessagesOrderMsgGCB::MessagesOrderMsgGCB(QQuickItem *parent)
    : MessagesListBase(false, QString(), parent, std::make_unique<OrderMessageRowsModel>())
{
}

void MessagesOrderMsgGCB::componentComplete()
{
    MessagesListBase::componentComplete();
    sendRequest();
}

void MessagesOrderMsgGCB::sendRequest()
{
    const User *user = sessionUser();
    // Busy starts before the session check, so without a user failBack ends it at once and leaves
    // no-data set.
    startRequest();
    if (!user) {
        // Shown outside a session: nothing to ask for.
        failBack();
        return;
    }
    try {
        const UserInfo &info = user->getUserInfo();
        ReportsBL::getOrderMessage(user->getUserId(), user->getUserCode(), user->getQJToken(),
                                   info.getQJProfileDBConString(), info.getOMConString(),
                                   reportReplyWhileAlive(this, &MessagesOrderMsgGCB::successOrderCallBack),
                                   whileAlive(static_cast<MessagesListBase *>(this), &MessagesListBase::failBack));
    } catch (const std::exception &) {
        // A request that could not be built goes nowhere; the list stays busy.
    }
}
