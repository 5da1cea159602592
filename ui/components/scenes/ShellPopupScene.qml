import QtQuick
import Tavix

// The login view with the application object's popups opened over it by the scene table.
Item {
    id: scene
    objectName: "scene"
    // The standard controls take the look's faces and ink, as in the application's window.
    palette.button: Theme.controlFace
    palette.mid: Theme.controlFaceDown
    palette.buttonText: Theme.textPrimary
    Login {
        anchors.fill: parent
        editionCode: sceneEdition
    }
}
