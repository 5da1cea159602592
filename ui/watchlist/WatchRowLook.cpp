/*
 * Turns the screen density and a row height into the sizes of a watch-list row, and news colour
 * words into colours and back through one small table that both lookups scan.
 */
#include "ui/watchlist/WatchRowLook.h"

#include <array>
#include <cmath>
#include <utility>

#include "common/Constants.h"

namespace {

using C = Constants;

const std::array<std::pair<const QString *, QRgb>, 4> &wordColours()
{
    static const std::array<std::pair<const QString *, QRgb>, 4> table = {{
        {&C::C_S_NEWS_COLOR_BLUE, 0x0033FF},
        {&C::C_S_NEWS_COLOR_RED, 0xFF0000},
        {&C::C_S_NEWS_COLOR_GREEN, 0x00FF00},
        {&C::C_S_NEWS_COLOR_WHITE, 0xFFFFFF},
    }};
    return table;
}

constexpr QRgb kUnmarked = 0xA7A7A7;

} // namespace

WatchRowSizes WatchRowSizes::forDensity(double dpi, int iFirstHeight)
{
    // Densities above 360 keep these starting values. The bounds are inclusive: 260 still gives
    // 90, and 360 gives 120.
    int iMinimum = 140;
    double dFactor = 4.3;
    if (dpi <= 260) {
        iMinimum = 90;
        dFactor = 4.1;
    } else if (dpi <= 360) {
        iMinimum = 120;
        dFactor = 4.2;
    }
    // In tenths, so that the whole part is not cut by the binary form of 4.1 (4.1 × 100 is 410).
    const double dProduct = std::round(dFactor * 10) * iFirstHeight / 10.0;
    return {iMinimum, static_cast<int>(std::floor(dProduct))};
}

QColor NewsIndicatorColours::colourOf(const QString &sWord)
{
    for (const auto &[word, rgb] : wordColours()) {
        if (sWord == *word)
            return QColor::fromRgb(rgb);
    }
    return QColor::fromRgb(kUnmarked);
}

QString NewsIndicatorColours::wordOf(const QColor &colour)
{
    // The table holds bare RGB values, so the alpha byte must go: opaque blue arrives as
    // 0xFF0033FF and would otherwise match nothing.
    const QRgb rgb = colour.rgb() & 0xFFFFFF;
    for (const auto &[word, value] : wordColours()) {
        if (rgb == value)
            return *word;
    }
    return QString();
}
