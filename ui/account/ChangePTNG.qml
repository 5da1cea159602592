pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Tavix

// The PTN change of a logged-in user, shown inside its popup.
ChangePTNGCB {
    id: root
    txtPTN: ptnField
    txtNewPTN: newPtnField
    txtConfirmPTN: confirmField
    implicitHeight: form.implicitHeight + 2 * Theme.popupPadding

    component Caption: Text {
        color: Theme.textLabel
        font.pixelSize: Theme.dp(13)
    }
    component PTNEntry: InputField {
        Layout.fillWidth: true
        implicitHeight: Theme.dp(40)
        font.pixelSize: Theme.dp(15)
        maximumLength: root.iPTNLength
        echoMode: TextInput.Password
    }

    ColumnLayout {
        id: form
        x: Theme.popupPadding
        y: Theme.popupPadding
        width: root.width - 2 * Theme.popupPadding
        spacing: Theme.spacingSmall

        PopupHeader {
            objectName: "lblAuthHeading"
            Layout.fillWidth: true
            Layout.preferredHeight: Math.max(root.nHeadingHeight, implicitHeight)
            verticalAlignment: Text.AlignVCenter
            text: qsTr("Change PTN")
            color: Theme.textPrimary
        }
        Caption { objectName: "lblToken1"; text: qsTr("PTN") }
        PTNEntry {
            id: ptnField
            objectName: "txtPTN"
            text: root.sPTN
            onTextEdited: root.sPTN = text
        }
        Caption { text: qsTr("New PTN") }
        PTNEntry {
            id: newPtnField
            objectName: "txtNewPTN"
            text: root.sNewPTN
            onTextEdited: root.sNewPTN = text
        }
        Caption { text: qsTr("Confirm PTN") }
        PTNEntry {
            id: confirmField
            objectName: "txtConfirmPTN"
            text: root.sConfirmPTN
            onTextEdited: root.sConfirmPTN = text
        }
        RowLayout {
            Layout.fillWidth: true
            Layout.topMargin: Theme.spacingMedium
            spacing: Theme.spacingMedium
            KitButton {
                objectName: "btnCancel"
                Layout.fillWidth: true
                implicitHeight: Theme.buttonHeight
                font.pixelSize: Theme.dp(16)
                text: qsTr("Cancel")
                onClicked: root.btnCancel_clickHandler()
            }
            PrimaryButton {
                objectName: "btnSubmit"
                Layout.fillWidth: true
                enabled: !root.bBusyIndicator
                opacity: enabled ? 1 : 0.5
                text: qsTr("Submit")
                onClicked: root.btnSubmit_clickHandler()
            }
        }
    }

    BusyIndicator {
        objectName: "busySubmit"
        anchors.centerIn: parent
        running: root.bBusyIndicator
        visible: root.bBusyIndicator
    }
}
