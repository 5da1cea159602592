// Loads every screenshot scene (SceneRegistry) as the screenshot tool does and judges its item
// tree (SceneAudit): controls under 32 dp, clipped texts, texts of low contrast on their surface.
// Every violation is printed. A violation named in the known list (scene, kind and item path,
// one per line, tab-separated) is tolerated; an unlisted one fails the run, and so does a listed
// one that no longer occurs, so that the list only shrinks.
//
// Usage: tavix_scenecheck [--known FILE] [--write-known FILE] [--shard K/N] [--filter TEXT]
//   --shard K/N     judges every N-th scene from the K-th (1-based), for parallel test runs
//   --write-known   writes the violations found (less the theme's own pairs) as a known list
#include <QApplication>
#include <QColor>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QHash>
#include <QQuickView>
#include <QSet>
#include <QTextStream>
#include <QTimer>
#include <QtQml/qqmlextensionplugin.h>
#include <cstdio>
#include <map>

#include "SceneAudit.h"
#include "SceneRegistry.h"
#include "support/ChartSeriesLink.h"

Q_IMPORT_QML_PLUGIN(TavixPlugin)
TAVIX_LINK_CHART_SERIES();

namespace {

struct Options
{
    QString knownFile;
    QString writeFile;
    QString filter;
    int shard = 1;
    int shards = 1;
};

bool parse(const QStringList &args, Options &options)
{
    for (int i = 1; i < args.size(); ++i) {
        const QString &arg = args.at(i);
        const bool hasValue = i + 1 < args.size();
        if (arg == QLatin1String("--known") && hasValue) {
            options.knownFile = args.at(++i);
        } else if (arg == QLatin1String("--write-known") && hasValue) {
            options.writeFile = args.at(++i);
        } else if (arg == QLatin1String("--filter") && hasValue) {
            options.filter = args.at(++i);
        } else if (arg == QLatin1String("--shard") && hasValue) {
            const QStringList parts = args.at(++i).split(QLatin1Char('/'));
            bool okShard = false;
            bool okShards = false;
            if (parts.size() == 2) {
                options.shard = parts.at(0).toInt(&okShard);
                options.shards = parts.at(1).toInt(&okShards);
            }
            if (!okShard || !okShards || options.shards < 1 || options.shard < 1 || options.shard > options.shards)
                return false;
        } else {
            return false;
        }
    }
    return true;
}

QString keyOf(const QString &scene, FindingKind kind, const QString &path)
{
    return scene + QLatin1Char('\t') + findingKindName(kind) + QLatin1Char('\t') + path;
}

struct KnownEntry
{
    QString scene;
    QString key;
    int line;
};

// The known list: "scene<TAB>kind<TAB>path[<TAB>note]" per line; blank lines and lines from '#' are skipped.
bool readKnown(const QString &file, std::vector<KnownEntry> &entries)
{
    QFile in(file);
    if (!in.open(QIODevice::ReadOnly | QIODevice::Text)) {
        std::fprintf(stderr, "cannot read the known list %s\n", qPrintable(file));
        return false;
    }
    QTextStream stream(&in);
    int lineNo = 0;
    bool ok = true;
    while (!stream.atEnd()) {
        const QString line = stream.readLine();
        ++lineNo;
        if (line.trimmed().isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        const QStringList fields = line.split(QLatin1Char('\t'));
        FindingKind kind;
        if (fields.size() < 3 || !findingKindFromName(fields.at(1), kind)) {
            std::fprintf(stderr, "%s:%d: not scene, kind and path separated by tabs\n", qPrintable(file), lineNo);
            ok = false;
            continue;
        }
        entries.push_back({fields.at(0), keyOf(fields.at(0), kind, fields.at(2)), lineNo});
    }
    return ok;
}

// A fingerprint of what the window shows: where every visible item is, how opaque, and its text
// and colour.
quint64 stillness(QQuickItem *item, quint64 hash = 1469598103934665603ULL)
{
    const auto mix = [&hash](qint64 value) { hash = (hash ^ quint64(value)) * 1099511628211ULL; };
    if (!item->isVisible())
        return hash;
    const QRectF box = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
    mix(qRound64(box.x() * 4));
    mix(qRound64(box.y() * 4));
    mix(qRound64(box.width() * 4));
    mix(qRound64(box.height() * 4));
    mix(qRound64(item->opacity() * 1000));
    mix(qint64(qHash(item->property("text").toString())));
    mix(qint64(item->property("color").value<QColor>().rgba()));
    for (QQuickItem *child : item->childItems())
        hash = stillness(child, hash);
    return hash;
}

// Waits, after the scene is staged as the screenshot tool stages it, until its transitions and
// fades are over: the judgement must not depend on how fast the machine reaches the end of
// them (a sanitized build is several times slower). Answers false when it is still moving
// after the limit.
bool settleUntilStill(QQuickWindow &window, int stepMs = 40, int limitMs = 3000)
{
    QElapsedTimer waited;
    waited.start();
    quint64 last = stillness(window.contentItem());
    int quiet = 0;
    while (quiet < 2) {
        if (waited.elapsed() > limitMs)
            return false;
        QEventLoop loop;
        QTimer::singleShot(stepMs, &loop, &QEventLoop::quit);
        loop.exec();
        const quint64 now = stillness(window.contentItem());
        quiet = now == last ? quiet + 1 : 0;
        last = now;
    }
    return true;
}

struct Judged
{
    QString scene;
    Finding finding;
};

} // namespace

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen") : qgetenv("QT_QPA_PLATFORM"));
    qputenv("QT_QUICK_BACKEND", QByteArray("software"));
    QApplication app(argc, argv); // the chart views need a widgets application, as in the product
    Options options;
    if (!parse(app.arguments(), options)) {
        std::fprintf(stderr, "usage: tavix_scenecheck [--known FILE] [--write-known FILE] [--shard K/N] [--filter TEXT]\n");
        return 2;
    }
    if (!options.writeFile.isEmpty() && (options.shards > 1 || !options.filter.isEmpty())) {
        std::fprintf(stderr, "--write-known writes the whole list: give it without --shard and --filter\n");
        return 2;
    }
    std::vector<KnownEntry> known;
    if (!options.knownFile.isEmpty() && !readKnown(options.knownFile, known))
        return 2;

    QElapsedTimer clock;
    clock.start();
    const std::vector<Scene> scenes = SceneRegistry::all();
    QSet<QString> allNames;
    QSet<QString> judgedNames;
    std::vector<Judged> found;
    AuditTally tally;
    int failures = 0;
    int restless = 0;
    for (size_t i = 0; i < scenes.size(); ++i) {
        const Scene &scene = scenes[i];
        allNames.insert(scene.name);
        if (int(i % size_t(options.shards)) != options.shard - 1)
            continue;
        if (!options.filter.isEmpty() && !scene.name.contains(options.filter))
            continue;
        judgedNames.insert(scene.name);
        QQuickView view; // a fresh engine per scene, as in the screenshot tool
        if (!stageScene(scene, view)) {
            std::printf("FAIL %s: the scene does not load\n", qPrintable(scene.name));
            ++failures;
            continue;
        }
        if (!settleUntilStill(view)) {
            std::printf("   %s is still moving after 3 s: judged as it stands\n", qPrintable(scene.name));
            ++restless;
        }
        for (const Finding &finding : auditWindow(view, scene.dpi, scene.look, tally))
            found.push_back({scene.name, finding});
    }

    QSet<QString> listed;
    for (const KnownEntry &entry : known)
        listed.insert(entry.key);
    std::map<FindingKind, int> byKind;
    std::map<FindingKind, int> newByKind;
    int themeFindings = 0;
    QSet<QString> seen;
    QString currentScene;
    for (const Judged &judged : found) {
        const Finding &f = judged.finding;
        const QString key = keyOf(judged.scene, f.kind, f.path);
        seen.insert(key);
        if (judged.scene != currentScene) {
            currentScene = judged.scene;
            std::printf("== %s\n", qPrintable(currentScene));
        }
        const char *mark = "FAIL ";
        if (!f.themePair.isEmpty()) {
            mark = "theme";
            ++themeFindings;
        } else if (listed.contains(key)) {
            mark = "known";
            ++byKind[f.kind];
        } else {
            ++byKind[f.kind];
            ++newByKind[f.kind];
            ++failures;
        }
        std::printf("%s %s  %s  %s  [%s]\n", mark, qPrintable(findingKindName(f.kind)), qPrintable(f.subject),
                    qPrintable(f.figure), qPrintable(f.path));
        if (!f.themePair.isEmpty())
            std::printf("      the theme's own pair: %s\n", qPrintable(f.themePair));
    }
    int stale = 0;
    for (const KnownEntry &entry : known) {
        const bool judgedHere = judgedNames.contains(entry.scene) ||
                                (!allNames.contains(entry.scene) && options.shard == 1 && options.filter.isEmpty());
        if (!judgedHere || seen.contains(entry.key))
            continue;
        std::printf("FAIL stale  %s:%d no longer occurs (or names no scene): %s\n", qPrintable(options.knownFile),
                    entry.line, qPrintable(QString(entry.key).replace(QLatin1Char('\t'), QLatin1String("  "))));
        ++stale;
        ++failures;
    }

    if (!options.writeFile.isEmpty()) {
        QFile out(options.writeFile);
        if (!out.open(QIODevice::WriteOnly | QIODevice::Text | QIODevice::Truncate)) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(options.writeFile));
            return 2;
        }
        QTextStream stream(&out);
        stream << "# Violations of the scene check (tavix_scenecheck) tolerated until their screens are mended:\n"
                  "# scene, kind and item path, tab-separated; the rest of a line is a note. A violation missing\n"
                  "# here fails the check, and so does a line here that no longer occurs. Rewritten by\n"
                  "#   build/tests/screenshots/tavix_scenecheck --write-known tests/screenshots/scenecheck-known.txt\n";
        for (const Judged &judged : found)
            if (judged.finding.themePair.isEmpty())
                stream << keyOf(judged.scene, judged.finding.kind, judged.finding.path) << '\t' << judged.finding.subject
                       << ": " << judged.finding.figure << '\n';
    }

    std::printf("\nscenes judged: %lld of %lld, in %.1f s\n", qlonglong(judgedNames.size()), qlonglong(scenes.size()),
                clock.elapsed() / 1000.0);
    if (restless > 0)
        std::printf("scenes still moving when judged: %d\n", restless);
    std::printf("checked: %d controls, %d texts, %d colour pairs (%lld distinct)\n", tally.controls, tally.texts,
                tally.colourPairs, qlonglong(tally.distinctPairs.size()));
    std::printf("  surfaces read from the picture (under images and drawn items): %d\n", tally.surfacesFromPicture);
    std::printf("  texts not judged for contrast: %d under a popup, scrim or opaque item, %d disabled\n", tally.coveredTexts,
                tally.disabledTexts);
    std::printf("  long texts elided on purpose: %d; shadow copies of texts, not judged: %d\n", tally.toleratedElisions,
                tally.shadowCopies);
    for (FindingKind kind : {FindingKind::SmallControl, FindingKind::ClippedText, FindingKind::LowContrast})
        std::printf("violations %s: %d (%d not in the known list)\n", qPrintable(findingKindName(kind)), byKind[kind],
                    newByKind[kind]);
    std::printf("the theme's own failing pairs shown: %d\n", themeFindings);
    for (const ThemePair &pair : themePairs()) {
        int shown = 0;
        for (const Judged &judged : found)
            shown += judged.finding.themePair == QLatin1String(pair.pair) ? 1 : 0;
        std::printf("  %3d x %s\n", shown, pair.pair);
    }
    std::printf("known-list entries that no longer occur: %d\n", stale);
    return failures == 0 ? 0 : 1;
}
