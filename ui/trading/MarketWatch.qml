import QtQuick
import Tavix

// The main screen of a session; its watch lists and panes come with the market-watch screen.
MarketWatchCB {
    id: root

    Rectangle {
        anchors.fill: parent
        color: Theme.viewBackground
    }
    ViewActionBar {
        id: bar
        view: root
        title: qsTr("Market Watch")
        width: parent.width
        z: 2
    }
}
