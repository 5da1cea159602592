import QtQuick
import Tavix

// A caption in a book row.
Text {
    font.pixelSize: Theme.dp(12)
    color: Theme.textSecondary
}
