import QtQuick
import QtQuick.Layouts
import Tavix

// The index strip above the market watch: the selector's index name and the ticker beside it.
BaseView {
    id: view
    screenSize: sceneSize
    editionCode: sceneEdition
    title: "Market Watch"

    Rectangle {
        anchors { left: parent.left; right: parent.right; top: parent.top }
        height: Theme.dp(44)
        color: Theme.viewBackground
        RowLayout {
            anchors { fill: parent; leftMargin: Theme.spacingLarge; rightMargin: Theme.spacingLarge }
            spacing: Theme.spacingMedium
            Text {
                text: "NIFTY 50"
                font.pixelSize: Theme.dp(14)
                color: Theme.listText
            }
            IndexTickerObjG {
                objectName: "ticker"
                Layout.fillWidth: true
            }
        }
        Rectangle {
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
            height: 1
            color: Theme.divider
        }
    }
}
