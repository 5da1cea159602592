import QtQuick
import Tavix

// The heading strip of a view under its action bar.
Rectangle {
    id: strip
    property string text: ""
    height: Theme.dp(52)
    color: Theme.brand
    Text {
        anchors { left: parent.left; leftMargin: Theme.spacingLarge; verticalCenter: parent.verticalCenter }
        text: strip.text
        color: Theme.textOnDark
        font.pixelSize: Theme.dp(19)
        font.bold: true
    }
}
