/*
 * Checks the marker table that shortens chart history text. The shipped resource is read as plain
 * text and parsed by fromText, then spoiled one line at a time to see that the parser refuses it
 * and reports a reason. The last test packs sample payloads and restores them through
 * ChartsGCB::fDecryptData, so the table and the chart's own reading path must agree.
 */
#include <QFile>
#include <QSet>
#include <gtest/gtest.h>

#include "support/ChartBarsFixture.h"
#include "ui/charts/ChartsGCB.h"
#include "ui/charts/HistoryPacking.h"

namespace {

// Gives an empty string when the resource cannot be opened; withLine then has nothing to replace
// and returns it as it is.
QString resourceTable()
{
    QFile file(HistoryPacking::ResourcePath);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// The shipped table with one line changed, added or removed.
QString withLine(const QString &sFrom, const QString &sTo)
{
    QString sTable = resourceTable();
    // QString::replace changes every match and does nothing when there is none, so the cases below
    // rely on the table holding the line "b=,".
    sTable.replace(sFrom, sTo);
    return sTable;
}

} // namespace

TEST(HistoryPacking, TheChartServersTablePassesItsCheck)
{
    QString sFault;
    const std::optional<HistoryPacking> table = HistoryPacking::fromText(resourceTable(), &sFault);
    ASSERT_TRUE(table) << sFault.toStdString();
    EXPECT_EQ(table->pieces().size(), HistoryPacking::MarkerCount);
    EXPECT_FALSE(HistoryPacking::chartServer().isEmpty());
    EXPECT_EQ(HistoryPacking::chartServer().pieces(), table->pieces());
}

TEST(HistoryPacking, FaultyTablesAreRefused)
{
    const struct
    {
        const char *name;
        QString sTable;
    } cases[] = {
        {"27 markers", withLine(QStringLiteral("b=,\n"), QString())},
        {"29 markers", resourceTable() + QStringLiteral("c=7\n")},
        {"repeated marker", withLine(QStringLiteral("b=,"), QStringLiteral("a=,"))},
        {"digit as marker", withLine(QStringLiteral("b=,"), QStringLiteral("7=,"))},
        {"sign as marker", withLine(QStringLiteral("b=,"), QStringLiteral("-=,"))},
        {"empty piece", withLine(QStringLiteral("b=,"), QStringLiteral("b="))},
        {"ten characters", withLine(QStringLiteral("b=,"), QStringLiteral("b=0123456789"))},
        {"a letter in a piece", withLine(QStringLiteral("b=,"), QStringLiteral("b=1x"))},
        {"a marker in a piece", withLine(QStringLiteral("b=,"), QStringLiteral("b=1A"))},
        {"a space in a piece", withLine(QStringLiteral("b=,"), QStringLiteral("b=1 2"))},
        {"no separator", withLine(QStringLiteral("b=,"), QStringLiteral("b,"))},
    };
    for (const auto &c : cases) {
        // A new string for each case, so a fault text from the case before cannot satisfy the
        // check that one was given.
        QString sFault;
        EXPECT_FALSE(HistoryPacking::fromText(c.sTable, &sFault)) << c.name;
        EXPECT_FALSE(sFault.isEmpty()) << c.name;
    }
    // Nine characters are the longest piece accepted: 123456789 passes where 0123456789, with ten,
    // is refused above.
    EXPECT_TRUE(HistoryPacking::fromText(withLine(QStringLiteral("b=,"), QStringLiteral("b=123456789")))) << "nine";
}

TEST(HistoryPacking, ExpansionReplacesMarkersOnlyAndPackingIsItsInverse)
{
    const HistoryPacking &table = HistoryPacking::chartServer();
    // Characters that are no markers stay, the white space of a payload included.
    EXPECT_EQ(table.expand(u"100,2,3,1,50"), QStringLiteral("100,2,3,1,50"));
    EXPECT_EQ(ChartsGCB::fDecryptData(QStringLiteral(" 9 ")), QStringLiteral(" 9 "));
    for (const auto &[marker, piece] : table.pieces())
        EXPECT_EQ(table.expand(QString(marker)), piece) << QString(marker).toStdString();

    // The samples cover signs, empty fields, long runs of zeros and trailing commas, besides
    // generated bars.
    QStringList plain{QStringLiteral("100,2,3,1,50"), QStringLiteral("-5,+0,,10000000,0"), QStringLiteral("0,0,0,0,0"),
                      QStringLiteral("184550,1250,25,-1,,")};
    for (const standin::ChartBar &bar : standin::ChartBarsFixture::historicalBars(30))
        plain.append(standin::ChartBarsFixture::historyPayload(bar));
    for (const QString &sPlain : plain) {
        const QString sPacked = table.pack(sPlain);
        // Less than size plus one allows equal length: packing may gain nothing but must never
        // lengthen the text.
        EXPECT_LT(sPacked.size(), sPlain.size() + 1) << sPlain.toStdString();
        EXPECT_EQ(ChartsGCB::fDecryptData(sPacked), sPlain) << sPlain.toStdString();
    }
    // The plain text has 14 characters, so at most 7 may remain, half its length.
    EXPECT_LT(table.pack(QStringLiteral("100000,0,0,0,0")).size(), 8) << "packing shortens";
}
