#pragma once

#include <QString>
#include <QStringView>

class User;

// The addresses of the broker's back-office pages, built from the back-office base of the broker
// settings and the logged-in user.
struct BackOfficeAddress
{
    BackOfficeAddress() = delete;

    // The base and the page joined by exactly one "/", whether or not the base ends in one.
    static QString join(QStringView sBase, QStringView sPage);
    // A query value with the characters that would add, cut or end query keys ("&", "#", "=",
    // "+", "%", blanks and controls) percent-encoded; everything else as it is, so a back office
    // that does not decode still reads ordinary tokens.
    static QString queryValue(QStringView sValue);
    // "MenuId=…&UserID=…&GroupId=…&QJToken=…&ManagerId=…&UserCode=…&GroupCode=…".
    static QString menuQuery(const QString &sMenuId, const User &user);
    // "UserID=…&GroupId=…&Key=…&Link=…".
    static QString singleSignOnQuery(const QString &sLink, const User &user);

    static const QString kMenuPage;
    static const QString kSingleSignOnPage;
};
