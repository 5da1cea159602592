#pragma once

#include <QQuickItem>
#include <QSize>
#include <QString>
#include <functional>
#include <vector>

#include "ui/components/Customization.h"

class QQuickView;
class TavixCB;

// One picture: which QML file, at which density and theme, with which globals before loading
// and which state after.
struct Scene
{
    QString name;    // file name of the PNG, without ".png"
    QString qmlFile; // a qrc: address, or a path relative to the source tree (see sceneFile)
    ThemeLook look = ThemeLook::Default;
    int densityClass = 160;
    int dpi = 160;
    QSize size{360, 640};
    std::function<void()> setup;                   // globals to set before loading (may be empty)
    std::function<void(QQuickItem *root)> arrange; // state to set after loading (may be empty)
};

// A density class the pictures are taken at, with its screen size.
struct SceneDensity
{
    int densityClass;
    int dpi;
    QSize size;
    QString suffix() const { return QStringLiteral("_%1").arg(densityClass); }
};

// Where the scenes come from. A screen declares its scenes in `<its folder>/scenes/`, in a
// `*Scenes.cpp` that registers a function with TAVIX_SCENES; the tool compiles every such file
// and asks each registered function for its rows, so adding a screen touches no central list.
class SceneRegistry
{
public:
    using Declare = void (*)(std::vector<Scene> &table);

    static bool add(Declare declare);
    static std::vector<Scene> all();
    // The densities every screen is pictured at.
    static const std::vector<SceneDensity> &densities();
};

// Loads `scene` into `view` as every user of the scenes sees it: the scene's density, theme, icon
// sets and globals first, a fresh engine's view of the scene's size shown offscreen, then its
// state arranged and the timers and transitions of both steps run. Prints the load errors and
// answers false when the scene did not load.
bool stageScene(const Scene &scene, QQuickView &view);

// A file of the source tree by its path from the top (e.g. "ui/components/scenes/X.qml").
QString sceneFile(const char *pathFromSourceTop);
// A screen pictured at every density in both looks, as "<name>_<look>_<density>".
struct ScreenScene
{
    const char *name;
    const char *file; // by its path from the top of the source tree
    void (*arrange)(QQuickItem *root) = nullptr;
    void (*setup)() = nullptr;
};
void addInEveryLook(std::vector<Scene> &table, std::initializer_list<ScreenScene> screens);
// Calls `method` on the item named `childName` (or the root of that name); reports a miss.
void invokeOn(QQuickItem *root, const char *childName, const char *method);
// An arrange step that opens popups through a fresh application object living as long as the
// scene's root (no network monitor, the scene's theme and icons left as they are).
std::function<void(QQuickItem *)> withApplication(std::function<void(TavixCB &)> open);
// The scene file of withView: one view, made once the scene's application object exists.
QString viewSceneFile();
// An arrange step for viewSceneFile(): a fresh application object, then the view of the module
// file (e.g. "ui/login/Login.qml") made as the view stack makes it, then `arrange` on the view.
std::function<void(QQuickItem *)> withView(const char *moduleFile,
                                           std::function<void(TavixCB &, QQuickItem *view)> arrange = {});

#define TAVIX_SCENE_JOIN2(a, b) a##b
#define TAVIX_SCENE_JOIN(a, b) TAVIX_SCENE_JOIN2(a, b)
// Declares the scene rows of one folder: TAVIX_SCENES(table) { table.push_back({...}); }
#define TAVIX_SCENES(table)                                                                                                 \
    static void TAVIX_SCENE_JOIN(declareScenes_, __LINE__)(std::vector<Scene> &);                                           \
    [[maybe_unused]] static const bool TAVIX_SCENE_JOIN(scenesRegistered_, __LINE__) =                                      \
        SceneRegistry::add(&TAVIX_SCENE_JOIN(declareScenes_, __LINE__));                                                    \
    static void TAVIX_SCENE_JOIN(declareScenes_, __LINE__)(std::vector<Scene> & table)
