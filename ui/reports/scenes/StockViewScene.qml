import QtQuick
import Tavix

// The stock view as the report pane shows it, under its heading.
BaseView {
    id: view
    screenSize: sceneSize
    editionCode: sceneEdition
    title: "Stock View"

    StockViewG { anchors.fill: parent }
}
