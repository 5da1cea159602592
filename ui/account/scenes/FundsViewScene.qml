import QtQuick
import Tavix

// The funds view as the report pane shows it, under its heading.
BaseView {
    id: view
    screenSize: sceneSize
    editionCode: sceneEdition
    title: "Funds View"

    FundsViewG { anchors.fill: parent }
}
