import QtQuick
import QtQuick.Controls.Basic
import Tavix

// The toggle button of the drop-down selector: a gradient face, the label and an arrow.
Button {
    id: control
    checkable: true
    property string styleName: Skins.style("SolidColor_CBTSFont") + " fs14"

    readonly property int arrowSize: Math.round(height * 0.55)

    implicitWidth: Math.max(21, implicitContentWidth + arrowSize + 24)
    implicitHeight: Math.max(18, implicitContentHeight + 16)
    leftPadding: 10
    rightPadding: arrowSize + 14
    opacity: enabled ? 1.0 : 0.5

    contentItem: StyledLabel {
        styleName: control.styleName
        text: control.text
        verticalAlignment: Text.AlignVCenter
        // A narrow selector shrinks a longer choice a little before it is cut.
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: Math.round(font.pixelSize * 0.75)
    }
    background: Rectangle {
        radius: 6
        border.color: Qt.darker(Skins.color("SolidColor_CBTSGredientEnd"), 1.5)
        border.width: 1
        gradient: Gradient {
            GradientStop { position: 0.0; color: control.down || control.checked ? Skins.color("SolidColor_CBTSGredientEnd") : Skins.color("SolidColor_CBTSGredientStart") }
            GradientStop { position: 1.0; color: control.down || control.checked ? Skins.color("SolidColor_CBTSGredientStart") : Skins.color("SolidColor_CBTSGredientEnd") }
        }
        Image { // the arrow
            anchors { right: parent.right; rightMargin: 6; verticalCenter: parent.verticalCenter }
            height: control.arrowSize
            width: height
            source: Skins.icon("expand")
            rotation: control.checked ? 180 : 0
            smooth: true
            fillMode: Image.PreserveAspectFit
        }
    }
}
