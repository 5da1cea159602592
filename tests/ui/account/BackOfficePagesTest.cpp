/*
 * Checks which addresses the back-office screens ask the browser to open and which buttons they
 * offer. A test sets Constants, calls a screen's static open function or its click handler, then
 * collects the result through opened(), which also empties the shared call record. Expected plain
 * queries come from menuQuery(), which reads the same logged-in user as the screens do. The
 * Constants must be set before a screen's creationComplete(), since the buttons are compared right
 * after it.
 */
#include <QUrlQuery>
#include <gtest/gtest.h>

#include "communication/AES.h"
#include "support/ScreenFixture.h"
#include "ui/account/BackOfficeAddress.h"
#include "ui/account/BackOfficeScreens.h"

namespace {

using C = Constants;

// The back-office screens of a logged-in user; every address the browser is asked to open is
// recorded by the platform stand-in.
class BackOfficePages : public standin::ScreenTest
{
protected:
    BackOfficePages()
    {
        loggedIn();
        // Ownership moves here: release() makes link.oUser let go, so app.user alone deletes the
        // User. Passing get() instead would leave two owners and delete the object twice.
        app.user = std::shared_ptr<User>(link.oUser.release());
        // The cast is unchecked and holds because a User was stored on the line above. The raw
        // pointer is borrowed and is valid while app.user keeps the object alive.
        user = static_cast<User *>(app.user.get());
    }
    // Runs ahead of the base fixture's destructor, so this hold on the User ends while the rest of
    // the fixture still exists.
    ~BackOfficePages() override { app.user.reset(); }

    // The addresses opened since the last call.
    QStringList opened()
    {
        QStringList addresses;
        // Only calls recorded with the prefix "open " count. The prefix is five characters long,
        // so mid(5) leaves the bare address.
        for (const QString &call : std::as_const(services.calls))
            if (call.startsWith(QLatin1String("open ")))
                addresses.append(call.mid(5));
        // Drops calls of every kind, not just the addresses, so a test must keep the returned list
        // if it needs it twice.
        services.calls.clear();
        return addresses;
    }
    // Values go in without percent-encoding, so comparing with a plain address works only while
    // the user's ids and tokens need no escaping.
    QString menuQuery(const char *menuId) const
    {
        const User &u = *user;
        // The seven values go into one arg() call, which replaces all markers in a single pass.
        // With chained calls, a value that itself contained "%2" would be filled in by the next
        // one.
        return QStringLiteral("MenuId=%1&UserID=%2&GroupId=%3&QJToken=%4&ManagerId=%5&UserCode=%6&GroupCode=%7")
            .arg(QString::fromLatin1(menuId), u.getUserId(), u.getGroupId(), u.getQJToken(), u.getUserInfo().getOMIP(),
                 u.getUserCode(), u.getGroupCode());
    }
    static QStringList labels(SelectorItemModel &items)
    {
        QStringList texts;
        for (const SelectorItem &item : items.rows())
            texts.append(item.label);
        return texts;
    }

    User *user = nullptr;
};

// The two bases differ only in the final slash, and both must give the same addresses: a missing
// slash is added and an existing one is not doubled.
TEST_F(BackOfficePages, OneSlashJoinsTheBaseAndEveryPage)
{
    C::C_S_SSO1_ALLOWED = QStringLiteral("1");
    C::C_S_SSO1_TITLE = QStringLiteral("Ledger");
    C::C_S_SSO1_LINK = QStringLiteral("ledger");
    for (const char *base : {"https://bo.example.com/app", "https://bo.example.com/app/"}) {
        C::C_S_TAVIX_PELMO_URL = QString::fromLatin1(base);
        DPGCB::openPelmoURL(QStringLiteral("1050"));
        PGGCB::openPelmoURL(QStringLiteral("1013"));
        PGGCB::openPelmoBacOfficeURL(QStringLiteral("ledger"));
        MyAccountsCB::openPelmoBacOfficeURL(QStringLiteral("ledger"));
        const QStringList addresses = opened();
        // A fatal check, because the lines below index entries 0 to 3.
        ASSERT_EQ(addresses.size(), 4) << base;
        EXPECT_EQ(addresses[0], QStringLiteral("https://bo.example.com/app/TavixAllied.aspx?") + menuQuery("1050"));
        // PGGCB enciphers its query, so only the part up to the question mark can be compared as
        // text.
        EXPECT_TRUE(addresses[1].startsWith(QStringLiteral("https://bo.example.com/app/TavixAllied.aspx?"))) << base;
        // Entries 2 and 3 come from PGGCB and MyAccountsCB, which must build the same address for
        // the same link.
        for (int i : {2, 3})
            EXPECT_EQ(addresses[i], QStringLiteral("https://bo.example.com/app/OpenBackOffice.aspx?UserID=%1&GroupId=%2"
                                                   "&Key=%3&Link=ledger")
                                        .arg(user->getUserId(), user->getGroupId(), user->getIISSessionId()))
                << base;
    }
}

TEST_F(BackOfficePages, FundsQueryDeciphersToTheMenuQuery)
{
    C::C_S_TAVIX_PELMO_URL = QStringLiteral("https://bo.example.com");
    C::C_S_TRANSFER_FUND = QStringLiteral("Transfer");
    C::C_S_PAYOUT = QStringLiteral("Payout");
    PGGCB screen;
    screen.creationComplete();
    ASSERT_EQ(labels(*screen.buttons()), (QStringList{"Transfer", "Payout"}));
    // The handler is given the row's data, not its label, so this also checks that each button
    // carries the right target.
    screen.btn_clickHandler(screen.buttons()->at(0)->data.toString());
    screen.btn_clickHandler(screen.buttons()->at(1)->data.toString());
    const QStringList addresses = opened();
    ASSERT_EQ(addresses.size(), 2);
    const QString prefix = QStringLiteral("https://bo.example.com/TavixAllied.aspx?");
    // Must hold before the slicing below: sliced() requires a start position inside the string.
    ASSERT_TRUE(addresses[0].startsWith(prefix));
    // Everything after the question mark is one enciphered text. Deciphered, the first button
    // yields menu id 1013 and the second 1014, with the same user fields.
    EXPECT_EQ(AES::decryptString(QStringView(addresses[0]).sliced(prefix.size())), menuQuery("1013"));
    EXPECT_EQ(AES::decryptString(QStringView(addresses[1]).sliced(prefix.size())), menuQuery("1014"));
}

TEST_F(BackOfficePages, QueryValuesReadBackWhole)
{
    C::C_S_TAVIX_PELMO_URL = QStringLiteral("https://bo.example.com");
    // Unescaped, this value would break the query apart: Link would read "a", "b=c" would become a
    // fifth item and "d" would turn into the fragment. The count of four items below catches that.
    MyAccountsCB::openPelmoBacOfficeURL(QStringLiteral("a&b=c#d"));
    const QStringList addresses = opened();
    ASSERT_EQ(addresses.size(), 1);
    const QUrlQuery query{QUrl(addresses[0])};
    EXPECT_EQ(query.queryItemValue(QStringLiteral("Link"), QUrl::FullyDecoded), QStringLiteral("a&b=c#d"));
    EXPECT_EQ(query.queryItemValue(QStringLiteral("UserID"), QUrl::FullyDecoded), user->getUserId());
    EXPECT_EQ(query.queryItems().size(), 4);
    // Ordinary tokens go as they are.
    EXPECT_EQ(BackOfficeAddress::queryValue(u"AB-12._~x/y"), QStringLiteral("AB-12._~x/y"));
    // The plus sign must become %2B, since many form readers take a bare plus for a space. The
    // space becomes %20, the equals sign %3D and the percent sign %25.
    EXPECT_EQ(BackOfficeAddress::queryValue(u"1+1 = 2%"), QStringLiteral("1%2B1%20%3D%202%25"));
}

TEST_F(BackOfficePages, OnlyWebBasesReachTheBrowser)
{
    for (const char *base : {"file:///etc", "javascript:alert(1)//", "ftp://bo.example.com", ""}) {
        C::C_S_TAVIX_PELMO_URL = QString::fromLatin1(base);
        EXPECT_FALSE(DPGCB::openPelmoURL(QStringLiteral("1051"))) << base;
        EXPECT_FALSE(PGGCB::openPelmoURL(QStringLiteral("1014"))) << base;
        EXPECT_FALSE(MyAccountsCB::openPelmoBacOfficeURL(QStringLiteral("x"))) << base;
        // A false return alone is not enough; the record must also show that no address was handed
        // over.
        EXPECT_TRUE(opened().isEmpty()) << base;
    }
}

TEST_F(BackOfficePages, ButtonsFollowCaptionsAndAllowanceCodes)
{
    struct Case
    {
        const char *allowed1;
        const char *allowed2;
        QStringList buttons;
    };
    // Codes 1 and 3 show a button, while 2, 0 and an empty code hide it. The row {"2", "3"}
    // therefore leaves just "Second", although both captions and links are set.
    const Case cases[] = {
        {"1", "3", {"First", "Second"}},
        {"2", "3", {"Second"}},
        {"3", "2", {"First"}},
        {"", "0", {}},
    };
    C::C_S_SSO1_TITLE = QStringLiteral("First");
    C::C_S_SSO1_LINK = QStringLiteral("l1");
    C::C_S_SSO2_TITLE = QStringLiteral("Second");
    C::C_S_SSO2_LINK = QStringLiteral("l2");
    for (const Case &row : cases) {
        C::C_S_SSO1_ALLOWED = QString::fromLatin1(row.allowed1);
        C::C_S_SSO2_ALLOWED = QString::fromLatin1(row.allowed2);
        MyAccountsCB screen;
        screen.creationComplete();
        EXPECT_EQ(labels(*screen.buttons()), row.buttons) << row.allowed1 << row.allowed2;
    }
    // The last row left the first two links disallowed, and code 2 rules out the third despite its
    // caption and link, so the payout caption gives the one button expected.
    C::C_S_SSO3_ALLOWED = QStringLiteral("2");
    C::C_S_SSO3_TITLE = QStringLiteral("Third");
    C::C_S_SSO3_LINK = QStringLiteral("l3");
    C::C_S_PAYOUT = QStringLiteral("Payout");
    PGGCB funds;
    funds.creationComplete();
    EXPECT_EQ(labels(*funds.buttons()), QStringList{"Payout"});
    C::C_S_HOLDING_VIEW = QStringLiteral("Holdings");
    DPGCB dp;
    dp.creationComplete();
    EXPECT_EQ(labels(*dp.buttons()), QStringList{"Holdings"});
}

TEST_F(BackOfficePages, LinksOpenEveryEntryOfTheTappedText)
{
    app.aLinks = {{QStringLiteral("NSE"), QStringLiteral("https://nse.example.com")},
                  {QStringLiteral("Docs"), QStringLiteral("javascript:alert(1)")},
                  {QStringLiteral("NSE"), QStringLiteral("https://nse2.example.com")}};
    LinksGCB screen;
    screen.creationComplete();
    EXPECT_EQ(screen.linkTexts(), (QStringList{"NSE", "Docs", "NSE"}));
    // The text "NSE" occurs twice, and one tap opens both entries in list order. "Docs" is listed
    // like the others but its address is not a web address, so tapping it adds nothing to the
    // record.
    screen.navigateToLink(QStringLiteral("NSE"));
    screen.navigateToLink(QStringLiteral("Docs"));
    EXPECT_EQ(opened(), (QStringList{"https://nse.example.com", "https://nse2.example.com"}));
    app.aLinks.clear();
    LinksGCB empty;
    empty.creationComplete();
    EXPECT_TRUE(empty.linkTexts().isEmpty());
}

} // namespace
