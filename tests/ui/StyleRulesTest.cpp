/*
 * Checks the style rule table and the two things built on it: the StyleSheet that QML-side code
 * asks, and the DPITestClass that classifies densities. A lookup takes a component kind, a
 * space-separated list of style classes and an environment of density class, OS family and theme
 * look, and the tests compare the resolved properties with fixed expectations. StyleRules is
 * queried with an explicit environment, so those tests depend on no global state. The DPITestClass
 * test does change process-wide overrides and has to reset them before it ends.
 */
#include <algorithm>
#include <gtest/gtest.h>

#include "ui/components/StyleRules.h"
#include "ui/components/StyleSheet.h"

namespace {

constexpr DeviceOSFamily A = DeviceOSFamily::Android;
constexpr DeviceOSFamily I = DeviceOSFamily::IOS;

// One row of the size table: which lookup to make and what it must give at five densities. The row
// {"Label", "fcW txtbd fs14", "fontSize", {13, 16, 30, 34, 39}} says that such a label has a font
// size of 30 at class 320.
struct SizeCase
{
    const char *kind;
    const char *styleName;
    const char *property;
    // Expected at 160, 240 Android, 320, 480, 640; -1 for "the sheet sets nothing".
    int expected[5];
};

// Runs parallel to SizeCase::expected: index 2 is class 320 in both. A class inserted or moved
// here needs the same change in the rows below and in the loops that count to 5.
const int kClasses[5] = {160, 240, 320, 480, 640};

// The classes and kinds that the login and market-watch screens and the theme use.
const SizeCase kSizeCases[] = {
    {"Label", "fs20", "fontSize", {19, 22, 40, 45, 50}},
    {"Label", "fs18", "fontSize", {17, 20, 35, 40, 45}},
    {"Label", "fcW fs16", "fontSize", {14, 18, 32, 36, 41}},
    {"Label", "fcW txtbd fs14", "fontSize", {13, 16, 30, 34, 39}},
    {"Label", "fs12 fcG", "fontSize", {11, 14, 28, 32, 38}},
    {"Label", "fcW fs11", "fontSize", {10, 13, 27, 30, 36}},
    {"Label", "fs10", "fontSize", {9, 12, 26, 28, 33}},
    {"Label", "fs9", "fontSize", {8, 11, 25, 26, 30}},
    {"Label", "fs8 fcW", "fontSize", {7, 10, 25, 25, 28}},
    {"Label", "flink", "fontSize", {9, 15, 24, 28, 32}},
    {"Label", "", "fontSize", {11, 20, 35, 40, 45}},
    {"Label", "txtbd fcW", "fontSize", {11, 20, 35, 40, 45}},
    {"Button", "", "fontSize", {11, 20, 35, 40, 45}},
    {"Button", "", "height", {-1, 35, 75, 75, 85}},
    {"TextInput", "", "fontSize", {11, 20, 35, 40, 45}},
    {"RadioButton", "", "fontSize", {11, 20, 35, 40, 45}},
    {"CheckBox", "", "fontSize", {-1, -1, -1, -1, -1}},
    {"List", "", "fontSize", {11, 20, 35, 40, 45}},
    {"AreaChart", "", "fontSize", {10, 12, 28, 32, 36}},
    {"DataTip", "", "fontSize", {10, 12, 26, 30, 35}},
    {"ButtonBar", "", "fontSize", {-1, -1, 35, 40, 45}},
    {"ButtonBarButton", "", "fontSize", {-1, -1, 35, 40, 45}},
    {"Label", "padding5V", "paddingTop", {5, 10, 15, 20, 25}},
    {"Label", "padding5V", "paddingLeft", {-1, -1, -1, -1, -1}},
    {"Label", "padding10V", "paddingBottom", {10, 15, 18, 22, 26}},
    {"Label", "padding5", "paddingRight", {5, 7, 12, 15, 22}},
    {"Label", "hGrpPadding", "paddingTop", {5, 10, 15, 20, 25}},
    {"Label", "hGrpPadding", "paddingBottom", {-1, -1, -1, -1, -1}},
    {"Label", "pswdPaddingLeft", "paddingLeft", {5, 7, 10, 15, 20}},
    {"TextInput", "", "paddingLeft", {1, 1, 1, 1, 1}},
    {"Label", "pA fs12", "paddingLeft", {4, 4, 4, 4, 4}},
    {"Label", "fs16 fcW txtbd pA2", "paddingTop", {2, 2, 2, 2, 2}},
};

// An absent property comes back as an invalid QVariant, whose toInt() would be 0. Mapping it to -1
// keeps "no rule" apart from a rule that sets zero.
int sizeOrNone(const QVariant &value)
{
    return value.isValid() ? value.toInt() : -1;
}

} // namespace

// Pins the size of the rule table, so a rule that is added, dropped or merged shows up here even
// when no size case touches it. Change the number together with the table.
TEST(StyleRules, HoldsFortyEightRules)
{
    EXPECT_EQ(StyleRules::rules().size(), 48u);
}

// Resolves the table twice per density, once for Android and once for iOS. Both passes share the
// expected values, and the differing class 240 is worked out instead of being listed.
TEST(StyleRules, SizesPerDensityClassOnAndroidAndIOS)
{
    for (const SizeCase &c : kSizeCases) {
        for (int i = 0; i < 5; ++i) {
            // The theme look is left to its default here, so the sizes are those that hold without
            // a chosen theme.
            const StyleEnvironment android{kClasses[i], A};
            EXPECT_EQ(sizeOrNone(StyleRules::value(QString::fromLatin1(c.kind), QString::fromLatin1(c.styleName),
                                                   QString::fromLatin1(c.property), android)),
                      c.expected[i])
                << c.kind << " '" << c.styleName << "' " << c.property << " at " << kClasses[i];
            // iOS gets the same sizes, except at 240, where the density rules hold on Android only
            // and only the fixed values (equal at every class) remain.
            const bool fixedValue = std::equal(std::begin(c.expected) + 1, std::end(c.expected), c.expected);
            // The comparison above sets the last four values against the first four, so it is true
            // when all five are equal. For padding5V paddingTop, {5, 10, 15, 20, 25} is not fixed
            // and iOS at 240 must give -1 instead of 10. For TextInput paddingLeft, five times 1
            // is fixed, so iOS at 240 still gives 1.
            const int onIOS = kClasses[i] == 240 && !fixedValue ? -1 : c.expected[i];
            const StyleEnvironment ios{kClasses[i], I};
            EXPECT_EQ(sizeOrNone(StyleRules::value(QString::fromLatin1(c.kind), QString::fromLatin1(c.styleName),
                                                   QString::fromLatin1(c.property), ios)),
                      onIOS)
                << c.kind << " '" << c.styleName << "' " << c.property << " iOS " << kClasses[i];
        }
    }
}

// Tells the two sorts of rule apart: those tied to a density class drop out when the class has no
// match, while colours, weight, alignment and font family stay. Code that reads a size therefore
// has to cope with its absence.
TEST(StyleRules, NoDensityRuleAt120NorAt240OffAndroidButFixedValuesStay)
{
    // Three ways to match no density rule: a density below the lowest class with rules, and class
    // 240 on two OS families other than Android.
    for (const StyleEnvironment env :
         {StyleEnvironment{120, A}, StyleEnvironment{240, I}, StyleEnvironment{240, DeviceOSFamily::Other}}) {
        // fs14 and padding5 are density classes and must leave no entry in the map, not even a
        // zero. fcW, txtbd and txtCenter are fixed and must still come through from the same list.
        const QVariantMap label = StyleRules::resolve(u"Label", u"fcW txtbd fs14 padding5 txtCenter", env);
        EXPECT_FALSE(label.contains(QStringLiteral("fontSize")));
        EXPECT_FALSE(label.contains(QStringLiteral("paddingTop")));
        EXPECT_EQ(label.value(QStringLiteral("color")).toString(), QStringLiteral("#FFFFFF"));
        EXPECT_EQ(label.value(QStringLiteral("fontWeight")).toString(), QStringLiteral("bold"));
        EXPECT_EQ(label.value(QStringLiteral("textAlign")).toString(), QStringLiteral("center"));
        EXPECT_EQ(label.value(QStringLiteral("fontFamily")).toString(), QStringLiteral("Verdana"));
        EXPECT_FALSE(StyleRules::value(u"Button", u"", u"height", env).isValid());
    }
}

// Precedence runs from global rules through the kind to the style classes, the later one replacing
// the earlier one property by property.
TEST(StyleRules, ClassesOverrideKindWhichOverridesGlobal)
{
    const StyleEnvironment env{320, A};
    // The label kind is white and normal; classes turn it grey and bold.
    const QVariantMap grey = StyleRules::resolve(u"Label", u"fs12 fcG txtbd", env);
    EXPECT_EQ(grey.value(QStringLiteral("color")).toString(), QStringLiteral("#D8D8D8"));
    EXPECT_EQ(grey.value(QStringLiteral("fontWeight")).toString(), QStringLiteral("bold"));
    // darkTxtBox overrides the global content background alpha of 0.75.
    EXPECT_DOUBLE_EQ(StyleRules::value(u"TextInput", u"darkTxtBox", u"contentBackgroundAlpha", env).toDouble(), 0.8);
    EXPECT_DOUBLE_EQ(StyleRules::value(u"TextInput", u"", u"contentBackgroundAlpha", env).toDouble(), 0.75);
    EXPECT_EQ(StyleRules::value(u"TextInput", u"", u"color", env).toString(), QStringLiteral("#000000"));
    EXPECT_EQ(StyleRules::value(u"Label", u"", u"baseColor", env).toString(), QStringLiteral("#000000"));
}

TEST(StyleRules, UnknownClassesChangeNothingAndFcBuyColoursOnlyTheBackground)
{
    const StyleEnvironment env{480, A};
    // Whole maps are compared, so an unknown class may neither change a value nor add a key. Its
    // place in the list, before or after fs12, must not matter either.
    EXPECT_EQ(StyleRules::resolve(u"Label", u"noSuchClass fs12 otherUnknown", env),
              StyleRules::resolve(u"Label", u"fs12", env));
    // The blue themes' own classes count only in a blue theme.
    EXPECT_EQ(StyleRules::resolve(u"Label", u"fs12 bgG5 fcBlue", env), StyleRules::resolve(u"Label", u"fs12", env));
    // The same density and OS as env, with only the look changed. fcBlue now sets the colour,
    // while fs12 still gives 32 at class 480 as in the size table.
    const StyleEnvironment blue{480, A, ThemeLook::Vorn};
    EXPECT_EQ(StyleRules::value(u"Label", u"fs12 fcBlue", u"color", blue).toString(), QStringLiteral("#18307B"));
    EXPECT_EQ(StyleRules::value(u"Label", u"fs12 fcBlue", u"fontSize", blue).toInt(), 32);
    // fcBuy paints the background and leaves the text at the label kind's own white.
    const QVariantMap buy = StyleRules::resolve(u"Label", u"fcBuy", env);
    EXPECT_EQ(buy.value(QStringLiteral("backgroundColor")).toString(), QStringLiteral("#5D9D2F"));
    EXPECT_EQ(buy.value(QStringLiteral("color")).toString(), QStringLiteral("#FFFFFF"));
    EXPECT_EQ(StyleRules::value(u"Label", u"fcSell", u"backgroundColor", env).toString(), QStringLiteral("#DF4D57"));
}

// The bevel depends on the OS family, the tint on neither OS nor density. The last check uses
// density 120, where no density rule applies, to show that the tint is not tied to a class.
TEST(StyleRules, ActionBarIsBeveledOnIOSOnlyAndAlwaysTinted)
{
    EXPECT_EQ(StyleRules::value(u"ActionBar", u"", u"defaultButtonAppearance", {320, I}).toString(),
              QStringLiteral("beveled"));
    EXPECT_FALSE(StyleRules::value(u"ActionBar", u"", u"defaultButtonAppearance", {320, A}).isValid());
    EXPECT_EQ(StyleRules::value(u"ActionBar", u"", u"chromeColor", {160, A}).toString(), QStringLiteral("#2E2E2E"));
    EXPECT_EQ(StyleRules::value(u"ActionBar", u"", u"chromeColor", {120, I}).toString(), QStringLiteral("#2E2E2E"));
}

// StyleSheet wraps the same rules in typed getters, so its numbers repeat those above: fs14 gives
// 30 and padding5 gives 12 at class 320. Where the rules hold nothing it answers with a fallback
// instead of an invalid value.
TEST(StyleSheetSingleton, AnswersForItsEnvironment)
{
    const StyleSheet sheet(StyleEnvironment{320, A});
    EXPECT_EQ(sheet.fontSize(QStringLiteral("fcW txtbd fs14")), 30);
    EXPECT_TRUE(sheet.bold(QStringLiteral("fcW txtbd fs14")));
    EXPECT_FALSE(sheet.bold(QStringLiteral("fcW fs14")));
    EXPECT_EQ(sheet.color(QStringLiteral("fs12 fcG")), QColor(0xD8, 0xD8, 0xD8));
    EXPECT_EQ(sheet.padding(QStringLiteral("padding5"), QStringLiteral("left")), 12);
    EXPECT_EQ(sheet.horizontalAlignment(QStringLiteral("txtCenter"), Qt::AlignLeft), int(Qt::AlignHCenter));
    // The argument is the fallback height. At 320 the Button rule wins with 75; at 160 there is no
    // height rule, so the 40 handed in comes back.
    EXPECT_EQ(sheet.buttonHeight(40), 75);
    const StyleSheet small(StyleEnvironment{160, A});
    EXPECT_EQ(small.buttonHeight(40), 40);
    const StyleSheet none(StyleEnvironment{120, A});
    // No fs14 size exists at density 120, so the sheet returns its default font size.
    EXPECT_EQ(none.fontSize(QStringLiteral("fs14")), none.defaultFontSize());
}

// Densities between the classes are mapped to one of them, as 326 is to 320. The second half sets
// overrides and reads them back, also through StyleEnvironment::current().
TEST(DPITestClass, ClassifiesAndHonoursOverrides)
{
    EXPECT_EQ(DPITestClass::densityClassForDpi(120), 120);
    EXPECT_EQ(DPITestClass::densityClassForDpi(160), 160);
    EXPECT_EQ(DPITestClass::densityClassForDpi(240), 240);
    EXPECT_EQ(DPITestClass::densityClassForDpi(326), 320);
    EXPECT_EQ(DPITestClass::densityClassForDpi(480), 480);
    EXPECT_EQ(DPITestClass::densityClassForDpi(640), 640);
    DPITestClass::setRuntimeDPI(480);
    DPITestClass::setScreenDPI(455);
    DPITestClass::setDeviceOS(DeviceOSFamily::IOS);
    EXPECT_EQ(DPITestClass::runtimeDPI(), 480);
    EXPECT_EQ(DPITestClass::screenDPI(), 455);
    EXPECT_EQ(StyleEnvironment::current().os, DeviceOSFamily::IOS);
    // The overrides are static and would otherwise reach the tests that run later in this process.
    // The checks before this are EXPECTs, which do not leave the test on failure, so the reset is
    // still reached. A leftover override would show as 455 below.
    DPITestClass::resetOverrides();
    EXPECT_NE(DPITestClass::screenDPI(), 455);
}
