pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Tavix

// The instrument chart screen: the instrument and period on top with the two period buttons,
// the chart below.
ChartScripGCB {
    id: root
    chart: chartComponent
    // Room kept at the left of the title for a control its host lays over that corner.
    property real leadingInset: 0

    component PeriodButton: ToolButton {
        id: control
        property string role
        display: AbstractButton.TextBesideIcon
        icon.source: Skins.icon(control.role)
        icon.color: "transparent"
        icon.width: Theme.dp(24)
        icon.height: Theme.dp(24)
        font.pixelSize: Theme.dp(12)
        palette.buttonText: Theme.actionBarText
        // Whatever face a pressed or focused button shows stays dark enough for its ink.
        palette.button: Theme.controlFace
        palette.mid: Theme.controlFaceDown
        palette.dark: Theme.controlFaceDown
        implicitHeight: Math.max(Theme.dp(40), implicitContentHeight + topPadding + bottomPadding)
        // The button of the period on show is off.
        opacity: control.enabled ? 1 : 0.45
    }

    Rectangle {
        anchors.fill: parent
        color: Theme.viewBackground
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: Theme.spacingSmall
        spacing: Theme.spacingSmall

        RowLayout {
            Layout.fillWidth: true
            Layout.leftMargin: Theme.spacingSmall + root.leadingInset
            spacing: Theme.spacingSmall

            Text {
                objectName: "lblScrip"
                Layout.fillWidth: true
                text: root.sCaption
                elide: Text.ElideRight
                font.pixelSize: Theme.dp(14)
                font.bold: true
                color: Theme.actionBarText
            }
            PeriodButton {
                objectName: "btnIntraday"
                role: "intraday"
                text: "Intraday"
                enabled: chartComponent.isHistoric
                onClicked: root.btnIntraday_clickHandler()
            }
            PeriodButton {
                objectName: "btnHistoric"
                role: "Historic"
                text: "Historical"
                enabled: !chartComponent.isHistoric
                onClicked: root.btnHistoric_clickHandler()
            }
        }

        ChartsG {
            id: chartComponent
            objectName: "chart"
            Layout.fillWidth: true
            Layout.fillHeight: true
        }
    }
}
