pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Tavix

// The funds view: a periodicity selector with Submit, then one caption and value line per figure.
FundsViewGCB {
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
            Dropdown {
                id: ddlPeriodicities
                objectName: "ddlPeriodicities"
                Layout.fillWidth: true
                Layout.preferredHeight: Theme.dp(38)
                enabled: root.bControlsEnabled
                dataProvider: root.aPeriodicities
                onChange: root.choosePeriodicity(ddlPeriodicities.selectedIndex)
                function follow() { ddlPeriodicities.setSelectedItemByIndex(root.iSelectedPeriodicity) }
                Component.onCompleted: ddlPeriodicities.follow()
                Connections {
                    target: root
                    function onSelectionChanged() { ddlPeriodicities.follow() }
                }
            }
            PrimaryButton {
                objectName: "btnSubmit"
                text: qsTr("Submit")
                enabled: root.bControlsEnabled
                Layout.preferredHeight: Theme.dp(38)
                onClicked: root.btnSelectFundsView_clickHandler()
            }
        }
        Rectangle { Layout.fillWidth: true; implicitHeight: 1; color: Theme.divider }

        ListView {
            id: lst
            objectName: "lst"
            Layout.fillWidth: true
            Layout.fillHeight: true
            visible: root.isData
            clip: true
            model: root.aFundsViewData
            delegate: FundsViewRenderer {
                width: lst.width
            }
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
