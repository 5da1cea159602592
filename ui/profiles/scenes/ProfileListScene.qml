import QtQuick
import Tavix

// The profile panel in a view of its own, as the market watch's "Profiles" state would hold it.
BaseView {
    id: view
    screenSize: sceneSize
    editionCode: sceneEdition
    title: "Profiles"

    ProfileListG {
        objectName: "panel"
        anchors.fill: parent
    }
}
