pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Tavix

// The details of one stock-view record: its source and instrument, the quantities and prices,
// with a close image.
StockViewDetailsGCB {
    id: root
    implicitWidth: Theme.dp(320)
    implicitHeight: layout.implicitHeight + 2 * Theme.spacingSmall
    readonly property string iconFolder: "qrc:/Tavix/assets/icons/" + (Skins.blueTheme ? "blue" : "default") + "/"
                                         + Skins.iconBucket + "/"

    // Read through the bound record, so the lines follow a new one.
    function value(i) { return root.aStockViewData.length > i ? root.aStockViewData[i] : "" }

    component Line: RowLayout {
        property alias caption: lblCaption.text
        property alias value: lblValue.text
        property alias valueName: lblValue.objectName
        Layout.fillWidth: true
        spacing: Theme.spacingMedium
        Text { id: lblCaption; font.pixelSize: Theme.dp(12); color: Theme.textMuted; Layout.preferredWidth: Theme.dp(110); elide: Text.ElideRight }
        Text { id: lblValue; font.pixelSize: Theme.dp(13); color: Theme.textPrimary; Layout.fillWidth: true; elide: Text.ElideRight }
    }

    Rectangle {
        anchors.fill: parent
        color: Theme.surface
        border.color: Theme.cardBorder
    }

    ColumnLayout {
        id: layout
        anchors { left: parent.left; right: parent.right; top: parent.top; margins: Theme.spacingSmall }
        spacing: 2
        RowLayout {
            Layout.fillWidth: true
            Text { objectName: "lblSource"; text: root.value(0); font.bold: true; font.pixelSize: Theme.dp(14); color: Theme.textPrimary; Layout.fillWidth: true; elide: Text.ElideRight }
            ToolButton {
                objectName: "btnClose"
                Layout.preferredWidth: Theme.dp(32)
                Layout.preferredHeight: Theme.dp(32)
                icon.source: root.iconFolder + "close.png"
                icon.color: Skins.blueTheme ? "transparent" : Theme.textSecondary
                icon.width: Theme.dp(20)
                icon.height: Theme.dp(20)
                onClicked: root.closeRequested()
            }
        }
        Line { caption: qsTr("Exchange"); value: root.value(1); valueName: "lblExchange" }
        Line { caption: qsTr("Instrument"); value: root.value(2); valueName: "lblInstrument" }
        Line { caption: qsTr("Qty bought"); value: root.value(4); valueName: "lblBought" }
        Line { caption: qsTr("Qty sold"); value: root.value(6); valueName: "lblSold" }
        Line { caption: qsTr("Price"); value: root.value(5); valueName: "lblPrice" }
        Line { caption: qsTr("Buy avg price"); value: root.value(7); valueName: "lblBuyAvgPrice"; visible: root.bBuyAvgPriceVisible && root.bCombined }
    }
}
