import QtQuick
import Tavix

// An entry of a page's list of menu entries (links, back-office pages), drawn as the main menu
// draws its rows: the framed #434343 face and the centred label, a finger tall. Stacked edge to
// edge in a column, the entries read as one list.
MwMenu {
    implicitWidth: Theme.dp(288)
    implicitHeight: Theme.dp(56)
    fillColor: Theme.menuButtonFill
    styleName: "fs14"
}
