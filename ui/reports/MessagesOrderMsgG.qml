pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Tavix

// The order messages: a refresh bar and one row per message.
MessagesOrderMsgGCB {
    id: root

    Rectangle { anchors.fill: parent; color: Theme.pageBackground }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0
        RowLayout {
            Layout.fillWidth: true
            Layout.margins: Theme.spacingLarge
            Text { text: qsTr("Order Messages"); font.bold: true; font.pixelSize: Theme.dp(15); color: Theme.textPrimary; Layout.fillWidth: true; elide: Text.ElideRight }
            PrimaryButton {
                objectName: "btnRefresh"
                text: qsTr("Refresh")
                enabled: root.bButtonEnabled
                Layout.preferredHeight: Theme.dp(36)
                onClicked: root.sendRequest()
            }
        }
        Rectangle { Layout.fillWidth: true; implicitHeight: 1; color: Theme.divider }
        ListView {
            id: lstOrdMsg
            objectName: "lstOrdMsg"
            Layout.fillWidth: true
            Layout.fillHeight: true
            visible: root.isData
            clip: true
            model: root.aOrderData
            delegate: ReportsOrderMessagesRenderer {
                width: lstOrdMsg.width
            }
        }
        Item { Layout.fillHeight: true; visible: !root.isData }
    }

    Text {
        objectName: "lblNoData"
        anchors.centerIn: parent
        visible: root.isNoData
        text: qsTr("No data found.")
        color: Theme.textSecondary
        font.pixelSize: Theme.dp(15)
    }

    BusyIndicator {
        anchors.centerIn: parent
        running: root.isBusy
        visible: root.isBusy
    }
}
