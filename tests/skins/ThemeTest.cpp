#include <gtest/gtest.h>

#include "skins/SkinMetrics.h"
#include "skins/Theme.h"
#include "ui/components/Customization.h"

TEST(ThemeSurface, DpRoundsLengthsToWholePixelsOfTheDensityClass)
{
    struct Case
    {
        int densityClass;
        double length;
        int pixels;
    };
    const Case cases[] = {{160, 48, 48}, {120, 48, 36}, {240, 17, 26}, {320, 17, 34},
                          {480, 22, 66}, {240, 0.5, 1}, {160, 0, 0},   {640, 10, 40}};
    for (const Case &c : cases)
        EXPECT_EQ(Theme(c.densityClass).dp(c.length), c.pixels) << c.densityClass << " " << c.length;
    EXPECT_EQ(Theme(320).popupPadding(), 44);
    EXPECT_EQ(Theme(240).buttonHeight(), 75);
}

// The layout colours that differ by theme follow the theme written last, as the slot colours do.
TEST(ThemeSurface, BlueThemesDrawDarkInkOnTheirLightFaces)
{
    struct Case
    {
        ThemeLook look;
        QColor barText, barLine, listText, chromeTitle;
    };
    const QColor white(0xFF, 0xFF, 0xFF), black(0, 0, 0), ink(0x18, 0x30, 0x7B);
    const Case cases[] = {{ThemeLook::Default, white, black, white, white},
                          {ThemeLook::Tarsk, ink, ink, ink, ink},
                          // Vorn draws the popup chrome as a dark gradient: its title stays white
                          {ThemeLook::Vorn, ink, ink, ink, white}};
    const Theme theme(160);
    for (const Case &c : cases) {
        Customization::writeTheme(c.look);
        EXPECT_EQ(theme.actionBarText(), c.barText) << int(c.look);
        EXPECT_EQ(theme.actionBarLine(), c.barLine) << int(c.look);
        EXPECT_EQ(theme.listText(), c.listText) << int(c.look);
        EXPECT_EQ(theme.chromeTitle(), c.chromeTitle) << int(c.look);
    }
    Customization::writeTheme(ThemeLook::Tarsk);
    EXPECT_EQ(theme.viewBackground(), QColor(0xF4, 0xF5, 0xF8));
    Customization::writeTheme(ThemeLook::Default);
    EXPECT_EQ(theme.viewBackground(), Skins().pairColor(QStringLiteral("COLOR_ALT_ARR"), 0));
}

// The popup button starts in the fill that its tint rule treats as untinted; any other default
// would tint every button of every popup.
TEST(ThemeSurface, PopupButtonDefaultIsTheUntintedFill)
{
    PopUpsButtonTint tint;
    EXPECT_EQ(tint.fillFor(Theme().popupButtonFill()), PopUpsButtonTint::kDefaultFill);
    EXPECT_FALSE(tint.isTinted());
}
