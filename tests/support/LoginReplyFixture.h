#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace standin {

// A login reply (message 102) assembled from its rows: status row, endpoint row, the user rows
// 2 to 12, N profiles, the product captions, M orders, T trades, the market status and the
// settings rows. Every part can be changed before text() joins the rows with "^^".
struct LoginReplyFixture
{
    QString status =
        QStringLiteral("64=102|70=10000|19=Welcome|4=TOKEN-1|300=GRP7|397=UC42|326= 05-03-2014 09:00:01 |97=45");
    // Row 1, by position: multi-server, five connection strings, two manager addresses, the two
    // socket addresses and ports, five queue paths, two address formats, the policy server, and
    // the SBS flag and password.
    QStringList endpoints = {
        QStringLiteral("1"),         QStringLiteral("PDB=conn"),  QStringLiteral("TDB"),      QStringLiteral("OMC"),
        QStringLiteral("OFC"),       QStringLiteral("KCC"),       QStringLiteral("10.0.0.6"), QStringLiteral("10.0.0.7"),
        QStringLiteral("127.0.0.1"), QStringLiteral("127.0.0.2"), QStringLiteral("7001x"),    QStringLiteral("7002"),
        QStringLiteral("Q\\orders"), QStringLiteral("Q\\graph"),  QStringLiteral("Q\\rms"),   QStringLiteral("Q\\pg"),
        QStringLiteral("Q\\kelto"),  QStringLiteral("IFMT"),      QStringLiteral("BFMT"),     QStringLiteral("10.0.0.9"),
        QStringLiteral("0943"),      QStringLiteral("1"),         QStringLiteral("MIS#pw")};
    QString userName = QStringLiteral("Asha Rao");
    QString groupCode = QStringLiteral("GC1");
    QString nseEquityParticipant = QStringLiteral("NEQ1");
    QString nseDerivativesParticipant = QStringLiteral("NDR1");
    QString bseParticipantType = QStringLiteral("BPT1");
    QString streamingAllowed = QStringLiteral("1");
    QString exchangesAllowed = QStringLiteral("1|8|1048576");
    QString instrumentsAllowed = QStringLiteral("MCXSX:FUTCUR$ OPTCUR|NSE:FUTINT");
    QString nseOrdersAllowed = QStringLiteral(" ON ");
    QString managerVersion = QStringLiteral("10.0.0.2");
    QString defaultProductType = QStringLiteral("MARGIN");
    QStringList profiles = {QStringLiteral("61=2|83=P1|84=Main|36=0|-84=0")};
    QString productCaptions = QStringLiteral("MARGIN:Margin Trade;DELIVERY:Cash");
    QStringList orders = {QStringLiteral("64=-23|17=ORD1|22=1")};
    QStringList trades;
    std::optional<QString> marketStatus = QStringLiteral("64=110|1=1:1$0");
    QStringList settings = streamingSettings();
    // Count rows that disagree with their sections, when set.
    std::optional<QString> profileCount, orderCount, tradeCount;

    // The second-factor rows: R+1 (login and transaction flags, ..., cipher link, validity,
    // cipher login message) and R+3 (vendor id).
    void setSecondFactor(const QString &sStatusRow, const QString &sVendor)
    {
        settings[0] = sStatusRow;
        settings[2] = sVendor;
    }
    // Rows R+1 and R+3 of a session without a second factor.
    void withoutSecondFactor() { setSecondFactor(QStringLiteral("0|0"), QStringLiteral("0")); }

    // Rows R+1 to R+41 of a streaming session with every row present.
    static QStringList streamingSettings();

    QString text() const;
};

} // namespace standin
