import QtQuick
import Tavix

// The Back button at the right end of a view's action bar.
ActionBarButton {
    anchors { right: parent.right; verticalCenter: parent.verticalCenter }
    textColor: Theme.textOnDark
    text: qsTr("Back")
}
