pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tavix

// The margin block of MCX and NCDEX derivatives: twelve values of the screen's value list.
ColumnLayout {
    id: block
    // The screen's own list, not a copy: the block reads the positions the screen writes.
    property DetailTexts acDetails: null

    function value(position: int): string {
        const texts = block.acDetails ? block.acDetails.texts : []
        return position < texts.length ? texts[position] : ""
    }

    Layout.fillWidth: true
    spacing: Theme.dp(4)

    Text {
        objectName: "lblMarginTitle"
        Layout.fillWidth: true
        Layout.topMargin: Theme.spacingMedium
        text: qsTr("Margin Details")
        font.bold: true
        font.pixelSize: Theme.dp(15)
        color: Theme.textPrimary
    }
    Rectangle { Layout.fillWidth: true; implicitHeight: 1; color: Theme.divider }

    Repeater {
        // Positions 16 to 19 (MCX), 23 to 28 (NCDEX) and 29 and 30 (both).
        model: [16, 17, 18, 19, 23, 24, 25, 26, 27, 28, 29, 30]
        delegate: Item {
            id: line
            required property int modelData
            required property int index
            Layout.fillWidth: true
            implicitHeight: Math.max(captionLabel.implicitHeight, valueLabel.implicitHeight)
            Text {
                id: captionLabel
                width: Math.round(line.width * 0.45)
                text: qsTr("Margin %1").arg(line.index + 1)
                font.pixelSize: Theme.dp(14)
                color: Theme.textLabel
                wrapMode: Text.Wrap
            }
            Text {
                id: valueLabel
                objectName: "lblMargin" + (line.index + 1)
                x: captionLabel.width + Theme.spacingMedium
                width: line.width - x
                text: block.value(line.modelData)
                font.pixelSize: Theme.dp(14)
                color: Theme.textPrimary
                horizontalAlignment: Text.AlignRight
                wrapMode: Text.WrapAtWordBoundaryOrAnywhere
            }
        }
    }
}
