/*
 * Covers the pane that shows security or contract information, in two layers. The first tests call
 * the static functions that rearrange a reply's fields into the fixed positions of the display,
 * with no screen or broker. The fixture then logs on in Lite mode, creates the pane from QML and
 * sends it instruments as the lookup popup would; the tests read the requests from the broker and
 * the values from details(). InstrumentInfoDesk supplies both the scripted replies and the
 * expected values, numbered by reply field.
 */
#include <QQmlEngine>
#include <QtTest/QTest>
#include <gtest/gtest.h>

#include <memory>

#include "bl/trading/Scrip.h"
#include "common/CustomEvent.h"
#include "support/BrokerScreenFixture.h"
#include "support/InstrumentInfoDesk.h"
#include "support/LoginScreenStandIn.h"
#include "support/QmlHarness.h"
#include "ui/components/PopupCB.h"
#include "ui/instruments/SecurityNContractInfoGCB.h"
#include "ui/components/AlertsCB.h"

namespace {

using C = Constants;
using standin::InstrumentInfoDesk;

// Positions from..to of a value list, and the expected values of fields start.. or "NA".
QStringList slice(const QStringList &values, int from, int to)
{
    // Both ends are included: 16 to 19 gives four values.
    return values.mid(from, to - from + 1);
}
QStringList fromFields(int iFirstField, int iCount)
{
    QStringList values;
    // fromFields(18, 4) gives the values of reply fields 18 to 21. The index here is that of the
    // reply, not of the display position.
    for (int i = 0; i < iCount; ++i)
        values.append(InstrumentInfoDesk::value(iFirstField + i));
    return values;
}
QStringList notAvailable(int iCount)
{
    return QStringList(iCount, QStringLiteral("NA"));
}
TEST(SecurityNContractInfoValues, ContractPositionsByMappedSegment)
{
    const QStringList fields = InstrumentInfoDesk::contractInfo().split(QLatin1Char('|'));
    struct Case
    {
        int iMapSegment;
        // Each flag tells whether that group of positions is filled from the reply or reads NA for
        // the segment.
        bool b16to19, b20to22, b23to28, b29to30;
    };
    const Case cases[] = {
        {C::C_V_MAPPED_NSE_DERIVATIVES, false, false, false, false},
        {C::C_V_MAPPED_MCX_DERIVATIVES, true, true, false, true},
        {C::C_V_MAPPED_NCDEX_DERIVATIVES, false, true, true, true},
        {C::C_V_MAPPED_MCX_SPOT, false, true, false, false},
        {C::C_V_MAPPED_NMCE_DERIVATIVES, false, true, false, false},
    };
    for (const Case &row : cases) {
        // The result has 31 positions for each of these segments. Positions 0 to 14 take fields 1
        // to 15, and position 15 takes field 0. Further on the order is shifted: 16 to 19 read
        // fields 18 to 21, 20 to 22 read 22 to 24, 23 to 28 read 25 to 30, and 29 to 30 go back to
        // fields 16 and 17.
        const QStringList values = SecurityNContractInfoGCB::contractValues(fields, row.iMapSegment);
        ASSERT_EQ(values.size(), 31);
        EXPECT_EQ(slice(values, 0, 14), fromFields(1, 15)) << row.iMapSegment;
        EXPECT_EQ(values[15], InstrumentInfoDesk::value(0)) << row.iMapSegment;
        EXPECT_EQ(slice(values, 16, 19), row.b16to19 ? fromFields(18, 4) : notAvailable(4)) << row.iMapSegment;
        EXPECT_EQ(slice(values, 20, 22), row.b20to22 ? fromFields(22, 3) : notAvailable(3)) << row.iMapSegment;
        EXPECT_EQ(slice(values, 23, 28), row.b23to28 ? fromFields(25, 6) : notAvailable(6)) << row.iMapSegment;
        EXPECT_EQ(slice(values, 29, 30), row.b29to30 ? fromFields(16, 2) : notAvailable(2)) << row.iMapSegment;
        // In these rows the margin block appears exactly where positions 29 and 30 are filled.
        EXPECT_EQ(SecurityNContractInfoGCB::hasMarginBlock(row.iMapSegment), row.b29to30) << row.iMapSegment;
    }
}

TEST(SecurityNContractInfoValues, ShortRepliesAndFieldsWithoutValueReadEmpty)
{
    // A field is a name and a value parted by a dollar sign, and the value is the second piece.
    // "ISIN$INE002A01018$x" thus gives INE002A01018, and "no value", having no such sign, gives an
    // empty text.
    const QStringList security = SecurityNContractInfoGCB::securityValues(
        {QStringLiteral("Name$RELIANCE"), QStringLiteral("ISIN$INE002A01018$x"), QStringLiteral("no value")});
    ASSERT_EQ(security.size(), 17);
    EXPECT_EQ(security[15], QStringLiteral("RELIANCE"));
    EXPECT_EQ(security[0], QStringLiteral("INE002A01018")) << "the second piece only";
    EXPECT_EQ(security[1], QString());
    // Position 16 lies past this three-field reply, yet the list keeps its full length of 17.
    EXPECT_EQ(security[16], QString());
    const QStringList contract =
        SecurityNContractInfoGCB::contractValues({QStringLiteral("-102")}, C::C_V_MAPPED_MCX_DERIVATIVES);
    // The single field "-102" is found for position 15 but has no second piece. Position 16 would
    // read field 18, which is absent, so it is empty; position 23 is NA because the segment does
    // not use it, whatever the reply holds.
    EXPECT_EQ(contract[15], QString());
    EXPECT_EQ(contract[16], QString()) << "past the reply, not NA";
    EXPECT_EQ(contract[23], QStringLiteral("NA"));
}

// The pane created from its layout after a Lite login, its instruments chosen through the lookup
// it opens.
class SecurityNContractInfo : public standin::BrokerScreenTest
{
protected:
    void SetUp() override
    {
        // The desk's replies are on the broker before the base class sets up and before the login
        // below.
        InstrumentInfoDesk::install(broker);
        BrokerScreenTest::SetUp();
        // A bare popup takes the place of the real lookup under the name the pane asks for. It
        // makes no choice itself, so the tests dispatch SCRIP_ADD on it.
        app.registerPopupForm(QStringLiteral("SymbolLookupPopup"), [] { return new PopupCB; });
        ASSERT_TRUE(logOnLite());
        layout = standin::createQml(engine, "import Tavix\nSecurityNContractInfoG { width: 360; height: 600 }");
        ASSERT_TRUE(layout);
        // layout owns the object and screen is a second pointer to it. The cast gives null if the
        // layout's root is of another type, which the next line catches.
        screen = qobject_cast<SecurityNContractInfoGCB *>(layout.get());
        ASSERT_TRUE(screen);
    }
    void TearDown() override
    {
        // The pane goes before the base class takes down the session it uses.
        layout.reset();
        BrokerScreenTest::TearDown();
    }

    // Opens the lookup from the search control and chooses the instrument in it; waits for the reply.
    void choose(Scrip &scrip)
    {
        // A fatal assertion in this helper ends the helper alone; the calling test carries on with
        // its own checks.
        screen->btnSearch_clickHandler();
        ASSERT_TRUE(screen->symbolLookupPopup());
        CustomEvent event(CustomEvent::SCRIP_ADD);
        event.oData = QVariantMap{{QStringLiteral("Activity"), C::ScripLookup_Activity_SecurityNContractInfo},
                                  {QStringLiteral("Scrip"), QVariant::fromValue<QObject *>(&scrip)}};
        EventTarget::dispatchEvent(screen->symbolLookupPopup(), event);
        // Checked right after the dispatch, before the event loop runs: the pane is already
        // waiting and the values of the previous instrument are already hidden.
        EXPECT_TRUE(screen->busy());
        EXPECT_FALSE(screen->securityDetails() || screen->contractDetails());
        ASSERT_TRUE(QTest::qWaitFor([&] { return !screen->busy(); }, 5000));
    }
    static std::shared_ptr<Scrip> instrument(int iSegment, const char *symbol, const char *expiry, const char *strike,
                                             const char *option, const char *type)
    {
        // The token is the same for all instruments, which is why the requests below carry 7=4711.
        // Texts that do not apply to a kind of instrument are passed empty.
        return Scrip::createScripFromDetails(iSegment, 4711, QString::fromUtf8(symbol), QString(), QString::fromUtf8(expiry),
                                             QString::fromUtf8(strike), QString::fromUtf8(option), QString::fromUtf8(type));
    }
    QStringList shown(int from, int to) const { return slice(screen->details()->texts(), from, to); }
    int marginBlocks() const { return int(screen->marginContainer()->childItems().size()); }
    QString lastRequest(const char *code)
    {
        const QStringList requests = broker.webRequests(QString::fromLatin1(code));
        // last() on an empty list is not allowed, so a missing request gives a text that fails the
        // comparison and shows up in its message.
        return requests.isEmpty() ? QStringLiteral("(none)") : requests.last();
    }

    // Declared before layout, so the engine outlives the objects created with it.
    QQmlEngine engine;
    std::unique_ptr<QObject> layout;
    SecurityNContractInfoGCB *screen = nullptr;
};

TEST_F(SecurityNContractInfo, StartsWaitingForAChoice)
{
    EXPECT_FALSE(screen->busy());
    // Before a choice the pane is idle, not busy: it shows the prompt to select and has nothing to
    // wait for.
    EXPECT_TRUE(screen->noData());
    EXPECT_EQ(screen->noDataMessage(), QStringLiteral("Select Scrip"));
    ASSERT_TRUE(screen->marginContainer()) << "the layout places the margin container";
}

TEST_F(SecurityNContractInfo, CashShareGetsTheSecurityInformation)
{
    auto share = instrument(C::C_V_NSE_CASH, "RELIANCE", "", "", "", "EQUITIES");
    choose(*share);
    // A cash share is asked for with code -11 and not with the contract code -12.
    ASSERT_EQ(broker.webRequests(QStringLiteral("-11")).size(), 1);
    EXPECT_TRUE(broker.webRequests(QStringLiteral("-12")).isEmpty());
    // Just the start is compared, up to the name of field 4, whose value is left open.
    EXPECT_TRUE(lastRequest("-11").startsWith(QStringLiteral("64=-11|1=1|7=4711|4="))) << lastRequest("-11").toStdString();
    EXPECT_TRUE(screen->securityDetails());
    EXPECT_FALSE(screen->contractDetails());
    EXPECT_FALSE(screen->noData());
    EXPECT_EQ(shown(0, 14), fromFields(1, 15));
    // Position 15 takes field 0 as in a contract, but position 16 takes field 16, where a contract
    // would read field 18 or NA.
    EXPECT_EQ(screen->details()->at(15), InstrumentInfoDesk::value(0));
    EXPECT_EQ(screen->details()->at(16), InstrumentInfoDesk::value(16));
    // Once the reply is handled the pane no longer remembers a request.
    EXPECT_EQ(screen->mode(), SecurityNContractInfoGCB::NoRequest);
    // Looks the label up in the QML tree to show that the layout itself displays the value.
    auto *name = layout->findChild<QObject *>(QStringLiteral("lblSecurityName"));
    ASSERT_TRUE(name);
    EXPECT_EQ(name->property("text").toString(), InstrumentInfoDesk::value(0));
}

TEST_F(SecurityNContractInfo, IndexOptionHasNoMarginBlock)
{
    auto option = instrument(C::C_V_NSE_DERIVATIVES, "NIFTY", "27MAR2014", "6500", "CE", "OPTIDX");
    choose(*option);
    // A contract is described by its parts and not by its token: symbol, expiry, instrument,
    // strike and option type, in this order.
    EXPECT_TRUE(lastRequest("-12").startsWith(QStringLiteral("64=-12|1=2|31=NIFTY|33=27MAR2014|43=OPTIDX|34=6500|35=CE|4=")))
        << lastRequest("-12").toStdString();
    EXPECT_TRUE(screen->contractDetails());
    // All 15 optional positions read NA for this segment, and no margin block is created.
    EXPECT_EQ(shown(16, 30), notAvailable(15));
    EXPECT_FALSE(screen->marginGroupVisible());
    EXPECT_EQ(marginBlocks(), 0);
}

TEST_F(SecurityNContractInfo, CommodityFuturesShowOneMarginBlockReadingTheScreensValues)
{
    // Four choices follow on one pane: two with the same kind of block, one of another segment,
    // and one without a block. A block left over from an earlier choice would show in the counts.
    auto gold = instrument(C::C_V_MCX_DERIVATIVES, "GOLD", "05APR2014", "", "", "FUTCOM");
    choose(*gold);
    EXPECT_EQ(shown(16, 22), fromFields(18, 4) + fromFields(22, 3));
    EXPECT_EQ(shown(23, 28), notAvailable(6));
    EXPECT_EQ(shown(29, 30), fromFields(16, 2));
    EXPECT_TRUE(screen->marginGroupVisible());
    ASSERT_EQ(marginBlocks(), 1);
    // The block holds no copy of the values. It points to the pane's own details object, so its
    // first label shows position 16, which is reply field 18 here.
    EXPECT_EQ(screen->marginDetails()->property("acDetails").value<QObject *>(), screen->details());
    QQuickItem *first = standin::itemNamed(screen->marginDetails(), QStringLiteral("lblMargin1"));
    ASSERT_TRUE(first);
    EXPECT_EQ(first->property("text").toString(), InstrumentInfoDesk::value(18));

    auto silver = instrument(C::C_V_MCX_DERIVATIVES, "SILVER", "05MAY2014", "", "", "FUTCOM");
    choose(*silver);
    EXPECT_EQ(marginBlocks(), 1) << "the second choice replaces the block";

    auto soy = instrument(C::C_V_NCDEX_DERIVATIVES, "SYBEANIDR", "20MAR2014", "", "", "FUTCOM");
    choose(*soy);
    EXPECT_EQ(shown(16, 19), notAvailable(4));
    // Three, six and two values make up the eleven positions from 20 to 30.
    EXPECT_EQ(shown(20, 30), fromFields(22, 3) + fromFields(25, 6) + fromFields(16, 2));
    EXPECT_EQ(marginBlocks(), 1);

    auto option = instrument(C::C_V_NSE_DERIVATIVES, "NIFTY", "27MAR2014", "6500", "CE", "OPTIDX");
    choose(*option);
    EXPECT_EQ(marginBlocks(), 0);
    EXPECT_FALSE(screen->marginGroupVisible());
}

TEST_F(SecurityNContractInfo, SpotContractsAreAskedForAsCommodities)
{
    struct Case
    {
        int iSegment;
        const char *type, *sent;
    };
    // SPOT becomes COM for the first three segments. MCX spot keeps SPOT, and a future's name is
    // left alone.
    const Case cases[] = {
        {C::C_V_DGCX_SPOT, "SPOT", "COM"},
        {C::C_V_BFX_SPOT, "SPOT", "COM"},
        {C::C_V_GBOT_SPOT, "SPOT", "COM"},
        {C::C_V_MCX_SPOT, "SPOT", "SPOT"},
        {C::C_V_DGCX_DERIVATIVES, "FUTCOM", "FUTCOM"},
    };
    for (const Case &row : cases) {
        // A new record for each row, because the rewrite changes the record itself.
        auto spot = instrument(row.iSegment, "GOLD", "", "", "", row.type);
        choose(*spot);
        EXPECT_TRUE(lastRequest("-12").contains(QStringLiteral("|43=%1|").arg(QString::fromUtf8(row.sent))))
            << row.iSegment << ": " << lastRequest("-12").toStdString();
        EXPECT_EQ(spot->getInstrumentName(), QString::fromUtf8(row.sent)) << "the chosen record keeps it";
    }
}

TEST_F(SecurityNContractInfo, EmptyReplyAfterDataShowsNoDataFound)
{
    auto share = instrument(C::C_V_NSE_CASH, "RELIANCE", "", "", "", "EQUITIES");
    choose(*share);
    ASSERT_TRUE(screen->securityDetails());
    // Queued after the first choice, so that one got the desk's normal reply and the second gets
    // the empty one.
    broker.queueWebReply(QStringLiteral("-11"), QString());
    choose(*share);
    EXPECT_TRUE(screen->noData());
    EXPECT_EQ(screen->noDataMessage(), QStringLiteral("No Data Found."));
    EXPECT_FALSE(screen->securityDetails() || screen->contractDetails());
    // An empty reply is told in the pane itself, without a popup.
    EXPECT_EQ(shownMessage(), QStringLiteral("(none)"));
}

TEST_F(SecurityNContractInfo, OtherActivitiesSendNothingAndATransportFailureLeavesThePaneWaiting)
{
    auto share = instrument(C::C_V_NSE_CASH, "RELIANCE", "", "", "", "EQUITIES");
    screen->btnSearch_clickHandler();
    ASSERT_TRUE(screen->symbolLookupPopup());
    CustomEvent other(CustomEvent::SCRIP_ADD);
    // The same event type with another activity: the pane must go by the activity and ignore the
    // instrument.
    other.oData = QVariantMap{{QStringLiteral("Activity"), C::ScripLookup_Activity_OrderEntryChangeScrip},
                              {QStringLiteral("Scrip"), QVariant::fromValue<QObject *>(share.get())}};
    EventTarget::dispatchEvent(screen->symbolLookupPopup(), other);
    // Gives a wrongly sent request time to reach the broker before its absence is checked.
    QTest::qWait(100);
    EXPECT_TRUE(broker.webRequests(QStringLiteral("-11")).isEmpty());
    EXPECT_FALSE(screen->scrip());

    broker.queueWebReply(QStringLiteral("-11"), standin::ScriptedReply::dropped());
    // Dispatched by hand instead of through choose(), which waits for busy() to end; after a
    // dropped connection it does not end here.
    CustomEvent chosen(CustomEvent::SCRIP_ADD);
    chosen.oData = QVariantMap{{QStringLiteral("Activity"), C::ScripLookup_Activity_SecurityNContractInfo},
                               {QStringLiteral("Scrip"), QVariant::fromValue<QObject *>(share.get())}};
    EventTarget::dispatchEvent(screen->symbolLookupPopup(), chosen);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !broker.webRequests(QStringLiteral("-11")).isEmpty(); }, 5000));
    // Leaves time for a repeat, which the count of 1 then rules out.
    QTest::qWait(300);
    EXPECT_EQ(broker.webRequests(QStringLiteral("-11")).size(), 1) << "a broken request is not sent again";
    EXPECT_TRUE(screen->busy());
    EXPECT_FALSE(screen->securityDetails());
    EXPECT_EQ(shownMessage(), QStringLiteral("(none)"));

    // A new search sends a new request.
    choose(*share);
    // choose() has seen busy() end, so the reply to the new request also released the pane from
    // the wait that the dropped one left behind.
    EXPECT_TRUE(screen->securityDetails());
}

TEST_F(SecurityNContractInfo, ServerFailuresAndBareCodesShowTheirPopupAndNoValues)
{
    auto share = instrument(C::C_V_NSE_CASH, "RELIANCE", "", "", "", "EQUITIES");
    // Each text is a whole reply without any field. Unlike the empty reply, it raises a popup as
    // well as the pane's no-data state.
    for (const char *reply : {"-101", "404", "-102"}) {
        broker.queueWebReply(QStringLiteral("-11"), QString::fromUtf8(reply));
        choose(*share);
        EXPECT_FALSE(screen->securityDetails()) << reply;
        EXPECT_TRUE(screen->noData()) << reply;
        EXPECT_NE(shownMessage(), QStringLiteral("(none)")) << reply;
        // The popup is closed before the next pass, so the message checked there belongs to that
        // pass's reply.
        if (AlertsCB *alert = app.lastAlert())
            alert->okClicked();
    }
}

} // namespace
