import QtQuick
import QtQuick.Controls

// A flat button along the bottom edge of a popup.
AbstractButton {
    id: control
    font.pixelSize: 17
    font.bold: true
    contentItem: Text {
        text: control.text
        font: control.font
        color: "#1565C0"
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }
    background: Rectangle { color: control.down ? "#E8EEF6" : "transparent"; radius: 10 }
}
