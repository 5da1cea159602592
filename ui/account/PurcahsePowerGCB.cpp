/*
 * Requests the purchase power and turns one reply record into display texts, two gain flags and a
 * last line. The request goes out on completion and whenever getPurchasePower is called. The
 * success callback checks the reply, strips the commas, fills all members and only then emits, so
 * bindings never see half of a record. Faults and empty replies touch only the no-data flag and
 * leave the figures alone.
 */
#include "ui/account/PurcahsePowerGCB.h"

#include <cmath>
#include <optional>

#include "bl/trading/ReportsBL.h"
#include "app/ApplicationSessionLink.h"
#include "bl/user/RequestText.h"
#include "bl/user/User.h"
#include "common/Constants.h"
#include "common/NumberText.h"
#include "common/TraceCategories.h"
#include "common/Utilities.h"
#include "ui/components/GuardedCallbacks.h"
#include "ui/components/ReportReplyCheck.h"

namespace {

const QString kClass = QStringLiteral("PurcahsePowerGCB");
const QString kOpeningPurchasePower = QStringLiteral("Opening Purchase Power");
const QString kLimitsSet = QStringLiteral("Limits Set");

// "1,250.50" becomes "1250.50". The parameter is a copy, so the caller's text is unchanged.
QString withoutGrouping(QString sFigure)
{
    return sFigure.remove(u',');
}

// Zero counts as a gain. A text without a leading number does not, so it is flagged like a loss.
bool isGain(const QString &sShown)
{
    const std::optional<double> value = NumberText::leadingNumber(sShown);
    return value && *value >= 0;
}

} // namespace

PurcahsePowerGCB::PurcahsePowerGCB(QQuickItem *parent) : QQuickItem(parent) {}

void PurcahsePowerGCB::componentComplete()
{
    QQuickItem::componentComplete();
    getPurchasePower();
}

void PurcahsePowerGCB::setNoData(bool bNoData)
{
    // Emits only on a real change, so repeated replies of the same kind cause no extra updates.
    if (m_bNoData == bNoData)
        return;
    m_bNoData = bNoData;
    emit noDataChanged();
}

void PurcahsePowerGCB::getPurchasePower()
{
    const User *user = ApplicationSessionLink::instance().currentUser();
    if (!user) {
        // Shown outside a session: nothing to ask for.
        Utilities::writeDebugTrace(lcUi(), kClass, QStringLiteral("getPurchasePower"), QStringLiteral("no session"));
        return;
    }
    const UserInfo &info = user->getUserInfo();
    ReportsBL::GetPurchasePowerForUser(user->getQJToken(), info.getQJProfileDBConString(), user->getUserId(),
                                       info.getOMConString(),
                                       reportReplyWhileAlive(this, &PurcahsePowerGCB::successPurchasePowerCallBack),
                                       whileAlive(this, &PurcahsePowerGCB::failPurchasePowerCallBack));
}

void PurcahsePowerGCB::successPurchasePowerCallBack(const QString &sReply)
{
    const ReportReplyCheck check = ReportReplyCheck::of(sReply);
    if (check.isFault()) {
        if (check.fault == ReportReplyCheck::Failure)
            setNoData(true);
        check.report();
        return;
    }
    if (sReply.isEmpty()) {
        setNoData(true);
        return;
    }
    const QStringList aFields = sReply.split(Constants::C_S_FIELD_DELIMITER);
    // A record short of its eleven fields is not read, so no missing field is: the screen keeps
    // what it shows.
    if (aFields.size() < FigureCount)
        return;
    QStringList aShown;
    // Fields beyond the eleventh are ignored. The commas go before any number is read from these
    // texts.
    for (int i = 0; i < FigureCount; ++i)
        aShown.append(withoutGrouping(aFields[i]));
    // Keeps the nine figures 0 to 8; the mode and the limit are used only for the last line.
    m_aFigures = aShown.first(BalancePurchasePower + 1);
    m_bBookProfitLossGain = isGain(aShown[BookProfitLoss]);
    m_bBalancePurchasePowerGain = isGain(aShown[BalancePurchasePower]);
    showLastLine(aShown);
    setNoData(false);
    emit figuresChanged();
}

void PurcahsePowerGCB::showLastLine(const QStringList &aShown)
{
    // Mode 0 works out the opening power and mode 1 shows the limit. Any other mode leaves caption
    // and value as the previous reply set them.
    const int iMode = leadingInteger(aShown[LastLineMode]);
    if (iMode == 0) {
        m_sOpeningPPCaption = kOpeningPurchasePower;
        // With a total deposit of 1000, a multiplier of 4 and a share deposit of 500 the value is
        // 1000 * 4 - 500 = 3500, formatted with two decimals. If one figure has no number, the
        // value is empty but the caption stays.
        const std::optional<double> total = NumberText::leadingNumber(aShown[TotalDeposit]);
        const std::optional<double> multiplier = NumberText::leadingNumber(aShown[Multiplier]);
        const std::optional<double> share = NumberText::leadingNumber(aShown[ShareDeposit]);
        // Without the three figures there is nothing to work out.
        m_sOpeningPPValue =
            total && multiplier && share ? Utilities::FormatDecimal(*total * *multiplier - *share, 2) : QString();
    } else if (iMode == 1) {
        m_sOpeningPPCaption = kLimitsSet;
        const std::optional<double> limit = NumberText::leadingNumber(aShown[LimitSet]);
        // The fraction is cut off, not rounded: 2500.75 is formatted from 2500.
        m_sOpeningPPValue = limit ? Utilities::FormatDecimal(std::trunc(*limit), 2) : QString();
    }
}

void PurcahsePowerGCB::failPurchasePowerCallBack()
{
    setNoData(true);
}
