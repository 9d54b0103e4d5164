import QtQuick
import Orvane.Windows as OrvaneWindows

// The player's window type as the player sets it up, for the window-system tests: the title bar,
// a body that counts its double-clicks with a text field, and F bound to full screen as the player's top controls bind it.
OrvaneWindows.WindowMediumPlayer {
    id: window

    width: 875
    height: 680
    statusBarTitle: "Vemo media player - 1.0"
    bodyComponent: Rectangle {
        objectName: "body"
        color: "#262626"

        property int doubleClicks: 0

        MouseArea {
            anchors.fill: parent
            onDoubleClicked: ++parent.doubleClicks
        }

        TextInput {
            objectName: "fileName"
            x: 100
            y: 100
            width: 300
            height: 30
            color: "white"
        }
    }

    Connections {
        target: window.keyEvents

        function onFKeyReleased() {
            if (window.visibility === Window.FullScreen)
                window.showNormal()
            else
                window.showFullScreen()
        }
    }
}
