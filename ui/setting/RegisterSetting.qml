pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tavix

// The broker registration screen: the stored broker shown read-only until the first tap on the
// update button opens the inputs; then host, directory and code are sent for the settings.
RegisterSettingCB {
    id: root
    hostInput: hostEntry.field
    codeInput: codeEntry.field

    Rectangle {
        anchors.fill: parent
        color: Theme.pageBackground
    }

    ViewActionBar {
        id: bar
        view: root
        width: parent.width
        z: 2
        ActionBarButton {
            objectName: "btnBack"
            // At the right end beside Close: the left end holds the logo.
            anchors { right: btnClose.visible ? btnClose.left : parent.right; verticalCenter: parent.verticalCenter }
            visible: root.backButtonVisible
            text: qsTr("Back")
            font.pixelSize: Theme.dp(14)
            onClicked: root.btnBack_clickHandler()
        }
        ActionBarButton {
            id: btnClose
            objectName: "btnClose"
            anchors { right: parent.right; verticalCenter: parent.verticalCenter }
            visible: root.closeButtonVisible
            text: qsTr("Close")
            font.pixelSize: Theme.dp(14)
            onClicked: root.btnClose_clickHandler()
        }
    }

    component Entry: ColumnLayout {
        id: entry
        required property string caption
        required property string stored
        required property string hint
        property alias field: input
        property alias text: input.text
        property alias inputMethodHints: input.inputMethodHints
        property int maximumLength: 50
        signal edited(string text)
        Layout.fillWidth: true
        spacing: Theme.dp(4)
        Text {
            text: entry.caption
            color: Theme.textLabel
            font.pixelSize: Theme.dp(13)
        }
        Text { // display mode: what is stored, or the hint of an empty field
            Layout.fillWidth: true
            visible: !root.bEditable
            text: entry.stored !== "" ? entry.stored : entry.hint
            elide: Text.ElideMiddle
            color: entry.stored !== "" ? Theme.textPrimary : Theme.textMuted
            font.pixelSize: Theme.dp(16)
        }
        InputField {
            id: input
            Layout.fillWidth: true
            visible: root.bEditable
            maximumLength: entry.maximumLength
            placeholderText: entry.hint
            font.pixelSize: Theme.dp(16)
            onTextEdited: entry.edited(text)
        }
    }

    ColumnLayout {
        anchors { top: bar.bottom; topMargin: Theme.spacingLarge; horizontalCenter: parent.horizontalCenter }
        width: Math.min(root.width - 2 * Theme.spacingLarge, Theme.dp(420))
        spacing: Theme.spacingMedium

        Text {
            objectName: "lblTitle"
            Layout.fillWidth: true
            text: qsTr("Broker Registration")
            color: Theme.textPrimary
            font.pixelSize: Theme.dp(22)
            font.bold: true
        }
        Text {
            Layout.fillWidth: true
            text: qsTr("Enter the address and code that your broker gave you to set up %1.").arg(ConstantsNotifier.C_S_PRODUCT_NAME)
            wrapMode: Text.Wrap
            color: Theme.textSecondary
            font.pixelSize: Theme.dp(15)
        }
        Entry {
            id: hostEntry
            objectName: "txtBrokerIPOrDNS"
            caption: qsTr("Server (IP or DNS)")
            stored: root.lblBrokerIPOrDNS
            hint: root.hostHint
            maximumLength: root.hostMaxLength
            text: root.txtBrokerIPOrDNS
            onEdited: (value) => root.txtBrokerIPOrDNS = value
        }
        Entry {
            id: directoryEntry
            objectName: "txtBrokerVDir"
            caption: qsTr("Virtual directory")
            stored: root.lblBrokerVDir
            hint: root.directoryHint
            maximumLength: root.directoryMaxLength
            text: root.txtBrokerVDir
            onEdited: (value) => root.txtBrokerVDir = value
        }
        Entry {
            id: codeEntry
            objectName: "txtBrokerCode"
            caption: qsTr("Broker code")
            stored: root.lblBrokerCode
            hint: root.codeHint
            maximumLength: root.codeMaxLength
            text: root.txtBrokerCode
            inputMethodHints: Qt.ImhDigitsOnly
            onEdited: (value) => root.txtBrokerCode = value
        }
        PrimaryButton {
            objectName: "btnUpdate"
            Layout.fillWidth: true
            Layout.topMargin: Theme.spacingSmall
            text: root.updateCaption
            onClicked: root.btnUpdate_clickHandler()
        }
        RowLayout {
            Layout.fillWidth: true
            spacing: Theme.spacingSmall
            KitButton {
                objectName: "btnClear"
                Layout.fillWidth: true
                Layout.preferredHeight: Theme.dp(40)
                font.pixelSize: Theme.dp(14)
                text: qsTr("Clear")
                enabled: root.bEditable
                onClicked: root.btnClear_clickHandler()
            }
            KitButton {
                objectName: "btnBackForm"
                Layout.fillWidth: true
                Layout.preferredHeight: Theme.dp(40)
                font.pixelSize: Theme.dp(14)
                text: qsTr("Back")
                onClicked: root.btnBack_clickHandler()
            }
        }
    }
}
