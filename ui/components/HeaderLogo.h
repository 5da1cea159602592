#pragma once

#include <QString>
#include <QStringView>

class QQmlEngine;

// The edition header table: which logo the action bar shows for an edition and density, and the
// action-bar colour that some editions set.
class HeaderLogo
{
public:
    HeaderLogo() = delete;

    enum class Rule
    {
        Thresholds260And360, // up to 260 base, up to 360 "_228", above "_256"
        Thresholds240And320, // below 240 base, below 320 "_228", from 320 "_256"
        SinglePicture,
    };

    struct Row
    {
        QString sEdition;
        QString sPicture; // base picture address without ".png"; variants append "_228" or "_256"
        Rule rule;
        bool bStretch;
        QString sChromeColour; // empty: the style sheet's action-bar colour stays
    };

    // The row of an edition, or nullptr for an edition without a logo.
    static const Row *rowFor(QStringView editionCode);
    // "", "_228" or "_256".
    static QString variantFor(Rule rule, double dpi);
    static QString pictureFor(const Row &row, double dpi);
    // The edition's picture at the density, or empty for an edition without a logo.
    static QString pictureForEdition(QStringView editionCode, double dpi);

    // The address an Image shows a picture of the table from ("qrc:/…" in, "image://headerlogo/…"
    // out; empty stays empty). Through the engine's header-logo provider, which reads the PNG
    // with its own decoder: a plain file address makes the image reader load and ask every image
    // plugin first, before the first view can show.
    static QString imageSource(const QString &picture);
    // Gives the engine the provider of those addresses, once; false without an engine (an object
    // made in C++), whose Image then takes the plain address.
    static bool providePicturesTo(QQmlEngine *engine);
    // Decodes a picture of the table into the engine's provider, which hands it to the picture's
    // first request instead of decoding it then: the start-up decodes the first view's logo while
    // the view's files compile.
    static void decodeAhead(QQmlEngine *engine, const QString &picture);
};
