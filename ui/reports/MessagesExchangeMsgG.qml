pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Tavix

// The exchange messages: exchange, hours and Retrieve, then one row per message.
MessagesExchangeMsgGCB {
    id: root

    Rectangle { anchors.fill: parent; color: Theme.pageBackground }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0
        RowLayout {
            Layout.fillWidth: true
            Layout.margins: Theme.spacingLarge
            spacing: Theme.spacingMedium
            Dropdown {
                id: ddlExch
                objectName: "ddlExch"
                Layout.fillWidth: true
                Layout.preferredHeight: Theme.dp(38)
                enabled: root.bButtonEnabled
                dataProvider: root.aExchanges
                onChange: root.chooseExchange(ddlExch.selectedIndex)
                function follow() { ddlExch.setSelectedItemByIndex(root.iSelectedExchange) }
                Component.onCompleted: ddlExch.follow()
                Connections {
                    target: root
                    function onSelectionChanged() { ddlExch.follow() }
                }
            }
            InputField {
                id: txtHours
                objectName: "txtHours"
                Layout.preferredWidth: Theme.dp(56)
                Layout.preferredHeight: Theme.dp(38)
                placeholderText: qsTr("Hrs")
                placeholderTextColor: Theme.inputPlaceholder
                font.pixelSize: Theme.dp(15)
                maximumLength: 2
                inputMethodHints: Qt.ImhDigitsOnly
                validator: RegularExpressionValidator { regularExpression: /[0-9]*/ }
                text: root.sHours
                onTextEdited: root.sHours = txtHours.text
            }
            PrimaryButton {
                objectName: "btnRetriveExMessages"
                text: qsTr("Retrieve")
                enabled: root.bButtonEnabled
                Layout.preferredHeight: Theme.dp(38)
                onClicked: root.btnRetrieveExMessages_clickHandler()
            }
        }
        Rectangle { Layout.fillWidth: true; implicitHeight: 1; color: Theme.divider }
        ListView {
            id: lstExchangeMsg
            objectName: "lstExchangeMsg"
            Layout.fillWidth: true
            Layout.fillHeight: true
            visible: root.isData
            clip: true
            model: root.aExchangeMessageData
            delegate: ReportsExchangeMsgesRenderer {
                width: lstExchangeMsg.width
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
