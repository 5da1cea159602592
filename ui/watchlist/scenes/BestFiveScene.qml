import QtQuick
import Tavix

// The depth panel as a watch-list row opens it, across the width of the screen.
BaseView {
    id: view
    screenSize: sceneSize
    editionCode: sceneEdition
    title: "Market Depth"

    BestFive {
        objectName: "bestFive"
        width: parent.width
        height: implicitHeight
    }
}
