pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Tavix

// The net position: position kind and product type with Submit above one row per position.
NetPositionGCB {
    id: root

    Rectangle {
        anchors.fill: parent
        color: Theme.pageBackground
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        GridLayout {
            Layout.fillWidth: true
            Layout.margins: Theme.spacingLarge
            columns: 2
            columnSpacing: Theme.spacingMedium
            rowSpacing: Theme.spacingSmall
            Dropdown {
                id: ddlPositionType
                objectName: "ddlPositionType"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                Layout.preferredHeight: Theme.dp(38)
                enabled: root.bControlsEnabled
                dataProvider: root.aPositionTypes
                onChange: root.choosePositionType(ddlPositionType.selectedIndex)
                function follow() { ddlPositionType.setSelectedItemByIndex(root.iSelectedPositionType) }
                Component.onCompleted: ddlPositionType.follow()
                Connections {
                    target: root
                    function onSelectionChanged() { ddlPositionType.follow() }
                }
            }
            PrimaryButton {
                objectName: "btnSubmit"
                text: qsTr("Submit")
                font.pixelSize: Theme.dp(14)
                enabled: root.bControlsEnabled
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                Layout.preferredHeight: Theme.dp(38)
                onClicked: root.SubmitNetPositionRequest()
            }
            Dropdown {
                id: ddlProductrType
                objectName: "ddlProductrType"
                Layout.columnSpan: 2
                Layout.fillWidth: true
                Layout.preferredHeight: Theme.dp(38)
                enabled: root.bControlsEnabled
                dataProvider: root.aProductTypes
                onChange: root.chooseProductType(ddlProductrType.selectedIndex)
                function follow() { ddlProductrType.setSelectedItemByIndex(root.iSelectedProductType) }
                Component.onCompleted: ddlProductrType.follow()
                Connections {
                    target: root
                    function onSelectionChanged() { ddlProductrType.follow() }
                }
            }
        }
        Rectangle { Layout.fillWidth: true; implicitHeight: 1; color: Theme.divider }

        ListView {
            id: lstNetPosition
            objectName: "lstNetPosition"
            Layout.fillWidth: true
            Layout.fillHeight: true
            visible: root.isData
            clip: true
            currentIndex: -1
            model: root.acNetPositionRes
            delegate: NetPositionRenderer {}
        }
        Item { Layout.fillHeight: true; visible: !root.isData }
    }

    Text {
        objectName: "lblNoData"
        anchors.centerIn: parent
        width: parent.width - 2 * Theme.spacingLarge
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        visible: root.isNoData && !root.isBusy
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
