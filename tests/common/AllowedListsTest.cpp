#include <gtest/gtest.h>

#include "common/Constants.h"
#include "common/Utilities.h"

namespace {

const QList<int> kEveryNamedId = {1,    2,     8,    4,      16,    64,      256,    1024,      1025,    512,
                                  4096, 16384, 2048, 262144, 65536, 1048576, 524288, 536870912, 2097152, 268435456};

// The five switches of the login reply at their defaults, as logout leaves them.
class AllowedInstruments : public ::testing::Test
{
protected:
    void TearDown() override { setSwitches(false); }
    static void setSwitches(bool on)
    {
        const QString value = on ? Constants::C_S_ON : Constants::C_S_OFF;
        Constants::C_S_MCX_AUCTION = value;
        Constants::C_S_NSEL_AUCTION = value;
        Constants::C_S_NSX_CDS = value;
        Constants::bOPTCURAllowed = on;
        Constants::bFUTINTAllowed = on;
    }
    static QString allKinds(const QList<int> &ids) { return Utilities::getAllowedExchInst(true, true, true, true, ids); }
};

} // namespace

TEST_F(AllowedInstruments, EveryExchangeWithSwitchesAtTheirDefaults)
{
    EXPECT_EQ(
        allKinds(kEveryNamedId),
        QStringLiteral("NSE:EQUITIES$FUTIDX$FUTIVX$FUTSTK$OPTIDX$OPTSTK|BSE:EQUITIES$FUTIDX$FUTSTK$OPTIDX$OPTSTK|"
                       "MCX:FUTCOM$SPOT|NCDEX:FUTCOM$SPOT$COMDTY|NSEL:SPTCOM$COM|"
                       "MCXSX:FUTCUR$FUTIRF$CUR$EQUITIES$FUTIDX$FUTSTK$OPTIDX$OPTSTK|NMCE:FUTCOM|"
                       "BFX:FUTCOM$OPTCOM$SPOT$FUTCUR$OPTCUR$FUTIDX$OPTIDX|DGCX:FUTCOM$FUTCUR$OPTCOM$OPTCUR$FUTIDX$SPOT|"
                       "ADX:EQUITIES|DFM:EQUITIES|NSE-OTS:EQUITIES|BA:FUTCOM$FUTCUR$COMCFD$CURCFD$COM|"
                       "BSECDS:FUTCUR$FUTIRD$FUTIRT$OPTCUR$CUR"));
}

TEST_F(AllowedInstruments, EveryExchangeWithEverySwitchOn)
{
    setSwitches(true);
    EXPECT_EQ(
        allKinds(kEveryNamedId),
        QStringLiteral("NSE:EQUITIES$FUTIDX$FUTIVX$FUTSTK$OPTIDX$OPTSTK|BSE:EQUITIES$FUTIDX$FUTSTK$OPTIDX$OPTSTK|"
                       "MCX:FUTCOM$SPOT$AUCBI$AUCSO$AUCTBI$AUCTSO|NCDEX:FUTCOM$SPOT$COMDTY|"
                       "NSEL:SPTCOM$COM$AUCBI$AUCSO$AUCTBI$AUCTSO|"
                       "MCXSX:FUTCUR$FUTIRF$CUR$OPTCUR$FUTINT$EQUITIES$FUTIDX$FUTSTK$OPTIDX$OPTSTK|NMCE:FUTCOM|"
                       "NSECDS:FUTCUR$FUTIRD$FUTIRT$FUTIRC$OPTCUR$INDEX$UNDCUR$UNDIRD$UNDIRT|"
                       "BFX:FUTCOM$OPTCOM$SPOT$FUTCUR$OPTCUR$FUTIDX$OPTIDX|DGCX:FUTCOM$FUTCUR$OPTCOM$OPTCUR$FUTIDX$SPOT|"
                       "ADX:EQUITIES|DFM:EQUITIES|NSE-OTS:EQUITIES|BA:FUTCOM$FUTCUR$COMCFD$CURCFD$COM|"
                       "BSECDS:FUTCUR$FUTIRD$FUTIRT$OPTCUR$CUR"));
}

TEST_F(AllowedInstruments, RecordsFollowTheFixedOrderAndTheKindFlags)
{
    EXPECT_EQ(allKinds({1}), QStringLiteral("NSE:EQUITIES"));
    EXPECT_EQ(allKinds({2}), QStringLiteral("NSE:EQUITIES$FUTIDX$FUTIVX$FUTSTK$OPTIDX$OPTSTK"));
    EXPECT_EQ(allKinds({8, 1}), QStringLiteral("NSE:EQUITIES|BSE:EQUITIES"));
    EXPECT_EQ(Utilities::getAllowedExchInst(false, true, true, true, {2}),
              QStringLiteral("NSE:FUTIDX$FUTIVX$FUTSTK$OPTIDX$OPTSTK"));
    EXPECT_EQ(Utilities::getAllowedExchInst(true, false, true, true, {2}), QString());
    EXPECT_EQ(Utilities::getAllowedExchInst(false, false, false, false, {1025}), QStringLiteral("MCXSX:FUTCUR$FUTIRF$CUR"));
    EXPECT_EQ(allKinds({512, 4096}), QStringLiteral("MCXSX:EQUITIES$FUTIDX$FUTSTK$OPTIDX$OPTSTK"));
    EXPECT_EQ(allKinds({1, 2048, 262144}),
              QStringLiteral("NSE:EQUITIES|BFX:FUTCOM$OPTCOM$SPOT$FUTCUR$OPTCUR$FUTIDX$OPTIDX"));
    EXPECT_EQ(Utilities::getAllowedExchInst(true, false, true, false, {262144}), QStringLiteral("BFX:FUTCOM$OPTCOM$SPOT"));
}

TEST_F(AllowedInstruments, SpotIdsAloneAllowNothing)
{
    EXPECT_EQ(allKinds({32, 128, 257, 2049, 65537, 262145, 2097153, 268435457}), QString());
    EXPECT_EQ(allKinds({}), QString());
    // Mapped ids are identifiers: 3 is neither 1 nor 2.
    EXPECT_EQ(allKinds({3}), QString());
}

TEST(AllowedProducts, ProductNamesOfOneSegment)
{
    const std::optional<QStringList> products = QStringList{QStringLiteral("1:A=x$B"), QStringLiteral("2:C=y")};
    EXPECT_EQ(Utilities::getAllowedProductType(products, 1), QStringLiteral("A$B"));
    EXPECT_EQ(Utilities::getAllowedProductType(products, 2), QStringLiteral("C"));
    EXPECT_EQ(Utilities::getAllowedProductType(products, 3), QString());
    EXPECT_EQ(Utilities::getAllowedProductType(std::nullopt, 1), QStringLiteral("-1"));
    EXPECT_EQ(Utilities::getAllowedProductType(products, 0), QStringLiteral("-1"));
    EXPECT_EQ(Utilities::getAllowedProductType(products), QStringLiteral("-1"));
    EXPECT_EQ(Utilities::getAllowedProductType(QStringList{QStringLiteral("1:")}, 1), QString());
}

TEST(AllowedProducts, OnlyTheFirstEntryOfASegmentCounts)
{
    const QStringList products = {QStringLiteral("x:Z"), QStringLiteral("13"), QStringLiteral("13:MARGIN=1$DELIVERY"),
                                  QStringLiteral("13:MTF")};
    EXPECT_EQ(Utilities::getAllowedProductType(products, 13), QStringLiteral("MARGIN$DELIVERY"));
    // "13" names segment 13 but lacks its ":", and is passed over; "1" does not match "13".
    EXPECT_EQ(Utilities::getAllowedProductType(products, 1), QString());
}

TEST(SegmentDisplayNames, ByMarketSegment)
{
    EXPECT_EQ(Utilities::getExchangeInstrumentName(1), QStringLiteral("NSE EQUITY"));
    EXPECT_EQ(Utilities::getExchangeInstrumentName(22), QStringLiteral("DGCX"));
    EXPECT_EQ(Utilities::getExchangeInstrumentName(10), QStringLiteral("NSEL SPOT"));
    EXPECT_EQ(Utilities::getExchangeInstrumentName(14), QStringLiteral("NSECDS SPOT"));
    EXPECT_EQ(Utilities::getExchangeInstrumentName(39), QStringLiteral("BSECDS SPOT"));
    EXPECT_EQ(Utilities::getExchangeInstrumentName(33), QStringLiteral("NSE-OTS EQUITY"));
    EXPECT_EQ(Utilities::getExchangeInstrumentName(28), QString());
    EXPECT_EQ(Utilities::getExchangeInstrumentName(17), QString());
}

TEST(DefaultIndices, AllowedSegmentsRaiseTheirFlags)
{
    ASSERT_FALSE(Constants::bIS_NCDEX_AGRI);
    ASSERT_FALSE(Constants::bIS_FSX40);
    // NCDEX spot (128) and MCX-SX cash (512) are where these indices are listed, not what raises them.
    Utilities::markDefaultIndices({128, 512});
    EXPECT_FALSE(Constants::bIS_NCDEX_AGRI);
    EXPECT_FALSE(Constants::bIS_FSX40);
    EXPECT_TRUE(Constants::bIS_MCXSX10);
    Utilities::markDefaultIndices({64, 4096});
    EXPECT_TRUE(Constants::bIS_NCDEX_AGRI);
    EXPECT_TRUE(Constants::bIS_FSX40);
    EXPECT_TRUE(Constants::bIS_MCXSX10); // never cleared

    const auto &table = Utilities::defaultIndexTable();
    ASSERT_EQ(table.size(), 8);
    EXPECT_EQ(table[4].sName, QStringLiteral("DHAANYA"));
    EXPECT_EQ(table[4].iListedMappedId, 128);
    EXPECT_EQ(table[5].iToken, 399001);

    for (const auto &index : table)
        *index.pFlag = false;
}
