/*
 * Tests the symbol lookup form from its inputs to the choice of a result row, with no network
 * behind it. open() gives the form a sender that keeps each request together with its callbacks,
 * and a message sink that collects the texts shown. A test picks an exchange and instrument with
 * choose(), searches with submit(), and plays the server by calling reply() on the newest request.
 * Chosen rows raise an event that climbs through the form to host, where the opener would listen.
 */
#include <QQuickItem>
#include <QVariantMap>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "bl/trading/Scrip.h"
#include "bl/user/LoginReplySections.h"
#include "bl/user/User.h"
#include "common/Constants.h"
#include "common/CustomEvent.h"
#include "common/EventTarget.h"
#include "support/CheckedModel.h"
#include "support/LogWatch.h"
#include "support/SessionFixture.h"
#include "ui/components/AlertsCB.h"
#include "ui/instruments/SymbolLookupGCB.h"
#include "ui/instruments/SymbolLookupResultRendererCB.h"

namespace {

using C = Constants;

// One search as the form handed it to the sender. The callbacks are kept, so a test decides when
// the answer comes, and whether it is a result or a failure.
struct SentPage
{
    QString sRequest;
    int iPageNo;
    Scrip::ResultCallback onResult;
    Scrip::FailureCallback onFailure;
};

// A watch list holding given instruments, for the duplicate test of the header search.
class ListedProfile : public ProfileRecord
{
public:
    ListedProfile(QString id, QList<std::shared_ptr<Scrip>> scrips) : m_id(std::move(id)), m_scrips(std::move(scrips)) {}
    QString getProfileId() const override { return m_id; }
    // The form finds duplicates by comparing a chosen row with these instruments.
    QList<std::shared_ptr<Scrip>> watchListScrips() const override { return m_scrips; }

private:
    QString m_id;
    QList<std::shared_ptr<Scrip>> m_scrips;
};

class SymbolLookupForm : public standin::SessionFixture
{
protected:
    void SetUp() override
    {
        SessionFixture::SetUp();
        // The cases on NSECDS and with OPTCUR run with both of these switched on.
        C::C_S_NSX_CDS = QStringLiteral("ON");
        C::bOPTCURAllowed = true;
        standin::LoginReplyFixture loginReply;
        // The list has to offer all the exchanges that the tables below choose from, otherwise
        // choose() fails at its first assertion.
        loginReply.exchangesAllowed = QStringLiteral("1|2|4|8|512|1024|2048|4096|65536");
        // The fixture keeps a plain pointer and does not own the user.
        user = &loggedIn(loginReply);
        stage.setParentItem(nullptr);
        // The chain is stage, host, form. host takes the place of the control that opened the
        // popup.
        host.setParentItem(&stage);
    }
    void TearDown() override
    {
        // The form holds the user's pointer, so it is released before the base class ends the
        // session.
        form.reset();
        SessionFixture::TearDown();
    }

    SymbolLookupGCB &open(int iMode = C::ScripLookup_Mode_Single_Select, bool bOrderEntry = false, int iSide = 0)
    {
        // A second call in the same test replaces the form. sent and messages are not cleared, so
        // the newest entry is the one to look at.
        form = std::make_unique<SymbolLookupGCB>();
        form->setParentItem(&host);
        form->setUser(user);
        form->setActivity(C::ScripLookup_Activity_UpdateProfile);
        form->setMode(iMode);
        form->setSide(iSide);
        form->setOrderEntryActive(bOrderEntry);
        // Counts the closes instead of closing anything, so the form stays usable after a choice.
        form->setCloseCallback([this]() { ++iCloses; });
        form->setSender(
            [this](const Scrip &scrip, int iPageNo, Scrip::ResultCallback onResult, Scrip::FailureCallback onFailure) {
                // The text is built inside the call because the instrument comes by reference,
                // while the callbacks are moved into the record to be answered later. The fixed
                // names and token keep the text the same in each run.
                sent.push_back({Scrip::createLookupRequest(QStringLiteral("PDB"), QStringLiteral("OMC"), scrip,
                                                           QStringLiteral("TOKEN-1"), iPageNo),
                                iPageNo, std::move(onResult), std::move(onFailure)});
            });
        form->setMessageSink([this](const QString &sMessage, int iType) {
            messages.append(sMessage);
            types.append(iType);
        });
        checked = std::make_unique<CheckedModel>(*form->alRecords());
        // Comes last: user, mode, side and callbacks must be in place when the form fills its
        // lists, and a failure to load is reported through the sink set above.
        form->buildForm();
        return *form;
    }

    static int indexOf(SelectorItemModel &items, const QString &label)
    {
        // Gives a negative index when no item has the label, which choose() turns into a failure
        // naming it.
        return items.indexWhere([&label](const SelectorItem &item) { return item.label == label; });
    }

    void choose(const QString &exchange, const QString &instrument)
    {
        const int e = indexOf(*form->exchangeItems(), exchange);
        ASSERT_GE(e, 0) << exchange.toStdString();
        form->ddlExch_changeHandler(e);
        // Looked up after the exchange has changed, because the instrument list depends on the
        // exchange.
        const int i = indexOf(*form->instrumentItems(), instrument);
        ASSERT_GE(i, 0) << instrument.toStdString();
        form->ddlInstrument_changeHandler(i);
    }

    // The request a search with these inputs sends, or the message that refused it.
    QString submit(const QString &symbol, const QString &code = QString(), const QString &expiry = QString(),
                   const QString &strike = QString())
    {
        // All four texts are set, also the empty ones, so nothing typed for an earlier search is
        // left over.
        form->setSymbolText(symbol);
        form->setCodeText(code);
        form->setExpiryText(expiry);
        form->setStrikeText(strike);
        // The sizes are taken before the click, so an older request or message cannot be mistaken
        // for this one's outcome.
        const std::size_t before = sent.size();
        const qsizetype shown = messages.size();
        form->btnSubmit_clickHandler();
        if (sent.size() > before)
            return sent.back().sRequest;
        return messages.size() > shown ? messages.last() : QStringLiteral("<nothing>");
    }

    void reply(const QString &sReply)
    {
        ASSERT_FALSE(sent.empty());
        // Answers the newest request. The callback stays in place, so a test can answer the same
        // search several times.
        sent.back().onResult(sReply);
    }

    static QString pageOf(int iPage, int iTotal, int iRecords = 1)
    {
        // Field 39 is the page counted from 0, 40 the number of pages and 36 the number of
        // records. pageOf(0, 3, 2) gives "39=0|40=3|36=2" followed by tokens 100 and 101, named
        // SYM100 and SYM101.
        QString text = QStringLiteral("39=%1|40=%2|36=%3").arg(iPage).arg(iTotal).arg(iRecords);
        for (int i = 0; i < iRecords; ++i)
            text += QStringLiteral("|1=1$7=%1$31=SYM%1$32=EQ").arg(100 + i);
        return text;
    }

    User *user = nullptr;
    QQuickItem stage;
    QQuickItem host;
    std::unique_ptr<SymbolLookupGCB> form;
    std::unique_ptr<CheckedModel> checked;
    std::vector<SentPage> sent;
    QStringList messages;
    QList<int> types;
    int iCloses = 0;
};

TEST_F(SymbolLookupForm, OpensOnTheFirstExchangeAndInstrumentWithTheFieldsOfThatPair)
{
    open();
    ASSERT_TRUE(form->isLoaded());
    // at() returns a pointer to the item, so both lists must have at least one entry here.
    EXPECT_EQ(form->exchangeText(), form->exchangeItems()->at(0)->label);
    EXPECT_EQ(form->instrumentText(), form->instrumentItems()->at(0)->label);
    EXPECT_TRUE(messages.isEmpty());

    struct Case
    {
        const char *exchange, *instrument;
        int segment;
        bool expiry, optionType, strike;
        // The option type list is not empty when it does not apply: it holds one item with an
        // empty label, hence {QString()}.
        QStringList options;
    };
    const std::vector<Case> cases = {
        {"NSE", "EQUITIES", 1, false, false, false, {QString()}},
        {"NSE", "OPTIDX", 2, true, true, true, {"CE", "PE"}},
        {"NSE", "FUTSTK", 2, true, false, false, {QString()}},
        {"NSECDS", "OPTCUR", 13, true, true, true, {"CE", "PE"}},
        {"NSECDS", "FUTIRC", 13, true, false, false, {QString()}},
        {"DGCX", "OPTCUR", 21, true, true, true, {"CA", "PA", "CE", "PE"}},
        {"DGCX", "SPOT", 22, false, false, false, {QString()}},
    };
    // One form goes through all the pairs, so each row also shows that the fields of the previous
    // pair were switched back.
    for (const Case &c : cases) {
        choose(QString::fromUtf8(c.exchange), QString::fromUtf8(c.instrument));
        SCOPED_TRACE(std::string(c.exchange) + " " + c.instrument);
        EXPECT_EQ(form->iMarketSegmentId(), c.segment);
        EXPECT_EQ(form->expiryEnabled(), c.expiry);
        EXPECT_EQ(form->optionTypeEnabled(), c.optionType);
        EXPECT_EQ(form->strikeEnabled(), c.strike);
        QStringList options;
        // Labels are compared in order, since the first one is what a search sends when the user
        // does not choose.
        for (int i = 0; i < form->optionTypeItems()->count(); ++i)
            options.append(form->optionTypeItems()->at(i)->label);
        EXPECT_EQ(options, c.options);
    }
}

TEST_F(SymbolLookupForm, ANewExchangeOrInstrumentEmptiesTheInputs)
{
    open();
    choose(QStringLiteral("NSE"), QStringLiteral("OPTIDX"));
    form->setSymbolText(QStringLiteral("NIFTY"));
    form->setStrikeText(QStringLiteral("7.5"));
    form->ddlOptionType_changeHandler(1);
    EXPECT_EQ(form->symbolText(), QStringLiteral("NIFTY")); // an option type keeps the typed texts
    // From an option to a future of the same exchange: the symbol is emptied too, although it
    // would still fit.
    form->ddlInstrument_changeHandler(indexOf(*form->instrumentItems(), QStringLiteral("FUTIDX")));
    EXPECT_TRUE(form->symbolText().isEmpty());
    EXPECT_TRUE(form->strikeText().isEmpty());
}

TEST_F(SymbolLookupForm, ValidationShowsTheFirstFailedTestAndSendsNothing)
{
    open();
    struct Case
    {
        const char *exchange, *instrument, *symbol, *code, *expiry, *strike, *message;
    };
    // Blanks are trimmed first, so "  " counts as no input and " A " as one character. 2147483648
    // is one more than a signed 32-bit number holds. 31FEB2014 has the right form but is no date,
    // hence its own message. NSE strikes are sent in hundredths: 0.001 comes to less than one unit
    // and is refused as zero, and 7.555 would be 755.5, which is no whole number.
    const std::vector<Case> cases = {
        {"NSE", "EQUITIES", "  ", "", "", "", "Please enter Name or Symbol or Code."},
        {"NSE", "EQUITIES", " A ", "", "", "", "Please enter atleast 2 characters in Symbol."},
        {"NSE", "EQUITIES", "M.M", "", "", "", "Only alphanumeric, & and - character are allowed in Symbol."},
        {"NSE", "EQUITIES", "", "2147483648", "", "", "Scrip Code is too large."},
        {"NSE", "OPTIDX", "NIFTY", "", "1JAN201", "", "Please enter date in DDMMMYYYY format, e.g, 12JAN2014."},
        {"NSE", "OPTIDX", "NIFTY", "", "31FEB2014", "",
         "Invalid Date.Please enter date in DDMMMYYYY format, e.g, 12JAN2014."},
        {"NSE", "OPTIDX", "NIFTY", "", "", "0", "Strike Price should be greater than zero."},
        {"NSE", "OPTIDX", "NIFTY", "", "", "0.001", "Strike Price should be greater than zero."},
        {"NSE", "OPTIDX", "NIFTY", "", "", "abc", "Strike Price is invalid."},
        // Text that would add a field to the request, or a value the scaling would change.
        {"MCXSX", "OPTSTK", "ABC", "", "", "5|7=1", "Strike Price is invalid."},
        {"NSE", "OPTIDX", "NIFTY", "", "", "7.555", "Strike Price is invalid."},
        {"NSECDS", "FUTCUR", "USDINR", "", "XYZ", "", "Please enter date in DDMMMYYYY format, e.g, 12JAN2014."},
        {"NSECDS", "FUTIRC", "GS", "", "1|2=3", "", "Please enter date in DDMMMYYYY format, e.g, 12JAN2014."},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.exchange) + " " + c.instrument + " " + c.symbol + c.expiry + c.strike);
        // Choosing again empties the inputs, and submit() then sets all of them, so the rows do
        // not depend on each other.
        choose(QString::fromUtf8(c.exchange), QString::fromUtf8(c.instrument));
        EXPECT_EQ(submit(QString::fromUtf8(c.symbol), QString::fromUtf8(c.code), QString::fromUtf8(c.expiry),
                         QString::fromUtf8(c.strike)),
                  QString::fromUtf8(c.message));
    }
    // Checked once after the loop, which covers all the rows.
    EXPECT_TRUE(sent.empty());
}

TEST_F(SymbolLookupForm, RequestFieldsFromTheInputs)
{
    open();
    struct Case
    {
        const char *exchange, *instrument, *symbol, *code, *expiry, *strike;
        QStringList contains;
    };
    // Field 50 keeps the symbol as typed, while 30 loses its first blank and no other: "A B C"
    // becomes "AB C". The strike is scaled by segment: 7.5 becomes 750 on NSE, 250 stays 250 on
    // MCXSX, and 62.5 becomes 625000000 on NSECDS. FUTIRC passes the expiry XYZ on, though FUTCUR
    // refuses it above. A DGCX SPOT is asked for as COM, and the option type defaults to the first
    // one, CE.
    const std::vector<Case> cases = {
        {"NSE", "EQUITIES", "L&T", "", "", "", {"|1=1|", "|30=L&T|", "|50=L&T|", "|35=|", "|-106=NSE"}},
        {"NSE", "EQUITIES", "TATA STEEL", "", "", "", {"|30=TATASTEEL|", "|50=TATA STEEL|"}},
        {"NSE", "EQUITIES", "A B C", "", "", "", {"|30=AB C|", "|50=A B C|"}},
        {"NSE", "EQUITIES", "", " 22 ", "", "", {"|30=|", "|7=22|", "|50=|"}},
        {"NSE", "OPTIDX", "NIFTY", "", "29FEB2016", "7.5", {"|33=29FEB2016|", "|34=750|", "|35=CE|"}},
        {"NSE", "OPTIDX", "NIFTY", "", "28mar2013", "", {"|33=28MAR2013|"}},
        {"MCXSX", "OPTSTK", "ABC", "", "", "250", {"|1=16|", "|34=250|"}},
        {"NSECDS", "OPTCUR", "USDINR", "", "", "62.5", {"|1=13|", "|34=625000000|"}},
        {"NSECDS", "FUTIRC", "GS", "", "XYZ", "", {"|33=XYZ|"}},
        {"DGCX", "SPOT", "GOLD", "", "", "", {"|1=22|", "|43=COM|"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.exchange) + " " + c.instrument + " " + c.symbol);
        choose(QString::fromUtf8(c.exchange), QString::fromUtf8(c.instrument));
        const QString request = submit(QString::fromUtf8(c.symbol), QString::fromUtf8(c.code), QString::fromUtf8(c.expiry),
                                       QString::fromUtf8(c.strike));
        // The expected texts mostly carry a bar on both sides, so 34=750 cannot match inside a
        // longer number.
        for (const QString &field : c.contains)
            EXPECT_TRUE(request.contains(field)) << request.toStdString() << " lacks " << field.toStdString();
        // A new search starts at page 0, and the page is the last field before the closing marks.
        EXPECT_TRUE(request.contains(QStringLiteral("|39=0^^"))) << request.toStdString();
    }
    // An empty expiry and strike are left out.
    choose(QStringLiteral("NSE"), QStringLiteral("OPTIDX"));
    const QString bare = submit(QStringLiteral("NIFTY"));
    // The fields are missing altogether here, whereas an equity search still sends an empty 35.
    EXPECT_FALSE(bare.contains(QStringLiteral("|33=")));
    EXPECT_FALSE(bare.contains(QStringLiteral("|34=")));
    EXPECT_FALSE(bare.contains(QStringLiteral("|7=")));
}

TEST_F(SymbolLookupForm, RepliesSetThePageAndThePagingButtons)
{
    open();
    submit(QStringLiteral("SBI"));
    // While the search is out, the form is busy and the old list cannot be used.
    EXPECT_TRUE(form->isBusy());
    EXPECT_FALSE(form->bListEnabled());

    struct Case
    {
        int page, total;
        bool previous, next;
    };
    // Previous shows when the page is above 0, Next when page + 1 is below the total. Page 2 of 3
    // is the last one, since 2 + 1 is not below 3, and a single page has neither button.
    for (const Case &c :
         std::vector<Case>{{0, 3, false, true}, {1, 3, true, true}, {2, 3, true, false}, {0, 1, false, false}}) {
        // The same search is answered four times; each answer must replace the records of the one
        // before, so the count stays 2.
        reply(pageOf(c.page, c.total, 2));
        SCOPED_TRACE(QStringLiteral("page %1 of %2").arg(c.page).arg(c.total).toStdString());
        EXPECT_FALSE(form->isBusy());
        EXPECT_TRUE(form->bResultList());
        EXPECT_EQ(form->bPreviousVisible(), c.previous);
        EXPECT_EQ(form->bNextVisible(), c.next);
        ASSERT_EQ(form->alRecords()->count(), 2);
        // at() gives a pointer to the shared pointer, hence the double step to the instrument.
        EXPECT_EQ((*form->alRecords()->at(0))->getMarketSegmentId(), 1);
        EXPECT_FALSE((*form->alRecords()->at(0))->getScripDescText().isEmpty());
    }

    // "1" fails and changes nothing; "-102" and a zero count find nothing; a bad count shows nothing.
    reply(QStringLiteral("1"));
    EXPECT_EQ(messages.last(), SymbolLookupGCB::ResponseFailedText);
    // The list from the last good page is still there after the failure.
    EXPECT_TRUE(form->bResultList());
    for (const char *empty : {"39=0|40=0|36=0", "-102"}) {
        reply(QString::fromUtf8(empty));
        EXPECT_EQ(messages.last(), SymbolLookupGCB::NoScripText) << empty;
        EXPECT_FALSE(form->bResultList());
    }
    const qsizetype shown = messages.size();
    {
        standin::ExpectWarning parse(QStringLiteral("processMessage"));
        // The reply announces 9 records but brings one. That is logged as a warning and shown to
        // nobody, yet the wait must end all the same.
        reply(QStringLiteral("39=0|40=1|36=9|1=5$7=11"));
    }
    EXPECT_EQ(messages.size(), shown);
    EXPECT_FALSE(form->isBusy());
}

TEST_F(SymbolLookupForm, PagingResendsTheHeldSearchAndATransportFailureEndsTheWait)
{
    open();
    submit(QStringLiteral("SBI"));
    reply(pageOf(0, 3));
    form->setSymbolText(QStringLiteral("OTHER")); // typed but not submitted
    form->btnNext_clickHandler();
    EXPECT_EQ(sent.back().iPageNo, 1);
    // The held search is sent again with just the page changed, so the text typed since then must
    // not appear.
    EXPECT_TRUE(sent.back().sRequest.contains(QStringLiteral("|30=SBI|")));
    // Paging is blocked until the answer arrives, so a second press cannot ask for another page in
    // between.
    EXPECT_FALSE(form->bPagingEnabled());
    reply(pageOf(1, 3));
    form->btnPrevious_clickHandler();
    EXPECT_EQ(sent.back().iPageNo, 0);

    // A failure has no reply text. It must release the form and the paging buttons as a reply
    // would, and tell the user.
    sent.back().onFailure();
    EXPECT_FALSE(form->isBusy());
    EXPECT_TRUE(form->bPagingEnabled());
    EXPECT_EQ(messages.last(), SymbolLookupGCB::ResponseFailedText);
}

TEST_F(SymbolLookupForm, ClearReturnsToTheFirstChoicesAndHidesTheResults)
{
    open();
    // Taken before any choice, so the test does not depend on which exchange and instrument come
    // first.
    const QString firstExchange = form->exchangeText();
    const QString firstInstrument = form->instrumentText();
    choose(QStringLiteral("NSE"), QStringLiteral("OPTIDX"));
    submit(QStringLiteral("NIFTY"), QString(), QStringLiteral("29FEB2016"), QStringLiteral("7.5"));
    // The first of two pages, which makes Next visible for the check at the end.
    reply(pageOf(0, 2));
    form->btnClear_clickHandler();
    EXPECT_EQ(form->exchangeText(), firstExchange);
    EXPECT_EQ(form->instrumentText(), firstInstrument);
    EXPECT_TRUE(form->symbolText().isEmpty() && form->expiryText().isEmpty() && form->strikeText().isEmpty());
    EXPECT_EQ(form->alRecords()->count(), 0);
    EXPECT_FALSE(form->bResultList());
    EXPECT_TRUE(form->bNextVisible()); // paging flags stay
}

TEST_F(SymbolLookupForm, WithoutAllowedExchangesTheFormFailsToLoadAndRefusesSubmit)
{
    // Built by hand and not through open(), which would pass the logged-in user. Without a user
    // there are no exchanges to offer.
    form = std::make_unique<SymbolLookupGCB>();
    form->setUser(nullptr);
    form->setMessageSink([this](const QString &sMessage, int iType) {
        messages.append(sMessage);
        types.append(iType);
    });
    // An empty entry is enough, because the test asks just whether anything was sent.
    form->setSender([this](const Scrip &, int, Scrip::ResultCallback, Scrip::FailureCallback) { sent.push_back({}); });
    form->buildForm();
    EXPECT_EQ(messages, QStringList{SymbolLookupGCB::LoadFailedText});
    EXPECT_EQ(types, QList<int>{AlertsCB::ALERTYPE_ERROR});
    form->setSymbolText(QStringLiteral("SBI"));
    form->btnSubmit_clickHandler();
    // A symbol is typed, so the search is refused because the form did not load and not for lack
    // of input.
    EXPECT_TRUE(sent.empty());
    // The refused search adds no second message to the one about loading.
    EXPECT_EQ(messages.size(), 1);
}

// Adds a row of the current page through a plain result row inside the form.
void addRow(SymbolLookupGCB &form, int row)
{
    // The row lives for this one press. Being a visual child of the form, it raises its choice
    // where the form listens, and it also serves as the button.
    SymbolLookupResultRendererCB renderer;
    renderer.setParentItem(&form);
    renderer.setScrip(form.alRecords()->at(row)->get());
    renderer.btnAdd_clickHandler(&renderer);
}

TEST_F(SymbolLookupForm, ChosenRowsRaiseTheAddEventByMode)
{
    struct Case
    {
        int mode;
        bool orderEntry;
        bool listed;
        int events;
        int closes;
        bool duplicate;
    };
    // In these rows, single select closes the popup after the choice unless order entry is active.
    // An instrument already in the list is refused in single select with order entry; multi select
    // without order entry raises it anyway and stays open.
    const std::vector<Case> cases = {
        {C::ScripLookup_Mode_Single_Select, false, false, 1, 1, false},
        {C::ScripLookup_Mode_Single_Select, true, false, 1, 0, false},
        {C::ScripLookup_Mode_Single_Select, true, true, 0, 0, true},
        {C::ScripLookup_Mode_Multi_Select, false, true, 1, 0, false},
        {7, false, false, 1, 0, false}, // any mode but single select is multi select
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(
            QStringLiteral("mode %1 order entry %2 listed %3").arg(c.mode).arg(c.orderEntry).arg(c.listed).toStdString());
        iCloses = 0;
        messages.clear();
        // Segment 1 and token 100 are those of the first record from pageOf(), so this instrument
        // counts as the same one.
        auto listed = Scrip::createScrip(QStringLiteral("1=1$7=100$31=SYM100$32=EQ"), QStringLiteral("$"));
        // The list's id "5" matches the profile id set on the form below. The unlisted rows get
        // the same profile with no instruments.
        user->updateProfilelist(std::make_shared<ListedProfile>(
            QStringLiteral("5"), c.listed ? QList<std::shared_ptr<Scrip>>{listed} : QList<std::shared_ptr<Scrip>>{}));
        // The side 2 comes back as the source of the event, as checked below.
        open(c.mode, c.orderEntry, 2);
        form->setProfileId(5);
        submit(QStringLiteral("SYM"));
        reply(pageOf(0, 1));
        QList<QVariantMap> events;
        QVariant source;
        // The listener sits on host, which outlives the pass, while its lambda refers to variables
        // of the pass. The token is kept so that it can be removed at the end.
        const EventListenerToken listener =
            EventTarget::addEventListener(&host, CustomEvent::SCRIP_ADD, [&](CustomEvent &event) {
                events.append(event.oData.toMap());
                source = event.oSource;
                EXPECT_EQ(iCloses, 0); // the opener has handled the choice before the popup closes
            });
        addRow(*form, 0);
        // Fatal, because events[0] is read next and would not exist.
        ASSERT_EQ(events.size(), c.events);
        EXPECT_EQ(iCloses, c.closes);
        EXPECT_EQ(messages.contains(SymbolLookupGCB::DuplicateText), c.duplicate);
        if (c.events) {
            EXPECT_EQ(events[0].value(QStringLiteral("Activity")).toInt(), C::ScripLookup_Activity_UpdateProfile);
            // The event carries the very object from the result list and not a copy.
            EXPECT_EQ(events[0].value(QStringLiteral("Scrip")).value<QObject *>(), form->alRecords()->at(0)->get());
            EXPECT_EQ(source.toInt(), 2);
        }
        if (c.mode != C::ScripLookup_Mode_Single_Select) {
            addRow(*form, 0); // in multi select the same row twice raises twice
            EXPECT_EQ(events.size(), 2);
        }
        // Once the popup has detached the form, rows are no longer answered.
        form->removeEventListners();
        // Compared with the count so far, since the modes arrive here with 0, 1 or 2 events.
        const qsizetype before = events.size();
        addRow(*form, 0);
        EXPECT_EQ(events.size(), before);
        // Must come before events and source go out of scope, or the next pass would call into
        // variables that no longer exist.
        EventTarget::removeEventListener(listener);
    }
}

} // namespace
