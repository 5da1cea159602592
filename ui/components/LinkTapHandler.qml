import QtQuick
import Tavix

// The tap area of a link text: the text's box grown on every side until it is 40 dp tall, so a
// one-line link is a finger high without the text itself growing.
TapHandler {
    margin: parent ? Math.max(0, (Theme.dp(40) - parent.height) / 2) : 0
}
