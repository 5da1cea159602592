#pragma once

#include <QColor>
#include <QObject>
#include <QtQml/qqmlregistration.h>

#include "skins/Skins.h"

// The one place where QML layouts take their colours and spacings from: named, typed values
// (so a misspelt name is a lint and load error, not a silent default), the colours that differ
// between the default and the blue themes, and `dp()` for sizes given at 160 dpi. Theme slots
// by name stay with `Skins`, style classes with `StyleSheet`; this adds the layout colours that
// were written out in each file. The density is fixed when the singleton is created, as for the
// style sheet; the theme colours are read as they stand.
class Theme : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

    // Surfaces
    Q_PROPERTY(QColor pageBackground READ pageBackground CONSTANT)
    Q_PROPERTY(QColor viewBackground READ viewBackground CONSTANT)
    Q_PROPERTY(QColor surface READ surface CONSTANT)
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
    Q_PROPERTY(QColor textOnDark READ textOnDark CONSTANT)
    Q_PROPERTY(QColor textOnBrand READ textOnBrand CONSTANT)
    Q_PROPERTY(QColor textShadow READ textShadow CONSTANT)
    Q_PROPERTY(QColor textDark READ textDark CONSTANT)
    Q_PROPERTY(QColor textFall READ textFall CONSTANT)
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

    static QColor pageBackground() { return QColor(0xF3, 0xF5, 0xF8); }
    QColor viewBackground() const;
    static QColor surface() { return QColor(0xFF, 0xFF, 0xFF); }
    static QColor cardBorder() { return QColor(0xDC, 0xE2, 0xEA); }
    static QColor popupBorder() { return QColor(0xD5, 0xDA, 0xE1); }
    static QColor divider() { return QColor(0xE3, 0xE7, 0xEC); }
    // Grey #A1A1A1 at opacity 0.3 behind most popups; black at 0.3 behind the message popup.
    static QColor scrim() { return QColor(0xA1, 0xA1, 0xA1, 0x4D); }
    static QColor scrimDark() { return QColor(0, 0, 0, 0x4D); }
    // Black at half opacity: the backdrop of the index selection.
    static QColor scrimBlack() { return QColor(0, 0, 0, 0x80); }
    static QColor lineDark() { return QColor(0, 0, 0); }
    static QColor lineLight() { return QColor(0xFF, 0xFF, 0xFF); }

    static QColor textPrimary() { return QColor(0x1E, 0x2A, 0x38); }
    static QColor textSecondary() { return QColor(0x3A, 0x47, 0x57); }
    static QColor textLabel() { return QColor(0x5A, 0x67, 0x78); }
    static QColor textMuted() { return QColor(0x87, 0x93, 0xA3); }
    // Text that is shown but not in force: figures that are no longer current.
    static QColor textDisabled() { return QColor(0xB0, 0xB8, 0xC3); }
    static QColor textOnDark() { return QColor(0xFF, 0xFF, 0xFF); }
    static QColor textOnBrand() { return QColor(0xC9, 0xD7, 0xEE); }
    static QColor textShadow() { return QColor(0, 0, 0); }
    static QColor textDark() { return QColor(0x1D, 0x1D, 0x1D); }
    static QColor textFall() { return QColor(0xFE, 0x0D, 0x0D); }
    // Figures of zero or more on a dark panel.
    static QColor textGain() { return QColor(0xFF, 0xD8, 0x00); }
    static QColor blueInk() { return QColor(0x18, 0x30, 0x7B); }
    static QColor blueInkLight() { return QColor(0xC6, 0xF0, 0xFF); }

    static QColor brandDark() { return QColor(0x16, 0x32, 0x5C); }
    static QColor brand() { return QColor(0x1F, 0x4E, 0x8C); }
    static QColor primaryButton() { return QColor(0x1F, 0x5B, 0xA8); }
    static QColor primaryButtonDown() { return QColor(0x17, 0x43, 0x77); }
    static QColor stockViewButton() { return QColor(0x43, 0x43, 0x43); }

    static QColor popupButtonText() { return QColor(0x15, 0x65, 0xC0); }
    static QColor popupButtonDown() { return QColor(0xE8, 0xEE, 0xF6); }
    static QColor popupButtonFill() { return PopUpsButtonTint::kDefaultFill; }
    static QColor positive() { return QColor(0x2E, 0x7D, 0x32); }
    static QColor positiveBorder() { return QColor(0x1B, 0x5E, 0x20); }
    static QColor pressedShade() { return QColor(0, 0, 0, 0x30); }

    static QColor pushButtonBorder() { return QColor(0x66, 0x66, 0x66); }
    static QColor pushButtonFaceStart() { return QColor(0, 0, 0); }
    static QColor pushButtonFaceEnd() { return QColor(0x33, 0x33, 0x33); }
    // The sheet's sell red #DF4D57 darkened until white text on it reads at 4.5:1.
    static QColor destructiveButton() { return QColor(0xC6, 0x28, 0x28); }
    static QColor destructiveButtonDown() { return QColor(0x9E, 0x1F, 0x1F); }

    static QColor menuBackground() { return QColor(0x2A, 0x2A, 0x2A); }
    static QColor menuButtonFill() { return QColor(0x43, 0x43, 0x43); }
    static QColor menuButtonHighlight() { return QColor(0x5A, 0x5A, 0x5A); }
    static QColor menuTextDown() { return QColor(0xFF, 0xA2, 0x10); }
    static QColor menuShadeStart() { return QColor(0, 0, 0, 0x99); }
    static QColor menuShadeEnd() { return QColor(0, 0, 0, 0); }

    static QColor switchOff() { return QColor(0x4B, 0x4B, 0x4B); }
    static QColor switchOffBorder() { return QColor(0x33, 0x32, 0x32); }
    static QColor knob() { return QColor(0xFF, 0xFF, 0xFF); }
    static QColor knobDown() { return QColor(0xE2, 0xE3, 0xE8); }

    // White in the default theme; the blue ink on the blue themes' light bar.
    QColor actionBarText() const;
    // The rule under the action bar: black, or the blue ink.
    QColor actionBarLine() const;
    // Unselected rows of a choice list: white, or the blue ink.
    QColor listText() const;
    // Titles and captions on the popup chrome, dark only where a blue theme draws it solid.
    QColor chromeTitle() const;
    QColor chromeCaption() const;

    int spacingSmall() const { return dp(8); }
    int spacingMedium() const { return dp(12); }
    int spacingLarge() const { return dp(20); }
    int popupPadding() const { return dp(22); }
    int popupRadius() const { return dp(10); }
    int buttonRadius() const { return dp(8); }
    int buttonHeight() const { return dp(50); }

private:
    bool lightChrome() const;

    int m_densityClass;
    Skins m_skins;
};
