// Seeds of the parser bodies, made from what the scripted broker of the tests sends: its login
// reply, settings reply, chart bars, news table, index and depth messages, report tables and the
// order desk's records and pushes. Written with the reader seeds by fuzz_seed_writer.
#include "ParserSeeds.h"

#include <QByteArray>
#include <QDate>
#include <QString>
#include <QStringList>

#include "support/ChartBarsFixture.h"
#include "support/LoginReplyFixture.h"
#include "support/NewsPageStandIn.h"
#include "support/OrderDesk.h"
#include "support/RegistrationFixture.h"
#include "support/ReportDesk.h"
#include "support/SessionBroker.h"
#include "support/TradeHistoryDesk.h"
#include "ui/charts/HistoryPacking.h"

namespace FuzzSeeds {

namespace {

// Puts the choice or flags byte that several bodies read from data[0] in front of the text they
// decode from the rest. The count constructor of QByteArray keeps a zero byte, so choice 0 works
// like the others.
QByteArray withByte(char first, const QString &text)
{
    return QByteArray(1, first) + text.toUtf8();
}

// Must stay the character at which the order book body cuts its input. In UTF-8 it is a single
// byte, so it survives toUtf8() unchanged.
const QChar SectionBreak(0x1e);

// The login body takes its whole input as the reply, so no choice byte goes in front. Each variant
// starts from a fresh fixture, so a change made for one seed cannot leak into the next.
void loginSeeds(const SeedSink &write)
{
    write("login_reply", QStringLiteral("streaming"), standin::LoginReplyFixture().text().toUtf8());
    standin::LoginReplyFixture lite;
    lite.withoutSecondFactor();
    lite.streamingAllowed = QStringLiteral("0");
    lite.marketStatus.reset();
    write("login_reply", QStringLiteral("lite-no-market-status"), lite.text().toUtf8());
    // Two orders and one trade, with the trade naming ORD1 again. The ü takes two bytes in UTF-8,
    // so byte and character positions differ after it.
    standin::LoginReplyFixture books;
    books.orders = {QStringLiteral("64=-23|17=ORD1|22=1"), QStringLiteral("64=-23|17=ORD2|22=2|18=Zürich")};
    books.trades = {QStringLiteral("64=-24|17=ORD1|23=T1|22=1")};
    books.profiles.append(QStringLiteral("61=2|83=P2|84=Second|36=1|-84=1"));
    write("login_reply", QStringLiteral("books"), books.text().toUtf8());
    // The stated count becomes 5 while no order record is added here to go with it.
    standin::LoginReplyFixture counts;
    counts.orderCount = QStringLiteral("5");
    write("login_reply", QStringLiteral("short-orders"), counts.text().toUtf8());
    // A refusal takes the body's last branch if it parses without an exception: nobody is logged
    // on, and no channel may have been opened.
    standin::LoginReplyFixture refused;
    refused.status = QStringLiteral("64=102|70=10001|19=Invalid user");
    write("login_reply", QStringLiteral("refused"), refused.text().toUtf8());
    standin::LoginReplyFixture noExchanges;
    noExchanges.exchangesAllowed = QString();
    write("login_reply", QStringLiteral("no-exchanges"), noExchanges.text().toUtf8());
}

// The settings body splits its input at "|", so joining with the same character gives back the
// same fields, provided no field contains one.
void settingsSeeds(const SeedSink &write)
{
    const QStringList full = registration_fixture::fullReply();
    write("broker_settings", QStringLiteral("full"), full.join(u'|').toUtf8());
    // Keeps at most the first 40 fields; mid() returns what there is if the list is shorter.
    write("broker_settings", QStringLiteral("positional"), full.mid(0, 40).join(u'|').toUtf8());
    write("broker_settings", QStringLiteral("short"), QByteArrayLiteral("0|http://web.example/AJAX|ON|OFF"));
}

void chartSeeds(const SeedSink &write)
{
    // Flags: bit 0 historical, bits 1-2 the locator (1: 100), bits 3-7 the cut.
    const auto intraday = standin::ChartBarsFixture::intradayBars(6);
    // 0x12 is binary 00010 01 0: intraday, locator index 1 (100) and cut value 2. With six bars
    // the cut is 2 % 7 = 2, so the pieces hold two and four bars.
    write("chart_history", QStringLiteral("intraday"),
          withByte('\x12', standin::ChartBarsFixture::intradayReply(1, 22, intraday)));
    // 0x02 leaves the cut at 0, so the first piece is empty and the second holds the single bar.
    // Segment 2 is the other segment the body accepts.
    write("chart_history", QStringLiteral("intraday-one"),
          withByte('\x02', standin::ChartBarsFixture::intradayReply(2, 22, intraday.mid(0, 1))));
    const auto days = standin::ChartBarsFixture::historicalBars(5);
    // 0x13 sets bit 0 for historical and keeps locator 100 and cut 2, which parts five days into
    // two and three. The bars are packed with chartServer(), the value the body also reads them
    // with; a different one here would no longer match the reader.
    write("chart_history", QStringLiteral("historical"),
          withByte('\x13', standin::ChartBarsFixture::historicalReply(1, 22, days, HistoryPacking::chartServer())));
    // 0x05 is binary 00000 10 1: historical, locator index 2 (10000), cut 0.
    write("chart_history", QStringLiteral("historical-four-decimals"),
          withByte('\x05', standin::ChartBarsFixture::historicalReply(2, 22, days, HistoryPacking::chartServer())));
    // Token 23 differs from the 22 the body asks for, so the reply belongs to another instrument.
    write("chart_history", QStringLiteral("foreign"),
          withByte('\x02', standin::ChartBarsFixture::intradayReply(1, 23, intraday)));
}

void newsSeeds(const SeedSink &write)
{
    // The second story has no link and a euro sign, which is three bytes in UTF-8. The body
    // expects one story per row after the heading, here two.
    write("news_reply", QStringLiteral("stories"),
          standin::NewsPageStandIn::table(
              {{QStringLiteral("05/03/2014 09:15"), QStringLiteral("NSE"), QStringLiteral("Results announced"),
                QStringLiteral("http://n.example/1")},
               {QStringLiteral("05/03/2014 09:20"), QStringLiteral("BSE"), QStringLiteral("Dividend €"), QString()}})
              .toUtf8());
    write("news_reply", QStringLiteral("heading-only"), standin::NewsPageStandIn::table({}).toUtf8());
}

void indexSeeds(const SeedSink &write)
{
    // First byte: 0 is segment 1 token 26000, 1 token 26017 (four decimals), 2 segment 128.
    write("index_update", QStringLiteral("value"),
          withByte('\x00', standin::SessionBroker::indexValue(QStringLiteral("26000"))));
    write("index_update", QStringLiteral("four-decimals"),
          withByte('\x01', standin::SessionBroker::indexValue(QStringLiteral("26017"))));
    // Choice 0 selects token 26000, the second of the two instruments, so the one being watched is
    // not the first in the message.
    write("index_update", QStringLiteral("touchline"),
          withByte('\x00', standin::SessionBroker::touchlineMessage(
                               {QStringLiteral("1=1$7=22"), QStringLiteral("1=1$7=26000")}, 3)));
    // The first record is for another token, and the next two are for the watched one with
    // different values in field 27. The body also feeds the three one by one behind "64=222|" and
    // expects the same display.
    write("index_update", QStringLiteral("records"),
          withByte('\x00', QStringLiteral("64=222|7=26009|27=100|41=1#7=26000|27=300|41=200#7=26000|27=250|41=200")));
    // Choice 2 sets segment 128 on the ticker, while the record carries -1 in field 1 and the
    // matching token 5.
    write("index_update", QStringLiteral("segment"), withByte('\x02', QStringLiteral("64=222|1=-1|7=5|27=900|41=950")));
}

// The body takes the byte modulo 7, and 6 reaches its default case, the trade history. Reordering
// that switch means changing the bytes here too.
void reportSeeds(const SeedSink &write)
{
    // First byte: periodicities, funds, net position, stock view, holdings, purchase power, trade history.
    write("report_tables", QStringLiteral("periodicities"), withByte('\x00', standin::ReportDesk::periodicities()));
    write("report_tables", QStringLiteral("funds"), withByte('\x01', standin::ReportDesk::funds()));
    write("report_tables", QStringLiteral("net-position"), withByte('\x02', standin::ReportDesk::netPosition()));
    write("report_tables", QStringLiteral("net-position-extended"),
          withByte('\x02', standin::ReportDesk::extendedNetPositionRow().join(u'$') + u'|'));
    write("report_tables", QStringLiteral("stock-view"), withByte('\x03', standin::ReportDesk::stockView()));
    write("report_tables", QStringLiteral("holdings"), withByte('\x04', standin::ReportDesk::holdings()));
    write("report_tables", QStringLiteral("purchase-power"), withByte('\x05', standin::ReportDesk::purchasePower()));
    write("report_tables", QStringLiteral("limits-set"),
          withByte('\x05', standin::ReportDesk::purchasePower(QStringLiteral("200"), QStringLiteral("3"),
                                                              QStringLiteral("150"), QStringLiteral("1"))));
    write("report_tables", QStringLiteral("trade-history"), withByte('\x06', standin::TradeHistoryDesk::history()));
    // A bare code in place of a table; the next seed has a code followed by a text.
    write("report_tables", QStringLiteral("session-ended"), withByte('\x02', QStringLiteral("-100")));
    write("report_tables", QStringLiteral("failure"), withByte('\x03', QStringLiteral("-101|No records")));
}

void orderSeeds(const SeedSink &write)
{
    // An order through the desk's script: acknowledged, answered, part-filled, the fill repeated,
    // then filled; the downloads then hold the desk's book.
    QStringList pushed;
    standin::OrderDesk desk;
    // The callback appends to a list declared before the desk, so the list outlives the desk that
    // holds the reference. It has to be set before the request below for the desk's messages to be
    // collected.
    desk.setPush([&pushed](const QStringList &messages) {
        pushed += messages;
        return true;
    });
    // The fills of 4 and 6 add up to the 10 in field 12 of the request. Changing one of these
    // numbers means adjusting the others if the order is still to end up filled.
    desk.queueScript({standin::DeskStep::ack(), standin::DeskStep::respond(), standin::DeskStep::trade(4),
                      standin::DeskStep::repeatTrade(), standin::DeskStep::respondTrade(6)});
    desk.takeSocketRequest(
        QStringLiteral("63=QV3.0|64=121|65=186|66=09:07:03|4=TOKEN|1=1|7=22|72=1|11=1|12=10|13=0|14=10005|15=0|16=1|"
                       "59=U1|368=M|22=1|43=|31=ABC|29=EQUITIES|32=EQ|33=|34=|35=|47=1|48=5|254=0|486=|60=|10=1|462=0|"
                       "^^|-100=PCON|-102=MSMQ|-105=FEED|-104=OMCON"));
    // Asked for after the request, so that the replies reflect the order just placed. The extra
    // ORD1 record is added to the download.
    const QString orders = desk.orderBookReply({QStringLiteral("64=-23|17=ORD1|22=1")});
    const QString trades = desk.tradeBookReply({});
    // Section order is fixed by the body: orders, trades, then one update per section. The inner
    // brackets join the lists before join() turns them into text.
    write("order_book", QStringLiteral("downloads-and-updates"),
          (QStringList{orders, trades} + pushed).join(SectionBreak).toUtf8());
    // Two blank sections hold the places of the downloads; without them the first two updates
    // would be read as downloads. The pushes then arrive a second time in the same order.
    write("order_book", QStringLiteral("updates-twice"),
          (QStringList{QString(), QString()} + pushed + pushed).join(SectionBreak).toUtf8());
    write("order_book", QStringLiteral("downloads"), (QStringList{orders, trades}).join(SectionBreak).toUtf8());
}

void depthSeeds(const SeedSink &write)
{
    // The feed shows segment 1 token 22 and segment 2 token 35001.
    write("depth", QStringLiteral("equity"),
          standin::SessionBroker::bestFiveReply(QStringLiteral("1"), QStringLiteral("22")).toUtf8());
    // Records of one message are separated by "#". mid(7) drops the first seven characters of the
    // second reply, as many as a field like "64=222|" has, so the cut depends on the length of
    // that prefix.
    write("depth", QStringLiteral("two-records"),
          (standin::SessionBroker::bestFiveReply(QStringLiteral("1"), QStringLiteral("22")) + u'#' +
           standin::SessionBroker::bestFiveReply(QStringLiteral("2"), QStringLiteral("35001")).mid(7))
              .toUtf8());
    write("depth", QStringLiteral("trade-range"),
          standin::SessionBroker::tradeExecutionRange(QStringLiteral("2"), QStringLiteral("35001")).toUtf8());
}

} // namespace

// The groups are independent and may run in any order. Within one target folder the names must
// differ, because the writer behind the sink replaces a file that already exists.
void writeParserSeeds(const SeedSink &write)
{
    loginSeeds(write);
    settingsSeeds(write);
    chartSeeds(write);
    newsSeeds(write);
    indexSeeds(write);
    reportSeeds(write);
    orderSeeds(write);
    depthSeeds(write);
}

} // namespace FuzzSeeds
