import QtQuick
import Tavix

// The market status as the report pane shows it, under its heading.
BaseView {
    id: view
    screenSize: sceneSize
    editionCode: sceneEdition
    title: "Market Status"

    MarketStatusG { anchors.fill: parent }
}
