#pragma once

#include <QQuickImageProvider>

class QQmlEngine;

// The module's own pictures for QML, as "image://bundled/Tavix/assets/...png" for
// "qrc:/Tavix/assets/...png": each is decoded by the reader of its file's format alone. The stock
// loader first asks every image plugin installed (gif, ico, jpeg ...) whether it reads the file,
// loading each of them, which the first view paid for its one logo before its first frame.
class BundledPictureProvider : public QQuickImageProvider
{
public:
    static QString scheme() { return QStringLiteral("bundled"); }
    // The provider's address of a picture of the module's resources ("qrc:/..."), or the address
    // unchanged when it names anything else.
    static QString addressOf(const QString &resourceAddress);

    // Gives the engine the provider, once; nothing without an engine.
    static void installOn(QQmlEngine *engine);

    BundledPictureProvider();
    QImage requestImage(const QString &id, QSize *size, const QSize &requestedSize) override;
};
