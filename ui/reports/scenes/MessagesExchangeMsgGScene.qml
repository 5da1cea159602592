import QtQuick
import Tavix

// The exchange messages as the report pane shows them, under its heading.
BaseView {
    id: view
    screenSize: sceneSize
    editionCode: sceneEdition
    title: "Messages"

    MessagesExchangeMsgG { anchors.fill: parent }
}
