/*
 * Checks how instrument and exchange texts become numeric ids, and that the segment table agrees
 * with the exchange names. getInstrumentId takes an instrument text plus a segment and gives 0
 * when nothing matches. getMarketSegmentID takes an exchange plus an instrument and gives -1 for a
 * pair it does not know. The last test compares the rows of segmentInstrumentTable with
 * getExchangeName.
 */
#include <gtest/gtest.h>

#include "common/Utilities.h"

TEST(InstrumentConversions, InstrumentIds)
{
    // SPOT and COM are the texts whose id depends on the segment: 8 gives 7, and the other
    // segments tried give 6. The texts in the second loop keep one id whatever the segment.
    EXPECT_EQ(Utilities::getInstrumentId(u"SPOT", 8), 7);
    EXPECT_EQ(Utilities::getInstrumentId(u"COM", 8), 7);
    for (int segment : {6, 22, 0}) {
        EXPECT_EQ(Utilities::getInstrumentId(u"SPOT", segment), 6) << segment;
        EXPECT_EQ(Utilities::getInstrumentId(u"COM", segment), 6) << segment;
    }
    for (int segment : {0, 7, 8}) {
        EXPECT_EQ(Utilities::getInstrumentId(u"COMDTY", segment), 36);
        EXPECT_EQ(Utilities::getInstrumentId(u"SPTCOM", segment), 8);
        EXPECT_EQ(Utilities::getInstrumentId(u"FUTIVX", segment), 35);
    }
    EXPECT_EQ(Utilities::getInstrumentId(u"INDEX", 14), 19);
    EXPECT_EQ(Utilities::getInstrumentId(u"CURCFD", 27), 32);
    EXPECT_EQ(Utilities::getInstrumentId(u"EQUITY", 15), 0);
    EXPECT_EQ(Utilities::getInstrumentId(u"", 1), 0);
    // Matching is case-sensitive, so the lower-case form of a known text falls through to 0.
    EXPECT_EQ(Utilities::getInstrumentId(u"futidx", 2), 0);
}

TEST(InstrumentConversions, ExchangeAndInstrumentToSegment)
{
    struct Case
    {
        const char16_t *exchange;
        const char16_t *instrument;
        int segment;
    };
    // Both texts must match exactly: "nse", "NSE " with its trailing space and "MCX FUTURES" all
    // give -1. A known instrument under the wrong exchange fails too. EQUITY belongs to MCXSX
    // (15), for example, while NSE with EQUITY gives -1.
    const Case cases[] = {
        {u"NSEL", u"COM", 10},
        {u"NSEL", u"SPOT", -1},
        {u"NSEL", u"SPTCOM", 9},
        {u"BA", u"COM", 28},
        {u"BA", u"SPOT", -1},
        {u"BA", u"CURCFD", 27},
        {u"MCXSX", u"EQUITY", 15},
        {u"NSE", u"EQUITY", -1},
        {u"NSECDS", u"FUTIRC", 13},
        {u"BSECDS", u"FUTIRC", -1},
        {u"DGCX", u"OPTIDX", -1},
        {u"BFX", u"OPTIDX", 25},
        {u"nse", u"EQUITIES", -1},
        {u"MCX FUTURES", u"FUTCOM", -1},
        {u"NSE ", u"EQUITIES", -1},
        {u"NSE", u"FUTIVX", 2},
        {u"NCDEX", u"COMDTY", 7},
        {u"NCDEX", u"SPOT", 8},
        {u"NSECDS", u"UNDIRT", 14},
        {u"BSECDS", u"CUR", 39},
        {u"NSE-OTS", u"EQUITIES", 33},
        {u"MCX", u"AUCTSO", 5},
        {u"MCXSX", u"CUR", 12},
        // Interest-rate futures belong with the other MCX-SX currency futures.
        {u"MCXSX", u"FUTINT", 11},
    };
    for (const Case &c : cases)
        EXPECT_EQ(Utilities::getMarketSegmentID(c.exchange, c.instrument), c.segment)
            << QString::fromUtf16(c.exchange).toStdString() << " " << QString::fromUtf16(c.instrument).toStdString();
}

TEST(InstrumentConversions, EveryPairNamesASegmentOfItsOwnExchange)
{
    // Loops over the table itself, so a row added later is checked without a change here.
    for (const auto &row : Utilities::segmentInstrumentTable()) {
        // GBOT spot has no exchange text of its own; its pairs use GBOT's.
        const QString expected =
            row.iMarketSegmentId == 28 ? Utilities::getExchangeName(27) : Utilities::getExchangeName(row.iMarketSegmentId);
        EXPECT_EQ(row.sExchangeText, expected) << row.iMarketSegmentId;
    }
}
