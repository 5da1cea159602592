/*
 * Checks that choosing a theme fills the global Constants with the right settings and icon paths.
 * Customization::writeTheme and the four CustomizationImages writers store into static variables,
 * which the tests then read back. Since those variables outlive a test, each test writes the theme
 * it needs first, and a value that a theme does not write keeps what the previous one left. The
 * remaining tests cover how an edition code picks a theme and how a density picks an icon size.
 */
#include <QFile>
#include <QImage>
#include <QSet>
#include <gtest/gtest.h>

#include "common/Constants.h"
#include "ui/components/Customization.h"
#include "ui/components/CustomizationImages.h"
#include "ui/components/IconSet.h"

namespace {

// The settings expected after one theme has been written. Colours are plain 0xRRGGBB numbers
// without an alpha part.
struct ScreenSettings
{
    ThemeLook look;
    const char *style16;
    const char *style20Bld;
    QList<quint32> altRows;
    quint32 selectionGrey, tlbg, itoGreen, itoVal, itoValAlt;
};

const ScreenSettings kScreenSettings[] = {
    {ThemeLook::Default, "fcW fs16", "fs20 txtbd", {0x1D1D1D, 0x2E2E2E}, 0x4B4B4B, 0x2E2E2E, 0xB8EE02, 0xFFFFFF, 0xFFFFFF},
    {ThemeLook::Vorn, "fcW fs16", "fcW fs20 txtbd", {0xFFFFFF, 0xE7E3EF}, 0xD2D2D2, 0xE2E3E8, 0x20AD0D, 0xFFFFFF, 0x2E2E2E},
    {ThemeLook::Tarsk, "fcW fs16", "fcW fs20 txtbd", {0xFFFFFF, 0xE7E3EF}, 0xE2E3E8, 0xFFFFFF, 0x20AD0D, 0x000000, 0x2E2E2E},
};

// Fills the icon slots of all four sizes. A size left out would keep the paths of the look written
// before it, and allIcons() would return a mixture.
void writeIcons(ThemeLook look)
{
    CustomizationImages32::setCustomizationImages32(look);
    CustomizationImages48::setCustomizationImages48(look);
    CustomizationImages72::setCustomizationImages72(look);
    CustomizationImages114::setCustomizationImages114(look);
}

// Pastes a role name and a size into a constant's name, so close16 yields Constants::Img_close1632
// and its three siblings. The order 32, 48, 72, 114 matters: the picture test derives the size of
// an entry from its position.
#define TAVIX_COLLECT_ICON(role)                                                                                            \
    icons << Constants::Img_##role##32 << Constants::Img_##role##48 << Constants::Img_##role##72                            \
          << Constants::Img_##role##114;

// Collects copies of the current paths, four per role, in the order of the role list. A later
// writeIcons() does not alter a list returned earlier.
QStringList allIcons()
{
    QStringList icons;
    TAVIX_ICON_ROLES(TAVIX_COLLECT_ICON)
    return icons;
}

} // namespace

// The themes are written one over another without clearing. A setting that differs between
// neighbouring themes, such as the TLBG colour, would show the previous theme's value if a writer
// skipped it.
TEST(Customization, EightSettingsTheScreensReadInEveryTheme)
{
    for (const ScreenSettings &s : kScreenSettings) {
        Customization::writeTheme(s.look);
        EXPECT_EQ(Constants::Style16, QString::fromLatin1(s.style16));
        EXPECT_EQ(Constants::Style20Bld, QString::fromLatin1(s.style20Bld));
        EXPECT_EQ(Constants::COLOR_ALT_ARR, s.altRows);
        EXPECT_EQ(Constants::SolidColor_SelectionGrey, s.selectionGrey);
        EXPECT_EQ(Constants::SolidColor_TLBG, s.tlbg);
        EXPECT_EQ(Constants::SolidColor_ITOGreen, s.itoGreen);
        EXPECT_EQ(Constants::SolidColor_ITOVal, s.itoVal);
        EXPECT_EQ(Constants::SolidColor_ITOValAlt, s.itoValAlt);
        EXPECT_EQ(Customization::writtenLook(), s.look);
    }
}

TEST(Customization, FlagsTitleAndThemeSpecificValues)
{
    // The order of the three themes matters: the default theme comes last, after blue themes have
    // left values behind.
    Customization::writeTheme(ThemeLook::Tarsk);
    // isVorn marks one theme and not the blue look as a whole, so it is false here although Tarsk
    // is blue too.
    EXPECT_FALSE(Constants::isVorn);
    EXPECT_TRUE(Constants::isLoginBGVisible);
    EXPECT_EQ(Constants::MWHeaderBGVisisble, 3);
    EXPECT_EQ(Constants::StyleOE18LabelBld, QStringLiteral("fs18 txtbd fcW"));
    EXPECT_EQ(Constants::SolidColor_CBTSGredientEnd, 0xA6CDF8u);
    EXPECT_EQ(Constants::Text_LoginTitle, QStringLiteral("Login"));

    Customization::writeTheme(ThemeLook::Vorn);
    EXPECT_TRUE(Constants::isVorn);
    EXPECT_EQ(Constants::MWHeaderBGVisisble, 2);
    EXPECT_EQ(Constants::SolidColor_CBTSFont, QStringLiteral("fcW txtbd"));
    // The extra parentheses are needed: without them the preprocessor would split the braced list
    // at its comma into two macro arguments.
    EXPECT_EQ(Constants::SolidColor_ARR_MWRGradStart, (QList<quint32>{0xE2E3E8, 0x18307B}));
    EXPECT_EQ(Constants::StyleSymbolMWR, QStringLiteral("sym_fc_vorn pA"));

    // The default theme leaves its two unset styles empty (written here after a blue theme only
    // because a test process runs several themes; a real run writes one).
    Constants::StyleAbtG12Grey.clear();
    Constants::StyleOE18LabelBld.clear();
    Customization::writeTheme(ThemeLook::Default);
    EXPECT_FALSE(Constants::isVorn);
    EXPECT_FALSE(Constants::isLoginBGVisible);
    EXPECT_EQ(Constants::MWHeaderBGVisisble, 1);
    EXPECT_TRUE(Constants::StyleAbtG12Grey.isEmpty());
    EXPECT_TRUE(Constants::StyleOE18LabelBld.isEmpty());
    EXPECT_EQ(Constants::SolidColor_LoiginBGGradStart, 0u);
    EXPECT_EQ(Constants::SolidColor_LoiginBGGradEnd, 0u);
    EXPECT_EQ(Constants::Style_LoginTitle, QStringLiteral("fs20 txtbd darkLabel"));
    EXPECT_EQ(Constants::SolidColor_ARR_MWRGradEnd, (QList<quint32>{0x111111, 0x111111}));
    EXPECT_EQ(Constants::StyleOELabelBld, QStringLiteral("pA2 fs12 txtbd"));
    EXPECT_EQ(Constants::Text_LoginTitle, QStringLiteral("Login"));
}

// Unknown codes are no error: they fall back to the default theme.
TEST(Customization, EditionCodePicksTheTheme)
{
    EXPECT_EQ(Edition::lookOf(Constants::CLIENT_VORN), ThemeLook::Vorn);
    EXPECT_EQ(Edition::lookOf(Constants::CLIENT_TARSK), ThemeLook::Tarsk);
    EXPECT_EQ(Edition::lookOf(Constants::CLIENT_TAVIX), ThemeLook::Default);
    EXPECT_EQ(Edition::lookOf(u"ANY_OTHER"), ThemeLook::Default);
    EXPECT_EQ(Edition::lookOf(u""), ThemeLook::Default);
}

// The pairs sit on both sides of the limits: 180 still gives 32 and 181 gives 48, 239 gives 48 and
// 240 gives 72, 319 gives 72 and 320 gives 114. The raw density is used, not the density class of
// the style rules.
TEST(IconSets, BucketsByRawDensity)
{
    const std::pair<int, int> cases[] = {{120, 32}, {160, 32}, {180, 32},  {181, 48},  {239, 48},
                                         {240, 72}, {319, 72}, {320, 114}, {480, 114}, {640, 114}};
    for (const auto &[dpi, bucket] : cases)
        EXPECT_EQ(IconSet::bucketForDpi(dpi), bucket) << dpi;
}

TEST(IconSets, EverySlotHoldsAnExistingPictureOfItsBucketInBothLooks)
{
    for (ThemeLook look : {ThemeLook::Default, ThemeLook::Vorn}) {
        writeIcons(look);
        const QStringList icons = allIcons();
        // 116 is 29 roles times 4 sizes. Together with the set below it shows that no two slots
        // share a path. A new role has to raise both numbers by 4.
        ASSERT_EQ(icons.size(), 116);
        EXPECT_EQ(QSet<QString>(icons.begin(), icons.end()).size(), 116);
        for (int i = 0; i < icons.size(); ++i) {
            // Entries come in groups of four in bucket order, so index 6 has remainder 2 and
            // belongs to the third bucket.
            const int bucket = IconSet::kBuckets[i % 4];
            // QImage reads resources by the ":/" form and does not understand the "qrc:" scheme.
            const QString resource = QString(icons[i]).remove(0, 3); // "qrc:/..." -> ":/..."
            const QImage picture(resource);
            ASSERT_FALSE(picture.isNull()) << icons[i].toStdString();
            EXPECT_EQ(picture.width(), bucket) << icons[i].toStdString();
            EXPECT_TRUE(icons[i].contains(Edition::isBlue(look) ? QStringLiteral("/blue/") : QStringLiteral("/default/")));
        }
    }
    // Relies on the loop ending with the Vorn look, whose paths are still in the constants.
    EXPECT_EQ(Constants::Img_close1632, QStringLiteral("qrc:/Tavix/assets/icons/blue/32/close16.png"));
}

TEST(IconSets, VornAndTarskBuildsGetIdenticalIcons)
{
    writeIcons(ThemeLook::Vorn);
    const QStringList vorn = allIcons();
    writeIcons(ThemeLook::Tarsk);
    EXPECT_EQ(allIcons(), vorn);
    // Shows that the comparison above can fail at all: the default look must give a different
    // list.
    writeIcons(ThemeLook::Default);
    EXPECT_NE(allIcons(), vorn);
}
