#pragma once

#include <QString>
#include <QStringView>
#include <QVariant>
#include <QVariantMap>
#include <vector>

#include "ui/components/DPITestClass.h"
#include "ui/components/Edition.h"

// When a conditional setting of the style sheet holds.
enum class StyleCondition
{
    Always,
    Density160,
    Density240Android,
    Density320,
    Density480,
    Density640,
    IOS
};

// What the conditions are evaluated against, once, when the sheet comes into force.
struct StyleEnvironment
{
    int densityClass = 160;
    DeviceOSFamily os = DeviceOSFamily::Android;
    ThemeLook look = ThemeLook::Default; // picks the theme's own classes

    static StyleEnvironment current();
    bool holds(StyleCondition condition) const;
};

struct StyleSetting
{
    QString property;
    QVariant value;
    StyleCondition condition = StyleCondition::Always;
};

enum class SelectorKind
{
    Global,
    ControlKind,
    StyleClass
};

struct StyleRule
{
    SelectorKind selectorKind;
    QString selector; // control kind or class name; empty for the global rule
    std::vector<StyleSetting> settings;
};

// The application's style sheet as data, and the resolver of a control's effective values.
// Control kinds: Label, ActionBar, Button, RadioButton, CheckBox, TextInput, Image, TextArea,
// List, AreaChart, DataTip, ButtonBarButton, ButtonBar, BusyIndicator.
class StyleRules
{
public:
    StyleRules() = delete;

    static const std::vector<StyleRule> &rules();
    // Classes that the themes' style names use beyond the sheet: the default theme's few and the
    // blue themes' own ("_vorn", "fcBlue" ...). They rank as classes of the sheet.
    static const std::vector<StyleRule> &themeRules(ThemeLook look);

    // Every property that the sheet gives a control of `kind` with `styleName`, first match
    // winning: the classes listed (a later class over an earlier one), then the kind's rule, then
    // the global rule. Values the control sets directly win over all of them at the control.
    static QVariantMap resolve(QStringView kind, QStringView styleName, const StyleEnvironment &env);

    // One property, or an invalid QVariant when the sheet leaves it to the toolkit's default.
    static QVariant value(QStringView kind, QStringView styleName, QStringView property, const StyleEnvironment &env);
};
