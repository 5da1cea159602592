import QtQuick
import Tavix

// The view base as the market-watch screen uses it: header, menu toggle and a watch list beneath.
BaseView {
    id: view
    objectName: "view"
    screenSize: sceneSize
    editionCode: sceneEdition
    menuBarVisible: true
    title: "Market Watch"

    WatchListSample { anchors.fill: parent }
}
