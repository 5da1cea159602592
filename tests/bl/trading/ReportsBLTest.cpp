/*
 * Compares the request strings that ReportsBL writes, character by character, with expected text.
 * The tests build tables of Golden rows, and expectAll runs each row's function and reports a
 * mismatch under the row's name. The tables are grouped by how a request starts: a common report
 * header, no such header, fields read from the logged-in user, or a request header with a time and
 * a length. The manager version in Constants is shared state that ends up in field -50 of many
 * requests.
 */
#include <gtest/gtest.h>

#include <functional>

#include "bl/trading/ReportsBL.h"
#include "common/Constants.h"
#include "support/SessionFixture.h"

namespace {

using C = Constants;
using R = ReportsBL;

// These values all differ, so one of them passed in another's place shows up in the expected text.
const QString U = QStringLiteral("U1");
const QString G = QStringLiteral("G1");
const QString UC = QStringLiteral("UC1");
const QString GC = QStringLiteral("GC1");
const QString TOK = QStringLiteral("TOK");
const QString PDB = QStringLiteral("PDB");
const QString OMC = QStringLiteral("OMC");
const QString RMS = QStringLiteral("RMS");
const QString OFC = QStringLiteral("OFC");

struct Golden
{
    const char *name;
    // A function rather than a ready string, so the request is built only when expectAll reaches
    // the row.
    std::function<QString()> write;
    const char *expected;
};

// The requests as the web server and sockets receive them, before the channel's trailer; the clock
// is fixed at 09:07:03 for the request headers.
class ReportRequests : public standin::SessionFixture
{
protected:
    // A mismatch does not stop the loop, so one run reports all the rows that differ. Rows may
    // capture a test's locals by reference, since their functions are called before this returns.
    static void expectAll(const std::vector<Golden> &table)
    {
        for (const Golden &row : table)
            EXPECT_EQ(row.write(), QString::fromUtf8(row.expected)) << row.name;
    }
    // Fills one conversion from product M to product D and leaves the login mode to the caller,
    // because the mode decides whether field -102 is written. As M and D differ, swapping 368
    // (target) and 455 (source) would show.
    static PositionConversionDetails conversion(int iLoginMode)
    {
        PositionConversionDetails details;
        details.sSessionToken = TOK;
        details.sClientId = U;
        details.iSegmentId = 2;
        details.sToken = QStringLiteral("35001");
        details.sSymbol = QStringLiteral("NIFTY");
        details.sSeries = QStringLiteral("FUTIDX");
        details.iSide = 1;
        details.iQuantity = 50;
        details.sSourceProductCode = QStringLiteral("M");
        details.sTargetProductCode = QStringLiteral("D");
        details.iOrderRequestType = 1;
        details.sExpiry = QStringLiteral("27MAR2014");
        details.sOptionType = QStringLiteral("XX");
        details.sStrike = QStringLiteral("0");
        details.iClientOrderNo = 7;
        details.iLoginMode = iLoginMode;
        // The doubled backslash is one character in the text, so the path counts as 8 in the
        // message length.
        details.sOrderQueuePath = QStringLiteral("Q\\orders");
        return details;
    }
};

TEST_F(ReportRequests, CommonReportHeaderRequestsAreByteExact)
{
    expectAll({
        {"periodicities -19: unfilled header fields stay, empty",
         [] { return R::createPeriodicitesRequest(U, G, TOK, PDB, OMC); },
         "64=-19|67=U1|396=G1|397=|GroupCode=|4=TOK|-100=PDB|-104=OMC|-103=|-105=|-50=10.0.0.2|"},
        {"funds view -20", [] { return R::createFundsViewRequest(U, G, UC, GC, TOK, 3, PDB, OMC, RMS); },
         "64=-20|67=U1|396=G1|397=UC1|GroupCode=GC1|4=TOK|-100=PDB|-104=OMC|-103=RMS|-105=|-50=10.0.0.2|"
         "Periodicity=3"},
        {"net position -21: -105 empty in the header, filled last",
         [] { return R::createNetPositionRequest(U, G, UC, GC, TOK, 1, QStringLiteral("M"), PDB, OMC, RMS, OFC); },
         "64=-21|67=U1|396=G1|397=UC1|GroupCode=GC1|4=TOK|-100=PDB|-104=OMC|-103=RMS|-105=|-50=10.0.0.2|"
         "368=M|Position=1|-105=OFC"},
        {"stock view -22",
         [] {
             // Segment ids are joined by $, so 1, 2 and 8 become 1$2$8. An empty list leaves -122
             // without a value rather than dropping the field.
             return R::createStockViewRequest(U, G, UC, GC, TOK, PDB, OMC, RMS, OFC, {1, 2, 8});
         },
         "64=-22|67=U1|396=G1|397=UC1|GroupCode=GC1|4=TOK|-100=PDB|-104=OMC|-103=RMS|-105=OFC|-50=10.0.0.2|"
         "-122=1$2$8"},
        {"stock view -22 without segments",
         [] { return R::createStockViewRequest(U, G, UC, GC, TOK, PDB, OMC, RMS, OFC, {}); },
         "64=-22|67=U1|396=G1|397=UC1|GroupCode=GC1|4=TOK|-100=PDB|-104=OMC|-103=RMS|-105=OFC|-50=10.0.0.2|"
         "-122="},
        {"order messages -25 of a DFM and ADX user: one flag after an empty field",
         [] {
             // Both mapped segments are in the list, yet -127=1 is written once. It brings its own
             // bar after the one that ends the header, hence the double bar.
             return R::createOrderMessageRequest(U, UC, TOK, PDB, OMC, {1, C::C_V_MAPPED_DFM_CASH, C::C_V_MAPPED_ADX_CASH});
         },
         "64=-25|67=U1|396=|397=UC1|GroupCode=|4=TOK|-100=PDB|-104=OMC|-103=|-105=|-50=10.0.0.2||-127=1"},
        {"order messages -25 of a user on neither",
         [] {
             return R::createOrderMessageRequest(U, UC, TOK, PDB, OMC, {1, 8});
         },
         "64=-25|67=U1|396=|397=UC1|GroupCode=|4=TOK|-100=PDB|-104=OMC|-103=|-105=|-50=10.0.0.2|"},
        {"trade history -26",
         [] {
             // The dates go out as given: 5/2/2014 is neither padded nor reordered.
             return R::createTradeHistoryRequest(U, G, TOK, 2048, QStringLiteral("5/2/2014"), QStringLiteral("6/2/2014"),
                                                 PDB, OMC);
         },
         "64=-26|67=U1|396=G1|397=|GroupCode=|4=TOK|-100=PDB|-104=OMC|-103=|-105=|-50=10.0.0.2|"
         "1=2048|FromDate=5/2/2014|ToDate=6/2/2014"},
        {"broker messages -30", [] { return R::createBrokerMessageRequest(U, G, TOK, PDB, OMC); },
         "64=-30|67=U1|396=G1|397=|GroupCode=|4=TOK|-100=PDB|-104=OMC|-103=|-105=|-50=10.0.0.2|"},
        {"limits -18", [] { return R::getLimitsSet(U, G, UC, GC, TOK, PDB, OMC, RMS); },
         "64=-18|67=U1|396=G1|397=UC1|GroupCode=GC1|4=TOK|-100=PDB|-104=OMC|-103=RMS|-105=|-50=10.0.0.2|"},
    });
}

TEST_F(ReportRequests, HeaderCarriesTheManagerVersionOfTheLoginReply)
{
    // The header reads this static when a request is built, so the next request already carries
    // the new value.
    C::strManagerVersion = QStringLiteral("9.1.0.5");
    EXPECT_TRUE(R::createPeriodicitesRequest(U, G, TOK, PDB, OMC).endsWith(QStringLiteral("|-50=9.1.0.5|")));
    // Put back because the other tests expect -50=10.0.0.2. EXPECT_TRUE does not end the test when
    // it fails, so this line is still reached.
    C::strManagerVersion = QStringLiteral("10.0.0.2");
}

TEST_F(ReportRequests, RequestsWithoutHeaderAreByteExact)
{
    // Without the common header the field order differs from request to request and has to be
    // kept: -44 puts 397 last, -46 puts it before 67, and -58 puts -104 before -100. None of these
    // strings ends in a bar, and only -43 carries the version in -50.
    expectAll({
        {"exchange messages -29", [] { return R::createExchangeMessageRequest(TOK, 1, QStringLiteral("24"), PDB); },
         "64=-29|4=TOK|-100=PDB|1=1|Hours=24"},
        {"membership -34", [] { return R::createMemberShipDetailsRequest(); }, "64=-34"},
        {"exchange timings -37", [] { return R::createExchangeTimingsRequest(); }, "64=-37"},
        {"links -39", [] { return R::createLinksValuesRequest(); }, "64=-39"},
        {"alert signs -42", [] { return R::createAlertSignDetailsRequest(TOK, PDB, OMC); },
         "64=-42|4=TOK|-100=PDB|-104=OMC"},
        {"set alert -43",
         [] {
             // The arguments are written in parameter order, from the token in 4 to the user code
             // in 397, and the version is added after them. Nearly all are strings, so the
             // compiler would not notice two that changed places.
             return R::createSetAlertRequest(TOK, PDB, OMC, QStringLiteral("1"), QStringLiteral("22"), QStringLiteral("P1"),
                                             QStringLiteral("P2"), QStringLiteral(">"), QStringLiteral("100"),
                                             QStringLiteral("1"), QStringLiteral("100"), QStringLiteral("0"),
                                             QStringLiteral("rem"), U, UC);
         },
         "64=-43|4=TOK|-100=PDB|-104=OMC|1=1|7=22|-116=P1|-117=P2|-118=>|-119=100|-120=1|399=100|16=0|1003=rem|"
         "67=U1|397=UC1|-50=10.0.0.2"},
        {"pending alerts -44", [] { return R::createAlertsPendingRequest(TOK, PDB, OMC, UC); },
         "64=-44|4=TOK|-100=PDB|-104=OMC|397=UC1"},
        {"delete alert -45",
         [] {
             return R::createDeleteAlertRequest(TOK, PDB, OMC, UC, QStringLiteral("1"), QStringLiteral("22"),
                                                QStringLiteral("9"));
         },
         "64=-45|4=TOK|-100=PDB|-104=OMC|397=UC1|1=1|7=22|-115=9"},
        {"alert logs -46", [] { return R::createAlertLogsRequest(TOK, PDB, OMC, UC, U, G); },
         "64=-46|4=TOK|-100=PDB|-104=OMC|397=UC1|67=U1|396=G1"},
        {"banned-scrip setting -56", [] { return R::createGetBannedScripUserConfigRequest(TOK, PDB, U, G); },
         "64=-56|67=U1|396=G1|4=TOK|-100=PDB"},
        {"banned-scrip save -57",
         [] { return R::createSaveBannedScripUserConfigRequest(TOK, PDB, U, G, QStringLiteral("1")); },
         "64=-57|67=U1|396=G1|-127=1|4=TOK|-100=PDB"},
        {"purchase power -58", [] { return R::createPurchasePowerRequest(TOK, PDB, U, OMC); },
         "64=-58|67=U1|4=TOK|-104=OMC|-100=PDB"},
        {"help file -63, mobile: the bare word", [] { return R::createHelpFileURLMRequest(); }, "64=-63|TAVIXMOBILE"},
        {"help file -63, tablet", [] { return R::createHelpFileURLTRequest(); }, "64=-63|TAVIXTABLET"},
        {"chart -27: the description right after ScripDesc",
         [] {
             // Token comes before segment in this call and in its text ("22" goes to 7, then "1"
             // to 1), the reverse of the alert requests above.
             return R::getChartURL(TOK, PDB, QStringLiteral("22"), QStringLiteral("1"), QStringLiteral("1000"),
                                   QStringLiteral("1"), QStringLiteral("D"), QStringLiteral("300"), QStringLiteral("200"),
                                   QStringLiteral("1"), QStringLiteral("5"), QStringLiteral("NIFTY"));
         },
         "64=-27|4=TOK|-100=PDB|7=22|1=1|79=1000|Period=1|DataBar=D|Width=300|Height=200|SMA=1|SMABar=5|"
         "ScripDescNIFTY"},
        {"chart image removal -28", [] { return R::deleteChartImage(QStringLiteral("c1.png")); }, "64=-28|Image=c1.png"},
    });
}

TEST_F(ReportRequests, EventScannerRequestsReadTheLoggedInUser)
{
    // The group GRP7, user code UC42 and session token TOKEN-1 in the expected text come from this
    // user, not from the constants above.
    const User &user = loggedIn();
    // Where the version is present it comes straight after the code instead of closing a header.
    // The group in 396 is written for set and stop but not for conditions or logs, and logs carry
    // no version either.
    expectAll({
        {"conditions -59", [&] { return R::createGetEventScannerConditionsRequest(user); },
         "64=-59|-50=10.0.0.2|397=UC42|67=U1|4=TOKEN-1|-100=PDB=conn|-104=OMC"},
        {"set -60: the conditions unchanged",
         [&] { return R::createSetEventScannerConditionsRequest(user, QStringLiteral("1=1|7=22")); },
         "64=-60|-50=10.0.0.2|397=UC42|67=U1|396=GRP7|4=TOKEN-1|-100=PDB=conn|-104=OMC|1=1|7=22"},
        {"stop -61", [&] { return R::createStopEventScannerConditionsRequest(user); },
         "64=-61|-50=10.0.0.2|397=UC42|67=U1|396=GRP7|4=TOKEN-1|-100=PDB=conn|-104=OMC"},
        {"logs -62", [&] { return R::createDravoAlertLogsRequest(user); },
         "64=-62|397=UC42|67=U1|4=TOKEN-1|-100=PDB=conn|-104=OMC"},
    });
}

// Field 65 holds the length of the whole message, its own digits included. Holdings is the
// exception in this table: it leaves # there.
TEST_F(ReportRequests, RequestHeaderRequestsAreByteExact)
{
    // Without the token and the length digits the gainers message has 78 characters, so 78 + 19 +
    // 2 digits gives 99, the largest length that still fits in two digits.
    const QString T19(19, u'T');
    // One character more gives 78 + 20 + 2 = 100, which needs a third digit, and that digit counts
    // as well: 78 + 20 + 3 = 101. Adding the digits of a first estimate would give 100 and be
    // wrong.
    const QString T20(20, u'T');
    // The two conversions show the count following an optional field: "-102=Q\orders|" has 14
    // characters, so Streaming's 157 becomes 171 in Lite. In the most active pair only the digit
    // in 95 changes, so both stay at 82.
    expectAll({
        {"holdings -53 keeps the length placeholder", [] { return R::createHoldingsRequest(TOK, PDB, OFC, OMC, U, G, 0); },
         "63=QV3.0|64=-53|65=#|66=09:07:03|4=TOK|-104=OMC|-105=OFC|-100=PDB|67=U1|396=G1|1=0"},
        {"gainers 157, kind 1: 99 characters", [&] { return R::createTopGainerRequest(T19, 1, 1, 1, QStringLiteral("EQ")); },
         "63=QV3.0|64=157|65=99|66=09:07:03|4=TTTTTTTTTTTTTTTTTTT|95=1|1=1|38=1|32=EQ|309=0|310=9999999|36=10"},
        {"losers 157, any other kind: one more character makes 101, its own third digit counted",
         [&] { return R::createTopGainerRequest(T20, 5, 1, 1, QStringLiteral("EQ")); },
         "63=QV3.0|64=157|65=101|66=09:07:03|4=TTTTTTTTTTTTTTTTTTTT|95=2|1=1|38=1|32=EQ|309=0|310=9999999|36=10"},
        {"most active 159 by value", [] { return R::createMostActiveSecuritiesRequest(TOK, 2, 3, 2, QStringLiteral("A")); },
         "63=QV3.0|64=159|65=82|66=09:07:03|4=TOK|95=2|1=3|38=2|32=A|309=0|310=9999999|36=10"},
        {"most active 159 by volume", [] { return R::createMostActiveSecuritiesRequest(TOK, 1, 3, 2, QStringLiteral("A")); },
         "63=QV3.0|64=159|65=82|66=09:07:03|4=TOK|95=1|1=3|38=2|32=A|309=0|310=9999999|36=10"},
        {"position conversion 250, Streaming: no order queue",
         [] { return R::generatePositionConversionRequest(conversion(C::VAL_MODE_STREAMING)); },
         "63=QV3.0|64=250|65=157|66=09:07:03|4=TOK|1=2|7=35001|31=NIFTY|32=FUTIDX|10=7|28=7|11=1|12=50|59=U1|"
         "55=35001|22=1|368=D|455=M|32=|33=27MAR2014|34=0|35=XX|43=|"},
        {"position conversion 250, Lite: the order queue counted",
         [] { return R::generatePositionConversionRequest(conversion(C::C_V_MODE_LITE)); },
         "63=QV3.0|64=250|65=171|66=09:07:03|4=TOK|1=2|7=35001|31=NIFTY|32=FUTIDX|10=7|28=7|11=1|12=50|59=U1|"
         "55=35001|22=1|368=D|455=M|32=|33=27MAR2014|34=0|35=XX|43=|-102=Q\\orders|"},
    });
}

} // namespace
