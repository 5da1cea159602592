pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Tavix

// The instrument search form: exchange, instrument and option type, the typed inputs, Submit,
// Clear and Close, and the result rows with Previous and Next.
SymbolLookupGCB {
    id: root
    implicitWidth: Theme.dp(340)
    implicitHeight: column.implicitHeight + 2 * Theme.popupPadding

    component Caption: Text {
        Layout.fillWidth: true
        font.pixelSize: Theme.dp(13)
        color: Theme.textLabel
        elide: Text.ElideRight
    }

    component Field: InputField {
        Layout.fillWidth: true
        Layout.preferredHeight: Theme.dp(38)
        font.pixelSize: Theme.dp(15)
        selectByMouse: true
    }

    // A drop-down that follows the form's choice and reports the user's.
    component Choice: Dropdown {
        id: choice
        // The form's index property this drop-down shows.
        property string formIndex
        signal chosen(int index)
        Layout.fillWidth: true
        Layout.preferredHeight: Theme.dp(38)
        onChange: choice.chosen(choice.selectedIndex)
        // New items keep the same list object: show the form's choice after every change.
        function follow() { choice.setSelectedItemByIndex(root[choice.formIndex]) }
        Component.onCompleted: choice.follow()
        Connections {
            target: root
            function onSelectionChanged() { choice.follow() }
        }
    }

    ColumnLayout {
        id: column
        anchors { fill: parent; margins: Theme.popupPadding }
        spacing: Theme.spacingSmall

        Text {
            Layout.fillWidth: true
            text: qsTr("Symbol Lookup")
            font.pixelSize: Theme.dp(17)
            font.bold: true
            color: Theme.textPrimary
        }

        GridLayout {
            Layout.fillWidth: true
            columns: 2
            rowSpacing: Theme.spacingSmall
            columnSpacing: Theme.spacingSmall

            Caption { text: qsTr("Exchange") }
            Caption { text: qsTr("Instrument") }
            Choice {
                objectName: "ddlExch"
                dataProvider: root.exchangeItems
                formIndex: "exchangeIndex"
                onChosen: index => root.ddlExch_changeHandler(index)
            }
            Choice {
                objectName: "ddlInstrument"
                dataProvider: root.instrumentItems
                formIndex: "instrumentIndex"
                onChosen: index => root.ddlInstrument_changeHandler(index)
            }

            Caption { text: qsTr("Name / Symbol") }
            Caption { text: qsTr("Code") }
            Field {
                objectName: "txtSymbol"
                maximumLength: 12
                text: root.symbolText
                onTextEdited: root.symbolText = text
                inputMethodHints: Qt.ImhUppercaseOnly | Qt.ImhNoPredictiveText
            }
            Field {
                objectName: "txtCode"
                maximumLength: 10
                validator: RegularExpressionValidator { regularExpression: /[0-9]*/ }
                inputMethodHints: Qt.ImhDigitsOnly
                text: root.codeText
                onTextEdited: root.codeText = text
            }

            Caption { text: qsTr("Expiry (DDMMMYYYY)") }
            Caption { text: qsTr("Option Type") }
            Field {
                objectName: "txtExpiryDate"
                maximumLength: 9
                enabled: root.expiryEnabled
                text: root.expiryText
                onTextEdited: root.expiryText = text
            }
            Choice {
                objectName: "ddlOptionType"
                enabled: root.optionTypeEnabled
                dataProvider: root.optionTypeItems
                formIndex: "optionTypeIndex"
                onChosen: index => root.ddlOptionType_changeHandler(index)
            }

            Caption { text: qsTr("Strike Price") }
            Item { Layout.fillWidth: true }
            Field {
                objectName: "txtStrikePrice"
                maximumLength: 8
                enabled: root.strikeEnabled
                inputMethodHints: Qt.ImhFormattedNumbersOnly
                text: root.strikeText
                onTextEdited: root.strikeText = text
            }
            Item { Layout.fillWidth: true }
        }

        RowLayout {
            Layout.fillWidth: true
            spacing: Theme.spacingSmall
            PrimaryButton {
                objectName: "btnSubmit"
                Layout.fillWidth: true
                text: qsTr("Submit")
                onClicked: root.btnSubmit_clickHandler()
            }
            PopupButton {
                objectName: "btnClear"
                Layout.fillWidth: true
                Layout.preferredHeight: Theme.buttonHeight
                text: qsTr("Clear")
                onClicked: root.btnClear_clickHandler()
            }
            PopupButton {
                objectName: "btnClose"
                Layout.fillWidth: true
                Layout.preferredHeight: Theme.buttonHeight
                text: qsTr("Close")
                onClicked: root.btnClose_clickHandler()
            }
        }

        BusyIndicator {
            Layout.alignment: Qt.AlignHCenter
            Layout.preferredHeight: Theme.dp(32)
            Layout.preferredWidth: Theme.dp(32)
            visible: root.isBusy
            running: root.isBusy
        }

        ListView {
            id: lstScrips
            objectName: "lstScrips"
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.minimumHeight: Theme.dp(120)
            visible: root.bResultList
            enabled: root.bListEnabled
            clip: true
            model: root.alRecords
            currentIndex: -1
            delegate: root.bBuySellRows ? buySellRow : plainRow
        }

        Component {
            id: plainRow
            SymbolLookupResultRenderer {
                required scrip
                width: lstScrips.width
            }
        }
        Component {
            id: buySellRow
            SymbolLookupResultRendererWithBuySell {
                id: buySell
                required scrip
                required property int index
                width: lstScrips.width
                look: ListView.isCurrentItem ? "selected" : "normal"
                onRowTapped: lstScrips.currentIndex = buySell.index
            }
        }

        RowLayout {
            Layout.fillWidth: true
            visible: root.bResultList
            spacing: Theme.spacingSmall
            ToolButton {
                objectName: "btnPrevious"
                visible: root.bPreviousVisible
                enabled: root.bPagingEnabled
                icon.source: Skins.icon("previous")
                icon.color: "transparent"
                icon.width: Theme.dp(28)
                icon.height: Theme.dp(28)
                onClicked: root.btnPrevious_clickHandler()
            }
            Text {
                objectName: "txtPageIndicator"
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignHCenter
                text: root.pageIndicator
                font.pixelSize: Theme.dp(13)
                color: Theme.textLabel
            }
            ToolButton {
                objectName: "btnNext"
                visible: root.bNextVisible
                enabled: root.bPagingEnabled
                icon.source: Skins.icon("next")
                icon.color: "transparent"
                icon.width: Theme.dp(28)
                icon.height: Theme.dp(28)
                onClicked: root.btnNext_clickHandler()
            }
        }
    }
}
