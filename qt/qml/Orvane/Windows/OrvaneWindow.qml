import QtQuick
import QtQml
import Orvane as Orvane
import Orvane.Windows as OrvaneWindows

// The base of the library's application windows: a frameless window whose title bar is the root
// module's status bar and whose body, loaded from `bodyComponent`, fills the rest. In full screen
// the title bar hides and the body takes the whole window.
OrvaneWindows.Window {
    id: window

    property string accessiblePrefix: "orvane_window"
    property alias application: window
    property Component bodyComponent: null
    property Item focusItem: null
    property string iconSource: ""
    property bool isDragging: false
    // The window's height rounded down to an even number, less room around a popup.
    property var maxPopupHeight: height - height % 2 - 64
    property bool showFps: false
    property alias statusBarComponent: statusBar
    property string statusBarTitle: ""

    function restoreFocusItem() {
        if (focusItem) {
            console.log("Restoring focusItem", focusItem)
            focusItem.forceActiveFocus()
        } else {
            console.log("No Item to restore focus", focusItem)
        }
    }

    color: Orvane.Style.ds4.bg.lowest
    title: statusBar.title
    trafficLightsMargin: Qt.size(16, 0)
    onActiveFocusItemChanged: console.log("activeFocusItem", activeFocusItem)

    // Accessibility attaches to items only: the window's root item carries its name.
    Binding {
        target: window.contentItem.Accessible
        property: "name"
        value: window.accessiblePrefix + "_area"
    }

    Binding {
        target: window.contentItem.Accessible
        property: "role"
        value: Accessible.Window
    }

    Orvane.StatusBar {
        id: statusBar

        iconSource: window.iconSource
        showFps: window.showFps
        title: window.statusBarTitle
        width: window.width
        window: window
    }

    Loader {
        id: bodyLoader

        anchors.fill: parent
        anchors.topMargin: statusBar.visible ? statusBar.height : 0
        sourceComponent: window.bodyComponent
    }
}
