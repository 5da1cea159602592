import QtQuick
import Tavix

// The purchase power as the report pane shows it, under its heading.
BaseView {
    id: view
    screenSize: sceneSize
    editionCode: sceneEdition
    title: "Purchase Power"

    PurchasePowerG { anchors.fill: parent }
}
