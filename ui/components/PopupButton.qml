import QtQuick
import QtQuick.Controls.Basic
import Tavix

// A flat button along the bottom edge of a popup.
AbstractButton {
    id: control
    // The ink of the label; a button on the popup chrome takes the chrome's.
    property color ink: Theme.popupButtonText
    font.pixelSize: Theme.dp(17)
    font.bold: true
    contentItem: Text {
        text: control.text
        font: control.font
        color: control.ink
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }
    background: Rectangle { color: control.down ? Theme.popupButtonDown : "transparent"; radius: Theme.popupRadius }
}
