import QtQuick
import QtQuick.Controls.Basic
import Tavix

// A radio button drawn as a label above one of two rectangles: the second at rest,
// the first when over, down, disabled or selected.
RadioButton {
    id: control
    property color firstColor: Skins.color("SolidColor_CDLRBlue")
    property color secondColor: Skins.color("SolidColor_HLBG")
    property string styleName: "fcW txtbd fs12 txtCenter"

    indicator: null
    padding: 6
    contentItem: StyledLabel {
        styleName: control.styleName
        text: control.text
        verticalAlignment: Text.AlignVCenter
    }
    background: Rectangle {
        radius: 4
        color: control.checked || control.down || control.hovered || !control.enabled ? control.firstColor : control.secondColor
        border.color: Qt.lighter(control.firstColor, 1.5)
    }
}
