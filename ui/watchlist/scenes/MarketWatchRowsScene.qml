import QtQuick
import Tavix

// Watch-list rows as the market-watch screen lists them, filled by the scene.
BaseView {
    id: view
    screenSize: sceneSize
    editionCode: sceneEdition
    title: "Market Watch"

    Rectangle {
        anchors.fill: parent
        color: Theme.pageBackground
    }
    ListView {
        objectName: "lstScrips"
        anchors.fill: parent
        clip: true
        delegate: MarketWatchRenderer {}
    }
}
