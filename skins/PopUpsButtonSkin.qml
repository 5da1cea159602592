import QtQuick
import QtQuick.Controls.Basic
import Tavix

// The buttons of popups: a rounded face in #282E38, tinted to `chromeColor` when it differs.
Button {
    id: control
    property color chromeColor: Theme.popupButtonFill
    property string styleName: "fcW txtbd fs14"

    implicitWidth: 131
    implicitHeight: Skins.popUpsButtonHeight // fixed by density at creation
    leftPadding: 5
    rightPadding: 5
    topPadding: 0
    bottomPadding: 0
    spacing: 5

    contentItem: Item {
        StyledLabel {
            anchors.centerIn: parent
            anchors.verticalCenterOffset: -1
            styleName: control.styleName
            text: control.text
            color: Theme.textShadow
            opacity: 0.35
        }
        StyledLabel {
            anchors.centerIn: parent
            styleName: control.styleName
            text: control.text
        }
    }
    background: Rectangle {
        radius: Math.round(control.height * 0.18)
        border.color: Qt.darker(control.chromeColor, 1.6)
        border.width: 1
        gradient: Gradient {
            // the face stays at or below the fill's lightness, so white labels keep their contrast
            GradientStop { position: 0.0; color: control.down ? Qt.darker(control.chromeColor, 1.25) : control.chromeColor }
            GradientStop { position: 1.0; color: control.down ? Qt.darker(control.chromeColor, 1.1) : Qt.darker(control.chromeColor, 1.15) }
        }
    }
}
