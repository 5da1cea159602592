// Screenshot scenes of the market-watch screen while a profile is edited: the edit rows with
// their delete images, and with their drag handles.
#include "SceneRegistry.h"
#include "ui/indices/scenes/IndexSelectionScenes.h"

#include <cstdio>

#include "bl/trading/Profile.h"
#include "bl/trading/Scrip.h"
#include "ui/watchlist/MarketWatchCB.h"

namespace {

// Fields are joined by "$", with the segment under 1 and the token under 7. The last instrument
// lies in another segment and alone carries field 33, so the edit rows show both shapes.
const char *const kInstruments[] = {
    "1=1$7=3045$31=SBIN$32=EQ",
    "1=1$7=2885$31=RELIANCE$32=EQ",
    "1=1$7=1594$31=INFY$32=EQ",
    "2=2$7=35001$31=NIFTY$32=FUTIDX$33=27MAR2014",
};

// Brings the screen into profile editing and returns it, or null after a message when the view is
// of another type. The steps depend on their order: the screen is sized and completed first, then
// its rows are loaded, and editing starts last, with the four instruments already in place.
MarketWatchCB *editedScreen(QQuickItem *view)
{
    auto *screen = qobject_cast<MarketWatchCB *>(view);
    if (!screen) {
        std::fprintf(stderr, "scene: no market watch\n");
        return nullptr;
    }
    screen->setScreenSize(view->size().toSize());
    screen->onCreationComplete();
    Profile::ScripList scrips;
    for (const char *instrument : kInstruments) {
        auto scrip = Scrip::createScrip(QString::fromLatin1(instrument), QStringLiteral("$"));
        scrip->getScripDesc();
        scrips.append(scrip);
    }
    Profile profile;
    profile.setScripList(scrips);
    screen->feed()->rows()->load(&profile);
    screen->feed()->addUnsavedProfileItem(QStringLiteral("BANKING STOCKS"));
    screen->editProfile();
    return screen;
}

// Needs no step of its own: the scene shows the editing state just as editProfile leaves it.
void deleteMode(TavixCB &, QQuickItem *view)
{
    editedScreen(view);
}

// Starts from the same state as the delete scene and toggles once; a null screen is skipped, its
// message already written.
void reorderMode(TavixCB &, QQuickItem *view)
{
    if (MarketWatchCB *screen = editedScreen(view))
        screen->ReorderScripToggle();
}

} // namespace

TAVIX_SCENES(table)
{
    for (const SceneDensity &d : SceneRegistry::densities()) {
        for (ThemeLook look : {ThemeLook::Default, ThemeLook::Vorn}) {
            const QString theme =
                (look == ThemeLook::Vorn ? QStringLiteral("_vorn") : QStringLiteral("_default")) + d.suffix();
            table.push_back({QStringLiteral("marketwatch_edit_delete") + theme, viewSceneFile(), look, d.densityClass, d.dpi,
                             d.size, &storeChosenIndices, withView("ui/watchlist/MarketWatch.qml", &deleteMode)});
            table.push_back({QStringLiteral("marketwatch_edit_reorder") + theme, viewSceneFile(), look, d.densityClass,
                             d.dpi, d.size, &storeChosenIndices, withView("ui/watchlist/MarketWatch.qml", &reorderMode)});
        }
    }
}
