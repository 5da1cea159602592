#pragma once

#include <QColor>
#include <QObject>
#include <QtQml/qqmlregistration.h>

#include "skins/Skins.h"

// Every look-dependent colour: name, default look (dark surfaces), blue looks (light surfaces).
// Values are ARGB; a colour that the two families share is written twice.
#define TAVIX_THEME_COLOURS(X)                                                                                              \
    /* surfaces */                                                                                                          \
    X(pageBackground, 0xFF1D1D1D, 0xFFF3F5F8)                                                                               \
    X(surface, 0xFF2E2E2E, 0xFFFFFFFF)                                                                                      \
    X(surfaceRaised, 0xFF3D3D3D, 0xFFE2E3E8)                                                                                \
    X(cardBorder, 0xFF474747, 0xFFDCE2EA)                                                                                   \
    X(popupBorder, 0xFF4B4B4B, 0xFFD5DAE1)                                                                                  \
    X(divider, 0xFF3D3D3D, 0xFFE3E7EC)                                                                                      \
    /* grey #A1A1A1 at 0.3 behind most popups, black at 0.3 behind the message popup */                                     \
    X(scrim, 0x4DA1A1A1, 0x4DA1A1A1)                                                                                        \
    X(scrimDark, 0x4D000000, 0x4D000000)                                                                                    \
    /* black at half opacity: the backdrop of the index selection */                                                        \
    X(scrimBlack, 0x80000000, 0x80000000)                                                                                   \
    X(lineDark, 0xFF000000, 0xFF000000)                                                                                     \
    X(lineLight, 0xFFFFFFFF, 0xFFFFFFFF)                                                                                    \
    /* text */                                                                                                              \
    X(textPrimary, 0xFFFFFFFF, 0xFF1E2A38)                                                                                  \
    X(textSecondary, 0xFFD8D8D8, 0xFF3A4757)                                                                                \
    X(textLabel, 0xFFC4C4C4, 0xFF4F5B6A)                                                                                    \
    /* captions: the lightest grey that still reads on the surfaces of the look */                                          \
    X(textMuted, 0xFFB0B0B0, 0xFF56626F)                                                                                    \
    /* shown but not in force: figures that are no longer current */                                                        \
    X(textDisabled, 0xFF6E6E6E, 0xFFB0B8C3)                                                                                 \
    X(textOnDark, 0xFFFFFFFF, 0xFFFFFFFF)                                                                                   \
    X(textOnBrand, 0xFFC9D7EE, 0xFFC9D7EE)                                                                                  \
    X(textShadow, 0xFF000000, 0xFF000000)                                                                                   \
    X(textDark, 0xFF1D1D1D, 0xFF1D1D1D)                                                                                     \
    /* figures that fell or rose: a red and a green that read on the look's surfaces */                                     \
    X(textFall, 0xFFFF8A8A, 0xFFB71C1C)                                                                                     \
    X(textRise, 0xFF66BB6A, 0xFF1B5E20)                                                                                     \
    /* the same on a dark or blue panel of a light look */                                                                  \
    X(textFallOnDark, 0xFFFF8A8A, 0xFFFF8A8A)                                                                               \
    X(textRiseOnDark, 0xFF66BB6A, 0xFF66BB6A)                                                                               \
    /* figures of zero or more on a dark panel */                                                                           \
    X(textGain, 0xFFFFD800, 0xFFFFD800)                                                                                     \
    /* the prompt of a text input, on the input's own white face in every look */                                           \
    X(inputPlaceholder, 0xFF6B6B6B, 0xFF6B6B6B)                                                                             \
    /* the white face of inputs and pickers, with black ink, in every look */                                               \
    X(inputFace, 0xFFFFFFFF, 0xFFFFFFFF)                                                                                    \
    /* links and accents drawn as text */                                                                                   \
    X(blueInk, 0xFF8AB4F8, 0xFF18307B)                                                                                      \
    X(blueInkLight, 0xFFC6F0FF, 0xFFC6F0FF)                                                                                 \
    /* the brand header and primary button of the entry screens */                                                          \
    X(brandDark, 0xFF16325C, 0xFF16325C)                                                                                    \
    X(brand, 0xFF1F4E8C, 0xFF1F4E8C)                                                                                        \
    X(primaryButton, 0xFF1F5BA8, 0xFF1F5BA8)                                                                                \
    X(primaryButtonDown, 0xFF174377, 0xFF174377)                                                                            \
    /* the source buttons of a stock-view row */                                                                            \
    X(stockViewButton, 0xFF434343, 0xFF18307B)                                                                              \
    /* popups: the flat buttons' ink reads on the look's popup chrome */                                                    \
    X(popupButtonText, 0xFF8AB4F8, 0xFF1565C0)                                                                              \
    X(popupButtonDown, 0xFF4B4B4B, 0xFFE8EEF6)                                                                              \
    X(popupButtonFill, 0xFF282E38, 0xFF18307B)                                                                              \
    /* coloured action buttons: fills that carry white text */                                                              \
    X(positive, 0xFF2E7D32, 0xFF2E7D32)                                                                                     \
    X(positiveBorder, 0xFF1B5E20, 0xFF1B5E20)                                                                               \
    X(negative, 0xFFC62828, 0xFFC62828)                                                                                     \
    X(pressedShade, 0x30000000, 0x30000000)                                                                                 \
    /* the main menu: its buttons keep their own fill, the frame follows the look */                                        \
    X(menuBackground, 0xFF2A2A2A, 0xFF18307B)                                                                               \
    X(menuButtonFill, 0xFF434343, 0xFF434343)                                                                               \
    X(menuButtonHighlight, 0xFF5A5A5A, 0xFF5A5A5A)                                                                          \
    X(menuTextDown, 0xFFFFA210, 0xFFFFA210)                                                                                 \
    X(menuShadeStart, 0x99000000, 0x6618307B)                                                                               \
    X(menuShadeEnd, 0x00000000, 0x0018307B)                                                                                 \
    /* the action strips under a list row: a band and its buttons */                                                        \
    X(actionStrip, 0xFF2A2A2A, 0xFFE2E3E8)                                                                                  \
    X(actionButtonFill, 0xFF434343, 0xFF18307B)                                                                             \
    X(actionButtonDown, 0xFF5A5A5A, 0xFF2D4DA8)                                                                             \
    /* the standard controls' faces: raised a step above the look's surfaces, darker when pressed */                        \
    X(controlFace, 0xFF3D3D3D, 0xFFE2E3E8)                                                                                  \
    X(controlFaceDown, 0xFF5A5A5A, 0xFFC9CDD6)                                                                              \
    /* switches */                                                                                                          \
    X(switchOff, 0xFF4B4B4B, 0xFF656E7A)                                                                                    \
    X(switchOffBorder, 0xFF333232, 0xFF4F5B6A)                                                                              \
    X(knob, 0xFFFFFFFF, 0xFFFFFFFF)                                                                                         \
    X(knobDown, 0xFFE2E3E8, 0xFFE2E3E8)

// The one place where QML layouts take their colours and spacings from: named, typed values
// (so a misspelt name is a lint and load error, not a silent default), the colours that differ
// between the default and the blue themes, and `dp()` for sizes given at 160 dpi. Theme slots
// by name stay with `Skins`, style classes with `StyleSheet`; this adds the layout colours of
// the two surface families. The density is fixed when the singleton is created, as for the
// style sheet; the look is read as it stands.
class Theme : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

    // Surfaces
    Q_PROPERTY(QColor pageBackground READ pageBackground CONSTANT)
    Q_PROPERTY(QColor viewBackground READ viewBackground CONSTANT)
    Q_PROPERTY(QColor surface READ surface CONSTANT)
    Q_PROPERTY(QColor surfaceRaised READ surfaceRaised CONSTANT)
    Q_PROPERTY(QColor cardBorder READ cardBorder CONSTANT)
    Q_PROPERTY(QColor popupBorder READ popupBorder CONSTANT)
    Q_PROPERTY(QColor divider READ divider CONSTANT)
    Q_PROPERTY(QColor scrim READ scrim CONSTANT)
    Q_PROPERTY(QColor scrimDark READ scrimDark CONSTANT)
    Q_PROPERTY(QColor scrimBlack READ scrimBlack CONSTANT)
    Q_PROPERTY(QColor lineDark READ lineDark CONSTANT)
    Q_PROPERTY(QColor lineLight READ lineLight CONSTANT)
    // Text
    Q_PROPERTY(QColor textPrimary READ textPrimary CONSTANT)
    Q_PROPERTY(QColor textSecondary READ textSecondary CONSTANT)
    Q_PROPERTY(QColor textLabel READ textLabel CONSTANT)
    Q_PROPERTY(QColor textMuted READ textMuted CONSTANT)
    Q_PROPERTY(QColor textDisabled READ textDisabled CONSTANT)
    Q_PROPERTY(QColor inputPlaceholder READ inputPlaceholder CONSTANT)
    Q_PROPERTY(QColor inputFace READ inputFace CONSTANT)
    Q_PROPERTY(QColor textOnDark READ textOnDark CONSTANT)
    Q_PROPERTY(QColor textOnBrand READ textOnBrand CONSTANT)
    Q_PROPERTY(QColor textShadow READ textShadow CONSTANT)
    Q_PROPERTY(QColor textDark READ textDark CONSTANT)
    Q_PROPERTY(QColor textFall READ textFall CONSTANT)
    Q_PROPERTY(QColor textRise READ textRise CONSTANT)
    Q_PROPERTY(QColor textFallOnDark READ textFallOnDark CONSTANT)
    Q_PROPERTY(QColor textRiseOnDark READ textRiseOnDark CONSTANT)
    Q_PROPERTY(QColor textGain READ textGain CONSTANT)
    Q_PROPERTY(QColor blueInk READ blueInk CONSTANT)
    Q_PROPERTY(QColor blueInkLight READ blueInkLight CONSTANT)
    // The brand header and primary button of the entry screens
    Q_PROPERTY(QColor brandDark READ brandDark CONSTANT)
    Q_PROPERTY(QColor brand READ brand CONSTANT)
    Q_PROPERTY(QColor primaryButton READ primaryButton CONSTANT)
    Q_PROPERTY(QColor primaryButtonDown READ primaryButtonDown CONSTANT)
    // The source buttons of a stock-view row
    Q_PROPERTY(QColor stockViewButton READ stockViewButton CONSTANT)
    // Popups
    Q_PROPERTY(QColor popupButtonText READ popupButtonText CONSTANT)
    Q_PROPERTY(QColor popupButtonDown READ popupButtonDown CONSTANT)
    Q_PROPERTY(QColor popupButtonFill READ popupButtonFill CONSTANT)
    Q_PROPERTY(QColor positive READ positive CONSTANT)
    Q_PROPERTY(QColor positiveBorder READ positiveBorder CONSTANT)
    Q_PROPERTY(QColor negative READ negative CONSTANT)
    Q_PROPERTY(QColor pressedShade READ pressedShade CONSTANT)
    // The kit's push buttons: the style sheet's face for secondary actions, a deep red for destructive ones
    Q_PROPERTY(QColor pushButtonBorder READ pushButtonBorder CONSTANT)
    Q_PROPERTY(QColor pushButtonFaceStart READ pushButtonFaceStart CONSTANT)
    Q_PROPERTY(QColor pushButtonFaceEnd READ pushButtonFaceEnd CONSTANT)
    Q_PROPERTY(QColor destructiveButton READ destructiveButton CONSTANT)
    Q_PROPERTY(QColor destructiveButtonDown READ destructiveButtonDown CONSTANT)
    // The main menu and its buttons
    Q_PROPERTY(QColor menuBackground READ menuBackground CONSTANT)
    Q_PROPERTY(QColor menuButtonFill READ menuButtonFill CONSTANT)
    Q_PROPERTY(QColor menuButtonHighlight READ menuButtonHighlight CONSTANT)
    Q_PROPERTY(QColor menuTextDown READ menuTextDown CONSTANT)
    Q_PROPERTY(QColor menuShadeStart READ menuShadeStart CONSTANT)
    Q_PROPERTY(QColor menuShadeEnd READ menuShadeEnd CONSTANT)
    // The action strips under list rows
    Q_PROPERTY(QColor actionStrip READ actionStrip CONSTANT)
    Q_PROPERTY(QColor actionButtonFill READ actionButtonFill CONSTANT)
    Q_PROPERTY(QColor actionButtonDown READ actionButtonDown CONSTANT)
    // The faces of the standard controls
    Q_PROPERTY(QColor controlFace READ controlFace CONSTANT)
    Q_PROPERTY(QColor controlFaceDown READ controlFaceDown CONSTANT)
    // Switches
    Q_PROPERTY(QColor switchOff READ switchOff CONSTANT)
    Q_PROPERTY(QColor switchOffBorder READ switchOffBorder CONSTANT)
    Q_PROPERTY(QColor knob READ knob CONSTANT)
    Q_PROPERTY(QColor knobDown READ knobDown CONSTANT)
    // Colours that the blue themes draw dark on their light faces
    Q_PROPERTY(QColor actionBarText READ actionBarText CONSTANT)
    Q_PROPERTY(QColor actionBarLine READ actionBarLine CONSTANT)
    Q_PROPERTY(QColor listText READ listText CONSTANT)
    Q_PROPERTY(QColor chromeTitle READ chromeTitle CONSTANT)
    Q_PROPERTY(QColor chromeCaption READ chromeCaption CONSTANT)
    Q_PROPERTY(QColor chromeButtonText READ chromeButtonText CONSTANT)
    // Spacings in pixels of this density
    Q_PROPERTY(int spacingSmall READ spacingSmall CONSTANT)
    Q_PROPERTY(int spacingMedium READ spacingMedium CONSTANT)
    Q_PROPERTY(int spacingLarge READ spacingLarge CONSTANT)
    Q_PROPERTY(int popupPadding READ popupPadding CONSTANT)
    Q_PROPERTY(int popupRadius READ popupRadius CONSTANT)
    Q_PROPERTY(int buttonRadius READ buttonRadius CONSTANT)
    Q_PROPERTY(int buttonHeight READ buttonHeight CONSTANT)
    Q_PROPERTY(double density READ density CONSTANT)

public:
    explicit Theme(QObject *parent = nullptr);
    explicit Theme(int densityClass, QObject *parent = nullptr);

    // A length given at 160 dpi, in whole pixels of this screen's density class.
    Q_INVOKABLE int dp(double length) const;
    double density() const { return m_densityClass / 160.0; }

    // The colours of the current look: the default look draws light text on near-black and
    // dark-grey surfaces, the blue looks dark or blue ink on white, light-grey and blue surfaces.
#define TAVIX_THEME_GETTER(name, dark, light)                                                                               \
    QColor name() const                                                                                                     \
    {                                                                                                                       \
        return colourOf(&Palette::name);                                                                                    \
    }
    TAVIX_THEME_COLOURS(TAVIX_THEME_GETTER)
#undef TAVIX_THEME_GETTER
    QColor viewBackground() const;
    static QColor pushButtonBorder()
    {
        return QColor(0x66, 0x66, 0x66);
    }
    static QColor pushButtonFaceStart()
    {
        return QColor(0, 0, 0);
    }
    static QColor pushButtonFaceEnd()
    {
        return QColor(0x33, 0x33, 0x33);
    }
    // The sheet's sell red #DF4D57 darkened until white text on it reads at 4.5:1.
    static QColor destructiveButton()
    {
        return QColor(0xC6, 0x28, 0x28);
    }
    static QColor destructiveButtonDown()
    {
        return QColor(0x9E, 0x1F, 0x1F);
    }

    // White in the default theme; the blue ink on the blue themes' light bar.
    QColor actionBarText() const;
    // The rule under the action bar: black, or the blue ink.
    QColor actionBarLine() const;
    // Unselected rows of a choice list: white, or the blue ink.
    QColor listText() const;
    // Titles and captions on the popup chrome, dark only where a blue theme draws it solid.
    QColor chromeTitle() const;
    QColor chromeCaption() const;
    // The flat buttons' ink on the popup chrome: the popup blue where the chrome is light, a
    // light blue on dark or blue chrome.
    QColor chromeButtonText() const;

    int spacingSmall() const
    {
        return dp(8);
    }
    int spacingMedium() const
    {
        return dp(12);
    }
    int spacingLarge() const
    {
        return dp(20);
    }
    int popupPadding() const
    {
        return dp(22);
    }
    int popupRadius() const
    {
        return dp(10);
    }
    int buttonRadius() const
    {
        return dp(8);
    }
    int buttonHeight() const
    {
        return dp(50);
    }

private:
#define TAVIX_THEME_FIELD(name, dark, light) QRgb name;
    struct Palette
    {
        TAVIX_THEME_COLOURS(TAVIX_THEME_FIELD)
    };
#undef TAVIX_THEME_FIELD
    static const Palette &palette(bool light);
    QColor colourOf(QRgb Palette::*slot) const;
    bool lightChrome() const;

    int m_densityClass;
    Skins m_skins;
};
