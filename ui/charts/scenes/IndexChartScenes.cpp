// Screenshot scene of the index chart screen in landscape: two stored indices in its dropdown,
// the second charted from the chart server's test bars.
#include "SceneRegistry.h"

#include <QEventLoop>
#include <QQuickItem>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdio>

#include "app/TavixCB.h"
#include "bl/IndexObject.h"
#include "common/Constants.h"
#include "common/LocalStore.h"
#include "common/Utilities.h"
#include "support/ChartBarsFixture.h"
#include "ui/charts/IndexInfoChartsGCB.h"

namespace {

// Runs a nested event loop for the given time, so that layout and queued work can finish before
// the caller goes on.
void settleFor(int milliseconds)
{
    QEventLoop loop;
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    loop.exec();
}

// The scene's own store folder, so the tool never writes the user's stores.
void storeIndices(int iMapped)
{
    // Static, so the folder outlives this call and the store can still be read while the screen is
    // shown. QTemporaryDir removes it when the program ends, and a further call uses the same
    // folder again.
    static QTemporaryDir folder;
    // The directory is redirected before the LocalStore below is constructed; in the other order
    // the store could be bound to the user's folder.
    LocalStore::setDirectoryForTests(folder.path());
    QList<LocalStore::Record> stored;
    // The tokens are plain numbers here and become strings in the record. 26009 has to stay the
    // token that showIndexChart selects, or the dropdown's choice would match no stored index.
    for (const auto &[token, name] : {std::pair{26000, "NIFTY 50"}, std::pair{26009, "NIFTY BANK"}}) {
        IndexObject index;
        index.MarketSegmentId = QString::number(iMapped);
        index.Token = QString::number(token);
        index.Description = QString::fromLatin1(name);
        index.Selected = 1;
        stored.append(index.toRecord());
    }
    LocalStore store(Constants::SAVED_INDEX_LIST);
    store.setRecords(QStringLiteral("aIndexList"), stored);
    store.commit();
}

void showIndexChart(TavixCB &app)
{
    auto *root = qobject_cast<QQuickItem *>(app.parent());
    // One mapped id serves the stored indices, the scrip and the dropdown data, so that the three
    // agree on the segment.
    const int iMapped = Utilities::getMappedMarketSegmentId(1);
    // The indices are stored before the screen opens, so that they are there when it fills its
    // dropdown.
    storeIndices(iMapped);
    auto *strip = new Scrip;
    // The payload carries a bare pointer to the scrip, and a QVariant does not own what such a
    // pointer refers to; the root item keeps it alive as its parent.
    strip->setParent(root);
    strip->setMapMarketSegmentId(iMapped);
    strip->setTokenNo(26009);
    // Segment and token are joined by a bar: a mapped id of 1 gives "1|26009". The payload holds
    // this text as the data of the selected item and, split at the bar, as the list "1", "26009".
    const QString sData = QStringLiteral("%1|26009").arg(iMapped);
    const QVariantMap payload{
        {QStringLiteral("oIndexScrip"), QVariant::fromValue<QObject *>(strip)},
        {QStringLiteral("DropDownText"), QStringLiteral("NIFTY BANK")},
        {QStringLiteral("DropDownSelectedItem"),
         QVariantMap{{QStringLiteral("label"), QStringLiteral("NIFTY BANK")}, {QStringLiteral("data"), sData}}},
        {QStringLiteral("DropDownSelected"), sData.split(QLatin1Char('|'))}};
    IndexInfoChartsGCB *screen = IndexInfoChartsGCB::open(root, payload);
    // Both the screen and its chart are checked, as the reply below goes through the chart. On
    // failure a line goes to stderr and the scene is left without bars.
    if (!screen || !screen->chart()) {
        std::fprintf(stderr, "scene: no index chart screen\n");
        return;
    }
    // The reply is built with the unmapped segment 1, unlike the store and the payload, which use
    // the mapped id; the token 26009 is the same in all of them.
    screen->chart()->replyToLatestFetch(standin::ChartBarsFixture::intradayReply(
        1, 26009, standin::ChartBarsFixture::intradayBars(75, QDate(2014, 3, 5), 4810055)));
    settleFor(100);
}

} // namespace

TAVIX_SCENES(table)
{
    const QString scene = sceneFile("ui/charts/scenes/IndexInfoChartsGScene.qml");
    for (const SceneDensity &d : SceneRegistry::densities()) {
        const QSize landscape(d.size.height(), d.size.width());
        for (ThemeLook look : {ThemeLook::Default, ThemeLook::Vorn}) {
            const QString theme =
                (look == ThemeLook::Vorn ? QStringLiteral("_vorn") : QStringLiteral("_default")) + d.suffix();
            // Each density adds two entries, one per look, told apart by the theme part of the
            // name.
            table.push_back({QStringLiteral("indexinfochartsg") + theme,
                             scene,
                             look,
                             d.densityClass,
                             d.dpi,
                             landscape,
                             {},
                             withApplication([](TavixCB &app) { showIndexChart(app); })});
        }
    }
}
