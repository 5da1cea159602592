#include "ui/reports/MessagesExchangeMsgGCB.h"

#include <array>

#include "bl/trading/ReportsBL.h"
#include "bl/user/User.h"
#include "common/AllowedLists.h"
#include "common/SegmentConversions.h"
#include "ui/components/GuardedCallbacks.h"
#include "ui/components/ReportReplyCheck.h"

namespace {

bool isDerivative(QStringView sInstrument)
{
    return sInstrument == u"FUTIDX" || sInstrument == u"FUTSTK" || sInstrument == u"OPTIDX" || sInstrument == u"OPTSTK";
}

// What one instrument of an exchange's entry adds to the selector: the first instrument of the
// entry (bFirst), equities, or a derivative kind.
struct Rule
{
    const char16_t *exchange;
    enum Kind
    {
        First,
        Equities,
        Derivatives
    } kind;
    const char16_t *text;
};

constexpr std::array kRules{
    Rule{u"NSE", Rule::Equities, u"NSE CASH"},
    Rule{u"NSE", Rule::Derivatives, u"NSE DERIVATIVES"},
    Rule{u"BSE", Rule::Equities, u"BSE CASH"},
    Rule{u"BSE", Rule::Derivatives, u"BSE DERIVATIVES"},
    Rule{u"MCX", Rule::First, u"MCX FUTURES"},
    Rule{u"NCDEX", Rule::First, u"NCDEX FUTURES"},
    Rule{u"MCXSX", Rule::First, u"MCXSX FUTURES"},
    Rule{u"MCXSX", Rule::Equities, u"MCXSX CASH"},
    Rule{u"MCXSX", Rule::Derivatives, u"MCXSX DERIVATIVES"},
    Rule{u"NSEL", Rule::First, u"NSEL FUTURES"},
    Rule{u"NSECDS", Rule::First, u"NSECDS FUTURES"},
    Rule{u"BSECDS", Rule::First, u"BSECDS FUTURES"},
    Rule{u"NMCE", Rule::First, u"NMCE DERIVATIVES"},
    Rule{u"BFX", Rule::First, u"BFX"},
    Rule{u"DGCX", Rule::First, u"DGCX"},
    Rule{u"NSE-OTS", Rule::First, u"NSE-OTS"},
    Rule{u"ADX", Rule::First, u"ADX"},
    Rule{u"DFM", Rule::First, u"DFM"},
    Rule{u"BA", Rule::First, u"BA"},
};

} // namespace

MessagesExchangeMsgGCB::MessagesExchangeMsgGCB(QQuickItem *parent)
    : MessagesListBase(true, QStringLiteral("Select desired options."), parent)
{
    setButtonEnabled(false);
}

void MessagesExchangeMsgGCB::componentComplete()
{
    MessagesListBase::componentComplete();
    MessagesExchangeMsg_creationCompleteHandler();
}

QStringList MessagesExchangeMsgGCB::poppulateExchanges(QStringView sAllowedExchInst)
{
    QStringList texts;
    for (QStringView entry : sAllowedExchInst.split(u'|')) {
        const qsizetype colon = entry.indexOf(u':');
        if (colon < 0)
            continue;
        const QStringView exchange = entry.first(colon);
        const QList<QStringView> instruments = entry.sliced(colon + 1).split(u'$');
        for (qsizetype i = 0; i < instruments.size(); ++i) {
            for (const Rule &rule : kRules) {
                if (exchange != QStringView(rule.exchange))
                    continue;
                const bool bAdds = rule.kind == Rule::First      ? i == 0
                                   : rule.kind == Rule::Equities ? instruments[i] == u"EQUITIES"
                                                                 : isDerivative(instruments[i]);
                const QString text = QString::fromUtf16(rule.text);
                if (bAdds && !texts.contains(text))
                    texts.append(text);
            }
        }
    }
    return texts;
}

void MessagesExchangeMsgGCB::MessagesExchangeMsg_creationCompleteHandler()
{
    const User *user = sessionUser();
    if (!user)
        return;
    const QStringList texts =
        poppulateExchanges(AllowedLists::getAllowedExchInst(true, true, true, true, user->getExchangeAllowed()));
    std::vector<SelectorItem> items;
    m_sExchList.clear();
    for (const QString &text : texts) {
        items.push_back({text, text});
        m_sExchList += text + QLatin1Char('$');
    }
    m_exchanges.replaceAll(std::move(items));
    m_iSelectedExchange = texts.isEmpty() ? -1 : 0;
    emit selectionChanged();
    // Without an entry there is nothing to ask for.
    setButtonEnabled(!texts.isEmpty());
}

void MessagesExchangeMsgGCB::chooseExchange(int index)
{
    if (index < 0 || index >= m_exchanges.count() || index == m_iSelectedExchange)
        return;
    m_iSelectedExchange = index;
    emit selectionChanged();
}

void MessagesExchangeMsgGCB::setHours(const QString &sHours)
{
    if (sHours == m_sHours)
        return;
    m_sHours = sHours;
    emit hoursChanged();
}

void MessagesExchangeMsgGCB::btnRetrieveExMessages_clickHandler()
{
    const SelectorItem *entry = m_exchanges.at(m_iSelectedExchange);
    const User *user = sessionUser();
    if (!buttonEnabled() || !entry || !user)
        return;
    startRequest(QStringLiteral("No Data Found"));
    const int iMapped =
        SegmentConversions::getMappedMarketSegmentId(SegmentConversions::getMarketSegmentIDfromExchangeName(entry->label));
    const QString sTrimmed = m_sHours.trimmed();
    const QString sHours = sTrimmed.isEmpty() ? QStringLiteral("1") : sTrimmed;
    try {
        ReportsBL::getExchangeMessage(user->getQJToken(), iMapped, sHours, user->getUserInfo().getQJProfileDBConString(),
                                      reportReplyWhileAlive(this, &MessagesExchangeMsgGCB::successExchangeMessagesCallBack),
                                      whileAlive(static_cast<MessagesListBase *>(this), &MessagesListBase::failBack));
    } catch (const std::exception &) {
        // A request that could not be built goes nowhere; the list stays busy.
    }
}

void MessagesExchangeMsgGCB::adjustRow(QStringList &row)
{
    if (row.size() > 1)
        row[1].replace(QLatin1Char('~'), QLatin1Char('|'));
}
