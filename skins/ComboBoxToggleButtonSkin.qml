import QtQuick
import QtQuick.Controls.Basic
import Tavix

// The toggle button of the drop-down selector: a gradient face, the label and an arrow.
Button {
    id: control
    checkable: true
    property string styleName: Skins.style("SolidColor_CBTSFont") + " fs14"

    implicitWidth: Math.max(21, label.implicitWidth + arrow.width + 24)
    implicitHeight: Math.max(18, label.implicitHeight + 16)
    leftPadding: 10
    rightPadding: arrow.width + 14
    opacity: enabled ? 1.0 : 0.5

    contentItem: StyledLabel {
        id: label
        styleName: control.styleName
        text: control.text
        verticalAlignment: Text.AlignVCenter
    }
    background: Rectangle {
        id: fill
        radius: 6
        border.color: Qt.darker(Skins.color("SolidColor_CBTSGredientEnd"), 1.5)
        border.width: 1
        gradient: Gradient {
            id: gradient
            GradientStop { position: 0.0; color: control.down || control.checked ? Skins.color("SolidColor_CBTSGredientEnd") : Skins.color("SolidColor_CBTSGredientStart") }
            GradientStop { position: 1.0; color: control.down || control.checked ? Skins.color("SolidColor_CBTSGredientStart") : Skins.color("SolidColor_CBTSGredientEnd") }
        }
        Image {
            id: arrow
            anchors { right: parent.right; rightMargin: 6; verticalCenter: parent.verticalCenter }
            height: Math.round(control.height * 0.55)
            width: height
            source: Skins.icon("expand")
            rotation: control.checked ? 180 : 0
            smooth: true
            fillMode: Image.PreserveAspectFit
        }
    }
}
