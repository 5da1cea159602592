pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Tavix

// The index chart screen: the index dropdown, the index's ticker and the period buttons on top,
// the chart below.
IndexInfoChartsGCB {
    id: root
    ddlExch: ddlExchControl
    indexInfoTicker: ticker
    chart: chartComponent
    // Room kept at the left of the top line for a control its host lays over that corner.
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
            Layout.leftMargin: root.leadingInset
            spacing: Theme.spacingSmall

            Dropdown {
                id: ddlExchControl
                objectName: "ddlExch"
                Layout.preferredWidth: Theme.dp(170)
            }
            IndexTickerObjG {
                id: ticker
                objectName: "IndexInfoTicker"
                Layout.fillWidth: true
                clip: true
            }
            // The button of the period not on show switches to it.
            PeriodButton {
                objectName: "btnIntraday"
                role: "intraday"
                text: "Intraday"
                visible: chartComponent.isHistoric
                onClicked: root.btnIntraday_clickHandler()
            }
            PeriodButton {
                objectName: "btnHistoric"
                role: "Historic"
                text: "Historical"
                visible: !chartComponent.isHistoric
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
