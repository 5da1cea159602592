/*
 * Builds the product and version lines from constants when the item is complete, and again on each
 * call of setAboutDetails. The texts go out twice: through the properties with detailsChanged, and
 * straight into child labels found by object name.
 */
#include "ui/account/AboutGCB.h"

#include <QVariant>

#include "app/TavixCB.h"
#include "bl/user/ApplicationUser.h"
#include "common/Constants.h"

AboutGCB::AboutGCB(QQuickItem *parent)
    : QQuickItem(parent), m_sProductName(Constants::C_S_PRODUCT_NAME_MOBILE_DISPLAY),
      m_sMgrVersion(Constants::configurable_strManagerVersion)
{
}

// Waits for completion because the labels are looked up among the children, which do not exist yet
// in the constructor.
void AboutGCB::componentComplete()
{
    QQuickItem::componentComplete();
    setAboutDetails();
}

void AboutGCB::setAboutDetails()
{
    TavixCB *app = TavixCB::getInstance();
    // Before login the application object or its user may be null, so both are tested first.
    const bool bLoggedIn = app && app->user && app->user->isLogonSuccess();
    const QString sBuild = bLoggedIn ? QStringLiteral(" ( Build # ") : QStringLiteral(" (Build # ");
    if (bLoggedIn)
        m_bUserVisible = true;
    m_sMgrVersion =
        Constants::configurable_strManagerVersion + sBuild + Constants::C_S_TAVIX_APP_VERSION + QStringLiteral(" )");
    if (Constants::CUST_MEM_PRODUCTNAME_EXISTS)
        m_sProductName = Constants::C_S_PRODUCT_NAME_MOBILE_DISPLAY + QStringLiteral(" (") +
                         Constants::CUST_MEM_PRODUCTNAME + QStringLiteral(" )");
    emit detailsChanged();
    showOnLabel("lblProductName", m_sProductName);
    showOnLabel("lblProductVersion", m_sMgrVersion);
}

// A label that is not found is skipped.
void AboutGCB::showOnLabel(const char *pLabel, const QString &sText)
{
    if (QObject *label = findChild<QObject *>(QString::fromLatin1(pLabel)))
        label->setProperty("text", sText);
}
