pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Tavix

// The date picker: day, month and year with steppers above and below, then Set and Cancel.
// The host sets currentDate, calls show() and listens to datePickerSet / datePickerCancel.
DatePickerCB {
    id: root

    readonly property int stepSize: Math.round(StyleSheet.fontSize("fs16") * 2.2)

    Popup {
        id: picker
        parent: Overlay.overlay
        anchors.centerIn: parent
        modal: true
        closePolicy: Popup.NoAutoClose
        visible: root.shown
        padding: Math.round(root.stepSize * 0.4)
        Overlay.modal: Rectangle { color: Theme.scrim }

        background: PopupSkin {}

        contentItem: ColumnLayout {
            spacing: Math.round(root.stepSize * 0.3)

            PopupHeader {
                Layout.fillWidth: true
                text: "Select Date"
            }

            RowLayout {
                Layout.alignment: Qt.AlignHCenter
                spacing: Math.round(root.stepSize * 0.3)
                Repeater {
                    model: [
                        { caption: "Day", value: function(d, m, y) { return d }, step: function(s) { root.stepDay(s) } },
                        { caption: "Month", value: function(d, m, y) { return Qt.locale("en_US").standaloneMonthName(m, Locale.ShortFormat) }, step: function(s) { root.stepMonth(s) } },
                        { caption: "Year", value: function(d, m, y) { return y }, step: function(s) { root.stepYear(s) } }
                    ]
                    delegate: DateField {}
                }
            }

            RowLayout {
                Layout.alignment: Qt.AlignHCenter
                Layout.topMargin: Math.round(root.stepSize * 0.2)
                spacing: Math.round(root.stepSize * 0.3)
                PopUpsButtonSkin { text: "Set"; chromeColor: Theme.positive; onClicked: root.set() }
                PopUpsButtonSkin { text: "Cancel"; onClicked: root.cancel() }
            }
        }
    }

    // One of the day, month and year columns: its caption, the steppers and the value between.
    component DateField: ColumnLayout {
        id: field
        required property var modelData
        spacing: 2
        StyledLabel {
            Layout.alignment: Qt.AlignHCenter
            styleName: "fs12 fcG"
            color: Theme.chromeCaption
            text: field.modelData.caption
        }
        StepButton { glyph: "\u25B2"; onClicked: field.modelData.step(1) }
        Rectangle {
            Layout.preferredWidth: Math.round(root.stepSize * 2.4)
            Layout.preferredHeight: root.stepSize
            radius: 6
            color: Theme.inputFace
            border.color: Skins.color("SolidColor_BLINE1")
            StyledLabel {
                anchors.centerIn: parent
                styleName: "fcBl txtbd fs18"
                text: field.modelData.value(root.day, root.month, root.year)
            }
        }
        StepButton { glyph: "\u25BC"; onClicked: field.modelData.step(-1) }
    }

    component StepButton: Button {
        id: stepButton
        property string glyph
        Layout.preferredWidth: Math.round(root.stepSize * 2.4)
        Layout.preferredHeight: Math.max(Theme.dp(40), Math.round(root.stepSize * 0.9))
        contentItem: StyledLabel {
            styleName: "fcW fs14 txtCenter"
            text: stepButton.glyph
        }
        background: Rectangle {
            radius: 6
            color: stepButton.down ? Qt.darker(Skins.color("SolidColor_CBTSGredientEnd"), 1.2) : Skins.color("SolidColor_CBTSGredientEnd")
            border.color: Qt.darker(Skins.color("SolidColor_CBTSGredientEnd"), 1.6)
        }
    }
}
