// Screenshot scenes of the news screens (the reports pane, a row's mini list and the pop-up) and
// of the index ticker rising and falling. The lists get a news-history reply of the page's form.
#include "SceneRegistry.h"

#include <QEventLoop>
#include <QQuickItem>
#include <QTimer>
#include <cstdio>

#include "app/TavixCB.h"
#include "ui/components/PopupCB.h"
#include "bl/trading/Scrip.h"
#include "ui/indices/IndexTickerObjGCB.h"
#include "ui/news/NewsListCB.h"
#include "ui/news/NewsPopUpCB.h"

namespace {

// Runs a local event loop for 150 ms so that posted events, timers and layout work are handled
// before the caller goes on. Without it the scene could be captured before the new rows or prices
// are laid out.
void settle()
{
    QEventLoop loop;
    QTimer::singleShot(150, &loop, &QEventLoop::quit);
    loop.exec();
}

// Records are parted by "|~|" and fields by "|^|". The first record names the columns and five
// stories follow. The second story ends in an empty link and the fourth has bold markup in its
// headline, so both cases appear in the pictures.
const QString kStories = QStringLiteral(
    "News Datetime|^|Source|^|Headline|^|Link"
    "|~|05-03-2014 09:01:12|^|Market Wire|^|Sensex opens 180 points higher on strong global cues; banks lead"
    "|^|https://news.example.invalid/1"
    "|~|05-03-2014 08:47:40|^|Desk|^|Rupee steady at 61.45 against the dollar in early trade|^|"
    "|~|05-03-2014 08:30:05|^|Market Wire|^|SBI raises deposit rates by 25 basis points|^|https://news.example.invalid/3"
    "|~|04-03-2014 17:55:21|^|Exchange|^|<b>Board meeting</b> on 12 March to consider "
    "results|^|https://news.example.invalid/4"
    "|~|04-03-2014 16:10:00|^|Desk|^|Metal stocks extend losses for a third session|^|https://news.example.invalid/5");

// Hands the canned reply straight to the list's success callback, so the rows don't depend on a
// server's answer. The search goes through all descendants of root, which lets the same function
// serve a scene's root and a pop-up. Without a list it only reports to stderr.
void showStories(QQuickItem *root)
{
    auto *news = root->findChild<NewsListCB *>();
    if (!news) {
        std::fprintf(stderr, "scene: no news list\n");
        return;
    }
    news->SuccessCallBack(kStories);
    settle();
}

// The text is key=value pairs parted by "$", the separator passed as the second argument.
std::shared_ptr<Scrip> sbin()
{
    return Scrip::createScrip(QStringLiteral("1=1$7=3045$31=SBIN$32=EQ$426=INE062A01020"), QStringLiteral("$"));
}

// Segment and token are set before start, and the token equals field 7 of the messages. Field 41
// stays at 2200000 while field 27 goes from 2205010 to 2212345 for a rise or to 2190050 for a
// fall, so the second value lies above or below both earlier numbers.
void tick(QQuickItem *root, bool bUp)
{
    auto *ticker = root->findChild<IndexTickerObjGCB *>(QStringLiteral("ticker"));
    if (!ticker) {
        std::fprintf(stderr, "scene: no ticker\n");
        return;
    }
    ticker->setMktSegID(1);
    ticker->setToken(26000);
    ticker->start();
    ticker->processMessage(QStringLiteral("64=222|7=26000|27=2205010|41=2200000"));
    ticker->processMessage(bUp ? QStringLiteral("64=222|7=26000|27=2212345|41=2200000")
                               : QStringLiteral("64=222|7=26000|27=2190050|41=2200000"));
    settle();
}

} // namespace

// Adds five scenes for each pairing of density and look. A name is the scene, the look and the
// density's suffix, so the entries of one scene differ by "_default" or "_vorn" and by that
// suffix.
TAVIX_SCENES(table)
{
    const QString mainScene = sceneFile("ui/news/scenes/NewsMainScene.qml");
    const QString miniScene = sceneFile("ui/news/scenes/NewsMiniScene.qml");
    const QString tickerScene = sceneFile("ui/indices/scenes/IndexTickerScene.qml");
    const QString overLogin = sceneFile("ui/components/scenes/ShellPopupScene.qml");
    for (const SceneDensity &d : SceneRegistry::densities()) {
        for (ThemeLook look : {ThemeLook::Default, ThemeLook::Vorn}) {
            const QString suffix =
                (look == ThemeLook::Vorn ? QStringLiteral("_vorn") : QStringLiteral("_default")) + d.suffix();
            table.push_back(
                {QStringLiteral("newsmainas") + suffix, mainScene, look, d.densityClass, d.dpi, d.size, {}, &showStories});
            table.push_back(
                {QStringLiteral("newsminias") + suffix, miniScene, look, d.densityClass, d.dpi, d.size, {}, &showStories});
            table.push_back({QStringLiteral("newspopup") + suffix,
                             overLogin,
                             look,
                             d.densityClass,
                             d.dpi,
                             d.size,
                             {},
                             withApplication([](TavixCB &app) {
                                 // The instrument has to be in place before the pop-up opens,
                                 // since the news screen in it takes its filter from newsScrip.
                                 app.newsScrip = sbin();
                                 PopupCB *popup = NewsPopUpCB::display(app);
                                 if (!popup) {
                                     std::fprintf(stderr, "scene: no news pop-up\n");
                                     return;
                                 }
                                 settle();
                                 // The search starts at the pop-up, so the stories go to the list
                                 // inside it.
                                 showStories(popup);
                             })});
            table.push_back({QStringLiteral("indextickerobjg_up") + suffix,
                             tickerScene,
                             look,
                             d.densityClass,
                             d.dpi,
                             d.size,
                             {},
                             [](QQuickItem *root) { tick(root, true); }});
            // The small lambda fixes the direction, because a scene's setup function takes only
            // the root item.
            table.push_back({QStringLiteral("indextickerobjg_down") + suffix,
                             tickerScene,
                             look,
                             d.densityClass,
                             d.dpi,
                             d.size,
                             {},
                             [](QQuickItem *root) { tick(root, false); }});
        }
    }
}
