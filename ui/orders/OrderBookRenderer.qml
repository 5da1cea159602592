pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tavix

// An order book row: instrument, side, order number, pending quantity, price, status and time;
// a long press shows the item menu (Modify, Cancel, Details); Details opens the panel below.
OrderBookRendererCB {
    id: root
    signal itemMenuOpened()
    // The item menu's fade-in has ended: the list brings the whole row into view.
    signal itemMenuShown()
    implicitHeight: column.implicitHeight + 2 * Theme.spacingSmall
    clip: true
    bClosingEffects: true

    readonly property int effectMs: 120

    function playItemMenu() {
        if (root.bItemMenuVisible && !root.bItemMenuClosing) {
            menuClose.stop()
            menuOpen.restart()
        } else if (root.bItemMenuClosing) {
            menuOpen.stop()
            menuClose.restart()
        } else {
            menuOpen.stop()
            menuClose.stop()
        }
    }
    function playOrdDetails() {
        if (root.bOrdDetailsVisible && !root.bOrdDetailsClosing) {
            detailsClose.stop()
            expandState.shownHeight = 0
            detailsOpen.restart()
        } else if (root.bOrdDetailsClosing) {
            detailsOpen.stop()
            expandState.shownHeight = expandState.implicitHeight
            detailsClose.restart()
        } else {
            detailsOpen.stop()
            detailsClose.stop()
        }
    }
    onBItemMenuVisibleChanged: {
        root.playItemMenu()
        if (root.bItemMenuVisible) root.itemMenuOpened()
    }
    onBItemMenuClosingChanged: root.playItemMenu()
    onBOrdDetailsVisibleChanged: root.playOrdDetails()
    onBOrdDetailsClosingChanged: root.playOrdDetails()

    // The menu moves in while it fades in, and out while it fades out.
    ParallelAnimation {
        id: menuOpen
        NumberAnimation { target: itemMenu; property: "opacity"; to: 1; duration: root.effectMs }
        NumberAnimation { target: menuShift; property: "x"; from: root.width * 0.08; to: 0; duration: root.effectMs; easing.type: Easing.OutCubic }
        onFinished: root.itemMenuShown()
    }
    ParallelAnimation {
        id: menuClose
        NumberAnimation { target: itemMenu; property: "opacity"; to: 0; duration: root.effectMs }
        NumberAnimation { target: menuShift; property: "x"; to: -root.width * 0.08; duration: root.effectMs; easing.type: Easing.InCubic }
        onFinished: root.itemMenuFadedOut()
    }
    // The panel grows while it fades in, and shrinks while it fades out.
    ParallelAnimation {
        id: detailsOpen
        NumberAnimation { target: expandState; property: "opacity"; to: 1; duration: root.effectMs }
        NumberAnimation { target: expandState; property: "shownHeight"; to: expandState.implicitHeight; duration: root.effectMs }
        onFinished: expandState.shownHeight = Qt.binding(() => expandState.implicitHeight)
    }
    ParallelAnimation {
        id: detailsClose
        NumberAnimation { target: expandState; property: "opacity"; to: 0; duration: root.effectMs }
        NumberAnimation { target: expandState; property: "shownHeight"; to: 0; duration: root.effectMs }
        onFinished: root.ordDetailsFadedOut()
    }

    Rectangle { // the theme's book-row face
        anchors.fill: parent
        gradient: Gradient {
            GradientStop { position: 0; color: Skins.color("SolidColor_OBRGradStart") }
            GradientStop { position: 1; color: Skins.color("SolidColor_OBRGradEnd") }
        }
    }
    Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: 1; color: Theme.divider }

    TapHandler {
        longPressThreshold: 0.5
        onLongPressed: root.toggleItemMenu()
    }

    ColumnLayout {
        id: column
        anchors { left: parent.left; right: parent.right; top: parent.top
                  topMargin: Theme.spacingSmall
                  leftMargin: Theme.spacingMedium; rightMargin: Theme.spacingMedium }
        spacing: Theme.spacingSmall / 2

        ColumnLayout {
            objectName: "collapseState"
            Layout.fillWidth: true
            spacing: Theme.spacingSmall / 2
            RowLayout {
                Layout.fillWidth: true
                Text {
                    objectName: "lblSscripDesc"
                    Layout.fillWidth: true
                    text: root.sScripDesc
                    elide: Text.ElideRight
                    font.pixelSize: Theme.dp(15)
                    font.bold: true
                    color: Theme.textPrimary
                }
                Text {
                    objectName: "lbltxtSide"
                    text: root.sSide
                    font.pixelSize: Theme.dp(14)
                    font.bold: true
                    color: root.sSideColor !== "" ? root.sSideColor : Theme.textPrimary
                }
            }
            GridLayout {
                Layout.fillWidth: true
                columns: 4
                columnSpacing: Theme.spacingMedium
                rowSpacing: 0
                BookCaption { objectName: "lblOrderNo"; text: "Order No" }
                BookValue { objectName: "lbltxtOrderNo"; share: 3; text: root.sOrderNo }
                BookCaption { objectName: "lblPQty"; text: "Pend Qty" }
                BookValue { objectName: "lbltxtPQty"; share: 2; figure: true; text: root.sPendingQty }
                BookCaption { objectName: "lblPrice"; text: "Price" }
                BookValue { objectName: "lbltxtPrice"; share: 3; figure: true; text: root.sPrice }
                BookCaption { objectName: "lblStatus"; text: "Status" }
                BookValue { objectName: "lbltxtStatus"; share: 2; text: root.sStatus }
                BookCaption { objectName: "lblTime"; text: "Time" }
                BookValue {
                    objectName: "lbltxtTime"
                    Layout.columnSpan: 3
                    text: (root.strOrderTime + " " + root.strOrderDate).trim()
                }
            }
        }

        RowLayout {
            id: itemMenu
            objectName: "itemMenu"
            Layout.fillWidth: true
            visible: root.bItemMenuVisible
            opacity: 0
            transform: Translate { id: menuShift }
            spacing: Theme.spacingSmall
            KitButton { objectName: "btnModifyOrder"; text: "Modify"; Layout.fillWidth: true; onClicked: root.btnModifyOrder_clickHandler() }
            KitButton { objectName: "btnCancelOrder"; kind: "destructive"; text: "Cancel"; Layout.fillWidth: true; onClicked: root.btnCancelOrder_clickHandler() }
            KitButton { objectName: "btnDetails"; text: "Details"; Layout.fillWidth: true; onClicked: root.btnDetails_clickHandler() }
            KitButton { objectName: "btnCloseMenu"; text: "X"; onClicked: root.closeItemMenu() }
        }

        Rectangle {
            id: expandState
            objectName: "expandState"
            Layout.fillWidth: true
            visible: root.bOrdDetailsVisible
            property real shownHeight: 0
            Layout.preferredHeight: expandState.shownHeight
            opacity: 0
            clip: true
            implicitHeight: details.implicitHeight + 2 * Theme.spacingSmall
            color: Theme.pageBackground
            radius: Theme.spacingSmall
            GridLayout {
                id: details
                anchors { left: parent.left; right: parent.right; top: parent.top; margins: Theme.spacingSmall }
                columns: 2
                rowSpacing: 0
                BookCaption { objectName: "lblDays"; text: "Days" }
                BookValue { text: root.sDays }
                BookCaption { objectName: "lblValidity"; text: "Validity" }
                BookValue { objectName: "lblValidityVal"; text: root.sValidityVal }
                BookCaption { objectName: "lblFillType"; text: "Fill Type"; visible: root.sFillTypeVal !== "" }
                BookValue { objectName: "lblFillTypeVal"; text: root.sFillTypeVal; visible: root.sFillTypeVal !== "" }
                BookCaption { objectName: "lblCOL"; text: "COL"; visible: root.bCOLVisible }
                BookValue { objectName: "lblCOLVal"; text: root.sCOLVal; visible: root.bCOLVisible }
                BookCaption { objectName: "lblPrivateOrder"; text: "Private Order"; visible: root.bPrivateOrderVisible }
                BookValue { objectName: "lblPrivateOrderVal"; text: root.sPrivateOrderVal; visible: root.bPrivateOrderVisible }
                BookCaption { text: "Product" }
                BookValue { text: root.sProduct }
                BookCaption { text: "Reason"; visible: root.sReason !== "" }
                BookValue { text: root.sReason; visible: root.sReason !== ""; wrapMode: Text.Wrap; elide: Text.ElideNone }
            }
            Text {
                objectName: "imgCloseDetails"
                anchors { right: parent.right; top: parent.top; margins: Theme.spacingSmall }
                text: "\u2715"
                font.pixelSize: Theme.dp(14)
                color: Theme.textSecondary
                // The glyph is small; the tap area around it is a finger wide.
                TapHandler { margin: Theme.dp(12); onTapped: root.closeOrdDetails() }
            }
        }
    }
}
