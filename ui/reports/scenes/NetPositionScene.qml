import QtQuick
import Tavix

// The net position as the report pane shows it, under its heading.
BaseView {
    id: view
    screenSize: sceneSize
    editionCode: sceneEdition
    title: "Net Position"

    NetPositionG { anchors.fill: parent }
}
