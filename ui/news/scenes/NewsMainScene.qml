import QtQuick
import Tavix

// The news screen as the market watch's reports pane shows it.
BaseView {
    id: view
    screenSize: sceneSize
    editionCode: sceneEdition
    title: "News"

    NewsMainAS {
        objectName: "news"
        anchors.fill: parent
        isSetAsPopup: false
    }
}
