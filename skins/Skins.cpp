/*
 * Answers by slot name the colours, style names and pictures that QML asks for, and by density or
 * look a few sizes and choices of drawing. Macro lists of names expand into hash tables that pair
 * each name with the address of the Constants member so called. A lookup follows that address when
 * it is called, so it yields the member's present value. The tables are shared by all instances,
 * and an instance holds no state of its own.
 */
#include "skins/Skins.h"

#include <QHash>

#include "common/Constants.h"
#include "ui/components/Customization.h"
#include "ui/components/DPITestClass.h"
#include "ui/components/IconSet.h"

namespace {

// clang-format off
#define TAVIX_COLOUR_SLOTS(X)                                                                          \
    X(SolidColor_SelectionGrey) X(SolidColor_TLBG) X(SolidColor_ITOGreen) X(SolidColor_ITOVal)         \
    X(SolidColor_ITOValAlt) X(SolidColor_LTPNoChange) X(SolidColor_OBRGradStart) X(SolidColor_OBRGradEnd) \
    X(SolidColor_DDSkinBG) X(SolidColor_BGRECT) X(SolidColor_BGRECTLinks) X(SolidColor_Links)           \
    X(SolidColor_BLINE1) X(SolidColor_HLBG) X(SolidColor_HRect) X(SolidColor_SelBorder) X(SolidColor_CDLR) \
    X(SolidColor_CDLRBlue) X(SolidColor_B5G) X(SolidColor_MWListHeader) X(SolidColor_ScripMW)            \
    X(SolidColor_MWBGGradStart) X(SolidColor_MWBGGradEnd) X(SolidColor_CBTSGredientStart)               \
    X(SolidColor_CBTSGredientEnd) X(SolidColor_Alert) X(SolidColor_FV) X(SolidColor_FVHeaderTitle)        \
    X(SolidColor_FVHeader) X(SolidColor_FVHeader1) X(SolidColor_AbtLoginBG) X(SolidColor_LoiginBGGradStart) \
    X(SolidColor_LoiginBGGradEnd) X(SolidColor_TarskGradStart) X(SolidColor_TarskGradEnd)               \
    X(SolidColor_NetPosBG) X(SolidColor_PanelBorder)
// clang-format on

// clang-format off
#define TAVIX_PAIR_SLOTS(X)                                                                            \
    X(COLOR_ALT_ARR) X(COLOR_ALT_ARR_MW) X(COLOR_ALT_ARR_FV) X(SolidColor_ARR_MWRGradStart)             \
    X(SolidColor_ARR_MWRGradEnd)
// clang-format on

// clang-format off
#define TAVIX_STYLE_SLOTS(X)                                                                           \
    X(Style16) X(Style20Bld) X(Style18Bld) X(Style16Bld) X(Style12) X(Style12Bld) X(Style12Grey) X(Style11) \
    X(Style11Bld) X(Style14Bld) X(StyleGrey) X(StyleWBld) X(StyleHeaderLable) X(StyleCDLR) X(StyleCDLR_Vorn) \
    X(SolidColor_CBTSFont) X(StyleNoData) X(StyleDrkTxtBox) X(Style_LoginTitle) X(StyleLightHeaderLogin)   \
    X(StyleOELabel) X(StyleOELabelBld) X(StyleMWRLTP) X(StyleMWRSymbol) X(StyleMWRScripDesc) X(StyleMWRNetChng)  \
    X(StyleSymbolMWR) X(StyleScripDescMWR) X(StyleATPMWR) X(StyleLTQMWR) X(StyleNetChangeMWR) X(StyleVolumeMWR)
// clang-format on

#define TAVIX_ENTRY(name) {QStringLiteral(#name), &Constants::name},

// Gives null for a name that is not in the table, so a caller must test the result before reading
// through it.
template <typename T>
const T *find(const QHash<QString, const T *> &table, const QString &name)
{
    return table.value(name, nullptr);
}

const QHash<QString, const ThemeSlots::Colour *> &colours()
{
    // Filled at the first call and then kept. The key is the member's own spelling, case included,
    // so a new slot needs only its name in the macro list.
    static const QHash<QString, const ThemeSlots::Colour *> table{TAVIX_COLOUR_SLOTS(TAVIX_ENTRY)};
    return table;
}

const QHash<QString, const ThemeSlots::ColourList *> &pairs()
{
    static const QHash<QString, const ThemeSlots::ColourList *> table{TAVIX_PAIR_SLOTS(TAVIX_ENTRY)};
    return table;
}

const QHash<QString, const QString *> &styles()
{
    // SolidColor_CBTSFont is listed here despite its prefix: style() finds it, while color()
    // answers transparent for it.
    static const QHash<QString, const QString *> table{TAVIX_STYLE_SLOTS(TAVIX_ENTRY)};
    return table;
}

// clang-format off
#define TAVIX_ICON_ENTRIES(role)                                                                       \
    {QStringLiteral(#role) + QStringLiteral("32"), &Constants::Img_##role##32},                        \
        {QStringLiteral(#role) + QStringLiteral("48"), &Constants::Img_##role##48},                    \
        {QStringLiteral(#role) + QStringLiteral("72"), &Constants::Img_##role##72},                    \
        {QStringLiteral(#role) + QStringLiteral("114"), &Constants::Img_##role##114},
// clang-format on

const QHash<QString, const QString *> &icons()
{
    // Each role gives four keys, the role followed directly by 32, 48, 72 or 114; iconInBucket()
    // must build its key in the same way.
    static const QHash<QString, const QString *> table{TAVIX_ICON_ROLES(TAVIX_ICON_ENTRIES)};
    return table;
}

QColor rgb(ThemeSlots::Colour colour)
{
    // The result is opaque whatever the top byte holds: 0x00282E38 and 0x80282E38 both give
    // #282E38.
    return QColor::fromRgb(QRgb(colour) | 0xFF000000u);
}

} // namespace

Skins::Skins(QObject *parent) : QObject(parent) {}

int Skins::popUpsButtonHeight() const
{
    // Both limits are exclusive: 239 dpi gives 35, 240 gives 75 and 320 gives 95.
    return SkinMetrics::popUpsButtonHeight(DPITestClass::screenDPI());
}

bool Skins::gradientChrome() const
{
    // Reads the look anew at each call, but the property is CONSTANT, so a QML binding is not told
    // when the look changes.
    return SkinMetrics::showsGradientChrome(Customization::writtenLook());
}

bool Skins::blueTheme() const
{
    return Edition::isBlue(Customization::writtenLook());
}

int Skins::iconBucket() const
{
    return IconSet::bucketForDpi(DPITestClass::screenDPI());
}

QColor Skins::color(const QString &slot) const
{
    const ThemeSlots::Colour *colour = find(colours(), slot);
    return colour ? rgb(*colour) : QColor(Qt::transparent);
}

QColor Skins::pairColor(const QString &slot, int entry) const
{
    const ThemeSlots::ColourList *pair = find(pairs(), slot);
    // The range is tested first because at() must not be called outside the list. With two
    // entries, 0 and 1 give a colour, while -1 and 2 give transparent, as an unknown slot does.
    return pair && entry >= 0 && entry < pair->size() ? rgb(pair->at(entry)) : QColor(Qt::transparent);
}

QString Skins::style(const QString &slot) const
{
    const QString *style = find(styles(), slot);
    return style ? *style : QString();
}

QString Skins::icon(const QString &role) const
{
    return iconInBucket(role, iconBucket());
}

QString Skins::iconInBucket(const QString &role, int bucket) const
{
    // A bucket other than those four finds no entry and gives an empty string.
    const QString *picture = find(icons(), role + QString::number(bucket));
    return picture ? *picture : QString();
}

QString Skins::streamingCaption(bool on) const
{
    return on ? QString(Constants::C_S_STREAM_MODE_CAPTION) : QString(Constants::C_S_LITE_MODE_CAPTION);
}

QString Skins::onOffCaption(bool on) const
{
    return on ? QStringLiteral("On") : QStringLiteral("Off");
}
