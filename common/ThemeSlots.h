/*
 * Holds the current look in static members, so code that styles a screen needs no theme object
 * passed to it. Data runs one way: a theme writes the slots, then each screen takes its style
 * names, colours and icon addresses from them while it is being created. A slot changed later
 * therefore does not by itself restyle a screen that already exists. The density that
 * iconDensityForDpi() returns selects among the four variants of an icon. Nothing here locks, so
 * filling has to be finished before another thread reads.
 */
#pragma once

#include <QList>
#include <QString>
#include <QtGlobal>

// The look of the screens: style names, colours, alternating row colours and icons. The shell
// fills every slot once at start from the edition's theme; screens read them when they are created.
// Its text and list members are defined in ThemeSlots.cpp (see common/InitFirst.h).
struct ThemeSlots
{
    // Colours are 24-bit RGB values; a colour list holds the two colours of alternating rows.
    using Colour = quint32;
    using ColourList = QList<Colour>;

    // Named base colours that the themes draw on.
    static constexpr Colour COLOR_WHITE = 0xFFFFFF;
    // This is also the start value of the single-colour slots below, so a colour slot that no
    // theme has filled cannot be told apart from one set to black.
    static constexpr Colour COLOR_BLACK = 0x000000;
    static constexpr Colour COLOR_BLACK1D = 0x1D1D1D;
    static constexpr Colour COLOR_BLACK2e = 0x2E2E2E;
    static constexpr Colour COLOR_BLACK0b = 0x0B0B0B;
    static constexpr Colour COLOR_BLACK35 = 0x353535;
    // The hex digits in these COLOR_BLACK names repeat the red byte only. Here red is 0x58 = 88
    // while green and blue are 0x57 = 87, so the shade is not an exact neutral grey.
    static constexpr Colour COLOR_BLACK58 = 0x585757;
    static constexpr Colour COLOR_BLACK11 = 0x111111;
    static constexpr Colour COLOR_BLACK4f = 0x4F4E4E;
    static constexpr Colour COLOR_BLACK1e = 0x1E1E1E;
    static constexpr Colour COLOR_BLUE_BLACK = 0x35343A;
    static constexpr Colour COLOR_BLUE = 0x18307B;
    static constexpr Colour COLOR_BLUE_MWHeader = 0x19202D;
    static constexpr Colour COLOR_BLUE10 = 0x10245F;
    static constexpr Colour COLOR_BLUE2d = 0x2D4DA8;
    // From start to end, blue stays at 255 while red falls from 227 to 175 and green from 239 to
    // 210, so the blend goes from a pale to a stronger blue.
    static constexpr Colour COLOR_BLUE_START_tarsk = 0xE3EFFF;
    static constexpr Colour COLOR_BLUE_END_tarsk = 0xAFD2FF;
    static constexpr Colour COLOR_GREYE4 = 0xE7E3EF;
    static constexpr Colour COLOR_GREY4b = 0x4B4B4B;
    static constexpr Colour COLOR_GREY33 = 0x333232;
    static constexpr Colour COLOR_GREY5d = 0x5D5D5D;
    static constexpr Colour COLOR_GREYD2 = 0xD2D2D2;
    static constexpr Colour COLOR_GREYe2 = 0xE2E3E8;
    // The order of the ends matters: this pair darkens from start to end, while the Tarsk login
    // pair below lightens (red 0xD8 = 216 to 0xEE = 238). Swapping two ends turns the gradient
    // round.
    static constexpr Colour COLOR_LoiginGradVornStart = 0xE5E3E6;
    static constexpr Colour COLOR_LoiginGradVornEnd = 0xAFAFAF;
    static constexpr Colour COLOR_LoiginGradTarskStart = 0xD8E4F2;
    static constexpr Colour COLOR_LoiginGradTarskEnd = 0xEEF5FD;
    static constexpr Colour COLOR_CallDownGradTarskStart = 0x5180D0;
    static constexpr Colour COLOR_CallDownGradTarskEnd = 0xA6CDF8;
    static constexpr Colour COLOR_GREENb8 = 0xB8EE02;
    static constexpr Colour COLOR_GREEN20 = 0x20AD0D;
    static constexpr Colour COLOR_MWBGDefaultStart = 0x7D7D7D;
    static constexpr Colour COLOR_MWBGDefaultEnd = 0x646464;
    // Both ends are white, so a gradient drawn between them comes out as a flat fill. Code that
    // always paints a gradient then needs no special case for a plain background.
    static constexpr Colour COLOR_MWBGDefaultStart_tarsk = 0xFFFFFF;
    static constexpr Colour COLOR_MWBGDefaultEnd_tarsk = 0xFFFFFF;
    static constexpr Colour COLOR_MWBGVornStart = 0xFFFFFF;
    // Equal to COLOR_GREYe2 but a constant of its own, so changing one leaves the other as it was.
    static constexpr Colour COLOR_MWBGVornEnd = 0xE2E3E8;

    // Set by the first blue theme only.
    static inline bool isVorn = false;

    // Theme slots; style-name slots hold space-separated style-sheet class names.
    static QString StyleSymbolMWR;
    // The text and list slots are only declared here, without inline. A new one also needs its
    // definition in the source file, or code that uses it fails to link.
    static QString StyleScripDescMWR;
    static QString StyleATPMWR;
    static QString StyleLTQMWR;
    static QString StyleNetChangeMWR;
    static QString StyleVolumeMWR;
    static QString StyleMWRSymbol;
    static QString StyleMWRScripDesc;
    static QString StyleMWRLTP;
    static QString StyleMWRNetChng;
    // The Alt slots are separate strings with no fallback to the plain ones, so a theme has to
    // fill both. StyleMWRSymbol has no Alt partner.
    static QString StyleMWRScripDescAlt;
    static QString StyleMWRLTPAlt;
    static QString StyleMWRNetChngAlt;
    // Inline with a constant start value, so it needs no definition elsewhere and is already 0
    // before any static initialiser that runs code.
    static inline Colour SolidColor_LTPNoChange = 0;
    // The start and end lists belong together by index, so they need the same length and row
    // order. Both are empty until a theme fills them, and indexing an empty QList is out of range.
    static ColourList SolidColor_ARR_MWRGradStart;
    static ColourList SolidColor_ARR_MWRGradEnd;
    static inline Colour SolidColor_MWListHeader = 0;
    static inline Colour SolidColor_ScripMW = 0;
    // Start and end are filled independently. If a theme sets just one of them, the other stays 0
    // and the gradient runs to or from black.
    static inline Colour SolidColor_MWBGGradStart = 0;
    static inline Colour SolidColor_MWBGGradEnd = 0;
    static ColourList COLOR_ALT_ARR_MW;
    // An int, unlike the bool flags isVorn and isLoginBGVisible, and 0 until a theme changes it.
    static inline int MWHeaderBGVisisble = 0;
    // Ten of these twelve styles have an Alt partner further down; Style18Bld and Style16Bld have
    // none, so code that switches between the two sets must handle them separately.
    static QString Style20Bld;
    static QString Style18Bld;
    static QString Style16;
    static QString Style16Bld;
    static QString Style12;
    static QString Style12Bld;
    static QString Style12Grey;
    static QString Style11;
    static QString Style11Bld;
    static QString Style14Bld;
    static QString StyleGrey;
    static QString StyleWBld;
    static QString Style20BldAlt;
    static QString Style16Alt;
    static QString Style12Alt;
    static QString Style12BldAlt;
    static QString Style12GreyAlt;
    static QString Style11Alt;
    static QString Style11BldAlt;
    static QString Style14BldAlt;
    static QString StyleGreyAlt;
    static QString StyleWBldAlt;
    static inline Colour SolidColor_OBRGradStart = 0;
    static inline Colour SolidColor_OBRGradEnd = 0;
    static inline Colour SolidColor_DDSkinBG = 0;
    static inline Colour SolidColor_BGRECT = 0;
    static inline Colour SolidColor_BGRECTLinks = 0;
    static inline Colour SolidColor_Links = 0;
    static inline Colour SolidColor_BLINE1 = 0;
    static inline Colour SolidColor_HLBG = 0;
    static QString StyleHeaderLable;
    static inline Colour SolidColor_HRect = 0;
    static inline Colour SolidColor_SelBorder = 0;
    static inline Colour SolidColor_TLBG = 0;
    static inline Colour SolidColor_PanelBorder = 0;
    static inline Colour SolidColor_SelectionGrey = 0;
    static QString StyleDrkTxtBox;
    // A reader that picks the colour by row % 2 needs both entries: row 4 takes index 0 and row 5
    // takes index 1. COLOR_ALT_ARR_MW and COLOR_ALT_ARR_FV are lists of their own and do not
    // follow changes made here.
    static ColourList COLOR_ALT_ARR;
    static QString StyleCDLR;
    static QString StyleCDLR_Vorn;
    static inline Colour SolidColor_CDLR = 0;
    static inline Colour SolidColor_CDLRBlue = 0;
    static inline Colour SolidColor_CBTSGredientStart = 0;
    static inline Colour SolidColor_CBTSGredientEnd = 0;
    // A QString, whereas the other SolidColor_ slots hold a Colour or a ColourList. It cannot be
    // used where a number is expected, and it starts empty instead of black.
    static QString SolidColor_CBTSFont;
    static QString StyleB5Lbl;
    static QString StyleB5G;
    static inline Colour SolidColor_B5G = 0;
    static QString StyleB5MoreInfo;
    static QString StyleNoData;
    static inline Colour SolidColor_Alert = 0;
    static QString StyleAlerts;
    static QString StyleExchMsg;
    static QString StyleExhNameITO;
    static inline Colour SolidColor_ITOVal = 0;
    static inline Colour SolidColor_ITOValAlt = 0;
    static inline Colour SolidColor_ITOGreen = 0;
    static QString StyleILSR;
    static QString StyleSysDesc;
    static QString StyleMSD;
    static QString StyleTopGScrip;
    static QString StyleROMRenderer;
    static QString StyleAbtG12;
    static QString StyleAbtG12W;
    static QString StyleAbtG14;
    static QString StyleAbtG14Bld;
    static QString StyleAbtG12Bld;
    static QString StyleAbtG12Grey;
    // The same three styles exist once for PreLogin and once for PostLogin. Neither set falls back
    // to the other, so both need filling.
    static QString StyleAbt12PreLogin;
    static QString StyleAbt14PreLogin;
    static QString StyleAbt14BldPreLogin;
    static QString StyleAbt12PostLogin;
    static QString StyleAbt14PostLogin;
    static QString StyleAbt14BldPostLogin;
    static QString StyleExchTimG14Bld;
    static QString StyleExchTimG12;
    static ColourList COLOR_ALT_ARR_FV;
    static inline Colour SolidColor_FV = 0;
    static inline Colour SolidColor_FVHeaderTitle = 0;
    static inline Colour SolidColor_FVHeader = 0;
    static inline Colour SolidColor_FVHeader1 = 0;
    static QString Text_LoginTitle;
    static QString Style_LoginTitle;
    static QString StyleLightHeaderLogin;
    static inline Colour SolidColor_AbtLoginBG = 0;
    // Starts false, so setting the login gradient colours below does not switch this flag on; a
    // theme has to set it as well.
    static inline bool isLoginBGVisible = false;
    static inline Colour SolidColor_LoiginBGGradStart = 0;
    static inline Colour SolidColor_LoiginBGGradEnd = 0;
    static inline Colour SolidColor_TarskGradStart = 0;
    static inline Colour SolidColor_TarskGradEnd = 0;
    static QString StyleOELabel;
    static QString StyleOELabelBld;
    static QString StyleOE18LabelBld;
    static inline Colour SolidColor_NetPosBG = 0;

    // Icon slots Img_<role><density>: a resource address of the image, empty while the shell
    // has not set one.
    static QString Img_add32, Img_add48, Img_add72, Img_add114;
    // The number that ends each name is one of the values iconDensityForDpi() returns. Member
    // names cannot be built at run time, so a reader has to map the number to a slot itself, and a
    // further density would need a new slot for every role.
    static QString Img_ArrowDown32, Img_ArrowDown48, Img_ArrowDown72, Img_ArrowDown114;
    static QString Img_ArrowUp32, Img_ArrowUp48, Img_ArrowUp72, Img_ArrowUp114;
    static QString Img_back32, Img_back48, Img_back72, Img_back114;
    static QString Img_BtnMenu32, Img_BtnMenu48, Img_BtnMenu72, Img_BtnMenu114;
    static QString Img_buy32, Img_buy48, Img_buy72, Img_buy114;
    static QString Img_cancel32, Img_cancel48, Img_cancel72, Img_cancel114;
    static QString Img_charts32, Img_charts48, Img_charts72, Img_charts114;
    static QString Img_chngePassword32, Img_chngePassword48, Img_chngePassword72, Img_chngePassword114;
    static QString Img_close32, Img_close48, Img_close72, Img_close114;
    // The role here is close16, followed by the density: Img_close1632 is close16 at 32 and
    // Img_close16114 is close16 at 114. Img_close32 above is the role close at 32.
    static QString Img_close1632, Img_close1648, Img_close1672, Img_close16114;
    static QString Img_delete_up32, Img_delete_up48, Img_delete_up72, Img_delete_up114;
    static QString Img_edit_up32, Img_edit_up48, Img_edit_up72, Img_edit_up114;
    static QString Img_editProfile32, Img_editProfile48, Img_editProfile72, Img_editProfile114;
    static QString Img_expand32, Img_expand48, Img_expand72, Img_expand114;
    static QString Img_expandCollapse32, Img_expandCollapse48, Img_expandCollapse72, Img_expandCollapse114;
    static QString Img_forgotpsw32, Img_forgotpsw48, Img_forgotpsw72, Img_forgotpsw114;
    static QString Img_Historic32, Img_Historic48, Img_Historic72, Img_Historic114;
    static QString Img_info32, Img_info48, Img_info72, Img_info114;
    static QString Img_intraday32, Img_intraday48, Img_intraday72, Img_intraday114;
    static QString Img_lookup32, Img_lookup48, Img_lookup72, Img_lookup114;
    static QString Img_MenuDtls32, Img_MenuDtls48, Img_MenuDtls72, Img_MenuDtls114;
    static QString Img_next32, Img_next48, Img_next72, Img_next114;
    static QString Img_ok32, Img_ok48, Img_ok72, Img_ok114;
    static QString Img_previous32, Img_previous48, Img_previous72, Img_previous114;
    static QString Img_refresh32, Img_refresh48, Img_refresh72, Img_refresh114;
    static QString Img_login_settings32, Img_login_settings48, Img_login_settings72, Img_login_settings114;
    static QString Img_save32, Img_save48, Img_save72, Img_save114;
    static QString Img_sell32, Img_sell48, Img_sell72, Img_sell114;

    // Density bucket (32, 48, 72 or 114) of the icon slots for a screen of this many dots per inch.
    static int iconDensityForDpi(double dDotsPerInch);

private:
    // Joins the GlobalRegistry with every slot above, so that a theme written can be put back.
    static bool joinGlobalRegistry();
    // A static const member gets its value once, from its definition, and cannot be reset
    // afterwards. When a slot is added above, the join has to cover it too; otherwise it keeps the
    // theme's value while the others are put back.
    static const bool bJoinedGlobalRegistry;
};
