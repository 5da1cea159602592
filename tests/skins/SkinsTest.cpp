/*
 * Checks the skin classes and the view's header logo against fixed values: density thresholds,
 * theme colours, style names and captions. Theme, screen density and captions are process-wide, so
 * a test writes the one it depends on and then asks the skin object. Where one object is asked
 * again after such a change, the test shows that the value is read at the call and not kept from
 * construction.
 */
#include <gtest/gtest.h>

#include "common/Constants.h"
#include "skins/SkinMetrics.h"
#include "skins/Skins.h"
#include "ui/components/BaseViewCB.h"
#include "ui/components/Customization.h"
#include "ui/components/DPITestClass.h"

TEST(PopUpsButtonSkin, DefaultHeightByDensity)
{
    // Both sides of each step are listed: 239 still gives 35 and 240 gives 75, 319 still gives 75
    // and 320 gives 95.
    const std::pair<int, int> cases[] = {{120, 35}, {160, 35}, {239, 35}, {240, 75}, {319, 75}, {320, 95}, {480, 95}};
    for (const auto &[dpi, height] : cases)
        EXPECT_EQ(SkinMetrics::popUpsButtonHeight(dpi), height) << dpi;
}

TEST(PopUpsButtonSkin, TintsAwayFromDefaultFillAndBack)
{
    // One object goes through all three calls because fillFor also updates isTinted: the last call
    // has to clear the tint that the second one set.
    PopUpsButtonTint tint;
    EXPECT_EQ(tint.fillFor(PopUpsButtonTint::kDefaultFill), PopUpsButtonTint::kDefaultFill);
    EXPECT_FALSE(tint.isTinted());
    EXPECT_EQ(tint.fillFor(QColor(0x18, 0x30, 0x7B)), QColor(0x18, 0x30, 0x7B));
    EXPECT_TRUE(tint.isTinted());
    EXPECT_EQ(tint.fillFor(PopUpsButtonTint::kDefaultFill), PopUpsButtonTint::kDefaultFill);
    EXPECT_FALSE(tint.isTinted());
}

TEST(Skins, EditionChoosesChromeAndThemeColoursReachTheSkins)
{
    EXPECT_TRUE(SkinMetrics::showsGradientChrome(ThemeLook::Vorn));
    EXPECT_FALSE(SkinMetrics::showsGradientChrome(ThemeLook::Tarsk));
    EXPECT_FALSE(SkinMetrics::showsGradientChrome(ThemeLook::Default));

    Customization::writeTheme(ThemeLook::Tarsk);
    const Skins skins;
    EXPECT_EQ(skins.color(QStringLiteral("SolidColor_CBTSGredientStart")), QColor(0x51, 0x80, 0xD0));
    EXPECT_EQ(skins.pairColor(QStringLiteral("COLOR_ALT_ARR"), 1), QColor(0xE7, 0xE3, 0xEF));
    EXPECT_EQ(skins.style(QStringLiteral("Style20Bld")), QStringLiteral("fcW fs20 txtbd"));
    // A slot name with no colour behind it yields transparent, so a misspelt name would show as a
    // missing fill.
    EXPECT_EQ(skins.color(QStringLiteral("NoSuchSlot")), QColor(Qt::transparent));
}

// The watch-list row styles reach the layouts by name: an unknown name gives an empty style, and
// the row's labels would lose the blue themes' own classes and fall back to white.
TEST(Skins, WatchListRowStylesAreKnownByName)
{
    Customization::writeTheme(ThemeLook::Vorn);
    const Skins skins;
    const std::pair<const char *, const char *> cases[] = {
        {"StyleSymbolMWR", "sym_fc_vorn pA"},     {"StyleScripDescMWR", "sym_fc_vorn"},
        {"StyleATPMWR", "MW_Records_vorn"},       {"StyleLTQMWR", "fNetChange_vorn"},
        {"StyleNetChangeMWR", "fNetChange_vorn"}, {"StyleVolumeMWR", "vol_fc_vorn"},
        {"StyleMWRNetChng", "fcBlue fs12 txtbd"}};
    for (const auto &[slot, style] : cases)
        EXPECT_EQ(skins.style(QString::fromLatin1(slot)), QString::fromLatin1(style)) << slot;
}

TEST(Skins, StreamingSwitchReadsCurrentCaptions)
{
    const Skins skins;
    EXPECT_EQ(skins.streamingCaption(true), QStringLiteral("Streaming"));
    EXPECT_EQ(skins.streamingCaption(false), QStringLiteral("Lite"));
    Constants::C_S_STREAM_MODE_CAPTION = QStringLiteral("Live");
    EXPECT_EQ(skins.streamingCaption(true), QStringLiteral("Live"));
    // The caption is global, so it is put back for later tests; EXPECT checks carry on after a
    // failure, so this line is reached either way.
    Constants::C_S_STREAM_MODE_CAPTION = QStringLiteral("Streaming");
    EXPECT_EQ(skins.onOffCaption(true), QStringLiteral("On"));
    EXPECT_EQ(skins.onOffCaption(false), QStringLiteral("Off"));
}

// Devices report fractional densities; a threshold must not move by rounding them first.
TEST(Skins, FractionalRawDensityIsComparedUnrounded)
{
    Skins skins;
    DPITestClass::setScreenDPI(180.4);
    EXPECT_EQ(skins.iconBucket(), 48);
    // Rounded to 240 first, 239.6 would land in the next band and give 75, as the density table
    // above shows.
    DPITestClass::setScreenDPI(239.6);
    EXPECT_EQ(skins.popUpsButtonHeight(), 35);
    EXPECT_EQ(skins.iconBucket(), 48);
    DPITestClass::setScreenDPI(260.4);
    BaseViewCB view;
    view.setEditionCode(Constants::CLIENT_TAVIX);
    EXPECT_EQ(view.headerLogo(), QStringLiteral("qrc:/Tavix/assets/logos/tavix_228.png"));
}
