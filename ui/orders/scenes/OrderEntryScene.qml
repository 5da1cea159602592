import QtQuick
import Tavix

// The order entry pane as the market-watch screen shows it, under its heading.
BaseView {
    id: view
    screenSize: sceneSize
    editionCode: sceneEdition
    title: "Order Entry"

    OrderEntryG { objectName: "orderEntry"; anchors.fill: parent }
}
