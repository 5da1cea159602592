pragma ComponentBehavior: Bound

import QtQuick
import QtCharts
import Tavix

// The area chart of a chart component: one area series over hidden date-time and value axes
// (their labels are the component's), the crosshair layer over the plot area and the tip window
// of the touched point. A press or drag inside the plot area runs the touch rule.
AreaChartExtendedCB {
    id: root
    upperSeries: upper
    areaSeries: area
    plotArea: chart.plotArea

    ChartView {
        id: chart
        anchors.fill: parent
        legend.visible: false
        antialiasing: true
        backgroundColor: Theme.surface
        margins.left: Theme.dp(48)
        margins.bottom: Theme.dp(18)
        margins.top: Theme.spacingSmall
        margins.right: Theme.spacingMedium

        DateTimeAxis {
            id: hAxisAREA
            min: root.xMin
            max: root.xMax
            labelsVisible: false
            tickCount: 5
            gridLineColor: Theme.divider
        }
        ValuesAxis {
            id: vAxisAREA
            min: root.yMin
            max: root.yMax
            labelsVisible: false
            tickCount: 5
            gridLineColor: Theme.divider
        }
        AreaSeries {
            id: area
            axisX: hAxisAREA
            axisY: vAxisAREA
            borderColor: Theme.brand
            borderWidth: 2
            upperSeries: LineSeries { id: upper }
        }
    }

    // The drawing layer: the crosshair of the last hit.
    Item {
        id: g
        anchors.fill: parent
        visible: root.bCrosshair

        Rectangle {
            x: root.plotArea.x
            y: root.crossPoint.y - 1
            width: root.plotArea.width
            height: 2
            color: Theme.textSecondary
        }
        Rectangle {
            x: root.crossPoint.x - 1
            y: root.plotArea.y
            width: 2
            height: root.plotArea.height
            color: Theme.textSecondary
        }
        Rectangle {
            x: root.crossPoint.x - 4
            y: root.crossPoint.y - 4
            width: 8
            height: 8
            radius: 4
            color: Theme.surface
            border.width: 2
            border.color: Theme.textPrimary
        }
        Rectangle {
            x: root.crossPoint.x - 2
            y: root.crossPoint.y - 2
            width: 4
            height: 4
            radius: 2
            color: Theme.textPrimary
        }
    }

    DataTipRenderer {
        id: tipRenderer
        data: root.dataPoint
    }

    Rectangle {
        objectName: "dataTipWindow"
        visible: root.bCrosshair && tipText.text.length > 0
        color: Theme.surface
        border.color: Theme.cardBorder
        width: tipText.implicitWidth + 2 * Theme.spacingSmall
        height: tipText.implicitHeight + 2 * Theme.spacingSmall
        // Beside the crosshair, on the side with room, inside the plot area.
        x: root.crossPoint.x + width + Theme.spacingMedium > root.plotArea.right
           ? root.crossPoint.x - width - Theme.spacingSmall : root.crossPoint.x + Theme.spacingSmall
        y: Math.max(root.plotArea.y, Math.min(root.crossPoint.y - height - Theme.spacingSmall,
                                              root.plotArea.bottom - height))

        Text {
            id: tipText
            anchors.centerIn: parent
            textFormat: Text.StyledText
            text: tipRenderer.sText
            font.pixelSize: Theme.dp(11)
            color: Theme.textPrimary
        }
    }

    MouseArea {
        anchors.fill: parent
        onPressed: mouse => root.findDataPoints(mouse.x, mouse.y)
        onPositionChanged: mouse => root.findDataPoints(mouse.x, mouse.y)
    }
}
