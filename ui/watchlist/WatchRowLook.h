#pragma once

#include <QColor>
#include <QString>

// Sizes of a watch-list row by the screen's density: the least height of its main area, and the
// depth panel's height as a multiple of the tallest row seen in the session.
struct WatchRowSizes
{
    int mainMinimumHeight = 0;
    int nB5Height = 0;

    static WatchRowSizes forDensity(double dpi, int iFirstHeight);
};

// The news indicator's colour words and their colours, both ways.
struct NewsIndicatorColours
{
    NewsIndicatorColours() = delete;

    // Any word but the four gives the neutral grey.
    static QColor colourOf(const QString &sWord);
    // The empty text for any colour but the four.
    static QString wordOf(const QColor &colour);
    static bool isMarked(const QColor &colour) { return !wordOf(colour).isEmpty(); }
};
