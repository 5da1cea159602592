pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Tavix

// The broker messages: a refresh bar and one row per message.
MessagesBrokerMsgGCB {
    id: root

    Rectangle { anchors.fill: parent; color: Theme.pageBackground }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0
        RowLayout {
            Layout.fillWidth: true
            Layout.margins: Theme.spacingLarge
            Text { text: qsTr("Broker Messages"); font.bold: true; font.pixelSize: Theme.dp(15); color: Theme.textPrimary; Layout.fillWidth: true; elide: Text.ElideRight }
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
            id: lstBrokerMsg
            objectName: "lstBrokerMsg"
            Layout.fillWidth: true
            Layout.fillHeight: true
            visible: root.isData
            clip: true
            model: root.aBrokerMsgData
            delegate: ReportsBrokerMsgRenderer {
                width: lstBrokerMsg.width
            }
        }
        Item { Layout.fillHeight: true; visible: !root.isData }
    }

    Text {
        objectName: "lblNoData"
        anchors.centerIn: parent
        width: parent.width - 2 * Theme.spacingLarge
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        visible: root.isNoData
        text: root.sNoDataMessage
        color: Theme.textSecondary
        font.pixelSize: Theme.dp(15)
    }

    BusyIndicator {
        anchors.centerIn: parent
        running: root.isBusy
        visible: root.isBusy
    }
}
