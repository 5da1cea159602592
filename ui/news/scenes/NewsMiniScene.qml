import QtQuick
import QtQuick.Layouts
import Tavix

// A watch-list row with its news panel open below it.
BaseView {
    id: view
    screenSize: sceneSize
    editionCode: sceneEdition
    title: "Market Watch"

    ColumnLayout {
        anchors { left: parent.left; right: parent.right; top: parent.top }
        spacing: 0
        Rectangle {
            Layout.fillWidth: true
            implicitHeight: Theme.dp(48)
            color: Theme.surface
            Text {
                anchors { left: parent.left; leftMargin: Theme.spacingLarge; verticalCenter: parent.verticalCenter }
                text: "SBIN EQ NSE"
                font.bold: true
                font.pixelSize: Theme.dp(15)
                color: Theme.textPrimary
            }
            Text {
                anchors { right: parent.right; rightMargin: Theme.spacingLarge; verticalCenter: parent.verticalCenter }
                text: "2500.05"
                font.pixelSize: Theme.dp(15)
                color: Theme.textPrimary
            }
        }
        Rectangle { Layout.fillWidth: true; implicitHeight: 1; color: Theme.divider }
        NewsMiniAS {
            objectName: "news"
            Layout.fillWidth: true
            Layout.preferredHeight: implicitHeight
        }
        Rectangle { Layout.fillWidth: true; implicitHeight: 1; color: Theme.divider }
    }
}
