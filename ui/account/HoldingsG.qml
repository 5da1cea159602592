pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tavix

// The holdings: the exchange filter and a refresh above one row per holding.
HoldingsGCB {
    id: root

    Rectangle {
        anchors.fill: parent
        color: Theme.pageBackground
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        RowLayout {
            Layout.fillWidth: true
            Layout.margins: Theme.spacingLarge
            spacing: Theme.spacingMedium
            Text {
                text: qsTr("Exchange")
                font.pixelSize: Theme.dp(14)
                color: Theme.textLabel
            }
            Dropdown {
                id: ddlExch
                objectName: "ddlExch"
                Layout.fillWidth: true
                Layout.preferredHeight: Theme.dp(38)
                dataProvider: root.aExchanges
                onChange: root.ddlExch_changeHandler(ddlExch.selectedIndex)
                function follow() { ddlExch.setSelectedItemByIndex(root.iSelectedExchange) }
                Component.onCompleted: ddlExch.follow()
                Connections {
                    target: root
                    function onSelectionChanged() { ddlExch.follow() }
                }
            }
            PrimaryButton {
                objectName: "btnRefresh"
                text: qsTr("Refresh")
                font.pixelSize: Theme.dp(13)
                Layout.preferredHeight: Theme.dp(38)
                onClicked: root.getHoldings()
            }
        }
        Rectangle { Layout.fillWidth: true; implicitHeight: 1; color: Theme.divider }

        ListView {
            id: lstHoldings
            objectName: "lstHoldings"
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            model: root.lstHoldings
            delegate: HoldingsRenderer {
                width: lstHoldings.width
            }
        }
    }

    Text {
        objectName: "lblNoData"
        anchors.centerIn: parent
        visible: lstHoldings.count === 0
        text: qsTr("No holdings to show.")
        color: Theme.textSecondary
        font.pixelSize: Theme.dp(15)
    }
}
