pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tavix

// The user settings: default product types, the banned-instrument warning, the administrator
// message popups, and the buttons of the main group.
UserSettingsGCB {
    id: root

    Rectangle { anchors.fill: parent; color: Theme.pageBackground }

    component Caption: Text {
        font.pixelSize: Theme.dp(14)
        color: Theme.textLabel
        wrapMode: Text.Wrap
        Layout.fillWidth: true
    }

    // A selector following one index of the logic class, reporting the client's choices.
    component TypeSelector: Dropdown {
        id: selector
        required property int shownIndex
        signal chosen(int index)
        Layout.fillWidth: true
        Layout.preferredHeight: Math.max(Theme.dp(38), root.iDDHeight)
        Layout.minimumHeight: root.iDDHeight
        onChange: selector.chosen(selector.selectedIndex)
        // The logic refills the list and tells the shown item anew, whatever the order of creation.
        function follow() { selector.setSelectedItemByIndex(selector.shownIndex) }
        onShownIndexChanged: selector.follow()
        Component.onCompleted: selector.follow()
        Connections {
            target: root
            function onSelectionChanged() { selector.follow() }
        }
    }

    Flickable {
        anchors.fill: parent
        contentWidth: width
        contentHeight: vGrpMainGroup.implicitHeight + 2 * Theme.spacingLarge
        clip: true

        ColumnLayout {
            id: vGrpMainGroup
            objectName: "vGrpMainGroup"
            x: Theme.spacingLarge
            y: Theme.spacingLarge
            width: parent.width - 2 * Theme.spacingLarge
            spacing: Theme.spacingLarge

            ColumnLayout {
                id: vGrpEqSeg
                objectName: "vGrpEqSeg"
                Layout.fillWidth: true
                spacing: Theme.spacingSmall
                Caption { text: qsTr("Default equity product type") }
                TypeSelector {
                    id: ddlEQProductType
                    objectName: "ddlEQProductType"
                    dataProvider: root.aEQProductTypes
                    shownIndex: root.iEQSelected
                    onChosen: (index) => root.ddlEQProductType_changeHandler(index)
                }
            }

            ColumnLayout {
                id: vGrpDerSeg
                objectName: "vGrpDerSeg"
                Layout.fillWidth: true
                spacing: Theme.spacingSmall
                Caption { text: qsTr("Default derivative product type") }
                TypeSelector {
                    id: ddlDERProductType
                    objectName: "ddlDERProductType"
                    dataProvider: root.aDERProductTypes
                    shownIndex: root.iDERSelected
                    onChosen: (index) => root.ddlDERProductType_changeHandler(index)
                }
            }

            Rectangle { Layout.fillWidth: true; implicitHeight: 1; color: Theme.divider }

            RowLayout {
                Layout.fillWidth: true
                visible: root.bBannedScript
                spacing: Theme.spacingMedium
                Caption { text: qsTr("Warn before orders in banned scrips") }
                CaptionedSwitch {
                    id: toggleSwitchBannedScripWarning
                    objectName: "toggleSwitchBannedScripWarning"
                    checked: root.bBannedScripWarning
                    onToggled: root.SaveBannedScripUserConfig(toggleSwitchBannedScripWarning.checked)
                }
            }

            RowLayout {
                Layout.fillWidth: true
                spacing: Theme.spacingMedium
                Caption { text: qsTr("Disable administrator message popups") }
                CaptionedSwitch {
                    id: toggleSwitchAdminMsgPopup
                    objectName: "toggleSwitchAdminMsgPopup"
                    checked: root.bAdminMsgPopupDisabled
                    onToggled: root.AdminMsgType_changeHandler(toggleSwitchAdminMsgPopup.checked)
                }
            }

            Rectangle { Layout.fillWidth: true; implicitHeight: 1; color: Theme.divider }

            Repeater {
                model: root.aMainButtons
                delegate: PrimaryButton {
                    required property string modelData
                    objectName: "btn" + modelData.replace(" ", "")
                    Layout.fillWidth: true
                    text: modelData
                    onClicked: root.mainButton_clickHandler(modelData)
                }
            }
        }
    }
}
