/*
 * Gives storage to the theme's style texts, colour lists and icon slots, joins them to the global
 * registry during static initialisation, and picks an icon density from the screen's dots per
 * inch. The slots are shared, changeable state that starts out empty; they are defined first, and
 * the flag that runs the join comes after them. Each icon has one slot for each density that
 * iconDensityForDpi can return. A new slot needs its definition here and its name in the join
 * list, which are kept in step by hand.
 */
#include "common/ThemeSlots.h"

#include "common/GlobalRegistry.h"
#include "common/InitFirst.h"

// These strings start null, so a read before the first assignment gives empty text, not an error.
// A static member declared without `inline` needs exactly one definition such as these; a second
// one in another source file would fail to link.
QString ThemeSlots::StyleSymbolMWR;
QString ThemeSlots::StyleScripDescMWR;
QString ThemeSlots::StyleATPMWR;
QString ThemeSlots::StyleLTQMWR;
QString ThemeSlots::StyleNetChangeMWR;
QString ThemeSlots::StyleVolumeMWR;
// StyleMWRSymbol and StyleSymbolMWR are two separate slots, as are StyleMWRScripDesc and
// StyleScripDescMWR. Setting one leaves the other as it was, so check the word order of the name
// before using either.
QString ThemeSlots::StyleMWRSymbol;
QString ThemeSlots::StyleMWRScripDesc;
QString ThemeSlots::StyleMWRLTP;
QString ThemeSlots::StyleMWRNetChng;
// Three of the four slots above have an Alt partner; StyleMWRSymbol has none.
QString ThemeSlots::StyleMWRScripDescAlt;
QString ThemeSlots::StyleMWRLTPAlt;
QString ThemeSlots::StyleMWRNetChngAlt;
// The type needs its ThemeSlots:: prefix because it stands before the member's name, where class
// scope does not apply yet. After the name it does, which is why the initialiser of
// bJoinedGlobalRegistry can call joinGlobalRegistry() without a prefix.
ThemeSlots::ColourList ThemeSlots::SolidColor_ARR_MWRGradStart;
ThemeSlots::ColourList ThemeSlots::SolidColor_ARR_MWRGradEnd;
ThemeSlots::ColourList ThemeSlots::COLOR_ALT_ARR_MW;
QString ThemeSlots::Style20Bld;
QString ThemeSlots::Style18Bld;
QString ThemeSlots::Style16;
QString ThemeSlots::Style16Bld;
QString ThemeSlots::Style12;
QString ThemeSlots::Style12Bld;
QString ThemeSlots::Style12Grey;
QString ThemeSlots::Style11;
QString ThemeSlots::Style11Bld;
QString ThemeSlots::Style14Bld;
QString ThemeSlots::StyleGrey;
QString ThemeSlots::StyleWBld;
// The Alt slots mirror the plain ones above except for Style18Bld and Style16Bld, so code that
// chooses between a plain and an Alt style cannot count on a partner for every name.
QString ThemeSlots::Style20BldAlt;
QString ThemeSlots::Style16Alt;
QString ThemeSlots::Style12Alt;
QString ThemeSlots::Style12BldAlt;
QString ThemeSlots::Style12GreyAlt;
QString ThemeSlots::Style11Alt;
QString ThemeSlots::Style11BldAlt;
QString ThemeSlots::Style14BldAlt;
QString ThemeSlots::StyleGreyAlt;
QString ThemeSlots::StyleWBldAlt;
QString ThemeSlots::StyleHeaderLable;
QString ThemeSlots::StyleDrkTxtBox;
// Independent of COLOR_ALT_ARR_MW above and COLOR_ALT_ARR_FV below: the three lists share no
// storage, and a change of one does not reach the others.
ThemeSlots::ColourList ThemeSlots::COLOR_ALT_ARR;
QString ThemeSlots::StyleCDLR;
QString ThemeSlots::StyleCDLR_Vorn;
// A text, although SolidColor_ARR_MWRGradStart is a colour list: the prefix of a name does not
// tell its type.
QString ThemeSlots::SolidColor_CBTSFont;
QString ThemeSlots::StyleB5Lbl;
QString ThemeSlots::StyleB5G;
QString ThemeSlots::StyleB5MoreInfo;
QString ThemeSlots::StyleNoData;
QString ThemeSlots::StyleAlerts;
QString ThemeSlots::StyleExchMsg;
QString ThemeSlots::StyleExhNameITO;
QString ThemeSlots::StyleILSR;
QString ThemeSlots::StyleSysDesc;
QString ThemeSlots::StyleMSD;
QString ThemeSlots::StyleTopGScrip;
QString ThemeSlots::StyleROMRenderer;
QString ThemeSlots::StyleAbtG12;
QString ThemeSlots::StyleAbtG12W;
QString ThemeSlots::StyleAbtG14;
QString ThemeSlots::StyleAbtG14Bld;
QString ThemeSlots::StyleAbtG12Bld;
QString ThemeSlots::StyleAbtG12Grey;
// PreLogin and PostLogin come as matching sets of three (12, 14 and 14Bld), each slot with a value
// of its own. They are also separate from the StyleAbtG slots above.
QString ThemeSlots::StyleAbt12PreLogin;
QString ThemeSlots::StyleAbt14PreLogin;
QString ThemeSlots::StyleAbt14BldPreLogin;
QString ThemeSlots::StyleAbt12PostLogin;
QString ThemeSlots::StyleAbt14PostLogin;
QString ThemeSlots::StyleAbt14BldPostLogin;
QString ThemeSlots::StyleExchTimG14Bld;
QString ThemeSlots::StyleExchTimG12;
ThemeSlots::ColourList ThemeSlots::COLOR_ALT_ARR_FV;
QString ThemeSlots::Text_LoginTitle;
QString ThemeSlots::Style_LoginTitle;
QString ThemeSlots::StyleLightHeaderLogin;
QString ThemeSlots::StyleOELabel;
QString ThemeSlots::StyleOELabelBld;
QString ThemeSlots::StyleOE18LabelBld;
// From here on, every icon has four slots, and their endings 32, 48, 72 and 114 are exactly the
// values iconDensityForDpi returns. Another density would need a new return value there, one more
// slot for each icon, and the new names in the join list.
QString ThemeSlots::Img_add32;
QString ThemeSlots::Img_add48;
QString ThemeSlots::Img_add72;
QString ThemeSlots::Img_add114;
QString ThemeSlots::Img_ArrowDown32;
QString ThemeSlots::Img_ArrowDown48;
QString ThemeSlots::Img_ArrowDown72;
QString ThemeSlots::Img_ArrowDown114;
QString ThemeSlots::Img_ArrowUp32;
QString ThemeSlots::Img_ArrowUp48;
QString ThemeSlots::Img_ArrowUp72;
QString ThemeSlots::Img_ArrowUp114;
QString ThemeSlots::Img_back32;
QString ThemeSlots::Img_back48;
QString ThemeSlots::Img_back72;
QString ThemeSlots::Img_back114;
QString ThemeSlots::Img_BtnMenu32;
QString ThemeSlots::Img_BtnMenu48;
QString ThemeSlots::Img_BtnMenu72;
QString ThemeSlots::Img_BtnMenu114;
QString ThemeSlots::Img_buy32;
QString ThemeSlots::Img_buy48;
QString ThemeSlots::Img_buy72;
QString ThemeSlots::Img_buy114;
QString ThemeSlots::Img_cancel32;
QString ThemeSlots::Img_cancel48;
QString ThemeSlots::Img_cancel72;
QString ThemeSlots::Img_cancel114;
QString ThemeSlots::Img_charts32;
QString ThemeSlots::Img_charts48;
QString ThemeSlots::Img_charts72;
QString ThemeSlots::Img_charts114;
QString ThemeSlots::Img_chngePassword32;
QString ThemeSlots::Img_chngePassword48;
QString ThemeSlots::Img_chngePassword72;
QString ThemeSlots::Img_chngePassword114;
QString ThemeSlots::Img_close32;
QString ThemeSlots::Img_close48;
QString ThemeSlots::Img_close72;
QString ThemeSlots::Img_close114;
// Img_close16 is an icon name of its own beside Img_close, followed by the usual endings:
// Img_close1632 is its slot for density 32, and Img_close16114 the one for 114.
QString ThemeSlots::Img_close1632;
QString ThemeSlots::Img_close1648;
QString ThemeSlots::Img_close1672;
QString ThemeSlots::Img_close16114;
QString ThemeSlots::Img_delete_up32;
QString ThemeSlots::Img_delete_up48;
QString ThemeSlots::Img_delete_up72;
QString ThemeSlots::Img_delete_up114;
QString ThemeSlots::Img_edit_up32;
QString ThemeSlots::Img_edit_up48;
QString ThemeSlots::Img_edit_up72;
QString ThemeSlots::Img_edit_up114;
QString ThemeSlots::Img_editProfile32;
QString ThemeSlots::Img_editProfile48;
QString ThemeSlots::Img_editProfile72;
QString ThemeSlots::Img_editProfile114;
QString ThemeSlots::Img_expand32;
QString ThemeSlots::Img_expand48;
QString ThemeSlots::Img_expand72;
QString ThemeSlots::Img_expand114;
QString ThemeSlots::Img_expandCollapse32;
QString ThemeSlots::Img_expandCollapse48;
QString ThemeSlots::Img_expandCollapse72;
QString ThemeSlots::Img_expandCollapse114;
QString ThemeSlots::Img_forgotpsw32;
QString ThemeSlots::Img_forgotpsw48;
QString ThemeSlots::Img_forgotpsw72;
QString ThemeSlots::Img_forgotpsw114;
QString ThemeSlots::Img_Historic32;
QString ThemeSlots::Img_Historic48;
QString ThemeSlots::Img_Historic72;
QString ThemeSlots::Img_Historic114;
QString ThemeSlots::Img_info32;
QString ThemeSlots::Img_info48;
QString ThemeSlots::Img_info72;
QString ThemeSlots::Img_info114;
QString ThemeSlots::Img_intraday32;
QString ThemeSlots::Img_intraday48;
QString ThemeSlots::Img_intraday72;
QString ThemeSlots::Img_intraday114;
QString ThemeSlots::Img_lookup32;
QString ThemeSlots::Img_lookup48;
QString ThemeSlots::Img_lookup72;
QString ThemeSlots::Img_lookup114;
QString ThemeSlots::Img_MenuDtls32;
QString ThemeSlots::Img_MenuDtls48;
QString ThemeSlots::Img_MenuDtls72;
QString ThemeSlots::Img_MenuDtls114;
QString ThemeSlots::Img_next32;
QString ThemeSlots::Img_next48;
QString ThemeSlots::Img_next72;
QString ThemeSlots::Img_next114;
QString ThemeSlots::Img_ok32;
QString ThemeSlots::Img_ok48;
QString ThemeSlots::Img_ok72;
QString ThemeSlots::Img_ok114;
QString ThemeSlots::Img_previous32;
QString ThemeSlots::Img_previous48;
QString ThemeSlots::Img_previous72;
QString ThemeSlots::Img_previous114;
QString ThemeSlots::Img_refresh32;
QString ThemeSlots::Img_refresh48;
QString ThemeSlots::Img_refresh72;
QString ThemeSlots::Img_refresh114;
QString ThemeSlots::Img_login_settings32;
QString ThemeSlots::Img_login_settings48;
QString ThemeSlots::Img_login_settings72;
QString ThemeSlots::Img_login_settings114;
QString ThemeSlots::Img_save32;
QString ThemeSlots::Img_save48;
QString ThemeSlots::Img_save72;
QString ThemeSlots::Img_save114;
QString ThemeSlots::Img_sell32;
QString ThemeSlots::Img_sell48;
QString ThemeSlots::Img_sell72;
QString ThemeSlots::Img_sell114;
// Runs the join as a side effect of its own initialisation. Variables of one source file that need
// run-time initialisation get it in the order of their definitions, so this line has to stay below
// the slots: one defined after it could be handed to the registry before its constructor had run.
const bool ThemeSlots::bJoinedGlobalRegistry = joinGlobalRegistry();

// Sorts the screen into one of four bands, tested from low to high, so each test can rely on the
// earlier ones having failed. For example 160 gives 32, 200 gives 48, 240 gives 72 and 320 gives
// 114.
int ThemeSlots::iconDensityForDpi(double dDotsPerInch)
{
    // This bound is inclusive while the next two are exclusive: exactly 180 still gives 32, but
    // exactly 240 already gives 72. Zero and negative values end here as well.
    if (dDotsPerInch <= 180)
        return 32;
    if (dDotsPerInch < 240)
        return 48;
    if (dDotsPerInch < 320)
        return 72;
    // Has no upper limit. A NaN also arrives here, since every comparison with it is false.
    return 114;
}

// Called by the initialiser of bJoinedGlobalRegistry, thus during static initialisation, when
// objects of other source files may not be constructed yet. Code added here should not rely on
// them.
bool ThemeSlots::joinGlobalRegistry()
{
    // Every slot defined above is named here, together with further members of the class such as
    // isVorn and SolidColor_LTPNoChange. The compiler does not compare this list with the
    // definitions: a slot left out still builds and works as a plain static, but does not take
    // part in the join. A name that is removed or respelled in the class, on the other hand, stops
    // the build here.
    return TAVIX_JOIN(
        isVorn, StyleSymbolMWR, StyleScripDescMWR, StyleATPMWR, StyleLTQMWR, StyleNetChangeMWR, StyleVolumeMWR,
        StyleMWRSymbol, StyleMWRScripDesc, StyleMWRLTP, StyleMWRNetChng, StyleMWRScripDescAlt, StyleMWRLTPAlt,
        StyleMWRNetChngAlt, SolidColor_LTPNoChange, SolidColor_ARR_MWRGradStart, SolidColor_ARR_MWRGradEnd,
        SolidColor_MWListHeader, SolidColor_ScripMW, SolidColor_MWBGGradStart, SolidColor_MWBGGradEnd, COLOR_ALT_ARR_MW,
        MWHeaderBGVisisble, Style20Bld, Style18Bld, Style16, Style16Bld, Style12, Style12Bld, Style12Grey, Style11,
        Style11Bld, Style14Bld, StyleGrey, StyleWBld, Style20BldAlt, Style16Alt, Style12Alt, Style12BldAlt, Style12GreyAlt,
        Style11Alt, Style11BldAlt, Style14BldAlt, StyleGreyAlt, StyleWBldAlt, SolidColor_OBRGradStart, SolidColor_OBRGradEnd,
        SolidColor_DDSkinBG, SolidColor_BGRECT, SolidColor_BGRECTLinks, SolidColor_Links, SolidColor_BLINE1, SolidColor_HLBG,
        StyleHeaderLable, SolidColor_HRect, SolidColor_SelBorder, SolidColor_TLBG, SolidColor_PanelBorder,
        SolidColor_SelectionGrey, StyleDrkTxtBox, COLOR_ALT_ARR, StyleCDLR, StyleCDLR_Vorn, SolidColor_CDLR,
        SolidColor_CDLRBlue, SolidColor_CBTSGredientStart, SolidColor_CBTSGredientEnd, SolidColor_CBTSFont, StyleB5Lbl,
        StyleB5G, SolidColor_B5G, StyleB5MoreInfo, StyleNoData, SolidColor_Alert, StyleAlerts, StyleExchMsg, StyleExhNameITO,
        SolidColor_ITOVal, SolidColor_ITOValAlt, SolidColor_ITOGreen, StyleILSR, StyleSysDesc, StyleMSD, StyleTopGScrip,
        StyleROMRenderer, StyleAbtG12, StyleAbtG12W, StyleAbtG14, StyleAbtG14Bld, StyleAbtG12Bld, StyleAbtG12Grey,
        StyleAbt12PreLogin, StyleAbt14PreLogin, StyleAbt14BldPreLogin, StyleAbt12PostLogin, StyleAbt14PostLogin,
        StyleAbt14BldPostLogin, StyleExchTimG14Bld, StyleExchTimG12, COLOR_ALT_ARR_FV, SolidColor_FV,
        SolidColor_FVHeaderTitle, SolidColor_FVHeader, SolidColor_FVHeader1, Text_LoginTitle, Style_LoginTitle,
        StyleLightHeaderLogin, SolidColor_AbtLoginBG, isLoginBGVisible, SolidColor_LoiginBGGradStart,
        SolidColor_LoiginBGGradEnd, SolidColor_TarskGradStart, SolidColor_TarskGradEnd, StyleOELabel, StyleOELabelBld,
        StyleOE18LabelBld, SolidColor_NetPosBG, Img_add32, Img_add48, Img_add72, Img_add114, Img_ArrowDown32,
        Img_ArrowDown48, Img_ArrowDown72, Img_ArrowDown114, Img_ArrowUp32, Img_ArrowUp48, Img_ArrowUp72, Img_ArrowUp114,
        Img_back32, Img_back48, Img_back72, Img_back114, Img_BtnMenu32, Img_BtnMenu48, Img_BtnMenu72, Img_BtnMenu114,
        Img_buy32, Img_buy48, Img_buy72, Img_buy114, Img_cancel32, Img_cancel48, Img_cancel72, Img_cancel114, Img_charts32,
        Img_charts48, Img_charts72, Img_charts114, Img_chngePassword32, Img_chngePassword48, Img_chngePassword72,
        Img_chngePassword114, Img_close32, Img_close48, Img_close72, Img_close114, Img_close1632, Img_close1648,
        Img_close1672, Img_close16114, Img_delete_up32, Img_delete_up48, Img_delete_up72, Img_delete_up114, Img_edit_up32,
        Img_edit_up48, Img_edit_up72, Img_edit_up114, Img_editProfile32, Img_editProfile48, Img_editProfile72,
        Img_editProfile114, Img_expand32, Img_expand48, Img_expand72, Img_expand114, Img_expandCollapse32,
        Img_expandCollapse48, Img_expandCollapse72, Img_expandCollapse114, Img_forgotpsw32, Img_forgotpsw48, Img_forgotpsw72,
        Img_forgotpsw114, Img_Historic32, Img_Historic48, Img_Historic72, Img_Historic114, Img_info32, Img_info48,
        Img_info72, Img_info114, Img_intraday32, Img_intraday48, Img_intraday72, Img_intraday114, Img_lookup32, Img_lookup48,
        Img_lookup72, Img_lookup114, Img_MenuDtls32, Img_MenuDtls48, Img_MenuDtls72, Img_MenuDtls114, Img_next32, Img_next48,
        Img_next72, Img_next114, Img_ok32, Img_ok48, Img_ok72, Img_ok114, Img_previous32, Img_previous48, Img_previous72,
        Img_previous114, Img_refresh32, Img_refresh48, Img_refresh72, Img_refresh114, Img_login_settings32,
        Img_login_settings48, Img_login_settings72, Img_login_settings114, Img_save32, Img_save48, Img_save72, Img_save114,
        Img_sell32, Img_sell48, Img_sell72, Img_sell114);
}
