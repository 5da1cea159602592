import QtQuick
import Tavix

// My accounts as the detail pane shows it, under its heading.
BaseView {
    id: view
    screenSize: sceneSize
    editionCode: sceneEdition
    title: "My Accounts"

    MyAccounts { anchors.fill: parent }
}
