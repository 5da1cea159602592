import QtQuick
import QtQuick.Controls.Basic
import Tavix

// The button of the main menu: a framed face, the centred label and its shadow one pixel below.
Button {
    id: control
    property string styleName: "fs14"
    property color fillColor: Theme.menuButtonFill
    property color textShadowColor: Theme.textShadow
    property real textShadowAlpha: 0.6
    // A link entry underlines its label and sets it in italics.
    property bool linkLabel: false
    // A long label wraps onto more lines, centred, instead of being cut short.
    property bool wrapLabel: false

    implicitWidth: 130
    implicitHeight: 130
    padding: 0

    contentItem: Item {
        StyledLabel {
            anchors.centerIn: parent
            anchors.verticalCenterOffset: 1
            width: Math.min(implicitWidth, parent.width)
            styleName: control.styleName
            wrapMode: control.wrapLabel ? Text.Wrap : Text.NoWrap
            horizontalAlignment: Text.AlignHCenter
            font.underline: control.linkLabel
            font.italic: control.linkLabel
            text: control.text
            color: control.textShadowColor
            opacity: control.textShadowAlpha
        }
        StyledLabel {
            anchors.centerIn: parent
            width: Math.min(implicitWidth, parent.width)
            styleName: control.styleName
            wrapMode: control.wrapLabel ? Text.Wrap : Text.NoWrap
            horizontalAlignment: Text.AlignHCenter
            font.underline: control.linkLabel
            font.italic: control.linkLabel
            text: control.text
            color: control.down ? Theme.menuTextDown : Theme.textOnDark
        }
    }
    background: Rectangle {
        color: control.down ? Qt.darker(control.fillColor, 1.3) : control.fillColor
        border.color: Theme.menuBackground
        border.width: 1
        Rectangle { // the face's top highlight
            anchors { left: parent.left; right: parent.right; top: parent.top; margins: 1 }
            height: 1
            color: Theme.menuButtonHighlight
        }
    }
}
