pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Tavix

// One instrument of the stock view with its current value. A long press opens the panel of
// source buttons; a button shows that record's details under the row.
StockViewRendererCB {
    id: root
    required property int index
    readonly property real rowHeight: Theme.dp(48)

    list: ListView.view
    width: ListView.view ? ListView.view.width : implicitWidth
    implicitWidth: Theme.dp(320)
    implicitHeight: content.implicitHeight
    onVisibleChanged: if (!root.visible) root.detailsHidden()

    function column(i) {
        const first = root.groupData && root.groupData.length > 0 ? root.groupData[0] : []
        return first.length > i ? first[i] : ""
    }

    Rectangle {
        anchors.fill: parent
        color: root.index % 2 === 0 ? Theme.surface : Theme.pageBackground
    }

    ColumnLayout {
        id: content
        anchors { left: parent.left; right: parent.right; top: parent.top }
        spacing: 0

        Item {
            Layout.fillWidth: true
            Layout.preferredHeight: root.rowHeight
            TapHandler {
                longPressThreshold: 0.5
                onLongPressed: root.btnButtonsDisplay()
            }
            RowLayout {
                anchors { fill: parent; leftMargin: Theme.spacingLarge; rightMargin: Theme.spacingLarge }
                spacing: Theme.spacingMedium
                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: 0
                    Text { objectName: "lblSscripDesc"; text: root.column(2); font.bold: true; font.pixelSize: Theme.dp(14); color: Theme.textPrimary; Layout.fillWidth: true; elide: Text.ElideRight }
                    Text { text: root.column(1) + "  " + root.column(3); font.pixelSize: Theme.dp(12); color: Theme.textSecondary; Layout.fillWidth: true; elide: Text.ElideRight }
                }
                ColumnLayout {
                    spacing: 0
                    Text { text: qsTr("Current value"); font.pixelSize: Theme.dp(11); color: Theme.textMuted; Layout.alignment: Qt.AlignRight }
                    Text { objectName: "lblCurrentValue"; text: root.strCurrentValue; font.pixelSize: Theme.dp(14); color: Theme.textPrimary; Layout.alignment: Qt.AlignRight }
                }
            }
        }

        // The panel of source buttons.
        Rectangle {
            id: tileGrpDetailsbtn
            objectName: "tileGrpDetailsbtn"
            Layout.fillWidth: true
            Layout.preferredHeight: root.bButtonsVisible ? root.iPanelRowHeights * root.rowHeight : 0
            visible: root.bButtonsVisible
            color: Theme.divider
            clip: true
            GridLayout {
                anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter; margins: 1 }
                columns: 3
                rowSpacing: 1
                columnSpacing: 1
                Repeater {
                    model: root.aButtonCaptions
                    delegate: Button {
                        id: sourceButton
                        required property int index
                        required property string modelData
                        objectName: "btnSource" + sourceButton.index
                        Layout.fillWidth: true
                        Layout.preferredHeight: Theme.dp(38)
                        Layout.preferredWidth: 1
                        enabled: root.aButtonsEnabled.length > sourceButton.index && root.aButtonsEnabled[sourceButton.index]
                        font.pixelSize: Theme.dp(13)
                        contentItem: Text {
                            text: sourceButton.modelData
                            font: sourceButton.font
                            color: sourceButton.enabled ? Theme.textOnDark : Theme.textMuted
                            horizontalAlignment: Text.AlignHCenter
                            verticalAlignment: Text.AlignVCenter
                            elide: Text.ElideRight
                        }
                        background: Rectangle { color: sourceButton.down ? Theme.primaryButtonDown : Theme.stockViewButton }
                        onClicked: root.onDetailsClick(sourceButton.index)
                    }
                }
            }
        }

        // The details of the chosen record.
        Item {
            id: expandState
            objectName: "expandState"
            Layout.fillWidth: true
            Layout.preferredHeight: root.bStockViewDetailsVisible ? details.implicitHeight : 0
            visible: root.bStockViewDetailsVisible
            StockViewDetailsG {
                id: details
                anchors.fill: parent
                aStockViewData: root.aDetailsRecord
                onCloseRequested: root.closeDetails()
                onVisibleChanged: if (details.visible) fadeIn.restart()
                NumberAnimation { id: fadeIn; target: details; property: "opacity"; from: 0; to: 1; duration: 200 }
            }
        }
    }
    Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: 1; color: Theme.divider }
}
