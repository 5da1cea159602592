import QtQuick
import Tavix

// Funds management as the detail pane shows it, under its heading.
BaseView {
    id: view
    screenSize: sceneSize
    editionCode: sceneEdition
    title: "Funds Management"

    PGUI { anchors.fill: parent }
}
