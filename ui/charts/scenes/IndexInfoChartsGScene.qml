import QtQuick
import Tavix

// The host of the index chart screen, as the market watch's chart pane holds it.
Rectangle {
    objectName: "scene"
    color: Theme.viewBackground
}
