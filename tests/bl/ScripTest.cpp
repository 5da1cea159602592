#include <QSignalSpy>
#include <gtest/gtest.h>

#include "bl/trading/Scrip.h"
#include "support/TestHelpers.h"

namespace {

std::shared_ptr<Scrip> parse(const QString &text, int iSegmentId = -1)
{
    return Scrip::createScripFromString(text, QStringLiteral("$"), iSegmentId);
}

} // namespace

TEST(ScripParser, CleansEveryPlaceholderOfARecord)
{
    const auto scrip = parse(QStringLiteral("1=1$7=22$31=  ABC  $43=$33=0$34=-1$35=XX$32=XX$399=0"));
    EXPECT_EQ(scrip->getSymbol(), QStringLiteral("ABC"));
    EXPECT_EQ(scrip->getInstrumentName(), QStringLiteral("EQUITIES"));
    EXPECT_EQ(scrip->getExpiryDate(), QString());
    EXPECT_EQ(scrip->getStrikePrice(), QString());
    EXPECT_EQ(scrip->getOptionType(), QString());
    EXPECT_EQ(scrip->getSeries(), QString());
    EXPECT_EQ(scrip->getDecimalLocator(), QStringLiteral("100"));
    // Derived from the stored values, and the description is cached upper-cased.
    EXPECT_EQ(scrip->getExchangeName(), QStringLiteral("NSE"));
    EXPECT_EQ(scrip->getMapMarketSegmentId(), 1);
    EXPECT_EQ(scrip->getInstrumentId(), 0);
    EXPECT_EQ(scrip->getScripDescText(), QStringLiteral("ABC  NSE"));
}

TEST(ScripParser, AbsentTagsAndGivenSegment)
{
    const auto bare = Scrip::createScrip(QStringLiteral("31=X"), QStringLiteral("$"));
    EXPECT_EQ(bare->getMarketSegmentId(), 0);
    EXPECT_EQ(bare->getExchangeName(), QString());
    EXPECT_EQ(bare->getMapMarketSegmentId(), -1);
    EXPECT_EQ(bare->getTokenNo(), 0);
    EXPECT_EQ(bare->getAssetTokenNo(), 0);
    EXPECT_EQ(bare->getDecimalLocator(), QString());
    EXPECT_EQ(bare->getFII(), 0);

    const auto given = parse(QStringLiteral("1=1$7=5$43=OPTIDX"), 2);
    EXPECT_EQ(given->getMarketSegmentId(), 2);
    EXPECT_EQ(given->getMapMarketSegmentId(), 2);
    EXPECT_EQ(given->getInstrumentId(), 3);

    // Message form: other tags are ignored, the first of two fields counts, a field without
    // "=" is skipped.
    const auto order = Scrip::createScrip(
        QStringLiteral("64=-23|1=3|17=ORD|7=500112|7=9|31=SBIN|garbage|5049= 12 |-18=1|426= INE062A01020 "),
        QStringLiteral("|"));
    EXPECT_EQ(order->getMarketSegmentId(), 3);
    EXPECT_EQ(order->getTokenNo(), 500112);
    EXPECT_EQ(order->getAssetTokenNo(), 12);
    EXPECT_EQ(order->getFII(), 1);
    EXPECT_EQ(order->getISIN(), QStringLiteral("INE062A01020"));
}

TEST(ScripParser, CleanUpsTable)
{
    struct Case
    {
        const char *text;
        int segment;
        QString expiry;
        QString strike;
        QString instrument;
    };
    const Case cases[] = {
        {"33=01Jan1980$43=FUTSTK", 2, "", "", "FUTSTK"},
        {"33=01JAN2025$43=FUTSTK", 2, "", "", "FUTSTK"},
        // The no-expiry dates are compared case included.
        {"33=01jan1980$43=FUTSTK", 2, "01jan1980", "", "FUTSTK"},
        {"33=01Jan2025$43=FUTSTK", 2, "01Jan2025", "", "FUTSTK"},
        {"33=28MAR2013$34=12-5$43=OPTIDX", 2, "28MAR2013", "", "OPTIDX"},
        {"34=+5$43=OPTIDX", 2, "", "+5", "OPTIDX"},
        {"34=00$43=OPTIDX", 2, "", "00", "OPTIDX"},
        {"34=0$43=OPTIDX", 2, "", "", "OPTIDX"},
        // MCX-SX cash holds equities only.
        {"33=28MAR2013$43=FUTSTK", 15, "", "", "EQUITIES"},
    };
    for (const Case &c : cases) {
        const auto scrip = parse(QString::fromUtf8(c.text), c.segment);
        EXPECT_EQ(scrip->getExpiryDate(), c.expiry) << c.text;
        EXPECT_EQ(scrip->getStrikePrice(), c.strike) << c.text;
        EXPECT_EQ(scrip->getInstrumentName(), c.instrument) << c.text;
    }
}

TEST(ScripParser, PreOpenFlagsTable)
{
    struct Case
    {
        const char *text;
        int spos;
        int pos;
        int pca;
    };
    const Case cases[] = {
        {"462=1$416=5", 1, 0, 1},
        {"462=2", 0, 0, 1},
        {"462=7$416=9", 0, 0, 0},
        {"477=0$416=2", 0, 1, 0},
        {"477=153000", 0, 153000, 0},
        // 477 sets the flag whatever it holds; 416 only raises it.
        {"477=-3$416=1", 0, 1, 0},
        {"416=4", 1, 0, 0},
        {"416=6$462=1", 1, 0, 1},
        {"462=$477=$416=", 0, 0, 0},
        // A wire number beyond 32 bits does not wrap around.
        {"477=99999999999", 0, 2147483647, 0},
    };
    for (const Case &c : cases) {
        const auto scrip = parse(QString::fromUtf8(c.text), 15);
        EXPECT_EQ(scrip->getSPOS(), c.spos) << c.text;
        EXPECT_EQ(scrip->getPOS(), c.pos) << c.text;
        EXPECT_EQ(scrip->getPCA(), c.pca) << c.text;
    }
}

TEST(ScripRecord, DecimalLocatorRule)
{
    const std::pair<QString, QString> cases[] = {
        {"0", "100"}, {"00", "100"}, {" -0", "100"}, {"0.5", "100"}, {"", ""}, {"abc", "abc"}, {"1000", "1000"}, {"1", "1"},
    };
    Scrip scrip;
    for (const auto &[given, stored] : cases) {
        scrip.setDecimalLocator(given);
        EXPECT_EQ(scrip.getDecimalLocator(), stored) << given.toStdString();
    }
}

TEST(ScripRecord, FromDetails)
{
    const auto equity =
        Scrip::createScripFromDetails(3, 500112, QStringLiteral(" SBIN "), QStringLiteral("XX"), QStringLiteral("28MAR2013"),
                                      QStringLiteral("0"), QStringLiteral("XX"), QStringLiteral("EQUITY"));
    EXPECT_EQ(equity->getSymbol(), QStringLiteral(" SBIN ")); // stored as given
    EXPECT_EQ(equity->getExpiryDate(), QString());
    EXPECT_EQ(equity->getSeries(), QString());
    EXPECT_EQ(equity->getStrikePrice(), QString());
    EXPECT_EQ(equity->getOptionType(), QString());
    EXPECT_EQ(equity->getDecimalLocator(), QStringLiteral("100"));
    EXPECT_EQ(equity->getMarketLot(), QStringLiteral("0"));
    EXPECT_EQ(equity->getPriceTick(), QStringLiteral("0"));
    EXPECT_EQ(equity->getExchangeName(), QStringLiteral("BSE"));
    EXPECT_EQ(equity->getMapMarketSegmentId(), 8);
    EXPECT_EQ(equity->getAssetTokenNo(), -1);
    EXPECT_EQ(equity->getScripDescText(), QString());

    const auto future = Scrip::createScripFromDetails(
        2, 35001, QStringLiteral("NIFTY"), QString(), QStringLiteral("01Jan1980"), QStringLiteral("-1"), QString(),
        QStringLiteral("FUTSTK"), QStringLiteral("0"), QStringLiteral("50"), QStringLiteral("5"));
    EXPECT_EQ(future->getExpiryDate(), QStringLiteral("NA"));
    EXPECT_EQ(future->getStrikePrice(), QString());
    EXPECT_EQ(future->getDecimalLocator(), QStringLiteral("100"));
    EXPECT_EQ(future->getMarketLot(), QStringLiteral("50"));
    EXPECT_EQ(future->getInstrumentId(), 2);

    // The MCX-SX cash rule of the parser does not apply, nor does "0" become "NA".
    const auto msx = Scrip::createScripFromDetails(15, 1, QStringLiteral("A"), QString(), QStringLiteral("0"), QString(),
                                                   QString(), QStringLiteral("FUTSTK"));
    EXPECT_EQ(msx->getInstrumentName(), QStringLiteral("FUTSTK"));
    EXPECT_EQ(msx->getExpiryDate(), QString());
    const auto typeless = Scrip::createScripFromDetails(1, 1, QStringLiteral("A"), QString(), QStringLiteral("28MAR2013"),
                                                        QString(), QString(), QString());
    EXPECT_EQ(typeless->getInstrumentName(), QStringLiteral("EQUITIES"));
    EXPECT_EQ(typeless->getExpiryDate(), QString());
}

TEST(ScripRecord, IdentityBySegmentAndToken)
{
    const QList<std::shared_ptr<Scrip>> list{parse(QStringLiteral("1=1$7=22$31=A")), parse(QStringLiteral("1=2$7=35$31=B"))};
    EXPECT_TRUE(Scrip::isScripExistsInList(list, *parse(QStringLiteral("1=2$7=35$31=OTHER"))));
    EXPECT_FALSE(Scrip::isScripExistsInList(list, *parse(QStringLiteral("1=3$7=22$31=A"))));
    EXPECT_FALSE(Scrip::isScripExistsInList({}, *list.front()));
}

TEST(ScripRecord, ObservableTextsNotifyOnChangeOnly)
{
    Scrip scrip;
    QSignalSpy symbol(&scrip, &Scrip::sSymbolChanged);
    QSignalSpy desc(&scrip, &Scrip::sScripDescChanged);
    scrip.setSymbol(QStringLiteral("ABC"));
    scrip.setSymbol(QStringLiteral("ABC"));
    scrip.setProperty("sScripDesc", QStringLiteral("ABC  NSE"));
    EXPECT_EQ(symbol.count(), 1);
    EXPECT_EQ(desc.count(), 1);
    EXPECT_EQ(scrip.property("sSymbol").toString(), QStringLiteral("ABC"));
    // A setter recomputes neither derived fields nor the description.
    scrip.setMarketSegmentId(3);
    EXPECT_EQ(scrip.getExchangeName(), QString());
    EXPECT_EQ(scrip.getScripDescText(), QStringLiteral("ABC  NSE"));
}

TEST(ScripDescription, MiddlePartAndExchangeCodeTable)
{
    struct Case
    {
        int segment;
        const char *type;
        const char *series;
        const char *expiry;
        const char *strike;
        const char *option;
        const char *locator;
        const char *expected;
    };
    const Case cases[] = {
        {1, "EQUITIES", "EQ", "", "", "", "100", "ABC EQ NSE"},
        {1, "EQUITIES", "", "", "", "", "100", "ABC  NSE"},
        {33, "EQUITIES", "BE", "", "", "", "100", "ABC BE NSE-OTS"},
        {3, "EQUITIES", "A", "", "", "", "100", "ABC A BSE"},
        {2, "FUTIDX", "", "28MAR2013", "", "", "100", "ABC 280313 NSE"},
        {2, "FUTIDX", "", "", "", "", "100", "ABC  NSE"},
        {2, "FUTIDX", "", "NA", "", "", "100", "ABC  NSE"},
        {2, "OPTIDX", "", "28MAR2013", "750000", "CE", "100", "ABC 280313 7500.00 CE NSE"},
        {2, "OPTIDX", "", "28MAR2013", "750000", "", "100", "ABC 280313 7500.00  NSE"},
        {2, "optidx", "", "28MAR2013", "NA", "ce", "100", "ABC 280313  CE NSE"},
        {2, "EQUITIES", "", "", "", "", "100", "ABC EQUITIES  NSE"},
        {4, "FUTSTK", "", "28MAR2013", "", "", "100", "ABC 280313 BSE"},
        {4, "OPTSTK", "", "28MAR2013", "750000", "PE", "100", "ABC 280313 7500.00 PE BSE"},
        {6, "SPOT", "", "", "", "", "100", "ABC COM MCX"},
        {8, "SPOT", "", "", "", "", "100", "ABC COM NDX"},
        {5, "FUTCOM", "", "28MAR2013", "", "", "100", "ABC 280313 MCX"},
        {18, "FUTCOM", "", "28MAR2013", "", "", "100", "ABC 280313 NMCE"},
        {27, "FUTCUR", "", "28MAR2013", "", "", "100", "ABC 280313 BA"},
        {7, "FUTCOM", "", "28MAR2013", "", "", "100", "ABC 280313 NDX"},
        {7, "COMDTY", "", "28MAR2013", "", "", "100", "ABC COMDTY  NDX"},
        {9, "AUCBI", "", "", "", "", "100", "ABC AUCBI NSEL"},
        {9, "AUCTSO", "", "", "", "", "100", "ABC AUCTSO NSEL"},
        {9, "SPTCOM", "", "", "", "", "100", "ABC SCOM NSEL"},
        {10, "COM", "", "", "", "", "100", "ABC COM NSEL"},
        {11, "OPTCUR", "", "28MAR2013", "755000", "CE", "10000", "ABC 280313 75.5000 CE MSX"},
        {11, "FUTCUR", "", "28MAR2013", "", "", "10000", "ABC 280313 MSX"},
        {38, "OPTCUR", "", "28MAR2013", "755123456", "CE", "10000000", "ABC 280313 75.5123 CE BSECDX"},
        {38, "FUTCUR", "", "28MAR2013", "", "", "10000000", "ABC 280313 BSECDX"},
        {1024, "OPTCUR", "", "28MAR2013", "755000", "PE", "10000", "ABC 280313 75.5000 PE "},
        {268435456, "FUTCUR", "", "28MAR2013", "", "", "100", "ABC 280313 "},
        {15, "EQUITIES", "EQ", "", "", "", "100", "ABC EQ MSX"},
        {16, "FUTIDX", "", "28MAR2013", "", "", "100", "ABC 280313 MSX"},
        {16, "OPTSTK", "", "28MAR2013", "25000", "CE", "100", "ABC 280313 250.00 CE MSX"},
        {16, "EQUITIES", "", "", "", "", "100", "ABC EQUITIES  MSX"},
        {13, "OPTCUR", "", "28MAR2013", "755123456", "CE", "10000000", "ABC CUR 280313 75.5123 CE NSECDS"},
        {13, "FUTIRD", "", "28MAR2013", "", "", "10000000", "ABC IRD 280313 NSECDS"},
        {13, "FUTIRT", "", "28MAR2013", "", "", "10000000", "ABC IRT 280313 NSECDS"},
        {13, "FUTIRC", "", "28MAR2013", "", "", "10000000", "ABC IRC 280313 NSECDS"},
        {13, "FUTCUR", "", "28MAR2013", "", "", "10000000", "ABC CUR 280313 NSECDS"},
        {2048, "FUTCUR", "", "28MAR2013", "", "", "10000000", "ABC CUR 280313 "},
        {14, "INDEX", "", "", "", "", "100", "ABC IDX NSECDS"},
        {14, "UNDIRD", "", "", "", "", "100", "ABC IRD NSECDS"},
        {14, "UNDIRT", "", "", "", "", "100", "ABC IRT NSECDS"},
        {14, "UNDCUR", "", "", "", "", "100", "ABC CUR NSECDS"},
        {14, "CUR", "", "", "", "", "100", "ABC NSECDS"},
        {2049, "INDEX", "", "", "", "", "100", "ABC IDX "},
        {21, "FUTCOM", "", "28MAR2013", "", "", "100", "ABC 28MAR2013 DGCX"},
        {25, "FUTIDX", "", "28MAR2013", "", "", "100", "ABC 28MAR2013 BFX"},
        {21, "OPTCOM", "", "28MAR2013", "750000", "CA", "100", "ABC OPTCOM 28MAR2013 7500.00 CA DGCX"},
        {22, "SPOT", "", "", "", "", "100", "ABC SPOT DGCX"},
        {26, "COM", "", "", "", "", "100", "ABC COM BFX"},
        {28, "COM", "", "", "", "", "100", "ABC COM BA"},
        {12, "CUR", "", "", "", "", "10000", "ABC CUR  MSX"},
        {31, "EQUITIES", "", "", "", "", "100", "ABC EQUITIES  DFM"},
        {32, "EQUITIES", "", "", "", "", "100", "ABC EQUITIES  ADX"},
        {39, "CUR", "", "", "", "", "100", "ABC CUR  BSECDX"},
        {0, "EQUITIES", "", "", "", "", "100", "ABC EQUITIES  "},
        // Strike scaling: the locator's decimals, none (and a bare ".") without a usable locator,
        // short numbers padded to a fraction of one.
        {2, "OPTIDX", "", "28MAR2013", "750", "CE", "", "ABC 280313 750. CE NSE"},
        {2, "OPTIDX", "", "28MAR2013", "750", "CE", "1", "ABC 280313 750. CE NSE"},
        {2, "OPTIDX", "", "28MAR2013", "750", "CE", "-100", "ABC 280313 750. CE NSE"},
        {2, "OPTIDX", "", "28MAR2013", "750", "CE", "1000", "ABC 280313 0.750 CE NSE"},
        {2, "OPTIDX", "", "28MAR2013", "5", "CE", "100", "ABC 280313 0.05 CE NSE"},
        // An unknown month name reads as month 00.
        {2, "FUTIDX", "", "28XYZ2013", "", "", "100", "ABC 280013 NSE"},
    };
    for (const Case &c : cases) {
        Scrip scrip;
        scrip.setSymbol(QStringLiteral("ABC"));
        scrip.setMarketSegmentId(c.segment);
        scrip.setInstrumentName(QString::fromUtf8(c.type));
        scrip.setSeries(QString::fromUtf8(c.series));
        scrip.setExpiryDate(QString::fromUtf8(c.expiry));
        scrip.setStrikePrice(QString::fromUtf8(c.strike));
        scrip.setOptionType(QString::fromUtf8(c.option));
        scrip.setDecimalLocator(QString::fromUtf8(c.locator));
        EXPECT_EQ(scrip.getScripDesc(), QString::fromUtf8(c.expected)) << c.segment << " " << c.type;
    }
}

TEST(ScripDescription, UpperCasedResultButBuiltTextKept)
{
    Scrip scrip;
    scrip.setSymbol(QStringLiteral("abc"));
    scrip.setMarketSegmentId(1);
    scrip.setSeries(QStringLiteral("eq"));
    EXPECT_EQ(scrip.getScripDesc(), QStringLiteral("ABC EQ NSE"));
    EXPECT_EQ(scrip.getScripDescText(), QStringLiteral("abc eq NSE"));

    // The parser stores the upper-cased text.
    const auto parsed = parse(QStringLiteral("1=1$7=1$31=abc$32=eq"));
    EXPECT_EQ(parsed->getScripDescText(), QStringLiteral("ABC EQ NSE"));
    EXPECT_EQ(parsed->property("sScripDesc").toString(), QStringLiteral("ABC EQ NSE"));
}
