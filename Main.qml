import QtQuick
import QtQuick.Controls
import Tavix

ApplicationWindow {
    id: window
    width: 480
    height: 800
    visible: true
    title: "Tavix"
}
