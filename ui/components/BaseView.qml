pragma ComponentBehavior: Bound
import QtQuick
import Tavix

// The layout half of every full-screen view: the action bar with the edition's logo, the content
// area for the view's own controls, and the slide-down main menu over it for the view that asks.
BaseViewCB {
    id: root
    default property alias content: contentArea.data
    property string title: ""
    property alias actionBar: bar
    readonly property alias actionBarHeight: bar.barHeight

    // The size the view had when it was made; the view stack fills its window with it and
    // follows the window's later sizes.
    implicitWidth: nWidth
    implicitHeight: nHeight

    Rectangle {
        anchors.fill: parent
        color: Theme.viewBackground
    }

    ViewActionBar {
        id: bar
        view: root
        title: root.title
        width: parent.width
        z: 2
    }

    Item {
        id: viewport
        anchors { left: parent.left; right: parent.right; top: bar.bottom; bottom: parent.bottom }
        clip: true

        Item {
            id: contentArea
            anchors.fill: parent
        }

        MainMenuPanel { // drawn over the content
            view: root
            width: parent.width
        }
    }
}
