import QtQuick
import QtQuick.Layouts
import Tavix

// One index in a row: the name labels, the value line coloured by the last tick and the arrow
// of the side of the previous close.
IndexTickerObjGCB {
    id: root
    implicitHeight: row.implicitHeight
    implicitWidth: row.implicitWidth

    RowLayout {
        id: row
        anchors.fill: parent
        spacing: Theme.spacingSmall

        Text {
            objectName: "lblIndexExchName"
            visible: text.length > 0
            text: root.lblIndexExchNameText
            textFormat: Text.PlainText
            font.pixelSize: Theme.dp(13)
            font.bold: true
            color: Theme.textPrimary
        }
        Text {
            objectName: "lblExchangeName"
            visible: text.length > 0
            text: root.lblExchangeNameText
            textFormat: Text.PlainText
            font.pixelSize: Theme.dp(12)
            color: Theme.textSecondary
        }
        Text {
            objectName: "lblIndexData"
            Layout.maximumWidth: row.width - x - indicator.width - row.spacing
            text: root.lblIndexDataText
            textFormat: Text.PlainText
            elide: Text.ElideRight
            font.pixelSize: Theme.dp(14)
            font.bold: true
            color: root.valueColor
        }
        Image {
            id: indicator
            objectName: "imgIndicator"
            Layout.preferredWidth: Theme.dp(16)
            Layout.preferredHeight: Theme.dp(16)
            fillMode: Image.PreserveAspectFit
            source: root.imgIndicatorSource
        }
        Item { Layout.fillWidth: true }
    }
}
