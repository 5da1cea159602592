#include "support/IndexDesk.h"

namespace standin {

namespace {

QString fieldOf(const QString &sRequest, QStringView sTag)
{
    for (QStringView field : QStringView(sRequest).split(u'|')) {
        if (field.size() > sTag.size() && field.startsWith(sTag) && field.at(sTag.size()) == u'=')
            return field.mid(sTag.size() + 1).toString();
    }
    return QString();
}

} // namespace

QString IndexDesk::answer(const QString &sRequest, bool bWebServer)
{
    const int iOperation = fieldOf(sRequest, u"230").toInt();
    const QString sToken = fieldOf(sRequest, u"Index");
    requests.append({iOperation, sToken, bWebServer});
    return iOperation == 1 ? valueMessage(sToken) : QString();
}

QString IndexDesk::valueMessage(const QString &sToken) const
{
    const auto [iValue, iClose] = values.value(sToken, {2212345, 2200000});
    return QStringLiteral("64=222|1=-1|7=%1|27=%2|41=%3").arg(sToken).arg(iValue).arg(iClose);
}

QStringList IndexDesk::history() const
{
    QStringList seen;
    for (const Request &request : requests)
        seen << (request.iOperation == 1 ? QStringLiteral("start ") : QStringLiteral("stop ")) + request.sToken;
    return seen;
}

} // namespace standin
