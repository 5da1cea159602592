import QtQuick
import QtQuick.Templates as T
import Tavix

// A text button on a view's action bar (Back, Close): 40 dp high and at least 48 dp wide, so it
// keeps a finger's size at every density; its caller places it on the bar.
// Its text and face are its own, so it builds on the template button: the style's button would
// add its own bindings and files for parts that are replaced anyway.
T.ToolButton {
    id: control
    property color textColor: Theme.actionBarText
    implicitHeight: Theme.dp(40)
    implicitWidth: Math.max(Theme.dp(48), implicitContentWidth + leftPadding + rightPadding)
    padding: 0
    font.pixelSize: Theme.dp(15)
    contentItem: Text {
        text: control.text
        font: control.font
        color: control.textColor
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        leftPadding: Theme.spacingSmall
        rightPadding: Theme.spacingSmall
    }
    background: Rectangle { color: control.down ? Theme.pressedShade : "transparent"; radius: Theme.dp(4) }
}
