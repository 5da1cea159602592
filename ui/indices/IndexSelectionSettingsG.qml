pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Tavix

// The index selection form: the header with the limit, the selection list or, in its place, the
// list that orders the ticked indices, and the reorder, save and close buttons.
IndexSelectionSettingsGCB {
    id: root
    implicitWidth: Theme.dp(320)
    implicitHeight: Theme.dp(460)

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        Rectangle {
            Layout.fillWidth: true
            implicitHeight: Math.max(Theme.dp(44), lblHeader.implicitHeight + 2 * Theme.spacingSmall)
            color: Theme.brandDark
            radius: Theme.popupRadius
            Rectangle { // square lower corners against the list
                anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
                height: parent.radius
                color: parent.color
            }
            Text {
                id: lblHeader
                objectName: "lblHeader"
                anchors { fill: parent; leftMargin: Theme.spacingMedium; rightMargin: Theme.spacingMedium }
                verticalAlignment: Text.AlignVCenter
                wrapMode: Text.WordWrap
                text: root.lblHeaderText
                font.pixelSize: Theme.dp(16)
                font.bold: true
                color: root.bHeaderLimitReached ? Theme.textFall : Theme.textOnDark
            }
        }

        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true

            ListView {
                id: lstIndex
                objectName: "lstIndex"
                anchors.fill: parent
                visible: !root.bReArrangeVisible
                clip: true
                model: root.aIndexListCollection
                delegate: IndexListSelectionRenderer {}
                ScrollBar.vertical: ScrollBar {}
            }
            // Any tap on the selection list runs the limit check once the tick box has applied its
            // change; the tap handler only watches, the rows still take the press.
            Item {
                anchors.fill: lstIndex
                visible: lstIndex.visible
                TapHandler {
                    gesturePolicy: TapHandler.DragThreshold
                    onTapped: root.lstIndex_tapped()
                }
            }

            ListView {
                id: lstRearrangeIndexList
                objectName: "lstRearrangeIndexList"
                anchors.fill: parent
                visible: root.bReArrangeVisible
                clip: true
                model: root.aIndexListSelected
                ScrollBar.vertical: ScrollBar {}
                delegate: IndexListEditRenderer {
                    id: editRow
                    // A dropped row takes the place under its middle; rows are of one height.
                    onDragModeChanged: {
                        if (editRow.dragMode)
                            return
                        const to = Math.max(0, Math.min(lstRearrangeIndexList.count - 1,
                                                        Math.round(editRow.y / Math.max(1, editRow.height))))
                        if (to === editRow.index)
                            editRow.y = editRow.index * editRow.height
                        else
                            root.moveRearranged(editRow.index, to)
                    }
                }
            }
            StyledLabel {
                anchors.centerIn: parent
                visible: lstIndex.count === 0 && !root.bReArrangeVisible
                styleName: "fs14"
                color: Theme.textSecondary
                text: qsTr("No indices offered")
            }
        }

        Rectangle { Layout.fillWidth: true; implicitHeight: 1; color: Theme.divider }
        RowLayout {
            Layout.fillWidth: true
            Layout.fillHeight: false
            Layout.preferredHeight: Theme.buttonHeight
            spacing: 0
            PopupButton {
                objectName: "btnSelection"
                Layout.fillWidth: true
                Layout.preferredHeight: Theme.buttonHeight
                text: root.bReArrangeVisible ? qsTr("Select") : qsTr("Reorder")
                onClicked: root.btnReOrder()
            }
            Rectangle { Layout.fillHeight: true; implicitWidth: 1; color: Theme.divider }
            PopupButton {
                objectName: "btnSave"
                Layout.fillWidth: true
                Layout.preferredHeight: Theme.buttonHeight
                text: qsTr("Save")
                onClicked: root.btnSave()
            }
            Rectangle { Layout.fillHeight: true; implicitWidth: 1; color: Theme.divider }
            PopupButton {
                objectName: "btnClose"
                Layout.fillWidth: true
                Layout.preferredHeight: Theme.buttonHeight
                text: qsTr("Close")
                onClicked: root.btnClose()
            }
        }
    }
}
