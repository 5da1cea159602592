import QtQuick
import QtQuick.Controls.Basic
import Tavix

// The application's window: the view stack, where only the top view lives, and above it the
// popups that the application object opens.
ApplicationWindow {
    id: window
    width: 480
    height: 800
    visible: true
    title: ConstantsNotifier.C_S_PRODUCT_NAME
    color: Theme.pageBackground
    // The standard controls take the look's faces and ink, as the views' own buttons do.
    palette.button: Theme.controlFace
    palette.mid: Theme.controlFaceDown
    palette.buttonText: Theme.textPrimary

    readonly property var views: TavixCB.viewStack

    StackView {
        id: stack
        objectName: "viewStack"
        anchors.fill: parent

        pushEnter: Transition {
            NumberAnimation { property: "opacity"; from: 0; to: 1; duration: window.views.pushTransitionDuration }
        }
        pushExit: Transition {
            NumberAnimation { property: "opacity"; from: 1; to: 0; duration: window.views.pushTransitionDuration }
        }
        popEnter: Transition {
            NumberAnimation { property: "opacity"; from: 0; to: 1; duration: window.views.popTransitionDuration }
        }
        popExit: Transition {
            NumberAnimation { property: "opacity"; from: 1; to: 0; duration: window.views.popTransitionDuration }
        }
        replaceEnter: pushEnter
        replaceExit: pushExit

        // The stack holds one item: the view below the top is not kept alive.
        onCurrentItemChanged: window.views.setActiveView(currentItem)
    }

    Connections {
        target: window.views
        function onShowView(source, properties, operation) {
            if (stack.depth === 0)
                stack.push(source, properties, StackView.Immediate)
            else
                stack.replace(null, source, properties, operation)
        }
        function onClearViews() { stack.clear(StackView.Immediate) }
    }

    // Once every object of the window exists, the view stack's listener included: a zero timer
    // fires after the window's creation has finished.
    Timer {
        interval: 0
        running: true
        onTriggered: {
            TavixCB.notifyCreationComplete(window.contentItem)
            TavixCB.notifyAddedToStage()
        }
    }
}
