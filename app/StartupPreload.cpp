#include "app/StartupPreload.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQmlComponent>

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
    makeTextFaces(kitTextFaces(Theme()));
    engine.load(windowFile);
}

void StartupPreload::makeTextFaces(const QList<QFont> &faces)
{
    // A font's engine is made the first time its metrics are asked for.
    for (const QFont &face : faces)
        (void)QFontMetricsF(face).height();
}

QList<QFont> StartupPreload::kitTextFaces(const Theme &theme)
{
    QList<QFont> faces;
    for (int iSize = 11; iSize <= 17; ++iSize) {
        for (const bool bBold : {false, true}) {
            QFont face = QGuiApplication::font();
            face.setPixelSize(theme.dp(iSize));
            face.setBold(bBold);
            if (!faces.contains(face))
                faces.append(face);
        }
    }
    return faces;
}
