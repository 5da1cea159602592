/*
 * Fills the style globals in Constants for one of three looks. Two tables pair the address of a
 * global with its three values, and writeTheme walks them with the column index of the look;
 * settings that hold two colours go through setPair, and a few flags and the login title are
 * chosen one by one. setCustomizationConstants does this for the look of the build. writtenLook
 * goes the other way and reads the look back from two of the flags, so both methods must agree on
 * their values.
 */
#include "ui/components/Customization.h"

#include <type_traits>

#include "common/Constants.h"

namespace {

// Tells at compile time whether a slot is a std::optional, which setPair needs to know to build
// the right type. This general case answers false, the specialisation below true.
template <typename T>
struct IsOptional : std::false_type
{
};
template <typename T>
struct IsOptional<std::optional<T>> : std::true_type
{
};

using ColourSlot = std::remove_cvref_t<decltype(Constants::SolidColor_BGRECT)>;

// One setting and its value in the default, Vorn and Tarsk themes, in that order.
struct StyleRow
{
    // The row points at the global itself, so a write through it is what later readers of the
    // setting get.
    QString *slot;
    // Indexed by column(). A further look needs a further value in each row; one left out of a
    // longer array would compile and become a null pointer.
    const char *values[3];
};

// The counterpart of StyleRow for colours. The slot type is taken from the declaration of
// SolidColor_BGRECT, so each global listed in kColours must have that same type, or its address
// does not convert and the table fails to compile.
struct ColourRow
{
    ColourSlot *slot;
    quint32 values[3];
};

// Maps a look to its index in the values arrays; anything but Vorn and Tarsk falls to 0, the
// default theme. The numbers have to match the order within the rows, since only position ties a
// value to its theme.
std::size_t column(ThemeLook look)
{
    return look == ThemeLook::Vorn ? 1 : look == ThemeLook::Tarsk ? 2 : 0;
}

struct Pair
{
    quint32 first;
    quint32 second;
};

// Writes one of three pairs into a slot that is either a plain two-value type or an optional of
// one. if constexpr compiles only the branch that fits: a plain type need not have a value_type,
// and an optional cannot be built from two colours directly. For Tarsk and the pairs {a, b}, {c,
// d}, {e, f}, the slot ends up holding e and f.
template <typename Slot>
void setPair(Slot &slot, ThemeLook look, Pair byDefault, Pair vorn, Pair tarsk)
{
    const Pair chosen = look == ThemeLook::Vorn ? vorn : look == ThemeLook::Tarsk ? tarsk : byDefault;
    if constexpr (IsOptional<Slot>::value)
        slot = typename Slot::value_type{chosen.first, chosen.second};
    else
        slot = Slot{chosen.first, chosen.second};
}

// An empty default value leaves the setting at its initial empty text.
const StyleRow kStyles[] = {
    {&Constants::Style16, "fcW fs16", "fcW fs16", "fcW fs16"},
    {&Constants::Style20Bld, "fs20 txtbd", "fcW fs20 txtbd", "fcW fs20 txtbd"},
    {&Constants::StyleSymbolMWR, "sym_fc pA", "sym_fc_vorn pA", "sym_fc_vorn pA"},
    {&Constants::StyleScripDescMWR, "sym_fc", "sym_fc_vorn", "sym_fc_vorn"},
    {&Constants::StyleATPMWR, "MW_Records", "MW_Records_vorn", "MW_Records_vorn"},
    {&Constants::StyleLTQMWR, "fNetChange", "fNetChange_vorn", "fNetChange_vorn"},
    {&Constants::StyleNetChangeMWR, "fNetChange", "fNetChange_vorn", "fNetChange_vorn"},
    {&Constants::StyleVolumeMWR, "vol_fc", "vol_fc_vorn", "vol_fc_vorn"},
    {&Constants::StyleMWRLTP, "fs16 fcW txtbd pA2", "fs16 fcW txtbd pA2", "fs16 txtbd pA2"},
    {&Constants::StyleMWRLTPAlt, "fs16 fcW txtbd pA2", "fs16 txtbd pA2 fcBlue", "fs16 txtbd pA2"},
    {&Constants::StyleHeaderLable, "fs12 ff txtbd", "fs12 ff txtbd fcGreyVorn", "fs12 ff txtbd fcBlLight"},
    {&Constants::StyleExchMsg, "labelDefaultStyle", "labelBlackStyle", "labelBlackStyle"},
    {&Constants::StyleDrkTxtBox, "darkTxtBox", "darkTxtBox_vorn", "darkTxtBox_vorn"},
    {&Constants::StyleB5MoreInfo, "bgB5 fcW fs12 pA1", "bgG5 fcBl fs12 pA1", "bgG5 fcBl fs12 pA1"},
    {&Constants::StyleExhNameITO, "fs8 fcW", "fs8 fcW", "fs8 fcBlLight"},
    {&Constants::Style_LoginTitle, "fs20 txtbd darkLabel", "fs16 txtbd darkLabel", "fs16 txtbd darkLabel"},
    {&Constants::StyleLightHeaderLogin, "lightHeaderLabel", "fcAbout", "fcAbout"},
    {&Constants::SolidColor_CBTSFont, "fcW", "fcW txtbd", "fcW"},
    {&Constants::StyleAbtG12Grey, "", "fs12 fcG", "fs12 fcG"},
    {&Constants::StyleOE18LabelBld, "", "fs18 txtbd fcBlue", "fs18 txtbd fcW"},
    {&Constants::Style18Bld, "fs18 txtbd", "fs18 txtbd fcBlue", "fs18 txtbd fcBl"},
    {&Constants::StyleMWRSymbol, "sym_fc fs20 txtbd", "sym_fc fs20 txtbd", "sym_fc fs20 txtbd"},
    {&Constants::StyleMWRScripDesc, "fs14 fcW", "fs14 fcW", "fs14 fcW"},
    {&Constants::StyleMWRNetChng, "fcW fs12 txtbd", "fcBlue fs12 txtbd", "fcBl fs12 txtbd"},
    {&Constants::Style12Grey, "fs12 fcG", "fs12 fcGreyVorn", "fs12 fcBlLight"},
    {&Constants::Style12, "fcW fs12", "fcW fs12", "fcW fs12"},
    {&Constants::Style11, "fcW fs11", "fcW fs11", "fcW fs11"},
    {&Constants::Style11Bld, "fcW txtbd fs11", "fcW txtbd fs11", "fcW txtbd fs11"},
    {&Constants::Style14Bld, "fcW txtbd fs14", "fcBlue txtbd fs14", "fcBl txtbd fs14"},
    {&Constants::Style12Bld, "fcW txtbd fs12", "fcBlue txtbd fs12", "fcBl txtbd fs12"},
    {&Constants::StyleGrey, "fcW", "fcBlue", "fcBl"},
    {&Constants::StyleWBld, "fcW txtbd", "fcBlue txtbd", "fcBl txtbd"},
    {&Constants::Style20BldAlt, "fs20 txtbd", "fs20 txtbd", "fs20 txtbd"},
    {&Constants::StyleMWRScripDescAlt, "fs14 fcW", "fs14 fcBlue", "fs14 fcBl"},
    {&Constants::StyleMWRNetChngAlt, "fcW fs12 txtbd", "fcBlue fs12 txtbd", "fcBl fs12 txtbd"},
    {&Constants::Style12GreyAlt, "fs12 fcG", "fs12 fcG", "fs12 fcG"},
    {&Constants::Style16Alt, "fcW fs16", "fcBlue fs16", "fcBl fs16"},
    {&Constants::Style12Alt, "fcW fs12", "fcBlue fs12", "fcBl fs12"},
    {&Constants::Style11Alt, "fcW fs11", "fcBlue fs11", "fcBl fs11"},
    {&Constants::Style11BldAlt, "fcW txtbd fs11", "fcBlue txtbd fs11", "fcBl txtbd fs11"},
    {&Constants::Style14BldAlt, "fcW txtbd fs14", "fcBlue txtbd fs14", "fcBl txtbd fs14"},
    {&Constants::Style12BldAlt, "fcW txtbd fs12", "fcBlue txtbd fs12", "fcBl txtbd fs12"},
    {&Constants::StyleGreyAlt, "fcG", "fcGreyVorn", "fcBlLight"},
    {&Constants::StyleWBldAlt, "fcW txtbd", "fcBlue txtbd", "fcBl txtbd"},
    {&Constants::StyleCDLR, "fcW", "fcW", "fcW"},
    {&Constants::StyleCDLR_Vorn, "fcW", "fcBlue", "fcBl"},
    {&Constants::StyleB5Lbl, "txtCenter txtbd", "txtCenter txtbd fcBlue", "txtCenter txtbd fcBl"},
    {&Constants::StyleB5G, "txtbd txtCenter fcW", "txtbd txtCenter fcW", "txtbd txtCenter fcW"},
    {&Constants::StyleNoData, "fs12 txtbd fcW", "fs12 txtbd fcBlue", "fs12 txtbd fcBl"},
    {&Constants::StyleAlerts, "txtbd fcW", "txtbd fcW", "txtbd fcW"},
    {&Constants::StyleILSR, "fs10", "fs10 fcBlue", "fs10 fcBl"},
    {&Constants::StyleSysDesc, "sym_desc", "sym_desc_vorn", "sym_desc_vorn"},
    {&Constants::StyleMSD, "fcW", "fcBlue", "fcBl"},
    {&Constants::StyleAbtG12, "fs12 fcW", "fs12 fcW", "fs12 fcW"},
    {&Constants::StyleAbtG12W, "fs12 fcW", "fs12 fcBlue", "fs12 fcBl"},
    {&Constants::StyleAbtG14, "fs14 fcW", "fs14 fcW", "fs14 fcW"},
    {&Constants::StyleAbtG14Bld, "fs14 fcW txtbd", "fs14 fcBlue txtbd", "fs14 fcBl txtbd"},
    {&Constants::StyleAbt12PreLogin, "fs12 fcW", "fs12 fcBlue", "fs12 fcBl"},
    {&Constants::StyleAbt14PreLogin, "fs14 fcW", "fs14 fcBlue", "fs14 fcBl"},
    {&Constants::StyleAbt14BldPreLogin, "fs14 txtbd fcW", "fs14 txtbd fcBlue", "fs14 txtbd fcBl"},
    {&Constants::StyleAbt12PostLogin, "fs12 fcW", "fs12 fcBlue", "fs12 fcBl"},
    {&Constants::StyleAbt14PostLogin, "fs14 fcW", "fs14 fcBlue", "fs14 fcBl"},
    {&Constants::StyleAbt14BldPostLogin, "fs14 txtbd fcW", "fs14 txtbd fcBlue", "fs14 txtbd fcBl"},
    {&Constants::StyleExchTimG14Bld, "fs14 txtbd fcW", "fs14 txtbd fcBlue", "fs14 txtbd fcBl"},
    {&Constants::StyleExchTimG12, "fs12 fcW", "fs12 fcBlue", "fs12 fcBl"},
    {&Constants::Style16Bld, "fs16 fcW txtbd", "fs16 fcW txtbd", "fs16 fcW txtbd"},
    {&Constants::StyleAbtG12Bld, "fs12 fcW txtbd", "fs12 fcBlue txtbd", "fs12 fcBl txtbd"},
    {&Constants::StyleROMRenderer, "fs12 fcG", "fs12 fcGreyVorn", "fs12 fcBlLight"},
    {&Constants::StyleTopGScrip, "sym_fc", "sym_fc_vorn", "sym_fc_vorn"},
    {&Constants::StyleOELabel, "fs12", "fs12 fcBlue", "fs12 fcBl"},
    {&Constants::StyleOELabelBld, "pA2 fs12 txtbd", "pA2 fs12 txtbd fcBlue", "pA2 fs12 txtbd fcBl"},
};

// Unlike in kStyles, no row is skipped: the two zeros of the login gradient in the default column
// are written as they stand, and for that look writeTheme also sets isLoginBGVisible to false.
// SolidColor_TLBG shows the usual case, with COLOR_BLACK2e, COLOR_GREYe2 or COLOR_WHITE by look.
const ColourRow kColours[] = {
    {&Constants::SolidColor_SelectionGrey, Constants::COLOR_GREY4b, Constants::COLOR_GREYD2, Constants::COLOR_GREYe2},
    {&Constants::SolidColor_TLBG, Constants::COLOR_BLACK2e, Constants::COLOR_GREYe2, Constants::COLOR_WHITE},
    {&Constants::SolidColor_ITOGreen, Constants::COLOR_GREENb8, Constants::COLOR_GREEN20, Constants::COLOR_GREEN20},
    {&Constants::SolidColor_ITOVal, Constants::COLOR_WHITE, Constants::COLOR_WHITE, Constants::COLOR_BLACK},
    {&Constants::SolidColor_ITOValAlt, Constants::COLOR_WHITE, Constants::COLOR_BLACK2e, Constants::COLOR_BLACK2e},
    {&Constants::SolidColor_LTPNoChange, Constants::COLOR_WHITE, Constants::COLOR_BLACK, Constants::COLOR_BLACK},
    {&Constants::SolidColor_OBRGradStart, Constants::COLOR_BLACK4f, Constants::COLOR_GREYe2, Constants::COLOR_GREYe2},
    {&Constants::SolidColor_OBRGradEnd, Constants::COLOR_BLACK11, Constants::COLOR_GREYe2, Constants::COLOR_GREYe2},
    {&Constants::SolidColor_DDSkinBG, Constants::COLOR_BLACK, Constants::COLOR_BLUE, Constants::COLOR_GREYe2},
    {&Constants::SolidColor_BGRECT, Constants::COLOR_BLUE_BLACK, Constants::COLOR_WHITE, Constants::COLOR_WHITE},
    {&Constants::SolidColor_BGRECTLinks, Constants::COLOR_BLUE_BLACK, Constants::COLOR_BLUE,
     Constants::COLOR_CallDownGradTarskStart},
    {&Constants::SolidColor_Links, Constants::COLOR_WHITE, Constants::COLOR_GREYe2, Constants::COLOR_GREYe2},
    {&Constants::SolidColor_BLINE1, Constants::COLOR_BLACK1D, Constants::COLOR_BLUE, Constants::COLOR_BLUE},
    {&Constants::SolidColor_HLBG, Constants::COLOR_BLACK2e, Constants::COLOR_BLUE, Constants::COLOR_CallDownGradTarskStart},
    {&Constants::SolidColor_HRect, Constants::COLOR_BLACK, Constants::COLOR_BLUE, Constants::COLOR_BLUE},
    {&Constants::SolidColor_SelBorder, Constants::COLOR_BLACK2e, Constants::COLOR_GREYE4, Constants::COLOR_GREYE4},
    {&Constants::SolidColor_CDLR, Constants::COLOR_BLACK, Constants::COLOR_WHITE, Constants::COLOR_WHITE},
    {&Constants::SolidColor_CDLRBlue, Constants::COLOR_BLACK, Constants::COLOR_BLUE,
     Constants::COLOR_CallDownGradTarskStart},
    {&Constants::SolidColor_B5G, Constants::COLOR_GREY4b, Constants::COLOR_WHITE, Constants::COLOR_WHITE},
    {&Constants::SolidColor_MWListHeader, Constants::COLOR_BLUE_MWHeader, Constants::COLOR_BLUE, Constants::COLOR_BLUE},
    {&Constants::SolidColor_ScripMW, Constants::COLOR_BLACK2e, Constants::COLOR_WHITE, Constants::COLOR_WHITE},
    {&Constants::SolidColor_MWBGGradStart, Constants::COLOR_MWBGDefaultStart, Constants::COLOR_MWBGVornStart,
     Constants::COLOR_MWBGDefaultStart_tarsk},
    {&Constants::SolidColor_MWBGGradEnd, Constants::COLOR_MWBGDefaultEnd, Constants::COLOR_MWBGVornEnd,
     Constants::COLOR_MWBGDefaultEnd_tarsk},
    {&Constants::SolidColor_CBTSGredientStart, Constants::COLOR_BLACK0b, Constants::COLOR_BLUE,
     Constants::COLOR_CallDownGradTarskStart},
    {&Constants::SolidColor_CBTSGredientEnd, Constants::COLOR_BLACK35, Constants::COLOR_BLUE,
     Constants::COLOR_CallDownGradTarskEnd},
    {&Constants::SolidColor_Alert, Constants::COLOR_BLACK2e, Constants::COLOR_BLUE, Constants::COLOR_CallDownGradTarskStart},
    {&Constants::SolidColor_FV, Constants::COLOR_WHITE, Constants::COLOR_BLACK1D, Constants::COLOR_BLACK1D},
    {&Constants::SolidColor_FVHeaderTitle, Constants::COLOR_WHITE, Constants::COLOR_BLUE, Constants::COLOR_BLUE},
    {&Constants::SolidColor_FVHeader, Constants::COLOR_BLUE10, Constants::COLOR_GREYe2, Constants::COLOR_GREYe2},
    {&Constants::SolidColor_FVHeader1, Constants::COLOR_BLUE2d, Constants::COLOR_GREYe2, Constants::COLOR_GREYe2},
    {&Constants::SolidColor_AbtLoginBG, Constants::COLOR_GREY5d, Constants::COLOR_GREY5d, Constants::COLOR_GREY5d},
    {&Constants::SolidColor_LoiginBGGradStart, 0, Constants::COLOR_LoiginGradVornStart,
     Constants::COLOR_LoiginGradTarskStart},
    {&Constants::SolidColor_LoiginBGGradEnd, 0, Constants::COLOR_LoiginGradVornEnd, Constants::COLOR_LoiginGradTarskEnd},
    {&Constants::SolidColor_TarskGradStart, Constants::COLOR_BLACK, Constants::COLOR_BLUE,
     Constants::COLOR_BLUE_START_tarsk},
    {&Constants::SolidColor_TarskGradEnd, Constants::COLOR_BLACK1e, Constants::COLOR_BLUE, Constants::COLOR_BLUE_END_tarsk},
    {&Constants::SolidColor_NetPosBG, Constants::COLOR_BLACK2e, Constants::COLOR_GREYe2, Constants::COLOR_GREYe2},
    {&Constants::SolidColor_PanelBorder, Constants::COLOR_BLACK2e, Constants::COLOR_GREYe2, Constants::COLOR_GREYe2},
};

} // namespace

// Takes the look from the edition and leaves the writing to writeTheme, so a direct call with the
// same look takes the same path.
void Customization::setCustomizationConstants()
{
    writeTheme(Edition::buildLook());
}

// The style slots are plain QStrings, and assigning them sends no change signal. Text that a view
// has already copied out of them therefore stays as it was until it is read again.
void Customization::writeTheme(ThemeLook look)
{
    Constants::isVorn = look == ThemeLook::Vorn;
    const std::size_t col = column(look);
    for (const StyleRow &row : kStyles) {
        // Only an empty default text is skipped, as in StyleAbtG12Grey and StyleOE18LabelBld; in
        // columns 1 and 2 even an empty text would be written. For Style20Bld, column 0 gives
        // "fs20 txtbd" and column 2 "fcW fs20 txtbd". The bytes are read as Latin-1, so table
        // texts have to stay within plain ASCII to come through whatever the source encoding.
        if (col != 0 || row.values[0][0] != '\0')
            *row.slot = QString::fromLatin1(row.values[col]);
    }
    for (const ColourRow &row : kColours)
        *row.slot = row.values[col];
    // The pairs run default, Vorn, Tarsk, the order of the tables. Swapping two would still
    // compile, because all three have the same type.
    setPair(Constants::COLOR_ALT_ARR, look, {Constants::COLOR_BLACK1D, Constants::COLOR_BLACK2e},
            {Constants::COLOR_WHITE, Constants::COLOR_GREYE4}, {Constants::COLOR_WHITE, Constants::COLOR_GREYE4});
    // The start and end settings get equal pairs under Vorn, and likewise under Tarsk; only the
    // default look names different colours for the two.
    setPair(Constants::SolidColor_ARR_MWRGradStart, look, {Constants::COLOR_BLACK58, Constants::COLOR_BLACK58},
            {Constants::COLOR_GREYe2, Constants::COLOR_BLUE}, {Constants::COLOR_GREYe2, Constants::COLOR_GREYe2});
    setPair(Constants::SolidColor_ARR_MWRGradEnd, look, {Constants::COLOR_BLACK11, Constants::COLOR_BLACK11},
            {Constants::COLOR_GREYe2, Constants::COLOR_BLUE}, {Constants::COLOR_GREYe2, Constants::COLOR_GREYe2});
    // Default and Vorn share one pair here, and within each look both colours are the same.
    setPair(Constants::COLOR_ALT_ARR_MW, look, {Constants::COLOR_BLACK2e, Constants::COLOR_BLACK2e},
            {Constants::COLOR_BLACK2e, Constants::COLOR_BLACK2e}, {Constants::COLOR_GREYe2, Constants::COLOR_GREYe2});
    // Only the default look has two different colours; the others use white twice.
    setPair(Constants::COLOR_ALT_ARR_FV, look, {Constants::COLOR_GREY33, Constants::COLOR_GREY5d},
            {Constants::COLOR_WHITE, Constants::COLOR_WHITE}, {Constants::COLOR_WHITE, Constants::COLOR_WHITE});
    // Each look has its own number, and writtenLook relies on 3 standing for Tarsk alone.
    Constants::MWHeaderBGVisisble = look == ThemeLook::Vorn ? 2 : look == ThemeLook::Tarsk ? 3 : 1;
    // True for Vorn and Tarsk, the two looks that name login gradient colours in kColours.
    Constants::isLoginBGVisible = look != ThemeLook::Default;
    Constants::Text_LoginTitle =
        look == ThemeLook::Vorn ? QStringLiteral("Welcome to Vorn Securities\nTrade Login") : QStringLiteral("Login");
}

// Works out the look from the globals rather than from a stored copy, so it follows the last
// writeTheme call. After writeTheme(Tarsk), isVorn is false and MWHeaderBGVisisble is 3, which
// gives Tarsk; after Default the number is 1, which gives Default. Code that sets either global
// elsewhere changes this answer too.
ThemeLook Customization::writtenLook()
{
    // The flag alone settles Vorn, so the 2 written for it is not looked at.
    if (Constants::isVorn)
        return ThemeLook::Vorn;
    return Constants::MWHeaderBGVisisble == 3 ? ThemeLook::Tarsk : ThemeLook::Default;
}
