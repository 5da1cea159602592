/*
 * Fills the settings screen from the logged-in user and the shared defaults in Constants, and
 * carries each change back. Product types and the admin message choice are written to those
 * defaults and to the local store. The banned scrip warning goes to the server instead, and the
 * user object changes only when the answer arrives. Without a user the screen still opens, with
 * empty type lists and its buttons.
 */
#include "ui/account/UserSettingsGCB.h"

#include <exception>

#include "app/TavixCB.h"
#include "bl/trading/ReportsBL.h"
#include "app/ApplicationSessionLink.h"
#include "bl/user/User.h"
#include "common/Constants.h"
#include "common/LocalStore.h"
#include "common/TraceCategories.h"
#include "common/Utilities.h"
#include "ui/components/AlertsCB.h"
#include "ui/components/DPITestClass.h"
#include "ui/components/GuardedCallbacks.h"
#include "common/InitFirst.h"

const QString UserSettingsGCB::ChangePTNCaption TAVIX_INIT_FIRST = QStringLiteral("Change PTN");
const QString UserSettingsGCB::ChangePWDCaption TAVIX_INIT_FIRST = QStringLiteral("Change PWD");
const QString UserSettingsGCB::SaveFailedText TAVIX_INIT_FIRST =
    QStringLiteral("Unable to Set Banned Scrip Warning Setting");

using C = Constants;

namespace {
const QString kClass = QStringLiteral("UserSettingsGCB");
const QString kOn = QStringLiteral("On");
const QString kOff = QStringLiteral("Off");

// Element 0 holds the equity types and element 1 the derivative types, as fillControls asks for
// them. "A$B$" gives A and B, and a missing list or element gives no types.
QStringList typesOf(const std::optional<QStringList> &products, qsizetype element)
{
    if (!products || products->size() <= element)
        return {};
    return products->at(element).split(QLatin1Char('$'), Qt::SkipEmptyParts);
}
} // namespace

UserSettingsGCB::UserSettingsGCB(QQuickItem *parent) : QQuickItem(parent) {}

void UserSettingsGCB::componentComplete()
{
    QQuickItem::componentComplete();
    userSettings_CreationCompleteHandler();
}

void UserSettingsGCB::userSettings_CreationCompleteHandler()
{
    const User *user = ApplicationSessionLink::instance().currentUser();
    if (!user) {
        // No products means both selections become -1; the warning and its feature flag are off.
        fillControls(std::nullopt, false, false);
        return;
    }
    fillControls(user->getProductAllowedForUser(), user->getBannedScripStatusUserConfig(), user->bBannedScripSettings);
}

void UserSettingsGCB::fillControls(const std::optional<QStringList> &products, bool bWarningStatus, bool bBannedFeature)
{
    // Each group of fields is set before its signal, so a binding that reads several of them sees
    // matching values.
    setDDHeight(DPITestClass::runtimeDPI());
    m_iEQSelected = preselect(m_equityTypes, typesOf(products, 0), C::C_S_DEFAULT_EQUITY_PRODUCT_TYPE);
    m_iDERSelected = preselect(m_derivativeTypes, typesOf(products, 1), C::C_S_DEFAULT_DERIVATIVE_PRODUCT_TYPE);
    emit selectionChanged();
    // Cleared first because the captions are appended; filling the controls again would otherwise
    // repeat the buttons.
    m_mainButtons.clear();
    if (C::bShowChangePTN)
        m_mainButtons.append(ChangePTNCaption);
    m_bBannedScripWarning = bWarningStatus;
    // Any stored text other than "Off" counts as disabled, not just "On".
    m_bAdminMsgPopupDisabled = C::DISABLE_ADMIN_MSG_POPUP != kOff;
    m_mainButtons.append(ChangePWDCaption);
    m_bBannedScript = bBannedFeature;
    emit settingsChanged();
}

int UserSettingsGCB::preselect(SelectorItemModel &model, const QStringList &types, const QString &sDefault)
{
    std::vector<SelectorItem> items;
    items.reserve(types.size());
    for (const QString &type : types)
        items.push_back({type, type});
    model.replaceAll(std::move(items));
    // An empty list has no valid index, so the selection is -1.
    if (types.isEmpty())
        return -1;
    const qsizetype found = types.indexOf(sDefault);
    // A default that this user may not use falls back to the first type. Only the selection falls
    // back; the shared default is left as it is until the user chooses.
    return found >= 0 ? int(found) : 0;
}

void UserSettingsGCB::setDDHeight(int dpi)
{
    // The limits belong to the upper step: 239 gives 35, 240 gives 55 and 320 gives 75.
    const int iHeight = dpi < 240 ? 35 : dpi < 320 ? 55 : 75;
    if (m_iDDHeight == iHeight)
        return;
    m_iDDHeight = iHeight;
    emit ddHeightChanged();
}

// Shared by both selectors: iSelected and sDefault are references, so the caller's selection and
// the default in Constants change here. The result tells the caller whether to emit
// selectionChanged.
bool UserSettingsGCB::chooseType(SelectorItemModel &model, int &iSelected, int index, QString &sDefault, const QString &sKey)
{
    // The range check also protects the model lookup below, which is dereferenced without a null
    // test.
    if (index < 0 || index >= model.count() || index == iSelected)
        return false;
    iSelected = index;
    sDefault = model.at(index)->data.toString();
    // The default in memory applies at once and is what preselect reads next time; the store keeps
    // the choice beyond this run.
    storeSetting(sKey, sDefault);
    return true;
}

void UserSettingsGCB::ddlEQProductType_changeHandler(int index)
{
    if (chooseType(m_equityTypes, m_iEQSelected, index, C::C_S_DEFAULT_EQUITY_PRODUCT_TYPE, QStringLiteral("EqtProdType")))
        emit selectionChanged();
}

void UserSettingsGCB::ddlDERProductType_changeHandler(int index)
{
    if (chooseType(m_derivativeTypes, m_iDERSelected, index, C::C_S_DEFAULT_DERIVATIVE_PRODUCT_TYPE,
                   QStringLiteral("DerProdType")))
        emit selectionChanged();
}

void UserSettingsGCB::storeSetting(const QString &sKey, const QString &sValue)
{
    // The other tool settings in the store stay as they are.
    LocalStore store(C::TOOLS_SETTING_RMS);
    store.setText(sKey, sValue);
    // A failed commit is only traced; the choice still holds in memory.
    if (!store.commit())
        Utilities::writeTrace(lcUi(), kClass, QStringLiteral("storeSetting"), QStringLiteral("not stored: ") + sKey);
}

void UserSettingsGCB::SaveBannedScripUserConfig(bool bOn)
{
    // The switch shows the choice at once; the user's status follows the server's answer.
    if (m_bBannedScripWarning != bOn) {
        m_bBannedScripWarning = bOn;
        emit settingsChanged();
    }
    const User *user = ApplicationSessionLink::instance().currentUser();
    if (!user)
        return;
    try {
        // The server is sent "1" for on and the zero text for off, the same two values the success
        // callback recognises in the answer.
        ReportsBL::SaveBannedScripUserConfig(user->getQJToken(), user->getUserInfo().getQJProfileDBConString(),
                                             user->getUserId(), user->getGroupId(), bOn ? QStringLiteral("1") : C::C_S_ZERO,
                                             whileAlive(this, &UserSettingsGCB::successSaveBannedScripStatus),
                                             whileAlive(this, &UserSettingsGCB::failBannedScripStatus));
    } catch (const std::exception &e) {
        Utilities::writeTrace(lcUi(), kClass, QStringLiteral("SaveBannedScripUserConfig"), QString::fromUtf8(e.what()));
    }
}

void UserSettingsGCB::successSaveBannedScripStatus(const QString &sReply)
{
    // Looked up again because the session may have ended while the request was under way.
    User *user = ApplicationSessionLink::instance().currentUser();
    if (!user)
        return;
    // Surrounding blanks are ignored. An answer that is neither "1" nor zero leaves the user's
    // status as it was.
    const QString sStatus = sReply.trimmed();
    if (sStatus == QLatin1String("1"))
        user->setBannedScripStatusUserConfig(true);
    else if (sStatus == C::C_S_ZERO)
        user->setBannedScripStatusUserConfig(false);
}

void UserSettingsGCB::failBannedScripStatus()
{
    if (TavixCB *app = TavixCB::getInstance())
        app->displayPopup(SaveFailedText, AlertsCB::ALERTYPE_INFO);
}

void UserSettingsGCB::AdminMsgType_changeHandler(bool bOn)
{
    // On means the popup is disabled. The shared value is set before it is stored, so the text in
    // memory and the one in the store agree.
    C::DISABLE_ADMIN_MSG_POPUP = bOn ? kOn : kOff;
    storeSetting(QStringLiteral("AdminMsgPopup"), C::DISABLE_ADMIN_MSG_POPUP);
    if (m_bAdminMsgPopupDisabled != bOn) {
        m_bAdminMsgPopupDisabled = bOn;
        emit settingsChanged();
    }
}

void UserSettingsGCB::btnChangePTN_clickHandler()
{
    if (TavixCB *app = TavixCB::getInstance())
        oChangePTNPopup = app->displayChangePTNPopup();
}

void UserSettingsGCB::btnChangePWD_clickHandler()
{
    if (TavixCB *app = TavixCB::getInstance())
        oChangePWDPopup = app->displayChangePWDPopup();
}

void UserSettingsGCB::mainButton_clickHandler(const QString &sCaption)
{
    // The caption is the button's identity: it has to be the same text that fillControls put in
    // the list, and an unknown caption does nothing.
    if (sCaption == ChangePTNCaption)
        btnChangePTN_clickHandler();
    else if (sCaption == ChangePWDCaption)
        btnChangePWD_clickHandler();
}
