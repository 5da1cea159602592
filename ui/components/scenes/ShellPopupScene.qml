import QtQuick
import Tavix

// The login view with the application object's popups opened over it by the scene table.
Item {
    id: scene
    objectName: "scene"
    Login { anchors.fill: parent }
}
