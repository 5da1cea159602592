/*
 * Turns market-status messages into a table of sessions per segment, and turns that table into
 * display rows and answers to status queries. setMarketStatusData() first lets parseInto() fill
 * the table and then has updateMarketStatusDisplaylist() rebuild the rows, the order needed for
 * the rows to show the new message; a server reply joins the same path through successResponse().
 * Table and rows belong to the application and are reached through the references in
 * MarketStatusTable, so a write here is seen by every later reader. Sessions are walked in
 * ascending key order, and several results depend on that order.
 */
#include "bl/trading/Market.h"

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <vector>

#include "bl/trading/Scrip.h"
#include "bl/trading/TradingSession.h"
#include "bl/user/RequestText.h"
#include "common/ApplicationLink.h"
#include "common/Constants.h"
#include "common/CustomEventBL.h"
#include "common/EventTarget.h"
#include "common/SessionUser.h"
#include "common/TraceCategories.h"
#include "common/Utilities.h"
#include "communication/Communicator.h"
#include "common/InitFirst.h"

const QString Market::C_S_POST_CLOSING_TEXT TAVIX_INIT_FIRST = QStringLiteral("Post Closing");
// firstRow() compares against this text as well as GetMarketStatus() returning it, so both must
// keep using the one constant.
const QString Market::C_S_UNAVAILABLE_TEXT TAVIX_INIT_FIRST = QStringLiteral("Unavailable");

namespace {

using C = Constants;
using StatusTable = Market::StatusTable;

// Which session a reported type (and, on BSE cash, auction session) fills, per segment.
struct SessionRule
{
    int segment; // 0: every segment without rules of its own
    int type;
    int auction; // -1: any auction session; otherwise that one; -2: any but `otherAuction`
    // Read only when `auction` is -2; the other rules carry a 0 that is not looked at.
    int otherAuction;
    int key;
    // Held by reference, so it must name a string that outlives the rule table; a temporary would
    // dangle.
    const QString &name;
};

const std::vector<SessionRule> &sessionRules()
{
    // Built on the first call instead of at program start. The rules with -2 and those with a
    // fixed auction exclude each other, so their order does not matter: in segment 3, type 10 with
    // auction 200 fills the C_S_PCA_TEXT session, and with auction 5 the C_S_SPOS_PREOPEN_MARKET
    // one.
    static const std::vector<SessionRule> rules = {
        {2, 1, -1, 0, C::VAL_NSE_DER_NORMAL_INDEX, C::C_S_NORMAL_MARKET},
        {2, 7, -1, 0, C::VAL_AMO_INDEX, C::C_S_AMO_TEXT},
        {2, 2, -1, 0, C::VAL_EXTENDED_MARKET_INDEX, C::C_S_EXTENDEDMARKET_TEXT},
        {3, 1, -1, 0, C::VAL_NORMAL_INDEX, C::C_S_NORMAL_MARKET},
        {3, 7, -1, 0, C::VAL_AMO_INDEX, C::C_S_AMO_TEXT},
        {3, 10, -2, 200, C::VAL_SPOS_NORMAL_INDEX, C::C_S_SPOS_PREOPEN_MARKET},
        {3, 10, 200, 0, C::VAL_PAC_NORMAL_INDEX, C::C_S_PCA_TEXT},
        {3, 12, -2, 202, C::VAL_SP_MATCHING_INDEX, C::C_S_SPOS_MATCHING_TEXT},
        {3, 12, 202, 0, C::VAL_PAC_MATCHING_INDEX, C::C_S_PCA_MATCHING_TEXT},
        {3, 13, -1, 0, C::VAL_SPOS_CONTINUOS_INDEX, C::C_S_SPOS_CONTINUOS_TEXT},
        {15, 1, -1, 0, C::VAL_NORMAL_INDEX, C::C_S_NORMAL_MARKET},
        {15, 7, -1, 0, C::VAL_AMO_INDEX, C::C_S_AMO_TEXT},
        {15, 10, -1, 0, C::VAL_SPOS_NORMAL_INDEX, C::C_S_SPOS_PREOPEN_MARKET},
        {15, 12, -1, 0, C::VAL_SP_MATCHING_INDEX, C::C_S_SPOS_MATCHING_TEXT},
        {15, 13, -1, 0, C::VAL_SPOS_CONTINUOS_INDEX, C::C_S_SPOS_CONTINUOS_TEXT},
        {33, 1, -1, 0, C::VAL_NORMAL_INDEX, C::C_S_NORMAL_MARKET},
        {0, 1, -1, 0, C::VAL_NORMAL_INDEX, C::C_S_NORMAL_MARKET},
        {0, 7, -1, 0, C::VAL_AMO_INDEX, C::C_S_AMO_TEXT},
    };
    return rules;
}

bool hasOwnRules(int iSegment)
{
    // Must name the same segments as the non-zero ones in sessionRules(). A segment missing here
    // would be judged by the general rules, and one listed here without rules would match nothing.
    return iSegment == C::C_V_NSE_DERIVATIVES || iSegment == C::C_V_BSE_CASH || iSegment == C::C_V_MSX_CASH ||
           iSegment == C::C_V_OFS_IPO_BONDS;
}

const SessionRule *sessionRule(int iSegment, int iType, int iAuction)
{
    // The choice is exclusive: a segment with its own rules does not fall back to the general
    // ones. The rules for 33 know only type 1, so type 7 finds nothing there although the general
    // rules have it.
    const int ruleSegment = hasOwnRules(iSegment) ? iSegment : 0;
    for (const SessionRule &rule : sessionRules()) {
        if (rule.segment != ruleSegment || rule.type != iType)
            continue;
        if (rule.auction == -1 || (rule.auction == -2 && iAuction != rule.otherAuction) || rule.auction == iAuction)
            return &rule;
    }
    return nullptr;
}

// The session keys each segment's table starts with.
QList<int> sessionKeys(int iSegment)
{
    // Each key that a segment's rules can produce has to be listed for it, because parseInto()
    // drops a report whose key has no entry in the table.
    switch (iSegment) {
    case C::C_V_NSE_DERIVATIVES:
        return {0, 1, 2};
    case C::C_V_BSE_CASH:
        return {0, 1, 2, 3, 4, 5, 6};
    case C::C_V_MSX_CASH:
        return {0, 1, 2, 3, 4};
    case C::C_V_OFS_IPO_BONDS:
        return {0};
    default:
        return {0, 1};
    }
}

// The entries of a session table in ascending key order, blank ones included.
QList<std::shared_ptr<Market>> entriesInKeyOrder(const Market::SessionTable &table)
{
    QList<std::pair<int, std::shared_ptr<Market>>> keyed;
    // The hash has no useful order and its keys are text, so they are turned into numbers for
    // sorting; as text, "10" would come before "2".
    for (auto it = table.cbegin(); it != table.cend(); ++it)
        keyed.append({Scrip::integerValue(it.key()), it.value()});
    std::sort(keyed.begin(), keyed.end(), [](const auto &a, const auto &b) { return a.first < b.first; });
    QList<std::shared_ptr<Market>> entries;
    for (const auto &[key, entry] : keyed)
        entries.append(entry);
    return entries;
}

const StatusTable *statusTable()
{
    const std::optional<MarketStatusTable> status = TradingSession::application().marketStatus();
    // `status` is a local, but its `table` member is a reference, so the returned pointer leads to
    // the application's table and outlives this call. Null means there is no application state or
    // no status has arrived yet.
    return status && status->table ? &*status->table : nullptr;
}

const Market::SessionTable *segmentTable(int iSegment)
{
    const StatusTable *table = statusTable();
    if (!table)
        return nullptr;
    // constFind() leaves the table unchanged for an unknown segment. The pointer returned leads
    // into the hash, so it must be used before the next parse changes the table.
    const auto it = table->constFind(QString::number(iSegment));
    return it == table->cend() ? nullptr : &it.value();
}

bool isSegmentField(QStringView field)
{
    // "1=3" is a segment field. "1=3$2=1" has a second '=' and is left to isSessionRecord(), and
    // "11=3" does not begin with "1=".
    return field.startsWith(u"1=") && field.count(u'=') == 1;
}

bool isSessionRecord(QStringView field)
{
    // The '$' must have something before it: "a$b" counts as a record, "$ab" does not.
    return field.indexOf(u'$', 1) > 0;
}

// The type and the auction number choose the rule; the flag plays no part in that and is only
// stored in the entry.
struct SessionReport
{
    int iType = 0;
    int iFlag = 0;
    int iAuction = 0;
};

SessionReport readSessionRecord(QStringView field)
{
    const QList<QStringView> parts = field.split(C::C_S_RECORD_DELIMITER);
    SessionReport report;
    report.iType = Scrip::integerValue(Utilities::FindValue(parts, C::C_V_TAG_MARKETTYPE));
    report.iFlag = Scrip::integerValue(Utilities::FindValue(parts, C::C_V_TAG_FLAG));
    report.iAuction = Scrip::integerValue(Utilities::FindValue(parts, C::C_V_TAG_AUCTION_SESSSION_NO));
    return report;
}

using Row = std::optional<std::pair<QString, QString>>;

bool named(const Market &entry, const QString &sName)
{
    return entry.sMarketType == sName;
}

Row firstRowOfNseDerivatives(const QList<std::shared_ptr<Market>> &entries)
{
    // Each entry replaces the candidate, so the last one in key order gives the row unless an open
    // extended or AMO session stops the walk. For Open, Close, Close in that order, the third
    // entry is shown. An empty list gives no row.
    Row candidate;
    for (const auto &entry : entries) {
        const QString sStatus = entry->GetMarketStatus();
        candidate = std::make_pair(entry->sMarketType, sStatus);
        if ((named(*entry, C::C_S_EXTENDEDMARKET_TEXT) || named(*entry, C::C_S_AMO_TEXT)) && sStatus == C::C_S_OPEN_TEXT)
            break;
    }
    return candidate;
}

Row firstRow(const QList<std::shared_ptr<Market>> &entries, const Market::SessionTable &table)
{
    // Sessions that have rows of their own or must not appear in the first row. The walk ends at
    // the first of them, so the normal and AMO sessions need lower keys to be considered at all.
    static const QStringList special{C::C_S_SPOS_PREOPEN_MARKET, C::C_S_SPOS_MATCHING_TEXT, C::C_S_SPOS_CONTINUOS_TEXT,
                                     C::C_S_PCA_TEXT, C::C_S_PCA_MATCHING_TEXT};
    // AMO "Close" shows only while the normal market is in post-closing.
    const std::shared_ptr<Market> normal = table.value(QString::number(C::VAL_NORMAL_INDEX));
    // A missing entry and a blank one both count as "Unavailable", which rules out post-closing
    // below.
    const QString sNormalStatus = normal ? normal->GetMarketStatus() : Market::C_S_UNAVAILABLE_TEXT;
    // Of the texts GetMarketStatus() can return, only "Post Closing" passes both tests for a
    // normal session. With the normal flag at 4, an AMO flag of 2 makes the row AMO "Close"; with
    // the normal flag at 1, the same AMO flag leaves the normal "Open" row in place.
    const bool bNormalPostClosing =
        !(normal && named(*normal, C::C_S_NORMAL_MARKET) && sNormalStatus == C::C_S_OPEN_TEXT) &&
        !QStringList{C::C_S_CLOSE_TEXT, C::C_S_PREOPEN, C::C_S_PREOPEN_ENDED, Market::C_S_UNAVAILABLE_TEXT}.contains(
            sNormalStatus);

    Row candidate;
    for (const auto &entry : entries) {
        if (special.contains(entry->sMarketType))
            break;
        const QString sStatus = entry->GetMarketStatus();
        if (named(*entry, C::C_S_AMO_TEXT)) {
            if (sStatus == C::C_S_OPEN_TEXT) {
                candidate = std::make_pair(entry->sMarketType, sStatus);
                break;
            }
            if (sStatus == C::C_S_CLOSE_TEXT) {
                if (bNormalPostClosing)
                    candidate = std::make_pair(entry->sMarketType, sStatus);
                // Keeps the candidate found so far, so a closed AMO session does not hide the
                // normal market.
                continue;
            }
        }
        // Also reached by an AMO session that is neither open nor closed, such as one with flag 4;
        // it then takes the row like any other entry.
        candidate = std::make_pair(entry->sMarketType, sStatus);
    }
    return candidate;
}

Row specialPreOpenRow(const QList<std::shared_ptr<Market>> &entries)
{
    Row candidate;
    for (const auto &entry : entries) {
        const QString sStatus = entry->GetMarketStatus();
        if (named(*entry, C::C_S_SPOS_CONTINUOS_TEXT) || named(*entry, C::C_S_SPOS_MATCHING_TEXT)) {
            if (sStatus == C::C_S_OPEN_TEXT) {
                candidate = std::make_pair(entry->sMarketType, sStatus);
                break;
            }
            // A closed later phase shows the pre-open session as closed, whatever that session
            // itself reported. The walk goes on because another phase may still be open: pre-open
            // Open, matching Close, continuous Open gives the continuous row. A pre-open entry
            // after this point would overwrite the result, so its key has to be lower.
            if (sStatus == C::C_S_CLOSE_TEXT)
                candidate = std::make_pair(C::C_S_SPOS_PREOPEN_MARKET, C::C_S_CLOSE_TEXT);
        } else if (named(*entry, C::C_S_SPOS_PREOPEN_MARKET)) {
            candidate = std::make_pair(entry->sMarketType, sStatus);
        }
    }
    return candidate;
}

Row callAuctionRow(const QList<std::shared_ptr<Market>> &entries)
{
    Row candidate;
    for (const auto &entry : entries) {
        const QString sStatus = entry->GetMarketStatus();
        if (named(*entry, C::C_S_PCA_MATCHING_TEXT)) {
            if (sStatus == C::C_S_OPEN_TEXT) {
                candidate = std::make_pair(entry->sMarketType, sStatus);
                break;
            }
            // Matching is the only later phase looked at here, so its Close settles the row at
            // once. With any other status, such as "Unavailable", the row of the C_S_PCA_TEXT
            // session stands.
            if (sStatus == C::C_S_CLOSE_TEXT) {
                candidate = std::make_pair(C::C_S_PCA_TEXT, C::C_S_CLOSE_TEXT);
                break;
            }
        } else if (named(*entry, C::C_S_PCA_TEXT)) {
            candidate = std::make_pair(entry->sMarketType, sStatus);
        }
    }
    return candidate;
}

QList<std::shared_ptr<Market>> filledEntries(const Market::SessionTable &table)
{
    QList<std::shared_ptr<Market>> entries = entriesInKeyOrder(table);
    // The row functions dereference entries without a check and rely on null ones being removed
    // here. Dropping blank ones keeps sessions without a report from overwriting a real status.
    entries.removeIf([](const std::shared_ptr<Market> &entry) { return !entry || entry->isBlank(); });
    return entries;
}

} // namespace

Market::Market(const QString &sSegId, const QString &sType, int iStatusFlag)
{
    // Returning early keeps the member defaults: empty texts and flag 0. An empty but non-null
    // segment id passes this test, yet the entry still counts as blank because isBlank() looks at
    // the text.
    if (sSegId.isNull() || sType.isNull() || iStatusFlag == -1)
        return;
    sMarketSegId = sSegId;
    sMarketType = sType;
    iFlag = iStatusFlag;
}

QString Market::GetMarketStatus() const
{
    if (isBlank())
        return C_S_UNAVAILABLE_TEXT;
    static const QList<int> preOpenSegments{1, 2, 3, 4, 15, 31, 32};
    // Flags 0 and 3 have a meaning only for the normal market of the listed segments. In segment
    // 3, flag 0 gives the pre-open text for the normal session but "Unavailable" for the AMO one.
    const bool bPreOpenKnown =
        sMarketType == C::C_S_NORMAL_MARKET && preOpenSegments.contains(Scrip::integerValue(sMarketSegId));
    switch (iFlag) {
    case 1:
        return C::C_S_OPEN_TEXT;
    case 2:
    case 5:
        return C::C_S_CLOSE_TEXT;
    case 4:
        return C_S_POST_CLOSING_TEXT;
    case 0:
        return bPreOpenKnown ? C::C_S_PREOPEN : C_S_UNAVAILABLE_TEXT;
    case 3:
        return bPreOpenKnown ? C::C_S_PREOPEN_ENDED : C_S_UNAVAILABLE_TEXT;
    default:
        return C_S_UNAVAILABLE_TEXT;
    }
}

void Market::parseInto(const QString &sMessage)
{
    const std::optional<MarketStatusTable> status = TradingSession::application().marketStatus();
    if (!status)
        throw std::runtime_error("no application object");
    // Creates the table in the application's own state through the reference. An existing table is
    // kept, so segments the message does not mention retain their earlier sessions.
    if (!status->table)
        status->table.emplace();
    StatusTable &table = *status->table;

    // These two carry over from field to field: a session record belongs to the last segment field
    // before it. Records ahead of any segment field are skipped because bAllowed starts false.
    int iSegment = -1;
    bool bAllowed = false;
    for (QStringView field : QStringView(sMessage).split(C::C_S_FIELD_DELIMITER)) {
        if (isSegmentField(field)) {
            iSegment = Scrip::integerValue(field.mid(2));
            // The allowed segments are the logged-in user's; without one nothing can be judged.
            if (!SessionUser::current())
                throw std::runtime_error("no user logged in");
            // The right is checked on the mapped segment id, while the table is keyed by the id
            // from the message. A segment that is not allowed keeps whatever the table already
            // held for it.
            bAllowed = Utilities::validateExchangeAllowed(QString::number(Utilities::getMappedMarketSegmentId(iSegment)));
            if (bAllowed) {
                // Each segment field starts its segment afresh.
                SessionTable sessions;
                // Each key gets an entry of its own, so filling one session leaves the others
                // blank.
                for (int key : sessionKeys(iSegment))
                    sessions.insert(QString::number(key), std::make_shared<Market>());
                table.insert(QString::number(iSegment), sessions);
            }
        } else if (isSessionRecord(field)) {
            if (!bAllowed)
                continue;
            const SessionReport report = readSessionRecord(field);
            const SessionRule *rule = sessionRule(iSegment, report.iType, report.iAuction);
            if (!rule)
                continue;
            // The copied shared pointer refers to the entry in the table, so the writes below
            // change the table itself. If two records lead to the same key, the later one wins.
            const std::shared_ptr<Market> entry = table[QString::number(iSegment)].value(QString::number(rule->key));
            if (!entry)
                continue;
            // Setting the segment id is what ends the blank state; the row builders ignore the
            // entry until then.
            entry->sMarketSegId = QString::number(iSegment);
            entry->sMarketType = rule->name;
            entry->iFlag = report.iFlag;
        }
    }
}

void Market::setMarketStatusData(const QString &sMessage)
{
    // Both steps share one try block, so an exception while parsing skips the rebuild and the old
    // rows stay. Callers learn of it only through the trace.
    try {
        if (!sMessage.isNull())
            parseInto(sMessage);
        updateMarketStatusDisplaylist();
    } catch (const std::exception &e) {
        Utilities::writeTrace(lcBl(), QStringLiteral("Market"), QStringLiteral("setMarketStatusData"),
                              QString::fromUtf8(e.what()));
    }
}

void Market::updateMarketStatusDisplaylist()
{
    const std::optional<MarketStatusTable> status = TradingSession::application().marketStatus();
    if (!status)
        return;
    QList<QStringList> rows;
    if (status->table) {
        QList<int> segments;
        for (auto it = status->table->cbegin(); it != status->table->cend(); ++it)
            segments.append(Scrip::integerValue(it.key()));
        // Gives the rows a fixed numeric order by segment, which the hash would not.
        std::sort(segments.begin(), segments.end());
        for (int iSegment : segments) {
            const SessionTable &table = status->table->value(QString::number(iSegment));
            const QList<std::shared_ptr<Market>> entries = filledEntries(table);
            const QString sName = Utilities::getExchangeInstrumentName(iSegment);
            auto add = [&rows, &sName](const Row &row) {
                // A segment whose sessions are all blank yields no row and so does not appear on
                // the screen.
                if (row)
                    rows.append({sName, row->first, row->second});
            };
            // The calls fix the order of the rows within a segment: BSE cash can have up to three,
            // MSX cash two and the others one.
            add(iSegment == C::C_V_NSE_DERIVATIVES ? firstRowOfNseDerivatives(entries) : firstRow(entries, table));
            if (iSegment == C::C_V_BSE_CASH || iSegment == C::C_V_MSX_CASH)
                add(specialPreOpenRow(entries));
            if (iSegment == C::C_V_BSE_CASH)
                add(callAuctionRow(entries));
        }
    }
    // Stored before the event goes out, so that a receiver reading the rows finds the new ones.
    // Without a table this empties the list.
    status->rows = rows;
    if (QObject *stage = status->stage) {
        CustomEventBL changed(CustomEventBL::MARKET_STATUS_CHANGE);
        EventTarget::dispatchEvent(stage, changed);
    }
}

void Market::getMarketStatusServer(const QString &sSessionToken, const QString &sQJProfileCon, const QString &sKeltoFeedCon)
{
    const ApplicationLink *app = ApplicationLink::installed();
    const std::shared_ptr<Communicator> comm = app ? app->communicator() : nullptr;
    // Unlike setMarketStatusData(), this method lets the exception reach its caller, who has to be
    // ready for it.
    if (!comm)
        throw std::runtime_error("no communicator");
    const QString sRequest = RequestText::withCodeField(C::C_V_MSGCODES_MARKET_STATUS_REQUEST)
                                 .field(C::C_V_TAG_SESSIONID, sSessionToken)
                                 .field(C::C_V_TAG_QJ_PROFILE_CON, sQJProfileCon)
                                 .field(C::C_V_TAG_KELTO_FEED_CON, sKeltoFeedCon)
                                 .withoutLastDelimiter();
    comm->sendHTTPRequest(sRequest, &Market::successResponse);
}

void Market::successResponse(const QString &sResponse)
{
    // The whole reply must equal the code. A failure leaves table and rows as they were.
    if (sResponse == QString::number(C::C_V_FAIL))
        return;
    // Tested before parsing, so an expiry code is reported to the application and does not reach
    // the table.
    if (sResponse == QString::number(C::C_V_SESSION_EXPIRE)) {
        if (ApplicationLink *app = ApplicationLink::installed())
            app->reportSessionExpiry();
        return;
    }
    setMarketStatusData(sResponse);
}

namespace {

// The four status queries walk a segment's sessions in key order and stop at the first session
// that decides; `none` answers a segment without sessions, `undecided` one where none decides.
template <typename Judge>
QString firstDecidingSession(int iMarketSegmentId, const QString &none, const QString &undecided, Judge judge)
{
    const Market::SessionTable *table = segmentTable(iMarketSegmentId);
    if (!table)
        return none;
    // Blank entries are walked too. They have an empty type name and the status "Unavailable", so
    // each judge must pass over them by returning no answer.
    for (const auto &entry : entriesInKeyOrder(*table)) {
        if (!entry)
            continue;
        if (std::optional<QString> answer = judge(*entry, entry->GetMarketStatus()))
            return *answer;
    }
    return undecided;
}

} // namespace

QString Market::getMarketStatus(int iMarketSegmentId) const
{
    // The answer is the AMO text while an AMO session is open and "Open" in all other cases,
    // including a segment without a table or one whose normal session is closed.
    return firstDecidingSession(iMarketSegmentId, C::C_S_OPEN_TEXT, C::C_S_OPEN_TEXT,
                                [](const Market &entry, const QString &sStatus) -> std::optional<QString> {
                                    if (named(entry, C::C_S_AMO_TEXT) && sStatus == C::C_S_OPEN_TEXT)
                                        return C::C_S_AMO_TEXT;
                                    return std::nullopt;
                                });
}

QString Market::getSPMarketStatus(int iMarketSegmentId) const
{
    // The deciding session with the lowest key wins. "Close" is the answer for a segment without a
    // table; a null text means that sessions exist but none decides.
    return firstDecidingSession(
        iMarketSegmentId, C::C_S_CLOSE_TEXT, QString(),
        [](const Market &entry, const QString &sStatus) -> std::optional<QString> {
            if (named(entry, C::C_S_SPOS_PREOPEN_MARKET) && sStatus == C::C_S_OPEN_TEXT)
                return C::C_S_OPEN_TEXT;
            if ((named(entry, C::C_S_SPOS_MATCHING_TEXT) || named(entry, C::C_S_SPOS_CONTINUOS_TEXT)) &&
                (sStatus == C::C_S_OPEN_TEXT || sStatus == C::C_S_CLOSE_TEXT))
                return C::C_S_CLOSE_TEXT;
            return std::nullopt;
        });
}

QString Market::getPCAMarketStatus(int iMarketSegmentId) const
{
    // An open or closed matching session answers "Close" when reached first; an open C_S_PCA_TEXT
    // session answers "Open". With neither, the text is null.
    return firstDecidingSession(iMarketSegmentId, C::C_S_CLOSE_TEXT, QString(),
                                [](const Market &entry, const QString &sStatus) -> std::optional<QString> {
                                    if (named(entry, C::C_S_PCA_MATCHING_TEXT) &&
                                        (sStatus == C::C_S_OPEN_TEXT || sStatus == C::C_S_CLOSE_TEXT))
                                        return C::C_S_CLOSE_TEXT;
                                    if (named(entry, C::C_S_PCA_TEXT) && sStatus == C::C_S_OPEN_TEXT)
                                        return C::C_S_OPEN_TEXT;
                                    return std::nullopt;
                                });
}

QString Market::getP0MarketStatus(int iMarketSegmentId) const
{
    // "Open" here means that the normal market is in pre-open. Once that has ended or trading is
    // open, no session decides and the text is null.
    return firstDecidingSession(iMarketSegmentId, C::C_S_CLOSE_TEXT, QString(),
                                [](const Market &entry, const QString &sStatus) -> std::optional<QString> {
                                    if (named(entry, C::C_S_NORMAL_MARKET) && sStatus == C::C_S_PREOPEN)
                                        return C::C_S_OPEN_TEXT;
                                    return std::nullopt;
                                });
}
