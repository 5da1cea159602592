/*
 * Turns a control kind and a space-separated list of class names into a map of property values for
 * one environment. Small helpers build the rule tables, where a density-dependent size becomes
 * several settings that differ by condition. rules() and themeRules() build their tables on first
 * use and leave them unchanged, so lookups can hand out plain pointers into them. resolve() finds
 * the matching rules, and apply() inserts the settings whose condition holds. Since an insert
 * overwrites, precedence comes from the order of the apply() calls and not from a rule's position
 * in its table.
 */
#include "ui/components/StyleRules.h"

#include <array>

#include "ui/components/Customization.h"

// The braces fill the members by position (density class, OS, look), so reordering the fields of
// StyleEnvironment means reordering these calls.
StyleEnvironment StyleEnvironment::current()
{
    return StyleEnvironment{DPITestClass::runtimeDPI(), DPITestClass::deviceOS(), Customization::writtenLook()};
}

// The size conditions match one exact density class: 200, for instance, satisfies none of them,
// and a control then gets no density-dependent value. Class 240 counts on Android alone; on iOS at
// 240 just the Always and IOS settings are left.
bool StyleEnvironment::holds(StyleCondition condition) const
{
    switch (condition) {
    case StyleCondition::Always:
        return true;
    case StyleCondition::Density160:
        return densityClass == 160;
    case StyleCondition::Density240Android:
        return densityClass == 240 && os == DeviceOSFamily::Android;
    case StyleCondition::Density320:
        return densityClass == 320;
    case StyleCondition::Density480:
        return densityClass == 480;
    case StyleCondition::Density640:
        return densityClass == 640;
    case StyleCondition::IOS:
        return os == DeviceOSFamily::IOS;
    }
    // The switch has no default, so a compiler that warns about unhandled enumerators points here
    // when StyleCondition grows. Until a case is added, the new condition never holds.
    return false;
}

namespace {

using Sizes = std::array<int, 5>; // 160, 240 on Android, 320, 480, 640
constexpr int kNone = -1;         // the sheet sets nothing for that class

// Runs parallel to Sizes: entry i is the condition for sizes[i]. Change the order or length of
// both together, or a size lands on the wrong density.
constexpr std::array<StyleCondition, 5> kDensityConditions{StyleCondition::Density160, StyleCondition::Density240Android,
                                                           StyleCondition::Density320, StyleCondition::Density480,
                                                           StyleCondition::Density640};

// Appends up to five settings for one property. Their conditions exclude one another, so at most
// one holds in a given environment. {kNone, 35, 75, 75, 85} adds four settings, and at density 160
// the property stays as a lower layer left it.
void addSized(std::vector<StyleSetting> &settings, const QString &property, const Sizes &sizes)
{
    for (std::size_t i = 0; i < sizes.size(); ++i) {
        if (sizes[i] != kNone)
            settings.push_back({property, sizes[i], kDensityConditions[i]});
    }
}

// Wraps the pairs as unconditional settings in the order given. Names and values are copied into
// the result, so the list need not outlive the call. Names must be Latin-1.
std::vector<StyleSetting> fixed(std::initializer_list<std::pair<const char *, QVariant>> values)
{
    std::vector<StyleSetting> settings;
    for (const auto &[property, value] : values)
        settings.push_back({QString::fromLatin1(property), value, StyleCondition::Always});
    return settings;
}

// Gives a two-entry list, so that a property such as fillColors reaches the map as one QVariant
// holding both colour texts.
QVariantList pair(const char *first, const char *second)
{
    return {QString::fromLatin1(first), QString::fromLatin1(second)};
}

QVariantList alphas(double first, double second)
{
    return {first, second};
}

// Takes the settings by value, so that a caller can move a finished vector in without copying its
// entries.
StyleRule kindRule(const char *kind, std::vector<StyleSetting> settings)
{
    return {SelectorKind::ControlKind, QString::fromLatin1(kind), std::move(settings)};
}

StyleRule classRule(const char *name, std::vector<StyleSetting> settings)
{
    return {SelectorKind::StyleClass, QString::fromLatin1(name), std::move(settings)};
}

// fontSize is appended after the caller's settings. If they held fontSize too, the one added here
// would win at a matching density, because apply() lets a later setting overwrite an earlier one.
StyleRule sizedKind(const char *kind, std::vector<StyleSetting> settings, const Sizes &fontSizes)
{
    addSized(settings, QStringLiteral("fontSize"), fontSizes);
    return kindRule(kind, std::move(settings));
}

// Shared by several control kinds. A Label at density 320 gets 35; at 240 on iOS it gets no
// fontSize from its kind.
constexpr Sizes kControlFont{11, 20, 35, 40, 45};

// Used for both RadioButton and CheckBox, so a change here alters the two. Font sizes are not part
// of it, since just RadioButton adds them.
std::vector<StyleSetting> toggleFixed()
{
    return fixed({{"fontWeight", QStringLiteral("bold")},
                  {"borderColor", QStringLiteral("#FFFFFF")},
                  {"color", QStringLiteral("#FFFFFF")},
                  {"textRollOverColor", QStringLiteral("#FFFFFF")},
                  {"textSelectedColor", QStringLiteral("#FFFFFF")},
                  {"fillColors", pair("#FFFFFF", "#FFFFFF")},
                  {"rollOverFillColors", pair("#000000", "#666666")},
                  {"highlightAlphas", alphas(0.06, 0.15)},
                  {"fontFamily", QStringLiteral("Verdana")}});
}

// Builds the part of the sheet that does not depend on the theme. A selector must appear once per
// selector kind: findIn() stops at the first match, and a second rule of the same name would go
// unseen.
std::vector<StyleRule> buildRules()
{
    std::vector<StyleRule> rules;
    rules.push_back({SelectorKind::Global, QString(),
                     fixed({{"baseColor", QStringLiteral("#000000")}, {"contentBackgroundAlpha", 0.75}})});

    // Kinds of controls.
    rules.push_back(sizedKind("Label",
                              fixed({{"fontWeight", QStringLiteral("normal")},
                                     {"color", QStringLiteral("#FFFFFF")},
                                     {"fontFamily", QStringLiteral("Verdana")}}),
                              kControlFont));
    {
        auto settings = fixed({{"chromeColor", QStringLiteral("#2E2E2E")}});
        // Holds on iOS alone. Elsewhere the key is missing from the resolved map instead of having
        // another value.
        settings.push_back({QStringLiteral("defaultButtonAppearance"), QStringLiteral("beveled"), StyleCondition::IOS});
        rules.push_back(kindRule("ActionBar", std::move(settings)));
    }
    {
        auto settings = fixed({{"borderColor", QStringLiteral("#666666")},
                               {"paddingTop", 0},
                               {"paddingBottom", 0},
                               {"paddingLeft", 2},
                               {"paddingRight", 2},
                               {"letterSpacing", 1},
                               {"textIndent", 0},
                               {"textRollOverColor", QStringLiteral("#FFA210")},
                               {"fillColors", pair("#000000", "#333333")},
                               {"rollOverFillColors", pair("#FFFFFF", "#EEEEEE")},
                               {"highlightAlphas", alphas(0.34, 0.2)},
                               {"fontFamily", QStringLiteral("Verdana")}});
        // There is no height at density 160, so StyleSheet::buttonHeight() returns its caller's
        // fallback there, while 320 and 480 both give 75.
        addSized(settings, QStringLiteral("height"), {kNone, 35, 75, 75, 85});
        rules.push_back(sizedKind("Button", std::move(settings), kControlFont));
    }
    rules.push_back(sizedKind("RadioButton", toggleFixed(), kControlFont));
    // In contrast to RadioButton, a CheckBox has a fontSize just when one of its classes sets it.
    rules.push_back(kindRule("CheckBox", toggleFixed()));
    rules.push_back(sizedKind("TextInput",
                              fixed({{"borderStyle", QStringLiteral("solid")},
                                     {"borderThickness", 1},
                                     {"cornerRadius", 5},
                                     {"dropShadowVisible", true},
                                     {"shadowDistance", 0},
                                     {"shadowDirection", QStringLiteral("center")},
                                     {"backgroundAlpha", 1.0},
                                     {"contentBackgroundColor", QStringLiteral("#FFFFFF")},
                                     {"color", QStringLiteral("#000000")},
                                     {"textAlign", QStringLiteral("left")},
                                     {"paddingLeft", 1},
                                     {"paddingRight", 1},
                                     {"letterSpacing", 0},
                                     {"showPromptWhenFocused", false},
                                     {"fontFamily", QStringLiteral("Verdana")},
                                     {"nativeLook", false}}),
                              kControlFont));
    rules.push_back(
        kindRule("Image", fixed({{"smooth", true}, {"scaleMode", QStringLiteral("letterbox")}, {"paddingLeft", 2}})));
    rules.push_back(sizedKind("TextArea", fixed({{"fontFamily", QStringLiteral("Verdana")}}), kControlFont));
    // With no fixed settings, the font sizes are List's whole rule.
    rules.push_back(sizedKind("List", {}, kControlFont));
    rules.push_back(sizedKind("AreaChart", fixed({{"fontFamily", QStringLiteral("Verdana")}}), {10, 12, 28, 32, 36}));
    rules.push_back(sizedKind("DataTip", fixed({{"fontFamily", QStringLiteral("Verdana")}}), {10, 12, 26, 30, 35}));
    // Below 320 fontSize stays unset for this kind and the next; from 320 up the sizes equal those
    // of kControlFont.
    rules.push_back(sizedKind("ButtonBarButton", {}, {kNone, kNone, 35, 40, 45}));
    rules.push_back(sizedKind("ButtonBar", {}, {kNone, kNone, 35, 40, 45}));
    rules.push_back(kindRule("BusyIndicator", fixed({{"symbolColor", QStringLiteral("#FFA210")}})));

    // Font-size classes.
    const std::pair<const char *, Sizes> fontClasses[] = {
        {"fs20", {19, 22, 40, 45, 50}}, {"fs18", {17, 20, 35, 40, 45}}, {"fs16", {14, 18, 32, 36, 41}},
        {"fs14", {13, 16, 30, 34, 39}}, {"fs12", {11, 14, 28, 32, 38}}, {"fs11", {10, 13, 27, 30, 36}},
        {"fs10", {9, 12, 26, 28, 33}},  {"fs9", {8, 11, 25, 26, 30}},   {"fs8", {7, 10, 25, 25, 28}},
    };
    // A class outranks the kind's rule: a Label with fs14 at density 320 first gets 35 from its
    // kind, then 30 from the class.
    for (const auto &[name, sizes] : fontClasses) {
        std::vector<StyleSetting> settings;
        addSized(settings, QStringLiteral("fontSize"), sizes);
        rules.push_back(classRule(name, std::move(settings)));
    }
    {
        // Cannot sit in the table above, whose rows carry font sizes and no other property.
        auto settings = fixed({{"fontFamily", QStringLiteral("Verdana")}});
        addSized(settings, QStringLiteral("fontSize"), {9, 15, 24, 28, 32});
        rules.push_back(classRule("flink", std::move(settings)));
    }

    // Padding classes.
    struct PaddingClass
    {
        const char *name;
        std::vector<const char *> sides;
        Sizes sizes;
    };
    // Sides that a class does not list keep the value of a lower layer: a Button with padding5V at
    // density 320 has 15 at top and bottom and still 2 at left and right.
    const PaddingClass paddingClasses[] = {
        {"padding5V", {"paddingTop", "paddingBottom"}, {5, 10, 15, 20, 25}},
        {"padding10V", {"paddingTop", "paddingBottom"}, {10, 15, 18, 22, 26}},
        {"padding5", {"paddingTop", "paddingLeft", "paddingBottom", "paddingRight"}, {5, 7, 12, 15, 22}},
        {"hGrpPadding", {"paddingTop"}, {5, 10, 15, 20, 25}},
        {"pswdPaddingLeft", {"paddingLeft"}, {5, 7, 10, 15, 20}},
    };
    // One row of sizes serves every side listed, so padding5 yields four sides times five
    // densities, twenty settings.
    for (const auto &padding : paddingClasses) {
        std::vector<StyleSetting> settings;
        for (const char *side : padding.sides)
            addSized(settings, QString::fromLatin1(side), padding.sizes);
        rules.push_back(classRule(padding.name, std::move(settings)));
    }

    // Fixed classes.
    rules.push_back(classRule("darkTxtBox", fixed({{"color", QStringLiteral("#CDCDCD")},
                                                   {"contentBackgroundColor", QStringLiteral("#2E2E2E")},
                                                   {"contentBackgroundAlpha", 0.8}})));
    rules.push_back(classRule("txtbd", fixed({{"fontWeight", QStringLiteral("bold")}})));
    rules.push_back(
        classRule("loginBox", fixed({{"fontWeight", QStringLiteral("bold")}, {"textAlign", QStringLiteral("center")}})));
    rules.push_back(classRule("ff", fixed({{"fontFamily", QStringLiteral("Verdana")}})));
    rules.push_back(classRule("fcW", fixed({{"color", QStringLiteral("#FFFFFF")}})));
    rules.push_back(classRule("fcG", fixed({{"color", QStringLiteral("#D8D8D8")}})));
    rules.push_back(classRule(
        "txtCenter", fixed({{"textAlign", QStringLiteral("center")}, {"verticalAlign", QStringLiteral("middle")}})));
    rules.push_back(classRule("fcDB", fixed({{"color", QStringLiteral("#00C6FF")}})));
    rules.push_back(classRule("fcBl", fixed({{"color", QStringLiteral("#000000")}})));
    rules.push_back(classRule("sym_fc", fixed({{"color", QStringLiteral("#C6F0FF")}})));
    // pA and pA2 set the same four keys, so when a style name holds both, the later one decides:
    // "pA pA2" gives 2 on every side.
    rules.push_back(
        classRule("pA", fixed({{"paddingTop", 4}, {"paddingBottom", 4}, {"paddingLeft", 4}, {"paddingRight", 4}})));
    rules.push_back(
        classRule("pA2", fixed({{"paddingTop", 2}, {"paddingBottom", 2}, {"paddingLeft", 2}, {"paddingRight", 2}})));
    rules.push_back(classRule("bdr", fixed({{"borderStyle", QStringLiteral("solid")},
                                            {"borderColor", QStringLiteral("#000000")},
                                            {"borderThickness", 1}})));
    // Unlike fcW or fcG, this class and fcSell set the background, which StyleSheet::color() does
    // not read.
    rules.push_back(classRule("fcBuy", fixed({{"backgroundColor", QStringLiteral("#5D9D2F")}})));
    rules.push_back(classRule("buyBg", fixed({{"backgroundColor", QStringLiteral("#7FBF4F")}})));
    rules.push_back(classRule("fcSell", fixed({{"backgroundColor", QStringLiteral("#DF4D57")}})));
    rules.push_back(classRule("sellBg", fixed({{"backgroundColor", QStringLiteral("#E58990")}})));
    rules.push_back(classRule("bgB5", fixed({{"backgroundColor", QStringLiteral("#EDF2F8")}})));
    return rules;
}

// Each pair becomes a class rule with color as its one property, so these classes leave size,
// weight and background to the other layers.
std::vector<StyleRule> colourClasses(std::initializer_list<std::pair<const char *, const char *>> classes)
{
    std::vector<StyleRule> rules;
    for (const auto &[name, colour] : classes)
        rules.push_back(classRule(name, fixed({{"color", QString::fromLatin1(colour)}})));
    return rules;
}

// These classes are looked up while the look is not a blue one. sym_desc, darkLabel and pA1 are
// also in the blue table; dropping one from either table loses its value under that theme.
std::vector<StyleRule> buildDefaultThemeRules()
{
    auto rules = colourClasses({{"MW_Records", "#FFFFFF"},
                                {"fNetChange", "#FFFFFF"},
                                {"vol_fc", "#D8D8D8"},
                                {"sym_desc", "#A8B3BD"},
                                {"labelDefaultStyle", "#FFFFFF"},
                                {"lightHeaderLabel", "#D8D8D8"},
                                {"darkLabel", "#FFFFFF"}});
    rules.push_back(
        classRule("pA1", fixed({{"paddingTop", 3}, {"paddingBottom", 3}, {"paddingLeft", 3}, {"paddingRight", 3}})));
    return rules;
}

// A name that just this table has, such as fcBlue, matches nothing under the default theme and is
// skipped. The reverse holds for MW_Records: under a blue look its _vorn form is the one defined.
std::vector<StyleRule> buildBlueThemeRules()
{
    auto rules = colourClasses({{"sym_fc_vorn", "#18307B"},
                                {"sym_desc_vorn", "#4B4B4B"},
                                {"MW_Records_vorn", "#1D1D1D"},
                                {"fNetChange_vorn", "#1D1D1D"},
                                {"vol_fc_vorn", "#4B4B4B"},
                                {"fcBlue", "#18307B"},
                                {"fcBlLight", "#5180D0"},
                                {"fcGreyVorn", "#4B4B4B"},
                                {"labelBlackStyle", "#000000"},
                                {"darkLabel", "#18307B"},
                                {"sym_desc", "#4B4B4B"}});
    rules.push_back(
        classRule("fcAbout", fixed({{"color", QStringLiteral("#18307B")}, {"fontWeight", QStringLiteral("bold")}})));
    rules.push_back(classRule("bgG5", fixed({{"backgroundColor", QStringLiteral("#E2E3E8")}})));
    rules.push_back(classRule("darkTxtBox_vorn", fixed({{"color", QStringLiteral("#000000")},
                                                        {"contentBackgroundColor", QStringLiteral("#FFFFFF")},
                                                        {"contentBackgroundAlpha", 1.0}})));
    // The default theme has its own copy of pA1 with the same values, so an edit here leaves that
    // theme at 3.
    rules.push_back(
        classRule("pA1", fixed({{"paddingTop", 3}, {"paddingBottom", 3}, {"paddingLeft", 3}, {"paddingRight", 3}})));
    return rules;
}

// A setting whose condition fails is skipped, which leaves a lower layer's value in place instead
// of clearing it. Within one rule, the later setting of a property wins.
void apply(QVariantMap &into, const StyleRule &rule, const StyleEnvironment &env)
{
    for (const StyleSetting &setting : rule.settings) {
        if (env.holds(setting.condition))
            into.insert(setting.property, setting.value);
    }
}

// Linear search with an exact, case-sensitive match on the selector. The pointer goes into the
// caller's vector and stays valid as long as that vector is not changed; null means that there is
// no such rule.
const StyleRule *findIn(const std::vector<StyleRule> &rules, SelectorKind kind, QStringView selector)
{
    for (const StyleRule &rule : rules) {
        if (rule.selectorKind == kind && rule.selector == selector)
            return &rule;
    }
    return nullptr;
}

const StyleRule *findRule(SelectorKind kind, QStringView selector)
{
    return findIn(StyleRules::rules(), kind, selector);
}

} // namespace

// The first call builds both tables, whichever look is asked for, and C++ guarantees that this
// happens once even with concurrent callers. A later call with another look just picks the other
// table.
const std::vector<StyleRule> &StyleRules::themeRules(ThemeLook look)
{
    static const std::vector<StyleRule> defaultRules = buildDefaultThemeRules();
    static const std::vector<StyleRule> blueRules = buildBlueThemeRules();
    return Edition::isBlue(look) ? blueRules : defaultRules;
}

// Built at the first call and not at start-up, so that code running during static initialisation
// also finds the sheet complete.
const std::vector<StyleRule> &StyleRules::rules()
{
    static const std::vector<StyleRule> sheet = buildRules();
    return sheet;
}

// Names that match no rule are skipped without notice. For a Label with "fcG fs14" at density 320,
// the global rule gives baseColor and contentBackgroundAlpha, the kind adds Verdana, normal
// weight, white and 35, then fcG turns the colour to #D8D8D8 and fs14 the size to 30.
QVariantMap StyleRules::resolve(QStringView kind, QStringView styleName, const StyleEnvironment &env)
{
    QVariantMap values;
    // Lowest precedence first, so that each later layer overwrites what it also sets.
    if (const StyleRule *global = findRule(SelectorKind::Global, QStringView()))
        apply(values, *global, env);
    if (const StyleRule *kindRule = findRule(SelectorKind::ControlKind, kind))
        apply(values, *kindRule, env);
    // Names are taken left to right, so "fcW fcG" ends with #D8D8D8. SkipEmptyParts makes repeated
    // blanks harmless.
    for (QStringView className : styleName.split(u' ', Qt::SkipEmptyParts)) {
        if (const StyleRule *classRule = findRule(SelectorKind::StyleClass, className))
            apply(values, *classRule, env);
        // Looked up even when the sheet knows the class, so a theme can refine it. Being applied
        // second, the theme's value wins over the sheet's, yet a later class name still overrides
        // both.
        if (const StyleRule *themeRule = findIn(themeRules(env.look), SelectorKind::StyleClass, className))
            apply(values, *themeRule, env);
    }
    return values;
}

// Resolves the complete map to read one property, so a caller that needs several values does less
// work by calling resolve() once.
QVariant StyleRules::value(QStringView kind, QStringView styleName, QStringView property, const StyleEnvironment &env)
{
    return resolve(kind, styleName, env).value(property.toString());
}
