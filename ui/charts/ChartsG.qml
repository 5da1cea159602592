pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import QtCharts
import Tavix

// The chart component's layout: the data-tip line, the area chart and the candlestick chart over
// one plot rectangle with the component's axis labels, the message and the busy indicator.
ChartsGCB {
    id: root
    chLine: chLine
    ohlcSeries: candles
    state: "OHLC"
    states: [
        State { name: "OHLC" },
        State { name: "AREA" }
    ]

    // The plot rectangle of the chart on show, in this item's pixels.
    readonly property rect plot: {
        const view = root.isOHLCChart ? chOHLC : chLine
        const area = root.isOHLCChart ? chOHLC.plotArea : chLine.plotArea
        return Qt.rect(view.x + area.x, view.y + area.y, area.width, area.height)
    }

    component TipCaption: Text {
        font.pixelSize: Theme.dp(11)
        font.bold: true
        color: Theme.textLabel
    }
    component TipValue: Text {
        Layout.minimumWidth: Theme.dp(44)
        font.pixelSize: Theme.dp(11)
        color: Theme.textPrimary
    }
    component AxisLabel: Text {
        font.pixelSize: Theme.dp(10)
        color: Theme.textSecondary
    }

    Rectangle {
        anchors.fill: parent
        color: Theme.surface
    }

    RowLayout {
        id: tipLine
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.leftMargin: Theme.dp(48)
        height: Theme.dp(20)
        spacing: Theme.spacingSmall
        opacity: root.isDataTip ? 1 : 0

        TipCaption { text: "Date" }
        TipValue { objectName: "lblDateData"; text: root.sDate; Layout.minimumWidth: Theme.dp(56) }
        TipCaption { text: "O" }
        TipValue { objectName: "lblOpenData"; text: root.sOpen }
        TipCaption { text: "H" }
        TipValue { objectName: "lblHighData"; text: root.sHigh }
        TipCaption { text: "L" }
        TipValue { objectName: "lblLowData"; text: root.sLow }
        TipCaption { text: "C" }
        TipValue { objectName: "lblCloseData"; text: root.sClose }
        Item { Layout.fillWidth: true }
    }

    AreaChartExtended {
        id: chLine
        objectName: "chLine"
        anchors.fill: chartArea
        visible: root.isChartVisble && !root.isOHLCChart
    }

    ChartView {
        id: chOHLC
        objectName: "chOHLC"
        anchors.fill: chartArea
        visible: root.isChartVisble && root.isOHLCChart
        legend.visible: false
        antialiasing: true
        backgroundColor: Theme.surface
        margins.left: Theme.dp(48)
        margins.bottom: Theme.dp(18)
        margins.top: Theme.spacingSmall
        margins.right: Theme.spacingMedium

        DateTimeAxis {
            id: hAxisOHLC
            min: root.xMin
            max: root.xMax
            labelsVisible: false
            tickCount: 5
            gridLineColor: Theme.divider
        }
        ValuesAxis {
            id: vAxisOHLC
            min: root.yMin
            max: root.yMax
            labelsVisible: false
            tickCount: 5
            gridLineColor: Theme.divider
        }
        CandlestickSeries {
            id: candles
            axisX: hAxisOHLC
            axisY: vAxisOHLC
            increasingColor: Theme.positive
            decreasingColor: Theme.textFall
            bodyOutlineVisible: false
        }
    }

    Item {
        id: chartArea
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: tipLine.bottom
        anchors.bottom: parent.bottom
    }

    // Axis labels from the component's label functions, beside the plot rectangle.
    Item {
        anchors.fill: parent
        visible: root.isChartVisble

        Repeater {
            model: root.xTicks
            delegate: AxisLabel {
                required property var modelData
                text: modelData.label
                x: Math.max(0, Math.min(root.width - width,
                                        root.plot.x + modelData.fraction * root.plot.width - width / 2))
                y: root.plot.y + root.plot.height + Theme.dp(3)
            }
        }
        Repeater {
            model: root.yTicks
            delegate: AxisLabel {
                required property var modelData
                text: modelData.label
                x: root.plot.x - width - Theme.dp(4)
                y: root.plot.y + (1 - modelData.fraction) * root.plot.height - height / 2
            }
        }
    }

    Text {
        id: lblErrorMessage
        objectName: "lblErrorMessage"
        anchors.centerIn: chartArea
        visible: root.isNoData && !root.isBusy
        text: root.sErrorMessage
        font.pixelSize: Theme.dp(14)
        color: Theme.textSecondary
    }

    BusyIndicator {
        anchors.centerIn: chartArea
        running: root.isBusy
        visible: root.isBusy
    }
}
