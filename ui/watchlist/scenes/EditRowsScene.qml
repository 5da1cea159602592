import QtQuick
import QtQuick.Controls.Basic
import Tavix

// The rows of the lists being edited: the watch list in edit mode, or the profile list.
BaseView {
    id: view
    screenSize: sceneSize
    editionCode: sceneEdition
    title: "Edit Profile"

    Rectangle {
        anchors.fill: parent
        color: Theme.pageBackground
    }
    ListView {
        objectName: "lstScrips"
        anchors.fill: parent
        clip: true
        visible: model !== null && model !== undefined
        ScrollBar.vertical: ScrollBar {}
        delegate: MWEditRenderer {}
    }
    ListView {
        objectName: "lstProfiles"
        anchors.fill: parent
        clip: true
        visible: model !== null && model !== undefined
        delegate: PrListRenderer {}
    }
}
