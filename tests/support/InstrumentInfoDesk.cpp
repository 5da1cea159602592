#include "support/InstrumentInfoDesk.h"

#include <QStringList>

#include "support/SessionBroker.h"

namespace standin {

QString InstrumentInfoDesk::value(int iField)
{
    return QStringLiteral("V%1").arg(iField);
}

QString InstrumentInfoDesk::reply(int iFields)
{
    QStringList fields;
    for (int i = 0; i < iFields; ++i)
        fields.append(QStringLiteral("Caption %1$").arg(i) + value(i));
    return fields.join(QLatin1Char('|'));
}

void InstrumentInfoDesk::install(SessionBroker &broker)
{
    broker.webReplies.insert(QStringLiteral("-11"), securityInfo());
    broker.webReplies.insert(QStringLiteral("-12"), contractInfo());
}

} // namespace standin
