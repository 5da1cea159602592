/*
 * Checks the image provider that serves the module's bundled pictures to QML. addressOf turns a
 * resource address into a provider address, and requestImage decodes the picture under that id,
 * scaled down if asked. The tests compare its output with QImage reading the same resource, then
 * load a picture inside a real view to see that the engine has the provider in time.
 */
#include <QImage>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <gtest/gtest.h>

#include <memory>

#include "ui/components/BundledPictureProvider.h"

namespace {

const QString kLogo = QStringLiteral(":/Tavix/assets/logos/tavix_256.png");
// The provider's id is the resource path without the leading ":/"; both constants name the same
// picture.
const QString kLogoId = QStringLiteral("Tavix/assets/logos/tavix_256.png");

} // namespace

// Only the qrc address under Tavix is rewritten here. An empty text, a file address and an address
// already in provider form come back unchanged, so applying the conversion twice does no harm.
TEST(BundledPictureProvider, AddressesOnlyTheModulesResources)
{
    const struct
    {
        const char *address;
        const char *expected;
    } cases[] = {
        {"qrc:/Tavix/assets/logos/tavix_256.png", "image://bundled/Tavix/assets/logos/tavix_256.png"},
        {"", ""},
        {"file:///tmp/logo.png", "file:///tmp/logo.png"},
        {"image://bundled/Tavix/assets/logos/tavix.png", "image://bundled/Tavix/assets/logos/tavix.png"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(BundledPictureProvider::addressOf(QString::fromLatin1(c.address)), QString::fromLatin1(c.expected))
            << c.address;
}

TEST(BundledPictureProvider, DecodesThePictureAsTheStockReaderDoes)
{
    const QImage stock(kLogo);
    ASSERT_FALSE(stock.isNull());
    BundledPictureProvider provider;
    QSize size;
    const QImage decoded = provider.requestImage(kLogoId, &size, QSize());
    EXPECT_EQ(decoded, stock);
    EXPECT_EQ(decoded.format(), stock.format());
    EXPECT_EQ(size, stock.size());

    // A picture that does not exist gives a null image rather than a substitute.
    EXPECT_TRUE(provider.requestImage(QStringLiteral("Tavix/assets/logos/none.png"), &size, QSize()).isNull());
}

// A zero side sets no limit. For a picture of 100 by 100, a request of (50, 0) gives 50 by 50,
// (50, 100) gives the same because the tighter side decides, and (200, 0) stays at 100 by 100.
TEST(BundledPictureProvider, SourceSizesScaleDownInProportionNeverUp)
{
    const QSize original = QImage(kLogo).size();
    ASSERT_TRUE(original.isValid());
    const int w = original.width();
    const int h = original.height();
    const struct
    {
        QSize requested;
        QSize expected;
    } cases[] = {
        {QSize(), original},
        {QSize(w / 2, 0), original.scaled(QSize(w / 2, h), Qt::KeepAspectRatio)},
        {QSize(0, h / 2), original.scaled(QSize(w, h / 2), Qt::KeepAspectRatio)},
        // Both sides bound the picture: it fits inside in its own proportions.
        {QSize(w / 2, h), original.scaled(QSize(w / 2, h), Qt::KeepAspectRatio)},
        {QSize(2 * w, 0), original},
        {QSize(2 * w, 2 * h), original},
    };
    BundledPictureProvider provider;
    for (const auto &c : cases) {
        QSize size;
        EXPECT_EQ(provider.requestImage(kLogoId, &size, c.requested).size(), c.expected) << c.requested.width() << "x"
                                                                                          << c.requested.height();
        // The size reported through the pointer is that of the delivered picture, after scaling.
        EXPECT_EQ(size, c.expected);
    }
}

// A view gives its engine the provider as it is created, before its children complete: a picture
// of the view's own action bar shows, and a second view does not install it again.
TEST(BundledPictureProvider, PicturesInsideAViewShow)
{
    QQmlEngine engine;
    QQmlComponent component(&engine);
    component.setData("import QtQuick\nimport Tavix\nBaseViewCB { Image { source: \"image://bundled/" + kLogoId.toUtf8() +
                          "\" } }",
                      QUrl());
    // Both rounds share one engine, so the second view meets a provider that the first one
    // installed, although the first view is already destroyed.
    for (int view = 0; view < 2; ++view) {
        std::unique_ptr<QObject> root(component.create());
        ASSERT_TRUE(root) << component.errorString().toStdString();
        QObject *image = root->findChildren<QQuickItem *>().value(0);
        ASSERT_TRUE(image);
        // The status is read straight after creation with no event loop in between, so the picture
        // has to be loaded by then.
        EXPECT_EQ(image->property("status").toInt(), 1); // Image.Ready
        EXPECT_EQ(image->property("sourceSize").toSize(), QImage(kLogo).size());
    }
}
