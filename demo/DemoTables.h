#pragma once

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

#include "DemoMarket.h"

namespace standin {
struct LoginReplyFixture;
}

namespace demo {

// The small fixed tables the demo broker answers from.
struct DemoTables
{
    DemoTables() = delete;

    // The settings page's answer: status "0", the web server's address, the feature switches and
    // texts of a broker without member ids, second factor or notices.
    static QStringList settingsReply(const QString &sWebServerUrl, const QString &sNewsUrl);
    // Shapes the session broker's login reply for the demo: the user's name, one default watch
    // list of the instruments, empty books, no second factor and no notices.
    static void shapeLoginReply(standin::LoginReplyFixture &reply, const QList<DemoInstrument> &aInstruments);
    // The login reply's clock row and last-login time for `now`: the server's time is the machine's.
    static void stampLoginReply(standin::LoginReplyFixture &reply, const QDateTime &now);
    // A refused login (status 10005).
    static QString refusedLogin();

    // The security information (-11) of an instrument: 17 "caption$value" fields.
    static QString securityInfo(const DemoInstrument &instrument);
    // The news history page's stories of a day, newest first.
    static QList<QStringList> newsStories(const QDate &day);
    // The headlines pushed during the session, in turn.
    static QStringList headlines();
    // The indices of the login reply, as (token, value, close) in index wire units.
    struct Index
    {
        QString sToken;
        qint64 iValue;
        qint64 iClose;
    };
    static QList<Index> indices();
};

} // namespace demo
