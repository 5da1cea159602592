import QtQuick
import Tavix

// The links as the detail pane shows them, under its heading.
BaseView {
    id: view
    screenSize: sceneSize
    editionCode: sceneEdition
    title: "Links"

    LinksUI { anchors.fill: parent }
}
