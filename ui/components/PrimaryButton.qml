import QtQuick
import QtQuick.Controls
import Tavix

// The main action of an entry screen (Login, Register): a filled button in the brand colour.
Button {
    id: control
    implicitHeight: Theme.buttonHeight
    font.pixelSize: Theme.dp(17)
    font.bold: true
    contentItem: Text {
        text: control.text
        font: control.font
        color: Theme.textOnDark
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }
    background: Rectangle { radius: Theme.buttonRadius; color: control.down ? Theme.primaryButtonDown : Theme.primaryButton }
}
