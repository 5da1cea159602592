pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Tavix

// A row of the profile-management list: the profile's name, its default radio button and a
// delete image; each opens its OK/Cancel confirmation in the row.
PrListRendererCB {
    id: root
    required property int index
    readonly property string iconFolder: "qrc:/Tavix/assets/icons/" + (Skins.blueTheme ? "blue" : "default") + "/"
                                         + Skins.iconBucket + "/"

    list: ListView.view
    width: ListView.view ? ListView.view.width : implicitWidth
    implicitWidth: Theme.dp(320)
    implicitHeight: Math.max(Theme.dp(52), content.implicitHeight + 2 * Theme.spacingSmall)

    // The default icons are drawn for dark backgrounds: tinted here; the blue ones keep their ink.
    component IconButton: ToolButton {
        property color tint: Theme.textSecondary
        Layout.preferredWidth: Theme.dp(40)
        Layout.preferredHeight: Theme.dp(40)
        icon.color: Skins.blueTheme ? "transparent" : tint
        icon.width: Theme.dp(26)
        icon.height: Theme.dp(26)
    }

    Rectangle {
        anchors.fill: parent
        color: Theme.surface
    }
    Rectangle {
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        height: 1
        color: Theme.divider
    }

    RowLayout {
        id: content
        anchors { fill: parent; leftMargin: Theme.spacingSmall; rightMargin: Theme.spacingSmall }
        spacing: Theme.spacingSmall

        RadioButton {
            id: rBtnDefaultProfile
            objectName: "rBtnDefaultProfile"
            checked: root.rBtnDefaultProfile
            autoExclusive: false
            padding: Theme.spacingSmall
            indicator: Rectangle {
                x: rBtnDefaultProfile.leftPadding
                y: (rBtnDefaultProfile.height - height) / 2
                implicitWidth: Theme.dp(22)
                implicitHeight: Theme.dp(22)
                radius: width / 2
                color: Theme.surface
                border.width: Math.max(1, Theme.dp(2))
                border.color: rBtnDefaultProfile.checked ? Theme.brand : Theme.textMuted
                Rectangle {
                    anchors.centerIn: parent
                    width: parent.width / 2
                    height: width
                    radius: width / 2
                    color: Theme.brand
                    visible: rBtnDefaultProfile.checked
                }
            }
            onClicked: {
                root.defaultProfileChange()
                rBtnDefaultProfile.checked = Qt.binding(function() { return root.rBtnDefaultProfile })
            }
        }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 0
            Text {
                objectName: "lblProfileName"
                Layout.fillWidth: true
                text: root.sProfileName
                font.pixelSize: Theme.dp(15)
                font.bold: true
                color: Theme.textPrimary
                elide: Text.ElideRight
            }
            Text {
                objectName: "lblProfileState"
                Layout.fillWidth: true
                text: root.bConfirmDefault ? qsTr("Set as default?")
                    : root.bConfirmDelete ? qsTr("Delete this profile?")
                    : root.bDefault ? qsTr("Default") : ""
                visible: text !== ""
                font.pixelSize: Theme.dp(12)
                color: root.bConfirmDelete ? Theme.textFall : Theme.textSecondary
                elide: Text.ElideRight
            }
        }

        IconButton {
            objectName: "btnDelete"
            visible: !root.bConfirmDefault && !root.bConfirmDelete
            icon.source: root.iconFolder + "delete_up.png"
            onClicked: root.btnDelete_clickHandler()
        }
        IconButton {
            objectName: "btnConfirmOK"
            visible: root.bConfirmDefault || root.bConfirmDelete
            tint: Theme.positive
            icon.source: root.iconFolder + "ok.png"
            onClicked: {
                if (root.bConfirmDelete)
                    root.ConfirmDeleteOK()
                else
                    root.ConfirmDefaultOK()
            }
        }
        IconButton {
            objectName: "btnConfirmCancel"
            visible: root.bConfirmDefault || root.bConfirmDelete
            icon.source: root.iconFolder + "cancel.png"
            onClicked: {
                if (root.bConfirmDelete)
                    root.ConfirmDeleteCancel()
                else
                    root.ConfirmDefaultCancel()
            }
        }
    }
}
