pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Tavix

// The mini news list of a watch-list row: the stories without scrolling, or a busy indicator or
// "No data found" of at least 250 high.
NewsMiniASCB {
    id: root
    implicitHeight: root.isData ? lstNews.contentHeight : Theme.dp(250)

    Rectangle {
        anchors.fill: parent
        color: Theme.surface
    }

    ListView {
        id: lstNews
        objectName: "lstNews"
        anchors.fill: parent
        visible: root.isData
        interactive: false
        model: root.aNews
        delegate: NewsListRenderer {
            required news
            width: lstNews.width
        }
    }
    Text {
        objectName: "lblNoData"
        anchors.centerIn: parent
        visible: root.isNoData
        text: qsTr("No data found")
        font.pixelSize: Theme.dp(15)
        color: Theme.textSecondary
    }
    BusyIndicator {
        anchors.centerIn: parent
        running: root.isBusy
        visible: root.isBusy
    }
}
