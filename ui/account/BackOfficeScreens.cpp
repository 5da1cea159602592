#include "ui/account/BackOfficeScreens.h"

#include <exception>

#include "app/TavixCB.h"
#include "app/ApplicationSessionLink.h"
#include "bl/user/User.h"
#include "common/Constants.h"
#include "common/TraceCategories.h"
#include "common/Utilities.h"
#include "communication/AES.h"
#include "ui/account/BackOfficeAddress.h"

using C = Constants;

namespace {
const QString kFundTransfer = QStringLiteral("1013");
const QString kPayout = QStringLiteral("1014");
const QString kHoldingView = QStringLiteral("1050");
const QString kTransactionReport = QStringLiteral("1051");
const QString kSingleSignOn1 = QStringLiteral("SSO1");
const QString kSingleSignOn2 = QStringLiteral("SSO2");
const QString kSingleSignOn3 = QStringLiteral("SSO3");
} // namespace

void BackOfficeButtonsCB::componentComplete()
{
    QQuickItem::componentComplete();
    creationComplete();
}

const User *BackOfficeButtonsCB::sessionUser()
{
    return ApplicationSessionLink::instance().currentUser();
}

bool BackOfficeButtonsCB::open(const QString &sAddress)
{
    TavixCB *app = TavixCB::getInstance();
    return app && app->openLink(sAddress);
}

bool BackOfficeButtonsCB::isAllowed(const QString &sCode)
{
    return sCode == QLatin1String("3") || sCode == QLatin1String("1");
}

bool BackOfficeButtonsCB::openSingleSignOn(const QString &sPage, const QString &sLink)
{
    const User *user = sessionUser();
    if (!user)
        return false;
    return open(sPage + BackOfficeAddress::singleSignOnQuery(sLink, *user));
}

// ---------------------------------------------------------------- links

LinksGCB::LinksGCB(QQuickItem *parent) : QQuickItem(parent) {}

void LinksGCB::componentComplete()
{
    QQuickItem::componentComplete();
    creationComplete();
}

void LinksGCB::creationComplete()
{
    m_aTexts.clear();
    if (TavixCB *app = TavixCB::getInstance())
        for (const LinkRecord &link : std::as_const(app->aLinks))
            m_aTexts.append(link.text);
    emit linksChanged();
}

void LinksGCB::navigateToLink(const QString &sText)
{
    TavixCB *app = TavixCB::getInstance();
    if (!app)
        return;
    const QList<LinkRecord> links = app->aLinks;
    for (const LinkRecord &link : links)
        if (link.text == sText)
            app->openLink(link.URL);
}

// ---------------------------------------------------------------- funds management

void PGGCB::creationComplete()
{
    if (!C::C_S_TRANSFER_FUND.isEmpty())
        m_buttons.append(C::C_S_TRANSFER_FUND, kFundTransfer);
    if (!C::C_S_PAYOUT.isEmpty())
        m_buttons.append(C::C_S_PAYOUT, kPayout);
    if (isAllowed(C::C_S_SSO3_ALLOWED) && !C::C_S_SSO3_TITLE.isEmpty() && !C::C_S_SSO3_LINK.isEmpty())
        m_buttons.append(C::C_S_SSO3_TITLE, kSingleSignOn3);
}

void PGGCB::btn_clickHandler(const QString &sAction)
{
    if (sAction == kSingleSignOn3)
        openPelmoBacOfficeURL(C::C_S_SSO3_LINK);
    else if (sAction == kFundTransfer || sAction == kPayout)
        openPelmoURL(sAction);
}

bool PGGCB::openPelmoURL(const QString &sMenuId)
{
    const User *user = sessionUser();
    if (!user)
        return false;
    QString sEnciphered;
    try {
        sEnciphered = AES::encryptString(BackOfficeAddress::menuQuery(sMenuId, *user));
    } catch (const std::exception &e) {
        // A misconfigured key: the page cannot be asked for.
        Utilities::writeTrace(lcUi(), QStringLiteral("PGGCB"), QStringLiteral("openPelmoURL"), QString::fromUtf8(e.what()));
        return false;
    }
    return open(BackOfficeAddress::join(C::C_S_TAVIX_PELMO_URL, BackOfficeAddress::kMenuPage) + sEnciphered);
}

bool PGGCB::openPelmoBacOfficeURL(const QString &sLink)
{
    return openSingleSignOn(BackOfficeAddress::join(C::C_S_TAVIX_PELMO_URL, BackOfficeAddress::kSingleSignOnPage), sLink);
}

// ---------------------------------------------------------------- DP gateway

void DPGCB::creationComplete()
{
    if (!C::C_S_HOLDING_VIEW.isEmpty())
        m_buttons.append(C::C_S_HOLDING_VIEW, kHoldingView);
    if (!C::C_S_TRANSACTION_REPORT.isEmpty())
        m_buttons.append(C::C_S_TRANSACTION_REPORT, kTransactionReport);
}

void DPGCB::btn_clickHandler(const QString &sAction)
{
    if (sAction == kHoldingView || sAction == kTransactionReport)
        openPelmoURL(sAction);
}

bool DPGCB::openPelmoURL(const QString &sMenuId)
{
    const User *user = sessionUser();
    if (!user)
        return false;
    return open(BackOfficeAddress::join(C::C_S_TAVIX_PELMO_URL, BackOfficeAddress::kMenuPage) +
                BackOfficeAddress::menuQuery(sMenuId, *user));
}

// ---------------------------------------------------------------- my accounts

void MyAccountsCB::creationComplete()
{
    if (isAllowed(C::C_S_SSO1_ALLOWED) && !C::C_S_SSO1_TITLE.isEmpty() && !C::C_S_SSO1_LINK.isEmpty())
        m_buttons.append(C::C_S_SSO1_TITLE, kSingleSignOn1);
    if (isAllowed(C::C_S_SSO2_ALLOWED) && !C::C_S_SSO2_TITLE.isEmpty() && !C::C_S_SSO2_LINK.isEmpty())
        m_buttons.append(C::C_S_SSO2_TITLE, kSingleSignOn2);
}

void MyAccountsCB::btn_clickHandler(const QString &sAction)
{
    if (sAction == kSingleSignOn1)
        openPelmoBacOfficeURL(C::C_S_SSO1_LINK);
    else if (sAction == kSingleSignOn2)
        openPelmoBacOfficeURL(C::C_S_SSO2_LINK);
}

bool MyAccountsCB::openPelmoBacOfficeURL(const QString &sLink)
{
    return openSingleSignOn(BackOfficeAddress::join(C::C_S_TAVIX_PELMO_URL, BackOfficeAddress::kSingleSignOnPage), sLink);
}
