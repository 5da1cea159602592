#include <gtest/gtest.h>

#include <QtTest/QTest>

#include "common/Constants.h"
#include "support/CheckedModel.h"
#include "support/ReportDesk.h"
#include "support/ScreenFixture.h"
#include "ui/reports/StockViewDetailsGCB.h"
#include "ui/reports/StockViewGCB.h"
#include "ui/reports/StockViewRendererCB.h"

namespace {

using standin::ReportDesk;

QString recordText(const QString &sSource, const QString &sKey, const QString &sBought = QStringLiteral("1"))
{
    return ReportDesk::stockViewRecord(sSource, sKey, QStringLiteral("10"), sBought, QStringLiteral("0")).join(u'$');
}

QVariantList asGroupData(const StockViewGroup &group)
{
    QVariantList records;
    for (const QStringList &record : group)
        records.append(record);
    return records;
}

class StockView : public standin::ScreenTest
{
};

TEST_F(StockView, NetQuantityCountsOnlyColumnsWithANumber)
{
    QStringList record(28);
    record[0] = QStringLiteral("COMBINED");
    record[4] = QStringLiteral("10");
    record[9] = QStringLiteral("5");
    record[6] = QStringLiteral("3");
    record[13] = QStringLiteral("NA");
    record[26] = QStringLiteral("-NA-");
    record[27] = QStringLiteral("-NA-");
    record[5] = QStringLiteral("20.5");
    EXPECT_EQ(StockViewFigures::netQuantity(record), 12);
    EXPECT_EQ(StockViewFigures::text(StockViewFigures::currentValue(record)), QStringLiteral("246.00"));
    // A short record reads its missing columns as nothing.
    EXPECT_EQ(StockViewFigures::netQuantity({QStringLiteral("COMBINED"), {}, {}, QStringLiteral("A"), QStringLiteral("7")}),
              7);
}

TEST_F(StockView, AdjacentRecordsOfOneKeyShareARowAndCombinedOnesMakeTheTotal)
{
    StockViewGCB screen;
    CheckedModel checked(*screen.groups());
    EXPECT_EQ(screen.noDataMessage(), QStringLiteral("Kindly use refresh button."));
    screen.successStockViewCallBack(
        QStringList{recordText(QStringLiteral("COMBINED"), QStringLiteral("A"), QStringLiteral("3")),
                    recordText(QStringLiteral("DP"), QStringLiteral("A")),
                    recordText(QStringLiteral("combined"), QStringLiteral("B"), QStringLiteral("2")),
                    recordText(QStringLiteral("DP"), QStringLiteral("A"))}
            .join(u'|'));
    ASSERT_EQ(screen.groups()->count(), 3);
    EXPECT_EQ(screen.groups()->at(0)->size(), 2);
    EXPECT_EQ(screen.groups()->at(2)->size(), 1);
    EXPECT_TRUE(screen.hasData());
    EXPECT_EQ(screen.currentTotalText(), QStringLiteral("50.00")) << "3 x 10 + 2 x 10, any letter case";

    struct Case
    {
        const char *reply;
        bool bData;
        const char *total;
    };
    const Case cases[] = {{"DP$NSE$X$A$1$10|", true, "0"}, {"", false, "0"}, {"-101", false, "0"}};
    for (const Case &c : cases) {
        screen.successStockViewCallBack(QString::fromUtf8(c.reply));
        EXPECT_EQ(screen.hasData(), c.bData) << c.reply;
        EXPECT_EQ(screen.noData(), !c.bData) << c.reply;
        EXPECT_EQ(screen.currentTotalText(), QString::fromUtf8(c.total)) << c.reply;
        pressOk();
    }
}

TEST_F(StockView, RowPanelHasAButtonPerRecordAndOneDetailsAtATime)
{
    StockViewGroup group;
    for (const char *source : {"COMBINED", "DP", "POOL", "DP"})
        group.append(ReportDesk::stockViewRecord(QString::fromUtf8(source), QStringLiteral("A"), QStringLiteral("20.50"),
                                                 QStringLiteral("10"), QStringLiteral("2")));
    group[3][7] = QStringLiteral("later");
    QQuickItem list;
    StockViewRendererCB first(&list);
    StockViewRendererCB second(&list);
    first.setList(&list);
    second.setList(&list);
    first.setGroupData(asGroupData(group));
    second.setGroupData(asGroupData({group.first()}));
    EXPECT_EQ(first.currentValue(), QStringLiteral("164.00"));

    first.btnButtonsDisplay();
    EXPECT_TRUE(first.buttonsVisible());
    EXPECT_EQ(first.buttonCaptions().size(), 4);
    EXPECT_EQ(first.buttonRows(), 2);
    EXPECT_EQ(first.panelRowHeights(), 3);
    first.onDetailsClick(1);
    EXPECT_TRUE(first.detailsVisible());
    EXPECT_EQ(first.detailsRecord().value(7), QStringLiteral("later")) << "the later record of one caption";
    EXPECT_EQ(first.buttonsEnabled(), (QVariantList{true, false, true, true}));

    // Opening the second row closes the first.
    second.btnButtonsDisplay();
    EXPECT_TRUE(second.buttonsVisible());
    EXPECT_EQ(second.panelRowHeights(), 2);
    EXPECT_FALSE(first.buttonsVisible());
    EXPECT_FALSE(first.detailsVisible());
    second.onDetailsClick(0);
    second.closeDetails();
    EXPECT_FALSE(second.detailsVisible());
    EXPECT_EQ(second.buttonsEnabled(), QVariantList{true});
    second.btnButtonsDisplay();
    EXPECT_FALSE(second.buttonsVisible());

    // A row handed nothing keeps its group.
    first.setGroupData({});
    EXPECT_EQ(first.group().size(), 4);
}

TEST_F(StockView, DetailsTellTheExactCombinedRecordAndTheManagerVersion)
{
    struct Case
    {
        const char *source;
        const char *version;
        bool bCombined;
        bool bBuyAvg;
    };
    const Case cases[] = {
        {"COMBINED", "10.0.0.2", false, true}, {"Combined", "10.0.0.2", true, true}, {"DP", "9.1.0.5+", true, false}};
    for (const Case &c : cases) {
        Constants::strManagerVersion = QString::fromUtf8(c.version);
        StockViewDetailsGCB details;
        details.setRecord({QString::fromUtf8(c.source)});
        details.StockViewDetailsG_creationCompleteHandler();
        EXPECT_EQ(details.combined(), c.bCombined) << c.source;
        EXPECT_EQ(details.buyAvgPriceVisible(), c.bBuyAvg) << c.source;
    }
    Constants::strManagerVersion = QStringLiteral("10.0.0.2");
}

} // namespace
