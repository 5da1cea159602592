import QtQuick
import Tavix

// One view of a scene, made only once the scene's application object exists, as the view stack
// makes it in the program.
Item {
    id: scene
    objectName: "scene"
    property url view
    property bool ready: false
    // The scene's window takes the look's palette for the standard controls, as the application's
    // window does, so that the popups over the scene inherit it too.
    readonly property var sceneWindow: scene.Window.window
    onSceneWindowChanged: {
        if (!scene.sceneWindow)
            return
        scene.sceneWindow.palette.button = Theme.controlFace
        scene.sceneWindow.palette.mid = Theme.controlFaceDown
        scene.sceneWindow.palette.buttonText = Theme.textPrimary
    }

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
