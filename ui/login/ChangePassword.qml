import QtQuick
import QtQuick.Layouts
import Tavix

// The pre-login change-password screen; the change itself comes with the password screens.
ChangePasswordCB {
    id: root

    Rectangle {
        anchors.fill: parent
        color: Theme.viewBackground
    }
    ViewActionBar {
        id: bar
        view: root
        title: qsTr("Change Password")
        width: parent.width
        z: 2
    }
    ColumnLayout {
        anchors { top: bar.bottom; topMargin: Theme.spacingLarge; horizontalCenter: parent.horizontalCenter }
        width: Math.min(root.width - 2 * Theme.spacingLarge, Theme.dp(320))
        spacing: Theme.spacingMedium

        Text {
            objectName: "lblUserId"
            Layout.fillWidth: true
            visible: root.sUserId !== ""
            text: qsTr("User ID: %1").arg(root.sUserId)
            font.pixelSize: Theme.dp(15)
            color: Theme.textPrimary
        }
        PrimaryButton {
            objectName: "btnBack"
            Layout.fillWidth: true
            text: qsTr("Back")
            onClicked: root.btnBack_clickHandler()
        }
    }
}
