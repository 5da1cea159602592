#include "app/StartupPreload.h"

#include <QEventLoop>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQuickWindow>
#include <QTimer>

#include "skins/Theme.h"
#include "ui/components/DPITestClass.h"
#include "ui/components/Edition.h"
#include "ui/components/HeaderLogo.h"
#include "ui/components/StyleSheet.h"

StartupPreload::StartupPreload(QQmlEngine &engine, const QList<QUrl> &files)
{
    for (const QUrl &file : files)
        m_compiles.push_back(std::make_unique<QQmlComponent>(&engine, file, QQmlComponent::Asynchronous));
}

StartupPreload::~StartupPreload() = default;

void StartupPreload::loadWindow(QQmlApplicationEngine &engine, const QUrl &windowFile, const QUrl &firstView)
{
    const StartupPreload preload(engine, {firstView, windowFile});
    const QList<QFont> faces = startupTextFaces(Theme());
    QList<std::function<void()>> jobs = textWarmUps(faces);
    // The action bar's logo, as the views of the build's edition show it at this density, after
    // the faces' engines, which the first view needs more.
    const QString logo = HeaderLogo::pictureForEdition(Edition::buildCode(), DPITestClass::screenDPI());
    jobs.insert(faces.size(), [&engine, logo] { HeaderLogo::decodeAhead(&engine, logo); });
    preload.waitForCompiles(std::move(jobs));
    engine.load(windowFile);
}

bool StartupPreload::isCompiling() const
{
    for (const std::unique_ptr<QQmlComponent> &compile : m_compiles) {
        if (compile->isLoading())
            return true;
    }
    return false;
}

void StartupPreload::waitForCompiles(QList<std::function<void()>> jobs) const
{
    if (!isCompiling())
        return;
    QEventLoop wait;
    for (const std::unique_ptr<QQmlComponent> &compile : m_compiles) {
        QObject::connect(compile.get(), &QQmlComponent::statusChanged, &wait, [this, &wait] {
            if (!isCompiling())
                wait.quit();
        });
    }
    // A zero timer fires when the loop has no event waiting: the loader's calls come first.
    QTimer idleTurn;
    idleTurn.setInterval(0);
    QObject::connect(&idleTurn, &QTimer::timeout, &wait, [this, &jobs, &idleTurn] {
        // The loop's last turn may still come after the compiles have ended.
        if (jobs.isEmpty() || !isCompiling())
            idleTurn.stop();
        else
            jobs.takeFirst()();
    });
    idleTurn.start();
    wait.exec();
}

namespace {

// The software scene graph is asked for by name, by the program or in QT_QUICK_BACKEND, as Qt
// reads it; before the first window the graphics API Qt reports is still its default.
bool softwareSceneGraph()
{
    const QString sRequested = QQuickWindow::sceneGraphBackend();
    return (sRequested.isEmpty() ? qEnvironmentVariable("QT_QUICK_BACKEND") : sRequested) == u"software";
}

} // namespace

QList<std::function<void()>> StartupPreload::textWarmUps(const QList<QFont> &faces)
{
    QList<std::function<void()>> jobs;
    // A font's engine is made the first time its metrics are asked for.
    for (const QFont &face : faces)
        jobs.append([face] { (void)QFontMetricsF(face).height(); });
    // The glyphs drawn land in each face's own glyph cache, which the window's painting shares.
    auto canvas = std::make_shared<QImage>(1024, 64, QImage::Format_ARGB32_Premultiplied);
    auto draw = [canvas](const QFont &face, const QString &text, qreal dX) {
        QPainter painter(canvas.get());
        painter.setFont(face);
        painter.drawText(QPointF(dX, 40), text);
    };
    for (const QFont &face : faces)
        jobs.append([draw, face] { draw(face, QStringLiteral("Tavix"), 0); });
    // The glyphs' bitmaps serve only the software scene graph; the hardware ones draw text from
    // glyph atlases of their own.
    if (!softwareSceneGraph())
        return jobs;
    // Glyphs are drawn at quarter-pixel steps, each step an image of its own: every face gets the
    // commonest characters at each step before any face gets the rarer ones. A job draws a few
    // dozen glyphs, so the loader's calls wait a fraction of a millisecond at most.
    const QString characterSets[] = {QStringLiteral("etaoinsrhldcumfpgwybvkxjqz"),
                                     QStringLiteral("ETAOINSRHLDCUMFPGWYBVKXJQZ"),
                                     QStringLiteral("0123456789.,:;-_/()'\"!?@#$%&*+=<>[]{}|~^`\\")};
    for (const QString &characters : characterSets) {
        for (const qreal dStep : {0.0, 0.25, 0.5, 0.75}) {
            for (const QFont &face : faces)
                jobs.append([draw, face, characters, dStep] { draw(face, characters, dStep); });
        }
    }
    return jobs;
}

QList<QFont> StartupPreload::startupTextFaces(const Theme &theme)
{
    QList<QFont> faces;
    auto add = [&faces, &theme](int iSize, bool bBold) {
        QFont face = QGuiApplication::font();
        face.setPixelSize(theme.dp(iSize));
        face.setBold(bBold);
        if (!faces.contains(face))
            faces.append(face);
    };
    for (int iSize = 11; iSize <= 17; ++iSize) {
        add(iSize, false);
        add(iSize, true);
    }
    // The headings of the login view, the broker registration and the other views.
    add(28, true);
    add(22, true);
    add(19, true);
    // Where the style sheet's family is not installed, its first face has the database look for the
    // families that stand in for it: the longest search the font database makes.
    QFont sheetFace = faces.constFirst();
    sheetFace.setFamily(StyleSheet::family());
    faces.append(sheetFace);
    return faces;
}
