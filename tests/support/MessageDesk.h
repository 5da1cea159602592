#pragma once

#include <QString>
#include <QStringList>

namespace standin {

class SessionBroker;

// The broker's answers to the message lists and the banned-instrument setting: order messages
// -25 (a 13-field row with its decimal locator and a 12-field one), exchange messages -29 (free
// text whose "|" travel as "~"), broker messages -30 and the setting's answer -57. install() makes
// them the standing web replies of a session broker.
struct MessageDesk
{
    static QStringList orderMessageRow(bool bWithLocator);
    static QString orderMessages();
    static QString exchangeMessages();
    static QString brokerMessages();
    static QString bannedScripSetting();

    static void install(SessionBroker &broker);
};

} // namespace standin
