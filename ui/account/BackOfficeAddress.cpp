#include "ui/account/BackOfficeAddress.h"

#include "bl/user/User.h"
#include "common/InitFirst.h"

const QString BackOfficeAddress::kMenuPage TAVIX_INIT_FIRST = QStringLiteral("TavixAllied.aspx?");
const QString BackOfficeAddress::kSingleSignOnPage TAVIX_INIT_FIRST = QStringLiteral("OpenBackOffice.aspx?");

QString BackOfficeAddress::join(QStringView sBase, QStringView sPage)
{
    while (sBase.endsWith(u'/'))
        sBase.chop(1);
    while (sPage.startsWith(u'/'))
        sPage = sPage.sliced(1);
    return sBase.toString() + QLatin1Char('/') + sPage.toString();
}

QString BackOfficeAddress::queryValue(QStringView sValue)
{
    QString sEncoded;
    sEncoded.reserve(sValue.size());
    for (QChar c : sValue) {
        const char16_t u = c.unicode();
        const bool bBreaks =
            u == u'&' || u == u'#' || u == u'=' || u == u'+' || u == u'%' || u == u' ' || u < 0x20 || u == 0x7f;
        if (bBreaks)
            sEncoded += QStringLiteral("%%1").arg(int(u), 2, 16, QLatin1Char('0')).toUpper();
        else
            sEncoded += c;
    }
    return sEncoded;
}

QString BackOfficeAddress::menuQuery(const QString &sMenuId, const User &user)
{
    return QStringLiteral("MenuId=") + queryValue(sMenuId) + QStringLiteral("&UserID=") + queryValue(user.getUserId()) +
           QStringLiteral("&GroupId=") + queryValue(user.getGroupId()) + QStringLiteral("&QJToken=") +
           queryValue(user.getQJToken()) + QStringLiteral("&ManagerId=") + queryValue(user.getUserInfo().getOMIP()) +
           QStringLiteral("&UserCode=") + queryValue(user.getUserCode()) + QStringLiteral("&GroupCode=") +
           queryValue(user.getGroupCode());
}

QString BackOfficeAddress::singleSignOnQuery(const QString &sLink, const User &user)
{
    return QStringLiteral("UserID=") + queryValue(user.getUserId()) + QStringLiteral("&GroupId=") +
           queryValue(user.getGroupId()) + QStringLiteral("&Key=") + queryValue(user.getIISSessionId()) +
           QStringLiteral("&Link=") + queryValue(sLink);
}
