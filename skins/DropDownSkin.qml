import QtQuick
import Tavix

// The chrome of the symbol-lookup and notices popups: a gradient in the one edition,
// a solid fill in the others, faded by state. Used as a Popup's background.
Item {
    id: skin
    property bool closed: false
    readonly property bool gradientChrome: Skins.gradientChrome // decided once, at creation

    opacity: enabled ? 1.0 : 0.5
    Behavior on opacity { NumberAnimation { duration: 150 } }

    Item {
        id: chrome
        anchors.fill: parent
        visible: !skin.closed
        Rectangle {
            id: rectGrad
            anchors.fill: parent
            visible: skin.gradientChrome
            radius: 10
            gradient: Gradient {
                GradientStop { position: 0.0; color: Skins.color("SolidColor_CBTSGredientStart") }
                GradientStop { position: 1.0; color: Skins.color("SolidColor_CBTSGredientEnd") }
            }
        }
        Rectangle {
            id: rectLinear
            anchors.fill: parent
            visible: !skin.gradientChrome
            radius: 10
            color: Skins.color("SolidColor_DDSkinBG")
            border.color: Skins.color("SolidColor_BLINE1")
            border.width: 1
        }
    }
}
