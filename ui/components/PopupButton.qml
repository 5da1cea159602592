import QtQuick
import QtQuick.Controls
import Tavix

// A flat button along the bottom edge of a popup.
AbstractButton {
    id: control
    readonly property real dp: StyleSheet.densityClass / 160
    font.pixelSize: Math.round(17 * control.dp)
    font.bold: true
    contentItem: Text {
        text: control.text
        font: control.font
        color: "#1565C0"
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }
    background: Rectangle { color: control.down ? "#E8EEF6" : "transparent"; radius: Math.round(10 * control.dp) }
}
