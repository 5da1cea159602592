pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Basic
import Tavix

// The index selector: a toggle button showing `text`; tapping it opens the modal list of the
// indices with the button that edits the index list.
IndexDropDownGCB {
    id: root
    implicitWidth: toggleButton.implicitWidth
    implicitHeight: toggleButton.implicitHeight

    ComboBoxToggleButtonSkin {
        id: toggleButton
        objectName: "toggleButton"
        anchors.fill: parent
        text: root.text
        checked: root.listOpen
        onClicked: {
            checked = Qt.binding(function() { return root.listOpen })
            root.openList()
        }
    }

    Popup {
        parent: Overlay.overlay
        x: 0
        y: 0
        width: parent ? parent.width : 0
        height: parent ? parent.height : 0
        modal: true
        padding: 0
        closePolicy: Popup.NoAutoClose // the back key and taps are the selector's own
        visible: root.listOpen
        background: Rectangle { color: Theme.scrim }
        Overlay.modal: Item {}

        contentItem: MouseArea { // the area around the list: a tap there closes it without a choice
            onClicked: root.closeList()

            ListHolder {}
        }
    }

    // The list, new for each opening, in a component of its own so that the popup's deferred
    // content holds no ids.
    component ListHolder: Loader {
        id: listLoader
        anchors.fill: parent
        source: root.listSource
        onLoaded: root.prepareList(listLoader.item as IndexDropdownListGCB)
    }
}
