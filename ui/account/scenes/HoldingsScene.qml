import QtQuick
import Tavix

// The holdings as the report pane shows it, under its heading.
BaseView {
    id: view
    screenSize: sceneSize
    editionCode: sceneEdition
    title: "Holdings"

    HoldingsG { anchors.fill: parent }
}
