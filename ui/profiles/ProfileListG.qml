pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Tavix

// The profile panel: the add button and form on top, the profile rows (or the no-profile label)
// below, and a busy indicator over them while a request is under way.
ProfileListGCB {
    id: root
    nameField: txtProfileName
    implicitWidth: Theme.dp(320)
    implicitHeight: Theme.dp(480)

    Rectangle {
        anchors.fill: parent
        color: Theme.pageBackground
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: Theme.spacingSmall
        spacing: Theme.spacingSmall

        KitButton {
            objectName: "btnAdd"
            kind: "primary"
            Layout.fillWidth: true
            visible: !root.bAddProfile
            text: "Add Profile"
            onClicked: root.btnAdd_clickHandler()
        }
        RowLayout {
            objectName: "addForm"
            Layout.fillWidth: true
            visible: root.bAddProfile
            spacing: Theme.spacingSmall
            InputField {
                id: txtProfileName
                objectName: "txtProfileName"
                Layout.fillWidth: true
                placeholderText: "Profile name"
                placeholderTextColor: Theme.inputPlaceholder
                text: root.txtProfileName
                onTextEdited: root.txtProfileName = text
            }
            KitButton {
                objectName: "btnOk"
                kind: "primary"
                palette.buttonText: Theme.textPrimary
                text: "OK"
                onClicked: root.btnOk_clickHandler()
            }
            KitButton {
                objectName: "btnCancel"
                palette.buttonText: Theme.textPrimary
                text: "Cancel"
                onClicked: root.btnCancel_clickHandler()
            }
        }
        ListView {
            id: lstProfiles
            objectName: "lstProfiles"
            Layout.fillWidth: true
            Layout.fillHeight: true
            visible: root.bProfileList
            clip: true
            spacing: Theme.spacingSmall
            model: root.alProfiles
            ScrollBar.vertical: ScrollBar {}
            delegate: ProfileListRenderer {}
        }
        Text {
            objectName: "lblNoProfile"
            Layout.fillWidth: true
            Layout.fillHeight: true
            visible: !root.bProfileList
            text: "No profile created."
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            wrapMode: Text.Wrap
            font.pixelSize: Theme.dp(14)
            color: Theme.textSecondary
        }
    }
    BusyIndicator {
        objectName: "busyIndicator"
        anchors.centerIn: parent
        running: root.isBusy
        visible: root.isBusy
    }
}
