import QtQuick
import Tavix

// The fair-value calculator as the report pane shows it, under its heading.
BaseView {
    id: view
    screenSize: sceneSize
    editionCode: sceneEdition
    title: "Fair Value"

    FairValueG { objectName: "fairValue"; anchors.fill: parent }
}
