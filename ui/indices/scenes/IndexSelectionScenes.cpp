// Screenshot scenes of the index selection popup (its selection and its reorder view) and of the
// market-watch screen's index strip showing a stored index.
#include "ui/indices/scenes/IndexSelectionScenes.h"

#include "SceneRegistry.h"

#include <QEventLoop>
#include <QQuickItem>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdio>

#include "app/TavixCB.h"
#include "bl/IndexObject.h"
#include "bl/user/User.h"
#include "common/Constants.h"
#include "common/LocalStore.h"
#include "ui/components/PopupManager.h"
#include "ui/indices/IndexInfoCB.h"
#include "ui/indices/IndexSelectionPopUpCB.h"
#include "ui/indices/IndexSelectionSettingsGCB.h"
#include "ui/watchlist/MarketWatchCB.h"

// A folder that outlives the scene, so the tool never writes the user's stores.
void storeChosenIndices()
{
    // Being static, the folder is created on the first call and reused by later ones, which write
    // the same records again. It is removed when the program ends.
    static QTemporaryDir folder;
    // Redirecting comes before the store is constructed, so that the store below belongs to the
    // temporary folder.
    LocalStore::setDirectoryForTests(folder.path());
    LocalStore store(Constants::SAVED_INDEX_LIST);
    store.setRecords(QStringLiteral("aIndexList"),
                     {IndexObject(QStringLiteral("1"), QStringLiteral("26009"), QStringLiteral("BANKNIFTY"),
                                  QStringLiteral("NIFTY BANK"), QStringLiteral("NSE"), QStringLiteral("0"), 1)
                          .toRecord(),
                      IndexObject(QStringLiteral("1"), QStringLiteral("26000"), QStringLiteral("NIFTY"),
                                  QStringLiteral("NIFTY 50"), QStringLiteral("NSE"), QStringLiteral("1"), 1)
                          .toRecord()});
    store.commit();
}

namespace {

// Lets 150 ms of events run before returning, which gives popups and layouts time to be built.
void settle()
{
    QEventLoop loop;
    QTimer::singleShot(150, &loop, &QEventLoop::quit);
    loop.exec();
}

// Prepares the stored choice and the user's offered indices before asking for the popup, so both
// exist when its form is built.
void openSelection(TavixCB &app, bool bReorder)
{
    storeChosenIndices();
    // A session user whose login reply offered six indices; its login request finds no network.
    auto *user = new User(QStringLiteral("AB1234"), QStringLiteral("Secret12"), QString(), QStringLiteral("M1"), QString(),
                          Constants::VAL_MODE_LITE, Constants::C_S_LOGIN_HALVO_MOBILE_REFRESH, true);
    // Entries are separated by "#" and hold five comma-separated fields. NIFTY 50 and SENSEX end
    // in 1, the other four in 0, whereas the store written above holds NIFTY BANK and NIFTY 50.
    user->setIndexListString(QStringLiteral("1,26000,NIFTY,NIFTY 50,1#1,26009,BANKNIFTY,NIFTY BANK,0#"
                                            "8,1,SENSEX,S&P BSE SENSEX,1#1,26017,INDIAVIX,INDIA VIX,0#"
                                            "1,26037,FINNIFTY,NIFTY FINANCIAL SERVICES,0#8,12,BANKEX,S&P BSE BANKEX,0"));
    app.displayIndexSelectionList({});
    settle();
    auto *popup = app.popupManager().top<IndexSelectionPopUpCB>();
    // A missing popup and a popup without the named form both end as null here, so one check
    // covers them.
    auto *form = popup ? popup->findChild<IndexSelectionSettingsGCB *>(QStringLiteral("grpIndexList")) : nullptr;
    if (!form) {
        std::fprintf(stderr, "scene: no index selection form\n");
        return;
    }
    // The reorder view is reached through the form's own button handler, after the selection view
    // has settled.
    if (bReorder)
        form->btnReOrder();
    settle();
}

void showStrip(TavixCB &, QQuickItem *view)
{
    auto *screen = qobject_cast<MarketWatchCB *>(view);
    // Each step passes null on, so a view of another type, a missing strip and a strip without a
    // ticker all end at the same message.
    auto *strip = screen ? qobject_cast<IndexInfoCB *>(screen->indexInfoStrip()) : nullptr;
    if (!strip || !strip->ticker()) {
        std::fprintf(stderr, "scene: no index strip\n");
        return;
    }
    // The screen gets its size in whole pixels before its creation handler runs.
    screen->setScreenSize(view->size().toSize());
    screen->onCreationComplete();
    // Hands the ticker an index update (222) directly, in place of a live stream. Its token 26009
    // is NIFTY BANK, the first of the stored indices.
    strip->ticker()->processMessage(QStringLiteral("64=222|1=-1|7=26009|27=4810055|41=4790020"));
    settle();
}

} // namespace

TAVIX_SCENES(table)
{
    const QString overLogin = sceneFile("ui/components/scenes/ShellPopupScene.qml");
    for (const SceneDensity &d : SceneRegistry::densities()) {
        for (ThemeLook look : {ThemeLook::Default, ThemeLook::Vorn}) {
            const QString theme =
                (look == ThemeLook::Vorn ? QStringLiteral("_vorn") : QStringLiteral("_default")) + d.suffix();
            table.push_back({QStringLiteral("indexselection_select") + theme,
                             overLogin,
                             look,
                             d.densityClass,
                             d.dpi,
                             d.size,
                             {},
                             withApplication([](TavixCB &app) { openSelection(app, false); })});
            table.push_back({QStringLiteral("indexselection_reorder") + theme,
                             overLogin,
                             look,
                             d.densityClass,
                             d.dpi,
                             d.size,
                             {},
                             withApplication([](TavixCB &app) { openSelection(app, true); })});
            // The store is filled by a function of the scene's own entry here, while the two popup
            // scenes leave that entry empty and fill the store inside openSelection.
            table.push_back({QStringLiteral("marketwatch_indexstrip") + theme, viewSceneFile(), look, d.densityClass, d.dpi,
                             d.size, &storeChosenIndices, withView("ui/watchlist/MarketWatch.qml", &showStrip)});
        }
    }
}
