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
        Overlay.modal: Rectangle { color: "#4DA1A1A1" } // grey #A1A1A1 at opacity 0.3

        background: PopupSkin {}

        contentItem: ColumnLayout {
            spacing: Math.round(root.stepSize * 0.3)

            StyledLabel {
                Layout.alignment: Qt.AlignHCenter
                styleName: "fcW txtbd fs16"
                color: Skins.blueTheme && !Skins.gradientChrome ? "#18307B" : "#FFFFFF"
                text: "Select Date"
            }

            RowLayout {
                Layout.alignment: Qt.AlignHCenter
                spacing: Math.round(root.stepSize * 0.3)
                Repeater {
                    model: [
                        { caption: "Day", value: function() { return root.day }, step: function(s) { root.stepDay(s) } },
                        { caption: "Month", value: function() { return Qt.locale("en_US").standaloneMonthName(root.month, Locale.ShortFormat) }, step: function(s) { root.stepMonth(s) } },
                        { caption: "Year", value: function() { return root.year }, step: function(s) { root.stepYear(s) } }
                    ]
                    delegate: ColumnLayout {
                        required property var modelData
                        spacing: 2
                        StyledLabel {
                            Layout.alignment: Qt.AlignHCenter
                            styleName: "fs12 fcG"
                            color: Skins.blueTheme && !Skins.gradientChrome ? "#4B4B4B" : "#D8D8D8"
                            text: modelData.caption
                        }
                        StepButton { glyph: "\u25B2"; onClicked: modelData.step(1) }
                        Rectangle {
                            Layout.preferredWidth: Math.round(root.stepSize * 2.4)
                            Layout.preferredHeight: root.stepSize
                            radius: 6
                            color: "#FFFFFF"
                            border.color: Skins.color("SolidColor_BLINE1")
                            StyledLabel {
                                anchors.centerIn: parent
                                styleName: "fcBl txtbd fs18"
                                text: root.currentDate, modelData.value()
                            }
                        }
                        StepButton { glyph: "\u25BC"; onClicked: modelData.step(-1) }
                    }
                }
            }

            RowLayout {
                Layout.alignment: Qt.AlignHCenter
                Layout.topMargin: Math.round(root.stepSize * 0.2)
                spacing: Math.round(root.stepSize * 0.3)
                PopUpsButtonSkin { text: "Set"; chromeColor: "#2E7D32"; onClicked: root.set() }
                PopUpsButtonSkin { text: "Cancel"; onClicked: root.cancel() }
            }
        }
    }

    component StepButton: Button {
        property string glyph
        Layout.preferredWidth: Math.round(root.stepSize * 2.4)
        Layout.preferredHeight: Math.round(root.stepSize * 0.9)
        contentItem: StyledLabel {
            styleName: "fcW fs14 txtCenter"
            text: parent.glyph
        }
        background: Rectangle {
            radius: 6
            color: parent.down ? Qt.darker(Skins.color("SolidColor_CBTSGredientEnd"), 1.2) : Skins.color("SolidColor_CBTSGredientEnd")
            border.color: Qt.darker(Skins.color("SolidColor_CBTSGredientEnd"), 1.6)
        }
    }
}
