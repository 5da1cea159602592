import QtQuick
import Tavix

// The security/contract details screen as its pane shows it, under its heading.
BaseView {
    id: view
    screenSize: sceneSize
    editionCode: sceneEdition
    title: "Security/Contract Details"

    SecurityNContractInfoG { anchors.fill: parent }
}
