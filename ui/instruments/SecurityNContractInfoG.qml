pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Tavix

// The security and contract information: a search control, then the security view or the
// contract view with its margin block, read from the value list by position.
SecurityNContractInfoGCB {
    id: root

    function value(position: int): string {
        const texts = root.acDetails.texts
        return position < texts.length ? texts[position] : ""
    }

    // A caption and the value at one position of the list, side by side; either wraps.
    component ValueRow: Item {
        id: line
        required property string caption
        required property int position
        property alias valueName: valueLabel.objectName
        Layout.fillWidth: true
        implicitHeight: Math.max(captionLabel.implicitHeight, valueLabel.implicitHeight)
        Text {
            id: captionLabel
            width: Math.round(line.width * 0.45)
            text: line.caption
            font.pixelSize: Theme.dp(14)
            color: Theme.textLabel
            wrapMode: Text.Wrap
        }
        Text {
            id: valueLabel
            x: captionLabel.width + Theme.spacingMedium
            width: line.width - x
            text: root.value(line.position)
            font.pixelSize: Theme.dp(14)
            color: Theme.textPrimary
            horizontalAlignment: Text.AlignRight
            wrapMode: Text.WrapAtWordBoundaryOrAnywhere
        }
    }

    Rectangle { anchors.fill: parent; color: Theme.pageBackground }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        RowLayout {
            Layout.fillWidth: true
            Layout.margins: Theme.spacingLarge
            spacing: Theme.spacingMedium
            Text {
                objectName: "lblScripInfo"
                Layout.fillWidth: true
                text: root.sScripInfo.length > 0 ? root.sScripInfo : qsTr("Search for a scrip")
                font.bold: root.sScripInfo.length > 0
                font.pixelSize: Theme.dp(15)
                color: root.sScripInfo.length > 0 ? Theme.textPrimary : Theme.textSecondary
                wrapMode: Text.Wrap
            }
            ToolButton {
                objectName: "btnSearch"
                icon.source: Skins.icon("lookup")
                icon.color: "transparent"
                icon.width: Theme.dp(28)
                icon.height: Theme.dp(28)
                onClicked: root.btnSearch_clickHandler()
            }
        }
        Rectangle { Layout.fillWidth: true; implicitHeight: 1; color: Theme.divider }

        Flickable {
            Layout.fillWidth: true
            Layout.fillHeight: true
            contentWidth: width
            contentHeight: views.implicitHeight + 2 * Theme.spacingLarge
            clip: true
            visible: root.bSecurityDetails || root.bContractDetails

            ColumnLayout {
                id: views
                x: Theme.spacingLarge
                y: Theme.spacingLarge
                width: parent.width - 2 * Theme.spacingLarge
                spacing: Theme.dp(6)

                ColumnLayout {
                    id: vgSecurityDetails
                    objectName: "vgSecurityDetails"
                    Layout.fillWidth: true
                    visible: root.bSecurityDetails
                    spacing: Theme.dp(6)
                    ValueRow { caption: qsTr("Security Name"); position: 15; valueName: "lblSecurityName" }
                    ValueRow { caption: qsTr("ISIN"); position: 0; valueName: "lblISIN" }
                    ValueRow { caption: qsTr("Instrument Type"); position: 1; valueName: "lblInstrumentType" }
                    ValueRow { caption: qsTr("Face Value"); position: 2; valueName: "lblFaceValue" }
                    ValueRow { caption: qsTr("Issued Capital"); position: 3; valueName: "lblIssuedCaptial" }
                    ValueRow { caption: qsTr("Market Lot"); position: 4; valueName: "lblMarketLot" }
                    ValueRow { caption: qsTr("Price Tick"); position: 5; valueName: "lblPriceTick" }
                    ValueRow { caption: qsTr("Ex Date"); position: 6; valueName: "lblExDate" }
                    ValueRow { caption: qsTr("Purpose"); position: 7; valueName: "lblPurpose" }
                    ValueRow { caption: qsTr("Start Date"); position: 8; valueName: "lblStartDate" }
                    ValueRow { caption: qsTr("End Date"); position: 9; valueName: "lblEndDate" }
                    ValueRow { caption: qsTr("Exposure Multiplier"); position: 10; valueName: "lblExMultiplier" }
                    ValueRow { caption: qsTr("Margin"); position: 11; valueName: "lblMargin" }
                    ValueRow { caption: qsTr("Quantity Freeze"); position: 12; valueName: "lblQuantityFreeze" }
                    ValueRow { caption: qsTr("Pre-Open"); position: 13; valueName: "lblPreOpen" }
                    ValueRow { caption: qsTr("Special Pre-Open"); position: 14; valueName: "lblSpPreOpen" }
                    ValueRow { caption: qsTr("Call Auction"); position: 16; valueName: "lblCallAuction" }
                }

                ColumnLayout {
                    id: vgContractDetails
                    objectName: "vgContractDetails"
                    Layout.fillWidth: true
                    visible: root.bContractDetails
                    spacing: Theme.dp(6)
                    ValueRow { caption: qsTr("Contract Name"); position: 15; valueName: "lblContractName" }
                    ValueRow { caption: qsTr("Underlying Asset"); position: 0; valueName: "lblCULAssets" }
                    ValueRow { caption: qsTr("Price Quote"); position: 1; valueName: "lblCPriceQuote" }
                    ValueRow { caption: qsTr("Market Lot"); position: 2; valueName: "lblCMarketLot" }
                    ValueRow { caption: qsTr("Price Tick"); position: 3; valueName: "lblCPriceTick" }
                    ValueRow { caption: qsTr("Start Date"); position: 4; valueName: "lblCStartDate" }
                    ValueRow { caption: qsTr("End Date"); position: 5; valueName: "lblCEndDate" }
                    ValueRow { caption: qsTr("Ex Date"); position: 6; valueName: "lblCExDate" }
                    ValueRow { caption: qsTr("Maturity"); position: 7; valueName: "lblCMaturity" }
                    ValueRow { caption: qsTr("Exposure Multiplier"); position: 8; valueName: "lblCExMultiplier" }
                    ValueRow { caption: qsTr("Margin"); position: 9; valueName: "lblCMargin" }
                    ValueRow { caption: qsTr("Interest Payment Date"); position: 10; valueName: "lblCIPDate" }
                    ValueRow { caption: qsTr("Delivery Start Date"); position: 11; valueName: "lblCDelStartDate" }
                    ValueRow { caption: qsTr("Delivery End Date"); position: 12; valueName: "lblCDelEndDate" }
                    ValueRow { caption: qsTr("Tender Start Date"); position: 13; valueName: "lblcTenderStartDate" }
                    ValueRow { caption: qsTr("Tender End Date"); position: 14; valueName: "lblCTenderEndDate" }
                }

                ColumnLayout {
                    id: vGrpMarginDetails
                    objectName: "vGrpMarginDetails"
                    Layout.fillWidth: true
                    visible: root.bMarginGroupVisible && root.bContractDetails
                    spacing: 0
                    Component.onCompleted: root.vGrpMarginDetails = vGrpMarginDetails
                }
            }
        }

        Item { Layout.fillWidth: true; Layout.fillHeight: true; visible: !(root.bSecurityDetails || root.bContractDetails) }
    }

    Text {
        objectName: "lblNoData"
        anchors.centerIn: parent
        width: parent.width - 2 * Theme.spacingLarge
        visible: root.isNoData && !root.isBusy
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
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
