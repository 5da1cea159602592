/*
 * Keeps the watch list's rows supplied: it loads a profile's scrips, requests their quotes and
 * market depth, and writes the replies into the rows. Requests go out through a
 * MarketWatchSession, which stands between the feed and the application's user; replies arrive at
 * processMessage, which picks a handler by message code. Changes of profile end up in loadProfile,
 * which stops the old quote stream before it starts the new one. sScripToken holds the token list
 * being streamed, while oOpenDepthRow and the two iCurrentBestFive ids hold what a later depth
 * stop or refresh has to address.
 */
#include "ui/watchlist/MarketWatchFeed.h"

#include <QSet>

#include <algorithm>
#include <array>
#include <exception>
#include <stdexcept>

#include "app/TavixCB.h"
#include "bl/trading/B5Object.h"
#include "bl/trading/MWProcess.h"
#include "bl/trading/MWRObject.h"
#include "bl/trading/Profile.h"
#include "app/ApplicationSessionLink.h"
#include "bl/user/ProfileList.h"
#include "bl/user/RequestText.h"
#include "bl/user/User.h"
#include "common/Constants.h"
#include "common/CustomEvent.h"
#include "common/DataManager.h"
#include "common/FieldScan.h"
#include "common/MissingText.h"
#include "common/PriceConversions.h"
#include "common/TraceCategories.h"
#include "common/Utilities.h"
#include "ui/components/AlertsCB.h"
#include "ui/components/DropdownCB.h"
#include "common/InitFirst.h"

const QString MarketWatchFeed::MsgMarketWatchRequestFailed TAVIX_INIT_FIRST =
    QStringLiteral("Failed to send MarketWatch request");
const QString MarketWatchFeed::ACTION_UPDATE TAVIX_INIT_FIRST = QStringLiteral("UPDATE");
const QString MarketWatchFeed::ACTION_DELETE TAVIX_INIT_FIRST = QStringLiteral("DELETE");

namespace {

using C = Constants;

const QString kClass = QStringLiteral("MarketWatchFeed");

// The session of the running program: the application's user and communicator.
class ApplicationMarketWatchSession : public MarketWatchSession
{
public:
    // The lite and streaming checks ask this before loginMode, because loginMode goes through
    // user() and throws when nobody is logged in.
    bool hasUser() const override { return currentUser() != nullptr; }
    int loginMode() const override { return user().getLoginMode(); }
    bool isMultiServerSBS() const override
    {
        const User *oUser = currentUser();
        return oUser && oUser->getUserInfo().isMultiQJ() && oUser->getUserInfo().isSBS();
    }
    bool isNewsAllowed() const override
    {
        const User *oUser = currentUser();
        return oUser && oUser->isNewAllowed();
    }
    QStringList newsVendorIds() const override { return user().getNewsVendorId(); }
    QStringList newsCategories() const override { return user().getNewsCategories(); }
    ProfileList *profileList() const override
    {
        User *oUser = currentUser();
        return oUser ? &oUser->getProfileList() : nullptr;
    }
    QString defaultProfileId() const override
    {
        const User *oUser = currentUser();
        return oUser ? oUser->getDefaultProfileId() : QString();
    }
    std::shared_ptr<ProfileRecord> profile(const QString &sProfileId) const override
    {
        const User *oUser = currentUser();
        return oUser ? oUser->getProfile(sProfileId) : nullptr;
    }

    // Throws without a user; sendTouchLineStartRequest turns that into a trace and a popup. The
    // three requests after this one throw in the same way.
    void startTouchline(const QString &sTokenList) override
    {
        const User &oUser = user();
        MWProcess::sendTouchLineStartRequest(sTokenList, oUser.getQJToken(), oUser.getUserInfo().getQJProfileDBConString(),
                                             oUser.getUserInfo().getOFConString());
    }
    void stopTouchline(const QString &sTokenList) override
    {
        const User &oUser = user();
        MWProcess::sendTouchLineStopRequest(sTokenList, oUser.getQJToken(), oUser.getUserInfo().getQJProfileDBConString(),
                                            oUser.getUserInfo().getOFConString());
    }
    void startBestFive(int iMarketSegmentId, int iTokenNo) override
    {
        const User &oUser = user();
        BestFiveBL::startBest5Broadcast(iMarketSegmentId, iTokenNo, oUser.getQJToken(),
                                        oUser.getUserInfo().getQJProfileDBConString(), oUser.getUserInfo().getOFConString());
    }
    void stopBestFive(int iMarketSegmentId, int iTokenNo) override
    {
        const User &oUser = user();
        BestFiveBL::stopBest5Broadcast(iMarketSegmentId, iTokenNo, oUser.getQJToken(),
                                       oUser.getUserInfo().getQJProfileDBConString(), oUser.getUserInfo().getOFConString());
    }

    // Hands out a reference so that touchlineReply can raise the application's own counter.
    // Without an application a static local takes the count, which keeps the reference valid after
    // the return.
    int &dataReceived() override
    {
        static int iWithoutApplication = 0;
        TavixCB *app = TavixCB::getInstance();
        return app ? app->dataReceived : iWithoutApplication;
    }
    void showInformation(const QString &sMessage) override
    {
        if (TavixCB *app = TavixCB::getInstance())
            app->displayPopup(sMessage, AlertsCB::ALERTYPE_INFO);
    }
    void showScrollableInformation(const QString &sMessage) override
    {
        if (TavixCB *app = TavixCB::getInstance())
            app->displayPopupScrollable(sMessage, AlertsCB::ALERTYPE_INFO);
    }
    void closeIndicator() override
    {
        if (TavixCB *app = TavixCB::getInstance())
            app->closeIndicator();
    }

private:
    static User *currentUser() { return ApplicationSessionLink::instance().currentUser(); }
    // Turns a missing user into an exception for the members that need one. Those that call
    // currentUser directly give false, null or an empty string instead.
    static User &user()
    {
        User *oUser = currentUser();
        if (!oUser)
            throw std::runtime_error("no user logged in");
        return *oUser;
    }
};

// The name belongs to Profile, not to the ProfileRecord base, so a record of another kind gets an
// empty label in the selector.
QString profileName(const ProfileRecord &oProfile)
{
    const auto *profile = dynamic_cast<const Profile *>(&oProfile);
    return profile ? profile->getProfileName() : QString();
}

// Builds one entry per scrip, closed by a bar: segments 1 and 2 with tokens 22 and 35 give
// "1=1$7=22|1=2$7=35|". Null scrips are skipped, and a null profile gives an empty list, which
// stopTouchline takes as nothing to stop.
QString touchlineListOf(const ProfileRecord *oProfile)
{
    QString sList;
    if (!oProfile)
        return sList;
    for (const auto &scrip : oProfile->watchListScrips()) {
        if (scrip)
            sList += QStringLiteral("1=%1$7=%2|").arg(scrip->getMarketSegmentId()).arg(scrip->getTokenNo());
    }
    return sList;
}

// The part of a record after `marker` up to `other` when that follows, else to the record's end.
QStringView depthPart(QStringView sRecord, QStringView sMarker, QStringView sOther)
{
    // The bars in the marker make it match a whole field. With marker "|11=1|" and other "|11=2|",
    // the record "7=22|11=1|12=100$14=5000|11=2|12=80$14=5005" gives "12=100$14=5000". The two
    // sides may come in either order.
    const qsizetype iStart = sRecord.indexOf(sMarker);
    if (iStart < 0)
        return QStringView();
    QStringView sPart = sRecord.mid(iStart + sMarker.size());
    if (const qsizetype iOther = sPart.indexOf(sOther); iOther >= 0)
        sPart = sPart.left(iOther);
    return sPart;
}

// Every field holding "$" is one level: quantity (tag 12) and price (tag 14, negative as 0).
void readLevels(QStringView sPart, QList<int> &aQty, QList<int> &aPrice)
{
    // A level is appended to both lists at once, so index i in one pairs with index i in the
    // other. "12=100$14=5000|12=50$14=-1" gives quantities 100 and 50 with prices 5000 and 0.
    for (QStringView sField : sPart.split(u'|')) {
        if (!sField.contains(u'$'))
            continue;
        const QList<QStringView> items = sField.split(u'$');
        aQty.append(leadingInteger(Utilities::FindValue(items, C::C_V_TAG_ORIGQTY)));
        aPrice.append(std::max(0, leadingInteger(Utilities::FindValue(items, C::C_V_TAG_ORDPRICE))));
    }
}

// A depth time ("<first word> <time of day>"): its second word formatted, or "" when the value
// is empty, "0" or has no space after its first character.
QString depthTime(const QString &sValue)
{
    if (sValue.isEmpty() || sValue == QLatin1String("0") || sValue.indexOf(u' ', 1) < 0)
        return QString();
    const QStringList words = sValue.split(u' ');
    return words.size() > 1 ? Utilities::FormatTime(words.at(1)) : QString();
}

QString orDash(const QString &sValue)
{
    return sValue.isEmpty() ? QStringLiteral("-") : sValue;
}

// Decides whether updateBestFiveData shows the open interest or a dash: segment 2 is in the table
// and shows its value, segment 1 is not and gets "-".
bool carriesOpenInterest(int iMarketSegmentId)
{
    static constexpr std::array kDerivatives = {2, 4, 5, 7, 11, 13, 18, 21};
    return std::find(kDerivatives.begin(), kDerivatives.end(), iMarketSegmentId) != kDerivatives.end();
}

// Trims the entries and drops empty ones and duplicates, so "a, b,,a" gives a and b. anyIn looks
// up trimmed values, so an untrimmed " b" would never match.
QSet<QString> listSet(const QString &sList)
{
    QSet<QString> values;
    for (const QString &entry : sList.split(u',', Qt::SkipEmptyParts))
        values.insert(entry.trimmed());
    return values;
}

// An empty allowed list gives false, so a user with no news vendors or no news categories gets no
// news marks.
bool anyIn(const QSet<QString> &values, const QStringList &allowed)
{
    return std::any_of(allowed.cbegin(), allowed.cend(),
                       [&](const QString &value) { return values.contains(value.trimmed()); });
}

} // namespace

// The session is built on the first call, and feeds created without a session of their own share
// it.
MarketWatchSession &MarketWatchSession::application()
{
    static ApplicationMarketWatchSession session;
    return session;
}

MarketWatchFeed::MarketWatchFeed(QObject *parent) : MarketWatchFeed(MarketWatchSession::application(), parent) {}

// The feed brings its own selector so that a profile can be selected and loaded with no selector
// set by a screen. Both kinds of selector draw on the same ddlProfileList.
MarketWatchFeed::MarketWatchFeed(MarketWatchSession &session, QObject *parent)
    : QObject(parent), oSession(session), oMWList(this), ddlProfileList(this), oOwnSelector(std::make_unique<DropdownCB>())
{
    oOwnSelector->setDataProvider(&ddlProfileList);
}

// The event registrations and the DataManager subscriptions name this object as their receiver, so
// both have to end before it is gone.
MarketWatchFeed::~MarketWatchFeed()
{
    removeListeners();
    DataManager::unsubscribeAll(this);
}

// Signals only a real change. The three setters after it keep the same rule, so loads and replies
// can call them repeatedly without repeating the signal.
void MarketWatchFeed::setRefreshVisible(bool bValue)
{
    if (btnRefreshVisible == bValue)
        return;
    btnRefreshVisible = bValue;
    emit btnRefreshVisibleChanged();
}

void MarketWatchFeed::setBusyRefresh(bool bValue)
{
    if (bBusyRefreshMarketWatch == bValue)
        return;
    bBusyRefreshMarketWatch = bValue;
    emit bBusyRefreshMarketWatchChanged();
}

void MarketWatchFeed::setProfileAvailable(bool bValue)
{
    if (bProfileAvailable == bValue)
        return;
    bProfileAvailable = bValue;
    emit bProfileAvailableChanged();
}

void MarketWatchFeed::setScriptListAvailable(bool bValue)
{
    if (bScriptListAvailable == bValue)
        return;
    bScriptListAvailable = bValue;
    emit bScriptListAvailableChanged();
}

// Passing null brings the feed's own selector back into use through profileSelector.
void MarketWatchFeed::setProfileSelector(DropdownCB *oSelector)
{
    ddlProfile = oSelector;
    if (oSelector)
        oSelector->setDataProvider(&ddlProfileList);
}

DropdownCB *MarketWatchFeed::profileSelector() const
{
    return ddlProfile ? ddlProfile.data() : oOwnSelector.get();
}

// Empty when nothing is selected, and also for the item that addUnsavedProfileItem appends with an
// empty id. updateProfileList relies on that second case.
QString MarketWatchFeed::selectedProfileId() const
{
    const std::optional<SelectorItem> &selected = profileSelector()->selected();
    return selected ? selected->data.toString() : QString();
}

// Covers the messages wanted for as long as the feed is active; sendBestFiveStartReq adds the
// depth messages when a panel opens. loadProfile runs this too, so a load after deactivate makes
// the feed listen again.
void MarketWatchFeed::activate()
{
    DataManager::subscribe(this, C::C_V_MSGCODES_MARKETWATCH_RESPONSE);
    DataManager::subscribe(this, C::C_V_MSGCODES_INDEXINFO);
    if (oSession.isNewsAllowed())
        DataManager::subscribe(this, C::C_V_MSGCODES_NEWS);
}

// Ends the depth subscriptions along with the others. The event listeners stay, so profile updates
// still reach the feed until removeListeners runs.
void MarketWatchFeed::deactivate()
{
    DataManager::unsubscribeAll(this);
}

// Removes the earlier registrations first, so a repeated call does not leave two handlers on one
// event. With a null stage the profile list is still listened to, provided a user is logged in.
void MarketWatchFeed::addListeners(QObject *oStage)
{
    removeListeners();
    if (oStage) {
        aListeners.append(EventTarget::addEventListener(oStage, CustomEvent::MARKETWATCH_UPDATE, this,
                                                        &MarketWatchFeed::updateProfileList));
        aListeners.append(EventTarget::addEventListener(oStage, CustomEvent::BEST_FIVE_START, this,
                                                        &MarketWatchFeed::sendBestFiveStartReq));
        aListeners.append(
            EventTarget::addEventListener(oStage, CustomEvent::BEST_FIVE_STOP, this, &MarketWatchFeed::sendBestFiveStopReq));
    }
    if (ProfileList *profiles = oSession.profileList())
        aListeners.append(
            profiles->addEventListener(CustomEvent::MARKETWATCH_UPDATE, this, &MarketWatchFeed::updateProfileList));
}

void MarketWatchFeed::removeListeners()
{
    for (const EventListenerToken &token : std::as_const(aListeners))
        EventTarget::removeEventListener(token);
    aListeners.clear();
}

// Runs a request and turns a std::exception into a trace and a popup, so the caller carries on as
// it would after a successful send. Exceptions of other types pass through.
void MarketWatchFeed::withSendFailurePopup(const char *sMethod, const std::function<void()> &send)
{
    try {
        send();
    } catch (const std::exception &error) {
        Utilities::writeTrace(lcUi(), kClass, QLatin1String(sMethod), QString::fromUtf8(error.what()));
        oSession.showInformation(MsgMarketWatchRequestFailed);
    }
}

namespace {

// The list less its closing "|": the entries joined by "|".
QString withoutLastBar(const QString &sTokenList)
{
    return sTokenList.endsWith(u'|') ? sTokenList.chopped(1) : sTokenList;
}

} // namespace

void MarketWatchFeed::sendTouchLineStartRequest(const QString &sTokenList)
{
    withSendFailurePopup("sendTouchLineStartRequest", [&] { oSession.startTouchline(withoutLastBar(sTokenList)); });
}

void MarketWatchFeed::sendTouchLineStopRequest(const QString &sTokenList)
{
    withSendFailurePopup("sendTouchLineStopRequest", [&] { oSession.stopTouchline(withoutLastBar(sTokenList)); });
}

// Takes the list from the selected profile's scrips rather than from sScripToken. Clearing
// sScripToken afterwards keeps the next loadProfile from sending another stop.
void MarketWatchFeed::stopTouchline()
{
    const QString sList = touchlineListOf(oSession.profile(selectedProfileId()).get());
    if (!sList.isEmpty())
        sendTouchLineStopRequest(sList);
    sScripToken.clear();
}

// The depth row is forgotten together with the rows, so closeOpenDepthPanel has no stop to send
// for a row that is no longer in the list.
void MarketWatchFeed::emptyRows()
{
    oMWList.clear();
    oOpenDepthRow.reset();
}

// Rebuilds the selector's items from the user's profiles. With bReload it selects sProfileId and
// loads that profile; without it sProfileId is not used, the rows stay as they are and only the
// selector's items are renewed.
void MarketWatchFeed::loadProfileList(const QString &sProfileId, bool bReload)
{
    ProfileList *profiles = oSession.profileList();
    if (!profiles || profiles->isEmpty()) {
        setProfileAvailable(false);
        setScriptListAvailable(false);
        // With no profile left to show, the running stream is stopped by the list it was started
        // with, so the request must go out before that list is cleared.
        if (!sScripToken.isEmpty()) {
            sendTouchLineStopRequest(sScripToken);
            sScripToken.clear();
        }
        emptyRows();
        activate();
        emit activationRequested();
        return;
    }
    setProfileAvailable(true);
    std::vector<SelectorItem> items;
    for (const auto &profile : *profiles) {
        if (profile)
            items.push_back({profileName(*profile), profile->getProfileId()});
    }
    // A new item list: the selector selects its first item and keeps the text it shows.
    DropdownCB *selector = profileSelector();
    selector->setDataProvider(nullptr);
    ddlProfileList.replaceAll(std::move(items));
    selector->setDataProvider(&ddlProfileList);
    if (bReload) {
        // The selection has to come first, because loadSelectedProfile reads the profile id back
        // from the selector.
        selector->setSelectedItemByData(sProfileId);
        loadSelectedProfile();
    } else {
        // Undoes the jump to the first item: the text still shown names the earlier choice, and
        // selecting by that label restores it.
        selector->setSelectedItemByLabel(selector->text());
    }
}

void MarketWatchFeed::loadSelectedProfile()
{
    loadProfile(oSession.profile(selectedProfileId()));
}

// The order matters. The old stream is stopped while sScripToken still names it, and the depth
// panel is closed before load replaces its row. The new list is requested last, when the rows are
// in place and activate has subscribed, so the first replies find both a receiver and their rows.
void MarketWatchFeed::loadProfile(const std::shared_ptr<ProfileRecord> &oProfile)
{
    if (!sScripToken.isEmpty()) {
        sendTouchLineStopRequest(sScripToken);
        sScripToken.clear();
    }
    closeOpenDepthPanel("loadProfile");
    sScripToken = oMWList.load(oProfile.get());
    setScriptListAvailable(oMWList.count() > 0);
    activate();
    emit activationRequested();
    // A profile without scrips sends no request, yet the activation has been announced and the
    // indicator is still closed.
    if (!sScripToken.isEmpty())
        sendTouchLineStartRequest(sScripToken);
    oSession.closeIndicator();
}

// Locking the weak oOpenDepthRow keeps the row alive while its ids are read. If the row is already
// gone, or sendBestFiveStopReq has reset the reference, no stop is sent.
void MarketWatchFeed::closeOpenDepthPanel(const char *sMethod)
{
    emit rowViewsClosing();
    if (const std::shared_ptr<MWRObject> open = oOpenDepthRow.lock(); open && open->oScrip()) {
        // The panel closes without its stop event: the depth stream stops here.
        const int iSegment = open->oScrip()->getMarketSegmentId();
        const int iToken = open->oScrip()->getTokenNo();
        // A failed stop is traced without the popup that sendBestFiveStopReq would show, and the
        // load goes on.
        try {
            oSession.stopBestFive(iSegment, iToken);
        } catch (const std::exception &error) {
            Utilities::writeTrace(lcUi(), kClass, QLatin1String(sMethod), QString::fromUtf8(error.what()));
        }
    }
    oOpenDepthRow.reset();
}

// The item gets an empty id because the profile has none yet. updateProfileList treats an empty
// selection as a match for any updated id, so the update that follows a save selects and loads the
// saved profile once the rows are no longer being edited.
void MarketWatchFeed::addUnsavedProfileItem(const QString &sName)
{
    setProfileAvailable(true);
    setScriptListAvailable(true);
    ddlProfileList.append(sName, QString());
    profileSelector()->setSelectedItemByLabel(sName);
}

// Reloads rows only when the change touches what is shown. With P1 selected, an update of P1 loads
// it again and a deletion of P1 loads the default profile, while an update or deletion of P2 just
// renews the selector's items. An update that arrives when no profile was available loads the
// default one. An event with another action, or with none, changes nothing.
void MarketWatchFeed::updateProfileList(CustomEvent &event)
{
    const QVariantMap data = event.oData.toMap();
    const QString sProfileId = data.value(QStringLiteral("ProfileId")).toString();
    const QString sAction = data.value(QStringLiteral("Action")).toString();
    // Read before loadProfileList is called, since that rebuilds the items and moves the
    // selection.
    const QString sSelected = selectedProfileId();
    // Loading the update would replace the rows under edit, so it is only announced. A deletion is
    // not held back by editing.
    if (sAction == ACTION_UPDATE && bRowsEdited) {
        emit profileUpdatedWhileEditing(sProfileId);
        return;
    }
    if (sAction == ACTION_UPDATE) {
        if (!bProfileAvailable)
            loadProfileList(oSession.defaultProfileId(), true);
        else if (sSelected == sProfileId || sSelected.isEmpty())
            loadProfileList(sProfileId, true);
        else
            loadProfileList(sProfileId, false);
    } else if (sAction == ACTION_DELETE) {
        if (sSelected == sProfileId)
            loadProfileList(oSession.defaultProfileId(), true);
        else
            loadProfileList(sProfileId, false);
    }
}

namespace {

// The value of the message's first tag-64 field, trimmed, read in place: a quote message is not
// split into fields twice.
QStringView messageCode(QStringView sMessage)
{
    return FieldScan::valueOf(sMessage, u"64").trimmed();
}

} // namespace

// messageHandled is emitted once per message, whether a handler ran, the code was ignored or the
// handler threw. In the last case the exception then goes on to the caller unchanged.
void MarketWatchFeed::processMessage(const QString &sMessage)
{
    const int iCode = leadingInteger(messageCode(sMessage));
    try {
        switch (iCode) {
        case 128:
            processBestFiveResponse(sMessage);
            break;
        case 155:
            process_UpdateTERResponse(sMessage);
            break;
        case 209:
            touchlineReply(sMessage);
            break;
        case 301:
            if (oSession.isNewsAllowed())
                processNewsMessage(sMessage);
            break;
        default:
            break; // 222: the index strip takes its own
        }
    } catch (...) {
        emit messageHandled();
        throw;
    }
    emit messageHandled();
}

void MarketWatchFeed::touchlineReply(const QString &sMessage)
{
    // The count stops at 2: successive replies take it from 0 to 1 to 2, and further ones leave it
    // there.
    int &iReceived = oSession.dataReceived();
    if (iReceived < 2)
        ++iReceived;
    processMarketWatchResponse(sMessage);
    // Ends what refresh began in lite mode: the busy mark goes on any pane, but the button comes
    // back only on panes 0, 1 and 5.
    if (oSession.hasUser() && oSession.loginMode() == C::VAL_MODE_LITE) {
        if (iPagerPane == 0 || iPagerPane == 1 || iPagerPane == 5)
            setRefreshVisible(true);
        setBusyRefresh(false);
    }
    emit touchlineReceived();
}

void MarketWatchFeed::processMarketWatchResponse(const QString &sMessage)
{
    oMWList.processMarketWatchResponse(sMessage);
}

// Does nothing outside lite mode. It sends the start request again for the list already loaded,
// and touchlineReply ends the busy state when the quotes arrive.
void MarketWatchFeed::refresh()
{
    if (!oSession.hasUser() || oSession.loginMode() != C::VAL_MODE_LITE)
        return;
    setRefreshVisible(false);
    setBusyRefresh(true);
    if (!sScripToken.isEmpty())
        sendTouchLineStartRequest(sScripToken);
    // sendBestFiveStopReq sets both ids to zero, so no depth is requested after a panel's stop;
    // otherwise the last requested instrument's depth is asked for again.
    if (iCurrentBestFiveMarketSegmentId != 0 && iCurrentBestFiveScripToken != 0) {
        withSendFailurePopup("refresh",
                             [&] { oSession.startBestFive(iCurrentBestFiveMarketSegmentId, iCurrentBestFiveScripToken); });
    }
}

namespace {

// Gives null for an event that carries no MWRObject, or one without a scrip, so both depth
// handlers can use oScrip() without another check.
MWRObject *eventRow(const CustomEvent &event)
{
    auto *row = qobject_cast<MWRObject *>(event.oData.value<QObject *>());
    return row && row->oScrip() ? row : nullptr;
}

} // namespace

// Subscribes before sending, so the first reply has a receiver. In streaming mode the trade
// execution range comes in messages of its own, hence the second subscription; in lite mode
// processBestFiveResponse takes it from the depth reply.
void MarketWatchFeed::sendBestFiveStartReq(CustomEvent &event)
{
    MWRObject *row = eventRow(event);
    if (!row)
        return;
    const bool bStreaming = oSession.hasUser() && oSession.loginMode() == C::VAL_MODE_STREAMING;
    DataManager::subscribe(this, C::C_V_MSGCODES_BESTFIVE_RESPONSE);
    if (bStreaming)
        DataManager::subscribe(this, C::C_V_MSGCODES_TER_RESPONSE);
    iCurrentBestFiveMarketSegmentId = row->oScrip()->getMarketSegmentId();
    iCurrentBestFiveScripToken = row->oScrip()->getTokenNo();
    oOpenDepthRow.reset();
    // The event carries a plain pointer, so the shared row behind it is found by address. Another
    // row of the same instrument does not qualify, and a row outside the list leaves oOpenDepthRow
    // empty.
    for (const auto &shown : oMWList.rowsOf(iCurrentBestFiveMarketSegmentId, iCurrentBestFiveScripToken)) {
        if (shown.get() == row)
            oOpenDepthRow = shown;
    }
    withSendFailurePopup("sendBestFiveStartReq",
                         [&] { oSession.startBestFive(iCurrentBestFiveMarketSegmentId, iCurrentBestFiveScripToken); });
}

// Undoes sendBestFiveStartReq. If the subscription stayed, a late depth reply would make
// updateBestFiveData create new depth records on the rows cleared here.
void MarketWatchFeed::sendBestFiveStopReq(CustomEvent &event)
{
    MWRObject *row = eventRow(event);
    if (!row)
        return;
    const bool bStreaming = oSession.hasUser() && oSession.loginMode() == C::VAL_MODE_STREAMING;
    DataManager::unsubscribe(this, C::C_V_MSGCODES_BESTFIVE_RESPONSE);
    if (bStreaming)
        DataManager::unsubscribe(this, C::C_V_MSGCODES_TER_RESPONSE);
    const int iSegment = row->oScrip()->getMarketSegmentId();
    const int iToken = row->oScrip()->getTokenNo();
    withSendFailurePopup("sendBestFiveStopReq", [&] { oSession.stopBestFive(iSegment, iToken); });
    // Every row of the instrument took the depth; none keeps a stale one.
    row->setOB5Obj(nullptr);
    for (const auto &shown : oMWList.rowsOf(iSegment, iToken))
        shown->setOB5Obj(nullptr);
    oOpenDepthRow.reset();
    iCurrentBestFiveMarketSegmentId = 0;
    iCurrentBestFiveScripToken = 0;
}

// One message can hold several records separated by "#". Pieces without a "|", such as the empty
// text after a closing "#", are passed over.
void MarketWatchFeed::processBestFiveResponse(const QString &sMessage)
{
    if (sMessage.isEmpty())
        return;
    const bool bLite = oSession.hasUser() && oSession.loginMode() == C::VAL_MODE_LITE;
    const bool bAlsoTouchline = oSession.isMultiServerSBS();
    for (QStringView sRecord : QStringView(sMessage).split(u'#')) {
        if (!sRecord.contains(u'|'))
            continue;
        const QList<QStringView> fields = sRecord.split(u'|');
        const auto value = [&](int iTag) { return Utilities::FindValue(fields, iTag); };
        BestFiveRecord record;
        record.iMarketSegmentId = leadingInteger(value(C::C_V_TAG_MKTSEGID));
        record.iTokenNo = leadingInteger(value(C::C_V_TAG_SCRIPTOKEN));
        record.sLTQ = value(C::C_V_TAG_LTQ);
        record.sTBQ = value(C::C_V_TAG_TOTBUYQTY);
        record.sTSQ = value(C::C_V_TAG_TOTSELLQTY);
        record.sDPR = value(C::C_V_TAG_DPR);
        record.sLTT = depthTime(value(C::C_V_TAG_LTT));
        record.sLUT = depthTime(value(C::C_V_TAG_LUT));
        record.sLifeTimeHigh = value(C::C_V_TAG_LIFETIMEHIGH);
        record.sLifeTimeLow = value(C::C_V_TAG_LIFETIMELOW);
        record.sPerChange = value(C::C_V_TAG_NETCHANGEFROMPREVCLOSE);
        record.sOpenInterest = value(C::C_V_TAG_OPENINTEREST);
        // Left unset outside lite mode, so that updateBestFiveData keeps the range
        // process_UpdateTERResponse has written instead of replacing it with a dash.
        if (bLite)
            record.sTradeExecRange = value(C::C_V_TAG_TRADEEXECRANGE);
        // Bids follow the field 11=1 and asks the field 11=2, so the same two helpers read both
        // sides with the markers swapped.
        readLevels(depthPart(sRecord, u"|11=1|", u"|11=2|"), record.aBidQty, record.aBidPrice);
        readLevels(depthPart(sRecord, u"|11=2|", u"|11=1|"), record.aAskQty, record.aAskPrice);
        updateBestFiveData(record);
        // For such a user the depth record also goes through the quote parser, so the rows' quotes
        // are updated from it as well.
        if (bAlsoTouchline)
            oMWList.processMarketWatchResponse(sRecord.toString());
    }
}

// Writes the record into every row showing the instrument and creates a row's depth object on its
// first reply. The setter tables let the closing loop reach a level by index, so their order must
// follow the level numbers. With two bids of 100 and 50, index 1 sets level 2 to 50 and index 2
// finds nothing and sets level 3 to 0. Levels after the fifth are not shown.
void MarketWatchFeed::updateBestFiveData(const BestFiveRecord &record)
{
    using IntSetter = void (B5Object::*)(int);
    using TextSetter = void (B5Object::*)(const QString &);
    static constexpr std::array<IntSetter, 5> kBidQty = {&B5Object::setIBQ1, &B5Object::setIBQ2, &B5Object::setIBQ3,
                                                         &B5Object::setIBQ4, &B5Object::setIBQ5};
    static constexpr std::array<TextSetter, 5> kBidPrice = {&B5Object::setSBP1, &B5Object::setSBP2, &B5Object::setSBP3,
                                                            &B5Object::setSBP4, &B5Object::setSBP5};
    static constexpr std::array<IntSetter, 5> kAskQty = {&B5Object::setISQ1, &B5Object::setISQ2, &B5Object::setISQ3,
                                                         &B5Object::setISQ4, &B5Object::setISQ5};
    static constexpr std::array<TextSetter, 5> kAskPrice = {&B5Object::setSSP1, &B5Object::setSSP2, &B5Object::setSSP3,
                                                            &B5Object::setSSP4, &B5Object::setSSP5};

    for (const auto &row : oMWList.rowsOf(record.iMarketSegmentId, record.iTokenNo)) {
        if (!row->oB5Obj())
            row->setOB5Obj(std::make_shared<B5Object>());
        B5Object &depth = *row->oB5Obj();
        const Scrip &scrip = *row->oScrip();
        // The number of decimals depends on the segment, the instrument and the scrip's decimal
        // locator, so it is worked out for each row before a price is converted.
        const DecimalDetails details = PriceConversions::getExchangeDecimalDetails(
            record.iMarketSegmentId, scrip.getInstrumentId(), scrip.getDecimalLocator());
        const auto scaled = [&](QStringView sWire) {
            return PriceConversions::ConvertToDecimal(MissingText::orEmpty(sWire), details.DecimalDigits,
                                                      details.RoundOffDecimalDigits);
        };
        // Keeps a price the record lacks apart from a price of zero: the first shows as "-", the
        // second as a converted number.
        const auto scaledOrDash = [&](const QString &sWire) {
            return sWire.isEmpty() ? QStringLiteral("-") : scaled(sWire);
        };

        depth.setILTQ(leadingInteger(record.sLTQ));
        depth.setITBQ(leadingInteger(record.sTBQ));
        depth.setITSQ(leadingInteger(record.sTSQ));
        depth.setSDPR(orDash(record.sDPR));
        if (record.sTradeExecRange)
            depth.setSTradeExecRange(orDash(*record.sTradeExecRange));
        depth.setSLTT(orDash(record.sLTT));
        depth.setSLUT(orDash(record.sLUT));
        depth.setSLifeTimeHigh(scaledOrDash(record.sLifeTimeHigh));
        depth.setSLifeTimeLow(scaledOrDash(record.sLifeTimeLow));
        depth.setSPerChange(orDash(record.sPerChange));
        depth.setSOpenInterest(carriesOpenInterest(record.iMarketSegmentId) ? orDash(record.sOpenInterest)
                                                                            : QStringLiteral("-"));
        // A side with fewer than five levels shows its missing levels as zero.
        for (qsizetype i = 0; i < 5; ++i) {
            (depth.*kBidQty[std::size_t(i)])(record.aBidQty.value(i));
            (depth.*kBidPrice[std::size_t(i)])(scaled(QString::number(record.aBidPrice.value(i))));
            (depth.*kAskQty[std::size_t(i)])(record.aAskQty.value(i));
            (depth.*kAskPrice[std::size_t(i)])(scaled(QString::number(record.aAskPrice.value(i))));
        }
    }
}

// Changes the trade execution range alone and leaves the rest of the depth record untouched. A
// record without the range sets it to "-".
void MarketWatchFeed::process_UpdateTERResponse(const QString &sMessage)
{
    if (sMessage.isEmpty())
        return;
    for (QStringView sRecord : QStringView(sMessage).split(u'#')) {
        if (!sRecord.contains(u'|'))
            continue;
        const QList<QStringView> fields = sRecord.split(u'|');
        const int iSegment = leadingInteger(Utilities::FindValue(fields, C::C_V_TAG_MKTSEGID));
        const int iToken = leadingInteger(Utilities::FindValue(fields, C::C_V_TAG_SCRIPTOKEN));
        const QString sRange = orDash(Utilities::FindValue(fields, C::C_V_TAG_TRADEEXECRANGE));
        // A row without a depth record waits for its first depth reply.
        for (const auto &row : oMWList.rowsOf(iSegment, iToken)) {
            if (row->oB5Obj())
                row->oB5Obj()->setSTradeExecRange(sRange);
        }
    }
}

// Filters before it marks: the news must be active, and one of its vendors and one of its
// categories must be among the user's. Only then are the rows compared with the instruments it
// names.
void MarketWatchFeed::processNewsMessage(const QString &sMessage)
{
    try {
        const QList<QStringView> fields = QStringView(sMessage).split(u'|');
        const auto value = [&](int iTag) { return Utilities::FindValue(fields, iTag); };
        if (value(C::C_V_TAG_NEWS_ACTIVE_FLAG) != QLatin1String("Y"))
            return;
        QString sHeadline = value(C::C_V_TAG_NEWS_HEADLINE);
        // A bar separates fields, so a headline carries its own bars as "/~^": "A/~^B" becomes
        // "A|B". Restoring them before the split would cut the headline short.
        sHeadline.replace(QStringLiteral("/~^"), QStringLiteral("|"));
        if (!anyIn(listSet(value(C::C_V_TAG_NEWS_VENDORCODE)), oSession.newsVendorIds()))
            return;
        if (!anyIn(listSet(value(C::C_V_TAG_NEWS_CATEGORIES)), oSession.newsCategories()))
            return;

        // The second character of the parser type gives the layout of the entries: "2" is
        // segment$segment$token, "3" is segment$token, and anything else, a type shorter than two
        // characters included, is a plain ISIN. Entries with too few parts for layouts 2 and 3 are
        // ignored.
        const QString sParser = value(C::C_V_TAG_NEWS_PARSER_TYPE);
        const QChar cForm = sParser.size() > 1 ? sParser.at(1) : QChar();
        QSet<QString> first, second, tokens;
        QSet<QString> isins;
        for (const QString &entry : value(C::C_V_TAG_ISIN).split(u',', Qt::SkipEmptyParts)) {
            const QStringList parts = entry.trimmed().split(u'$');
            if (cForm == u'2' && parts.size() >= 3) {
                first.insert(parts.at(0));
                second.insert(parts.at(1));
                tokens.insert(parts.at(2));
            } else if (cForm == u'3' && parts.size() >= 2) {
                first.insert(parts.at(0));
                tokens.insert(parts.at(1));
            } else if (cForm != u'2' && cForm != u'3') {
                isins.insert(entry.trimmed());
            }
        }
        const auto matches = [&](const Scrip &scrip) {
            const QString sMapped = QString::number(scrip.getMapMarketSegmentId());
            // For the entry "1$2$500", a scrip with mapped segment 1 matches by its own token 500,
            // and one with mapped segment 2 matches when its asset token is 500. Once the first
            // segment fits, the token alone decides and the second segment is not tried.
            if (cForm == u'2') {
                if (first.contains(sMapped))
                    return tokens.contains(QString::number(scrip.getTokenNo()));
                return second.contains(sMapped) && tokens.contains(QString::number(scrip.getAssetTokenNo()));
            }
            if (cForm == u'3')
                return first.contains(sMapped) && tokens.contains(QString::number(scrip.getTokenNo()));
            return isins.contains(scrip.getISIN());
        };
        // Type "H" marks the rows as hot; any other type, a missing one included, marks them as
        // unread.
        const QString sWord = value(C::C_V_TAG_NEWSTYPE) == QLatin1String("H") ? C::C_V_NEWS_HOT_INDICATOR_COLOUR
                                                                               : C::C_V_NEWS_UNREAD_INDICATOR_COLOUR;
        bool bMatched = false;
        for (const auto &row : oMWList.rows()) {
            if (row && row->oScrip() && matches(*row->oScrip())) {
                row->setNewsIndicatorCondition(sWord);
                bMatched = true;
            }
        }
        const QString sError = value(C::C_V_TAG_NEWS_ERRORCODE);
        // The popup needs a matching row, so news on instruments outside this list raises none. It
        // also needs error code 1 or 3 and a headline; without them the rows are marked silently.
        if (bMatched && (sError == QLatin1String("1") || sError == QLatin1String("3")) && !sHeadline.isEmpty())
            oSession.showScrollableInformation(sHeadline);
    } catch (const std::exception &error) {
        // The trace records the failure under this method's name, and throwing it on lets
        // processMessage emit messageHandled before its caller sees the exception.
        Utilities::writeTrace(lcUi(), kClass, QStringLiteral("processNewsMessage"), QString::fromUtf8(error.what()));
        throw;
    }
}
