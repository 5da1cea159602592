#include "ui/components/BundledPictureProvider.h"

#include <QFileInfo>
#include <QImageReader>
#include <QQmlEngine>

QString BundledPictureProvider::addressOf(const QString &resourceAddress)
{
    static constexpr QLatin1StringView resource("qrc:/");
    if (!resourceAddress.startsWith(resource))
        return resourceAddress;
    return QStringLiteral("image://") + scheme() + QLatin1Char('/') + resourceAddress.mid(resource.size());
}

void BundledPictureProvider::installOn(QQmlEngine *engine)
{
    // The engine takes ownership of the provider, so nothing here deletes it.
    if (engine && !engine->imageProvider(scheme()))
        engine->addImageProvider(scheme(), new BundledPictureProvider);
}

BundledPictureProvider::BundledPictureProvider() : QQuickImageProvider(QQuickImageProvider::Image) {}

QImage BundledPictureProvider::requestImage(const QString &id, QSize *size, const QSize &requestedSize)
{
    const QString path = QStringLiteral(":/") + id;
    QImageReader reader(path, QFileInfo(path).suffix().toLatin1());
    reader.setAutoDetectImageFormat(false);
    // A source size scales the picture down as the stock loader does: into the size given, in
    // the picture's proportions (a side left at 0 sets no bound), never up.
    const QSize original = reader.size();
    if (original.isValid() && (requestedSize.width() > 0 || requestedSize.height() > 0)) {
        // A 200x100 picture asked for at width 100 gets the bound 100x100 and is read at 100x50;
        // at width 400 it fits 400x100 as 200x100 and stays unscaled.
        const QSize bound(requestedSize.width() > 0 ? requestedSize.width() : original.width(),
                          requestedSize.height() > 0 ? requestedSize.height() : original.height());
        const QSize fitted = original.scaled(bound, Qt::KeepAspectRatio);
        if (fitted.width() < original.width())
            reader.setScaledSize(fitted);
    }
    QImage image = reader.read();
    if (size)
        *size = image.size();
    return image;
}
