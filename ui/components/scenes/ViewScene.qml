import QtQuick
import Tavix

// One view of a scene, made only once the scene's application object exists, as the view stack
// makes it in the program.
Item {
    id: scene
    objectName: "scene"
    property url view
    property bool ready: false
    // The standard controls take the look's faces and ink, as in the application's window.
    palette.button: Theme.controlFace
    palette.mid: Theme.controlFaceDown
    palette.buttonText: Theme.textPrimary

    Rectangle { // the application's window under the view
        anchors.fill: parent
        color: Theme.pageBackground
    }

    Loader {
        anchors.fill: parent
        active: scene.ready
        source: scene.view
        onLoaded: {
            item.objectName = "view"
            if ("editionCode" in item)
                item.editionCode = sceneEdition // the header of the look pictured; screens without one skip it
        }
    }
}
