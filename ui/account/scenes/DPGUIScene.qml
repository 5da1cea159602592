import QtQuick
import Tavix

// The DP gateway as the detail pane shows it, under its heading.
BaseView {
    id: view
    screenSize: sceneSize
    editionCode: sceneEdition
    title: "DP Gateway"

    DPGUI { anchors.fill: parent }
}
