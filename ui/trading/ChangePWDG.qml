import QtQuick
import QtQuick.Layouts
import Tavix

// The in-session change-password form inside its popup; for now only its Cancel.
ChangePWDGCB {
    id: root
    implicitWidth: Theme.dp(300)
    implicitHeight: column.implicitHeight + 2 * Theme.popupPadding

    ColumnLayout {
        id: column
        anchors { fill: parent; margins: Theme.popupPadding }
        spacing: Theme.spacingMedium

        Text {
            objectName: "lblHeading"
            Layout.fillWidth: true
            text: qsTr("Change Password")
            font.pixelSize: Theme.dp(17)
            font.bold: true
            color: Theme.textPrimary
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
