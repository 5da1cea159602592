pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Tavix

// The order confirmation: the order's eight values under their captions, then No and Yes.
ConfirmationOrderCB {
    id: root

    Popup {
        id: popup
        parent: Overlay.overlay
        modal: true
        closePolicy: Popup.NoAutoClose
        visible: root.opened
        anchors.centerIn: root.centred ? parent : undefined
        width: Math.min(parent ? parent.width * 0.9 : 320, Theme.dp(420))
        padding: 0
        Overlay.modal: Rectangle { color: Theme.scrim }
        background: PopupSkin {}

        // A plain child, not a contentItem assignment: the rows' ids need an immediate object.
        ColumnLayout {
            width: popup.availableWidth
            spacing: 0

            PopupHeader {
                objectName: "lblTitle"
                Layout.fillWidth: true
                Layout.margins: Theme.popupPadding
                text: "Confirm Order"
            }

            GridLayout {
                Layout.fillWidth: true
                Layout.leftMargin: Theme.popupPadding
                Layout.rightMargin: Theme.popupPadding
                Layout.bottomMargin: Theme.popupPadding
                columns: 2
                columnSpacing: Theme.spacingMedium
                rowSpacing: Theme.spacingSmall

                Repeater {
                    model: [
                        { caption: "Side", key: "Side" },
                        { caption: "Scrip", key: "ScripDescription" },
                        { caption: "Quantity", key: "Qty" },
                        { caption: "Price", key: "Price" },
                        { caption: "Value", key: "Value" },
                        { caption: "Order Type", key: "Type" },
                        { caption: "Validity", key: "Validity" },
                        { caption: "Fill Type", key: "Fill" }
                    ]
                    delegate: Item {
                        id: cell
                        required property var modelData
                        required property int index
                        Layout.columnSpan: 2
                        Layout.fillWidth: true
                        implicitHeight: Math.max(captionText.implicitHeight, valueText.implicitHeight)
                        Text {
                            id: captionText
                            width: parent.width * 0.4
                            text: cell.modelData.caption
                            font.pixelSize: Theme.dp(15)
                            color: Theme.chromeCaption
                        }
                        Text {
                            id: valueText
                            objectName: "lbl" + cell.modelData.key
                            x: parent.width * 0.4
                            width: parent.width * 0.6
                            text: root.oOrderObject[cell.modelData.key] ?? ""
                            wrapMode: Text.Wrap
                            font.pixelSize: Theme.dp(15)
                            font.bold: true
                            color: Theme.chromeTitle
                        }
                    }
                }
            }

            Rectangle { Layout.fillWidth: true; implicitHeight: 1; color: Theme.divider }
            RowLayout {
                Layout.fillWidth: true
                spacing: 0
                PopupButton {
                    objectName: "btnNo"
                    ink: Theme.chromeButtonText
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    implicitHeight: Theme.dp(52)
                    text: "No"
                    font.bold: false
                    onClicked: root.btnNo_clickHandler()
                }
                Rectangle { implicitWidth: 1; implicitHeight: Theme.dp(52); color: Theme.divider }
                PopupButton {
                    objectName: "btnYes"
                    ink: Theme.chromeButtonText
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    implicitHeight: Theme.dp(52)
                    text: "Yes"
                    onClicked: root.btnYes_clickHandler()
                }
            }
        }
    }
}
