import QtQuick
import QtQuick.Controls.Basic
import Tavix

// The two lists of the index selection: the choice list and the order list.
BaseView {
    id: view
    screenSize: sceneSize
    editionCode: sceneEdition
    title: "Select Index"

    Rectangle {
        anchors.fill: parent
        color: Theme.pageBackground
    }
    ListView {
        objectName: "lstIndex"
        anchors.fill: parent
        clip: true
        visible: model !== null && model !== undefined
        ScrollBar.vertical: ScrollBar {}
        delegate: IndexListSelectionRenderer {}
    }
    ListView {
        objectName: "lstRearrangeIndexList"
        anchors.fill: parent
        clip: true
        visible: model !== null && model !== undefined
        ScrollBar.vertical: ScrollBar {}
        delegate: IndexListEditRenderer {}
    }
}
