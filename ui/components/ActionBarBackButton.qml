import QtQuick
import QtQuick.Controls
import Tavix

// The Back button at the right end of a view's action bar.
ToolButton {
    id: control
    anchors { right: parent.right; verticalCenter: parent.verticalCenter }
    font.pixelSize: Theme.dp(15)
    text: qsTr("Back")
    contentItem: Text {
        text: control.text
        font: control.font
        color: Theme.textOnDark
        verticalAlignment: Text.AlignVCenter
        leftPadding: Theme.spacingSmall
        rightPadding: Theme.spacingSmall
    }
    background: Rectangle { color: control.down ? Theme.pressedShade : "transparent"; radius: 4 }
}
