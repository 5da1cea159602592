import QtQuick
import Tavix

// The about screen as the detail pane shows it, under its heading.
BaseView {
    id: view
    screenSize: sceneSize
    editionCode: sceneEdition
    title: "About"

    AboutG { anchors.fill: parent }
}
