pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Tavix

// The trade history: segment, from and to dates and Get, then one row per past trade.
TradeHistoryGCB {
    id: root

    Rectangle { anchors.fill: parent; color: Theme.pageBackground }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0
        ColumnLayout {
            Layout.fillWidth: true
            Layout.margins: Theme.spacingLarge
            spacing: Theme.spacingMedium
            Dropdown {
                id: ddlExch
                objectName: "ddlExch"
                Layout.fillWidth: true
                Layout.preferredHeight: Theme.dp(38)
                dataProvider: root.aExchanges
                onChange: root.chooseExchange(ddlExch.selectedIndex)
                function follow() { ddlExch.setSelectedItemByIndex(root.iSelectedExchange) }
                Component.onCompleted: ddlExch.follow()
                Connections {
                    target: root
                    function onSelectionChanged() { ddlExch.follow() }
                }
            }
            RowLayout {
                Layout.fillWidth: true
                spacing: Theme.spacingMedium
                Button {
                    objectName: "btnFromDate"
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    Layout.preferredHeight: Theme.dp(38)
                    background: Rectangle {
                        radius: Theme.buttonRadius
                        color: Theme.surface
                        border.color: Theme.cardBorder
                    }
                    contentItem: Text {
                        objectName: "lblFromDate"
                        text: root.lblFromDate
                        font.pixelSize: Theme.dp(14)
                        color: Theme.textPrimary
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                        elide: Text.ElideRight
                    }
                    onClicked: root.setFromDate()
                }
                Text {
                    text: qsTr("to")
                    font.pixelSize: Theme.dp(14)
                    color: Theme.textSecondary
                }
                Button {
                    objectName: "btnToDate"
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    Layout.preferredHeight: Theme.dp(38)
                    background: Rectangle {
                        radius: Theme.buttonRadius
                        color: Theme.surface
                        border.color: Theme.cardBorder
                    }
                    contentItem: Text {
                        objectName: "lblToDate"
                        text: root.lblToDate
                        font.pixelSize: Theme.dp(14)
                        color: Theme.textPrimary
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                        elide: Text.ElideRight
                    }
                    onClicked: root.setToDate()
                }
            }
            PrimaryButton {
                objectName: "btnGetTradeHistory"
                Layout.fillWidth: true
                Layout.preferredHeight: Theme.dp(38)
                text: qsTr("Get Trade History")
                onClicked: root.btnGetTradeHistory_clickHandler()
            }
        }
        Rectangle { Layout.fillWidth: true; implicitHeight: 1; color: Theme.divider }
        ListView {
            id: lstTradeHistory
            objectName: "lstTradeHistory"
            Layout.fillWidth: true
            Layout.fillHeight: true
            visible: !root.bVGrpNoData
            clip: true
            model: root.aTradeHistory
            delegate: Rectangle {
                id: tradeRow
                required property var rowData
                width: lstTradeHistory.width
                implicitHeight: fields.implicitHeight + 2 * Theme.spacingSmall
                color: Theme.surface
                Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: 1; color: Theme.divider }
                Column {
                    id: fields
                    anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter
                              leftMargin: Theme.spacingMedium; rightMargin: Theme.spacingMedium }
                    // The fields' meanings are the server's: the first one leads, the others follow.
                    Text {
                        width: parent.width
                        text: tradeRow.rowData.length > 0 ? tradeRow.rowData[0] : ""
                        font.pixelSize: Theme.dp(15)
                        font.bold: true
                        color: Theme.textPrimary
                        elide: Text.ElideRight
                    }
                    Text {
                        width: parent.width
                        text: tradeRow.rowData.slice(1).filter(field => field !== "").join("  ·  ")
                        visible: text !== ""
                        font.pixelSize: Theme.dp(13)
                        color: Theme.textSecondary
                        wrapMode: Text.Wrap
                    }
                }
            }
        }
        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true
            visible: root.bVGrpNoData
            Text {
                objectName: "lblNoData"
                anchors { left: parent.left; right: parent.right; top: parent.top; margins: Theme.spacingLarge }
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                text: qsTr("No Data Found")
                color: Theme.textSecondary
                font.pixelSize: Theme.dp(15)
            }
        }
    }
}
