/*
 * Feeds complete and damaged login replies to a User and checks the session state, the global
 * constants, the stored lists and the traffic on the link. A reply is text whose rows are
 * separated by "^^"; the reply fixture builds a valid one, and each test alters a single part of
 * it. The fixture's parse helpers log in, forget the login request and then process the reply, so
 * whatever remains in the sent list was caused by the reply. Three outcomes are kept apart: a
 * login, a refusal that ends quietly, and an exception after a success status, which must undo the
 * session and send one logout.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <stdexcept>

#include "common/LocalStore.h"
#include "support/SessionFixture.h"
#include "support/TestHelpers.h"

namespace {

using standin::LoginReplyFixture;
using C = Constants;

// Cuts a reply after a number of rows. Rows count from 0, so 14 keeps rows 0 to 13; a count beyond
// the end returns the whole text.
QString firstRows(const QString &sReply, qsizetype iCount)
{
    return sReply.split(QStringLiteral("^^")).mid(0, iCount).join(QStringLiteral("^^"));
}

// Section parsers that record what they are given and can fail on one kind of row.
class RecordingSections : public LoginReplySections
{
public:
    // Keeps the raw row beside the id, so a test can see which row of the reply became which
    // profile.
    struct Profile : ProfileRecord
    {
        QString id, row;
        QString getProfileId() const override { return id; }
    };

    std::shared_ptr<ProfileRecord> createProfile(const QString &sRow) override
    {
        auto profile = std::make_shared<Profile>();
        profile->row = sRow;
        // Ids number the profiles in creation order, id1, id2 and so on. The counter belongs to
        // this object and goes on over several replies.
        profile->id = QStringLiteral("id%1").arg(++iProfiles);
        return profile;
    }
    QString getDefaultProfileId(const QList<std::shared_ptr<ProfileRecord>> &aProfiles) override
    {
        // The first profile is the default, which makes "id1" the expected default id; an empty
        // list gives an empty id.
        return aProfiles.isEmpty() ? QString() : aProfiles.first()->getProfileId();
    }
    void startOrderBook() override { calls.append(QStringLiteral("startOrderBook")); }
    void processOrderDownloadResponse(const QString &sRow) override
    {
        // Throws before anything is recorded, so a failing order row leaves no entry in the list
        // of calls.
        if (bFailOrders)
            throw std::runtime_error("bad order row");
        calls.append(QStringLiteral("order ") + sRow);
    }
    void processTradeDownloadResponse(const QString &sRow) override { calls.append(QStringLiteral("trade ") + sRow); }
    void setMarketStatusData(const QString &sText) override { calls.append(QStringLiteral("market ") + sText); }
    void discardSession() override { calls.append(QStringLiteral("discardSession")); }

    // One list for all sections, so that the order between orders, trades and market status can be
    // checked too.
    QStringList calls;
    int iProfiles = 0;
    bool bFailOrders = false;
};

// Gives the tests one helper for replies that are handled and one for replies that throw, plus the
// common checks for the second kind. The link of the base fixture records everything the user
// sends or opens.
class LoginReply : public standin::SessionFixture
{
protected:
    // Parses the reply for a fresh streaming user; the login request itself is forgotten.
    User &parse(const QString &sReply, int iMode = C::C_V_MODE_STREAMING)
    {
        User &user = login(iMode);
        // Without this the login request would count as traffic of the reply, and the checks for
        // an empty list or a single logout would fail.
        link.sent.clear();
        user.processLoginResponse(sReply);
        return user;
    }
    // As parse, for a reply that must fail.
    User &parseFailing(const QString &sReply)
    {
        User &user = login();
        link.sent.clear();
        // The exception reaches the caller, and the user must already be cleaned up by then, which
        // is why it is returned for inspection.
        EXPECT_THROW(user.processLoginResponse(sReply), std::exception);
        return user;
    }
    // State after a broken reply: no logon, the general failure text in place of the server's
    // message, lite mode although streaming was asked for, no message handler and no socket
    // channels.
    void expectErrorSteps(const User &user)
    {
        EXPECT_FALSE(user.isLogonSuccess());
        EXPECT_EQ(user.getAuthMsg(), C::C_S_STREAMING_LOGIN_FAILED);
        EXPECT_EQ(user.getLoginMode(), C::C_V_MODE_LITE);
        // Guards the access to sent[0] below. The next line then makes sure that this single
        // message is the 108 logout, which goes over HTTP.
        ASSERT_EQ(link.sent.size(), 1);
        EXPECT_EQ(link.sentWithCode(QStringLiteral("108")).size(), 1);
        EXPECT_EQ(link.sent[0].channel, standin::RecordingSessionLink::Sent::Http);
        EXPECT_EQ(link.oMessageManager, nullptr);
        EXPECT_EQ(link.initiations.size(), 1); // only the login's own HTTP channel
    }
};

// One reply with every section filled, read from the status row down to the last settings rows. A
// row that is skipped or read twice shifts the ones after it, so the many checks also pin the row
// positions.
TEST_F(LoginReply, FullStreamingReplyFillsTheSession)
{
    User &user = parse(LoginReplyFixture().text());

    EXPECT_TRUE(user.isLogonSuccess());
    EXPECT_EQ(user.getAuthCode(), 10000);
    EXPECT_EQ(user.getAuthMsg(), QStringLiteral("Welcome"));
    EXPECT_EQ(user.getQJToken(), QStringLiteral("TOKEN-1"));
    EXPECT_EQ(user.getGroupId(), QStringLiteral("GRP7"));
    EXPECT_EQ(user.getUserCode(), QStringLiteral("UC42"));
    EXPECT_EQ(user.getLastLoginDateTime(), QStringLiteral("05-03-2014 09:00:01"));
    EXPECT_EQ(user.getDaysToExpire(), QStringLiteral("45"));
    EXPECT_EQ(user.getUserName(), QStringLiteral("Asha Rao"));
    EXPECT_EQ(user.getGroupCode(), QStringLiteral("GC1"));
    EXPECT_EQ(user.getNSEEQParticipantID(), QStringLiteral("NEQ1"));
    EXPECT_EQ(user.getNSEDERVParticipantID(), QStringLiteral("NDR1"));
    EXPECT_EQ(user.getBSEPartType(), QStringLiteral("BPT1"));
    // The ids are kept as plain numbers in the order of the reply; 1048576 is the one that returns
    // in the ADX index entry below.
    EXPECT_EQ(user.getExchangeAllowed(), (QList<int>{1, 8, 1048576}));
    EXPECT_EQ(user.getDefaultProductType(), QStringLiteral("MARGIN"));

    const UserInfo &info = user.getUserInfo();
    EXPECT_TRUE(info.isMultiQJ());
    EXPECT_EQ(info.getQJProfileDBConString(), QStringLiteral("PDB=conn"));
    EXPECT_EQ(info.getQJTransactionDBConString(), QStringLiteral("TDB"));
    EXPECT_EQ(info.getOMConString(), QStringLiteral("OMC"));
    EXPECT_EQ(info.getOFConString(), QStringLiteral("OFC"));
    EXPECT_EQ(info.getKeltoConfigConString(), QStringLiteral("KCC"));
    EXPECT_EQ(info.getOMIP(), QStringLiteral("10.0.0.6"));
    EXPECT_EQ(info.getPGOMIP(), QStringLiteral("10.0.0.7"));
    EXPECT_EQ(info.getQJInteractiveIPAddress(), QStringLiteral("127.0.0.1"));
    EXPECT_EQ(info.getQJBroadcastIPAddress(), QStringLiteral("127.0.0.2"));
    EXPECT_EQ(info.getQJInteractivePort(), 7001); // "7001x": its leading digits
    EXPECT_EQ(info.getQJBroadcastPort(), 7002);
    EXPECT_EQ(info.getQJMsmqpath(), QStringLiteral("Q\\orders"));
    EXPECT_EQ(info.getGraphMsmqpath(), QStringLiteral("Q\\graph"));
    EXPECT_EQ(info.getRMSMsmqpath(), QStringLiteral("Q\\rms"));
    EXPECT_EQ(info.getPGMsmqpath(), QStringLiteral("Q\\pg"));
    EXPECT_EQ(info.getKeltoMsmqpath(), QStringLiteral("Q\\kelto"));
    EXPECT_EQ(info.getQJIntAddrFormat(), QStringLiteral("IFMT"));
    EXPECT_EQ(info.getBcastAddrFormat(), QStringLiteral("BFMT"));
    EXPECT_EQ(info.getQJPolicyIPAddress(), QStringLiteral("10.0.0.9"));
    // This port stays text, unlike the interactive and broadcast ports, so its leading zero
    // survives.
    EXPECT_EQ(info.getQJPolicyPort(), QStringLiteral("0943"));
    EXPECT_TRUE(info.isSBS());
    EXPECT_EQ(info.getSBS_MISPassword(), QStringLiteral("MIS#pw"));

    // Session globals of rows 9 to 11 and the product captions.
    EXPECT_TRUE(C::bOPTCURAllowed);
    EXPECT_FALSE(C::bFUTINTAllowed); // FUTINT is listed under NSE only
    EXPECT_TRUE(C::bNSE_OrderAllowed);
    EXPECT_EQ(C::strManagerVersion.value(), QStringLiteral("10.0.0.2"));
    EXPECT_EQ(C::C_S_NSEL_AUCTION, QStringLiteral("ON"));
    EXPECT_EQ(C::C_S_MCX_AUCTION, QStringLiteral("ON"));
    EXPECT_EQ(C::C_S_NSX_CDS, QStringLiteral("ON"));
    EXPECT_EQ(C::C_S_PRODUCTTYPE_MARGIN_TEXT, QStringLiteral("Margin Trade"));
    EXPECT_EQ(C::C_S_PRODUCTTYPE_DELIVERY_TEXT, QStringLiteral("Cash"));
    EXPECT_EQ(C::C_S_PRODUCTTYPE_MTF_TEXT, QStringLiteral("MTF"));
    EXPECT_FALSE(C::isIntialOrdDN);

    // Index flags of NSE cash, BSE cash and ADX cash only.
    EXPECT_TRUE(C::bIS_NIFTY);
    EXPECT_TRUE(C::bIS_SENSEX);
    EXPECT_TRUE(C::bIS_ADX);
    EXPECT_FALSE(C::bIS_MCX_COMDEX || C::bIS_NCDEX_AGRI || C::bIS_MCXSX10 || C::bIS_FSX40 || C::bIS_DFM);

    // Without section parsers the rows stay as they came.
    EXPECT_EQ(user.getUnparsedProfileRows(), QStringList{QStringLiteral("61=2|83=P1|84=Main|36=0|-84=0")});
    // The order row is handed over uncut, with its leading 64=-23 field, because the user does not
    // interpret it here.
    EXPECT_EQ(user.getUnparsedOrderRows(), QStringList{QStringLiteral("64=-23|17=ORD1|22=1")});
    EXPECT_TRUE(user.getUnparsedTradeRows().isEmpty());
    EXPECT_EQ(user.getUnparsedMarketStatus(), QStringLiteral("64=110|1=1:1$0"));

    // Settings rows.
    EXPECT_EQ(user.getVendorId(), C::C_V_VENDOR_CIPHER);
    EXPECT_FALSE(C::bShowChangePTN);
    EXPECT_TRUE(user.is2FALoginEnabled());
    EXPECT_FALSE(user.is2FATransEnabled());
    EXPECT_TRUE(user.isCipherLnkEnabled());
    EXPECT_EQ(user.getClipherValidity(), 2);
    EXPECT_EQ(user.getCipherLoginMessage(), QStringLiteral("Cipher|login|now|"));
    EXPECT_TRUE(C::bORDER_VIA_SOCKET_FOR_TAVIX);
    EXPECT_EQ(C::iAdminSquareOffAllowed, 0);
    EXPECT_EQ(user.getLoginAllowed(), (QList<int>{1, 8}));
    EXPECT_EQ(user.getProductAllowedForUser(), (QStringList{QStringLiteral("MARGIN"), QStringLiteral("DELIVERY")}));
    EXPECT_EQ(C::C_V_INDEXSUBSCRIPTION_MODE, 1);
    EXPECT_EQ(user.getNSXDERVParticipantID(), QStringLiteral("NSX1"));
    EXPECT_EQ(user.getCRPProductAllowedForUser(), QStringList{QStringLiteral("1:MARGIN$DELIVERY")});
    EXPECT_TRUE(C::STOPLOSS_ENHANCEMENT_ALLOWED);
    EXPECT_FALSE(C::NSECALLAUCTION2_ALLOWED);
    EXPECT_EQ(C::C_V_MCXSX_EQ_DQPERC, 0); // an empty row gives 0
    EXPECT_EQ(C::C_V_MCXSX_FAO_DQPERC, 15);
    EXPECT_EQ(user.getNewsVendorId(), (QStringList{QStringLiteral("V1"), QStringLiteral("V2")}));
    EXPECT_EQ(user.getNewsCategories(), QStringList{QStringLiteral("C1")});
    EXPECT_EQ(user.getIISSessionId(), QStringLiteral("IIS-9"));
    EXPECT_DOUBLE_EQ(C::iServerTimeDifference, 1500.0);
    EXPECT_EQ(user.getDGCXDERVParticipantID(), QStringLiteral("DGCX1"));
    EXPECT_EQ(user.getBrokerageDetails(), QStringLiteral("BRK-RATES"));
    // Protection is looked up by exchange id, and an id that the row does not name, such as 1,
    // gives 0.
    EXPECT_EQ(user.getMarketProtection(8), 150);
    EXPECT_EQ(user.getMarketProtection(16), 200);
    EXPECT_EQ(user.getMarketProtection(1), 0);
    EXPECT_TRUE(user.getBannedScripStatusUserConfig());
    EXPECT_TRUE(user.bBannedScripSettings);
    EXPECT_EQ(user.getIndexListString(), QStringLiteral("1,26000,NSE,NIFTY,1#8,19000,BSE,SENSEX,1"));
    EXPECT_EQ(C::ZURODOZUDA_NOS_OF_INDEX_DISPLAY, 6);
    EXPECT_EQ(C::C_V_ADXQTY_FORDQ, 100);
    EXPECT_EQ(C::C_V_ADX_MAXDQ, 50);
    EXPECT_EQ(C::C_V_ADX_MINDQ, 10);
    EXPECT_EQ(user.getCOLToolTipMessage(), QStringLiteral("COL tip"));
    EXPECT_EQ(user.getBSECDXParticipantID(), QStringLiteral("BCDX1"));
    EXPECT_EQ(C::C_V_BSECDSDQ_ALLOWED, 12);
    EXPECT_TRUE(user.isNSEFAOCOLAllowed());
    EXPECT_EQ(user.getOrderDetailsMessage(), QString());
    EXPECT_TRUE(C::VERSION_IS_SP16B);
    EXPECT_EQ(C::C_V_USER_NOTICE_COUNT, 2);
    EXPECT_EQ(C::C_S_ACCEPT_BUTTON_CAPTION.value(), QStringLiteral("I Agree"));
    EXPECT_EQ(C::C_S_REJECT_BUTTON_CAPTION.value(), QStringLiteral("Decline"));
    EXPECT_TRUE(link.events.contains(QStringLiteral("fetchNoticeDetails")));
    EXPECT_FALSE(user.isNewAllowed());
    // The first answer was false with this global off, so the user's own news rows are not enough.
    // The global is consulted at each call, which is why raising it now changes the answer.
    C::C_V_NEWS_ALLOWED_MOBILE = true;
    EXPECT_TRUE(user.isNewAllowed());

    // The default index list of the raised flags, NIFTY first, written to the store.
    ASSERT_EQ(user.getIndexListArray().size(), 3);
    EXPECT_EQ(user.getIndexListArray()[0],
              (IndexObject{QStringLiteral("1"), QStringLiteral("26000"), QStringLiteral("NSE"), QStringLiteral("NIFTY"),
                           QStringLiteral("NSE"), QStringLiteral("1"), 1}));
    EXPECT_EQ(user.getIndexListArray()[1].Description, QStringLiteral("SENSEX"));
    EXPECT_EQ(user.getIndexListArray()[2],
              (IndexObject{QStringLiteral("1048576"), QStringLiteral("26047"), QStringLiteral("ADX"), QStringLiteral("ADX"),
                           QStringLiteral("ADX"), QStringLiteral("1"), 1}));
    EXPECT_EQ(LocalStore(C::SAVED_INDEX_LIST).records(QStringLiteral("aIndexList"))->size(), 3);

    // The first-use tool settings.
    LocalStore tools(C::TOOLS_SETTING_RMS);
    // An empty tools store is filled with the complete set of defaults during the login; a store
    // that already holds something is left as it is.
    EXPECT_EQ(tools.keys().size(), 7);
    EXPECT_EQ(tools.text(QStringLiteral("AutoRefreshTime")), QStringLiteral("AutoRefreshOFF"));
    EXPECT_EQ(tools.text(QStringLiteral("AdminMsgPopup")), QStringLiteral("Off"));

    // The message handler is in place before the channels open in streaming mode.
    ASSERT_NE(link.oMessageManager, nullptr);
    EXPECT_TRUE(DataManager::isSubscribed(link.oMessageManager.get(), QStringLiteral("907")));
    // Entry 0 is the HTTP channel of the login itself, entry 1 the socket channels opened because
    // of the reply.
    ASSERT_EQ(link.initiations.size(), 2);
    const SocketEndpoints &opened = link.initiations[1].endpoints;
    EXPECT_EQ(opened.sInteractiveAddress, QStringLiteral("127.0.0.1"));
    EXPECT_EQ(opened.iInteractivePort, 7001);
    EXPECT_EQ(opened.sBroadcastAddress, QStringLiteral("127.0.0.2"));
    EXPECT_EQ(opened.iBroadcastPort, 7002);
    EXPECT_EQ(opened.iLoginMode, C::C_V_MODE_STREAMING);
    EXPECT_TRUE(opened.bMultiServer);
    EXPECT_TRUE(opened.bReinitiate);
    EXPECT_FALSE(link.initiations[1].onIOError); // the communicator's own -103
    // A login that succeeds sends no logout, or anything else, over the link.
    EXPECT_TRUE(link.sent.isEmpty());
}

// With section parsers present, each row goes to its parser in the order of the reply, and the
// order book is started before the first order arrives. The raw copies are then not kept.
TEST_F(LoginReply, SectionParsersReceiveTheirRowsInOrder)
{
    RecordingSections sections;
    link.sections = &sections;
    LoginReplyFixture reply;
    reply.profiles.append(QStringLiteral("61=0|83=P2|84=Two|36=0"));
    // The default reply has no trades, so one is added to have an entry for every section.
    reply.trades = {QStringLiteral("64=-24|T1")};
    User &user = parse(reply.text());

    ASSERT_TRUE(user.isLogonSuccess());
    ASSERT_EQ(user.getProfileList().size(), 2);
    EXPECT_EQ(user.getDefaultProfileId(), QStringLiteral("id1"));
    EXPECT_EQ(user.getPrevNosofProfile(), 2);
    EXPECT_EQ(sections.calls, (QStringList{QStringLiteral("startOrderBook"), QStringLiteral("order 64=-23|17=ORD1|22=1"),
                                           QStringLiteral("trade 64=-24|T1"), QStringLiteral("market 64=110|1=1:1$0")}));
    EXPECT_TRUE(user.getUnparsedProfileRows().isEmpty());
}

// Updating replaces the profile with the same id at its place in the list, and appends one whose
// id is unknown. So the list stays at two after the replacement and grows to three with "new".
TEST_F(LoginReply, ProfileListLookupAndUpdate)
{
    RecordingSections sections;
    link.sections = &sections;
    LoginReplyFixture reply;
    reply.profiles.append(QStringLiteral("61=0|83=P2|84=Two|36=0"));
    User &user = parse(reply.text());

    // An unknown id gives a null pointer, so callers have to test the result.
    EXPECT_EQ(user.getProfile(QStringLiteral("nope")), nullptr);
    auto replacement = std::make_shared<RecordingSections::Profile>();
    replacement->id = QStringLiteral("id1");
    user.updateProfilelist(replacement);
    EXPECT_EQ(user.getProfileList().at(0), replacement);
    auto added = std::make_shared<RecordingSections::Profile>();
    added->id = QStringLiteral("new");
    user.updateProfilelist(added);
    EXPECT_EQ(user.getProfileList().size(), 3);
    EXPECT_EQ(user.getProfile(QStringLiteral("new")), added);
}

// Under a status that is not a success, later fields such as 4=T are ignored and nothing is sent.
// A status that is absent or not a number reads as 0, which is a failure as well.
TEST_F(LoginReply, FailedStatusReadsOnlyStatusAndMessage)
{
    struct Case
    {
        QString reply;
        int code;
        QString message;
    } cases[] = {
        {QStringLiteral("70=10005|19=Wrong password|4=T"), 10005, QStringLiteral("Wrong password")},
        {QStringLiteral("19=No status"), 0, QStringLiteral("No status")},
        {QStringLiteral("70=abc"), 0, QString()},
    };
    for (const Case &c : cases) {
        User &user = parse(c.reply);
        EXPECT_FALSE(user.isLogonSuccess());
        EXPECT_EQ(user.getAuthCode(), c.code);
        EXPECT_EQ(user.getAuthMsg(), c.message);
        // No token may be set after a refusal, as a token would look like a usable session.
        EXPECT_TRUE(user.getQJToken().isEmpty());
        EXPECT_TRUE(link.sent.isEmpty());
    }
}

TEST_F(LoginReply, EachOfTheFiveSuccessStatusesLogsOn)
{
    for (const char *status : {"10000", "10004", "10006", "10019", "10020"}) {
        LoginReplyFixture reply;
        // Only the status code within the row changes; the rest of the reply stays valid, so the
        // code alone decides the result.
        reply.status.replace(QStringLiteral("70=10000"), QStringLiteral("70=") + QLatin1StringView(status));
        User &user = parse(reply.text());
        EXPECT_TRUE(user.isLogonSuccess()) << status;
        EXPECT_EQ(user.getQJToken(), QStringLiteral("TOKEN-1")) << status;
    }
    // Neighbours of the success codes are failures like any other.
    for (const char *status : {"10001", "10005", "10018", "10021"}) {
        // The codes do not form a range: 10005 lies between two successes and still fails.
        LoginReplyFixture reply;
        reply.status.replace(QStringLiteral("70=10000"), QStringLiteral("70=") + QLatin1StringView(status));
        EXPECT_FALSE(parse(reply.text()).isLogonSuccess()) << status;
    }
}

// A successful status row over a reply that cannot be read to its end.
struct MalformedReply
{
    const char *name;
    // A function instead of a finished text: the table below is built during static
    // initialisation, while the reply is put together only when its test runs.
    std::function<QString()> text;
};

// Joins the login fixture with a parameter, so every damaged reply runs as a test of its own with
// a fresh session.
class MalformedLoginReply : public LoginReply, public ::testing::WithParamInterface<MalformedReply>
{
};

// The status row says success, so the server regards the user as logged on. That is why a reply
// broken further down has to be answered with a logout.
TEST_P(MalformedLoginReply, TakesTheErrorStepsWithOneLogout)
{
    User &user = parseFailing(GetParam().text());
    expectErrorSteps(user);
}

// Each entry breaks one different assumption about the reply: the minimum number of rows, a
// section count, the width of the endpoint row, or a setting that may not be empty.
const MalformedReply kMalformedReplies[] = {
    {"FewerThanFourteenRows", [] { return firstRows(LoginReplyFixture().text(), 13); }},
    {"SectionCountPastTheLastRow",
     [] {
         LoginReplyFixture reply;
         reply.marketStatus.reset();
         // The count promises four order rows while the default reply carries one, so reading by
         // the count runs past what is there.
         reply.orderCount = QStringLiteral("4");
         return reply.text();
     }},
    {"TooFewProfileRows",
     [] {
         LoginReplyFixture reply;
         // Two profiles are promised, but the cut after row 14 leaves room for only one: row 13
         // holds the count and row 14 the first profile.
         reply.profileCount = QStringLiteral("2");
         return firstRows(reply.text(), 15);
     }},
    {"EndpointRowOfTwentyFields",
     [] {
         LoginReplyFixture reply;
         // One field short: 21 is the smallest width that is accepted, as the test of the optional
         // positions shows.
         reply.endpoints = reply.endpoints.mid(0, 20);
         return reply.text();
     }},
    {"EmptySecondFactorStatusWithVendorRow",
     [] {
         LoginReplyFixture reply;
         // An empty status is an error only because the vendor row follows. When the reply ends
         // before the vendor row, the status is not evaluated.
         reply.settings[0] = QString();
         return reply.text();
     }},
};

// The case names become part of the test names, so they must be unique and free of spaces and
// punctuation.
INSTANTIATE_TEST_SUITE_P(Replies, MalformedLoginReply, ::testing::ValuesIn(kMalformedReplies),
                         [](const ::testing::TestParamInfo<MalformedReply> &info) { return info.param.name; });

// The shortest successful reply: row 13 is the profile count, here for no profiles, and everything
// behind it is optional. Absent rows leave flags off, lists empty and captions at their built-in
// text, yet the socket channels are still opened.
TEST_F(LoginReply, SuccessEndingAfterRowThirteenWithoutProfilesParses)
{
    LoginReplyFixture reply;
    reply.profiles.clear();
    // Set beforehand to show the difference between an absent row, which leaves 10 standing, and
    // an empty row, which would give 0.
    C::C_V_MCXSX_EQ_DQPERC = 10;
    User &user = parse(firstRows(reply.text(), 14));

    EXPECT_TRUE(user.isLogonSuccess());
    EXPECT_TRUE(user.getProfileList().isEmpty());
    EXPECT_EQ(C::C_S_PRODUCTTYPE_MARGIN_TEXT, QStringLiteral("MARGIN"));
    EXPECT_FALSE(user.getUnparsedMarketStatus().has_value());
    EXPECT_FALSE(C::STOPLOSS_ENHANCEMENT_ALLOWED);
    EXPECT_TRUE(user.getNewsVendorId().isEmpty());
    EXPECT_FALSE(user.bBannedScripSettings);
    EXPECT_EQ(user.getVendorId(), 0);
    EXPECT_FALSE(user.is2FALoginEnabled());
    EXPECT_EQ(C::C_V_MCXSX_EQ_DQPERC, 10);
    // An optional without a value tells "the reply had no such row" apart from a row with an empty
    // list.
    EXPECT_FALSE(user.getLoginAllowed().has_value());
    EXPECT_NE(link.oMessageManager, nullptr);
    EXPECT_EQ(link.initiations.size(), 2);
    EXPECT_TRUE(link.sent.isEmpty());
}

// The failure comes from a section parser, after the user has already taken over the status and
// the earlier rows, so those have to be withdrawn as well.
TEST_F(LoginReply, FailureAfterSuccessLeavesNoHalfMadeSession)
{
    RecordingSections sections;
    sections.bFailOrders = true;
    link.sections = &sections;
    User &user = parseFailing(LoginReplyFixture().text());

    expectErrorSteps(user);
    // The trade and market rows are never reached, and discardSession lets the parsers drop what
    // the started order book had collected.
    EXPECT_EQ(sections.calls, (QStringList{QStringLiteral("startOrderBook"), QStringLiteral("discardSession")}));
}

// The channels are opened at the very end, after the message handler was installed. When that last
// step fails, the handler must go too, along with its subscription.
TEST_F(LoginReply, ChannelsThatCannotOpenDropTheNewMessageHandler)
{
    User &user = login();
    link.sent.clear();
    // Raised between login and reply, so that only the channels opened for the reply meet the
    // failure.
    link.bFailSocketInitiation = true;
    EXPECT_THROW(user.processLoginResponse(LoginReplyFixture().text()), std::exception);

    EXPECT_FALSE(user.isLogonSuccess());
    EXPECT_EQ(link.sentWithCode(QStringLiteral("108")).size(), 1);
    EXPECT_EQ(link.oMessageManager, nullptr);
    // Sends a 907 message through the queue. A null manager pointer alone would not prove that the
    // subscription is gone; a handler that was still subscribed would raise an alert here.
    DataManager::addResponse(QStringLiteral("64=907|451=2|325=S|19=M"));
    DataManager::handleResponse();
    EXPECT_TRUE(link.alerts.isEmpty());
}

// The client itself turns the user away because of a permission row. This is a refusal and not a
// broken reply: a code and a message are set, no exception is thrown and no logout goes out.
TEST_F(LoginReply, LocalRefusalsStopWithoutLogout)
{
    {
        LoginReplyFixture reply;
        reply.streamingAllowed = QStringLiteral("0");
        User &user = parse(reply.text(), C::C_V_MODE_STREAMING);
        EXPECT_FALSE(user.isLogonSuccess());
        EXPECT_EQ(user.getAuthCode(), 5);
        EXPECT_EQ(user.getAuthMsg(), QStringLiteral("Streaming not allowed for the user"));
        // The streaming check stops the reading before the exchange list is stored, so the list
        // stays empty.
        EXPECT_TRUE(user.getExchangeAllowed().isEmpty());
    }
    {
        LoginReplyFixture reply;
        reply.streamingAllowed = QStringLiteral("0");
        // The same row does no harm in lite mode, as the permission matters only to a streaming
        // login.
        EXPECT_TRUE(parse(reply.text(), C::C_V_MODE_LITE).isLogonSuccess());
    }
    {
        LoginReplyFixture reply;
        reply.exchangesAllowed = QStringLiteral("0");
        User &user = parse(reply.text(), C::C_V_MODE_LITE);
        EXPECT_FALSE(user.isLogonSuccess());
        EXPECT_EQ(user.getAuthCode(), 3);
        EXPECT_EQ(user.getAuthMsg(), QStringLiteral("Exchanges not allowed for the user"));
    }
    {
        LoginReplyFixture reply;
        // The refusal compares with the exact text "0". With a leading blank the row passes as a
        // list, and its single entry is read as exchange 0.
        reply.exchangesAllowed = QStringLiteral(" 0");
        User &user = parse(reply.text());
        EXPECT_TRUE(user.isLogonSuccess());
        EXPECT_EQ(user.getExchangeAllowed(), QList<int>{0});
    }
    EXPECT_TRUE(link.sentWithCode(QStringLiteral("108")).isEmpty());
}

// The last two of the 23 endpoint fields may be absent. With 21 fields SBS is off, the 22nd
// switches it on, and the 23rd adds the password.
TEST_F(LoginReply, OptionalSbsPositionsOfTheEndpointRow)
{
    struct Case
    {
        qsizetype fields;
        bool sbs;
        QString password;
    } cases[] = {{21, false, QString()}, {22, true, QString()}, {23, true, QStringLiteral("MIS#pw")}};
    for (const Case &c : cases) {
        LoginReplyFixture reply;
        reply.endpoints = reply.endpoints.mid(0, c.fields);
        const UserInfo &info = parse(reply.text()).getUserInfo();
        EXPECT_EQ(info.isSBS(), c.sbs) << c.fields;
        EXPECT_EQ(info.getSBS_MISPassword(), c.password) << c.fields;
    }
    LoginReplyFixture spaced;
    // The flag is compared without trimming, so " 1" does not count as "1".
    spaced.endpoints[0] = QStringLiteral(" 1");
    EXPECT_FALSE(parse(spaced.text()).getUserInfo().isMultiQJ());
}

TEST_F(LoginReply, ManagerVersionSwitchesTheInstrumentGroups)
{
    struct Case
    {
        QString version;
        QString nsel, mcx, nsx;
    } cases[] = {
        {QStringLiteral("9.1.0.5"), QStringLiteral("OFF"), QStringLiteral("OFF"), QStringLiteral("OFF")},
        {QStringLiteral("9.1.0.5+"), QStringLiteral("OFF"), QStringLiteral("OFF"), QStringLiteral("OFF")},
        {QStringLiteral("9.1.0.5++"), QStringLiteral("ON"), QStringLiteral("ON"), QStringLiteral("OFF")},
        {QStringLiteral(" 10.0.0.2 "), QStringLiteral("ON"), QStringLiteral("ON"), QStringLiteral("ON")},
        {QString(), QStringLiteral("ON"), QStringLiteral("ON"), QStringLiteral("ON")},
    };
    for (const Case &c : cases) {
        // The switches are global, so each version starts from the same values and cannot inherit
        // an ON from the case before.
        standin::resetLoginGlobals();
        LoginReplyFixture reply;
        reply.managerVersion = c.version;
        parse(reply.text());
        EXPECT_EQ(C::strManagerVersion.value(), c.version.trimmed());
        EXPECT_EQ(C::C_S_NSEL_AUCTION, c.nsel) << c.version.toStdString();
        EXPECT_EQ(C::C_S_MCX_AUCTION, c.mcx) << c.version.toStdString();
        EXPECT_EQ(C::C_S_NSX_CDS, c.nsx) << c.version.toStdString();
    }
}

TEST_F(LoginReply, OnlyKnownCaptionKeysInTheirExactCaseChangeCaptions)
{
    LoginReplyFixture reply;
    // One text for several rules: blanks at the ends are ignored, only the part between the first
    // and second colon is used, and the keys "margin" and "BOGUS" match nothing.
    reply.productCaptions = QStringLiteral(" MARGIN:Mrg:extra;margin:low;BOGUS:x;MTF ");
    parse(reply.text());
    EXPECT_EQ(C::C_S_PRODUCTTYPE_MARGIN_TEXT, QStringLiteral("Mrg"));
    EXPECT_EQ(C::C_S_PRODUCTTYPE_MTF_TEXT, QString()); // a known key without ":" empties it
    EXPECT_EQ(C::C_S_PRODUCTTYPE_DELIVERY_TEXT, QStringLiteral("DELIVERY"));
}

TEST_F(LoginReply, CountsAreTakenAtFaceValue)
{
    // N = 2 with one profile: the caption row becomes the second profile and the order count
    // row is read as the caption row.
    RecordingSections sections;
    link.sections = &sections;
    LoginReplyFixture reply;
    // With orders and market status removed, the rows that shift are just the captions and the
    // count behind them.
    reply.orders.clear();
    reply.marketStatus.reset();
    reply.profileCount = QStringLiteral("2");
    reply.productCaptions = QStringLiteral("MARGIN:Shifted");
    User &user = parse(reply.text());
    ASSERT_EQ(user.getProfileList().size(), 2);
    // The cast holds because the recording parser creates every profile in the list as this type.
    EXPECT_EQ(std::static_pointer_cast<RecordingSections::Profile>(user.getProfileList()[1])->row,
              QStringLiteral("MARGIN:Shifted"));
    // The shifted caption text was consumed as a profile, and the count row read in its place
    // contains no known key, so the built-in caption stays.
    EXPECT_EQ(C::C_S_PRODUCTTYPE_MARGIN_TEXT, QStringLiteral("MARGIN"));
}

// Two stored keys are enough for the store to count as in use. They are read into the globals, and
// the other five defaults are not written to it.
TEST_F(LoginReply, StoredToolSettingsAreReadNotCompleted)
{
    {
        LocalStore tools(C::TOOLS_SETTING_RMS);
        tools.setText(QStringLiteral("EqtProdType"), QStringLiteral("DELIVERY"));
        tools.setText(QStringLiteral("DerProdType"), QStringLiteral("CARRYFORWARD"));
        ASSERT_TRUE(tools.commit());
    }
    // Starts as "On", so the later "Off" shows that a key absent from the store still sets its
    // global to the default.
    C::DISABLE_ADMIN_MSG_POPUP = QStringLiteral("On");
    parse(LoginReplyFixture().text());
    EXPECT_EQ(C::C_S_DEFAULT_EQUITY_PRODUCT_TYPE, QStringLiteral("DELIVERY"));
    EXPECT_EQ(C::C_S_DEFAULT_DERIVATIVE_PRODUCT_TYPE, QStringLiteral("CARRYFORWARD"));
    EXPECT_EQ(C::DISABLE_ADMIN_MSG_POPUP, QStringLiteral("Off"));
    EXPECT_EQ(LocalStore(C::TOOLS_SETTING_RMS).keys().size(), 2);
}

// The stored list is the user's choice, limited by what the server offers now. Entries no longer
// offered are removed from memory and from the store.
TEST_F(LoginReply, StoredIndexListKeepsOnlyOfferedIndices)
{
    {
        LocalStore indices(C::SAVED_INDEX_LIST);
        indices.setRecords(QStringLiteral("aIndexList"),
                           {IndexObject{QStringLiteral("1"), QStringLiteral("26000"), QStringLiteral("NSE"),
                                        QStringLiteral("NIFTY"), QStringLiteral("NSE"), QStringLiteral("1"), 1}
                                .toRecord(),
                            IndexObject{QStringLiteral("8"), QStringLiteral("19000"), QStringLiteral("BSE"),
                                        QStringLiteral("SENSEX"), QStringLiteral("BSE"), QStringLiteral("1"), 1}
                                .toRecord()});
        ASSERT_TRUE(indices.commit());
    }
    LoginReplyFixture reply;
    // Offers NIFTY alone, so the stored SENSEX entry has to disappear.
    reply.settings[29] = QStringLiteral("1,26000,NSE,NIFTY,1");
    User &user = parse(reply.text());
    ASSERT_EQ(user.getIndexListArray().size(), 1);
    EXPECT_EQ(user.getIndexListArray()[0].Description, QStringLiteral("NIFTY"));
    EXPECT_EQ(LocalStore(C::SAVED_INDEX_LIST).records(QStringLiteral("aIndexList"))->size(), 1);
}

TEST_F(LoginReply, SecondFactorRowsNeedTheVendorRow)
{
    {
        // The status row asks for a second factor, but the reply ends before the vendor row.
        LoginReplyFixture reply;
        // Entry 0 is the second factor status and entry 2 the vendor. Keeping two entries
        // therefore ends the reply just before the vendor.
        reply.settings = reply.settings.mid(0, 2);
        User &user = parse(reply.text());
        EXPECT_FALSE(user.is2FALoginEnabled());
        EXPECT_EQ(user.getVendorId(), 0);
    }
    {
        LoginReplyFixture reply;
        // Another vendor than the cipher one: the second factor data is taken up and changing the
        // PTN is offered, which the cipher vendor in the full reply switches off.
        reply.settings[2] = QStringLiteral("3");
        reply.settings[1] = QStringLiteral("n");
        User &user = parse(reply.text());
        EXPECT_EQ(user.getVendorId(), 3);
        EXPECT_TRUE(C::bShowChangePTN);
        EXPECT_TRUE(user.getCipherLoginMessage().isEmpty()); // cipher fields only for vendor 4
        EXPECT_TRUE(C::bORDER_VIA_SOCKET_FOR_TAVIX);         // only "N" means HTTP
    }
}

TEST_F(LoginReply, ServerClockAndOtherNumericRows)
{
    LoginReplyFixture reply;
    // One part that is not a number spoils the whole date, so the difference becomes NaN and does
    // not keep the 5.0 set below.
    reply.settings[24] = QStringLiteral("2014@3@x@9@7@1@500");
    // Zero is not accepted as a number of indices to display and gives 8, while the full reply
    // shows a usable value, 6, being kept.
    reply.settings[30] = QStringLiteral("0");
    reply.settings[37] = QStringLiteral("true");
    C::iServerTimeDifference = 5.0;
    User &user = parse(reply.text());
    // NaN is unequal to itself, so an ordinary comparison could not detect it.
    EXPECT_TRUE(std::isnan(C::iServerTimeDifference));
    EXPECT_EQ(C::ZURODOZUDA_NOS_OF_INDEX_DISPLAY, 8);
    EXPECT_FALSE(user.isNSEFAOCOLAllowed());
}

// A switch row counts as on only for "ON" in capitals; "on" and "On" mean off. Blanks are
// tolerated in the second call auction row, as its " ON " shows.
TEST_F(LoginReply, SwitchRowsTakeOnlyUpperCaseOn)
{
    LoginReplyFixture reply;
    reply.nseOrdersAllowed = QStringLiteral("on");
    reply.settings[11] = QStringLiteral("On");   // R+12 stop-loss enhancement
    reply.settings[12] = QStringLiteral(" ON "); // R+13 second call auction, trimmed
    reply.settings[39] = QStringLiteral("on");   // R+40 SP16B
    // Raised beforehand, so the check proves that the row actively clears the flag and does not
    // merely leave it unset.
    C::bNSE_OrderAllowed = true;
    C::VERSION_IS_SP16B = false;
    parse(reply.text());
    EXPECT_FALSE(C::bNSE_OrderAllowed);
    EXPECT_FALSE(C::STOPLOSS_ENHANCEMENT_ALLOWED);
    EXPECT_TRUE(C::NSECALLAUCTION2_ALLOWED);
    EXPECT_FALSE(C::VERSION_IS_SP16B);
}

// Entries are separated by "#" and consist of an exchange id and a value; the decimals are cut
// off, so 150.5 becomes 150. An entry without "=" is skipped.
TEST_F(LoginReply, MarketProtectionText)
{
    User &user = login();
    user.setMarketProtection(QStringLiteral("8=150.5#16=200#bad"));
    EXPECT_EQ(user.getMarketProtection(8), 150);
    EXPECT_EQ(user.getMarketProtection(16), 200);
    EXPECT_EQ(user.getMarketProtection(1), 0);
    // A text without a single usable entry changes nothing, so the earlier 150 remains.
    user.setMarketProtection(QStringLiteral("x"));
    EXPECT_EQ(user.getMarketProtection(8), 150);
    // Values outside the integer range give 0 and replace the earlier 150 and 200. Negative
    // fractions are cut towards zero, so -7.9 becomes -7 and not -8.
    user.setMarketProtection(QStringLiteral("8=99999999999999999999#16=-5000000000000#2=-7.9"));
    EXPECT_EQ(user.getMarketProtection(8), 0);
    EXPECT_EQ(user.getMarketProtection(16), 0);
    EXPECT_EQ(user.getMarketProtection(2), -7);
}

} // namespace
