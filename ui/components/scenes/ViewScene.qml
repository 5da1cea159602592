import QtQuick

// One view of a scene, made only once the scene's application object exists, as the view stack
// makes it in the program.
Item {
    id: scene
    objectName: "scene"
    property url view
    property bool ready: false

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
