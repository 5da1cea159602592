import QtQuick
import Tavix

// The order messages as the report pane shows them, under its heading.
BaseView {
    id: view
    screenSize: sceneSize
    editionCode: sceneEdition
    title: "Messages"

    MessagesOrderMsgG { anchors.fill: parent }
}
