import QtQuick
import Tavix

// The broker messages as the report pane shows them, under its heading.
BaseView {
    id: view
    screenSize: sceneSize
    editionCode: sceneEdition
    title: "Messages"

    MessagesBrokerMsgG { anchors.fill: parent }
}
