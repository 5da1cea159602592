// Screenshot scenes of the edit rows: the watch list in delete and in reorder mode, and the
// profile list with a row's delete confirmation open.
#include "SceneRegistry.h"

#include <QAbstractListModel>
#include <QEventLoop>
#include <QQuickItem>
#include <QTimer>
#include <cstdio>

#include "bl/trading/Profile.h"
#include "ui/profiles/PrListRendererCB.h"
#include "ui/watchlist/WatchListRows.h"

namespace {

// Runs the event loop for 150 ms, so that work the views put off to later turns, such as creating
// delegates and laying them out, is done before the caller goes on.
void settle()
{
    QEventLoop loop;
    QTimer::singleShot(150, &loop, &QEventLoop::quit);
    loop.exec();
}

// Gives null after a message when the scene has no such item; callers then return and leave the
// scene as it was loaded.
QQuickItem *listNamed(QQuickItem *root, const char *name)
{
    auto *list = root->findChild<QQuickItem *>(QString::fromLatin1(name));
    if (!list)
        std::fprintf(stderr, "scene: no %s\n", name);
    return list;
}

// Builds a model of four instruments, puts its rows into one edit mode and only then shows it in
// the list.
void showWatchList(QQuickItem *root, bool bReorder)
{
    QQuickItem *list = listNamed(root, "lstScrips");
    if (!list)
        return;
    // The root owns the model, which must outlive this function because the list goes on using it.
    auto *rows = new WatchListRows(root);
    Profile::ScripList scrips;
    for (const char *instrument : {"1=1$7=3045$31=SBIN$32=EQ", "1=1$7=2885$31=RELIANCE$32=EQ", "1=1$7=1594$31=INFY$32=EQ",
                                   "1=1$7=11536$31=TCS$32=EQ"}) {
        auto scrip = Scrip::createScrip(QString::fromLatin1(instrument), QStringLiteral("$"));
        scrip->getScripDesc();
        scrips.append(scrip);
    }
    Profile profile;
    profile.setScripList(scrips);
    // Loading replaces the rows with fresh ones, so the mode flags have to be set after it. The
    // profile is needed only for this call and can be a local.
    rows->load(&profile);
    // Exactly one of the two flags is on in a row: bReorder false shows the delete image, true the
    // drag handle.
    for (int i = 0; i < rows->count(); ++i) {
        (*rows->at(i))->setBDeleteScripVisible(!bReorder);
        (*rows->at(i))->setBReorderScripsVisible(bReorder);
    }
    list->setProperty("model", QVariant::fromValue<QObject *>(rows));
    // The second row, RELIANCE, is made current. This follows the model, since before it the list
    // has no row to select.
    list->setProperty("currentIndex", 1);
    settle();
}

// The profiles as the management popup lists them.
class ProfileRows : public QAbstractListModel
{
public:
    explicit ProfileRows(QObject *parent) : QAbstractListModel(parent)
    {
        for (const char *name : {"MAIN", "BANKS", "METALS"}) {
            auto *profile = new Profile;
            // The model owns its profiles; the list below holds plain pointers that stay valid as
            // long as the model.
            profile->setParent(this);
            profile->setProfileName(QString::fromLatin1(name));
            // Read before the append, so the list is empty for the first name only: MAIN is the
            // default, BANKS and METALS are not.
            profile->setDefault(m_profiles.isEmpty());
            m_profiles.append(profile);
        }
    }
    // A valid parent is itself a row, and rows of a flat list have no children.
    int rowCount(const QModelIndex &parent) const override { return parent.isValid() ? 0 : int(m_profiles.size()); }
    QVariant data(const QModelIndex &index, int role) const override
    {
        return role == Qt::UserRole && index.isValid() ? QVariant::fromValue(m_profiles.at(index.row())) : QVariant();
    }
    QHash<int, QByteArray> roleNames() const override { return {{Qt::UserRole, "profile"}}; }

private:
    QList<Profile *> m_profiles;
};

// Searches the visual item tree depth first and gives the first row view with the wanted index, or
// null. Delegates are found this way because they hang under the list's content item and need not
// be QObject descendants of the list.
PrListRendererCB *profileRow(QQuickItem *item, int iIndex)
{
    for (QQuickItem *child : item->childItems()) {
        auto *row = qobject_cast<PrListRendererCB *>(child);
        if (row && row->property("index").toInt() == iIndex)
            return row;
        if (auto *found = profileRow(child, iIndex))
            return found;
    }
    return nullptr;
}

// Works on a live row view through the same handlers a user's click would reach. The delete scene
// uses row 2, METALS; the other uses row 1, BANKS, which is not the default at the start, so that
// there is a change to show.
void showProfiles(QQuickItem *root, bool bDelete)
{
    QQuickItem *list = listNamed(root, "lstProfiles");
    if (!list)
        return;
    list->setProperty("model", QVariant::fromValue<QObject *>(new ProfileRows(root)));
    // The row views exist only after the list has handled its new model; without this wait the
    // search below could find none.
    settle();
    PrListRendererCB *row = profileRow(list, bDelete ? 2 : 1);
    if (!row) {
        std::fprintf(stderr, "scene: no profile row\n");
        return;
    }
    if (bDelete)
        row->btnDelete_clickHandler();
    else
        row->defaultProfileChange();
    // A second wait lets the result of the handler reach the screen before the scene is taken.
    settle();
}

} // namespace

TAVIX_SCENES(table)
{
    const QString scene = sceneFile("ui/watchlist/scenes/EditRowsScene.qml");
    // Four scenes for each density and look. The callbacks capture nothing, so the mode is written
    // into each as a constant and they stay valid after the loop.
    for (const SceneDensity &d : SceneRegistry::densities()) {
        for (ThemeLook look : {ThemeLook::Default, ThemeLook::Vorn}) {
            const QString theme =
                (look == ThemeLook::Vorn ? QStringLiteral("_vorn") : QStringLiteral("_default")) + d.suffix();
            table.push_back({QStringLiteral("mweditrenderer_delete") + theme,
                             scene,
                             look,
                             d.densityClass,
                             d.dpi,
                             d.size,
                             {},
                             [](QQuickItem *root) { showWatchList(root, false); }});
            table.push_back({QStringLiteral("mweditrenderer_reorder") + theme,
                             scene,
                             look,
                             d.densityClass,
                             d.dpi,
                             d.size,
                             {},
                             [](QQuickItem *root) { showWatchList(root, true); }});
            table.push_back({QStringLiteral("prlistrenderer_delete") + theme,
                             scene,
                             look,
                             d.densityClass,
                             d.dpi,
                             d.size,
                             {},
                             [](QQuickItem *root) { showProfiles(root, true); }});
            table.push_back({QStringLiteral("prlistrenderer_default") + theme,
                             scene,
                             look,
                             d.densityClass,
                             d.dpi,
                             d.size,
                             {},
                             [](QQuickItem *root) { showProfiles(root, false); }});
        }
    }
}
