/*
 * Finds an edition's row in a fixed table, adds the density variant to its picture address and
 * serves the picture through an image provider. pictureForEdition gives a "qrc:/" address;
 * imageSource turns it into a provider address whose tail is the id that requestImage receives.
 * decodeAhead cuts the id from the same "qrc:/" address, so a picture decoded early is found when
 * the view asks for it.
 */
#include "ui/components/HeaderLogo.h"

#include <QHash>
#include <QImageReader>
#include <QQmlEngine>
#include <QQuickImageProvider>

#include <array>

#include "common/Constants.h"

namespace {

const QString kProviderId = QStringLiteral("headerlogo");

// The pictures at their own size, decoded as PNG: no plugin is asked whether it reads them. A
// picture decoded ahead is handed over at its first request; the first request of any picture
// lets go of the others decoded ahead, which the start-up guessed wrong.
class HeaderLogoPictures : public QQuickImageProvider
{
public:
    HeaderLogoPictures() : QQuickImageProvider(QQuickImageProvider::Image) {}

    QImage requestImage(const QString &id, QSize *size, const QSize &) override
    {
        // Taken out, not just looked up: a later request for the same picture decodes it again. A
        // picture that failed to decode early is null here and gets a second try below.
        QImage image = m_decodedAhead.take(id);
        m_decodedAhead.clear();
        if (image.isNull())
            image = decode(id);
        if (size)
            *size = image.size();
        return image;
    }

    void decodeAhead(const QString &id)
    {
        if (!m_decodedAhead.contains(id))
            m_decodedAhead.insert(id, decode(id));
    }

private:
    static QImage decode(const QString &id)
    {
        // The id has lost its "qrc:/", and the reader wants a file path, so
        // "Tavix/assets/logos/vorn_228.png" is opened with ":/" in front.
        QImageReader reader(QStringLiteral(":/") + id, "png");
        reader.setAutoDetectImageFormat(false);
        return reader.read();
    }

    QHash<QString, QImage> m_decodedAhead;
};

const QString &resourceScheme()
{
    static const QString scheme = QStringLiteral("qrc:/");
    return scheme;
}

const std::array<HeaderLogo::Row, 3> &rows()
{
    // rowFor hands out pointers into this table; they stay valid because it is static and
    // constant.
    static const std::array<HeaderLogo::Row, 3> table{{
        {Constants::CLIENT_TAVIX, QStringLiteral("qrc:/Tavix/assets/logos/tavix"), HeaderLogo::Rule::Thresholds260And360,
         false, QString()},
        {Constants::CLIENT_VORN, QStringLiteral("qrc:/Tavix/assets/logos/vorn"), HeaderLogo::Rule::Thresholds240And320,
         false, QStringLiteral("#C2C2C2")},
        {Constants::CLIENT_TARSK, QStringLiteral("qrc:/Tavix/assets/logos/tarsk"), HeaderLogo::Rule::Thresholds260And360,
         false, QStringLiteral("#e3efff")},
    }};
    return table;
}
} // namespace

const HeaderLogo::Row *HeaderLogo::rowFor(QStringView editionCode)
{
    for (const Row &row : rows()) {
        if (row.sEdition == editionCode)
            return &row;
    }
    return nullptr;
}

QString HeaderLogo::variantFor(Rule rule, double dpi)
{
    switch (rule) {
    case Rule::Thresholds260And360:
        // A density on the bound falls differently in the two rules: 260 still takes the base
        // picture here, while 240 already takes "_228" in the rule below.
        return dpi <= 260 ? QString() : dpi <= 360 ? QStringLiteral("_228") : QStringLiteral("_256");
    case Rule::Thresholds240And320:
        return dpi < 240 ? QString() : dpi < 320 ? QStringLiteral("_228") : QStringLiteral("_256");
    case Rule::SinglePicture:
        return QString();
    }
    return QString();
}

QString HeaderLogo::pictureFor(const Row &row, double dpi)
{
    // The Vorn row at 300 dpi gives "qrc:/Tavix/assets/logos/vorn_228.png".
    return row.sPicture + variantFor(row.rule, dpi) + QStringLiteral(".png");
}

QString HeaderLogo::imageSource(const QString &picture)
{
    if (!picture.startsWith(resourceScheme()))
        return picture;
    return QStringLiteral("image://") + kProviderId + QLatin1Char('/') + picture.mid(resourceScheme().size());
}

bool HeaderLogo::providePicturesTo(QQmlEngine *engine)
{
    if (!engine)
        return false;
    // The engine owns the provider. Adding a second one under the same id would replace the first
    // and lose the pictures it has decoded ahead.
    if (!engine->imageProvider(kProviderId))
        engine->addImageProvider(kProviderId, new HeaderLogoPictures);
    return true;
}

void HeaderLogo::decodeAhead(QQmlEngine *engine, const QString &picture)
{
    if (!picture.startsWith(resourceScheme()) || !providePicturesTo(engine))
        return;
    if (auto *pictures = dynamic_cast<HeaderLogoPictures *>(engine->imageProvider(kProviderId)))
        pictures->decodeAhead(picture.mid(resourceScheme().size()));
}

QString HeaderLogo::pictureForEdition(QStringView editionCode, double dpi)
{
    const Row *row = rowFor(editionCode);
    return row ? pictureFor(*row, dpi) : QString();
}
