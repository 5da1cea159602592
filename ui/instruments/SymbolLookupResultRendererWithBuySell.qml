import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Tavix

// A lookup result row with Buy and Sell: the description and an icon that opens Add, Buy, Sell
// and Close in the row's place while the row is the selected one.
SymbolLookupResultRendererWithBuySellCB {
    id: root
    signal rowTapped()
    readonly property bool actionsShown: root.look === "selected" && root.bAddBuySellVisible

    implicitHeight: Math.max(Theme.dp(52), (root.actionsShown ? actions.implicitHeight
                                                              : description.implicitHeight)
                                           + 2 * Theme.spacingSmall)

    Rectangle {
        anchors.fill: parent
        color: root.look === "selected" ? Theme.pageBackground : Theme.surface
    }
    Rectangle {
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        height: 1
        color: Theme.divider
    }
    TapHandler {
        onTapped: root.rowTapped()
    }

    RowLayout {
        id: description
        objectName: "descriptionGroup"
        anchors { fill: parent; leftMargin: Theme.spacingMedium; rightMargin: Theme.spacingSmall }
        spacing: Theme.spacingSmall
        visible: !root.actionsShown

        Text {
            objectName: "lblScripDesc"
            Layout.fillWidth: true
            text: root.scrip ? root.scrip.sScripDesc : ""
            wrapMode: Text.Wrap
            maximumLineCount: 2
            elide: Text.ElideRight
            font.pixelSize: Theme.dp(14)
            color: Theme.textPrimary
        }
        ToolButton {
            objectName: "btnSubmit"
            Layout.preferredWidth: Theme.dp(44)
            Layout.preferredHeight: Theme.dp(44)
            icon.source: "qrc:/Tavix/assets/icons/" + (Skins.blueTheme ? "blue" : "default") + "/"
                         + Skins.iconBucket + "/buysell.png"
            icon.color: "transparent"
            icon.width: Theme.dp(28)
            icon.height: Theme.dp(28)
            onClicked: {
                root.rowTapped()
                root.btnSubmit_clickHandler()
            }
        }
    }

    RowLayout {
        id: actions
        objectName: "actionGroup"
        anchors { fill: parent; leftMargin: Theme.spacingSmall; rightMargin: Theme.spacingSmall }
        spacing: Theme.spacingSmall
        visible: root.actionsShown

        PopupButton {
            id: btnAdd
            objectName: "btnAdd"
            Layout.fillWidth: true
            Layout.preferredHeight: Theme.dp(34)
            text: qsTr("Add")
            onClicked: root.btnAddAction_clickHandler(btnAdd)
        }
        PopupButton {
            objectName: "btnBuy"
            Layout.fillWidth: true
            Layout.preferredHeight: Theme.dp(34)
            text: qsTr("Buy")
            onClicked: root.btnBuy_clickHandler()
        }
        PopupButton {
            objectName: "btnSell"
            Layout.fillWidth: true
            Layout.preferredHeight: Theme.dp(34)
            text: qsTr("Sell")
            onClicked: root.btnSell_clickHandler()
        }
        PopupButton {
            objectName: "btnClose"
            Layout.fillWidth: true
            Layout.preferredHeight: Theme.dp(34)
            text: qsTr("Close")
            onClicked: root.btnClose_clickHandler()
        }
    }
}
