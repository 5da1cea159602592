#include "app/StartupPreload.h"

#include <QEventLoop>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QTimer>

#include "skins/Theme.h"

StartupPreload::StartupPreload(QQmlEngine &engine, const QList<QUrl> &files)
{
    for (const QUrl &file : files)
        m_compiles.push_back(std::make_unique<QQmlComponent>(&engine, file, QQmlComponent::Asynchronous));
}

StartupPreload::~StartupPreload() = default;

void StartupPreload::loadWindow(QQmlApplicationEngine &engine, const QUrl &windowFile, const QUrl &firstView)
{
    const StartupPreload preload(engine, {firstView, windowFile});
    preload.waitForCompiles(textWarmUps(startupTextFaces(Theme())));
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

QList<std::function<void()>> StartupPreload::textWarmUps(const QList<QFont> &faces)
{
    QList<std::function<void()>> jobs;
    // A font's engine is made the first time its metrics are asked for.
    for (const QFont &face : faces)
        jobs.append([face] { (void)QFontMetricsF(face).height(); });
    // The glyphs drawn land in each face's own glyph cache, which the window's painting shares.
    auto canvas = std::make_shared<QImage>(1024, 64, QImage::Format_ARGB32_Premultiplied);
    auto draw = [canvas](const QFont &face, const QString &text) {
        QPainter painter(canvas.get());
        painter.setFont(face);
        painter.drawText(QPointF(0, 40), text);
    };
    for (const QFont &face : faces)
        jobs.append([draw, face] { draw(face, QStringLiteral("Tavix")); });
    // A few dozen glyphs a job: the loader's calls then wait a fraction of a millisecond at most.
    QString printable;
    for (char16_t c = u' '; c <= u'~'; ++c)
        printable.append(QChar(c));
    constexpr qsizetype kGlyphsPerJob = 24;
    for (const QFont &face : faces) {
        for (qsizetype iFrom = 0; iFrom < printable.size(); iFrom += kGlyphsPerJob)
            jobs.append([draw, face, part = printable.mid(iFrom, kGlyphsPerJob)] { draw(face, part); });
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
    return faces;
}
