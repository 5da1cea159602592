pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Tavix

// The main screen of a session: the action bar, the six-pane pager, the charts container and the
// slide-down main menu. The logic half decides the pane, the view state and what each pane holds.
MarketWatchCB {
    id: root
    // The size the view had when it was made; the view stack fills its window with it and
    // follows the window's later sizes.
    implicitWidth: nWidth
    implicitHeight: nHeight
    focus: true
    state: root.viewState

    readonly property int paneWidth: TavixCB.iScreenWidth > 0 ? TavixCB.iScreenWidth : root.width
    readonly property int rowHeight: Theme.dp(48)

    grpPlaceHolder: placeHolder
    grpReportsGroup: reportsGroup
    grpCharts: chartsGroup
    lstScrips: scripList
    ddlProfile: ddlProfile
    grpIndexInfo: indexStrip

    // Every state but Charts shows the main group; the first one is the default.
    states: [
        State { name: "MarketWatch"; PropertyChanges { watchListContent.visible: true } },
        State { name: "OrderBook" },
        State { name: "Profiles"; PropertyChanges { profileListContent.visible: true } },
        State {
            name: "Reports"
            PropertyChanges { reportsMenuContent.visible: true }
            PropertyChanges { reportPaneContent.visible: true }
        },
        State {
            name: "Charts"
            PropertyChanges { chartsPane.visible: true }
            PropertyChanges { vGrpMainView.width: 0; vGrpMainView.height: 0; vGrpMainView.visible: false }
        }
    ]

    Rectangle {
        anchors.fill: parent
        color: Theme.viewBackground
    }

    ViewActionBar {
        id: bar
        view: root
        title: qsTr("Market Watch")
        width: parent.width
        visible: root.actionBarShown && !root.hostedInPopup
        z: 2

        ToolButton { // the refresh control of lite mode
            id: btnRefresh
            anchors { right: parent.right; rightMargin: bar.barHeight * 1.1; verticalCenter: parent.verticalCenter }
            height: bar.barHeight
            width: height
            visible: root.btnRefreshVisible
            icon.source: Skins.icon("refresh")
            icon.color: "transparent"
            icon.width: Math.round(bar.barHeight * 0.6)
            icon.height: Math.round(bar.barHeight * 0.6)
            background: Rectangle { color: btnRefresh.down ? Theme.pressedShade : "transparent"; radius: 4 }
            onClicked: root.btnRefresh_clickHandler()
        }
        BusyIndicator {
            anchors.centerIn: btnRefresh
            height: bar.barHeight * 0.7
            width: height
            running: root.bBusyRefreshMarketWatch
            visible: running
        }
    }

    Item {
        id: vGrpMainView
        anchors { left: parent.left; top: bar.visible ? bar.bottom : parent.top }
        width: parent.width
        height: parent.height - (bar.visible ? bar.height : 0)
        enabled: !root.moveMenuVisible
        clip: true

        IndexInfo { // the index strip above the pager
            id: indexStrip
            objectName: "grpIndexInfo"
            anchors { left: parent.left; right: parent.right; top: parent.top }
        }

        Flickable {
            id: hgrpScroller
            anchors { left: parent.left; right: parent.right; top: indexStrip.bottom; bottom: parent.bottom }
            interactive: false
            contentWidth: root.paneWidth * 6
            contentHeight: height
            contentX: root.iPaneIndex * root.paneWidth

            Row {
                height: hgrpScroller.height

                Item { // pane 0: the watch list
                    id: grpMarketWatch
                    width: root.paneWidth
                    height: parent.height
                    Item {
                        id: watchListContent
                        anchors.fill: parent
                        visible: false
                        Rectangle { // the list's page behind rows that do not fill the pane
                            anchors.fill: parent
                            color: Theme.pageBackground
                        }
                        Rectangle { // the watch-list header: the profile selector and the editing tools
                            id: watchListHeader
                            width: parent.width
                            height: root.rowHeight
                            color: Theme.surface
                            Dropdown {
                                id: ddlProfile
                                anchors { left: parent.left; right: viewTools.left; top: parent.top; bottom: parent.bottom; margins: Theme.spacingSmall }
                                visible: root.oFeed.bProfileAvailable && !root.bProfileEditMode
                                onChange: root.ddlProfile_changeHandler()
                            }
                            StyledLabel {
                                objectName: "lblEditedProfile"
                                anchors { left: parent.left; right: editTools.left; leftMargin: Theme.spacingMedium; verticalCenter: parent.verticalCenter }
                                visible: root.bProfileEditMode
                                styleName: "txtbd fs14"
                                color: Theme.textPrimary
                                // Beside the five editing tools a longer name shrinks a little before it is cut.
                                fontSizeMode: Text.HorizontalFit
                                minimumPixelSize: Math.round(font.pixelSize * 0.75)
                                elide: Text.ElideRight
                                text: ddlProfile.text
                            }
                            Row { // outside edit mode: the header lookup, edit and profile management
                                id: viewTools
                                anchors { right: parent.right; verticalCenter: parent.verticalCenter }
                                visible: !root.bProfileEditMode
                                HeaderTool { objectName: "btnMarketLookup"; role: "lookup"; shown: root.oFeed.bProfileAvailable; onClicked: root.btnMarketLookup_clickHandler() }
                                HeaderTool { objectName: "btnEditProfile"; role: "edit_up"; shown: root.oFeed.bProfileAvailable; onClicked: root.editProfile() }
                                HeaderTool { objectName: "btnProfileManagement"; role: "editProfile"; onClicked: root.btnProfileManagement() }
                            }
                            Row { // edit mode: add, the delete and reorder tools, save and cancel
                                id: editTools
                                anchors { right: parent.right; verticalCenter: parent.verticalCenter }
                                visible: root.bProfileEditMode
                                HeaderTool { objectName: "btnAddScrip"; role: "add"; onClicked: root.btnAddScrip_clickHandler() }
                                HeaderTool { objectName: "btnDeleteScrip"; role: "delete_up"; active: root.bScripDeleteMode; onClicked: root.DeleteScripToggle() }
                                HeaderTool { objectName: "btnReorderScrip"; role: "expandCollapse"; active: root.bScripReOrderMode; onClicked: root.ReorderScripToggle() }
                                HeaderTool { objectName: "btnSaveProfile"; role: "save"; onClicked: root.UpdateChangesToProfile() }
                                HeaderTool { objectName: "btnCancelEdit"; role: "cancel"; onClicked: root.canceSaveProfileChanges() }
                            }
                        }
                        Rectangle { // while the trading link is down: the rows are not live
                            id: linkStatusLine
                            objectName: "linkStatusLine"
                            anchors { left: parent.left; right: parent.right; top: watchListHeader.bottom }
                            height: root.bLinkLive ? 0 : Theme.dp(28)
                            visible: !root.bLinkLive
                            color: Theme.pageBackground
                            StyledLabel {
                                objectName: "lblLinkStatus"
                                anchors { left: parent.left; leftMargin: Theme.spacingMedium; verticalCenter: parent.verticalCenter }
                                styleName: "txtbd fs14"
                                color: Theme.textSecondary
                                text: root.sLinkStatus
                            }
                        }
                        ListView {
                            id: scripList
                            anchors { left: parent.left; right: parent.right; top: linkStatusLine.bottom; bottom: parent.bottom }
                            clip: true
                            model: root.oMWList
                            // Rows leaving the view are pooled for reuse; one pooled with an
                            // open depth panel closes it with its stop, so no stream runs on
                            // for a row nobody sees and the reused view shows no stale panel.
                            reuseItems: true
                            cacheBuffer: root.rowHeight * 4
                            delegate: root.bProfileEditMode ? editRow : quoteRow
                            Component {
                                id: quoteRow
                                MarketWatchRenderer {
                                    id: rowView
                                    live: root.bLinkLive
                                    ListView.onPooled: rowView.closeIcon_clickHandler()
                                }
                            }
                            Component {
                                id: editRow
                                MWEditRenderer {
                                    id: editView
                                    // Dropped where the drag left it: the row takes that place in the list.
                                    property real dragStartY: 0
                                    onDragModeChanged: {
                                        if (editView.dragMode) {
                                            editView.dragStartY = editView.y
                                            return
                                        }
                                        const target = Math.max(0, Math.min(scripList.count - 1, Math.round(editView.y / Math.max(1, editView.height))))
                                        editView.y = editView.dragStartY
                                        if (target !== editView.index)
                                            root.moveScrip(editView.index, target)
                                    }
                                }
                            }
                        }
                        StyledLabel {
                            anchors.centerIn: parent
                            visible: scripList.count === 0
                            styleName: "fs14"
                            color: Theme.textSecondary
                            text: root.sNoProfile
                        }
                    }
                }

                Item { // pane 1: the order and trade books
                    id: grpOrderBook
                    width: root.paneWidth
                    height: parent.height
                    Rectangle {
                        id: bookHeader
                        width: parent.width
                        height: root.rowHeight
                        color: Theme.brand
                        StyledLabel {
                            id: lblTitle
                            anchors { left: parent.left; leftMargin: Theme.spacingMedium; verticalCenter: parent.verticalCenter }
                            styleName: "txtbd fs16"
                            color: Theme.textOnDark
                            text: root.lblTitle
                        }
                        KitButton {
                            id: btnToggleOrds
                            anchors { right: parent.right; rightMargin: Theme.spacingMedium; verticalCenter: parent.verticalCenter }
                            text: root.btnToggleOrdsLabel
                            onClicked: bookFlip.start()
                        }
                    }
                    Item {
                        id: bookPanels
                        anchors { left: parent.left; right: parent.right; top: bookHeader.bottom; bottom: parent.bottom }
                        transform: Rotation {
                            id: bookRotation
                            origin.x: bookPanels.width / 2
                            axis { x: 0; y: 1; z: 0 }
                        }
                        Rectangle { // the book's page behind rows that do not fill the pane
                            anchors.fill: parent
                            color: Theme.pageBackground
                        }
                        // Both books live as long as the screen; the flip shows one of them.
                        OrderBookG {
                            id: grpOrderBookMain
                            objectName: "grpOrderBookMain"
                            anchors.fill: parent
                            visible: !root.bTradeBookShown
                        }
                        TraderBookG {
                            id: grpTradeBookMain
                            objectName: "grpTradeBookMain"
                            anchors.fill: parent
                            visible: root.bTradeBookShown
                        }
                        Binding { target: root; property: "grpOrderBookMain"; value: grpOrderBookMain }
                    }
                    SequentialAnimation {
                        id: bookFlip
                        NumberAnimation { id: ordBookRotate90; target: bookRotation; property: "angle"; from: 0; to: 90; duration: 120 }
                        NumberAnimation { id: ordBookRotate180; target: bookRotation; property: "angle"; from: 90; to: 180; duration: 1 }
                        NumberAnimation { id: ordBookRotate360; target: bookRotation; property: "angle"; from: 180; to: 360; duration: 120 }
                        ScriptAction { script: root.toggleShownBook() }
                    }
                }

                Item { // pane 2: the profile list of the Profiles state
                    id: grpProfileList
                    width: root.paneWidth
                    height: parent.height
                    Item {
                        id: profileListContent
                        anchors.fill: parent
                        visible: false
                        ProfileListG { // the panel of the Profiles state, which the screen never enters
                            anchors.fill: parent
                        }
                    }
                }

                Item { // pane 3: the detail screen
                    id: grpOrderEntry
                    width: root.paneWidth
                    height: parent.height
                    ViewHeading {
                        id: lblPlaceHolderGroupHeading
                        width: parent.width
                        text: root.lblPlaceHolderGroupHeading
                    }
                    Item {
                        id: placeHolder
                        anchors { left: parent.left; right: parent.right; top: lblPlaceHolderGroupHeading.bottom; bottom: parent.bottom }
                    }
                }

                Item { // pane 4: the reports menu
                    id: grpReports
                    width: root.paneWidth
                    height: parent.height
                    Flickable {
                id: reportsMenuContent
                anchors.fill: parent
                visible: false
                        contentHeight: reportButtons.height + Theme.spacingLarge * 2
                        clip: true
                        Grid {
                            id: reportButtons
                            x: Theme.spacingMedium
                            y: Theme.spacingLarge
                            columns: 2
                            spacing: Theme.spacingMedium
                            readonly property real buttonWidth: (root.paneWidth - Theme.spacingMedium * 3) / 2
                            Repeater {
                                model: [
                                    { caption: qsTr("Market Status"), handler: "btnMarketStatus_clickHandler" },
                                    { caption: qsTr("Messages"), handler: "btnMessages_clickHandler" },
                                    { caption: qsTr("Net Position"), handler: "btnNetPosition_clickHandler" },
                                    { caption: qsTr("Funds View"), handler: "btnFundsView_clickHandler" },
                                    { caption: qsTr("Stock View"), handler: "btnStockView_clickHandler" },
                                    { caption: qsTr("Security/Contract"), handler: "btnSecurityInfo_clickHandler" },
                                    { caption: qsTr("Fair Value"), handler: "btnFairValue_clickHandler" },
                                    { caption: qsTr("Option Calculator"), handler: "btnOptionCalculator_clickHandler" },
                                    { caption: qsTr("Holdings"), handler: "btnHoldings_clickHandler" },
                                    { caption: qsTr("Exchange Master"), handler: "btnExchangeMaster_clickHandler" },
                                    { caption: qsTr("Purchase Power"), handler: "btnPurchasePower_clickHandler" },
                                    { caption: qsTr("News"), handler: "btnNews_clickHandler" },
                                    { caption: qsTr("Trade History"), handler: "btnTradeHistory_clickHandler" }
                                ]
                                delegate: PrimaryButton {
                                    id: reportButton
                                    required property var modelData
                                    width: reportButtons.buttonWidth
                                    height: Theme.buttonHeight
                                    font.pixelSize: Theme.dp(14)
                                    text: reportButton.modelData.caption
                                    onClicked: root[reportButton.modelData.handler]()
                                }
                            }
                        }
                    }
                }

                Item { // pane 5: the report
                    id: grpREportsGroup
                    width: root.paneWidth
                    height: parent.height
                    Item {
                        id: reportPaneContent
                        anchors.fill: parent
                        visible: false
                        Rectangle {
                            id: reportHeader
                            width: parent.width
                            height: root.rowHeight
                            color: Theme.brand
                            ToolButton {
                                id: btnReportsBack
                                anchors { left: parent.left; verticalCenter: parent.verticalCenter }
                                height: parent.height
                                width: height
                                icon.source: Skins.icon("back")
                                icon.color: "transparent"
                                icon.width: Math.round(height * 0.6)
                                icon.height: Math.round(height * 0.6)
                                background: Rectangle { color: btnReportsBack.down ? Theme.pressedShade : "transparent" }
                                onClicked: root.btnReportsBack_clickHandler()
                            }
                            StyledLabel {
                                anchors { left: btnReportsBack.right; right: ddlMessages.visible ? ddlMessages.left : parent.right; verticalCenter: parent.verticalCenter }
                                elide: Text.ElideRight
                                styleName: "txtbd fs16"
                                color: Theme.textOnDark
                                text: root.lblReportsHeadding
                            }
                            ComboBox {
                                id: ddlMessages
                                anchors { right: parent.right; rightMargin: Theme.spacingSmall; verticalCenter: parent.verticalCenter }
                                width: parent.width * 0.5
                                visible: root.ddlMessagesVisible
                                model: root.aMsgTypes
                                currentIndex: root.ddlMessagesIndex
                                onActivated: root.ddlMessages_changeHandler(currentText)
                            }
                        }
                        Item {
                            id: reportsGroup
                            anchors { left: parent.left; right: parent.right; top: reportHeader.bottom; bottom: parent.bottom }
                        }
                    }
                }
            }
        }
    }

    Item { // the charts container of the Charts state
        id: chartsPane
        anchors.fill: parent
        visible: false
        Item {
            id: chartsGroup
            anchors.fill: parent
        }
        // The back control lies over the chart's top left corner: the chart's top line starts after it.
        Binding {
            target: chartsGroup.children.length > 0 ? chartsGroup.children[0] as ChartScripG : null
            property: "leadingInset"
            value: btnChartsBack.width
        }
        Binding {
            target: chartsGroup.children.length > 0 ? chartsGroup.children[0] as IndexInfoChartsG : null
            property: "leadingInset"
            value: btnChartsBack.width
        }
        ToolButton {
            id: btnChartsBack
            objectName: "btnChartsBack"
            anchors { left: parent.left; top: parent.top }
            height: root.rowHeight
            width: height
            icon.source: Skins.icon("back")
            icon.color: "transparent"
            icon.width: Math.round(height * 0.6)
            icon.height: Math.round(height * 0.6)
            background: Rectangle { color: btnChartsBack.down ? Theme.pressedShade : "transparent" }
            onClicked: root.btnChartsBack_clickHandler()
        }
    }

    // A tool of the watch-list header: an icon button; `active` marks the edit tool in use.
    component HeaderTool: ToolButton {
        id: tool
        property string role
        property bool active: false
        property bool shown: true
        visible: tool.shown
        width: tool.shown ? Theme.dp(44) : 0
        height: Theme.dp(44)
        icon.source: Skins.icon(tool.role)
        // The default icons are drawn for dark backgrounds: tinted here.
        icon.color: Skins.blueTheme ? "transparent" : Theme.textSecondary
        icon.width: Theme.dp(26)
        icon.height: Theme.dp(26)
        background: Rectangle {
            radius: 4
            color: tool.down ? Theme.pressedShade : "transparent"
            border.width: tool.active ? 2 : 0
            border.color: Theme.brand
        }
    }

    MouseArea { // while the menu is open a tap anywhere else closes it
        anchors.fill: vGrpMainView
        visible: root.moveMenuVisible
        onClicked: root.menuButton_clickHandler()
    }

    Item {
        anchors { left: parent.left; right: parent.right; top: bar.visible ? bar.bottom : parent.top; bottom: parent.bottom }
        clip: true
        MainMenuPanel {
            view: root
            width: parent.width
        }
    }
}
