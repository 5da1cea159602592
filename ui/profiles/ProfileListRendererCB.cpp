#include "ui/profiles/ProfileListRendererCB.h"

#include <exception>

#include <QPointer>

#include "app/TavixCB.h"
#include "app/ApplicationSessionLink.h"
#include "bl/user/User.h"
#include "common/Constants.h"
#include "common/TraceCategories.h"
#include "common/Utilities.h"
#include "ui/components/AlertsCB.h"
#include "ui/components/ItemTree.h"
#include "ui/components/PopupCB.h"
#include "ui/profiles/ProfileEdits.h"
#include "common/InitFirst.h"

const QString ProfileListRendererCB::MsgSaveQuestion TAVIX_INIT_FIRST = QStringLiteral("Do you want to save profile ");
const QString ProfileListRendererCB::MsgScripExists TAVIX_INIT_FIRST = QStringLiteral("Scrip already exists in profile.");
const QString ProfileListRendererCB::MsgMaxScrips TAVIX_INIT_FIRST =
    QStringLiteral("Max. no of scrips per profile allowed are ");
const QString ProfileListRendererCB::MsgOneScripNeeded TAVIX_INIT_FIRST =
    QStringLiteral("Atleast one scrip required in profile.");
const QString ProfileListRendererCB::MsgDeleteScripFailed TAVIX_INIT_FIRST = QStringLiteral("Failed to delete Scrip.");
const QString ProfileListRendererCB::MsgAddScrip TAVIX_INIT_FIRST = QStringLiteral("Kindly add aleast one Scrip.");
const QString ProfileListRendererCB::MsgSaveFailed TAVIX_INIT_FIRST = QStringLiteral("Failed to save Profile.");
const QString ProfileListRendererCB::MsgSaved TAVIX_INIT_FIRST = QStringLiteral("Scrip saved successfully.");

namespace {

using C = Constants;

// The lookup's record lives as long as its result list: the profile keeps its own.
std::shared_ptr<Scrip> ownCopy(const Scrip &oScrip)
{
    auto copy = Scrip::createScripFromDetails(oScrip.getMarketSegmentId(), oScrip.getTokenNo(), oScrip.getSymbol(),
                                              oScrip.getSeries(), oScrip.getExpiryDate(), oScrip.getStrikePrice(),
                                              oScrip.getOptionType(), oScrip.getInstrumentName(), oScrip.getDecimalLocator(),
                                              oScrip.getMarketLot(), oScrip.getPriceTick());
    copy->setMapMarketSegmentId(oScrip.getMapMarketSegmentId());
    copy->setScripDesc(oScrip.getScripDescText());
    return copy;
}

} // namespace

ProfileListRendererCB::ProfileListRendererCB(QQuickItem *parent)
    : QQuickItem(parent), m_updateRequest(&Profile::updateProfileServer)
{
    EventTarget::addEventListener(this, CustomEvent::SCRIP_DELETE, this, &ProfileListRendererCB::onScripDelete);
}

ProfileListRendererCB::~ProfileListRendererCB()
{
    for (const QMetaObject::Connection &connection : m_profileConnections)
        disconnect(connection);
    EventTarget::removeEventListener(m_lookupListener);
}

User *ProfileListRendererCB::currentUser() const
{
    return (m_link ? *m_link : static_cast<SessionLink &>(ApplicationSessionLink::instance())).currentUser();
}

void ProfileListRendererCB::componentComplete()
{
    QQuickItem::componentComplete();
}

void ProfileListRendererCB::setProfile(Profile *value)
{
    if (value == m_profile)
        return;
    for (const QMetaObject::Connection &connection : m_profileConnections)
        disconnect(connection);
    m_profileConnections.clear();
    m_profile = value;
    if (m_savedProfile.get() != value)
        m_savedProfile.reset();
    if (m_profile) {
        m_profileConnections.append(
            connect(m_profile, &Profile::sProfileNameChanged, this, &ProfileListRendererCB::profileFieldsChanged));
        m_profileConnections.append(
            connect(m_profile, &Profile::bDefaultChanged, this, &ProfileListRendererCB::profileFieldsChanged));
        m_profileConnections.append(
            connect(m_profile, &Profile::alScripListChanged, this, &ProfileListRendererCB::reloadScrips));
    }
    emit profileChanged();
    emit profileFieldsChanged();
    reloadScrips();
}

void ProfileListRendererCB::setList(QQuickItem *value)
{
    if (value == m_list)
        return;
    m_list = value;
    emit listChanged();
}

void ProfileListRendererCB::setRows(ProfileRows *value)
{
    if (value == m_rows)
        return;
    m_rows = value;
    emit rowsChanged();
}

void ProfileListRendererCB::reloadScrips()
{
    std::vector<std::shared_ptr<Scrip>> scrips;
    if (m_profile) {
        for (const auto &scrip : m_profile->watchListScrips())
            scrips.push_back(scrip);
    }
    m_scrips.replaceAll(std::move(scrips));
}

void ProfileListRendererCB::setScripListVisible(bool value)
{
    if (value == m_scripListVisible)
        return;
    m_scripListVisible = value;
    emit flagsChanged();
}

void ProfileListRendererCB::raise(const QString &type, bool bWithProfile, const QVariant &source)
{
    CustomEvent event(type);
    if (bWithProfile)
        event.oData = QVariant::fromValue<QObject *>(m_profile.data());
    event.oSource = source;
    EventTarget::dispatchEvent(this, event);
}

void ProfileListRendererCB::showMessage(const QString &sMessage)
{
    if (TavixCB *app = TavixCB::getInstance())
        app->displayPopup(sMessage, AlertsCB::ALERTYPE_INFO);
}

// ---------------------------------------------------------------- opening and closing

void ProfileListRendererCB::btnEdit_clickHandler()
{
    if (m_scripListVisible)
        closeProfile();
    else
        openProfile();
}

void ProfileListRendererCB::openProfile()
{
    for (ProfileListRendererCB *row : itemsBelow<ProfileListRendererCB>(m_list)) {
        if (row != this && row->isScripListVisible())
            row->closeProfile();
    }
    setScripListVisible(true);
    emit openEffectRequested();
}

void ProfileListRendererCB::openEffectEnded()
{
    emit scrollIntoViewRequested();
}

void ProfileListRendererCB::closeProfile()
{
    if (m_bScripListModified) {
        if (TavixCB *app = TavixCB::getInstance())
            app->displayConfirmation(
                MsgSaveQuestion + profileName(),
                [self = QPointer<ProfileListRendererCB>(this)] {
                    if (self)
                        self->saveProfile();
                },
                [self = QPointer<ProfileListRendererCB>(this)] {
                    if (self)
                        self->failCallBackSaveProfile();
                });
    }
    emit closeEffectRequested();
}

void ProfileListRendererCB::closeEffectEnded()
{
    setScripListVisible(false);
}

void ProfileListRendererCB::btnCancel_clickHandler()
{
    closeProfile();
}

void ProfileListRendererCB::itemChange(ItemChange change, const ItemChangeData &value)
{
    if (change == ItemVisibleHasChanged && !value.boolValue && m_scripListVisible)
        closeProfile();
    QQuickItem::itemChange(change, value);
}

// ---------------------------------------------------------------- instruments

void ProfileListRendererCB::btnAddScrip_clickHandler()
{
    TavixCB *app = TavixCB::getInstance();
    if (!app)
        return;
    EventTarget::removeEventListener(m_lookupListener);
    m_oSymbolLookupPopup =
        app->displaySymbolLookupPopup(C::ScripLookup_Activity_UpdateProfile, C::ScripLookup_Mode_Multi_Select);
    if (m_oSymbolLookupPopup)
        m_lookupListener = EventTarget::addEventListener(m_oSymbolLookupPopup, CustomEvent::SCRIP_ADD, this,
                                                         &ProfileListRendererCB::onAddScrip);
}

void ProfileListRendererCB::onAddScrip(CustomEvent &event)
{
    const QVariantMap data = event.oData.toMap();
    if (data.value(QStringLiteral("Activity")).toInt() != C::ScripLookup_Activity_UpdateProfile || !m_profile)
        return;
    auto *chosen = qobject_cast<Scrip *>(data.value(QStringLiteral("Scrip")).value<QObject *>());
    if (!chosen)
        return;
    Profile::ScripList scrips = m_profile->watchListScrips();
    if (scrips.isEmpty()) {
        m_bScripListNewProfile = true;
    } else if (scrips.size() < C::VAL_MAX_NO_OF_SCRIPS_PER_PROFILES) {
        if (Scrip::isScripExistsInList(scrips, *chosen)) {
            showMessage(MsgScripExists);
            return;
        }
    } else {
        showMessage(MsgMaxScrips + QString::number(C::VAL_MAX_NO_OF_SCRIPS_PER_PROFILES));
        return;
    }
    m_oScrip = ownCopy(*chosen);
    scrips.append(m_oScrip);
    m_bScripListModified = true;
    ++m_iCount;
    m_profile->setScripList(scrips);
    emit flagsChanged();
}

void ProfileListRendererCB::onScripDelete(CustomEvent &event)
{
    auto *doomed = qobject_cast<Scrip *>(event.oData.value<QObject *>());
    if (!m_profile || !doomed)
        return;
    Profile::ScripList scrips = m_profile->watchListScrips();
    if (scrips.size() == 1) {
        showMessage(MsgOneScripNeeded);
        return;
    }
    qsizetype at = -1;
    for (qsizetype i = 0; i < scrips.size() && at < 0; ++i) {
        if (scrips.at(i).get() == doomed)
            at = i;
    }
    if (at < 0)
        return;
    m_oScrip = scrips.takeAt(at);
    m_profile->setScripList(scrips);
    confrimDeleteScrip();
}

void ProfileListRendererCB::confrimDeleteScrip()
{
    try {
        sendProfile();
    } catch (const std::exception &error) {
        Utilities::writeTrace(lcUi(), QStringLiteral("ProfileListRendererCB"), QStringLiteral("confrimDeleteScrip"),
                              QString::fromUtf8(error.what()));
        showMessage(MsgDeleteScripFailed);
    }
}

// ---------------------------------------------------------------- saving

void ProfileListRendererCB::sendProfile()
{
    User *user = currentUser();
    if (!user || !m_profile)
        throw std::runtime_error("no user");
    QPointer<ProfileListRendererCB> self(this);
    m_updateRequest(
        user->getQJToken(), user->getUserCode(), *m_profile, user->getUserInfo().getQJProfileDBConString(),
        [self](const QString &sReply) {
            if (self)
                self->successCallbackUpdateProfile(sReply);
        },
        [self] {
            if (self)
                self->failCallbackUpdateProfile();
        });
}

void ProfileListRendererCB::btnSave_clickHandler()
{
    if (!m_profile || m_profile->watchListScrips().isEmpty()) {
        showMessage(MsgAddScrip);
        return;
    }
    emit closeEffectRequested();
    raise(CustomEvent::PROFILE_BUSY_START, false);
    try {
        sendProfile();
    } catch (const std::exception &error) {
        Utilities::writeTrace(lcUi(), QStringLiteral("ProfileListRendererCB"), QStringLiteral("btnSave_clickHandler"),
                              QString::fromUtf8(error.what()));
        raise(CustomEvent::PROFILE_BUSY_STOP, false);
        showMessage(MsgSaveFailed);
    }
}

void ProfileListRendererCB::btnSetDefault_clickHandler()
{
    if (!m_profile || m_profile->watchListScrips().isEmpty()) {
        showMessage(MsgAddScrip);
        return;
    }
    raise(CustomEvent::PROFILE_BUSY_START, false);
    m_profile->setDefault(true);
    try {
        sendProfile();
    } catch (const std::exception &error) {
        Utilities::writeTrace(lcUi(), QStringLiteral("ProfileListRendererCB"), QStringLiteral("btnSetDefault_clickHandler"),
                              QString::fromUtf8(error.what()));
        raise(CustomEvent::PROFILE_BUSY_STOP, false);
        showMessage(MsgSaveFailed);
    }
    emit closeEffectRequested();
}

void ProfileListRendererCB::saveProfile()
{
    if (TavixCB *app = TavixCB::getInstance())
        app->confirmSuccessCallback();
    try {
        sendProfile();
    } catch (const std::exception &error) {
        Utilities::writeTrace(lcUi(), QStringLiteral("ProfileListRendererCB"), QStringLiteral("saveProfile"),
                              QString::fromUtf8(error.what()));
        showMessage(MsgSaveFailed);
    }
}

void ProfileListRendererCB::failCallBackSaveProfile()
{
    if (TavixCB *app = TavixCB::getInstance())
        app->confirmFailCallback();
    if (m_bScripListModified && m_profile) {
        Profile::ScripList scrips = m_profile->watchListScrips();
        const qsizetype steps = scrips.size();
        for (qsizetype i = 0; i < steps; ++i) {
            if (m_iCount == 0) {
                m_bScripListModified = false;
                break;
            }
            scrips.removeLast();
            --m_iCount;
        }
        m_profile->setScripList(scrips);
        emit flagsChanged();
        if (m_bScripListNewProfile)
            raise(CustomEvent::NEW_PROFILE_FAIL, true);
    }
    resetFlags();
}

void ProfileListRendererCB::resetFlags()
{
    m_scripListVisible = false;
    m_bScripListNewProfile = false;
    emit flagsChanged();
}

void ProfileListRendererCB::successCallbackUpdateProfile(const QString &sReply)
{
    raise(CustomEvent::PROFILE_BUSY_STOP, false);
    const Profile::SaveReply reply = Profile::readSaveReply(sReply);
    switch (reply.kind) {
    case Profile::SaveReply::Kind::SessionExpired:
        if (TavixCB *app = TavixCB::getInstance())
            app->sessionExpired();
        return;
    case Profile::SaveReply::Kind::Failed:
        showMessage(MsgSaveFailed);
        return;
    case Profile::SaveReply::Kind::Saved:
        break;
    }
    User *user = currentUser();
    if (!user)
        return;
    const QString sId = Profile::updateProfile(*user, reply.oSaved);
    // The user's list now holds the parsed record: the row edits that one from here on.
    // Saved instruments are no longer the row's to undo, and a saved profile is no new one to
    // drop when a later save question is answered No.
    m_bScripListModified = false;
    m_bScripListNewProfile = false;
    m_iCount = 0;
    emit flagsChanged();
    takeProfile(reply.oSaved);
    showMessage(MsgSaved);
    ProfileEdits::announce(*user, sId, QStringLiteral("UPDATE"));
}

QString ProfileListRendererCB::updateProfile(const QString &sReply)
{
    User *user = currentUser();
    const Profile::SaveReply reply = Profile::readSaveReply(sReply);
    if (!user || reply.kind != Profile::SaveReply::Kind::Saved)
        return QString();
    return Profile::updateProfile(*user, reply.oSaved);
}

void ProfileListRendererCB::takeProfile(std::shared_ptr<Profile> oProfile)
{
    Profile *previous = m_profile;
    m_savedProfile = oProfile;
    if (m_rows) {
        const int at = m_rows->positionOf(previous);
        if (at >= 0)
            m_rows->replaceAt(at, oProfile);
    }
    setProfile(oProfile.get());
}

void ProfileListRendererCB::failCallbackUpdateProfile()
{
    raise(CustomEvent::PROFILE_BUSY_STOP, false);
}

void ProfileListRendererCB::btnDelete_clickHandler()
{
    if (!m_profile)
        return;
    if (m_profile->getProfileId().isEmpty())
        raise(CustomEvent::NEW_PROFILE_FAIL, true);
    else
        raise(CustomEvent::PROFILE_DELETE, true, QStringLiteral("btnDelete"));
}
