import QtQuick
import QtQuick.Layouts
import Tavix

// A value in a book row, taking the room its column leaves.
Text {
    Layout.fillWidth: true
    elide: Text.ElideRight
    font.pixelSize: Theme.dp(13)
    color: Theme.textPrimary
}
