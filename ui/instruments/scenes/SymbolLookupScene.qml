import QtQuick
import Tavix

// The instrument search as its popup shows it over the watch list: backdrop and panel.
Rectangle {
    id: scene
    width: sceneSize.width
    height: sceneSize.height
    color: Theme.pageBackground

    Rectangle {
        anchors.fill: parent
        color: Theme.scrim
    }
    Rectangle {
        anchors.centerIn: parent
        width: Math.min(scene.width * 0.94, Theme.dp(460))
        height: scene.height * 0.92
        radius: Theme.popupRadius
        color: Theme.surface
        border.color: Theme.popupBorder
        clip: true

        SymbolLookupG {
            objectName: "lookup"
            anchors.fill: parent
        }
    }
}
