import QtQuick
import QtQuick.Controls.Basic
import Tavix

// The button of the main menu: a framed face, the centred label and its shadow one pixel below.
Button {
    id: control
    property string styleName: "fs14"
    property color fillColor: "#434343"
    property color textShadowColor: "#000000"
    property real textShadowAlpha: 0.6

    implicitWidth: 130
    implicitHeight: 130
    padding: 0

    contentItem: Item {
        StyledLabel {
            anchors.centerIn: parent
            anchors.verticalCenterOffset: 1
            width: Math.min(implicitWidth, parent.width)
            styleName: control.styleName
            text: label.text
            color: control.textShadowColor
            opacity: control.textShadowAlpha
        }
        StyledLabel {
            id: label
            anchors.centerIn: parent
            width: Math.min(implicitWidth, parent.width)
            styleName: control.styleName
            text: control.text
            color: control.down ? "#FFA210" : "#FFFFFF"
        }
    }
    background: Rectangle {
        color: control.down ? Qt.darker(control.fillColor, 1.3) : control.fillColor
        border.color: "#2A2A2A"
        border.width: 1
        Rectangle { // the face's top highlight
            anchors { left: parent.left; right: parent.right; top: parent.top; margins: 1 }
            height: 1
            color: "#5A5A5A"
        }
    }
}
