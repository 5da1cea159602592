import QtQuick
import Tavix

Rectangle {
    width: parent ? parent.width : 0
    height: 1
    color: Theme.lineLight
}
