pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Tavix

// The time picker: hour, minute and second spinners, then OK and Cancel.
TimeSelectorCB {
    id: root

    readonly property int rowHeight: Theme.dp(40)

    Popup {
        id: picker
        parent: Overlay.overlay
        anchors.centerIn: root.centred ? parent : undefined
        modal: true
        closePolicy: Popup.NoAutoClose
        visible: root.opened
        padding: Theme.popupPadding
        Overlay.modal: Rectangle { color: Theme.scrim }
        background: PopupSkin {}

        contentItem: ColumnLayout {
            spacing: Theme.spacingMedium

            PopupHeader {
                Layout.fillWidth: true
                text: "Select Time"
            }

            RowLayout {
                Layout.alignment: Qt.AlignHCenter
                spacing: Theme.spacingSmall
                TimeColumn {
                    objectName: "spinnerHours"
                    caption: "HH"
                    items: root.spinnerHours
                    position: root.hourIndex
                    onPicked: (index) => root.hourIndex = index
                }
                Separator {}
                TimeColumn {
                    objectName: "spinnerMin"
                    caption: "MM"
                    items: root.spinnerMin
                    position: root.minuteIndex
                    onPicked: (index) => root.minuteIndex = index
                }
                Separator {}
                TimeColumn {
                    objectName: "spinnerSec"
                    caption: "SS"
                    items: root.spinnerSec
                    position: root.secondIndex
                    onPicked: (index) => root.secondIndex = index
                }
            }

            RowLayout {
                Layout.alignment: Qt.AlignHCenter
                spacing: Theme.spacingMedium
                PopUpsButtonSkin { objectName: "btnOk"; text: "OK"; chromeColor: Theme.positive; onClicked: root.btnOk_clickHandler() }
                PopUpsButtonSkin { objectName: "btnCancel"; text: "Cancel"; onClicked: root.btnCancel_clickHandler() }
            }
        }
    }

    component Separator: StyledLabel {
        styleName: "fcW txtbd fs18"
        color: Theme.chromeTitle
        text: ":"
    }

    // One spinner with its caption; the selection lives in the logic class.
    component TimeColumn: ColumnLayout {
        id: column
        property string caption
        property SelectorItemModel items
        property int position
        signal picked(int index)
        spacing: 2
        // A preset jumps to its value rather than scrolling there.
        onPositionChanged: if (!tumbler.moving) tumbler.positionViewAtIndex(column.position, Tumbler.Center)

        StyledLabel {
            Layout.alignment: Qt.AlignHCenter
            styleName: "fs12 fcG"
            color: Theme.chromeCaption
            text: column.caption
        }
        Rectangle {
            Layout.preferredWidth: Theme.dp(64)
            Layout.preferredHeight: root.rowHeight * 3
            radius: 6
            color: Theme.inputFace
            border.color: Skins.color("SolidColor_BLINE1")

            Rectangle { // the band of the chosen value
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width
                height: root.rowHeight
                color: Skins.color("SolidColor_CDLRBlue")
                opacity: 0.25
            }
            Tumbler {
                id: tumbler
                anchors.fill: parent
                model: column.items
                visibleItemCount: 3
                currentIndex: column.position
                // Only a flick by the user picks: the screen's own selection arrives by the binding.
                onMovingChanged: if (!moving && currentIndex !== column.position) column.picked(currentIndex)
                delegate: StyledLabel {
                    id: cell
                    required property string label
                    required property int index
                    styleName: "fcBl txtbd fs18 txtCenter"
                    text: cell.label
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    opacity: 1.0 - Math.abs(Tumbler.displacement) * 0.35
                }
            }
        }
    }
}
