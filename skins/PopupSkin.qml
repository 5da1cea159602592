import QtQuick
import Tavix

// The chrome of the profile-name popup: the gradient graphic in the one edition,
// the solid rectangle in the others.
Item {
    id: skin
    property bool closed: false
    readonly property bool gradientChrome: Skins.gradientChrome

    opacity: enabled ? 1.0 : 0.5
    Behavior on opacity { NumberAnimation { duration: 150 } }

    Item {
        anchors.fill: parent
        visible: !skin.closed
        PanelChromeBL {
            id: rectGrad
            anchors.fill: parent
            visible: skin.gradientChrome
        }
        Rectangle {
            id: rectSolid
            anchors.fill: parent
            visible: !skin.gradientChrome
            radius: 10
            color: Skins.color("SolidColor_BGRECT")
            border.color: Skins.color("SolidColor_BLINE1")
        }
    }
}
