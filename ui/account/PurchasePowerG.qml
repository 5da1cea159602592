pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tavix

// The purchase power figures on a dark panel, the last line by the reply's mode, and a refresh.
PurcahsePowerGCB {
    id: root

    component FigureLine: RowLayout {
        id: line
        property alias caption: lblCaption.text
        property alias value: lblValue.text
        property alias valueName: lblValue.objectName
        property color valueColor: Theme.textOnDark
        Layout.fillWidth: true
        spacing: Theme.spacingMedium
        Text {
            id: lblCaption
            Layout.fillWidth: true
            wrapMode: Text.WordWrap
            font.pixelSize: Theme.dp(14)
            color: Theme.textOnBrand
        }
        Text {
            id: lblValue
            Layout.maximumWidth: root.width * 0.45
            elide: Text.ElideLeft
            horizontalAlignment: Text.AlignRight
            font.pixelSize: Theme.dp(15)
            font.bold: true
            color: line.valueColor
        }
    }

    Rectangle {
        anchors.fill: parent
        color: Theme.brandDark
    }

    Flickable {
        anchors.fill: parent
        contentHeight: column.implicitHeight + 2 * Theme.spacingLarge
        clip: true
        visible: !root.isNoData

        ColumnLayout {
            id: column
            x: Theme.spacingLarge
            y: Theme.spacingLarge
            width: parent.width - 2 * Theme.spacingLarge
            spacing: Theme.spacingMedium

            RowLayout {
                Layout.fillWidth: true
                Text {
                    Layout.fillWidth: true
                    text: qsTr("Purchase Power")
                    font.pixelSize: Theme.dp(16)
                    font.bold: true
                    color: Theme.textOnDark
                }
                PrimaryButton {
                    objectName: "btnRefresh"
                    text: qsTr("Refresh")
                    font.pixelSize: Theme.dp(13)
                    implicitHeight: Theme.dp(32)
                    onClicked: root.getPurchasePower()
                }
            }
            FigureLine { caption: qsTr("Cash Deposit"); value: root.aFigures[0]; valueName: "lblCashDepositValue" }
            FigureLine { caption: qsTr("Share Deposit"); value: root.aFigures[1]; valueName: "lblShareDepositValue" }
            FigureLine { caption: qsTr("Total Deposit"); value: root.aFigures[2]; valueName: "lblCaptionTotalDepositValue" }
            FigureLine { caption: qsTr("Multiplier"); value: root.aFigures[3]; valueName: "lblMultiplierValue" }
            FigureLine { caption: qsTr("Sale Against Delivery"); value: root.aFigures[4]; valueName: "lblSaleAgDelValue" }
            FigureLine {
                caption: qsTr("Booked Profit / Loss")
                value: root.aFigures[5]
                valueName: "lblBookProfitLossValue"
                valueColor: root.bBookProfitLossGain ? Theme.textGain : Theme.textFallOnDark
            }
            FigureLine { caption: qsTr("Pending Order Value"); value: root.aFigures[6]; valueName: "lblPendingOrderValue" }
            FigureLine { caption: qsTr("Purchase Value"); value: root.aFigures[7]; valueName: "lblPurchaseValue" }
            FigureLine {
                caption: qsTr("Balance Purchase Power")
                value: root.aFigures[8]
                valueName: "lblBalancePurchasePowerValue"
                valueColor: root.bBalancePurchasePowerGain ? Theme.textGain : Theme.textFallOnDark
            }
            Rectangle { Layout.fillWidth: true; implicitHeight: 1; color: Theme.lineLight }
            FigureLine {
                objectName: "lblCaptionOpeningPP"
                caption: root.sOpeningPPCaption
                value: root.sOpeningPPValue
                valueName: "lblOpeningPPValue"
            }
        }
    }

    Text {
        objectName: "lblNoData"
        anchors.centerIn: parent
        visible: root.isNoData
        text: qsTr("No data found.")
        color: Theme.textOnDark
        font.pixelSize: Theme.dp(15)
    }
    PrimaryButton {
        anchors { top: parent.top; right: parent.right; margins: Theme.spacingLarge }
        visible: root.isNoData
        text: qsTr("Refresh")
        font.pixelSize: Theme.dp(13)
        implicitHeight: Theme.dp(32)
        onClicked: root.getPurchasePower()
    }
}
