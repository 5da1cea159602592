#pragma once

#include <QString>
#include <QStringList>

class User;

// The optional settings rows after the market-status row R of the login reply (R+1 to R+41):
// second factor, session flags and limits, participant ids, news filters, the server clock,
// brokerage, market protection, the allowed index list and the waiting notices.
class LoginSettingsRows
{
public:
    LoginSettingsRows(User &oUser, const QStringList &aRows, qsizetype iMarketStatusRow);

    // Reads every row in order; fails when a second-factor vendor row is there but its status
    // row holds fewer than two fields.
    void read();

    // The session's chosen index list from the local store "indexlist", kept only where the
    // allowed index list offers it, or the default list of the raised index flags; written back.
    static void getIndexListDetails(User &oUser);

private:
    bool has(int k) const { return iMarketStatusRow + k < aRows.size(); }
    const QString &row(int k) const { return aRows.at(iMarketStatusRow + k); }
    QString trimmed(int k) const { return row(k).trimmed(); }
    int integer(int k) const;

    void readSecondFactor();
    void readServerClock();
    void readNotices();

    User &oUser;
    const QStringList &aRows;
    qsizetype iMarketStatusRow;
};
