/*
 * Takes an instrument from the symbol lookup, requests its reference data and turns the reply into
 * texts at fixed positions. A search opens the lookup and listens for its choice; the choice sets
 * iMode and sends a security or a contract request, and successCallBack reads the reply by that
 * mode. Both kinds of reply write into one shared DetailTexts list, which the margin block reads
 * too. The flags for busy, no data and the visible details are plain members, so a change reaches
 * QML only once stateChanged is emitted.
 */
#include "ui/instruments/SecurityNContractInfoGCB.h"

#include <exception>

#include "app/TavixCB.h"
#include "bl/trading/Scrip.h"
#include "app/ApplicationSessionLink.h"
#include "bl/user/User.h"
#include "common/Constants.h"
#include "common/CustomEvent.h"
#include "ui/components/GuardedCallbacks.h"
#include "ui/components/PopupCB.h"
#include "ui/components/PaneScreens.h"
#include "ui/components/ReportReplyCheck.h"
#include "common/InitFirst.h"

const QString SecurityNContractInfoGCB::SelectScripText TAVIX_INIT_FIRST = QStringLiteral("Select Scrip");
const QString SecurityNContractInfoGCB::NoDataText TAVIX_INIT_FIRST = QStringLiteral("No Data Found.");
const QString SecurityNContractInfoGCB::MarginDetailsFile TAVIX_INIT_FIRST =
    QStringLiteral("SecurityNContractInfoGMarginDetails");

using C = Constants;

namespace {

constexpr int kNseCash = C::C_V_MAPPED_NSE_CASH;
constexpr int kBseCash = C::C_V_MAPPED_BSE_CASH;
constexpr int kMcxDerivatives = C::C_V_MAPPED_MCX_DERIVATIVES;
constexpr int kMcxSpot = C::C_V_MAPPED_MCX_SPOT;
constexpr int kNcdexDerivatives = C::C_V_MAPPED_NCDEX_DERIVATIVES;
constexpr int kMcxSxCash = C::C_V_MAPPED_MSX_CASH;
constexpr int kNmceDerivatives = C::C_V_MAPPED_NMCE_DERIVATIVES;
constexpr int kOfsIpoBond = C::C_V_MAPPED_OFS_IPO_BONDS;

// These sizes must cover the highest position written below, 16 and 30, because fill assigns by
// index and does not grow the list.
constexpr int kSecurityPositions = 17;
constexpr int kContractPositions = 31;

const QString kNotAvailable = QStringLiteral("NA");

// The value of a reply field: its second "$" piece; empty past the reply or without one.
QString valueAt(const QStringList &fields, qsizetype iField)
{
    // A short reply is accepted: fields it lacks become empty texts.
    if (iField >= fields.size())
        return QString();
    // For example "Lot$50$x" gives "50"; further pieces are ignored.
    const QList<QStringView> pieces = QStringView(fields[iField]).split(u'$');
    return pieces.size() > 1 ? pieces[1].toString() : QString();
}

// Positions first..first+count-1 from the fields starting at firstField, or "NA" each.
void fill(QStringList &values, int first, int count, const QStringList &fields, int firstField, bool bFromReply)
{
    for (int i = 0; i < count; ++i)
        values[first + i] = bFromReply ? valueAt(fields, firstField + i) : kNotAvailable;
}

} // namespace

SecurityNContractInfoGCB::SecurityNContractInfoGCB(QQuickItem *parent) : QQuickItem(parent) {}

// The listener is bound to this pane and must be removed before the pane is gone.
SecurityNContractInfoGCB::~SecurityNContractInfoGCB()
{
    stopListeningToLookup();
}

bool SecurityNContractInfoGCB::isSecuritySegment(int iMapMarketSegmentId)
{
    return iMapMarketSegmentId == kNseCash || iMapMarketSegmentId == kBseCash || iMapMarketSegmentId == kMcxSxCash ||
           iMapMarketSegmentId == kOfsIpoBond;
}

bool SecurityNContractInfoGCB::hasMarginBlock(int iMapMarketSegmentId)
{
    return iMapMarketSegmentId == kMcxDerivatives || iMapMarketSegmentId == kNcdexDerivatives;
}

// Field 0 goes to position 15, which shifts fields 1 to 15 down to positions 0 to 14; field 16
// keeps its place.
QStringList SecurityNContractInfoGCB::securityValues(const QStringList &fields)
{
    QStringList values(kSecurityPositions);
    fill(values, 0, 15, fields, 1, true);
    values[15] = valueAt(fields, 0);
    values[16] = valueAt(fields, 16);
    return values;
}

// The first sixteen positions are laid out as in a security reply; the rest depend on the segment.
// An MCX derivative fills 16 to 22 and 29 to 30 and has "NA" in 23 to 28, while an NCDEX
// derivative has "NA" only in 16 to 19. Where the segment matches but the reply is short, the text
// is empty, not "NA".
QStringList SecurityNContractInfoGCB::contractValues(const QStringList &fields, int iMapMarketSegmentId)
{
    const int seg = iMapMarketSegmentId;
    QStringList values(kContractPositions);
    fill(values, 0, 15, fields, 1, true);
    values[15] = valueAt(fields, 0);
    // Fields 18 to 21 land in positions 16 to 19, because fields 16 and 17 are kept for the margin
    // positions 29 and 30.
    fill(values, 16, 4, fields, 18, seg == kMcxDerivatives);
    fill(values, 20, 3, fields, 22,
         seg == kNcdexDerivatives || seg == kMcxDerivatives || seg == kMcxSpot || seg == kNmceDerivatives);
    fill(values, 23, 6, fields, 25, seg == kNcdexDerivatives);
    fill(values, 29, 2, fields, 16, hasMarginBlock(seg));
    return values;
}

// Only stores the container; a block is put into it when a contract reply with margin data is
// read.
void SecurityNContractInfoGCB::setMarginContainer(QQuickItem *container)
{
    if (m_marginContainer == container)
        return;
    m_marginContainer = container;
    emit marginContainerChanged();
}

void SecurityNContractInfoGCB::stopListeningToLookup()
{
    if (m_lookupListener.isValid())
        EventTarget::removeEventListener(m_lookupListener);
    // Resetting the token lets this be called repeatedly, from a new search as well as from the
    // destructor.
    m_lookupListener = {};
}

void SecurityNContractInfoGCB::btnSearch_clickHandler()
{
    TavixCB *app = TavixCB::getInstance();
    if (!app)
        return;
    // One token is kept, so the previous listener has to go before a new one overwrites it.
    stopListeningToLookup();
    oSymbolLookupPopup =
        app->displaySymbolLookupPopup(C::ScripLookup_Activity_SecurityNContractInfo, C::ScripLookup_Mode_Single_Select);
    if (oSymbolLookupPopup)
        m_lookupListener = EventTarget::addEventListener(oSymbolLookupPopup.data(), CustomEvent::SCRIP_ADD, this,
                                                         &SecurityNContractInfoGCB::onAddScrip);
}

void SecurityNContractInfoGCB::onAddScrip(CustomEvent &event)
{
    m_bBusy = true;
    m_bSecurityDetails = false;
    m_bContractDetails = false;
    m_bNoData = false;
    emit stateChanged();
    const QVariantMap oData = event.oData.toMap();
    if (oData.value(QStringLiteral("Activity")).toInt() != C::ScripLookup_Activity_SecurityNContractInfo)
        return;
    auto *chosen = qobject_cast<Scrip *>(oData.value(QStringLiteral("Scrip")).value<QObject *>());
    if (!chosen)
        return;
    oScrip = chosen;
    m_iScripMapSegment = chosen->getMapMarketSegmentId();
    m_sScripInfo = chosen->getScripDesc();
    // The first signal went out before the new description was stored; this one publishes it
    // before the request is sent.
    emit stateChanged();
    sendRequest(*chosen);
}

void SecurityNContractInfoGCB::sendRequest(Scrip &chosen)
{
    const bool bSecurity = isSecuritySegment(chosen.getMapMarketSegmentId());
    if (!bSecurity) {
        // Spot contracts of these segments are known to the server as commodities.
        const int iSegment = chosen.getMarketSegmentId();
        // The comparison uses the plain segment id, not the mapped one. The new name is written
        // into the chosen record itself, so the contract request below reads "COM" from it.
        if ((iSegment == C::C_V_DGCX_SPOT || iSegment == C::C_V_BFX_SPOT || iSegment == C::C_V_GBOT_SPOT) &&
            chosen.getInstrumentName() == QLatin1String("SPOT"))
            chosen.setInstrumentName(QStringLiteral("COM"));
    }
    // Set before sending, since the reply handler depends on it to choose the layout.
    iMode = bSecurity ? SecurityRequest : ContractRequest;
    const User *user = ApplicationSessionLink::instance().currentUser();
    if (!user)
        return;
    const QString sToken = user->getQJToken();
    const QString sProfileCon = user->getUserInfo().getQJProfileDBConString();
    const QString sManagerCon = user->getUserInfo().getOMConString();
    // A request that cannot be built leaves the pane waiting; a new search sends a new one.
    try {
        // A security is identified by its token number, a contract by symbol, expiry, instrument,
        // strike and option type. The handlers go through whileAlive because a reply can come
        // after the pane is destroyed.
        if (bSecurity)
            Scrip::getSecurityInfo(sToken, sProfileCon, sManagerCon, chosen.getMapMarketSegmentId(), chosen.getTokenNo(),
                                   whileAlive(this, &SecurityNContractInfoGCB::successCallBack),
                                   whileAlive(this, &SecurityNContractInfoGCB::failCallBack));
        else
            Scrip::getContractInfo(sToken, sProfileCon, sManagerCon, chosen.getMapMarketSegmentId(), chosen.getSymbol(),
                                   chosen.getExpiryDate(), chosen.getInstrumentName(), chosen.getStrikePrice(),
                                   chosen.getOptionType(), whileAlive(this, &SecurityNContractInfoGCB::successCallBack),
                                   whileAlive(this, &SecurityNContractInfoGCB::failCallBack));
    } catch (const std::exception &) {
    }
}

void SecurityNContractInfoGCB::successCallBack(const QString &sReply)
{
    // Replaces the initial "Select Scrip" text before any branch, so faults and empty replies show
    // "No Data Found."
    m_sNoDataMessage = NoDataText;
    m_bBusy = false;
    // A server failure, a session end, a missing network or a bare HTTP status: no values.
    const ReportReplyCheck check = ReportReplyCheck::of(sReply);
    if (check.isFault()) {
        iMode = NoRequest;
        showNoData();
        check.report();
        return;
    }
    if (sReply.isEmpty()) {
        showNoData();
        return;
    }
    // Done for both kinds of reply, otherwise the margin block of an earlier contract would stay
    // under a security.
    emptyMarginContainer();
    const QStringList fields = sReply.split(QLatin1Char('|'));
    m_bNoData = false;
    // The mode is cleared once used, so a second reply without a new request matches neither
    // branch and writes no values.
    if (iMode == SecurityRequest) {
        iMode = NoRequest;
        m_bSecurityDetails = true;
        m_bContractDetails = false;
        // This writes 17 texts; after a contract, positions 17 to 30 keep that contract's values
        // until the next contract reply rewrites all 31.
        m_acDetails.write(securityValues(fields));
    } else if (iMode == ContractRequest) {
        iMode = NoRequest;
        m_bSecurityDetails = false;
        m_bContractDetails = true;
        m_acDetails.write(contractValues(fields, m_iScripMapSegment));
        // Placed after the write, so the block is created over a list that already holds the new
        // values.
        placeMarginBlock();
    }
    // Also publishes the margin flag and block, which placeMarginBlock changes without a signal.
    emit stateChanged();
}

// The signal here also carries the busy flag and message that the caller set beforehand.
void SecurityNContractInfoGCB::showNoData()
{
    m_bNoData = true;
    m_bSecurityDetails = false;
    m_bContractDetails = false;
    emit stateChanged();
}

void SecurityNContractInfoGCB::failCallBack()
{
    // The transport failed: the pane waits; a new search sends a new request.
}

void SecurityNContractInfoGCB::emptyMarginContainer()
{
    if (!m_marginContainer)
        return;
    // childItems returns a list of its own, so detaching children does not disturb the loop.
    // Detaching takes a block off the screen at once, while its deletion waits for the event loop.
    for (QQuickItem *child : m_marginContainer->childItems()) {
        child->setParentItem(nullptr);
        child->deleteLater();
    }
    m_marginDetails.clear();
}

void SecurityNContractInfoGCB::placeMarginBlock()
{
    if (!hasMarginBlock(m_iScripMapSegment)) {
        m_bMarginGroupVisible = false;
        emptyMarginContainer();
        return;
    }
    // The flag follows the segment alone and is set even when no container is there to take a
    // block.
    m_bMarginGroupVisible = true;
    if (!m_marginContainer)
        return;
    // The block receives a pointer to the pane's own list, so later writes reach it through
    // textsChanged.
    QQuickItem *block = PaneScreens::fromModule(MarginDetailsFile, m_marginContainer,
                                                {{QStringLiteral("acDetails"), QVariant::fromValue(&m_acDetails)}});
    if (!block)
        return;
    // Both parents are needed: the object parent owns the block, the visual parent makes it appear
    // inside the container.
    block->setParent(m_marginContainer);
    block->setParentItem(m_marginContainer);
    m_marginDetails = block;
}
