import QtQuick
import QtQuick.Controls.Basic

// A scroller without parts: it scrolls the list as its normal scroller does and draws nothing,
// so that no bar shows while a row is being dragged.
ScrollBar {
    contentItem: Item {}
    background: Item {}
}
