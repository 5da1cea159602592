import QtQuick
import QtQuick.Layouts
import Tavix

// A value in a book row, taking the room its column leaves. The value columns share the row by
// their `share`, whatever their texts, so the columns stand at the same places in every row; a
// figure (a quantity, a price) stands at the right of its column.
Text {
    property bool figure: false
    property real share: 1
    Layout.fillWidth: true
    Layout.preferredWidth: share
    horizontalAlignment: figure ? Text.AlignRight : Text.AlignLeft
    elide: Text.ElideRight
    font.pixelSize: Theme.dp(13)
    color: Theme.textPrimary
}
