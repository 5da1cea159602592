#include <QPointer>
#include <QQmlEngine>
#include <QQuickItem>
#include <QtTest/QTest>
#include <gtest/gtest.h>

#include "app/TavixCB.h"
#include "bl/trading/News.h"
#include "bl/trading/Scrip.h"
#include "common/Constants.h"
#include "common/CustomEvent.h"
#include "support/CheckedModel.h"
#include "support/QmlHarness.h"
#include "support/ScreenFixture.h"
#include "support/SessionBroker.h"
#include "support/TestHelpers.h"
#include "ui/components/PopupCB.h"
#include "ui/components/PopupManager.h"
#include "ui/news/NewsListRendererCB.h"
#include "ui/news/NewsMainASCB.h"
#include "ui/news/NewsMiniASCB.h"

namespace {

using C = Constants;
using standin::ScriptedReply;

// The news screens against the broker's news-history page on loopback, for a user logged in with
// the segments 1, 2 and 8 and the web session "IIS-9".
class NewsScreens : public standin::ScreenTest
{
protected:
    NewsScreens()
    {
        EXPECT_TRUE(broker.start());
        C::C_S_NEWS_HISTORY_URL = broker.newsPage.configuredUrl().toString();
        new User(QStringLiteral("U1"), QStringLiteral("secret"), QString(), QStringLiteral("G1"), QString(),
                 C::C_V_MODE_STREAMING, C::C_S_LOGIN_HALVO_MOBILE_STREAMING, true, link);
        standin::LoginReplyFixture reply;
        reply.exchangesAllowed = QStringLiteral("1|2|8");
        link.oUser->processLoginResponse(reply.text());
        app.user = std::shared_ptr<User>(link.oUser.release());
        app.registerPopupForm(QStringLiteral("SymbolLookupPopup"), [] { return new PopupCB; });
        app.registerPopupForm(QStringLiteral("NewsPopUp"), [] { return new PopupCB; });
    }
    ~NewsScreens() override
    {
        app.newsScrip.reset();
        app.user.reset();
    }

    // An instrument as a watch-list row holds it: NSE cash SBIN, ISIN and asset token as given.
    static std::shared_ptr<Scrip> sbin(const QString &sIsin, const QString &sAssetToken)
    {
        return Scrip::createScrip(QStringLiteral("1=1$7=3045$31=SBIN$32=EQ$426=%1$5049=%2").arg(sIsin, sAssetToken),
                                  QStringLiteral("$"));
    }
    // Waits until the screen has left its busy state.
    static bool settled(NewsListCB &screen)
    {
        return QTest::qWaitFor([&] { return !screen.busy(); }, 5000);
    }
    QString lastQuery() const
    {
        const QStringList queries = broker.newsPage.queries();
        return queries.isEmpty() ? QStringLiteral("(none)") : queries.last();
    }
    static QString query(const QString &sIsin, int iRecords, const QString &sSeg, const QString &sTkn,
                         const QString &sAssTkn)
    {
        return QStringLiteral("MemberId=3&GroupId=GRP7&ClientId=U1&Token=IIS-9&ISIN=%1&MA=1,2,8&Records=%2"
                              "&MktSeg=%3&Tkn=%4&AssTkn=%5")
            .arg(sIsin)
            .arg(iRecords)
            .arg(sSeg, sTkn, sAssTkn);
    }
    // The lookup's choice as the symbol lookup raises it.
    static void choose(PopupCB *lookup, Scrip &scrip, int iActivity = C::ScripLookup_Activity_SecurityNContractInfo)
    {
        CustomEvent event(CustomEvent::SCRIP_ADD);
        event.oData = QVariantMap{{QStringLiteral("Activity"), iActivity},
                                  {QStringLiteral("Scrip"), QVariant::fromValue<QObject *>(&scrip)}};
        EventTarget::dispatchEvent(lookup, event);
    }

    standin::SessionBroker broker;
};

TEST_F(NewsScreens, MainScreenAsksForAllNewsAndListsTheStories)
{
    app.newsScrip = sbin(QStringLiteral("INE062A01020"), QStringLiteral("7"));
    NewsMainASCB::scripISIN = QStringLiteral("STALE");
    NewsMainASCB screen;
    CheckedModel checked(*screen.rows());
    screen.setPopup(false);
    screen.creationCompleteHandler();
    EXPECT_TRUE(screen.busy());
    ASSERT_TRUE(settled(screen));

    ASSERT_EQ(broker.http().requestsTo(standin::NewsPageStandIn::HistoryPath).size(), 1);
    EXPECT_EQ(broker.http().requestsTo(standin::NewsPageStandIn::HistoryPath).first().method, QByteArray("GET"));
    EXPECT_EQ(lastQuery(), query(QString(), 20, QString(), QString(), QString()));
    EXPECT_FALSE(app.newsScrip) << "main mode forgets the row's instrument";
    EXPECT_TRUE(screen.hasData());
    ASSERT_EQ(screen.rows()->count(), 2);
    EXPECT_EQ((*screen.rows()->at(0))->headline(), QStringLiteral("Markets open higher"));
    EXPECT_EQ(screen.title(), QStringLiteral("All News"));
    EXPECT_FALSE(screen.viewAllVisible());
    EXPECT_TRUE(screen.lookupVisible());
}

TEST_F(NewsScreens, MiniListAsksForTheRowsInstrumentAndEndsWithMore)
{
    app.newsScrip = sbin(QStringLiteral("0"), QStringLiteral("0"));
    NewsMiniASCB mini;
    CheckedModel checked(*mini.rows());
    mini.creationCompleteHandler();
    ASSERT_TRUE(settled(mini));
    EXPECT_EQ(lastQuery(), query(QString(), 5, QStringLiteral("1"), QStringLiteral("3045"), QString()));
    ASSERT_EQ(mini.rows()->count(), 3);
    EXPECT_EQ((*mini.rows()->at(2))->headline(), QStringLiteral("More.."));
    EXPECT_TRUE((*mini.rows()->at(2))->dateTime().isEmpty());
}

TEST_F(NewsScreens, UnusableRepliesShowNoDataFound)
{
    const struct
    {
        const char *name;
        ScriptedReply reply;
    } cases[] = {
        {"heading only", ScriptedReply::plain(standin::NewsPageStandIn::table({}))},
        {"status", ScriptedReply::withStatus(500)},
        {"not found", ScriptedReply::withStatus(404)},
        {"no heading", ScriptedReply::plain(QStringLiteral("Markets|^|Wire|~|a|^|b"))},
        {"empty", ScriptedReply::plain(QString())},
    };
    app.newsScrip = sbin(QStringLiteral("INE062A01020"), QStringLiteral("0"));
    for (const auto &c : cases) {
        broker.newsPage.queueReply(c.reply);
        broker.newsPage.queueReply(c.reply);
        NewsMainASCB screen;
        screen.creationCompleteHandler();
        NewsMiniASCB mini;
        mini.creationCompleteHandler();
        ASSERT_TRUE(settled(screen)) << c.name;
        ASSERT_TRUE(settled(mini)) << c.name;
        EXPECT_TRUE(screen.noData()) << c.name;
        EXPECT_TRUE(mini.noData()) << c.name;
        EXPECT_EQ(mini.rows()->count(), 0) << c.name << ": no More.. row";
    }

    // An I/O error: nothing listens at the address.
    C::C_S_NEWS_HISTORY_URL = QStringLiteral("http://127.0.0.1:9/News/News.aspx");
    NewsMiniASCB mini;
    mini.creationCompleteHandler();
    ASSERT_TRUE(settled(mini));
    EXPECT_TRUE(mini.noData());
}

TEST_F(NewsScreens, LookupNarrowsAndViewAllWidensAgain)
{
    NewsMainASCB screen;
    screen.creationCompleteHandler();
    ASSERT_TRUE(settled(screen));
    screen.btnLookup_clickHandler();
    QPointer<PopupCB> lookup = app.popupManager().top<PopupCB>();
    ASSERT_TRUE(lookup);

    const std::shared_ptr<Scrip> other = sbin(QStringLiteral("INE1"), QStringLiteral("9"));
    choose(lookup, *other, C::ScripLookup_Activity_AddScripInMarketWatch);
    EXPECT_TRUE(screen.viewAllVisible());
    EXPECT_EQ(broker.newsPage.queries().size(), 1) << "another activity's choice asks nothing";

    const std::shared_ptr<Scrip> chosen = sbin(QStringLiteral("INE062A01020"), QStringLiteral("17"));
    choose(lookup, *chosen);
    ASSERT_TRUE(settled(screen));
    EXPECT_EQ(lastQuery(),
              query(QStringLiteral("INE062A01020"), 20, QStringLiteral("1"), QStringLiteral("3045"), QStringLiteral("17")));
    EXPECT_EQ(screen.title(), QStringLiteral("News"));
    EXPECT_TRUE(screen.descriptionVisible());
    EXPECT_EQ(screen.description(), chosen->getScripDesc());

    screen.btnRefresh_clickHandler();
    ASSERT_TRUE(QTest::qWaitFor([&] { return broker.newsPage.queries().size() == 3; }, 5000));
    EXPECT_EQ(lastQuery(), broker.newsPage.queries().at(1)) << "a refresh asks with the same filter";
    ASSERT_TRUE(settled(screen));

    screen.btnViewAll_clickHandler();
    ASSERT_TRUE(settled(screen));
    EXPECT_EQ(lastQuery(), query(QString(), 20, QString(), QString(), QString()));
    EXPECT_EQ(screen.title(), QStringLiteral("All News"));
    EXPECT_FALSE(screen.descriptionVisible());
    EXPECT_FALSE(screen.viewAllVisible());
    EXPECT_TRUE(screen.lookupVisible());
}

TEST_F(NewsScreens, PopupModeShowsTheRowsInstrumentWithViewAll)
{
    app.newsScrip = sbin(QStringLiteral("INE062A01020"), QStringLiteral("0"));
    NewsMainASCB screen;
    screen.setPopup(true);
    screen.creationCompleteHandler();
    ASSERT_TRUE(settled(screen));
    EXPECT_EQ(lastQuery(),
              query(QStringLiteral("INE062A01020"), 20, QStringLiteral("1"), QStringLiteral("3045"), QString()));
    EXPECT_TRUE(app.newsScrip) << "pop-up mode keeps the instrument";
    EXPECT_TRUE(screen.viewAllVisible());
    EXPECT_FALSE(screen.lookupVisible());
    EXPECT_EQ(screen.description(), app.newsScrip->getScripDesc());
}

TEST_F(NewsScreens, OnlyTheReplyToTheLatestFetchIsShown)
{
    // The first fetch is answered late with one story, the refresh at once with two.
    broker.newsPage.queueReply(
        ScriptedReply::plain(standin::NewsPageStandIn::table({broker.newsPage.stories.first()})).delayed(400));
    NewsMainASCB screen;
    screen.creationCompleteHandler();
    ASSERT_TRUE(QTest::qWaitFor([&] { return broker.newsPage.queries().size() == 1; }, 5000));
    screen.btnRefresh_clickHandler();
    ASSERT_TRUE(settled(screen));
    EXPECT_EQ(screen.rows()->count(), 2);
    QTest::qWait(600);
    EXPECT_EQ(screen.rows()->count(), 2) << "the late reply to the earlier fetch is not shown";
}

TEST_F(NewsScreens, RowsOpenWebLinksOnlyAndMoreOpensThePopup)
{
    const struct
    {
        const char *link;
        bool opened;
    } cases[] = {{"https://news.example.invalid/1", true},
                 {"http://n/2", true},
                 {"javascript:alert(1)", false},
                 {"file:///etc/passwd", false},
                 {"", false}};
    for (const auto &c : cases) {
        services.calls.clear();
        News story(QStringLiteral("d"), QStringLiteral("s"), QStringLiteral("h"), QString::fromLatin1(c.link));
        NewsListMainRendererCB row;
        row.setNews(&story);
        row.lnkHeadline_clickHandler();
        EXPECT_EQ(services.calls.contains(QStringLiteral("open ") + QString::fromLatin1(c.link)), c.opened) << c.link;
        EXPECT_EQ(services.calls.filter(QStringLiteral("open")).size(), c.opened ? 1 : 0) << c.link;
    }

    News picture(QStringLiteral("d"), QStringLiteral("s"),
                 QStringLiteral("<img src=\"http://tracker.example.invalid/p.png\"><b>Bold</b> news"), QString());
    NewsListMainRendererCB row;
    row.setNews(&picture);
    EXPECT_FALSE(row.headline().contains(QStringLiteral("img"), Qt::CaseInsensitive)) << row.headline().toStdString();
    EXPECT_TRUE(row.headline().contains(QStringLiteral("news")));
    EXPECT_FALSE(row.linked());

    News more(QString(), QString(), NewsMiniASCB::C_S_MORE, QString());
    NewsListRendererCB moreRow;
    moreRow.setNews(&more);
    EXPECT_TRUE(moreRow.more());
    EXPECT_FALSE(moreRow.linked());
    moreRow.lnkHeadline_clickHandler();
    EXPECT_EQ(app.popupManager().count(), 1) << "the news pop-up opens";
}

TEST_F(NewsScreens, OpenersMakeTheScreensInTheirHosts)
{
    QQmlEngine engine;
    auto hostObject = standin::createQml<QQuickItem>(engine, "import QtQuick\nItem { width: 300; height: 500 }");
    QQuickItem *host = hostObject.get();
    ASSERT_TRUE(host);

    app.newsScrip = sbin(QStringLiteral("INE062A01020"), QStringLiteral("0"));
    NewsMainASCB *pane = NewsMainASCB::createReportPane(host);
    ASSERT_TRUE(pane);
    EXPECT_FALSE(pane->isSetAsPopup());
    EXPECT_EQ(pane->width(), 300);
    EXPECT_EQ(pane->height(), 500);
    ASSERT_TRUE(settled(*pane));
    EXPECT_FALSE(app.newsScrip);
    EXPECT_EQ(pane->rows()->count(), 2);

    const std::shared_ptr<Scrip> row = sbin(QStringLiteral("0"), QStringLiteral("0"));
    NewsMiniASCB *mini = NewsMiniASCB::createInPanel(host, row);
    ASSERT_TRUE(mini);
    EXPECT_EQ(app.newsScrip, row);
    EXPECT_EQ(mini->width(), 300);
    ASSERT_TRUE(settled(*mini));
    EXPECT_EQ(lastQuery(), query(QString(), 5, QStringLiteral("1"), QStringLiteral("3045"), QString()));
    EXPECT_EQ(mini->rows()->count(), 3);
    EXPECT_GT(mini->height(), 0);
}

} // namespace
