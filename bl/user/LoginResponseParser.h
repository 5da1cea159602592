#pragma once

#include <QString>
#include <QStringList>

class SessionLink;
class User;

// Turns the login reply (message 102) into a session: the status, the user record and its
// endpoints, the session globals, the tool settings, the sections of the later subsystems, the
// settings rows, the index list, the session message handler and the channels.
//
// A reply that fails after a success status ends lite, with the logout request sent, the user not
// marked logged on and whatever the parse made for the application (books, market status,
// message handler) dropped again; the error then reaches the caller.
class LoginResponseParser
{
public:
    LoginResponseParser(User &oUser, SessionLink &oLink);

    void parse(const QString &sResponse);

private:
    // Rows 0 to 13 must be there once the status is a success.
    const QString &requiredRow(qsizetype iRow) const;
    // A later row, absent past the end of the reply.
    bool hasRow(qsizetype iRow) const { return iRow >= 0 && iRow < aRows.size(); }
    // The count at a row: 0 when absent or not a number.
    int countAt(qsizetype iRow) const;
    // The rows of a section that starts at iFirst; a section past the last row fails the parse.
    QStringList sectionRows(qsizetype iFirst, int iCount) const;

    bool readStatus();
    void readSession();
    void setUserInfoSetting(const QString &sRow);
    void setToolsSettings();
    bool readStreamingAllowed();
    bool readExchangesAllowed();
    void readInstrumentsAllowed();
    void readManagerVersion();
    qsizetype readProfiles();
    void readProductCaptions(qsizetype iRow);
    qsizetype readBooks(qsizetype iOrderCountRow);
    void openSession();
    void failAfterSuccess();

    User &oUser;
    SessionLink &oLink;
    QStringList aRows;
    // Sections were handed to the application's parsers, which a failed parse must undo.
    bool bSectionsStarted = false;
};
