import QtQuick
import Tavix

// An entry of a page's list of menu entries (links, back-office pages), drawn as the main menu
// draws its rows: the framed #434343 face and the centred label, a finger tall. Stacked edge to
// edge in a column, the entries read as one list.
MwMenu {
    implicitWidth: Theme.dp(288)
    // A wrapped label makes the entry taller, with the same margins above and below it.
    implicitHeight: Math.max(Theme.dp(56), contentItem.childrenRect.height + 2 * Theme.spacingMedium)
    wrapLabel: true
    leftPadding: Theme.spacingSmall
    rightPadding: Theme.spacingSmall
    fillColor: Theme.menuButtonFill
    styleName: "fs14"
}
