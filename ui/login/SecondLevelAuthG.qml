import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Tavix

// The token form of the second factor: one token, or two consecutive ones to synchronise.
SecondLevelAuthGCB {
    id: root
    implicitWidth: Theme.dp(300)
    implicitHeight: column.implicitHeight + 2 * Theme.popupPadding
    txtToken1: token1Field
    txtToken2: token2Field

    ColumnLayout {
        id: column
        anchors { fill: parent; margins: Theme.popupPadding }
        spacing: Theme.spacingSmall

        Text {
            objectName: "lblAuthHeading"
            Layout.fillWidth: true
            text: qsTr("Second level authentication")
            wrapMode: Text.Wrap
            font.pixelSize: Theme.dp(17)
            font.bold: true
            color: Theme.textPrimary
        }
        Text {
            objectName: "lblToken1"
            Layout.fillWidth: true
            Layout.topMargin: Theme.spacingSmall
            text: qsTr("Password/Token")
            font.pixelSize: Theme.dp(13)
            color: Theme.textLabel
        }
        InputField {
            id: token1Field
            objectName: "txtToken1"
            Layout.fillWidth: true
            maximumLength: root.iPTNLength
            echoMode: TextInput.Password
            font.pixelSize: Theme.dp(16)
            enabled: !root.bBusyIndicator
            text: root.token1
            onTextEdited: root.token1 = text
        }
        Text {
            Layout.fillWidth: true
            visible: root.synchronizeVisible
            text: ConstantsNotifier.C_S_PTN_SYNC_TEXT_FIELD_LABEL
            font.pixelSize: Theme.dp(13)
            color: Theme.textLabel
        }
        InputField {
            id: token2Field
            objectName: "txtToken2"
            Layout.fillWidth: true
            visible: root.synchronizeVisible
            maximumLength: root.iPTNLength
            echoMode: TextInput.Password
            font.pixelSize: Theme.dp(16)
            enabled: !root.bBusyIndicator
            text: root.token2
            onTextEdited: root.token2 = text
        }
        Text {
            objectName: "lblError"
            Layout.fillWidth: true
            visible: root.errorText !== ""
            text: root.errorText
            wrapMode: Text.Wrap
            font.pixelSize: Theme.dp(13)
            color: Theme.textFall
        }
        BusyIndicator {
            Layout.alignment: Qt.AlignHCenter
            Layout.preferredHeight: Theme.dp(32)
            Layout.preferredWidth: Theme.dp(32)
            visible: root.bBusyIndicator
            running: root.bBusyIndicator
        }
        PrimaryButton {
            objectName: "btnSubmit"
            Layout.fillWidth: true
            Layout.topMargin: Theme.spacingSmall
            text: qsTr("Submit")
            enabled: !root.bBusyIndicator
            onClicked: root.btnSubmit_clickHandler()
        }
        RowLayout {
            Layout.fillWidth: true
            spacing: Theme.spacingSmall
            PopupButton {
                objectName: "btnSynchronize"
                Layout.fillWidth: true
                Layout.preferredHeight: Theme.buttonHeight
                text: root.synchronizeCaption
                onClicked: root.btnSynchronize_clickHandler()
            }
            PopupButton {
                objectName: "btnCancel"
                Layout.fillWidth: true
                Layout.preferredHeight: Theme.buttonHeight
                text: qsTr("Cancel")
                onClicked: root.btnCancel_clickHandler()
            }
        }
    }
}
