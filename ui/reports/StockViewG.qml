pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Tavix

// The stock view: the total current value above one row per instrument.
StockViewGCB {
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
            Text { text: qsTr("Total current value"); font.pixelSize: Theme.dp(14); color: Theme.textLabel; Layout.fillWidth: true; elide: Text.ElideRight }
            Text { objectName: "lblCurrentTotal"; text: root.strCurrentTotal; font.bold: true; font.pixelSize: Theme.dp(15); color: Theme.textPrimary }
        }
        Rectangle { Layout.fillWidth: true; implicitHeight: 1; color: Theme.divider }

        ListView {
            id: lstStockView
            objectName: "lstStockView"
            Layout.fillWidth: true
            Layout.fillHeight: true
            visible: root.isData
            clip: true
            model: root.aStockViewData
            delegate: StockViewRenderer {}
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
