/*
 * Reads the links reply into caption and address records, converts records to and from the maps
 * that QML uses, and decides which addresses may be opened.
 */
#include "ui/components/LinksList.h"

#include <QUrl>

#include "common/Constants.h"
#include "ui/components/ReportReplyCheck.h"

QVariantMap LinkRecord::toVariant() const
{
    return QVariantMap{{QStringLiteral("text"), text}, {QStringLiteral("URL"), URL}};
}

LinkRecord LinkRecord::fromVariant(const QVariant &value)
{
    const QVariantMap map = value.toMap();
    return LinkRecord{map.value(QStringLiteral("text")).toString(), map.value(QStringLiteral("URL")).toString()};
}

QList<LinkRecord> LinksList::defaults()
{
    return {
        {QStringLiteral("NSE"), QStringLiteral("https://www.nseindia.com")},
        {QStringLiteral("BSE"), QStringLiteral("https://www.bseindia.com")},
        {QStringLiteral("SEBI"), QStringLiteral("https://www.sebi.gov.in")},
    };
}

std::optional<QList<LinkRecord>> LinksList::parseReply(const QString &sReply)
{
    if (sReply.size() <= 3 || ReportReplyCheck::of(sReply).isFault())
        return std::nullopt;
    const QList<QStringView> fields = QStringView(sReply).split(Constants::C_S_FIELD_DELIMITER);
    QList<LinkRecord> links;
    // The reply "A$x|B$y|" splits into three fields, the last one empty, and gives two records.
    for (qsizetype i = 0; i + 1 < fields.size(); ++i) {
        const QStringView field = fields.at(i);
        const qsizetype dollar = field.indexOf(Constants::C_S_RECORD_DELIMITER);
        if (dollar < 0)
            continue;
        // The first "$" divides the field, so an address may hold more of them. The views are
        // copied to strings because they point into the reply.
        links.append(LinkRecord{field.left(dollar).toString(), field.mid(dollar + 1).toString()});
    }
    // A list reply without a usable record gives an empty list, not nullopt.
    return links;
}

bool LinksList::isBrowsable(const QString &sUrl)
{
    const QUrl url(sUrl.trimmed(), QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    return url.isValid() && !url.host().isEmpty() && (scheme == QLatin1String("http") || scheme == QLatin1String("https"));
}
