import QtQuick
import QtQuick.Controls.Basic
import Tavix

// The kit's single-line text input: its font, paddings and height in dp, at least 40 dp high,
// so the field stays a finger tall at every density instead of following the style's pixels.
TextField {
    implicitHeight: Math.max(Theme.dp(40), contentHeight + topPadding + bottomPadding)
    leftPadding: Theme.spacingSmall
    rightPadding: Theme.spacingSmall
    topPadding: Theme.dp(6)
    bottomPadding: Theme.dp(6)
    font.pixelSize: Theme.dp(15)
}
