import QtQuick
import Tavix

// The login view with the application object's popups opened over it by the scene table.
Item {
    id: scene
    objectName: "scene"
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
    Login {
        anchors.fill: parent
        editionCode: sceneEdition
    }
}
