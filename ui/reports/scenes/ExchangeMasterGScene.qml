import QtQuick
import Tavix

// The exchange master screen as its pane shows it, under its heading.
BaseView {
    id: view
    screenSize: sceneSize
    editionCode: sceneEdition
    title: "Exchange Master"

    ExchangeMasterG { anchors.fill: parent }
}
